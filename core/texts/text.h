#pragma once
// A text the user reads, as the core keeps it: its translation context and
// its English words. The front end translates it (Qt: through the program's
// translations); the core never shows a text itself.

#include "core/texts/translatable.h"

#include <string>

struct TextId {
    const char* context;
    const char* english;
};

// Translates the core's texts into the user's language; the front end implements it.
class Translator {
public:
    virtual ~Translator() = default;
    virtual std::u16string Translate(const TextId& text) const = 0;
};
