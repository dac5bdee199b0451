#pragma once
// What the Fcitx 5 addon and the IBus engine share: both name an input method
// "mirong-<setting>", report a key-down as an X keysym, the character their
// own tables make of it, xkb's key code and an X11 modifier mask, and speak
// UTF-8 (core/texts/utf8.h). Standard C++ only, so that neither loads a toolkit.

#include "core/typing/keystroke.h"
#include "core/typing/typingstyle.h"
// Utf8Of, AssignUtf8 and Utf16Of, which both frameworks need.
#include "core/texts/utf8.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kInputMethodPrefix = "mirong-";

// The typing style of an input method, by its name ("mirong-phonetic-toba");
// none for a name the engine has no style for.
std::optional<TypingStyle> StyleOfInputMethod(std::string_view name);

// The input method's name for a style: "mirong-" and its setting.
std::string InputMethodOf(TypingStyle style);

// The keystroke of a key-down. keyCode is xkb's (the Linux input event code
// + 8; 0 where the framework has none), character what the framework's
// keysym table makes of the keysym (0 for none), state the X11 mask: Shift,
// Lock (Caps Lock), Control, Mod1 (Alt), Mod4 and the virtual Super (Alt too).
// The physical key comes from the keysym for the keys that make no character
// (Backspace, Tab, Return, Escape, the modifiers, the keypad's digits), else
// from the key code, else from the character as a US keyboard makes it.
Keystroke FrameworkKeystroke(std::uint32_t keysym, char32_t character, std::uint32_t keyCode, std::uint32_t state);

// How many code points the UTF-16 text holds: what both frameworks count
// caret positions and surrounding text in.
std::size_t CodePointCount(std::u16string_view text);

// The last `count` code points (fewer at the start) before the caret of a
// program's surrounding text, as both frameworks give it: UTF-8 and the
// caret in code points. Empty when the caret lies outside the text.
std::u16string TextBeforeCaret(std::string_view utf8, std::size_t caret, std::size_t count);
