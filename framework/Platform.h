// The portable layer reaches the toolkit only through this interface, so that the game, its
// windows and its dialogs are written once and each platform is a thin backend beneath them.
//
// Terminology: a peer is the toolkit's half of one of the layer's windows (the frame, its view, a
// dialog). The layer's half owns its peer and hears what happens to the window through the
// matching events interface, which it implements. Calls go down through peers, events come up;
// a peer never calls into the game except through its events.
//
// Modal windows (a dialog's ShowModal, ShowMessageBox, PromptFileName) never block the thread
// on the layer's behalf. Each call takes a completion, which the platform calls exactly once
// with the window's result: either before the call returns, from a modal loop of its own that
// keeps the window's owner from taking input, or later, from its event loop, after the call has
// returned and with the owner's input dropped until then. Either way it is called from the
// platform's loop, never from inside a call the layer made to end the window (EndModal). Quit
// ends every modal window: a completion still pending is then dropped, never called (dropping
// it destroys the handlers that wait on it); one a platform's own modal loop was running may be
// called once with the cancel result as that loop ends, before Run returns. No completion runs
// after Run has returned.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "framework/DialogTemplate.h"
#include "framework/FileDialog.h"
#include "framework/PixelSurface.h"
#include "framework/Resources.h"
#include "framework/Task.h"
#include "framework/Types.h"

enum class MouseButton { Left, Right };

// What the view's window tells the view. Points are view pixels, the origin at the client area's
// top-left corner; on a screen of ratio device pixels per view pixel a point names the view
// pixel that the cursor lies in.
class CViewEvents {
public:
    virtual void OnMouseDown(MouseButton button, CPoint point) = 0;
    virtual void OnMouseUp(MouseButton button, CPoint point) = 0;
    // The client area changed its size or its device pixel ratio.
    virtual void OnSize() = 0;
    // The pixels the window shows. They are always current: the view draws before it presents.
    virtual const CPixelSurface& Pixels() const = 0;

protected:
    ~CViewEvents() = default;
};

class CViewPeer {
public:
    virtual ~CViewPeer() = default;
    virtual CSize GetClientSize() const = 0;
    // Device pixels per view pixel, a whole number of at least 1.
    virtual int GetDevicePixelRatio() const = 0;
    // Puts rect (view pixels) of Pixels() on the screen before it returns.
    virtual void Present(const CRect& rect) = 0;
};

struct CMenuItemState {
    bool enabled = true;
    bool checked = false;
};

// Status-bar pane styles.
inline constexpr UINT SBPS_NORMAL = 0;           // a sunken border, a fixed width
inline constexpr UINT SBPS_NOBORDERS = 1u << 0;  // no border
inline constexpr UINT SBPS_STRETCH = 1u << 1;    // takes the width the other panes leave

// A status-bar pane: SBPS_ style bits, and its width in view pixels. A stretching pane takes
// whatever the others leave; any other of width 0 is as wide as its text.
struct CPaneLayout {
    UINT style = 0;
    int width = 0;
};

// What the frame's window tells the frame.
class CFrameEvents {
public:
    // A menu item was chosen or an accelerator pressed. Disabled commands come here too, by key.
    virtual void OnCommand(UINT id) = 0;
    // Asked for every item of a menu as it opens.
    virtual CMenuItemState OnUpdateMenuItem(UINT id) = 0;
    // The item highlighted in an open menu, enabled or not; 0 when none is, or the menu closed.
    virtual void OnMenuSelect(UINT id) = 0;
    // The close box, or Close on the system menu.
    virtual void OnClose() = 0;

protected:
    ~CFrameEvents() = default;
};

