// Regions of the picture plane, described independently of any pixel grid, and ways to combine them.
//
// Terminology: a picture is drawn in picture units, one unit being one pixel of the 1x image, with
// x growing rightward and y downward; a region is a set of points in those units. A region is
// rendered at a given scale by testing the centre of every device pixel, so one description yields
// a crisp image at 1x, 2x and 3x alike, with every edge at the same place on screen.
#pragma once

#include <functional>
#include <vector>

struct Point {
    double x;
    double y;
};

// Bounds are half-open (left <= x < right), as for pixel rectangles, so abutting shapes never overlap.
class Region {
public:
    using Test = std::function<bool(Point)>;

    Region() = default;
    explicit Region(Test test) : m_test(std::move(test)) {}

    bool Contains(Point p) const { return m_test && m_test(p); }

    friend Region operator|(Region a, Region b);  // union
    friend Region operator&(Region a, Region b);  // intersection
    friend Region operator-(Region a, Region b);  // difference
    Region Shifted(double dx, double dy) const;

private:
    Test m_test;
};

Region Rectangle(double left, double top, double right, double bottom);
Region RoundedRectangle(double left, double top, double right, double bottom, double radius);
Region Disc(Point centre, double radius);
Region Annulus(Point centre, double innerRadius, double outerRadius);
// The side of the line through `centre` running from lower left to upper right that holds the upper left.
Region UpperLeftOf(Point centre);
// Any simple polygon, by the even-odd rule.
Region Polygon(std::vector<Point> corners);

// The rim of a shape seen under a light shifted by (dx, dy): the points of `shape` whose neighbour
// (dx, dy) away lies outside it. Shifting by (-1, -1) gives the upper and left rim one unit deep.
Region Rim(const Region& shape, double dx, double dy);
