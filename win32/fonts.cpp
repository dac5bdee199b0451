/*
 * Loads the bundled fonts for this process and supplies the HFONTs the controls are drawn with.
 * FontCache owns each font it makes: callers borrow the handle, and must give their controls other
 * fonts before KeepOnly or Clear deletes it.
 */
#include "win32/fonts.h"

#include <array>

namespace {
std::wstring ProgramFolder()
{
    std::array<wchar_t, MAX_PATH> path{};
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::wstring folder(path.data(), length);
    const std::size_t slash = folder.find_last_of(L"\\/");
    // The slash is kept, so that the caller can append "fonts\\" directly.
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}
} // namespace

int LoadBundledFonts()
{
    const std::wstring folder = ProgramFolder() + L"fonts\\";
    int loaded = 0;
    for (const wchar_t* file : {L"KelimantraFreeSerifMedium.ttf", L"KelimantraFreeSerif.ttf"}) {
        const std::wstring path = folder + file;
        if (AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr) > 0)
            ++loaded;
    }
    return loaded;
}

HFONT FontCache::Get(const std::wstring& family, int height, bool bold, UINT dpi)
{
    const auto key = std::make_tuple(family, height, bold, dpi);
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    LOGFONTW font{};
    // A height of -24 at 144 DPI becomes -36; the sign, which tells em height from cell height,
    // survives the scaling.
    font.lfHeight = MulDiv(height, static_cast<int>(dpi), 96);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    wcsncpy_s(font.lfFaceName, family.c_str(), _TRUNCATE);
    HFONT made = CreateFontIndirectW(&font);
    fonts_.emplace(key, made);
    return made;
}

void FontCache::Clear()
{
    for (auto& [key, font] : fonts_)
        DeleteObject(font);
    fonts_.clear();
}

void FontCache::KeepOnly(UINT dpi)
{
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (std::get<3>(it->first) == dpi) {
            ++it;
            continue;
        }
        // The handle is deleted while the iterator is still valid; erase then gives the next
        // entry.
        DeleteObject(it->second);
        it = fonts_.erase(it);
    }
}

std::wstring FaceNameOf(HFONT font)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    std::array<wchar_t, LF_FACESIZE> face{};
    GetTextFaceW(dc, static_cast<int>(face.size()), face.data());
    // The old font goes back first, so that the caller's font is not left selected in a DC.
    SelectObject(dc, old);
    DeleteDC(dc);
    return std::wstring(face.data());
}
