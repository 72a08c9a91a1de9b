// Reading a BITMAP resource's device-independent pixels: 32-bit BI_RGB with straight alpha in
// the fourth byte, or 24-bit without alpha, rows bottom-up or top-down.
#include "platform/win32/Win32Bitmaps.h"

#include <cstring>

#include "platform/win32/Win32ResourceIds.h"
#include "platform/win32/Win32Api.h"

CPixels LoadBitmapResource(UINT id, int ratio) {
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(BitmapResourceId(id, ratio)), RT_BITMAP);
    const HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const unsigned char*>(::LockResource(loaded)) : nullptr;
    const DWORD size = found ? ::SizeofResource(module, found) : 0;
    if (!bytes || size < sizeof(BITMAPINFOHEADER)) {
        return {};
    }
    BITMAPINFOHEADER header{};
    std::memcpy(&header, bytes, sizeof header);
    const int bits = header.biBitCount;
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biCompression != BI_RGB || (bits != 32 && bits != 24)) {
        return {};
    }
    const int width = header.biWidth;
    const bool topDown = header.biHeight < 0;
    const int height = topDown ? -header.biHeight : header.biHeight;
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) / 8 + 3) & ~std::size_t{3};
    const std::size_t offset = header.biSize + header.biClrUsed * sizeof(RGBQUAD);
    if (offset + rowBytes * static_cast<std::size_t>(height) > size) {
        return {};
    }
    CPixels pixels{width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bytes + offset + rowBytes * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        Pixel* out = pixels.data.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            // B, G, R and, in a 32-bit bitmap, A: the bytes of 0xAARRGGBB on this machine.
            const unsigned char* at = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bits / 8);
            const Pixel alpha = bits == 32 ? at[3] : 0xffu;
            out[x] = alpha << 24 | Pixel{at[2]} << 16 | Pixel{at[1]} << 8 | Pixel{at[0]};
        }
    }
    return pixels;
}
