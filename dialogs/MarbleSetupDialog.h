// The Marble setup dialog (template 153): one column per marble kind, in kind order, with the
// kind's picture, its count 0..9 and a spinner.
#pragma once

#include "SpinScrollBar.h"
#include "framework/Dialog.h"

class CMarbleSetupDialog : public CDialog {
public:
    explicit CMarbleSetupDialog(CView* pParent = nullptr);

    // The spinners, declared in the reverse order of the colours' names.
    CSpinScrollBar m_spinYellow;
    CSpinScrollBar m_spinWhite;
    CSpinScrollBar m_spinRed;
    CSpinScrollBar m_spinMagenta;
    CSpinScrollBar m_spinGreen;
    CSpinScrollBar m_spinCyan;
    CSpinScrollBar m_spinBlue;
    CSpinScrollBar m_spinBlack;
    // The counts as decimal text, in the order of the colours' names; "1" at construction.
    CString m_strBlack;
    CString m_strBlue;
    CString m_strCyan;
    CString m_strGreen;
    CString m_strMagenta;
    CString m_strRed;
    CString m_strWhite;
    CString m_strYellow;

    // The count text of marble kind (a CellCode, 0 <= kind < 8).
    CString& CountText(int kind);

    bool OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
