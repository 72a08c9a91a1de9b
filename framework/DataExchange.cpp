// Dialog data exchange routines.
#include "framework/DataExchange.h"

#include <algorithm>

#include "framework/Dialog.h"
#include "framework/MessageBox.h"
#include "framework/ScrollBar.h"

namespace {

// Characters, not bytes: the text is UTF-8, and only the first byte of each character is not a
// continuation byte (10xxxxxx).
long long CountCharacters(const CString& text) {
    return std::count_if(text.begin(), text.end(),
                         [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

// The focus goes back to the control once the box over the dialog has gone: the dialog takes no
// input while it is up, and the dialog outlives the box, which is modal over it.
CTask<> SayAndReturnTo(CDialog* dialog, int id, std::string text) {
    co_await AfxMessageBox(std::move(text), MB_OK | MB_ICONEXCLAMATION);
    dialog->GotoDlgCtrl(id);
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int id, CScrollBar& control) {
    if (pDX->Failed()) {
        return;
    }
    pDX->m_idLastControl = id;
    pDX->m_pDlgWnd->AttachScrollBar(id, control);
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
    if (CountCharacters(value) > maxChars) {
        CString text;
        text.Format("Please enter no more than %d characters.", maxChars);
        pDX->Fail();
        SayAndReturnTo(pDX->m_pDlgWnd, pDX->m_idLastControl, text);
    }
}
