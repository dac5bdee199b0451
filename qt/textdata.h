#pragma once
// The program's fixed tables keep their texts as string views; these turn
// them into QStrings, and QStrings into the views the toolkit-free code
// reads. Names are ASCII; texts are UTF-16.

#include <QString>
#include <string_view>

inline QString ToQString(std::string_view latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

// The code units exactly: QString::fromUtf16 would take a leading U+FEFF
// for a byte order mark and drop it.
inline QString ToQString(std::u16string_view utf16)
{
    return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

// The code units of a QString as the toolkit-free code reads them; valid
// while the string is.
inline std::u16string_view ViewOf(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}
