// The real program on the Qt platform for widget tests: its own application object started as
// the program starts it, the main frame, document and view with the widgets behind them,
// message boxes captured as text, and keys sent as the window system sends them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/PrismelApp.h"
#include "model/PrismelDoc.h"
#include "platform/qt/QtTestAccess.h"
#include "tests/support/MessageCapture.h"
#include "view/PrismelView.h"

// The pixels of a surface as an image of its device pixels; a copy.
inline QImage ImageOf(const CPixelSurface& surface) {
    const int ratio = surface.Ratio();
    return QImage(reinterpret_cast<const uchar*>(surface.Data()), surface.Width() * ratio, surface.Height() * ratio,
                  surface.Stride() * static_cast<int>(sizeof(Pixel)), QImage::Format_RGB32)
        .copy();
}

class QtProgramTest : public ::testing::Test {
public:
    void TearDown() override { app.reset(); }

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
    QMainWindow* FrameWidget() const { return QtFrameWidget(Frame().GetPeer()); }
    QWidget* ViewWidget() const { return QtViewWidget(View().GetPeer()); }
    QMenu* Menu(int index) const { return FrameWidget()->menuBar()->actions().at(index)->menu(); }
    QString PaneText(int index) const { return QtStatusPane(Frame().GetPeer(), index)->text(); }

    // Shortcuts of the window answer only while it is the active window.
    void Activate() const {
        FrameWidget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FrameWidget()));
    }

    // A key press as the window system delivers it, through Qt's shortcut handling.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        Activate();
        QTest::keyClick(FrameWidget()->windowHandle(), key, modifiers);
    }

    // Puts the cursor over the frame's bottom-right corner, away from where the menus drop: a
    // menu takes no hover from a first move that lands near where the cursor was as it opened.
    void ParkCursor() const {
        QCursor::setPos(FrameWidget()->mapToGlobal(FrameWidget()->rect().bottomRight() - QPoint(4, 4)));
        QApplication::processEvents();
    }

    // Opens the menu of that index from the keyboard (Alt and its mnemonic) and waits for it.
    QMenu* OpenMenu(int index, Qt::Key mnemonic) const {
        ParkCursor();
        Press(mnemonic, Qt::AltModifier);
        QMenu* menu = Menu(index);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        return menu;
    }

    // Opens the menu of that index by a click on its title, as with the mouse; a menu without a
    // mnemonic opens only so.
    QMenu* ClickMenu(int index) const {
        ParkCursor();
        QMenuBar* bar = FrameWidget()->menuBar();
        QAction* title = bar->actions().at(index);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        QMenu* menu = title->menu();
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        return menu;
    }

    // Lets the posted events and the paint events run.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    MessageCapture messages;
    std::unique_ptr<CPrismelApp> app;
};
