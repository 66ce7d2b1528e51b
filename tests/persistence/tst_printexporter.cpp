// The PDF for print, read back with poppler and qpdf: two pages of the right sizes and boxes, the
// bleed filled, marks only outside the bleed, pictures with their own pixels, and a transparent
// logo exactly as the PNG export draws it.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "foldgeometry.h"
#include "pdfreaders.h"
#include "pixmapitem.h"
#include "printexporter.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

namespace {

constexpr qreal PointsPerPixel = 72.0 / 300;

qreal mmToPoints(qreal p_Mm)
{
    return p_Mm / 25.4 * 72;
}

QImage solid(const QSize &p_Size, const QColor &p_Colour)
{
    QImage image(p_Size, QImage::Format_RGB32);
    image.fill(p_Colour);
    return image;
}

// A4. The outside portrait and blue, with a photo running off its left edge into the bleed and
// beyond; the inside landscape or portrait and white, with a small picture placed large and a
// large picture placed small.
void makeBrochure(BrochureScene &p_Scene, Qt::Orientation p_Inside)
{
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    p_Scene.selectPaperSize(0);
    p_Scene.setOrientation(p_Inside);
    PixmapItem *small = p_Scene.addImage(QPixmap::fromImage(solid(QSize(600, 400), Qt::green)));
    small->setScaleLocked(false);
    small->scaleToSize(1000, 667); // 180 pixels per inch
    small->setPos(200, 200);
    PixmapItem *large = p_Scene.addImage(QPixmap::fromImage(solid(QSize(3000, 2000), Qt::cyan)));
    large->setScaleLocked(false);
    large->scaleToSize(300, 200); // 3000 pixels per inch, stored at 450
    large->setPos(1500, 1500);
    p_Scene.switchSide(Outside);
    p_Scene.setOrientation(Qt::Vertical);
    p_Scene.setSceneColor(QColor(0, 0, 255));
    PixmapItem *photo = p_Scene.addImage(QPixmap::fromImage(solid(QSize(800, 500), Qt::red)));
    photo->setPos(-100, 1000); // 100 pixels over the edge: more than the bleed
    p_Scene.switchSide(Inside);
}

} // namespace

class tst_PrintExporter : public QObject
{
    Q_OBJECT
private slots:
    void pagesAndBoxes_data();
    void pagesAndBoxes();
    void bleedContinuesSheetAndItems();
    void marksOnlyOutsideTheBleed();
    void picturesKeepTheirPixels();
    void jpegOnRequest();
    void transparentLogoAsInPng();
    void insideOfTheOtherOrientationIsTurned();
    void documentLeftAsItWas();
    void refused_data();
    void refused();
    void bleedKeptInTheDocument_data();
    void bleedKeptInTheDocument();
    void documentBleedUsed();
    void foldMarksMeetWhenTheSheetIsTurned_data();
    void foldMarksMeetWhenTheSheetIsTurned();
    void cropMarksContinueTheTrim_data();
    void cropMarksContinueTheTrim();
};

void tst_PrintExporter::pagesAndBoxes_data()
{
    QTest::addColumn<double>("bleed");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<int>("inside"); // Qt::Orientation
    QTest::newRow("3 mm, marks") << 3.0 << true << static_cast<int>(Qt::Vertical);
    QTest::newRow("no bleed, no marks") << 0.0 << false << static_cast<int>(Qt::Vertical);
    QTest::newRow("10 mm, inside landscape") << 10.0 << true << static_cast<int>(Qt::Horizontal);
}

