// The window as a user with LANG=id_ID.UTF-8 sees it: our menus, the question
// before changed text is lost and the descriptions in Indonesian, the designed
// texts as they are; Qt's own dialogs in Indonesian through our translation,
// and in a language Qt translates itself through Qt's.

#include "core/texts/documenttexts.h"
#include "qt/accessiblekeys.h"
#include "qt/coretexts.h"
#include "qt/filedialogs.h"
#include "qt/fontdialog.h"
#include "qt/messagebox.h"
#include "qt/savequestion.h"
#include "qt/translations.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <set>

namespace {
// Installed before every other translator, so asked last: it records each
// text that no translator had, as "context | text | disambiguation".
class UntranslatedTexts : public QTranslator {
public:
    bool recording = false;
    mutable std::set<QString> texts;

    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        if (recording && source && *source)
            texts.insert(QStringLiteral("%1 | %2 | %3")
                             .arg(QLatin1String(context), QString::fromUtf8(source),
                                  QString::fromUtf8(disambiguation ? disambiguation : "")));
        return {};
    }
    bool isEmpty() const override { return false; }
};

// Every text a widget and its children show: captions, labels, titles,
// tooltips, list entries.
QStringList ShownTexts(const QWidget& top)
{
    QStringList shown{top.windowTitle()};
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        shown << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            shown << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            shown << button->text();
    }
    shown.removeAll(QString());
    return shown;
}
} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    UntranslatedTexts untranslated;

    // Runs `open`, which shows a modal dialog of Qt's; reads what it shows
    // once it has painted, and closes it.
    QStringList ShownByDialog(const std::function<void()>& open)
    {
        QStringList shown;
        bool seen = false;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || seen)
                return;
            seen = true;
            user.stop();
            // Let the file list fill in and paint, as a user would see it.
            QTest::qWait(300);
            shown = ShownTexts(*dialog);
            dialog->reject();
        });
        user.start(20);
        untranslated.texts.clear();
        untranslated.recording = true;
        open();
        untranslated.recording = false;
        if (!seen)
            shown << QStringLiteral("(no dialog showed)");
        return shown;
    }

    // The texts of the text area's context menu ("-" for a separator), and
    // those of the submenu named `submenu`.
    QStringList ContextMenuTexts(const QString& submenu, QStringList& subTexts)
    {
        QStringList shown;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
                if (action->text() == submenu && action->menu()) {
                    for (QAction* item : action->menu()->actions())
                        subTexts << item->text();
                }
            }
            menu->close();
        });
        QWidget* viewport = form->textArea->QtView().viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(viewport, &event);
        return shown;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QLocale::system().language(), QLocale::Indonesian);
        QCoreApplication::installTranslator(&untranslated);
        InstallTranslations(QLocale::system());
        form = MakeStartedWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void contextMenuIsIndonesian()
    {
        QStringList styles;
        const QStringList shown = ContextMenuTexts(QStringLiteral("Ketik Batak"), styles);
        QVERIFY2(shown.size() > 8, qPrintable(shown.join(u',')));
        QCOMPARE(shown.mid(0, 5), QStringList({QStringLiteral("&Baru"), QStringLiteral("&Buka\u2026"), QStringLiteral("&Simpan"),
                                               QStringLiteral("Simpan &Sebagai\u2026"),
                                               QStringLiteral("Simpan sebagai &PDF\u2026")}));
        // Qt's editing entries, which our translation carries for Qt.
        QVERIFY2(shown.contains(QStringLiteral("&Tempel\tCtrl+V")) || shown.contains(QStringLiteral("&Tempel")),
                 qPrintable(shown.join(u',')));
        QVERIFY2(shown.contains(QStringLiteral("Salin sebagai Unicode &standar")), qPrintable(shown.join(u',')));
        QVERIFY2(shown.contains(QStringLiteral("Perbaiki urutan tanda Batak")), qPrintable(shown.join(u',')));
        QCOMPARE(styles, QStringList({QStringLiteral("Tombol seperti pada papan ketik"),
                                      QStringLiteral("Fonetik: Toba"), QStringLiteral("Fonetik: Mandailing"),
                                      QStringLiteral("Fonetik: Karo"), QStringLiteral("Fonetik: Simalungun"),
                                      QStringLiteral("Fonetik: Pakpak")}));
        for (const QString& text : shown)
            QVERIFY2(!text.startsWith(QStringLiteral("Save")) && !text.startsWith(QStringLiteral("Copy")),
                     qPrintable(text));
    }

    // The real question box, read while it shows and then cancelled.
    void saveQuestionIsIndonesian()
    {
        QString question;
        QStringList buttons;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            question = box->text();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->reject();
        });
        QCOMPARE(AskSaveChanges(Translated(kSaveChangesQuestion)), SaveAnswer::Cancel);
        QCOMPARE(question, QStringLiteral("Teks sudah berubah sejak terakhir disimpan. Simpan sebelum hilang?"));
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("&Jangan simpan"), QStringLiteral("&Simpan"),
                                       QStringLiteral("Batal")}));
    }

    // Qt's own dialogs, which Qt does not translate into Indonesian: every
    // text they ask for is in our translation.
    void qtDialogsAreIndonesian_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("expected"); // a text the dialog shows in Indonesian
        QTest::newRow("Open") << 0 << QStringLiteral("Buka");
        QTest::newRow("Save As") << 1 << QStringLiteral("Simpan");
        QTest::newRow("font") << 2 << QStringLiteral("Ukuran");
        QTest::newRow("yes or no") << 3 << QStringLiteral("Ya");
    }
    void qtDialogsAreIndonesian()
    {
        QFETCH(int, dialog);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("catatan.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const auto fileDialog = [&](FileDialogRequest::Kind kind) {
            return [&folder, kind] {
                AskFilePath({kind, QStringLiteral("x"), folder.path(), Translated(kTextFileFilter),
                             QStringLiteral("txt")});
            };
        };
        const std::function<void()> open[] = {
            fileDialog(FileDialogRequest::Kind::Open),
            fileDialog(FileDialogRequest::Kind::Save),
            [this] { AskTextFont(form.get(), {form->textArea->TextFont().family, form->textArea->FontPoints()}); },
            [] { AskYesNo(QStringLiteral("?")); },
        };
        const QStringList shown = ShownByDialog(open[dialog]);
        // Each in full: a long list does not fit in one failure message.
        for (const QString& text : untranslated.texts)
            qInfo().noquote() << "not in Indonesian:" << text;
        QVERIFY(untranslated.texts.empty());
        QVERIFY2(std::any_of(shown.begin(), shown.end(),
                             [&](const QString& text) { return QString(text).remove(u'&') == expected; }),
                 qPrintable(shown.join(u',')));
    }

    // Every key's description and tooltip in Indonesian, under the composing
    // font and another: only Unicode's own names stay in English.
    void keyDescriptionsAreIndonesian()
    {
        untranslated.texts.clear();
        untranslated.recording = true;
        for (const QString& family : {QStringLiteral("Kelimantra FreeSerif Medium"), QStringLiteral("DejaVu Sans")})
            form->textArea->SetFontFamily(family);
        untranslated.recording = false;
        for (const QString& text : untranslated.texts)
            qInfo().noquote() << "not in Indonesian:" << text;
        QVERIFY(untranslated.texts.empty());
        QCOMPARE(CharacterDescription(0x1BF8), QStringLiteral("U+1BF8 (tanpa nama Unicode; tampil sebagai kotak berisi kodenya)"));
        QVERIFY2(form->Key("btRiak")->toolTip().startsWith(QStringLiteral("U+1BF9 (tanpa nama Unicode;")),
                 qPrintable(form->Key("btRiak")->toolTip()));
    }

    // Where Qt has a translation of its own, Qt's comes in: German, which
    // Debian's Qt translations carry, for the text area's menu.
    void qtsOwnTranslationComesIn()
    {
        QTranslator german;
        QVERIFY(german.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        const QString undo = german.translate("QWidgetTextControl", "&Undo");
        QVERIFY(!undo.isEmpty() && undo != QStringLiteral("&Undo"));
        InstallTranslations(QLocale(QLocale::German));
        QStringList unused;
        const QStringList shown = ContextMenuTexts(QString(), unused);
        InstallTranslations(QLocale::system());
        QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString& text) { return text.startsWith(undo); }),
                 qPrintable(shown.join(u',')));
    }

    // The question about a text left behind: its second button deletes the
    // text and says so, never "Jangan simpan".
    void restoreQuestionButtonsSayWhatTheyDo()
    {
        QStringList buttons;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("&Hapus teks itu"))
                    button->click();
            }
        });
        QCOMPARE(AskRestore(QStringLiteral("?")), RestoreAnswer::Discard);
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("&Hapus teks itu"), QStringLiteral("&Pulihkan")}));
    }

    void descriptionsAreIndonesianAndCaptionsAsDesigned()
    {
        QCOMPARE(form->klipButton->accessibleDescription(), QStringLiteral("Menyalin seluruh teks ke papan klip"));
        QVERIFY2(form->Key("btKa")->accessibleDescription().endsWith(QStringLiteral("Mode Batak: K")),
                 qPrintable(form->Key("btKa")->accessibleDescription()));
        QCOMPARE(form->modeButton->text(), QStringLiteral("Mode: A"));
        QCOMPARE(form->klipButton->text(), QStringLiteral("Klip!"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
