// The Board size dialog, driven as a modal dialog through real clicks on its spinners: on its
// own, and as the view's Options > Board size command runs it for the real program.
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include "dialogs/RowColumnDialog.h"
#include "model/PrismelDoc.h"
#include "platform/qt/QtTestAccess.h"
#include "res/resource.h"
#include "tests/core/CaseName.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/dialogs/LayoutChecks.h"
#include "tests/dialogs/MenuChoice.h"
#include "tests/support/QtInput.h"
#include "tests/support/QtProgram.h"

namespace {

constexpr int ColumnsSpinner = IDC_COLUMNS_SPIN;
constexpr int RowsSpinner = IDC_ROWS_SPIN;
constexpr int ColumnsText = IDC_COLUMNS_TEXT;
constexpr int RowsText = IDC_ROWS_TEXT;

constexpr auto Up = QStyle::SC_ScrollBarSubLine;
constexpr auto Down = QStyle::SC_ScrollBarAddLine;

// The controls of an open dialog.
QWidget* Item(const CDialog& dialog, int id) { return QtDialogItem(dialog.GetPeer(), id); }
QScrollBar* Spinner(const CDialog& dialog, int id) { return qobject_cast<QScrollBar*>(Item(dialog, id)); }
void Click(const CDialog& dialog, int buttonId) {
    QTest::mouseClick(qobject_cast<QPushButton*>(Item(dialog, buttonId)), Qt::LeftButton);
}

struct Opened : CRowColumnDialog {
    Opened(const char* columns, const char* rows) {
        m_strColumns = columns;
        m_strRows = rows;
    }
};

TEST(RowColumnDialog, MatchesTemplate154) {
    CRowColumnDialog dialog;
    EXPECT_EQ(dialog.GetTemplate().id, 154u);
    const TemplateWindow made(dialog.GetTemplate());
    ExpectLayoutMatchesTemplate(made.Window(), dialog.GetTemplate(), made.Peer().GetBaseUnits());
    EXPECT_EQ(made.Window().windowTitle(), QStringLiteral("Row Column Dialog"));
    EXPECT_TRUE(dialog.m_strColumns.empty());
    EXPECT_TRUE(dialog.m_strRows.empty());
}

TEST(RowColumnDialog, OpensWithTheGivenNumbersColumnsLeftRowsRight) {
    Opened dialog("8", "8");
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetDlgItemText(ColumnsText), "8");
        EXPECT_EQ(dialog.GetDlgItemText(RowsText), "8");
        QWidget* columns = Item(dialog, ColumnsText);
        QWidget* rows = Item(dialog, RowsText);
        ASSERT_TRUE(columns && rows);
        EXPECT_LT(columns->geometry().right(), rows->geometry().left());
        // Each spinner stands below its own number.
        EXPECT_GT(Spinner(dialog, ColumnsSpinner)->y(), columns->geometry().bottom());
        EXPECT_LT(Spinner(dialog, ColumnsSpinner)->geometry().right(), rows->geometry().left());
        EXPECT_GT(Spinner(dialog, RowsSpinner)->geometry().left(), columns->geometry().right());
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strColumns, "8");
    EXPECT_EQ(dialog.m_strRows, "8");
}

struct StepCase {
    const char* columns;
    const char* rows;
    int spinner;
    QStyle::SubControl arrow;
    int clicks;
    const char* columnsAfter;
    const char* rowsAfter;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.columns << " x " << c.rows << ", spinner " << c.spinner << (c.arrow == Up ? " up " : " down ")
        << c.clicks << " -> " << c.columnsAfter << " x " << c.rowsAfter;
}

class RowColumnSteps : public testing::TestWithParam<StepCase> {};