void tst_PrintExporter::pagesAndBoxes()
{
    QFETCH(double, bleed);
    QFETCH(bool, marks);
    QFETCH(int, inside);
    BrochureScene scene;
    makeBrochure(scene, static_cast<Qt::Orientation>(inside));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    PrintOptions options;
    options.m_BleedMm = bleed;
    options.m_Marks = marks;
    QString error;
    QVERIFY2(exportPrintPdf(scene, path, options, &error), qPrintable(error));

    QString report;
    QVERIFY2(pdfreaders::qpdfCheck(path, &report), qPrintable(report));
    QCOMPARE(pdfreaders::info(path).value(QStringLiteral("Pages")), QStringLiteral("2"));
    const qreal margin = mmToPoints(bleed + (marks ? MarkGapMm + MarkLengthMm : 0));
    // Both pages portrait like the outside: an inside of the other orientation is turned onto it.
    // The trim is A4 to the hundredth of a point, not its whole pixels at 300 dots per inch.
    const QSizeF trim(595.28, 841.89);
    for (int page = 1; page <= 2; ++page) {
        const QRectF media = pdfreaders::box(path, page, QStringLiteral("MediaBox"));
        const QRectF trimBox = pdfreaders::box(path, page, QStringLiteral("TrimBox"));
        const QRectF bleedBox = pdfreaders::box(path, page, QStringLiteral("BleedBox"));
        QVERIFY(qAbs(trimBox.width() - trim.width()) < 0.01);
        QVERIFY(qAbs(trimBox.height() - trim.height()) < 0.01);
        const QMarginsF toBleed(mmToPoints(bleed), mmToPoints(bleed), mmToPoints(bleed),
                                mmToPoints(bleed));
        const QRectF expectedBleed = trimBox.marginsAdded(toBleed);
        QVERIFY2(qAbs(bleedBox.left() - expectedBleed.left()) < 0.01
                     && qAbs(bleedBox.top() - expectedBleed.top()) < 0.01
                     && qAbs(bleedBox.width() - expectedBleed.width()) < 0.01
                     && qAbs(bleedBox.height() - expectedBleed.height()) < 0.01,
                 qPrintable(QStringLiteral("page %1").arg(page)));
        QVERIFY(qAbs(trimBox.left() - media.left() - margin) < 0.01);
        QVERIFY(qAbs(media.right() - trimBox.right() - margin) < 0.01);
        QVERIFY(qAbs(trimBox.top() - media.top() - margin) < 0.01);
        QVERIFY(qAbs(media.bottom() - trimBox.bottom() - margin) < 0.01);
    }
    const QMap<QString, QString> info = pdfreaders::info(path);
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Brochure"));
    QCOMPARE(info.value(QStringLiteral("Producer")),
             QStringLiteral("Plexafold " PLEXAFOLD_VERSION));
    // The output intent is the press's, PDF/X: a CMYK printer profile, not sRGB for the screen.
    const pdfreaders::Output json
        = pdfreaders::run(QStringLiteral("qpdf"),
                          { QStringLiteral("--json"), QStringLiteral("--json-key=qpdf"), path });
    QVERIFY(json.m_Text.contains(QLatin1String("/OutputIntents")));
    QVERIFY(json.m_Text.contains(QLatin1String("/GTS_PDFX")));
    QVERIFY(!json.m_Text.contains(QLatin1String("/GTS_PDFA1")));
}

void tst_PrintExporter::bleedContinuesSheetAndItems()
{
    BrochureScene scene;
    makeBrochure(scene, Qt::Vertical);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    PrintOptions options; // 3 mm, no marks: the media is the bleed box
    // The colours as drawn; what the press makes of them is tst_pressexport's.
    options.m_PdfX = false;
    QVERIFY(exportPrintPdf(scene, path, options, nullptr));
    const QImage page = pdfreaders::render(path, 1, 300);
    const qreal exactBleed = 3 / 25.4 * 300; // 35.4 pixels
    const int bleed = static_cast<int>(exactBleed);
    // A4's exact 210 x 297 mm and the bleed.
    QCOMPARE(
        page.size(),
        QSize(qCeil(210 / 25.4 * 300 + 2 * exactBleed), qCeil(297 / 25.4 * 300 + 2 * exactBleed)));
    // The sheet colour reaches every edge of the bleed, no frame at the trim.
    for (const QPoint p : { QPoint(1, 1), QPoint(page.width() - 2, 5), QPoint(5, page.height() - 2),
                            QPoint(page.width() - 2, page.height() - 2), QPoint(bleed, 2000),
                            QPoint(bleed - 1, 2000), QPoint(1240, bleed) })
        QCOMPARE(QColor(page.pixel(p)).name(), QStringLiteral("#0000ff"));
    // The photo crossing the left edge continues into the bleed, up to the page's edge.
    for (const QPoint p : { QPoint(1, bleed + 1200), QPoint(bleed - 10, bleed + 1200),
                            QPoint(bleed + 100, bleed + 1200) })
        QCOMPARE(QColor(page.pixel(p)).name(), QStringLiteral("#ff0000"));
}

