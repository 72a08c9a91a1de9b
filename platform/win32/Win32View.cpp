// Presenting the view's surface, and its mouse and size messages.
#include "platform/win32/Win32View.h"

#include <algorithm>

#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32WindowProc.h"

namespace {

constexpr wchar_t ViewClass[] = L"PrismelView";

HINSTANCE Module() { return ::GetModuleHandleW(nullptr); }

// The view pixel a device pixel lies in, rounding down also left of and above the view, where a
// held button's moves and release still arrive.
int ToViewPixel(int device, int ratio) { return device >= 0 ? device / ratio : -((-device + ratio - 1) / ratio); }

}  // namespace

CWin32View::CWin32View(CViewEvents& events, HWND frame) : m_pEvents(&events) {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        // Double clicks come as their own message, which the view ignores: the second press of
        // a double click is no click of its own.
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = PeerWindowProc<CWin32View>;
        windowClass.hInstance = Module();
        windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = ViewClass;
        return ::RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    m_hWnd = ::CreateWindowExW(WS_EX_CLIENTEDGE, ViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame,
                               nullptr, Module(), this);
}

CWin32View::~CWin32View() {
    m_pEvents = nullptr;
    if (m_hWnd) {
        ::DestroyWindow(m_hWnd);
    }
}

CSize CWin32View::GetClientSize() const {
    RECT client{};
    if (m_hWnd) {
        ::GetClientRect(m_hWnd, &client);
    }
    const int ratio = GetDevicePixelRatio();
    return {client.right / ratio, client.bottom / ratio};
}

int CWin32View::GetDevicePixelRatio() const { return RatioOfDpi(WindowDpi(m_hWnd)); }

// Drawn through the window's own DC at once, so an immediate draw shows before the handler that
// made it returns, without waiting for a paint message.
void CWin32View::Present(const CRect& rect) {
    if (!m_hWnd || !m_pEvents || rect.IsEmpty()) {
        return;
    }
    const int ratio = m_pEvents->Pixels().Ratio();
    const RECT device{rect.left * ratio, rect.top * ratio, rect.right * ratio, rect.bottom * ratio};
    const HDC dc = ::GetDC(m_hWnd);
    Paint(dc, device);
    ::ReleaseDC(m_hWnd, dc);
}

void CWin32View::Paint(HDC dc, const RECT& rect) const {
    const CPixelSurface* surface = m_pEvents ? &m_pEvents->Pixels() : nullptr;
    RECT drawn{};
    if (surface && surface->Data()) {
        const int ratio = surface->Ratio();
        const RECT whole{0, 0, surface->Width() * ratio, surface->Height() * ratio};
        ::IntersectRect(&drawn, &rect, &whole);
    }
    if (!::IsRectEmpty(&drawn)) {
        // A top-down DIB of just the rows drawn, straight from the surface's memory: its pixels
        // are already the 32-bit BI_RGB layout.
        const int rows = drawn.bottom - drawn.top;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = surface->Stride();
        info.bmiHeader.biHeight = -rows;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        const Pixel* first = surface->Data() + static_cast<std::size_t>(drawn.top) * static_cast<std::size_t>(surface->Stride());
        ::SetDIBitsToDevice(dc, drawn.left, drawn.top, static_cast<DWORD>(drawn.right - drawn.left),
                            static_cast<DWORD>(rows), drawn.left, 0, 0, static_cast<UINT>(rows), first, &info,
                            DIB_RGB_COLORS);
    }
    // Only while the surface lags behind a larger window: the board's grey, never garbage.
    const HRGN uncovered = ::CreateRectRgnIndirect(&rect);
    const HRGN covered = ::CreateRectRgnIndirect(&drawn);
    ::CombineRgn(uncovered, uncovered, covered, RGN_DIFF);
    const Pixel grey = CPixelSurface::Background;
    const HBRUSH brush = ::CreateSolidBrush(RGB((grey >> 16) & 0xff, (grey >> 8) & 0xff, grey & 0xff));
    ::FillRgn(dc, uncovered, brush);
    ::DeleteObject(brush);
    ::DeleteObject(covered);
    ::DeleteObject(uncovered);
}

void CWin32View::Mouse(MouseButton button, bool down, LPARAM lParam) {
    const int ratio = GetDevicePixelRatio();
    const CPoint point{ToViewPixel(static_cast<short>(LOWORD(lParam)), ratio),
                       ToViewPixel(static_cast<short>(HIWORD(lParam)), ratio)};
    if (down) {
        ::SetCapture(m_hWnd);  // the release comes here even off the view
        m_pEvents->OnMouseDown(button, point);
    } else {
        m_pEvents->OnMouseUp(button, point);
        if (m_pEvents && ::GetCapture() == m_hWnd && !(::GetKeyState(VK_LBUTTON) & 0x8000) &&
            !(::GetKeyState(VK_RBUTTON) & 0x8000)) {
            ::ReleaseCapture();
        }
    }
}

LRESULT CWin32View::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = ::BeginPaint(m_hWnd, &paint);
        Paint(dc, paint.rcPaint);
        ::EndPaint(m_hWnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;  // every paint covers all it repaints
    case WM_SIZE:
        m_nReportedRatio = GetDevicePixelRatio();
        m_pEvents->OnSize();
        return 0;
    case WM_DPICHANGED_AFTERPARENT:
        // A new ratio without a new size still needs the surface drawn again.
        if (GetDevicePixelRatio() != m_nReportedRatio) {
            m_nReportedRatio = GetDevicePixelRatio();
            m_pEvents->OnSize();
            ::InvalidateRect(m_hWnd, nullptr, FALSE);
        }
        return 0;
    case WM_LBUTTONDOWN:
        Mouse(MouseButton::Left, true, lParam);
        return 0;
    case WM_LBUTTONUP:
        Mouse(MouseButton::Left, false, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        Mouse(MouseButton::Right, true, lParam);
        return 0;
    case WM_RBUTTONUP:
        Mouse(MouseButton::Right, false, lParam);
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}
