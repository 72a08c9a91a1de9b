// The platform's own calls: the pictures, the message loop, the message box and the file dialog.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/FrameworkIds.h"
#include "framework/WindowStyles.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTestAccess.h"
#include "tests/qt/QtFakes.h"
#include "tests/support/Completions.h"

namespace {

constexpr UINT RedMarbleBitmap = 143;

TEST(QtPlatform, BitmapsComeAsDrawnForEachRatioAndNotOtherwise) {
    CQtPlatform platform;
    const CPixels plain = platform.LoadBitmap(RedMarbleBitmap, 1);
    ASSERT_FALSE(plain.IsNull());
    for (const int ratio : {2, 3}) {
        const CPixels drawn = platform.LoadBitmap(RedMarbleBitmap, ratio);
        EXPECT_EQ(drawn.width, ratio * plain.width);
        EXPECT_EQ(drawn.height, ratio * plain.height);
        EXPECT_EQ(drawn.data.size(), static_cast<std::size_t>(drawn.width * drawn.height));
    }
    EXPECT_TRUE(platform.LoadBitmap(RedMarbleBitmap, 4).IsNull());
    EXPECT_TRUE(platform.LoadBitmap(RedMarbleBitmap, 0).IsNull());
    EXPECT_TRUE(platform.LoadBitmap(9999, 1).IsNull());
    // Pixel for pixel the picture, as 0xAARRGGBB.
    const QImage picture = QImage(QStringLiteral(":/bitmaps/143.png")).convertToFormat(QImage::Format_ARGB32);
    for (const QPoint at : {QPoint(0, 0), QPoint(15, 15), QPoint(plain.width - 1, plain.height - 1)}) {
        EXPECT_EQ(plain.At(at.x(), at.y()), picture.pixel(at));
    }
}

TEST(QtPlatform, RunReturnsTheStatusQuitGave) {
    CQtPlatform platform;
    QTimer::singleShot(0, [&] { platform.Quit(7); });
    EXPECT_EQ(platform.Run(), 7);
}

class QtModalBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = platform.CreateFrame(events, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
        frame->Show();
        window = QtFrameWidget(frame.get());
    }

    CQtPlatform platform;
    CRecordingFrame events;
    std::unique_ptr<CFramePeer> frame;
    QMainWindow* window = nullptr;
};

TEST_F(QtModalBoxTest, TheMessageBoxWarnsInPlainTextOverItsOwner) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->parentWidget(), window);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Caption"));
        EXPECT_EQ(box->text(), QStringLiteral("<b>not bold</b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->accept();
    });
    int result = 0;
    platform.ShowMessageBox(frame.get(), "Caption", "<b>not bold</b>", MB_OK | MB_ICONEXCLAMATION, StoreIn(result));
    EXPECT_EQ(result, IDOK);
}

TEST_F(QtModalBoxTest, OneFileDialogServesEveryPromptAndForgetsTheLastOnesName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    struct Seen {
        QFileDialog* dialog;
        QString title;
        QFileDialog::AcceptMode mode;
        QString name;
    };
    std::vector<Seen> seen;
    const auto answer = [&](bool accept) {
        QTimer::singleShot(0, [&, accept] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            seen.push_back({dialog, dialog->windowTitle(), dialog->acceptMode(), name->text()});
            QDialog& asked = *dialog;  // as the player's buttons reach it
            if (accept) {
                asked.accept();
            } else {
                asked.reject();
            }
        });
    };
    answer(true);
    FileName saved;
    platform.PromptFileName(frame.get(), {false, "Save As", "game.prm", "All Files (*.*)"}, StoreIn(saved));
    answer(false);
    FileName opened = std::string("not asked");
    platform.PromptFileName(frame.get(), {true, "Open", "", "All Files (*.*)"}, StoreIn(opened));

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].dialog, seen[1].dialog);
    EXPECT_EQ(QtFileDialogWidget(platform), seen[0].dialog);
    EXPECT_EQ(seen[0].dialog->parentWidget(), window);
    EXPECT_EQ(seen[0].title, QStringLiteral("Save As"));
    EXPECT_EQ(seen[0].mode, QFileDialog::AcceptSave);
    EXPECT_EQ(seen[0].name, QStringLiteral("game.prm"));
    EXPECT_EQ(seen[1].title, QStringLiteral("Open"));
    EXPECT_EQ(seen[1].mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(seen[1].name, QString());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, QFile::encodeName(QDir(folder.path()).filePath(QStringLiteral("game.prm"))).toStdString());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(seen[1].dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(seen[1].dialog->nameFilters(), QStringList{QStringLiteral("All Files (*.*) (*)")});
}

