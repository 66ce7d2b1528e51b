#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "sizeritem.h"
#include "viewhelpers.h"

#include <QBuffer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using namespace viewhelpers;

namespace {

// A picture with detail, so a degraded copy cannot pass for the original.
QPixmap patternPixmap(int p_Width, int p_Height, const QColor &p_Color = Qt::darkGreen)
{
    QImage image(p_Width, p_Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x = 0; x < p_Width; x += 8)
        for (int y = (x / 8) % 2 * 4; y < p_Height; y += 8)
            painter.fillRect(x, y, 4, 4, p_Color);
    painter.end();
    return QPixmap::fromImage(image);
}

QSize proportionalToWidth(int p_Width)
{
    return QPixmap(400, 300).scaledToWidth(p_Width, Qt::SmoothTransformation).size();
}

QSize proportionalToHeight(int p_Height)
{
    return QPixmap(400, 300).scaledToHeight(p_Height, Qt::SmoothTransformation).size();
}

// Where a handle is pressed: the middle of its 5 x 5 pixel square.
QPoint handlePoint(QGraphicsView &p_View, SizerItem *p_Sizer)
{
    const QRectF onScreen
        = p_Sizer->deviceTransform(p_View.viewportTransform()).mapRect(p_Sizer->rect());
    return onScreen.center().toPoint();
}

// A 400 x 300 picture at (100, 100) on a small sheet, selected, in a view at one pixel per unit.
struct Fixture
{
    Fixture()
    {
        giveSmallPaper(scene);
        item = scene.addImage(patternPixmap(400, 300));
        item->setPos(100, 100);
        item->setSelected(true);
    }
    BrochureScene scene;
    QGraphicsView view { &scene };
    PixmapItem *item = nullptr;
};

} // namespace

class tst_PixmapItem : public QObject
{
    Q_OBJECT
private slots:
    void newItemDefaults();
    void scaling_data();
    void scaling();
    void scalingAlwaysStartsFromTheOriginal();
    void newOriginalShowsAtTheNextScaling();
    void itemResizedFollowsTheDisplayedSize();
    void pngOfTheOriginalIsMadeOnceOnRequest();
    void pngHandedInIsKeptAsItIs();
    void handlesShowWhileSelected();
    void handleDrag_data();
    void handleDrag();
    void handleDragInAZoomedView();
    void handlePressKeepsSelectionAndPictureStaysDraggable();
    void handleDragLeavesOtherSelectedItemsInPlace();
};

