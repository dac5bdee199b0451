#pragma once
// A plain model of what a user of the editor can observe: the text with CR LF
// line breaks, the selection and the caret, every button's caption, the typing
// mode, the text font, the clipboard and the messages shown. It follows the
// editor's rules directly and knows nothing of Qt's widgets; the randomized
// check runs it beside the real window and compares the two after each event.
//
// It assumes that every hard line fits on one shown line, so the shown line
// that holds a position starts at the hard line's start.
//
// The undo history is a list of texts. Typing (printable keys without Ctrl,
// character key clicks, the vowel sign U, Space) runs together into one step
// while each edit starts where the last one left the caret with nothing
// selected; every other change (Return, ENTER, Backspace, cut, paste, CLEAR,
// the program's SetText) is a step of its own and ends the run, and so do
// undo and redo. Undo and redo leave nothing selected; the caret goes where
// Qt puts it (see Record).
//
// Copy and cut give other programs standard Unicode (the setting that keeps
// the composing font's form stays off here); a paste of the text area's own
// copy brings back the code units that were copied.
//
// The unsaved mark follows the history, as the text area's modified flag
// does: it is off exactly while the step shown is the one that was last
// opened or saved. A step that replaces it (a new edit after undo went back
// past it) leaves the mark on until the next Open or Save.
//
// Under a phonetic typing style it hands the typed letters to the program's
// phonetic engine with the whole plain text before the caret, and applies
// the edit to its own string: the window reads only a few code units before
// the caret out of its text area and writes through its typing path.

#include "core/typing/keystroke.h"
#include "core/typing/phonetictyper.h"
#include "qt/typingstyletext.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ModelKeyPress {
    KeyboardKey key = KeyboardKey::None; // the physical key
    bool shift = false;
    bool ctrl = false;
    bool capsLock = false;
    std::u16string text;          // the characters the platform attaches to the key-down
};

// What the user answers when asked whether to save changed text first.
enum class ModelSaveAnswer { Save, Discard, Cancel };

struct ModelFont {
    std::u16string family;
    int size = 0;
};

class EditorModel {
public:
    // Captions and font families of the buttons, by component name, as they
    // stand before the first event.
    EditorModel(std::map<std::string, std::u16string> captions,
                std::map<std::string, std::u16string> buttonFamilies, ModelFont textFont, bool batakMode);

    // A click from code: runs the button's command even on a disabled key.
    void Click(std::string_view button);
    // A mouse click: nothing on a disabled button; the focus stays in (or
    // goes to) the text area.
    void MouseClick(std::string_view button);
    // A key-down with the focus put in the text area first.
    void PressKey(const ModelKeyPress& key);
    // A selection made with the mouse or the keyboard; the caret ends at `caret`.
    void Select(std::size_t anchor, std::size_t caret);
    // The program writing the whole text: the caret goes to the start.
    void SetText(std::u16string text);
    // A file of that name opened with that text: it replaces the text as
    // SetText does, and AGREE reads CLEAR, there being no notice to agree
    // to. The text is kept.
    void Open(std::u16string text, std::u16string fileName);
    // The text saved; a new text gets that file name.
    void Save(std::u16string fileName);
    // The text as it stands is kept under that file name (empty: a new
    // text); typing after it starts a step of its own.
    void Keep(std::u16string fileName);
    // New (Ctrl+N): when closing would ask, the save question, answered so
    // (Save names a new text "saved.txt"); unless cancelled, an empty text
    // with no file, a history of its own, "Untitled" in the title, and
    // AGREE reading CLEAR.
    void New(ModelSaveAnswer answer);
    // Closing, Open, New and a drop ask whether to save first: the text
    // changed, unless it is a new text that is empty.
    bool AsksToSave() const { return Marked() && !(fileName_.empty() && text_.empty()); }
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y.
    void Undo();
    void Redo();
    std::size_t UndoSteps() const { return step_; }
    std::size_t RedoSteps() const { return history_.size() - 1 - step_; }
    // A typing style chosen from a menu.
    void ChooseTypingStyle(TypingStyle style);
    // Another program putting text on the clipboard.
    void SetClipboard(std::u16string text)
    {
        clipboard_ = std::move(text);
        copiedUnits_.reset();
    }
    // What the font dialog answers from now on: a font, or Cancel.
    void SetFontDialogAnswer(std::optional<ModelFont> answer) { fontAnswer_ = std::move(answer); }
    // What the user answers when asked to convert the text to standard Unicode.
    void SetConvertAnswer(bool convert) { convertAnswer_ = convert; }

