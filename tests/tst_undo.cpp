// The undo history of the text area on the started window: every command,
// key and typed change comes back with Ctrl+Z and again with either redo key;
// typing runs into one step, CLEAR and paste stand alone; start-up leaves
// nothing to undo; the context menu's Undo and Redo follow the history.

#include "crlftextarea.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <functional>

namespace {
const QString kKa = Units({0x1BF4}); // KA under the composing font
const QString kBa = Units({0x1BC5});
const QString kHa = Units({0x1BC2});
const QString kKaU = Units({0x1C00}); // KA joined with vowel sign U
const QString kCrLf = QStringLiteral("\r\n");
const QString kText = kBa + kHa + kCrLf + QStringLiteral("ab");
} // namespace

class TestUndo : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    QStringList messages;

    TextArea& Memo() { return *form->textArea; }
    // The text area's text and positions as the cases are written: CR LF.
    CrLfTextArea CrLf() { return CrLfTextArea(Memo()); }
    TextAreaEditor& View() { return Memo().QtView(); }

    // A text of the user's own: written, then the history forgotten.
    void Start(const QString& text, qsizetype anchor, qsizetype caret)
    {
        Memo().SetText(text);
        Memo().ClearUndo();
        QTextCursor cursor(View().document());
        const CrLfTextArea crlf(Memo());
        cursor.setPosition(static_cast<int>(crlf.FromCrLf(anchor)));
        cursor.setPosition(static_cast<int>(crlf.FromCrLf(caret)), QTextCursor::KeepAnchor);
        View().setTextCursor(cursor);
        Memo().SetFocus();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&View(), key, modifiers);
    }
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }

    // The context menu Qt's editor shows, without showing it.
    QAction* MenuAction(QMenu& menu, const char* name)
    {
        for (QAction* action : menu.actions()) {
            if (action->objectName() == QLatin1String(name))
                return action;
        }
        return nullptr;
    }

    void Act(const QString& action)
    {
        if (action == QLatin1String("type")) {
            QTest::keyClicks(&View(), QStringLiteral("xy"));
        } else if (action == QLatin1String("Return")) {
            Press(Qt::Key_Return);
        } else if (action == QLatin1String("Backspace")) {
            Press(Qt::Key_Backspace);
        } else if (action == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("p\r\nq"));
            Press(Qt::Key_V, Qt::ControlModifier);
        } else if (action == QLatin1String("cut")) {
            Press(Qt::Key_X, Qt::ControlModifier);
        } else if (action == QLatin1String("drop")) {
            QMimeData data;
            data.setText(QStringLiteral("dropped"));
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(View().viewport(), &enter);
            QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(View().viewport(), &move);
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(View().viewport(), &drop);
        } else if (action == QLatin1String("SetText")) {
            Memo().SetText(QStringLiteral("new"));
        } else {
            Key(*form, action).Click();
        }
    }

