// Export: the size and resolution each format records, what is drawn, and failures that are
// reported and leave no file behind.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "papercatalogue.h"
#include "pdfpages.h"
#include "pdfreaders.h"
#include "pixmapitem.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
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
    // The paper is given in portrait pixels at 300 dots per inch. The inside keeps its default
    // orientation and exports as 3508 x 2480; the outside is set vertical and exports as 2480 x
    // 3508.
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    p_Scene.selectPaperSize(0);
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    // At its own 400 x 300 pixels, the picture covers columns 100 to 499 and rows 100 to 399 of
    // the inside.
    p_Scene.addImage(QPixmap::fromImage(red))->setPos(100, 100);
    p_Scene.addText(QStringLiteral("Inside"))->setPos(1500, 1000);
    p_Scene.switchSide(Outside);
    p_Scene.setOrientation(Qt::Vertical);
    p_Scene.setSceneColor(QColor(0, 0, 255));
    p_Scene.switchSide(Inside);
    // Clearing the modified flag lets exportLeavesTheDocument check that exporting does not set it
    // again.
    p_Scene.setModyfied(false);
}

QByteArray readBytes(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture of noise: any lossy coding changes it.
QImage photo(int p_Width, int p_Height)
{
    QImage image(p_Width, p_Height, QImage::Format_RGB32);
    // A fixed seed makes the noise the same on every run, so the extracted picture can be compared
    // with it exactly.
    quint32 state = 12345;
    for (int y = 0; y < p_Height; ++y) {
        for (int x = 0; x < p_Width; ++x) {
            state = state * 1664525u + 1013904223u;
            // Shifting by 8 keeps 24 bits for red, green and blue, and 0xff000000 makes every
            // pixel opaque.
            image.setPixel(x, y, 0xff000000u | (state >> 8));
        }
    }
    return image;
}

// A red disc on a transparent ground, its edge hard (alpha only 0 or 255) or smoothed.
QImage logo(bool p_Smooth)
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    // Zero is fully transparent in premultiplied ARGB, so everything outside the disc has alpha 0.
    image.fill(0);
    QPainter painter(&image);
    // Without antialiasing, alpha is only 0 or 255, so a PDF needs just a stencil mask for the
    // hard disc.
    painter.setRenderHint(QPainter::Antialiasing, p_Smooth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(208, 30, 30));
    painter.drawEllipse(QRectF(20, 20, 160, 160));
    return image;
}

QString exportTo(BrochureScene &p_Scene, const QTemporaryDir &p_Dir, const QString &p_Name)
{
    const QString path = p_Dir.filePath(p_Name);
    QString error;
    // The error text is dropped; callers only check for an empty path, which means the export
    // failed.
    return exportFile(p_Scene, path, &error) ? path : QString();
}

} // namespace

// Each slot builds its own scene and temporary folder, so the tests share no state and can run in
// any order.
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
    void pdfPicturesAreLossless();
    void pdfTransparencyAsInPng_data();
    void pdfTransparencyAsInPng();
    void pdfSheetFillsThePage_data();
    void pdfSheetFillsThePage();
    void pdfDocumentInformation_data();
    void pdfDocumentInformation();
    void transparentSheet_data();
    void transparentSheet();
    void viewBackgroundNeverExported();
    void jpegAndTiffSettings();
};

void tst_Exporter::rasterFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("png") << QStringLiteral("brochure.png");
    QTest::newRow("jpg") << QStringLiteral("brochure.jpg");
    // The suffix is matched regardless of case, so JPEG still picks the JPEG writer.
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
    // The inside exports in landscape: the paper's 3508 pixels run across.
    QCOMPARE(image.size(), QSize(3508, 2480));
    // 300 dots per inch is 11811 dots per metre; formats that store inches round to the same.
    QCOMPARE(image.dotsPerMeterX(), 11811);
    QCOMPARE(image.dotsPerMeterY(), 11811);
    // The listing includes hidden files, so this also shows that no temporary or partial file
    // remains next to the export.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { file });

    // Exporting the outside to the same path replaces the earlier file, and the size follows the
    // outside's portrait orientation.
    scene.switchSide(Outside);
    QVERIFY(exportFile(scene, path, &error));
    QCOMPARE(QImage(path).size(), QSize(2480, 3508));
}

