// The real program in a Wayland session (run by OnWeston.sh on a compositor of its own): a frame
// of fixed size that no maximize changes and that fits the screen, dialogs and message boxes
// over their owner, the menus' greying and prompts, and a game played through the window. The
// compositor has no seat, so the window is never activated: input goes to the window through Qt,
// by the mouse, as the other widget tests send it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/PrismelApp.h"
#include "framework/FrameworkIds.h"
#include "framework/MessageBox.h"
#include "model/PrismelDoc.h"
#include "platform/qt/QtTestAccess.h"
#include "res/resource.h"
#include "tests/dialogs/MenuChoice.h"
#include "tests/support/MenuPlace.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtInput.h"
#include "view/BoardGeometry.h"
#include "view/PrismelView.h"

namespace {

// Every way a window can be asked for a state with a size of the screen's. Qt's own decoration
// on Wayland draws a maximize button whatever the window's flags say, and its click asks the
// window for the state directly, as the first request here does.
using SizingRequest = void (*)(QWidget*);
const SizingRequest SizingRequests[] = {
    +[](QWidget* window) { window->windowHandle()->setWindowStates(Qt::WindowMaximized); },
    +[](QWidget* window) { window->windowHandle()->setWindowStates(Qt::WindowFullScreen); },
    +[](QWidget* window) { window->showMaximized(); },
    +[](QWidget* window) { window->showFullScreen(); },
};

class OnWayland : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "wayland") << "run by OnWeston.sh";
        // The platform's own message boxes, as the program shows them.
        SetMessageBoxHandler([](const std::string& text, UINT type, CCompletion<int> done) {
            CFrameWnd* frame = AfxGetMainWnd();
            AfxGetPlatform().ShowMessageBox(frame ? frame->GetPeer() : nullptr, AfxGetApp()->GetAppName(), text, type,
                                            std::move(done));
        });
        app = std::make_unique<CPrismelApp>();
        app->SetCommandLine({});
        ASSERT_TRUE(app->InitInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
        Settle();
    }
    void TearDown() override {
        app.reset();
        SetMessageBoxHandler(nullptr);
    }

    QMainWindow* Frame() const { return QtFrameWidget(app->m_pMainWnd->GetPeer()); }
    CPrismelDoc& Doc() const { return *dynamic_cast<CPrismelDoc*>(app->m_pMainWnd->GetActiveDocument()); }
    QWidget* View() const { return QtViewWidget(app->m_pMainWnd->GetActiveView()->GetPeer()); }
    QString Pane(int index) const { return QtStatusPane(app->m_pMainWnd->GetPeer(), index)->text(); }

    // The compositor answers a request (a new size, a state) with a configure, a round trip away.
    static constexpr int SettleMs = 200;
    static void Settle() { QTest::qWait(SettleMs); }

    QMenu* OpenMenuOf(UINT command) const {
        QMenuBar* bar = Frame()->menuBar();
        QAction* title = bar->actions().at(FindMenuPlace(command).popup);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        QMenu* menu = title->menu();
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        return menu;
    }
    QAction* ItemOf(QMenu* menu, UINT command) const { return menu->actions().at(FindMenuPlace(command).item); }
    // Through the menu's window: Wayland lets no client move the pointer itself.
    void Hover(QMenu* menu, UINT command) const {
        QTest::mouseMove(menu->windowHandle(), menu->actionGeometry(ItemOf(menu, command)).center());
    }
    static void CloseMenu(QMenu* menu) {
        menu->hide();
        Settle();
    }

    std::unique_ptr<CPrismelApp> app;
};

// The flags that a compositor's own decoration follows, and a size that it cannot change. Weston
// grants a maximize and then ends a client whose window keeps another size.
TEST_F(OnWayland, TheFrameHasOneSizeThatNoMaximizeChanges) {
    QMainWindow* frame = Frame();
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(frame->windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
    const QSize size = frame->size();
    EXPECT_EQ(frame->minimumSize(), size);
    EXPECT_EQ(frame->maximumSize(), size);

    int request = 0;
    for (const SizingRequest ask : SizingRequests) {
        ask(frame);
        Settle();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame)) << "request " << request;
        EXPECT_EQ(frame->windowState(), Qt::WindowNoState) << "request " << request;
        EXPECT_EQ(frame->windowHandle()->windowStates(), Qt::WindowNoState) << "request " << request;
        EXPECT_EQ(frame->size(), size) << "request " << request;
        ++request;
    }
}

