// Mirong: a desktop editor for writing the Batak script in Unicode.

#include "platform/application.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirong"));
    QApplication::setApplicationDisplayName(QStringLiteral("Mirong"));

    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
