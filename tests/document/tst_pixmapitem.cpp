/*
 * Tests the picture item: its defaults, scaling that always starts from the kept original, the
 * size bound, the itemResized signal, the PNG bytes a save writes, and its eight handles driven by
 * real mouse drags in a shown view. Helpers build patterned pictures, Qt's own proportional sizes
 * and PNG encodings, and the viewport point of a handle. Fixture puts a 400 x 300 picture on a
 * small sheet, while DragFixture pairs a large picture in a scene with a twin whose slots are
 * called directly. The drag tests compare the two step by step. The encoding tests call
 * prepareSourcePng and then ask for the bytes, setting or replacing the source in between.
 */
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "sizeritem.h"
#include "viewhelpers.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace viewhelpers;

namespace {

// A picture with detail, so a degraded copy cannot pass for the original.
QPixmap patternPixmap(int p_Width, int p_Height, const QColor &p_Color = Qt::darkGreen)
{
    // RGB32 has no alpha, so the picture is opaque and compares equal to a decode of its own PNG
    // after conversion to the same format.
    QImage image(p_Width, p_Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Squares of 4 x 4 every 8 units; odd columns start 4 lower, e.g. x = 8 gives (8 / 8) % 2 * 4
    // = 4, so squares at y = 4, 12, 20, and the result is a checkerboard that any blur or resample
    // changes.
    for (int x = 0; x < p_Width; x += 8)
        for (int y = (x / 8) % 2 * 4; y < p_Height; y += 8)
            painter.fillRect(x, y, 4, 4, p_Color);
    painter.end();
    return QPixmap::fromImage(image);
}

QSize proportionalToWidth(int p_Width)
{
    // Only the size is read, so an unfilled 400 x 300 pixmap suffices; it gives the size Qt's
    // smooth rescale picks for the fixture picture, which locked drags are expected to show.
    return QPixmap(400, 300).scaledToWidth(p_Width, Qt::SmoothTransformation).size();
}

QSize proportionalToHeight(int p_Height)
{
    // The same for a height, with Qt's own rounding of the width that follows.
    return QPixmap(400, 300).scaledToHeight(p_Height, Qt::SmoothTransformation).size();
}

// What the original's own encoding as PNG gives, as a save always wrote it.
QByteArray pngOf(const QPixmap &p_Picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Qt's default PNG settings; results from the item are compared with these bytes to show it
    // used that same encoding.
    p_Picture.save(&buffer, "PNG");
    return png;
}

QImage decodedPng(const QByteArray &p_Png)
{
    QImage image;
    // On bytes that do not decode, the image stays null, so a comparison with a real picture
    // fails.
    image.loadFromData(p_Png, "PNG");
    return image;
}

// Where a handle is pressed: the middle of its 5 x 5 pixel square.
QPoint handlePoint(QGraphicsView &p_View, SizerItem *p_Sizer)
{
    // The sizer ignores transformations, so mapping its rect through the device transform gives
    // its square in viewport pixels at any zoom.
    const QRectF onScreen
        = p_Sizer->deviceTransform(p_View.viewportTransform()).mapRect(p_Sizer->rect());
    return onScreen.center().toPoint();
}

// A 400 x 300 picture at (100, 100) on a small sheet, selected, in a view at one pixel per unit.
struct Fixture
{
    // The view is not shown here; each test calls showView itself, some after setting a zoom
    // first.
    Fixture()
    {
        giveSmallPaper(scene);
        item = scene.addImage(patternPixmap(400, 300));
        item->setPos(100, 100);
        item->setSelected(true);
    }
    BrochureScene scene;
    // Declared after the scene, so it is destroyed before the scene it points to.
    QGraphicsView view { &scene };
    PixmapItem *item = nullptr;
};

} // namespace

// Each slot is one test; a slot ending in _data adds the rows its namesake runs once each.
class tst_PixmapItem : public QObject
{
    Q_OBJECT
private slots:
    void newItemDefaults();
    void scaling_data();
    void scaling();
    void scalingAlwaysStartsFromTheOriginal();
    void newOriginalShowsAtTheNextScaling();
    void scalingBeyondTheProjectsBoundIsNotShown_data();
    void scalingBeyondTheProjectsBoundIsNotShown();
    void itemResizedFollowsTheDisplayedSize();
    void pngOfTheOriginalIsMadeOnceOnRequest();
    void pngHandedInIsKeptAsItIs();
    void handlesShowWhileSelected();
    void handleDrag_data();
    void handleDrag();
    void handleDragInAZoomedView();
    void proportionalDragEndsUnderThePointer_data();
    void proportionalDragEndsUnderThePointer();
    void handlePressKeepsSelectionAndPictureStaysDraggable();
    void handleDragLeavesOtherSelectedItemsInPlace();
    void smoothScaledSizeIsQtsOwn();
    void dragStepsMatchTheFullRescale_data();
    void dragStepsMatchTheFullRescale();
    void releaseShowsTheFullSmoothRescale_data();
    void releaseShowsTheFullSmoothRescale();
    void dragEndingWithoutReleaseShowsTheFullRescale_data();
    void dragEndingWithoutReleaseShowsTheFullRescale();
    void scalingOutsideADragStepIsTheFullRescale();
    void encodingOnAWorkerGivesTheSameBytes();
    void staleEncodingIsNeverUsed();
    void itemDeletedWhileEncoding();
    void pictureFileIsReadAsBefore_data();
    void pictureFileIsReadAsBefore();
};

void tst_PixmapItem::newItemDefaults()
{
    PixmapItem item(nullptr, patternPixmap(400, 300));
    QCOMPARE(item.pixmap().size(), QSize(400, 300));
    // The bounding rectangle is one unit larger than the picture each way, 401 x 301 for 400 x
    // 300.
    QCOMPARE(item.boundingRect().size(), QSizeF(401, 301));
    QCOMPARE(item.pos(), QPointF(0, 0));
    // A picture built from a pixmap rather than a file reports this name.
    QCOMPARE(item.fileName(), QStringLiteral("from_pixmap"));
    QCOMPARE(item.itemName(), QString());
    QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(item.isScaleLocked());
    QVERIFY(item.isItemVisible());
    QVERIFY(!item.isPressed());
    QCOMPARE(item.originalPixmap().toImage(), patternPixmap(400, 300).toImage());
    // The eight children are the handles, one per SizerCount entry.
    QCOMPARE(item.childItems().size(), 8);
    for (int i = 0; i < PixmapItem::SizerCount; ++i) {
        // Handles start hidden and not movable; handlesShowWhileSelected shows selection turning
        // both on.
        QVERIFY(!item.sizer(i)->isVisible());
        QVERIFY(!(item.sizer(i)->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!(item.sizer(i)->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(item.sizer(i)->flags() & QGraphicsItem::ItemIgnoresTransformations);
        QCOMPARE(item.sizer(i)->parentItem(), &item);
    }
    // Corners get diagonal cursors and edges straight ones, in the order TopLeft, Top, TopRight,
    // Left, Right, BottomLeft, Bottom, BottomRight.
    QCOMPARE(item.sizer(PixmapItem::TopLeft)->cursor().shape(), Qt::SizeFDiagCursor);
    QCOMPARE(item.sizer(PixmapItem::Top)->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(item.sizer(PixmapItem::TopRight)->cursor().shape(), Qt::SizeBDiagCursor);
    QCOMPARE(item.sizer(PixmapItem::Left)->cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(item.sizer(PixmapItem::Right)->cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(item.sizer(PixmapItem::BottomLeft)->cursor().shape(), Qt::SizeBDiagCursor);
    QCOMPARE(item.sizer(PixmapItem::Bottom)->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(item.sizer(PixmapItem::BottomRight)->cursor().shape(), Qt::SizeFDiagCursor);
}

void tst_PixmapItem::scaling_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("shown");
    // The item's bounding rectangle is one unit larger than the picture, and the scaling calls
    // take that unit off, so afterwards the rectangle has the size asked for.
    QTest::newRow("to width") << "width" << 201 << 0 << QSize(200, 150);
    QTest::newRow("to height") << "height" << 0 << 151 << QSize(200, 150);
    QTest::newRow("to size") << "size" << 201 << 51 << QSize(200, 50);
    // A zero side means the call is ignored, so the picture keeps its own size.
    QTest::newRow("zero width changes nothing") << "width" << 0 << 0 << QSize(400, 300);
    QTest::newRow("zero height changes nothing") << "height" << 0 << 0 << QSize(400, 300);
    QTest::newRow("a zero side changes nothing") << "size" << 101 << 0 << QSize(400, 300);
    // Width 1 less the unit of the outline is zero, so the shown picture becomes null and the
    // bounds empty.
    QTest::newRow("width 1 empties the picture") << "width" << 1 << 0 << QSize();
    QTest::newRow("a negative side empties it") << "size" << -5 << 10 << QSize();
}

void tst_PixmapItem::scaling()
{
    QFETCH(QString, call);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, shown);
    PixmapItem item(nullptr, patternPixmap(400, 300));
    if (call == "width")
        item.scaleToWidth(width);
    else if (call == "height")
        item.scaleToHeight(height);
    else
        item.scaleToSize(width, height);
    // QSize() is invalid, which marks the rows where the picture is expected to be emptied.
    if (shown.isValid()) {
        QCOMPARE(item.pixmap().size(), shown);
        QCOMPARE(item.boundingRect().size(), QSizeF(shown) + QSizeF(1, 1));
        const QRectF bounds = item.boundingRect();
        // The bottom-right handle sits 2 units inside the bounding corner, e.g. 201 x 151 bounds
        // give (199, 149).
        QCOMPARE(item.sizer(PixmapItem::BottomRight)->pos(),
                 QPointF(bounds.width() - 2, bounds.height() - 2));
    } else {
        QVERIFY(item.pixmap().isNull());
        QVERIFY(item.boundingRect().isEmpty());
    }
}

void tst_PixmapItem::scalingAlwaysStartsFromTheOriginal()
{
    const QPixmap original = patternPixmap(400, 300);
    PixmapItem item(nullptr, original);
    // Each call rescales the original, so after 11 and 31 wide the last call at 401, the
    // original's own width, shows its exact pixels; rescaling the shown picture instead would have
    // lost the pattern.
    item.scaleToWidth(11);
    item.scaleToSize(31, 200);
    item.scaleToWidth(401);
    QCOMPARE(item.pixmap().toImage(), original.toImage());
    QCOMPARE(item.originalPixmap().toImage(), original.toImage());
}

void tst_PixmapItem::newOriginalShowsAtTheNextScaling()
{
    PixmapItem item(nullptr, patternPixmap(400, 300));
    const QPixmap other = patternPixmap(100, 100, Qt::red);
    // The new original is not shown yet: the display keeps the old picture until a scaling call.
    item.setOriginalPixmap(other);
    QCOMPARE(item.pixmap().size(), QSize(400, 300));
    QCOMPARE(item.pixmap().toImage(), patternPixmap(400, 300).toImage());
    // 101 less the unit is 100, the new original's own width, so its pixels show unchanged.
    item.scaleToWidth(101);
    QCOMPARE(item.pixmap().toImage(), other.toImage());
}

void tst_PixmapItem::scalingBeyondTheProjectsBoundIsNotShown_data()
{
    // The project reader does not apply such a size: the picture would be back at its own size
    // on the next open (and the rescale alone would claim gigabytes).
    QTest::addColumn<int>("scaling");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("to width") << int(PixmapItem::ToWidth) << 40001 << 0;
    QTest::newRow("to height") << int(PixmapItem::ToHeight) << 0 << 40001;
    QTest::newRow("to size") << int(PixmapItem::ToSize) << 40001 << 40001;
    // Both sides of this square are far below 40001, yet the size is still past the bound.
    QTest::newRow("to size, just beyond") << int(PixmapItem::ToSize) << 11587 << 11587;
}

void tst_PixmapItem::scalingBeyondTheProjectsBoundIsNotShown()
{
    QFETCH(int, scaling);
    QFETCH(int, width);
    QFETCH(int, height);
    PixmapItem item(nullptr, patternPixmap(40, 40));
    // Starting at 80 x 80, not the original 40 x 40, so "unchanged" cannot be mistaken for a reset
    // to the original.
    item.scaleToWidth(81);
    // Made after the first scaling, so only the refused call can emit.
    QSignalSpy resized(&item, &PixmapItem::itemResized);
    switch (PixmapItem::Scaling(scaling)) {
    case PixmapItem::ToWidth:
        item.scaleToWidth(width);
        break;
    case PixmapItem::ToHeight:
        item.scaleToHeight(height);
        break;
    case PixmapItem::ToSize:
        item.scaleToSize(width, height);
        break;
    }
    QCOMPARE(item.pixmap().size(), QSize(80, 80));
    QCOMPARE(resized.size(), 0);
    // Within it the picture is shown at the size asked for.
    item.scaleToSize(2001, 1001);
    QCOMPARE(item.pixmap().size(), QSize(2000, 1000));
}

void tst_PixmapItem::itemResizedFollowsTheDisplayedSize()
{
    PixmapItem item(nullptr, patternPixmap(400, 300));
    QSignalSpy resized(&item, &PixmapItem::itemResized);
    // Zero is ignored and 401 gives the 400 already shown, so neither emits.
    item.scaleToWidth(0);
    item.scaleToWidth(401); // the size it already has
    QCOMPARE(resized.count(), 0);
    item.scaleToWidth(201);
    item.scaleToSize(50, 60);
    // 201 and 50 x 60 each change the shown size, one signal each.
    QCOMPARE(resized.count(), 2);
    // The signal carries the item itself as a QGraphicsItem pointer.
    QCOMPARE(resized.at(0).at(0).value<QGraphicsItem *>(), &item);
}

void tst_PixmapItem::pngOfTheOriginalIsMadeOnceOnRequest()
{
    const QPixmap original = patternPixmap(40, 30);
    PixmapItem item(nullptr, original);
    // The display is now 20 wide, but the PNG must be the full 40 x 30 original.
    item.scaleToWidth(21); // the display is not what is kept
    const QByteArray png = item.sourcePng();
    // The eight-byte PNG signature starts with this byte and the letters PNG.
    QVERIFY(png.startsWith("\x89PNG"));
    QImage decoded;
    QVERIFY(decoded.loadFromData(png, "PNG"));
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), original.toImage());
    // The same bytes again, not a second encoding.
    QCOMPARE(item.sourcePng().constData(), png.constData());

    PixmapItem empty(nullptr, QPixmap());
    // A null picture has nothing to encode and gives empty bytes.
    QVERIFY(empty.sourcePng().isEmpty());
}

void tst_PixmapItem::pngHandedInIsKeptAsItIs()
{
    // Bytes a program of ours would never write (a text chunk), so a re-encoding would show.
    QImage image = patternPixmap(40, 30).toImage();
    image.setText(QStringLiteral("Comment"), QStringLiteral("made elsewhere"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "PNG"));

    PixmapItem item(nullptr, QPixmap::fromImage(image));
    // Bytes handed in are stored as the source of the original.
    item.setSourcePng(bytes);
    // Equal bytes, text chunk included, so they were not decoded and encoded again.
    QCOMPARE(item.sourcePng(), bytes);

    // A new original makes the old bytes wrong: they are dropped and the new picture encoded.
    const QPixmap other = patternPixmap(10, 10, Qt::red);
    item.setOriginalPixmap(other);
    // The old bytes no longer describe the picture, so they must be gone.
    QVERIFY(item.sourcePng() != bytes);
    QImage decoded;
    QVERIFY(decoded.loadFromData(item.sourcePng(), "PNG"));
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), other.toImage());
}

void tst_PixmapItem::handlesShowWhileSelected()
{
    BrochureScene scene;
    PixmapItem *item = scene.addImage(patternPixmap(400, 300));
    QGraphicsView view(&scene);
    QVERIFY(showView(view));
    item->setSelected(true);

    // w = 401 and h = 301, the size of the bounding rectangle.
    const QPointF expected[PixmapItem::SizerCount]
        = { { -2, -2 },     { 198.5, -2 }, { 399, -2 },    { -2, 148.5 },
            { 399, 148.5 }, { -2, 299 },   { 198.5, 299 }, { 399, 299 } };
    // The handles sit at the corners and edge midpoints less 2: x = -2, 401 / 2 - 2 = 198.5 and
    // 401 - 2 = 399, and the same for y with 301.
    for (int i = 0; i < PixmapItem::SizerCount; ++i) {
        QVERIFY(item->sizer(i)->isVisible());
        // Selection also makes each handle movable, so the view can drag it.
        QVERIFY(item->sizer(i)->flags() & QGraphicsItem::ItemIsMovable);
        QCOMPARE(item->sizer(i)->pos(), expected[i]);
    }
    // Five by five pixels whatever the zoom.
    for (qreal zoom : { 0.25, 1.0, 3.0 }) {
        view.setTransform(QTransform::fromScale(zoom, zoom));
        SizerItem *sizer = item->sizer(PixmapItem::BottomRight);
        const QRectF onScreen
            = sizer->deviceTransform(view.viewportTransform()).mapRect(sizer->rect());
        // Ignoring transformations keeps each handle 5 x 5 pixels while the picture itself shrinks
        // or grows with the zoom.
        QCOMPARE(onScreen.size(), QSizeF(5, 5));
    }

    // Deselecting hides the handles and takes their movable flag away again.
    item->setSelected(false);
    for (int i = 0; i < PixmapItem::SizerCount; ++i) {
        QVERIFY(!item->sizer(i)->isVisible());
        QVERIFY(!(item->sizer(i)->flags() & QGraphicsItem::ItemIsMovable));
    }
}

void tst_PixmapItem::handleDrag_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QVector<QPoint>>("steps");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QPointF>("pos");

    // The picture is 400 x 300 at (100, 100); its bounding rectangle is 401 x 301, so the handles
    // start at x = -2, 198.5, 399 and y = -2, 148.5, 299. Top and left handles work step by step
    // from the previous step and shift the item so that the opposite edge stays; the others take
    // the size from the handle's position (locked: coordinate + 2, unlocked: the bare coordinate).
    const QPointF still(100, 100);
    // The top handle at y = -2 moved up by 10: the height grows from 300 to 310 and the item moves
    // up 10 so the bottom edge stays at 400.
    QTest::newRow("top, free: grows by the travel, bottom edge stays")
        << int(PixmapItem::Top) << false << QVector<QPoint> { { 0, -10 } } << QSize(400, 310)
        << QPointF(100, 90);
    QTest::newRow("top, free, in two steps")
        << int(PixmapItem::Top) << false << QVector<QPoint> { { 0, -4 }, { 0, -10 } }
        << QSize(400, 310) << QPointF(100, 90);
    // Pushed down 30, the height shrinks to 270 and the top follows to 130.
    QTest::newRow("top, free, pushed down")
        << int(PixmapItem::Top) << false << QVector<QPoint> { { 0, 30 } } << QSize(400, 270)
        << QPointF(100, 130);
    QTest::newRow("top, locked: width follows")
        << int(PixmapItem::Top) << true << QVector<QPoint> { { 0, -10 } }
        << proportionalToHeight(310) << QPointF(100, 90);
    QTest::newRow("left, free: right edge stays")
        << int(PixmapItem::Left) << false << QVector<QPoint> { { -20, 0 } } << QSize(420, 300)
        << QPointF(80, 100);
    QTest::newRow("left, locked, in two steps")
        << int(PixmapItem::Left) << true << QVector<QPoint> { { -8, 0 }, { -20, 0 } }
        << proportionalToWidth(420) << QPointF(80, 100);
    // The handle at 399 moved to 449; locked, the width asked for is 449 + 2 = 451, shown 450 wide
    // once the unit is taken off.
    QTest::newRow("right, locked: width is x + 2")
        << int(PixmapItem::Right) << true << QVector<QPoint> { { 50, 0 } }
        << proportionalToWidth(450) << still;
    // Free, the bare 449 is asked for, and 448 is shown.
    QTest::newRow("right, free: width is x, two units short")
        << int(PixmapItem::Right) << false << QVector<QPoint> { { 50, 0 } } << QSize(448, 300)
        << still;
    QTest::newRow("bottom, locked")
        << int(PixmapItem::Bottom) << true << QVector<QPoint> { { 0, 40 } }
        << proportionalToHeight(340) << still;
    // The handle at 299 moved to 339 gives 338 free, where locked it gave 341 less the unit, 340.
    QTest::newRow("bottom, free") << int(PixmapItem::Bottom) << false
                                  << QVector<QPoint> { { 0, 40 } } << QSize(400, 338) << still;
    // Width grows by 30 of 401 and height by 10 of 301, so the width, the larger ratio, decides.
    QTest::newRow("bottom-right, locked, wider picture follows the width")
        << int(PixmapItem::BottomRight) << true << QVector<QPoint> { { 30, 10 } }
        << proportionalToWidth(430) << still;
    // The height grows by 150 of 301 and the width by nothing, so the height decides.
    QTest::newRow("bottom-right, locked, handle lower than wide follows the height")
        << int(PixmapItem::BottomRight) << true << QVector<QPoint> { { 0, 150 } }
        << proportionalToHeight(450) << still;
    QTest::newRow("bottom-right, free")
        << int(PixmapItem::BottomRight) << false << QVector<QPoint> { { 30, 10 } }
        << QSize(428, 308) << still;
    QTest::newRow("top-left, free: both edges shift")
        << int(PixmapItem::TopLeft) << false << QVector<QPoint> { { -10, -20 } } << QSize(410, 320)
        << QPointF(90, 80);
    // Locked corners follow the larger of the two ratios and keep the opposite corner in place.
    QTest::newRow("top-left, locked, taller by more: follows the height")
        << int(PixmapItem::TopLeft) << true << QVector<QPoint> { { -10, -20 } }
        << proportionalToHeight(320) << QPointF(501 - (proportionalToHeight(320).width() + 1), 80);
    // 20 of 401 against 10 of 301, so the width decides; the bottom edge stays at 100 + 301 = 401,
    // so the top is 401 less the new bounding height.
    QTest::newRow("top-left, locked, wider by more: follows the width")
        << int(PixmapItem::TopLeft) << true << QVector<QPoint> { { -20, -10 } }
        << proportionalToWidth(420) << QPointF(80, 401 - (proportionalToWidth(420).height() + 1));
    // Two steps, each working from the previous one, end where the single step of the row above
    // ends.
    QTest::newRow("top-left, locked, in two steps")
        << int(PixmapItem::TopLeft) << true << QVector<QPoint> { { -8, -3 }, { -20, -10 } }
        << proportionalToWidth(420) << QPointF(80, 401 - (proportionalToWidth(420).height() + 1));
    QTest::newRow("top-right, free")
        << int(PixmapItem::TopRight) << false << QVector<QPoint> { { 20, -10 } } << QSize(420, 310)
        << QPointF(100, 90);
    QTest::newRow("top-right, locked, follows the width, the bottom edge stays")
        << int(PixmapItem::TopRight) << true << QVector<QPoint> { { 20, -10 } }
        << proportionalToWidth(420) << QPointF(100, 401 - (proportionalToWidth(420).height() + 1));
    QTest::newRow("bottom-left, free")
        << int(PixmapItem::BottomLeft) << false << QVector<QPoint> { { -10, 20 } }
        << QSize(410, 320) << QPointF(90, 100);
    QTest::newRow("bottom-left, locked, follows the height, the right edge stays")
        << int(PixmapItem::BottomLeft) << true << QVector<QPoint> { { -10, 20 } }
        << proportionalToHeight(320) << QPointF(501 - (proportionalToHeight(320).width() + 1), 100);
    // Shrinking, the width keeps 301 of 401 and the height 271 of 301; the height's ratio is the
    // larger, so it decides.
    QTest::newRow("bottom-right, locked, shrunk: the larger ratio is the height's")
        << int(PixmapItem::BottomRight) << true << QVector<QPoint> { { -100, -30 } }
        << proportionalToHeight(270) << still;
}

void tst_PixmapItem::handleDrag()
{
    QFETCH(int, handle);
    QFETCH(bool, locked);
    QFETCH(QVector<QPoint>, steps);
    QFETCH(QSize, shown);
    QFETCH(QPointF, pos);
    Fixture f;
    QVERIFY(showView(f.view));
    f.item->setScaleLocked(locked);
    // Made before the drag, so it records any move the drag causes.
    QSignalSpy moved(f.item, &PixmapItem::itemMoved);

    drag(f.view, handlePoint(f.view, f.item->sizer(handle)), steps);

    QCOMPARE(f.item->pixmap().size(), shown);
    QCOMPARE(f.item->pos(), pos);
    // itemMoved is expected exactly when the drag shifted the picture, i.e. for top and left
    // handles.
    QCOMPARE(moved.isEmpty(), pos == QPointF(100, 100));
    QVERIFY(f.item->isSelected());
    // After the release the picture is movable again, so it can be dragged as a whole.
    QVERIFY(f.item->flags() & QGraphicsItem::ItemIsMovable);
    // The handles sit on the new outline again.
    QCOMPARE(f.item->sizer(PixmapItem::BottomRight)->pos(),
             QPointF(shown.width() + 1 - 2, shown.height() + 1 - 2));
}

void tst_PixmapItem::handleDragInAZoomedView()
{
    Fixture f;
    f.view.setTransform(QTransform::fromScale(0.5, 0.5));
    QVERIFY(showView(f.view));
    // 25 pixels at half size are 50 units.
    drag(f.view, handlePoint(f.view, f.item->sizer(PixmapItem::Right)), { QPoint(25, 0) });
    // The same result as 50 units at full zoom in the locked right-handle row of handleDrag.
    QCOMPARE(f.item->pixmap().size(), proportionalToWidth(450));
    QCOMPARE(f.item->pos(), QPointF(100, 100));
}

void tst_PixmapItem::proportionalDragEndsUnderThePointer_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("zoom");
    const char *names[PixmapItem::SizerCount] = { "top-left", "top",         "top-right",
                                                  "left",     "right",       "bottom-left",
                                                  "bottom",   "bottom-right" };
    // Eight handles at four zooms give 32 rows, named e.g. "top-left at 0.5".
    for (int handle = 0; handle < PixmapItem::SizerCount; ++handle)
        for (double zoom : { 0.5, 1.0, 2.0, 3.0 })
            QTest::addRow("%s at %g", names[handle], zoom) << handle << zoom;
}

