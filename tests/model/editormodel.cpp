#include "model/editormodel.h"
#include "model/physicalkeys.h"

// Only the program's data tables come from its sources: the keys' labels and
// code points, the vowel sign U compositions, the two key maps, the keys that
// take the text font, the message texts (the note on letters without a
// standard form among them) and the window's tab order. What the events do is written
// here afresh, but for the phonetic styles' rules, which the program's engine
// applies to the model's plain text.
#include "qt/fontselection.h"
#include "core/script/keytable.h"
#include "core/script/vowelsignu.h"
#include "core/texts/messages.h"
#include "core/typing/keymaps.h"
#include "qt/standardunicode.h"
#include "core/script/layouttable.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr std::u16string_view kBreak = u"\r\n";
constexpr std::u16string_view kComposingFamily = u"Kelimantra FreeSerif Medium";
constexpr char16_t kVowelSignUnit = 0x1BEE;


const KeyRow* CharacterKeyRow(std::string_view name)
{
    for (const KeyRow& row : kKeyTable) {
        if (row.key.Name() == name)
            return &row;
    }
    return nullptr;
}

// The Latin characters Batak mode keeps out of the text: the space, the
// digits, "<", ">", the Latin letters and the grave accent.
bool Swallowed(char16_t unit)
{
    return unit == u' ' || (unit >= u'0' && unit <= u'9') || unit == u'<' || unit == u'>'
           || (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || unit == u'`';
}

template <std::size_t N>
std::string_view Lookup(const std::array<KeyMapRow, N>& map, KeyboardKey key)
{
    for (const KeyMapRow& row : map) {
        if (row.physicalKey == key)
            return row.key.Name();
    }
    return {};
}

// The text in standard Unicode: a composed code point (a composition row
// that writes one code unit; the last such row counts) becomes its consonant
// and vowel sign U, and the composing font's KA becomes HA.
std::u16string StandardForm(std::u16string_view text)
{
    const auto standardLetter = [](char16_t unit) -> char16_t {
        for (const KeyRow& row : kKeyTable) {
            if (row.composingCodePoint != 0 && row.composingCodePoint == unit)
                return row.codePoint;
        }
        return unit;
    };
    std::u16string out;
    for (char16_t unit : text) {
        char16_t consonant = 0;
        for (const ComposeRow& row : kComposeTable) {
            if (row.replacement.size() == 1 && row.replacement.front() == unit)
                consonant = row.lookedFor;
        }
        if (consonant != 0) {
            out += standardLetter(consonant);
            out += kVowelSignUnit;
        } else {
            out += standardLetter(unit);
        }
    }
    return out;
}

// What Klip! adds when the copied text holds letters without a standard form.
std::u16string WithoutStandardFormNote(std::u16string_view copied)
{
    const QString text = QString::fromUtf16(copied.data(), qsizetype(copied.size()));
    StandardText standard{text, 0};
    for (char16_t unit : kWithoutStandardForm)
        standard.withoutStandardForm += int(text.count(QChar(unit)));
    const QString note = NoStandardFormMessage(standard);
    return std::u16string(reinterpret_cast<const char16_t*>(note.utf16()), std::size_t(note.size()));
}

// Text as it goes into the text area: every CR LF, lone CR and lone LF is a break.
// What a Linux program finds on the clipboard: every line break LF.
std::u16string WithLinuxBreaks(std::u16string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        out += text[i];
    }
    return out;
}

std::u16string WithBreaks(std::u16string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\r' || unit == u'\n' || unit == 0x2029) {
            if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += kBreak;
        } else {
            out += unit;
        }
    }
    return out;
}

// What Qt's text area types for a key's characters: nothing when the first is
// not printable or the key is a Ctrl shortcut.
bool Printable(char16_t unit)
{
    return unit >= 0x20 && unit != 0x7F && !(unit >= 0x80 && unit < 0xA0);
}

std::u16string Number(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}
} // namespace

EditorModel::EditorModel(std::map<std::string, std::u16string> captions,
                         std::map<std::string, std::u16string> buttonFamilies, ModelFont textFont, bool batakMode)
    : captions_(std::move(captions)), families_(std::move(buttonFamilies)), textFont_(std::move(textFont)),
      batakMode_(batakMode)
{
}

