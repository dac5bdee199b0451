/*
 * Turns line breaks into LF before handing text to the system clipboard.
 */
#include "qt/clipboard.h"

#include "qt/linebreaks.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(WithLf(text));
}
