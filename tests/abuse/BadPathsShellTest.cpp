// Bad files and bad paths as a player meets them: on the command line and through the real Open
// and Save As dialogs of the started program. Each is reported and changes nothing, the program
// goes on (or, at start-up, ends with a failure), and no file appears that the player did not name.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <QMessageBox>
#include <QPushButton>

#include "tests/abuse/ChildProcess.h"
#include "tests/support/DocSnapshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtFileDialogInput.h"
#include "tests/support/QtProgram.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* AwkwardName = "Partie à deux — ☀ spiel.prisme";

std::string Refusal(const char* verb, const std::string& path, const char* reason) {
    return std::string("Cannot ") + verb + " \"" + path + "\".\n" + reason;
}

std::set<std::string> Tree(const std::string& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        names.insert(fs::relative(entry.path(), root).string());
    }
    return names;
}

// Answers the toolkit's question before it replaces an existing file.
void AnswerReplace(QWidget* modal, QMessageBox::StandardButton answer) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
}

struct StartCase {
    const char* name;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
    std::string (*make)(const TempDir& dir);
    const char* reason;
};

class CommandLineTest : public QtProgramTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CommandLineTest, NameThatCannotBeOpenedIsReportedAndStartUpFails) {
    TempDir dir;
    const std::string path = GetParam().make(dir);
    const std::set<std::string> files = Tree(dir.Path());
    app = std::make_unique<CPrismelApp>();
    app->SetCommandLine({path});
    std::vector<std::string> shown;
    ModalDriver driver;
    driver.Then(ReadBoxAndPressOk(shown)).ForbidOthers();

    EXPECT_NE(AfxWinMain(*app), 0);