bool EditorModel::IsDisabled(std::string_view button)
{
    return button == "btQa" || button == "btVa" || button == "btFa";
}

bool EditorModel::ComposingFont() const
{
    return textFont_.family == kComposingFamily;
}

std::vector<std::u16string> EditorModel::TakeMessages()
{
    std::vector<std::u16string> taken;
    taken.swap(messages_);
    return taken;
}

bool EditorModel::IsBoundary(std::size_t position) const
{
    if (position > text_.size())
        return false;
    return position == 0 || position == text_.size() || !(text_[position - 1] == u'\r' && text_[position] == u'\n');
}

std::size_t EditorModel::LineCount() const
{
    if (text_.empty())
        return 0;
    std::size_t count = 1;
    for (std::size_t at = text_.find(kBreak); at != std::u16string::npos; at = text_.find(kBreak, at + 2))
        ++count;
    if (text_.size() >= 2 && text_.compare(text_.size() - 2, 2, kBreak) == 0)
        --count;
    return count;
}

std::size_t EditorModel::LongestLine() const
{
    std::size_t longest = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text_.find(kBreak, start);
        const std::size_t end = at == std::u16string::npos ? text_.size() : at;
        longest = std::max(longest, end - start);
        if (at == std::u16string::npos)
            return longest;
        start = at + 2;
    }
}

void EditorModel::ReplaceSelection(std::u16string_view with, bool typing)
{
    const bool join = typing && JoinsRun();
    const bool changes = SelLength() > 0 || !with.empty();
    const std::size_t start = SelStart();
    const std::size_t undoCaret = SelLength() > 0 ? start + SelLength() : caret_;
    text_.replace(start, SelLength(), with);
    Place(start + with.size());
    if (changes)
        Record(typing, join, undoCaret);
}

// Qt's undo puts the caret where the step's edit block began, unless the
// step's first change starts right there: then, for a removal, after the text
// it brings back. So undoing a replaced selection ends at the selection's end,
// and undoing a write of the whole text with the caret at the start at the
// old text's end. Redo puts it after the step's last insertion (or at its last
// removal).
void EditorModel::Record(bool typing, bool join, std::size_t undoCaret)
{
    if (join) {
        history_[step_].text = text_;
        history_[step_].redoCaret = caret_;
        if (keptStep_ == step_)
            keptStep_.reset();
    } else {
        if (keptStep_ && *keptStep_ > step_)
            keptStep_.reset();
        history_.resize(step_ + 1);
        history_.push_back(Step{text_, undoCaret, caret_});
        ++step_;
    }
    runOpen_ = typing;
    runCaret_ = caret_;
}

void EditorModel::Undo()
{
    runOpen_ = false;
    if (step_ == 0)
        return;
    Place(history_[step_].undoCaret);
    text_ = history_[--step_].text;
}

void EditorModel::Redo()
{
    runOpen_ = false;
    if (step_ + 1 == history_.size())
        return;
    text_ = history_[++step_].text;
    Place(history_[step_].redoCaret);
}

void EditorModel::ChooseTypingStyle(TypingStyle style)
{
    style_ = style;
    captions_["Button4"] = ModeButtonCaption();
    ForgetBackslash();
}

void EditorModel::ForgetBackslash()
{
    typer_.Reset();
    afterPhoneticEdit_.reset();
}

bool EditorModel::TypePhonetic(const ModelKeyPress& key)
{
    if (style_ == TypingStyle::Keys || key.ctrl)
        return false;
    if (afterPhoneticEdit_ != std::pair(SelStart(), SelLength()))
        typer_.Reset();
    if (key.text.empty())
        return false;
    const std::u16string before = text_.substr(0, SelStart());
    std::optional<PhoneticEdit> edit = typer_.Type(style_, before, key.text.front());
    // Spelling words, the space bar writes one space, as in any text.
    if (!edit && key.key == KeyboardKey::Space)
        edit = PhoneticEdit{0, u" "};
    if (!edit)
        return false;
    // The edit replaces the selection and the code units before it; one that
    // writes nothing leaves the selection.
    // At the caret it is typing and runs on with the typing before it; over
    // a selection it is a step of its own, as typing over a selection is.
    if (edit->replaceBefore > 0 || !edit->insert.empty()) {
        const bool join = SelLength() == 0 && JoinsRun();
        const std::size_t undoCaret = SelLength() > 0 ? SelStart() + SelLength() : caret_;
        const std::size_t start = SelStart() - std::size_t(edit->replaceBefore);
        const std::u16string& insert = edit->insert;
        text_.replace(start, std::size_t(edit->replaceBefore) + SelLength(), insert);
        Place(start + insert.size());
        Record(true, join, undoCaret);
    }
    afterPhoneticEdit_ = std::pair(SelStart(), SelLength());
    return true;
}

