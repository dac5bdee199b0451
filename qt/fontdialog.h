#pragma once
// The font chooser. Its own font is what it shows when it opens and what it
// returns; only a confirmed dialog replaces it. The font button sets it to
// the text font before each opening.

#include "qt/font.h"
#include "qt/scopedanswer.h"

#include <QObject>
#include <functional>
#include <optional>

class QWidget;

class TFontDialog : public QObject {
    Q_OBJECT
public:
    TFontDialog(QWidget* owner, const TFont& initialFont);

    TFont Font;

    // Shows the dialog modally over its owner; true when the user confirmed
    // it, and Font then holds the chosen family and size.
    bool Execute();

private:
    QWidget* owner_ = nullptr;
};

// Tests answer the font dialog instead of a user: the answer gets the font
// the dialog would open with and returns the confirmed font, or nothing for
// Cancel.
using ScopedFontDialogAnswer =
    ScopedAnswer<struct FontDialogSeam, std::optional<QFont>(const QFont& shown)>;
