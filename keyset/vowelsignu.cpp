#include "keyset/vowelsignu.h"

#include "keyset/caretline.h"
#include "keyset/composingfontname.h"
#include "keyset/keytable.h"
#include "platform/memo.h"
#include "platform/textdata.h"

std::optional<std::u16string_view> ComposedReplacement(char16_t lookedFor)
{
    std::optional<std::u16string_view> replacement;
    for (const ComposeRow& row : kComposeTable) {
        if (row.lookedFor == lookedFor)
            replacement = row.replacement;
    }
    return replacement;
}

void WriteVowelSignU(TMemo& memo)
{
    if (!IsComposingFont(memo.Font.Name())) {
        // Insert at the selection start and keep the selected text after it.
        memo.SetSelStart(memo.SelStart());
        memo.SetSelLength(0);
        memo.SetSelText(QString(QChar{kVowelSignU}));
        return;
    }

    // The code unit just before the selection start, on its own shown line.
    const CaretLineColumn caret = GetCaretLineColumn(memo);
    const QString piece = caret.line.text.left(caret.column);
    if (piece.isEmpty())
        return;
    const std::optional<std::u16string_view> replacement = ComposedReplacement(piece.back().unicode());
    if (!replacement)
        return;

    // One replacement, so that undo takes the composition back with the keys
    // typed just before it.
    memo.ReplaceBeforeSelection(1, ToQString(*replacement));
}
