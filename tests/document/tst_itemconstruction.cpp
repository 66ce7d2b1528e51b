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

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLEXAFOLD_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLEXAFOLD_LEAK_CHECK 1
#endif
#ifdef PLEXAFOLD_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The allocation, counted from the arming, that fails; -1 when none does. Only this thread's
// allocations count, so that Qt's own threads never see a failure.
thread_local long t_FailAt = -1;

void *allocate(std::size_t p_Size)
{
    if (t_FailAt >= 0 && t_FailAt-- == 0)
        throw std::bad_alloc();
    void *memory = std::malloc(p_Size ? p_Size : 1);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

QPixmap smallPixmap()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return QPixmap::fromImage(image);
}

} // namespace

void *operator new(std::size_t p_Size)
{
    return allocate(p_Size);
}
void *operator new[](std::size_t p_Size)
{
    return allocate(p_Size);
}
void operator delete(void *p_Memory) noexcept
{
    std::free(p_Memory);
}
void operator delete[](void *p_Memory) noexcept
{
    std::free(p_Memory);
}
void operator delete(void *p_Memory, std::size_t) noexcept
{
    std::free(p_Memory);
}
void operator delete[](void *p_Memory, std::size_t) noexcept
{
    std::free(p_Memory);
}

class tst_ItemConstruction : public QObject
{
    Q_OBJECT
private slots:
    void constructorsThrowCleanly_data();
    void constructorsThrowCleanly();
    void handlesAskForNoScenePosition();
    void smoothScaledSizeStaysInRange_data();
    void smoothScaledSizeStaysInRange();
};

void tst_ItemConstruction::constructorsThrowCleanly_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("picture") << 0;
    QTest::newRow("shape") << 1;
    // A text is left out: QGraphicsTextItem makes its QTextDocument through Qt's own connections,
    // which are not safe when an allocation fails inside them.
}

// Every allocation of the constructor fails in turn; each time the parent must be left with no
// child, and the item made when none fails must be whole.
void tst_ItemConstruction::constructorsThrowCleanly()
{
    QFETCH(int, kind);
    const QPixmap pixmap = smallPixmap();
    const std::function<QGraphicsItem *(QGraphicsItem *)> make = [&](QGraphicsItem *p_Parent) {
        switch (kind) {
        case 0:
            return static_cast<QGraphicsItem *>(new PixmapItem(p_Parent, pixmap));
        default:
            return static_cast<QGraphicsItem *>(new ShapeItem(ShapeItem::Rectangle, p_Parent));
        }
    };
    bool completed = false;
    for (long failAt = 0; failAt < 5000 && !completed; ++failAt) {
        QGraphicsScene scene;
        auto *parent = new QGraphicsRectItem(0, 0, 100, 100);
        scene.addItem(parent);
        QGraphicsItem *item = nullptr;
#ifdef PLEXAFOLD_LEAK_CHECK
        // Qt's connect() leaks its slot object when the connection cannot be made for want of
        // memory; that is Qt's, and this test makes it happen on purpose.
        __lsan::ScopedDisabler qtLeaksWhenConnectThrows;
#endif
        t_FailAt = failAt;
        try {
            item = make(parent);
            completed = true;
        } catch (const std::bad_alloc &) {
        }
        t_FailAt = -1;
        if (completed) {
            QCOMPARE(parent->childItems().size(), 1);
            QCOMPARE(parent->childItems().first(), item);
        } else {
            QVERIFY2(parent->childItems().isEmpty(),
                     qPrintable(QStringLiteral("allocation %1 failed").arg(failAt)));
        }
    }
    QVERIFY(completed);
}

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

void tst_ItemConstruction::smoothScaledSizeStaysInRange_data()
{
    QTest::addColumn<QSize>("original");
    QTest::addColumn<int>("scaling");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const int most = std::numeric_limits<int>::max();
    QTest::newRow("wide picture to a huge width") << QSize(1, 80000) << 0 << 46341 << 0;
    QTest::newRow("to the largest height") << QSize(100, 1) << 1 << 0 << most;
    QTest::newRow("to the largest size") << QSize(3, 2) << 2 << most << most;
}

// The sizes beyond int's range are no size (UBSan reported the conversion before).
void tst_ItemConstruction::smoothScaledSizeStaysInRange()
{
    QFETCH(QSize, original);
    QFETCH(int, scaling);
    QFETCH(int, width);
    QFETCH(int, height);
    const QSize size = PixmapItem::smoothScaledSize(
        original, static_cast<PixmapItem::Scaling>(scaling), width, height);
    QVERIFY(size.isEmpty());
}

QTEST_MAIN(tst_ItemConstruction)
#include "tst_itemconstruction.moc"
