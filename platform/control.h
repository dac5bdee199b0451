#pragma once
// What every placed component of a window offers: its place and size in the
// window's client area, and its place in the tab order (TForm::SetTabOrder).

class QWidget;

class TControl {
public:
    virtual ~TControl() = default;

    // Pixels at 96 px/inch, relative to the parent's client area.
    void SetBounds(int left, int top, int width, int height);

protected:
    friend class TForm;
    virtual QWidget& ControlWidget() = 0;
};