    const std::u16string& Text() const { return text_; }
    // "Mode: A", or "Mode: " with BATAK LETTER A and the variety typed.
    std::u16string ModeButtonCaption() const;
    // The unsaved mark, and the text last opened or saved.
    bool Marked() const { return !keptStep_ || *keptStep_ != step_; }
    const std::u16string& KeptText() const { return keptText_; }
    // The title as the caption bar shows it, around the designed one.
    std::u16string Title(std::u16string_view designed) const;
    std::size_t SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    std::size_t SelLength() const { return anchor_ < caret_ ? caret_ - anchor_ : anchor_ - caret_; }
    std::size_t Caret() const { return caret_; }
    const std::map<std::string, std::u16string>& Captions() const { return captions_; }
    const std::map<std::string, std::u16string>& ButtonFamilies() const { return families_; }
    bool BatakMode() const { return batakMode_; }
    TypingStyle Style() const { return style_; }
    const ModelFont& TextFont() const { return textFont_; }
    const std::u16string& Clipboard() const { return clipboard_; }
    // The component name of the control with the keyboard focus.
    const std::string& Focus() const { return focus_; }
    // Messages shown since the last call.
    std::vector<std::u16string> TakeMessages();

    // Hard lines, not counting an empty one after a final line break.
    std::size_t LineCount() const;
    // The longest hard line in code units.
    std::size_t LongestLine() const;
    // Positions a selection may take: not between the CR and the LF of a break.
    bool IsBoundary(std::size_t position) const;

    static bool IsDisabled(std::string_view button);

private:
    void CharacterKey(std::string_view key);
    void VowelSignU(std::u16string caption);
    void TypeInTextArea(const ModelKeyPress& key, std::u16string_view text);
    // Replaces the selection; a typing edit may join the typing run.
    void ReplaceSelection(std::u16string_view with, bool typing);
    // The caret, with nothing selected, is where the typing run left it.
    bool JoinsRun() const { return runOpen_ && anchor_ == caret_ && caret_ == runCaret_; }
    // The text changed: a new step, or the run's step grown. `undoCaret` is
    // where undoing the step puts the caret, in the text before it.
    void Record(bool typing, bool join, std::size_t undoCaret);
    bool TypePhonetic(const ModelKeyPress& key);
    void ForgetBackslash();
    void ReplaceSelection(std::u16string_view with);
    void Place(std::size_t position) { anchor_ = caret_ = position; }
    void MoveFocusInTabOrder(bool forward);
    bool ComposingFont() const;
    // Offered after a confirmed font that is not the composing font.
    void OfferStandardUnicode();

    std::u16string text_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    std::map<std::string, std::u16string> captions_;
    std::map<std::string, std::u16string> families_;
    ModelFont textFont_;
    bool batakMode_ = false;
    TypingStyle style_ = TypingStyle::Keys;
    PhoneticTyper typer_;
    // The selection the last phonetic edit left; a pending backslash holds
    // only while it stays.
    std::optional<std::pair<std::size_t, std::size_t>> afterPhoneticEdit_;
    std::u16string clipboard_; // the text other programs read from it
    // What a paste here brings after the text area's own copy or cut: the
    // code units that were copied, where the clipboard holds standard Unicode.
    std::optional<std::u16string> copiedUnits_;
    std::optional<ModelFont> fontAnswer_;
    bool convertAnswer_ = false;
    std::vector<std::u16string> messages_;
    std::string focus_ = "TntMemo1";
    struct Step {
        std::u16string text;      // the text after the step
        std::size_t undoCaret = 0; // the caret when the step is undone
        std::size_t redoCaret = 0; // the caret when it is redone
    };
    std::vector<Step> history_{Step{}}; // the text before the first step, then the steps
    std::size_t step_ = 0;              // the entry shown now
    bool runOpen_ = false;
    std::size_t runCaret_ = 0;
    std::optional<std::size_t> keptStep_ = 0; // the entry last opened or saved; none once it is gone
    std::u16string keptText_;
    std::u16string fileName_;
    bool untitled_ = false; // begun with New: "Untitled" even unchanged
};
