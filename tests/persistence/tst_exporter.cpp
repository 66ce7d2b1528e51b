// Export: the size and resolution each format records, what is drawn, and failures that are
// reported and leave no file behind.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "pixmapitem.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// A4 in landscape on the inside and portrait on the outside; a red picture on the inside, and the
// outside coloured.
void makeBrochure(BrochureScene &p_Scene)
{
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    p_Scene.selectPaperSize(0);
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    p_Scene.addImage(QPixmap::fromImage(red))->setPos(100, 100);
    p_Scene.addText(QStringLiteral("Inside"))->setPos(1500, 1000);
    p_Scene.switchSide(Outside);
    p_Scene.setOrientation(Qt::Vertical);
    p_Scene.setSceneColor(QColor(0, 0, 255));
    p_Scene.switchSide(Inside);
    p_Scene.setModyfied(false);
}

QByteArray readBytes(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt's PDF engine writes whole points.
QSizeF mediaBox(const QByteArray &p_Pdf)
{
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    // The whole file: fromLatin1(QByteArray) would stop at the first zero byte of a binary stream.
    const QRegularExpressionMatch match
        = box.match(QString::fromLatin1(p_Pdf.constData(), p_Pdf.size()));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

} // namespace

class tst_Exporter : public QObject
{
    Q_OBJECT
private slots:
    void rasterFormats_data();
    void rasterFormats();
    void rasterContent();
    void pdfPageHasThePaperSize_data();
    void pdfPageHasThePaperSize();
    void svgSizeAndViewBox();
    void failuresAreReported_data();
    void failuresAreReported();
    void tooLargeKeepsTheExistingFile();
    void exportLeavesTheDocument();
};

void tst_Exporter::rasterFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("png") << QStringLiteral("brochure.png");
    QTest::newRow("jpg") << QStringLiteral("brochure.jpg");
    QTest::newRow("jpeg, upper-case suffix") << QStringLiteral("brochure.JPEG");
    QTest::newRow("bmp") << QStringLiteral("brochure.bmp");
    QTest::newRow("tif") << QStringLiteral("brochure.tif");
    QTest::newRow("tiff") << QStringLiteral("brochure.tiff");
}

void tst_Exporter::rasterFormats()
{
    QFETCH(QString, file);
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QString error;
    QVERIFY2(exportFile(scene, path, &error), qPrintable(error));

    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(3508, 2480));
    // 300 dots per inch is 11811 dots per metre; formats that store inches round to the same.
    QCOMPARE(image.dotsPerMeterX(), 11811);
    QCOMPARE(image.dotsPerMeterY(), 11811);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { file });

    scene.switchSide(Outside);
    QVERIFY(exportFile(scene, path, &error));
    QCOMPARE(QImage(path).size(), QSize(2480, 3508));
}

void tst_Exporter::rasterContent()
{
    BrochureScene scene;
    makeBrochure(scene);
    const QImage inside = renderImage(scene).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(inside.size(), QSize(3508, 2480));
    QCOMPARE(inside.pixel(300, 250), qRgb(255, 0, 0)); // the picture, at its place and size
    QCOMPARE(inside.pixel(99, 250), qRgb(255, 255, 255));
    QCOMPARE(inside.pixel(501, 250), qRgb(255, 255, 255));
    // Neither fold guides nor the outline are exported.
    QCOMPARE(inside.pixel(1169, 2000), qRgb(255, 255, 255));
    QCOMPARE(inside.pixel(0, 2000), qRgb(255, 255, 255));

    scene.switchSide(Outside);
    const QImage outside = renderImage(scene).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(outside.size(), QSize(2480, 3508));
    // The inside's picture is not on the outside, whose sheet colour fills the page.
    QCOMPARE(outside.pixel(300, 250), qRgb(0, 0, 255));
    QCOMPARE(outside.pixel(1240, 1169), qRgb(0, 0, 255));
}

void tst_Exporter::pdfPageHasThePaperSize_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QSizeF>("points");
    // W x 72 / 300 by H x 72 / 300, in the whole points Qt's PDF engine writes.
    QTest::newRow("A4 landscape") << static_cast<int>(Inside) << QSizeF(841.92, 595.2);
    QTest::newRow("A4 portrait") << static_cast<int>(Outside) << QSizeF(595.2, 841.92);
}