void tst_Exporter::rasterContent()
{
    BrochureScene scene;
    makeBrochure(scene);
    // renderImage draws the same page the raster export writes, without going through a file.
    const QImage inside = renderImage(scene).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(inside.size(), QSize(3508, 2480));
    QCOMPARE(inside.pixel(300, 250), qRgb(255, 0, 0)); // the picture, at its place and size
    // Columns 99 and 501 lie just outside the picture's columns 100 to 499.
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
    // Column 1240 is half of the portrait width of 2480, so this is a point in the middle of the
    // page.
    QCOMPARE(outside.pixel(1240, 1169), qRgb(0, 0, 255));
}

void tst_Exporter::pdfPageHasThePaperSize_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QSizeF>("points");
    // A standard paper's exact size, 297 x 210 mm, not W x 72 / 300 by H x 72 / 300.
    QTest::newRow("A4 landscape") << static_cast<int>(Inside) << QSizeF(841.89, 595.28);
    // 210 mm is 210 x 72 / 25.4 = 595.28 points, and 297 mm is 841.89 points.
    QTest::newRow("A4 portrait") << static_cast<int>(Outside) << QSizeF(595.28, 841.89);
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

    QVERIFY(readBytes(path).startsWith("%PDF-"));
    QCOMPARE(pdfreaders::info(path).value(QStringLiteral("Pages")), QStringLiteral("1"));
    // Exactly the paper's size, not Qt's whole points.
    const QSizeF page = pdfreaders::box(path, 1, QStringLiteral("MediaBox")).size();
    // A hundredth of a point of tolerance rules out the rounding to whole points.
    QVERIFY2(qAbs(page.width() - points.width()) < 0.01
                 && qAbs(page.height() - points.height()) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    const auto images = pdfreaders::images(path);
    // Only the inside holds a picture. The outside's sheet colour is a vector fill, so the outside
    // embeds no image at all.
    if (side == Inside) {
        // The picture is embedded pixel for pixel, and nothing else is: the page is vector.
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.at(0).value(QStringLiteral("width")), QStringLiteral("400"));
        QCOMPARE(images.at(0).value(QStringLiteral("height")), QStringLiteral("300"));
    } else {
        QCOMPARE(images.size(), 0);
    }
    QString report;
    // qpdfCheck checks the file's structure, beyond what poppler tolerates when it reads.
    QVERIFY2(pdfreaders::qpdfCheck(path, &report), qPrintable(report));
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
    // The viewBox is in the page's pixels, while width and height give the physical size: 3508 x
    // 25.4 / 300 = 297.01 mm and 2480 x 25.4 / 300 = 209.97 mm.
    QCOMPARE(root.value(QLatin1String("viewBox")).toString(), QStringLiteral("0 0 3508 2480"));
    const QString width = root.value(QLatin1String("width")).toString();
    const QString height = root.value(QLatin1String("height")).toString();
    QVERIFY2(width.endsWith(QLatin1String("mm")) && height.endsWith(QLatin1String("mm")),
             qPrintable(width));
    QVERIFY(qAbs(width.chopped(2).toDouble() - 3508 * 25.4 / 300) < 0.01);
    QVERIFY(qAbs(height.chopped(2).toDouble() - 2480 * 25.4 / 300) < 0.01);
    // The title element comes straight after the root. The scene has never been saved, so the
    // title is the plain default.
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
    // Qt can read GIF files, but the exporter must still refuse them as an output format.
    QTest::newRow("a format Qt only reads") << QStringLiteral("brochure.gif") << true;
    QTest::newRow("missing folder, image") << QStringLiteral("no/such/brochure.png") << true;
    QTest::newRow("missing folder, PDF") << QStringLiteral("no/such/brochure.pdf") << true;
    QTest::newRow("missing folder, SVG") << QStringLiteral("no/such/brochure.svg") << true;
    // A folder of this name is created below, so the path exists but cannot be written as a file.
    QTest::newRow("a folder, image") << QStringLiteral("folder.png") << true;
    QTest::newRow("a folder, PDF") << QStringLiteral("folder.pdf") << true;
    // With paper set to false, makeBrochure is not called, so the scene has no paper at all.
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
    // These two rows both build the brochure first, so they are told apart by their tags. Each
    // then adds a broken paper and selects it as the last one.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag == QLatin1String("paper of no size")) {
        scene.addPaper(QStringLiteral("Nothing"), QSizeF(0, 0));
        scene.selectPaperSize(scene.getPaperCount() - 1);
    } else if (tag == QLatin1String("paper beyond any size")) {
        // The width is far beyond any size that can be drawn, and the height is not a number.
        scene.addPaper(QStringLiteral("Endless"), QSizeF(1e30, std::nan("")));
        scene.selectPaperSize(scene.getPaperCount() - 1);
    }
    QTemporaryDir dir;
    // Both folders are made for every row. The final listing counts only files, so they do not
    // show up in it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    QString error;
    QVERIFY(!exportFile(scene, dir.filePath(file), &error));
    QVERIFY(!error.isEmpty());
    // A failed export leaves no file at all, not even a partial or temporary one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_Exporter::tooLargeKeepsTheExistingFile()
{
    // 60000 pixels a side is more than a painter can draw into; refused before anything is
    // allocated, and the previous export stays as it was.
    BrochureScene scene;
    // Sixty thousand pixels a side at four bytes each would be some 14 GB.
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
    // The refused export did not open the earlier file for writing, so its bytes are unchanged.
    QCOMPARE(readBytes(path), QByteArray("previous export"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("brochure.png") });
}