// A dialog and a message box keep their one size and the normal state whatever is asked of them,
// and stay up: one that the compositor has put in a state is shown again, made anew.
TEST_F(OnWayland, DialogsAndMessageBoxesHaveOneSizeThatNoMaximizeChanges) {
    const std::function<void()> opens[] = {
        [this] { ChooseFromMenu(*Frame(), ID_APP_ABOUT); },
        [] { const CTask<int> shown = AfxMessageBox("One size", MB_OK); },
    };
    for (const std::function<void()>& open : opens) {
        int request = 0;
        for (const SizingRequest ask : SizingRequests) {
            QPointer<QWidget> window;
            QSize size;
            bool checked = false;
            ModalDriver driver;
            driver.Then([&](QWidget* modal) {
                // Drawn first, as a window is before its decoration can be clicked.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(modal));
                Settle();
                window = modal;
                size = modal->size();
                ask(modal);
                // Once the compositor has answered, in whichever modal loop then runs.
                QTimer::singleShot(SettleMs, [&] {
                    checked = true;
                    ASSERT_TRUE(window);
                    EXPECT_TRUE(window->isVisible()) << "request " << request;
                    EXPECT_EQ(window->windowState(), Qt::WindowNoState) << "request " << request;
                    EXPECT_EQ(window->windowHandle()->windowStates(), Qt::WindowNoState) << "request " << request;
                    EXPECT_EQ(window->size(), size) << "request " << request;
                    ModalDriver::CloseTopModal();
                });
            });
            open();
            EXPECT_TRUE(checked) << "request " << request;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "request " << request;
            ++request;
        }
    }
}

// The largest board is taller than this screen: the frame, its decoration included, is fitted
// inside it. Where on the screen it stands is the compositor's to say.
TEST_F(OnWayland, TheLargestBoardFitsTheFrameInsideTheScreen) {
    ModalDriver driver;
    driver
        .Then([](QWidget* dialog) {
            // Each spinner's up arrow, more often than it takes to reach the bound.
            const QList<QScrollBar*> spinners = dialog->findChildren<QScrollBar*>();
            ASSERT_EQ(spinners.size(), 2);
            for (QScrollBar* spinner : spinners) {
                ClickArrow(spinner, QStyle::SC_ScrollBarSubLine, 30);
            }
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text().remove('&') == "OK") {
                    button->click();
                }
            }
        })
        .ForbidOthers();
    ChooseFromMenu(*Frame(), ID_OPTIONS_BOARDSIZE);
    Settle();
    ASSERT_EQ(Doc().m_nColumns, 32);
    ASSERT_EQ(Doc().m_nRows, 32);

    const QRect screen = Frame()->screen()->availableGeometry();
    ASSERT_LT(screen.height(), BoardPixels(32)) << "the screen must be too short for the board";
    EXPECT_LE(Frame()->frameGeometry().height(), screen.height());
    EXPECT_LE(Frame()->frameGeometry().width(), screen.width());
    EXPECT_EQ(Frame()->minimumSize(), Frame()->maximumSize());
}

// The About box and the end-of-game box are children of the frame for the compositor, which
// puts them over it.
TEST_F(OnWayland, TheAboutBoxStandsOverTheFrame) {
    const QWindow* parent = nullptr;
    bool shown = false;
    ModalDriver driver;
    driver
        .Then([&](QWidget* box) {
            shown = box->isVisible();
            parent = box->windowHandle()->transientParent();
            box->findChild<QPushButton*>()->click();
        })
        .ForbidOthers();
    ChooseFromMenu(*Frame(), ID_APP_ABOUT);
    EXPECT_TRUE(shown);
    EXPECT_EQ(parent, Frame()->windowHandle());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Greyed items and their prompts, a port fired through the window, and Done's verdict in a box
// over the frame.
TEST_F(OnWayland, AGamePlaysThroughTheWindow) {
    QMenu* file = OpenMenuOf(ID_GAME_DONE);
    EXPECT_FALSE(ItemOf(file, ID_GAME_DONE)->isEnabled()) << "Done with no game in progress";
    Hover(file, ID_GAME_DONE);
    EXPECT_EQ(Pane(0), "Finish Game");
    CloseMenu(file);
    EXPECT_EQ(Pane(0), "Ready");

    ChooseFromMenu(*Frame(), ID_FILE_NEW);
    Settle();
    ASSERT_FALSE(Doc().m_bGameOver);
    QMenu* options = OpenMenuOf(ID_OPTIONS_BOARDSIZE);
    EXPECT_FALSE(ItemOf(options, ID_OPTIONS_BOARDSIZE)->isEnabled()) << "Board size during a game";
    Hover(options, ID_OPTIONS_BOARDSIZE);
    EXPECT_EQ(Pane(0), "Set board size");
    CloseMenu(options);

    // The left port of row 3: a press fires it, and the score pane changes.
    const QString scoreBefore = Pane(1);
    const CPoint port = PortMarkAt(-1, 3, Doc().m_nColumns, Doc().m_nRows);
    ClickAt(View(), QPoint(port.x + 5, port.y + 5));
    Settle();
    EXPECT_TRUE(Doc().m_bFiredLeft[3]);
    EXPECT_NE(Pane(1), scoreBefore);

    std::vector<std::string> verdict;
    const QWindow* boxParent = nullptr;
    ModalDriver driver;
    driver
        .Then([&](QWidget* box) {
            boxParent = box->windowHandle()->transientParent();
            ReadBoxAndPressOk(verdict)(box);
        })
        .ForbidOthers();
    ChooseFromMenu(*Frame(), ID_GAME_DONE);
    Settle();
    ASSERT_EQ(verdict.size(), 1u);
    EXPECT_NE(verdict[0].find("puzzle"), std::string::npos) << verdict[0];
    EXPECT_EQ(boxParent, Frame()->windowHandle());
}

}  // namespace
