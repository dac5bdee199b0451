// A key costs the same in a long text as in a short one: the window, made in
// this process and never shown, holds a text of 100 000 characters, its text
// area is watched for WM_GETTEXT (the whole text), and keys go down the
// message loop's path. The text before the caret, read from the shown lines
// alone, is the text's own, across wrapped lines and line breaks (CR LF).
// Run under Xvfb (tests/win32/e2e.py): Wine makes no window without a display.

#include "check.h"
#include "core/typing/phoneticrules.h"
#include "core/typing/typingstyle.h"
#include "win32/commands.h"
#include "win32/mainwindow.h"
#include "win32/textarea.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <string>

namespace {
int wholeTextReads = 0;

LRESULT CALLBACK CountingReads(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_GETTEXT)
        ++wholeTextReads;
    return DefSubclassProc(edit, message, wParam, lParam);
}

constexpr char16_t kHa = 0x1BC2;
constexpr char16_t kPangolat = 0x1BF2;

// Lines closing on a silenced HA, empty lines, and paragraphs without a space
// that the control wraps within a word.
std::u16string LongText()
{
    std::u16string text;
    for (int paragraph = 0; text.size() < 100000; ++paragraph) {
        switch (paragraph % 3) {
        case 0:
            text += u"\u1BC5\u1BC2 \u1BD8";
            text += kHa;
            text += kPangolat;
            break;
        case 1:
            break;
        default:
            for (int i = 0; i < 150; ++i)
                text += (i % 3 == 2) ? kPangolat : char16_t(0x1BC5 + i % 5);
            break;
        }
        text += u"\r\n";
    }
    return text;
}

std::u16string Before(const std::u16string& text, std::size_t position, std::size_t count)
{
    const std::size_t from = position - std::min(count, position);
    return text.substr(from, position - from);
}

void TextBeforeFromTheShownLines(HWND edit, const std::u16string& text)
{
    TextArea area(edit);
    std::vector<std::size_t> positions = {0, 1, 2, 3, text.size() - 1, text.size()};
    int wrapped = 0;
    int broken = 0;
    const LRESULT lines = SendMessageW(edit, EM_GETLINECOUNT, 0, 0);
    for (LRESULT line = 1; line < std::min<LRESULT>(lines, 200); ++line) {
        const std::size_t start = std::size_t(SendMessageW(edit, EM_LINEINDEX, WPARAM(line), 0));
        (Before(text, start, 2) == u"\r\n" ? broken : wrapped) += 1;
        for (const std::size_t around : {start - 1, start, start + 1, start + 2})
            positions.push_back(around);
    }
    CHECK(wrapped > 10 && broken > 10);
    wholeTextReads = 0;
    for (const std::size_t position : positions) {
        const check::Case named("before position " + std::to_string(position));
        for (const std::size_t count : {std::size_t(1), std::size_t(2), std::size_t(3), kPhoneticLookBehind})
            CHECK_EQ(area.TextBefore(position, count), Before(text, position, count));
        area.Select(position, 0);
        const LRESULT line = SendMessageW(edit, EM_LINEFROMCHAR, WPARAM(position), 0);
        const std::size_t lineStart = std::size_t(SendMessageW(edit, EM_LINEINDEX, WPARAM(line), 0));
        CHECK_EQ(area.ShownLineBeforeSelection(), text.substr(lineStart, position - lineStart));
    }
    CHECK_EQ(wholeTextReads, 0);
}

// A key pressed and let go, each message through the loop's path
// (main.cpp); the timers (the recovery copy a second later) stay queued.
void Press(MainWindow& window, HWND edit, UINT key)
{
    const LPARAM scan = LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    for (MSG message : {MSG{edit, WM_KEYDOWN, key, scan | 1, 0, {}},
                        MSG{edit, WM_KEYUP, key, scan | 1 | (LPARAM(3) << 30), 0, {}}}) {
        do {
            if (!window.PreviewMessage(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            window.AfterDispatch(message);
        } while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    }
}

void Command(const MainWindow& window, UINT command)
{
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

UINT StyleCommand(TypingStyle style)
{
    const auto row = std::find_if(kTypingStyles.begin(), kTypingStyles.end(),
                                  [style](const TypingStyleRow& r) { return r.style == style; });
    return MIRONG_FIRST_STYLE_COMMAND + UINT(row - kTypingStyles.begin());
}

void KeysReadNoWholeText(MainWindow& window, HWND edit, const std::u16string& text)
{
    TextArea area(edit);
    HWND mode = FindWindowExW(window.Handle(), nullptr, L"Button", L"Mode: A");
    CHECK(mode != nullptr);
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(mode), BN_CLICKED), LPARAM(mode));
    // The first line closes on HA pangolat, the second is empty: its start
    // follows the line break, which the rules must see.
    const std::size_t afterBreak = text.find(u"\r\n") + 2;
    const std::size_t midParagraph = text.find(u"\r\n\r\n") + 4 + 60;
    struct Case {
        const char* name;
        TypingStyle style;
        std::size_t caret;
        std::vector<UINT> keys;
        std::u16string before;   // what stands before the caret afterwards
    };
    const Case cases[] = {
        {"a after a line break: the letter A, the line before as it was", TypingStyle::PhoneticToba, afterBreak,
         {'A'}, std::u16string(u"\u1BC2\u1BF2\r\n\u1BC0")},
        {"horas within a long paragraph", TypingStyle::PhoneticToba, midParagraph, {'H', 'O', 'R', 'A', 'S'},
         std::u16string(u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2")},
        {"b u under the composing font: BU", TypingStyle::Keys, midParagraph, {'B', 'U'}, std::u16string(u"\u1C13")},
    };
    std::u16string expected = text;
    for (const Case& c : cases) {
        const check::Case named(c.name);
        Command(window, StyleCommand(c.style));
        area.Select(c.caret, 0);
        wholeTextReads = 0;
        for (const UINT key : c.keys)
            Press(window, edit, key);
        CHECK_EQ(wholeTextReads, 0);
        const std::u16string now = area.Text();
        const std::size_t caret = area.SelStart();
        CHECK_EQ(Before(now, caret, c.before.size()), c.before);
        CHECK_EQ(now.size() - expected.size(), caret - c.caret);
        expected = now;
    }
}
} // namespace

int wmain()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    MainWindow* window = MainWindow::Create(GetModuleHandleW(nullptr));
    CHECK(window != nullptr);
    if (!window)
        return check::Result();
    HWND edit = FindWindowExW(window->Handle(), nullptr, L"Edit", nullptr);
    SetWindowSubclass(edit, CountingReads, 7, 0);
    const std::u16string text = LongText();
    SetWindowTextW(edit, reinterpret_cast<const wchar_t*>(text.c_str()));
    TextBeforeFromTheShownLines(edit, text);
    KeysReadNoWholeText(*window, edit, text);
    RemoveWindowSubclass(edit, CountingReads, 7);
    DestroyWindow(window->Handle());
    return check::Result();
}
