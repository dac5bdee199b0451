#pragma once
// The text last kept (opened, saved, new), remembered by its length and a
// hash rather than a copy, for a text area whose undo history cannot be
// followed step by step (Windows' EDIT control undoes one step and redoes it
// again, and reports a change for Ctrl+A, which changes nothing). Its mark
// follows the text itself: undo back to the kept text clears it. Only a text
// as long as the kept one is read and hashed, so that an edit costs nothing
// in the text's length unless it lands on the kept length.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class KeptText {
public:
    void Keep(std::u16string_view text);
    // No text to come back to (a restored text): every text differs.
    void Forget() { kept_ = false; }

    // Whether the text, `length` code units long, is the kept text; `read`
    // gives the whole text and is called only when the lengths agree.
    template <class Read>
    bool Holds(std::size_t length, Read&& read) const
    {
        return kept_ && length == length_ && HashOf(read()) == hash_;
    }

    // 64-bit FNV-1a over the code units.
    static std::uint64_t HashOf(std::u16string_view text);

private:
    bool kept_ = false;
    std::size_t length_ = 0;
    std::uint64_t hash_ = 0;
};
