#pragma once
// The character keys: which code point each writes and the label its caption
// shows in front of (for btQa: behind) that character. Tested in this order.

#include "core/script/components.h"

#include <array>
#include <string>
#include <string_view>

struct KeyRow {
    ComponentId key;            // the key's component
    std::u16string_view label;  // trailing blanks belong to it
    char16_t codePoint;
    char16_t composingCodePoint = 0; // written instead under the composing font
    bool labelAfter = false;         // the label follows the character

    // What the key writes, and shows in its caption, under the text's font.
    constexpr char16_t CodePointUnder(bool composingFont) const
    {
        return composingCodePoint != 0 && composingFont ? composingCodePoint : codePoint;
    }
};

inline constexpr char16_t kVowelSignU = 0x1BEE;

inline constexpr std::array<KeyRow, 57> kKeyTable = {{
    {"btA", u"A/", 0x1BC0},
    {"btI", u"I/    ", 0x1BE4},
    {"btRiak", u"Riak/    ", 0x1BF9},
    {"btXa", u"(X)Riak/    ", 0x1BF9},
    {"btSap", u"0/", 0x03C2},
    {"btHij", u"1/", 0x03EE},
    {"btPI", u"$I/ ", 0x1BEA},
    {"btPU", u"$U/  ", kVowelSignU},
    {"btUpperU", u"^U/  ", 0x1BF7},
    {"btPAE", u"$EE/    ", 0x1BE9},
    {"btPO", u"$O/ ", 0x1BEC},
    {"btPE", u"$E/ ", 0x1BE7},
    {"btBor", u"Bor/ ", 0x1BFD},
    {"btCek", u"$NG/  ", 0x1BF0},
    {"btYar", u"oLat/ ", 0x1BFF},
    {"btSad", u"$H/  ", 0x1BF1},
    {"btKal", u"Tek/ ", 0x1BFC},
    {"btKra", u"Dul/ ", 0x1BFE},
    {"btiKu", u"Ong/ ", 0x1BF3},
    {"btBa", u"Ba/", 0x1BC5},
    {"btMa", u"Ma/", 0x1BD4},
    {"btYa", u"Ya/", 0x1BDB},
    {"btRa", u"Ra/", 0x1BD2},
    {"btLa", u"La/", 0x1BDE},
    {"btWa", u"Wa1/", 0x1BCB},
    {"btWa2", u"Wa2/", 0x1BCD},
    {"btSa", u"Sa/", 0x1BD8},
    {"btHa", u"Ha/", 0x1BC2},
    {"btKha", u"Nda/", 0x1BE2},
    {"btSya", u"Mba/", 0x1BE3},
    {"btEh", u"Lat/", 0x1BF2},
    {"btNya", u"Nya/", 0x1BE0},
    {"btTa", u"Ta.s/", 0x1BD6},
    {"btnTa", u"Ta.n/", 0x1BD7},
    {"btDa", u"Da/", 0x1BD1},
    {"btNa", u"Na/", 0x1BC9},
    {"btPa", u"Pa/", 0x1BC7},
    {"btP2", u"Pa.2/", 0x1BF8},
    {"btFa", u"Fa/", 0x1B96},
    {"btVa", u"Va/", 0x1B97},
    {"btDua", u"2/", 0x0968},
    {"btTil", u"3/", 0x0969},
    {"btOpa", u"4/", 0x096A},
    {"btLim", u"5/", 0x03B7},
    {"btGen", u"6/", 0x03C3},
    {"btTuj", u"7/", 0x096D},
    {"btDal", u"8/", 0x096E},
    {"btSal", u"9/", 0x096F},
    {"btGa", u"Ga/", 0x1BCE},
    {"btQa", u"=Qa", 0x1B8B, 0, true},
    {"btU", u"U/", 0x1BE5},
    {"btO", u"TOM/    ", 0x1BE6},
    // Unicode leaves U+1BF4 unassigned; the composing font draws KA there.
    {"btKa", u"Ka/", 0x1BC2, 0x1BF4},
    {"btNga", u"Nga/", 0x1BDD},
    {"btCa", u"Ca/", 0x1BE1},
    {"btJa", u"Ja/", 0x1BD0},
    {"btZa", u"(Z)/", 0x1BF2},
}};

// The row of the key; nullptr for a component that is not a character key.
const KeyRow* FindKeyRow(ComponentId key);

// The key's label without the separator and the blanks around it: "Ka", "$U", "Qa".
std::u16string KeyLabel(const KeyRow& row);
