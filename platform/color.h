#pragma once
// Colours as the layer names them: 0x00RRGGBB.

#include <cstdint>

enum class TColor : std::uint32_t {
    Black = 0x000000,
};
