// Dialog windows from the resource script's templates, and their modal run.
#include "platform/win32/Win32Dialog.h"

#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32MessageLoop.h"
#include "platform/win32/Win32Text.h"

namespace {

// Every spinner's range: the thumb in the middle, so that neither arrow greys out and every
// press of one is reported. The dialog never moves the thumb.
constexpr int SpinnerMinimum = 0;
constexpr int SpinnerMaximum = 2;
constexpr int SpinnerMiddle = 1;

BOOL CALLBACK HoldSpinnerRange(HWND child, LPARAM) {
    wchar_t name[32] = {};
    ::GetClassNameW(child, name, static_cast<int>(std::size(name)));
    if (::lstrcmpiW(name, L"ScrollBar") == 0) {
        ::SetScrollRange(child, SB_CTL, SpinnerMinimum, SpinnerMaximum, FALSE);
        ::SetScrollPos(child, SB_CTL, SpinnerMiddle, TRUE);
    }
    return TRUE;
}

// Centred over the owner's whole window, its frame included.
void CentreOver(HWND dialog, HWND owner) {
    RECT box{};
    RECT over{};
    ::GetWindowRect(dialog, &box);
    if (!owner || !::GetWindowRect(owner, &over)) {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
    }
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    ::SetWindowPos(dialog, nullptr, over.left + ((over.right - over.left) - width) / 2,
                   over.top + ((over.bottom - over.top) - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

CWin32Dialog::CWin32Dialog(CDialogEvents& events, const DialogTemplate& dialogTemplate, HWND owner)
    : m_pEvents(&events), m_hOwner(owner) {
    m_hWnd = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(dialogTemplate.id), owner,
                                  DialogProc, reinterpret_cast<LPARAM>(this));
    if (m_hWnd) {
        ::EnumChildWindows(m_hWnd, HoldSpinnerRange, 0);
        m_pictures.Show(m_hWnd, dialogTemplate, RatioOfDpi(WindowDpi(m_hWnd)));
    }
}

CWin32Dialog::~CWin32Dialog() {
    m_pEvents = nullptr;
    if (m_hWnd) {
        ::DestroyWindow(m_hWnd);
    }
}

// The dialog font's own units: 4 x 8 dialog units are one base unit across and one down.
DialogBaseUnits CWin32Dialog::GetBaseUnits() const {
    RECT units{0, 0, 4, 8};
    if (!m_hWnd || !::MapDialogRect(m_hWnd, &units)) {
        return {};
    }
    return {units.right, units.bottom};
}

bool CWin32Dialog::HasItem(int id) const { return m_hWnd && ::GetDlgItem(m_hWnd, id); }

// GetDlgItem finds the first child with the id, and the children stand in template order.
void CWin32Dialog::SetItemText(int id, const std::string& text) {
    if (m_hWnd) {
        ::SetDlgItemTextW(m_hWnd, id, Widen(text).c_str());
    }
}

std::string CWin32Dialog::GetItemText(int id) const {
    const HWND item = m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr;
    if (!item) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

// Through the dialog manager, which also moves the default-button outline with the focus.
void CWin32Dialog::SetFocus(int id) {
    if (const HWND item = m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr) {
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
    }
}

void CWin32Dialog::ShowModal(CCompletion<int> done) {
    if (!m_hWnd) {
        done(IDCANCEL);
        return;
    }
    m_bEnded = false;
    m_nResult = IDCANCEL;
    CentreOver(m_hWnd, m_hOwner);
    const bool ownerWasEnabled = m_hOwner && !::EnableWindow(m_hOwner, FALSE);
    ::ShowWindow(m_hWnd, SW_SHOW);
    const std::optional<int> quit = PumpMessages(m_hWnd, [this] { return m_bEnded; });
    // The owner first, so that activation goes back to it as the dialog hides.
    if (ownerWasEnabled) {
        ::EnableWindow(m_hOwner, TRUE);
    }
    ::ShowWindow(m_hWnd, SW_HIDE);
    done(quit ? IDCANCEL : m_nResult);
}

void CWin32Dialog::EndModal(int result) {
    m_nResult = result;
    m_bEnded = true;
    if (m_hWnd) {
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wakes the loop to see it
    }
}

INT_PTR CALLBACK CWin32Dialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<CWin32Dialog*>(lParam);
        dialog->m_hWnd = window;
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        return FALSE;  // the layer sets the focus itself
    }
    auto* dialog = reinterpret_cast<CWin32Dialog*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (message == WM_NCDESTROY && dialog) {
        ::SetWindowLongPtrW(window, DWLP_USER, 0);
        dialog->m_hWnd = nullptr;
        return FALSE;
    }
    return dialog && dialog->m_pEvents ? dialog->OnMessage(message, wParam, lParam) : FALSE;
}

INT_PTR CWin32Dialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // A button's click, or Enter (IDOK) and Escape (IDCANCEL) from the dialog manager.
        if (HIWORD(wParam) == BN_CLICKED) {
            m_pEvents->OnCommand(LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    case WM_VSCROLL:
        if (lParam) {
            m_pEvents->OnScroll(::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        m_pEvents->OnCommand(IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}
