// The frame's window: its creation, menus, keys, status panes, the view's place and the fit.
#include "platform/win32/Win32Frame.h"

#include <algorithm>

#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Styles.h"
#include "platform/win32/Win32Text.h"
#include "platform/win32/Win32View.h"
#include "platform/win32/Win32WindowProc.h"

namespace {

constexpr wchar_t FrameClass[] = L"PrismelFrame";

std::vector<CWin32Frame*>& LiveFrames() {
    static std::vector<CWin32Frame*> frames;
    return frames;
}

HINSTANCE Module() { return ::GetModuleHandleW(nullptr); }

void RegisterFrameClass(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = Module();
        windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = FrameClass;
        return ::RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

DWORD WindowStyleOf(UINT layerStyle) {
    const FrameDecorations decorations = DecorationsOf(layerStyle);
    // Children are left out of the frame's painting: the view paints every pixel of its own.
    DWORD style = WS_OVERLAPPED | WS_CLIPCHILDREN;
    style |= decorations.caption ? WS_CAPTION : 0;
    style |= decorations.systemMenu ? WS_SYSMENU : 0;
    style |= decorations.minimizeBox ? WS_MINIMIZEBOX : 0;
    style |= decorations.maximizeBox ? WS_MAXIMIZEBOX : 0;
    style |= decorations.sizingBorder ? WS_THICKFRAME : 0;
    return style;
}

SIZE WindowSizeOver(HWND window) {
    RECT outer{};
    RECT inner{};
    ::GetWindowRect(window, &outer);
    ::GetClientRect(window, &inner);
    return {(outer.right - outer.left) - inner.right, (outer.bottom - outer.top) - inner.bottom};
}

}  // namespace

bool TranslateFrameAccelerators(MSG& msg) {
    return std::any_of(LiveFrames().begin(), LiveFrames().end(),
                       [&msg](const CWin32Frame* frame) { return frame->TranslateAccelerator(msg); });
}

CWin32Frame::CWin32Frame(CFrameEvents& events, UINT style) : m_pEvents(&events) {
    RegisterFrameClass(PeerWindowProc<CWin32Frame>);
    m_hWnd = ::CreateWindowExW(0, FrameClass, L"", WindowStyleOf(style), CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Module(), this);
    LiveFrames().push_back(this);
}

CWin32Frame::~CWin32Frame() {
    m_pEvents = nullptr;
    std::erase(LiveFrames(), this);
    if (m_hWnd) {
        ::DestroyWindow(m_hWnd);  // and the menu, the status bar and whatever view is left
    }
    for (HICON icon : {m_hBigIcon, m_hSmallIcon}) {
        if (icon) {
            ::DestroyIcon(icon);
        }
    }
    if (m_hAccelerators) {
        ::DestroyAcceleratorTable(m_hAccelerators);
    }
}

void CWin32Frame::SetTitle(const std::string& title) { ::SetWindowTextW(m_hWnd, Widen(title).c_str()); }

void CWin32Frame::SetIcon(UINT id) {
    const auto load = [id](int widthMetric, int heightMetric) {
        return static_cast<HICON>(::LoadImageW(Module(), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                               ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                               LR_DEFAULTCOLOR));
    };
    if (HICON big = load(SM_CXICON, SM_CYICON)) {
        ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
        if (m_hBigIcon) {
            ::DestroyIcon(m_hBigIcon);
        }
        m_hBigIcon = big;
    }
    if (HICON small = load(SM_CXSMICON, SM_CYSMICON)) {
        ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
        if (m_hSmallIcon) {
            ::DestroyIcon(m_hSmallIcon);
        }
        m_hSmallIcon = small;
    }
}

// The menu comes from the resource script under the table's id; the table itself is the
// script's source and is not read here.
void CWin32Frame::SetMenu(const MenuResource& menu) {
    HMENU loaded = ::LoadMenuW(Module(), MAKEINTRESOURCEW(menu.id));
    if (!loaded) {
        return;
    }
    HMENU old = ::GetMenu(m_hWnd);
    ::SetMenu(m_hWnd, loaded);
    if (old) {
        ::DestroyMenu(old);
    }
    m_hMenu = loaded;
    Fit();
}

void CWin32Frame::CheckMenuItem(UINT command, bool checked) {
    if (m_hMenu) {
        ::CheckMenuItem(m_hMenu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    }
}

void CWin32Frame::SetAccelerators(const AcceleratorTableResource& table) {
    if (HACCEL loaded = ::LoadAcceleratorsW(Module(), MAKEINTRESOURCEW(table.id))) {
        if (m_hAccelerators) {
            ::DestroyAcceleratorTable(m_hAccelerators);
        }
        m_hAccelerators = loaded;
    }
}

// Only keys for this frame and the windows inside it: not those of another top-level window.
bool CWin32Frame::TranslateAccelerator(MSG& msg) const {
    if (!m_hAccelerators || !msg.hwnd || (msg.hwnd != m_hWnd && !::IsChild(m_hWnd, msg.hwnd))) {
        return false;
    }
    return ::TranslateAcceleratorW(m_hWnd, m_hAccelerators, &msg) != 0;
}

void CWin32Frame::SetStatusPanes(std::span<const CPaneLayout> panes) {
    if (m_hStatusBar) {
        ::DestroyWindow(m_hStatusBar);
    }
    // No size grip: the frame's size belongs to its view.
    m_hStatusBar = ::CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                                     nullptr, Module(), nullptr);
    m_panes.assign(panes.begin(), panes.end());
    m_paneTexts.assign(panes.size(), std::wstring());
    LayOutPanes();
    Fit();
}

void CWin32Frame::SetPaneText(int index, const std::string& text) {
    if (!m_hStatusBar || index < 0 || index >= static_cast<int>(m_panes.size())) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    m_paneTexts[at] = Widen(text);
    if (!(m_panes[at].style & SBPS_STRETCH) && m_panes[at].width <= 0) {
        LayOutPanes();  // a pane as wide as its text moves the panes after it
    }
    const WPARAM flags = (m_panes[at].style & SBPS_NOBORDERS) ? SBT_NOBORDERS : 0;
    ::SendMessageW(m_hStatusBar, SB_SETTEXTW, static_cast<WPARAM>(index) | flags,
                   reinterpret_cast<LPARAM>(m_paneTexts[at].c_str()));
    ::UpdateWindow(m_hStatusBar);
}

// The right edges of the panes: fixed widths in view pixels times the ratio, the stretching
// pane what the others leave of the bar.
void CWin32Frame::LayOutPanes() {
    if (!m_hStatusBar || m_panes.empty()) {
        return;
    }
    const int ratio = Ratio();
    RECT bar{};
    ::GetClientRect(m_hStatusBar, &bar);
    std::vector<int> widths;
    int fixed = 0;
    const HDC dc = ::GetDC(m_hStatusBar);
    const HGDIOBJ oldFont =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(m_hStatusBar, WM_GETFONT, 0, 0)));
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        int width = m_panes[i].width * ratio;
        if (!(m_panes[i].style & SBPS_STRETCH) && m_panes[i].width <= 0) {
            SIZE extent{};
            ::GetTextExtentPoint32W(dc, m_paneTexts[i].c_str(), static_cast<int>(m_paneTexts[i].size()), &extent);
            width = extent.cx + 6 * ratio;
        }
        widths.push_back((m_panes[i].style & SBPS_STRETCH) ? 0 : width);
        fixed += widths.back();
    }
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(m_hStatusBar, dc);
    std::vector<int> rightEdges;
    int edge = 0;
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        edge += (m_panes[i].style & SBPS_STRETCH) ? std::max(0, static_cast<int>(bar.right) - fixed) : widths[i];
        rightEdges.push_back(edge);
    }
    ::SendMessageW(m_hStatusBar, SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        const WPARAM flags = (m_panes[i].style & SBPS_NOBORDERS) ? SBT_NOBORDERS : 0;
        ::SendMessageW(m_hStatusBar, SB_SETTEXTW, i | flags, reinterpret_cast<LPARAM>(m_paneTexts[i].c_str()));
    }
}

