#pragma once
// The core's texts in the user's language, through the program's translations.

#include "core/texts/text.h"
#include "qt/textdata.h"
#include "qt/translations.h"

#include <QString>

inline QString Translated(const TextId& text)
{
    return Translated(text.context, text.english);
}

class QtTranslator final : public Translator {
public:
    std::u16string Translate(const TextId& text) const override
    {
        const QString translated = Translated(text);
        return {reinterpret_cast<const char16_t*>(translated.utf16()), std::size_t(translated.size())};
    }
};
