#pragma once
// Where a window opens: its designed place and size, kept whole on a screen
// that may be too small for them; and its widgets at their designed places,
// drawn at the window's layout scale.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

class QWidget;

struct WindowPlacement {
    QPoint outerTopLeft; // the frame's top-left corner on the screen
    QSize clientSize;
    // The factor every place, size and font height of the layout is drawn
    // at: 1 where the designed window fits, less on a smaller screen.
    double scale = 1.0;

    bool operator==(const WindowPlacement&) const = default;
};

// The smallest scale the layout is drawn at; below it text would no longer
// be readable, and the window is cut off instead.
inline constexpr double kSmallestLayoutScale = 0.5;

// The designed window where it fits whole, frame and title bar included,
// inside the available area (the screen without its panels). Otherwise the
// corner moves only as far as it must; and where even the whole area is too
// small, the layout is scaled down uniformly until it fits. The designed
// placement is at scale 1.
WindowPlacement FitOnScreen(WindowPlacement designed, QMargins frame, QRect available);

// A designed length or place at a layout scale, rounded to whole pixels.
int Scaled(int designed, double scale);

// A designed rectangle at a layout scale. Both edges are scaled, not the
// size, so that neighbours that touch or overlap by a pixel still do.
QRect Scaled(QRect designed, double scale);

// The widgets of a window at their designed places and sizes (pixels at 96
// px/inch in the window's client area), all drawn at one layout scale.
class DesignedLayout {
public:
    // Places the widget now, and again whenever the scale changes.
    void Add(QWidget& widget, QRect designed);

    double Scale() const { return scale_; }
    void SetScale(double scale);

private:
    std::vector<std::pair<QWidget*, QRect>> widgets_;
    double scale_ = 1.0;
};
