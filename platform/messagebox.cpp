#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ScopedMessageRecorder* installedRecorder = nullptr;
} // namespace

ScopedMessageRecorder::ScopedMessageRecorder(Recorder record)
    : record_(std::move(record)), previous_(installedRecorder)
{
    installedRecorder = this;
}

ScopedMessageRecorder::~ScopedMessageRecorder()
{
    installedRecorder = previous_;
}

void ShowMessage(const QString& text)
{
    if (installedRecorder) {
        installedRecorder->record_(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
