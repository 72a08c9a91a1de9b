// Holding the board's pictures and choosing the one for the screen's device pixel ratio.
#include "view/Bitmap.h"

#include <iterator>

#include "framework/Platform.h"

namespace {

constexpr int NativeRatios[] = {1, 2, 3};

// Pictures are copied as they are, so they must be opaque: any see-through pixel would show
// whatever was drawn before. A picture with see-through pixels is laid on the board's grey.
CPixels Opaque(CPixels picture) {
    constexpr Pixel grey = CPixelSurface::Background;
    for (Pixel& pixel : picture.data) {
        const Pixel alpha = pixel >> 24;
        if (alpha == 0xff) {
            continue;
        }
        Pixel blended = 0xff000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const Pixel over = (pixel >> shift) & 0xff;
            const Pixel under = (grey >> shift) & 0xff;
            blended |= ((over * alpha + under * (255 - alpha) + 127) / 255) << shift;
        }
        pixel = blended;
    }
    return picture;
}

// Nearest-neighbour enlargement by a whole factor repeats each pixel: no blur.
CPixels Enlarged(const CPixels& from, int factor) {
    CPixels to{from.width * factor, from.height * factor, {}};
    to.data.reserve(static_cast<std::size_t>(to.width) * static_cast<std::size_t>(to.height));
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            to.data.push_back(from.At(x / factor, y / factor));
        }
    }
    return to;
}

}  // namespace

bool CBitmap::LoadBitmap(UINT id, int ratio) {
    if (!Create({{1, AfxGetPlatform().LoadBitmap(id, 1)}})) {
        return false;
    }
    m_nId = id;
    m_untried = {std::begin(NativeRatios) + 1, std::end(NativeRatios)};
    if (ratio > 1) {
        LoadNative(ratio);
    }
    return true;
}

// Looks for the natively drawn form of ratio once; a missing or wrongly sized one is left out.
void CBitmap::LoadNative(int ratio) const {
    if (m_untried.erase(ratio)) {
        Keep(ratio, AfxGetPlatform().LoadBitmap(m_nId, ratio));
    }
}

void CBitmap::Keep(int ratio, CPixels picture) const {
    if (ratio >= 1 && !picture.IsNull() && picture.width == ratio * m_size.cx && picture.height == ratio * m_size.cy &&
        picture.data.size() == static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        m_native[ratio] = Opaque(std::move(picture));
    }
}

bool CBitmap::Create(const std::map<int, CPixels>& pictures) {
    m_native.clear();
    m_enlarged.clear();
    m_untried.clear();
    m_nLastRatio = 0;
    m_pLast = nullptr;
    m_size = {};
    const auto base = pictures.find(1);
    if (base == pictures.end() || base->second.IsNull()) {
        return false;
    }
    m_size = {base->second.width, base->second.height};
    for (const auto& [ratio, picture] : pictures) {
        Keep(ratio, picture);
    }
    if (m_native.empty()) {
        m_size = {};
        return false;
    }
    return true;
}

const CPixels& CBitmap::Picture(int ratio) const {
    static const CPixels none;
    if (m_native.empty() || ratio < 1) {
        return none;
    }
    if (ratio != m_nLastRatio) {
        m_nLastRatio = ratio;
        m_pLast = &Find(ratio);
    }
    return *m_pLast;
}

const CPixels& CBitmap::Find(int ratio) const {
    // Every native form that could serve this ratio, before choosing among them.
    for (const int native : NativeRatios) {
        if (ratio % native == 0) {
            LoadNative(native);
        }
    }
    if (const auto native = m_native.find(ratio); native != m_native.end()) {
        return native->second;
    }
    if (const auto made = m_enlarged.find(ratio); made != m_enlarged.end()) {
        return made->second;
    }
    int from = 1;
    for (const auto& [drawn, picture] : m_native) {
        if (ratio % drawn == 0) {
            from = drawn;
        }
    }
    return m_enlarged[ratio] = Enlarged(m_native.at(from), ratio / from);
}