private slots:
    void init()
    {
        messages.clear();
        RecordMessages([this](const QString& text) { messages << text; });
        form = MakeStartedWindow();
    }

    void cleanup()
    {
        form.reset();
        RecordMessages({});
    }

    void startUpLeavesNothingToUndo()
    {
        const QString startText = CrLf().Text();
        QVERIFY(!startText.isEmpty());
        QVERIFY(!Memo().CanUndo());
        QVERIFY(!Memo().CanRedo());
        std::unique_ptr<QMenu> menu(View().createStandardContextMenu());
        QVERIFY(!MenuAction(*menu, "edit-undo")->isEnabled());
        QVERIFY(!MenuAction(*menu, "edit-redo")->isEnabled());
        Memo().SetFocus();
        Undo();
        QCOMPARE(CrLf().Text(), startText);
    }

    // Each change, then undo, redo with both keys: the text before and after.
    void everyChangeIsUndone_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qsizetype>("anchor");
        QTest::addColumn<qsizetype>("caret");
        QTest::addColumn<QString>("after");

        QTest::newRow("a key") << "btKa" << qsizetype(1) << qsizetype(1) << kBa + kKa + kHa + kCrLf + "ab";
        QTest::newRow("a key over a selection") << "btKa" << qsizetype(6) << qsizetype(1) << kBa + kKa;
        QTest::newRow("vowel sign U joining BA") << "btPU" << qsizetype(1) << qsizetype(1)
                                                 << Units({0x1C13}) + kHa + kCrLf + "ab";
        QTest::newRow("Space") << "btSpasi" << qsizetype(5) << qsizetype(2) << kBa + kHa + "  " + kCrLf + "ab";
        QTest::newRow("ENTER") << "btEnter" << qsizetype(0) << qsizetype(0) << kText + kCrLf;
        QTest::newRow("AGREE") << "Button3" << qsizetype(3) << qsizetype(3) << QString();
        QTest::newRow("typed letters") << "type" << qsizetype(4) << qsizetype(4) << kBa + kHa + kCrLf + "xyab";
        QTest::newRow("typed over a selection") << "type" << qsizetype(0) << qsizetype(6) << QStringLiteral("xy");
        QTest::newRow("Return") << "Return" << qsizetype(1) << qsizetype(1) << kBa + kCrLf + kHa + kCrLf + "ab";
        QTest::newRow("Backspace") << "Backspace" << qsizetype(4) << qsizetype(4) << kBa + kHa + "ab";
        QTest::newRow("paste") << "paste" << qsizetype(2) << qsizetype(0) << "p" + kCrLf + "q" + kCrLf + "ab";
        QTest::newRow("cut") << "cut" << qsizetype(1) << qsizetype(5) << kBa + "b";
        QTest::newRow("drop") << "drop" << qsizetype(0) << qsizetype(0) << "dropped" + kText;
        QTest::newRow("the program's SetText") << "SetText" << qsizetype(6) << qsizetype(6) << QStringLiteral("new");
    }
    void everyChangeIsUndone()
    {
        QFETCH(QString, action);
        QFETCH(qsizetype, anchor);
        QFETCH(qsizetype, caret);
        QFETCH(QString, after);

        Start(kText, anchor, caret);
        Act(action);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(after));
        QVERIFY(Memo().CanUndo());
        Undo();
        QCOMPARE(Spelled(CrLf().Text()), Spelled(kText));
        QVERIFY(!Memo().CanUndo());
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(after));
        Undo();
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(after));
        QVERIFY(!Memo().CanRedo());
    }

    // The road that lost text: Klip! selects everything, the next key click
    // replaces it, and Ctrl+Z brings it all back.
    void klipThenAKeyThenUndo()
    {
        Start(kText, 2, 2);
        form->klipButton->Click();
        QCOMPARE(CrLf().SelectionLength(), CrLf().Text().size());
        form->Key("btKa")->Click();
        QCOMPARE(CrLf().Text(), kKa);
        Undo();
        QCOMPARE(CrLf().Text(), kText);
    }

    void clearThenUndoThenRedo()
    {
        Start(kText, 0, 0);
        form->clearButton->Click(); // AGREE
        Memo().SetText(kHa);
        form->clearButton->Click(); // CLEAR
        QCOMPARE(form->clearButton->text(), QStringLiteral("CLEAR"));
        QCOMPARE(CrLf().Text(), QString());
        Undo();
        QCOMPARE(CrLf().Text(), kHa);
        Undo();
        QCOMPARE(CrLf().Text(), QString());
        Undo();
        QCOMPARE(CrLf().Text(), kText);
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(CrLf().Text(), QString());
    }

    // Keys, typed letters and the composition run into one step; a paste, a
    // Return and CLEAR each stand alone and end the run.
    void typingRunsIntoOneStep()
    {
        Start(QString(), 0, 0);
        form->Key("btKa")->Click();
        form->Key("btPU")->Click();
        QTest::keyClicks(&View(), QStringLiteral("ab"));
        form->spaceButton->Click();
        QCOMPARE(CrLf().Text(), kKaU + "ab  ");
        QGuiApplication::clipboard()->setText(QStringLiteral("P"));
        Press(Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(&View(), QStringLiteral("cd"));
        Press(Qt::Key_Return);
        form->Key("btBa")->Click();
        form->Key("btHa")->Click();

        const QStringList expected = {kKaU + "ab  Pcd" + kCrLf, kKaU + "ab  Pcd", kKaU + "ab  P", kKaU + "ab  ",
                                      QString()};
        for (const QString& text : expected) {
            Undo();
            QCOMPARE(Spelled(CrLf().Text()), Spelled(text));
        }
        QVERIFY(!Memo().CanUndo());
    }

    // Moving the caret away ends the run: the next key is a step of its own.
    void aMovedCaretEndsTheRun()
    {
        Start(QString(), 0, 0);
        QTest::keyClicks(&View(), QStringLiteral("ab"));
        Press(Qt::Key_Left);
        QTest::keyClicks(&View(), QStringLiteral("c"));
        QCOMPARE(CrLf().Text(), QStringLiteral("acb"));
        Undo();
        QCOMPARE(CrLf().Text(), QStringLiteral("ab"));
        Undo();
        QCOMPARE(CrLf().Text(), QString());
    }

    // A new change after an undo drops what redo had.
    void aChangeAfterUndoDropsTheRedo()
    {
        Start(kText, 0, 0);
        form->enterButton->Click();
        Undo();
        QVERIFY(Memo().CanRedo());
        form->Key("btKa")->Click();
        QVERIFY(!Memo().CanRedo());
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(CrLf().Text(), kKa + kText);
    }

    // Qt's own Redo keys differ by platform; every one of them redoes here.
    void redoKeysOnThisPlatform()
    {
        const QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
        QVERIFY(!redoKeys.isEmpty());
        for (const QKeySequence& redo : redoKeys) {
            Start(kText, 0, 0);
            form->enterButton->Click();
            Undo();
            QCOMPARE(CrLf().Text(), kText);
            Press(redo[0].key(), redo[0].keyboardModifiers());
            QVERIFY2(CrLf().Text() == kText + kCrLf, qPrintable(redo.toString()));
        }
    }

    // The context menu's Undo and Redo are enabled exactly when there is a
    // step to take, and taking one from the menu ends the typing run.
    void contextMenuFollowsTheHistory()
    {
        Start(QString(), 0, 0);
        const auto enabled = [this] {
            std::unique_ptr<QMenu> menu(View().createStandardContextMenu());
            return std::pair(MenuAction(*menu, "edit-undo")->isEnabled(), MenuAction(*menu, "edit-redo")->isEnabled());
        };
        QCOMPARE(enabled(), std::pair(false, false));
        form->Key("btKa")->Click();
        QCOMPARE(enabled(), std::pair(true, false));
        Undo();
        QCOMPARE(enabled(), std::pair(false, true));
        Press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(enabled(), std::pair(true, false));

        // Undo chosen in the menu the text area shows on a right click.
        QTimer::singleShot(0, this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            MenuAction(*menu, "edit-undo")->trigger();
            menu->close();
        });
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(5, 5), View().viewport()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(View().viewport(), &right);
        QCOMPARE(CrLf().Text(), QString());
        QCOMPARE(enabled(), std::pair(false, true));
        // The key after it starts a step of its own instead of joining the one undone.
        form->Key("btBa")->Click();
        Undo();
        QCOMPARE(CrLf().Text(), QString());
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