void tst_Exporter::pdfPageHasThePaperSize()
{
    QFETCH(int, side);
    QFETCH(QSizeF, points);
    BrochureScene scene;
    makeBrochure(scene);
    scene.switchSide(static_cast<SideType>(side));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brochure.pdf"));
    QString error;
    QVERIFY2(exportFile(scene, path, &error), qPrintable(error));

    const QByteArray pdf = readBytes(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdf.count("/Type /Page\n"), 1);
    const QSizeF page = mediaBox(pdf);
    QVERIFY2(qAbs(page.width() - points.width()) <= 1 && qAbs(page.height() - points.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    if (side == Inside) {
        // The picture is embedded pixel for pixel, and nothing else is: the page is vector.
        QCOMPARE(pdf.count("/Subtype /Image"), 1);
        QVERIFY(pdf.contains("/Width 400"));
        QVERIFY(pdf.contains("/Height 300"));
    } else {
        QCOMPARE(pdf.count("/Subtype /Image"), 0);
    }
}

void tst_Exporter::svgSizeAndViewBox()
{
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brochure.svg"));
    QString error;
    QVERIFY2(exportFile(scene, path, &error), qPrintable(error));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("svg"));
    // The paper's physical size: 3508 x 2480 pixels at 300 dots per inch is 297 x 210 mm.
    const QXmlStreamAttributes root = reader.attributes();
    QCOMPARE(root.value(QLatin1String("viewBox")).toString(), QStringLiteral("0 0 3508 2480"));
    const QString width = root.value(QLatin1String("width")).toString();
    const QString height = root.value(QLatin1String("height")).toString();
    QVERIFY2(width.endsWith(QLatin1String("mm")) && height.endsWith(QLatin1String("mm")),
             qPrintable(width));
    QVERIFY(qAbs(width.chopped(2).toDouble() - 3508 * 25.4 / 300) < 0.01);
    QVERIFY(qAbs(height.chopped(2).toDouble() - 2480 * 25.4 / 300) < 0.01);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("title"));
    QCOMPARE(reader.readElementText(), QStringLiteral("Brochure"));
}

void tst_Exporter::failuresAreReported_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("paper");
    QTest::newRow("no suffix") << QStringLiteral("brochure") << true;
    QTest::newRow("unknown suffix") << QStringLiteral("brochure.xyz") << true;
    QTest::newRow("a format Qt only reads") << QStringLiteral("brochure.gif") << true;
    QTest::newRow("missing folder, image") << QStringLiteral("no/such/brochure.png") << true;
    QTest::newRow("missing folder, PDF") << QStringLiteral("no/such/brochure.pdf") << true;
    QTest::newRow("missing folder, SVG") << QStringLiteral("no/such/brochure.svg") << true;
    QTest::newRow("a folder, image") << QStringLiteral("folder.png") << true;
    QTest::newRow("a folder, PDF") << QStringLiteral("folder.pdf") << true;
    QTest::newRow("no paper, image") << QStringLiteral("brochure.png") << false;
    QTest::newRow("no paper, PDF") << QStringLiteral("brochure.pdf") << false;
    QTest::newRow("no paper, SVG") << QStringLiteral("brochure.svg") << false;
    QTest::newRow("paper of no size") << QStringLiteral("brochure.pdf") << true;
    QTest::newRow("paper beyond any size") << QStringLiteral("brochure.svg") << true;
}

void tst_Exporter::failuresAreReported()
{
    QFETCH(QString, file);
    QFETCH(bool, paper);
    BrochureScene scene;
    if (paper)
        makeBrochure(scene);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag == QLatin1String("paper of no size")) {
        scene.addPaper(QStringLiteral("Nothing"), QSizeF(0, 0));
        scene.selectPaperSize(scene.getPaperCount() - 1);
    } else if (tag == QLatin1String("paper beyond any size")) {
        scene.addPaper(QStringLiteral("Endless"), QSizeF(1e30, std::nan("")));
        scene.selectPaperSize(scene.getPaperCount() - 1);
    }
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    QString error;
    QVERIFY(!exportFile(scene, dir.filePath(file), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_Exporter::tooLargeKeepsTheExistingFile()
{
    // 60000 pixels a side is more than a painter can draw into; refused before anything is
    // allocated, and the previous export stays as it was.
    BrochureScene scene;
    scene.addPaper(QStringLiteral("Wall"), QSizeF(60000, 60000));
    scene.selectPaperSize(0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brochure.png"));
    {
        QFile previous(path);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("previous export");
    }
    QString error;
    QVERIFY(!exportImage(scene, path, &error));
    QVERIFY2(error.contains(QLatin1String("60000 x 60000")), qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("previous export"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("brochure.png") });
}

void tst_Exporter::exportLeavesTheDocument()
{
    BrochureScene scene;
    makeBrochure(scene);
    scene.m_FileName = QStringLiteral("project.brc");
    scene.insideItem(0)->setSelected(true);
    QCOMPARE(scene.selectedCount(), 1);
    QTemporaryDir dir;
    for (const QString &file :
         { QStringLiteral("a.png"), QStringLiteral("a.pdf"), QStringLiteral("a.svg") }) {
        QVERIFY(exportFile(scene, dir.filePath(file), nullptr));
        QCOMPARE(scene.m_FileName, QStringLiteral("project.brc"));
        QVERIFY(!scene.m_Modified);
        QCOMPARE(scene.selectedCount(), 0);
        QVERIFY(scene.isInside());
    }
}

QTEST_MAIN(tst_Exporter)
#include "tst_exporter.moc"
