#pragma once
// Batak typed in the order it looks rather than the order Unicode stores it:
// a vowel sign after the killer of the next syllable's consonant ("tip" as TA
// PA pangolat I in place of TA I PA pangolat), or the sign NG or H before the
// vowel sign of its own syllable. Shapers draw dotted circles there.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct SignOrderSpan {
    std::size_t start = 0;
    std::size_t length = 0;

    bool operator==(const SignOrderSpan&) const = default;
};

// Every such sequence in the text: from the letter the vowel sign belongs to
// (or the nearest letter before it) to the vowel sign.
std::vector<SignOrderSpan> MisorderedSigns(std::u16string_view text);

// The text in the stored order: the vowel sign before the closing consonant
// and its killer, the sign NG or H after the vowel sign. Nothing else moves;
// a vowel sign after a killer with no letter of its own to go to stays.
std::u16string InStoredOrder(std::u16string_view text);
