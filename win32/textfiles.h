#pragma once
// Text files on Windows: the bytes read and written with the wide file API,
// decoded and encoded by the core's codec, and what is wrong in the user's
// words.

#include "core/document/textcodec.h"

#include <string>

struct TextFileReading {
    std::u16string text;
    TextFileFormat format;
    // Empty when the file was read; else the whole message for the user.
    std::u16string error;
    // The bytes were read but are not UTF-8: Windows-1252 may be offered.
    bool notUtf8 = false;
};

TextFileReading ReadTextFile(const std::wstring& path);
TextFileReading ReadWindows1252File(const std::wstring& path);

// Writes the text beside the file first and then puts it in the file's
// place, so that a failed save leaves the old file whole. Empty on success,
// else the message for the user.
std::u16string WriteTextFile(const std::wstring& path, const std::u16string& text, const TextFileFormat& format);
