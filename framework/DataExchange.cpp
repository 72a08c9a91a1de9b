// Dialog data exchange routines.
#include "DataExchange.h"

#include <QString>

#include "Dialog.h"
#include "MessageBox.h"
#include "ScrollBar.h"

void DDX_Control(CDataExchange* pDX, int id, CScrollBar& control) {
    if (pDX->Failed()) {
        return;
    }
    pDX->m_idLastControl = id;
    if (!control.GetControl()) {
        control.Attach(qobject_cast<CScrollBarCtrl*>(pDX->m_pDlgWnd->GetDlgItem(id)));
    }
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    if (pDX->Failed()) {
        return;
    }
    pDX->m_idLastControl = id;
    if (pDX->m_bSaveAndValidate) {
        value = pDX->m_pDlgWnd->GetDlgItemText(id);
    } else {
        pDX->m_pDlgWnd->SetDlgItemText(id, value);
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) {
        return;
    }
    // Characters, not bytes: the text is UTF-8.
    if (QString::fromUtf8(value.c_str()).toUcs4().size() > maxChars) {
        AfxMessageBox(QStringLiteral("Please enter no more than %1 characters.")
                          .arg(maxChars)
                          .toStdString(),
                      MB_OK | MB_ICONEXCLAMATION);
        if (QWidget* control = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl)) {
            control->setFocus();
        }
        pDX->Fail();
    }
}
