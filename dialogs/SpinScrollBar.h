// A spinner: a small vertical scroll bar whose arrows step a dialog member's decimal text by
// one, the upper arrow up and the lower arrow down, between two bounds.
#pragma once

#include "framework/CString.h"
#include "framework/ScrollBar.h"

class CSpinScrollBar : public CScrollBar {
public:
    // Before the dialog shows: the member text the arrows step, and its bounds.
    void BindText(CString* text, int lower, int upper);

    // One step. Each bound applies only on the side the step goes towards, so a number that
    // starts outside the bounds is not pulled in by a step away from them.
    void VScroll(UINT nSBCode, UINT nPos) override;

    int m_nUpper = 0;
    int m_nLower = 0;
    CString* m_pText = nullptr;  // not owned
};
