/*
 * Turns scan codes and typed characters into the virtual-key codes of a US keyboard, with 0 for no
 * known key. Scan codes index a table by Linux event code; characters go through ranges and short
 * lists. Completing a keystroke uses the character lookup to fill in a missing key, then sets the
 * text of four control keys from the key.
 */
#include "platform/uskeys.h"

#include <array>
#include <string_view>

namespace {
constexpr std::uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
                        VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_OEM_1 = 186, VK_OEM_PLUS = 187,
                        VK_OEM_COMMA = 188, VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190, VK_OEM_2 = 191,
                        VK_OEM_3 = 192, VK_OEM_4 = 219, VK_OEM_5 = 220, VK_OEM_6 = 221, VK_OEM_7 = 222;

// Linux input event codes (evdev) of the main block, in code order from 1.
constexpr std::array<std::uint16_t, 58> kEvdevMainBlock = {
    0,
    VK_ESCAPE, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', VK_OEM_MINUS, VK_OEM_PLUS, VK_BACK,
    VK_TAB, 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', VK_OEM_4, VK_OEM_6, VK_RETURN,
    VK_CONTROL, 'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', VK_OEM_1, VK_OEM_7, VK_OEM_3,
    VK_SHIFT, VK_OEM_5, 'Z', 'X', 'C', 'V', 'B', 'N', 'M', VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2,
    VK_SHIFT, 0 /* keypad * */, VK_MENU, VK_SPACE,
};
// These lie beyond the table, whose last index is 57, so they are matched one by one.
constexpr std::uint32_t kEvdevCapsLock = 58, kEvdevRightCtrl = 97, kEvdevRightAlt = 100;
constexpr std::uint32_t kXkbOffset = 8;

// The punctuation keys of a US keyboard: the plain and the shifted character.
struct PunctuationKey {
    std::uint16_t key;
    char plain, shifted;
};
constexpr PunctuationKey kPunctuationKeys[] = {
    {VK_OEM_COMMA, ',', '<'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_3, '`', '~'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PLUS, '=', '+'},  {VK_OEM_4, '[', '{'},      {VK_OEM_6, ']', '}'}, {VK_OEM_5, '\\', '|'},
    {VK_OEM_1, ';', ':'},     {VK_OEM_7, '\'', '"'},     {VK_OEM_2, '/', '?'}, {VK_SPACE, ' ', ' '},
};
// A symbol's index is its digit: ')' at 0 is on the 0 key, '(' at 9 on the 9 key.
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
} // namespace

std::uint16_t VirtualKeyOfScanCode(std::uint32_t scanCode)
{
    // Smaller codes would wrap around in the unsigned subtraction.
    if (scanCode < kXkbOffset)
        return 0;
    const std::uint32_t evdev = scanCode - kXkbOffset;
    // Scan code 38 becomes 30 here, and entry 30 is 'A' (65).
    if (evdev < kEvdevMainBlock.size())
        return kEvdevMainBlock[evdev];
    if (evdev == kEvdevCapsLock)
        return VK_CAPITAL;
    if (evdev == kEvdevRightCtrl)
        return VK_CONTROL;
    if (evdev == kEvdevRightAlt)
        return VK_MENU;
    return 0;
}

std::uint16_t VirtualKeyOfUsCharacter(char32_t character)
{
    if (character >= U'a' && character <= U'z')
        return std::uint16_t(character - U'a' + U'A');
    if ((character >= U'A' && character <= U'Z') || (character >= U'0' && character <= U'9'))
        return std::uint16_t(character);
    // The cast keeps only the low byte, so U+0121 would pass as '!' without the 0x80 test.
    if (const auto digit = kShiftedDigits.find(char(character)); character < 0x80 && digit != std::string_view::npos)
        return std::uint16_t('0' + digit);
    for (const PunctuationKey& key : kPunctuationKeys) {
        if (character == char32_t(key.plain) || character == char32_t(key.shifted))
            return key.key;
    }
    return 0;
}

void CompleteFrameworkKeystroke(Keystroke& stroke)
{
    // A key already known is kept; text of two code units, such as a surrogate pair, names no key.
    if (stroke.key == 0 && stroke.text.size() == 1)
        stroke.key = VirtualKeyOfUsCharacter(stroke.text.front().unicode());
    // Replaces whatever text came with these keys, so the key must be settled first.
    if (stroke.key == 8)
        stroke.text = QStringLiteral("\b");
    else if (stroke.key == 13)
        stroke.text = QStringLiteral("\r");
    else if (stroke.key == 9)
        stroke.text = QStringLiteral("\t");
    else if (stroke.key == 27)
        stroke.text = QString(QChar(0x1B));
}