std::unique_ptr<CViewPeer> CWin32Frame::CreateView(CViewEvents& events) {
    auto view = std::make_unique<CWin32View>(events, m_hWnd);
    m_hView = view->Window();
    RecalcLayout();
    return view;
}

// The status bar along the bottom at its own height, the view above it over the rest.
void CWin32Frame::RecalcLayout() {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    int statusHeight = 0;
    if (m_hStatusBar) {
        ::SendMessageW(m_hStatusBar, WM_SIZE, 0, 0);
        statusHeight = StatusBarHeight();
        LayOutPanes();
    }
    if (m_hView) {
        ::MoveWindow(m_hView, 0, 0, client.right, std::max(0L, client.bottom - statusHeight), TRUE);
    }
}

void CWin32Frame::Show() {
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    ::UpdateWindow(m_hWnd);
}

void CWin32Frame::FitClientArea(CSize size) {
    m_wanted = CSize{std::max(size.cx, 0), std::max(size.cy, 0)};
    Fit();
}

int CWin32Frame::Ratio() const { return RatioOfDpi(WindowDpi(m_hWnd)); }

int CWin32Frame::StatusBarHeight() const {
    if (!m_hStatusBar) {
        return 0;
    }
    RECT rect{};
    ::GetWindowRect(m_hStatusBar, &rect);
    return rect.bottom - rect.top;
}