// With the proportions kept, the side the pointer moves most in proportion ends under the pointer,
// the other one at or beyond it, and the opposite corner (or side) stays: growing wider, growing
// taller and shrinking, for a picture taller than wide and one wider than tall.
void tst_PixmapItem::proportionalDragEndsUnderThePointer()
{
    QFETCH(int, handle);
    QFETCH(double, zoom);
    // Outward from the picture, in each direction of the handle.
    const int outX = QVector<int> { -1, 0, 1, -1, 1, -1, 0, 1 }.at(handle);
    const int outY = QVector<int> { -1, -1, -1, 0, 0, 1, 1, 1 }.at(handle);
    // Outward mostly sideways, outward mostly vertically, then inward both ways to shrink; for an
    // edge handle one factor is zero and only one axis moves.
    const QVector<QPoint> travels
        = { QPoint(40 * outX, 8 * outY), QPoint(8 * outX, 40 * outY), QPoint(-25 * outX, -8 * outY),
            QPoint(-8 * outX, -25 * outY) };

    // A picture taller than wide and one wider than tall, so rounding of either side is exercised.
    for (const QSize &picture : { QSize(120, 160), QSize(200, 75) }) {
        for (const QPoint &travel : travels) {
            const QByteArray where = QStringLiteral("%1x%2 picture, travel (%3, %4)")
                                         .arg(picture.width())
                                         .arg(picture.height())
                                         .arg(travel.x())
                                         .arg(travel.y())
                                         .toUtf8();
            BrochureScene scene;
            giveSmallPaper(scene);
            PixmapItem *item = scene.addImage(patternPixmap(picture.width(), picture.height()));
            item->setPos(100, 100);
            item->setSelected(true);
            QGraphicsView view(&scene);
            view.setTransform(QTransform::fromScale(zoom, zoom));
            QVERIFY(showView(view));
            // Centred, so the handles stay inside the viewport even at zoom 3.
            view.centerOn(item);

            // The scene bounding rectangle includes the extra unit, matching what the pointer
            // sees.
            const QRectF before = item->sceneBoundingRect();
            // Where the pointer takes the dragged corner or side, in scene units.
            const QPointF moved = QPointF(travel) / zoom;
            const qreal startX = outX < 0 ? before.left() : before.right();
            const qreal startY = outY < 0 ? before.top() : before.bottom();
            const QPointF target(startX + moved.x(), startY + moved.y());
            // Halfway first, then all the way, so the second step starts from a resized picture.
            drag(view, handlePoint(view, item->sizer(handle)), { travel / 2, travel });
            const QRectF after = item->sceneBoundingRect();
            const qreal endX = outX < 0 ? after.left() : after.right();
            const qreal endY = outY < 0 ? after.top() : after.bottom();

            // The opposite corner or side stays where it was; an edge handle keeps the top or left
            // edge across it, as the picture's position does.
            QVERIFY2((outX < 0 ? after.right() == before.right() : after.left() == before.left()),
                     where.constData());
            QVERIFY2((outY < 0 ? after.bottom() == before.bottom() : after.top() == before.top()),
                     where.constData());

            // The distance from the fixed side to the target over the old width; for the 120 x 160
            // picture (121 wide with the unit) dragged right by 40 at zoom 1 that is 161 / 121,
            // about 1.33.
            const double ratioX = outX
                ? qAbs(target.x() - (outX < 0 ? before.right() : before.left())) / before.width()
                : 0;
            const double ratioY = outY
                ? qAbs(target.y() - (outY < 0 ? before.bottom() : before.top())) / before.height()
                : 0;
            // Ties go to the width; edge handles have a zero ratio on the other axis, so their own
            // side always decides.
            const bool byWidth = ratioX >= ratioY;
            // Within one unit: the sizes are whole units.
            if (byWidth) {
                // The deciding side ends within one unit of the pointer, as sizes are whole units.
                QVERIFY2(qAbs(endX - target.x()) <= 1, where.constData());
                // The following side reaches the target, or goes past it outward, allowing one
                // unit of rounding.
                if (outY)
                    QVERIFY2(outY * (endY - target.y()) >= -1, where.constData());
            } else {
                QVERIFY2(qAbs(endY - target.y()) <= 1, where.constData());
                if (outX)
                    QVERIFY2(outX * (endX - target.x()) >= -1, where.constData());
            }
            QVERIFY2(item->isSelected(), where.constData());
        }
    }
}

