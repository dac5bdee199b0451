#include "win32/keystrokes.h"

#include "win32/widetext.h"

#include <array>

KeyboardKey KeyOfScanCode(unsigned scanCode, bool extended)
{
    // The keys of the main block share their numbers with the Linux input
    // event codes; the extended ones (arrows, the block above them) do not.
    if (!extended)
        return scanCode > 0 && scanCode < 0x80 ? static_cast<KeyboardKey>(scanCode) : KeyboardKey::None;
    switch (scanCode) {
    case 0x1D: return KeyboardKey::Ctrl;
    case 0x38: return KeyboardKey::Alt;
    case 0x47: return KeyboardKey::Home;
    case 0x48: return KeyboardKey::Up;
    case 0x49: return KeyboardKey::PageUp;
    case 0x4B: return KeyboardKey::Left;
    case 0x4D: return KeyboardKey::Right;
    case 0x4F: return KeyboardKey::End;
    case 0x50: return KeyboardKey::Down;
    case 0x51: return KeyboardKey::PageDown;
    case 0x52: return KeyboardKey::Insert;
    case 0x53: return KeyboardKey::Delete;
    case 0x5B:
    case 0x5C: return KeyboardKey::Meta;
    case 0x1C: return KeyboardKey::Enter;
    default: return KeyboardKey::None;
    }
}

Keystroke KeystrokeOf(WPARAM virtualKey, LPARAM keyData)
{
    const unsigned scanCode = (static_cast<unsigned>(keyData) >> 16) & 0xFF;
    const bool extended = (keyData >> 24) & 1;
    Keystroke stroke;
    stroke.key = KeyOfScanCode(scanCode, extended);
    stroke.shift = GetKeyState(VK_SHIFT) < 0;
    stroke.capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    stroke.ctrl = GetKeyState(VK_CONTROL) < 0;
    stroke.alt = GetKeyState(VK_MENU) < 0;
    std::array<BYTE, 256> state{};
    if (GetKeyboardState(state.data())) {
        std::array<wchar_t, 8> text{};
        // Flag 4 leaves a pending dead key as it is for the message that follows.
        const int count = ToUnicode(static_cast<UINT>(virtualKey), scanCode, state.data(), text.data(),
                                    static_cast<int>(text.size()), 4);
        if (count > 0)
            stroke.text = U16(std::wstring_view(text.data(), static_cast<std::size_t>(count)));
    }
    return stroke;
}