void tst_Exporter::exportLeavesTheDocument()
{
    BrochureScene scene;
    makeBrochure(scene);
    // The file name and one selected item are set so the loop can check what export leaves alone.
    scene.m_FileName = QStringLiteral("project.brc");
    scene.insideItem(0)->setSelected(true);
    QCOMPARE(scene.selectedCount(), 1);
    QTemporaryDir dir;
    for (const QString &file :
         { QStringLiteral("a.png"), QStringLiteral("a.pdf"), QStringLiteral("a.svg") }) {
        // A null error pointer is accepted when the caller does not want the message.
        QVERIFY(exportFile(scene, dir.filePath(file), nullptr));
        QCOMPARE(scene.m_FileName, QStringLiteral("project.brc"));
        QVERIFY(!scene.m_Modified);
        // After each export the selection is empty, while the file name, the unmodified flag and
        // the current side stay as they were.
        QCOMPARE(scene.selectedCount(), 0);
        QVERIFY(scene.isInside());
    }
}

void tst_Exporter::pdfPicturesAreLossless()
{
    // Qt's PDF engine stored every opaque picture as JPEG; the file must hold the pixels as they
    // are.
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    // A noisy photo, which any lossy coding would change, and a logo with a hard edge.
    const QImage original = photo(300, 200);
    scene.addImage(QPixmap::fromImage(original))->setPos(100, 100);
    scene.addImage(QPixmap::fromImage(logo(false)))->setPos(800, 100);
    QTemporaryDir dir;
    const QString path = exportTo(scene, dir, QStringLiteral("photo.pdf"));
    QVERIFY(!path.isEmpty());

    const auto images = pdfreaders::images(path);
    QCOMPARE(images.size(), 3); // the photo, the logo and the logo's alpha
    int masks = 0;
    for (const auto &image : images) {
        QCOMPARE(image.value(QStringLiteral("enc")), QStringLiteral("image")); // Flate, not jpeg
        // A hard edge needs no more than a stencil mask.
        masks += image.value(QStringLiteral("type")).endsWith(QLatin1String("mask"));
    }
    // The hard-edged logo contributes the one mask.
    QCOMPARE(masks, 1);

    QVERIFY(pdfreaders::run(QStringLiteral("pdfimages"),
                            { QStringLiteral("-png"), path, dir.filePath(QStringLiteral("img")) })
                .m_Ok);
    // pdfimages numbers the pictures from 000, and the photo, placed first, is expected to come
    // out first.
    const QImage extracted(dir.filePath(QStringLiteral("img-000.png")));
    QCOMPARE(extracted.size(), original.size());
    // Exact equality: not one sample of the photo may differ after the round trip through the PDF.
    QCOMPARE(extracted.convertToFormat(QImage::Format_RGB32), original);
}

