// Font sizes in points over a document that keeps pixels of its 300-dpi sheet: every pixel size
// shown as points reads back as the same pixels, in each way of writing numbers.
#include "fontpoints.h"

#include <QTest>

class tst_FontPoints : public QObject
{
    Q_OBJECT
private slots:
    void everyPixelSizeSurvivesBeingShown_data();
    void everyPixelSizeSurvivesBeingShown();
    void typedSizes_data();
    void typedSizes();
};

void tst_FontPoints::everyPixelSizeSurvivesBeingShown_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : { "C", "en_US", "de_DE", "fr_FR" })
        QTest::newRow(name) << name;
}

void tst_FontPoints::everyPixelSizeSurvivesBeingShown()
{
    QFETCH(QString, locale);
    const QLocale numbers(locale);
    // Each whole pixel size from 1 to 5000 is shown as points and read back; the text must keep
    // enough decimals, in the locale's own separator, for the same pixel count to return.
    for (int pixels = 1; pixels <= 5000; ++pixels) {
        const QString shown = fontpoints::pointsText(pixels, numbers);
        QVERIFY2(fontpoints::pixelsOfPoints(shown, numbers) == pixels,
                 qPrintable(QStringLiteral("%1 -> %2").arg(pixels).arg(shown)));
    }
}

void tst_FontPoints::typedSizes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pixels");
    // At 300 pixels and 72 points to the inch, 55 pixels are 55 × 72 / 300 = 13.2 points, and 12
    // points are 12 × 300 / 72 = 50 pixels.
    QTest::newRow("55 pixels are 13.2 points") << "en_US"
                                               << "13.2" << 55;
    QTest::newRow("12 points") << "en_US"
                               << "12" << 50;
    QTest::newRow("spaces and pt") << "en_US"
                                   << " 12 pt " << 50;
    QTest::newRow("German comma") << "de_DE"
                                  << "13,2" << 55;
    // A point is taken as the decimal separator even where the locale writes a comma.
    QTest::newRow("German, a point for the decimals") << "de_DE"
                                                      << "13.2" << 55;
    QTest::newRow("French comma") << "fr_FR"
                                  << "13,2" << 55;
    // 0.1 points are 0.1 × 300 / 72 ≈ 0.42 pixels, yet the answer is 1, the smallest size.
    QTest::newRow("the smallest size is one pixel") << "en_US"
                                                    << "0.1" << 1;
    // From here on, 0 is the answer for text that gives no usable size: empty, half typed,
    // letters, zero, negative or too large.
    QTest::newRow("empty") << "en_US"
                           << "" << 0;
    QTest::newRow("half typed") << "de_DE"
                                << "," << 0;
    QTest::newRow("letters") << "en_US"
                             << "ab" << 0;
    QTest::newRow("zero") << "en_US"
                          << "0" << 0;
    QTest::newRow("negative") << "en_US"
                              << "-4" << 0;
    QTest::newRow("beyond any sheet") << "en_US"
                                      << "1e9" << 0;
}

void tst_FontPoints::typedSizes()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(int, pixels);
    QCOMPARE(fontpoints::pixelsOfPoints(typed, QLocale(locale)), pixels);
}

// No QApplication is built; these are plain conversions with no widgets.
QTEST_APPLESS_MAIN(tst_FontPoints)
#include "tst_fontpoints.moc"
