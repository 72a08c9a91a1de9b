// A started program for widget tests: its own application object, the real main frame, document
// and view, message boxes captured as text, and keys sent as the window system sends them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/PrismelApp.h"
#include "framework/MessageBox.h"
#include "model/PrismelDoc.h"
#include "view/PrismelView.h"

class ShellTest : public ::testing::Test {
public:
    void SetUp() override {
        m_previousBox = SetMessageBoxHandler([this](const std::string& text, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override {
        app.reset();
        SetMessageBoxHandler(std::move(m_previousBox));
    }

    // Makes the application object and runs its start-up with arguments as the command line.
    bool Start(std::vector<std::string> arguments = {}) {
        app = std::make_unique<CPrismelApp>();
        app->SetCommandLine(std::move(arguments));
        const bool started = app->InitInstance();
        if (started) {
            Activate();
        }
        return started;
    }

    CMainFrame& Frame() const { return *dynamic_cast<CMainFrame*>(app->m_pMainWnd); }
    CPrismelDoc& Doc() const { return *dynamic_cast<CPrismelDoc*>(Frame().GetActiveDocument()); }
    CPrismelView& View() const { return *dynamic_cast<CPrismelView*>(Frame().GetActiveView()); }
    QMenu* Menu(int index) const { return Frame().menuBar()->actions().at(index)->menu(); }

    // Shortcuts of the window answer only while it is the active window.
    void Activate() const {
        Frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    // A key press as the window system delivers it, through Qt's shortcut handling.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        Activate();
        QTest::keyClick(Frame().windowHandle(), key, modifiers);
    }

    // Opens the menu of that index from the keyboard (Alt and its mnemonic) and waits for it.
    QMenu* OpenMenu(int index, Qt::Key mnemonic) const {
        Press(mnemonic, Qt::AltModifier);
        QMenu* menu = Menu(index);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        return menu;
    }

    std::unique_ptr<CPrismelApp> app;
    std::vector<std::string> messages;

private:
    MessageBoxHandler m_previousBox;
};

// The parts of the toolkit's file dialog a player types into and reads.
inline QLineEdit* FileNameEdit(QWidget* dialog) { return dialog->findChild<QLineEdit*>("fileNameEdit"); }

inline QString FilterLabel(QWidget* dialog) {
    const auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
    return combo ? combo->currentText() : QString();
}

// Types path into the dialog's name field and presses Enter, as a player does.
inline void ChooseFile(QWidget* dialog, const std::string& path) {
    QLineEdit* edit = FileNameEdit(dialog);
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromStdString(path));
    QTest::keyClick(edit, Qt::Key_Return);
}
