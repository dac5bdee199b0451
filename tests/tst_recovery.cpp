// The recovery copy: a program that typed and was killed with SIGKILL once
// its copy was on disk, then a new window that asks, restores the text code
// unit for code unit with its file and format, and saves it byte for byte as
// a normal save would. Also: Discard, copies of other files, programs still
// running, damaged copies, and the copies' permissions.

#include "qt/recovery.h"
#include "qt/errors.h"
#include "qt/recoveryfile.h"
#include "crlftextarea.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLockFile>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

namespace {

QByteArray Hex(const QString& text)
{
    QByteArray hex;
    for (QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
    return hex;
}

QString Beyond(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// The mode bits, without what QFileInfo works out for the running user.
constexpr QFile::Permissions kOwnerGroupOther =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QStringList CopiesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A program that typed, wrote its copy and still runs.
struct Typist {
    std::unique_ptr<QProcess> process;
    QString copy; // its copy's path

    void Kill()
    {
        ::kill(pid_t(process->processId()), SIGKILL);
        process->waitForFinished(10000);
    }
    // A test that fails half way leaves no program running.
    ~Typist()
    {
        if (process && process->state() != QProcess::NotRunning)
            Kill();
    }
    Typist() = default;
    Typist(Typist&&) = default;
    Typist& operator=(Typist&&) = default;
};

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir files;
    QStringList messages;
    QStringList questions;
    QString dialogAnswer;

    static QString Folder() { return RecoveryFolder(); }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }

    // Starts the program, types the text and waits for its copy; given
    // "restore", it restores what is left and only moves about in it.
    Typist StartTyping(const QString& typed, const QString& file)
    {
        Typist typist;
        typist.process = std::make_unique<QProcess>();
        QStringList arguments{typed == QLatin1String("restore") ? typed : QString::fromLatin1(Hex(typed))};
        if (!file.isEmpty())
            arguments << file;
        typist.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        typist.process->start(QStringLiteral(MIRONG_RECOVERY_CHILD), arguments);
        QByteArray said;
        while (!said.contains('\n') && typist.process->waitForReadyRead(20000))
            said += typist.process->readAllStandardOutput();
        if (said.startsWith("ready "))
            typist.copy = QString::fromLocal8Bit(said.mid(6).trimmed());
        return typist;
    }

    // A window started as `mirong [FILE]` would be.
    std::unique_ptr<MainWindow> Start(const QString& file = QString())
    {
        ScopedArguments arguments(file.isEmpty() ? QStringList() : QStringList{file});
        return MakeStartedWindow();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(files.isValid());
        RecordMessages([this](const QString& text) { messages << text; });
        AnswerFileDialogs([this](const FileDialogRequest&) { return dialogAnswer; });
    }

    void init()
    {
        QDir(Folder()).removeRecursively();
        messages.clear();
        questions.clear();
        dialogAnswer.clear();
    }

    void cleanupTestCase()
    {
        RecordMessages({});
        AnswerFileDialogs({});
    }

    // Killed, restarted, restored, saved: the text, its file and its format
    // come back exactly.
    void textComesBackAfterAKill_data()
    {
        QTest::addColumn<QByteArray>("file"); // none: a new text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("before"); // the file's text as the window holds it
        QTest::newRow("a new text") << QByteArray() << QStringLiteral("\u1BD4\u1BEA\u1BD2\r\nhoras") << QString();
        QTest::newRow("UTF-16 with CR LF") << Utf16LE(QStringLiteral("ab\r\ncd\r\n")) << QStringLiteral("\u1BC0\u1BD2\r\n")
                                           << QStringLiteral("ab\r\ncd\r\n");
        QTest::newRow("beyond U+FFFF, UTF-8 with a mark")
            << QByteArray("\xEF\xBB\xBFx\ny") << Beyond(0x1F600) + Beyond(0x10000) + QStringLiteral("a")
            << QStringLiteral("x\r\ny");
    }
    void textComesBackAfterAKill()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(QString, before);
        const QString path = file.isEmpty() ? QString() : WriteFile(QStringLiteral("kept.txt"), file);

        Typist typist = StartTyping(typed, path);
        QVERIFY2(!typist.copy.isEmpty(), "the program wrote no recovery copy");
        // Only the writer may read the copy, or enter its folder.
        QCOMPARE(QFileInfo(typist.copy).permissions() & kOwnerGroupOther, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QFileInfo(Folder()).permissions() & kOwnerGroupOther,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        typist.Kill();

        ScopedRestoreQuestionAnswer restore([this](const QString& question) {
            questions << question;
            return RestoreAnswer::Restore;
        });
        auto form = Start(); // the copy of a file is offered without a file named too
        const QString expected = typed + before;
        QCOMPARE(questions.size(), 1);
        const QString name = path.isEmpty() ? QStringLiteral("a new text") : QStringLiteral("kept.txt");
        const qsizetype characters = expected.toUcs4().size() - expected.count(QStringLiteral("\r\n"));
        QVERIFY2(questions[0].startsWith(QStringLiteral("Mirong ended without saving %1 characters of %2 at ")
                                             .arg(characters)
                                             .arg(name)),
                 qPrintable(questions[0]));
        QVERIFY2(questions[0].endsWith(QStringLiteral(". Restore them?")), qPrintable(questions[0]));

        QCOMPARE(Spelled(CrLfTextArea(*form->textArea).Text()), Spelled(expected));
        QCOMPARE(form->Document().Path(), path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath());
        QVERIFY(form->Document().Modified());
        QVERIFY(form->ShownTitle().startsWith(u'*'));
        QCOMPARE(form->clearButton->text(), QStringLiteral("CLEAR"));
        // The old copy went once this window had written its own.
        QCOMPARE(CopiesIn(Folder()), QStringList{QFileInfo(form->Document().Recovery().File()).fileName()});

        // What a normal save of the same edit writes.
        const QString reference = file.isEmpty() ? QString() : WriteFile(QStringLiteral("reference.txt"), file);
        {
            auto plain = Start(reference);
            if (reference.isEmpty())
                plain->clearButton->Click();
            plain->textArea->TypeText(typed);
            dialogAnswer = files.filePath(QStringLiteral("reference-new.txt"));
            QVERIFY(plain->Document().Save());
        }
        const QByteArray normal = ReadBytes(reference.isEmpty() ? dialogAnswer : reference);

        dialogAnswer = files.filePath(QStringLiteral("restored-new.txt"));
        QVERIFY(form->Document().Save());
        QCOMPARE(ReadBytes(path.isEmpty() ? dialogAnswer : path).toHex(' '), normal.toHex(' '));
        QVERIFY(!form->ShownTitle().startsWith(u'*'));
        QCOMPARE(CopiesIn(Folder()), QStringList());
        QVERIFY(messages.isEmpty());
    }

    // Discard deletes the copy: the next start asks nothing. A copy of one
    // file waits while another file is opened.
    void discardDeletesAndOtherFilesWait()
    {
        const QString mine = WriteFile(QStringLiteral("mine.txt"), "mine");
        const QString other = WriteFile(QStringLiteral("other.txt"), "other");
        Typist typist = StartTyping(QStringLiteral("x"), mine);
        QVERIFY(!typist.copy.isEmpty());
        typist.Kill();

        ScopedRestoreQuestionAnswer discard([this](const QString& question) {
            questions << question;
            return RestoreAnswer::Discard;
        });
        {
            auto form = Start(other);
            QCOMPARE(questions.size(), 0);
            QCOMPARE(CrLfTextArea(*form->textArea).Text(), QStringLiteral("other"));
            QCOMPARE(CopiesIn(Folder()).size(), 1);
        }
        {
            auto form = Start(mine);
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions[0].contains(QStringLiteral(" 5 characters of mine.txt at ")), qPrintable(questions[0]));
            // Discarded: the file opens as it is on disk.
            QCOMPARE(CrLfTextArea(*form->textArea).Text(), QStringLiteral("mine"));
            QVERIFY(!form->Document().Modified());
            QCOMPARE(CopiesIn(Folder()), QStringList());
        }
        auto again = Start();
        QCOMPARE(questions.size(), 1);
        QVERIFY(messages.isEmpty());
    }

