// Asking the page for the artwork and keeping each picture once decoded.
#include "platform/web/WebPictures.h"

#include <cstdlib>

#include "framework/Platform.h"
#include "platform/web/WebPng.h"

extern "C" {
void prismel_fetch_artwork(int ratio);
unsigned char* prismel_artwork_bytes(unsigned id, int ratio, int* size);
}

bool CWebPictures::Has(int ratio) const { return ratio < 1 || ratio > LargestDrawnRatio || m_arrived.contains(ratio); }

void CWebPictures::Fetch(int ratio) {
    if (!Has(ratio) && m_asked.insert(ratio).second) {
        prismel_fetch_artwork(ratio);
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