void tst_PixmapItem::handlePressKeepsSelectionAndPictureStaysDraggable()
{
    Fixture f;
    QVERIFY(showView(f.view));
    const QPoint handle = handlePoint(f.view, f.item->sizer(PixmapItem::Bottom));
    // A press on a handle keeps the picture the only selected item and does not mark the picture
    // itself as pressed.
    press(f.view, handle);
    QVERIFY(f.item->isSelected());
    QCOMPARE(f.scene.selectedCount(), 1);
    QVERIFY(!f.item->isPressed());
    // While the handle holds the mouse the picture is not movable.
    QVERIFY(!(f.item->flags() & QGraphicsItem::ItemIsMovable));
    release(f.view, handle);
    // A press and release with no move leaves the size alone and makes the picture movable again.
    QCOMPARE(f.item->pixmap().size(), QSize(400, 300));
    QVERIFY(f.item->flags() & QGraphicsItem::ItemIsMovable);

    const QPoint middle = centreOf(f.view, f.item);
    // Pressing in the middle presses the picture itself, so the move drags it as a whole.
    press(f.view, middle);
    QVERIFY(f.item->isPressed());
    moveHeld(f.view, middle + QPoint(30, 20));
    release(f.view, middle + QPoint(30, 20));
    QVERIFY(!f.item->isPressed());
    // Moved by the travel of 30, 20 at one pixel per unit, with the size unchanged.
    QCOMPARE(f.item->pos(), QPointF(130, 120));
    QCOMPARE(f.item->pixmap().size(), QSize(400, 300));
}

