/*
 * One table of keys with their plain and shifted characters serves both directions: it is searched
 * to find the key of a character, and unfolded at compile time into two arrays that give the
 * character of a key. Scan codes bypass it, since a KeyboardKey's value is taken to be its evdev
 * code and a cast is enough.
 */
#include "core/typing/uskeys.h"

#include <array>

namespace {
using enum KeyboardKey;

// The keys a US keyboard prints characters on: the plain and the shifted one.
struct UsKey {
    KeyboardKey key;
    char plain, shifted;
};
// No character may stand in two rows, because the search by character returns the first match.
constexpr UsKey kUsKeys[] = {
    {A, 'a', 'A'}, {B, 'b', 'B'}, {C, 'c', 'C'}, {D, 'd', 'D'}, {E, 'e', 'E'}, {F, 'f', 'F'}, {G, 'g', 'G'},
    {H, 'h', 'H'}, {I, 'i', 'I'}, {J, 'j', 'J'}, {K, 'k', 'K'}, {L, 'l', 'L'}, {M, 'm', 'M'}, {N, 'n', 'N'},
    {O, 'o', 'O'}, {P, 'p', 'P'}, {Q, 'q', 'Q'}, {R, 'r', 'R'}, {S, 's', 'S'}, {T, 't', 'T'}, {U, 'u', 'U'},
    {V, 'v', 'V'}, {W, 'w', 'W'}, {X, 'x', 'X'}, {Y, 'y', 'Y'}, {Z, 'z', 'Z'},
    {Digit0, '0', ')'}, {Digit1, '1', '!'}, {Digit2, '2', '@'}, {Digit3, '3', '#'}, {Digit4, '4', '$'},
    {Digit5, '5', '%'}, {Digit6, '6', '^'}, {Digit7, '7', '&'}, {Digit8, '8', '*'}, {Digit9, '9', '('},
    {Comma, ',', '<'}, {Period, '.', '>'}, {Grave, '`', '~'}, {Minus, '-', '_'}, {Equal, '=', '+'},
    {BracketLeft, '[', '{'}, {BracketRight, ']', '}'}, {Backslash, '\\', '|'}, {Semicolon, ';', ':'},
    {Apostrophe, '\'', '"'}, {Slash, '/', '?'}, {Space, ' ', ' '},
};

// The keys found by their key code: the main block (evdev 1-57, but the
// keypad's *, whose meaning Num Lock decides), Caps Lock, right Ctrl and Alt.
constexpr std::uint32_t kLastMainBlockCode = 57, kKeypadAsterisk = 55, kRightShift = 54, kRightCtrl = 97,
                        kRightAlt = 100;
constexpr std::uint32_t kXkbOffset = 8;

// Indexed by shift state, then by key value. The arrays start zeroed, so a key without a row, such
// as Shift, reads as 0.
constexpr std::array<char16_t, 256> kLetterOfKey[2] = {
    [] {
        std::array<char16_t, 256> plain{};
        for (const UsKey& key : kUsKeys)
            plain[std::size_t(key.key)] = char16_t(key.plain);
        return plain;
    }(),
    [] {
        std::array<char16_t, 256> shifted{};
        for (const UsKey& key : kUsKeys)
            shifted[std::size_t(key.key)] = char16_t(key.shifted);
        return shifted;
    }(),
};
} // namespace

KeyboardKey PhysicalKeyOfScanCode(std::uint32_t scanCode)
{
    // Without this test the unsigned subtraction would wrap round to a huge number. Code 8 itself
    // becomes 0, which the range below refuses.
    if (scanCode < kXkbOffset)
        return None;
    const std::uint32_t evdev = scanCode - kXkbOffset;
    // Must come before the range test: 54 lies within 1 to 57 and would be cast to a key of its
    // own instead of counting as Shift.
    if (evdev == kRightShift)
        return Shift;
    if (evdev == kRightCtrl)
        return Ctrl;
    if (evdev == kRightAlt)
        return Alt;
    // Code 38 gives evdev 30, the A key. Caps Lock is named separately because it lies just past
    // the main block.
    if ((evdev >= 1 && evdev <= kLastMainBlockCode && evdev != kKeypadAsterisk) || evdev == std::uint32_t(CapsLock))
        return KeyboardKey(evdev);
    return None;
}

KeyboardKey PhysicalKeyOfUsCharacter(char32_t character)
{
    for (const UsKey& key : kUsKeys) {
        // Either column will do, so '<' finds Comma through its shifted character; whether Shift
        // was held is not part of the answer.
        if (character == char32_t(key.plain) || character == char32_t(key.shifted))
            return key.key;
    }
    return None;
}

char16_t UsCharacterOf(KeyboardKey key, bool shift)
{
    return kLetterOfKey[shift ? 1 : 0][std::size_t(key)];
}
