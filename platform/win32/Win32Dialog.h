// A dialog's window made from the DIALOG resource of the template's id: its controls come from
// the resource script, the peer only finds them by id. Modal by disabling the owner and running
// a nested message loop until EndModal.
#pragma once

#include "framework/Platform.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32DialogPictures.h"

class CWin32Dialog final : public CDialogPeer {
public:
    CWin32Dialog(CDialogEvents& events, const DialogTemplate& dialogTemplate, HWND owner);
    ~CWin32Dialog() override;
    CWin32Dialog(const CWin32Dialog&) = delete;
    CWin32Dialog& operator=(const CWin32Dialog&) = delete;

    DialogBaseUnits GetBaseUnits() const override;
    bool HasItem(int id) const override;
    void SetItemText(int id, const std::string& text) override;
    std::string GetItemText(int id) const override;
    void SetFocus(int id) override;
    // Runs the window in its own message loop; done gets its result before this returns.
    void ShowModal(CCompletion<int> done) override;
    void EndModal(int result) override;

    // Null when the template is not in the resource script.
    HWND Window() const { return m_hWnd; }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    CDialogEvents* m_pEvents;  // null while the window goes
    HWND m_hWnd = nullptr;
    HWND m_hOwner;
    bool m_bEnded = false;
    int m_nResult = IDCANCEL;
    CDialogPictures m_pictures;  // outlives the window, which shows them
};
