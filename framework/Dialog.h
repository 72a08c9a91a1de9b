// A modal dialog built from a dialog template: its window and controls come from the template's
// data, laid out in dialog units of the template's font, and its members meet the controls
// through the data exchange (DoDataExchange).
#pragma once

#include <QDialog>
#include <QFont>

#include "CString.h"
#include "CmdTarget.h"
#include "DialogTemplate.h"
#include "FrameworkIds.h"

class CDataExchange;

class CDialog : public QDialog, public CCmdTarget {
    Q_OBJECT
public:
    // parent: the window the dialog belongs to. Without one, DoModal gives it the application's
    // active window as owner.
    explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    // Runs the dialog in its own event loop until it ends; returns IDOK or IDCANCEL.
    int DoModal();
    void EndDialog(int result);

    // Called by DoModal before the dialog shows. The base loads the controls from the members
    // (UpdateData(false)); returning true gives the focus to the first tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();      // saves the controls into the members; ends with IDOK if that worked
    virtual void OnCancel();  // ends with IDCANCEL; also reached by Escape and the close box

    // Runs DoDataExchange: save true copies controls into members and validates, false copies
    // members into controls. Returns false when a validation failed.
    bool UpdateData(bool saveAndValidate = true);

    // The control with id, the first in template order when several share it; null if none.
    QWidget* GetDlgItem(int id) const;
    static int GetDlgCtrlID(const QWidget* control);  // -1 for widgets not from a template
    void SetDlgItemText(int id, const CString& text);
    CString GetDlgItemText(int id) const;

    DialogBaseUnits GetBaseUnits() const { return m_baseUnits; }
    const DialogTemplate& GetTemplate() const { return m_template; }

    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    // QDialog's own ways to end (Enter on no default button, Escape, the close box).
    void accept() override;
    void reject() override;

private:
    void CreateControls();

    const DialogTemplate& m_template;
    DialogBaseUnits m_baseUnits;
};

// The font a template names, at its point size. "MS Sans Serif" does not exist here: it is the
// system's default sans-serif face.
QFont DialogFont(const DialogTemplate& dialogTemplate);

// The base units of font: the average width of A-Z a-z, rounded, and the font's height.
DialogBaseUnits MeasureBaseUnits(const QFont& font);
