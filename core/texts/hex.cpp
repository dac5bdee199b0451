/*
 * Both string types share one template, which counts the digits needed, then writes them from the
 * highest down.
 */
#include "core/texts/hex.h"

namespace {
template <typename String>
void AppendHexTo(String& out, std::uint32_t value, int digits, HexLetters letters)
{
    const char* const alphabet = letters == HexLetters::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    int count = 1;
    // Stopping at 8 keeps the shift below 32, where it would be undefined; 0x1BF7 gives 4 and 0
    // gives 1.
    while (count < 8 && value >> (4 * count) != 0)
        ++count;
    if (count < digits)
        count = digits;
    // Digits beyond the eighth are padding zeros, written without shifting the value.
    for (int shift = 4 * (count - 1); shift >= 0; shift -= 4)
        out += typename String::value_type(shift >= 32 ? '0' : alphabet[(value >> shift) & 0xF]);
}
} // namespace

void AppendHex(std::string& out, std::uint32_t value, int digits, HexLetters letters)
{
    AppendHexTo(out, value, digits, letters);
}

void AppendHex(std::u16string& out, std::uint32_t value, int digits, HexLetters letters)
{
    AppendHexTo(out, value, digits, letters);
}

std::u16string Hex(std::uint32_t value, int digits)
{
    std::u16string out;
    AppendHex(out, value, digits);
    return out;
}
