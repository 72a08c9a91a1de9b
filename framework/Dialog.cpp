// Modal dialogs made from dialog templates, and the data exchange with their controls.
#include "framework/Dialog.h"

#include <algorithm>

#include "framework/FrameWnd.h"
#include "framework/MessageBox.h"
#include "framework/ModalScope.h"
#include "framework/ScrollBar.h"
#include "framework/View.h"
#include "framework/WinApp.h"

const CRuntimeClass CDialog::RuntimeClass{"CDialog", &CObject::RuntimeClass, nullptr};

CDialog::CDialog(const DialogTemplate& dialogTemplate, CView* pParent)
    : m_template(dialogTemplate), m_pParent(pParent) {}

CDialog::~CDialog() = default;

CTask<int> CDialog::DoModal() {
    const CFrameWnd* owner = m_pParent ? m_pParent->GetParentFrame() : AfxGetMainWnd();
    m_pPeer = AfxGetPlatform().CreateDialog(*this, m_template, owner ? owner->GetPeer() : nullptr);
    if (!m_pPeer) {
        co_return IDCANCEL;
    }
    // Let go however the run ends: at its end, or with the handler's frame when it is abandoned.
    const CModalScope modal;
    struct LetGo {
        CDialog& dialog;
        ~LetGo() { dialog.ReleaseWindow(); }
    } letGo{*this};
    if (OnInitDialog()) {
        const auto first = std::find_if(m_template.controls.begin(), m_template.controls.end(),
                                        [](const DialogControl& control) {
                                            return (control.style & DialogStyle::WS_TABSTOP) != 0;
                                        });
        if (first != m_template.controls.end()) {
            GotoDlgCtrl(first->id);
        }
    }
    CDialogPeer& peer = *m_pPeer;
    const int result = co_await WhenDone<int>([&peer](CCompletion<int> done) { peer.ShowModal(std::move(done)); });
    co_return result == IDOK ? IDOK : IDCANCEL;
}

void CDialog::ReleaseWindow() {
    m_pPeer.reset();
    // The controls are gone with the window; the scroll-bar members, which a derived dialog holds
    // and destroys before this base, are let go now, while they still live.
    for (const Reflection& reflection : m_scrollBars) {
        reflection.control->m_pParent = nullptr;
    }
    m_scrollBars.clear();
}

void CDialog::EndDialog(int result) {
    if (m_pPeer) {
        m_pPeer->EndModal(result);
    }
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::SetDlgItemText(int id, const CString& text) {
    if (m_pPeer) {
        m_pPeer->SetItemText(id, text);
    }
}

CString CDialog::GetDlgItemText(int id) const { return m_pPeer ? CString(m_pPeer->GetItemText(id)) : CString(); }

void CDialog::GotoDlgCtrl(int id) {
    if (m_pPeer) {
        m_pPeer->SetFocus(id);
    }
}

void CDialog::AttachScrollBar(int id, CScrollBar& control) {
    if (control.m_pParent == this) {
        return;  // attached once, for the dialog's whole run
    }
    control.m_pParent = this;
    control.m_nID = id;
    m_scrollBars.push_back({id, &control});
}

void CDialog::OnCommand(int id) { OnCmdMsg(static_cast<UINT>(id), CommandPhase::Execute, nullptr); }

// A scroll bar's notification is reflected to the object attached to it, if any. Only vertical
// bars are reflected: the dialogs have no other kind.
void CDialog::OnScroll(int id, UINT code, UINT position) {
    for (const Reflection& reflection : m_scrollBars) {
        if (reflection.id == id) {
            reflection.control->VScroll(code, position);
            return;
        }
    }
}

bool CDialog::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    static constexpr MessageMapEntry<CDialog> Map[] = {
        CommandEntry(IDOK, &CDialog::OnOK),
        CommandEntry(IDCANCEL, &CDialog::OnCancel),
    };
    return DispatchMessageMap<CDialog>(*this, Map, id, phase, ui) || CCmdTarget::OnCmdMsg(id, phase, ui);
}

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
