// Open and Save of the game document against real files: nothing is read, zero bytes are
// written, a file the program did not write is never overwritten without asking, and a refusal
// says why on a line of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ShownFileName.h"
#include "model/PrismelDoc.h"
#include "tests/support/CapturingTest.h"
#include "tests/support/DocSnapshot.h"
#include "tests/support/TempDir.h"

namespace {

class DocumentFileTest : public CapturingTest {
protected:
    // A document in the middle of a game, with a mark and a fired port.
    static void StartGame(CPrismelDoc& doc) {
        doc.SetRandomEngine(std::mt19937(7));
        doc.OnNewGame();
        doc.m_GuessBoard[2][3] = MarkedEmpty;
        doc.m_bFiredLeft[1] = true;
    }

    TempDir dir;
    CPrismelDoc doc;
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

    EXPECT_EQ(messages, std::vector<std::string>{"Cannot open \"" + ShownFileName(path) + "\".\n" +
                                                 GetParam().reason});
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_EQ(doc.GetTitle(), "kept");
    EXPECT_EQ(doc.GetPathName(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedOpenTest,
    ::testing::Values(
        RefusedOpen{"Missing", [](const std::string&) {}, "The file does not exist."},
        RefusedOpen{"Directory", [](const std::string& p) { std::filesystem::create_directory(p); },
                    "It is a folder, not a file."},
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

    // Each rewrite leaves a file the next one recognises as its own.
    doc.OnFileSave();
    doc.OnFileSave();
    doc.OnFileSave();

    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_TRUE(messages.empty());
}

// Written over by someone else after our save: the next Save asks, as after Open, and what
// they wrote is still there.
TEST_F(DocumentFileTest, SaveAsksInsteadOfOverwritingAFileSomeoneElseWroteSince) {
    const std::string path = dir / "saved";
    answer = path;
    doc.OnFileSave();
    WriteFile(path, "changed behind our back");
    answer.reset();

    doc.OnFileSave();

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].proposedName, "Untitled");
    EXPECT_EQ(ReadFile(path), "changed behind our back");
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

    EXPECT_EQ(messages, std::vector<std::string>{"Cannot save \"" + ShownFileName(path) + "\".\n" +
                                                 GetParam().reason});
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
                    "The folder does not exist."},
        RefusedSave{"Directory", [](const std::string& p) { std::filesystem::create_directory(p); },
                    "", "It is a folder, not a file."},
        RefusedSave{"NamedPipe", MakePipe, "", "It is not a regular file."}),
    [](const auto& test) { return std::string(test.param.name); });

// A name with a line break, deep in folders that do not exist: the message keeps its two lines,
// and the name it shows is short enough for the box to fit the screen.
TEST_F(DocumentFileTest, RefusalShowsALongNameWithALineBreakOnOneShortLine) {
    std::string path = dir.Path();
    for (int i = 0; i < 20; ++i) {
        path += "/no such folder";
    }
    path += "/two\nlines";
    answer = path;

    doc.OnFileSave();

    const std::string shown = ShownFileName(path);
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot save \"" + shown +
                                                 "\".\nThe folder does not exist."});
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 0);
    const auto characters = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    };
    EXPECT_LE(characters(shown), 60);
    EXPECT_TRUE(shown.starts_with(path.substr(0, 20))) << shown;
    EXPECT_TRUE(shown.ends_with("/no such folder/two\\nlines")) << shown;
}

}  // namespace
