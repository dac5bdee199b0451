#include "core/texts/utf8.h"

void AssignUtf8(std::string& utf8, std::u16string_view text)
{
    // The bytes first, so that the text is written in place with no growth
    // on the way: an input method runs this at every key that changes its text.
    std::size_t size = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] < 0x80) {
            ++size;
            ++at;
            continue;
        }
        const Utf16CodePoint point = Utf16CodePointAt(text, at);
        size += Utf8Length(point.code);
        at += point.units;
    }
    utf8.resize(size);
    char* out = utf8.data();
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] < 0x80) {
            *out++ = char(text[at]);
            ++at;
            continue;
        }
        const Utf16CodePoint point = Utf16CodePointAt(text, at);
        out = PutUtf8(out, point.code);
        at += point.units;
    }
}

std::string Utf8Of(std::u16string_view text)
{
    std::string utf8;
    AssignUtf8(utf8, text);
    return utf8;
}

std::u16string Utf16Of(std::string_view utf8)
{
    // Never more code units than bytes: written in place, then cut to size.
    std::u16string text(utf8.size(), u'\0');
    char16_t* out = text.data();
    for (std::size_t at = 0; at < utf8.size();) {
        // ASCII straight through: programs report their text at every change.
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            *out++ = char16_t(utf8[at]);
            ++at;
            continue;
        }
        const Utf8Sequence sequence = Utf8SequenceAt(utf8, at);
        if (sequence.fault != Utf8Fault::None) {
            *out++ = char16_t(0xFFFD);
            ++at;
            continue;
        }
        out = PutUtf16(out, sequence.code);
        at += sequence.length;
    }
    text.resize(std::size_t(out - text.data()));
    return text;
}
