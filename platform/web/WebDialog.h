// A dialog's window as a part of the page made from its template: its controls placed in dialog
// units, its buttons, keys and scroll bars reported to the dialog, and its modal run.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/Platform.h"
#include "platform/web/WebEvent.h"

class CWebPlatform;

class CWebDialog final : public CDialogPeer {
public:
    CWebDialog(CWebPlatform& platform, CDialogEvents& events, const DialogTemplate& dialogTemplate);
    ~CWebDialog() override;
    CWebDialog(const CWebDialog&) = delete;
    CWebDialog& operator=(const CWebDialog&) = delete;

    DialogBaseUnits GetBaseUnits() const override { return m_baseUnits; }
    bool HasItem(int id) const override;
    void SetItemText(int id, const std::string& text) override;
    std::string GetItemText(int id) const override;
    void SetFocus(int id) override;
    int RunModal() override;
    void EndModal(int result) override;

private:
    void CreateControls(const DialogTemplate& dialogTemplate);
    void Handle(const WebEvent& event);

    CWebPlatform& m_platform;
    CDialogEvents& m_events;
    int m_nHandle;
    DialogBaseUnits m_baseUnits;
    std::vector<std::pair<int, std::string>> m_texts;  // every control's id and text, template order
    std::optional<int> m_result;
};