void tst_Exporter::pdfTransparencyAsInPng_data()
{
    QTest::addColumn<bool>("smooth");
    QTest::newRow("hard edge") << false;
    QTest::newRow("smoothed edge") << true;
}

void tst_Exporter::pdfTransparencyAsInPng()
{
    // The disc's red is the sheet's red too: a fringe darker than both showed up as red 177.
    QFETCH(bool, smooth);
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    // The sheet's red, 208, is the disc's red, so any blend of the two in any proportion keeps red
    // at 208.
    scene.setSceneColor(QColor(208, 160, 64));
    scene.addImage(QPixmap::fromImage(logo(smooth)))->setPos(600, 400);
    QTemporaryDir dir;
    const QString path = exportTo(scene, dir, QStringLiteral("logo.pdf"));
    QVERIFY(!path.isEmpty());

    // The logo's 200 x 200 pixels at 600, 400, with a margin of 10 pixels on each side.
    const QRect logoArea(590, 390, 220, 220);
    const QImage png = renderImage(scene);
    // Rendered through pdftocairo at the PNG's own size, the PDF must match Qt's render within two
    // steps per channel.
    const QImage cairo = pdfreaders::renderOnto(path, 1, png.size(), QStringLiteral("pdftocairo"));
    QCOMPARE(cairo.size(), png.size());
    const int difference = pdfreaders::largestDifference(png, cairo, logoArea);
    QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));

    // poppler's own rasteriser smooths a picture's edge over a pixel more than Qt does, but never
    // darker than the sheet and the ink, whose red is the same 208.
    const QImage splash = pdfreaders::renderOnto(path, 1, png.size());
    QCOMPARE(splash.size(), png.size());
    // Red 206 leaves two steps of rounding below the 208 that every blend of sheet and disc must
    // keep.
    for (int y = logoArea.top(); y <= logoArea.bottom(); ++y) {
        for (int x = logoArea.left(); x <= logoArea.right(); ++x)
            QVERIFY2(qRed(splash.pixel(x, y)) >= 206,
                     qPrintable(QStringLiteral("(%1, %2) is %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QColor(splash.pixel(x, y)).name())));
    }
}

void tst_Exporter::pdfSheetFillsThePage_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("portrait");
    // Requiring more than ten papers guards against a failed read, which would give no rows and so
    // no failures.
    const PaperCatalogue catalogue = readPaperCatalogue(QStringLiteral(":/settings.xml"));
    QVERIFY(catalogue.m_Papers.size() > 10);
    for (int i = 0; i < catalogue.m_Papers.size(); ++i) {
        const QByteArray name = catalogue.m_Papers.at(i).m_Name.toUtf8();
        // Every catalogue paper is tried in both orientations.
        QTest::newRow((name + " landscape").constData()) << i << false;
        QTest::newRow((name + " portrait").constData()) << i << true;
    }
}

void tst_Exporter::pdfSheetFillsThePage()
{
    // Qt's whole-point page shrank the content by a pixel or so, leaving a strip of 0.12 mm along
    // an edge unpainted. At 1200 dots per inch that strip is 5 pixels, the frame 1.
    QFETCH(int, paper);
    QFETCH(bool, portrait);
    BrochureScene scene;
    addCataloguePapers(scene, readPaperCatalogue(QStringLiteral(":/settings.xml")));
    scene.selectPaperSize(paper);
    scene.setOrientation(portrait ? Qt::Vertical : Qt::Horizontal);
    scene.setSceneColor(QColor(0, 0, 255));
    QTemporaryDir dir;
    const QString path = exportTo(scene, dir, QStringLiteral("sheet.pdf"));
    QVERIFY(!path.isEmpty());

    constexpr int Dpi = 1200;
    constexpr int Corner = 24;
    const QSizeF points = pdfreaders::box(path, 1, QStringLiteral("MediaBox")).size();
    // The expected page size in points comes from the scene's export size in pixels.
    const QSizeF expected = paperPoints(QSizeF(exportSize(scene)));
    QVERIFY(qAbs(points.width() - expected.width()) < 0.01);
    QVERIFY(qAbs(points.height() - expected.height()) < 0.01);
    // For example, 595.28 points at 1200 dots per inch make 9921.33 pixels, so the last whole
    // column is 9921.
    const QSizeF pixels = points * Dpi / 72.0;
    const int right = static_cast<int>(pixels.width());
    const int bottom = static_cast<int>(pixels.height());
    for (const QPoint corner :
         { QPoint(0, 0), QPoint(right - Corner, 0), QPoint(0, bottom - Corner),
           QPoint(right - Corner, bottom - Corner) }) {
        // Only a 24 x 24 square at each corner is rendered, instead of the whole page at 1200 dots
        // per inch.
        const QImage part = pdfreaders::render(path, 1, Dpi, QRect(corner, QSize(Corner, Corner)));
        QCOMPARE(part.size(), QSize(Corner, Corner));
        for (int y = 0; y < Corner; ++y) {
            for (int x = 0; x < Corner; ++x) {
                const qreal left = corner.x() + x;
                const qreal top = corner.y() + y;
                // The depth is the distance to the nearest page edge. Pixel (0, 0) has depth 0 and
                // is skipped; pixel (3, 3) has depth 3 and must be blue.
                const qreal depth = qMin(
                    qMin(left, top), qMin(pixels.width() - left - 1, pixels.height() - top - 1));
                if (depth < 3)
                    continue; // the frame's hairline and the page's last, partly covered pixel
                QVERIFY2(part.pixel(x, y) == qRgb(0, 0, 255),
                         qPrintable(QStringLiteral("(%1, %2) is %3")
                                        .arg(left)
                                        .arg(top)
                                        .arg(QColor(part.pixel(x, y)).name())));
            }
        }
    }
}

void tst_Exporter::pdfDocumentInformation_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("title");
    QTest::newRow("unsaved") << QString() << QStringLiteral("Brochure");
    // The title is the project's file name without its last suffix. With two dots, only .brc is
    // dropped.
    QTest::newRow("saved") << QStringLiteral("/home/ann/Café menu.brc")
                           << QStringLiteral("Café menu");
    QTest::newRow("two dots") << QStringLiteral("/tmp/spring.2027.brc")
                              << QStringLiteral("spring.2027");
}

