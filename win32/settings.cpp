/*
 * Reads the settings file whole for the core to parse, and changes one key by rewriting the file
 * around it. A write splits the old bytes into lines, replaces or inserts a single line, joins
 * them again and swaps the result in through a temporary file and a rename. Nothing is kept in
 * memory between calls, so each read and each write starts from what is on disk.
 */
#include "win32/settings.h"

#include "win32/userfolder.h"
#include "win32/widetext.h"

#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <string>
#include <vector>

namespace {
std::wstring SettingsFolder()
{
    return MirongFolderIn(FOLDERID_RoamingAppData);
}

// Empty when the folder is unknown. WriteSetting then gives up; a read passes the empty path on,
// which cannot be opened.
std::wstring SettingsPath()
{
    const std::wstring folder = SettingsFolder();
    return folder.empty() ? std::wstring() : folder + L"\\mirong.ini";
}

// None means the file could not be opened; an empty file gives an empty string. Both callers treat
// the two alike.
std::optional<std::string> ReadBytes(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    // A settings file is small; a larger one is read no further than this.
    while (bytes.size() < 1024 * 1024 && ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

// The first call only measures. The length is passed explicitly, so no terminator is counted;
// empty text measures 0 and gives an empty string.
std::string Utf8(std::u16string_view text)
{
    const std::wstring wide = WideString(text);
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), length, nullptr, nullptr);
    return out;
}

// CR is cut too, because lines are split at LF alone: "[General]\r" must still compare equal to
// "[General]". A line of blanks gives an empty string.
std::string Trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    const std::size_t last = line.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}
} // namespace

ProgramSettings ReadProgramSettings()
{
    const std::optional<std::string> bytes = ReadBytes(SettingsPath());
    return ProgramSettingsOf(SettingsValues::Parse(bytes.value_or(std::string())));
}

bool WriteSetting(std::string_view sectionAndKey, std::u16string_view value)
{
    const std::wstring path = SettingsPath();
    if (path.empty())
        return false;
    // Only the first slash divides: "A/b/c" is key "b/c" in section "A". Without a slash the
    // section is General.
    const std::size_t slash = sectionAndKey.find('/');
    const std::string section = slash == std::string_view::npos ? "General" : std::string(sectionAndKey.substr(0, slash));
    const std::string key = std::string(slash == std::string_view::npos ? sectionAndKey : sectionAndKey.substr(slash + 1));
    const std::string entry = key + "=" + Utf8(value);

    std::vector<std::string> lines;
    const std::string old = ReadBytes(path).value_or(std::string());
    // The LF is dropped from each line. Text ending in LF adds no empty last line: "a\nb\n" gives
    // two lines, since start then equals the size.
    for (std::size_t start = 0; start < old.size();) {
        std::size_t end = old.find('\n', start);
        if (end == std::string::npos)
            end = old.size();
        lines.push_back(old.substr(start, end - start));
        start = end + 1;
    }
    // Replace the key in its section, or add it at the section's end, or
    // add the section.
    bool inSection = false;
    // The index just after the section's last line that is not blank, so a new key goes before the
    // blank lines that part it from the next section. For "[A]", "x=1", "", "[B]" it becomes 1,
    // then 2.
    std::optional<std::size_t> sectionEnd;
    bool written = false;
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
        const std::string line = Trimmed(lines[i]);
        if (!line.empty() && line.front() == '[') {
            // The next header of whatever name ends the search, so a later section of the same
            // name is not looked at.
            if (inSection)
                break;
            inSection = line == "[" + section + "]";
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (!line.empty())
            sectionEnd = i + 1;
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && Trimmed(line.substr(0, equals)) == key) {
            lines[i] = entry;
            written = true;
        }
    }
    if (!written) {
        if (sectionEnd) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), entry);
        } else {
            // One blank line parts the new section from the text above, unless the file already
            // ends in one.
            if (!lines.empty() && !Trimmed(lines.back()).empty())
                lines.emplace_back();
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        }
    }
    std::string bytes;
    for (const std::string& line : lines) {
        // Compared by address, not by value: blank lines in the middle are kept, and only an empty
        // last line is left out.
        if (!line.empty() || &line != &lines.back())
            bytes += line + "\n";
    }

    // The result is not needed: an existing folder makes this fail harmlessly, and a folder that
    // could not be made shows when the file is created.
    CreateDirectoryW(SettingsFolder().c_str(), nullptr);
    const std::wstring temporary = path + L".new";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD done = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr)
                    && done == bytes.size();
    // Closed before the rename, which the handle would block because it was opened without
    // sharing.
    CloseHandle(file);
    if (!ok || !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}