void EditorModel::Select(std::size_t anchor, std::size_t caret)
{
    if (!IsBoundary(anchor) || !IsBoundary(caret))
        throw std::invalid_argument("selection end inside a line break or past the text");
    anchor_ = anchor;
    caret_ = caret;
}

void EditorModel::SetText(std::u16string text)
{
    // The same code units again change nothing, not even the caret.
    if (text == text_)
        return;
    const std::size_t undoCaret = caret_ != 0 ? caret_ : text_.size();
    text_ = WithBreaks(text);
    Place(0);
    Record(false, false, undoCaret);
    history_[step_].redoCaret = text_.size();
}

void EditorModel::Open(std::u16string text, std::u16string fileName)
{
    SetText(std::move(text));
    captions_["Button3"] = u"CLEAR";
    // The caret waits at the start of the file's text.
    focus_ = "TntMemo1";
    Keep(std::move(fileName));
}

void EditorModel::Save(std::u16string fileName)
{
    Keep(fileName_.empty() ? std::move(fileName) : fileName_);
}

void EditorModel::Keep(std::u16string fileName)
{
    fileName_ = std::move(fileName);
    keptStep_ = step_;
    keptText_ = text_;
    runOpen_ = false;
}

void EditorModel::New(ModelSaveAnswer answer)
{
    if (AsksToSave()) {
        if (answer == ModelSaveAnswer::Cancel)
            return;
        if (answer == ModelSaveAnswer::Save)
            Save(u"saved.txt");
    }
    SetText(u"");
    history_ = {Step{}};
    step_ = 0;
    Keep(u"");
    untitled_ = true;
    captions_["Button3"] = u"CLEAR";
    focus_ = "TntMemo1";
}

std::u16string EditorModel::Title(std::u16string_view designed) const
{
    // The mark says what closing would do: ask.
    const std::u16string mark = AsksToSave() ? u"*" : u"";
    if (!fileName_.empty())
        return mark + fileName_ + u" \u2014 " + std::u16string(designed);
    if (Marked() || untitled_)
        return mark + u"Untitled \u2014 " + std::u16string(designed);
    return std::u16string(designed);
}

std::u16string EditorModel::ModeButtonCaption() const
{
    // In Batak mode a phonetic style's variety shows under the mode.
    static const std::map<TypingStyle, std::u16string> varieties = {
        {TypingStyle::PhoneticToba, u"Toba"},         {TypingStyle::PhoneticMandailing, u"Mandailing"},
        {TypingStyle::PhoneticKaro, u"Karo"},         {TypingStyle::PhoneticSimalungun, u"Simalungun"},
        {TypingStyle::PhoneticPakpak, u"Pakpak"},
    };
    if (!batakMode_)
        return u"Mode: A";
    const auto variety = varieties.find(style_);
    return variety == varieties.end() ? u"Mode: \u1BC0" : u"Mode: \u1BC0\n" + variety->second;
}

void EditorModel::MouseClick(std::string_view button)
{
    // A disabled button takes no click; an enabled one leaves the keyboard
    // focus in the text, where its click writes, before the click runs.
    if (IsDisabled(button))
        return;
    focus_ = "TntMemo1";
    Click(button);
}

void EditorModel::MoveFocusInTabOrder(bool forward)
{
    std::vector<std::pair<int, std::string_view>> order;
    for (const ComponentLayout& row : kComponentLayout) {
        if (row.enabled)
            order.emplace_back(row.tabOrder, row.id.Name());
    }
    std::sort(order.begin(), order.end());
    const auto at = std::find_if(order.begin(), order.end(), [&](const auto& entry) { return entry.second == focus_; });
    std::size_t index = std::size_t(at - order.begin());
    index = forward ? (index + 1) % order.size() : (index + order.size() - 1) % order.size();
    focus_ = std::string(order[index].second);
}