void tst_PixmapItem::handleDragLeavesOtherSelectedItemsInPlace()
{
    Fixture f;
    BrochureTextItem *text = f.scene.addText(QStringLiteral("T"));
    text->setPos(600, 400);
    PixmapItem *other = f.scene.addImage(patternPixmap(50, 50));
    other->setPos(650, 100);
    text->setSelected(true);
    other->setSelected(true);
    QVERIFY(showView(f.view));

    // Only the picture whose handle is dragged changes; the text and the other picture stay put,
    // and all three stay selected.
    drag(f.view, handlePoint(f.view, f.item->sizer(PixmapItem::Right)), { QPoint(50, 0) });
    QCOMPARE(f.item->pixmap().size(), proportionalToWidth(450));
    QCOMPARE(text->pos(), QPointF(600, 400));
    QCOMPARE(other->pos(), QPointF(650, 100));
    QCOMPARE(other->pixmap().size(), QSize(50, 50));
    QCOMPARE(f.scene.selectedCount(), 3);
}

// The scaling slots' arithmetic done without the pixels (drag steps rely on it) against Qt's own
// rescale, for the shapes and sizes where rounding could part them.
void tst_PixmapItem::smoothScaledSizeIsQtsOwn()
{
    // Camera-like sizes, odd ratios, tiny pictures and a 1 x 5000 strip, where rounding is most
    // likely to part from Qt's.
    const QVector<QSize> originals
        = { { 6000, 4000 }, { 6028, 3391 }, { 4224, 3168 }, { 1603, 1203 }, { 401, 301 },
            { 7, 3 },       { 3, 7 },       { 1, 1 },       { 1, 5000 } };
    // Negative and zero sides are included, where Qt gives a null pixmap.
    const QVector<int> sides
        = { -3, 0, 1, 2, 3, 5, 17, 100, 299, 300, 301, 802, 1009, 1500, 2000, 3001 };
    for (const QSize &size : originals) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const QPixmap original = QPixmap::fromImage(image);
        // Qt's rescale is the reference, so it is only asked for pictures of sensible size.
        auto small = [&](double p_Width, double p_Height) { return p_Width * p_Height <= 4e6; };
        auto check = [&](PixmapItem::Scaling p_Scaling, int p_Width, int p_Height,
                         const QPixmap &p_Qt) {
            // The size computed without any pixels, for the original's size and the kind of
            // scaling.
            const QSize ours = PixmapItem::smoothScaledSize(size, p_Scaling, p_Width, p_Height);
            // A null pixmap from Qt has size 0 x 0; it is expected as the invalid QSize() instead.
            const QSize expected = p_Qt.isNull() ? QSize() : p_Qt.size();
            QVERIFY2(ours == expected,
                     qPrintable(QStringLiteral("%1 x %2 to %3 x %4 (kind %5): %6 x %7, Qt %8 x %9")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(p_Width)
                                    .arg(p_Height)
                                    .arg(p_Scaling)
                                    .arg(ours.width())
                                    .arg(ours.height())
                                    .arg(expected.width())
                                    .arg(expected.height())));
        };
        const double aspect = double(size.height()) / size.width();
        for (int side : sides) {
            if (small(side, side * aspect)) {
                check(PixmapItem::ToWidth, side, 0,
                      original.scaledToWidth(side, Qt::SmoothTransformation));
            }
            if (small(side / aspect, side)) {
                check(PixmapItem::ToHeight, 0, side,
                      original.scaledToHeight(side, Qt::SmoothTransformation));
            }
            // Each side is paired with the one at the mirrored index: -3 with 3001, 0 with 2000, 1
            // with 1500, and so on.
            const int other = sides.at(sides.size() - 1 - sides.indexOf(side));
            check(PixmapItem::ToSize, side, other,
                  original.scaled(side, other, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        // Asking for the original's own size gives that size back.
        check(PixmapItem::ToSize, size.width(), size.height(), original);
    }
}

namespace {

// A picture several times the size it is shown at, so that drag steps are made from the smaller
// copies, next to a twin outside any scene: a twin's steps are made by calling the slots, which
// always rescale the original, as every step did before the copies existed.
struct DragFixture
{
    // 1603 x 1203 is about four times the 400 wide display, so smaller copies can lie between the
    // two.
    explicit DragFixture(bool p_Locked)
        : original(patternPixmap(1603, 1203))
        , twin(new PixmapItem(nullptr, original))
    {
        giveSmallPaper(scene);
        item = scene.addImage(original);
        // In a scene of its own, so that it reports moves as the item does.
        twinScene.addItem(twin);
        for (PixmapItem *picture : { item, twin }) {
            // 401 less the unit shows both 400 wide, at (100, 100), locked or free as asked.
            picture->scaleToWidth(401);
            picture->setPos(100, 100);
            picture->setScaleLocked(p_Locked);
        }
        item->setSelected(true);
    }

    void press(int p_Handle)
    {
        handle = p_Handle;
        // The handle's point in the view, for the real mouse press.
        from = handlePoint(view, item->sizer(handle));
        // The twin's handle position at the press, which each move offsets by the full travel.
        pressPos = twin->sizer(handle)->pos();
        viewhelpers::press(view, from);
        // The twin gets the press by a direct slot call instead of a mouse event.
        twin->sizerClicked(twin->sizer(handle));
    }

    // The same move for both; the handle ends at its press position plus the mouse's travel.
    void move(const QPoint &p_Travel)
    {
        moveHeld(view, from + p_Travel);
        // At one pixel per unit the travel in pixels equals the travel in units, so the twin's
        // handle goes where the real one goes.
        twin->sizer(handle)->setPos(pressPos + p_Travel);
        twin->resizeBySizer(twin->sizer(handle));
        // Kept so the release happens at the last point reached.
        last = p_Travel;
    }

    void release()
    {
        viewhelpers::release(view, from + last);
        twin->sizerReleased(twin->sizer(handle));
    }

    // Kept to build the expected full rescales.
    QPixmap original;
    BrochureScene scene;
    QGraphicsView view { &scene };
    PixmapItem *item = nullptr;
    QGraphicsScene twinScene;
    PixmapItem *twin;
    int handle = 0;
    QPoint from;
    QPointF pressPos;
    QPoint last;
};

} // namespace

void tst_PixmapItem::dragStepsMatchTheFullRescale_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<bool>("locked");
    const char *names[PixmapItem::SizerCount] = { "top-left", "top",         "top-right",
                                                  "left",     "right",       "bottom-left",
                                                  "bottom",   "bottom-right" };
    for (int handle = 0; handle < PixmapItem::SizerCount; ++handle) {
        for (bool locked : { true, false }) {
            // Eight handles, each locked and free, give 16 rows.
            QTest::addRow("%s, %s", names[handle], locked ? "locked" : "free") << handle << locked;
        }
    }
}

void tst_PixmapItem::dragStepsMatchTheFullRescale()
{
    QFETCH(int, handle);
    QFETCH(bool, locked);
    DragFixture f(locked);
    QVERIFY(showView(f.view));
    QSignalSpy resized(f.item, &PixmapItem::itemResized);
    QSignalSpy twinResized(f.twin, &PixmapItem::itemResized);
    QSignalSpy moved(f.item, &PixmapItem::itemMoved);
    QSignalSpy twinMoved(f.twin, &PixmapItem::itemMoved);

    f.press(handle);
    bool fromCopies = false;
    // Growing and shrinking, across several of the copies' sizes.
    for (const QPoint &travel :
         { QPoint(5, 3), QPoint(-12, -9), QPoint(-60, -48), QPoint(22, 17), QPoint(90, -14) }) {
        f.move(travel);
        // Size, outline and position must match the twin's full rescale at every step, even where
        // the pixels differ.
        QCOMPARE(f.item->pixmap().size(), f.twin->pixmap().size());
        QCOMPARE(f.item->boundingRect(), f.twin->boundingRect());
        QCOMPARE(f.item->pos(), f.twin->pos());
        // The pixels can differ only if the item made the step from a smaller copy.
        fromCopies = fromCopies || f.item->pixmap().toImage() != f.twin->pixmap().toImage();
    }
    // Otherwise this test would have compared the full rescale with itself.
    QVERIFY(fromCopies);
    f.release();

    // After the release the item shows the full smooth rescale of the original, pixel for pixel.
    QCOMPARE(f.item->pixmap().toImage(), f.twin->pixmap().toImage());
    // The item and the twin emitted resize and move signals the same number of times.
    QCOMPARE(resized.count(), twinResized.count());
    QCOMPARE(moved.count(), twinMoved.count());
    QVERIFY(f.item->flags() & QGraphicsItem::ItemIsMovable);
}

void tst_PixmapItem::releaseShowsTheFullSmoothRescale_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<QSize>("size"); // given to the original's rescale; -1: kept in proportion

    // Shown at 400 x 301, so the item is 401 x 302 and the bottom-right handle starts at
    // (399, 300).
    QTest::newRow("right, locked: to width 418 - 1")
        << int(PixmapItem::Right) << true << QPoint(17, 0) << QSize(417, -1);
    // The bottom handle at 300 moved up 42 is 258; locked adds 2, giving 260, and 259 once the
    // unit is off.
    QTest::newRow("bottom, locked: to height 260 - 1")
        << int(PixmapItem::Bottom) << true << QPoint(0, -42) << QSize(-1, 259);
    // The handle at (399, 300) moved to (409, 320); free takes the bare coordinates, and each
    // loses the unit.
    QTest::newRow("bottom-right, free: to 409 - 1 by 320 - 1")
        << int(PixmapItem::BottomRight) << false << QPoint(10, 20) << QSize(408, 319);
}

