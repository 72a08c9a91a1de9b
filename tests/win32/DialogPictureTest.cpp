// The dialogs' pictures on Win32 at the screen's ratio, by the rule the Qt dialogs keep
// (tests/dialogs/LayoutChecks.cpp): each picture's top-left corner where the template puts it in
// the dialog's own units, at the size of its drawing for the ratio, showing that drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/Platform.h"
#include "platform/win32/Win32Bitmaps.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"
#include "tests/win32/Win32Driving.h"
#include "tests/win32/Win32Program.h"

namespace {

constexpr int IconSize = 32;  // the icon's 1x drawing

// The dialog's picture statics, in the order the dialog manager made them: the template's.
std::vector<HWND> PictureStatics(HWND dialog) {
    std::vector<HWND> found;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        // The static's type is a number in the low style bits, not a set of flags, so it is masked
        // out and compared whole.
        const auto type = static_cast<UINT>(::GetWindowLongPtrW(child, GWL_STYLE)) & SS_TYPEMASK;
        if (type == SS_BITMAP || type == SS_ICON) {
            found.push_back(child);
        }
    }
    return found;
}

// The window rectangle comes in screen coordinates. Mapping it as two points, its corners, gives
// the dialog's client coordinates, the same ones that MapDialogRect's results are compared in.
RECT RectInDialog(HWND dialog, HWND control) {
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// What the control paints, through WM_PRINTCLIENT into a 32-bit bitmap, opaque.
CPixels Painted(HWND control) {
    RECT client{};
    ::GetClientRect(control, &client);
    CPixels pixels{client.right, client.bottom, {}};
    BITMAPINFO info{};
    // The negative height asks for rows from the top down, the order CPixels keeps them in. At 32
    // bits a pixel the rows have no padding, so the whole picture can be copied in one block.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), pixels.width, -pixels.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HDC memory = ::CreateCompatibleDC(nullptr);
    const HBITMAP target = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!target) {
        ::DeleteDC(memory);
        // An empty picture equals no drawing that passed the caller's IsNull check, so a failed
        // bitmap shows as a failed comparison.
        return {};
    }
    // The previous bitmap is kept to be selected back before the clean-up, since GDI does not
    // delete a bitmap that is still selected into a device context.
    const HGDIOBJ old = ::SelectObject(memory, target);
    ::SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    ::GdiFlush();
    // The bits are read only after GdiFlush, because GDI may batch its drawing and the memory
    // could still lack it.
    pixels.data.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    std::memcpy(pixels.data.data(), bits, pixels.data.size() * sizeof(Pixel));
    // GDI drawing does not reliably set the fourth byte, so it is forced to 0xff here, as it is in
    // the expected picture, and only the colours decide.
    for (Pixel& pixel : pixels.data) {
        pixel |= 0xff000000u;
    }
    ::SelectObject(memory, old);
    ::DeleteObject(target);
    ::DeleteDC(memory);
    return pixels;
}

// The width of the image that the icon file of resource id holds for a side of size.
int IconImageWidth(UINT id, int size) {
    // The group resource is a directory of images. The lookup names the one that Windows would
    // pick for this size, and that image's own header gives its width. A missing resource gives 0,
    // which matches no expected side.
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const HRSRC group = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_GROUP_ICON);
    const HGLOBAL directory = group ? ::LoadResource(module, group) : nullptr;
    if (!directory) {
        return 0;
    }
    // The lookup returns the best fit, not necessarily an exact one: asked for 64 where the
    // largest image is 32, it would still name an image. Hence the width is read from the image
    // itself.
    const int image = ::LookupIconIdFromDirectoryEx(static_cast<PBYTE>(::LockResource(directory)), TRUE, size,
                                                    size, LR_DEFAULTCOLOR);
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(image), RT_ICON);
    const HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    // The resource must hold at least a whole header before one is copied out of it.
    if (!loaded || ::SizeofResource(module, found) < sizeof(BITMAPINFOHEADER)) {
        return 0;
    }
    BITMAPINFOHEADER header{};
    std::memcpy(&header, ::LockResource(loaded), sizeof header);
    return header.biWidth;
}

