/*
 * Converts between points and pixels in integer arithmetic and builds Qt fonts from layout
 * heights, whose sign tells em height from cell height.
 */
#include "qt/font.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>
#include <cstdlib>

namespace {
// value * numerator / denominator (denominator > 0), rounded half away from zero.
int ScaledRounded(int value, int numerator, int denominator)
{
    // Widened before multiplying so that the product cannot overflow int; 11 points at 96 give
    // 1056, plus 36, over 72: 15.
    const long long product = static_cast<long long>(value) * numerator;
    const long long magnitude = (std::llabs(product) + denominator / 2) / denominator;
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}
} // namespace

int PixelsOfPoints(int points, int pixelsPerInch)
{
    return ScaledRounded(points, pixelsPerInch, 72);
}

int PointsOfPixels(int pixels, int pixelsPerInch)
{
    return ScaledRounded(pixels, 72, pixelsPerInch);
}

QFont LayoutFont::At(double scale) const
{
    // Scaling keeps the sign: -11 at 0.5 rounds to -6, still an em height.
    return FontOfHeight(family, scale == 1.0 ? height : static_cast<int>(std::lround(height * scale)), bold);
}

QFont FontOfHeight(const QString& family, int height, bool bold)
{
    QFont font;
    font.setFamilies({family});
    font.setBold(bold);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // A cell height: scale the em so that ascent + descent fill the cell.
        QFont probe = font;
        probe.setPixelSize(100);
        const QFontMetricsF metrics(probe);
        const qreal cell = metrics.ascent() + metrics.descent();
        // If the 100-pixel probe has a cell of 125, height 25 gives an em of 20; never below 1,
        // since setPixelSize rejects zero.
        const int em = cell > 0 ? qMax(1, qRound(height * 100.0 / cell)) : height;
        font.setPixelSize(em);
    }
    return font;
}
