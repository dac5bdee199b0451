#include "win32/textarea.h"

#include "win32/widetext.h"

#include <algorithm>

namespace {
// The shown line from its start up to the position, which lies on it:
// EM_GETLINE, whose buffer's first WORD holds its size. A position between
// the CR and the LF of the line's break (EM_SETSEL allows it) has the CR
// before it. None where the line is too long for EM_GETLINE.
std::optional<std::u16string> LineUpTo(HWND edit, LRESULT line, std::size_t lineStart, std::size_t position)
{
    const std::size_t inLine = position - lineStart;
    const LRESULT length = SendMessageW(edit, EM_LINELENGTH, static_cast<WPARAM>(lineStart), 0);
    const std::size_t shown = std::min(inLine, static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
    if (inLine - shown > 1 || shown > 0xFFFF)
        return std::nullopt;
    std::wstring buffer(std::max<std::size_t>(shown, 1), L'\0');
    buffer[0] = static_cast<wchar_t>(shown);
    const LRESULT copied =
        shown == 0 ? 0 : SendMessageW(edit, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer.data()));
    if (copied != static_cast<LRESULT>(shown))
        return std::nullopt;
    buffer.resize(shown);
    std::u16string upTo = U16(buffer);
    if (inLine > shown)
        upTo += u'\r';
    return upTo;
}
} // namespace

std::u16string TextArea::Text() const
{
    const int length = GetWindowTextLengthW(edit_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(edit_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return U16(text);
}

void TextArea::SetText(const std::u16string& text)
{
    if (Text() == text)
        return;
    SetWindowTextW(edit_, Wide(text));
    Select(0, 0);
}

std::size_t TextArea::SelStart() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::min(start, end);
}

std::size_t TextArea::SelLength() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start > end ? start - end : end - start;
}

void TextArea::Select(std::size_t start, std::size_t length)
{
    SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

void TextArea::ReplaceSelection(const std::u16string& text)
{
    // Undoable, so that the control's own undo takes back a key's character.
    SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(text)));
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

void TextArea::ReplaceBeforeSelection(std::size_t count, const std::u16string& text)
{
    const std::size_t start = SelStart();
    const std::size_t replaced = std::min(count, start);
    Select(start - replaced, replaced);
    ReplaceSelection(text);
}

std::u16string TextArea::TextBefore(std::size_t count) const
{
    return TextBefore(SelStart(), count);
}

std::u16string TextArea::TextBefore(std::size_t position, std::size_t count) const
{
    // Read from the shown lines that hold those code units, back to front,
    // never the whole text: a key costs the same in a long text as in a
    // short one. Shown lines of one paragraph follow each other with nothing
    // between them; a hard break between two is CR LF.
    std::u16string before;
    LRESULT line = SendMessageW(edit_, EM_LINEFROMCHAR, static_cast<WPARAM>(position), 0);
    while (count > 0) {
        const LRESULT lineStart = SendMessageW(edit_, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
        if (lineStart < 0 || static_cast<std::size_t>(lineStart) > position)
            return WholeTextBefore(position, before.size() + count);
        const std::size_t inLine = position - static_cast<std::size_t>(lineStart);
        const std::optional<std::u16string> shown = LineUpTo(edit_, line, static_cast<std::size_t>(lineStart), position);
        if (!shown)
            return WholeTextBefore(position, before.size() + count);
        const std::size_t taken = std::min(count, inLine);
        before.insert(0, *shown, inLine - taken, taken);
        count -= taken;
        if (count == 0 || line == 0)
            break;
        const LRESULT previousStart = SendMessageW(edit_, EM_LINEINDEX, static_cast<WPARAM>(line - 1), 0);
        const LRESULT previousLength = SendMessageW(edit_, EM_LINELENGTH, static_cast<WPARAM>(previousStart), 0);
        const LRESULT between = lineStart - previousStart - previousLength;
        if (previousStart < 0 || previousLength < 0 || (between != 0 && between != 2))
            return WholeTextBefore(position, before.size() + count);
        if (between == 2) {
            const std::u16string_view lineBreak = u"\r\n";
            const std::size_t breakTaken = std::min<std::size_t>(count, 2);
            before.insert(0, lineBreak.substr(2 - breakTaken));
            count -= breakTaken;
        }
        position = static_cast<std::size_t>(previousStart + previousLength);
        --line;
    }
    return before;
}

std::u16string TextArea::WholeTextBefore(std::size_t position, std::size_t count) const
{
    // Only for line endings this control never makes (EM_FMTLINES' soft
    // breaks), or lines longer than EM_GETLINE reads.
    const std::u16string text = Text();
    const std::size_t end = std::min(position, text.size());
    const std::size_t begin = end - std::min(count, end);
    return text.substr(begin, end - begin);
}

std::u16string TextArea::ShownLineBeforeSelection() const
{
    const std::size_t start = SelStart();
    const LRESULT line = SendMessageW(edit_, EM_LINEFROMCHAR, static_cast<WPARAM>(start), 0);
    const LRESULT lineStart = SendMessageW(edit_, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    if (lineStart < 0 || static_cast<std::size_t>(lineStart) > start)
        return {};
    if (const std::optional<std::u16string> shown = LineUpTo(edit_, line, static_cast<std::size_t>(lineStart), start))
        return *shown;
    return WholeTextBefore(start, start - static_cast<std::size_t>(lineStart));
}

std::vector<std::u16string> TextArea::ShownLines() const
{
    const std::u16string text = Text();
    const LRESULT count = SendMessageW(edit_, EM_GETLINECOUNT, 0, 0);
    std::vector<std::u16string> lines;
    for (LRESULT line = 0; line < count; ++line) {
        const LRESULT start = SendMessageW(edit_, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
        const LRESULT length = SendMessageW(edit_, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
        if (start < 0 || static_cast<std::size_t>(start) > text.size())
            break;
        lines.push_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(std::max<LRESULT>(length, 0))));
    }
    // The control counts an empty line after a final line break; the text's lines do not.
    if (!lines.empty() && lines.back().empty() && text.ends_with(u"\r\n"))
        lines.pop_back();
    if (text.empty())
        lines.clear();
    return lines;
}

void TextArea::AppendLine(const std::u16string& text)
{
    const std::size_t end = Length();
    const bool atLineStart = end == 0 || TextBefore(end, 2) == u"\r\n";
    Select(end, 0);
    ReplaceSelection(atLineStart ? text + u"\r\n" : u"\r\n" + text);
}

void TextArea::ClearUndo()
{
    SendMessageW(edit_, EM_EMPTYUNDOBUFFER, 0, 0);
}
