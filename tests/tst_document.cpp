// The file commands through the window: files opened, edited by key clicks
// and saved back byte for byte; bad files and failing saves; the title; the
// question before changed text is lost (on close, before Open, before a
// dropped file); `mirong FILE`; Save as PDF against Print.

#include "pdfcheck.h"
#include "qt/application.h"
#include "qt/standardunicode.h"
#include "core/script/layouttable.h"
#include "core/script/startuptext.h"
#include "crlftextarea.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <cmath>
#include <memory>
#include <optional>

namespace {

const QString kDesignedTitle = QString::fromStdU16String(std::u16string(kWindowTitle));
const QString kFamily = QStringLiteral("DejaVu Sans");

QString TitleFor(const QString& name, bool changed)
{
    return (changed ? QStringLiteral("*") : QString()) + name + QStringLiteral(" \u2014 ") + kDesignedTitle;
}

// A new text that has changed since start-up.
const QString kChangedNewTitle = TitleFor(QStringLiteral("Untitled"), true);

} // namespace

class TestDocument : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    QTemporaryDir dir;
    QStringList messages;
    QStringList questions;
    QList<FileDialogRequest> dialogs;
    QString dialogAnswer;                  // what the file dialogs answer
    SaveAnswer questionAnswer = SaveAnswer::Cancel;
    bool windows1252Answer = false; // the offer to open a file that is not UTF-8 as Windows-1252
    std::optional<ScopedWindows1252Answer> windows1252;

    TextArea& Memo() { return *form->textArea; }
    // The text area's text and positions as the cases are written: CR LF.
    CrLfTextArea CrLf() { return CrLfTextArea(Memo()); }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The window shown and active, so that shortcuts reach it as a user's would.
    void ShowActive()
    {
        form->ShowDesigned();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void Shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }

    // Text typed by a key click, so the document counts as changed.
    void Edit() { form->spaceButton->Click(); }

    void Drop(const QString& path) { Drop(QStringList{path}); }
    void Drop(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QWidget* target = Memo().QtView().viewport();
        const QPointF at(10, 10);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        // The drop hands the file on once it is over.
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        RecordMessages([this](const QString& text) { messages << text; });
        AnswerFileDialogs([this](const FileDialogRequest& request) {
            dialogs << request;
            return dialogAnswer;
        });
        AnswerSaveQuestion([this](const QString& question) {
            questions << question;
            return questionAnswer;
        });
        // The offer carries the reason the file is not UTF-8: it counts as a message.
        windows1252.emplace([this](const QString& question) {
            messages << question;
            return windows1252Answer;
        });
    }

    void init()
    {
        form = MakeStartedWindow();
        messages.clear();
        questions.clear();
        dialogs.clear();
        dialogAnswer.clear();
        questionAnswer = SaveAnswer::Cancel;
        windows1252Answer = false;
    }

    void cleanup() { form.reset(); }

    void cleanupTestCase()
    {
        RecordMessages({});
        AnswerFileDialogs({});
        AnswerSaveQuestion({});
        windows1252.reset();
    }

    // ---- open, edit, save -------------------------------------------------------

    // Space writes two spaces at the caret (the start, after Open) and ENTER a
    // line break at the end; saving writes them in the file's own style.
    void openEditSaveKeepsTheFormat_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<bool>("batakMode");
        QTest::newRow("UTF-8, LF") << QByteArray("ab\ncd") << QStringLiteral("ab\r\ncd")
                                   << QByteArray("  ab\ncd\n") << false;
        QTest::newRow("UTF-8, LF, Batak mode") << QByteArray("ab\ncd") << QStringLiteral("ab\r\ncd")
                                               << QByteArray("  ab\ncd\n") << true;
        QTest::newRow("UTF-8 with mark, CR LF")
            << QByteArray("\xEF\xBB\xBF" "ab\r\ncd") << QStringLiteral("ab\r\ncd")
            << QByteArray("\xEF\xBB\xBF  ab\r\ncd\r\n") << false;
        QTest::newRow("UTF-16 LE, CR") << Utf16LE(QStringLiteral("a\rb")) << QStringLiteral("a\r\nb")
                                       << Utf16LE(QStringLiteral("  a\rb\r")) << false;
        QTest::newRow("Batak letters, final LF")
            << QByteArray("\xE1\xAF\x80\n") << Units({0x1BC0, u'\r', u'\n'})
            << QByteArray("  \xE1\xAF\x80\n\n") << true;
    }
    void openEditSaveKeepsTheFormat()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expectedText);
        QFETCH(QByteArray, saved);
        QFETCH(bool, batakMode);
        const QString path = WriteFile(QStringLiteral("round.txt"), file);
        ShowActive();
        if (batakMode) {
            form->modeButton->Click();
            QVERIFY(form->BatakMode());
        }

        dialogAnswer = path;
        Shortcut(Qt::Key_O);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].kind, FileDialogRequest::Kind::Open);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(expectedText));
        QCOMPARE(CrLf().SelectionStart(), qsizetype(0));
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("round.txt"), false));
        QCOMPARE(form->clearButton->text(), QStringLiteral("CLEAR"));

        Edit();
        form->enterButton->Click();
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("round.txt"), true));
        Shortcut(Qt::Key_S);
        QCOMPARE(ReadBytes(path).toHex(' '), saved.toHex(' '));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("round.txt"), false));
        QCOMPARE(dialogs.size(), 1); // Save asked for no name
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
    }

    // A new text has no file: Save asks for a name, writes LF and no mark,
    // and the file then leads the title.
    void saveOfANewTextAsksForANameAndWritesLf()
    {
        ShowActive();
        form->clearButton->Click();
        Memo().SetText(QStringLiteral("x\r\ny"));
        QCOMPARE(form->ShownTitle(), kChangedNewTitle);
        const QString path = dir.filePath(QStringLiteral("new.txt"));
        dialogAnswer = path;
        Shortcut(Qt::Key_S);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].kind, FileDialogRequest::Kind::Save);
        QCOMPARE(ReadBytes(path), QByteArray("x\ny"));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("new.txt"), false));

        // Save As writes elsewhere and the new name follows; the old file stays.
        Edit();
        const QString other = dir.filePath(QStringLiteral("other.txt"));
        dialogAnswer = other;
        Shortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ReadBytes(other), QByteArray("  x\ny"));
        QCOMPARE(ReadBytes(path), QByteArray("x\ny"));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("other.txt"), false));

        // A cancelled Save As writes nothing and changes nothing.
        Edit();
        dialogAnswer.clear();
        Shortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ReadBytes(other), QByteArray("  x\ny"));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("other.txt"), true));
        QVERIFY(messages.isEmpty());
    }

    // ---- bad files and failing saves ------------------------------------------------

    void badFileIsReportedAndTheTextStays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty name: no file at all
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("invalid UTF-8") << QStringLiteral("bad.txt") << QByteArray("ab\xC3(") << QStringLiteral("bad.txt");
        QTest::newRow("NUL") << QStringLiteral("nul.txt") << QByteArray("a\0b", 3) << QStringLiteral("nul.txt");
        QTest::newRow("missing") << QStringLiteral("missing.txt") << QByteArray() << QStringLiteral("missing.txt");
        QTest::newRow("folder") << QStringLiteral("folder") << QByteArray() << QStringLiteral("folder");
    }
    void badFileIsReportedAndTheTextStays()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, inMessage);
        QString path = dir.filePath(name);
        if (name == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkpath(name));
        else if (!bytes.isEmpty())
            path = WriteFile(name, bytes);
        const QString before = CrLf().Text();

        QVERIFY(!form->Document().OpenFile(path, true));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(inMessage), qPrintable(messages[0]));
        QCOMPARE(CrLf().Text(), before);
        QCOMPARE(form->ShownTitle(), kDesignedTitle);
        QCOMPARE(form->Document().Path(), QString());
        QCOMPARE(form->clearButton->text(), QStringLiteral("AGREE"));
    }

    // A file that is not UTF-8 is offered as Windows-1252; taken, its text
    // is saved as UTF-8 and the first save says so, once. UTF-16 without a
    // mark is refused in words that say what it looks like.
    void notUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("take");
        QTest::addColumn<QString>("inMessage");
        QTest::addColumn<QString>("text"); // none: nothing opened
        QTest::newRow("Windows-1252, taken") << QByteArray("caf\xE9 \x80\r\n\x93ok\x94") << true
                                             << "Open it as Windows-1252?"
                                             << QStringLiteral("caf\u00E9 \u20AC\r\n\u201Cok\u201D");
        QTest::newRow("Windows-1252, declined") << QByteArray("caf\xE9") << false << "not valid UTF-8" << QString();
        QTest::newRow("UTF-16 LE without a mark") << QByteArray("h\0i\0!\0", 6) << true
                                                  << "looks like UTF-16 text without a byte-order mark" << QString();
        QTest::newRow("UTF-16 BE without a mark") << QByteArray("\0h\0i", 4) << true
                                                  << "looks like UTF-16 text without a byte-order mark" << QString();
    }
    void notUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, take);
        QFETCH(QString, inMessage);
        QFETCH(QString, text);
        const QString path = WriteFile(QStringLiteral("legacy.txt"), bytes);
        const QString before = CrLf().Text();
        windows1252Answer = take;
        QCOMPARE(form->Document().OpenFile(path, false), !text.isEmpty());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(inMessage) && messages[0].contains(QStringLiteral("legacy.txt")),
                 qPrintable(messages[0]));
        if (text.isEmpty()) {
            QCOMPARE(CrLf().Text(), before);
            QCOMPARE(form->Document().Path(), QString());
            return;
        }
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text));
        QVERIFY(!form->Document().Modified());
        Edit();
        QVERIFY(form->Document().Save());
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].contains(QStringLiteral("now saved as UTF-8")), qPrintable(messages[1]));
        // The file's own CR LF, in UTF-8 without a mark.
        QCOMPARE(ReadBytes(path), QString(QStringLiteral("  ") + text).toUtf8());
        Edit();
        QVERIFY(form->Document().Save());
        QCOMPARE(messages.size(), 2);
    }

    void failingSaveKeepsTheTextUnsaved_data()
    {
        QTest::addColumn<bool>("folderRemoved"); // else Save As into a missing folder
        QTest::newRow("the file's folder is gone") << true;
        QTest::newRow("Save As into a missing folder") << false;
    }
    void failingSaveKeepsTheTextUnsaved()
    {
        QFETCH(bool, folderRemoved);
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("gone")));
        const QString path = dir.filePath(QStringLiteral("gone/kept.txt"));
        WriteFile(QStringLiteral("gone/kept.txt"), "kept");
        QVERIFY(form->Document().OpenFile(path, false));
        Edit();
        const QString edited = CrLf().Text();
        if (folderRemoved) {
            QVERIFY(QDir(dir.filePath(QStringLiteral("gone"))).removeRecursively());
            QVERIFY(!form->Document().Save());
        } else {
            dialogAnswer = dir.filePath(QStringLiteral("nowhere/kept.txt"));
            QVERIFY(!form->Document().SaveAs());
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("kept.txt")), qPrintable(messages[0]));
        QCOMPARE(CrLf().Text(), edited);
        QVERIFY(form->Document().Modified());
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("kept.txt"), true));
        QCOMPARE(form->Document().Path(), path);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nowhere/kept.txt"))));
    }

    // Saving onto a folder says so in our own words, and leaves it alone.
    void saveOntoAFolderIsRefused()
    {
        const QString folder = dir.filePath(QStringLiteral("a folder.txt"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a folder.txt")));
        Edit();
        dialogAnswer = folder;
        QVERIFY(!form->Document().SaveAs());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("it is a folder, not a file. Nothing was saved.")),
                 qPrintable(messages[0]));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(form->Document().Modified());
        QCOMPARE(form->Document().Path(), QString());
    }

    // What each file dialog is asked: its kind, caption, filter and the
    // name it suggests.
    void fileDialogsAreAskedWithTheRightNames_data()
    {
        QTest::addColumn<QString>("command"); // "open", "save as", "pdf"
        QTest::addColumn<QString>("file");    // the file opened before, or none
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suggested"); // in the test's folder; empty: the documents folder
        QTest::addColumn<bool>("newAfterFile");   // New after the file was opened
        const int open = int(FileDialogRequest::Kind::Open), save = int(FileDialogRequest::Kind::Save);
        const QString text = QStringLiteral("Text files (*.txt);;All files (*)");
        const QString pdf = QStringLiteral("PDF files (*.pdf)");
        QTest::newRow("Open, no file") << "open" << "" << open << "Open a text file" << text << "" << false;
        QTest::newRow("Open after a file") << "open" << "notes.txt" << open << "Open a text file" << text << "notes.txt" << false;
        QTest::newRow("Save As, a new text") << "save as" << "" << save << "Save the text as" << text << "" << false;
        QTest::newRow("Save As after a file") << "save as" << "notes.v2.txt" << save << "Save the text as" << text
                                              << "notes.v2.txt" << false;
        QTest::newRow("PDF, two dots") << "pdf" << "notes.v2.txt" << save << "Save the printed pages as a PDF file"
                                       << pdf << "notes.v2.pdf" << false;
        QTest::newRow("PDF, no suffix") << "pdf" << "notes" << save << "Save the printed pages as a PDF file" << pdf
                                        << "notes.pdf" << false;
        QTest::newRow("PDF, a dot file") << "pdf" << ".notes" << save << "Save the printed pages as a PDF file" << pdf
                                         << ".notes.pdf" << false;
        QTest::newRow("PDF, a new text") << "pdf" << "" << save << "Save the printed pages as a PDF file" << pdf
                                         << "" << false;
        // A text without a file after one: the folder of that file, not the
        // folder the program was started in.
        QTest::newRow("Open, New after a file") << "open" << "notes.txt" << open << "Open a text file" << text << "."
                                                << true;
        QTest::newRow("Save As, New after a file") << "save as" << "notes.txt" << save << "Save the text as" << text
                                                   << "." << true;
    }

    void fileDialogsAreAskedWithTheRightNames()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, filter);
        QFETCH(QString, suggested);
        QFETCH(bool, newAfterFile);
        if (!file.isEmpty())
            QVERIFY(form->Document().OpenFile(WriteFile(file, "x"), false));
        if (newAfterFile)
            QVERIFY(form->Document().New());
        dialogAnswer.clear(); // Cancel
        if (command == QLatin1String("open"))
            form->Document().Open();
        else if (command == QLatin1String("save as"))
            form->Document().SaveAs();
        else
            form->Document().SaveAsPdf();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(int(dialogs[0].kind), kind);
        QCOMPARE(dialogs[0].caption, caption);
        QCOMPARE(dialogs[0].filter, filter);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString firstFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        QCOMPARE(dialogs[0].suggestedPath, suggested.isEmpty() ? firstFolder : QDir::cleanPath(dir.filePath(suggested)));
    }

    // The save dialogs add the extension of their first filter to a name
    // without one, in the dialog itself, so that it asks before replacing
    // that file.
    void saveDialogsAddTheExtension_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("Save As, no extension") << false << "plain" << "plain.txt";
        QTest::newRow("Save As, an extension of its own") << false << "plain.md" << "plain.md";
        QTest::newRow("PDF, no extension") << true << "pages" << "pages.pdf";
    }
    void saveDialogsAddTheExtension()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // A folder of the row's own: the dialog's completer offers no other name.
        QTemporaryDir folder;
        form->clearButton->Click();
        Memo().SetText(QStringLiteral("x"));
        AnswerFileDialogs({}); // the real dialog, answered as a user would
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            dialog->setDirectory(folder.path());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        answer.start(20);
        const bool saved = pdf ? form->Document().SaveAsPdf() : form->Document().SaveAs();
        AnswerFileDialogs([this](const FileDialogRequest& request) {
            dialogs << request;
            return dialogAnswer;
        });
        QVERIFY(saved);
        QVERIFY2(QFileInfo(folder.filePath(written)).isFile(), qPrintable(QDir(folder.path()).entryList().join(u' ')));
        if (written != typed)
            QVERIFY(!QFile::exists(folder.filePath(typed)));
        if (!pdf)
            QCOMPARE(form->Document().Path(), folder.filePath(written));
    }

    // The five file commands lead the text area's context menu, with their
    // shortcuts shown; Qt's own entries follow.
    void fileCommandsLeadTheContextMenu()
    {
        ShowActive();
        QStringList shown;
        QTimer::singleShot(0, this, [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                shown << (action->isSeparator() ? QStringLiteral("-")
                                                : action->text() + u'|' + action->shortcut().toString());
            menu->close();
        });
        QWidget* viewport = Memo().QtView().viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(viewport, &event);
        QVERIFY2(shown.size() > 5, qPrintable(shown.join(u',')));
        QCOMPARE(shown.mid(0, 5), QStringList({QStringLiteral("&New|Ctrl+N"), QStringLiteral("&Open\u2026|Ctrl+O"),
                                               QStringLiteral("&Save|Ctrl+S"),
                                               QStringLiteral("Save &As\u2026|Ctrl+Shift+S"),
                                               QStringLiteral("Save as &PDF\u2026|")}));
    }

    // ---- the question before changed text is lost ---------------------------------------

    void closeAsksWhenTheTextChanged_data()
    {
        QTest::addColumn<QString>("change");      // "none", "edit", "empty", "klip"
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<int>("answer");          // SaveAnswer
        QTest::addColumn<QString>("saveDialog");  // what Save's dialog answers: a name, "" or "bad"
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("onDisk");   // the file afterwards
        const int save = int(SaveAnswer::Save), discard = int(SaveAnswer::Discard),
                  cancel = int(SaveAnswer::Cancel);
        QTest::newRow("start-up text") << "none" << false << cancel << "" << false << true << QByteArray();
        QTest::newRow("opened, unchanged") << "none" << true << cancel << "" << false << true << QByteArray("old");
        QTest::newRow("new text emptied by AGREE") << "empty" << false << cancel << "" << false << true << QByteArray();
        QTest::newRow("new text, changed, undone") << "undone" << false << cancel << "" << false << true << QByteArray();
        QTest::newRow("file, changed, undone") << "undone" << true << cancel << "" << false << true << QByteArray("old");
        QTest::newRow("file, changed to empty") << "empty" << true << cancel << "" << true << false << QByteArray("old");
        QTest::newRow("file, changed, then Klip!") << "klip" << true << cancel << "" << true << false << QByteArray("old");
        QTest::newRow("new text, changed, then Klip!") << "klip" << false << cancel << "" << true << false << QByteArray();
        QTest::newRow("Cancel") << "edit" << true << cancel << "" << true << false << QByteArray("old");
        QTest::newRow("Discard") << "edit" << true << discard << "" << true << true << QByteArray("old");
        QTest::newRow("Save") << "edit" << true << save << "" << true << true << QByteArray("  old");
        QTest::newRow("Save, new text, named") << "edit" << false << save << "named.txt" << true << true
                                               << QByteArray();
        QTest::newRow("Save, new text, dialog cancelled") << "edit" << false << save << "" << true << false
                                                          << QByteArray();
        QTest::newRow("Save fails") << "edit" << false << save << "bad" << true << false << QByteArray();
    }
    void closeAsksWhenTheTextChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, hasFile);
        QFETCH(int, answer);
        QFETCH(QString, saveDialog);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(QByteArray, onDisk);
        const QString path = WriteFile(QStringLiteral("close.txt"), "old");
        if (hasFile)
            QVERIFY(form->Document().OpenFile(path, false));
        if (change == QLatin1String("edit"))
            Edit();
        else if (change == QLatin1String("undone")) {
            Edit();
            form->Key("btKa")->Click();
            Memo().Undo();
        } else if (change == QLatin1String("empty"))
            form->clearButton->Click();
        else if (change == QLatin1String("klip")) {
            Edit();
            form->klipButton->Click();
            messages.clear();
        }
        const QString text = CrLf().Text();
        questionAnswer = SaveAnswer(answer);
        if (saveDialog == QLatin1String("bad"))
            dialogAnswer = dir.filePath(QStringLiteral("nowhere/x.txt"));
        else if (!saveDialog.isEmpty())
            dialogAnswer = dir.filePath(saveDialog);
        form->ShowDesigned();

        QCOMPARE(form->close(), closed);
        QCOMPARE(questions.size(), asked ? 1 : 0);
        QCOMPARE(form->isVisible(), !closed);
        QCOMPARE(CrLf().Text(), text);
        if (hasFile)
            QCOMPARE(ReadBytes(path), onDisk);
        if (!saveDialog.isEmpty() && saveDialog != QLatin1String("bad"))
            QCOMPARE(ReadBytes(dialogAnswer),
                     ToStandardUnicode(text).text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8());
        QCOMPARE(messages.size(), saveDialog == QLatin1String("bad") ? 1 : 0);
        if (!closed)
            QVERIFY2(form->ShownTitle().startsWith(u'*'), qPrintable(form->ShownTitle()));
    }

    // Open and a dropped file ask the same question before they replace
    // changed text; Cancel leaves everything as it was.
    void openAndDropAskBeforeReplacingChangedText_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Open, Cancel") << false << int(SaveAnswer::Cancel) << false;
        QTest::newRow("Open, Discard") << false << int(SaveAnswer::Discard) << true;
        QTest::newRow("drop, Cancel") << true << int(SaveAnswer::Cancel) << false;
        QTest::newRow("drop, Discard") << true << int(SaveAnswer::Discard) << true;
    }
    void openAndDropAskBeforeReplacingChangedText()
    {
        QFETCH(bool, drop);
        QFETCH(int, answer);
        QFETCH(bool, opened);
        const QString path = WriteFile(QStringLiteral("next.txt"), "next");
        ShowActive();
        Edit();
        const QString changed = CrLf().Text();
        questionAnswer = SaveAnswer(answer);
        dialogAnswer = path;
        if (drop)
            Drop(path);
        else
            Shortcut(Qt::Key_O);
        QCOMPARE(questions.size(), 1);
        // Open asks for a file only once the text may go.
        QCOMPARE(dialogs.size(), !drop && opened ? 1 : 0);
        QCOMPARE(CrLf().Text(), opened ? QStringLiteral("next") : changed);
        QCOMPARE(form->ShownTitle(), opened ? TitleFor(QStringLiteral("next.txt"), false) : kChangedNewTitle);
    }

    // Discard at the question gives the text up only for what replaces it:
    // when the file then fails to open, the text keeps its mark, its name
    // and its question.
    void discardThenAFailedOpenKeepsTheMark_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("hasFile");
        QTest::newRow("Open, a file's text") << false << true;
        QTest::newRow("Open, a new text") << false << false;
        QTest::newRow("drop, a file's text") << true << true;
    }
    void discardThenAFailedOpenKeepsTheMark()
    {
        QFETCH(bool, drop);
        QFETCH(bool, hasFile);
        const QString kept = WriteFile(QStringLiteral("kept.txt"), "kept");
        const QString broken = WriteFile(QStringLiteral("broken.txt"), QByteArray("\x00\x00", 2));
        if (hasFile)
            QVERIFY(form->Document().OpenFile(kept, false));
        ShowActive();
        Edit();
        const QString changed = CrLf().Text();
        const QString title = form->ShownTitle();
        QVERIFY(title.startsWith(u'*'));

        questionAnswer = SaveAnswer::Discard;
        dialogAnswer = broken;
        if (drop)
            Drop(broken);
        else
            Shortcut(Qt::Key_O);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(CrLf().Text(), changed);
        QCOMPARE(form->ShownTitle(), title);
        QCOMPARE(form->Document().Path(), hasFile ? kept : QString());

        questionAnswer = SaveAnswer::Cancel;
        QVERIFY(!form->close());
        QCOMPARE(questions.size(), 2);
    }

    // Undo back to the text last opened or saved takes the mark away; redo
    // and a new change bring it back.
    void undoBackToTheSavedTextClearsTheMark()
    {
        const QString path = WriteFile(QStringLiteral("undo.txt"), "ab");
        QVERIFY(form->Document().OpenFile(path, false));
        form->Key("btKa")->Click();
        form->Key("btGa")->Click();
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("undo.txt"), true));
        QVERIFY(form->isWindowModified());
        Memo().Undo();
        QCOMPARE(CrLf().Text(), QStringLiteral("ab"));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("undo.txt"), false));
        QVERIFY(!form->isWindowModified());
        Memo().Redo();
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("undo.txt"), true));

        // Saved in the middle of typing: undo goes back to what was saved.
        dialogAnswer.clear();
        QVERIFY(form->Document().Save());
        form->Key("btBa")->Click();
        QVERIFY(form->Document().Modified());
        Memo().Undo();
        QVERIFY(!form->Document().Modified());
        // In standard Unicode: KA as HA.
        QCOMPARE(ReadBytes(path), ToStandardUnicode(CrLf().Text()).text.toUtf8());
    }

    // An unchanged text goes without a question; dropped text that is not
    // a file is still inserted as text.
    void dropOpensUnchangedTextWithoutAQuestion()
    {
        const QString path = WriteFile(QStringLiteral("dropped.txt"), "dropped\n");
        ShowActive();
        Drop(path);
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());
        QCOMPARE(CrLf().SelectionStart(), qsizetype(0));
        QVERIFY(questions.isEmpty());
        QCOMPARE(CrLf().Text(), QStringLiteral("dropped\r\n"));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("dropped.txt"), false));
    }

    // The text area declines only a drag of files: dragged text still goes in
    // where it is dropped, and files copied in a file manager still paste as
    // their text.
    void textAreaDeclinesOnlyDraggedFiles()
    {
        ShowActive();
        Memo().SetText(QString());
        QMimeData text;
        text.setText(QStringLiteral("dragged"));
        QWidget* viewport = Memo().QtView().viewport();
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        QCoreApplication::processEvents();
        QCOMPARE(CrLf().Text(), QStringLiteral("dragged"));

        auto* copied = new QMimeData;
        const QString path = WriteFile(QStringLiteral("copied.txt"), "copied\n");
        copied->setUrls({QUrl::fromLocalFile(path)});
        copied->setText(path);
        QApplication::clipboard()->setMimeData(copied);
        QVERIFY(Memo().QtView().canPaste());
        QVERIFY(questions.isEmpty());
    }

    // Several files dropped at once: the first opens, one message names the
    // others, and they stay as they are.
    void severalDroppedFilesOpenTheFirstAndNameTheOthers()
    {
        const QString first = WriteFile(QStringLiteral("first.txt"), "first");
        const QString second = WriteFile(QStringLiteral("second.txt"), "second");
        const QString third = WriteFile(QStringLiteral("third notes.txt"), "third");
        ShowActive();
        Drop({first, second, third});
        QCOMPARE(CrLf().Text(), QStringLiteral("first"));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("first.txt"), false));
        QCOMPARE(messages, QStringList{QStringLiteral("One file opens at a time. Not opened: second.txt, third notes.txt.")});
        QCOMPARE(ReadBytes(second), QByteArray("second"));
        QCOMPARE(ReadBytes(third), QByteArray("third"));
    }

    // ---- New ----------------------------------------------------------------------------

    // New asks as closing would, then leaves an empty text with no file,
    // "Untitled" in the title and nothing to undo; the next Save asks for a
    // name. Cancel, or a save that does not happen, keeps everything.
    void newStartsAnUntitledText_data()
    {
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer"); // SaveAnswer
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("renewed");
        QTest::addColumn<QByteArray>("onDisk");
        const int save = int(SaveAnswer::Save), discard = int(SaveAnswer::Discard),
                  cancel = int(SaveAnswer::Cancel);
        QTest::newRow("start-up text") << false << false << cancel << false << true << QByteArray();
        QTest::newRow("file, unchanged") << true << false << cancel << false << true << QByteArray("old");
        QTest::newRow("file, changed, Cancel") << true << true << cancel << true << false << QByteArray("old");
        QTest::newRow("file, changed, Discard") << true << true << discard << true << true << QByteArray("old");
        QTest::newRow("file, changed, Save") << true << true << save << true << true << QByteArray("  old");
        QTest::newRow("new text, changed, Discard") << false << true << discard << true << true << QByteArray();
    }
    void newStartsAnUntitledText()
    {
        QFETCH(bool, hasFile);
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, renewed);
        QFETCH(QByteArray, onDisk);
        const QString path = WriteFile(QStringLiteral("old.txt"), "old");
        if (hasFile)
            QVERIFY(form->Document().OpenFile(path, false));
        if (changed)
            Edit();
        ShowActive();
        form->spaceButton->setFocus();
        const QString before = CrLf().Text();
        const QString title = form->ShownTitle();
        questionAnswer = SaveAnswer(answer);
        Shortcut(Qt::Key_N);

        QCOMPARE(questions.size(), asked ? 1 : 0);
        if (hasFile)
            QCOMPARE(ReadBytes(path), onDisk);
        if (!renewed) {
            QCOMPARE(CrLf().Text(), before);
            QCOMPARE(form->ShownTitle(), title);
            return;
        }
        QCOMPARE(CrLf().Text(), QString());
        QCOMPARE(form->Document().Path(), QString());
        QVERIFY(!form->Document().Modified());
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("Untitled"), false));
        QVERIFY(!Memo().CanUndo());
        // Nothing to agree to; the keys type into the new text.
        QCOMPARE(form->clearButton->text(), QStringLiteral("CLEAR"));
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());

        // Empty, it goes without a question; typed, it is an untitled change
        // whose Save asks for a name and leaves the old file alone.
        const qsizetype askedBefore = questions.size();
        QVERIFY(form->Document().MaybeSave());
        QCOMPARE(questions.size(), askedBefore);
        form->Key("btKa")->Click();
        QCOMPARE(form->ShownTitle(), kChangedNewTitle);
        dialogs.clear();
        dialogAnswer = dir.filePath(QStringLiteral("new.txt"));
        Shortcut(Qt::Key_S);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].kind, FileDialogRequest::Kind::Save);
        // Saved in standard Unicode: the composing font's KA as HA.
        QCOMPARE(ReadBytes(dialogAnswer), ToStandardUnicode(CrLf().Text()).text.toUtf8());
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("new.txt"), false));
        if (hasFile)
            QCOMPARE(ReadBytes(path), onDisk);
    }

    // CLEAR empties the text and keeps its file: the title goes on naming
    // it, so a Save after CLEAR overwrites that file, as the title shows.
    void clearKeepsTheFileInTheTitle()
    {
        const QString path = WriteFile(QStringLiteral("lf.txt"), "ab\n");
        QVERIFY(form->Document().OpenFile(path, false));
        form->clearButton->Click();
        QCOMPARE(CrLf().Text(), QString());
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("lf.txt"), true));
        Memo().TypeText(QStringLiteral("catatan baru"));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("lf.txt"), true));
        QVERIFY(form->Document().Save());
        QVERIFY(dialogs.isEmpty());
        QCOMPARE(ReadBytes(path), QByteArray("catatan baru"));
    }

    // ---- `mirong FILE` -----------------------------------------------------------------

    void commandLineFileReplacesTheStartupText()
    {
        const auto plain = MakeStartedWindow();
        const QString path = WriteFile(QStringLiteral("start.txt"), "from the file\n");
        ScopedArguments arguments({path});
        form = MakeStartedWindow();
        QCOMPARE(CrLf().Text(), QStringLiteral("from the file\r\n"));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("start.txt"), false));
        QCOMPARE(form->clearButton->text(), QStringLiteral("CLEAR"));
        QCOMPARE(Memo().TextFont().family, plain->textArea->TextFont().family);
        QCOMPARE(Memo().FontPoints(), plain->textArea->FontPoints());
        for (const ComponentLayout& row : kComponentLayout) {
            KeyButton* button = KeyByName(*form, row.id.Name());
            if (!button || button == form->clearButton)
                continue;
            QCOMPARE(button->text(), KeyByName(*plain, row.id.Name())->text());
            QCOMPARE(button->DesignedFont().family, KeyByName(*plain, row.id.Name())->DesignedFont().family);
        }
        QVERIFY(!form->Document().Modified());
        QVERIFY(messages.isEmpty());

        // The caret waits at the start of the text, and typing goes there.
        ShowActive();
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());
        QCOMPARE(CrLf().SelectionStart(), qsizetype(0));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("horas "));
        QCOMPARE(CrLf().Text(), QStringLiteral("horas from the file\r\n"));
        QCOMPARE(form->ShownTitle(), TitleFor(QStringLiteral("start.txt"), true));
    }

    void commandLineFileThatFailsLeavesTheStartupText()
    {
        const auto plain = MakeStartedWindow();
        const QString path = WriteFile(QStringLiteral("broken.txt"), QByteArray("\xFF\xFF\xFF"));
        ScopedArguments arguments({path});
        form = MakeStartedWindow();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("broken.txt")), qPrintable(messages[0]));
        QCOMPARE(CrLf().Text(), CrLfTextArea(*plain->textArea).Text());
        QCOMPARE(form->ShownTitle(), kDesignedTitle);
        QCOMPARE(form->clearButton->text(), QStringLiteral("AGREE"));
        // Without a file's text the notice's AGREE keeps the focus.
        ShowActive();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->clearButton));
    }

    // ---- Save as PDF ---------------------------------------------------------------

    // The same pages as Print at the same resolution: every word on the
    // same page at the same place, page breaks included.
    void saveAsPdfWritesThePagesPrintWould()
    {
        ChooseFontThroughButton(*form, kFamily, 16);
        QStringList lines;
        for (int i = 1; i <= 130; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        Memo().SetText(lines.join(QStringLiteral("\r\n")));

        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        PrintToPdf(printed, kPdfDotsPerInch);
        form->printButton->Click();
        PrintToPdf(QString(), 0);

        const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
        form->Document().MarkKept();
        dialogAnswer = saved;
        QVERIFY(form->Document().SaveAsPdf());
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].kind, FileDialogRequest::Kind::Save);

        const int pages = pdfcheck::PageCount(printed);
        QVERIFY2(pages > 1, "the text should fill more than one page");
        QCOMPARE(pdfcheck::PageCount(saved), pages);
        const std::vector<pdfcheck::Word> expected = pdfcheck::Words(printed);
        const std::vector<pdfcheck::Word> actual = pdfcheck::Words(saved);
        QCOMPARE(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QByteArray where = QStringLiteral("word %1 (%2)").arg(i).arg(expected[i].text).toUtf8();
            QVERIFY2(actual[i].page == expected[i].page && actual[i].text == expected[i].text, where);
            QVERIFY2(std::abs(actual[i].xMin - expected[i].xMin) < 0.01, where);
            QVERIFY2(std::abs(actual[i].yMin - expected[i].yMin) < 0.01, where);
        }
        QVERIFY(messages.isEmpty());
        QVERIFY(!form->Document().Modified()); // a PDF is no save of the text, but changes nothing
    }

    void saveAsPdfFailureOrCancelWritesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("messageCount");
        QTest::newRow("cancelled") << QString() << 0;
        QTest::newRow("missing folder") << QStringLiteral("nowhere/out.pdf") << 1;
    }
    void saveAsPdfFailureOrCancelWritesNothing()
    {
        QFETCH(QString, answer);
        QFETCH(int, messageCount);
        dialogAnswer = answer.isEmpty() ? QString() : dir.filePath(answer);
        QVERIFY(!form->Document().SaveAsPdf());
        QCOMPARE(messages.size(), messageCount);
        if (messageCount)
            QVERIFY2(messages[0].contains(QStringLiteral("out.pdf")), qPrintable(messages[0]));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
