// Regular files on Windows, through the system's own calls so that a failure keeps its cause and
// a written file its identity. Names come in UTF-8 and go to the system in UTF-16. A folder is
// refused before anything is opened; a device or a pipe (such as NUL or \\.\pipe\name) is
// recognised on the opened handle, which is closed again before anything is read or written.
//
// A file that exists is replaced by a new one, written beside it, flushed and moved over its name
// with MoveFileExW: the move replaces the name itself, so a hard link or a link that another
// program put there meanwhile is replaced, and the file it leads to is never emptied or written.
// The new file takes the old one's attributes. (The folder's rights decide the new file's; a
// folder that takes no new file refuses the save with its reason.)
#include "RegularFile.h"
#include "WindowsHeader.h"

#include <algorithm>
#include <random>
#include <string>

namespace {

FileOutcome Because(FileReason reason) { return {reason, {}}; }

std::string Utf8(const wchar_t* text, int length) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
        ::WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    }
    return result;
}

// The system's own words for error, without the line break and the full stop it ends with.
std::string SystemText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text = length ? Utf8(buffer, static_cast<int>(length)) : std::string();
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' ||
                             text.back() == '.')) {
        text.pop_back();
    }
    return text.empty() ? "Error " + std::to_string(error) : text;
}

FileOutcome FromError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return Because(FileReason::NotFound);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY: return Because(FileReason::FolderMissing);
    case ERROR_ACCESS_DENIED: return Because(FileReason::PermissionDenied);
    case ERROR_WRITE_PROTECT: return Because(FileReason::ReadOnlyFileSystem);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return Because(FileReason::NoSpace);
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: return Because(FileReason::NameTooLong);
    default: return {FileReason::System, SystemText(error)};
    }
}

// Windows paths are UTF-16; the framework's are UTF-8. A name that is not UTF-8 is refused
// rather than turned into another name.
bool Wide(const std::string& path, std::wstring& wide) {
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                                           static_cast<int>(path.size()), nullptr, 0);
    if (size <= 0 && !path.empty()) {
        return false;
    }
    wide.assign(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                          wide.data(), size);
    return true;
}

// Whether one part of the name is longer than the file systems take; some report that as a
// file that is not found.
bool HasOverlongPart(const std::wstring& path) {
    std::size_t part = 0;
    for (const wchar_t c : path) {
        part = c == L'\\' || c == L'/' ? 0 : part + 1;
        if (part > 255) {
            return true;
        }
    }
    return false;
}

// The name as the system is given it. A full name of MAX_PATH or more is only reached through
// the \\?\ form, which takes it as it is: so it is made whole and plain first.
FileOutcome SystemName(const std::string& path, std::wstring& name) {
    if (!Wide(path, name)) {
        return {FileReason::System, SystemText(ERROR_NO_UNICODE_TRANSLATION)};
    }
    if (HasOverlongPart(name)) {
        return Because(FileReason::NameTooLong);
    }
    if (name.size() < MAX_PATH || name.starts_with(L"\\\\?\\") ||
        name.starts_with(L"\\\\.\\")) {
        return {};
    }
    const DWORD size = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size ? ::GetFullPathNameW(name.c_str(), size, full.data(), nullptr) : 0;
    if (length == 0 || length >= size) {
        return FromError(::GetLastError());
    }
    full.resize(length);
    name = full.starts_with(L"\\\\") ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full;
    return {};
}

// What the name is now, before anything is opened. Attributes are those of a link itself, so
// a link to nothing reads as a link that exists.
FileOutcome CheckName(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return FromError(::GetLastError());
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return Because(FileReason::Directory);
    }
    return {};
}

// After CreateFileW said the file is not found, whether a link is left there.
FileOutcome Missing(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return Because(FileReason::DanglingLink);
    }
    return Because(FileReason::NotFound);
}

FileOutcome FromError(DWORD error, const std::wstring& path) {
    return error == ERROR_FILE_NOT_FOUND ? Missing(path) : FromError(error);
}

// Reading never stands in another program's way; while the file is written, others may read it.
HANDLE Open(const std::wstring& path, DWORD access, DWORD disposition) {
    const DWORD share = access == GENERIC_READ
                            ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
                            : FILE_SHARE_READ;
    return ::CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
}

bool IsDiskFile(HANDLE file) { return ::GetFileType(file) == FILE_TYPE_DISK; }

bool Identify(HANDLE file, FileIdentity& identity) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info)) {
        return false;
    }
    identity.device = info.dwVolumeSerialNumber;
    identity.index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    identity.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    const FILETIME& written = info.ftLastWriteTime;
    identity.modified = static_cast<std::int64_t>(
        (std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime);
    return true;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Empties the open file, writes bytes and closes it. The file systems stamp a changed file's
// write time when its last handle closes, unless the program set that time itself: so it is set
// here, and the identity read back from the handle, before closing; a file that is to replace
// another reaches the disk first (flush). A file this write created is deleted again when it
// fails.
WrittenFile WriteAndClose(HANDLE file, std::string_view bytes, const std::wstring& path,
                          bool created, bool flush = false) {
    WrittenFile result;
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    LARGE_INTEGER start{};
    const bool done = ::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) &&
                      ::SetEndOfFile(file) && WriteAll(file, bytes) &&
                      ::SetFileTime(file, nullptr, nullptr, &now) &&
                      (!flush || ::FlushFileBuffers(file)) && Identify(file, result.identity);
    if (!done) {
        result.outcome = FromError(::GetLastError());
    }
    if (!::CloseHandle(file) && done) {
        result.outcome = FromError(::GetLastError());
    }
    if (!result.outcome.Done() && created) {
        ::DeleteFileW(path.c_str());
    }
    return result;
}

