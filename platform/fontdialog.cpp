#include "platform/fontdialog.h"

#include <QFontDialog>
#include <QWidget>

namespace {
TFontDialog::Answer& TestAnswer()
{
    static TFontDialog::Answer answer;
    return answer;
}
} // namespace

TFontDialog::TFontDialog(QWidget* owner, const TFont& initialFont)
    : QObject(owner), Font(initialFont), owner_(owner)
{
}

void TFontDialog::SetAnswer(Answer answer)
{
    TestAnswer() = std::move(answer);
}

bool TFontDialog::Execute()
{
    // The dialog speaks points; our font keeps pixels at 96 px/inch.
    QFont shown = Font.ToQFont();
    shown.setPointSize(Font.Size());

    std::optional<QFont> chosen;
    if (TestAnswer()) {
        chosen = TestAnswer()(shown);
    } else {
        bool confirmed = false;
        const QFont font = QFontDialog::getFont(&confirmed, shown, owner_);
        if (confirmed)
            chosen = font;
    }
    if (!chosen)
        return false;
    // Only the family and the size count; style, effects and colour do not.
    Font.SetName(chosen->family());
    const int points = chosen->pointSize() > 0 ? chosen->pointSize() : qRound(chosen->pointSizeF());
    Font.SetSize(points);
    return true;
}
