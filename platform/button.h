#pragma once
// A push button of the window: its caption, its own font, what it tells
// assistive technology and a click event that code can fire exactly as a
// mouse click would. Like a key of an on-screen keyboard it never takes the
// focus from a mouse click; Tab still reaches it.

#include "platform/control.h"
#include "platform/events.h"
#include "platform/font.h"

#include <QPushButton>

class KeyTyping;

class TButton : public QPushButton, public TControl {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& name);

    TFont Font{[this] { setFont(Font.ToQFont(LayoutScale())); }};
    TNotifyEvent OnClick;

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    void SetEnabled(bool enabled) { setEnabled(enabled); }

    // Asked first about every key pressed while the button has the focus
    // (Batak mode's keys write into the text from anywhere in the window).
    void SetKeyTyping(KeyTyping* typing) { keyTyping_ = typing; }

    // A number the owner keeps with the button; the window keeps the
    // button's place in its component table.
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // What a screen reader says for the button, and the tooltip (a write of
    // the same text changes nothing, so no change is announced).
    void SetAccessibleName(const QString& name);
    void SetAccessibleDescription(const QString& description);
    void SetHint(const QString& hint);

    // The button that fired an event; nullptr when the sender is no button.
    static TButton* FromSender(TObject* sender);

    // Runs OnClick at once with this button as the sender, enabled or not,
    // and moves no focus.
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QWidget& ControlWidget() override { return *this; }
    void ApplyLayoutScale() override;

private:
    int tag_ = -1;
    KeyTyping* keyTyping_ = nullptr;
};
