/*
 * Holds the window's starting layout as compile-time data and proves two rules about it while the
 * program is built. A row's place in kComponentLayout equals its ComponentId index, so a
 * component's row can be fetched with id.Index() and no search. The static_asserts stop the build
 * when a row is out of that order or reaches outside the client area of kWindowLayout. Overlaps
 * and tab numbers are not checked, so a change to either needs a look at the other rows.
 */
#pragma once
// The main window's components as they stand once created, before start-up
// changes fonts and captions: places in pixels at 96 px/inch relative to the
// client area, fonts, enabled flags and tab order. Listed in creation order,
// the order of the component table.

#include "core/script/components.h"

#include <array>
#include <string_view>

// Only clientWidth and clientHeight take part in the edge check below; left and top do not shift
// the components, whose places count from the client area's own corner.
struct WindowLayout {
    int left, top, clientWidth, clientHeight;
    std::string_view fontName;
    int fontHeight;
};

// The client area holds every component whole: the right-most edge (Klip!
// and Print) is at 1118, with the 8 px margin the left side has. It is also
// the smallest the window gets.
inline constexpr WindowLayout kWindowLayout = {114, 193, 1126, 576, "Kelimantra FreeSerif", -11};

// TntMemo1 is the one Memo row; the other rows are buttons.
enum class ComponentKind { Button, Memo };

struct ComponentLayout {
    ComponentId id;
    ComponentKind kind;
    int left, top, width, height;
    // The caption at creation only: it is the bare label, without the character that KeyRow's
    // label stands beside once start-up has set the captions.
    std::u16string_view caption;
    std::string_view fontName; // empty: the window font
    // Both signs occur in the table. With 19, as on btKlip, the whole cell is 19 px high, so the
    // letters usually come out smaller than with -19 in the same font; dropping or adding a sign
    // changes the size.
    int fontHeight;            // pixels: negative the em height, positive the cell height
    bool bold;
    bool enabled;
    // Not the row number: Button3 stands at index 63 but has 0, so the rows before it hold their
    // index plus one and the rows after it hold their index. The numbers 0 to 66 each occur once,
    // and a new row needs one of its own.
    int tabOrder;
};

namespace layout_detail {
// Short names that keep a row on one line. They sit in a namespace of their own so that files
// including this header do not get them at global scope.
constexpr ComponentKind B = ComponentKind::Button;
constexpr std::string_view BU = "Batak-Unicode", KF = "Kelimantra FreeSerif", SU = "Sundanese Unicode";
} // namespace layout_detail

