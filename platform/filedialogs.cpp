/*
 * Gets a path from the installed answer if there is one, and otherwise from Qt's modal dialog over
 * the active window.
 */
#include "platform/filedialogs.h"

#include <QApplication>
#include <QFileDialog>

QString AskFilePath(const TFileDialogRequest& request)
{
    if (const auto* answer = ScopedFileDialogAnswer::Installed())
        return (*answer)(request);
    QWidget* owner = QApplication::activeWindow();
    if (request.kind == TFileDialogRequest::Kind::Open)
        return QFileDialog::getOpenFileName(owner, request.caption, request.suggestedPath, request.filter);
    return QFileDialog::getSaveFileName(owner, request.caption, request.suggestedPath, request.filter);
}
