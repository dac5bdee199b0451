/*
 * Converts text between the composing font's code points and standard Unicode. The key and compose
 * tables are turned at compile time into one role per code unit; NextStep reads the role at a
 * position and says what to read and write, and Convert repeats that over the text. Caret
 * positions and single units go through NextStep too, so they agree with the converted text. What
 * has no standard form is counted after the conversion and put into a message.
 */
#include "keyset/standardunicode.h"

#include "keyset/accessiblekeys.h"
#include "keyset/keytable.h"
#include "keyset/vowelsignu.h"
#include "platform/translations.h"

#include <QStringList>

#include <algorithm>

namespace {

// What a code unit means to the conversions; zero where it means nothing.
struct CodeUnitRole {
    char16_t standardConsonant = 0; // a composed code point: its consonant, in standard form
    char16_t standardForm = 0;      // a key's composing code point: what the key writes otherwise
    char16_t composed = 0;          // a consonant: what it and U+1BEE compose into
};

// A row with a longer replacement has no single code point to convert to, so ToComposedForm leaves
// its consonant and the sign apart.
constexpr bool HasComposedCodePoint(const ComposeRow& row)
{
    return row.replacement.size() == 1;
}

// A compose row can look for a composing code point, such as the U+1BF4 that Ka writes. Taking the
// key's ordinary code point here makes a composed character standard in one step; other units come
// back unchanged.
constexpr char16_t StandardForm(char16_t codeUnit)
{
    char16_t standard = codeUnit;
    for (const KeyRow& key : kKeyTable) {
        if (key.composingCodePoint != 0 && key.composingCodePoint == codeUnit)
            standard = key.codePoint;
    }
    return standard;
}

// Every code unit the tables name lies in [kLowest, kHighest]; the roles are
// looked up directly there, so a long text costs one comparison per unit.
constexpr char16_t kLowest = [] {
    char16_t lowest = 0xFFFF;
    for (const ComposeRow& row : kComposeTable)
        lowest = std::min({lowest, row.lookedFor, row.replacement.front()});
    for (const KeyRow& key : kKeyTable) {
        // Zero means no composing code point; counted, it would stretch the table down to 0. The
        // maximum below needs no such test.
        if (key.composingCodePoint != 0)
            lowest = std::min(lowest, key.composingCodePoint);
    }
    return lowest;
}();
constexpr char16_t kHighest = [] {
    char16_t highest = 0;
    for (const ComposeRow& row : kComposeTable)
        highest = std::max({highest, row.lookedFor, row.replacement.front()});
    for (const KeyRow& key : kKeyTable)
        highest = std::max(highest, key.composingCodePoint);
    return highest;
}();

// Later rows win, as they do when typing U (ComposedReplacement).
constexpr auto kRoles = [] {
    std::array<CodeUnitRole, kHighest - kLowest + 1> roles{};
    for (const KeyRow& key : kKeyTable) {
        if (key.composingCodePoint != 0)
            roles[key.composingCodePoint - kLowest].standardForm = key.codePoint;
    }
    for (const ComposeRow& row : kComposeTable) {
        const char16_t composed = HasComposedCodePoint(row) ? row.replacement.front() : 0;
        // Written even when zero: a later row with a longer replacement cancels the composition of
        // an earlier one, whose composed code point still splits into standard form.
        roles[row.lookedFor - kLowest].composed = composed;
        if (composed != 0)
            roles[composed - kLowest].standardConsonant = StandardForm(row.lookedFor);
    }
    return roles;
}();

constexpr CodeUnitRole RoleOf(char16_t codeUnit)
{
    if (codeUnit < kLowest || codeUnit > kHighest)
        return {};
    return kRoles[codeUnit - kLowest];
}

// One step of a conversion: the old code units it reads and those it writes.
struct Step {
    qsizetype read = 1;
    std::array<char16_t, 2> written{};
    qsizetype writtenCount = 1;
};

// To standard, a composed unit becomes two units; to composed, a consonant and the sign right
// after it become one. A consonant at the end of the text, or with another mark between, stays as
// it is. The position must lie inside the text.
Step NextStep(QStringView text, qsizetype at, UnicodeForm to)
{
    const char16_t unit = text[at].unicode();
    const CodeUnitRole role = RoleOf(unit);
    if (to == UnicodeForm::Standard) {
        // Tested before standardForm, so a unit with both roles splits and keeps its vowel.
        if (role.standardConsonant != 0)
            return {1, {role.standardConsonant, kVowelSignU}, 2};
        if (role.standardForm != 0)
            return {1, {role.standardForm, 0}, 1};
    } else if (role.composed != 0 && at + 1 < text.size() && text[at + 1] == QChar(kVowelSignU)) {
        return {2, {role.composed, 0}, 1};
    }
    return {1, {unit, 0}, 1};
}

QString Convert(QStringView text, UnicodeForm to)
{
    QString converted;
    // Room for one unit in eight to split: 800 units reserve 900. Text that grows more still fits,
    // as append enlarges the string.
    converted.reserve(to == UnicodeForm::Standard ? text.size() + text.size() / 8 : text.size());
    for (qsizetype at = 0; at < text.size();) {
        const Step step = NextStep(text, at, to);
        // The count keeps the unused second slot, a zero, out of the text.
        converted.append(reinterpret_cast<const QChar*>(step.written.data()), step.writtenCount);
        at += step.read;
    }
    return converted;
}

// Three keys give "the keys A, B and C"; a character no key writes gives an empty string.
QString KeysWriting(char16_t codePoint)
{
    QStringList names;
    for (const KeyRow& key : kKeyTable) {
        if (key.codePoint == codePoint || key.composingCodePoint == codePoint)
            names << KeyLabel(key);
    }
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return Translated("StandardUnicode", "the key %1").arg(names.front());
    const QString last = names.takeLast();
    return Translated("StandardUnicode", "the keys %1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

} // namespace

StandardText ToStandardUnicode(QStringView text)
{
    StandardText standard;
    standard.text = Convert(text, UnicodeForm::Standard);
    for (char16_t codePoint : kWithoutStandardForm)
        standard.withoutStandardForm += int(standard.text.count(QChar(codePoint)));
    return standard;
}

// A text of one unit is enough, because the way to standard form never looks at the next unit.
StandardUnits StandardFormOf(char16_t codeUnit)
{
    const Step step = NextStep(QStringView(&codeUnit, 1), 0, UnicodeForm::Standard);
    return {step.written, step.writtenCount};
}

bool HoldsComposedForm(QStringView text)
{
    for (QChar unit : text) {
        const CodeUnitRole role = RoleOf(unit.unicode());
        if (role.standardConsonant != 0 || role.standardForm != 0)
            return true;
    }
    return false;
}

// A composing code point made standard does not come back when it stands alone, since only a
// consonant followed by the sign is changed.
QString ToComposedForm(QStringView text)
{
    return Convert(text, UnicodeForm::Composed);
}

// Replays the conversion up to the old position. Going to composed form, a position of 1 between a
// consonant and its sign gives 1, just after the composed character, as that step reads 2 and
// writes 1.
qsizetype PositionAfterConversion(QStringView oldText, qsizetype oldPosition, UnicodeForm to)
{
    const qsizetype end = std::clamp(oldPosition, qsizetype(0), oldText.size());
    qsizetype position = 0;
    for (qsizetype at = 0; at < end;) {
        const Step step = NextStep(oldText, at, to);
        position += step.writtenCount;
        at += step.read;
    }
    return position;
}

QString NoStandardFormMessage(const StandardText& converted)
{
    QStringList kinds;
    qsizetype total = 0;
    for (char16_t codePoint : kWithoutStandardForm) {
        const qsizetype count = converted.text.count(QChar(codePoint));
        if (count == 0)
            continue;
        // Counts characters, not kinds: two of one and one of another make 3, in a list of two
        // entries.
        total += count;
        QString kind = QStringLiteral("U+") + QString::number(unsigned(codePoint), 16).toUpper();
        if (count > 1)
            kind += QStringLiteral(" (%1\u00D7)").arg(count);
        const QString keys = KeysWriting(codePoint);
        if (!keys.isEmpty())
            kind += Translated("StandardUnicode", ", written by %1").arg(keys);
        kinds << kind;
    }
    if (total == 0)
        return QString();
    const QString list = kinds.join(QStringLiteral("; "));
    if (total == 1) {
        return Translated("StandardUnicode", "1 character has no standard Unicode form and was left as it is: %1. "
                                             "Other programs may show it as an empty box or not at all.")
            .arg(list);
    }
    return Translated("StandardUnicode", "%1 characters have no standard Unicode form and were left as they are: %2. "
                                         "Other programs may show them as empty boxes or not at all.")
        .arg(total)
        .arg(list);
}