// A name typed into the dialog brings up its completion list, a window of its own; Enter takes
// the name. Once the prompt is over no window of the dialog is left on screen, and the next key
// reaches the frame.
TEST_F(QtModalBoxTest, NoWindowOfTheFileDialogOutlivesAPromptAnsweredByATypedName) {
    static constexpr AcceleratorResource SaveKey[] = {{FCONTROL, 'S', ID_FILE_SAVE}};
    frame->SetAccelerators({1, SaveKey});
    CPlainView view;
    const std::unique_ptr<CViewPeer> viewPeer = frame->CreateView(view);
    view.peer = viewPeer.get();
    frame->FitClientArea({200, 150});
    frame->RecalcLayout();
    frame->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString other = QDir(folder.path()).filePath(QStringLiteral("other.txt"));
    QFile(other).open(QIODevice::WriteOnly);
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "Open" : "Save As");
        bool listShown = false;
        // Save As asks before it replaces the file: yes.
        QTimer replace;
        QObject::connect(&replace, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                } else {
                    box->reject();
                }
            }
        });
        replace.start(20);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name && name->completer());
            name->clear();
            // The player looks into the folder, and types the name once its names have come in.
            dialog->setDirectory(folder.path());
            auto* names = dialog->findChild<QFileSystemModel*>();
            ASSERT_TRUE(names);
            EXPECT_TRUE(QTest::qWaitFor([&] { return names->rowCount(names->index(folder.path())) > 0; }));
            QTest::keyClicks(name, QStringLiteral("other.txt"));
            // The list shows as the letters are typed; should they come before the names, the player
            // types the last one again.
            QAbstractItemView* list = name->completer()->popup();
            for (int retype = 0; retype < 50 && !listShown; ++retype) {
                listShown = QTest::qWaitFor([list] { return list->isVisible(); }, 200);
                if (!listShown) {
                    QTest::keyClick(name, Qt::Key_Backspace);
                    QTest::keyClicks(name, QStringLiteral("t"));
                }
            }
            // Enter as the window system sends it: to the pop-up list while it shows. The list may
            // take the first Enter for itself; the player presses it again.
            for (int enter = 0; enter < 2 && QApplication::activeModalWidget() == dialog; ++enter) {
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
            }
            if (QApplication::activeModalWidget() == dialog) {
                ADD_FAILURE() << "Enter did not take the typed name";
                static_cast<QDialog*>(dialog)->reject();
            }
        });
        FileName chosen;
        platform.PromptFileName(frame.get(), {open, open ? "Open" : "Save As", "", "All Files (*.*)"},
                                StoreIn(chosen));
        EXPECT_TRUE(listShown) << "the completion list never showed";
        ASSERT_TRUE(chosen);
        EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(*chosen)), other);
        QApplication::processEvents();
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            EXPECT_TRUE(shown == window || !shown->isVisible())
                << shown->metaObject()->className() << " still shown";
        }
        // The window system gives the frame back its activation once the dialog is gone.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        events.commands.clear();
        QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(events.commands, std::vector<UINT>{ID_FILE_SAVE}) << "the key did not reach the frame";
    }
}

}  // namespace
