#include "qt/font.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>
#include <cstdlib>

namespace {
// value * numerator / denominator (denominator > 0), rounded half away from zero.
int ScaledRounded(int value, int numerator, int denominator)
{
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

TFont::TFont(QString name, int height, bool bold)
    : name_(std::move(name)), height_(height), bold_(bold)
{
}

TFont::TFont(const TFont& other)
    : name_(other.name_), height_(other.height_), bold_(other.bold_), color_(other.color_),
      pixelsPerInch_(other.pixelsPerInch_)
{
}

TFont& TFont::operator=(const TFont& other)
{
    if (this == &other)
        return *this;
    name_ = other.name_;
    height_ = other.height_;
    bold_ = other.bold_;
    color_ = other.color_;
    pixelsPerInch_ = other.pixelsPerInch_;
    Changed();
    return *this;
}

void TFont::SetName(const QString& name)
{
    if (name_ == name)
        return;
    name_ = name;
    Changed();
}

void TFont::SetHeight(int height)
{
    if (height_ == height)
        return;
    height_ = height;
    Changed();
}

int TFont::Size() const
{
    return -PointsOfPixels(height_, pixelsPerInch_);
}

void TFont::SetSize(int points)
{
    SetHeight(-PixelsOfPoints(points, pixelsPerInch_));
}

void TFont::SetBold(bool bold)
{
    if (bold_ == bold)
        return;
    bold_ = bold;
    Changed();
}

void TFont::SetColor(const QColor& color)
{
    if (color_ == color)
        return;
    color_ = color;
    Changed();
}

QFont TFont::ToQFont(double scale) const
{
    return LayoutFont{name_, height_, bold_}.At(scale);
}

QFont LayoutFont::At(double scale) const
{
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
        const int em = cell > 0 ? qMax(1, qRound(height * 100.0 / cell)) : height;
        font.setPixelSize(em);
    }
    return font;
}

void TFont::Changed()
{
    if (onChange_)
        onChange_();
}
