#pragma once
// The settings file: INI text as QSettings writes it ([section] lines, then
// key=value lines), read here for the few keys the editor keeps, and turned
// into the program's settings with the fallbacks it uses for a missing or bad
// value. Standard C++ alone, so that every front end reads the file with the
// same code; the front end finds, reads and writes the file.

#include "core/typing/typingstyle.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The values a settings file holds, by "section/key" ("typing/style"; a key
// before any section, or in [General], by its name alone). Only values that
// are one text: a list ("a, b") or a typed value ("@ByteArray(...)") is left
// out. A section line without its "]" makes the whole file unreadable, as
// for QSettings: it then holds no values.
class SettingsValues {
public:
    static SettingsValues Parse(std::string_view fileBytes);

    std::optional<std::u16string> Text(std::string_view key) const;

private:
    std::map<std::string, std::u16string, std::less<>> texts_;
};

// The keys the editor keeps.
inline constexpr std::string_view kTypingStyleKey = "typing/style";
inline constexpr std::string_view kCopyFormKey = "copy/form";
// The copy form that keeps the composing font's own form; any other is
// standard Unicode.
inline constexpr std::u16string_view kComposedCopyForm = u"composed";

struct ProgramSettings {
    // Keys for a missing or unknown style, so that a damaged or newer file
    // still leaves a working editor.
    TypingStyle typingStyle = TypingStyle::Keys;
    // What leaves the program (Klip!, copy, cut, a drag, Save) keeps the
    // composing font's form; standard Unicode unless the file says "composed".
    bool copyKeepsComposedForm = false;
};
ProgramSettings ProgramSettingsOf(const SettingsValues& values);
