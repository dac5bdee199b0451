#pragma once
// A text the user reads, as the core keeps it: its translation context and
// its English words. The front end translates it (Qt: through the program's
// translations); the core never shows a text itself.

#include "core/texts/translatable.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

struct TextId {
    const char* context;
    const char* english;
};

// Translates the core's texts into the user's language; the front end implements it.
class Translator {
public:
    virtual ~Translator() = default;
    virtual std::u16string Translate(const TextId& text) const = 0;

    // The same for a context and its English words: translator("KeyName", "digit %1").
    std::u16string operator()(const char* context, const char* english) const
    {
        return Translate(TextId{context, english});
    }
};

// The text with each "%1", "%2"… replaced by the first, second… value, in one
// pass, so that a value holding "%2" (a path may) stays as it is.
inline std::u16string Args(std::u16string_view text, std::initializer_list<std::u16string_view> values)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t number = i + 1 < text.size() && text[i] == u'%' ? std::size_t(text[i + 1] - u'0') : 0;
        if (number >= 1 && number <= values.size()) {
            out += *(values.begin() + (number - 1));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
