// A picture: a size in picture units, a background and regions painted over it in order.
#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

#include "Region.h"

struct Layer {
    Region region;
    QRgb colour;
};

struct Picture {
    int width = 0;   // in picture units: the 1x image's pixels
    int height = 0;
    QRgb background = 0;
    std::vector<Layer> layers;  // later layers paint over earlier ones

    Picture& Paint(Region region, QRgb colour)
    {
        layers.push_back({std::move(region), colour});
        return *this;
    }

    // The colour at a point: the last layer that holds it, else the background.
    QRgb ColourAt(Point p) const;
};

// Draws `picture` at `scale` device pixels per unit. With samples == 1 every device pixel takes
// the colour at its centre, so the image holds only the picture's own colours (crisp pixel art);
// with samples == n it averages an n x n grid within each pixel (smooth edges, more shades).
// Precondition: scale >= 1, samples >= 1.
QImage Render(const Picture& picture, double scale, int samples = 1);
