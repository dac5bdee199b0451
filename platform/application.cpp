#include "platform/application.h"

#include "platform/composingfont.h"
#include "platform/translations.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>

namespace {
TApplication theApplication;
}

TApplication* Application = &theApplication;

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(int& argc, char** argv, const QString& desktopFileName)
{
    if (!QApplication::instance())
        app_ = std::make_unique<QApplication>(argc, argv);
    // The toolkit has taken its own options out of argv by now.
    arguments_.clear();
    for (int i = 1; i < argc; ++i)
        arguments_.append(QString::fromLocal8Bit(argv[i]));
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

int TApplication::Run()
{
    if (!mainForm_)
        return 0;
    QPointer<TForm> form = mainForm_;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->ShowDesigned();
    const int exitCode = QApplication::exec();
    // The loop can end with the window still open (a session that ends);
    // widgets go before the toolkit does.
    delete form.data();
    mainForm_ = nullptr;
    app_.reset();
    return exitCode;
}
