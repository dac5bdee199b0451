#pragma once
// Numbers in hexadecimal, as the texts the user reads ("U+1BF7", "the byte
// 0xFF") and the files the core writes (an MD5 digest, a path's %XX) show them.

#include <cstdint>
#include <string>

enum class HexLetters { Upper, Lower };

// Appends `value` with at least `digits` digits, zeros in front:
// 0x1BF7 is "1BF7", with 2 digits 0xA is "0A".
void AppendHex(std::string& out, std::uint32_t value, int digits = 1, HexLetters letters = HexLetters::Upper);
void AppendHex(std::u16string& out, std::uint32_t value, int digits = 1, HexLetters letters = HexLetters::Upper);

// The same as a text of its own, in capitals.
std::u16string Hex(std::uint32_t value, int digits = 1);
