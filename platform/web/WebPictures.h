// The board's artwork on the page: fetched for the screen's ratio (and the plain 1x that gives
// every picture its size) before anything is drawn, decoded from PNG as the file has it.
#pragma once

#include <map>
#include <set>
#include <utility>

#include "framework/PixelSurface.h"
#include "framework/Types.h"

class CWebPictures {
public:
    // Fetches the pictures drawn for ratio, and the 1x ones, unless the page has them already;
    // the program waits meanwhile. A picture that cannot be had is left out.
    void EnsureRatio(int ratio);
    // Picture id as drawn for ratio, 0xAARRGGBB straight alpha; empty when the page lacks it.
    CPixels Load(UINT id, int ratio);

private:
    std::set<int> m_fetched;
    std::map<std::pair<UINT, int>, CPixels> m_decoded;
};
