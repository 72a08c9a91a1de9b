// Open (Ctrl+O) and Save (Ctrl+S) through the real file dialogs, against real files.
#include <filesystem>

#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

#include "framework/FileDialog.h"
#include "tests/support/DocSnapshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtFileDialogInput.h"
#include "tests/support/QtProgram.h"
#include "view/BoardGeometry.h"

namespace {

// Whether the dialog, looking into directory, lists name.
bool Lists(QWidget* dialog, const std::string& directory, const QString& name) {
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    fileDialog->setDirectory(QString::fromStdString(directory));
    auto* list = dialog->findChild<QListView*>("listView");
    return QTest::qWaitFor([list, name] {
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
            if (list->model()->index(row, 0, root).data().toString() == name) {
                return true;
            }
        }
        return false;
    });
}

class FileCommandsTest : public QtProgramTest {
public:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Starts a game and marks a cell, so that any change to the game would show.
    void PlayALittle() {
        Press(Qt::Key_N, Qt::ControlModifier);
        ASSERT_FALSE(Doc().m_bGameOver);
        Doc().m_GuessBoard[1][1] = BlueMarble;
    }

    void OpenWithCtrlO(const std::string& path) {
        ModalDriver driver;
        driver.Then([path](QWidget* dialog) { ChooseFile(dialog, path); }).ForbidOthers();
        Press(Qt::Key_O, Qt::ControlModifier);
    }

    // Ctrl+S, which must ask as for a document without a file of its own: Save As, "Untitled".
    void SaveAndCancelTheNameItAsksFor() {
        ModalDriver driver;
        driver
            .Then([](QWidget* dialog) {
                EXPECT_EQ(dialog->windowTitle(), "Save As");
                EXPECT_EQ(FileNameEdit(dialog)->text(), "Untitled");
                QTest::keyClick(dialog, Qt::Key_Escape);
            })
            .ForbidOthers();
        Press(Qt::Key_S, Qt::ControlModifier);
    }

    TempDir dir;
};

TEST_F(FileCommandsTest, OpenOffersAllFilesAndReopensTheGameWithoutReadingOrChangingIt) {
    PlayALittle();
    const std::string before = Snapshot(Doc());
    const std::string path = dir / "nodot";
    WriteFile(path, "some text");
    ViewWidget()->setFixedSize(10, 10);  // the reopened document's initial update must refit it

    ModalDriver driver;
    driver
        .Then([&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Open");
            EXPECT_EQ(FilterLabel(dialog), "All Files (*.*)");
            EXPECT_TRUE(Lists(dialog, dir.Path(), "nodot")) << "a name without a dot is listed";
            ChooseFile(dialog, path);
        })
        .ForbidOthers();
    Press(Qt::Key_O, Qt::ControlModifier);

    EXPECT_EQ(Snapshot(Doc()), before);
    EXPECT_EQ(ReadFile(path), "some text");
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(FrameWidget()->windowTitle(), "Prismel");
    EXPECT_EQ(ViewWidget()->size(), QSize(BoardPixels(8), BoardPixels(8)));
    EXPECT_TRUE(messages.Empty());
}

TEST_F(FileCommandsTest, CancelledOpenChangesNothing) {
    PlayALittle();
    const std::string before = Snapshot(Doc());
    ModalDriver driver;
    driver.Then([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }).ForbidOthers();

    Press(Qt::Key_O, Qt::ControlModifier);

    EXPECT_EQ(Snapshot(Doc()), before);
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_TRUE(messages.Empty());
}

// The dialog lets a player pick a named pipe; opening it would wait for a writer for ever.
TEST_F(FileCommandsTest, OpeningANamedPipeIsRefusedWithoutWaiting) {
    PlayALittle();
    const std::string before = Snapshot(Doc());
    const std::string path = dir / "pipe";
    MakePipe(path);

    OpenWithCtrlO(path);

    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Cannot open \"" + path + "\".\nIt is not a regular file."});
    EXPECT_EQ(Snapshot(Doc()), before);
    EXPECT_EQ(Doc().GetPathName(), "");
}

