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

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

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
    Print(L"usage: probe message|tooltip|drop FILE…");
    return 2;
}