    EXPECT_EQ(shown, std::vector{Refusal("open", path, GetParam().reason)});
    EXPECT_TRUE(messages.Empty()) << "the box went past the platform";
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(Tree(dir.Path()), files);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CommandLineTest,
    ::testing::Values(StartCase{"DanglingLink",
                                [](const TempDir& dir) {
                                    fs::create_symlink(dir / "nowhere", dir / "link");
                                    return dir / "link";
                                },
                                "It is a link to a file that does not exist."},
                      StartCase{"LinkToDirectory",
                                [](const TempDir& dir) {
                                    fs::create_directory_symlink(dir.Path(), dir / "link");
                                    return dir / "link";
                                },
                                "It is a folder, not a file."},
                      StartCase{"Device", [](const TempDir&) { return std::string("/dev/zero"); },
                                "It is not a regular file."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(QtProgramTest, UnreadableFileOnTheCommandLineIsReportedAndStartUpFails) {
    PRISMEL_CONTINUE_IN_CHILD(Unprivileged());
    TempDir dir;
    const std::string path = dir / "secret";
    WriteFile(path, "not yours");
    ::chmod(path.c_str(), 0200);
    app = std::make_unique<CPrismelApp>();
    app->SetCommandLine({path});
    std::vector<std::string> shown;
    ModalDriver driver;
    driver.Then(ReadBoxAndPressOk(shown)).ForbidOthers();

    EXPECT_NE(AfxWinMain(*app), 0);

    EXPECT_EQ(shown, std::vector{Refusal("open", path, "Permission denied.")});
    EXPECT_TRUE(messages.Empty()) << "the box went past the platform";
    EXPECT_EQ(app->m_pMainWnd, nullptr);
}

TEST_F(QtProgramTest, NameWithSpacesAndNonAsciiLettersOnTheCommandLineStarts) {
    TempDir dir;
    fs::create_directory(dir / "mes parties");
    const std::string path = dir / (std::string("mes parties/") + AwkwardName);
    WriteFile(path, "their own words");

    ASSERT_TRUE(Start({path}));

    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(ReadFile(path), "their own words");
}

class BadPathDialogTest : public QtProgramTest {
public:
    void SetUp() override {
        ASSERT_TRUE(Start());
        Press(Qt::Key_N, Qt::ControlModifier);
        ASSERT_FALSE(Doc().m_bGameOver);
        Doc().m_GuessBoard[3][2] = CyanMarble;
        before = Snapshot(Doc());
    }

    // Ctrl+O, and the player types path into the dialog.
    void OpenThroughDialog(const std::string& path) {
        ModalDriver driver;
        driver.Then([path](QWidget* dialog) { ChooseFile(dialog, path); }).ForbidOthers();
        Press(Qt::Key_O, Qt::ControlModifier);
    }

    // Ctrl+S on a game never saved: the dialog asks, the player types path.
    void SaveThroughDialog(const std::string& path) {
        ModalDriver driver;
        driver.Then([path](QWidget* dialog) { ChooseFile(dialog, path); }).ForbidOthers();
        Press(Qt::Key_S, Qt::ControlModifier);
    }

    // After a refusal the program goes on: the next Save asks again and writes the file.
    void ExpectASaveStillWorks() {
        const std::string path = good / "afterwards";
        messages.Clear();
        SaveThroughDialog(path);
        EXPECT_TRUE(messages.Empty());
        EXPECT_TRUE(fs::is_regular_file(path));
        EXPECT_EQ(Doc().GetPathName(), path);
        EXPECT_EQ(Snapshot(Doc()), before);
    }

    TempDir dir;
    TempDir good;
    std::string before;
};

TEST_F(BadPathDialogTest, OpenOfANameWithSpacesAndNonAsciiLettersWorks) {
    fs::create_directory(dir / "mes parties");
    const std::string path = dir / (std::string("mes parties/") + AwkwardName);
    WriteFile(path, "their own words");

    OpenThroughDialog(path);

    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Snapshot(Doc()), before);
    EXPECT_EQ(ReadFile(path), "their own words");
}

TEST_F(BadPathDialogTest, SaveUnderANameWithSpacesAndNonAsciiLettersWritesThatFileAlone) {
    fs::create_directory(dir / "mes parties");
    const std::string path = dir / (std::string("mes parties/") + AwkwardName);

    SaveThroughDialog(path);

    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(Tree(dir.Path()), (std::set<std::string>{"mes parties", std::string("mes parties/") + AwkwardName}));
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_EQ(Doc().GetPathName(), path);
}

TEST_F(BadPathDialogTest, SaveOntoDevFullIsReportedAsAFailureAndTheGameGoesOn) {
    {
        ModalDriver driver;
        driver.Then([](QWidget* dialog) { ChooseFile(dialog, "/dev/full"); })
            .Then([](QWidget* box) { AnswerReplace(box, QMessageBox::Yes); })
            .ForbidOthers();
        Press(Qt::Key_S, Qt::ControlModifier);
    }

    EXPECT_EQ(messages.Texts(), std::vector{Refusal("save", "/dev/full", "It is not a regular file.")});
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_EQ(Snapshot(Doc()), before);
    ExpectASaveStillWorks();
}

TEST_F(BadPathDialogTest, SaveIntoAFolderRemovedAfterTheDialogClosedIsReportedAndMakesNothing) {
    fs::create_directory(dir / "chosen");
    const std::string path = dir / "chosen/saved";
    {
        ModalDriver driver;
        driver
            .Then([&](QWidget* dialog) {
                QObject::connect(qobject_cast<QDialog*>(dialog), &QDialog::accepted,
                                 [&] { fs::remove(dir / "chosen"); });
                ChooseFile(dialog, path);
            })
            .ForbidOthers();
        Press(Qt::Key_S, Qt::ControlModifier);
    }

    EXPECT_EQ(messages.Texts(), std::vector{Refusal("save", path, "The folder does not exist.")});
    EXPECT_TRUE(Tree(dir.Path()).empty());
    EXPECT_EQ(Snapshot(Doc()), before);
    ExpectASaveStillWorks();
}

TEST_F(BadPathDialogTest, SaveIntoAReadOnlyFolderIsReportedAndMakesNothing) {
    PRISMEL_CONTINUE_IN_CHILD(Unprivileged());
    fs::create_directory(dir / "read-only");
    ::chmod((dir / "read-only").c_str(), 0555);
    const std::string path = dir / "read-only/saved";

    SaveThroughDialog(path);

    EXPECT_EQ(messages.Texts(), std::vector{Refusal("save", path, "Permission denied.")});
    EXPECT_EQ(Tree(dir.Path()), std::set<std::string>{"read-only"});
    EXPECT_EQ(Snapshot(Doc()), before);
    ExpectASaveStillWorks();
}

TEST_F(BadPathDialogTest, OpenOfAnUnreadableFileIsReportedAndChangesNothing) {
    PRISMEL_CONTINUE_IN_CHILD(Unprivileged());
    const std::string path = dir / "secret";
    WriteFile(path, "not yours");
    ::chmod(path.c_str(), 0200);

    OpenThroughDialog(path);

    EXPECT_EQ(messages.Texts(), std::vector{Refusal("open", path, "Permission denied.")});
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_EQ(Snapshot(Doc()), before);
}

// The toolkit's file dialog would keep its last folder and history in a settings file of its own
// (QtProject.conf); the program keeps nothing between runs. A child process with a home of its
// own goes through both dialogs; the only file left in that home is the one the player saved.
TEST_F(QtProgramTest, OnlyTheFileThePlayerSavedAppearsInTheHome) {
    static const char* const Home = "PRISMEL_TEST_HOME";
    if (const char* home = std::getenv(Home); home && std::getenv("PRISMEL_TEST_CHILD")) {
        ASSERT_TRUE(Start());
        {
            ModalDriver driver;
            driver.Then([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }).ForbidOthers();
            Press(Qt::Key_O, Qt::ControlModifier);
        }
        {
            ModalDriver driver;
            driver.Then([home](QWidget* dialog) { ChooseFile(dialog, std::string(home) + "/chosen"); })
                .ForbidOthers();
            Press(Qt::Key_S, Qt::ControlModifier);
        }
        EXPECT_TRUE(messages.Empty());
        return;
    }
    TempDir home;
    ::chmod(home.Path().c_str(), 0700);
    ChildSetup setup;
    setup.environment = {{Home, home.Path()},
                         {"HOME", home.Path()},
                         {"XDG_CONFIG_HOME", home / ".config"},
                         {"XDG_CACHE_HOME", home / ".cache"},
                         {"XDG_DATA_HOME", home / ".local/share"},
                         {"XDG_STATE_HOME", home / ".local/state"},
                         {"XDG_RUNTIME_DIR", home.Path()}};
    ASSERT_EQ(RunInChildProcess(setup).run, ChildRun::Done);

    EXPECT_EQ(Tree(home.Path()), std::set<std::string>{"chosen"});
}

}  // namespace
