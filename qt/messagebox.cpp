/*
 * Shows a message or asks a question in a modal box over the active window. When a scoped
 * replacement is installed, it gets the text instead and no box is made.
 */
#include "qt/messagebox.h"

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
    // Text such as "<b>" is shown as it stands, not taken for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool AskYesNo(const QString& question)
{
    if (const auto* answer = ScopedYesNoAnswer::Installed())
        return (*answer)(question);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape answers No, although Enter takes the default, Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
