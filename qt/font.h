#pragma once
// Fonts as the window's layout gives them: family, height in pixels at 96
// px/inch (negative the em height, positive the whole cell height) and style,
// shown as Qt fonts at the window's layout scale.

#include <QFont>
#include <QString>

// A font size in points as whole pixels at that resolution, and back;
// rounded half away from zero, as the settings file and the original sizes
// were computed (11 points at 96 px/inch: 15 pixels; 15 pixels: 11 points).
int PixelsOfPoints(int points, int pixelsPerInch);
int PointsOfPixels(int pixels, int pixelsPerInch);

// The Qt font of a family at a height as the layout gives it: pixels at 96
// px/inch, negative the em height, positive the whole cell height.
QFont FontOfHeight(const QString& family, int height, bool bold = false);

// A key's or the text area's font as the layout gives it. A cell height's em
// depends on the family's own metrics, so the height is kept as given, not as
// pixels.
struct LayoutFont {
    QString family;
    int height = -11; // pixels at 96 px/inch: negative the em height, positive the cell height
    bool bold = false;

    // The Qt font, at a window's layout scale.
    QFont At(double scale) const;
    bool operator==(const LayoutFont&) const = default;
};
