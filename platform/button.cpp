/*
 * Ties a Qt push button to its own font and click handler; mouse, keyboard and code all end in
 * Click.
 */
#include "platform/button.h"

#include "platform/errors.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent, const QString& name) : QPushButton(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    Font.OnChange = [this] { setFont(Font.ToQFont()); };
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::SetCaption(const QString& caption)
{
    if (text() != caption)
        setText(caption);
}

void TButton::Click()
{
    if (OnClick)
        RunHandler([this] { OnClick(this); });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // A focused push button answers Enter as well as the space bar.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Shows the press, then emits clicked, which reaches Click through the constructor's
        // connection.
        animateClick();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
