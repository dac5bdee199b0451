#include "qt/keyclick.h"

#include "core/script/keytable.h"
#include "core/script/vowelsignu.h"
#include "qt/keybutton.h"
#include "qt/caretline.h"
#include "qt/composingfontname.h"
#include "qt/keycaption.h"
#include "qt/textarea.h"
#include "qt/textdata.h"

void WriteVowelSignU(TextArea& memo)
{
    if (!IsComposingFont(memo.TextFont().family)) {
        // Insert at the selection start and keep the selected text after it.
        memo.Select(memo.SelectionStart(), 0);
        memo.TypeText(QString(QChar{kVowelSignU}));
        return;
    }
    // The code unit just before the selection start, on its own shown line.
    const CaretLineColumn caret = GetCaretLineColumn(memo);
    const std::optional<std::u16string_view> replacement =
        VowelSignUJoining(ViewOf(caret.line.text.left(caret.column)));
    if (!replacement)
        return;
    // One replacement, so that undo takes the composition back with the keys
    // typed just before it.
    memo.ReplaceBeforeSelection(1, ToQString(*replacement));
}

void WriteCharacterKey(ComponentId id, KeyButton& key, TextArea& memo)
{
    const KeyRow* row = FindKeyRow(id);
    if (!row)
        return;
    const char16_t codePoint = CodePointFor(*row, memo.TextFont().family);
    key.setText(CaptionFor(*row, codePoint));
    if (codePoint == kVowelSignU) {
        WriteVowelSignU(memo);
        return;
    }
    memo.TypeText(QString(QChar{codePoint}));
}
