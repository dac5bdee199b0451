#pragma once
// The program's own messages.

#include "core/texts/text.h"

#include <string_view>

inline constexpr std::u16string_view kCopiedMessage = u"sudah dicopy ke Klipboard";
// Instead of the confirmation, when another program held the clipboard
// through every try.
inline constexpr TextId kClipboardUnavailable = {
    "Clipboard", TRANSLATABLE("Clipboard", "The text could not be put on the clipboard, which another program may be "
                                           "holding. Nothing was copied; try again.")};
inline constexpr TextId kConvertToStandardQuestion = {
    "Conversion", TRANSLATABLE("Conversion", "Convert the text to standard Unicode?")};

// Added below the printing service's message when there is no default
// printer: the same pages can still go to a file.
inline constexpr TextId kNoPrinterSaveAsPdf = {
    "Printer", TRANSLATABLE("Printer", "\"Save as PDF…\" in the text's context menu (a right click on the text) "
                                       "writes the same pages to a PDF file.")};

// Save as PDF on a Windows without its own PDF printer.
inline constexpr TextId kNoPdfPrinter = {
    "Printer", TRANSLATABLE("Printer", "Save as PDF prints through Windows' own PDF printer, \"Microsoft Print to "
                                       "PDF\", which this computer does not have. Turn it on among the Windows "
                                       "features in the Control Panel, then try again.")};

inline constexpr std::u16string_view kAboutProduct = u"Mirong Editor versi 1.1 Beta";
inline constexpr std::u16string_view kAboutMaker =
    u"Made by the Mirong developers; reach them through the project's issue tracker.";
inline constexpr std::u16string_view kAboutFont =
    u"For showing Batak characters please download and install Kelimantra.ttf font first.";
