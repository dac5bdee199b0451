// The program as tst_recovery kills it: it starts as mirong does (with the
// file given, if any), types the text given as hexadecimal code units at the
// caret (a new text is agreed to first), waits until its recovery copy is on
// disk, says "ready" and the copy's path, and runs on until it is killed.
// Given "restore" instead of a text, it answers Restore to the question about
// a text left behind and then only moves the caret, selects, copies, presses
// Klip! and changes the font, none of which changes the text.
//
// recovery_child HEX_UNITS [FILE]
// recovery_child restore

#include "qt/application.h"
#include "qt/fontdialog.h"
#include "qt/textareaeditor.h"
#include "qt/messagebox.h"
#include "qt/recoveryfile.h"
#include "qt/savequestion.h"
#include "qt/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {
void Press(QWidget& editor, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&editor, &release);
}

// Everything a user does to a restored text short of changing it.
void LeaveTheTextAsItIs(MainWindow& window)
{
    QWidget& editor = window.textArea->QtView();
    Press(editor, Qt::Key_End);
    Press(editor, Qt::Key_Left);
    Press(editor, Qt::Key_End, Qt::ControlModifier);
    Press(editor, Qt::Key_Left, Qt::ShiftModifier);
    QInputMethodEvent inputMethodReset;
    QCoreApplication::sendEvent(&editor, &inputMethodReset);
    Press(editor, Qt::Key_C, Qt::ControlModifier);
    const ScopedMessageRecorder quiet([](const QString&) {});
    window.klipButton->Click();
    const ScopedFontDialogAnswer font([](const QFont&) { return std::optional<QFont>(QFont(QStringLiteral("DejaVu Sans"), 12)); });
    const ScopedYesNoAnswer keep([](const QString&) { return false; });
    window.fontButton->Click();
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const QByteArray hex = argv[1];
    const bool restore = hex == "restore";
    // The program sees only the file, as `mirong FILE` would give it.
    std::vector<char*> arguments = {argv[0]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    int count = int(arguments.size());
    QApplication app(count, arguments.data());
    SetUpApplication(QString());
    std::optional<ScopedRestoreQuestionAnswer> answer;
    if (restore)
        answer.emplace([](const QString&) { return RestoreAnswer::Restore; });
    MainWindow window;
    window.Start(ProgramArguments(count, arguments.data()));

    if (restore) {
        LeaveTheTextAsItIs(window);
    } else {
        QString typed;
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
            typed += QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16)));
        if (argc < 3)
            window.clearButton->Click();
        window.textArea->TypeText(typed);
    }

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll, &window] {
        const QString copy = window.Document().Recovery().File();
        if (!QFile::exists(copy))
            return;
        poll.stop();
        std::printf("ready %s\n", qPrintable(copy));
        std::fflush(stdout);
    });
    poll.start(20);
    window.ShowDesigned();
    return QApplication::exec();
}
