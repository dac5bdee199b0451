/*
 * Reduces a kept text to its length and a 64-bit hash, which Holds later compares with the current
 * text.
 */
#include "core/document/kepttext.h"

void KeptText::Keep(std::u16string_view text)
{
    kept_ = true;
    length_ = text.size();
    hash_ = HashOf(text);
}

std::uint64_t KeptText::HashOf(std::u16string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char16_t unit : text) {
        // Low byte first, so the hash is the same whatever the machine's byte order.
        for (const unsigned byte : {unsigned(unit & 0xFF), unsigned(unit >> 8)}) {
            hash ^= byte;
            hash *= 0x100000001B3u;
        }
    }
    return hash;
}