// The lambda runs at compile time and gives the using directive below a scope that ends with it. A
// row too few does not compile, because ComponentId has no default constructor to fill the gap,
// and a row too many does not fit the array.
inline constexpr std::array<ComponentLayout, 67> kComponentLayout = [] {
    using namespace layout_detail;
    // Values follow the fields of ComponentLayout, so the two flags read bold, then enabled: btQa,
    // btVa and btFa start disabled, and Button1 alone is bold. Row order also settles overlaps:
    // btCek ends at y 369 + 32 = 401 while btGa starts at 399, and btCek, the later row, covers
    // the two pixel rows they share.
    return std::array<ComponentLayout, 67>{{
        {"btGa", B, 448, 399, 89, 34, u"Ga", BU, -19, false, true, 1},
        {"btQa", B, 32, 328, 89, 41, u"Qa", BU, -19, false, false, 2},
        {"btKa", B, 736, 384, 89, 41, u"Ka", BU, -19, false, true, 3},
        {"btZa", B, 112, 432, 89, 41, u"\\", KF, -19, false, true, 4},
        {"btJa", B, 640, 392, 89, 33, u"Ja", KF, -19, false, true, 5},
        {"btCa", B, 304, 432, 89, 41, u"Ca", BU, -19, false, true, 6},
        {"btNga", B, 783, 431, 89, 41, u"Nga", BU, -19, false, true, 7},
        {"btU", B, 592, 320, 97, 25, u"U", BU, -19, false, true, 8},
        {"btI", B, 695, 327, 81, 25, u"I", BU, -19, false, true, 9},
        {"btA", B, 64, 384, 89, 41, u"A", BU, -19, false, true, 10},
        {"btO", B, 695, 479, 73, 25, u"TOM", BU, -19, false, true, 11},
        {"TntMemo1", ComponentKind::Memo, 32, 24, 665, 241, u"", BU, -32, false, true, 12},
        {"btDa", B, 256, 384, 89, 41, u"Da", BU, -19, false, true, 13},
        {"btTa", B, 400, 328, 89, 41, u"Ta.s", BU, -19, false, true, 14},
        {"btNya", B, 496, 312, 89, 31, u"Nya", BU, -19, false, true, 15},
        {"btVa", B, 400, 432, 89, 41, u"Va", BU, -19, false, false, 16},
        {"btFa", B, 352, 384, 89, 41, u"Fa", BU, -19, false, false, 17},
        {"btPa", B, 872, 352, 81, 26, u"Pa", BU, -19, false, true, 18},
        {"btNa", B, 591, 451, 91, 28, u"Na", BU, -19, false, true, 19},
        {"btYa", B, 496, 344, 89, 25, u"Ya", BU, -19, false, true, 20},
        {"btMa", B, 688, 452, 86, 27, u"Ma", BU, -19, false, true, 21},
        {"btBa", B, 496, 432, 89, 41, u"Ba", BU, -19, false, true, 22},
        {"btSa", B, 160, 384, 89, 41, u"Sa", BU, -19, false, true, 23},
        {"btWa", B, 128, 328, 89, 41, u"Wa", BU, -19, false, true, 24},
        {"btLa", B, 832, 384, 89, 41, u"La", BU, -19, false, true, 25},
        {"btRa", B, 304, 328, 89, 41, u"Ra", BU, -19, false, true, 26},
        {"btKha", B, 592, 427, 91, 26, u"Nda", BU, -19, false, true, 27},
        {"btHa", B, 544, 392, 89, 33, u"Ha", BU, -19, false, true, 28},
        {"btXa", B, 208, 432, 89, 41, u"Riak", KF, -19, false, true, 29},
        {"btSad", B, 704, 224, 89, 41, u"$H", BU, -19, false, true, 30},
        {"btYar", B, 703, 184, 89, 41, u"oLat", BU, -19, false, true, 31},
        {"btCek", B, 447, 369, 89, 32, u"$NG", BU, -19, false, true, 32},
        {"btSya", B, 687, 429, 87, 24, u"Mba", BU, -19, false, true, 33},
        {"btiKu", B, 129, 281, 57, 41, u"Ong", BU, -19, false, true, 34},
        {"btKra", B, 704, 64, 89, 41, u"Dul", BU, -19, false, true, 35},
        {"btKal", B, 704, 24, 89, 41, u"Tek", BU, -19, false, true, 36},
        {"btPAE", B, 224, 320, 73, 33, u"$EE", BU, -19, false, true, 37},
        {"btPU", B, 592, 344, 49, 33, u"$U", BU, -19, false, true, 38},
        {"btPI", B, 695, 351, 81, 26, u"$I", BU, -19, false, true, 39},
        {"btBor", B, 704, 104, 89, 81, u"Bor", BU, -19, false, true, 40},
        {"btPE", B, 224, 352, 73, 26, u"$E", BU, -19, false, true, 41},
        {"btPO", B, 776, 328, 89, 41, u"$O", BU, -19, false, true, 42},
        {"btEh", B, 73, 281, 57, 41, u"Lat", BU, -19, false, true, 43},
        {"btHij", B, 864, 48, 41, 41, u"1", SU, -19, false, true, 44},
        {"btDua", B, 904, 48, 41, 41, u"2", SU, -19, false, true, 45},
        {"btTil", B, 944, 48, 41, 41, u"3", SU, -19, false, true, 46},
        {"btOpa", B, 864, 88, 41, 41, u"4", SU, -19, false, true, 47},
        {"btLim", B, 904, 88, 41, 41, u"5", SU, -19, false, true, 48},
        {"btGen", B, 944, 88, 41, 41, u"6", SU, -19, false, true, 49},
        {"btTuj", B, 864, 128, 41, 41, u"7", SU, -19, false, true, 50},
        {"btDal", B, 904, 128, 41, 41, u"8", SU, -19, false, true, 51},
        {"btSal", B, 944, 128, 41, 41, u"9", SU, -19, false, true, 52},
        {"btSap", B, 904, 168, 41, 41, u"0", SU, -19, false, true, 53},
        {"btSpasi", B, 264, 480, 353, 49, u"Spasi", BU, -19, false, true, 54},
        {"btKlip", B, 1029, 377, 89, 65, u"Klip!", KF, 19, false, true, 55},
        {"Button1", B, 976, 0, 49, 25, u"About", "MS Sans Serif", -13, true, true, 56},
        {"btnTa", B, 600, 280, 89, 41, u"Ta.n", BU, -19, false, true, 57},
        {"btWa2", B, 192, 280, 89, 41, u"Wa2", BU, -19, false, true, 58},
        {"btP2", B, 872, 328, 81, 25, u"Pa.2", BU, -19, false, true, 59},
        {"btEnter", B, 878, 431, 75, 73, u"ENTER", "", -11, false, true, 60},
        {"btUpperU", B, 640, 344, 49, 32, u"^U", BU, -19, false, true, 61},
        {"Button2", B, 808, 234, 241, 25, u"Font: Kelimantra FreeSerif Medium (18)", "", -11, false, true, 62},
        {"btRiak", B, 695, 280, 81, 41, u"Riak", KF, 19, false, true, 63},
        {"Button3", B, 790, 280, 107, 42, u"AGREE", KF, -27, false, true, 0},
        {"Button4", B, 10, 280, 57, 42, u"Mode: A", KF, 16, false, true, 64},
        {"btnPrint", B, 1028, 448, 90, 65, u"Print", KF, 19, false, true, 65},
        {"Button5", B, 8, 543, 25, 25, u"i", "", -11, false, true, 66},
    }};
}();

