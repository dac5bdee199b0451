// What a screen reader learns about the buttons: every character key names
// its label and describes the character a click really writes, also after the
// text font changes; command buttons are named by their captions; the
// character names are Unicode's own.

#include "core/script/characternames.h"
#include "core/typing/typingmode.h"
#include "core/typing/uskeys.h"
#include "qt/accessiblekeys.h"
#include "qt/composingfontname.h"
#include "qt/fontdialog.h"
#include "qt/typingstyletext.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QFile>
#include <QHash>
#include <QTest>

namespace {
// Asks Qt for the interface a screen reader would query, so the tests see the spoken text and not
// the widget's own properties. A widget without an interface yields an empty string. Qt keeps the
// interface in its own cache, so the caller must not delete it.
QString Accessible(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

// The length is passed along because a string_view need not end in a null character.
QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Changes nothing by itself: the answer waits until a click on fontButton opens the question. The
// family is captured by value because the answer outlives this call, staying installed until the
// next answer or cleanup().
void AnswerFontDialogWith(const QString& family)
{
    AnswerFontDialog([family](const QFont&) -> std::optional<QFont> {
        QFont font(family);
        font.setPointSize(18);
        return font;
    });
}

// Stands for any font but the composing one: under it btKa is described as U+1BC2 and not as
// U+1BF4.
const QString kOtherFont = QStringLiteral("Noto Sans Batak");

// The physical key as a tooltip names it.
KeyboardKey KeyNamed(const QString& name)
{
    if (name == QStringLiteral("Comma"))
        return KeyboardKey::Comma;
    if (name == QStringLiteral("Period"))
        return KeyboardKey::Period;
    if (name == QStringLiteral("Grave accent"))
        return KeyboardKey::Grave;
    // Only a single digit or capital letter is looked up by its character, so "K" and "0" pass
    // while "k" falls through to None.
    if (name.size() == 1 && (name[0].isDigit() || (name[0] >= u'A' && name[0] <= u'Z')))
        return PhysicalKeyOfUsCharacter(name[0].unicode());
    // None marks a name the tooltips should not contain; everyWayATooltipNamesTypesItsKey fails on
    // it and prints the name.
    return KeyboardKey::None;
}
} // namespace

// Qt Test runs the private slots; one ending in _data supplies the rows for the slot of the same
// name without that ending. All tests work on the window in form, which init() builds anew.
class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;

private slots:
    // Runs before each data row, not just once per test function, so a font or typing mode chosen
    // in one row cannot leak into the next.
    void init()
    {
        form = MakeStartedWindow();
        // The start-up text holds composed syllables: keep it as it is.
        AnswerYesNo([](const QString&) { return false; });
    }
    // Runs after failed rows as well. The answers live in statics inside InstallAnswer and not in
    // this object, so without the empty ones they would outlast the test that installed them.
    void cleanup()
    {
        form.reset();
        AnswerFontDialog({});
        AnswerYesNo({});
    }

    // The rows come from the key table itself, so a key added there is tested without a change
    // here.
    void everyCharacterKeyTellsWhatItWrites_data()
    {
        QTest::addColumn<QString>("key");
        for (const KeyRow& row : kKeyTable)
            QTest::newRow(row.key.Name().data()) << Latin1(row.key.Name());
    }

