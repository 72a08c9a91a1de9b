// Regular files on POSIX systems. The type is checked before a file is opened, so that no device
// is ever opened, and again on the opened descriptor, which closes the gap in which the name
// could have been replaced; a rewrite checks the file's identity the same two ways. Opening never
// blocks: O_NONBLOCK makes a pipe without a writer (or without a reader) answer at once.
//
// A file that exists is replaced by a new one, written beside it and renamed over its name: a
// rename replaces the name itself, so whatever link another program may have put there meanwhile,
// nothing it points to is ever emptied or written. The new file takes the old one's permissions.
// Only where the folder takes no new file (no right to make one, no room) is the old file written
// in place, opened without following a link and only while that name is its only one.
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

namespace {

constexpr int OpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

FileOutcome Because(FileReason reason) { return {reason, {}}; }

// The cause for error, as a stat, an open, a write or a close gave it. ENOENT needs the name to
// tell what is missing: see Missing.
FileOutcome FromErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return Because(FileReason::PermissionDenied);
    case EROFS: return Because(FileReason::ReadOnlyFileSystem);
    case ENOSPC: return Because(FileReason::NoSpace);
    case ENAMETOOLONG: return Because(FileReason::NameTooLong);
    case EISDIR: return Because(FileReason::Directory);
    case ENOTDIR: return Because(FileReason::FolderMissing);
    // A pipe without a reader, a socket, a device without its hardware: only after the name
    // was swapped between the check and the opening.
    case ENXIO: return Because(FileReason::NotRegularFile);
    default: break;
    }
    // The generic category's text is strerror's, without its thread-safety problem.
    return {FileReason::System, std::generic_category().message(error)};
}

// Why path names nothing, after a stat or an open said ENOENT: a link to nothing, a folder on
// the way that is gone, or only the file itself missing.
FileOutcome Missing(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        return Because(S_ISLNK(status.st_mode) ? FileReason::DanglingLink : FileReason::NotFound);
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))) {
        return Because(FileReason::FolderMissing);
    }
    return Because(FileReason::NotFound);
}

FileOutcome FromErrno(int error, const std::string& path) {
    return error == ENOENT ? Missing(path) : FromErrno(error);
}

FileOutcome FromStatus(const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        return {};
    }
    return Because(S_ISDIR(status.st_mode) ? FileReason::Directory : FileReason::NotRegularFile);
}

FileIdentity IdentityOf(const struct stat& status) {
#ifdef __APPLE__
    const timespec modified = status.st_mtimespec;
#else
    const timespec modified = status.st_mtim;
#endif
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size),
            static_cast<std::int64_t>(modified.tv_sec) * 1'000'000'000 + modified.tv_nsec};
}

// What the name refers to now, links followed. status is filled when the outcome is done.
FileOutcome CheckName(const std::string& path, struct stat& status) {
    if (::stat(path.c_str(), &status) != 0) {
        return FromErrno(errno, path);
    }
    return FromStatus(status);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes bytes through fd, a regular file already checked and emptied, and closes it. The
// identity is taken from the descriptor after the last write: a second look at the name could
// see a file that replaced ours in the meantime. When flush is set the bytes reach the device
// before the identity is taken, as a file that is to replace another must.
FileOutcome WriteAndClose(int fd, std::string_view bytes, bool flush, FileIdentity& identity) {
    struct stat status {};
    if (!WriteAll(fd, bytes) || (flush && ::fsync(fd) != 0) || ::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return FromErrno(error);
    }
    // Linux closes the descriptor even when close reports EINTR: never retry.
    if (::close(fd) != 0) {
        return FromErrno(errno);
    }
    identity = IdentityOf(status);
    return {};
}

// Writes a file this call made at path, and removes it again when that fails.
WrittenFile WriteCreated(int fd, std::string_view bytes, const std::string& path) {
    WrittenFile result;
    result.outcome = WriteAndClose(fd, bytes, false, result.identity);
    if (!result.outcome.Done()) {
        ::unlink(path.c_str());
    }
    return result;
}

// Makes path anew. Exclusive creation never replaces anything, and it refuses a link that
// points nowhere (EEXIST), rather than making a file the player never named.
int CreateExclusively(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | OpenFlags, 0666);
}

WrittenFile Refused(FileOutcome outcome) { return {std::move(outcome), {}}; }

// The folder part of path, as the system takes it for a name made beside the file.
std::string FolderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of('/');
    if (separator == std::string::npos) {
        return ".";
    }
    return separator == 0 ? "/" : path.substr(0, separator);
}

