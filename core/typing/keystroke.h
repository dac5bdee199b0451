#pragma once
// One key-down as the typing engine sees it, whatever delivered it: the
// window's key preview or an input method framework. Standard C++ only, so
// that the input methods load no toolkit.

#include <cstdint>
#include <string>

// The physical keys the typing knows, each by its Linux input event code
// (evdev), the one numbering of keys in the program: xkb's key code and the
// native scan code of X11 and Wayland are these plus 8, IBus reports them as
// they are. The layout does not change the key; the key a US keyboard prints
// on it names it.
enum class KeyboardKey : std::uint8_t {
    None = 0,
    Escape = 1,
    Digit1 = 2, Digit2 = 3, Digit3 = 4, Digit4 = 5, Digit5 = 6, Digit6 = 7, Digit7 = 8, Digit8 = 9, Digit9 = 10,
    Digit0 = 11,
    Minus = 12, Equal = 13, Backspace = 14, Tab = 15,
    Q = 16, W = 17, E = 18, R = 19, T = 20, Y = 21, U = 22, I = 23, O = 24, P = 25,
    BracketLeft = 26, BracketRight = 27, Enter = 28, Ctrl = 29,
    A = 30, S = 31, D = 32, F = 33, G = 34, H = 35, J = 36, K = 37, L = 38,
    Semicolon = 39, Apostrophe = 40, Grave = 41, Shift = 42, Backslash = 43,
    Z = 44, X = 45, C = 46, V = 47, B = 48, N = 49, M = 50,
    Comma = 51, Period = 52, Slash = 53,
    Alt = 56, Space = 57, CapsLock = 58,
    F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68,
    NumLock = 69,
    Keypad7 = 71, Keypad8 = 72, Keypad9 = 73, Keypad4 = 75, Keypad5 = 76, Keypad6 = 77,
    Keypad1 = 79, Keypad2 = 80, Keypad3 = 81, Keypad0 = 82,
    F11 = 87, F12 = 88,
    Home = 102, Up = 103, PageUp = 104, Left = 105, Right = 106, End = 107, Down = 108, PageDown = 109,
    Insert = 110, Delete = 111,
    Meta = 125,
    F13 = 183, F14 = 184, F15 = 185, F16 = 186, F17 = 187, F18 = 188, F19 = 189, F20 = 190, F21 = 191,
    F22 = 192, F23 = 193, F24 = 194,
};

struct Keystroke {
    KeyboardKey key = KeyboardKey::None;
    // The characters the layout makes of the key under Shift and Caps Lock;
    // empty for keys that make none (Shift, arrows).
    std::u16string text;
    bool shift = false;
    bool capsLock = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const Keystroke&) const = default;
};