TEST_P(RowColumnSteps, ArrowsStepByOneWithinFourToThirtyTwoAndOkHandsThemBack) {
    const StepCase& c = GetParam();
    Opened dialog(c.columns, c.rows);
    const int result = RunModal(dialog, [&] {
        ClickArrow(Spinner(dialog, c.spinner), c.arrow, c.clicks);
        // The controls show the members after every step.
        EXPECT_EQ(dialog.GetDlgItemText(ColumnsText), c.columnsAfter);
        EXPECT_EQ(dialog.GetDlgItemText(RowsText), c.rowsAfter);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strColumns, c.columnsAfter);
    EXPECT_EQ(dialog.m_strRows, c.rowsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowColumnSteps,
                         testing::Values(StepCase{"8", "8", ColumnsSpinner, Up, 3, "11", "8"},
                                         StepCase{"8", "8", ColumnsSpinner, Down, 1, "7", "8"},
                                         StepCase{"8", "8", RowsSpinner, Up, 1, "8", "9"},
                                         StepCase{"8", "8", RowsSpinner, Down, 2, "8", "6"},
                                         StepCase{"31", "8", ColumnsSpinner, Up, 3, "32", "8"},
                                         StepCase{"8", "5", RowsSpinner, Down, 3, "8", "4"},
                                         StepCase{"4", "32", ColumnsSpinner, Down, 1, "4", "32"},
                                         StepCase{"4", "32", RowsSpinner, Up, 2, "4", "32"}),
                         PrintedName());

TEST(RowColumnDialog, HoldingAnArrowCountsOnAndStopsAtTheBound) {
    Opened dialog("8", "28");
    const int result = RunModal(dialog, [&] {
        QScrollBar* rows = Spinner(dialog, RowsSpinner);
        ASSERT_NE(rows, nullptr);
        int actions = 0;  // the bar's own steps, the held arrow's repeats among them
        const QMetaObject::Connection counting =
            QObject::connect(rows, &QAbstractSlider::actionTriggered, rows, [&actions] { ++actions; });
        const QPoint up = PartCentre(rows, Up);
        PressAt(rows, up);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.m_strRows == "32"; }, 8000)) << "it never got to 32";
        // Held on at the bound for three repeats more.
        const int atBound = actions;
        EXPECT_TRUE(QTest::qWaitFor([&] { return actions >= atBound + 3; })) << "the arrow stopped repeating";
        ReleaseAt(rows, up);
        QObject::disconnect(counting);
        EXPECT_EQ(dialog.GetDlgItemText(RowsText), "32");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strRows, "32");
    EXPECT_EQ(dialog.m_strColumns, "8");
}

TEST(RowColumnDialog, NotificationsOtherThanTheArrowsChangeNothing) {
    Opened dialog("8", "8");
    const int result = RunModal(dialog, [&] {
        for (UINT code = SB_PAGEUP; code <= SB_ENDSCROLL; ++code) {
            dialog.m_spinColumns.VScroll(code, 0);
            dialog.m_spinRows.VScroll(code, 0);
        }
        // A drag on the spinner's thumb, through the control.
        QScrollBar* columns = Spinner(dialog, ColumnsSpinner);
        ASSERT_NE(columns, nullptr);
        QDialog* window = QtDialogWidget(dialog.GetPeer());
        const QPoint thumb = PartCentre(columns, QStyle::SC_ScrollBarSlider);
        PressAt(columns, thumb);
        QTest::mouseMove(window->windowHandle(), columns->mapTo(window, thumb + QPoint(0, 6)));
        ReleaseAt(columns, thumb + QPoint(0, 6));
        EXPECT_EQ(dialog.GetDlgItemText(ColumnsText), "8");
        EXPECT_EQ(dialog.GetDlgItemText(RowsText), "8");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strColumns, "8");
    EXPECT_EQ(dialog.m_strRows, "8");
}

// Options > Board size in the real program: the view's own command fills the dialog from the
// document and hands the numbers back on OK only.
class BoardSizeCommand : public QtProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Chooses the command from the menu; whileOpen runs on its dialog and must end it. Returns
    // the result the dialog ended with.
    int Choose(const std::function<void(QDialog&)>& whileOpen) {
        return ChooseDialogCommand(*FrameWidget(), ID_OPTIONS_BOARDSIZE, "Row Column Dialog", whileOpen);
    }
};

TEST_F(BoardSizeCommand, CancelAfterSeveralStepsLeavesTheDocumentAsItWas) {
    Doc().m_bFiredLeft[0] = true;  // anything applied would reset the board and clear this
    const int result = Choose([](QDialog& dialog) {
        ClickArrow(DialogScrollBar(dialog, ColumnsSpinner), Up, 5);
        ClickArrow(DialogScrollBar(dialog, RowsSpinner), Down, 2);
        EXPECT_EQ(DialogItemText(dialog, ColumnsText), "13");
        EXPECT_EQ(DialogItemText(dialog, RowsText), "6");
        ClickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Doc().m_nColumns, 8);
    EXPECT_EQ(Doc().m_nRows, 8);
    EXPECT_TRUE(Doc().m_bFiredLeft[0]);
}

TEST_F(BoardSizeCommand, OkHandsTheSteppedNumbersToTheDocument) {
    const int result = Choose([](QDialog& dialog) {
        ClickArrow(DialogScrollBar(dialog, ColumnsSpinner), Down, 4);
        ClickArrow(DialogScrollBar(dialog, RowsSpinner), Up, 30);
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Doc().m_nColumns, 4);
    EXPECT_EQ(Doc().m_nRows, 32);
}

// Unequal numbers, so that columns and rows cannot pass for each other on the way in or out.
TEST_F(BoardSizeCommand, OpensWithTheDocumentsColumnsAndRowsEachInItsOwnPlace) {
    Doc().SetBoardSize(12, 6);
    const int result = Choose([](QDialog& dialog) {
        EXPECT_EQ(DialogItemText(dialog, ColumnsText), "12");
        EXPECT_EQ(DialogItemText(dialog, RowsText), "6");
        ClickArrow(DialogScrollBar(dialog, RowsSpinner), Up, 1);
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Doc().m_nColumns, 12);
    EXPECT_EQ(Doc().m_nRows, 7);
}

}  // namespace
