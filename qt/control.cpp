#include "qt/control.h"

#include "qt/form.h"
#include "qt/windowplacement.h"

#include <QWidget>

void TControl::SetBounds(int left, int top, int width, int height)
{
    designedBounds_ = QRect(left, top, width, height);
    Place();
}

double TControl::LayoutScale()
{
    const auto* form = qobject_cast<const TForm*>(ControlWidget().window());
    return form ? form->LayoutScale() : 1.0;
}

void TControl::ApplyLayoutScale()
{
    Place();
}

void TControl::Place()
{
    // Both edges are scaled, not the size, so that neighbours that touch or
    // overlap by a pixel still do.
    const double scale = LayoutScale();
    const int left = Scaled(designedBounds_.left(), scale);
    const int top = Scaled(designedBounds_.top(), scale);
    ControlWidget().setGeometry(left, top, Scaled(designedBounds_.left() + designedBounds_.width(), scale) - left,
                                Scaled(designedBounds_.top() + designedBounds_.height(), scale) - top);
}
