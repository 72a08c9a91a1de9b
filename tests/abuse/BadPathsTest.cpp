// Open and Save of the game document against bad files and bad paths on the real file system:
// each is refused with its message and changes neither the game nor any file; a name with spaces
// and letters beyond ASCII simply works.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "model/PrismelDoc.h"
#include "tests/abuse/ChildProcess.h"
#include "tests/shell/DocSnapshot.h"
#include "tests/shell/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NotFound = "The file does not exist.";
constexpr const char* NotAFile = "It is not a regular file.";
constexpr const char* Unreadable = "The file could not be read.";
constexpr const char* Unwritable = "The file could not be written.";

// A name that needs quoting in a shell and is not ASCII.
constexpr const char* AwkwardName = "Partie à deux — ☀ spiel.prisme";

// Every path under root, relative to it, links not followed.
std::set<std::string> Tree(const std::string& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        names.insert(fs::relative(entry.path(), root).string());
    }
    return names;
}

class BadPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousBox = SetMessageBoxHandler([this](const std::string& text, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        m_previousDialog = SetFileDialogHandler([this](const FileDialogRequest&) {
            if (afterDialog) {
                afterDialog();
            }
            return answer;
        });
        doc.SetRandomEngine(std::mt19937(11));
        doc.OnNewGame();
        doc.m_GuessBoard[0][0] = GreenMarble;
        doc.m_bFiredTop[2] = true;
        doc.SetTitle("before");
    }
    void TearDown() override {
        SetMessageBoxHandler(std::move(m_previousBox));
        SetFileDialogHandler(std::move(m_previousDialog));
    }

    std::string Refusal(const char* verb, const std::string& path, const char* reason) const {
        return std::string("Cannot ") + verb + " \"" + path + "\".\n" + reason;
    }

    TempDir dir;
    CPrismelDoc doc;
    std::vector<std::string> messages;
    std::optional<std::string> answer;  // the name the player gives the Save As dialog
    std::function<void()> afterDialog;  // what happens between the dialog's closing and the save

private:
    MessageBoxHandler m_previousBox;
    FileDialogHandler m_previousDialog;
};

// A path to open or save, made in dir; reason is null where the name must simply work.
struct PathCase {
    const char* name;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
    std::string (*make)(const TempDir& dir);
    const char* reason;
};

std::string Missing(const TempDir& dir) { return dir / "missing"; }
std::string DanglingLink(const TempDir& dir) {
    fs::create_symlink(dir / "nowhere", dir / "link");
    return dir / "link";
}
std::string Directory(const TempDir& dir) {
    fs::create_directory(dir / "folder");
    return dir / "folder";
}
std::string LinkToDirectory(const TempDir& dir) {
    fs::create_directory(dir / "folder");
    fs::create_directory_symlink(dir / "folder", dir / "link");
    return dir / "link";
}
std::string NamedPipe(const TempDir& dir) {
    MakePipe(dir / "pipe");
    return dir / "pipe";
}
std::string AwkwardFile(const TempDir& dir) {
    fs::create_directory(dir / "mes parties");
    const std::string path = dir / (std::string("mes parties/") + AwkwardName);
    WriteFile(path, "their own words");
    return path;
}
std::string LinkToFile(const TempDir& dir) {
    WriteFile(dir / "target", "their own words");
    fs::create_symlink(dir / "target", dir / "link");
    return dir / "link";
}

class OpenPathTest : public BadPathTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(OpenPathTest, RefusesWithItsMessageOrOpensWithoutReadingAndNeverChangesAFile) {
    const std::string path = GetParam().make(dir);
    const std::string game = Snapshot(doc);
    const std::set<std::string> files = Tree(dir.Path());
    const bool existed = fs::is_regular_file(path);

    const bool opened = doc.OnOpenDocument(path);

