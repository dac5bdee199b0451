#include "core/typing/inputmethodfront.h"

#include "core/typing/uskeys.h"

#include <bit>
#include <cstring>

namespace {
using enum KeyboardKey;

// The X keysyms (X11's keysymdef.h; Fcitx's FcitxKey_* and IBus's IBUS_KEY_*
// have the same values) of the keys the keysym names best.
struct KeysymKey {
    std::uint32_t keysym;
    KeyboardKey key;
};
constexpr KeysymKey kKeysymKeys[] = {
    {0xff08, Backspace}, {0xff09, Tab}, {0xfe20, Tab} /* ISO_Left_Tab */, {0xff0d, Enter},
    {0xff8d, Enter} /* KP_Enter */, {0xff1b, Escape},
    {0xffe1, Shift}, {0xffe2, Shift}, {0xffe3, Ctrl}, {0xffe4, Ctrl}, {0xffe5, CapsLock},
    {0xffe6, CapsLock} /* Shift_Lock */, {0xffe7, Meta}, {0xffe8, Meta}, {0xffe9, Alt}, {0xffea, Alt},
    {0xffeb, Meta} /* Super_L */, {0xffec, Meta}, {0xffed, Meta} /* Hyper_L */, {0xffee, Meta},
    {0xfe03, Alt} /* ISO_Level3_Shift */, {0xff7e, Alt} /* Mode_switch */, {0xff7f, NumLock},
    {0xffb0, Keypad0}, {0xffb1, Keypad1}, {0xffb2, Keypad2}, {0xffb3, Keypad3}, {0xffb4, Keypad4},
    {0xffb5, Keypad5}, {0xffb6, Keypad6}, {0xffb7, Keypad7}, {0xffb8, Keypad8}, {0xffb9, Keypad9},
};

// X11's modifier mask: Shift, Lock, Control, Mod1, Mod4, and the virtual
// Super of GTK, Fcitx and IBus.
constexpr std::uint32_t kShiftMask = 1u << 0, kLockMask = 1u << 1, kControlMask = 1u << 2, kMod1Mask = 1u << 3,
                        kMod4Mask = 1u << 6, kSuperMask = 1u << 26;

KeyboardKey KeyOfKeysym(std::uint32_t keysym)
{
    // Keysyms below 0xfe00 make characters; none of those is named here.
    if (keysym < 0xfe00)
        return None;
    for (const KeysymKey& row : kKeysymKeys) {
        if (row.keysym == keysym)
            return row.key;
    }
    return None;
}
} // namespace

std::optional<TypingStyle> StyleOfInputMethod(std::string_view name)
{
    if (!name.starts_with(kInputMethodPrefix))
        return std::nullopt;
    const std::string_view setting = name.substr(kInputMethodPrefix.size());
    return TypingStyleNamed(Utf16Of(setting));
}

std::string InputMethodOf(TypingStyle style)
{
    return std::string(kInputMethodPrefix) + Utf8Of(TypingStyleRowOf(style).setting);
}

Keystroke FrameworkKeystroke(std::uint32_t keysym, char32_t character, std::uint32_t keyCode, std::uint32_t state)
{
    Keystroke stroke;
    stroke.shift = (state & kShiftMask) != 0;
    stroke.capsLock = (state & kLockMask) != 0;
    stroke.ctrl = (state & kControlMask) != 0;
    stroke.alt = (state & (kMod1Mask | kMod4Mask | kSuperMask)) != 0;
    if (character >= 0x20 && character != 0x7F && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF))
        AppendUtf16(stroke.text, character);
    stroke.key = KeyOfKeysym(keysym);
    if (stroke.key == None)
        stroke.key = PhysicalKeyOfScanCode(keyCode);
    // A test frontend or a remote desktop may name no key: the character
    // tells the key of a US keyboard.
    if (stroke.key == None && stroke.text.size() == 1)
        stroke.key = PhysicalKeyOfUsCharacter(stroke.text.front());
    // Backspace, Tab, Enter and Escape act as keys through their control characters.
    switch (stroke.key) {
    case Backspace: stroke.text = u"\b"; break;
    case Enter: stroke.text = u"\r"; break;
    case Tab: stroke.text = u"\t"; break;
    case Escape: stroke.text = u"\x1B"; break;
    default: break;
    }
    return stroke;
}

std::size_t CodePointCount(std::u16string_view text)
{
    std::size_t count = 0;
    for (const char16_t unit : text)
        count += unit < 0xDC00 || unit > 0xDFFF ? 1 : 0;
    return count;
}

std::u16string TextBeforeCaret(std::string_view utf8, std::size_t caret, std::size_t count)
{
    const auto isLead = [&](std::size_t at) { return (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80; };
    // The byte where the caret's code point starts. Programs send whole
    // paragraphs: eight bytes at a time while the caret lies beyond them,
    // counting the bytes that start a code point (all but 10xxxxxx).
    std::size_t end = 0, seen = 0;
    for (; end + 8 <= utf8.size(); end += 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, utf8.data() + end, 8);
        const std::uint64_t continuation = bytes & ~(bytes << 1) & 0x8080808080808080u;
        const std::size_t starts = 8 - std::size_t(std::popcount(continuation));
        if (seen + starts > caret)
            break;
        seen += starts;
    }
    for (; end < utf8.size(); ++end) {
        if (isLead(end)) {
            if (seen == caret)
                break;
            ++seen;
        }
    }
    if (seen != caret)
        return {};
    std::size_t start = end;
    for (std::size_t taken = 0; taken < count && start > 0; ++taken) {
        do
            --start;
        while (start > 0 && !isLead(start));
    }
    return Utf16Of(utf8.substr(start, end - start));
}
