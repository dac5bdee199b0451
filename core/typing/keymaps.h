#pragma once
// Batak mode's vocabulary: which on-screen key each physical key clicks (the
// key as a US keyboard prints it), and which Latin characters the text area
// drops. Plain data, looked up by the key-down and character handlers.

#include "core/script/components.h"
#include "core/typing/keystroke.h"

#include <array>
#include <cstdint>
#include <optional>

struct KeyMapRow {
    KeyboardKey physicalKey;
    ComponentId key;
};

// Shift and Caps Lock both off, or both on.
inline constexpr std::array<KeyMapRow, 33> kLowerCaseKeyMap = {{
    {KeyboardKey::Digit0, "btSap"}, {KeyboardKey::Digit1, "btHij"}, {KeyboardKey::Digit2, "btDua"},
    {KeyboardKey::Digit3, "btTil"}, {KeyboardKey::Digit4, "btOpa"}, {KeyboardKey::Digit5, "btLim"},
    {KeyboardKey::Digit6, "btGen"}, {KeyboardKey::Digit7, "btTuj"}, {KeyboardKey::Digit8, "btDal"},
    {KeyboardKey::Digit9, "btSal"},
    {KeyboardKey::B, "btBa"}, {KeyboardKey::C, "btCa"}, {KeyboardKey::D, "btDa"}, {KeyboardKey::E, "btPAE"},
    {KeyboardKey::G, "btGa"}, {KeyboardKey::H, "btHa"}, {KeyboardKey::I, "btPI"}, {KeyboardKey::J, "btJa"},
    {KeyboardKey::K, "btKa"}, {KeyboardKey::L, "btLa"}, {KeyboardKey::M, "btMa"}, {KeyboardKey::N, "btNa"},
    {KeyboardKey::O, "btPO"}, {KeyboardKey::P, "btPa"}, {KeyboardKey::R, "btRa"}, {KeyboardKey::S, "btSa"},
    {KeyboardKey::T, "btTa"}, {KeyboardKey::U, "btPU"}, {KeyboardKey::W, "btWa"}, {KeyboardKey::X, "btXa"},
    {KeyboardKey::Y, "btYa"}, {KeyboardKey::Z, "btZa"},
    {KeyboardKey::Grave, "btEh"}, // grave accent and tilde
}};

// Exactly one of Shift and Caps Lock on.
inline constexpr std::array<KeyMapRow, 11> kUpperCaseKeyMap = {{
    {KeyboardKey::A, "btA"}, {KeyboardKey::E, "btPE"}, {KeyboardKey::G, "btCek"}, {KeyboardKey::I, "btI"},
    {KeyboardKey::N, "btKha"}, {KeyboardKey::O, "btPO"}, {KeyboardKey::P, "btP2"}, {KeyboardKey::U, "btU"},
    {KeyboardKey::Y, "btNya"},
    {KeyboardKey::Comma, "btNga"},  // comma and less-than
    {KeyboardKey::Period, "btKha"}, // period and greater-than
}};

// Code units 0-255, bit n of byte k for code unit 8k+n: the space, the digits,
// "<", ">", the Latin letters and the grave accent.
inline constexpr std::array<std::uint8_t, 32> kSwallowedCharacters = {
    0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFF, 0x53, 0xFE, 0xFF, 0xFF, 0x07, 0xFF, 0xFF, 0xFF, 0x07,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

constexpr bool IsSwallowed(char16_t unit)
{
    return unit <= 0xFF && (kSwallowedCharacters[unit / 8] >> (unit % 8) & 1) != 0;
}

// The key the physical key leads to in that map; none if the map has no row for it.
template <std::size_t N>
constexpr std::optional<ComponentId> MappedKey(const std::array<KeyMapRow, N>& map, KeyboardKey physicalKey)
{
    for (const KeyMapRow& row : map) {
        if (row.physicalKey == physicalKey)
            return row.key;
    }
    return std::nullopt;
}
