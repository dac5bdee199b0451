#include "qt/application.h"

#include "qt/composingfont.h"
#include "qt/translations.h"

#include <QApplication>
#include <QLocale>

void SetUpApplication(const QString& desktopFileName)
{
    QApplication::setApplicationName(QStringLiteral("Mirong"));
    InstallTranslations(QLocale::system());
    // No display name: Qt would append it to the window's own title.
    if (!desktopFileName.isEmpty())
        QGuiApplication::setDesktopFileName(desktopFileName);
    QApplication::setQuitOnLastWindowClosed(true);
    // Our own Batak fonts under the composing font's and the window's family names,
    // each unless the user has the real one.
    RegisterComposingFontIfAbsent();
}

QStringList ProgramArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
