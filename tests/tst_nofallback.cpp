// Every character the started window draws comes from the composing fonts:
// with fontconfig knowing no other font, each caption and the text area's
// text must still find all their glyphs there.

#include "qt/composingfont.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

const QStringList kOurFamilies = {QString::fromLatin1(kComposingFontFamily),
                                  QString::fromLatin1(kWindowFontFamily)};

QString CodeName(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// What goes wrong drawing the text in the font, one entry per fault.
QStringList Faults(const QString& text, const QFont& font)
{
    QStringList faults;
    const QFontMetrics metrics(font);
    // Line breaks are no characters to draw.
    for (const QString& line : text.split(u'\n')) {
        for (char32_t c : line.toUcs4()) {
            if (!metrics.inFontUcs4(c))
                faults << CodeName(c) + QStringLiteral(" is not in the font");
        }
        // Qt may still take another font for a run, e.g. one of a script the
        // font does not name in its OpenType tables; lay the line out as drawn.
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // Where Qt found no font it draws boxes from a font without
            // tables, whose familyName() would crash.
            if (!run.rawFont().isValid() || run.rawFont().fontTable("name").isEmpty()) {
                faults << QStringLiteral("drawn in no font");
                continue;
            }
            const QString family = run.rawFont().familyName();
            if (!kOurFamilies.contains(family))
                faults << QStringLiteral("drawn in ") + family;
            if (run.glyphIndexes().contains(0))
                faults << QStringLiteral("a missing glyph in ") + family;
        }
    }
    faults.removeDuplicates();
    return faults;
}

// Every button caption and the text area's text that fails, with the faults.
QStringList WindowFaults(const MainWindow& form)
{
    QStringList faults;
    for (const KeyButton* button : form.findChildren<KeyButton*>()) {
        for (const QString& fault : Faults(button->text(), button->font()))
            faults << button->objectName() + QStringLiteral(" \"") + button->text() + QStringLiteral("\": ") + fault;
    }
    for (const TextArea* memo : form.findChildren<TextArea*>()) {
        for (const QString& fault : Faults(memo->QtView().toPlainText(), memo->QtView().font()))
            faults << memo->objectName() + QStringLiteral(": ") + fault;
    }
    return faults;
}

} // namespace

class TestNoFallback : public QObject {
    Q_OBJECT

private slots:
    void onlyTheComposingFontsAreKnown()
    {
        // Otherwise the checks below would pass on any system font. Qt adds
        // the generic families itself; they must lead to ours.
        const QStringList families = QFontDatabase::families();
        for (const QString& family : kOurFamilies)
            QVERIFY2(families.contains(family), qPrintable(family));
        for (const QString& family : families) {
            const QString resolved = QFontInfo(QFont(family)).family();
            QVERIFY2(kOurFamilies.contains(resolved), qPrintable(family + " is " + resolved));
        }
    }

    void startedWindowDrawsEveryCharacter()
    {
        const auto form = MakeStartedWindow();
        QVERIFY(!form->textArea->Text().isEmpty());
        const QStringList faults = WindowFaults(*form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void fontButtonCaptionDrawsAfterChoosing()
    {
        // The font button writes its own caption from the chosen font.
        const auto form = MakeStartedWindow();
        const QString before = form->fontButton->text();
        ChooseFontThroughButton(*form, QString::fromLatin1(kComposingFontFamily), 24);
        QVERIFY(form->fontButton->text() != before);
        const QStringList faults = WindowFaults(*form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

int main(int argc, char* argv[])
{
    // A fontconfig that knows the build's fonts folder and nothing else, set
    // before Qt reads any font.
    QTemporaryDir config;
    QFile file(config.filePath(QStringLiteral("fonts.conf")));
    if (!config.isValid() || !file.open(QIODevice::WriteOnly))
        return 1;
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
               "<fontconfig>\n  <dir>" MIRONG_COMPOSING_FONT_DIR "</dir>\n  <cachedir>" +
               config.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir>\n</fontconfig>\n");
    file.close();
    qputenv("FONTCONFIG_FILE", file.fileName().toLocal8Bit());

    QApplication app(argc, argv);
    // As the program does: here both families are already known, so this
    // must leave them alone.
    RegisterComposingFontIfAbsent();
    TestNoFallback test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nofallback.moc"
