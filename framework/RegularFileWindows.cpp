// Regular files on Windows, through the standard streams, with names in the local code page as
// the toolkit encodes them. Named pipes there live outside the file system's ordinary names, so
// the type check before opening, which refuses folders and devices, is enough.
#include "RegularFile.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

FileOutcome CheckName(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(path), error);
    if (status.type() == fs::file_type::not_found) {
        return FileOutcome::NotFound;
    }
    if (error) {
        return FileOutcome::Failed;
    }
    return fs::is_regular_file(status) ? FileOutcome::Done : FileOutcome::NotRegularFile;
}

}  // namespace

OpenedFile OpenRegularFile(const std::string& path) {
    if (const FileOutcome named = CheckName(path); named != FileOutcome::Done) {
        return {named, nullptr};
    }
    auto stream = std::make_unique<std::ifstream>(fs::path(path), std::ios::binary);
    if (!*stream) {
        return {FileOutcome::Failed, nullptr};
    }
    return {FileOutcome::Done, std::move(stream)};
}

FileOutcome WriteRegularFile(const std::string& path, std::string_view bytes) {
    const FileOutcome named = CheckName(path);
    if (named == FileOutcome::NotRegularFile) {
        return named;
    }
    const bool created = named == FileOutcome::NotFound;
    std::ofstream out(fs::path(path), std::ios::binary | std::ios::trunc);
    if (!out) {
        return FileOutcome::Failed;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) {
        return FileOutcome::Done;
    }
    if (created) {
        std::error_code ignored;
        fs::remove(fs::path(path), ignored);
    }
    return FileOutcome::Failed;
}
