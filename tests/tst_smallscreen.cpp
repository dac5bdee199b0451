// On a screen too small for the designed window the whole layout is drawn
// smaller at one scale: every control whole and in view, in the same
// proportions, the fonts with it. Run on a 1024 x 768 and an 800 x 600 screen.

#include "qt/windowplacement.h"
#include "core/script/layouttable.h"
#include "windowfixture.h"

#include <QScreen>
#include <QTest>

namespace {
QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Where a designed rectangle is drawn at a scale: both edges scaled.
QRect ScaledRect(const QRect& designed, double scale)
{
    const int left = Scaled(designed.left(), scale);
    const int top = Scaled(designed.top(), scale);
    return QRect(left, top, Scaled(designed.left() + designed.width(), scale) - left,
                 Scaled(designed.top() + designed.height(), scale) - top);
}
} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    WindowPlacement expected;

private slots:
    void init()
    {
        form = MakeStartedWindow();
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The offscreen platform draws a thin frame, known once shown.
        expected = FitOnScreen({QPoint(kWindowLayout.left, kWindowLayout.top), QSize(1126, 576)},
                               form->windowHandle()->frameMargins(),
                               QGuiApplication::primaryScreen()->availableGeometry());
        QVERIFY(expected.scale < 1.0);
    }

    void theWindowIsWholeOnTheScreenAndGetsNoSmaller()
    {
        QCOMPARE(form->LayoutScale(), expected.scale);
        QCOMPARE(form->size(), expected.clientSize);
        QCOMPARE(form->minimumSize(), expected.clientSize);
        QCOMPARE(form->pos(), expected.outerTopLeft);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(form->frameGeometry()));
    }

    void everyControlIsWholeAtItsScaledPlace()
    {
        for (const ComponentLayout& row : kComponentLayout) {
            auto* widget = form->findChild<QWidget*>(Latin1(row.id.Name()), Qt::FindDirectChildrenOnly);
            QVERIFY(widget);
            QCOMPARE(widget->geometry(), ScaledRect(QRect(row.left, row.top, row.width, row.height), expected.scale));
            QVERIFY2(form->rect().contains(widget->geometry()), row.id.Name().data());
            QVERIFY2(widget->isVisible(), row.id.Name().data());
        }
    }

    // The fonts shrink with the layout, also one chosen later; the text's
    // size in points, which printing uses, stays the chosen one.
    void theFontsFollowTheScale()
    {
        QCOMPARE(form->Key("btGa")->font().pixelSize(), Scaled(19, expected.scale));
        QCOMPARE(form->aboutButton->font().pixelSize(), Scaled(13, expected.scale));
        QCOMPARE(form->textArea->QtView().font().pixelSize(), Scaled(24, expected.scale));
        ChooseFontThroughButton(*form, QStringLiteral("DejaVu Sans"), 24);
        QCOMPARE(form->textArea->FontPoints(), 24);
        QCOMPARE(form->textArea->QtView().font().pixelSize(), Scaled(32, expected.scale));
        QCOMPARE(form->Key("btGa")->font().pixelSize(), Scaled(19, expected.scale));
    }

    // Every key and button, not only a few: one left at scale 1 would stand out.
    void everyButtonsFontFollowsTheScale()
    {
        for (const ComponentLayout& row : kComponentLayout) {
            const int height = row.fontName.empty() ? kWindowLayout.fontHeight : row.fontHeight;
            // A cell height's em depends on the family's metrics; all of them are em heights now.
            if (row.kind == ComponentKind::Memo || height > 0)
                continue;
            auto* widget = form->findChild<QWidget*>(Latin1(row.id.Name()), Qt::FindDirectChildrenOnly);
            QVERIFY(widget);
            QVERIFY2(widget->font().pixelSize() == Scaled(-height, expected.scale), row.id.Name().data());
        }
    }

    // Smaller, the Mode button still names each variety within its rectangle.
    void theModeButtonNamesEveryVarietyWithinItsRectangle()
    {
        form->modeButton->Click();
        for (const TypingStyleRow& row : kTypingStyles) {
            form->TypingStyleClick(row.style);
            const QString overflow = ModeCaptionOverflow(*form);
            QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
        }
    }

    void aKeyClickStillWrites()
    {
        form->textArea->Clear();
        QTest::mouseClick(form->Key("btRa"), Qt::LeftButton);
        QCOMPARE(form->textArea->Text(), Units({0x1BD2}));
        QCOMPARE(QApplication::focusWidget(), &form->textArea->QtView());
    }
};

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
