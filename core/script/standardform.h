#pragma once
// The conversions of qt/standardunicode.h one code unit at a time, in
// standard C++ for the typing engine and the input methods: what a code unit
// of the composed form stands for in standard Unicode, and what a consonant
// and U+1BEE compose into. Driven by kComposeTable and the key table's
// composing code points, so they cannot drift from what the keys write.

#include "core/script/keytable.h"
#include "core/script/vowelsignu.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The key table's code points that Unicode leaves unassigned and that have
// no standard form: conversion keeps them, other programs show boxes.
inline constexpr std::array<char16_t, 3> kWithoutStandardForm = {0x1BF7, 0x1BF8, 0x1BF9};

enum class UnicodeForm { Standard, Composed };

namespace standard_form {
// What a code unit means to the conversions; zero where it means nothing.
struct CodeUnitRole {
    char16_t standardConsonant = 0; // a composed code point: its consonant, in standard form
    char16_t standardForm = 0;      // a key's composing code point: what the key writes otherwise
    char16_t composed = 0;          // a consonant: what it and U+1BEE compose into
};

constexpr bool HasComposedCodePoint(const ComposeRow& row)
{
    return row.replacement.size() == 1;
}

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
inline constexpr char16_t kLowest = [] {
    char16_t lowest = 0xFFFF;
    for (const ComposeRow& row : kComposeTable)
        lowest = std::min({lowest, row.lookedFor, row.replacement.front()});
    for (const KeyRow& key : kKeyTable) {
        if (key.composingCodePoint != 0)
            lowest = std::min(lowest, key.composingCodePoint);
    }
    return lowest;
}();
inline constexpr char16_t kHighest = [] {
    char16_t highest = 0;
    for (const ComposeRow& row : kComposeTable)
        highest = std::max({highest, row.lookedFor, row.replacement.front()});
    for (const KeyRow& key : kKeyTable)
        highest = std::max(highest, key.composingCodePoint);
    return highest;
}();

// Later rows win, as they do when typing U (ComposedReplacement).
inline constexpr auto kRoles = [] {
    std::array<CodeUnitRole, kHighest - kLowest + 1> roles{};
    for (const KeyRow& key : kKeyTable) {
        if (key.composingCodePoint != 0)
            roles[key.composingCodePoint - kLowest].standardForm = key.codePoint;
    }
    for (const ComposeRow& row : kComposeTable) {
        const char16_t composed = HasComposedCodePoint(row) ? row.replacement.front() : 0;
        roles[row.lookedFor - kLowest].composed = composed;
        if (composed != 0)
            roles[composed - kLowest].standardConsonant = StandardForm(row.lookedFor);
    }
    return roles;
}();
} // namespace standard_form

constexpr standard_form::CodeUnitRole RoleOf(char16_t codeUnit)
{
    using namespace standard_form;
    if (codeUnit < kLowest || codeUnit > kHighest)
        return {};
    return kRoles[codeUnit - kLowest];
}

// One step of a conversion: the old code units it reads and those it writes.
struct ConversionStep {
    std::size_t read = 1;
    std::array<char16_t, 2> written{};
    std::size_t writtenCount = 1;
};

// The step at `at` (< text.size()) of the conversion to the given form.
constexpr ConversionStep NextConversionStep(std::u16string_view text, std::size_t at, UnicodeForm to)
{
    const char16_t unit = text[at];
    const standard_form::CodeUnitRole role = RoleOf(unit);
    if (to == UnicodeForm::Standard) {
        if (role.standardConsonant != 0)
            return {1, {role.standardConsonant, kVowelSignU}, 2};
        if (role.standardForm != 0)
            return {1, {role.standardForm, 0}, 1};
    } else if (role.composed != 0 && at + 1 < text.size() && text[at + 1] == kVowelSignU) {
        return {2, {role.composed, 0}, 1};
    }
    return {1, {unit, 0}, 1};
}

// What one code unit stands for in standard Unicode: itself, or one of the
// replacements of qt/standardunicode.h (one or two code units).
struct StandardUnits {
    std::array<char16_t, 2> units{};
    std::size_t count = 1;
};

constexpr StandardUnits StandardFormOf(char16_t codeUnit)
{
    const ConversionStep step = NextConversionStep(std::u16string_view(&codeUnit, 1), 0, UnicodeForm::Standard);
    return {step.written, step.writtenCount};
}

// Whether the code unit is one that only the composing font draws as Batak:
// a composed syllable or its KA.
constexpr bool IsComposedForm(char16_t codeUnit)
{
    const standard_form::CodeUnitRole role = RoleOf(codeUnit);
    return role.standardConsonant != 0 || role.standardForm != 0;
}