void tst_PixmapItem::releaseShowsTheFullSmoothRescale()
{
    QFETCH(int, handle);
    QFETCH(bool, locked);
    QFETCH(QPoint, travel);
    QFETCH(QSize, size);
    DragFixture f(locked);
    QVERIFY(showView(f.view));
    f.press(handle);
    // A first step at a third of the way, so the release follows a step made from a copy.
    f.move(travel / 3);
    f.move(travel);
    f.release();

    // A negative side picks Qt's proportional rescale by the other side; with both given, the
    // exact size.
    const QPixmap expected = size.height() < 0
        ? f.original.scaledToWidth(size.width(), Qt::SmoothTransformation)
        : size.width() < 0
        ? f.original.scaledToHeight(size.height(), Qt::SmoothTransformation)
        : f.original.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(f.item->pixmap().toImage(), expected.toImage());
}

void tst_PixmapItem::dragEndingWithoutReleaseShowsTheFullRescale_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("picture deselected") << "deselect";
    QTest::newRow("picture hidden") << "hide";
    QTest::newRow("picture given a new original") << "original";
}

void tst_PixmapItem::dragEndingWithoutReleaseShowsTheFullRescale()
{
    QFETCH(QString, end);
    DragFixture f(true);
    QVERIFY(showView(f.view));
    f.press(PixmapItem::Right);
    f.move(QPoint(-40, 0));
    // Mid-drag the shown pixels differ from the full rescale, so the check below sees any change.
    QVERIFY(f.item->pixmap().toImage() != f.twin->pixmap().toImage());

    // Each of the three ends the drag while the mouse is still held.
    if (end == "deselect") {
        f.item->setSelected(false);
    } else if (end == "hide") {
        f.item->setVisible(false);
    } else {
        // The picture shown stays the old original's rescale until the next scaling.
        f.item->setOriginalPixmap(patternPixmap(800, 600, Qt::red));
    }
    QCOMPARE(f.item->pixmap().toImage(), f.twin->pixmap().toImage());
    // The handle at 399 - 40, so the width asked for is 359 + 2.
    QCOMPARE(f.item->pixmap().toImage(),
             f.original.scaledToWidth(360, Qt::SmoothTransformation).toImage());
    // The mouse is released only after the checks, so they see the state without any release.
    viewhelpers::release(f.view, f.from + f.last);
}

