#include "qt/textarealayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

void TextAreaLayout::Suspend()
{
    suspended_ = true;
}

void TextAreaLayout::Resume()
{
    if (!suspended_)
        return;
    suspended_ = false;
    if (changedWhileSuspended_) {
        changedWhileSuspended_ = false;
        QPlainTextDocumentLayout::documentChanged(0, 0, document()->characterCount());
    }
}

void TextAreaLayout::LayOut(const QTextBlock& block) const
{
    ensureBlockLayout(block);
}

QRectF TextAreaLayout::blockBoundingRect(const QTextBlock& block) const
{
    // Qt asks for the caret's rectangle after every edit and caret move; while
    // suspended a block not laid out yet has none, so nothing is laid out.
    if (suspended_ && block.isValid() && block.layout()->lineCount() == 0)
        return QRectF();
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void TextAreaLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    if (!suspended_) {
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        return;
    }
    changedWhileSuspended_ = true;
    const QTextDocument* doc = document();
    const QTextBlock last = doc->findBlock(qMax(0, from + charsAdded - 1));
    for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
        block.clearLayout();
        if (block == last)
            break;
    }
}
