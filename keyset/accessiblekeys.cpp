#include "keyset/accessiblekeys.h"

#include "keyset/characternames.h"
#include "keyset/composingfont.h"
#include "platform/button.h"
#include "platform/memo.h"
#include "platform/textdata.h"

#include <QEvent>

namespace {
TButton* ButtonNamed(QWidget& window, std::string_view name)
{
    return window.findChild<TButton*>(ToQString(name), Qt::FindDirectChildrenOnly);
}

void DescribeCharacterKeys(QWidget& window, const QString& textFontName)
{
    for (const KeyRow& row : kKeyTable) {
        TButton* key = ButtonNamed(window, row.key);
        if (!key)
            continue;
        const QString description = KeyDescription(row, textFontName);
        // Setting it announces a change to a screen reader, so only real changes.
        if (key->accessibleDescription() != description) {
            key->setAccessibleDescription(description);
            key->setToolTip(description);
        }
    }
}

// The text area's font decides what Ka and vowel sign U write; every font
// the program gives it reaches the widget as a FontChange.
class FontWatcher : public QObject {
public:
    FontWatcher(QWidget& window, TMemo& memo) : QObject(&memo), window_(window), memo_(memo) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &memo_ && event->type() == QEvent::FontChange)
            DescribeCharacterKeys(window_, memo_.Font.Name());
        return false;
    }

private:
    QWidget& window_;
    TMemo& memo_;
};
} // namespace

QString CharacterDescription(char16_t codePoint)
{
    const QString number = QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    for (const CharacterName& entry : kCharacterNames) {
        if (entry.codePoint == codePoint)
            return number + u' ' + ToQString(entry.name);
    }
    return number;
}

QString KeyAccessibleName(const KeyRow& row)
{
    QString name = ToQString(row.label).trimmed();
    // The separator stands between the label and the character in the caption.
    if (row.labelAfter ? name.startsWith(u'=') : name.endsWith(u'/'))
        name = row.labelAfter ? name.mid(1) : name.chopped(1);
    return name;
}

QString KeyDescription(const KeyRow& row, const QString& textFontName)
{
    const char16_t codePoint = CodePointFor(row, textFontName);
    QString description = CharacterDescription(codePoint);
    if (codePoint == kVowelSignU && IsComposingFont(textFontName))
        description += QStringLiteral(", joined to the consonant before the caret");
    return description;
}

void DescribeKeys(QWidget& window, TMemo& memo)
{
    for (const KeyRow& row : kKeyTable) {
        if (TButton* key = ButtonNamed(window, row.key))
            key->setAccessibleName(KeyAccessibleName(row));
    }
    DescribeCharacterKeys(window, memo.Font.Name());
    for (const CommandDescription& command : kCommandDescriptions) {
        if (TButton* button = ButtonNamed(window, command.key)) {
            button->setAccessibleDescription(ToQString(command.description));
            button->setToolTip(ToQString(command.description));
        }
    }
    memo.installEventFilter(new FontWatcher(window, memo));
}