// Commands (the property panel, the fit buttons, the project reader) call the slots directly;
// they show the full rescale at once, also while a handle holds the mouse.
void tst_PixmapItem::scalingOutsideADragStepIsTheFullRescale()
{
    DragFixture f(true);
    QVERIFY(showView(f.view));
    // With no drag, 301 shows the full rescale to 300 at once.
    f.item->scaleToWidth(301);
    QCOMPARE(f.item->pixmap().toImage(),
             f.original.scaledToWidth(300, Qt::SmoothTransformation).toImage());
    f.item->scaleToHeight(151);
    QCOMPARE(f.item->pixmap().toImage(),
             f.original.scaledToHeight(150, Qt::SmoothTransformation).toImage());

    // A handle now holds the mouse, yet the direct call below still shows the full rescale.
    f.press(PixmapItem::Right);
    f.item->scaleToSize(257, 133);
    QCOMPARE(
        f.item->pixmap().toImage(),
        f.original.scaled(256, 132, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage());
    // Released without a move, the size set by the call stays.
    viewhelpers::release(f.view, f.from);
    QCOMPARE(f.item->pixmap().size(), QSize(256, 132));
}

void tst_PixmapItem::encodingOnAWorkerGivesTheSameBytes()
{
    const QPixmap original = patternPixmap(900, 700);
    const QByteArray expected = pngOf(original);
    PixmapItem item(nullptr, original);
    // Starts the encoding on a worker without waiting for it.
    item.prepareSourcePng();
    // Asked for at once: the request waits for the worker.
    QCOMPARE(item.sourcePng(), expected);
    // Asked twice, the same stored bytes come back.
    QCOMPARE(item.sourcePng().constData(), item.sourcePng().constData());

    PixmapItem empty(nullptr, QPixmap());
    empty.prepareSourcePng();
    // A null picture gives empty bytes even after prepareSourcePng.
    QVERIFY(empty.sourcePng().isEmpty());

    // The bytes of a PNG file are kept as they are.
    PixmapItem fromFile(nullptr, original);
    // Bytes given here are kept as they are, whatever they hold.
    fromFile.prepareSourcePng(QByteArrayLiteral("\x89PNG bytes of the file"));
    QCOMPARE(fromFile.sourcePng(), QByteArrayLiteral("\x89PNG bytes of the file"));
}

void tst_PixmapItem::staleEncodingIsNeverUsed()
{
    const QPixmap first = patternPixmap(1200, 900);
    const QPixmap second = patternPixmap(300, 200, Qt::red);

    PixmapItem replaced(nullptr, first);
    // The first picture's encoding is started, then the original is replaced.
    replaced.prepareSourcePng();
    replaced.setOriginalPixmap(second);
    // The result must be the second picture's PNG, not the earlier encoding of the first.
    QCOMPARE(replaced.sourcePng(), pngOf(second));

    PixmapItem handedIn(nullptr, first);
    handedIn.prepareSourcePng();
    // Bytes set while an encoding is pending win over it.
    handedIn.setSourcePng(QByteArrayLiteral("read from a project"));
    QCOMPARE(handedIn.sourcePng(), QByteArrayLiteral("read from a project"));

    // A new file for the same item: only the last encoding counts.
    PixmapItem again(nullptr, first);
    again.prepareSourcePng();
    again.setOriginalPixmap(second);
    // A second encoding, for the new original; the decoded result must show the second picture.
    again.prepareSourcePng();
    QCOMPARE(decodedPng(again.sourcePng()), second.toImage());
}

void tst_PixmapItem::itemDeletedWhileEncoding()
{
    const QPixmap large = patternPixmap(2400, 1800);
    // Each item is deleted while its large picture may still be encoding.
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_unique<PixmapItem>(nullptr, large);
        item->prepareSourcePng();
        item.reset();
    }
    BrochureScene scene;
    PixmapItem *added = scene.addImage(large);
    added->prepareSourcePng();
    // Clearing the scene deletes the added item with its encoding pending.
    scene.clearScene();

    // The encodings run one after another: this one follows those given up above.
    const QPixmap small = patternPixmap(60, 40);
    PixmapItem after(nullptr, small);
    after.prepareSourcePng();
    // The later encoding still gives the correct bytes.
    QCOMPARE(after.sourcePng(), pngOf(small));
}

