#pragma once
// The program's fixed tables keep their texts as string views; these turn
// them into QStrings. Names are ASCII; texts are UTF-16.

#include <QString>
#include <string_view>

inline QString ToQString(std::string_view latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

inline QString ToQString(std::u16string_view utf16)
{
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}
