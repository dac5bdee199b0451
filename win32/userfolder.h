#pragma once
// The program's own folder inside one of the user's known folders
// (%LOCALAPPDATA%\Mirong, %APPDATA%\Mirong); empty when Windows names none.

#include <windows.h>
#include <shlobj.h>

#include <string>

inline std::wstring MirongFolderIn(REFKNOWNFOLDERID known)
{
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(known, 0, nullptr, &path)))
        folder = std::wstring(path) + L"\\Mirong";
    CoTaskMemFree(path);
    return folder;
}
