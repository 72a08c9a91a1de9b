// The file layer under the document's Open and Save: a failing write is a failure with the
// system's reason and leaves the file it was to replace as it was, a name swapped for a named
// pipe between the type check and the opening neither blocks nor passes, a name that another
// process keeps pointing at someone else's file is replaced and never written through, and a
// rewrite never lands on a file swapped in for the one expected.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "framework/Archive.h"
#include "framework/Document.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/RegularFile.h"
#include "framework/ShownFileName.h"
#include "tests/abuse/ChildProcess.h"
#include "tests/support/CapturingTest.h"
#include "tests/support/Completions.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A document whose stored form is large enough to meet a limit on the file's size.
class CWritingDoc : public CDocument {
public:
    void Serialize(CArchive& archive) override { *archive.Output() << std::string(64 * 1024, 'x'); }
};

// Files written from here on may hold at most limit bytes; a write beyond fails with EFBIG
// (SIGXFSZ, which would end the process, is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_previous;
        limited.rlim_cur = limit;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};

class WriteFailureTest : public CapturingTest {
protected:
    TempDir dir;
    CWritingDoc doc;
};

TEST_F(WriteFailureTest, FailedWriteOfANewFileIsReportedAndLeavesNoFile) {
    const std::string path = dir / "saved";
    bool saved = true;
    {
        const FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        saved = Finished(doc.DoSave(&path));
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot save \"" + ShownFileName(path) + "\".\n" +
                                                 std::generic_category().message(EFBIG) + "."});
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(doc.GetPathName(), "");
}

