// A drawing surface for tests: it draws nothing but records every fill and every picture, in
// call order, and keeps the changed rectangle as a real surface would, uncut by any edge.
#pragma once

#include <algorithm>
#include <climits>
#include <ostream>
#include <variant>
#include <vector>

#include "framework/Dc.h"
#include "view/BitmapTable.h"

struct Fill {
    CRect rect;
    int colour;
    friend bool operator==(const Fill&, const Fill&) = default;
};

struct Picture {
    int number;  // the slot of the view's picture list, BitmapIds
    CPoint at;
    friend bool operator==(const Picture&, const Picture&) = default;
};

using Drawing = std::variant<Fill, Picture>;

inline std::ostream& operator<<(std::ostream& out, const Fill& fill) {
    return out << "{fill x " << fill.rect.left << ".." << fill.rect.right << ", y " << fill.rect.top << ".."
               << fill.rect.bottom << ", colour " << fill.colour << "}";
}

inline std::ostream& operator<<(std::ostream& out, const Picture& picture) {
    return out << "{picture " << picture.number << " at " << picture.at.x << ", " << picture.at.y << "}";
}

class CRecordingDC : public CDC {
public:
    void FillSolidRect(const CRect& rect, int colour) override {
        m_drawings.emplace_back(Fill{rect, colour});
        NoteChanged(rect);
    }

    // A picture covers its size from the picture table; a number outside the table draws nothing.
    void DrawPicture(int picture, CPoint at) override {
        m_drawings.emplace_back(Picture{picture, at});
        if (picture >= 0 && picture < BitmapCount) {
            const BitmapEntry& entry = BitmapIds[static_cast<std::size_t>(picture)];
            NoteChanged({at.x, at.y, at.x + entry.width, at.y + entry.height});
        }
    }

    CRect TakeChangedRect() override {
        const CRect changed = m_changed.IsEmpty() ? CRect{} : m_changed;
        m_changed = NothingChanged;
        return changed;
    }

    // Everything drawn so far, in call order.
    const std::vector<Drawing>& Drawings() const { return m_drawings; }

    // The fills alone, in call order.
    std::vector<Fill> Fills() const { return Only<Fill>(); }

    // The pictures alone, in call order.
    std::vector<Picture> Pictures() const { return Only<Picture>(); }

private:
    static constexpr CRect NothingChanged{INT_MAX, INT_MAX, INT_MIN, INT_MIN};

    void NoteChanged(const CRect& rect) {
        if (rect.IsEmpty()) {
            return;  // it covers no pixel
        }
        m_changed.left = std::min(m_changed.left, rect.left);
        m_changed.top = std::min(m_changed.top, rect.top);
        m_changed.right = std::max(m_changed.right, rect.right);
        m_changed.bottom = std::max(m_changed.bottom, rect.bottom);
    }

    template <class Kind>
    std::vector<Kind> Only() const {
        std::vector<Kind> only;
        for (const Drawing& drawing : m_drawings) {
            if (const Kind* kind = std::get_if<Kind>(&drawing)) {
                only.push_back(*kind);
            }
        }
        return only;
    }

    std::vector<Drawing> m_drawings;
    CRect m_changed = NothingChanged;
};
