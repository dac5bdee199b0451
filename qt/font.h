#pragma once
// A control's font as the layout describes it: family name, height in pixels
// at 96 px/inch (negative: character height without internal leading, i.e. the
// em height; positive: the whole cell height), style and colour. Writing one
// attribute changes only that attribute and tells the owning control.

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class TFont {
public:
    TFont() = default;
    TFont(QString name, int height, bool bold = false);
    // The font of a control: onChange runs after every change of it.
    explicit TFont(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

    // A copy takes the attributes only; an owner's hook stays with its owner.
    TFont(const TFont& other);
    // Takes over the other font's attributes and tells this font's owner.
    TFont& operator=(const TFont& other);

    QString Name() const { return name_; }
    void SetName(const QString& name);

    // Pixels: negative is the em height, positive the cell height.
    int Height() const { return height_; }
    void SetHeight(int height);

    // Whole points at PixelsPerInch: -round(Height * 72 / PixelsPerInch),
    // rounded half away from zero.
    int Size() const;
    void SetSize(int points);

    bool Bold() const { return bold_; }
    void SetBold(bool bold);

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }

    // The Qt font for this description, sized in pixels of the device it is
    // drawn on (logical pixels on screen, device pixels on a printer), at a
    // window's layout scale.
    QFont ToQFont(double scale = 1.0) const;

private:
    void Changed();

    QString name_;
    int height_ = -11;
    bool bold_ = false;
    QColor color_ = Qt::black;
    int pixelsPerInch_ = 96;
    std::function<void()> onChange_;
};

// A font size in points as whole pixels at that resolution, and back;
// rounded half away from zero, as the settings file and the original sizes
// were computed (11 points at 96 px/inch: 15 pixels; 15 pixels: 11 points).
int PixelsOfPoints(int points, int pixelsPerInch);
int PointsOfPixels(int pixels, int pixelsPerInch);

// The Qt font of a family at a height as the layout gives it: pixels at 96
// px/inch, negative the em height, positive the whole cell height.
QFont FontOfHeight(const QString& family, int height, bool bold = false);

// A key's font as the layout gives it. A cell height's em depends on the
// family's own metrics, so the height is kept as given, not as pixels.
struct LayoutFont {
    QString family;
    int height = -11; // pixels at 96 px/inch: negative the em height, positive the cell height
    bool bold = false;

    // The Qt font, at a window's layout scale.
    QFont At(double scale) const;
    bool operator==(const LayoutFont&) const = default;
};
