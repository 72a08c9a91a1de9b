// Putting the drawings for the dialog's ratio into its picture controls.
#include "platform/win32/Win32DialogPictures.h"

#include <algorithm>

#include "framework/Platform.h"
#include "platform/win32/Win32ResourceIds.h"

namespace {

// The icon's size in view pixels, the size of its 1x drawing.
constexpr int IconSize = 32;

bool IsPicture(const DialogControl& control) {
    return control.kind == ControlKind::Icon || control.kind == ControlKind::Bitmap;
}

// The dialog's picture statics in template order: the dialog manager makes the controls in that
// order, each below the ones before.
std::vector<HWND> PictureControls(HWND dialog) {
    std::vector<HWND> found;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        ::GetClassNameW(child, name, static_cast<int>(std::size(name)));
        const auto type = static_cast<UINT>(::GetWindowLongPtrW(child, GWL_STYLE)) & SS_TYPEMASK;
        if (::lstrcmpiW(name, L"Static") == 0 && (type == SS_BITMAP || type == SS_ICON)) {
            found.push_back(child);
        }
    }
    return found;
}

// The control at its own corner, the size of its picture.
void FitTo(HWND control, int width, int height) {
    ::SetWindowPos(control, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

CDialogPictures::~CDialogPictures() {
    for (const HBITMAP bitmap : m_bitmaps) {
        ::DeleteObject(bitmap);
    }
    for (const HICON icon : m_icons) {
        ::DestroyIcon(icon);
    }
}

void CDialogPictures::Show(HWND dialog, const DialogTemplate& dialogTemplate, int ratio) {
    ratio = std::clamp(ratio, 1, LargestDrawnRatio);
    std::vector<const DialogControl*> pictures;
    for (const DialogControl& control : dialogTemplate.controls) {
        if (IsPicture(control)) {
            pictures.push_back(&control);
        }
    }
    const std::vector<HWND> controls = PictureControls(dialog);
    if (controls.size() != pictures.size()) {
        return;  // not the window of this template: its own pictures stay
    }
    const HINSTANCE module = ::GetModuleHandleW(nullptr);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& picture = *pictures[i];
        if (picture.kind == ControlKind::Bitmap) {
            const auto bitmap = static_cast<HBITMAP>(::LoadImageW(
                module, MAKEINTRESOURCEW(BitmapResourceId(picture.image, ratio)), IMAGE_BITMAP, 0, 0, 0));
            BITMAP size{};
            if (!bitmap || !::GetObjectW(bitmap, sizeof size, &size)) {
                continue;
            }
            m_bitmaps.push_back(bitmap);
            // The template's drawing, loaded by the control, is ours once it hands it back.
            const auto replaced = reinterpret_cast<HGDIOBJ>(
                ::SendMessageW(controls[i], STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
            if (replaced && replaced != bitmap) {
                ::DeleteObject(replaced);
            }
            FitTo(controls[i], size.bmWidth, size.bmHeight);
        } else {
            const int side = IconSize * ratio;
            // The icon file's own image of that size; an icon the control loaded is shared, and
            // stays the system's.
            const auto icon = static_cast<HICON>(
                ::LoadImageW(module, MAKEINTRESOURCEW(picture.image), IMAGE_ICON, side, side, 0));
            if (!icon) {
                continue;
            }
            m_icons.push_back(icon);
            ::SendMessageW(controls[i], STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
            FitTo(controls[i], side, side);
        }
    }
}
