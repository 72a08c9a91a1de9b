// One board picture as the view holds it: the bitmap resource drawn natively at 1x, 2x and 3x,
// and the picture to copy for any whole-number device pixel ratio.
#pragma once

#include <map>
#include <set>

#include "framework/PixelSurface.h"
#include "framework/Types.h"

class CBitmap {
public:
    // Loads bitmap resource id from the platform at 1x, and at ratio when that is 2 or 3; any
    // other native form is loaded when a copy first asks for its ratio. Returns false, holding
    // nothing, when the 1x picture is missing.
    bool LoadBitmap(UINT id, int ratio = 1);
    // Takes pictures made elsewhere (tests, benchmarks), keyed by the ratio each is drawn for;
    // the 1x one is required.
    bool Create(const std::map<int, CPixels>& pictures);

    bool IsNull() const { return m_native.empty(); }
    // The picture's size in view pixels.
    CSize GetSize() const { return m_size; }

    // The picture for ratio device pixels per view pixel, ratio x GetSize() large: the natively
    // drawn one, or the largest native one whose ratio divides it, enlarged pixel by pixel so it
    // stays sharp. Null when nothing is loaded.
    const CPixels& Picture(int ratio) const;

private:
    const CPixels& Find(int ratio) const;
    void LoadNative(int ratio) const;
    void Keep(int ratio, CPixels picture) const;

    // Drawn sets by ratio; a set whose size is not exactly ratio x the 1x size is left out.
    mutable std::map<int, CPixels> m_native;
    // The resource whose other native forms have not been looked for yet. Start-up decodes only
    // what the screen shows: the 2x and 3x forms are 4 and 9 times the 1x pixels.
    UINT m_nId = 0;
    mutable std::set<int> m_untried;
    // The picture handed out last, looked up on every copy of a full repaint.
    mutable int m_nLastRatio = 0;
    mutable const CPixels* m_pLast = nullptr;
    mutable std::map<int, CPixels> m_enlarged;
    CSize m_size;
};
