// Another program, as far as the input method can tell: a window with one
// Qt text field that writes its text, UTF-8, into the file named on the
// command line whenever the text changes, and the preedit the input method
// shows into the same name with ".preedit" added. The field is a line edit, or with
// "plain" a multi-line QPlainTextEdit; a third argument names the window
// (default "Input method client"). A line "clear" on the standard input
// empties the field, so that one window serves many checks.

#include <QApplication>
#include <QInputMethodEvent>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSocketNotifier>

#include <unistd.h>

#include <functional>
#include <utility>

namespace {
void WriteText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}
// Writes each preedit the input method sends the field.
class PreeditWatch : public QObject {
public:
    explicit PreeditWatch(QString path) : path_(std::move(path)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod)
            WriteText(path_, static_cast<QInputMethodEvent*>(event)->preeditString());
        return QObject::eventFilter(watched, event);
    }

private:
    QString path_;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool multiLine = argc > 2 && qstrcmp(argv[2], "plain") == 0;
    const QString title = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Input method client");

    QWidget* field = nullptr;
    std::function<void()> clear;
    if (multiLine) {
        auto* edit = new QPlainTextEdit;
        QObject::connect(edit, &QPlainTextEdit::textChanged, [edit, &path] { WriteText(path, edit->toPlainText()); });
        clear = [edit] { edit->clear(); };
        edit->resize(480, 160);
        field = edit;
    } else {
        auto* edit = new QLineEdit;
        QObject::connect(edit, &QLineEdit::textChanged, [&path](const QString& text) { WriteText(path, text); });
        clear = [edit] { edit->clear(); };
        edit->resize(480, 60);
        field = edit;
    }
    field->setWindowTitle(title);
    QFont font = field->font();
    font.setPointSize(20);
    field->setFont(font);
    PreeditWatch preeditWatch(path + QStringLiteral(".preedit"));
    field->installEventFilter(&preeditWatch);

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char line[64];
        const ssize_t size = read(STDIN_FILENO, line, sizeof line);
        if (size <= 0) {
            commands.setEnabled(false); // the end of the input, or none at all
            return;
        }
        if (QByteArray(line, int(size)).startsWith("clear")) {
            clear();
            WriteText(path, QString()); // also when it was empty already
        }
    });

    field->show();
    const int status = app.exec();
    delete field;
    return status;
}
