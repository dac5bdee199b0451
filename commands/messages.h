#pragma once
// The program's own messages.

#include <string_view>

inline constexpr std::u16string_view kCopiedMessage = u"sudah dicopy ke Klipboard";
inline constexpr std::u16string_view kConvertToStandardQuestion = u"Convert the text to standard Unicode?";

inline constexpr std::u16string_view kAboutProduct = u"Mirong Editor versi 1.1 Beta";
inline constexpr std::u16string_view kAboutMaker =
    u"Made by the Mirong developers; reach them through the project's issue tracker.";
inline constexpr std::u16string_view kAboutFont =
    u"For showing Batak characters please download and install Kelimantra.ttf font first.";