// The new file is written beside the old one and takes its name only when whole: a failed write
// leaves the old file as it was, and nothing beside it.
TEST_F(WriteFailureTest, FailedWriteOverAnExistingFileIsReportedAndLeavesItAsItWas) {
    const std::string path = dir / "existing";
    WriteFile(path, "old");
    bool saved = true;
    {
        const FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        saved = Finished(doc.DoSave(&path));
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot save \"" + ShownFileName(path) + "\".\n" +
                                                 std::generic_category().message(EFBIG) + "."});
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// Keeps replacing one name, atomically, by one file and by another (hard links to them), until
// stopped.
class SwappingName {
public:
    SwappingName(const TempDir& dir, const std::string& first, const std::string& second)
        : m_path(dir / "swapped") {
        fs::create_hard_link(first, m_path);
        m_thread = std::thread([this, first, second, staging = dir / "staging"] {
            // Never a link to what the name already holds: rename would then do nothing, and
            // leave the staging name behind.
            const std::string sources[] = {second, first};
            for (int i = 0; !m_stop; ++i) {
                fs::create_hard_link(sources[i % 2], staging);
                fs::rename(staging, m_path);
            }
        });
    }
    ~SwappingName() {
        m_stop = true;
        m_thread.join();
    }
    SwappingName(const SwappingName&) = delete;
    SwappingName& operator=(const SwappingName&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// Counts the times one file is opened, by any of its names.
class OpenCounter {
public:
    explicit OpenCounter(const std::string& path) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(m_fd, path.c_str(), IN_OPEN), 0) << std::strerror(errno);
    }
    ~OpenCounter() { ::close(m_fd); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    // The opens since the last call. Read after every open: the queue merges repeated events.
    int Take() {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                count += (event->mask & IN_OPEN) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int m_fd;
};

// A regular file holding "regular", and a named pipe, in dir.
void MakeFileAndPipe(const TempDir& dir) {
    WriteFile(dir / "regular", "regular");
    MakePipe(dir / "pipe");
}

// A hang must fail the test, not stall the suite until its timeout.
class Deadline {
public:
    explicit Deadline(unsigned seconds) { ::alarm(seconds); }
    ~Deadline() { ::alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

constexpr int Attempts = 20000;

TEST(RegularFileRaceTest, OpeningANameSwappedForAPipeNeverBlocksAndNeverOpensThePipe) {
    TempDir dir;
    const Deadline deadline(60);
    MakeFileAndPipe(dir);
    OpenCounter regularOpens(dir / "regular");
    const SwappingName name(dir, dir / "regular", dir / "pipe");
    int opened = 0;
    for (int i = 0; i < Attempts; ++i) {
        regularOpens.Take();
        const FileOutcome outcome = OpenRegularFile(name.Path());
        ASSERT_TRUE(outcome.Done() || outcome.reason == FileReason::NotRegularFile)
            << static_cast<int>(outcome.reason);
        ASSERT_EQ(outcome.Done(), regularOpens.Take() == 1) << "a pipe was opened as the file";
        opened += outcome.Done();
    }
    EXPECT_GT(opened, 0);
}

TEST(RegularFileRaceTest, SavingOntoANameSwappedForAPipeNeverBlocksAndWritesOnlyTheFile) {
    TempDir dir;
    const Deadline deadline(60);
    MakeFileAndPipe(dir);
    int written = 0;
    {
        const SwappingName name(dir, dir / "regular", dir / "pipe");
        for (int i = 0; i < Attempts; ++i) {
            const WrittenFile file = WriteRegularFile(name.Path(), "regular");
            ASSERT_TRUE(file.outcome.Done() || file.outcome.reason == FileReason::NotRegularFile)
                << static_cast<int>(file.outcome.reason);
            written += file.outcome.Done();
        }
    }
    EXPECT_GT(written, 0);
    EXPECT_EQ(ReadFile(dir / "regular"), "regular");
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
}

// Another program's file, of the same size, keeps taking the name of ours: a rewrite that
// looked at the name and then opened it would now and then empty theirs.
TEST(RegularFileRaceTest, RewritingANameSwappedForAnotherFileNeverWritesTheOther) {
    TempDir dir;
    const Deadline deadline(60);
    WriteFile(dir / "theirs", "their game");
    const WrittenFile first = WriteRegularFile(dir / "ours", "our game!!");
    ASSERT_TRUE(first.outcome.Done());
    FileIdentity ours = first.identity;
    int rewritten = 0;
    int refused = 0;
    {
        const SwappingName name(dir, dir / "ours", dir / "theirs");
        for (int i = 0; i < Attempts; ++i) {
            const WrittenFile file = RewriteRegularFile(name.Path(), "our game!!", ours);
            ASSERT_TRUE(file.outcome.Done() || file.outcome.reason == FileReason::Replaced)
                << static_cast<int>(file.outcome.reason);
            if (file.outcome.Done()) {
                ours = file.identity;
                ++rewritten;
            } else {
                ++refused;
            }
        }
    }
    EXPECT_GT(rewritten, 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(ReadFile(dir / "theirs"), "their game");
    EXPECT_EQ(ReadFile(dir / "ours"), "our game!!");
}

// Another process that keeps pointing name at victim, by turns through a symbolic link and a
// hard link, each put in place by a rename, as `ln -s victim .t && mv -T .t name` does; until
// it is stopped. It counts its swaps in memory shared with this process.
class SwappingProcess {
public:
    SwappingProcess(const std::string& victim, const std::string& name, const std::string& staging) {
        void* shared = ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) {
            ADD_FAILURE() << "no shared memory for the swap count";
            return;
        }
        m_pSwaps = new (shared) std::atomic<long>(0);
        const std::string target = fs::path(victim).filename().string();
        const pid_t parent = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only system calls from here on: this process may have had threads. It ends with
            // this one, also when a deadline ends this one.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) {
                ::_exit(0);
            }
            for (;;) {
                if (::symlink(target.c_str(), staging.c_str()) == 0 &&
                    ::rename(staging.c_str(), name.c_str()) == 0) {
                    ++*m_pSwaps;
                }
                if (::link(victim.c_str(), staging.c_str()) == 0 &&
                    ::rename(staging.c_str(), name.c_str()) == 0) {
                    ++*m_pSwaps;
                }
                ::unlink(staging.c_str());
            }
        }
        EXPECT_GT(m_pid, 0) << "fork failed";
    }
    ~SwappingProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
        if (m_pSwaps) {
            ::munmap(m_pSwaps, sizeof(std::atomic<long>));
        }
    }
    SwappingProcess(const SwappingProcess&) = delete;
    SwappingProcess& operator=(const SwappingProcess&) = delete;

    long Swaps() const { return m_pSwaps ? m_pSwaps->load() : 0; }

private:
    pid_t m_pid = -1;
    std::atomic<long>* m_pSwaps = nullptr;
};

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// The player agreed to replace the file at the name; whatever is put there meanwhile, the write
// replaces the name and never empties or writes the file a link there points to.
TEST(RegularFileRaceTest, ReplacingANameKeptPointingAtAnotherFileNeverWritesThatFile) {
    PRISMEL_CONTINUE_IN_CHILD(Unprivileged());
    TempDir dir;
    const Deadline deadline(120);
    const std::string victim = dir / "victim";
    const std::string name = dir / "x";
    const std::string victimWords = "forty-one bytes that are not the program!";
    ASSERT_EQ(victimWords.size(), 41u);
    WriteFile(victim, victimWords);
    WriteFile(name, "");
    const struct stat victimBefore = StatusOf(victim);
    const std::string ours = "our game";
    constexpr int Writes = 2000;
    long swapsSeen = 0;
    {
        const SwappingProcess swapping(victim, name, dir / ".t");
        for (int i = 0; i < Writes; ++i) {
            const WrittenFile written = WriteRegularFile(name, ours);
            ASSERT_TRUE(written.outcome.Done()) << static_cast<int>(written.outcome.reason);
            ASSERT_EQ(ReadFile(victim), victimWords) << "after write " << i;
            ASSERT_FALSE(written.identity.device == victimBefore.st_dev &&
                         written.identity.index == victimBefore.st_ino)
                << "the write went into the victim";
            ASSERT_EQ(written.identity.size, ours.size());
        }
        swapsSeen = swapping.Swaps();
    }
    EXPECT_GT(swapsSeen, Writes) << "the name was not swapped while it was written";
    const struct stat victimAfter = StatusOf(victim);
    EXPECT_EQ(victimAfter.st_size, 41);
    EXPECT_EQ(victimAfter.st_mtim.tv_sec, victimBefore.st_mtim.tv_sec);
    EXPECT_EQ(victimAfter.st_mtim.tv_nsec, victimBefore.st_mtim.tv_nsec);

    // Once the name is left alone, it holds the file the write reports, with the program's bytes.
    const WrittenFile last = WriteRegularFile(name, ours);
    ASSERT_TRUE(last.outcome.Done());
    const struct stat now = StatusOf(name);
    EXPECT_TRUE(S_ISREG(now.st_mode));
    EXPECT_EQ(now.st_ino, last.identity.index);
    EXPECT_EQ(now.st_nlink, 1u);
    EXPECT_EQ(ReadFile(name), ours);
    EXPECT_EQ(ReadFile(victim), victimWords);
    // Nothing of the writes is left beside them: only what the swapping process made.
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        left.insert(entry.path().filename().string());
    }
    left.erase(".t");
    EXPECT_EQ(left, (std::set<std::string>{"victim", "x"}));
}

}  // namespace
