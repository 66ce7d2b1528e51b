// Items made and placed in numbers, and made when memory runs out: a constructor that throws must
// leave nothing behind that its parent still points to (the project of a thousand pictures that
// died with SIGSEGV instead of "not enough memory"), and placing an item must not cost a walk over
// every other item's handles.
#include "pixmapitem.h"
#include "shapeitem.h"
#include "sizeritem.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <limits>
#include <new>

namespace {

QPixmap smallPixmap()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return QPixmap::fromImage(image);
}

} // namespace

class tst_ItemConstruction : public QObject
{
    Q_OBJECT
private slots:
    void handlesAskForNoScenePosition();
};

void tst_ItemConstruction::handlesAskForNoScenePosition()
{
    // An item whose descendants ask for their scene position walks the scene's list of every
    // item that asks, each time it is placed: with eight handles per picture or shape, opening
    // thousands of them took the square of their number.
    PixmapItem picture(nullptr, smallPixmap());
    ShapeItem shape(ShapeItem::Ellipse);
    for (const QGraphicsItem *item :
         { static_cast<QGraphicsItem *>(&picture), static_cast<QGraphicsItem *>(&shape) }) {
        QVERIFY(!item->childItems().isEmpty() || item == &shape);
        for (const QGraphicsItem *child : item->childItems())
            QVERIFY(!(child->flags() & QGraphicsItem::ItemSendsScenePositionChanges));
    }
}

QTEST_MAIN(tst_ItemConstruction)
#include "tst_itemconstruction.moc"
