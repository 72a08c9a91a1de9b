// PNG to 32-bit .bmp, decoded with stb_image.
#include "PngToDib.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <stb_image.h>

namespace {

void PutLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

}  // namespace

void WriteDibFromPng(const std::filesystem::path& png, const std::filesystem::path& bmp) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load(png.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!rgba) {
        throw std::runtime_error("cannot decode " + png.string() + ": " + stbi_failure_reason());
    }

    constexpr std::uint32_t FileHeaderSize = 14;
    constexpr std::uint32_t InfoHeaderSize = 40;  // BITMAPINFOHEADER
    const auto pixelBytes = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 4u;
    std::vector<unsigned char> out;
    out.reserve(FileHeaderSize + InfoHeaderSize + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, FileHeaderSize + InfoHeaderSize + pixelBytes, 4);
    PutLittleEndian(out, 0, 4);  // reserved
    PutLittleEndian(out, FileHeaderSize + InfoHeaderSize, 4);
    PutLittleEndian(out, InfoHeaderSize, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(height), 4);  // positive: bottom-up rows
    PutLittleEndian(out, 1, 2);                                   // planes
    PutLittleEndian(out, 32, 2);                                  // bits per pixel
    PutLittleEndian(out, 0, 4);                                   // BI_RGB
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, 0, 4);  // no resolution: the ratio, not the file, says how large it shows
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);  // no palette
    PutLittleEndian(out, 0, 4);
    // 32-bit rows need no padding.
    for (int y = height - 1; y >= 0; --y) {
        const stbi_uc* row = rgba.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const stbi_uc* pixel = row + 4 * x;
            out.insert(out.end(), {pixel[2], pixel[1], pixel[0], pixel[3]});
        }
    }

    std::ofstream file(bmp, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + bmp.string());
    }
}
