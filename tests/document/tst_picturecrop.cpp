// Cropping a picture as a user does it: a double click, the handles and a drag inside the frame in
// a real view, Enter or Escape; and what a crop is to the history, a save and the clipboard.
#include "brochurescene.h"
#include "cropghostitem.h"
#include "pixmapitem.h"
#include "projectreader.h"
#include "sizeritem.h"
#include "viewhelpers.h"

#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QTest>
#include <QUndoStack>

using namespace viewhelpers;

namespace {

// Every pixel tells where it lies, so a part cut from the wrong place cannot pass for the right
// one.
QImage numberedPicture(int p_Width, int p_Height)
{
    QImage image(p_Width, p_Height, QImage::Format_RGB32);
    for (int y = 0; y < p_Height; ++y)
        for (int x = 0; x < p_Width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16));
    return image;
}

QPoint handlePoint(QGraphicsView &p_View, SizerItem *p_Sizer)
{
    return p_Sizer->deviceTransform(p_View.viewportTransform())
        .mapRect(p_Sizer->rect())
        .center()
        .toPoint();
}

CropGhostItem *ghostOf(PixmapItem *p_Item)
{
    for (QGraphicsItem *child : p_Item->childItems())
        if (auto *ghost = dynamic_cast<CropGhostItem *>(child))
            return ghost;
    return nullptr;
}

// A 400 x 300 picture at (100, 100), shown at its own size and selected, in a view at one pixel per
// unit: a crop edge moved by n units is moved by n pixels of the original.
struct Fixture
{
    Fixture()
    {
        giveSmallPaper(scene);
        item = scene.addImage(QPixmap::fromImage(original));
        item->setPos(100, 100);
        item->setSelected(true);
        scene.resetHistory();
        view.setScene(&scene);
        ready = showView(view);
    }

    void startByDoubleClick() { doubleClick(view, centreOf(view, item)); }

    BrochureScene scene;
    QGraphicsView view;
    const QImage original = numberedPicture(400, 300);
    PixmapItem *item = nullptr;
    bool ready = false;
};

} // namespace

class tst_PictureCrop : public QObject
{
    Q_OBJECT
private slots:
    void doubleClickStartsCropModeAndKeysEndIt_data();
    void doubleClickStartsCropModeAndKeysEndIt();
    void handlesMoveTheCropEdges_data();
    void handlesMoveTheCropEdges();
    void dragInsideMovesThePictureUnderTheFrame();
    void removingTheCropKeepsThePictureInPlace();
    void cropSurvivesSaveAndClipboard_data();
    void cropSurvivesSaveAndClipboard();
    void anEmptyPictureCannotBeCropped();
};

void tst_PictureCrop::doubleClickStartsCropModeAndKeysEndIt_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void tst_PictureCrop::doubleClickStartsCropModeAndKeysEndIt()
{
    QFETCH(int, key);
    Fixture f;
    QVERIFY(f.ready);
    f.startByDoubleClick();
    QVERIFY(f.item->isCropping());
    QVERIFY(f.item->isSelected());
    QVERIFY(f.item->hasFocus());
    // The whole original shows faintly behind the frame, where the picture lies.
    CropGhostItem *ghost = ghostOf(f.item);
    QVERIFY(ghost);
    QCOMPARE(ghost->boundingRect(), QRectF(0, 0, 400, 300));
    // Entering crop mode is no edit.
    QCOMPARE(f.scene.undoStack()->count(), 0);

    QTest::keyClick(&f.view, Qt::Key(key));
    QVERIFY(!f.item->isCropping());
    QVERIFY(!ghostOf(f.item));
    QVERIFY(f.item->isSelected());
    QVERIFY(f.item->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(!f.item->isCropped());
    QCOMPARE(f.scene.undoStack()->count(), 0);
}

void tst_PictureCrop::handlesMoveTheCropEdges_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<QPointF>("position");

    QTest::newRow("right inwards")
        << int(PixmapItem::Right) << QPoint(-100, 0) << QRect(0, 0, 300, 300) << QPointF(100, 100);
    QTest::newRow("left inwards") << int(PixmapItem::Left) << QPoint(50, 0)
                                  << QRect(50, 0, 350, 300) << QPointF(150, 100);
    QTest::newRow("top down") << int(PixmapItem::Top) << QPoint(0, 40) << QRect(0, 40, 400, 260)
                              << QPointF(100, 140);
    QTest::newRow("bottom-right inwards") << int(PixmapItem::BottomRight) << QPoint(-100, -50)
                                          << QRect(0, 0, 300, 250) << QPointF(100, 100);
    QTest::newRow("top-left inwards") << int(PixmapItem::TopLeft) << QPoint(30, 20)
                                      << QRect(30, 20, 370, 280) << QPointF(130, 120);
    // The original ends where it ends: an edge pulled past it stays on it.
    QTest::newRow("right outwards")
        << int(PixmapItem::Right) << QPoint(80, 0) << QRect(0, 0, 400, 300) << QPointF(100, 100);
    // Pushed past the opposite edge, the crop keeps a sliver of two units.
    QTest::newRow("left past right")
        << int(PixmapItem::Left) << QPoint(600, 0) << QRect(398, 0, 2, 300) << QPointF(498, 100);
}

