/*
 * Exercises BrochureTextItem on its own and inside a BrochureScene shown in a QGraphicsView. It
 * checks the defaults of a new item, scaling from its unscaled bounding rectangle, the switch
 * between moving and in-place text editing, the split between the user's visibility flag and the
 * scene's show, and the itemMoved, itemSeleced and itemDeseleced signals. The view-based cases
 * drive real mouse and key events through the viewhelpers functions, so the item is placed and the
 * view shown before any scene point is mapped into it.
 */
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "viewhelpers.h"

#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

using namespace viewhelpers;

class tst_BrochureTextItem : public QObject
{
    Q_OBJECT
private slots:
    void newItemDefaults();
    void givenTextIsKept();
    void doubleClickEditsInPlaceUntilDeselected();
    void scalingStartsFromTheNaturalSize();
    void scaleToSizeFitsInsideTheBox_data();
    void scaleToSizeFitsInsideTheBox();
    void userVisibilityAndShow();
    void dragReportsEveryPositionWhilePressed();
    void selectionIsReportedOncePerChange();
};

void tst_BrochureTextItem::newItemDefaults()
{
    // An empty string makes the item fall back to its placeholder text, as the next comparison
    // expects.
    BrochureTextItem item(QString(), nullptr);
    QCOMPARE(item.toPlainText(), QStringLiteral("New Text Item"));
    QCOMPARE(item.font().family(), QStringLiteral("Calibri"));
    QCOMPARE(item.font().pixelSize(), 96);
    QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(item.flags() & QGraphicsItem::ItemSendsScenePositionChanges);
    QVERIFY(item.flags() & QGraphicsItem::ItemSendsGeometryChanges);
    // A new item takes no keys and no mouse text selection; editing starts only on a double click.
    QCOMPARE(item.textInteractionFlags(), Qt::NoTextInteraction);
    // Scale lock and the user's visibility flag start on, and the item starts released, unnamed,
    // at the origin, with unit scale and full opacity.
    QVERIFY(item.isScaleLocked());
    QVERIFY(item.isItemVisible());
    QVERIFY(!item.isPressed());
    QCOMPARE(item.itemName(), QString());
    QCOMPARE(item.pos(), QPointF(0, 0));
    QCOMPARE(item.scale(), 1.0);
    QCOMPARE(item.opacity(), 1.0);
    // 96 pixels of a Calibri-metric face give a line well over 96 units tall.
    QVERIFY(item.boundingRect().height() > 96);
}

void tst_BrochureTextItem::givenTextIsKept()
{
    BrochureTextItem item(QStringLiteral("two\nlines"), nullptr);
    QCOMPARE(item.toPlainText(), QStringLiteral("two\nlines"));
}

void tst_BrochureTextItem::doubleClickEditsInPlaceUntilDeselected()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    BrochureTextItem *item = scene.addText(QStringLiteral("Hello"));
    item->setPos(100, 100);
    QGraphicsView view(&scene);
    QVERIFY(showView(view));
    QVERIFY(QTest::qWaitForWindowActive(&view));

    // The centre of the bounding rectangle is mapped through the item's scene position and then
    // into view coordinates, so the double click lands on the text.
    const QPoint inside = viewPoint(view, item->mapToScene(item->boundingRect().center()));
    doubleClick(view, inside);
    QVERIFY(item->isSelected());
    // Editing means text-editor interaction, no ItemIsMovable, focus and an I-beam cursor; the
    // deselection below undoes all of these together.
    QCOMPARE(item->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(item->hasFocus());
    QVERIFY(item->hasCursor());
    QCOMPARE(item->cursor().shape(), Qt::IBeamCursor);

    // Keys reach the text.
    QTest::keyClick(view.viewport(), Qt::Key_End);
    QTest::keyClicks(view.viewport(), QStringLiteral(" world"));
    QCOMPARE(item->toPlainText(), QStringLiteral("Hello world"));

    // A drag selects text instead of moving the item.
    const QPoint start
        = viewPoint(view, item->mapToScene(QPointF(10, item->boundingRect().center().y())));
    // The drag starts 10 units into the text and moves 80 pixels right. While editing, the
    // position must stay at (100, 100) and the text cursor must hold a selection.
    drag(view, start, { QPoint(40, 0), QPoint(80, 0) });
    QCOMPARE(item->pos(), QPointF(100, 100));
    QVERIFY(item->textCursor().hasSelection());

    // Clicking an empty point of the sheet deselects the item, which restores moving, drops text
    // interaction, clears the text selection and unsets the cursor.
    click(view, viewPoint(view, QPointF(700, 500))); // the empty sheet
    QVERIFY(!item->isSelected());
    QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(item->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!item->textCursor().hasSelection());
    QVERIFY(!item->hasCursor());

    // Idle again: a drag moves it.
    drag(view, centreOf(view, item), { QPoint(0, 30) });
    // A 30-pixel drag moves the item by 30 scene units, so this case needs the view to map one
    // pixel to one unit.
    QCOMPARE(item->pos(), QPointF(100, 130));
}

