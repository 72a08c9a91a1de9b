// The platform's own calls: the pictures, the message loop, the message box and the file dialog.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
