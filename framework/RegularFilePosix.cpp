// Regular files on POSIX systems. The type is checked before a file is opened, so that no device
// is ever opened, and again on the opened descriptor, which closes the gap in which the name
// could have been replaced. Opening never blocks: O_NONBLOCK makes a pipe without a writer (or
// without a reader) answer at once.
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <streambuf>

namespace {

constexpr int OpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The outcome for a name that stat or open refused with error.
FileOutcome FromErrno(int error) { return error == ENOENT ? FileOutcome::NotFound : FileOutcome::Failed; }

// What the name refers to now, links followed.
FileOutcome CheckName(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return FromErrno(errno);
    }
    return S_ISREG(status.st_mode) ? FileOutcome::Done : FileOutcome::NotRegularFile;
}

bool IsRegular(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool CloseChecked(int fd) {
    // Linux closes the descriptor even when close reports EINTR: never retry.
    return ::close(fd) == 0;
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

// Reads from the descriptor only when the stream asks for more, and closes it at the end.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : m_fd(fd) {}
    ~DescriptorBuffer() override { ::close(m_fd); }
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

protected:
    int_type underflow() override {
        ssize_t count = 0;
        do {
            count = ::read(m_fd, m_buffer.data(), m_buffer.size());
        } while (count < 0 && errno == EINTR);
        if (count <= 0) {
            return traits_type::eof();
        }
        setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + count);
        return traits_type::to_int_type(m_buffer[0]);
    }

private:
    int m_fd;
    std::array<char, 4096> m_buffer{};
};

class DescriptorStream : public std::istream {
public:
    explicit DescriptorStream(int fd) : std::istream(nullptr), m_buffer(fd) { rdbuf(&m_buffer); }

private:
    DescriptorBuffer m_buffer;
};

}  // namespace

OpenedFile OpenRegularFile(const std::string& path) {
    if (const FileOutcome named = CheckName(path); named != FileOutcome::Done) {
        return {named, nullptr};
    }
    const int fd = ::open(path.c_str(), O_RDONLY | OpenFlags);
    if (fd < 0) {
        return {FromErrno(errno), nullptr};
    }
    if (!IsRegular(fd)) {
        ::close(fd);
        return {FileOutcome::NotRegularFile, nullptr};
    }
    return {FileOutcome::Done, std::make_unique<DescriptorStream>(fd)};
}

FileOutcome WriteRegularFile(const std::string& path, std::string_view bytes) {
    const FileOutcome named = CheckName(path);
    if (named == FileOutcome::NotRegularFile) {
        return named;
    }
    // Exclusive creation tells whether the file is ours to remove if the write fails. It also
    // refuses a link that points nowhere, rather than making a file the player never named.
    bool created = true;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | OpenFlags, 0666);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | OpenFlags);
    }
    if (fd < 0) {
        return FileOutcome::Failed;
    }
    // The name was replaced by a pipe or a device after the check: O_TRUNC did nothing to it.
    if (!IsRegular(fd)) {
        ::close(fd);
        return FileOutcome::NotRegularFile;
    }
    const bool written = WriteAll(fd, bytes);
    const bool closed = CloseChecked(fd);
    if (written && closed) {
        return FileOutcome::Done;
    }
    if (created) {
        ::unlink(path.c_str());
    }
    return FileOutcome::Failed;
}
