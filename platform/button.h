#pragma once
// A push button of the window: its caption, its own font and a click event
// that code can fire exactly as a mouse click would.

#include "platform/events.h"
#include "platform/font.h"

#include <QPushButton>

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& name);

    TFont Font;
    TNotifyEvent OnClick;

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

    // Runs OnClick at once with this button as the sender, enabled or not,
    // and moves no focus.
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