void EditorModel::Click(std::string_view button)
{
    if (CharacterKeyRow(button)) {
        CharacterKey(button);
    } else if (button == "btSpasi") {
        Place(SelStart());
        ReplaceSelection(u"  ", true);
    } else if (button == "btEnter") {
        const std::size_t undoCaret = caret_;
        text_ += kBreak;
        Place(text_.size());
        Record(false, false, undoCaret);
    } else if (button == "Button3") {
        const bool changes = !text_.empty();
        const std::size_t undoCaret = caret_ != 0 ? caret_ : text_.size();
        text_.clear();
        Place(0);
        if (changes)
            Record(false, false, undoCaret);
        captions_["Button3"] = u"CLEAR";
    } else if (button == "btKlip") {
        anchor_ = 0;
        caret_ = text_.size();
        if (!text_.empty()) {
            clipboard_ = WithLinuxBreaks(StandardForm(text_));
            copiedUnits_.reset();
        }
        messages_.emplace_back(kCopiedMessage);
        if (const std::u16string note = WithoutStandardFormNote(clipboard_); !text_.empty() && !note.empty())
            messages_.push_back(note);
    } else if (button == "Button1") {
        messages_.push_back(std::u16string(kAboutProduct) + u' ' + std::u16string(kAboutMaker) + u' '
                            + std::u16string(kAboutFont));
    } else if (button == "Button4") {
        batakMode_ = !batakMode_;
        ForgetBackslash();
        captions_["Button4"] = ModeButtonCaption();
        focus_ = "TntMemo1";
    } else if (button == "Button2") {
        if (fontAnswer_)
            textFont_ = *fontAnswer_;
        captions_["Button2"] = u"Font:" + textFont_.family + u'(' + Number(textFont_.size) + u')';
        for (ComponentId key : kFontSelectionKeys)
            families_[std::string(key.Name())] = textFont_.family;
        if (fontAnswer_)
            OfferStandardUnicode();
    } else if (button == "Button5") {
        // The "i" button does nothing.
    } else {
        throw std::invalid_argument("the model has no button " + std::string(button));
    }
}

void EditorModel::OfferStandardUnicode()
{
    const std::u16string standard = StandardForm(text_);
    if (ComposingFont() || standard == text_)
        return;
    // The program asks in English here: the model runs without a translation.
    const std::string_view question = kConvertToStandardQuestion.english;
    messages_.emplace_back(question.begin(), question.end());
    if (!convertAnswer_)
        return;
    // One step, as the program's whole-text writes are; the caret keeps its
    // character.
    const std::size_t undoCaret = caret_ != 0 ? caret_ : text_.size();
    const std::size_t caret = StandardForm(text_.substr(0, SelStart())).size();
    text_ = standard;
    Place(caret);
    Record(false, false, undoCaret);
    history_[step_].redoCaret = text_.size();
}

void EditorModel::CharacterKey(std::string_view key)
{
    const KeyRow& row = *CharacterKeyRow(key);
    const char16_t codePoint = row.composingCodePoint != 0 && ComposingFont() ? row.composingCodePoint : row.codePoint;
    const std::u16string label(row.label);
    std::u16string caption = row.labelAfter ? codePoint + label : label + codePoint;
    if (key == "btPU") {
        VowelSignU(std::move(caption));
        return;
    }
    captions_[std::string(key)] = std::move(caption);
    ReplaceSelection(std::u16string(1, codePoint), true);
}

void EditorModel::VowelSignU(std::u16string caption)
{
    captions_["btPU"] = std::move(caption);
    const std::size_t start = SelStart();
    if (!ComposingFont()) {
        Place(start);
        ReplaceSelection(std::u16string(1, kVowelSignUnit), true);
        return;
    }
    const bool join = JoinsRun();
    const std::size_t undoCaret = caret_;
    // Every line fits on one shown line: a line start is a shown line's start.
    const bool lineStart = start == 0 || (start >= 2 && text_.compare(start - 2, 2, kBreak) == 0);
    if (lineStart)
        return;
    const char16_t before = text_[start - 1];
    for (const ComposeRow& row : kComposeTable) {
        if (row.lookedFor == before) {
            text_.replace(start - 1, 1, row.replacement);
            Place(start - 1 + row.replacement.size());
            Record(true, join, undoCaret);
            return;
        }
    }
}

