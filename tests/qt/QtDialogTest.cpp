// Dialogs made from templates: their controls, their keys and buttons, their scroll bars, and
// their place over their owner.
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/WindowStyles.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTestAccess.h"
#include "tests/qt/QtFakes.h"
#include "tests/support/Completions.h"
#include "tests/support/QtInput.h"

namespace {

using enum ControlKind;
using DialogStyle::SBS_VERT;
using DialogStyle::SS_NOPREFIX;
using DialogStyle::WS_TABSTOP;

constexpr int AgainButton = 7;
constexpr int NameText = 10;
constexpr int ShownAsIsText = 11;
constexpr int Group = 12;
constexpr int Spinner = 20;
constexpr int Marble = 30;
constexpr int Logo = 31;
constexpr UINT RedMarbleBitmap = 143;
constexpr UINT ProgramIcon = 128;

constexpr UINT Modal =
    DialogStyle::WS_POPUP | DialogStyle::WS_CAPTION | DialogStyle::WS_SYSMENU | DialogStyle::DS_MODALFRAME;

constexpr DialogControl Controls[] = {
    {DefPushButton, IDOK, "OK", 120, 6, 40, 14, WS_TABSTOP},
    {PushButton, IDCANCEL, "Cancel", 120, 24, 40, 14, WS_TABSTOP},
    {PushButton, AgainButton, "&Again", 120, 42, 40, 14, WS_TABSTOP},
    {LeftText, NameText, "&Name", 10, 10, 60, 8, 0},
    {CentredText, ShownAsIsText, "A&B", 10, 20, 60, 8, SS_NOPREFIX},
    {GroupBox, Group, "Counts", 5, 32, 100, 40, 0},
    {ScrollBar, Spinner, "", 20, 42, 10, 21, SBS_VERT},
    {Bitmap, Marble, "", 40, 42, 20, 20, 0, RedMarbleBitmap},
    {Icon, Logo, "", 70, 42, 21, 20, 0, ProgramIcon},
    {LeftText, NameText, "second of the same id", 10, 80, 60, 8, 0},
};
constexpr DialogTemplate Template{1, "Settings", 170, 92, "MS Sans Serif", 8, Modal, Controls};

constexpr DialogControl PlainControls[] = {
    {PushButton, AgainButton, "Again", 10, 10, 40, 14, 0},
    {LeftText, NameText, "Text", 10, 30, 40, 8, 0},
};
constexpr DialogTemplate NoDefaultTemplate{2, "Plain", 80, 50, "MS Sans Serif", 8, Modal, PlainControls};

class QtDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<CDialogPeer> Make(const DialogTemplate& dialogTemplate, CFramePeer* owner = nullptr) {
        auto peer = platform.CreateDialog(events, dialogTemplate, owner);
        events.peer = peer.get();
        return peer;
    }

    // Runs the dialog modally, doing what once it shows; returns the result its completion got,
    // which the platform calls before ShowModal returns.
    int RunWhileShown(CDialogPeer& peer, std::function<void(QDialog&)> what) {
        QTimer::singleShot(0, [&peer, what] {
            QDialog* dialog = QtDialogWidget(&peer);
            if (!QTest::qWaitForWindowExposed(dialog)) {
                ADD_FAILURE() << "the dialog never showed";
            }
            what(*dialog);
            if (dialog->isVisible()) {
                peer.EndModal(-5);  // the test's actions did not end it
            }
        });
        int result = 0;
        peer.ShowModal(StoreIn(result));
        return result;
    }

    CQtPlatform platform;
    CRecordingDialog events;
};

TEST_F(QtDialogTest, ControlsAreMadeInTemplateOrderAndFoundByIdFirstOneWins) {
    auto peer = Make(Template);
    for (const DialogControl& control : Controls) {
        EXPECT_TRUE(peer->HasItem(control.id)) << control.id;
    }
    EXPECT_FALSE(peer->HasItem(999));
    EXPECT_EQ(QtDialogItem(peer.get(), NameText)->property("controlId").toInt(), NameText);
    EXPECT_EQ(peer->GetItemText(NameText), "&Name");
    // The Tab order is the template's: OK, Cancel, Again.
    QWidget* ok = QtDialogItem(peer.get(), IDOK);
    EXPECT_EQ(ok->nextInFocusChain(), QtDialogItem(peer.get(), IDCANCEL));
    EXPECT_EQ(QtDialogItem(peer.get(), IDCANCEL)->nextInFocusChain(), QtDialogItem(peer.get(), AgainButton));
}

TEST_F(QtDialogTest, TheWindowIsTheTemplatesSizeInItsFontsBaseUnits) {
    auto peer = Make(Template);
    const DialogBaseUnits base = peer->GetBaseUnits();
    EXPECT_GT(base.cx, 2);
    EXPECT_GT(base.cy, 6);
    const CRect client = MapDialogRect(0, 0, Template.cx, Template.cy, base);
    EXPECT_EQ(QtDialogWidget(peer.get())->size(), QSize(client.Width(), client.Height()));
    EXPECT_EQ(QtDialogWidget(peer.get())->windowTitle(), QStringLiteral("Settings"));
}

