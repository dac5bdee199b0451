#include "qt/keybutton.h"

#include "qt/errors.h"
#include "qt/keyboardstate.h"
#include "qt/keytyping.h"

#include <QKeyEvent>
#include <QMouseEvent>

KeyButton::KeyButton(QWidget* parent, const QString& name) : QPushButton(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::TabFocus);
}

void KeyButton::SetAccessibleName(const QString& name)
{
    if (accessibleName() != name)
        setAccessibleName(name);
}

void KeyButton::SetAccessibleDescription(const QString& description)
{
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void KeyButton::SetToolTipText(const QString& text)
{
    if (toolTip() != text)
        setToolTip(text);
}

void KeyButton::keyPressEvent(QKeyEvent* event)
{
    if (keyTyping_) {
        bool taken = false;
        RunHandler([&] { taken = keyTyping_->TypeKey(KeystrokeOf(*event)).taken; });
        if (taken) {
            event->accept();
            return;
        }
    }
    // A focused push button answers Enter as well as the space bar.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        animateClick();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void KeyButton::SetDesignedFont(const LayoutFont& font)
{
    designedFont_ = font;
    setFont(font.At(layoutScale_));
}

void KeyButton::SetFontFamily(const QString& family)
{
    if (designedFont_.family == family)
        return;
    LayoutFont font = designedFont_;
    font.family = family;
    SetDesignedFont(font);
}

void KeyButton::SetLayoutScale(double scale)
{
    layoutScale_ = scale;
    setFont(designedFont_.At(scale));
}

void KeyButton::mousePressEvent(QMouseEvent* event)
{
    // The window says where the focus goes (the text, where the click writes)
    // before the click runs, so a dialog the click opens gives it back there.
    if (event->button() == Qt::LeftButton)
        emit PressedByMouse();
    QPushButton::mousePressEvent(event);
}
