#pragma once
// The window's side of the conversions (core/script/standardform.h holds them
// code unit by code unit). Text written with the composing font holds each composed syllable as one
// Lepcha-block code point (BU is U+1C13) and KA as the unassigned U+1BF4, so
// pasted anywhere else it reads wrong. These turn such text into standard
// Unicode and back, driven by kComposeTable and the key table's composing
// code points, so they cannot drift from what the keys write.
//
// To standard Unicode, code unit by code unit:
//   - a composed code point (a kComposeTable row whose replacement is one
//     code unit) becomes its consonant followed by U+1BEE; KA+U (U+1C00)
//     becomes U+1BC2 U+1BEE, as KA does;
//   - a key's composing code point becomes the code point the key writes
//     under any other font: U+1BF4 becomes U+1BC2;
//   - everything else stays, line breaks, surrogates and U+1BF7..U+1BF9 too.
//
// To the composed form, from the start:
//   - a consonant followed by U+1BEE becomes the composed code point of its
//     kComposeTable row, exactly as typing U after it would make it; U+1BF4
//     U+1BEE becomes U+1C00 for that reason;
//   - the rows without a composed code point (U+1BCD, U+1BE3, U+1BD7,
//     U+1BE1) keep consonant + U+1BEE, as typing does;
//   - U+1BC2 stays U+1BC2 and U+1BC2 U+1BEE becomes U+1C1D: standard Unicode
//     writes KA and HA alike, HA has a key of its own, and nothing in the
//     text tells the two apart, so every U+1BC2 is taken for HA;
//   - everything else stays, a U+1BEE after anything else too.
//
// So standard -> composed -> standard gives back every standard text (one
// without composed code points and U+1BF4). Composed -> standard -> composed
// gives back a text typed with the composing font unless it holds KA
// (U+1BF4, U+1C00): those come back as HA (U+1BC2, U+1C1D).

#include "core/script/standardform.h"

#include <QString>
#include <QStringView>

struct StandardText {
    QString text;
    int withoutStandardForm = 0; // how many kWithoutStandardForm characters it holds
};

StandardText ToStandardUnicode(QStringView text);

QString ToComposedForm(QStringView text);

// Whether the text holds a code point that only the composing font draws as
// Batak: a composed syllable or its KA.
bool HoldsComposedForm(QStringView text);

// Where a position (in code units, 0..text.size()) of the text before the
// conversion to the given form lands afterwards, so that the caret stays at
// the same character. A position between a consonant and the U+1BEE that
// compose lands after the composed code point, where typing U leaves the
// caret. Positions outside the text are taken as its nearest end.
qsizetype PositionAfterConversion(QStringView oldText, qsizetype oldPosition, UnicodeForm to);

// What to tell the writer when the text holds characters without a standard
// form: how many, which, and the keys that write them; empty when none.
// The characters are counted in the text itself.
QString NoStandardFormMessage(const StandardText& converted);
