// Opening and writing the document's files: regular files only, never waiting on a named pipe
// or a device, and every failure of a write or a close reported as one.
#pragma once

#include <istream>
#include <memory>
#include <string>
#include <string_view>

enum class FileOutcome {
    Done,
    NotFound,        // no such file, or a link to nothing
    NotRegularFile,  // a directory, a pipe, a device
    Failed,          // the system refused: permissions, a missing folder, a full disk
};

struct OpenedFile {
    FileOutcome outcome = FileOutcome::Failed;
    std::unique_ptr<std::istream> stream;  // only when outcome is Done; reads only on demand
};

// Opens the regular file path for reading.
OpenedFile OpenRegularFile(const std::string& path);

// Makes bytes the whole contents of the regular file path, creating it when it does not exist.
// A file this call created is removed again when the write or the close fails.
FileOutcome WriteRegularFile(const std::string& path, std::string_view bytes);
