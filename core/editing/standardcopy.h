#pragma once
// Copy as standard Unicode: what goes to the clipboard whatever the user
// chose for other copies. The text and its selection stay as they are.

#include <cstddef>
#include <string>
#include <string_view>

struct StandardCopy {
    std::u16string text;
    // Characters without a standard form, copied as they are; when there
    // are any, NoStandardFormMessage names them after the copy.
    std::size_t withoutStandardForm = 0;

    bool operator==(const StandardCopy&) const = default;
};

// The selected code units [selectionStart, selectionStart + selectionLength)
// of the text, or the whole text when none are selected, in standard
// Unicode. A selection reaching past the end stops there.
StandardCopy StandardCopyOf(std::u16string_view text, std::size_t selectionStart, std::size_t selectionLength);