void tst_PixmapItem::pictureFileIsReadAsBefore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("keepsFileBytes");
    QTest::newRow("JPEG: encoded on a worker") << "jpeg" << false;
    QTest::newRow("PNG with its own chunks: its bytes kept") << "png" << true;
    QTest::newRow("PNG with alpha, all opaque: its bytes kept") << "png-alpha" << true;
    // JPEG data under a PNG name: the file's bytes are not kept, and the picture is encoded.
    QTest::newRow("JPEG named .png: encoded") << "jpeg-as-png" << false;
    // Only the signature is valid; if the picture does not load, the test takes the branch for a
    // null picture.
    QTest::newRow("PNG signature, then nothing readable") << "broken-png" << false;
    QTest::newRow("no such file") << "missing" << false;
}

// Adding a picture file: the item holds the picture QPixmap(file) gives, and a save writes bytes
// that the project reader turns back into exactly that picture.
void tst_PixmapItem::pictureFileIsReadAsBefore()
{
    QFETCH(QString, kind);
    QFETCH(bool, keepsFileBytes);
    QTemporaryDir folder;
    QImage image = patternPixmap(320, 240).toImage();
    QString path = folder.filePath(QStringLiteral("picture.png"));
    if (kind == "jpeg") {
        path = folder.filePath(QStringLiteral("picture.jpg"));
        // Saved as a real JPEG, so its bytes cannot serve as PNG.
        QVERIFY(image.save(path, "JPEG"));
    } else if (kind == "png") {
        // Compressed harder than Qt's default, so a re-encoding would show.
        image.setText(QStringLiteral("Comment"), QStringLiteral("made elsewhere"));
        QVERIFY(image.save(path, "PNG", 0));
    } else if (kind == "png-alpha") {
        // Converted from RGB32, so every alpha value is opaque, yet the file is a PNG with an
        // alpha channel.
        QVERIFY(image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 0));
    } else if (kind == "jpeg-as-png") {
        QVERIFY(image.save(path, "JPEG"));
    } else if (kind == "broken-png") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The eight-byte PNG signature followed by 100 bytes that are not PNG data.
        file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x'));
    } else {
        path = folder.filePath(QStringLiteral("missing.png"));
    }
    // The reference picture, loaded the way QPixmap loads the file; null for a broken or missing
    // one.
    const QPixmap before(path);
    QFile file(path);
    // Empty bytes when the file cannot be opened, as for the missing one.
    const QByteArray fileBytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();

    BrochureScene scene;
    PixmapItem *item = scene.addImage(path);
    // The item holds exactly the picture the reference loading gives, null included.
    QCOMPARE(item->originalPixmap().isNull(), before.isNull());
    QCOMPARE(item->originalPixmap().toImage(), before.toImage());
    if (before.isNull()) {
        // A picture that did not load has no bytes to save.
        QVERIFY(item->sourcePng().isEmpty());
        return;
    }
    // Either the file's own bytes or Qt's default PNG of the loaded picture, as the row says.
    QCOMPARE(item->sourcePng(), keepsFileBytes ? fileBytes : pngOf(before));

    // Read back as a project: the same picture.
    BrochureScene copy;
    // A save and a reload must give back the same picture and the same bytes.
    copy.loadFromXML(scene.saveToXML());
    QCOMPARE(copy.imageItems().size(), 1);
    QCOMPARE(copy.imageItems().first()->originalPixmap().toImage(), before.toImage());
    QCOMPARE(copy.imageItems().first()->sourcePng(), item->sourcePng());
}

// Creates the application object the views need and runs every slot of the class.
QTEST_MAIN(tst_PixmapItem)
#include "tst_pixmapitem.moc"
