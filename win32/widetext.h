#pragma once
// The core's text is UTF-16 in char16_t; Windows' wide APIs take the same
// code units as wchar_t, which is 16 bits wide there.

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t holds UTF-16 code units");

inline const wchar_t* Wide(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t*>(text.data());
}

inline std::wstring WideString(std::u16string_view text)
{
    return std::wstring(Wide(text), text.size());
}

inline std::u16string U16(std::wstring_view text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

// The layout table names fonts in ASCII.
inline std::wstring WideFromAscii(std::string_view text)
{
    return std::wstring(text.begin(), text.end());
}
