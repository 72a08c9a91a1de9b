// The spinner's step.
#include "SpinScrollBar.h"

#include <algorithm>

#include "framework/Dialog.h"
#include "framework/FrameworkIds.h"

void CSpinScrollBar::BindText(CString* text, int lower, int upper) {
    m_pText = text;
    m_nLower = lower;
    m_nUpper = upper;
}

void CSpinScrollBar::VScroll(UINT nSBCode, UINT) {
    if (!m_pText) {
        return;  // not bound yet: there is no number to step
    }
    // In long long, so that stepping a number at the edge of int's range cannot overflow.
    long long value = TextToInt(*m_pText);
    if (nSBCode == SB_LINEUP) {
        value = std::min<long long>(value + 1, m_nUpper);
    } else if (nSBCode == SB_LINEDOWN) {
        value = std::max<long long>(value - 1, m_nLower);
    } else {
        return;
    }
    m_pText->Format("%d", static_cast<int>(value));  // fits: bounded on the side it went
    if (CDialog* dialog = GetParent()) {
        dialog->UpdateData(false);
    }
}