void tst_Exporter::pdfDocumentInformation()
{
    QFETCH(QString, project);
    QFETCH(QString, title);
    BrochureScene scene;
    makeBrochure(scene);
    scene.m_FileName = project;
    QTemporaryDir dir;
    const QString path = exportTo(scene, dir, QStringLiteral("info.pdf"));
    QVERIFY(!path.isEmpty());
    const QMap<QString, QString> info = pdfreaders::info(path);
    QCOMPARE(info.value(QStringLiteral("Title")), title);
    // The Producer entry is the program's name followed by the version the build defines.
    QCOMPARE(info.value(QStringLiteral("Producer")),
             QStringLiteral("Plexafold " PLEXAFOLD_VERSION));
}

void tst_Exporter::transparentSheet_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("png") << QStringLiteral("sheet.png");
    QTest::newRow("tiff") << QStringLiteral("sheet.tiff");
    QTest::newRow("pdf") << QStringLiteral("sheet.pdf");
    QTest::newRow("svg") << QStringLiteral("sheet.svg");
}

void tst_Exporter::transparentSheet()
{
    // The colour list's "transparent" once gave the view's grey background.
    BrochureScene scene;
    makeBrochure(scene);
    // Transparent here means no sheet fill at all, rather than the view's background.
    scene.setSceneColor(QColor(Qt::transparent));
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString path = exportTo(scene, dir, file);
    QVERIFY(!path.isEmpty());

    QImage image;
    if (file.endsWith(QLatin1String(".pdf"))) {
        // At 75 dots per inch the rendered page is 877 pixels wide, so scale below is 877 / 3508 =
        // 0.25.
        image = pdfreaders::renderCairo(path, 75, true);
    } else if (file.endsWith(QLatin1String(".svg"))) {
        const QString png = dir.filePath(QStringLiteral("svg.png"));
        QVERIFY(pdfreaders::run(QStringLiteral("rsvg-convert"), { QStringLiteral("-o"), png, path })
                    .m_Ok);
        image = QImage(png);
    } else {
        image = QImage(path);
    }
    QVERIFY(!image.isNull());
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The scale maps page pixels onto the rendered image: 1.0 for the raster files and 0.25 for
    // the PDF.
    const qreal scale = image.width() / 3508.0;
    const auto at = [&](qreal p_X, qreal p_Y) {
        return image.pixel(static_cast<int>(p_X * scale), static_cast<int>(p_Y * scale));
    };
    // Nothing at all where there is no item, the frame's corner included; the picture as it is.
    QCOMPARE(qAlpha(at(2000, 2000)), 0);
    QCOMPARE(qAlpha(at(0, 0)), 0);
    QCOMPARE(qAlpha(at(3507, 2479)), 0);
    QCOMPARE(at(300, 250), qRgb(255, 0, 0));
}

