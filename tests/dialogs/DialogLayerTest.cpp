// The dialog layer on the Qt platform, on a template of the test's own: the window, font and
// controls the backend makes from it, data exchange, the ways a dialog ends, its owner, and
// scroll-bar notifications from real mouse input reflected to the object attached to the bar.
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Dialog.h"
#include "framework/ScrollBar.h"
#include "framework/WinApp.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtDialogFont.h"
#include "platform/qt/QtPictures.h"
#include "platform/qt/QtTestAccess.h"
#include "res/resource.h"
#include "tests/core/CaseName.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/dialogs/LayoutChecks.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/QtInput.h"

namespace {

using namespace DialogStyle;
using enum ControlKind;

constexpr int IDC_PREFIXED = 1100;
constexpr int IDC_NOPREFIX = 1101;
constexpr int IDC_NUMBER = 1102;
constexpr int IDC_BAR = 1103;
constexpr int IDC_OTHER = 1104;

// The scroll bar is tall enough to have page areas, and lies beneath the group box that comes
// after it in the template, as the columns spinner of the Board size dialog does.
constexpr DialogControl FixtureControls[] = {
    {DefPushButton, 1, "OK", 100, 5, 40, 14, WS_TABSTOP},
    {PushButton, 2, "Cancel", 100, 25, 40, 14, WS_TABSTOP},
    {ScrollBar, IDC_BAR, "", 20, 35, 10, 60, SBS_VERT},
    {GroupBox, -1, "Group", 5, 5, 80, 95, 0},
    {LeftText, IDC_PREFIXED, "&Save && go", 10, 15, 70, 8, 0},
    {LeftText, IDC_NOPREFIX, "&Save && go", 10, 25, 70, 8, SS_NOPREFIX},
    {CentredText, IDC_NUMBER, "0", 40, 50, 20, 8, 0},
    {PushButton, IDC_OTHER, "Other", 100, 45, 40, 14, 0},
};
constexpr DialogTemplate FixtureTemplate{900, "Fixture", 150, 105, "MS Sans Serif", 8,
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                         FixtureControls};

class RecordingScrollBar : public CScrollBar {
public:
    void VScroll(UINT code, UINT) override { m_codes.push_back(code); }
    std::vector<UINT> m_codes;
};

class FixtureDialog : public CDialog {
public:
    FixtureDialog() : CDialog(FixtureTemplate) {}

    CString m_strNumber = "7";
    CString m_strPrefixed;  // exchanged after the length check
    RecordingScrollBar m_bar;

    // The window and its controls, while the dialog is open.
    QDialog* Window() const { return QtDialogWidget(GetPeer()); }
    CScrollBarCtrl* Bar() const { return qobject_cast<CScrollBarCtrl*>(QtDialogItem(GetPeer(), IDC_BAR)); }
    QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(QtDialogItem(GetPeer(), id)); }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_BAR, m_bar);
        DDX_Text(pDX, IDC_NUMBER, m_strNumber);
        DDV_MaxChars(pDX, m_strNumber, 2);
        DDX_Text(pDX, IDC_PREFIXED, m_strPrefixed);
    }
};

// A dialog whose scroll bar's object is not its own, so that the object can outlive it.
class BorrowingDialog : public CDialog {
public:
    explicit BorrowingDialog(RecordingScrollBar& bar) : CDialog(FixtureTemplate), m_bar(bar) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_BAR, m_bar); }

private:
    RecordingScrollBar& m_bar;
};

// The fixture's window as the platform makes it, never run: what the backend builds.
class MadeWindow : public TemplateWindow {
public:
    MadeWindow() : TemplateWindow(FixtureTemplate) {}
};