void tst_PixmapItem::newItemDefaults()
{
    PixmapItem item(nullptr, patternPixmap(400, 300));
    QCOMPARE(item.pixmap().size(), QSize(400, 300));
    QCOMPARE(item.boundingRect().size(), QSizeF(401, 301));
    QCOMPARE(item.pos(), QPointF(0, 0));
    QCOMPARE(item.fileName(), QStringLiteral("from_pixmap"));
    QCOMPARE(item.itemName(), QString());
    QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(item.isScaleLocked());
    QVERIFY(item.isItemVisible());
    QVERIFY(!item.isPressed());
    QCOMPARE(item.originalPixmap().toImage(), patternPixmap(400, 300).toImage());
    QCOMPARE(item.childItems().size(), 8);
    for (int i = 0; i < PixmapItem::SizerCount; ++i) {
        QVERIFY(!item.sizer(i)->isVisible());
        QVERIFY(!(item.sizer(i)->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!(item.sizer(i)->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(item.sizer(i)->flags() & QGraphicsItem::ItemIgnoresTransformations);
        QCOMPARE(item.sizer(i)->parentItem(), &item);
    }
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
    QTest::newRow("zero width changes nothing") << "width" << 0 << 0 << QSize(400, 300);
    QTest::newRow("zero height changes nothing") << "height" << 0 << 0 << QSize(400, 300);
    QTest::newRow("a zero side changes nothing") << "size" << 101 << 0 << QSize(400, 300);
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
    if (shown.isValid()) {
        QCOMPARE(item.pixmap().size(), shown);
        QCOMPARE(item.boundingRect().size(), QSizeF(shown) + QSizeF(1, 1));
        const QRectF bounds = item.boundingRect();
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
    item.setOriginalPixmap(other);
    QCOMPARE(item.pixmap().size(), QSize(400, 300));
    QCOMPARE(item.pixmap().toImage(), patternPixmap(400, 300).toImage());
    item.scaleToWidth(101);
    QCOMPARE(item.pixmap().toImage(), other.toImage());
}

void tst_PixmapItem::itemResizedFollowsTheDisplayedSize()
{
    PixmapItem item(nullptr, patternPixmap(400, 300));
    QSignalSpy resized(&item, &PixmapItem::itemResized);
    item.scaleToWidth(0);
    item.scaleToWidth(401); // the size it already has
    QCOMPARE(resized.count(), 0);
    item.scaleToWidth(201);
    item.scaleToSize(50, 60);
    QCOMPARE(resized.count(), 2);
    QCOMPARE(resized.at(0).at(0).value<QGraphicsItem *>(), &item);
}

void tst_PixmapItem::pngOfTheOriginalIsMadeOnceOnRequest()
{
    const QPixmap original = patternPixmap(40, 30);
    PixmapItem item(nullptr, original);
    item.scaleToWidth(21); // the display is not what is kept
    const QByteArray png = item.sourcePng();
    QVERIFY(png.startsWith("\x89PNG"));
    QImage decoded;
    QVERIFY(decoded.loadFromData(png, "PNG"));
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), original.toImage());
    // The same bytes again, not a second encoding.
    QCOMPARE(item.sourcePng().constData(), png.constData());

    PixmapItem empty(nullptr, QPixmap());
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
    item.setSourcePng(bytes);
    QCOMPARE(item.sourcePng(), bytes);

    // A new original makes the old bytes wrong: they are dropped and the new picture encoded.
    const QPixmap other = patternPixmap(10, 10, Qt::red);
    item.setOriginalPixmap(other);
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
    for (int i = 0; i < PixmapItem::SizerCount; ++i) {
        QVERIFY(item->sizer(i)->isVisible());
        QVERIFY(item->sizer(i)->flags() & QGraphicsItem::ItemIsMovable);
        QCOMPARE(item->sizer(i)->pos(), expected[i]);
    }
    // Five by five pixels whatever the zoom.
    for (qreal zoom : { 0.25, 1.0, 3.0 }) {
        view.setTransform(QTransform::fromScale(zoom, zoom));
        SizerItem *sizer = item->sizer(PixmapItem::BottomRight);
        const QRectF onScreen
            = sizer->deviceTransform(view.viewportTransform()).mapRect(sizer->rect());
        QCOMPARE(onScreen.size(), QSizeF(5, 5));
    }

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
    QTest::newRow("top, free: grows by the travel, bottom edge stays")
        << int(PixmapItem::Top) << false << QVector<QPoint> { { 0, -10 } } << QSize(400, 310)
        << QPointF(100, 90);
    QTest::newRow("top, free, in two steps")
        << int(PixmapItem::Top) << false << QVector<QPoint> { { 0, -4 }, { 0, -10 } }
        << QSize(400, 310) << QPointF(100, 90);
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
    QTest::newRow("right, locked: width is x + 2")
        << int(PixmapItem::Right) << true << QVector<QPoint> { { 50, 0 } }
        << proportionalToWidth(450) << still;
    QTest::newRow("right, free: width is x, two units short")
        << int(PixmapItem::Right) << false << QVector<QPoint> { { 50, 0 } } << QSize(448, 300)
        << still;
    QTest::newRow("bottom, locked")
        << int(PixmapItem::Bottom) << true << QVector<QPoint> { { 0, 40 } }
        << proportionalToHeight(340) << still;
    QTest::newRow("bottom, free") << int(PixmapItem::Bottom) << false
                                  << QVector<QPoint> { { 0, 40 } } << QSize(400, 338) << still;
    QTest::newRow("bottom-right, locked, wider picture follows the width")
        << int(PixmapItem::BottomRight) << true << QVector<QPoint> { { 30, 10 } }
        << proportionalToWidth(430) << still;
    QTest::newRow("bottom-right, locked, handle lower than wide follows the height")
        << int(PixmapItem::BottomRight) << true << QVector<QPoint> { { 0, 150 } }
        << proportionalToHeight(450) << still;
    QTest::newRow("bottom-right, free")
        << int(PixmapItem::BottomRight) << false << QVector<QPoint> { { 30, 10 } }
        << QSize(428, 308) << still;
    QTest::newRow("top-left, free: both edges shift")
        << int(PixmapItem::TopLeft) << false << QVector<QPoint> { { -10, -20 } } << QSize(410, 320)
        << QPointF(90, 80);
    QTest::newRow("top-left, locked, handle further up than left")
        << int(PixmapItem::TopLeft) << true << QVector<QPoint> { { -10, -20 } }
        << proportionalToHeight(320) << QPointF(100, 80);
    QTest::newRow("top-left, locked, handle further left than up")
        << int(PixmapItem::TopLeft) << true << QVector<QPoint> { { -20, -10 } }
        << proportionalToWidth(420) << QPointF(80, 100);
    QTest::newRow("top-right, free")
        << int(PixmapItem::TopRight) << false << QVector<QPoint> { { 20, -10 } } << QSize(420, 310)
        << QPointF(100, 90);
    QTest::newRow("top-right, locked, follows the width without a shift")
        << int(PixmapItem::TopRight) << true << QVector<QPoint> { { 20, -10 } }
        << proportionalToWidth(420) << still;
    QTest::newRow("bottom-left, free")
        << int(PixmapItem::BottomLeft) << false << QVector<QPoint> { { -10, 20 } }
        << QSize(410, 320) << QPointF(90, 100);
    QTest::newRow("bottom-left, locked, follows the height without a shift")
        << int(PixmapItem::BottomLeft) << true << QVector<QPoint> { { -10, 20 } }
        << proportionalToHeight(320) << still;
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
    QSignalSpy moved(f.item, &PixmapItem::itemMoved);

    drag(f.view, handlePoint(f.view, f.item->sizer(handle)), steps);

    QCOMPARE(f.item->pixmap().size(), shown);
    QCOMPARE(f.item->pos(), pos);
    QCOMPARE(moved.isEmpty(), pos == QPointF(100, 100));
    QVERIFY(f.item->isSelected());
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
    QCOMPARE(f.item->pixmap().size(), proportionalToWidth(450));
    QCOMPARE(f.item->pos(), QPointF(100, 100));
}

void tst_PixmapItem::handlePressKeepsSelectionAndPictureStaysDraggable()
{
    Fixture f;
    QVERIFY(showView(f.view));
    const QPoint handle = handlePoint(f.view, f.item->sizer(PixmapItem::Bottom));
    press(f.view, handle);
    QVERIFY(f.item->isSelected());
    QCOMPARE(f.scene.selectedCount(), 1);
    QVERIFY(!f.item->isPressed());
    QVERIFY(!(f.item->flags() & QGraphicsItem::ItemIsMovable));
    release(f.view, handle);
    QCOMPARE(f.item->pixmap().size(), QSize(400, 300));
    QVERIFY(f.item->flags() & QGraphicsItem::ItemIsMovable);

    const QPoint middle = centreOf(f.view, f.item);
    press(f.view, middle);
    QVERIFY(f.item->isPressed());
    moveHeld(f.view, middle + QPoint(30, 20));
    release(f.view, middle + QPoint(30, 20));
    QVERIFY(!f.item->isPressed());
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

    drag(f.view, handlePoint(f.view, f.item->sizer(PixmapItem::Right)), { QPoint(50, 0) });
    QCOMPARE(f.item->pixmap().size(), proportionalToWidth(450));
    QCOMPARE(text->pos(), QPointF(600, 400));
    QCOMPARE(other->pos(), QPointF(650, 100));
    QCOMPARE(other->pixmap().size(), QSize(50, 50));
    QCOMPARE(f.scene.selectedCount(), 3);
}

QTEST_MAIN(tst_PixmapItem)
#include "tst_pixmapitem.moc"
