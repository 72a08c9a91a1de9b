// PNG decoding with stb_image, PNG alone, from memory: the page has no file of its own to read.
#include "platform/web/WebPng.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

CPixels DecodePng(const unsigned char* bytes, int size) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(bytes, size, &width, &height, &channels, 4);
    if (!rgba) {
        return {};
    }
    CPixels picture{width, height, {}};
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    picture.data.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const stbi_uc* p = rgba + 4 * i;
        picture.data[i] = MakePixel(p[0], p[1], p[2], p[3]);
    }
    stbi_image_free(rgba);
    return picture;
}
