// Reads the bitmap entries of res/pictures.qrc.
#include "PictureTable.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

std::vector<PictureFile> ReadPictureTable(const std::filesystem::path& qrc) {
    std::ifstream in(qrc);
    if (!in) {
        throw std::runtime_error("cannot read " + qrc.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string contents = text.str();

    // The .qrc is written by hand one entry a line; its other entries (the icon) are not bitmaps.
    static const std::regex entry(R"re(<file\s+alias="bitmaps/(\d+)(?:@(\d)x)?\.png"\s*>\s*([^<\s]+)\s*</file>)re");
    std::vector<PictureFile> pictures;
    for (auto it = std::sregex_iterator(contents.begin(), contents.end(), entry); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        pictures.push_back({static_cast<UINT>(std::stoul(match[1].str())),
                            match[2].matched ? std::stoi(match[2].str()) : 1, qrc.parent_path() / match[3].str()});
    }
    if (pictures.empty()) {
        throw std::runtime_error(qrc.string() + " lists no bitmaps");
    }
    std::sort(pictures.begin(), pictures.end(), [](const PictureFile& a, const PictureFile& b) {
        return a.bitmap != b.bitmap ? a.bitmap < b.bitmap : a.ratio < b.ratio;
    });

    // A missing ratio would leave the Windows program without a picture the Qt one has.
    std::map<UINT, std::vector<int>> ratios;
    for (const PictureFile& picture : pictures) {
        ratios[picture.bitmap].push_back(picture.ratio);
    }
    for (const auto& [bitmap, found] : ratios) {
        if (found != std::vector<int>{1, 2, 3}) {
            throw std::runtime_error(qrc.string() + ": bitmap " + std::to_string(bitmap) +
                                     " is not listed exactly once at each of 1x, 2x and 3x");
        }
    }
    return pictures;
}
