// The board's artwork on the page: fetched for the screen's ratio (and the plain 1x that gives
// every picture its size), decoded from PNG as the file has it. The page fetches; the program
// hears of each ratio's arrival as an event of its loop (ArtworkArrived) and never waits.
#pragma once

#include <map>
#include <set>
#include <utility>

#include "framework/PixelSurface.h"
#include "framework/Types.h"

class CWebPictures {
public:
    // Whether the pictures drawn for ratio are here, or have failed to come; a ratio drawn for
    // no picture (beyond 1 to 3) is always here.
    bool Has(int ratio) const;
    // Asks the page for them, once; ArtworkArrived follows.
    void Fetch(int ratio);
    void Arrived(int ratio) { m_arrived.insert(ratio); }
    // Picture id as drawn for ratio, 0xAARRGGBB straight alpha; empty when the page lacks it.
    CPixels Load(UINT id, int ratio);

private:
    std::set<int> m_asked;
    std::set<int> m_arrived;
    std::map<std::pair<UINT, int>, CPixels> m_decoded;
};