// A file of this program's own, made beside path under a name no one else uses. Its name is
// short and its own, so that a long chosen name cannot make it too long. mode: as for open.
int CreateBeside(const std::string& path, std::string& made, mode_t mode) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    const std::string folder = FolderOf(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = folder + "/.prismel-" + std::to_string(random() % 1'000'000'000'000ull);
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | OpenFlags, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Writes bytes into a new file beside path and renames it over path. permissions, when the
// replaced file had them, are the new file's. Leaves nothing behind when it fails.
WrittenFile WriteBesideAndRename(const std::string& path, std::string_view bytes,
                                 const std::optional<mode_t>& permissions) {
    std::string made;
    // A file that takes another's permissions is its owner's alone until it has them, so that no
    // one opens it on the way; one that replaces a link is made as any new file is.
    const int fd = CreateBeside(path, made, permissions ? 0600 : 0666);
    if (fd < 0) {
        return Refused(FromErrno(errno, path));
    }
    WrittenFile result;
    // Set after the creation, which the umask would otherwise narrow.
    if (permissions && ::fchmod(fd, *permissions) != 0) {
        result.outcome = FromErrno(errno);
        ::close(fd);
    } else {
        result.outcome = WriteAndClose(fd, bytes, true, result.identity);
    }
    if (result.outcome.Done() && ::rename(made.c_str(), path.c_str()) != 0) {
        result.outcome = FromErrno(errno, path);
    }
    if (!result.outcome.Done()) {
        ::unlink(made.c_str());
    }
    return result;
}

// Whether the old file may be written where it is, the folder having refused the new one: when
// there is no right to make or rename a file there; or no room for one, but the bytes fit in the
// room the old file holds, so that a write in place cannot fail for room and leave it cut short.
bool WriteInPlaceInstead(const FileOutcome& outcome, std::size_t size, const struct stat& old) {
    return outcome.reason == FileReason::PermissionDenied ||
           (outcome.reason == FileReason::NoSpace && size <= static_cast<std::size_t>(old.st_size));
}

// Replaces the file that stands at path now. A link is judged as the dialog showed it, by what
// it points to, and then replaced itself; a regular file must be one this user may write.
WrittenFile ReplaceFile(const std::string& path, std::string_view bytes) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return Refused(FromErrno(errno, path));
    }
    if (S_ISLNK(status.st_mode)) {
        if (FileOutcome named = CheckName(path, status); !named.Done()) {
            return Refused(std::move(named));
        }
        return WriteBesideAndRename(path, bytes, std::nullopt);
    }
    if (FileOutcome named = FromStatus(status); !named.Done()) {
        return Refused(std::move(named));
    }
    // Opened only to learn whether it may be written and what its permissions are, and to write
    // it in place when it must; nothing changes through it before the new file is refused.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | OpenFlags);
    if (fd < 0 && errno == ELOOP) {
        // A link took the file's place since: it is replaced like any link.
        return WriteBesideAndRename(path, bytes, std::nullopt);
    }
    if (fd < 0) {
        return Refused(FromErrno(errno, path));
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Refused(Because(FileReason::NotRegularFile));
    }
    WrittenFile result = WriteBesideAndRename(path, bytes, status.st_mode & 0777);
    // In place, the file's only name must be this one: another name's contents stay theirs.
    if (!result.outcome.Done() && WriteInPlaceInstead(result.outcome, bytes.size(), status) && status.st_nlink == 1) {
        if (::ftruncate(fd, 0) != 0) {
            const int error = errno;
            ::close(fd);
            return Refused(FromErrno(error));
        }
        result.outcome = WriteAndClose(fd, bytes, false, result.identity);
        return result;
    }
    ::close(fd);
    return result;
}

}  // namespace

FileOutcome OpenRegularFile(const std::string& path) {
    struct stat status {};
    if (FileOutcome named = CheckName(path, status); !named.Done()) {
        return named;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | OpenFlags);
    if (fd < 0) {
        return FromErrno(errno, path);
    }
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const FileOutcome outcome = regular ? FileOutcome{} : FromStatus(status);
    ::close(fd);
    return regular || !outcome.Done() ? outcome : Because(FileReason::NotRegularFile);
}

WrittenFile WriteRegularFile(const std::string& path, std::string_view bytes) {
    struct stat status {};
    FileOutcome named = CheckName(path, status);
    if (named.reason == FileReason::Directory || named.reason == FileReason::NotRegularFile) {
        return Refused(std::move(named));
    }
    const int fd = CreateExclusively(path);
    if (fd >= 0) {
        return WriteCreated(fd, bytes, path);
    }
    if (errno != EEXIST) {
        return Refused(FromErrno(errno, path));
    }
    return ReplaceFile(path, bytes);
}

WrittenFile RewriteRegularFile(const std::string& path, std::string_view bytes,
                               const FileIdentity& expected) {
    struct stat status {};
    const FileOutcome named = CheckName(path, status);
    if (named.reason == FileReason::NotFound) {
        // The file has vanished, as the player may have wanted: it is not made again unasked.
        return Refused(named);
    }
    if (named.reason == FileReason::Directory || named.reason == FileReason::NotRegularFile ||
        named.reason == FileReason::DanglingLink ||
        (named.Done() && IdentityOf(status) != expected)) {
        return Refused(Because(FileReason::Replaced));
    }
    if (!named.Done()) {
        return Refused(named);
    }
    // A file made read-only is not rewritten, even by a user the system would let write it.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return Refused(Because(FileReason::PermissionDenied));
    }
    // Opened without O_TRUNC: nothing changes until the descriptor shows the same file.
    const int fd = ::open(path.c_str(), O_WRONLY | OpenFlags);
    if (fd < 0) {
        return Refused(errno == ENOENT || errno == ENXIO ? Because(FileReason::Replaced)
                                                         : FromErrno(errno));
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || IdentityOf(status) != expected) {
        ::close(fd);
        return Refused(Because(FileReason::Replaced));
    }
    if (::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        return Refused(FromErrno(error));
    }
    WrittenFile result;
    result.outcome = WriteAndClose(fd, bytes, false, result.identity);
    return result;
}
