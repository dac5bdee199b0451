#include "win32/clipboard.h"

#include <cstring>

bool SetClipboardUnicodeText(HWND owner, const std::u16string& text)
{
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    // A clipboard manager reads what another program copied, holding the
    // clipboard meanwhile: a few tries, a little apart (at most 0.3 s).
    constexpr int kTries = 10;
    constexpr DWORD kPause = 30;
    for (int tried = 1; !OpenClipboard(owner); ++tried) {
        if (tried == kTries) {
            GlobalFree(memory);
            return false;
        }
        Sleep(kPause);
    }
    // On success the clipboard owns the memory.
    const bool set = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set)
        GlobalFree(memory);
    return set;
}