void tst_PictureCrop::handlesMoveTheCropEdges()
{
    QFETCH(int, handle);
    QFETCH(QPoint, travel);
    QFETCH(QRect, crop);
    QFETCH(QPointF, position);
    Fixture f;
    QVERIFY(f.ready);
    f.startByDoubleClick();
    QVERIFY(f.item->isCropping());
    // Several moves of the mouse, one step of the history.
    drag(f.view, handlePoint(f.view, f.item->sizer(handle)), { travel / 3, travel / 2, travel });

    QCOMPARE(f.item->cropRect(), crop);
    QCOMPARE(f.item->isCropped(), crop != QRect(0, 0, 400, 300));
    QCOMPARE(f.item->pos(), position);
    QCOMPARE(f.item->pixmap().size(), crop.size());
    // At its own scale the part shown is the original's pixels themselves.
    QCOMPARE(f.item->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             f.original.copy(crop));
    QVERIFY(f.item->isCropping());
    QVERIFY(!(f.item->flags() & QGraphicsItem::ItemIsMovable));

    if (!f.item->isCropped()) {
        QCOMPARE(f.scene.undoStack()->count(), 0);
        return;
    }
    QCOMPARE(f.scene.undoStack()->count(), 1);
    QCOMPARE(f.scene.undoStack()->undoText(), QStringLiteral("Crop picture"));
    QVERIFY(f.scene.undo());
    QVERIFY(!f.item->isCropped());
    QCOMPARE(f.item->pos(), QPointF(100, 100));
    QCOMPARE(f.item->pixmap().toImage().convertToFormat(QImage::Format_RGB32), f.original);
    QVERIFY(f.scene.redo());
    QCOMPARE(f.item->cropRect(), crop);
    QCOMPARE(f.item->pos(), position);
    QCOMPARE(f.item->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             f.original.copy(crop));
}

void tst_PictureCrop::dragInsideMovesThePictureUnderTheFrame()
{
    Fixture f;
    QVERIFY(f.ready);
    f.item->cropInPlace(QRect(100, 50, 200, 150));
    QCOMPARE(f.item->pos(), QPointF(200, 150));
    f.scene.resetHistory();
    f.startByDoubleClick();
    QVERIFY(f.item->isCropping());

    // The picture follows the pointer: dragged right and down, it shows more of its left and top.
    const QPoint centre = centreOf(f.view, f.item);
    drag(f.view, centre, { QPoint(10, 5), QPoint(30, 20) });
    QCOMPARE(f.item->cropRect(), QRect(70, 30, 200, 150));
    QCOMPARE(f.item->pos(), QPointF(200, 150));
    QCOMPARE(f.item->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             f.original.copy(70, 30, 200, 150));
    CropGhostItem *ghost = ghostOf(f.item);
    QVERIFY(ghost);
    QCOMPARE(ghost->boundingRect(), QRectF(-70, -30, 400, 300));
    QCOMPARE(f.scene.undoStack()->count(), 1);
    QCOMPARE(f.scene.undoStack()->undoText(), QStringLiteral("Crop picture"));

    // No further than the original reaches.
    drag(f.view, centre, { QPoint(-500, -500) });
    QCOMPARE(f.item->cropRect(), QRect(200, 150, 200, 150));
    QCOMPARE(f.item->pos(), QPointF(200, 150));
    QCOMPARE(f.scene.undoStack()->count(), 2);
    QVERIFY(f.scene.undo());
    QCOMPARE(f.item->cropRect(), QRect(70, 30, 200, 150));
    QCOMPARE(f.item->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             f.original.copy(70, 30, 200, 150));
}