    // Two programs keep a copy each; neither is offered while its program
    // runs, however old its lock; once both are killed, each is offered.
    void twoProgramsKeepTheirOwnCopies()
    {
        Typist first = StartTyping(QStringLiteral("first"), QString());
        Typist second = StartTyping(QStringLiteral("second"), QString());
        QVERIFY(!first.copy.isEmpty() && !second.copy.isEmpty());
        QVERIFY(first.copy != second.copy);
        QCOMPARE(CopiesIn(Folder()).size(), 2);
        for (const QString& lock : QDir(Folder()).entryList({QStringLiteral("*.lock")})) {
            QFile file(QDir(Folder()).filePath(lock));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }

        ScopedRestoreQuestionAnswer answer([this](const QString& question) {
            questions << question;
            return RestoreAnswer::Discard;
        });
        {
            auto form = Start();
            QCOMPARE(questions.size(), 0);
            QCOMPARE(CopiesIn(Folder()).size(), 2);
        }
        first.Kill();
        second.Kill();
        auto form = Start();
        QCOMPARE(questions.size(), 2);
        QVERIFY2(questions[0].contains(QStringLiteral(" 6 characters of a new text ")), qPrintable(questions[0]));
        QVERIFY2(questions[1].contains(QStringLiteral(" 5 characters of a new text ")), qPrintable(questions[1]));
        QCOMPARE(CopiesIn(Folder()), QStringList());
    }