// The loop shows that row i belongs to component i, which rules out duplicates and swapped rows.
// It cannot notice names added to the end of the component table, so the size comparison catches
// those.
constexpr bool RowsFollowTheComponentTable()
{
    for (std::size_t i = 0; i < kComponentLayout.size(); ++i) {
        if (kComponentLayout[i].id.Index() != i)
            return false;
    }
    return kComponentLayout.size() == kComponentCount;
}
static_assert(RowsFollowTheComponentTable(), "the layout lists every component once, in table order");

// Right and bottom edges are exclusive, so a component may touch the border: Button1 has top 0,
// and Button5, the lowest, ends at 543 + 25 = 568 of 576. Shrinking kWindowLayout or moving a row
// past these limits breaks the build.
constexpr bool EveryComponentLiesInTheClientArea()
{
    for (const ComponentLayout& row : kComponentLayout) {
        if (row.left < 0 || row.top < 0 || row.left + row.width > kWindowLayout.clientWidth
            || row.top + row.height > kWindowLayout.clientHeight)
            return false;
    }
    return true;
}
static_assert(EveryComponentLiesInTheClientArea(), "no component may be cut off at the window's edge");

// The font dialog has no place in the window. The designed dialog starts in
// this font of its own; ours opens at the text font (the choice it changes).
inline constexpr std::string_view kFontDialogFontName = "Tahoma";
// Negative, so an em height as in ComponentLayout: 11 px at 96 px/inch is 8.25 points.
inline constexpr int kFontDialogFontHeight = -11;
