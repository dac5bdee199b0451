#pragma once
// What every placed component of a window offers: its place and size in the
// window's client area, and its place in the tab order (TForm::SetTabOrder).

#include <QRect>

class QWidget;

class TControl {
public:
    virtual ~TControl() = default;

    // Pixels at 96 px/inch, relative to the parent's client area; drawn at
    // the window's layout scale.
    void SetBounds(int left, int top, int width, int height);

protected:
    friend class TForm;
    virtual QWidget& ControlWidget() = 0;

    // The layout scale of the window the control is on (1 off a window).
    double LayoutScale();
    // Places the control, and sizes its font, at the window's layout scale.
    virtual void ApplyLayoutScale();

private:
    void Place();

    QRect designedBounds_;
};
