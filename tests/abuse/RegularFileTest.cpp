// The file layer under the document's Open and Save: a failing write is a failure with the
// system's reason, a name swapped for a named pipe between the type check and the opening neither
// blocks nor passes, and a rewrite never lands on a file swapped in for the one expected.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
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

class WriteFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousBox = SetMessageBoxHandler([this](const std::string& text, UINT, CCompletion<int> done) {
            messages.push_back(text);
            done(IDOK);
        });
    }
    void TearDown() override { SetMessageBoxHandler(std::move(m_previousBox)); }

    TempDir dir;
    CWritingDoc doc;
    std::vector<std::string> messages;

private:
    MessageBoxHandler m_previousBox;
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

// The player chose to replace the file, so what was in it is gone; the failure is still reported,
// and the file is not removed.
TEST_F(WriteFailureTest, FailedWriteOverAnExistingFileIsReported) {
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
    EXPECT_TRUE(fs::exists(path));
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
    const SwappingName name(dir, dir / "regular", dir / "pipe");
    int opened = 0;
    for (int i = 0; i < Attempts; ++i) {
        const OpenedFile file = OpenRegularFile(name.Path());
        ASSERT_TRUE(file.outcome.Done() || file.outcome.reason == FileReason::NotRegularFile)
            << static_cast<int>(file.outcome.reason);
        if (file.outcome.Done()) {
            std::string word;
            *file.stream >> word;
            ASSERT_EQ(word, "regular") << "a pipe was opened as the file";
            ++opened;
        }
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

}  // namespace
