// Shapes in the files the brochure is exported to, as outside readers see them: poppler for PDF,
// rsvg-convert for SVG. Each shape is there in its colours and where it lies, as vector paths
// rather than pictures, also in the bleed of a print file; and preflight checks shapes as it
// checks the other items.
#include "brochurescene.h"
#include "exporter.h"
#include "pdfreaders.h"
#include "preflight.h"
#include "printexporter.h"
#include "shapeitem.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A4 landscape (3508 x 2480): a blue band with a red frame, a green disc without stroke, a black
// divider and a dashed rising line.
void makeShapes(BrochureScene &p_Scene)
{
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    p_Scene.selectPaperSize(0);
    ShapeItem *band = p_Scene.addShape(ShapeItem::Rectangle);
    band->setPos(200, 200);
    band->setSize(QSizeF(800, 400));
    band->setFillColor(QColor(0x33, 0x66, 0xcc));
    band->setStrokeColor(QColor(0xcc, 0x33, 0x00));
    band->setStrokeWidth(24);
    ShapeItem *disc = p_Scene.addShape(ShapeItem::Ellipse);
    disc->setPos(1400, 300);
    disc->setSize(QSizeF(600, 400));
    disc->setFillColor(QColor(0x33, 0xaa, 0x55));
    disc->setStrokeColor(QColor(Qt::transparent));
    ShapeItem *divider = p_Scene.addShape(ShapeItem::Line);
    divider->setPos(200, 1500);
    divider->setSize(QSizeF(2000, 0));
    divider->setStrokeWidth(30);
    ShapeItem *rising = p_Scene.addShape(ShapeItem::Line);
    rising->setPos(2400, 1200);
    rising->setSize(QSizeF(800, 800));
    rising->setRising(true);
    rising->setDash(ShapeStyle::Dashed);
    rising->setStrokeWidth(20);
    p_Scene.setModyfied(false);
}

bool near(QRgb p_Pixel, const QColor &p_Colour)
{
    // Anti-aliasing and the readers' colour handling move a channel by a step or two.
    return qAbs(qRed(p_Pixel) - p_Colour.red()) <= 6
        && qAbs(qGreen(p_Pixel) - p_Colour.green()) <= 6
        && qAbs(qBlue(p_Pixel) - p_Colour.blue()) <= 6;
}

} // namespace

class tst_ShapeExport : public QObject
{
    Q_OBJECT

private slots:
    void shapesInTheirColoursAndPlaces_data();
    void shapesInTheirColoursAndPlaces();
    void shapesAreVectorPaths();
    void shapeReachesIntoTheBleed();
    void preflightChecksShapes();
};

void tst_ShapeExport::shapesInTheirColoursAndPlaces_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("PDF through poppler") << QStringLiteral("shapes.pdf");
    QTest::newRow("SVG through rsvg-convert") << QStringLiteral("shapes.svg");
    QTest::newRow("PNG") << QStringLiteral("shapes.png");
}

void tst_ShapeExport::shapesInTheirColoursAndPlaces()
{
    QFETCH(QString, file);
    BrochureScene scene;
    makeShapes(scene);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QString error;
    QVERIFY2(exportFile(scene, path, &error), qPrintable(error));

    QImage image;
    if (file.endsWith(QLatin1String(".pdf"))) {
        image = pdfreaders::render(path, 1, 150);
    } else if (file.endsWith(QLatin1String(".svg"))) {
        const QString png = dir.filePath(QStringLiteral("svg.png"));
        QVERIFY(pdfreaders::run(QStringLiteral("rsvg-convert"), { QStringLiteral("-o"), png, path })
                    .m_Ok);
        image = QImage(png);
    } else {
        image = QImage(path);
    }
    QVERIFY(!image.isNull());
    const qreal scale = image.width() / 3508.0;
    QVERIFY(qAbs(image.height() / scale - 2480) < 4);
    const auto at = [&](qreal p_X, qreal p_Y) {
        return image.pixel(static_cast<int>(p_X * scale), static_cast<int>(p_Y * scale));
    };
    const struct
    {
        QPointF m_Where;
        QColor m_Colour;
    } expected[] = {
        { { 600, 400 }, QColor(0x33, 0x66, 0xcc) }, // the band
        { { 200, 400 }, QColor(0xcc, 0x33, 0x00) }, // its frame, on the outline
        { { 600, 203 }, QColor(0xcc, 0x33, 0x00) },
        { { 170, 400 }, Qt::white }, // beyond the frame
        { { 1700, 500 }, QColor(0x33, 0xaa, 0x55) }, // the disc
        { { 1420, 320 }, Qt::white }, // its box's corner lies outside it
        { { 1200, 1500 }, Qt::black }, // the divider
        { { 1200, 1540 }, Qt::white },
        { { 2513, 1887 }, Qt::black }, // the rising line's second dash
        { { 2500, 1300 }, Qt::white }, // off the line on the falling side
        { { 3000, 2300 }, Qt::white },
    };
    for (const auto &point : expected)
        QVERIFY2(near(at(point.m_Where.x(), point.m_Where.y()), point.m_Colour),
                 qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                .arg(point.m_Where.x())
                                .arg(point.m_Where.y())
                                .arg(QColor(at(point.m_Where.x(), point.m_Where.y())).name(),
                                     point.m_Colour.name())));
    // The dashes leave gaps along the rising line.
    int gaps = 0;
    for (int step = 0; step < 80; ++step)
        gaps += near(at(2400 + step * 10, 2000 - step * 10), Qt::white);
    QVERIFY2(gaps > 10 && gaps < 45, qPrintable(QString::number(gaps)));
}

