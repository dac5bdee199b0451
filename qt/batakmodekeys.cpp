/*
 * Looks the two key maps up backwards, from an on-screen key to the physical keys that reach it,
 * and words the result for a tooltip. The lower-case map and then the upper-case map add to one
 * list, which is joined into a single translated sentence.
 */
#include "qt/batakmodekeys.h"

#include "core/typing/keymaps.h"
#include "core/typing/uskeys.h"
#include "qt/translations.h"

#include <QStringList>

QString PhysicalKeyName(KeyboardKey key)
{
    // Punctuation keys get a word, since a lone comma or grave accent is hard to read in a
    // tooltip.
    switch (key) {
    case KeyboardKey::Comma:
        return Translated("BatakModeKeys", "Comma");
    case KeyboardKey::Period:
        return Translated("BatakModeKeys", "Period");
    case KeyboardKey::Grave:
        return Translated("BatakModeKeys", "Grave accent");
    default:
        break;
    }
    // Letters and digits by what a US keyboard prints on them.
    const char16_t printed = UsCharacterOf(key, false);
    // The N key gives u'n' here and so "N"; a key outside both ranges falls through to its number.
    if ((printed >= u'0' && printed <= u'9') || (printed >= u'a' && printed <= u'z'))
        return QString(QChar(printed)).toUpper();
    return Translated("BatakModeKeys", "key %1").arg(int(key));
}

namespace {
template <std::size_t N>
void AddWays(QStringList& ways, const std::array<KeyMapRow, N>& map, ComponentId key, const QString& prefix)
{
    // The search goes on after a match, so a component that several rows give lists each way, in
    // map order.
    for (const KeyMapRow& row : map) {
        if (row.key == key)
            ways << prefix + PhysicalKeyName(row.physicalKey);
    }
}
} // namespace

QString BatakModeKeys(ComponentId key)
{
    QStringList ways;
    AddWays(ways, kLowerCaseKeyMap, key, QString());
    AddWays(ways, kUpperCaseKeyMap, key, QStringLiteral("Shift+"));
    return Translated("BatakModeKeys", "Batak mode: %1")
        .arg(ways.isEmpty() ? Translated("BatakModeKeys", "no key") : ways.join(Translated("BatakModeKeys", " or ")));
}
