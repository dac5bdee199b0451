#include "platform/fontdialog.h"

#include <QFontDialog>
#include <QWidget>

namespace {
// Qt's dialog lists a family that several foundries make as "Family [Foundry]"
// and returns that name; the program knows fonts by family alone (the
// composing font is recognised by its exact family name).
QString FamilyWithoutFoundry(const QString& family)
{
    const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
    if (open > 0 && family.endsWith(u']'))
        return family.left(open);
    return family;
}
} // namespace

TFontDialog::TFontDialog(QWidget* owner, const TFont& initialFont)
    : QObject(owner), Font(initialFont), owner_(owner)
{
}

bool TFontDialog::Execute()
{
    // The dialog speaks points; our font keeps pixels at 96 px/inch.
    QFont shown = Font.ToQFont();
    shown.setPointSize(Font.Size());

    std::optional<QFont> chosen;
    if (const auto* answer = ScopedFontDialogAnswer::Installed()) {
        chosen = (*answer)(shown);
    } else {
        bool confirmed = false;
        const QFont font = QFontDialog::getFont(&confirmed, shown, owner_);
        if (confirmed)
            chosen = font;
    }
    if (!chosen)
        return false;
    // Only the family and the size count; style, effects and colour do not.
    Font.SetName(FamilyWithoutFoundry(chosen->family()));
    // A font sized in pixels has no point size; ours are at 96 px/inch.
    const int points = chosen->pointSize() > 0 ? chosen->pointSize() : MulDiv(chosen->pixelSize(), 72, 96);
    Font.SetSize(points);
    return true;
}