void tst_PrintExporter::marksOnlyOutsideTheBleed()
{
    BrochureScene scene;
    makeBrochure(scene, Qt::Vertical);
    // White sheets, so that marks are the only dark pixels outside the items.
    scene.switchSide(Outside);
    scene.setSceneColor(Qt::white);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    PrintOptions options;
    options.m_Marks = true;
    QVERIFY(exportPrintPdf(scene, path, options, nullptr));
    for (int number = 1; number <= 2; ++number) {
        const QImage page = pdfreaders::render(path, number, 150);
        const qreal scale = 150.0 / 300;
        const qreal margin = (3 + MarkGapMm + MarkLengthMm) / 25.4 * 300 * scale;
        const qreal bleed = 3 / 25.4 * 300 * scale;
        const QRectF trim(margin, margin, 2480 * scale, 3508 * scale);
        const QRectF bleedRect = trim.adjusted(-bleed, -bleed, bleed, bleed);
        int marks = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                if (qMax(qMax(qRed(pixel), qGreen(pixel)), qBlue(pixel)) > 160)
                    continue; // not black
                const QPointF centre(x + 0.5, y + 0.5);
                QVERIFY2(!bleedRect.adjusted(-1, -1, 1, 1).contains(centre)
                             || trim.contains(centre),
                         qPrintable(QStringLiteral("page %1: dark (%2, %3) in the bleed")
                                        .arg(number)
                                        .arg(x)
                                        .arg(y)));
                if (!bleedRect.contains(centre)) {
                    ++marks;
                }
            }
        }
        // Eight crop marks and four fold marks of 5 mm: some 30 pixels each at 150 dpi.
        QVERIFY2(marks > 12 * 20, qPrintable(QString::number(marks)));
    }
}

void tst_PrintExporter::picturesKeepTheirPixels()
{
    BrochureScene scene;
    makeBrochure(scene, Qt::Vertical);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    QVERIFY(exportPrintPdf(scene, path, PrintOptions(), nullptr));
    const auto images = pdfreaders::images(path);
    QStringList sizes;
    for (const auto &image : images) {
        QCOMPARE(image.value(QStringLiteral("enc")), QStringLiteral("image")); // lossless
        sizes << image.value(QStringLiteral("page")) + QLatin1Char(':')
                + image.value(QStringLiteral("width")) + QLatin1Char('x')
                + image.value(QStringLiteral("height"));
    }
    sizes.sort();
    // The photo as it is; the small picture not upsampled (600 pixels for 1000 placed: 180 ppi);
    // the large one brought down to 450 ppi at its placed size (about 300 x 200).
    const QSize placed = scene.imageItems().at(1)->pixmap().size();
    const QString large = QStringLiteral("2:%1x%2")
                              .arg(qRound(placed.width() * 1.5))
                              .arg(qRound(placed.height() * 1.5));
    QCOMPARE(sizes,
             QStringList({ QStringLiteral("1:800x500"), large, QStringLiteral("2:600x400") }));
}

void tst_PrintExporter::jpegOnRequest()
{
    BrochureScene scene;
    makeBrochure(scene, Qt::Vertical);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    PrintOptions options;
    options.m_JpegQuality = 80;
    QVERIFY(exportPrintPdf(scene, path, options, nullptr));
    const auto images = pdfreaders::images(path);
    QCOMPARE(images.size(), 3);
    for (const auto &image : images)
        QCOMPARE(image.value(QStringLiteral("enc")), QStringLiteral("jpeg"));
    QString report;
    QVERIFY2(pdfreaders::qpdfCheck(path, &report), qPrintable(report));
}

