// Turns a PNG into the file a BITMAP resource is compiled from: a 32-bit BI_RGB .bmp, rows bottom
// up, each pixel blue, green, red and straight (not premultiplied) alpha.
#pragma once

#include <filesystem>

// Throws std::runtime_error when the PNG cannot be decoded or the .bmp cannot be written.
void WriteDibFromPng(const std::filesystem::path& png, const std::filesystem::path& bmp);
