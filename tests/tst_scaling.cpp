// On a screen of any density the window is the 96 px/inch layout, only
// larger: places, sizes and font heights stay in logical pixels, so they grow
// with the device pixel ratio together. Run once at each scale factor.

#include "platform/windowplacement.h"
#include "window/layouttable.h"
#include "windowfixture.h"

#include <QFontMetricsF>
#include <QTest>

namespace {
QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

class TestScaling : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

private slots:
    // As created: the fonts of the layout, before start-up changes them.
    void init() { form = std::make_unique<TForm1>(); }

    void theWindowHasItsDesignedSizeAtTheScaleInForce()
    {
        QCOMPARE(form->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        QCOMPARE(form->size(), QSize(kWindowLayout.clientWidth, kWindowLayout.clientHeight));
    }

    // Klip! and Print end at 1118: the client area keeps 8 px beyond them,
    // as on the left, and the window cannot be made smaller than that.
    void theWindowOpensAtItsDesignedSizeAndGetsNoSmaller()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->size(), QSize(1126, 576));
        QCOMPARE(form->minimumSize(), QSize(1126, 576));
        QCOMPARE(form->pos(), QPoint(114, 193));
        form->resize(600, 300);
        QCOMPARE(form->size(), QSize(1126, 576));
    }

    void everyComponentLiesWhollyInTheOpenWindow()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        int placed = 0;
        for (const ComponentLayout& row : kComponentLayout) {
            auto* widget = form->findChild<QWidget*>(Latin1(row.id.Name()), Qt::FindDirectChildrenOnly);
            QVERIFY(widget);
            QVERIFY2(form->rect().contains(widget->geometry()), row.id.Name().data());
            QVERIFY2(widget->isVisible(), row.id.Name().data());
            ++placed;
        }
        QCOMPARE(placed, 67);
    }

    void aSmallScreenGetsAWindowAsLargeAsFits_data()
    {
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("client");
        const QMargins none, frame(4, 30, 4, 4);
        QTest::newRow("roomy screen: as designed") << frame << QRect(0, 0, 1920, 1040) << QPoint(114, 193)
                                                 << QSize(1126, 576);
        QTest::newRow("exactly fits at the designed place")
            << frame << QRect(0, 0, 114 + 1134, 193 + 610) << QPoint(114, 193) << QSize(1126, 576);
        QTest::newRow("too narrow at the designed place: moved left")
            << frame << QRect(0, 0, 1200, 900) << QPoint(66, 193) << QSize(1126, 576);
        QTest::newRow("too low at the designed place: moved up")
            << none << QRect(0, 0, 1366, 700) << QPoint(114, 124) << QSize(1126, 576);
        QTest::newRow("narrower than the window: full width, smaller")
            << frame << QRect(0, 0, 1024, 740) << QPoint(0, 130) << QSize(1016, 576);
        QTest::newRow("lower than the window: full height, smaller")
            << none << QRect(0, 0, 1280, 500) << QPoint(114, 0) << QSize(1126, 500);
        QTest::newRow("available area beside a panel")
            << none << QRect(200, 40, 1000, 560) << QPoint(200, 40) << QSize(1000, 560);
    }

    void aSmallScreenGetsAWindowAsLargeAsFits()
    {
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, corner);
        QFETCH(QSize, client);
        const WindowPlacement placed = FitOnScreen({QPoint(114, 193), QSize(1126, 576)}, frame, available);
        QCOMPARE(placed.outerTopLeft, corner);
        QCOMPARE(placed.clientSize, client);
        const QRect outer(placed.outerTopLeft,
                          placed.clientSize.grownBy(frame));
        QVERIFY(available.contains(outer));
    }

    void everyComponentKeepsItsLogicalPlaceAndFont_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("fontHeight");
        for (const ComponentLayout& row : kComponentLayout) {
            QTest::newRow(row.id.Name().data()) << Latin1(row.id.Name()) << QRect(row.left, row.top, row.width, row.height)
                                           << (row.fontName.empty() ? kWindowLayout.fontHeight : row.fontHeight);
        }
    }

    // A negative height is the em in logical pixels, a positive one the cell.
    void everyComponentKeepsItsLogicalPlaceAndFont()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(int, fontHeight);
        auto* widget = form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
        if (fontHeight < 0) {
            QCOMPARE(widget->font().pixelSize(), -fontHeight);
        } else {
            const QFontMetricsF metrics(widget->font());
            QVERIFY2(qAbs(metrics.ascent() + metrics.descent() - fontHeight) <= 1.0,
                     qPrintable(QString::number(metrics.ascent() + metrics.descent())));
        }
    }
};

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
