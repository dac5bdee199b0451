/*
 * Finds the user's wording for an English text by searching a table compiled into the program. The
 * interface language is asked once, when the single translator is first needed, and holds until
 * the program ends. The English text is both the search key and the fallback.
 */
#include "win32/translator.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

namespace {
struct TranslationRow {
    std::u16string_view context;
    std::u16string_view english;
    std::u16string_view translation;
};

constexpr TranslationRow kIndonesian[] = {
#include "translations_id.inc"
};

// Read as unsigned, so a byte above 0x7F does not turn negative and widen to a wrong code unit.
std::u16string FromAscii(const char* text)
{
    std::u16string out;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
        out += static_cast<char16_t>(*c);
    return out;
}

// The English texts are UTF-8 in the sources (a few hold "…" or "—").
std::u16string FromUtf8(const char* text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    // The length counts the terminator: 1 is an empty text and 0 a failed conversion. Both are
    // widened byte by byte instead.
    if (length <= 1)
        return FromAscii(text);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return std::u16string(wide.begin(), wide.end());
}
} // namespace

const WindowsTranslator& MakeTranslator()
{
    static WindowsTranslator translator = [] {
        WindowsTranslator made;
        made.indonesian_ = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_INDONESIAN;
        return made;
    }();
    return translator;
}

const WindowsTranslator& WindowsTranslator::Instance()
{
    return MakeTranslator();
}

std::u16string WindowsTranslator::Translate(const TextId& text) const
{
    const std::u16string english = FromUtf8(text.english);
    if (indonesian_) {
        const std::u16string context = FromAscii(text.context);
        // Context and English must both match, so the same English can be translated differently
        // in two places.
        for (const TranslationRow& row : kIndonesian) {
            if (row.context == context && row.english == english)
                return std::u16string(row.translation);
        }
    }
    return english;
}

std::u16string Tr(const char* context, const char* english)
{
    return WindowsTranslator::Instance().Translate(TextId{context, english});
}