void tst_BrochureTextItem::scalingStartsFromTheNaturalSize()
{
    BrochureTextItem item(QStringLiteral("Some text"), nullptr);
    const QSizeF natural = item.boundingRect().size();
    // scaleToWidth sets the scale to the target width over the natural width, so twice the width
    // gives 2.0. Later calls replace that factor instead of multiplying it.
    item.scaleToWidth(natural.width() * 2);
    QCOMPARE(item.scale(), 2.0);
    item.scaleToHeight(natural.height());
    QCOMPARE(item.scale(), 1.0); // replaced, not multiplied
    item.scaleToHeight(natural.height() / 2);
    QCOMPARE(item.scale(), 0.5);
    // Scaling goes through scale() only: the bounding rectangle and the 96-pixel font stay at
    // their natural values.
    QCOMPARE(item.boundingRect().size(), natural);
    QCOMPARE(item.font().pixelSize(), 96);

    // A stray transformation is dropped, so width and height keep changing together.
    item.setTransform(QTransform::fromScale(3, 1));
    // After a 3-by-1 transform, scaleToWidth at the natural width resets the transform to
    // identity, so the scene size equals the natural size again.
    item.scaleToWidth(natural.width());
    QVERIFY(item.transform().isIdentity());
    QCOMPARE(item.sceneBoundingRect().size(), natural);
}

void tst_BrochureTextItem::scaleToSizeFitsInsideTheBox_data()
{
    QTest::addColumn<double>("widthFactor");
    QTest::addColumn<double>("heightFactor");
    QTest::addColumn<double>("scale");
    // Each row gives the box as multiples of the natural size. The expected scale is the smaller
    // factor, and a zero or negative side leaves the 1.5 set beforehand.
    QTest::newRow("width is the tighter side") << 2.0 << 3.0 << 2.0;
    QTest::newRow("height is the tighter side") << 3.0 << 0.5 << 0.5;
    QTest::newRow("exact box") << 1.25 << 1.25 << 1.25;
    QTest::newRow("zero width leaves it") << 0.0 << 2.0 << 1.5;
    QTest::newRow("negative height leaves it") << 2.0 << -1.0 << 1.5;
}

void tst_BrochureTextItem::scaleToSizeFitsInsideTheBox()
{
    QFETCH(double, widthFactor);
    QFETCH(double, heightFactor);
    QFETCH(double, scale);
    BrochureTextItem item(QStringLiteral("Fit me"), nullptr);
    // The starting scale of 1.5 shows that the box is measured against the unscaled bounding
    // rectangle and that an invalid box keeps the old scale.
    item.setScale(1.5);
    const QSizeF natural = item.boundingRect().size();
    item.scaleToSize(natural.width() * widthFactor, natural.height() * heightFactor);
    QCOMPARE(item.scale(), scale);
}

void tst_BrochureTextItem::userVisibilityAndShow()
{
    BrochureScene scene;
    BrochureTextItem *item = scene.addText(QString());
    item->setItemVisible(false);
    QVERIFY(!item->isVisible());
    QVERIFY(!item->isItemVisible());
    // show() cannot override a cleared user flag, and setting the flag again does not show the
    // item by itself; both steps are needed.
    item->show();
    QVERIFY(!item->isVisible());
    item->setItemVisible(true);
    QVERIFY(!item->isVisible()); // the scene decides when to show it
    item->show();
    QVERIFY(item->isVisible());
}

void tst_BrochureTextItem::dragReportsEveryPositionWhilePressed()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    BrochureTextItem *item = scene.addText(QStringLiteral("Drag"));
    item->setPos(100, 100);
    QGraphicsView view(&scene);
    QVERIFY(showView(view));

    QList<QPointF> positions;
    QList<bool> pressed;
    // Each itemMoved emission records the item's position and whether it was still pressed at that
    // moment.
    connect(item, &BrochureTextItem::itemMoved, this, [&](QGraphicsItem *p_Item) {
        positions << p_Item->pos();
        pressed << item->isPressed();
    });
    const QPoint from = centreOf(view, item);
    press(view, from);
    QVERIFY(item->isPressed());
    moveHeld(view, from + QPoint(10, 0));
    moveHeld(view, from + QPoint(25, 5));
    moveHeld(view, from + QPoint(40, 20));
    release(view, from + QPoint(40, 20));
    QVERIFY(!item->isPressed());
    // Each of the three held moves gives one report at the start position plus the mouse offset,
    // (100, 100) plus (10, 0) giving (110, 100); the release adds none.
    QCOMPARE(positions,
             QList<QPointF>({ QPointF(110, 100), QPointF(125, 105), QPointF(140, 120) }));
    QCOMPARE(pressed, QList<bool>({ true, true, true }));
}

void tst_BrochureTextItem::selectionIsReportedOncePerChange()
{
    BrochureScene scene;
    BrochureTextItem *item = scene.addText(QString());
    QSignalSpy seleced(item, &BrochureTextItem::itemSeleced);
    QSignalSpy deseleced(item, &BrochureTextItem::itemDeseleced);
    // Selecting an item that is already selected emits no second itemSeleced, and the signal's
    // argument is the item itself.
    item->setSelected(true);
    item->setSelected(true);
    QCOMPARE(seleced.count(), 1);
    QCOMPARE(seleced.at(0).at(0).value<QGraphicsItem *>(), item);
    QCOMPARE(deseleced.count(), 0);
    item->setSelected(false);
    QCOMPARE(deseleced.count(), 1);
}

QTEST_MAIN(tst_BrochureTextItem)
#include "tst_brochuretextitem.moc"
