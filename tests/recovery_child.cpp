// The program as tst_recovery kills it: it starts as mirong does (with the
// file given, if any), types the text given as hexadecimal code units at the
// caret (a new text is agreed to first), waits until its recovery copy is on
// disk, says "ready" and the copy's path, and runs on until it is killed.
//
// recovery_child HEX_UNITS [FILE]

#include "platform/application.h"
#include "platform/recoveryfile.h"
#include "window/form1.h"

#include <QFile>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const QByteArray hex = argv[1];
    // The program sees only the file, as `mirong FILE` would give it.
    std::vector<char*> arguments = {argv[0]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    int count = int(arguments.size());
    Application->Initialize(count, arguments.data(), QString());
    Application->CreateForm(Form1);

    QString typed;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        typed += QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16)));
    if (argc < 3)
        Form1->Button3->Click();
    Form1->TntMemo1->SetSelText(typed);

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        const QString copy = Form1->Document().Recovery().File();
        if (!QFile::exists(copy))
            return;
        poll.stop();
        std::printf("ready %s\n", qPrintable(copy));
        std::fflush(stdout);
    });
    poll.start(20);
    return Application->Run();
}
