// The object side of a dialog's scroll bar, a dialog member. DDX_Control attaches it to its
// control, and the control's notifications are reflected to it as VScroll.
#pragma once

#include "framework/CmdTarget.h"

class CDialog;

class CScrollBar : public CCmdTarget {
public:
    CScrollBar() = default;
    CScrollBar(const CScrollBar&) = delete;
    CScrollBar& operator=(const CScrollBar&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    // The dialog holding the control; null when unattached.
    CDialog* GetParent() const { return m_pParent; }
    int GetDlgCtrlID() const { return m_nID; }

    // The notification of a vertical bar, reflected to its object. The base ignores it.
    virtual void VScroll(UINT nSBCode, UINT nPos);

private:
    friend class CDialog;
    CDialog* m_pParent = nullptr;
    int m_nID = 0;
};
