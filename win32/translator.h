#pragma once
// The texts the user reads, in the user's interface language: Indonesian
// from the table made at build time out of translations/mirong_id.ts (the
// Qt window's translations), English otherwise.

#include "core/texts/text.h"

#include <initializer_list>
#include <string>
#include <string_view>

class WindowsTranslator final : public Translator {
public:
    // Indonesian when the user's interface language is, else English.
    static const WindowsTranslator& Instance();

    std::u16string Translate(const TextId& text) const override;

private:
    bool indonesian_ = false;
    friend const WindowsTranslator& MakeTranslator();
};

// The text in the user's language.
std::u16string Tr(const char* context, const char* english);
inline std::u16string Tr(const TextId& text)
{
    return Tr(text.context, text.english);
}