    // The description must name the code point a click writes, under the
    // start-up font and under another one.
    void everyCharacterKeyTellsWhatItWrites()
    {
        QFETCH(QString, key);
        KeyButton* button = KeyByName(*form, key.toStdString());
        QVERIFY(button);
        for (const QString& font : {kComposingFontName, kOtherFont}) {
            // The dialog is used only when the font really differs, which leaves a window that
            // already has the composing font untouched on the first pass.
            if (font != form->textArea->TextFont().family) {
                AnswerFontDialogWith(font);
                form->fontButton->Click();
            }
            const QString description = Accessible(button, QAccessible::Description);
            // After the number comes either a capital, as in "U+1BC2 BATAK LETTER HA", or the
            // bracket of a note, as in "U+1BF4 (unassigned; ...".
            QVERIFY2(QRegularExpression(QStringLiteral("^U\\+[0-9A-F]{4} [A-Z(]")).match(description).hasMatch(),
                     qPrintable(description));
            QCOMPARE(button->toolTip(), description);

            // After PAKPAK WA, which has no composed form, even vowel sign U
            // under the composing font ends in its own code point.
            form->textArea->SetText(QString(QChar(0x1BCD)));
            // With the caret behind the one letter, the click appends, and the last character of
            // the text is what the key wrote.
            form->textArea->SetCaret(1);
            button->Click();
            const QString written = form->textArea->Text();
            // One letter before and one code unit added: a key that wrote nothing, or several
            // units, stops here before the last character is compared.
            QCOMPARE(written.size(), 2);
            // The first six characters are the number, such as "U+1BEE".
            QCOMPARE(description.left(6), Spelled(written.right(1)));
        }

        // The name ends with the caption without the character, the separator and the blanks.
        QString caption = button->text();
        // The text still holds what the last pass wrote, and the button still shows its caption
        // for that same font, so the character removed is the one the caption contains.
        caption.remove(form->textArea->Text().right(1));
        const QString name = Accessible(button, QAccessible::Name);
        const QString label = caption.remove(u'/').remove(u'=').trimmed();
        // The separator takes two characters, so more than four beyond the label means at least
        // three characters of description before it. "letter HA, Ka" has 13, well over the 2 + 4
        // needed for the label "Ka".
        QVERIFY2(name.endsWith(QStringLiteral(", ") + label) && name.size() > label.size() + 4, qPrintable(name));
    }

