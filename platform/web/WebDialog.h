// A dialog's window as a part of the page made from its template: its controls placed in dialog
// units, its buttons, keys and scroll bars reported to the dialog, and its modal run, which the
// loop ends after the event that called EndModal.
#pragma once

#include <utility>
#include <vector>

#include "framework/Platform.h"
#include "platform/web/WebEventLoop.h"

class CWebPictures;

class CWebDialog final : public CDialogPeer {
public:
    CWebDialog(CWebEventLoop& loop, CWebPictures& pictures, CDialogEvents& events, const DialogTemplate& dialogTemplate);
    ~CWebDialog() override;
    CWebDialog(const CWebDialog&) = delete;
    CWebDialog& operator=(const CWebDialog&) = delete;

    DialogBaseUnits GetBaseUnits() const override { return m_baseUnits; }
    bool HasItem(int id) const override;
    void SetItemText(int id, const std::string& text) override;
    std::string GetItemText(int id) const override;
    void SetFocus(int id) override;
    void ShowModal(CCompletion<int> done) override;
    void EndModal(int result) override;

private:
    void CreateControls(const DialogTemplate& dialogTemplate, CWebPictures& pictures);
    void Handle(const WebEvent& event, const CCompletion<int>& done);

    CWebEventLoop& m_loop;
    CDialogEvents& m_events;
    int m_nHandle;
    DialogBaseUnits m_baseUnits;
    std::vector<std::pair<int, std::string>> m_texts;  // every control's id and text, template order
};
