#pragma once
// The program's own messages.

#include <QtGlobal>

#include <string_view>

inline constexpr std::u16string_view kCopiedMessage = u"sudah dicopy ke Klipboard";
// Translated where it is shown: kConvertToStandardQuestion in the context
// "Conversion", kNoPrinterSaveAsPdf in "Printer".
inline constexpr const char* kConvertToStandardQuestion =
    QT_TRANSLATE_NOOP("Conversion", "Convert the text to standard Unicode?");

// Added below the printing service's message when there is no default
// printer: the same pages can still go to a file.
inline constexpr const char* kNoPrinterSaveAsPdf =
    QT_TRANSLATE_NOOP("Printer", "\"Save as PDF…\" in the text's context menu (a right click on the text) "
                                 "writes the same pages to a PDF file.");

inline constexpr std::u16string_view kAboutProduct = u"Mirong Editor versi 1.1 Beta";
inline constexpr std::u16string_view kAboutMaker =
    u"Made by the Mirong developers; reach them through the project's issue tracker.";
inline constexpr std::u16string_view kAboutFont =
    u"For showing Batak characters please download and install Kelimantra.ttf font first.";
