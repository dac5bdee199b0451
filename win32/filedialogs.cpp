/*
 * Runs the Windows open and save dialogs and finds the Documents folder. The three Ask...Path
 * functions differ in the texts, the suffix and the save flag they pass to Ask, which converts the
 * strings, fills one OPENFILENAMEW and returns the chosen path. No state is kept between calls,
 * and a dialog that fails gives the same empty string as a cancelled one.
 */
#include "win32/filedialogs.h"

#include "core/texts/documenttexts.h"
#include "win32/translator.h"
#include "win32/widetext.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// "Text files (*.txt);;All files (*)" as the dialog takes it: name, NUL,
// pattern, NUL for each, and a NUL at the end; "*" is "*.*" on Windows.
std::wstring DialogFilter(const std::u16string& filter)
{
    std::wstring out;
    std::size_t start = 0;
    // The last entry has no ";;" after it: its end is the string's size, start becomes size + 2,
    // and the loop ends.
    while (start <= filter.size()) {
        std::size_t end = filter.find(u";;", start);
        if (end == std::u16string::npos)
            end = filter.size();
        const std::u16string name = filter.substr(start, end - start);
        const std::size_t open = name.rfind(u'(');
        const std::size_t close = name.rfind(u')');
        // In "Text files (*.txt)" the brackets stand at 11 and 17, so the pattern is the 5 units
        // from 12: "*.txt". Without a bracket pair it is "*".
        std::u16string pattern = open != std::u16string::npos && close > open
                                     ? name.substr(open + 1, close - open - 1)
                                     : std::u16string(u"*");
        if (pattern == u"*")
            pattern = u"*.*";
        out += WideString(name) + L'\0' + WideString(pattern) + L'\0';
        start = end + 2;
    }
    return out + L'\0';
}

struct DialogTexts {
    TextId title;
    TextId filter;
    const wchar_t* suffix;
};

// The core names folders with either slash; Windows' dialogs want backslashes.
std::wstring WindowsPath(std::u16string_view path)
{
    std::wstring out = WideString(path);
    std::replace(out.begin(), out.end(), L'/', L'\\');
    return out;
}

std::wstring Ask(HWND owner, const DialogStart& start, bool save, const DialogTexts& texts)
{
    // Both the offered name and the answer. It starts zeroed and the copy stops one short of its
    // size, so the name ends in a NUL.
    std::array<wchar_t, 32768> path{};
    const std::wstring name = WindowsPath(start.name);
    name.copy(path.data(), std::min(name.size(), path.size() - 1));
    const std::wstring folder = WindowsPath(start.folder);
    const std::wstring filter = DialogFilter(Tr(texts.filter));
    const std::wstring title = WideString(Tr(texts.title));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    // The dialog gets bare pointers, so filter, folder and title must stay alive until it returns.
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST
                   | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    dialog.lpstrDefExt = save ? texts.suffix : nullptr;
    const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    return chosen ? std::wstring(path.data()) : std::wstring();
}
} // namespace

std::wstring AskOpenPath(HWND owner, const DialogStart& start)
{
    return Ask(owner, start, false, {kOpenCaption, kTextFileFilter, nullptr});
}

std::wstring AskSavePath(HWND owner, const DialogStart& start)
{
    return Ask(owner, start, true, {kSaveCaption, kTextFileFilter, L"txt"});
}

std::wstring AskPdfPath(HWND owner, const DialogStart& start)
{
    return Ask(owner, start, true, {kSavePdfCaption, kPdfFileFilter, L"pdf"});
}

std::u16string DocumentsFolder()
{
    PWSTR path = nullptr;
    std::u16string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)))
        folder = U16(path);
    // The buffer is to be freed whether or not the call succeeded; freeing null does nothing.
    CoTaskMemFree(path);
    return folder;
}
