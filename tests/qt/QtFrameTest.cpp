// The frame's window: accelerators, menus and their highlight, the close box, status panes,
// fitting to the screen, and the view's presenting and mouse.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "framework/Platform.h"
#include "framework/WindowStyles.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTestAccess.h"
#include "tests/qt/QtFakes.h"

namespace {

constexpr UINT CmdNew = 100;
constexpr UINT CmdDone = 101;
constexpr UINT CmdExit = 102;
constexpr UINT CmdShow = 103;

constexpr MenuItemResource GameItems[] = {
    {"&New\tCtrl+N", CmdNew},
    {"&Done", CmdDone},
    {nullptr, 0},
    {"E&xit", CmdExit},
};
constexpr MenuItemResource OptionItems[] = {{"&Show", CmdShow}};
constexpr PopupResource Popups[] = {{"&Game", GameItems}, {"&Options", OptionItems}};
constexpr MenuResource Menu{1, Popups};

constexpr AcceleratorResource Keys[] = {
    {FCONTROL, 'N', 200}, {FALT, VK_BACK, 201},   {FSHIFT, VK_DELETE, 202}, {FCONTROL, VK_INSERT, 203},
    {FSHIFT, VK_INSERT, 204}, {0, VK_F6, 205}, {FSHIFT, VK_F6, 206},  {FCONTROL | FSHIFT, '7', 207},
};
constexpr AcceleratorTableResource KeyTable{1, Keys};

constexpr CPaneLayout Panes[] = {{SBPS_STRETCH | SBPS_NOBORDERS, 0}, {SBPS_NORMAL, 64}, {SBPS_NORMAL, 0}};

constexpr UINT FixedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

class QtFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = platform.CreateFrame(events, FixedStyle);
        frame->SetTitle("Frame");
        frame->SetMenu(Menu);
        frame->SetAccelerators(KeyTable);
        frame->SetStatusPanes(Panes);
        viewPeer = frame->CreateView(view);
        view.peer = viewPeer.get();
        window = QtFrameWidget(frame.get());
    }

    void ShowAt(CSize size) {
        frame->FitClientArea(size);
        frame->RecalcLayout();
        frame->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();  // the fit that follows the window's frame
    }

    QMenu* MenuAt(int index) const { return window->menuBar()->actions().at(index)->menu(); }

    QAction* ItemOf(UINT command) const {
        for (QAction* menuAction : window->menuBar()->actions()) {
            const std::span<const MenuItemResource> items =
                Popups[window->menuBar()->actions().indexOf(menuAction)].items;
            const QList<QAction*> actions = menuAction->menu()->actions();
            for (qsizetype i = 0; i < actions.size(); ++i) {
                if (items[static_cast<std::size_t>(i)].command == command && items[static_cast<std::size_t>(i)].text) {
                    return actions[i];
                }
            }
        }
        return nullptr;
    }

    CQtPlatform platform;
    CRecordingFrame events;
    CPlainView view;
    std::unique_ptr<CFramePeer> frame;
    std::unique_ptr<CViewPeer> viewPeer;
    QMainWindow* window = nullptr;
};

TEST(QtKeys, AcceleratorsBecomeTheKeysTheyName) {
    const struct {
        AcceleratorResource entry;
        const char* keys;
    } cases[] = {
        {{FCONTROL, 'N', 0}, "Ctrl+N"},        {{FCONTROL, 'Z', 0}, "Ctrl+Z"},
        {{FALT, VK_BACK, 0}, "Alt+Backspace"}, {{FSHIFT, VK_DELETE, 0}, "Shift+Del"},
        {{FCONTROL, VK_INSERT, 0}, "Ctrl+Ins"}, {{FSHIFT, VK_INSERT, 0}, "Shift+Ins"},
        {{0, VK_F6, 0}, "F6"},                 {{FSHIFT, VK_F6, 0}, "Shift+F6"},
        {{FCONTROL | FSHIFT, '7', 0}, "Ctrl+Shift+7"}, {{0, 0x70 + 11, 0}, "F12"},
        {{FCONTROL, 0x01, 0}, ""},  // no key Qt could name: no shortcut at all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeySequenceOf(c.entry).toString(QKeySequence::PortableText).toStdString(), c.keys) << c.keys;
    }
}

TEST_F(QtFrameTest, EveryAcceleratorIssuesItsCommandOnce) {
    ShowAt({200, 150});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const AcceleratorResource& entry : Keys) {
        events.commands.clear();
        const QKeyCombination key = KeySequenceOf(entry)[0];
        QTest::keyClick(window, key.key(), key.keyboardModifiers());
        EXPECT_EQ(events.commands, std::vector<UINT>{entry.command}) << entry.command;
    }
}

