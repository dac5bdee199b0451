#include "typing/batakmodekeys.h"

#include "typing/keymaps.h"

#include <QStringList>

QString PhysicalKeyName(std::uint16_t virtualKey)
{
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return QString(QChar(virtualKey));
    switch (virtualKey) {
    case 188:
        return QStringLiteral("Comma");
    case 190:
        return QStringLiteral("Period");
    case 192:
        return QStringLiteral("Grave accent");
    default:
        return QStringLiteral("key %1").arg(virtualKey);
    }
}

namespace {
template <std::size_t N>
void AddWays(QStringList& ways, const std::array<KeyMapRow, N>& map, ComponentId key, const QString& prefix)
{
    for (const KeyMapRow& row : map) {
        if (row.key == key)
            ways << prefix + PhysicalKeyName(row.code);
    }
}
} // namespace

QString BatakModeKeys(ComponentId key)
{
    QStringList ways;
    AddWays(ways, kLowerCaseKeyMap, key, QString());
    AddWays(ways, kUpperCaseKeyMap, key, QStringLiteral("Shift+"));
    return QStringLiteral("Batak mode: ") + (ways.isEmpty() ? QStringLiteral("no key") : ways.join(QStringLiteral(" or ")));
}
