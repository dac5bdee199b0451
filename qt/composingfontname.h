#pragma once
// The composing font's name as the window's fonts carry it.

#include "core/script/composingfontname.h"
#include "qt/textdata.h"

#include <QString>

inline const QString kComposingFontName = ToQString(kComposingFontFamilyName);

// Exactly that name: same length, same code units.
inline bool IsComposingFont(const QString& fontName)
{
    return IsComposingFontName(ViewOf(fontName));
}
