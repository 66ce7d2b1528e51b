/*
 * Checks the sheet item on its own, outside any scene: its defaults, how setting an orientation
 * turns its rectangle by swapping width and height, how a scene colour becomes the solid brush it
 * paints with, and that a paper record is deleted with its QObject parent. Each test builds a
 * fresh item, so no state passes between them.
 */
#include "brochureitem.h"
#include "paper.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QTest>

class tst_BrochureItem : public QObject
{
    Q_OBJECT
private slots:
    void newSheetIsEmptyAndLandscape();
    void orientationSwapsSides_data();
    void orientationSwapsSides();
    void orientationOfEmptySheetIsOnlyStored();
    void sceneColorFillsTheSheet();
    void paperDiesWithItsParent();
};

void tst_BrochureItem::newSheetIsEmptyAndLandscape()
{
    BrochureItem sheet;
    QVERIFY(sheet.rect().isNull());
    QCOMPARE(sheet.orientation(), Qt::Horizontal);
    QCOMPARE(sheet.pos(), QPointF(0, 0));
    QCOMPARE(sheet.zValue(), 0.0);
    // The sheet is a backdrop: none of these flags is set, so the user can neither drag, select
    // nor focus it.
    QVERIFY(!(sheet.flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!(sheet.flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(sheet.flags() & QGraphicsItem::ItemIsFocusable));
}

void tst_BrochureItem::orientationSwapsSides_data()
{
    QTest::addColumn<QVector<int>>("orientations");
    QTest::addColumn<QSizeF>("size");
    // Each row applies its orientations in turn to a 3508 x 2480 sheet; setting the orientation
    // the sheet already has leaves the rectangle alone, so a repeat turns it only once.
    QTest::newRow("portrait turns the landscape sheet")
        << QVector<int> { Qt::Vertical } << QSizeF(2480, 3508);
    QTest::newRow("portrait twice turns it once")
        << QVector<int> { Qt::Vertical, Qt::Vertical } << QSizeF(2480, 3508);
    QTest::newRow("back to landscape restores it")
        << QVector<int> { Qt::Vertical, Qt::Vertical, Qt::Horizontal } << QSizeF(3508, 2480);
    QTest::newRow("landscape on a landscape sheet keeps it")
        << QVector<int> { Qt::Horizontal } << QSizeF(3508, 2480);
}

void tst_BrochureItem::orientationSwapsSides()
{
    QFETCH(QVector<int>, orientations);
    QFETCH(QSizeF, size);
    BrochureItem sheet;
    sheet.setRect(QRectF(0, 0, 3508, 2480));
    for (int orientation : orientations)
        sheet.setOrientation(static_cast<Qt::Orientation>(orientation));
    QCOMPARE(sheet.rect(), QRectF(QPointF(0, 0), size));
    // The orientation reported is the last one set, whatever came before it.
    QCOMPARE(int(sheet.orientation()), orientations.last());
}

// With a null rectangle there is nothing to swap: the orientation is remembered and the rectangle
// stays null.
void tst_BrochureItem::orientationOfEmptySheetIsOnlyStored()
{
    BrochureItem sheet;
    sheet.setOrientation(Qt::Vertical);
    QCOMPARE(sheet.orientation(), Qt::Vertical);
    QCOMPARE(sheet.rect(), QRectF());
}

void tst_BrochureItem::sceneColorFillsTheSheet()
{
    BrochureItem sheet;
    sheet.setRect(QRectF(0, 0, 40, 30));
    const QPen pen(QColor(Qt::gray));
    sheet.setPen(pen);
    sheet.setSceneColor(Qt::yellow);
    // setSceneColor gives the sheet a solid brush of that colour and leaves the outline pen as it
    // was.
    QCOMPARE(sheet.brush(), QBrush(Qt::yellow, Qt::SolidPattern));
    QCOMPARE(sheet.pen(), pen);

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // Painted into a black image, both the centre and a point near the bottom-left corner come out
    // yellow, so the brush fills the whole rectangle.
    sheet.paint(&painter, &option, nullptr);
    painter.end();
    QCOMPARE(image.pixelColor(20, 15), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(3, 27), QColor(Qt::yellow));
}

void tst_BrochureItem::paperDiesWithItsParent()
{
    auto *parent = new QObject;
    // QPointer turns null once the Paper is deleted, which here happens only through deleting its
    // parent.
    QPointer<Paper> paper = new Paper(QStringLiteral("A4"), parent, QSizeF(2480, 3508));
    QCOMPARE(paper->m_Name, QStringLiteral("A4"));
    QCOMPARE(paper->m_Size, QSizeF(2480, 3508));
    QCOMPARE(paper->parent(), parent);
    delete parent;
    QVERIFY(paper.isNull());
}

QTEST_MAIN(tst_BrochureItem)
#include "tst_brochureitem.moc"
