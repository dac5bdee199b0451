#pragma once
// The text area: a multi-line EDIT control, read and written through its own
// messages. Its positions count code units of its own text, where a hard
// line break is CR LF and counts two; the core's rules read that text as it
// is, never a copy with the breaks changed.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TextArea {
public:
    explicit TextArea(HWND edit) : edit_(edit) {}

    HWND Handle() const { return edit_; }

    std::u16string Text() const;
    bool Empty() const { return GetWindowTextLengthW(edit_) == 0; }
    std::size_t Length() const { return static_cast<std::size_t>(GetWindowTextLengthW(edit_)); }
    // Replaces the whole text if it differs; the caret then stands at 0.
    void SetText(const std::u16string& text);

    std::size_t SelStart() const;
    std::size_t SelLength() const;
    void Select(std::size_t start, std::size_t length);
    // Replaces the selection (or inserts at the caret); the caret follows it.
    void ReplaceSelection(const std::u16string& text);
    // Replaces `count` code units before the selection start; what was
    // selected stays after the new text, unselected, and the caret follows
    // the new text.
    void ReplaceBeforeSelection(std::size_t count, const std::u16string& text);

    // Up to `count` code units before the selection start, or before the
    // position, read from the shown lines that hold them, not from the whole
    // text; a line break between them counts, as CR LF.
    std::u16string TextBefore(std::size_t count) const;
    std::u16string TextBefore(std::size_t position, std::size_t count) const;
    // The shown line (a wrapped piece counts as a line) that holds the
    // selection start, up to it.
    std::u16string ShownLineBeforeSelection() const;

    // The lines as the control shows them (a wrapped piece is a line of its
    // own, without its break), without an empty last line after a final
    // line break.
    std::vector<std::u16string> ShownLines() const;

    // Adds a line at the very end: text then CR LF at a line start, else
    // CR LF then text; the caret stands at the end.
    void AppendLine(const std::u16string& text);
    void ClearUndo();

private:
    std::u16string WholeTextBefore(std::size_t position, std::size_t count) const;

    HWND edit_;
};
