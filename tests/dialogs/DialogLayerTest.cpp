// The dialog layer on a template of the test's own: dialog units, controls, data exchange,
// the ways a dialog ends, and scroll-bar notifications from real mouse input.
#include <QApplication>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LayoutChecks.h"
#include "ModalDriver.h"
#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/MessageBox.h"
#include "framework/ScrollBar.h"
#include "framework/StaticControls.h"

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

    CScrollBarCtrl* Bar() const { return qobject_cast<CScrollBarCtrl*>(GetDlgItem(IDC_BAR)); }
    QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(GetDlgItem(id)); }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_BAR, m_bar);
        DDX_Text(pDX, IDC_NUMBER, m_strNumber);
        DDV_MaxChars(pDX, m_strNumber, 2);
        DDX_Text(pDX, IDC_PREFIXED, m_strPrefixed);
    }
};

// Replaces the message box for one test and keeps what it was asked to show.
class CapturedMessages {
public:
    CapturedMessages() {
        m_previous = SetMessageBoxHandler([this](const std::string& text, UINT) {
            m_texts.push_back(text);
            return IDOK;
        });
    }
    ~CapturedMessages() { SetMessageBoxHandler(m_previous); }
    std::vector<std::string> m_texts;

private:
    MessageBoxHandler m_previous;
};

TEST(DialogUnits, ConvertWithTheBaseUnitsRoundingToTheNearestPixel) {
    struct Case {
        int dlu, base, divisor, pixels;
    };
    const Case cases[] = {
        {117, 6, 4, 176},  // 175.5 rounds up
        {50, 6, 4, 75},    {4, 7, 4, 7},   // 7.0
        {1, 6, 4, 2},      // 1.5
        {22, 13, 8, 36},   // 35.75
        {14, 13, 8, 23},   // 22.75
        {21, 13, 8, 34},   // 34.125
        {3, 13, 8, 5},     {0, 13, 8, 0},
        {-1, 6, 4, -2},  // halves away from zero on both sides
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogUnitsToPixels(c.dlu, c.base, c.divisor), c.pixels)
            << c.dlu << " dlu at base " << c.base << "/" << c.divisor;
    }
    // Corners are converted, not the far edge from the near one: the OK button of the Board
    // size dialog at base units 6 x 13.
    EXPECT_EQ(MapDialogRect(117, 22, 50, 14, {6, 13}), (CRect{176, 36, 251, 59}));
}

TEST(DialogFont, StandsInTheSystemSansSerifAtTheTemplatesPointSize) {
    const QFont font = DialogFont(FixtureTemplate);
    EXPECT_EQ(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(font.pointSize(), 8);
    FixtureDialog dialog;
    EXPECT_EQ(dialog.font().pointSize(), 8);
    const QFontMetrics metrics(dialog.font());
    EXPECT_EQ(dialog.GetBaseUnits().cy, metrics.height());
    // The average of the 52 letters lies between the narrowest and the widest of them.
    EXPECT_GE(dialog.GetBaseUnits().cx, metrics.horizontalAdvance(QLatin1Char('i')));
    EXPECT_LE(dialog.GetBaseUnits().cx, metrics.horizontalAdvance(QLatin1Char('W')));
}

TEST(DialogControls, AreLaidOutFromTheTemplate) {
    FixtureDialog dialog;
    ExpectLayoutMatchesTemplate(dialog);
    EXPECT_EQ(dialog.GetDlgItem(4711), nullptr);
}

TEST(DialogControls, StaticTextTakesAmpersandsAsMnemonicsUnlessNoPrefix) {
    FixtureDialog dialog;
    auto* prefixed = qobject_cast<CStaticText*>(dialog.GetDlgItem(IDC_PREFIXED));
    auto* noPrefix = qobject_cast<CStaticText*>(dialog.GetDlgItem(IDC_NOPREFIX));
    ASSERT_TRUE(prefixed && noPrefix);
    EXPECT_EQ(prefixed->text(), QStringLiteral("Save & go"));
    EXPECT_EQ(noPrefix->text(), QStringLiteral("&Save && go"));
    // The control's text stays what it was given, whatever it shows.
    EXPECT_EQ(dialog.GetDlgItemText(IDC_PREFIXED), "&Save && go");
}

TEST(DialogControls, StaticTextShowsMarkupAsText) {
    FixtureDialog dialog;
    dialog.SetDlgItemText(IDC_NUMBER, "<b>9</b>");
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.GetDlgItem(IDC_NUMBER))->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_NUMBER), "<b>9</b>");
}