WrittenFile Refused(FileOutcome outcome) { return {std::move(outcome), {}}; }

// The attributes a replaced file hands on to the one that takes its place.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                 FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A file of this program's own, made beside path under a short name no one else uses.
HANDLE CreateBeside(const std::wstring& path, DWORD attributes, std::wstring& made) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    const std::size_t separator = path.find_last_of(L"\\/");
    const std::wstring folder = separator == std::wstring::npos ? L"." : path.substr(0, separator);
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = folder + L"\\~prismel-" + std::to_wstring(random() % 1'000'000'000'000ull) + L".tmp";
        const HANDLE file = ::CreateFileW(made.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                          CREATE_NEW, attributes ? attributes : FILE_ATTRIBUTE_NORMAL,
                                          nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

// Whether what path leads to, links followed, is a file on a disk; the reason when it is not.
FileOutcome CheckTarget(const std::wstring& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return FromError(::GetLastError(), path);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    FileOutcome outcome;
    if (!IsDiskFile(file)) {
        outcome = Because(FileReason::NotRegularFile);
    } else if (::GetFileInformationByHandle(file, &info) &&
               (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        outcome = Because(FileReason::Directory);
    }
    ::CloseHandle(file);
    return outcome;
}

// Replaces the file that stands at path now. A link is judged as the dialog showed it, by what
// it leads to, and then replaced itself; a file must be one this user may write, which is opened
// to learn that, never following a link, and closed again before anything is written.
WrittenFile ReplaceFile(const std::wstring& path, std::string_view bytes) {
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return Refused(FromError(::GetLastError(), path));
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        if (FileOutcome target = CheckTarget(path); !target.Done()) {
            return Refused(std::move(target));
        }
        attributes = 0;
    } else {
        const HANDLE probe = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                                           nullptr);
        if (probe == INVALID_HANDLE_VALUE) {
            return Refused(FromError(::GetLastError(), path));
        }
        BY_HANDLE_FILE_INFORMATION info{};
        const bool disk = IsDiskFile(probe) && ::GetFileInformationByHandle(probe, &info);
        ::CloseHandle(probe);
        if (!disk) {
            return Refused(Because(FileReason::NotRegularFile));
        }
        attributes = info.dwFileAttributes & KeptAttributes;
    }
    std::wstring made;
    const HANDLE file = CreateBeside(path, attributes, made);
    if (file == INVALID_HANDLE_VALUE) {
        return Refused(FromError(::GetLastError(), path));
    }
    WrittenFile result = WriteAndClose(file, bytes, made, true, true);
    if (result.outcome.Done() &&
        !::MoveFileExW(made.c_str(), path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        result.outcome = FromError(::GetLastError(), path);
        ::DeleteFileW(made.c_str());
    }
    return result;
}

}  // namespace

FileOutcome OpenRegularFile(const std::string& path) {
    std::wstring name;
    if (FileOutcome named = SystemName(path, name); !named.Done()) {
        return named;
    }
    if (FileOutcome named = CheckName(name); !named.Done()) {
        return named.reason == FileReason::NotFound ? Missing(name) : named;
    }
    const HANDLE file = Open(name, GENERIC_READ, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE) {
        return FromError(::GetLastError(), name);
    }
    const bool disk = IsDiskFile(file);
    ::CloseHandle(file);
    return disk ? FileOutcome{} : Because(FileReason::NotRegularFile);
}

WrittenFile WriteRegularFile(const std::string& path, std::string_view bytes) {
    std::wstring name;
    if (FileOutcome named = SystemName(path, name); !named.Done()) {
        return Refused(std::move(named));
    }
    if (FileOutcome named = CheckName(name); named.reason == FileReason::Directory) {
        return Refused(std::move(named));
    }
    // Exclusive creation tells whether the file is ours to delete if the write fails.
    const HANDLE file = Open(name, GENERIC_WRITE, CREATE_NEW);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_EXISTS ? ReplaceFile(name, bytes)
                                          : Refused(FromError(error, name));
    }
    // Nothing is written before the handle shows a file on a disk.
    if (!IsDiskFile(file)) {
        ::CloseHandle(file);
        return Refused(Because(FileReason::NotRegularFile));
    }
    return WriteAndClose(file, bytes, name, true);
}

WrittenFile RewriteRegularFile(const std::string& path, std::string_view bytes,
                               const FileIdentity& expected) {
    std::wstring name;
    if (FileOutcome named = SystemName(path, name); !named.Done()) {
        return Refused(std::move(named));
    }
    const FileOutcome named = CheckName(name);
    if (named.reason == FileReason::Directory) {
        return Refused(Because(FileReason::Replaced));
    }
    // A file that has vanished is not made again unasked; a read-only one fails to open below.
    if (!named.Done()) {
        return Refused(named);
    }
    const HANDLE file = Open(name, GENERIC_WRITE, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return Refused(error == ERROR_FILE_NOT_FOUND ? Because(FileReason::Replaced)
                                                     : FromError(error));
    }
    FileIdentity found;
    if (!IsDiskFile(file) || !Identify(file, found) || found != expected) {
        ::CloseHandle(file);
        return Refused(Because(FileReason::Replaced));
    }
    return WriteAndClose(file, bytes, name, false);
}
