// Mirong: a desktop editor for writing the Batak script in Unicode.

#include "qt/application.h"
#include "qt/mainwindow.h"

#include <QApplication>

#ifndef MIRONG_APP_ID
#define MIRONG_APP_ID ""
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(QStringLiteral(MIRONG_APP_ID));
    // The window goes before the toolkit does, also when the loop ends with
    // it still open (a session that ends).
    MainWindow window;
    // QApplication has taken its own options out of argv by now.
    window.Start(ProgramArguments(argc, argv));
    window.ShowDesigned();
    return QApplication::exec();
}
