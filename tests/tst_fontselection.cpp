// The font button: what the dialog opens with, what OK and Cancel do to the
// text font, the caption, the keys and the text area, and the two writing
// rules that follow the composing font's family.

#include "windowfixture.h"
#include "qt/fontselection.h"
#include "qt/composingfont.h"
#include "qt/font.h"
#include "qt/fontdialog.h"
#include "qt/mainwindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// Drives the main window by clicking its buttons while hooks stand in for the font dialog and the
// Yes/No question. init builds a new window and installs both hooks, and cleanup takes them away
// again before the window goes. ScriptedDialog hands out the queued answers and records the fonts
// it was shown; a test usually queues answers, clicks fontButton, then compares the text area, the
// keys and the caption with expected values or with snapshots taken before the click. Some tests
// put their own hook over the installed one, and qtDialog removes it to work the real QFontDialog
// from a timer.
const QString kComposing = QStringLiteral("Kelimantra FreeSerif Medium");

struct FontSnapshot {
    QString name;
    // For the text area this is the pixel size with a minus sign: 12 points at 96 pixels per inch
    // is 16 pixels, so the height is -16.
    int height;
    bool bold;
    QColor color;
    // Memberwise equality lets QCOMPARE take single snapshots and also whole maps of them, as the
    // tests over the untouched buttons do.
    bool operator==(const FontSnapshot&) const = default;
};

// The text area's font, and the colour its text is drawn in.
FontSnapshot Snapshot(const TextArea& textArea)
{
    const LayoutFont& font = textArea.TextFont();
    return {font.family, font.height, font.bold, textArea.QtView().palette().color(QPalette::Text)};
}

// A key's font: its colour is the button's text colour, never the font's.
FontSnapshot Snapshot(const LayoutFont& font)
{
    // The colour is a constant, so two key snapshots can differ only in family, height or weight.
    return {font.family, font.height, font.bold, QColor(Qt::black)};
}

// QCOMPARE finds this overload through the argument's namespace and prints its result when two
// snapshots differ; QTest frees the returned array. A plain 12 point text font in black reads
// "DejaVu Sans h-16 000000".
char* toString(const FontSnapshot& s)
{
    return QTest::toString(QStringLiteral("%1 h%2%3 %4")
                               .arg(s.name)
                               .arg(s.height)
                               .arg(s.bold ? QStringLiteral(" bold") : QString())
                               .arg(s.color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char(u'0')));
}

// The dialog as a user would answer it: records what it showed each time and
// returns the next prepared answer (nothing = Cancel).
struct ScriptedDialog {
    // One entry per opening, in order, stored before the answer is given; its size therefore also
    // tells how often the dialog was opened.
    std::vector<QFont> shown;
    // An empty optional in the middle of the queue is a Cancel at that place, which lets a test
    // cancel first and confirm later.
    std::vector<std::optional<QFont>> answers;

    void Install()
    {
        // The hook keeps a pointer to this object, so the object must stay at its address until
        // the hook is removed. Assigning a new value to it is fine, because the address stays the
        // same.
        AnswerFontDialog([this](const QFont& font) -> std::optional<QFont> {
            shown.push_back(font);
            if (answers.empty())
                return std::nullopt;
            // The answer is copied out before the erase, which would otherwise shift or destroy
            // the element it refers to.
            std::optional<QFont> next = answers.front();
            answers.erase(answers.begin());
            return next;
        });
    }
};

QFont Chosen(const QString& family, int points)
{
    QFont font(family);
    font.setPointSize(points);
    return font;
}

// Every button of the window that is not among the 52 keys the font button
// changes, with its font: these must never change.
std::map<QString, FontSnapshot> UntouchedButtons(const MainWindow& form)
{
    // Keyed by object name, so comparing the maps from before and after a click does not depend on
    // the order in which findChildren returns the buttons. A button added or lost shows up as a
    // difference too.
    std::map<QString, FontSnapshot> fonts;
    for (KeyButton* button : form.findChildren<KeyButton*>()) {
        const std::string name = button->objectName().toStdString();
        // The result of FindComponent is dereferenced without a test, so a KeyButton in the window
        // must carry an object name that FindComponent knows.
        if (std::find(kFontSelectionKeys.begin(), kFontSelectionKeys.end(), *FindComponent(name)) == kFontSelectionKeys.end())
            fonts.emplace(button->objectName(), Snapshot(button->DesignedFont()));
    }
    return fonts;
}

} // namespace

