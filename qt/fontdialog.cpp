#include "qt/fontdialog.h"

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
        QFontDialog box(owner_);
        box.setCurrentFont(shown);
        // A family the dialog does not list (not installed, or spelled
        // otherwise) shows as another; OK without a change of family or size
        // keeps the font it was given.
        const QFont opened = box.currentFont();
        if (box.exec() == QDialog::Accepted) {
            const QFont selected = box.selectedFont();
            const bool unchanged = selected.family() == opened.family() && selected.pointSize() == opened.pointSize();
            chosen = unchanged ? shown : selected;
        }
    }
    if (!chosen)
        return false;
    // Only the family and the size count; style, effects and colour do not.
    Font.SetName(FamilyWithoutFoundry(chosen->family()));
    // A font sized in pixels has no point size; ours are at 96 px/inch.
    const int points = chosen->pointSize() > 0 ? chosen->pointSize() : PointsOfPixels(chosen->pixelSize(), 96);
    Font.SetSize(points);
    return true;
}