void tst_PrintExporter::transparentLogoAsInPng()
{
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    scene.switchSide(Outside);
    scene.setOrientation(Qt::Vertical);
    scene.setSceneColor(QColor(208, 160, 64));
    QImage logo(200, 200, QImage::Format_ARGB32_Premultiplied);
    logo.fill(0);
    {
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(208, 30, 30));
        painter.drawEllipse(QRectF(20, 20, 160, 160));
    }
    scene.addImage(QPixmap::fromImage(logo))->setPos(600, 400);
    const QImage png = renderImage(scene);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    PrintOptions options;
    options.m_BleedMm = 0;
    options.m_PdfX = false; // the colours as drawn
    QVERIFY(exportPrintPdf(scene, path, options, nullptr));
    const QImage page = pdfreaders::renderOnto(path, 1, png.size(), QStringLiteral("pdftocairo"));
    const int difference = pdfreaders::largestDifference(png, page, QRect(590, 390, 220, 220));
    QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
}

void tst_PrintExporter::insideOfTheOtherOrientationIsTurned()
{
    // A portrait outside and a landscape inside whose top-left corner holds a red mark: on the
    // portrait page 2 the inside is turned a quarter to the left, so its top-left corner lies at
    // the page's bottom-left.
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    scene.addImage(QPixmap::fromImage(solid(QSize(300, 300), Qt::red)))->setPos(0, 0);
    scene.switchSide(Outside);
    scene.setOrientation(Qt::Vertical);
    scene.switchSide(Inside);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    PrintOptions options;
    options.m_BleedMm = 0;
    options.m_PdfX = false; // the colours as drawn
    QVERIFY(exportPrintPdf(scene, path, options, nullptr));
    const QImage page = pdfreaders::render(path, 2, 30);
    QVERIFY(page.height() > page.width());
    // Red within poppler's rounding.
    const QRgb mark = page.pixel(10, page.height() - 11);
    QVERIFY(qRed(mark) > 250 && qGreen(mark) < 5 && qBlue(mark) < 5);
    QCOMPARE(QColor(page.pixel(10, 10)).name(), QStringLiteral("#ffffff"));
    QCOMPARE(QColor(page.pixel(page.width() - 11, page.height() - 11)).name(),
             QStringLiteral("#ffffff"));
}

void tst_PrintExporter::documentLeftAsItWas()
{
    BrochureScene scene;
    makeBrochure(scene, Qt::Horizontal);
    scene.setModyfied(false);
    const QSizeF displayed = scene.imageItems().at(0)->boundingRect().size();
    QTemporaryDir dir;
    QVERIFY(
        exportPrintPdf(scene, dir.filePath(QStringLiteral("print.pdf")), PrintOptions(), nullptr));
    QVERIFY(scene.isInside());
    QVERIFY(!scene.m_Modified);
    QCOMPARE(scene.imageItems().at(0)->boundingRect().size(), displayed);
    // The displayed copies draw again, not the print pictures.
    const QImage shown = renderImage(scene);
    QCOMPARE(QColor(shown.pixel(700, 500)).name(), QStringLiteral("#00ff00"));
}

void tst_PrintExporter::refused_data()
{
    QTest::addColumn<double>("bleed");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("paper");
    QTest::addColumn<QString>("file");
    QTest::newRow("bleed too large") << 10.5 << 0 << true << QStringLiteral("a.pdf");
    QTest::newRow("negative bleed") << -1.0 << 0 << true << QStringLiteral("a.pdf");
    QTest::newRow("quality") << 3.0 << 101 << true << QStringLiteral("a.pdf");
    QTest::newRow("no paper") << 3.0 << 0 << false << QStringLiteral("a.pdf");
    QTest::newRow("missing folder") << 3.0 << 0 << true << QStringLiteral("no/such/a.pdf");
}