TEST(DialogFonts, StandInTheSystemSansSerifAtTheTemplatesPointSize) {
    const QFont font = DialogFont(FixtureTemplate);
    EXPECT_EQ(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(font.pointSize(), 8);
    const MadeWindow made;
    EXPECT_EQ(made.Window().font().pointSize(), 8);
    const QFontMetrics metrics(made.Window().font());
    const DialogBaseUnits base = made.Peer().GetBaseUnits();
    EXPECT_EQ(base.cy, metrics.height());
    // The average of the 52 letters lies between the narrowest and the widest of them.
    EXPECT_GE(base.cx, metrics.horizontalAdvance(QLatin1Char('i')));
    EXPECT_LE(base.cx, metrics.horizontalAdvance(QLatin1Char('W')));
    const DialogBaseUnits measured = MeasureBaseUnits(made.Window().font());
    EXPECT_EQ(measured.cx, base.cx);
    EXPECT_EQ(measured.cy, base.cy);
}

TEST(DialogControls, AreLaidOutFromTheTemplate) {
    const MadeWindow made;
    ExpectLayoutMatchesTemplate(made.Window(), FixtureTemplate, made.Peer().GetBaseUnits());
    EXPECT_EQ(made.Item(4711), nullptr);
    EXPECT_FALSE(made.Peer().HasItem(4711));
}

TEST(DialogControls, StaticTextTakesAmpersandsAsMnemonicsUnlessNoPrefix) {
    const MadeWindow made;
    auto* prefixed = qobject_cast<CStaticText*>(made.Item(IDC_PREFIXED));
    auto* noPrefix = qobject_cast<CStaticText*>(made.Item(IDC_NOPREFIX));
    ASSERT_TRUE(prefixed && noPrefix);
    EXPECT_EQ(prefixed->text(), QStringLiteral("Save & go"));
    EXPECT_EQ(noPrefix->text(), QStringLiteral("&Save && go"));
    // The control's text stays what it was given, whatever it shows.
    EXPECT_EQ(made.Peer().GetItemText(IDC_PREFIXED), "&Save && go");
}

TEST(DialogControls, StaticTextShowsMarkupAsText) {
    const MadeWindow made;
    made.Peer().SetItemText(IDC_NUMBER, "<b>9</b>");
    auto* number = qobject_cast<QLabel*>(made.Item(IDC_NUMBER));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->textFormat(), Qt::PlainText);
    EXPECT_EQ(number->text(), QStringLiteral("<b>9</b>"));
    EXPECT_EQ(made.Peer().GetItemText(IDC_NUMBER), "<b>9</b>");
}

QImage Drawing(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

TEST(DialogControls, PictureTakesItsOwnSizeAndPicksTheVariantForTheScreen) {
    const QString red = QStringLiteral(":/bitmaps/%1").arg(IDB_RED_MARBLE);
    const QSize plain = QImage(red + QStringLiteral(".png")).size();
    ASSERT_FALSE(plain.isEmpty());
    const struct {
        UINT id;
        PictureKind kind;
        qreal screenRatio;
        QString drawing;  // the resource shown
        qreal ratio;      // the pixmap's device pixel ratio
    } cases[] = {
        {IDB_RED_MARBLE, PictureKind::Bitmap, 1.0, red + QStringLiteral(".png"), 1.0},
        {IDB_RED_MARBLE, PictureKind::Bitmap, 2.0, red + QStringLiteral("@2x.png"), 2.0},
        {IDB_RED_MARBLE, PictureKind::Bitmap, 3.0, red + QStringLiteral("@3x.png"), 3.0},
        // Beyond the drawn ratios: the finest drawing there is.
        {IDB_RED_MARBLE, PictureKind::Bitmap, 4.0, red + QStringLiteral("@3x.png"), 3.0},
        // The icon has no drawing for 3: the plain one, at its size in view pixels.
        {IDR_MAINFRAME, PictureKind::Icon, 3.0, QStringLiteral(":/icons/%1.png").arg(IDR_MAINFRAME), 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawing.toStdString() << " at " << c.screenRatio);
        const QPixmap picture = LoadScreenPicture(c.kind, c.id, c.screenRatio);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32), Drawing(c.drawing));
        EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QImage(c.drawing).size() / c.ratio);
    }
    EXPECT_EQ(LoadScreenPicture(PictureKind::Bitmap, IDB_RED_MARBLE, 2.0).deviceIndependentSize().toSize(), plain);

    QWidget parent;
    const QRect templateRect(5, 6, 40, 35);
    QLabel* picture = CreateStaticPicture(Bitmap, IDB_RED_MARBLE, templateRect, &parent);
    EXPECT_EQ(picture->geometry(), QRect(templateRect.topLeft(), plain));
    // No such picture: the control keeps its template size and shows nothing. A bitmap's id is
    // no icon's.
    for (const auto& [kind, id] : {std::pair{Bitmap, 4711u}, std::pair{Icon, static_cast<unsigned>(IDB_RED_MARBLE)}}) {
        QLabel* missing = CreateStaticPicture(kind, id, templateRect, &parent);
        EXPECT_EQ(missing->geometry(), templateRect) << id;
        EXPECT_TRUE(missing->pixmap().isNull()) << id;
    }
}