void tst_Exporter::viewBackgroundNeverExported()
{
    // Every SVG carried a grey rectangle the size of the sheet under it: the view's background.
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    const QString path = exportTo(scene, dir, QStringLiteral("brochure.svg"));
    QVERIFY(!path.isEmpty());
    const QByteArray svg = readBytes(path).toLower();
    // The text is lower-cased first, so the grey is found in either case.
    QVERIFY(!svg.contains("#c0c0c0"));
    // Only the sheet may draw a rectangle; a second one would be the view's background.
    QCOMPARE(svg.count("<rect"), 1); // the sheet
}

void tst_Exporter::jpegAndTiffSettings()
{
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    const QString jpeg = exportTo(scene, dir, QStringLiteral("brochure.jpg"));
    const QString tiff = exportTo(scene, dir, QStringLiteral("brochure.tif"));
    QVERIFY(!jpeg.isEmpty() && !tiff.isEmpty());

    // The same page coded at quality 95 gives the same file.
    const QImage page = renderImage(scene);
    // The page is encoded again at quality 95 and compared byte for byte, so any other quality or
    // format setting shows up as a difference.
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    QVERIFY(writer.write(page.convertToFormat(QImage::Format_RGB32)));
    QCOMPARE(readBytes(jpeg), expected);

    // Uncompressed, 3508 x 2480 pixels of four bytes are some 35 MB; compressed, the white page
    // with a red picture is a small fraction of that, and reads back the same.
    QVERIFY2(QFileInfo(tiff).size() < 3508 * 2480 / 10,
             qPrintable(QString::number(QFileInfo(tiff).size())));
    QCOMPARE(QImage(tiff).convertToFormat(QImage::Format_RGB32),
             page.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(tst_Exporter)
#include "tst_exporter.moc"
