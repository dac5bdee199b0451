#include "win32/textarea.h"

#include "win32/widetext.h"

#include <algorithm>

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
    const std::u16string text = Text();
    const std::size_t end = std::min(SelStart(), text.size());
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
    return Text().substr(static_cast<std::size_t>(lineStart), start - static_cast<std::size_t>(lineStart));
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
    const std::u16string whole = Text();
    const bool atLineStart = whole.empty() || whole.ends_with(u"\r\n");
    const std::size_t end = whole.size();
    Select(end, 0);
    ReplaceSelection(atLineStart ? text + u"\r\n" : u"\r\n" + text);
}

void TextArea::ClearUndo()
{
    SendMessageW(edit_, EM_EMPTYUNDOBUFFER, 0, 0);
}
