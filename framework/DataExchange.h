// Dialog data exchange: the routines a dialog's DoDataExchange calls, one per member, to copy
// between its members and its controls in the direction the exchange runs.
#pragma once

#include "framework/CString.h"

class CDialog;
class CScrollBar;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // Marks the exchange as failed; the routines after it in DoDataExchange then do nothing.
    void Fail() { m_bFailed = true; }
    bool Failed() const { return m_bFailed; }

    CDialog* const m_pDlgWnd;
    const bool m_bSaveAndValidate;  // true: controls to members, checked; false: the reverse
    int m_idLastControl = 0;        // the control the last routine exchanged

private:
    bool m_bFailed = false;
};

// Attaches control to the dialog's scroll bar with id (both directions; once is enough).
void DDX_Control(CDataExchange* pDX, int id, CScrollBar& control);

// Copies value into the text of control id, or the control's text into value when saving.
void DDX_Text(CDataExchange* pDX, int id, CString& value);

// When saving, fails the exchange with a message if value has more than maxChars characters.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
