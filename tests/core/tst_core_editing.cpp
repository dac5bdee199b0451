// The editing commands' decisions on plain UTF-16 text, with no window: the
// question that follows the font dialog, the commands that rewrite the whole
// text, what Klip! and Copy as standard Unicode copy.

#include "check.h"
#include "core/editing/fontchoice.h"
#include "core/editing/klip.h"
#include "core/editing/standardcopy.h"
#include "core/editing/wholetext.h"
#include "core/script/composingfontname.h"

#include <optional>
#include <string>

namespace {
// Stands for any family other than the composing font; the functions here get it only as a name.
constexpr std::u16string_view kOtherFont = u"Noto Sans Batak";
// BU as the composing font writes it, and BA with vowel sign U in standard Unicode.
constexpr std::u16string_view kComposedBu = u"\u1C13";
// Two code units where the composed form has one. This difference is what moves carets and lengths
// in the cases below.
constexpr std::u16string_view kStandardBu = u"\u1BC5\u1BEE";

// The question needs three things at once: the dialog was confirmed, the chosen font is not the
// composing one, and the text holds at least one composed character such as U+1C13 or U+1BF4. Rows
// that expect no question lack one or more of them.
void FontDialogQuestion()
{
    struct Case {
        const char* name;
        bool confirmed;
        std::u16string_view font;
        std::u16string_view text;
        bool asks;
    };
    const Case cases[] = {
        {"OK, another font, composed text", true, kOtherFont, u"a\u1C13b", true},
        {"Cancel, another font, composed text", false, kOtherFont, u"a\u1C13b", false},
        {"OK, another font, composing KA", true, kOtherFont, u"\u1BF4", true},
        {"OK, the composing font, composed text", true, kComposingFontFamilyName, kComposedBu, false},
        {"Cancel, the composing font", false, kComposingFontFamilyName, kComposedBu, false},
        {"OK, another font, standard text", true, kOtherFont, kStandardBu, false},
        {"OK, another font, empty text", true, kOtherFont, u"", false},
        // Only the exact family name is the composing font.
        {"OK, the composing name in lower case", true, u"kelimantra freeserif medium", kComposedBu, true},
    };
    for (const Case& c : cases) {
        const bool asks = OffersStandardUnicodeAfterFontDialog(c.confirmed, c.font, c.text);
        CHECK_CASE(c.name, asks == c.asks, asks ? "asks" : "does not ask");
        // For a confirmed dialog the question asked directly must give the same answer. Cancelled
        // rows are left out, since their "no" may come from the cancel alone and the direct
        // question knows nothing of it.
        if (c.confirmed)
            CHECK_CASE(c.name, OffersStandardUnicode(c.font, c.text) == c.asks, "the question itself differs");
    }
}

// Checks the new text together with the caret, which has to stay at the same place in the writing
// although the number of code units before it changes.
void WholeTextRewrites()
{
    struct Case {
        const char* name;
        std::u16string_view text;
        // Counted in UTF-16 code units; it may lie past the end of the text, as in the row with 9.
        std::size_t caret;
        std::optional<UnicodeForm> to; // none: the sign-order fixer
        // None means that the text is already in the wanted form, so there is nothing to replace
        // and no undo step to make.
        std::optional<RewrittenText> expected;
    };
    // In "caret after BU" one unit before the caret becomes two, so 1 turns into 2. A caret of 9
    // in a text of one unit counts as its end and also gives 2. The other way, a caret between BA
    // and U has no place left inside the single U+1C13 and goes behind it, to 1.
    const Case cases[] = {
        {"composed to standard, caret after BU", u"\u1C13a", 1, UnicodeForm::Standard,
         RewrittenText{u"\u1BC5\u1BEEa", 2}},
        {"composed to standard, caret beyond the end", u"\u1C13", 9, UnicodeForm::Standard,
         RewrittenText{u"\u1BC5\u1BEE", 2}},
        {"composing KA to standard", u"\u1BF4", 0, UnicodeForm::Standard, RewrittenText{u"\u1BC2", 0}},
        {"standard text stays: no step", kStandardBu, 1, UnicodeForm::Standard, std::nullopt},
        {"standard to composed, caret between BA and U", u"\u1BC5\u1BEE", 1, UnicodeForm::Composed,
         RewrittenText{u"\u1C13", 1}},
        {"standard to composed, caret after U", u"\u1BC5\u1BEEx", 2, UnicodeForm::Composed,
         RewrittenText{u"\u1C13x", 1}},
        {"composed text stays: no step", u"\u1C13", 1, UnicodeForm::Composed, std::nullopt},
        {"empty text: no step", u"", 0, UnicodeForm::Standard, std::nullopt},
        // TA PA pangolat I, as it looks, becomes TA I PA pangolat; the caret stays.
        {"signs typed as they look", u"\u1BD6\u1BC7\u1BF2\u1BEA", 3, std::nullopt,
         RewrittenText{u"\u1BD6\u1BEA\u1BC7\u1BF2", 3}},
        {"signs in stored order: no step", u"\u1BD6\u1BEA\u1BC7\u1BF2", 3, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<RewrittenText> got = c.to ? WholeTextConverted(c.text, c.caret, *c.to)
                                                       : SignOrderFixed(c.text, c.caret);
        const std::string shown =
            got ? check::Shown(got->text) + " caret " + std::to_string(got->caret) : std::string("no change");
        CHECK_CASE(c.name, got == c.expected, shown);
    }
}
// A line for the printer is turned into standard Unicode only under the composing font; under
// another font it passes unchanged, composed characters included. The last row adds "Italic" to
// the family name, so that a comparison of beginnings alone would fail.
void PrintedLines()
{
    struct Case {
        const char* name;
        std::u16string_view line;
        std::u16string_view font;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {"composing font: BU and KA in standard Unicode", u"\u1C13 \u1BF4", kComposingFontFamilyName,
         u"\u1BC5\u1BEE \u1BC2"},
        {"another font: the line as it stands", u"\u1C13 \u1BF4", u"Noto Sans Batak", u"\u1C13 \u1BF4"},
        {"a name that only starts like the composing font's", u"\u1C13", u"Kelimantra FreeSerif Medium Italic",
         u"\u1C13"},
    };
    for (const Case& c : cases) {
        const std::u16string got = PrintedLine(c.line, c.font);
        CHECK_CASE(c.name, got == c.expected, check::Shown(got));
    }
}

void KlipCopies()
{
    struct Case {
        const char* name;
        std::u16string_view text;
        bool keepsComposedForm;
        // The values stand in this order: copied as it stands, the standard text, whether the
        // clipboard is set, and the number of characters without a standard form.
        KlipCopy expected;
    };
    // Characters without a standard form stay in the copy and are counted each time they occur:
    // U+1BF7, x, U+1BF7, U+1BF9 gives 3. Where the composed form is kept, the standard text is
    // empty and the count 0, even with U+1BF7 in the text.
    const Case cases[] = {
        {"composed text in standard Unicode", u"a\u1C13\r\n\u1BF4", false, {false, u"a\u1BC5\u1BEE\r\n\u1BC2", true, 0}},
        {"an empty text leaves the clipboard", u"", false, {false, u"", false, 0}},
        {"characters without a standard form counted", u"\u1BF7x\u1BF7\u1BF9", false,
         {false, u"\u1BF7x\u1BF7\u1BF9", true, 3}},
        {"the composing font's own form kept", u"\u1C13\u1BF7", true, {true, u"", false, 0}},
        {"an empty text kept as it stands", u"", true, {true, u"", false, 0}},
    };
    for (const Case& c : cases) {
        const KlipCopy got = KlipOf(c.text, c.keepsComposedForm);
        CHECK_CASE(c.name, got == c.expected,
              check::Shown(got.standardText) + (got.copiesAsItStands ? " as it stands" : "") +
                  (got.setsClipboard ? " set" : " not set") + ", " + std::to_string(got.withoutStandardForm));
    }
}
// Unlike Klip! above, this copy takes a selection into account, and both the text and the count
// cover only what is selected.
void StandardCopies()
{
    struct Case {
        const char* name;
        std::u16string_view text;
        std::size_t start;
        // Zero means that nothing is selected; the whole text is then taken, whatever start says,
        // as the first row shows with start 2.
        std::size_t length;
        StandardCopy expected;
    };
    // Start and length count units of the text before conversion. Start 1 and length 5 in the two
    // units of "a" and BU leave one unit, BU, which comes out as two. With U+1BF7, x, U+1BF9 and
    // start 1, the first character is outside, so the count is 1.
    const Case cases[] = {
        {"nothing selected: the whole text", u"a\u1C13\r\n\u1BF4", 2, 0, {u"a\u1BC5\u1BEE\r\n\u1BC2", 0}},
        {"the selection alone", u"a\u1C13\u1BF4b", 1, 2, {u"\u1BC5\u1BEE\u1BC2", 0}},
        {"a standard text as it is", u"\u1BC5\u1BEE", 0, 2, {u"\u1BC5\u1BEE", 0}},
        {"characters without a standard form counted", u"\u1BF7x\u1BF9", 0, 0, {u"\u1BF7x\u1BF9", 2}},
        {"only those selected counted", u"\u1BF7x\u1BF9", 1, 2, {u"x\u1BF9", 1}},
        {"a selection past the end stops there", u"a\u1C13", 1, 5, {u"\u1BC5\u1BEE", 0}},
        {"an empty text", u"", 0, 0, {u"", 0}},
    };
    for (const Case& c : cases) {
        const StandardCopy got = StandardCopyOf(c.text, c.start, c.length);
        CHECK_CASE(c.name, got == c.expected,
                   check::Shown(got.text) + ", " + std::to_string(got.withoutStandardForm));
    }
}
} // namespace

int main()
{
    FontDialogQuestion();
    PrintedLines();
    WholeTextRewrites();
    KlipCopies();
    StandardCopies();
    return check::Result();
}