// Template entries and the dialog's statics are paired by position, so both lists must keep the
// template's order. The function returns void because the ASSERT macros leave it with a plain
// return.
void ExpectPicturesDrawnFor(HWND dialog, const DialogTemplate& dialogTemplate, int ratio) {
    std::vector<const DialogControl*> pictures;
    for (const DialogControl& control : dialogTemplate.controls) {
        if (control.kind == ControlKind::Bitmap || control.kind == ControlKind::Icon) {
            pictures.push_back(&control);
        }
    }
    const std::vector<HWND> statics = PictureStatics(dialog);
    // Equal counts are needed before the loop, which uses one index for both lists.
    ASSERT_EQ(statics.size(), pictures.size());
    for (std::size_t i = 0; i < statics.size(); ++i) {
        const DialogControl& picture = *pictures[i];
        SCOPED_TRACE(testing::Message() << "picture of resource " << picture.image);
        // The template's dialog units become pixels through the dialog's own font. Only the left
        // and top are checked against this rectangle; the size must follow the drawing, not the
        // template's scaled cx and cy.
        RECT place{picture.x, picture.y, picture.x + picture.cx, picture.y + picture.cy};
        ::MapDialogRect(dialog, &place);
        const RECT shown = RectInDialog(dialog, statics[i]);
        EXPECT_EQ(shown.left, place.left);
        EXPECT_EQ(shown.top, place.top);
        if (picture.kind == ControlKind::Bitmap) {
            const CPixels drawn = LoadBitmapResource(picture.image, ratio);
            ASSERT_FALSE(drawn.IsNull());
            EXPECT_EQ(shown.right - shown.left, drawn.width);
            EXPECT_EQ(shown.bottom - shown.top, drawn.height);
            // Painted returns opaque pixels, so the drawing's alpha is set to 0xff as well before
            // the two are compared.
            CPixels opaque = drawn;
            for (Pixel& pixel : opaque.data) {
                pixel |= 0xff000000u;
            }
            EXPECT_TRUE(Painted(statics[i]) == opaque) << "does not show the drawing for ratio " << ratio;
        } else {
            // At ratio 2 the icon must be 64 pixels a side, both as a control and as the image
            // inside it.
            const int side = IconSize * ratio;
            EXPECT_EQ(shown.right - shown.left, side);
            EXPECT_EQ(shown.bottom - shown.top, side);
            // Shown from an image of its own size, not enlarged from a smaller one.
            EXPECT_EQ(IconImageWidth(picture.image, side), side);
            // GetIconInfo hands over copies of the icon's bitmaps, which the caller has to delete;
            // the icon itself stays with the control. The width check is an EXPECT, so the
            // deletions below run even when it fails.
            ICONINFO info{};
            const auto icon = reinterpret_cast<HICON>(::SendMessageW(statics[i], STM_GETIMAGE, IMAGE_ICON, 0));
            ASSERT_TRUE(icon && ::GetIconInfo(icon, &info));
            // A monochrome icon has no colour bitmap. Its mask serves instead, being double only
            // in height, so the width still tells the side.
            BITMAP colour{};
            ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
            EXPECT_EQ(colour.bmWidth, side);
            ::DeleteObject(info.hbmColor);
            ::DeleteObject(info.hbmMask);
        }
    }
}

TEST(DialogPictures, MarblesAndIconAreTheDrawingsForTheRatioAtTheirTemplateCorners) {
    Win32Program program;
    ASSERT_TRUE(program.Start());
    const HWND frame = program.Frame();
    Settle();
    // Above the largest drawn ratio there is no drawing to compare with, so the expected pictures
    // stop at that ratio.
    const int ratio = std::min(ExpectedRatio(), LargestDrawnRatio);
    const struct {
        const wchar_t* menu;
        const wchar_t* item;
        UINT dialog;
    } dialogs[] = {{L"Options", L"Marble number", IDD_MARBLE_SETUP}, {L"Help", L"About Prismel...", IDD_ABOUTBOX}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(testing::Message() << "dialog " << d.dialog);
        // The first callable opens the dialog and the second runs while it is up. An ASSERT that
        // fails inside ExpectPicturesDrawnFor leaves only that function, so OK is still pressed
        // and the modal loop can end.
        EXPECT_TRUE(WhileModal([&] { Choose(frame, FindCommand(frame, d.menu, d.item)); },
                               [&](HWND dialog) {
                                   ExpectPicturesDrawnFor(dialog, LoadDialogTemplate(d.dialog), ratio);
                                   PressButton(dialog, IDOK);
                               }));
    }
}

}  // namespace
