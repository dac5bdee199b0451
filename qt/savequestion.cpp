/*
 * Puts three modal questions to the user and turns the button that ended each box into a plain
 * answer. Every function first looks for an installed scoped answer and returns what that gives
 * without building a box. Otherwise it shows a box over the active window and blocks in exec()
 * until the user is done.
 */
#include "qt/savequestion.h"

#include "qt/translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

SaveAnswer AskSaveChanges(const QString& question)
{
    if (const auto* answer = ScopedSaveQuestionAnswer::Installed())
        return (*answer)(question);
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QApplication::activeWindow());
    // Qt would otherwise guess the format, and a question holding something like "<b>" could be
    // drawn as rich text instead of being shown literally.
    box.setTextFormat(Qt::PlainText);
    // Alt and a letter answer from the keyboard.
    box.button(QMessageBox::Save)->setText(QMessageBox::tr("&Save"));
    box.button(QMessageBox::Discard)->setText(QMessageBox::tr("&Discard"));
    // Ours, not Qt's: Qt has no translation of its own for every language we have.
    box.button(QMessageBox::Cancel)->setText(QMessageBox::tr("Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the window's close button now count as Cancel, so exec() returns Cancel and the
    // switch ends in its default.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

RestoreAnswer AskRestore(const QString& question)
{
    if (const auto* answer = ScopedRestoreQuestionAnswer::Installed())
        return (*answer)(question);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* restore = box.addButton(QMessageBox::tr("&Restore"), QMessageBox::AcceptRole);
    // It deletes the text left behind; nothing is saved or not saved here.
    QPushButton* discard = box.addButton(Translated("RestoreQuestion", "&Delete them"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    // For buttons added by hand exec() returns an opaque value, so the answer is found by
    // comparing clickedButton() with the stored pointer.
    box.exec();
    // Only a click on Discard gives the text up.
    return box.clickedButton() == discard ? RestoreAnswer::Discard : RestoreAnswer::Restore;
}

bool AskOpenAsWindows1252(const QString& question)
{
    if (const auto* answer = ScopedWindows1252Answer::Installed())
        return (*answer)(question);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question, QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* open = box.addButton(QMessageBox::tr("&Open as Windows-1252"), QMessageBox::AcceptRole);
    // Return pressed without reading opens nothing; Cancel, Escape and closing the box all compare
    // unequal to `open` and give false.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == open;
}
