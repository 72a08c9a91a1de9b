// A frame window over QMainWindow: a menu bar, accelerator keys, an optional status bar and one
// view as its client area. It routes every command to the view, then the view's document, then
// itself, then the application, after asking the command's enabling.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QMainWindow>

#include "CmdTarget.h"
#include "Menu.h"
#include "WindowStyles.h"

class CDocument;
class CStatusBar;
class CView;
class QFrame;

class CFrameWnd : public QMainWindow, public CCmdTarget {
public:
    CFrameWnd();
    ~CFrameWnd() override;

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
    void RecalcLayout(bool notify = true);
    // Gives view a client area of size pixels: without a sizing border the window then takes
    // exactly the size it needs, with one it grows or shrinks by the difference.
    void ResizeView(CView* view, CSize size);
    // Gives the view its initial update, as after creation or a reopened file. The first frame
    // to get here becomes the application's main window.
    void InitialUpdateFrame();

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view) { m_pViewActive = view; }
    CDocument* GetActiveDocument() const;
    // The menu bar; null when the frame has no menu.
    CMenu* GetMenu() { return m_bHasMenu ? &m_menu : nullptr; }
    UINT GetStyle() const { return m_dwStyle; }

    // Pane 0 of the message bar.
    void SetMessageText(const std::string& text);
    void SetMessageText(UINT id);
    CStatusBar* GetMessageBar() const { return m_pMessageBar; }
    void SetMessageBar(CStatusBar* bar) { m_pMessageBar = bar; }

    // Routes command id from a menu item or an accelerator; a disabled command is dropped.
    void OnCommand(UINT id);
    // Asks the route for the state of ui's command.
    void OnUpdateCmdUI(CCmdUI& ui);
    // The caption: the frame's title, after the document's when the style has FWS_ADDTOTITLE.
    void OnUpdateFrameTitle();

protected:
    bool event(QEvent* event) override;

private:
    CView* CreateView(CCreateContext* context);
    void ApplyStyle(UINT style);
    void LoadAccelTable(UINT id);
    std::array<CCmdTarget*, 4> CommandRoute();

    UINT m_dwStyle = 0;
    std::string m_strTitle;
    CMenu m_menu;
    bool m_bHasMenu = false;
    QFrame* m_pClientEdge = nullptr;  // the sunken edge around the view
    CView* m_pViewActive = nullptr;
    CStatusBar* m_pMessageBar = nullptr;
};
