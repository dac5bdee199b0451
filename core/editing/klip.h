#pragma once
// Klip!: the whole text to the clipboard, then a confirmation. Other
// programs read Batak only in standard Unicode, so that is what it copies,
// unless the user chose that copies keep the composing font's own form.

#include <cstddef>
#include <string>
#include <string_view>

struct KlipCopy {
    // The text area copies its selection (the whole text) as it stands.
    bool copiesAsItStands = false;
    // Otherwise this goes to the clipboard; an empty text leaves the
    // clipboard as it was.
    std::u16string standardText;
    bool setsClipboard = false;
    // After the confirmation, a second message names the characters that
    // have no standard form; none when the text keeps its own form.
    std::size_t withoutStandardForm = 0;

    bool operator==(const KlipCopy&) const = default;
};

KlipCopy KlipOf(std::u16string_view wholeText, bool keepsComposedForm);