    // A running program's copy is never offered, however old its lock file:
    // two minutes is well past the age at which Qt takes a lock for one a
    // dead program left. The second window asks nothing and touches neither
    // the copy nor the lock. Where the file system keeps no native lock (a
    // network folder), only the process number and the age tell: the running
    // program's lock is copied there without one.
    void runningProgramsCopyIsNeverOffered_data()
    {
        QTest::addColumn<bool>("nativeLock");
        QTest::newRow("the program's own lock") << true;
        QTest::newRow("its lock without a native lock") << false;
    }
    void runningProgramsCopyIsNeverOffered()
    {
        QFETCH(bool, nativeLock);
        Typist typist = StartTyping(QStringLiteral("alive"), QString());
        QVERIFY(!typist.copy.isEmpty());
        QString copy = typist.copy;
        const auto lockOf = [](const QString& copyFile) {
            return copyFile.chopped(int(qstrlen(".recovery"))) + QStringLiteral(".lock");
        };
        if (!nativeLock) {
            copy = Folder() + QStringLiteral("/unlocked.recovery");
            QVERIFY(QFile::copy(typist.copy, copy));
            QVERIFY(QFile::copy(lockOf(typist.copy), lockOf(copy)));
        }
        const QString lock = lockOf(copy);
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
        }
        const QByteArray copyBytes = ReadBytes(copy);
        const QByteArray lockBytes = ReadBytes(lock);
        const QDateTime lockTime = QFileInfo(lock).lastModified();

