#include "platform/application.h"

#include <QApplication>

namespace {
TApplication theApplication;
}

TApplication* Application = &theApplication;

void TApplication::Initialize()
{
    QApplication::setQuitOnLastWindowClosed(true);
}

int TApplication::Run()
{
    if (!mainForm_)
        return 0;
    mainForm_->setAttribute(Qt::WA_DeleteOnClose);
    mainForm_->ShowDesigned();
    return QApplication::exec();
}
