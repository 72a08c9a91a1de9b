// The board view's two settings commands: the Board size and Marble setup dialogs, run modally
// between games, hand their numbers to the document on OK; Cancel changes nothing. The dialog
// lives in the handler's frame for as long as it is up.
#include <array>

#include "dialogs/MarbleSetupDialog.h"
#include "dialogs/RowColumnDialog.h"
#include "model/PrismelDoc.h"
#include "view/PrismelView.h"

CTask<> CPrismelView::OnOptionsBoardSize() {
    CRowColumnDialog dialog(this);
    CPrismelDoc* doc = GetGame();
    if (!doc) {
        co_return;
    }
    dialog.m_strColumns.Format("%d", doc->m_nColumns);
    dialog.m_strRows.Format("%d", doc->m_nRows);
    if (co_await dialog.DoModal() != IDOK) {
        co_return;
    }
    // The document clamps, empties both boards and has the views repainted, even for the same size.
    doc->SetBoardSize(TextToInt(dialog.m_strColumns), TextToInt(dialog.m_strRows));
    FitWindowToBoard();
}

CTask<> CPrismelView::OnOptionsMarbles() {
    CMarbleSetupDialog dialog(this);
    CPrismelDoc* doc = GetGame();
    if (!doc) {
        co_return;
    }
    std::array<int, MarbleKindCount> counts{};
    doc->GetMarbleCounts(counts);
    for (int kind = 0; kind < MarbleKindCount; ++kind) {
        dialog.CountText(kind).Format("%d", counts[kind]);
    }
    if (co_await dialog.DoModal() != IDOK) {
        co_return;
    }
    for (int kind = 0; kind < MarbleKindCount; ++kind) {
        counts[kind] = TextToInt(dialog.CountText(kind));
    }
    // They take effect at the next New; nothing is redrawn.
    doc->SetMarbleCounts(counts);
}