TEST(DialogControls, PictureTakesItsOwnSizeAndPicksTheVariantForTheScreen) {
    const QString dir = QDir::tempPath() + QStringLiteral("/prismel-picture-test");
    QDir().mkpath(dir);
    QPixmap plain(30, 30), doubled(60, 60);
    plain.fill(Qt::red);
    doubled.fill(Qt::blue);
    ASSERT_TRUE(plain.save(dir + QStringLiteral("/p.png")));
    ASSERT_TRUE(doubled.save(dir + QStringLiteral("/p@2x.png")));

    const QPixmap atTwo = LoadPicture(dir + QStringLiteral("/p.png"), 2.0);
    EXPECT_EQ(atTwo.size(), QSize(60, 60));
    EXPECT_EQ(atTwo.devicePixelRatio(), 2.0);
    EXPECT_EQ(LoadPicture(dir + QStringLiteral("/p.png"), 3.0).size(), QSize(30, 30));  // no @3x

    QWidget parent;
    const QRect templateRect(5, 6, 40, 35);
    QLabel* picture = CreateStaticPicture(dir + QStringLiteral("/p.png"), templateRect, &parent);
    EXPECT_EQ(picture->geometry(), QRect(5, 6, 30, 30));
    QLabel* missing = CreateStaticPicture(dir + QStringLiteral("/none.png"), templateRect, &parent);
    EXPECT_EQ(missing->geometry(), templateRect);
    EXPECT_TRUE(missing->pixmap().isNull());
    QDir(dir).removeRecursively();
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
    CapturedMessages messages;
    FixtureDialog dialog;
    dialog.m_strNumber = "123";
    const int result = RunModal(dialog, [&] {
        dialog.SetDlgItemText(IDC_PREFIXED, "changed");
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(messages.m_texts.size(), 1u);
        EXPECT_NE(messages.m_texts[0].find('2'), std::string::npos) << messages.m_texts[0];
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
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        } else {
            dialog.windowHandle()->close();  // what the close box asks for
        }
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_strNumber, "7");
}

INSTANTIATE_TEST_SUITE_P(Ways, DialogEnd, testing::Values("Cancel button", "Escape", "close box"));

TEST(DialogEnd, EnterPressesTheDefaultButton) {
    FixtureDialog dialog;
    const int result = RunModal(dialog, [&] {
        EXPECT_TRUE(dialog.Button(IDOK)->hasFocus()) << "the first tab stop takes the focus";
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
}

TEST(DialogOwner, WithoutAParentTheActiveWindowOwnsTheDialog) {
    QWidget mainWindow;
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    if (!QTest::qWaitForWindowActive(&mainWindow)) {
        GTEST_SKIP() << "this display activates no window (no window manager)";
    }
    FixtureDialog dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.parentWidget(), &mainWindow);
        EXPECT_TRUE(dialog.isWindow());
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
        EXPECT_EQ(dialog.childAt(bar->mapTo(&dialog, up)), bar);

        ClickArrow(bar, QStyle::SC_ScrollBarSubLine);
        ClickArrow(bar, QStyle::SC_ScrollBarAddLine);
        EXPECT_EQ(dialog.m_bar.m_codes,
                  (std::vector<UINT>{SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL}));

        dialog.m_bar.m_codes.clear();
        ClickAt(bar, PartCentre(bar, QStyle::SC_ScrollBarAddPage));
        ClickAt(bar, PartCentre(bar, QStyle::SC_ScrollBarSubPage));
        EXPECT_EQ(dialog.m_bar.m_codes,
                  (std::vector<UINT>{SB_PAGEDOWN, SB_ENDSCROLL, SB_PAGEUP, SB_ENDSCROLL}));
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
    });
}

TEST(ScrollBarNotification, ArrowsNeverReachAnEndOfTheHiddenRange) {
    FixtureDialog dialog;
    RunModal(dialog, [&] {
        CScrollBarCtrl* bar = dialog.Bar();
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
        const QPoint down = PartCentre(bar, QStyle::SC_ScrollBarAddLine);
        PressAt(bar, down);
        for (int waited = 0; dialog.m_bar.m_codes.size() < 4 && waited < 5000; waited += 20) {
            QTest::qWait(20);
        }
        ReleaseAt(bar, down);
        ASSERT_GE(dialog.m_bar.m_codes.size(), 5u);
        EXPECT_EQ(std::count(dialog.m_bar.m_codes.begin(), dialog.m_bar.m_codes.end() - 1,
                             SB_LINEDOWN),
                  static_cast<long>(dialog.m_bar.m_codes.size()) - 1);
        EXPECT_EQ(dialog.m_bar.m_codes.back(), SB_ENDSCROLL);
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
    });
}

TEST(ScrollBarNotification, StopsWhenTheObjectGoes) {
    FixtureDialog dialog;
    auto* bar = new CScrollBarCtrl(Qt::Vertical, &dialog);
    {
        RecordingScrollBar object;
        object.Attach(bar);
        emit bar->Scrolled(SB_LINEUP, 0);
        EXPECT_EQ(object.m_codes.size(), 1u);
        EXPECT_EQ(object.GetParent(), &dialog);
    }
    emit bar->Scrolled(SB_LINEUP, 0);  // must not reach the destroyed object
}

// A style that draws scroll bars without arrow buttons.
class ArrowlessStyle : public QProxyStyle {
public:
    ArrowlessStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl part, const QWidget* widget) const override {
        const bool arrow = part == SC_ScrollBarSubLine || part == SC_ScrollBarAddLine;
        if (control == CC_ScrollBar && arrow) {
            return {};
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
};

TEST(ScrollBarStyle, KeepsTheProgramsStyleWhenItHasArrowsAndLeavesOneWithout) {
    {
        FixtureDialog dialog;
        EXPECT_EQ(dialog.Bar()->style(), QApplication::style());
    }
    const QString programStyle = QApplication::style()->name();
    QApplication::setStyle(new ArrowlessStyle);
    {
        FixtureDialog dialog;
        EXPECT_NE(dialog.Bar()->style(), QApplication::style());
        EXPECT_FALSE(PartCentre(dialog.Bar(), QStyle::SC_ScrollBarSubLine).isNull());
    }
    QApplication::setStyle(programStyle);
}

}  // namespace
