// Open and Save of the game document against real files: nothing is read, zero bytes are
// written, and a file the program did not write is never overwritten without asking.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "model/PrismelDoc.h"
#include "tests/shell/DocSnapshot.h"
#include "tests/shell/TempDir.h"

namespace {

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousBox = SetMessageBoxHandler([this](const std::string& text, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        m_previousDialog = SetFileDialogHandler([this](const FileDialogRequest& request) {
            requests.push_back(request);
            return answer;
        });
    }
    void TearDown() override {
        SetMessageBoxHandler(std::move(m_previousBox));
        SetFileDialogHandler(std::move(m_previousDialog));
    }

    // A document in the middle of a game, with a mark and a fired port.
    static void StartGame(CPrismelDoc& doc) {
        doc.SetRandomEngine(std::mt19937(7));
        doc.OnNewGame();
        doc.m_GuessBoard[2][3] = MarkedEmpty;
        doc.m_bFiredLeft[1] = true;
    }

    TempDir dir;
    CPrismelDoc doc;
    std::vector<std::string> messages;
    std::vector<FileDialogRequest> requests;
    std::optional<std::string> answer;  // what the player picks in the next file dialog

private:
    MessageBoxHandler m_previousBox;
    FileDialogHandler m_previousDialog;
};

TEST_F(DocumentFileTest, OpeningAFileReadsNothingAndLeavesTheGameAsItWas) {
    StartGame(doc);
    const std::string before = Snapshot(doc);
    const std::string path = dir / "notes.txt";
    WriteFile(path, "not a game");

    EXPECT_TRUE(doc.OnOpenDocument(path));

    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_EQ(ReadFile(path), "not a game");
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), "notes.txt");
    EXPECT_TRUE(messages.empty());
}

struct RefusedOpen {
    const char* name;
    friend void PrintTo(const RefusedOpen& c, std::ostream* os) { *os << c.name; }
    void (*make)(const std::string& path);
    const char* reason;
};

class RefusedOpenTest : public DocumentFileTest,
                        public ::testing::WithParamInterface<RefusedOpen> {};

// A named pipe is refused before it is opened: opening one would wait for a writer forever.
TEST_P(RefusedOpenTest, SaysWhyAndChangesNothing) {
    StartGame(doc);
    doc.SetTitle("kept");
    const std::string before = Snapshot(doc);
    const std::string path = dir / "target";
    GetParam().make(path);

    EXPECT_FALSE(doc.OnOpenDocument(path));

    EXPECT_EQ(messages, std::vector<std::string>{"Cannot open \"" + path + "\".\n" + GetParam().reason});
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_EQ(doc.GetTitle(), "kept");
    EXPECT_EQ(doc.GetPathName(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedOpenTest,
    ::testing::Values(
        RefusedOpen{"Missing", [](const std::string&) {}, "The file does not exist."},
        RefusedOpen{"Directory", [](const std::string& p) { std::filesystem::create_directory(p); },
                    "It is not a regular file."},
        RefusedOpen{"NamedPipe", MakePipe, "It is not a regular file."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DocumentFileTest, FirstSaveAsksForANameThenLaterSavesRewriteItWithoutAsking) {
    StartGame(doc);
    const std::string before = Snapshot(doc);
    const std::string path = dir / "saved";
    answer = path;

    doc.OnFileSave();

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].open);
    EXPECT_EQ(requests[0].title, "Save As");
    EXPECT_EQ(requests[0].proposedName, "Untitled");
    EXPECT_EQ(requests[0].filterLabel, "All Files (*.*)");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(doc.GetTitle(), "saved");

    WriteFile(path, "changed behind our back");
    doc.OnFileSave();

    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentFileTest, CancelledSaveWritesNothingAndTheNextSaveAsksAgain) {
    doc.OnFileSave();
    doc.OnFileSave();

    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentFileTest, SaveAfterOpenAsksInsteadOfOverwritingTheOpenedFile) {
    const std::string opened = dir / "precious";
    WriteFile(opened, "precious contents");
    ASSERT_TRUE(doc.OnOpenDocument(opened));

    doc.OnFileSave();  // the player cancels
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].proposedName, "Untitled");
    EXPECT_EQ(ReadFile(opened), "precious contents");

    const std::string saved = dir / "ours";
    answer = saved;
    doc.OnFileSave();
    doc.OnFileSave();  // our own file now: no question

    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(ReadFile(opened), "precious contents");
    EXPECT_EQ(std::filesystem::file_size(saved), 0u);

    // Opening a file again, even the one we wrote, makes Save ask again.
    ASSERT_TRUE(doc.OnOpenDocument(saved));
    answer.reset();
    doc.OnFileSave();
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(DocumentFileTest, NewDocumentForgetsItsFile) {
    answer = dir / "saved";
    doc.OnFileSave();
    ASSERT_TRUE(doc.OnNewDocument());

    doc.OnFileSave();

    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(doc.GetPathName(), dir / "saved");  // the second save named it again
}

struct RefusedSave {
    const char* name;
    friend void PrintTo(const RefusedSave& c, std::ostream* os) { *os << c.name; }
    void (*make)(const std::string& path);
    const char* leaf;  // below the made path: a file inside it
    const char* reason;
};

class RefusedSaveTest : public DocumentFileTest,
                        public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(RefusedSaveTest, SaysWhyKeepsTheGameAndAsksAgainNextTime) {
    StartGame(doc);
    const std::string before = Snapshot(doc);
    const std::string made = dir / "target";
    GetParam().make(made);
    const std::string path = made + GetParam().leaf;
    answer = path;

    doc.OnFileSave();

    EXPECT_EQ(messages, std::vector<std::string>{"Cannot save \"" + path + "\".\n" + GetParam().reason});
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_EQ(doc.GetPathName(), "");
    answer.reset();
    doc.OnFileSave();
    EXPECT_EQ(requests.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedSaveTest,
    ::testing::Values(
        RefusedSave{"MissingDirectory", [](const std::string&) {}, "/file",
                    "The file could not be written."},
        RefusedSave{"Directory", [](const std::string& p) { std::filesystem::create_directory(p); },
                    "", "It is not a regular file."},
        RefusedSave{"NamedPipe", MakePipe, "", "It is not a regular file."}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
