// Opening and writing the document's files: regular files only, never waiting on a named pipe
// or a device, every failure of a write or a close reported as one, with its cause.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Why a file could not be read or written, in the terms the player is told. The system's own
// codes differ between platforms; these are what the messages need to tell apart.
enum class FileReason {
    None,                // done
    NotFound,            // no such file
    DanglingLink,        // a symbolic link to nothing
    FolderMissing,       // a folder on the way does not exist, or is a file
    NotRegularFile,      // a pipe, a device, a socket
    Directory,           // a folder where a file was named
    PermissionDenied,
    ReadOnlyFileSystem,
    NoSpace,             // the device is full
    NameTooLong,         // the whole name, or one part of it
    Replaced,            // the name no longer holds the file that was expected there
    System,              // anything else: FileOutcome::systemText has the system's own words
};

struct FileOutcome {
    FileReason reason = FileReason::None;
    std::string systemText;  // for FileReason::System, without a final full stop

    bool Done() const { return reason == FileReason::None; }
};

// What tells a file from another, and one version of it from the next: the device (volume) and
// the file's number on it, with the size and the last modification time it has.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // in the system's own units and epoch: only ever compared

    bool operator==(const FileIdentity&) const = default;
};

struct WrittenFile {
    FileOutcome outcome;
    FileIdentity identity;  // when done: the file as this write left it, taken from the open file
};

// Opens the regular file path for reading and closes it again: whether it could be read, and why
// not. The program's documents have no stored form to read back.
FileOutcome OpenRegularFile(const std::string& path);

// Makes bytes the whole contents of the regular file path, creating it when it does not exist.
// A file this call created is removed again when the write or the close fails. An existing one
// is replaced by a new file written beside it and renamed over the name, keeping its permissions:
// a link found at the name is replaced itself, and what it points to is never written. On POSIX
// systems, where the folder takes no new file (no right to make one, or no room while the bytes
// fit in the old file's), the old one is written in place, and only while the name is its only
// one; Windows refuses instead. A failed replacement leaves the old file as it was, and nothing
// beside it.
WrittenFile WriteRegularFile(const std::string& path, std::string_view bytes);

// Writes bytes over the file this program left at path, only while the name still holds that
// very file, unchanged since and not made read-only: otherwise the outcome is Replaced (another
// file is there), NotFound (nothing is) or the reason it cannot be written, and nothing is.
WrittenFile RewriteRegularFile(const std::string& path, std::string_view bytes,
                               const FileIdentity& expected);