    EXPECT_EQ(Snapshot(doc), game);
    EXPECT_EQ(Tree(dir.Path()), files);
    if (GetParam().reason) {
        EXPECT_FALSE(opened);
        EXPECT_EQ(messages, std::vector{Refusal("open", path, GetParam().reason)});
        EXPECT_EQ(doc.GetTitle(), "before");
        EXPECT_EQ(doc.GetPathName(), "");
    } else {
        ASSERT_TRUE(existed);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(ReadFile(path), "their own words");
        EXPECT_EQ(doc.GetPathName(), path);
        EXPECT_EQ(doc.GetTitle(), fs::path(path).filename().string());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OpenPathTest,
    ::testing::Values(PathCase{"Missing", Missing, NotFound},
                      PathCase{"DanglingLink", DanglingLink, NotFound},
                      PathCase{"Directory", Directory, NotAFile},
                      PathCase{"LinkToDirectory", LinkToDirectory, NotAFile},
                      PathCase{"NamedPipe", NamedPipe, NotAFile},
                      PathCase{"Device", [](const TempDir&) { return std::string("/dev/zero"); }, NotAFile},
                      PathCase{"SpacesAndNonAsciiLetters", AwkwardFile, nullptr},
                      PathCase{"LinkToFile", LinkToFile, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

class SavePathTest : public BadPathTest, public ::testing::WithParamInterface<PathCase> {};

// Only the chosen name may appear; a refused save leaves every file as it was and is asked
// again next time.
TEST_P(SavePathTest, RefusesWithItsMessageOrWritesZeroBytesAndNothingBesideIt) {
    const std::string path = GetParam().make(dir);
    const std::string game = Snapshot(doc);
    std::set<std::string> files = Tree(dir.Path());
    answer = path;

    doc.OnFileSave();

    EXPECT_EQ(Snapshot(doc), game);
    if (GetParam().reason) {
        EXPECT_EQ(messages, std::vector{Refusal("save", path, GetParam().reason)});
        EXPECT_EQ(Tree(dir.Path()), files);
        EXPECT_EQ(doc.GetPathName(), "");
    } else {
        EXPECT_TRUE(messages.empty());
        files.insert(fs::relative(path, dir.Path()).string());
        EXPECT_EQ(Tree(dir.Path()), files);
        EXPECT_EQ(ReadFile(path), "");
        EXPECT_EQ(doc.GetPathName(), path);
    }
}

std::string NewAwkwardName(const TempDir& dir) {
    fs::create_directory(dir / "mes parties");
    return dir / (std::string("mes parties/") + AwkwardName);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SavePathTest,
    ::testing::Values(
        PathCase{"MissingFolder", [](const TempDir& dir) { return dir / "gone/saved"; }, Unwritable},
        PathCase{"DanglingLinkMakesNoFileWhereItPoints", DanglingLink, Unwritable},
        PathCase{"Directory", Directory, NotAFile},
        PathCase{"LinkToDirectory", LinkToDirectory, NotAFile},
        PathCase{"NamedPipe", NamedPipe, NotAFile},
        PathCase{"SpacesAndNonAsciiLetters", NewAwkwardName, nullptr},
        PathCase{"ReplacingAFileWithSpacesAndNonAsciiLetters", AwkwardFile, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

// /dev/full fails every write; the save must say so and touch nothing else.
TEST_F(BadPathTest, SaveOntoDevFullIsReportedAsAFailure) {
    answer = "/dev/full";

    EXPECT_FALSE(doc.DoSave(nullptr));

    EXPECT_EQ(messages, std::vector{Refusal("save", "/dev/full", NotAFile)});
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_TRUE(Tree(dir.Path()).empty());
}

TEST_F(BadPathTest, SaveIntoAFolderRemovedAfterTheDialogClosedIsReportedAndMakesNothing) {
    fs::create_directory(dir / "chosen");
    const std::string path = dir / "chosen/saved";
    answer = path;
    afterDialog = [this] { fs::remove(dir / "chosen"); };
    const std::string game = Snapshot(doc);

    EXPECT_FALSE(doc.DoSave(nullptr));

    EXPECT_EQ(messages, std::vector{Refusal("save", path, Unwritable)});
    EXPECT_TRUE(Tree(dir.Path()).empty());
    EXPECT_EQ(Snapshot(doc), game);
    // The program goes on: the next save asks again and works.
    messages.clear();
    answer = dir / "saved";
    afterDialog = nullptr;
    EXPECT_TRUE(doc.DoSave(nullptr));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Tree(dir.Path()), std::set<std::string>{"saved"});
}

// Cases that only an unprivileged user meets: root reads and writes through permission bits,
// so when the tests run as root each of these runs again in a child process as nobody.
struct PermissionCase {
    const char* name;
    friend void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }
    bool open;
    const char* made;   // the file (with contents) or folder (ending in '/') that lies there
    const char* path;   // the name opened or saved, relative to the test's folder
    const char* chmod;  // the name whose permissions are taken away
    unsigned mode;
    const char* reason;
};

// Every file's contents and every folder (as "/") under root.
std::map<std::string, std::string> Contents(const std::string& root) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : Tree(root)) {
        const fs::path path = fs::path(root) / name;
        contents[name] = fs::is_directory(path) ? "/" : ReadFile(path.string());
    }
    return contents;
}

class PermissionTest : public BadPathTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionTest, IsRefusedWithItsMessageAndChangesNoFile) {
    PRISMEL_CONTINUE_IN_CHILD(Unprivileged());
    ASSERT_NE(::geteuid(), 0u);
    const PermissionCase& c = GetParam();
    const std::string made = dir / c.made;
    if (made.back() == '/') {
        fs::create_directory(made);
    } else {
        WriteFile(made, "not yours to change");
    }
    const std::map<std::string, std::string> before = Contents(dir.Path());
    const std::string locked = dir / c.chmod;
    ASSERT_EQ(::chmod(locked.c_str(), c.mode), 0);
    const std::string path = dir / c.path;
    const std::string game = Snapshot(doc);
    answer = path;

    const bool done = c.open ? doc.OnOpenDocument(path) : doc.DoSave(nullptr);

    EXPECT_FALSE(done);
    EXPECT_EQ(messages, std::vector{Refusal(c.open ? "open" : "save", path, c.reason)});
    EXPECT_EQ(Snapshot(doc), game);
    EXPECT_EQ(doc.GetPathName(), "");
    ASSERT_EQ(::chmod(locked.c_str(), 0700), 0);
    EXPECT_EQ(Contents(dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Unprivileged, PermissionTest,
    ::testing::Values(
        PermissionCase{"OpenUnreadableFile", true, "secret", "secret", "secret", 0200, Unreadable},
        PermissionCase{"OpenInAFolderThatCannotBeSearched", true, "closed/", "closed/file", "closed",
                       0600, Unreadable},
        PermissionCase{"SaveIntoReadOnlyFolder", false, "read-only/", "read-only/saved", "read-only",
                       0555, Unwritable},
        PermissionCase{"SaveOverReadOnlyFile", false, "kept", "kept", "kept", 0444, Unwritable}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
