// Reads what the Windows program shows, from outside it, as assistive
// technology and the user would: the end-to-end tests run it under Wine
// beside the program and compare what it prints (UTF-8, one item a line).
//
//   probe message   the text of the open message box titled "Mirong"

#include <windows.h>

#include <string>

namespace {
void Print(const std::wstring& line)
{
    const std::wstring text = line + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

std::wstring WindowText(HWND window)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

// The message box's text is its static control with the id 0xFFFF.
int PrintMessageBoxText()
{
    HWND box = FindWindowW(L"#32770", L"Mirong");
    if (!box)
        return 1;
    HWND text = GetDlgItem(box, 0xFFFF);
    if (!text)
        return 1;
    Print(WindowText(text));
    return 0;
}
} // namespace

int wmain(int count, wchar_t** arguments)
{
    const std::wstring command = count > 1 ? arguments[1] : L"";
    if (command == L"message")
        return PrintMessageBoxText();
    Print(L"usage: probe message");
    return 2;
}
