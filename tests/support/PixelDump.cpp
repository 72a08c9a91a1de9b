#include "tests/support/PixelDump.h"

#include <cstdio>
#include <fstream>
#include <sstream>

PixelDump DumpOf(const std::uint32_t* pixels, int width, int height, int stride) {
    PixelDump dump{width, height, {}};
    dump.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            dump.pixels.push_back(0xff000000u | row[x]);
        }
    }
    return dump;
}

bool WritePixelDump(const std::string& path, const PixelDump& dump) {
    std::ofstream file(path, std::ios::binary);
    file << "P7\nWIDTH " << dump.width << "\nHEIGHT " << dump.height
         << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    for (const std::uint32_t pixel : dump.pixels) {
        const char rgba[4] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                              static_cast<char>(pixel), static_cast<char>(pixel >> 24)};
        file.write(rgba, 4);
    }
    return static_cast<bool>(file.flush());
}

std::optional<PixelDump> ReadPixelDump(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    if (!std::getline(file, line) || line != "P7") {
        return std::nullopt;
    }
    PixelDump dump;
    int depth = 0, maxval = 0;
    while (std::getline(file, line) && line != "ENDHDR") {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "WIDTH") words >> dump.width;
        if (key == "HEIGHT") words >> dump.height;
        if (key == "DEPTH") words >> depth;
        if (key == "MAXVAL") words >> maxval;
    }
    if (line != "ENDHDR" || depth != 4 || maxval != 255 || dump.width <= 0 || dump.height <= 0) {
        return std::nullopt;
    }
    dump.pixels.resize(static_cast<std::size_t>(dump.width) * static_cast<std::size_t>(dump.height));
    for (std::uint32_t& pixel : dump.pixels) {
        unsigned char rgba[4];
        if (!file.read(reinterpret_cast<char*>(rgba), 4)) {
            return std::nullopt;
        }
        pixel = static_cast<std::uint32_t>(rgba[3]) << 24 | static_cast<std::uint32_t>(rgba[0]) << 16 |
                static_cast<std::uint32_t>(rgba[1]) << 8 | rgba[2];
    }
    return dump;
}

std::string DescribeDifference(const PixelDump& expected, const PixelDump& actual) {
    std::ostringstream said;
    if (expected.width != actual.width || expected.height != actual.height) {
        said << "size " << actual.width << "x" << actual.height << ", expected " << expected.width << "x"
             << expected.height;
        return said.str();
    }
    std::size_t differing = 0, first = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        if (expected.pixels[i] != actual.pixels[i] && differing++ == 0) {
            first = i;
        }
    }
    if (differing > 0) {
        char colours[40];
        std::snprintf(colours, sizeof colours, "%06x, expected %06x", actual.pixels[first] & 0xffffffu,
                      expected.pixels[first] & 0xffffffu);
        said << differing << " pixels differ; the first at (" << first % static_cast<std::size_t>(expected.width)
             << ", " << first / static_cast<std::size_t>(expected.width) << ") is " << colours;
    }
    return said.str();
}