TEST_F(FileCommandsTest, FirstSaveAsksProposingUntitledAndWritesZeroBytesThenSavesWithoutAsking) {
    PlayALittle();
    const std::string before = Snapshot(Doc());
    const std::string path = dir / "saved";
    {
        ModalDriver driver;
        driver
            .Then([&](QWidget* dialog) {
                EXPECT_EQ(dialog->windowTitle(), "Save As");
                EXPECT_EQ(FilterLabel(dialog), "All Files (*.*)");
                EXPECT_EQ(FileNameEdit(dialog)->text(), "Untitled");
                ChooseFile(dialog, path);
            })
            .ForbidOthers();
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);

    {
        ModalDriver noDialog;
        noDialog.ForbidOthers();
        Press(Qt::Key_S, Qt::ControlModifier);
    }

    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(Snapshot(Doc()), before);
    EXPECT_EQ(FrameWidget()->windowTitle(), "Prismel");
    EXPECT_TRUE(messages.Empty());
}

// The file the first Save wrote, written over by someone else since: Save asks again, as after
// Open, and what they wrote survives a cancelled prompt.
TEST_F(FileCommandsTest, SaveAsksAgainOnceSomeoneElseHasWrittenTheSavedFile) {
    PlayALittle();
    const std::string path = dir / "saved";
    {
        ModalDriver driver;
        driver.Then([&](QWidget* dialog) { ChooseFile(dialog, path); }).ForbidOthers();
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    WriteFile(path, "written by someone else");

    SaveAndCancelTheNameItAsksFor();

    EXPECT_EQ(ReadFile(path), "written by someone else");
    EXPECT_TRUE(messages.Empty());
}

TEST_F(FileCommandsTest, SaveAsksBeforeReplacingAFile) {
    const std::string path = dir / "existing";
    WriteFile(path, "keep me");
    {
        ModalDriver driver;
        driver.Then([&](QWidget* dialog) { ChooseFile(dialog, path); })
            .Then([](QWidget* box) {
                ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr);
                QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::No), Qt::LeftButton);
            })
            .Then([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); })
            .ForbidOthers();
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(ReadFile(path), "keep me");

    {
        ModalDriver driver;
        driver.Then([&](QWidget* dialog) { ChooseFile(dialog, path); })
            .Then([](QWidget* box) {
                ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr);
                QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes), Qt::LeftButton);
            })
            .ForbidOthers();
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// The platform keeps one file dialog for every prompt; nothing typed into one prompt shows in
// the next.
TEST_F(FileCommandsTest, EachPromptStartsFromItsOwnNameNotFromTheLastPrompts) {
    ModalDriver driver;
    driver
        .Then([](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Save As");
            EXPECT_EQ(FileNameEdit(dialog)->text(), "Untitled");
            FileNameEdit(dialog)->setText("typed but cancelled");
            QTest::keyClick(dialog, Qt::Key_Escape);
        })
        .Then([](QWidget* dialog) {
            EXPECT_EQ(dialog, QtFileDialogWidget(AfxGetPlatform())) << "a dialog made for this prompt";
            EXPECT_EQ(dialog->windowTitle(), "Open");
            EXPECT_EQ(FileNameEdit(dialog)->text(), "");
            QTest::keyClick(dialog, Qt::Key_Escape);
        })
        .ForbidOthers();

    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_O, Qt::ControlModifier);

    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_TRUE(messages.Empty());
}

// Saving zero bytes over a file the program only opened would destroy it.
TEST_F(FileCommandsTest, SaveAfterOpenAsksForANameAndTheOpenedFileSurvives) {
    const std::string path = dir / "precious";
    WriteFile(path, "precious contents");
    OpenWithCtrlO(path);
    ASSERT_EQ(Doc().GetPathName(), path);

    SaveAndCancelTheNameItAsksFor();

    EXPECT_EQ(ReadFile(path), "precious contents");
}

TEST_F(QtProgramTest, SaveAfterACommandLineOpenAsksForANameAndTheFileSurvives) {
    TempDir dir;
    const std::string path = dir / "precious";
    WriteFile(path, "precious contents");
    ASSERT_TRUE(Start({path}));

    ModalDriver driver;
    driver.Then([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }).ForbidOthers();
    Press(Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(ReadFile(path), "precious contents");
}

TEST_F(FileCommandsTest, FileThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    PlayALittle();
    const std::string before = Snapshot(Doc());
    const std::string path = dir / "no-such-folder/saved";
    // The toolkit's dialog would not accept a folder that does not exist; answer for it.
    const FileDialogHandler previous =
        SetFileDialogHandler([&](const FileDialogRequest&, CCompletion<FileName> done) { done(path); });

    Press(Qt::Key_S, Qt::ControlModifier);
    SetFileDialogHandler(previous);

    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Cannot save \"" + path + "\".\nThe folder does not exist."});
    EXPECT_EQ(Snapshot(Doc()), before);
    EXPECT_FALSE(Doc().m_bGameOver);
}

}  // namespace
