/*
 * Passes a component's bounds on to the widget that its subclass supplies.
 */
#include "platform/control.h"

#include <QWidget>

void TControl::SetBounds(int left, int top, int width, int height)
{
    ControlWidget().setGeometry(left, top, width, height);
}