// The view's client area gets the size asked for, or as much of it as leaves the whole window
// inside the work area; then the window moves, as little as need be, into that area.
void CWin32Frame::Fit() {
    if (!m_hView || !m_wanted) {
        return;
    }
    const int ratio = Ratio();
    const SIZE viewEdge = WindowSizeOver(m_hView);
    RECT wanted{0, 0, m_wanted->cx * ratio + viewEdge.cx, m_wanted->cy * ratio + viewEdge.cy + StatusBarHeight()};
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE));
    const DWORD extendedStyle = static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE));
    AdjustWindowRectForDpi(wanted, style, m_hMenu != nullptr, extendedStyle, WindowDpi(m_hWnd));
    RECT area{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT now{};
    ::GetWindowRect(m_hWnd, &now);
    const auto place = [&](int width, int height) {
        width = std::min<int>(width, area.right - area.left);
        height = std::min<int>(height, area.bottom - area.top);
        const int left = std::clamp<int>(now.left, area.left, area.right - width);
        const int top = std::clamp<int>(now.top, area.top, area.bottom - height);
        ::SetWindowPos(m_hWnd, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        RecalcLayout();
    };
    int width = wanted.right - wanted.left;
    int height = wanted.bottom - wanted.top;
    place(width, height);
    // A menu bar too long for the width wraps onto a second row, which the adjustment does not
    // foresee: what the view really got decides.
    RECT got{};
    ::GetClientRect(m_hView, &got);
    const int shortBy = m_wanted->cy * ratio - got.bottom;
    const int narrowBy = m_wanted->cx * ratio - got.right;
    if (shortBy > 0 || narrowBy > 0) {
        place(width + std::max(narrowBy, 0), height + std::max(shortBy, 0));
    }
}

void CWin32Frame::UpdatePopup(HMENU popup) {
    const int count = ::GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        const UINT id = ::GetMenuItemID(popup, i);
        if (id == 0 || id == static_cast<UINT>(-1)) {
            continue;  // a separator or a submenu
        }
        const CMenuItemState state = m_pEvents->OnUpdateMenuItem(id);
        ::EnableMenuItem(popup, static_cast<UINT>(i), MF_BYPOSITION | (state.enabled ? MF_ENABLED : MF_GRAYED));
        ::CheckMenuItem(popup, static_cast<UINT>(i), MF_BYPOSITION | (state.checked ? MF_CHECKED : MF_UNCHECKED));
    }
}

void CWin32Frame::NoteHighlight(UINT command) {
    if (command == m_nHighlighted) {
        return;
    }
    m_nHighlighted = command;
    m_pEvents->OnMenuSelect(command);
}

LRESULT CWin32Frame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // From the menu (0) or an accelerator (1); the status bar notifies nothing the frame asks.
        if (lParam == 0) {
            m_pEvents->OnCommand(LOWORD(wParam));  // the layer drops a disabled command itself
            return 0;
        }
        break;
    case WM_INITMENUPOPUP:
        if (!HIWORD(lParam)) {  // not the system menu
            UpdatePopup(reinterpret_cast<HMENU>(wParam));
        }
        return 0;
    case WM_MENUSELECT: {
        const UINT flags = HIWORD(wParam);
        const bool closed = flags == 0xFFFF && lParam == 0;
        const bool command = !closed && !(flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU));
        NoteHighlight(command ? LOWORD(wParam) : 0);
        return 0;
    }
    case WM_EXITMENULOOP:
        NoteHighlight(0);
        return 0;
    case WM_CLOSE:
        m_pEvents->OnClose();  // the frame decides, and takes the window away itself
        return 0;
    case WM_SIZE:
        RecalcLayout();
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        ::SetWindowPos(m_hWnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (m_hStatusBar) {
            ::SendMessageW(m_hStatusBar, WM_SETFONT, 0, TRUE);
        }
        Fit();
        if (m_hView) {
            ::SendMessageW(m_hView, WM_DPICHANGED_AFTERPARENT, 0, 0);
        }
        return 0;
    }
    default:
        break;
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}
