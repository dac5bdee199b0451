#include "qt/fontdialog.h"

#include "qt/font.h"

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

std::optional<FamilyAndPoints> AskTextFont(QWidget* owner, const FamilyAndPoints& current)
{
    QFont shown;
    shown.setFamilies({current.family});
    shown.setPointSize(current.points);

    std::optional<QFont> chosen;
    if (const auto* answer = ScopedFontDialogAnswer::Installed()) {
        chosen = (*answer)(shown);
    } else {
        QFontDialog box(owner);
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
        return std::nullopt;
    // A font sized in pixels has no point size; ours are at 96 px/inch.
    const int points = chosen->pointSize() > 0 ? chosen->pointSize() : PointsOfPixels(chosen->pixelSize(), 96);
    return FamilyAndPoints{FamilyWithoutFoundry(chosen->family()), points};
}
