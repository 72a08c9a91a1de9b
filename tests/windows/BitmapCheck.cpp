// Every bitmap of res/pictures.qrc at 1x, 2x and 3x is a BITMAP resource under the backend's id,
// a 32-bit BI_RGB DIB, bottom-up, whose pixels are the PNG's, straight alpha in the 4th byte.
#include "ResourceCheck.h"
#include "platform/win32/Win32ResourceIds.h"
#include "tools/rcgen/PictureTable.h"

#include "platform/win32/Win32Api.h"

#include <exception>
#include <memory>

#include <stb_image.h>

namespace {

void CheckPixels(const BITMAPINFOHEADER& header, const PictureFile& picture, const std::string& where) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> png(
        stbi_load(picture.png.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
    Check(png != nullptr, where + ": its PNG decodes");
    if (!png) {
        return;
    }
    Check(header.biWidth == width && header.biHeight == height, where + " is " + std::to_string(header.biWidth) +
                                                                    " by " + std::to_string(header.biHeight) +
                                                                    " like its PNG, rows bottom-up");
    if (header.biWidth != width || header.biHeight != height) {
        return;
    }
    const auto* dib = reinterpret_cast<const BYTE*>(&header) + header.biSize;
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = dib + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const stbi_uc* want = png.get() + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4;
            const BYTE* got = row + 4 * x;
            wrong += got[0] == want[2] && got[1] == want[1] && got[2] == want[0] && got[3] == want[3] ? 0 : 1;
        }
    }
    Check(wrong == 0, where + ": every pixel is the PNG's (" + std::to_string(wrong) + " differ)");
}

void CheckBitmap(const PictureFile& picture) {
    const UINT id = BitmapResourceId(picture.bitmap, picture.ratio);
    const std::string where = "bitmap " + std::to_string(picture.bitmap) + " at " + std::to_string(picture.ratio) +
                              "x (resource " + std::to_string(id) + ")";
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_BITMAP);
    Check(found != nullptr, where + " present");
    if (found == nullptr) {
        return;
    }
    const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, found)));
    Check(header->biSize == sizeof(BITMAPINFOHEADER) && header->biPlanes == 1 && header->biBitCount == 32 &&
              header->biCompression == BI_RGB && header->biClrUsed == 0,
          where + " is a 32-bit BI_RGB DIB");
    CheckPixels(*header, picture, where);

    // The loader takes it as it stands, four bytes a pixel.
    const auto bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info{};
    Check(bitmap != nullptr && GetObjectW(bitmap, sizeof info, &info) == sizeof info && info.bmBitsPixel == 32,
          where + " loads as a 32-bit DIB section");
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
}

}  // namespace

void CheckBitmaps() {
    try {
        for (const PictureFile& picture : ReadPictureTable(ResourceFolder() + "/pictures.qrc")) {
            CheckBitmap(picture);
        }
    } catch (const std::exception& error) {
        Check(false, std::string("the picture table: ") + error.what());
    }
}