void tst_ShapeExport::shapesAreVectorPaths()
{
    BrochureScene scene;
    makeShapes(scene);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("shapes.pdf"));
    const QString svg = dir.filePath(QStringLiteral("shapes.svg"));
    QVERIFY(exportFile(scene, pdf, nullptr));
    QVERIFY(exportFile(scene, svg, nullptr));

    // No picture in the PDF: the shapes are drawn, not pasted in as pixels.
    QVERIFY(pdfreaders::images(pdf).isEmpty());
    QString report;
    QVERIFY2(pdfreaders::qpdfCheck(pdf, &report), qPrintable(report));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(!text.contains(QLatin1String("<image")));
    QVERIFY(text.contains(QLatin1String("#3366cc")));
    QVERIFY(text.contains(QLatin1String("#33aa55")));
    QVERIFY(text.contains(QLatin1String("stroke-dasharray")));
}

void tst_ShapeExport::shapeReachesIntoTheBleed()
{
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    scene.setBleedMm(3);
    // Across the top-left corner of the sheet, well into the bleed.
    ShapeItem *corner = scene.addShape(ShapeItem::Rectangle);
    corner->setPos(-100, -100);
    corner->setSize(QSizeF(400, 400));
    corner->setFillColor(QColor(Qt::red));
    corner->setStrokeColor(QColor(Qt::transparent));
    scene.switchSide(Outside);
    scene.addShape(ShapeItem::Line)->setPos(100, 100);
    scene.switchSide(Inside);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    QString error;
    PrintOptions options;
    options.m_PdfX = false; // the colours as drawn; the press's are tst_pressexport's
    QVERIFY2(exportPrintPdf(scene, path, options, &error), qPrintable(error));

    // The inside is the second page; without marks its media box is the bleed box. At 100 dots
    // per inch a pixel is 3 scene units: the corner pixel lies in the bleed, 35 units out.
    const QImage page = pdfreaders::render(path, 2, 100);
    QVERIFY(!page.isNull());
    QVERIFY2(near(page.pixel(1, 1), Qt::red), qPrintable(QColor(page.pixel(1, 1)).name()));
    QVERIFY(near(page.pixel(page.width() - 2, page.height() - 2), Qt::white));
}

void tst_ShapeExport::preflightChecksShapes()
{
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    // A band across the first fold (at 1169), a frame cut at the sheet's edge short of the bleed,
    // a hidden line, and a circle well inside a panel.
    ShapeItem *band = scene.addShape(ShapeItem::Rectangle);
    band->setPos(1000, 500);
    band->setSize(QSizeF(400, 100));
    band->setItemName(QStringLiteral("Band"));
    ShapeItem *frame = scene.addShape(ShapeItem::Rectangle);
    frame->setPos(-10, 1000);
    frame->setSize(QSizeF(300, 300));
    ShapeItem *line = scene.addShape(ShapeItem::Line);
    line->setPos(200, 2000);
    line->setItemVisible(false);
    ShapeItem *circle = scene.addShape(ShapeItem::Ellipse);
    circle->setPos(1500, 800);
    circle->setSize(QSizeF(300, 300));

    const QVector<PreflightFinding> findings = runPreflight(scene);
    const auto kindsOf = [&](QGraphicsItem *p_Item) {
        QStringList kinds;
        for (const PreflightFinding &finding : findings)
            if (finding.m_Item == p_Item)
                kinds << finding.m_Kind;
        return kinds;
    };
    QCOMPARE(kindsOf(band), QStringList { QStringLiteral("fold") });
    QVERIFY(kindsOf(frame).contains(QStringLiteral("cut")));
    QCOMPARE(kindsOf(line), QStringList { QStringLiteral("hidden") });
    QCOMPARE(kindsOf(circle), QStringList());
    for (const PreflightFinding &finding : findings)
        if (finding.m_Item == band)
            QVERIFY2(finding.m_Message.contains(QLatin1String("Shape \"Band\"")),
                     qPrintable(finding.m_Message));
}

QTEST_MAIN(tst_ShapeExport)
#include "tst_shapeexport.moc"