TEST_F(QtDialogTest, ItemTextRoundTripsAndStaticsShowTheirMnemonicsAsDesigned) {
    auto peer = Make(Template);
    const struct {
        int id;
        const char* text;
        const char* shown;  // null: the control shows no text label
    } cases[] = {
        {NameText, "&Rows && columns", "Rows & columns"},
        {ShownAsIsText, "R&D", "R&D"},
        {AgainButton, "&Retry", nullptr},
        {Group, "Marbles", nullptr},
    };
    for (const auto& c : cases) {
        peer->SetItemText(c.id, c.text);
        EXPECT_EQ(peer->GetItemText(c.id), c.text);
        if (c.shown) {
            EXPECT_EQ(qobject_cast<QLabel*>(QtDialogItem(peer.get(), c.id))->text().toStdString(), c.shown);
        }
    }
    EXPECT_EQ(peer->GetItemText(999), "");
}

TEST_F(QtDialogTest, PicturesAreTheirResourcesAtTheirOwnSize) {
    auto peer = Make(Template);
    for (const int id : {Marble, Logo}) {
        auto* picture = qobject_cast<QLabel*>(QtDialogItem(peer.get(), id));
        ASSERT_TRUE(picture);
        const QPixmap pixmap = picture->pixmap();
        ASSERT_FALSE(pixmap.isNull()) << id;
        EXPECT_EQ(picture->size(), pixmap.deviceIndependentSize().toSize());
    }
    EXPECT_EQ(QtDialogItem(peer.get(), Logo)->size(), QSize(32, 32));
}

TEST_F(QtDialogTest, KeysAndButtonsBecomeCommandsAndTheDialogEndsOnlyWhenToldTo) {
    const struct {
        const DialogTemplate* dialogTemplate;
        std::function<void(QDialog&)> act;
        std::vector<int> commands;
        int result;
    } cases[] = {
        {&Template, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, {IDOK}, IDOK},
        {&Template, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Enter, Qt::KeypadModifier); }, {IDOK}, IDOK},
        {&NoDefaultTemplate, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, {IDOK}, IDOK},
        {&Template, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, {IDCANCEL}, IDCANCEL},
        {&Template, [](QDialog& d) { d.close(); }, {IDCANCEL}, IDCANCEL},
        {&Template,
         [](QDialog& d) { QTest::mouseClick(d.findChildren<QPushButton*>().at(2), Qt::LeftButton); },
         {AgainButton},
         -5},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        events.commands.clear();
        auto peer = Make(*cases[i].dialogTemplate);
        EXPECT_EQ(RunWhileShown(*peer, cases[i].act), cases[i].result);
        EXPECT_EQ(events.commands, cases[i].commands);
    }
}

TEST_F(QtDialogTest, EnterPressesTheButtonGivenTheFocusBeforeTheDialogShowed) {
    auto peer = Make(Template);
    peer->SetFocus(IDCANCEL);
    const int result = RunWhileShown(*peer, [](QDialog& dialog) {
        ASSERT_TRUE(dialog.focusWidget());
        // To the focused button first, as a real key goes; it passes Enter on to the dialog.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(events.commands, std::vector<int>{IDCANCEL});
}

TEST_F(QtDialogTest, TheSpinnersArrowsReportLineStepsAndEveryReleaseEndsTheScroll) {
    auto peer = Make(Template);
    RunWhileShown(*peer, [](QDialog& dialog) {
        auto* bar = dialog.findChild<QScrollBar*>();
        ClickArrow(bar, QStyle::SC_ScrollBarSubLine, 2);
        ClickArrow(bar, QStyle::SC_ScrollBarAddLine);
    });
    std::vector<UINT> codes;
    for (const auto& scroll : events.scrolls) {
        EXPECT_EQ(scroll.id, Spinner);
        codes.push_back(scroll.code);
    }
    // Never greyed at an end: the second press of the same arrow is reported too.
    EXPECT_EQ(codes, (std::vector<UINT>{SB_LINEUP, SB_ENDSCROLL, SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL}));
}

TEST_F(QtDialogTest, ADialogIsCentredOverItsOwnersWholeWindow) {
    CRecordingFrame frameEvents;
    CPlainView view;
    auto frame = platform.CreateFrame(frameEvents, ::WS_OVERLAPPED | ::WS_CAPTION | ::WS_SYSMENU);
    auto viewPeer = frame->CreateView(view);
    view.peer = viewPeer.get();
    frame->FitClientArea({500, 400});
    frame->Show();
    QMainWindow* window = QtFrameWidget(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->move(window->pos() + QPoint(37, 23));  // anywhere but where Qt would put a window
    auto peer = Make(Template, frame.get());
    QRect placed;
    RunWhileShown(*peer, [&](QDialog& dialog) {
        placed = dialog.frameGeometry();
        EXPECT_EQ(dialog.parentWidget(), window);
    });
    const QPoint offset = placed.center() - window->frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 1) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 1) << offset.y();
}

}  // namespace
