/*
 * Sends the text area's shown lines through GDI to the default printer, or through Windows' PDF
 * printer into a file the user picks. Both entry points find their printer first and then share
 * one page loop, which opens the document, draws line by line and reports success as a bool. The
 * entry points turn a failure into a message box over the owner window, so the loop itself shows
 * nothing.
 */
#include "win32/printing.h"

#include "core/editing/wholetext.h"
#include "core/texts/documenttexts.h"
#include "core/texts/messages.h"
#include "win32/filedialogs.h"
#include "win32/translator.h"
#include "win32/widetext.h"

#include <winspool.h>

#include <algorithm>
#include <vector>

namespace {
// Every line's left edge and the first line's top on each page, in the
// printer's device pixels from the printable area's corner.
constexpr int kLineLeft = 350;
constexpr int kFirstLineTop = 400;

void ShowPrinterMessage(HWND owner, const std::u16string& message)
{
    MessageBoxW(owner, Wide(message), L"Mirong", MB_OK | MB_ICONERROR);
}

std::u16string PrinterText(const char* english)
{
    return Tr("Printer", english);
}

// Compares names without regard to case among local printers and the user's connections. Any
// enumeration failure counts as not having the printer.
bool HasPrinter(const wchar_t* name)
{
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0;
    DWORD count = 0;
    // This first call has no buffer and only reports the size needed.
    EnumPrintersW(flags, nullptr, 4, nullptr, 0, &needed, &count);
    if (needed == 0)
        return false;
    // The buffer holds the records and also the name strings they point to, so it must outlive the
    // loop below.
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersW(flags, nullptr, 4, buffer.data(), needed, &needed, &count))
        return false;
    const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
        if (printers[i].pPrinterName && _wcsicmp(printers[i].pPrinterName, name) == 0)
            return true;
    }
    return false;
}

// The pages on the printer so named; with `outputFile`, the printer writes
// them into that file. False when the printer cannot be used.
bool PrintPages(const std::wstring& printer, const wchar_t* outputFile, const TextArea& textArea,
                const std::u16string& fontName, int fontPoints)
{
    HDC dc = CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr);
    if (!dc)
        return false;
    DOCINFOW document{};
    document.cbSize = sizeof(document);
    document.lpszDocName = L"Mirong";
    document.lpszOutput = outputFile;
    // The document must be open before the first page starts; on failure only the device context
    // exists yet to be released.
    if (StartDocW(dc, &document) <= 0) {
        DeleteDC(dc);
        return false;
    }
    StartPage(dc);
    // The em height at the printer's resolution: the line advance.
    const int height = -MulDiv(fontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72);
    LOGFONTW logFont{};
    // A negative height asks GDI for the em height rather than the cell height. With 18 points at
    // 600 dots per inch it is -150, and the lines advance by 150.
    logFont.lfHeight = height;
    logFont.lfCharSet = DEFAULT_CHARSET;
    // At most 31 characters are copied, and the zeroed structure supplies the terminating null.
    WideString(fontName).copy(logFont.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&logFont);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    const int pageHeight = GetDeviceCaps(dc, VERTRES);

    const std::vector<std::u16string> lines = textArea.ShownLines();
    int y = kFirstLineTop;
    for (const std::u16string& shown : lines) {
        const std::u16string line = PrintedLine(shown, fontName);
        TextOutW(dc, kLineLeft, y, Wide(line), static_cast<int>(line.size()));
        y += std::abs(height);
        if (y >= pageHeight) {
            EndPage(dc);
            StartPage(dc);
            SelectObject(dc, font);
            SetTextColor(dc, RGB(0, 0, 0));
            SetBkMode(dc, TRANSPARENT);
            y = kFirstLineTop;
        }
    }
    EndPage(dc);
    const bool done = EndDoc(dc) > 0;
    // The font must leave the device context before it is deleted.
    SelectObject(dc, oldFont);
    DeleteObject(font);
    DeleteDC(dc);
    return done;
}
} // namespace

void PrintLines(HWND owner, const TextArea& textArea, const std::u16string& fontName, int fontPoints)
{
    DWORD length = 0;
    GetDefaultPrinterW(nullptr, &length);
    std::wstring printer(length, L'\0');
    // A zero length means no name to fetch, so the second call is skipped.
    if (length == 0 || !GetDefaultPrinterW(printer.data(), &length)) {
        // The same pages can still go to a file.
        ShowPrinterMessage(owner, PrinterText("There is no default printer currently selected") + u"\n\n"
                                      + Tr(kNoPrinterSaveAsPdf));
        return;
    }
    // The reported length counts the terminating null, which is trimmed off here.
    printer.resize(wcslen(printer.c_str()));
    if (!PrintPages(printer, nullptr, textArea, fontName, fontPoints))
        ShowPrinterMessage(owner, PrinterText("Printer selected is not valid"));
}

std::wstring SaveLinesAsPdf(HWND owner, const TextArea& textArea, const std::u16string& fontName, int fontPoints,
                           const DialogStart& start)
{
    // Checked before the dialog, so nobody picks a file name that cannot be used.
    if (!HasPrinter(kPdfPrinterName)) {
        MessageBoxW(owner, Wide(Tr(kNoPdfPrinter)), L"Mirong", MB_OK | MB_ICONINFORMATION);
        return {};
    }
    const std::wstring path = AskPdfPath(owner, start);
    if (path.empty())
        return {};
    if (!PrintPages(kPdfPrinterName, path.c_str(), textArea, fontName, fontPoints)) {
        // The printer's own words speak of printers; this is a file.
        ShowPrinterMessage(owner, Tr(kPdfNotWritten) + U16(path) + u".");
        return {};
    }
    // The path is returned only after the pages were written; a missing printer, an empty choice
    // and a failed print all return an empty string.
    return path;
}
