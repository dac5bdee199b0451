#pragma once
// The text font asked of the user in Qt's own font dialog.

#include "qt/scopedanswer.h"

#include <QFont>
#include <QString>
#include <optional>

class QWidget;

// A font as the font button speaks of it: a family and a size in whole points.
struct FamilyAndPoints {
    QString family;
    int points = 0;
    bool operator==(const FamilyAndPoints&) const = default;
};

// Shows Qt's font dialog modally over the owner, opened at the current font.
// The family and size the user confirmed, or nothing for Cancel. Only the
// family and the size count: style, effects and colour chosen in it do not.
std::optional<FamilyAndPoints> AskTextFont(QWidget* owner, const FamilyAndPoints& current);

// Tests answer the font dialog instead of a user: the answer gets the font
// the dialog would open with and returns the confirmed font, or nothing for
// Cancel.
using ScopedFontDialogAnswer =
    ScopedAnswer<struct FontDialogSeam, std::optional<QFont>(const QFont& shown)>;
