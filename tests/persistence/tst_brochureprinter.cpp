// Printing both faces through QPrinter, into a PDF file that poppler then reads: two pages, the
// outside first, the duplex preset that backs them correctly, pictures at their own pixels.
#include "brochureprinter.h"
#include "brochurescene.h"
#include "pdfreaders.h"
#include "pixmapitem.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

class tst_BrochurePrinter : public QObject
{
    Q_OBJECT
private slots:
    void duplexPreset_data();
    void duplexPreset();
    void printsBothFaces();
    void noPaper();
};

void tst_BrochurePrinter::duplexPreset_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("duplex");
    QTest::newRow("landscape faces")
        << static_cast<int>(Qt::Horizontal) << static_cast<int>(QPrinter::DuplexShortSide);
    // The inside of portrait faces is mirrored top to bottom: the sheet turns over its short edge
    // too, or the folds of the two faces miss each other.
    QTest::newRow("portrait faces")
        << static_cast<int>(Qt::Vertical) << static_cast<int>(QPrinter::DuplexShortSide);
}

void tst_BrochurePrinter::duplexPreset()
{
    QFETCH(int, orientation);
    QFETCH(int, duplex);
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    scene.switchSide(Outside);
    scene.setOrientation(static_cast<Qt::Orientation>(orientation));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    presetPrinter(scene, printer);
    QCOMPARE(static_cast<int>(duplexFor(scene)), duplex);
    QCOMPARE(printer.pageLayout().orientation(),
             orientation == Qt::Vertical ? QPageLayout::Portrait : QPageLayout::Landscape);
    const QSizeF mm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    QVERIFY(qAbs(mm.width() - 210) < 0.1 && qAbs(mm.height() - 297) < 0.1);
    QCOMPARE(printer.docName(), QStringLiteral("Brochure"));
}

void tst_BrochurePrinter::printsBothFaces()
{
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    QImage green(600, 400, QImage::Format_RGB32);
    green.fill(Qt::green);
    PixmapItem *picture = scene.addImage(QPixmap::fromImage(green));
    picture->setScaleLocked(false);
    picture->scaleToSize(1200, 800); // 150 ppi: printed with its own 600 x 400 pixels
    picture->setPos(100, 100);
    scene.switchSide(Outside);
    scene.setSceneColor(QColor(0, 0, 255));
    scene.switchSide(Inside);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    presetPrinter(scene, printer);
    printer.setOutputFileName(path);
    QString error;
    QVERIFY2(printBrochure(scene, printer, &error), qPrintable(error));
    QVERIFY(scene.isInside());

    QCOMPARE(pdfreaders::info(path).value(QStringLiteral("Pages")), QStringLiteral("2"));
    // Landscape A4 pages; the outside (blue) first, the inside (white, with the picture) second.
    const QImage outside = pdfreaders::render(path, 1, 30);
    const QImage inside = pdfreaders::render(path, 2, 30);
    QVERIFY(outside.width() > outside.height());
    QCOMPARE(QColor(outside.pixel(outside.width() / 2, outside.height() / 2)).name(),
             QStringLiteral("#0000ff"));
    QCOMPARE(QColor(inside.pixel(inside.width() - 5, inside.height() - 5)).name(),
             QStringLiteral("#ffffff"));
    const QRgb drawn = inside.pixel(30, 30);
    QVERIFY(qRed(drawn) < 3 && qGreen(drawn) > 252 && qBlue(drawn) < 3);
    const auto images = pdfreaders::images(path);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.at(0).value(QStringLiteral("width")), QStringLiteral("600"));
    QCOMPARE(images.at(0).value(QStringLiteral("enc")), QStringLiteral("image"));
}

void tst_BrochurePrinter::noPaper()
{
    BrochureScene scene;
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    QString error;
    QVERIFY(!printBrochure(scene, printer, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(tst_BrochurePrinter)
#include "tst_brochureprinter.moc"
