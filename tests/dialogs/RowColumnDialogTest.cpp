// The Board size dialog, driven as a modal dialog through real clicks on its spinners.
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include "LayoutChecks.h"
#include "ModalDriver.h"
#include "dialogs/RowColumnDialog.h"
#include "model/PrismelDoc.h"

namespace {

constexpr int ColumnsSpinner = 1018;
constexpr int RowsSpinner = 1019;
constexpr int ColumnsText = 1020;
constexpr int RowsText = 1021;

QScrollBar* Spinner(const CDialog& dialog, int id) {
    return qobject_cast<QScrollBar*>(dialog.GetDlgItem(id));
}

void Click(const CDialog& dialog, int buttonId) {
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog.GetDlgItem(buttonId)), Qt::LeftButton);
}

struct Opened : CRowColumnDialog {
    Opened(const char* columns, const char* rows) {
        m_strColumns = columns;
        m_strRows = rows;
    }
};

TEST(RowColumnDialog, MatchesTemplate154) {
    CRowColumnDialog dialog;
    ExpectLayoutMatchesTemplate(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Row Column Dialog"));
    EXPECT_TRUE(dialog.m_strColumns.empty());
    EXPECT_TRUE(dialog.m_strRows.empty());
}

TEST(RowColumnDialog, OpensWithTheGivenNumbersColumnsLeftRowsRight) {
    Opened dialog("8", "8");
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetDlgItemText(ColumnsText), "8");
        EXPECT_EQ(dialog.GetDlgItemText(RowsText), "8");
        QWidget* columns = dialog.GetDlgItem(ColumnsText);
        QWidget* rows = dialog.GetDlgItem(RowsText);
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
    *os << c.columns << " x " << c.rows << ", spinner " << c.spinner
        << (c.arrow == QStyle::SC_ScrollBarSubLine ? " up " : " down ") << c.clicks << " -> "
        << c.columnsAfter << " x " << c.rowsAfter;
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

constexpr auto Up = QStyle::SC_ScrollBarSubLine;
constexpr auto Down = QStyle::SC_ScrollBarAddLine;

INSTANTIATE_TEST_SUITE_P(
    Cases, RowColumnSteps,
    testing::Values(StepCase{"8", "8", ColumnsSpinner, Up, 3, "11", "8"},
                    StepCase{"8", "8", ColumnsSpinner, Down, 1, "7", "8"},
                    StepCase{"8", "8", RowsSpinner, Up, 1, "8", "9"},
                    StepCase{"8", "8", RowsSpinner, Down, 2, "8", "6"},
                    StepCase{"31", "8", ColumnsSpinner, Up, 3, "32", "8"},
                    StepCase{"8", "5", RowsSpinner, Down, 3, "8", "4"},
                    StepCase{"4", "32", ColumnsSpinner, Down, 1, "4", "32"},
                    StepCase{"4", "32", RowsSpinner, Up, 2, "4", "32"}));

// The board-size command as the view runs it: the document's numbers in, and back on IDOK only.
int RunBoardSize(CPrismelDoc& doc, const std::function<void(CRowColumnDialog&)>& whileOpen) {
    CRowColumnDialog dialog;
    dialog.m_strColumns.Format("%d", doc.m_nColumns);
    dialog.m_strRows.Format("%d", doc.m_nRows);
    const int result = RunModal(dialog, [&] { whileOpen(dialog); });
    if (result == IDOK) {
        doc.SetBoardSize(TextToInt(dialog.m_strColumns), TextToInt(dialog.m_strRows));
    }
    return result;
}

TEST(RowColumnDialog, CancelAfterSeveralStepsLeavesTheDocumentAsItWas) {
    CPrismelDoc doc;
    doc.m_bFiredLeft[0] = true;  // anything applied would reset the board and clear this
    const int result = RunBoardSize(doc, [](CRowColumnDialog& dialog) {
        ClickArrow(Spinner(dialog, ColumnsSpinner), Up, 5);
        ClickArrow(Spinner(dialog, RowsSpinner), Down, 2);
        EXPECT_EQ(dialog.GetDlgItemText(ColumnsText), "13");
        EXPECT_EQ(dialog.GetDlgItemText(RowsText), "6");
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(doc.m_nColumns, 8);
    EXPECT_EQ(doc.m_nRows, 8);
    EXPECT_TRUE(doc.m_bFiredLeft[0]);
}

TEST(RowColumnDialog, OkHandsTheSteppedNumbersToTheDocument) {
    CPrismelDoc doc;
    const int result = RunBoardSize(doc, [](CRowColumnDialog& dialog) {
        ClickArrow(Spinner(dialog, ColumnsSpinner), Down, 4);
        ClickArrow(Spinner(dialog, RowsSpinner), Up, 30);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(doc.m_nColumns, 4);
    EXPECT_EQ(doc.m_nRows, 32);
}

TEST(RowColumnDialog, HoldingAnArrowCountsOnAndStopsAtTheBound) {
    Opened dialog("8", "28");
    const int result = RunModal(dialog, [&] {
        QScrollBar* rows = Spinner(dialog, RowsSpinner);
        const QPoint up = PartCentre(rows, Up);
        PressAt(rows, up);
        for (int waited = 0; dialog.m_strRows != "32" && waited < 8000; waited += 20) {
            QTest::qWait(20);
        }
        QTest::qWait(300);  // held on at the bound
        ReleaseAt(rows, up);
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
        const QPoint thumb = PartCentre(columns, QStyle::SC_ScrollBarSlider);
        PressAt(columns, thumb);
        QTest::mouseMove(dialog.windowHandle(), columns->mapTo(&dialog, thumb + QPoint(0, 6)));
        ReleaseAt(columns, thumb + QPoint(0, 6));
        EXPECT_EQ(dialog.GetDlgItemText(ColumnsText), "8");
        EXPECT_EQ(dialog.GetDlgItemText(RowsText), "8");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strColumns, "8");
    EXPECT_EQ(dialog.m_strRows, "8");
}

}  // namespace
