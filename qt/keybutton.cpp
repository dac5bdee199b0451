/*
 * Keeps a button's shown font in step with its designed font, layout scale, caption and size: the
 * setters store their input and ShowFont works the result out afresh, as it does after a resize. A
 * key press passes through up to three stages, the window's typing, then Enter as a click, then
 * QPushButton, and stops at the first that takes it. The text setters for assistive technology and
 * the tooltip write only a changed value.
 */
#include "qt/keybutton.h"

#include "qt/errors.h"
#include "qt/keyboardstate.h"
#include "qt/keytyping.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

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
        // taken stays false unless TypeKey returns a result, so the key then falls through to the
        // button's own handling.
        RunHandler([&] { taken = keyTyping_->TypeKey(KeystrokeOf(*event)).taken; });
        if (taken) {
            event->accept();
            return;
        }
    }
    // A focused push button answers Enter as well as the space bar.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // The click follows after a short delay, and a held Enter makes just one because repeats
        // are excluded above.
        animateClick();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void KeyButton::SetDesignedFont(const LayoutFont& font)
{
    designedFont_ = font;
    ShowFont();
}

void KeyButton::SetFontFamily(const QString& family)
{
    if (designedFont_.family == family)
        return;
    // Working on a copy keeps the height and weight while the family changes.
    LayoutFont font = designedFont_;
    font.family = family;
    SetDesignedFont(font);
}

void KeyButton::SetLayoutScale(double scale)
{
    layoutScale_ = scale;
    ShowFont();
}

void KeyButton::SetCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    ShowFont();
}

void KeyButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    ShowFont();
}

void KeyButton::ShowFont()
{
    QFont shown = designedFont_.At(layoutScale_);
    const QStringList lines = text().split(u'\n');
    if (lines.size() > 1 && !size().isEmpty()) {
        // The room within the button's frame, as the designed caption of one
        // line takes it.
        const int margin = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        const QSize room = size() - QSize(2 * margin, 2 * margin);
        const auto fits = [&](const QFont& font) {
            const QFontMetrics metrics(font);
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            return widest <= room.width() && metrics.height() * int(lines.size()) <= room.height();
        };
        // Starts from the resolved pixel size and steps down by one, stopping at 6 even if the
        // caption still does not fit: at 7, a failed test sets 6 and ends the loop.
        for (int pixels = QFontInfo(shown).pixelSize(); pixels > 6 && !fits(shown); --pixels)
            shown.setPixelSize(pixels - 1);
    }
    if (shown != font())
        setFont(shown);
}

void KeyButton::mousePressEvent(QMouseEvent* event)
{
    // The window says where the focus goes (the text, where the click writes)
    // before the click runs, so a dialog the click opens gives it back there.
    if (event->button() == Qt::LeftButton)
        emit PressedByMouse();
    QPushButton::mousePressEvent(event);
}
