#pragma once
// Where a window opens: its designed place and size, kept on a screen that
// may be too small for them.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

struct WindowPlacement {
    QPoint outerTopLeft; // the frame's top-left corner on the screen
    QSize clientSize;

    bool operator==(const WindowPlacement&) const = default;
};

// The client area as large as the available area lets it be (never larger
// than designed), and the designed corner moved only as far as the whole
// window, frame included, needs to stay inside the available area.
WindowPlacement FitOnScreen(WindowPlacement designed, QMargins frame, QRect available);
