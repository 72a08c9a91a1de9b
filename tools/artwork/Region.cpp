// Regions of the picture plane: the primitive shapes and their combinations.
#include "Region.h"

#include <algorithm>
#include <utility>

Region operator|(Region a, Region b)
{
    return Region([a = std::move(a), b = std::move(b)](Point p) { return a.Contains(p) || b.Contains(p); });
}

Region operator&(Region a, Region b)
{
    return Region([a = std::move(a), b = std::move(b)](Point p) { return a.Contains(p) && b.Contains(p); });
}

Region operator-(Region a, Region b)
{
    return Region([a = std::move(a), b = std::move(b)](Point p) { return a.Contains(p) && !b.Contains(p); });
}

Region Region::Shifted(double dx, double dy) const
{
    return Region([self = *this, dx, dy](Point p) { return self.Contains({p.x - dx, p.y - dy}); });
}

Region Rectangle(double left, double top, double right, double bottom)
{
    return Region([=](Point p) { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; });
}

Region RoundedRectangle(double left, double top, double right, double bottom, double radius)
{
    return Region([=](Point p) {
        if (p.x < left || p.x >= right || p.y < top || p.y >= bottom) {
            return false;
        }
        // Outside the corner squares the rectangle is square; inside them, test the corner's circle.
        const double cx = std::clamp(p.x, left + radius, right - radius);
        const double cy = std::clamp(p.y, top + radius, bottom - radius);
        const double dx = p.x - cx;
        const double dy = p.y - cy;
        return dx * dx + dy * dy < radius * radius;
    });
}

Region Disc(Point centre, double radius)
{
    return Region([=](Point p) {
        const double dx = p.x - centre.x;
        const double dy = p.y - centre.y;
        return dx * dx + dy * dy < radius * radius;
    });
}

Region Annulus(Point centre, double innerRadius, double outerRadius)
{
    return Disc(centre, outerRadius) - Disc(centre, innerRadius);
}

Region UpperLeftOf(Point centre)
{
    return Region([=](Point p) { return p.x + p.y < centre.x + centre.y; });
}

Region Polygon(std::vector<Point> corners)
{
    return Region([corners = std::move(corners)](Point p) {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i];
            const Point b = corners[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
                inside = !inside;
            }
        }
        return inside;
    });
}

Region Rim(const Region& shape, double dx, double dy)
{
    return shape - shape.Shifted(-dx, -dy);
}