void tst_PictureCrop::removingTheCropKeepsThePictureInPlace()
{
    Fixture f;
    QVERIFY(f.ready);
    f.item->scaleToWidth(201); // half size
    f.item->cropInPlace(QRect(100, 60, 200, 120));
    QCOMPARE(f.item->pos(), QPointF(150, 130));
    QCOMPARE(f.item->pixmap().size(), QSize(100, 60));
    f.item->cropInPlace(QRect());
    QVERIFY(!f.item->isCropped());
    QCOMPARE(f.item->pos(), QPointF(100, 100));
    QCOMPARE(f.item->pixmap().size(), QSize(200, 150));
}

void tst_PictureCrop::cropSurvivesSaveAndClipboard_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("locked, own size") << true << QSize(0, 0);
    QTest::newRow("locked, scaled") << true << QSize(151, 0);
    QTest::newRow("unlocked, scaled") << false << QSize(131, 78);
}

void tst_PictureCrop::cropSurvivesSaveAndClipboard()
{
    QFETCH(bool, locked);
    QFETCH(QSize, frame);
    const QRect crop(37, 21, 251, 199);
    Fixture f;
    QVERIFY(f.ready);
    f.item->setScaleLocked(locked);
    f.item->cropInPlace(crop);
    if (locked && frame.width() > 0)
        f.item->scaleToWidth(frame.width());
    else if (!locked)
        f.item->scaleToSize(frame.width(), frame.height());
    const QString saved = f.scene.saveToXML();
    QVERIFY(saved.contains(QLatin1String(
        "NAME=\"\" CROP_X=\"37\" CROP_Y=\"21\" CROP_WIDTH=\"251\" CROP_HEIGHT=\"199\">")));

    BrochureScene reloaded;
    reloaded.loadFromXML(saved);
    QCOMPARE(reloaded.imageItems().size(), 1);
    PixmapItem *read = reloaded.imageItems().first();
    QCOMPARE(read->cropRect(), crop);
    // The whole original is kept, so the crop can be changed later.
    QCOMPARE(read->originalPixmap().toImage().convertToFormat(QImage::Format_RGB32), f.original);
    QCOMPARE(read->pixmap().size(), f.item->pixmap().size());
    QCOMPARE(read->pos(), f.item->pos());
    QCOMPARE(reloaded.saveToXML(), saved);

    // Copied and pasted into another document, as the clipboard carries items.
    BrochureScene other;
    giveSmallPaper(other);
    const QByteArray copied = f.scene.itemsToXmlUtf8({ f.item });
    ProjectReader reader;
    reader.addUtf8(copied.constData(), copied.size());
    const QList<QGraphicsItem *> pasted = reader.addItems(other);
    QCOMPARE(pasted.size(), 1);
    auto *pastedPicture = dynamic_cast<PixmapItem *>(pasted.first());
    QVERIFY(pastedPicture);
    QCOMPARE(pastedPicture->cropRect(), crop);
    QCOMPARE(pastedPicture->pixmap().size(), f.item->pixmap().size());
}

void tst_PictureCrop::anEmptyPictureCannotBeCropped()
{
    BrochureScene scene;
    PixmapItem *item = scene.addImage(QPixmap());
    QVERIFY(!item->startCropping());
    QVERIFY(!item->isCropping());
    item->cropInPlace(QRect(0, 0, 5, 5));
    QVERIFY(!item->isCropped());
}

QTEST_MAIN(tst_PictureCrop)
#include "tst_picturecrop.moc"
