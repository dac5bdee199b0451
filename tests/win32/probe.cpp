// Reads what the Windows program shows, from outside it, as assistive
// technology and the user would: the end-to-end tests run it under Wine
// beside the program and compare what it prints (UTF-8, one item a line).
//
//   probe message   the text of the open message box titled "Mirong"
//   probe tooltip   the text of the tooltip on the screen
//   probe drop FILE…  drops the files on the main window, as Explorer's
//                   drag and drop ends: a WM_DROPFILES whose DROPFILES
//                   block lies in the program's memory (xdotool cannot drag
//                   files into a Wine window)
//   probe text      the text area's code units in hexadecimal, then its
//                   selection's start and end
//   probe icon      the sizes of the program's icon resource "MIRONG", read
//                   from its file (Wine answers GetClassLongPtr(GCLP_HICON)
//                   for no other process's window)
//   probe glyphs    each character of the text area that is not a space,
//                   its code point, a hash of the pixels drawn for it on
//                   the screen and how many of them are not background
//   probe hold-clipboard SECONDS
//                   opens the clipboard and keeps it that long, as another
//                   program may; prints "held" once it holds it

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
// The tooltip control's messages carry pointers into the program's own
// memory: the TOOLINFOW and the text buffer are placed there.
int PrintShownTooltip()
{
    HWND shown = nullptr;
    EnumWindows(
        [](HWND window, LPARAM found) {
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (IsWindowVisible(window) && lstrcmpiW(name, TOOLTIPS_CLASSW) == 0) {
                *reinterpret_cast<HWND*>(found) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    if (!shown)
        return 1;
    DWORD processId = 0;
    GetWindowThreadProcessId(shown, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process)
        return 1;
    constexpr std::size_t kTextSize = 4096;
    auto* remote = static_cast<BYTE*>(
        VirtualAllocEx(process, nullptr, sizeof(TOOLINFOW) + kTextSize * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
    int result = 1;
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    SIZE_T moved = 0;
    if (remote && WriteProcessMemory(process, remote, &tool, sizeof(tool), &moved)
        && SendMessageW(shown, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(remote))
        && ReadProcessMemory(process, remote, &tool, sizeof(tool), &moved)) {
        auto* remoteText = reinterpret_cast<wchar_t*>(remote + sizeof(TOOLINFOW));
        tool.lpszText = remoteText;
        std::vector<wchar_t> text(kTextSize, L'\0');
        if (WriteProcessMemory(process, remote, &tool, sizeof(tool), &moved)
            && WriteProcessMemory(process, remoteText, text.data(), sizeof(wchar_t), &moved)) {
            SendMessageW(shown, TTM_GETTEXTW, kTextSize, reinterpret_cast<LPARAM>(remote));
            if (ReadProcessMemory(process, remoteText, text.data(), (kTextSize - 1) * sizeof(wchar_t), &moved)) {
                Print(text.data());
                result = 0;
            }
        }
    }
    if (remote)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return result;
}
int DropFiles(int count, wchar_t** paths)
{
    HWND window = FindWindowW(L"MirongMainWindow", nullptr);
    // Explorer drops files only on a window that said it takes them.
    if (!window || !(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES))
        return 1;
    // DROPFILES, then each wide path with its NUL, then one more NUL.
    std::vector<BYTE> block(sizeof(DROPFILES));
    DROPFILES header{};
    header.pFiles = sizeof(DROPFILES);
    header.fWide = TRUE;
    std::memcpy(block.data(), &header, sizeof(header));
    for (int i = 0; i < count; ++i) {
        const auto* bytes = reinterpret_cast<const BYTE*>(paths[i]);
        block.insert(block.end(), bytes, bytes + (wcslen(paths[i]) + 1) * sizeof(wchar_t));
    }
    block.insert(block.end(), sizeof(wchar_t), 0);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (!process)
        return 1;
    // The program frees the block with DragFinish; a fixed block is its own handle.
    void* remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT, PAGE_READWRITE);
    SIZE_T written = 0;
    const bool posted = remote && WriteProcessMemory(process, remote, block.data(), block.size(), &written)
                        && PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
    CloseHandle(process);
    return posted ? 0 : 1;
}

HWND TextArea()
{
    HWND window = FindWindowW(L"MirongMainWindow", nullptr);
    return window ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr;
}

// GetWindowText reads no control of another process: the message does.
std::wstring ControlText(HWND control)
{
    std::wstring text(std::size_t(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(std::size_t(SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

int PrintText()
{
    HWND edit = TextArea();
    if (!edit)
        return 1;
    std::wstring units;
    for (const wchar_t unit : ControlText(edit)) {
        wchar_t hex[8];
        swprintf(hex, 8, L"%04X", unsigned(unit));
        units += (units.empty() ? L"" : L" ") + std::wstring(hex);
    }
    Print(units);
    // Without pointers, the answer holds both ends (texts of a test are short).
    const LRESULT selection = SendMessageW(edit, EM_GETSEL, 0, 0);
    Print(L"selection " + std::to_wstring(LOWORD(selection)) + L" " + std::to_wstring(HIWORD(selection)));
    return 0;
}

int PrintIcon()
{
    HWND window = FindWindowW(L"MirongMainWindow", nullptr);
    if (!window)
        return 1;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return 1;
    std::wstring path(MAX_PATH * 4, L'\0');
    DWORD size = DWORD(path.size());
    const BOOL named = QueryFullProcessImageNameW(process, 0, path.data(), &size);
    CloseHandle(process);
    if (!named)
        return 1;
    path.resize(size);
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return 1;
    std::wstring sizes = L"sizes:";
    if (HRSRC found = FindResourceW(module, L"MIRONG", RT_GROUP_ICON)) {
        // GRPICONDIR: reserved, type, count; then 14-byte entries whose
        // first byte is the width (0 for 256).
        const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
        const WORD count = group ? *reinterpret_cast<const WORD*>(group + 4) : 0;
        for (WORD i = 0; i < count; ++i) {
            const BYTE width = group[6 + 14 * i];
            sizes += L" " + std::to_wstring(width == 0 ? 256 : width);
        }
    }
    FreeLibrary(module);
    Print(sizes);
    return 0;
}

// The pixels of the text area as the screen shows them, cut per character
// at the positions the control gives (EM_POSFROMCHAR); a character is
// followed by another on its line, so that its cell ends where that begins.
int PrintGlyphs()
{
    HWND edit = TextArea();
    if (!edit)
        return 1;
    const std::wstring text = ControlText(edit);
    RECT client{};
    GetClientRect(edit, &client);
    POINT origin{0, 0};
    ClientToScreen(edit, &origin);
    const int width = client.right;
    const int height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    const std::uint32_t background = pixels[(height - 3) * width + width - 3];
    const auto position = [edit](std::size_t index) {
        const LRESULT at = SendMessageW(edit, EM_POSFROMCHAR, WPARAM(index), 0);
        return POINT{short(LOWORD(at)), short(HIWORD(at))};
    };
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == L' ' || text[i] == L'\r' || text[i] == L'\n')
            continue;
        const POINT from = position(i);
        const POINT to = position(i + 1);
        if (to.y != from.y || to.x <= from.x)
            continue;
        // The line's height at 96 px/inch and the text font's 18 points, within the area.
        std::uint64_t hash = 0xCBF29CE484222325u;
        int ink = 0;
        for (int y = std::max<int>(from.y, 0); y < std::min<int>(from.y + 30, height); ++y) {
            for (int x = std::max<int>(from.x, 0); x < std::min<int>(to.x, width); ++x) {
                const std::uint32_t pixel = pixels[y * width + x] & 0xFFFFFF;
                ink += pixel != (background & 0xFFFFFF);
                hash = (hash ^ pixel) * 0x100000001B3u;
            }
        }
        wchar_t line[64];
        swprintf(line, 64, L"U+%04X %016llX %d", unsigned(text[i]), static_cast<unsigned long long>(hash), ink);
        Print(line);
    }
    SelectObject(memory, old);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return 0;
}

int HoldClipboard(int seconds)
{
    if (!OpenClipboard(nullptr))
        return 1;
    Print(L"held");
    Sleep(DWORD(seconds) * 1000);
    CloseClipboard();
    return 0;
}
} // namespace

int wmain(int count, wchar_t** arguments)
{
    const std::wstring command = count > 1 ? arguments[1] : L"";
    if (command == L"message")
        return PrintMessageBoxText();
    if (command == L"tooltip")
        return PrintShownTooltip();
    if (command == L"drop")
        return DropFiles(count - 2, arguments + 2);
    if (command == L"text")
        return PrintText();
    if (command == L"icon")
        return PrintIcon();
    if (command == L"glyphs")
        return PrintGlyphs();
    if (command == L"hold-clipboard" && count > 2)
        return HoldClipboard(_wtoi(arguments[2]));
    Print(L"usage: probe message|tooltip|drop FILE…|text|icon|glyphs|hold-clipboard SECONDS");
    return 2;
}
