// The board's device pixels as a file of the netpbm PAM format (RGB_ALPHA, alpha always 255):
// what the same-pixels tests of every backend write and compare. ImageMagick shows and converts
// such files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PixelDump {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xffRRGGBB, rows top to bottom

    friend bool operator==(const PixelDump&, const PixelDump&) = default;
};

// stride: pixels from one row's start to the next's.
PixelDump DumpOf(const std::uint32_t* pixels, int width, int height, int stride);
bool WritePixelDump(const std::string& path, const PixelDump& dump);
// Nothing when the file is missing or not such a file.
std::optional<PixelDump> ReadPixelDump(const std::string& path);
// Empty when equal; else the sizes, or the first differing pixel and how many differ.
std::string DescribeDifference(const PixelDump& expected, const PixelDump& actual);