TEST(DataExchange, LoadsMembersAtStartAndSavesControlsOnOk) {
    FixtureDialog dialog;
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetDlgItemText(IDC_NUMBER), "7");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PREFIXED), "");
        dialog.SetDlgItemText(IDC_NUMBER, "12");
        EXPECT_EQ(dialog.m_strNumber, "7");  // only the exchange copies
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strNumber, "12");
}

TEST(DataExchange, FailedCheckKeepsTheDialogOpenAndStopsTheExchange) {
    MessageCapture messages;
    FixtureDialog dialog;
    dialog.m_strNumber = "123";
    const int result = RunModal(dialog, [&] {
        dialog.SetDlgItemText(IDC_PREFIXED, "changed");
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
        EXPECT_TRUE(dialog.Window()->isVisible());
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_NE(messages.Texts()[0].find('2'), std::string::npos) << messages.Texts()[0];
        EXPECT_EQ(dialog.m_strPrefixed, "") << "the exchange went on past the failed check";
        EXPECT_FALSE(dialog.UpdateData(true));
        dialog.SetDlgItemText(IDC_NUMBER, "12");
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strNumber, "12");
    EXPECT_EQ(dialog.m_strPrefixed, "changed");
}

// Every way out but OK gives IDCANCEL and copies nothing back.
class DialogEnd : public testing::TestWithParam<const char*> {};

TEST_P(DialogEnd, OtherThanOkGivesCancelAndSavesNothing) {
    FixtureDialog dialog;
    const std::string how = GetParam();
    const int result = RunModal(dialog, [&] {
        dialog.SetDlgItemText(IDC_NUMBER, "12");
        if (how == "Cancel button") {
            QTest::mouseClick(dialog.Button(IDCANCEL), Qt::LeftButton);
        } else if (how == "Escape") {
            QTest::keyClick(dialog.Window()->windowHandle(), Qt::Key_Escape);
        } else {
            dialog.Window()->windowHandle()->close();  // what the close box asks for
        }
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_strNumber, "7");
}

INSTANTIATE_TEST_SUITE_P(Ways, DialogEnd, testing::Values("Cancel button", "Escape", "close box"), PrintedName());

TEST(DialogEnd, EnterPressesTheDefaultButton) {
    FixtureDialog dialog;
    const int result = RunModal(dialog, [&] {
        EXPECT_TRUE(dialog.Button(IDOK)->hasFocus()) << "the first tab stop takes the focus";
        QTest::keyClick(dialog.Window()->windowHandle(), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
}

// The active window is not the dialog's owner: a dialog belongs to the program's main window,
// and without one (as here) to no window at all.
TEST(DialogOwner, WithoutAMainWindowNoWindowOwnsTheDialogNotEvenTheActiveOne) {
    ASSERT_EQ(AfxGetMainWnd(), nullptr);
    QWidget active;
    active.setGeometry(10, 10, 200, 150);
    active.show();
    QApplication::setActiveWindow(&active);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&active));
    FixtureDialog dialog;
    RunModal(dialog, [&] {
        QDialog* window = dialog.Window();
        EXPECT_EQ(window->parentWidget(), nullptr);
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
        QTest::mouseClick(dialog.Button(IDCANCEL), Qt::LeftButton);
    });
}

TEST(ScrollBarNotification, ArrowsGiveLineCodesAndEveryReleaseEndsTheScroll) {
    FixtureDialog dialog;
    RunModal(dialog, [&] {
        CScrollBarCtrl* bar = dialog.Bar();
        ASSERT_NE(bar, nullptr);
        // The group box lies over the bar, but the point belongs to the bar.
        const QPoint up = PartCentre(bar, QStyle::SC_ScrollBarSubLine);
        EXPECT_EQ(dialog.Window()->childAt(bar->mapTo(dialog.Window(), up)), bar);

        ClickArrow(bar, QStyle::SC_ScrollBarSubLine);
        ClickArrow(bar, QStyle::SC_ScrollBarAddLine);
        EXPECT_EQ(dialog.m_bar.m_codes, (std::vector<UINT>{SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL}));

        dialog.m_bar.m_codes.clear();
        ClickAt(bar, PartCentre(bar, QStyle::SC_ScrollBarAddPage));
        ClickAt(bar, PartCentre(bar, QStyle::SC_ScrollBarSubPage));
        EXPECT_EQ(dialog.m_bar.m_codes, (std::vector<UINT>{SB_PAGEDOWN, SB_ENDSCROLL, SB_PAGEUP, SB_ENDSCROLL}));
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
    });
}

TEST(ScrollBarNotification, ArrowsNeverReachAnEndOfTheHiddenRange) {
    FixtureDialog dialog;
    RunModal(dialog, [&] {
        CScrollBarCtrl* bar = dialog.Bar();
        ASSERT_NE(bar, nullptr);
        ClickArrow(bar, QStyle::SC_ScrollBarSubLine, 5);
        EXPECT_GT(bar->value(), bar->minimum());
        ClickArrow(bar, QStyle::SC_ScrollBarAddLine, 5);
        EXPECT_LT(bar->value(), bar->maximum());
        const std::vector<UINT>& codes = dialog.m_bar.m_codes;
        EXPECT_EQ(std::count(codes.begin(), codes.end(), SB_LINEUP), 5);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), SB_LINEDOWN), 5);
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
    });
}

