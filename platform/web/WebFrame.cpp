// The frame's page parts, built from the layer's tables, and the frame's events from the loop.
#include "platform/web/WebFrame.h"

#include <vector>

#include "platform/web/WebPictures.h"
#include "platform/web/WebSavedFiles.h"
#include "platform/web/WebView.h"

extern "C" {
void prismel_set_caption(const char* text);
void prismel_menu_clear();
void prismel_menu_add_popup(const char* title);
void prismel_menu_add_item(int popup, const char* text, unsigned command);
void prismel_menu_set_state(unsigned command, int enabled, int checked);
void prismel_menu_show(int popup);
void prismel_menu_set_checked(unsigned command, int checked);
void prismel_keys_clear();
void prismel_keys_add(unsigned modifiers, unsigned key, unsigned command);
void prismel_status_clear();
void prismel_status_add_pane(unsigned style, int width);
void prismel_status_set_text(int index, const char* text);
void prismel_frame_show();
}

CWebFrame::CWebFrame(CWebEventLoop& loop, CWebPictures& pictures, CWebSavedFiles& saved, CFrameEvents& events)
    : m_loop(loop), m_pictures(pictures), m_saved(saved), m_events(events) {
    m_loop.SetFrame({
        [this](const WebEvent& event) { OnFrameEvent(event); },
        [this](const WebEvent& event) { OnScreenEvent(event); },
        [this] { Settle(); },
    });
}

CWebFrame::~CWebFrame() {
    m_loop.SetFrame({});
    prismel_menu_clear();
    prismel_keys_clear();
}

void CWebFrame::SetTitle(const std::string& title) { prismel_set_caption(title.c_str()); }

// The page's icon is its favicon, named in the page itself.
void CWebFrame::SetIcon(UINT) {}

void CWebFrame::SetMenu(const MenuResource& menu) {
    m_pMenu = &menu;
    prismel_menu_clear();
    int index = 0;
    for (const PopupResource& popup : menu.popups) {
        prismel_menu_add_popup(popup.title);
        for (const MenuItemResource& item : popup.items) {
            prismel_menu_add_item(index, item.text, item.command);
        }
        ++index;
    }
}

void CWebFrame::CheckMenuItem(UINT command, bool checked) { prismel_menu_set_checked(command, checked ? 1 : 0); }

void CWebFrame::SetAccelerators(const AcceleratorTableResource& table) {
    prismel_keys_clear();
    for (const AcceleratorResource& entry : table.entries) {
        prismel_keys_add(entry.modifiers, entry.key, entry.command);
    }
}

void CWebFrame::SetStatusPanes(std::span<const CPaneLayout> panes) {
    prismel_status_clear();
    for (const CPaneLayout& pane : panes) {
        prismel_status_add_pane(pane.style, pane.width);
    }
}

void CWebFrame::SetPaneText(int index, const std::string& text) { prismel_status_set_text(index, text.c_str()); }

std::unique_ptr<CViewPeer> CWebFrame::CreateView(CViewEvents& events) {
    auto view = std::make_unique<CWebView>(m_pictures, events, [this] { m_pView = nullptr; });
    m_pView = view.get();
    return view;
}

// The view always gets the whole size asked for: where the page is narrower, the view scrolls
// inside it and the menu bar and the status bar stay in sight.
void CWebFrame::FitClientArea(CSize size) {
    if (m_pView) {
        m_pView->SetClientSize(size);
    }
}

// The page lays itself out.
void CWebFrame::RecalcLayout() {}

void CWebFrame::Show() { prismel_frame_show(); }

void CWebFrame::OnFrameEvent(const WebEvent& event) {
    switch (event.kind) {
    case WebEventKind::Command: m_events.OnCommand(static_cast<UINT>(event.a)); break;
    case WebEventKind::MenuOpen: OpenMenu(event.a); break;
    case WebEventKind::MenuSelect: m_events.OnMenuSelect(static_cast<UINT>(event.a)); break;
    case WebEventKind::MouseDown:
    case WebEventKind::MouseUp:
        if (m_pView) {
            m_pView->OnMouse(event);
        }
        break;
    default: break;
    }
}

// Every item is brought up to date as its menu opens, as the desktop's menus are.
void CWebFrame::OpenMenu(int popup) {
    if (!m_pMenu || popup < 0 || static_cast<std::size_t>(popup) >= m_pMenu->popups.size()) {
        return;
    }
    for (const MenuItemResource& item : m_pMenu->popups[static_cast<std::size_t>(popup)].items) {
        if (item.text) {
            const CMenuItemState state = m_events.OnUpdateMenuItem(item.command);
            prismel_menu_set_state(item.command, state.enabled ? 1 : 0, state.checked ? 1 : 0);
        }
    }
    prismel_menu_show(popup);
}

void CWebFrame::OnScreenEvent(const WebEvent& event) {
    if (event.kind == WebEventKind::ArtworkArrived) {
        m_pictures.Arrived(event.a);
    }
    if (m_pView) {
        m_pView->OnScreenChanged();
    }
}

// The view's new size, and the downloads of files written.
void CWebFrame::Settle() {
    if (m_pView) {
        m_pView->SettleSize();
    }
    m_saved.OfferWritten();
}