void EditorModel::PressKey(const ModelKeyPress& key)
{
    focus_ = "TntMemo1";
    if (!batakMode_) {
        TypeInTextArea(key, key.text);
        return;
    }
    // Batak mode: the window sees the key-down before the text area. Under a
    // phonetic style the engine takes it first, characters and all.
    if (TypePhonetic(key))
        return;
    bool consumed = false;
    if (!key.ctrl) {
        if (key.key == KeyboardKey::Space) {
            Click("btSpasi");
            consumed = true;
        } else {
            const bool upper = key.shift != key.capsLock;
            const std::string_view target = upper ? Lookup(kUpperCaseKeyMap, key.key)
                                                  : Lookup(kLowerCaseKeyMap, key.key);
            if (!target.empty()) {
                Click(target);
                consumed = true;
            }
        }
    }
    std::u16string kept;
    for (char16_t unit : key.text) {
        if (!Swallowed(unit))
            kept += unit;
    }
    if (kept.empty())
        return;
    if (consumed) {
        // The characters of a consumed key-down are typed as plain text.
        TypeInTextArea(ModelKeyPress{KeyboardKey::None, false, false, key.capsLock, kept}, kept);
    } else if (kept == key.text) {
        TypeInTextArea(key, kept);
    } else {
        ModelKeyPress changed = key;
        changed.text = kept;
        TypeInTextArea(changed, kept);
    }
}

void EditorModel::TypeInTextArea(const ModelKeyPress& key, std::u16string_view text)
{
    if (key.ctrl && (key.key == KeyboardKey::Z || (key.key == KeyboardKey::Y && !key.shift))) {
        key.key == KeyboardKey::Z && !key.shift ? Undo() : Redo();
        return;
    }
    if (key.ctrl && !key.shift) {
        switch (key.key) {
        case KeyboardKey::A:
            anchor_ = 0;
            caret_ = text_.size();
            return;
        case KeyboardKey::C:
            if (SelLength() > 0) {
                copiedUnits_ = text_.substr(SelStart(), SelLength());
                clipboard_ = WithLinuxBreaks(StandardForm(*copiedUnits_));
            }
            return;
        case KeyboardKey::X:
            if (SelLength() > 0) {
                copiedUnits_ = text_.substr(SelStart(), SelLength());
                clipboard_ = WithLinuxBreaks(StandardForm(*copiedUnits_));
                ReplaceSelection(u"", false);
            }
            return;
        case KeyboardKey::V:
            if (!clipboard_.empty()) {
                const std::u16string& pasted = copiedUnits_ ? *copiedUnits_ : clipboard_;
                // Qt pastes at the very start by giving the first paragraph
                // the pasted text's format as well: undoing it puts the caret
                // after that paragraph.
                const std::size_t firstBreak = text_.find(kBreak);
                const bool atStart = caret_ == 0 && SelLength() == 0;
                ReplaceSelection(WithBreaks(pasted), false);
                if (atStart)
                    history_[step_].undoCaret = firstBreak == std::u16string::npos ? history_[step_ - 1].text.size()
                                                                                   : firstBreak + kBreak.size();
            }
            return;
        default:
            break;
        }
    }
    if (key.key == KeyboardKey::Tab && !key.ctrl) {
        // The text area passes Tab on: the focus moves along the tab order.
        MoveFocusInTabOrder(!key.shift);
        return;
    }
    if (key.key == KeyboardKey::Enter && !key.ctrl) {
        ReplaceSelection(kBreak, false);
        return;
    }
    if (key.key == KeyboardKey::Backspace && !key.ctrl) {
        if (SelLength() > 0) {
            ReplaceSelection(u"", false);
        } else if (caret_ > 0) {
            std::size_t from = caret_ - 1;
            if (from > 0 && ((text_[from - 1] == u'\r' && text_[from] == u'\n')
                             || ((text_[from] & 0xFC00) == 0xDC00 && (text_[from - 1] & 0xFC00) == 0xD800)))
                --from;
            const std::size_t undoCaret = caret_;
            text_.erase(from, caret_ - from);
            Place(from);
            Record(false, false, undoCaret);
        }
        return;
    }
    if (key.ctrl || text.empty() || !Printable(text.front()))
        return;
    ReplaceSelection(text, true);
}
