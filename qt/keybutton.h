#pragma once
// A key or command button of the window: its own font at the window's layout
// scale, Batak mode's typing while it has the focus, what it tells assistive
// technology, and a click that code can make exactly as a mouse click would,
// enabled or not. Like a key of an on-screen keyboard it never takes the
// focus from a mouse click; Tab still reaches it.

#include "qt/font.h"

#include <QPushButton>

class KeyTyping;

class KeyButton : public QPushButton {
    Q_OBJECT
public:
    KeyButton(QWidget* parent, const QString& name);

    // Its font as the layout gives it, shown at the window's layout scale.
    const LayoutFont& DesignedFont() const { return designedFont_; }
    void SetDesignedFont(const LayoutFont& font);
    // The same font in another family (exactly as named).
    void SetFontFamily(const QString& family);
    // The same font drawn at the window's layout scale.
    void SetLayoutScale(double scale);
    // A caption of one line is drawn in the designed font; one of two lines
    // (the Mode button naming the variety) in the largest size up to it at
    // which both fit within the button, which keeps its designed size.
    void SetCaption(const QString& caption);

    // Asked first about every key pressed while the button has the focus
    // (Batak mode's keys write into the text from anywhere in the window).
    void SetKeyTyping(KeyTyping* typing) { keyTyping_ = typing; }

    // What a screen reader says for the button, and the tooltip (a write of
    // the same text changes nothing, so no change is announced).
    void SetAccessibleName(const QString& name);
    void SetAccessibleDescription(const QString& description);
    void SetToolTipText(const QString& text);

    // Emits clicked() at once, enabled or not, and moves no focus.
    void Click() { emit clicked(); }

signals:
    // The left mouse button went down on the button, before any click it makes.
    void PressedByMouse();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The designed font at the layout scale, made smaller for a caption of
    // more than one line until it fits.
    void ShowFont();

    KeyTyping* keyTyping_ = nullptr;
    LayoutFont designedFont_;
    double layoutScale_ = 1.0;
};