// Qt Test calls init and cleanup around each test function and around each data row, so no row
// sees the font, text or questions left by another.
class TestFontSelection : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    ScriptedDialog dialog;
    QStringList questions; // the Yes/No questions asked, each answered No

private slots:
    void init()
    {
        form = std::make_unique<MainWindow>();
        form->Start({});
        // The old queue and record are dropped before the hook is installed; answers a failed test
        // did not use would otherwise be given to the next one.
        dialog = {};
        dialog.Install();
        questions.clear();
        // No is the default, so composed text stays as it is after a font change unless a test
        // installs a hook that says Yes.
        AnswerYesNo([this](const QString& question) {
            questions << question;
            return false;
        });
    }

    void cleanup()
    {
        // Both hooks hold pointers into this test object. An empty function removes a hook, and
        // for the font button that brings back Qt's own dialog.
        AnswerFontDialog({});
        AnswerYesNo({});
        form.reset();
    }

    void keyListIsTheFiftyTwoKeysInOrder()
    {
        // The order matters to nobody but the list must name real keys, each
        // once, and leave out exactly the keys that keep their own family.
        std::set<std::string_view> seen;
        for (std::string_view key : Names(kFontSelectionKeys)) {
            QVERIFY2(KeyByName(*form, key), key.data());
            // insert reports false for a name already in the set, which is how a key listed twice
            // is caught.
            QVERIFY2(seen.insert(key).second, key.data());
        }
        for (const char* kept : {"btQa", "btZa", "btVa", "btFa", "btRiak"})
            QVERIFY(!seen.count(kept));
        QCOMPARE(kFontSelectionKeys.front().Name(), std::string_view("btA"));
        QCOMPARE(kFontSelectionKeys.back().Name(), std::string_view("btXa"));
    }

    void captionBeforeFirstUse()
    {
        // The start-up caption has a space after the colon and one before the bracket. The first
        // click rewrites it without them, even when the dialog is cancelled, so the later tests
        // expect "Font:Kelimantra FreeSerif Medium(18)".
        QCOMPARE(form->fontButton->text(), QStringLiteral("Font: Kelimantra FreeSerif Medium (18)"));
        QCOMPARE(form->textArea->TextFont().family, kComposing);
        QCOMPARE(form->textArea->FontPoints(), 18);
    }

    void dialogOpensAtTheTextFont()
    {
        // Four clicks: Cancel, OK with 12 points, Cancel, Cancel. The second opening still shows
        // 18 points because the font is recorded before its answer takes effect; 12 points appears
        // from the third on.
        dialog.answers = {std::nullopt, Chosen(QStringLiteral("DejaVu Sans"), 12), std::nullopt, std::nullopt};
        for (int i = 0; i < 4; ++i)
            form->fontButton->Click();
        // A failed QCOMPARE leaves the function, so the indexing below stays within the recorded
        // fonts.
        QCOMPARE(dialog.shown.size(), std::size_t(4));

        // The text font, from the first opening on, a Cancel or not; then the
        // font confirmed last, which is the text font.
        const std::pair<QString, int> expected[] = {
            {kComposing, 18}, {kComposing, 18}, {QStringLiteral("DejaVu Sans"), 12}, {QStringLiteral("DejaVu Sans"), 12}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(dialog.shown[i].family(), expected[i].first);
            QCOMPARE(dialog.shown[i].pointSize(), expected[i].second);
            QVERIFY(!dialog.shown[i].bold());
            QVERIFY(!dialog.shown[i].italic());
        }
        QCOMPARE(form->textArea->TextFont().family, QStringLiteral("DejaVu Sans"));
        QCOMPARE(form->textArea->FontPoints(), 12);
    }

    // OK without a change keeps the text font, whatever the dialog showed before.
    void okWithoutAChangeChangesNothing()
    {
        TextArea& memo = *form->textArea;
        memo.SetText(QString());
        // Puts a composed code point into the text first, so that there would be something to ask
        // about if the unchanged font were taken for another one.
        form->Key("btKa")->Click();
        // Replaces the scripted dialog with one that hands back exactly the font it was given, as
        // pressing OK at once does.
        AnswerFontDialog([](const QFont& shown) { return std::optional<QFont>(shown); });
        for (int i = 0; i < 2; ++i) {
            form->fontButton->Click();
            QCOMPARE(form->textArea->TextFont().family, kComposing);
            QCOMPARE(form->textArea->FontPoints(), 18);
            QCOMPARE(memo.TextFont().family, kComposing);
            QCOMPARE(memo.FontPoints(), 18);
            QCOMPARE(form->fontButton->text(), QStringLiteral("Font:Kelimantra FreeSerif Medium(18)"));
        }
        // Still the composing font's rules, and no question about converting.
        form->Key("btKa")->Click();
        QCOMPARE(memo.Text(), Units({0x1BF4, 0x1BF4}));
        QVERIFY(questions.isEmpty());
    }

    // A font other than the composing one over composed code points brings
    // one question; Yes converts the whole text as one undoable step.
    void otherFontOffersStandardUnicode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family"); // empty: Cancel
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("after");
        const QString composed = Units({0x1C13, 0x1BF4, u' ', 0x1BC0});
        // The first composed unit 0x1C13 becomes the pair 0x1BC5 0x1BEE and 0x1BF4 becomes 0x1BC2,
        // while the space and 0x1BC0 stay; four units grow to five.
        const QString standard = Units({0x1BC5, 0x1BEE, 0x1BC2, u' ', 0x1BC0});
        QTest::newRow("another font, No") << composed << "DejaVu Sans" << false << true << composed;
        QTest::newRow("another font, Yes") << composed << "DejaVu Sans" << true << true << standard;
        QTest::newRow("only KA") << Units({0x1BF4}) << "DejaVu Sans" << true << true << Units({0x1BC2});
        // The rows that expect no question still carry Yes, so a question asked by mistake would
        // show in the text as well as in the list.
        QTest::newRow("the composing font") << composed << kComposing << true << false << composed;
        QTest::newRow("Cancel") << composed << QString() << true << false << composed;
        QTest::newRow("standard text") << standard << "DejaVu Sans" << true << false << standard;
        QTest::newRow("no Batak") << QStringLiteral("abc") << "DejaVu Sans" << true << false << QStringLiteral("abc");
    }
    void otherFontOffersStandardUnicode()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(QString, after);
        TextArea& memo = *form->textArea;
        memo.SetText(text);
        // Setting the text must not count as an undoable step here, because CanUndo is used below
        // to tell whether the conversion made one.
        memo.ClearUndo();
        // In the composed text this is behind the first two units, which become three when
        // converted, hence the expected caret 3. The one-unit text has no position 2, and its
        // caret is expected at 1.
        memo.SetCaret(2);
        AnswerYesNo([this, yes](const QString& question) {
            questions << question;
            return yes;
        });
        // With an empty family the queue stays empty, and the scripted dialog then answers Cancel.
        if (!family.isEmpty())
            dialog.answers = {Chosen(family, 12)};
        form->fontButton->Click();
        QCOMPARE(questions, asked ? QStringList{QStringLiteral("Convert the text to standard Unicode?")} : QStringList());
        QCOMPARE(Spelled(memo.Text()), Spelled(after));
        // Where the text is expected unchanged there must be no undo step either, and the caret
        // and undo checks below have nothing to examine.
        if (after == text) {
            QVERIFY(!memo.CanUndo());
            return;
        }
        // The caret keeps its character: after the composed KA, now after HA.
        QCOMPARE(memo.SelectionStart(), qsizetype(text.size() == 1 ? 1 : 3));
        // One Undo must bring back the whole composed text and leave nothing more to undo; a
        // conversion recorded character by character would fail here.
        memo.Undo();
        QCOMPARE(Spelled(memo.Text()), Spelled(text));
        QVERIFY(!memo.CanUndo());
    }

    // Cancel asks nothing, even where another font holds composed text:
    // the question came with the confirmed font and was answered then.
    void cancelOverAnotherFontAsksNothing()
    {
        form->textArea->SetText(Units({0x1C13, 0x1BF4}));
        dialog.answers = {Chosen(QStringLiteral("DejaVu Sans"), 12), std::nullopt};
        form->fontButton->Click();
        QCOMPARE(questions.size(), 1);
        form->fontButton->Click();
        QCOMPARE(questions.size(), 1);
        QCOMPARE(form->textArea->TextFont().family, QStringLiteral("DejaVu Sans"));
        // Two recorded fonts prove that the second click did open the dialog, so the missing
        // question is due to the Cancel and not to a dead button.
        QCOMPARE(dialog.shown.size(), std::size_t(2));
    }

    void cancelKeepsTheFontButStillRewritesAndApplies()
    {
        const FontSnapshot memoBefore = Snapshot(*form->textArea);
        const auto untouched = UntouchedButtons(*form);
        const QString textBefore = form->textArea->Text();
        // This makes the loop over the keys below meaningful: btXa is in the list but starts with
        // another family, so finding the composing family on it afterwards shows that Cancel also
        // writes the keys.
        QVERIFY(form->Key("btXa")->DesignedFont().family != kComposing); // start-up leaves btXa out

        form->fontButton->Click(); // no answer: Cancel

        QCOMPARE(form->textArea->TextFont().family, kComposing);
        QCOMPARE(form->textArea->FontPoints(), 18);
        QCOMPARE(form->fontButton->text(), QStringLiteral("Font:Kelimantra FreeSerif Medium(18)"));
        for (std::string_view key : Names(kFontSelectionKeys))
            QCOMPARE(KeyByName(*form, key)->DesignedFont().family, kComposing);
        QCOMPARE(Snapshot(*form->textArea), memoBefore);
        QCOMPARE(form->textArea->Text(), textBefore);
        QCOMPARE(UntouchedButtons(*form), untouched);
        // btRiak is not in the list and has the composing family by itself, whatever the button
        // does.
        QCOMPARE(form->Key("btRiak")->DesignedFont().family, kComposing);
    }

    void confirmedFontGoesToKeysAndTextArea_data()
    {
        QTest::addColumn<QFont>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");

        // QFont::family gives the family that was requested and not the one found for drawing, so
        // these rows do not need the fonts to be installed.
        QTest::newRow("Tahoma 12")
            << Chosen(QStringLiteral("Tahoma"), 12) << QStringLiteral("Font:Tahoma(12)") << QStringLiteral("Tahoma") << 12;
        QFont styled = Chosen(QStringLiteral("DejaVu Sans"), 20);
        styled.setBold(true);
        styled.setItalic(true);
        styled.setUnderline(true);
        styled.setStrikeOut(true);
        QTest::newRow("styles ignored")
            << styled << QStringLiteral("Font:DejaVu Sans(20)") << QStringLiteral("DejaVu Sans") << 20;
        QTest::newRow("small size")
            << Chosen(QStringLiteral("Noto Sans"), 6) << QStringLiteral("Font:Noto Sans(6)") << QStringLiteral("Noto Sans") << 6;
        // 11 points is 14.67 pixels at 96 per inch, so the pixel size cannot be exact, yet the
        // points and the caption must still say 11.
        QTest::newRow("11 points")
            << Chosen(QStringLiteral("Noto Sans"), 11) << QStringLiteral("Font:Noto Sans(11)") << QStringLiteral("Noto Sans") << 11;
        // The foundry in square brackets belongs to Qt's way of listing families; it must be gone
        // from the caption, the keys and the text area.
        QTest::newRow("one of several foundries")
            << Chosen(QStringLiteral("Nimbus Sans [urw]"), 12) << QStringLiteral("Font:Nimbus Sans(12)")
            << QStringLiteral("Nimbus Sans") << 12;
        QFont pixels(QStringLiteral("DejaVu Sans"));
        // A font sized in pixels reports -1 as its point size, so the points have to be worked
        // out: 16 * 72 / 96 = 12.
        pixels.setPixelSize(16);
        QTest::newRow("sized in pixels") << pixels << QStringLiteral("Font:DejaVu Sans(12)") << QStringLiteral("DejaVu Sans") << 12;
        // 14 px is 10.5 points at 96 px/inch: half rounds away from zero.
        QFont halfPoint(QStringLiteral("DejaVu Sans"));
        halfPoint.setPixelSize(14);
        QTest::newRow("sized in pixels, half a point")
            << halfPoint << QStringLiteral("Font:DejaVu Sans(11)") << QStringLiteral("DejaVu Sans") << 11;
        QTest::newRow("composing family again")
            << Chosen(kComposing, 24) << QStringLiteral("Font:Kelimantra FreeSerif Medium(24)") << kComposing << 24;
    }

    void confirmedFontGoesToKeysAndTextArea()
    {
        QFETCH(QFont, answer);
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(int, points);

        // The keys have heights of their own, and the chosen size is meant for the text area
        // alone; the heights are noted here to check that only the family changes.
        std::map<std::string_view, int> keyHeights;
        for (std::string_view key : Names(kFontSelectionKeys))
            keyHeights[key] = KeyByName(*form, key)->DesignedFont().height;
        const auto untouched = UntouchedButtons(*form);
        const FontSnapshot memoBefore = Snapshot(*form->textArea);
        const QString textBefore = form->textArea->Text();

        dialog.answers = {answer};
        form->fontButton->Click();

        QCOMPARE(form->textArea->TextFont().family, family);
        QCOMPARE(form->textArea->FontPoints(), points);
        QCOMPARE(form->fontButton->text(), caption);
        for (std::string_view key : Names(kFontSelectionKeys)) {
            const KeyButton* button = KeyByName(*form, key);
            QCOMPARE(button->DesignedFont().family, family);
            QCOMPARE(button->DesignedFont().height, keyHeights[key]);
            // DesignedFont is the layout's record of the font, while font() is what the Qt widget
            // draws with; both have to follow the choice.
            QCOMPARE(button->font().family(), family); // the widget itself shows it
        }
        QCOMPARE(UntouchedButtons(*form), untouched);
        QCOMPARE(form->Key("btRiak")->DesignedFont().family, kComposing);

        const LayoutFont& memoFont = form->textArea->TextFont();
        QCOMPARE(memoFont.family, family);
        QCOMPARE(form->textArea->FontPoints(), points);
        QCOMPARE(memoFont.height, -PixelsOfPoints(points, 96));
        // The weight is the one from before the click, also in the row whose answer is bold.
        QCOMPARE(memoFont.bold, memoBefore.bold);
        QCOMPARE(Snapshot(*form->textArea).color, memoBefore.color);
        const QFont shown = form->textArea->QtView().font();
        QCOMPARE(shown.family(), family);
        QCOMPARE(shown.pixelSize(), PixelsOfPoints(points, 96));
        QVERIFY(!shown.italic() && !shown.underline() && !shown.strikeOut());
        QCOMPARE(form->textArea->Text(), textBefore);

        // A later Cancel changes nothing.
        const FontSnapshot memoAfter = Snapshot(*form->textArea);
        // The only prepared answer has been used up, so this click is a Cancel.
        form->fontButton->Click();
        QCOMPARE(form->textArea->TextFont().family, family);
        QCOMPARE(form->textArea->FontPoints(), points);
        QCOMPARE(form->fontButton->text(), caption);
        QCOMPARE(Snapshot(*form->textArea), memoAfter);
    }

    void writingRulesFollowTheFamily_data()
    {
        QTest::addColumn<QStringList>("families"); // chosen one after another
        QTest::addColumn<QString>("ka");           // what btKa writes then
        QTest::addColumn<QString>("kaU");          // what btKa then btPU leave

        const QString ka = Units({0x1BF4});
        // With the composing family btPU replaces the 0x1BF4 that btKa wrote by the single unit
        // 0x1C00. With another family btKa writes 0x1BC2 and btPU adds 0x1BEE behind it.
        const QString kaComposed = Units({0x1C00});
        const QString ha = Units({0x1BC2});
        const QString haU = Units({0x1BC2, 0x1BEE});
        QTest::newRow("composing family") << QStringList{kComposing} << ka << kaComposed;
        QTest::newRow("other family") << QStringList{QStringLiteral("DejaVu Sans")} << ha << haU;
        // The family is compared with case and as a whole name: neither this spelling nor the
        // shorter name in the next row switches the composing rules on.
        QTest::newRow("same name, other case") << QStringList{QStringLiteral("kelimantra freeserif medium")} << ha << haU;
        QTest::newRow("name with a prefix") << QStringList{QStringLiteral("Kelimantra FreeSerif")} << ha << haU;
        QTest::newRow("composing family from one of several foundries")
            << QStringList{kComposing + QStringLiteral(" [maker]")} << ka << kaComposed;
        // The rules depend on the family confirmed last, so going to another font and back
        // restores them.
        QTest::newRow("away and back") << QStringList{QStringLiteral("Noto Sans"), kComposing} << ka << kaComposed;
    }

    void writingRulesFollowTheFamily()
    {
        QFETCH(QStringList, families);
        QFETCH(QString, ka);
        QFETCH(QString, kaU);

        for (const QString& family : families) {
            dialog.answers = {Chosen(family, 14)};
            form->fontButton->Click();
        }
        TextArea& memo = *form->textArea;
        memo.SetText(QString());
        form->Key("btKa")->Click();
        QCOMPARE(memo.Text(), ka);

        // Emptied again so that btPU meets only the one letter just written.
        memo.SetText(QString());
        form->Key("btKa")->Click();
        form->Key("btPU")->Click();
        QCOMPARE(memo.Text(), kaU);
    }

    void qtDialog_data()
    {
        // An empty pick means that the user leaves the dialog's font alone.
        QTest::addColumn<QString>("pick"); // what the user picks in the family list
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");

        QTest::newRow("OK") << QStringLiteral("DejaVu Sans") << true << QStringLiteral("DejaVu Sans") << 12;
        QTest::newRow("OK, a family several foundries make")
            << QStringLiteral("Nimbus Sans [urw]") << true << QStringLiteral("Nimbus Sans") << 12;
        QTest::newRow("Cancel") << QStringLiteral("DejaVu Sans") << false << kComposing << 18;
        QTest::newRow("OK without a change") << QString() << true << kComposing << 18;
    }

    void qtDialog()
    {
        // Qt's own dialog as a user works it, without the answer hook.
        QFETCH(QString, pick);
        QFETCH(bool, confirm);
        QFETCH(QString, family);
        QFETCH(int, points);
        if (!pick.isEmpty() && !QFontDatabase::families().contains(pick))
            QSKIP("that family is not installed here");
#ifdef MIRONG_COMPOSING_FONT_DIR
        // Makes the composing font known to Qt where it is not installed, so that the dialog can
        // list it and open at it.
        RegisterComposingFontIfAbsent({QStringLiteral(MIRONG_COMPOSING_FONT_DIR)});
#endif
        // A family the dialog does not list opens as another, and OK keeps the text font all the same.
        const bool composingListed = QFontDatabase::families().contains(kComposing);
        AnswerFontDialog({});

        QFont opened;
        bool seen = false;
        QTimer user;
        // Click does not return while the modal dialog is open, so the user's part has to run from
        // a timer inside the dialog's own event loop. The timer is started before the click for
        // the same reason.
        connect(&user, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before the dialog is touched, so that no later tick can work on it a second
            // time.
            user.stop();
            seen = true;
            // Read before the pick is set, since setCurrentFont would overwrite the font the
            // dialog opened with.
            opened = box->currentFont();
            if (!pick.isEmpty()) {
                QFont chosen(pick);
                chosen.setPointSize(12);
                // Bold is chosen on purpose: the last check of this test expects the text font to
                // stay regular.
                chosen.setBold(true);
                box->setCurrentFont(chosen);
            }
            confirm ? box->accept() : box->reject();
        });
        user.start(10);
        form->fontButton->Click();

        QVERIFY(seen);
        // Opened at the text font.
        if (composingListed)
            QCOMPARE(opened.family(), kComposing);
        QCOMPARE(opened.pointSize(), 18);
        QCOMPARE(form->textArea->TextFont().family, family);
        QCOMPARE(form->textArea->FontPoints(), points);
        QCOMPARE(form->fontButton->text(), QStringLiteral("Font:%1(%2)").arg(family).arg(points));
        QCOMPARE(form->textArea->TextFont().family, family);
        QVERIFY(!form->textArea->TextFont().bold);
    }

    void textAlreadyWrittenStays()
    {
        TextArea& memo = *form->textArea;
        memo.SetText(QString());
        form->Key("btKa")->Click();
        form->Key("btPU")->Click();
        const QString composed = memo.Text();
        QCOMPARE(composed, Units({0x1C00}));

        // init's hook answers No to the question this brings, so 0x1C00 stays and only the next
        // key follows the new rule, giving 0x1C00 0x1BC2.
        dialog.answers = {Chosen(QStringLiteral("DejaVu Sans"), 14)};
        form->fontButton->Click();
        QCOMPARE(memo.Text(), composed);
        form->Key("btKa")->Click();
        QCOMPARE(memo.Text(), composed + Units({0x1BC2}));

        dialog.answers = {Chosen(kComposing, 14)};
        form->fontButton->Click();
        // Going back to the composing font does not compose the standard 0x1BC2 again; the text
        // keeps both kinds side by side.
        QCOMPARE(memo.Text(), composed + Units({0x1BC2}));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFontSelection)
#include "tst_fontselection.moc"
