/*
 * Fits a designed window into the screen's available area and lays out its widgets at the
 * resulting scale. FitOnScreen chooses the scale and corner; DesignedLayout applies a scale to the
 * widgets it remembers.
 */
#include "qt/windowplacement.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
// The start of a span of `length` that begins at `wanted` if it can, inside [low, low + room).
int KeptInside(int wanted, int length, int low, int room)
{
    // The lower bound is applied last, so a span longer than the room starts at low and is cut off
    // at its far end.
    return std::max(low, std::min(wanted, low + room - length));
}

// Whole pixels that a scaled length must not exceed: rounding down keeps the
// window inside the room the scale was chosen for.
int ScaledDown(int designed, double scale)
{
    // The tiny addition keeps a product such as 799.9999999999 from losing a pixel.
    return scale >= 1.0 ? designed : std::max(1, static_cast<int>(std::floor(designed * scale + 1e-9)));
}
} // namespace

int Scaled(int designed, double scale)
{
    return scale == 1.0 ? designed : static_cast<int>(std::lround(designed * scale));
}

WindowPlacement FitOnScreen(WindowPlacement designed, QMargins frame, QRect available)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize room(available.width() - frameWidth, available.height() - frameHeight);
    double scale = 1.0;
    if (designed.clientSize.width() > room.width() || designed.clientSize.height() > room.height()) {
        // The tighter direction decides: 1000 x 800 in a room of 800 x 720 gives min(0.8, 0.9) =
        // 0.8, so 800 x 640.
        scale = std::min(double(room.width()) / designed.clientSize.width(),
                         double(room.height()) / designed.clientSize.height());
        scale = std::max(scale, kSmallestLayoutScale);
    }
    const QSize client(ScaledDown(designed.clientSize.width(), scale), ScaledDown(designed.clientSize.height(), scale));
    const QPoint corner(
        KeptInside(designed.outerTopLeft.x(), client.width() + frameWidth, available.left(), available.width()),
        KeptInside(designed.outerTopLeft.y(), client.height() + frameHeight, available.top(), available.height()));
    return {corner, client, scale};
}

QRect Scaled(QRect designed, double scale)
{
    // At 0.5, left 1 and width 3 give edges 1 and 2, so width 1; a neighbour at 4 also starts at
    // 2.
    const int left = Scaled(designed.left(), scale);
    const int top = Scaled(designed.top(), scale);
    return {left, top, Scaled(designed.left() + designed.width(), scale) - left,
            Scaled(designed.top() + designed.height(), scale) - top};
}

void DesignedLayout::Add(QWidget& widget, QRect designed)
{
    // Keeps a plain pointer, so the widget must outlive later SetScale calls. The designed
    // rectangle is stored, so rounding does not build up.
    widgets_.emplace_back(&widget, designed);
    widget.setGeometry(Scaled(designed, scale_));
}

void DesignedLayout::SetScale(double scale)
{
    scale_ = scale;
    for (const auto& [widget, designed] : widgets_)
        widget->setGeometry(Scaled(designed, scale));
}