class CFramePeer {
public:
    virtual ~CFramePeer() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // The window's icon: icon resource id, as the platform keeps its pictures.
    virtual void SetIcon(UINT id) = 0;
    virtual void SetMenu(const MenuResource& menu) = 0;
    virtual void CheckMenuItem(UINT command, bool checked) = 0;
    virtual void SetAccelerators(const AcceleratorTableResource& table) = 0;
    // Makes the status bar along the bottom with these panes, each empty.
    virtual void SetStatusPanes(std::span<const CPaneLayout> panes) = 0;
    // 0 <= index < the number of panes. The pane is redrawn before the call returns.
    virtual void SetPaneText(int index, const std::string& text) = 0;
    // The client area's one view; the frame makes it once.
    virtual std::unique_ptr<CViewPeer> CreateView(CViewEvents& events) = 0;
    // Sizes the window so that its view's client area is size, keeping its position; but never
    // beyond the screen's available area, where the view gets what is left and the menu and the
    // status bar stay in sight.
    virtual void FitClientArea(CSize size) = 0;
    // Lays out the menu bar, the view and the status bar again, at once.
    virtual void RecalcLayout() = 0;
    virtual void Show() = 0;
};

// What a dialog's window tells the dialog.
class CDialogEvents {
public:
    // A push button was pressed: its id. Enter is IDOK; Escape and the close box are IDCANCEL.
    virtual void OnCommand(int id) = 0;
    // A scroll bar's notification: its control id, an SB_ code and the thumb's position.
    virtual void OnScroll(int id, UINT code, UINT position) = 0;

protected:
    ~CDialogEvents() = default;
};

// A dialog's window with its controls, made from a template in template order. A held arrow of
// a scroll bar repeats its notification at the platform's own rate.
class CDialogPeer {
public:
    virtual ~CDialogPeer() = default;
    // The dialog font's base units, which turn the template's dialog units into pixels.
    virtual DialogBaseUnits GetBaseUnits() const = 0;
    virtual bool HasItem(int id) const = 0;
    // The text of control id, the first in template order when several share it.
    virtual void SetItemText(int id, const std::string& text) = 0;
    virtual std::string GetItemText(int id) const = 0;
    virtual void SetFocus(int id) = 0;
    // Shows the dialog modally, centred over its owner; done gets EndModal's result.
    virtual void ShowModal(CCompletion<int> done) = 0;
    // Ends the modal run with result; done is called once the platform's loop has its turn.
    virtual void EndModal(int result) = 0;
};

// The toolkit itself: the message loop, the windows, the modal boxes and the pictures.
class CPlatform {
public:
    virtual ~CPlatform() = default;
    // Runs the message loop until Quit; returns Quit's status. A platform whose loop cannot
    // block (the page's) runs it from its entry point instead, and never calls Run.
    virtual int Run() = 0;
    // Ends every loop, the modal ones too, once the event being handled is done.
    virtual void Quit(int status) = 0;

    // A top-level window of WindowStyles bits style, not yet shown.
    virtual std::unique_ptr<CFramePeer> CreateFrame(CFrameEvents& events, UINT style) = 0;
    // owner: the frame the dialog belongs to; null for none.
    virtual std::unique_ptr<CDialogPeer> CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                                      CFramePeer* owner) = 0;
    // A modal box over owner (may be null) with an OK button and a warning icon; done gets IDOK.
    virtual void ShowMessageBox(CFramePeer* owner, const std::string& caption, const std::string& text,
                                UINT type, CCompletion<int> done) = 0;
    // The file dialog, modal over owner; done gets the chosen path, or nothing when cancelled.
    virtual void PromptFileName(CFramePeer* owner, const FileDialogRequest& request,
                                CCompletion<std::optional<std::string>> done) = 0;
    // Bitmap resource id as drawn for ratio (1, 2 or 3) device pixels per view pixel; empty when
    // the platform has no such drawing.
    virtual CPixels LoadBitmap(UINT id, int ratio) = 0;
};

// The highest ratio any picture is drawn for: a larger one takes these drawings enlarged.
inline constexpr int LargestDrawnRatio = 3;

// The program's platform, set once by its entry point before the application starts.
void AfxSetPlatform(CPlatform* platform);
CPlatform& AfxGetPlatform();
