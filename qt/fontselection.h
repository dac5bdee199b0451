#pragma once
// The font button: the user picks the text font; its family goes to 52 keys
// and the text area, its size to the text area, and the button shows both.

#include "qt/fontdialog.h"
#include "qt/keylookup.h"

#include <array>

class KeyButton;
class TextArea;

// The keys that take the text font's family when it is chosen. Start-up's list
// is the same but ends with btRiak where this one has btXa.
inline constexpr std::array<ComponentId, 52> kFontSelectionKeys = {
    "btA", "btBa", "btPU", "btCa", "btPO", "btDa", "btPI", "btGa", "btPE", "btHa", "btPAE", "btI", "btJa",
    "btEh", "btKa", "btiKu", "btLa", "btMa", "btUpperU", "btNa", "btO", "btPa", "btP2", "btRa", "btSa", "btTa",
    "btnTa", "btU", "btWa", "btWa2", "btYa", "btNga", "btCek", "btNya", "btSad", "btSya", "btKha", "btKal",
    "btKra", "btBor", "btHij", "btDua", "btTil", "btOpa", "btLim", "btGen", "btTuj", "btDal", "btSal", "btSap",
    "btYar", "btXa"};

// Asks for the text font in the font dialog over the font button's window,
// opened at the text font's family and size; on OK takes its family and size
// as the text font. Then,
// confirmed or not, rewrites the font button's caption and applies the font.
// A confirmed font that is not the composing font, over a text that holds
// composed code points, brings the question whether to convert the text to
// standard Unicode.
void ChooseTextFont(KeyButton& fontButton, const KeyLookup& keys, TextArea& memo);

// Asks once whether to convert the whole text to standard Unicode (one
// undoable step) when the text area's font is not the composing font and the
// text holds the composing font's own code points.
void OfferStandardUnicode(TextArea& memo);

// Gives the listed keys and the text area the font's family, and the text
// area its size: the text area's font is the one text font there is.
void ApplyTextFont(const KeyLookup& keys, TextArea& memo, const FamilyAndPoints& font);
