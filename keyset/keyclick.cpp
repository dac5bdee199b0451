/*
 * Carries out a click: the key's tag picks its row, the text area's font picks the code point, and
 * the caption and the text both follow from that.
 */
#include "keyset/keyclick.h"

#include "keyset/keycaption.h"
#include "keyset/keytable.h"
#include "keyset/vowelsignu.h"
#include "platform/button.h"
#include "platform/memo.h"

void ClickCharacterKey(TButton& key, TMemo& memo)
{
    if (key.Tag() < 0 || static_cast<std::size_t>(key.Tag()) >= kComponentCount)
        return;
    const KeyRow* row = FindKeyRow(ComponentId::AtIndex(static_cast<std::size_t>(key.Tag())));
    if (!row)
        return;
    const char16_t codePoint = CodePointFor(*row, memo.Font.Name());
    key.SetCaption(CaptionFor(*row, codePoint));
    // This sign may have to replace the consonant before it.
    if (codePoint == kVowelSignU) {
        WriteVowelSignU(memo);
        return;
    }
    memo.SetSelText(QString(QChar{codePoint}));
}