    // What the key writes in words, then its label.
    void keyNamesSayWhatTheKeyWrites_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("name");
        QTest::newRow("letter") << "btBa" << kComposingFontName << "letter BA, Ba";
        QTest::newRow("vowel sign") << "btPU" << kComposingFontName << "vowel sign U, $U";
        QTest::newRow("consonant sign") << "btCek" << kComposingFontName << "consonant sign NG, $NG";
        QTest::newRow("sign") << "btO" << kComposingFontName << "sign TOMPI, TOM";
        QTest::newRow("symbol") << "btKal" << kComposingFontName << "symbol BINDU NA METEK, Tek";
        QTest::newRow("pangolat") << "btEh" << kComposingFontName << "pangolat, Lat";
        QTest::newRow("panongonan") << "btiKu" << kComposingFontName << "panongonan, Ong";
        // The same key in two rows: under the composing font it writes U+1BF4, drawn as KA, under
        // another one U+1BC2, which Unicode calls HA. Only the label stays "Ka".
        QTest::newRow("Ka, composing font") << "btKa" << kComposingFontName << "letter KA, Ka";
        QTest::newRow("Ka, other font") << "btKa" << kOtherFont << "letter HA, Ka";
        QTest::newRow("digit of another script") << "btDua" << kComposingFontName << "digit 2, 2";
        QTest::newRow("Sundanese letter") << "btQa" << kComposingFontName << "Sundanese letter QA, Qa";
        QTest::newRow("unassigned") << "btRiak" << kComposingFontName << "unassigned character, Riak";
    }

    void keyNamesSayWhatTheKeyWrites()
    {
        QFETCH(QString, key);
        QFETCH(QString, font);
        QFETCH(QString, name);
        if (font != form->textArea->TextFont().family) {
            AnswerFontDialogWith(font);
            form->fontButton->Click();
        }
        QCOMPARE(Accessible(&Key(*form, key), QAccessible::Name), name);
    }

    // The caption ("Mode: A") says the mode only to those who read the script.
    void theModeButtonIsNamedByTheMode()
    {
        QCOMPARE(Accessible(form->modeButton, QAccessible::Name), QStringLiteral("Batak typing off"));
        form->modeButton->Click();
        // The expected style is read from the window, so this test does not depend on which typing
        // style is the start-up one.
        QCOMPARE(Accessible(form->modeButton, QAccessible::Name), QStringLiteral("Batak typing on, ") + MenuTextOf(form->CurrentTypingStyle()));
        form->modeButton->Click();
        QCOMPARE(Accessible(form->modeButton, QAccessible::Name), QStringLiteral("Batak typing off"));
    }

    void kaAndVowelSignUFollowTheTextFont_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("ka");
        QTest::addColumn<QString>("vowelSignU");
        QTest::newRow("composing font")
            << kComposingFontName << "U+1BF4 (unassigned; the composing font draws KA). Batak mode: K"
            << "U+1BEE BATAK VOWEL SIGN U, joined to the consonant before the caret. Batak mode: U";
        QTest::newRow("other font") << kOtherFont << "U+1BC2 BATAK LETTER HA. Batak mode: K"
                                    << "U+1BEE BATAK VOWEL SIGN U. Batak mode: U";
        // Font names are matched with regard to case: the composing font's name in capitals counts
        // as another font and gets the plain descriptions.
        QTest::newRow("name differing in case") << kComposingFontName.toUpper() << "U+1BC2 BATAK LETTER HA. Batak mode: K"
                                                << "U+1BEE BATAK VOWEL SIGN U. Batak mode: U";
    }

    // Away from the start-up font and back again.
    void kaAndVowelSignUFollowTheTextFont()
    {
        QFETCH(QString, font);
        QFETCH(QString, ka);
        QFETCH(QString, vowelSignU);
        // Going through the other font first makes the composing font's row a real change back,
        // and makes the other font's row choose the same font twice.
        for (const QString& family : {kOtherFont, font}) {
            AnswerFontDialogWith(family);
            form->fontButton->Click();
        }
        // The family must be kept exactly as answered; the row that differs only in case rests on
        // this.
        QCOMPARE(form->textArea->TextFont().family, font);
        QCOMPARE(Accessible(form->Key("btKa"), QAccessible::Description), ka);
        QCOMPARE(Accessible(form->Key("btPU"), QAccessible::Description), vowelSignU);
        QVERIFY(Accessible(form->Key("btKa"), QAccessible::Name).endsWith(QStringLiteral(", Ka")));
    }

    // Before start-up gives the text area the composing font.
    void aNewWindowDescribesKaByItsFirstFont()
    {
        // Built without MakeStartedWindow() and never started, so its keys have only the
        // descriptions the constructor gave them.
        MainWindow fresh;
        // Guards the check below, which would expect the wrong letter if a new window already had
        // the composing font.
        QVERIFY(!IsComposingFont(fresh.textArea->TextFont().family));
        QCOMPARE(Accessible(fresh.Key("btKa"), QAccessible::Description), QStringLiteral("U+1BC2 BATAK LETTER HA. Batak mode: K"));
    }

    void tooltipsSayHowBatakModeTypesTheKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("ways");
        QTest::newRow("plain letter") << "btKa" << "Batak mode: K";
        QTest::newRow("plain digit") << "btSap" << "Batak mode: 0";
        QTest::newRow("grave accent") << "btEh" << "Batak mode: Grave accent";
        QTest::newRow("Shift") << "btA" << "Batak mode: Shift+A";
        QTest::newRow("Shift with comma") << "btNga" << "Batak mode: Shift+Comma";
        QTest::newRow("both maps") << "btPO" << "Batak mode: O or Shift+O";
        QTest::newRow("two upper-case keys") << "btKha" << "Batak mode: Shift+N or Shift+Period";
        // Shift chooses between two different keys here: E alone types btPAE, Shift+E types btPE.
        // For btPO both ways lead to the same key.
        QTest::newRow("E without and with Shift: EE") << "btPAE" << "Batak mode: E";
        QTest::newRow("E without and with Shift: E") << "btPE" << "Batak mode: Shift+E";
        QTest::newRow("unreachable") << "btWa2" << "Batak mode: no key";
        QTest::newRow("unreachable and disabled") << "btQa" << "Batak mode: no key";
        QTest::newRow("unreachable box") << "btRiak" << "Batak mode: no key";
    }

    void tooltipsSayHowBatakModeTypesTheKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, ways);
        const KeyButton& button = Key(*form, key);
        // Comparing up to the end of the tooltip catches a way too many: "O or Shift+O" would not
        // pass for "O".
        QVERIFY2(button.toolTip().endsWith(QStringLiteral(". ") + ways), qPrintable(button.toolTip()));
        // The cast removes only the const of the local reference; Key() itself returns a button
        // that can be changed.
        QCOMPARE(Accessible(const_cast<KeyButton*>(&button), QAccessible::Description), button.toolTip());
    }

    // Every way a tooltip names really types that key in Batak mode: "X"
    // with Shift and Caps Lock both off or both on, "Shift+X" with Shift
    // alone or Caps Lock alone.
    void everyWayATooltipNamesTypesItsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("way");
        // Qt Test calls a _data function before init(), when form is still empty, so the tooltips
        // are read from a window of its own.
        const std::unique_ptr<MainWindow> window = MakeStartedWindow();
        for (const KeyRow& row : kKeyTable) {
            const QString tip = Key(*window, Latin1(row.key.Name())).toolTip();
            // "Batak mode: " is 12 characters long; from "... HA. Batak mode: K" this leaves "K".
            const QString ways = tip.mid(tip.indexOf(QStringLiteral("Batak mode: ")) + 12);
            if (ways == QStringLiteral("no key"))
                continue;
            // Each way becomes a row: "O or Shift+O" gives two rows for btPO, so a failure names
            // the way that is wrong.
            for (const QString& way : ways.split(QStringLiteral(" or ")))
                QTest::addRow("%s %s", row.key.Name().data(), qPrintable(way)) << Latin1(row.key.Name()) << way;
        }
    }

    void everyWayATooltipNamesTypesItsKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, way);
        const bool upper = way.startsWith(QStringLiteral("Shift+"));
        // Six characters are "Shift+": "Shift+Comma" is looked up as "Comma".
        const KeyboardKey code = KeyNamed(upper ? way.mid(6) : way);
        QVERIFY2(code != KeyboardKey::None, qPrintable(way));
        for (const bool capsLock : {false, true}) {
            Keystroke stroke;
            stroke.key = code;
            // For "Shift+A" this gives Shift without Caps Lock, then Caps Lock without Shift; for
            // "K" neither, then both.
            stroke.shift = upper != capsLock;
            stroke.capsLock = capsLock;
            const std::optional<ComponentId> clicked = KeyClickedBy(stroke);
            QVERIFY(clicked);
            QCOMPARE(Latin1(clicked->Name()), key);
        }
    }

    // U+1BF7, U+1BF8 and U+1BF9 have no standard shape; the fonts draw a box
    // with the code in it, and a screen reader says so.
    void keysWithoutAStandardShapeSayTheyShowABox_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("U+1BF7") << "btUpperU";
        QTest::newRow("U+1BF8") << "btP2";
        QTest::newRow("U+1BF9") << "btRiak";
        QTest::newRow("U+1BF9 too") << "btXa";
    }

    void keysWithoutAStandardShapeSayTheyShowABox()
    {
        QFETCH(QString, key);
        // Looks for the note anywhere in the description, since the number stands before it and
        // the Batak mode part after it.
        QVERIFY(Accessible(&Key(*form, key), QAccessible::Description)
                    .contains(QStringLiteral("shown as a box with its code")));
    }

    void theTextAreaAndTheWindowHaveTheirNamesAndRoles()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&form->textArea->QtView());
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Text"));
        QCOMPARE(text->role(), QAccessible::EditableText);

        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), form->ShownTitle());
        // Without this, an empty name would match an empty title and the comparison above would
        // prove nothing.
        QVERIFY(!form->ShownTitle().isEmpty());
    }

    void commandButtonsAreNamedByTheirCaptions()
    {
        QCOMPARE(Accessible(form->clearButton, QAccessible::Name), QStringLiteral("AGREE"));
        // The click changes the caption from AGREE to CLEAR, and the accessible name has to follow
        // it.
        form->clearButton->Click();
        QCOMPARE(Accessible(form->clearButton, QAccessible::Name), QStringLiteral("CLEAR"));

        int keys = 0, commands = 0;
        // Only the window's direct children count, so a button nested in another widget does not
        // disturb the totals below.
        for (KeyButton* button : form->findChildren<KeyButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString name = Accessible(button, QAccessible::Name);
            const QString description = Accessible(button, QAccessible::Description);
            QVERIFY2(!name.isEmpty() && !description.isEmpty(), qPrintable(button->objectName()));
            // The object name leads to the component, and a row in the key table makes it a
            // character key; everything else counts as a command. Every button here therefore
            // needs an object name that FindComponent() knows.
            if (FindKeyRow(*FindComponent(button->objectName().toStdString()))) {
                ++keys;
            } else {
                ++commands;
                // The mode button is named by its mode and not by its caption, as
                // theModeButtonIsNamedByTheMode checks.
                if (button != form->modeButton)
                    QCOMPARE(name, button->text());
            }
        }
        // A fixed number, to be changed by hand when a character key is added or removed; the
        // commands are counted against their table of descriptions.
        QCOMPARE(keys, 57);
        QCOMPARE(commands, int(kCommandDescriptions.size()));
    }

    // Hand-typed names against the Unicode Character Database when it is installed.
    void characterNamesAreUnicodes()
    {
        QFile data(QStringLiteral("/usr/share/unicode/UnicodeData.txt"));
        if (!data.open(QIODevice::ReadOnly | QIODevice::Text))
            QSKIP("UnicodeData.txt is not installed (Debian package unicode-data)");
        QHash<uint, QString> names;
        while (!data.atEnd()) {
            // Fields are separated by semicolons: the first is the code point in hexadecimal, the
            // second its name. Lines with fewer than two fields are passed over.
            const QList<QByteArray> fields = data.readLine().split(';');
            if (fields.size() > 1)
                names.insert(fields[0].toUInt(nullptr, 16), QString::fromLatin1(fields[1]));
        }
        for (const CharacterName& entry : kCharacterNames) {
            const QString ours = Latin1(entry.name);
            // A name in brackets is a note on an unassigned code point, so the database must not
            // list it. An installed database that assigns the code point makes this fail.
            if (ours.startsWith(u'('))
                QVERIFY2(!names.contains(entry.codePoint), qPrintable(ours));
            else
                QCOMPARE(ours, names.value(entry.codePoint));
        }
        // Every code point a key writes is described by its number and its
        // Unicode name, or, unassigned, by its note.
        for (const KeyRow& row : kKeyTable) {
            for (char16_t codePoint : {row.codePoint, row.composingCodePoint}) {
                // Zero means the row has no code point in that column, so there is nothing to
                // describe.
                if (codePoint == 0)
                    continue;
                // arg() pads to four digits and writes them in lower case, hence toUpper(): 0x1BC2
                // becomes "U+1bc2", then "U+1BC2".
                const QString number = QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
                const QString description = CharacterDescription(codePoint);
                if (names.contains(codePoint))
                    QCOMPARE(description, number + u' ' + names.value(codePoint));
                else
                    QVERIFY2(description.startsWith(number + QStringLiteral(" (unassigned; ")), qPrintable(description));
            }
        }
    }
};

// Supplies main(), which creates the application object before the tests build windows. The moc
// file is included below because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
