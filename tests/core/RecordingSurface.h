// A fill surface for tests: keeps every fill in call order.
#pragma once

#include <ostream>
#include <vector>

#include "framework/FillSurface.h"

struct Fill {
    CRect rect;
    int brush;
    friend bool operator==(const Fill&, const Fill&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Fill& fill) {
    return out << "{x " << fill.rect.left << ".." << fill.rect.right << ", y " << fill.rect.top
               << ".." << fill.rect.bottom << ", brush " << fill.brush << "}";
}

class CRecordingSurface : public CFillSurface {
public:
    void FillSolidRect(const CRect& rect, int brush) override { m_fills.push_back({rect, brush}); }

    std::vector<Fill> m_fills;
};
