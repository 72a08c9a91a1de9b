// The board pictures as res/pictures.qrc lists them: each bitmap id at each ratio and its PNG file.
// The Qt program reads that file as its resource list; the Windows tools read it here, so the
// mapping is written once.
#pragma once

#include <filesystem>
#include <vector>

#include "framework/Types.h"

struct PictureFile {
    UINT bitmap;  // the table's id, as in res/resource.h
    int ratio;    // device pixels per view pixel: 1, 2 or 3
    std::filesystem::path png;
};

// Every "bitmaps/<id>[@<ratio>x].png" alias of the .qrc, its file made absolute against the .qrc's
// folder, sorted by id, then ratio. Throws std::runtime_error when the file cannot be read, when it
// names no bitmap, or when a bitmap lacks one of the ratios 1, 2 and 3.
std::vector<PictureFile> ReadPictureTable(const std::filesystem::path& qrc);
