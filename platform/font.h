#pragma once
// A control's font as the layout describes it: family name, height in pixels
// at 96 px/inch (negative: character height without internal leading, i.e. the
// em height; positive: the whole cell height), style and colour. Writing one
// attribute changes only that attribute and re-applies the font to its owner.

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class TFont {
public:
    TFont() = default;
    TFont(QString name, int height, bool bold = false);

    // Takes over another font's attributes and re-applies; the owner's
    // OnChange stays (a plain copy would replace it with the other's).
    void Assign(const TFont& other);

    QString Name() const { return name_; }
    void SetName(const QString& name);

    // Pixels: negative is the em height, positive the cell height.
    int Height() const { return height_; }
    void SetHeight(int height);

    // Whole points at PixelsPerInch: -round(Height * 72 / PixelsPerInch).
    int Size() const;
    void SetSize(int points);

    bool Bold() const { return bold_; }
    void SetBold(bool bold);

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }

    // The Qt font for this description, sized in pixels of the device it is
    // drawn on (logical pixels on screen, device pixels on a printer).
    QFont ToQFont() const;

    // Called after every change; the owning control re-applies the font.
    std::function<void()> OnChange;

private:
    void Changed();

    QString name_;
    int height_ = -11;
    bool bold_ = false;
    QColor color_ = Qt::black;
    int pixelsPerInch_ = 96;
};

// Windows' MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c);
