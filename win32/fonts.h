#pragma once
// The bundled fonts, loaded for this process alone, and the fonts the
// window's controls are drawn with.

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

// The composing font's files in the fonts folder beside the program, added
// with FR_PRIVATE so that nothing is installed for other programs. Returns
// how many were loaded.
int LoadBundledFonts();

// One HFONT per family, height and weight, made at the window's DPI and
// deleted together when the DPI changes or the window goes.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache() { Clear(); }

    // height: pixels at 96 per inch, negative for the em height, positive for the cell.
    HFONT Get(const std::wstring& family, int height, bool bold, UINT dpi);
    void Clear();
    // Deletes the fonts made for any other DPI, once no control uses them.
    void KeepOnly(UINT dpi);

private:
    std::map<std::tuple<std::wstring, int, bool, UINT>, HFONT> fonts_;
};

// The face name GDI chose for a font: where the family is missing, a
// substitute's.
std::wstring FaceNameOf(HFONT font);
