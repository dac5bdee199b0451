/*
 * Hands the text to an installed recorder, or else blocks in a modal box until the user closes it.
 */
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

void ShowMessage(const QString& text)
{
    if (const auto* record = ScopedMessageRecorder::Installed()) {
        (*record)(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    // Left to itself Qt guesses the format, and text resembling HTML would be rendered as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
