/*
 * Words the physical keys that click an on-screen key by searching the key maps backwards, from
 * key to code: BatakModeKeys collects the matches and PhysicalKeyName spells each code.
 */
#include "typing/batakmodekeys.h"

#include "platform/translations.h"
#include "typing/keymaps.h"

#include <QStringList>

QString PhysicalKeyName(std::uint16_t virtualKey)
{
    // Codes of digits and letters equal their ASCII characters: 66 gives "B".
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return QString(QChar(virtualKey));
    switch (virtualKey) {
    case 188:
        return Translated("BatakModeKeys", "Comma");
    case 190:
        return Translated("BatakModeKeys", "Period");
    case 192:
        return Translated("BatakModeKeys", "Grave accent");
    default:
        return Translated("BatakModeKeys", "key %1").arg(virtualKey);
    }
}

namespace {
template <std::size_t N>
void AddWays(QStringList& ways, const std::array<KeyMapRow, N>& map, ComponentId key, const QString& prefix)
{
    // The scan goes on after a match, since a key can have several rows.
    for (const KeyMapRow& row : map) {
        if (row.key == key)
            ways << prefix + PhysicalKeyName(row.code);
    }
}
} // namespace

QString BatakModeKeys(ComponentId key)
{
    QStringList ways;
    // Lower case goes first, so btPO reads "O or Shift+O".
    AddWays(ways, kLowerCaseKeyMap, key, QString());
    AddWays(ways, kUpperCaseKeyMap, key, QStringLiteral("Shift+"));
    return Translated("BatakModeKeys", "Batak mode: %1")
        .arg(ways.isEmpty() ? Translated("BatakModeKeys", "no key") : ways.join(Translated("BatakModeKeys", " or ")));
}
