// Another program, as far as the input method can tell: a window with one
// line edit that writes its text, UTF-8, into the file named on the command
// line whenever the text changes.

#include <QApplication>
#include <QFont>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("Input method client"));
    QFont font = edit.font();
    font.setPointSize(20);
    edit.setFont(font);
    edit.resize(420, 60);
    QObject::connect(&edit, &QLineEdit::textChanged, [&path](const QString& text) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toUtf8());
            file.commit();
        }
    });
    edit.show();
    return app.exec();
}