void tst_PrintExporter::refused()
{
    QFETCH(double, bleed);
    QFETCH(int, quality);
    QFETCH(bool, paper);
    QFETCH(QString, file);
    BrochureScene scene;
    if (paper)
        makeBrochure(scene, Qt::Vertical);
    PrintOptions options;
    options.m_BleedMm = bleed;
    options.m_JpegQuality = quality;
    QTemporaryDir dir;
    QString error;
    QVERIFY(!exportPrintPdf(scene, dir.filePath(file), options, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_PrintExporter::bleedKeptInTheDocument_data()
{
    QTest::addColumn<QString>("attribute"); // as the file gives it; empty: none
    QTest::addColumn<double>("bleed"); // as read; negative: none
    QTest::newRow("none") << QString() << -1.0;
    QTest::newRow("5 mm") << QStringLiteral("5") << 5.0;
    QTest::newRow("0 mm") << QStringLiteral("0") << 0.0;
    QTest::newRow("a fraction") << QStringLiteral("2.5") << 2.5;
    QTest::newRow("beyond 10 mm") << QStringLiteral("11") << -1.0;
    QTest::newRow("negative") << QStringLiteral("-1") << -1.0;
    QTest::newRow("no number") << QStringLiteral("wide") << -1.0;
    QTest::newRow("not a number") << QStringLiteral("nan") << -1.0;
}

void tst_PrintExporter::bleedKeptInTheDocument()
{
    QFETCH(QString, attribute);
    QFETCH(double, bleed);
    BrochureScene scene;
    makeBrochure(scene, Qt::Vertical);
    const QString plain = scene.saveToXML();
    QVERIFY(!plain.contains(QLatin1String("BLEED")));
    QString text = plain;
    if (!attribute.isNull())
        text.replace(QLatin1String("<BROCHURE>"),
                     QStringLiteral("<BROCHURE BLEED=\"%1\">").arg(attribute));
    BrochureScene read;
    read.loadFromXML(text);
    if (bleed < 0) {
        QVERIFY(!read.bleedMm());
        // Saved again exactly as a document that never had one.
        QCOMPARE(read.saveToXML(), plain);
    } else {
        QCOMPARE(read.bleedMm().value_or(-1), bleed);
        QCOMPARE(read.saveToXML(), text);
        QVERIFY(!read.m_Modified);
    }
}

void tst_PrintExporter::documentBleedUsed()
{
    BrochureScene scene;
    makeBrochure(scene, Qt::Vertical);
    scene.setModyfied(false);
    scene.setBleedMm(5);
    QVERIFY(scene.m_Modified);
    scene.setBleedMm(25);
    QCOMPARE(scene.bleedMm().value_or(-1), BrochureScene::MaxBleedMm);
    scene.setBleedMm(5);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    QVERIFY(exportPrintPdf(scene, path, PrintOptions(), nullptr));
    const QRectF trim = pdfreaders::box(path, 1, QStringLiteral("TrimBox"));
    const QRectF bleedBox = pdfreaders::box(path, 1, QStringLiteral("BleedBox"));
    QVERIFY(qAbs(bleedBox.width() - trim.width() - 2 * mmToPoints(5)) < 0.01);
    // An option given wins over the document's.
    PrintOptions options;
    options.m_BleedMm = 1;
    QVERIFY(exportPrintPdf(scene, path, options, nullptr));
    QVERIFY(qAbs(pdfreaders::box(path, 1, QStringLiteral("BleedBox")).width()
                 - pdfreaders::box(path, 1, QStringLiteral("TrimBox")).width() - 2 * mmToPoints(1))
            < 0.01);
}

namespace {

// The centres of the marks in a strip of the margin beside the trim's long side, in millimetres
// from the media's start along it: the darkness of each column (row) of the strip weighs it.
QVector<double> markCentres(const QImage &p_Strip, bool p_Portrait, int p_Dpi)
{
    const int length = p_Portrait ? p_Strip.height() : p_Strip.width();
    const int across = p_Portrait ? p_Strip.width() : p_Strip.height();
    QVector<double> ink(length, 0);
    for (int a = 0; a < length; ++a)
        for (int b = 0; b < across; ++b) {
            const QRgb pixel = p_Portrait ? p_Strip.pixel(b, a) : p_Strip.pixel(a, b);
            ink[a] += 255 - qMin(qMin(qRed(pixel), qGreen(pixel)), qBlue(pixel));
        }
    QVector<double> centres;
    for (int a = 0; a < length;) {
        if (ink[a] < 1) {
            ++a;
            continue;
        }
        double weight = 0;
        double sum = 0;
        for (; a < length && ink[a] >= 1; ++a) {
            weight += ink[a];
            sum += ink[a] * (a + 0.5);
        }
        centres << sum / weight / p_Dpi * 25.4;
    }
    return centres;
}

} // namespace

void tst_PrintExporter::foldMarksMeetWhenTheSheetIsTurned_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<Qt::Orientation>("orientation");
    const char *const names[] = { "thirds", "roll", "Z", "gate" };
    for (int kind = 0; kind < FoldGeometry::KindCount; ++kind)
        for (const auto &paper : { QPair<const char *, QSizeF>("A4", QSizeF(2480, 3508)),
                                   QPair<const char *, QSizeF>("Letter", QSizeF(2550, 3300)) })
            for (Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical })
                QTest::addRow("%s %s %s", names[kind], paper.first,
                              orientation == Qt::Vertical ? "portrait" : "landscape")
                    << kind << paper.second << orientation;
}

// The print file's pages overlaid as the duplex flip turns the sheet (over along its long side):
// each fold mark of the outside page lands on a fold mark of the inside page, where the fold is.
void tst_PrintExporter::foldMarksMeetWhenTheSheetIsTurned()
{
    QFETCH(int, kind);
    QFETCH(QSizeF, paper);
    QFETCH(Qt::Orientation, orientation);
    BrochureScene scene;
    scene.addPaper(QStringLiteral("Paper"), paper);
    scene.selectPaperSize(0);
    for (SideType side : { Outside, Inside }) {
        scene.switchSide(side);
        scene.setOrientation(orientation);
    }
    const auto folding = FoldGeometry::Kind(kind);
    scene.setFoldGeometry(FoldGeometry(
        folding, FoldGeometry::suggestedInset(folding, paper, FoldGeometry::TextWeight)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    PrintOptions options;
    options.m_Marks = true;
    options.m_BleedMm = 3;
    QVERIFY(exportPrintPdf(scene, path, options, nullptr));

    const bool portrait = orientation == Qt::Vertical;
    const int dpi = 600;
    const double margin = 3 + MarkGapMm + MarkLengthMm;
    const QSizeF sheet = (portrait ? paper : paper.transposed()) / 300 * 25.4; // mm
    const double length = portrait ? sheet.height() : sheet.width();
    const double media = length + 2 * margin;
    // A strip across the marks beyond the bleed, along the trim's top (left) edge, short of the
    // corners' crop marks.
    const double depth = (MarkLengthMm - 1) / 25.4 * dpi;
    const double from = (margin + 1) / 25.4 * dpi;
    const double along = (length - 2) / 25.4 * dpi;
    const QRect strip = portrait ? QRect(0, qRound(from), qRound(depth), qRound(along))
                                 : QRect(qRound(from), 0, qRound(along), qRound(depth));
    const double offset = qRound(from) * 25.4 / dpi; // where the strip starts, in mm
    QVector<double> marks[2];
    for (int page = 1; page <= 2; ++page) {
        const QImage part = pdfreaders::render(path, page, dpi, strip);
        QVERIFY(!part.isNull());
        for (double at : markCentres(part, portrait, dpi))
            marks[page - 1] << at + offset;
    }
    QCOMPARE(marks[0].size(), 2);
    QCOMPARE(marks[1].size(), 2);
    // Where the geometry folds, and the two faces on each other. Equal thirds fall on whole
    // units on both faces, which the turned sheet misses by up to one (0.085 mm).
    const double tolerance = 0.03 + (folding == FoldGeometry::EqualThirds ? 25.4 / 300 : 0);
    const QRectF trim(QPointF(0, 0), portrait ? paper : paper.transposed());
    for (SideType side : { Outside, Inside }) {
        const auto folds = scene.foldGeometry().folds(trim, orientation, side);
        const QVector<double> &found = marks[side == Outside ? 0 : 1];
        for (int i = 0; i < 2; ++i)
            QVERIFY2(qAbs(found[i] - (margin + folds[i] / 300 * 25.4)) < 0.03,
                     qPrintable(QStringLiteral("page %1 mark %2 at %3 mm, the fold at %4 mm")
                                    .arg(side == Outside ? 1 : 2)
                                    .arg(i + 1)
                                    .arg(found[i], 0, 'f', 3)
                                    .arg(margin + folds[i] / 300 * 25.4, 0, 'f', 3)));
    }
    for (int i = 0; i < 2; ++i)
        QVERIFY2(qAbs((media - marks[0][i]) - marks[1][1 - i]) < tolerance,
                 qPrintable(QStringLiteral("outside mark at %1 mm turns to %2 mm, inside at %3")
                                .arg(marks[0][i], 0, 'f', 3)
                                .arg(media - marks[0][i], 0, 'f', 3)
                                .arg(marks[1][1 - i], 0, 'f', 3)));
}

void tst_PrintExporter::cropMarksContinueTheTrim_data()
{
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<Qt::Orientation>("outside");
    QTest::addColumn<Qt::Orientation>("inside");
    for (const auto &paper : { QPair<const char *, QSizeF>("A4", QSizeF(2480, 3508)),
                               QPair<const char *, QSizeF>("Letter", QSizeF(2550, 3300)) })
        for (Qt::Orientation outside : { Qt::Horizontal, Qt::Vertical })
            for (Qt::Orientation inside : { Qt::Horizontal, Qt::Vertical })
                QTest::addRow("%s %s %s", paper.first,
                              outside == Qt::Vertical ? "portrait" : "landscape",
                              inside == Qt::Vertical ? "portrait inside" : "landscape inside")
                    << paper.second << outside << inside;
}

// The crop marks beside each page's trim (as an outside reader finds its TrimBox) lie on the
// trim's edges, across and along the page, whatever the paper and the faces' orientations.
void tst_PrintExporter::cropMarksContinueTheTrim()
{
    QFETCH(QSizeF, paper);
    QFETCH(Qt::Orientation, outside);
    QFETCH(Qt::Orientation, inside);
    BrochureScene scene;
    scene.addPaper(QStringLiteral("Paper"), paper);
    scene.selectPaperSize(0);
    scene.switchSide(Outside);
    scene.setOrientation(outside);
    scene.switchSide(Inside);
    scene.setOrientation(inside);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    PrintOptions options;
    options.m_Marks = true;
    options.m_BleedMm = 3;
    QVERIFY(exportPrintPdf(scene, path, options, nullptr));

    const int dpi = 600;
    const auto mm = [](qreal p_Points) { return p_Points / 72 * 25.4; };
    // Within the media's edge and the marks' far end, clear of the bleed.
    const int depth = qRound((MarkLengthMm - 1) / 25.4 * dpi);
    for (int page = 1; page <= 2; ++page) {
        const QRectF media = pdfreaders::box(path, page, QStringLiteral("MediaBox"));
        const QRectF trim = pdfreaders::box(path, page, QStringLiteral("TrimBox"));
        QVERIFY(!media.isEmpty() && !trim.isEmpty());
        const QSize pixels(qRound(media.width() / 72 * dpi), qRound(media.height() / 72 * dpi));
        // From the media's top-left corner, in millimetres, as the page is rendered.
        const double top = mm(media.bottom() - trim.bottom());
        const double bottom = mm(media.bottom() - trim.top());
        const double left = mm(trim.left() - media.left());
        const double right = mm(trim.right() - media.left());
        // The marks across the left margin (the trim's top and bottom edges, and any folds
        // between), and those across the top margin (its left and right edges).
        const QVector<double> down = markCentres(
            pdfreaders::render(path, page, dpi, QRect(0, 0, depth, pixels.height())), true, dpi);
        const QVector<double> across = markCentres(
            pdfreaders::render(path, page, dpi, QRect(0, 0, pixels.width(), depth)), false, dpi);
        QVERIFY2(down.size() >= 2 && across.size() >= 2,
                 qPrintable(QStringLiteral("page %1: %2 marks down, %3 across")
                                .arg(page)
                                .arg(down.size())
                                .arg(across.size())));
        const auto near = [&](double p_Found, double p_Edge, const char *p_Name) {
            return qAbs(p_Found - p_Edge) < 0.03
                ? QString()
                : QStringLiteral("page %1: the %2 crop mark at %3 mm, the trim at %4 mm")
                      .arg(page)
                      .arg(QLatin1String(p_Name))
                      .arg(p_Found, 0, 'f', 3)
                      .arg(p_Edge, 0, 'f', 3);
        };
        for (const QString &problem :
             { near(down.first(), top, "top"), near(down.last(), bottom, "bottom"),
               near(across.first(), left, "left"), near(across.last(), right, "right") })
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

QTEST_MAIN(tst_PrintExporter)
#include "tst_printexporter.moc"