TEST_F(QtFrameTest, OpeningAMenuTakesEveryItemsStateFromTheEvents) {
    events.disabled = {CmdDone};
    events.checked = {CmdExit};
    QMenu* menu = MenuAt(0);
    menu->popup(window->mapToGlobal(QPoint()));
    EXPECT_EQ(events.updated, (std::vector<UINT>{CmdNew, CmdDone, CmdExit}));
    EXPECT_TRUE(ItemOf(CmdNew)->isEnabled());
    EXPECT_FALSE(ItemOf(CmdDone)->isEnabled());
    EXPECT_TRUE(ItemOf(CmdExit)->isChecked());
    // Unchecked items are not checkable at all, so they show no empty box.
    EXPECT_FALSE(ItemOf(CmdNew)->isCheckable());
    menu->hide();
}

TEST_F(QtFrameTest, CheckMenuItemChecksAndUnchecksWithoutAnEmptyBox) {
    frame->CheckMenuItem(CmdShow, true);
    EXPECT_TRUE(ItemOf(CmdShow)->isCheckable());
    EXPECT_TRUE(ItemOf(CmdShow)->isChecked());
    frame->CheckMenuItem(CmdShow, false);
    EXPECT_FALSE(ItemOf(CmdShow)->isCheckable());
    EXPECT_FALSE(ItemOf(CmdShow)->isChecked());
}

TEST_F(QtFrameTest, ChoosingAnItemIssuesItsCommand) {
    ItemOf(CmdShow)->trigger();
    EXPECT_EQ(events.commands, std::vector<UINT>{CmdShow});
}

