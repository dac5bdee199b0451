#pragma once
// The program's settings on Windows: %APPDATA%\Mirong\mirong.ini, INI text
// that the core reads (core/document/settingsfile.h) and this file keeps up
// to date one key at a time.

#include "core/document/settingsfile.h"

#include <string>
#include <string_view>

// The settings as the file has them, with the program's fallbacks.
ProgramSettings ReadProgramSettings();

// Sets "section/key" to the value, keeping the file's other lines; false
// when the file cannot be written.
bool WriteSetting(std::string_view sectionAndKey, std::u16string_view value);
