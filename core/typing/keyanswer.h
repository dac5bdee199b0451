#pragma once
// One answer to a key, the same for every front end: the window carries it
// out on its text area, the input methods through their framework's
// delete-surrounding-text and commit. Whatever the key was (a letter the
// phonetic rules rewrite, a click of an on-screen key, vowel sign U joining
// the consonant before it), the front applies this record and nothing else.

#include <cstddef>
#include <string>

struct KeyAnswer {
    // Code points just before the caret (the selection's start) that go. A
    // deletion never reaches back over a line break, so these are code
    // units too.
    std::size_t deleteBefore = 0;
    // What takes their place.
    std::u16string insert;
    // The key is used up; else the receiver handles it as usual.
    bool taken = false;
    // Typing replaces the selection; the space key and vowel sign U under
    // another font than the composing one insert at its start instead, and
    // the selected text stays after them, no longer selected.
    bool replacesSelection = true;

    // Nothing to do to the text.
    bool LeavesTextAlone() const { return deleteBefore == 0 && insert.empty(); }

    bool operator==(const KeyAnswer&) const = default;
};
