/*
 * Wraps the core's UTF-16 conversions for Qt strings: each function views the QString's text, lets
 * the core work on it and turns the result back into Qt types.
 */
#include "qt/standardunicode.h"

#include "core/editing/standardformmessage.h"
#include "core/script/textconversion.h"
#include "qt/coretexts.h"
#include "qt/textdata.h"

#include <algorithm>

namespace {

QString Convert(QStringView text, UnicodeForm to)
{
    return ToQString(ConvertedText(ViewOf(text), to));
}

} // namespace

StandardText ToStandardUnicode(QStringView text)
{
    StandardText standard;
    standard.text = Convert(text, UnicodeForm::Standard);
    // Counted after the conversion, so the number describes the text handed out, not the input.
    for (char16_t codePoint : kWithoutStandardForm)
        standard.withoutStandardForm += int(standard.text.count(QChar(codePoint)));
    return standard;
}

bool HoldsComposedForm(QStringView text)
{
    return TextHoldsComposedForm(ViewOf(text));
}

QString ToComposedForm(QStringView text)
{
    return Convert(text, UnicodeForm::Composed);
}

qsizetype PositionAfterConversion(QStringView oldText, qsizetype oldPosition, UnicodeForm to)
{
    // Clamped before the cast: -1 as std::size_t would become a huge position, past the end
    // instead of at the start.
    return qsizetype(ConvertedPosition(ViewOf(oldText), std::size_t(std::max(oldPosition, qsizetype(0))), to));
}

QString NoStandardFormMessage(const StandardText& converted)
{
    // Picks the core's overload by its argument types, so this does not call itself.
    return ToQString(NoStandardFormMessage(ViewOf(converted.text), QtTranslator()));
}
