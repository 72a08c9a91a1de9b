// Fetching the artwork through the page and keeping each picture once decoded.
#include "platform/web/WebPictures.h"

#include <cstdlib>

#include "platform/web/WebPng.h"

extern "C" {
void prismel_fetch_artwork(int ratio);
unsigned char* prismel_artwork_bytes(unsigned id, int ratio, int* size);
}

void CWebPictures::EnsureRatio(int ratio) {
    for (const int wanted : {1, ratio}) {
        if (wanted >= 1 && wanted <= 3 && m_fetched.insert(wanted).second) {
            prismel_fetch_artwork(wanted);
        }
    }
}

CPixels CWebPictures::Load(UINT id, int ratio) {
    const auto key = std::make_pair(id, ratio);
    if (const auto found = m_decoded.find(key); found != m_decoded.end()) {
        return found->second;
    }
    int size = 0;
    unsigned char* bytes = prismel_artwork_bytes(id, ratio, &size);
    if (!bytes) {
        return {};
    }
    CPixels picture = DecodePng(bytes, size);
    std::free(bytes);
    if (!picture.IsNull()) {
        m_decoded.emplace(key, picture);
    }
    return picture;
}
