#pragma once
// Batak mode's vocabulary: which on-screen key each physical key clicks, by
// virtual-key code of a US keyboard, and which Latin characters the text area
// drops. Plain data, looked up by the key-down and character handlers.

#include "keyset/components.h"

#include <array>
#include <cstdint>
#include <optional>

struct KeyMapRow {
    std::uint16_t code; // virtual-key code
    ComponentId key;
};

inline constexpr std::uint16_t kVirtualKeySpace = 32;

// Shift and Caps Lock both off, or both on.
inline constexpr std::array<KeyMapRow, 33> kLowerCaseKeyMap = {{
    {48, "btSap"}, {49, "btHij"}, {50, "btDua"}, {51, "btTil"}, {52, "btOpa"}, {53, "btLim"},
    {54, "btGen"}, {55, "btTuj"}, {56, "btDal"}, {57, "btSal"},
    {66, "btBa"}, {67, "btCa"}, {68, "btDa"}, {69, "btPAE"}, {71, "btGa"}, {72, "btHa"}, {73, "btPI"},
    {74, "btJa"}, {75, "btKa"}, {76, "btLa"}, {77, "btMa"}, {78, "btNa"}, {79, "btPO"}, {80, "btPa"},
    {82, "btRa"}, {83, "btSa"}, {84, "btTa"}, {85, "btPU"}, {87, "btWa"}, {88, "btXa"}, {89, "btYa"},
    {90, "btZa"},
    {192, "btEh"}, // grave accent and tilde
}};

// Exactly one of Shift and Caps Lock on.
inline constexpr std::array<KeyMapRow, 11> kUpperCaseKeyMap = {{
    {65, "btA"}, {69, "btPE"}, {71, "btCek"}, {73, "btI"}, {78, "btKha"}, {79, "btPO"}, {80, "btP2"},
    {85, "btU"}, {89, "btNya"},
    {188, "btNga"}, // comma and less-than
    {190, "btKha"}, // period and greater-than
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

// The key the code leads to in that map; none if the map has no row for it.
template <std::size_t N>
constexpr std::optional<ComponentId> MappedKey(const std::array<KeyMapRow, N>& map, std::uint16_t code)
{
    for (const KeyMapRow& row : map) {
        if (row.code == code)
            return row.key;
    }
    return std::nullopt;
}
