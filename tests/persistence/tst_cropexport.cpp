// A picture cropped with the mouse, saved, opened again and exported: every export holds exactly
// the part of the original the crop shows, as outside readers (poppler) see the files.
#include "brochurescene.h"
#include "exporter.h"
#include "pdfreaders.h"
#include "pixmapitem.h"
#include "printexporter.h"
#include "projectfile.h"
#include "sizeritem.h"
#include "viewhelpers.h"

#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

using namespace viewhelpers;

namespace {

// Opaque, and every pixel tells where it lies (up to 256 x 256), yet smooth: a renderer's
// filtering at the picture's edges changes its colours by a step or two at most.
QImage numberedPicture(int p_Width, int p_Height)
{
    QImage image(p_Width, p_Height, QImage::Format_RGB32);
    for (int y = 0; y < p_Height; ++y)
        for (int x = 0; x < p_Width; ++x)
            image.setPixel(x, y, qRgb(x, y, 255 - (x + y) / 2));
    return image;
}

QPoint handlePoint(QGraphicsView &p_View, SizerItem *p_Sizer)
{
    return p_Sizer->deviceTransform(p_View.viewportTransform())
        .mapRect(p_Sizer->rect())
        .center()
        .toPoint();
}

// The pictures pdfimages takes out of a PDF, in order.
QList<QImage> extractedPictures(const QString &p_Pdf, const QTemporaryDir &p_Dir)
{
    const QString prefix = p_Dir.filePath(QStringLiteral("extracted"));
    if (!pdfreaders::run(QStringLiteral("pdfimages"), { QStringLiteral("-png"), p_Pdf, prefix })
             .m_Ok)
        return {};
    QList<QImage> pictures;
    for (int i = 0;; ++i) {
        const QImage picture(prefix + QStringLiteral("-%1.png").arg(i, 3, 10, QLatin1Char('0')));
        if (picture.isNull())
            return pictures;
        pictures << picture.convertToFormat(QImage::Format_RGB32);
    }
}

} // namespace

class tst_CropExport : public QObject
{
    Q_OBJECT
private slots:
    void croppedWithTheMouseSavedAndExported();
};

void tst_CropExport::croppedWithTheMouseSavedAndExported()
{
    const QImage original = numberedPicture(250, 200);
    const QRect crop(60, 0, 190, 120); // left edge 60 in, bottom edge 80 up
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("cropped.brc"));
    {
        BrochureScene scene;
        giveSmallPaper(scene);
        PixmapItem *item = scene.addImage(QPixmap::fromImage(original));
        item->setPos(40, 50);
        QGraphicsView view(&scene);
        QVERIFY(showView(view));
        click(view, centreOf(view, item));
        doubleClick(view, centreOf(view, item));
        QVERIFY(item->isCropping());
        drag(view, handlePoint(view, item->sizer(PixmapItem::Left)), { QPoint(60, 0) });
        drag(view, handlePoint(view, item->sizer(PixmapItem::Bottom)), { QPoint(0, -80) });
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(!item->isCropping());
        QCOMPARE(item->cropRect(), crop);
        QCOMPARE(item->pos(), QPointF(100, 50));
        QString error;
        QVERIFY2(saveProject(scene, project, &error), qPrintable(error));
    }

    BrochureScene scene;
    QString error;
    QVERIFY2(loadProject(scene, project, &error), qPrintable(error));
    QCOMPARE(scene.imageItems().size(), 1);
    QCOMPARE(scene.imageItems().first()->cropRect(), crop);
    const QRect placed(QPoint(100, 50), crop.size());
    const QImage part = original.copy(crop);

    // PNG: the part, pixel for pixel, where the frame lies, and nothing of the rest around it.
    const QString png = dir.filePath(QStringLiteral("cropped.png"));
    QVERIFY2(exportFile(scene, png, &error), qPrintable(error));
    const QImage exported = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(exported.copy(placed), part);
    QCOMPARE(exported.pixel(placed.left() - 2, placed.center().y()), qRgb(255, 255, 255));
    QCOMPARE(exported.pixel(placed.center().x(), placed.bottom() + 2), qRgb(255, 255, 255));

    // PDF: the one picture in it is the part itself, and poppler draws it where the frame lies.
    const QString pdf = dir.filePath(QStringLiteral("cropped.pdf"));
    QVERIFY2(exportFile(scene, pdf, &error), qPrintable(error));
    QList<QImage> pictures = extractedPictures(pdf, dir);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first(), part);
    const QImage drawn = pdfreaders::renderOnto(pdf, 1, exported.size());
    QVERIFY(!drawn.isNull());
    const int difference
        = pdfreaders::largestDifference(drawn, exported, placed.adjusted(2, 2, -2, -2));
    QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));

    // The print file carries the part at its own pixels, not the whole original under a clip.
    QTemporaryDir printDir;
    const QString print = printDir.filePath(QStringLiteral("print.pdf"));
    // poppler shows the press file's pictures through their sRGB tag; their samples are
    // tst_pressexport's.
    PrintOptions untagged;
    untagged.m_PdfX = false;
    QVERIFY2(exportPrintPdf(scene, print, untagged, &error), qPrintable(error));
    pictures = extractedPictures(print, printDir);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first(), part);
    QString report;
    QVERIFY2(pdfreaders::qpdfCheck(print, &report), qPrintable(report));
}

QTEST_MAIN(tst_CropExport)
#include "tst_cropexport.moc"
