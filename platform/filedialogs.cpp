#include "platform/filedialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace {
ScopedFileDialogAnswer* installedAnswer = nullptr;
} // namespace

ScopedFileDialogAnswer::ScopedFileDialogAnswer(Answer answer)
    : answer_(std::move(answer)), previous_(installedAnswer)
{
    installedAnswer = this;
}

ScopedFileDialogAnswer::~ScopedFileDialogAnswer()
{
    installedAnswer = previous_;
}

QString AskFilePath(const TFileDialogRequest& request)
{
    if (installedAnswer)
        return installedAnswer->answer_(request);
    QWidget* owner = QApplication::activeWindow();
    if (request.kind == TFileDialogRequest::Kind::Open)
        return QFileDialog::getOpenFileName(owner, request.caption, request.suggestedPath, request.filter);
    return QFileDialog::getSaveFileName(owner, request.caption, request.suggestedPath, request.filter);
}
