#include "platform/windowplacement.h"

#include <algorithm>

namespace {
// The start of a span of `length` that begins at `wanted` if it can, inside [low, low + room).
int KeptInside(int wanted, int length, int low, int room)
{
    return std::max(low, std::min(wanted, low + room - length));
}
} // namespace

WindowPlacement FitOnScreen(WindowPlacement designed, QMargins frame, QRect available)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize client(std::max(1, std::min(designed.clientSize.width(), available.width() - frameWidth)),
                       std::max(1, std::min(designed.clientSize.height(), available.height() - frameHeight)));
    const QPoint corner(
        KeptInside(designed.outerTopLeft.x(), client.width() + frameWidth, available.left(), available.width()),
        KeptInside(designed.outerTopLeft.y(), client.height() + frameHeight, available.top(), available.height()));
    return {corner, client};
}
