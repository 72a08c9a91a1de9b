// A modal dialog built from a dialog template: the platform makes its window and controls from
// the template's data, laid out in dialog units of the template's font, and its members meet the
// controls through the data exchange (DoDataExchange).
#pragma once

#include <memory>
#include <vector>

#include "framework/CString.h"
#include "framework/CmdTarget.h"
#include "framework/DialogTemplate.h"
#include "framework/FrameworkIds.h"
#include "framework/Platform.h"

class CScrollBar;
class CView;

// Dialog data exchange: a dialog's DoDataExchange calls one routine per member (DDX_, DDV_) to copy
// between its members and its controls in the direction the exchange runs.
class CDialog;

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

class CDialog : public CCmdTarget, private CDialogEvents {
public:
    // pParent: the view whose frame owns the dialog; without one, the main window owns it.
    explicit CDialog(const DialogTemplate& dialogTemplate, CView* pParent = nullptr);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    // Makes the window, shows it modally until it ends and destroys it again; the task's result
    // is IDOK or IDCANCEL. The dialog must outlive the task: the handler that awaits it holds it.
    [[nodiscard]] CTask<int> DoModal();
    void EndDialog(int result);

    // Called by DoModal before the dialog shows. The base loads the controls from the members
    // (UpdateData(false)); returning true gives the focus to the first tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();      // saves the controls into the members; ends with IDOK if that worked
    virtual void OnCancel();  // ends with IDCANCEL; also reached by Escape and the close box

    // Runs DoDataExchange: save true copies controls into members and validates, false copies
    // members into controls. Returns false when a validation failed.
    bool UpdateData(bool saveAndValidate = true);

    void SetDlgItemText(int id, const CString& text);
    CString GetDlgItemText(int id) const;
    void GotoDlgCtrl(int id);
    // Makes control the object of the dialog's scroll bar with id: its notifications go there.
    void AttachScrollBar(int id, CScrollBar& control);

    const DialogTemplate& GetTemplate() const { return m_template; }
    // The open dialog's window; null outside DoModal's run.
    CDialogPeer* GetPeer() const { return m_pPeer.get(); }

    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    void OnCommand(int id) override;
    void OnScroll(int id, UINT code, UINT position) override;
    // Destroys the window and lets the scroll bars go.
    void ReleaseWindow();

    const DialogTemplate& m_template;
    CView* m_pParent;
    std::unique_ptr<CDialogPeer> m_pPeer;
    struct Reflection {
        int id;
        CScrollBar* control;
    };
    std::vector<Reflection> m_scrollBars;
};
