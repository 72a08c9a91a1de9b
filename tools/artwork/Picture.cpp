// Turns a picture's description into pixels at any scale.
#include "Picture.h"

QRgb Picture::ColourAt(Point p) const
{
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->region.Contains(p)) {
            return layer->colour;
        }
    }
    return background;
}

QImage Render(const Picture& picture, double scale, int samples)
{
    const int width = qRound(picture.width * scale);
    const int height = qRound(picture.height * scale);
    QImage image(width, height, QImage::Format_ARGB32);
    const double step = 1.0 / (scale * samples);
    const int count = samples * samples;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sum premultiplied components, so transparent samples add no colour of their own.
            int alpha = 0;
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Point p{(x * samples + sx + 0.5) * step, (y * samples + sy + 0.5) * step};
                    const QRgb c = picture.ColourAt(p);
                    const int a = qAlpha(c);
                    alpha += a;
                    red += qRed(c) * a;
                    green += qGreen(c) * a;
                    blue += qBlue(c) * a;
                }
            }
            QRgb pixel = qRgba(0, 0, 0, 0);
            if (alpha > 0) {
                pixel = qRgba((red + alpha / 2) / alpha, (green + alpha / 2) / alpha, (blue + alpha / 2) / alpha,
                              (alpha + count / 2) / count);
            }
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}
