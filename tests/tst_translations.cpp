// The window as a user with LANG=id_ID.UTF-8 sees it: our menus, the question
// before changed text is lost and the descriptions in Indonesian, the designed
// texts as they are.

#include "commands/documentmessages.h"
#include "platform/savequestion.h"
#include "platform/translations.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestTranslations : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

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
        QWidget* viewport = form->TntMemo1->QtView().viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(viewport, &event);
        return shown;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QLocale::system().language(), QLocale::Indonesian);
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
        QCOMPARE(AskSaveChanges(Translated("Document", kSaveChangesQuestion)), TSaveAnswer::Cancel);
        QCOMPARE(question, QStringLiteral("Teks sudah berubah sejak terakhir disimpan. Simpan sebelum hilang?"));
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("&Jangan simpan"), QStringLiteral("&Simpan"),
                                       QStringLiteral("Batal")}));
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
        QCOMPARE(AskRestore(QStringLiteral("?")), TRestoreAnswer::Discard);
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("&Hapus teks itu"), QStringLiteral("&Pulihkan")}));
    }

    void descriptionsAreIndonesianAndCaptionsAsDesigned()
    {
        QCOMPARE(form->btKlip->accessibleDescription(), QStringLiteral("Menyalin seluruh teks ke papan klip"));
        QVERIFY2(form->btKa->accessibleDescription().endsWith(QStringLiteral("Mode Batak: K")),
                 qPrintable(form->btKa->accessibleDescription()));
        QCOMPARE(form->Button4->Caption(), QStringLiteral("Mode: A"));
        QCOMPARE(form->btKlip->Caption(), QStringLiteral("Klip!"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