        ScopedRestoreQuestionAnswer answer([this](const QString& question) {
            questions << question;
            return RestoreAnswer::Discard;
        });
        {
            auto form = Start();
            QCOMPARE(questions, QStringList());
            form->Key("btKa")->Click();
            form->Document().Recovery().WriteNow();
        }
        QCOMPARE(ReadBytes(copy), copyBytes);
        QCOMPARE(ReadBytes(lock), lockBytes);
        QCOMPARE(QFileInfo(lock).lastModified(), lockTime);
        typist.Kill();
    }

    // Restored, moved about in, killed again: the next start offers the
    // same text with the same count.
    void aSecondKillOffersTheRestoredTextAgain()
    {
        const QString typed = QStringLiteral("horas\r\n\u1BD4\u1BEA\u1BD2");
        Typist first = StartTyping(typed, QString());
        QVERIFY(!first.copy.isEmpty());
        first.Kill();
        Typist second = StartTyping(QStringLiteral("restore"), QString());
        QVERIFY2(!second.copy.isEmpty(), "the restored text has no recovery copy");
        QVERIFY(second.copy != first.copy);
        QCOMPARE(CopiesIn(Folder()), QStringList{QFileInfo(second.copy).fileName()});
        second.Kill();

        ScopedRestoreQuestionAnswer restore([this](const QString& question) {
            questions << question;
            return RestoreAnswer::Restore;
        });
        auto form = Start();
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions[0].startsWith(QStringLiteral("Mirong ended without saving 9 characters of a new text at ")),
                 qPrintable(questions[0]));
        QCOMPARE(Spelled(CrLfTextArea(*form->textArea).Text()), Spelled(typed));
    }

    // A program never takes over a copy an earlier one left, not even one
    // whose process number it has now: it writes under a name of its own,
    // and the old copies and their locks stay as they were.
    void oldCopiesOfTheSameProcessNumberAreLeftAlone()
    {
        QLockFile own(files.filePath(QStringLiteral("own.lock")));
        QVERIFY(own.tryLock(0));
        // A lock that names this process, as the old program's would once its number came back.
        const QByteArray lockOfThisProcess = ReadBytes(own.fileName());
        const QString pid = QString::number(QCoreApplication::applicationPid());
        QStringList stems{pid};
        for (int count = 1; count <= 100; ++count)
            stems << pid + u'-' + QString::number(count);
        const QString model = files.filePath(QStringLiteral("old.recovery"));
        WriteRecoveryCopy(model, RecoveryCopy{QStringLiteral("old"), QString(), {}, QDateTime::currentDateTimeUtc()});
        const QByteArray oldCopy = ReadBytes(model);
        QVERIFY(QDir().mkpath(Folder()));
        for (const QString& stem : stems) {
            QVERIFY(QFile::copy(model, Folder() + u'/' + stem + QStringLiteral(".recovery")));
            QFile lock(Folder() + u'/' + stem + QStringLiteral(".lock"));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(lockOfThisProcess);
        }

        ScopedRestoreQuestionAnswer answer([this](const QString& question) {
            questions << question;
            return RestoreAnswer::Discard;
        });
        auto form = Start();
        QCOMPARE(questions, QStringList()); // they look like this running program's own
        form->clearButton->Click();
        form->Key("btKa")->Click();
        form->Document().Recovery().WriteNow();
        const QString copy = form->Document().Recovery().File();
        QVERIFY2(QFile::exists(copy), "no recovery copy written");
        QCOMPARE(ReadRecoveryCopy(copy).text, CrLfTextArea(*form->textArea).Text());
        QVERIFY(!stems.contains(QFileInfo(copy).completeBaseName()));
        for (const QString& stem : stems) {
            QCOMPARE(ReadBytes(Folder() + u'/' + stem + QStringLiteral(".recovery")), oldCopy);
            QCOMPARE(ReadBytes(Folder() + u'/' + stem + QStringLiteral(".lock")), lockOfThisProcess);
        }
    }

    // The reader takes back every copy the writer writes, up to the longest
    // text the writer keeps; the writer refuses a longer text, and the reader
    // a copy that says it holds one, before reading its text.
    void copiesUpToTheLimitComeBack()
    {
        const QString file = Folder() + QStringLiteral("/limit.recovery");
        RecoveryCopy copy{QString(kMaxRecoveryUnits, QChar(0x1BC0)), QStringLiteral("/home/someone/teks.txt"), {},
                           QDateTime::currentDateTimeUtc()};
        copy.text[kMaxRecoveryUnits - 1] = u'z';
        WriteRecoveryCopy(file, copy);
        {
            const RecoveryCopy back = ReadRecoveryCopy(file);
            QCOMPARE(back.text.size(), kMaxRecoveryUnits);
            QVERIFY(back.text == copy.text);
            QCOMPARE(back.path, copy.path);
        }

        copy.text.append(u'z');
        const QString longer = Folder() + QStringLiteral("/longer.recovery");
        QVERIFY_THROWS_EXCEPTION(PlatformError, WriteRecoveryCopy(longer, copy));
        QVERIFY(!QFile::exists(longer));
        copy.text.clear();
        copy.text.squeeze();

        // One code unit more, said in the heading and there in the file.
        QFile bytes(file);
        QVERIFY(bytes.open(QIODevice::ReadWrite));
        QByteArray heading = bytes.read(4096);
        const QByteArray units = "\nunits " + QByteArray::number(kMaxRecoveryUnits) + '\n';
        QVERIFY(heading.contains(units));
        heading.replace(units, "\nunits " + QByteArray::number(kMaxRecoveryUnits + 1) + '\n');
        QVERIFY(bytes.seek(0));
        QVERIFY(bytes.write(heading) == heading.size());
        QVERIFY(bytes.resize(bytes.size() + 2));
        bytes.close();
        try {
            ReadRecoveryCopy(file);
            QFAIL("a copy longer than any the writer makes was read");
        } catch (const PlatformError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("too large")), error.what());
        }
        QFile::remove(file);
    }

    // When the copy cannot be written (here its folder cannot be made), the
    // title says so once, however often writing fails; it goes after a copy
    // is written, and comes again only when writing fails after that.
    void titleSaysWhenTheCopyCannotBeWritten()
    {
        auto form = Start();
        form->clearButton->Click();
        // A changed text that is not empty: the title shows the mark.
        form->Key("btKa")->Click();
        const QString usual = form->ShownTitle();
        QVERIFY2(usual.startsWith(QStringLiteral("*Untitled")), qPrintable(usual));
        const QString notice = QStringLiteral("no recovery copy");
        QStringList titles;
        connect(form.get(), &QWidget::windowTitleChanged, this, [&titles](const QString& title) { titles << title; });
        static int warnings = 0;
        warnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && text.contains(QStringLiteral("recovery copies")))
                ++warnings;
        });
        const auto blockFolder = [] {
            QDir(Folder()).removeRecursively();
            QFile blocker(Folder());
            return blocker.open(QIODevice::WriteOnly);
        };
        const auto shownNotices = [&] {
            return titles.filter(notice).size();
        };

        QVERIFY(blockFolder());
        for (int i = 0; i < 3; ++i) {
            form->Key("btKa")->Click();
            form->Document().Recovery().WriteNow();
        }
        QVERIFY2(form->ShownTitle().contains(notice), qPrintable(form->ShownTitle()));
        QCOMPARE(form->ShownTitle(), QStringLiteral("*Untitled \u2014 no recovery copy: it cannot be written \u2014 ")
                                      + usual.section(QStringLiteral(" \u2014 "), 1, -1));
        QCOMPARE(shownNotices(), 1);
        QCOMPARE(warnings, 1);

        QVERIFY(QFile::remove(Folder()));
        form->Key("btKa")->Click();
        form->Document().Recovery().WriteNow();
        QVERIFY(QFile::exists(form->Document().Recovery().File()));
        QCOMPARE(form->ShownTitle(), usual);

        QVERIFY(blockFolder());
        form->Key("btKa")->Click();
        form->Document().Recovery().WriteNow();
        form->Document().Recovery().WriteNow();
        QCOMPARE(shownNotices(), 2);
        QCOMPARE(warnings, 2);
        qInstallMessageHandler(previous);
        QVERIFY(QFile::remove(Folder()));
        form->Document().Recovery().WriteNow();
        QCOMPARE(form->ShownTitle(), usual);
        // The same copy again, with its lock beside it: no other program offers it.
        const QString copy = form->Document().Recovery().File();
        QVERIFY(QFile::exists(copy));
        QVERIFY(QFile::exists(copy.chopped(int(qstrlen(".recovery"))) + QStringLiteral(".lock")));
        QCOMPARE(CopiesIn(Folder()), QStringList{QFileInfo(copy).fileName()});
    }

    // A copy that cannot be read is reported once and set aside; the
    // window starts as usual.
    void damagedCopyIsSetAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a copy") << "garbage";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("a changed code unit") << "changed";
        QTest::newRow("a heading with no value") << "heading";
    }
    void damagedCopyIsSetAside()
    {
        QFETCH(QString, damage);
        const QString file = Folder() + QStringLiteral("/1-1.recovery");
        RecoveryCopy copy{QStringLiteral("lost text"), QString(), {}, QDateTime::currentDateTimeUtc()};
        WriteRecoveryCopy(file, copy);
        QByteArray bytes = ReadBytes(file);
        if (damage == QLatin1String("garbage"))
            bytes = "\x7F" "ELF and so on";
        else if (damage == QLatin1String("cut"))
            bytes.chop(1);
        else if (damage == QLatin1String("changed"))
            bytes[bytes.size() - 2] = 'X';
        else
            bytes.replace("\nmark 0\n", "\nmark\n");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();

        ScopedRestoreQuestionAnswer answer([this](const QString& question) {
            questions << question;
            return RestoreAnswer::Restore;
        });
        const auto plain = Start();
        QCOMPARE(questions.size(), 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("cannot be read")) && messages[0].contains(QStringLiteral("set aside")),
                 qPrintable(messages[0]));
        QVERIFY(QFile::exists(file + QStringLiteral(".damaged")));
        QCOMPARE(CopiesIn(Folder()), QStringList());
        const auto again = Start();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(again->ShownTitle(), plain->ShownTitle());
    }

    // A restored text is unsaved: its copy stays through everything that
    // leaves the text as it is, and goes only when the text is saved or
    // given up. (Checked at once with WriteNow: it drops a copy of a text
    // that counts as kept.)
    void restoredCopyStaysUntilSavedOrGivenUp_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("End") << "end";
        QTest::newRow("Left") << "left";
        QTest::newRow("Ctrl+End") << "ctrl+end";
        QTest::newRow("a selection with Shift+Left") << "shift+left";
        QTest::newRow("an input method resetting at a caret move") << "input method";
        QTest::newRow("Ctrl+A, Ctrl+C") << "copy";
        QTest::newRow("Klip!") << "klip";
        QTest::newRow("a font change") << "font";
        QTest::newRow("a typed key") << "type";
    }
    void restoredCopyStaysUntilSavedOrGivenUp()
    {
        QFETCH(QString, action);
        const QString text = QStringLiteral("horas\r\n\u1BD4\u1BEA");
        WriteRecoveryCopy(Folder() + QStringLiteral("/1-left.recovery"),
                          RecoveryCopy{text, QString(), {}, QDateTime::currentDateTimeUtc()});
        ScopedRestoreQuestionAnswer restore([](const QString&) { return RestoreAnswer::Restore; });
        auto form = Start();
        const QString copy = form->Document().Recovery().File();
        QCOMPARE(CopiesIn(Folder()), QStringList{QFileInfo(copy).fileName()});
        form->ShowDesigned();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget& editor = form->textArea->QtView();
        editor.setFocus();

        if (action == QLatin1String("end"))
            QTest::keyClick(&editor, Qt::Key_End);
        else if (action == QLatin1String("left"))
            QTest::keyClick(&editor, Qt::Key_Left);
        else if (action == QLatin1String("ctrl+end"))
            QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        else if (action == QLatin1String("shift+left")) {
            QTest::keyClick(&editor, Qt::Key_End);
            QTest::keyClick(&editor, Qt::Key_Left, Qt::ShiftModifier);
        } else if (action == QLatin1String("input method")) {
            QTest::keyClick(&editor, Qt::Key_Right);
            QInputMethodEvent reset;
            QCoreApplication::sendEvent(&editor, &reset);
        } else if (action == QLatin1String("copy")) {
            QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
        } else if (action == QLatin1String("klip"))
            form->klipButton->Click();
        else if (action == QLatin1String("font"))
            ChooseFontThroughButton(*form, QStringLiteral("DejaVu Sans"), 12);
        else
            QTest::keyClick(&editor, Qt::Key_X);
        const QString now = CrLfTextArea(*form->textArea).Text();
        QVERIFY(action != QLatin1String("type") ? now == text : now != text);

        form->Document().Recovery().WriteNow();
        QVERIFY2(QFile::exists(copy), "the restored text lost its recovery copy");
        QCOMPARE(Spelled(ReadRecoveryCopy(copy).text), Spelled(now));
        QVERIFY(form->Document().Modified());
        QVERIFY(form->ShownTitle().startsWith(u'*'));

        // Saved: the copy goes.
        dialogAnswer = files.filePath(QStringLiteral("restored.txt"));
        QVERIFY(form->Document().Save());
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(CopiesIn(Folder()), QStringList());
    }

    // The copy follows the text: written about a second after a change,
    // removed when undo comes back to the saved text, after a save, and
    // when the window closes after Discard.
    void copyFollowsTheText()
    {
        const QString path = WriteFile(QStringLiteral("follow.txt"), "abc");
        auto form = Start(path);
        const QString copy = form->Document().Recovery().File();
        form->Key("btKa")->Click();
        QVERIFY(!QFile::exists(copy)); // not on the key's path
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 5000);
        QCOMPARE(ReadRecoveryCopy(copy).text, CrLfTextArea(*form->textArea).Text());
        form->textArea->Undo();
        QVERIFY(!QFile::exists(copy));

        form->Key("btGa")->Click();
        form->Document().Recovery().WriteNow();
        QVERIFY(QFile::exists(copy));
        QVERIFY(form->Document().Save());
        QVERIFY(!QFile::exists(copy));

        form->Key("btGa")->Click();
        form->Document().Recovery().WriteNow();
        ScopedSaveQuestionAnswer discard([](const QString&) { return SaveAnswer::Discard; });
        form->ShowDesigned();
        QVERIFY(form->close());
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(CopiesIn(Folder()), QStringList());
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
