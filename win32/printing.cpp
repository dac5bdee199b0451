#include "win32/printing.h"

#include "win32/widetext.h"

#include <winspool.h>

#include <algorithm>
#include <vector>

namespace {
// Every line's left edge and the first line's top on each page, in the
// printer's device pixels from the printable area's corner.
constexpr int kLineLeft = 350;
constexpr int kFirstLineTop = 400;

void ReportPrinterError(HWND owner, const wchar_t* message)
{
    MessageBoxW(owner, message, L"Mirong", MB_OK | MB_ICONERROR);
}
} // namespace

void PrintLines(HWND owner, const TextArea& textArea, const std::u16string& fontName, int fontPoints)
{
    DWORD length = 0;
    GetDefaultPrinterW(nullptr, &length);
    std::wstring printer(length, L'\0');
    if (length == 0 || !GetDefaultPrinterW(printer.data(), &length)) {
        ReportPrinterError(owner, L"There is no default printer currently selected");
        return;
    }
    printer.resize(wcslen(printer.c_str()));
    HDC dc = CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr);
    if (!dc) {
        ReportPrinterError(owner, L"Printer selected is not valid");
        return;
    }
    DOCINFOW document{};
    document.cbSize = sizeof(document);
    if (StartDocW(dc, &document) <= 0) {
        DeleteDC(dc);
        ReportPrinterError(owner, L"Printer selected is not valid");
        return;
    }
    StartPage(dc);
    // The em height at the printer's resolution: the line advance.
    const int height = -MulDiv(fontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72);
    LOGFONTW logFont{};
    logFont.lfHeight = height;
    logFont.lfCharSet = DEFAULT_CHARSET;
    WideString(fontName).copy(logFont.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&logFont);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    const int pageHeight = GetDeviceCaps(dc, VERTRES);

    const std::vector<std::u16string> lines = textArea.ShownLines();
    int y = kFirstLineTop;
    for (const std::u16string& line : lines) {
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
    EndDoc(dc);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    DeleteDC(dc);
}
