#pragma once
// The maker's Batak font, whose family name switches on the two font rules:
// Ka writes U+1BF4 and vowel sign U composes with the consonant before it.

#include "platform/composingfont.h"

#include <QString>

inline const QString kComposingFontName = QString::fromLatin1(kComposingFontFamily);

// Exactly that name: same length, same code units.
inline bool IsComposingFont(const QString& fontName)
{
    return fontName == kComposingFontName;
}
