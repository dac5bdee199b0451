/*
 * Gets a path from an installed answer if there is one, else from Qt's dialogs; saving uses its
 * own dialog object, whose default suffix changes with the chosen filter.
 */
#include "qt/filedialogs.h"

#include <QApplication>
#include <QFileDialog>

QString AskFilePath(const FileDialogRequest& request)
{
    if (const auto* answer = ScopedFileDialogAnswer::Installed())
        return (*answer)(request);
    QWidget* owner = QApplication::activeWindow();
    if (request.kind == FileDialogRequest::Kind::Open)
        return QFileDialog::getOpenFileName(owner, request.caption, request.suggestedPath, request.filter);
    QFileDialog dialog(owner, request.caption, request.suggestedPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Under "All files" a name is taken as it is.
    const QString textFilter = request.filter.section(QStringLiteral(";;"), 0, 0);
    // filterSelected comes only when the user picks a filter, so the suffix for the first one,
    // selected from the start, is set beforehand.
    dialog.setDefaultSuffix(request.defaultSuffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == textFilter ? request.defaultSuffix : QString());
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
