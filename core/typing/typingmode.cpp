/*
 * Stateless lookups for Batak mode's keys: a keymap turns a physical key into an on-screen one,
 * and the key table turns an on-screen key into its code point.
 */
#include "core/typing/typingmode.h"

#include "core/script/keytable.h"
#include "core/script/standardform.h"
#include "core/typing/keymaps.h"

#include <algorithm>

std::optional<ComponentId> KeyClickedBy(const Keystroke& stroke)
{
    // Every Ctrl combination reaches the focused control untouched.
    if (stroke.ctrl)
        return std::nullopt;
    if (stroke.key == KeyboardKey::Space)
        return ComponentId("btSpasi");
    // Shift cancels Caps Lock: with both on, true != true is false and the lower-case map is read.
    const bool upperCase = stroke.shift != stroke.capsLock;
    return upperCase ? MappedKey(kUpperCaseKeyMap, stroke.key) : MappedKey(kLowerCaseKeyMap, stroke.key);
}

bool IsDroppedInBatakMode(char16_t unit)
{
    return IsSwallowed(unit);
}

std::optional<char16_t> StandardCharacterOf(ComponentId key)
{
    for (const KeyRow& row : kKeyTable) {
        if (row.key == key) {
            // A key with a row can still answer none, when its code point is on this list.
            if (std::ranges::find(kWithoutStandardForm, row.codePoint) != kWithoutStandardForm.end())
                return std::nullopt;
            return row.codePoint;
        }
    }
    return std::nullopt;
}