TEST(ScrollBarNotification, HoldingAnArrowRepeatsItsCode) {
    FixtureDialog dialog;
    RunModal(dialog, [&] {
        CScrollBarCtrl* bar = dialog.Bar();
        ASSERT_NE(bar, nullptr);
        const QPoint down = PartCentre(bar, QStyle::SC_ScrollBarAddLine);
        PressAt(bar, down);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.m_bar.m_codes.size() >= 4; })) << "the arrow did not repeat";
        ReleaseAt(bar, down);
        const std::vector<UINT>& codes = dialog.m_bar.m_codes;
        ASSERT_GE(codes.size(), 5u);
        EXPECT_EQ(std::count(codes.begin(), codes.end() - 1, SB_LINEDOWN), static_cast<long>(codes.size()) - 1);
        EXPECT_EQ(codes.back(), SB_ENDSCROLL);
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
    });
}

TEST(ScrollBarNotification, StopsWhenTheDialogEnds) {
    FixtureDialog dialog;
    QPointer<CScrollBarCtrl> bar;
    RunModal(dialog, [&] {
        bar = dialog.Bar();
        ASSERT_FALSE(bar.isNull());
        emit bar->Scrolled(SB_LINEUP, 0);
        EXPECT_EQ(dialog.m_bar.m_codes, std::vector<UINT>{SB_LINEUP});
        EXPECT_EQ(dialog.m_bar.GetParent(), &dialog);
        EXPECT_EQ(dialog.m_bar.GetDlgCtrlID(), IDC_BAR);
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
    });
    // The window went with the run, and its controls with it: none is left to notify the object.
    EXPECT_EQ(dialog.GetPeer(), nullptr);
    EXPECT_TRUE(bar.isNull());
}

TEST(ScrollBarNotification, AnObjectThatOutlivesItsDialogIsLeftUnattached) {
    RecordingScrollBar object;
    {
        BorrowingDialog dialog(object);
        RunModal(dialog, [&] {
            emit qobject_cast<CScrollBarCtrl*>(QtDialogItem(dialog.GetPeer(), IDC_BAR))->Scrolled(SB_LINEDOWN, 0);
            EXPECT_EQ(object.GetParent(), &dialog);
            QTest::keyClick(QtDialogWidget(dialog.GetPeer())->windowHandle(), Qt::Key_Escape);
        });
    }
    EXPECT_EQ(object.m_codes, std::vector<UINT>{SB_LINEDOWN});
    EXPECT_EQ(object.GetParent(), nullptr);
}

// A style that draws scroll bars without arrow buttons.
class ArrowlessStyle : public QProxyStyle {
public:
    ArrowlessStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const bool arrow = part == SC_ScrollBarSubLine || part == SC_ScrollBarAddLine;
        if (control == CC_ScrollBar && arrow) {
            return {};
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
};

TEST(ScrollBarStyle, KeepsTheProgramsStyleWhenItHasArrowsAndLeavesOneWithout) {
    const auto bar = [](const MadeWindow& made) { return qobject_cast<CScrollBarCtrl*>(made.Item(IDC_BAR)); };
    {
        const MadeWindow made;
        EXPECT_EQ(bar(made)->style(), QApplication::style());
    }
    const QString programStyle = QApplication::style()->name();
    QApplication::setStyle(new ArrowlessStyle);
    {
        const MadeWindow made;
        EXPECT_NE(bar(made)->style(), QApplication::style());
        EXPECT_FALSE(PartCentre(bar(made), QStyle::SC_ScrollBarSubLine).isNull());
    }
    QApplication::setStyle(programStyle);
}

}  // namespace
