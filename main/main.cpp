// Mirong: a desktop editor for writing the Batak script in Unicode.

#include "platform/application.h"
#include "platform/composingfont.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirong"));
    // No display name: Qt would append it to the window's own title.
#ifdef MIRONG_APP_ID
    // Names the installed .desktop entry, so Wayland shows our icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(MIRONG_APP_ID));
#endif
    // Our own Batak font under the composing font's and the window's family names,
    // each unless the user has the real one.
    RegisterComposingFontIfAbsent();

    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
