// On a screen of any density the window is the 96 px/inch layout, only
// larger: places, sizes and font heights stay in logical pixels, so they grow
// with the device pixel ratio together. Run once at each scale factor.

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