TEST_F(QtFrameTest, HighlightReportsEveryItemDisabledOnesTooAndNoneOnClosing) {
    ShowAt({200, 150});
    events.disabled = {CmdDone};
    QMenu* menu = MenuAt(0);
    menu->popup(window->mapToGlobal(QPoint(0, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    events.selected.clear();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    // The separator is skipped; the greyed Done is highlighted like any other item.
    EXPECT_EQ(events.selected, (std::vector<UINT>{CmdNew, CmdDone, CmdExit}));
    menu->hide();
    ASSERT_FALSE(events.selected.empty());
    EXPECT_EQ(events.selected.back(), 0u);
}

TEST_F(QtFrameTest, TheCloseBoxAsksTheFrameAndLeavesTheWindowOpen) {
    ShowAt({200, 150});
    EXPECT_FALSE(window->close());
    EXPECT_EQ(events.closes, 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(QtFrameTest, StatusPanesTakeTheirStylesAndWidths) {
    ShowAt({300, 150});
    QLabel* message = QtStatusPane(frame.get(), 0);
    QLabel* fixed = QtStatusPane(frame.get(), 1);
    QLabel* byText = QtStatusPane(frame.get(), 2);
    ASSERT_TRUE(message && fixed && byText);
    EXPECT_EQ(QtStatusPane(frame.get(), 3), nullptr);
    EXPECT_EQ(message->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(fixed->frameShape(), QFrame::Panel);
    EXPECT_EQ(fixed->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(fixed->width(), 64);
    EXPECT_FALSE(window->statusBar()->isSizeGripEnabled());

    // A prompt longer than the window is cut off rather than widening it.
    const int width = window->width();
    frame->SetPaneText(0, std::string(500, 'x'));
    frame->RecalcLayout();
    EXPECT_EQ(window->width(), width);
    EXPECT_EQ(message->text().size(), 500);

    // A pane of width 0 is as wide as its text, at once.
    frame->SetPaneText(2, "1");
    const int narrow = byText->width();
    frame->SetPaneText(2, "1234567890");
    EXPECT_GT(byText->width(), narrow);
    EXPECT_EQ(byText->text(), QStringLiteral("1234567890"));
}

TEST_F(QtFrameTest, TheViewGetsExactlyTheSizeAskedWhenTheScreenHasRoom) {
    ShowAt({231, 187});
    EXPECT_EQ(viewPeer->GetClientSize(), (CSize{231, 187}));
    frame->FitClientArea({150, 120});
    EXPECT_EQ(viewPeer->GetClientSize(), (CSize{150, 120}));
}

// What a decoration's maximize button asks of the window itself (Qt's own decoration on Wayland
// offers one whatever the flags say), and what the widget may ask: a window of one size stays
// in the normal state at that size.
TEST_F(QtFrameTest, AWindowWithoutASizingBorderRefusesMaximizedAndFullScreen) {
    ShowAt({231, 187});
    const QSize size = window->size();
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        window->windowHandle()->setWindowStates(state);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->windowHandle()->windowStates(), Qt::WindowNoState) << state;
        EXPECT_EQ(window->windowState(), Qt::WindowNoState) << state;
        EXPECT_EQ(window->size(), size) << state;
    }
    window->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->size(), size);
}

TEST_F(QtFrameTest, AWindowWithASizingBorderIsSizedToItsViewToo) {
    CRecordingFrame sizableEvents;
    CPlainView sizableView;
    auto sizable = platform.CreateFrame(sizableEvents, WS_OVERLAPPEDWINDOW);
    sizable->SetMenu(Menu);
    auto peer = sizable->CreateView(sizableView);
    sizableView.peer = peer.get();
    sizable->FitClientArea({231, 187});
    sizable->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtFrameWidget(sizable.get())));
    QCoreApplication::processEvents();
    EXPECT_EQ(peer->GetClientSize(), (CSize{231, 187}));
    sizable->FitClientArea({300, 100});
    EXPECT_EQ(peer->GetClientSize(), (CSize{300, 100}));
    // No status panes were asked for: the window has no status bar.
    EXPECT_EQ(QtFrameWidget(sizable.get())->findChild<QStatusBar*>(), nullptr);
}

TEST_F(QtFrameTest, TheWindowNeverGrowsBeyondTheAvailableArea) {
    const QRect area = window->screen()->availableGeometry();
    ShowAt({area.width() + 300, area.height() + 300});
    EXPECT_TRUE(area.contains(window->frameGeometry())) << window->frameGeometry().width() << "x"
                                                         << window->frameGeometry().height();
    const QRect menuBar(window->menuBar()->mapToGlobal(QPoint()), window->menuBar()->size());
    const QRect statusBar(window->statusBar()->mapToGlobal(QPoint()), window->statusBar()->size());
    EXPECT_TRUE(area.contains(menuBar));
    EXPECT_TRUE(area.contains(statusBar));
    const CSize client = viewPeer->GetClientSize();
    EXPECT_LT(client.cy, area.height());
    EXPECT_GT(client.cy, area.height() / 2);
    EXPECT_EQ(view.surface.Height(), client.cy);  // told of the size it got
}

TEST_F(QtFrameTest, PresentPaintsBeforeItReturns) {
    ShowAt({120, 90});
    int paints = 0;
    struct CPaintCounter : QObject {
        int& count;
        explicit CPaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    QWidget* widget = QtViewWidget(viewPeer.get());
    widget->installEventFilter(&counter);
    viewPeer->Present({10, 10, 20, 20});
    EXPECT_EQ(paints, 1);
    viewPeer->Present({});
    EXPECT_EQ(paints, 1);  // nothing to show
    widget->removeEventFilter(&counter);
}

TEST_F(QtFrameTest, TheWindowShowsTheSurfacesPixels) {
    ShowAt({120, 90});
    view.surface.Fill({30, 40, 50, 60}, MakePixel(200, 100, 0));
    viewPeer->Present(view.surface.TakeChanged());
    const QImage shown = QtViewWidget(viewPeer.get())->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int ratio = viewPeer->GetDevicePixelRatio();
    EXPECT_EQ(shown.pixel(35 * ratio, 45 * ratio), MakePixel(200, 100, 0));
    EXPECT_EQ(shown.pixel(5 * ratio, 5 * ratio), view.colour);
}

TEST_F(QtFrameTest, PressesAndReleasesAreReportedButADoubleClicksPressIsNot) {
    ShowAt({120, 90});
    QWidget* widget = QtViewWidget(viewPeer.get());
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, QPoint at) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, {7, 9});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {7, 9});
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, {7, 9});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {8, 9});
    send(QEvent::MouseButtonPress, Qt::RightButton, {30, 40});
    send(QEvent::MouseButtonRelease, Qt::RightButton, {30, 40});
    send(QEvent::MouseButtonPress, Qt::MiddleButton, {30, 40});
    ASSERT_EQ(view.presses.size(), 2u);
    EXPECT_EQ(view.presses[0].button, MouseButton::Left);
    EXPECT_EQ(view.presses[0].point, (CPoint{7, 9}));
    EXPECT_EQ(view.presses[1].button, MouseButton::Right);
    ASSERT_EQ(view.releases.size(), 3u);
    EXPECT_EQ(view.releases[1].point, (CPoint{8, 9}));
    EXPECT_EQ(view.releases[2].button, MouseButton::Right);
}

}  // namespace
