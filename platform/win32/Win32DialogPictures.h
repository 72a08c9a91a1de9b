// A dialog's pictures drawn for its screen. The resource script's static controls name the 1x
// drawings, which the dialog manager loads; these take their place with the drawing for the
// dialog's ratio, as the board takes its pictures.
#pragma once

#include <vector>

#include "framework/DialogTemplate.h"
#include "platform/win32/Win32Api.h"

class CDialogPictures {
public:
    CDialogPictures() = default;
    // Frees what Show loaded; the dialog's window must be gone by then.
    ~CDialogPictures();
    CDialogPictures(const CDialogPictures&) = delete;
    CDialogPictures& operator=(const CDialogPictures&) = delete;

    // Every picture control of dialogTemplate, among dialog's children, shows its image as drawn
    // for ratio, at the size of that drawing and at the corner the template gives it.
    void Show(HWND dialog, const DialogTemplate& dialogTemplate, int ratio);

private:
    std::vector<HBITMAP> m_bitmaps;
    std::vector<HICON> m_icons;
};
