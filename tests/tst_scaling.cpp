// On a screen of any density the window is the 96 px/inch layout, only
// larger: places, sizes and font heights stay in logical pixels, so they grow
// with the device pixel ratio together. Run once at each scale factor.

#include "qt/windowplacement.h"
#include "core/script/layouttable.h"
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

    std::unique_ptr<MainWindow> form;

private slots:
    // As created: the fonts of the layout, before start-up changes them.
    void init() { form = std::make_unique<MainWindow>(); }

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

    // The designed window, frame included, kept whole inside the available
    // area (the screen less its panels): at its designed place where that
    // fits, moved as little as needed where not, and drawn smaller at one
    // scale for width and height where even the whole area is too small.
    void theWholeWindowStaysInTheAvailableArea_data()
    {
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("scale");
        // A frame's title bar makes it taller than wide, as openbox's does.
        const QMargins none, thin(1, 26, 1, 1), thick(4, 30, 4, 4);
        QTest::newRow("roomy screen: as designed") << thick << QRect(0, 0, 1920, 1040) << QPoint(114, 193)
                                                 << QSize(1126, 576) << 1.0;
        QTest::newRow("exactly fits at the designed place")
            << thick << QRect(0, 0, 114 + 1134, 193 + 610) << QPoint(114, 193) << QSize(1126, 576) << 1.0;
        QTest::newRow("too narrow at the designed place: moved left")
            << thick << QRect(0, 0, 1200, 900) << QPoint(66, 193) << QSize(1126, 576) << 1.0;
        QTest::newRow("1366 x 768: moved up by the title bar's height too")
            << thin << QRect(0, 0, 1366, 768) << QPoint(114, 768 - 603) << QSize(1126, 576) << 1.0;
        QTest::newRow("panel at the top: stays below it")
            << thin << QRect(0, 100, 1366, 668) << QPoint(114, 165) << QSize(1126, 576) << 1.0;
        QTest::newRow("panel at the left: stays right of it")
            << thin << QRect(200, 0, 1720, 1080) << QPoint(200, 193) << QSize(1126, 576) << 1.0;
        QTest::newRow("panels at the left and bottom, screen just large enough")
            << thin << QRect(60, 0, 1128, 603) << QPoint(60, 0) << QSize(1126, 576) << 1.0;
        QTest::newRow("1024 x 768: smaller, by the width")
            << thin << QRect(0, 0, 1024, 768) << QPoint(0, 193) << QSize(1022, 522) << 1022.0 / 1126;
        // A client height that lost the frame's width instead of its height
        // would fit here unscaled and put the bottom 26 px off the screen.
        QTest::newRow("lower than the window with its title bar: smaller, by the height")
            << thin << QRect(0, 0, 1600, 600) << QPoint(114, 0) << QSize(1120, 573) << 573.0 / 576;
        QTest::newRow("800 x 600 below a top panel")
            << thick << QRect(0, 24, 800, 576) << QPoint(0, 161) << QSize(792, 405) << 792.0 / 1126;
        QTest::newRow("1280 x 720, no frame") << none << QRect(0, 0, 1280, 720) << QPoint(114, 144)
                                            << QSize(1126, 576) << 1.0;
        QTest::newRow("second screen to the right, panel on top")
            << thin << QRect(1920, 32, 1024, 736) << QPoint(1920, 193) << QSize(1022, 522) << 1022.0 / 1126;
    }

    void theWholeWindowStaysInTheAvailableArea()
    {
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, corner);
        QFETCH(QSize, client);
        QFETCH(double, scale);
        const WindowPlacement placed = FitOnScreen({QPoint(114, 193), QSize(1126, 576)}, frame, available);
        QCOMPARE(placed.outerTopLeft, corner);
        QCOMPARE(placed.clientSize, client);
        QVERIFY2(qAbs(placed.scale - scale) < 1e-9, qPrintable(QString::number(placed.scale)));
        const QRect outer(placed.outerTopLeft, placed.clientSize.grownBy(frame));
        QVERIFY(available.contains(outer));
    }

    // Below the smallest scale the text would be unreadable: the window is
    // cut off at the right and bottom instead, its corner still in the area.
    void aTinyScreenGetsTheSmallestScale()
    {
        const QRect available(10, 20, 400, 300);
        const WindowPlacement placed = FitOnScreen({QPoint(114, 193), QSize(1126, 576)}, QMargins(1, 26, 1, 1), available);
        QCOMPARE(placed.scale, kSmallestLayoutScale);
        QCOMPARE(placed.clientSize, QSize(563, 288));
        QCOMPARE(placed.outerTopLeft, available.topLeft());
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
