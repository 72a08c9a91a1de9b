// The Board size dialog (template 154): columns at the left, rows at the right, each 4..32.
#pragma once

#include "SpinScrollBar.h"
#include "framework/Dialog.h"

class CRowColumnDialog : public CDialog {
public:
    explicit CRowColumnDialog(CView* pParent = nullptr);

    CSpinScrollBar m_spinRows;     // control 1019
    CSpinScrollBar m_spinColumns;  // control 1018
    CString m_strColumns;          // control 1020; the caller sets it before DoModal, "%d"
    CString m_strRows;             // control 1021; likewise

    bool OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
