// A frame window: a menu bar, accelerator keys, an optional status bar and one view as its
// client area. It routes every command to the view, then the view's document, then itself, then
// the application, after asking the command's enabling.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/CmdTarget.h"
#include "framework/Menu.h"
#include "framework/Platform.h"
#include "framework/WindowStyles.h"

class CDocument;
class CStatusBar;
class CView;

class CFrameWnd : public CCmdTarget, private CFrameEvents {
public:
    CFrameWnd();
    ~CFrameWnd() override;
    CFrameWnd(const CFrameWnd&) = delete;
    CFrameWnd& operator=(const CFrameWnd&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    // Makes the window: PreCreateWindow may change the proposed style; then the title, menu,
    // accelerator table and icon of resource id nIDResource; then OnCreate. Returns false when
    // PreCreateWindow or OnCreate refuses; the caller then deletes the frame.
    bool LoadFrame(UINT nIDResource, UINT defaultStyle, CCreateContext* context);
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    // Returns 0, or -1 to refuse creation. The base makes the view that cs->lpCreateParams names.
    virtual int OnCreate(CREATESTRUCT* cs);

    // Lays out the menu bar, the client area and the status bar again, at once.
    void RecalcLayout();
    // Gives the view a client area of size pixels, as far as the screen allows.
    void ResizeView(CSize size);
    // Gives the view its initial update, as after creation or a reopened file.
    void InitialUpdateFrame();
    void ShowWindow();

    CView* GetActiveView() const { return m_pViewActive.get(); }
    CDocument* GetActiveDocument() const;
    // The menu bar; null when the frame has no menu.
    CMenu* GetMenu() { return m_bHasMenu ? &m_menu : nullptr; }
    UINT GetStyle() const { return m_dwStyle; }
    const std::string& GetTitle() const { return m_strTitle; }
    CFramePeer* GetPeer() const { return m_pPeer.get(); }

    // Pane 0 of the message bar.
    void SetMessageText(const std::string& text);
    void SetMessageText(UINT id);
    CStatusBar* GetMessageBar() const { return m_pMessageBar; }
    void SetMessageBar(CStatusBar* bar) { m_pMessageBar = bar; }

    // Routes command id from a menu item or an accelerator; a disabled command is dropped.
    void OnCommand(UINT id) override;
    // Asks the route for the state of ui's command.
    void OnUpdateCmdUI(CCmdUI& ui);
    // The caption: the frame's title, after the document's when the style has FWS_ADDTOTITLE.
    void OnUpdateFrameTitle();

private:
    CMenuItemState OnUpdateMenuItem(UINT id) override;
    void OnMenuSelect(UINT id) override;
    void OnClose() override;
    bool CreateView(CCreateContext* context);
    std::array<CCmdTarget*, 4> CommandRoute();

    UINT m_dwStyle = 0;
    std::string m_strTitle;
    std::unique_ptr<CFramePeer> m_pPeer;
    CMenu m_menu;
    bool m_bHasMenu = false;
    CStatusBar* m_pMessageBar = nullptr;
    CCmdTarget* m_pApp = nullptr;  // last on the command route
    // Last, so it goes first: the view's window lives inside the frame's.
    std::unique_ptr<CView> m_pViewActive;
};
