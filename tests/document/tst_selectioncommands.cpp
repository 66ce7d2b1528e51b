/*
 * Checks the scene's commands that act on the current selection: absolute position, picture and
 * text resizing, font attributes, colour, opacity, the proportions lock, the sheet colour of each
 * face, moving items between the inside and outside faces, and visibility per face. Each test
 * builds its own BrochureScene, and only the press test shows a view through the viewhelpers
 * functions. Each command is expected to change only the selected items of the kinds it applies to
 * and to leave everything else as it was.
 */
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "viewhelpers.h"

#include <QFont>
#include <QGraphicsView>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using namespace viewhelpers;

namespace {

// Returns a solid picture of the given size, so tests start from known pixel dimensions.
QPixmap filledPixmap(int p_Width, int p_Height)
{
    QPixmap pixmap(p_Width, p_Height);
    pixmap.fill(Qt::darkRed);
    return pixmap;
}

} // namespace

class tst_SelectionCommands : public QObject
{
    Q_OBJECT
private slots:
    void positionWaitsWhileAnItemIsHeld();
    void positionAppliesToEverySelectedItem();
    void resizeImage_data();
    void resizeImage();
    void commandsSkipItemsOfTheOtherKind();
    void resizeTextReplacesTheScale();
    void fontCommandsChangeOneAttribute();
    void boldOffIsNormalWeight();
    void opacityAndLockApplyToBothKinds();
    void sceneColorOfTheFaceShown();
    void moveToOtherFace();
    void moveToTheFaceItIsOnDoesNothing();
    void itemVisibilityOnEachFace();
    void hidingASelectedItemDeselectsIt();
};

void tst_SelectionCommands::positionWaitsWhileAnItemIsHeld()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    BrochureTextItem *item = scene.addText(QStringLiteral("Held"));
    item->setPos(100, 100);
    QGraphicsView view(&scene);
    QVERIFY(showView(view));

    const QPoint at = centreOf(view, item);
    // The press itself selects the item. While the scene reports it as held, setX and setY leave
    // it where it is.
    press(view, at);
    QVERIFY(scene.hasPressed());
    scene.setX(300);
    scene.setY(300);
    QCOMPARE(item->pos(), QPointF(100, 100));
    release(view, at);
    QVERIFY(!scene.hasPressed());
    // After the release the same commands apply to the item that the press selected.
    scene.setX(300);
    scene.setY(250);
    QCOMPARE(item->pos(), QPointF(300, 250));
}

void tst_SelectionCommands::positionAppliesToEverySelectedItem()
{
    BrochureScene scene;
    BrochureTextItem *text = scene.addText(QString());
    PixmapItem *picture = scene.addImage(filledPixmap(30, 30));
    BrochureTextItem *unselected = scene.addText(QString());
    text->setPos(10, 20);
    picture->setPos(30, 40);
    text->setSelected(true);
    picture->setSelected(true);
    // setX gives every selected item the same absolute x and keeps each y, so (10, 20) becomes
    // (50, 20) and (30, 40) becomes (50, 40).
    scene.setX(50);
    QCOMPARE(text->pos(), QPointF(50, 20));
    QCOMPARE(picture->pos(), QPointF(50, 40));
    scene.setY(70);
    QCOMPARE(text->pos(), QPointF(50, 70));
    QCOMPARE(picture->pos(), QPointF(50, 70));
    // The unselected item keeps its default position at the origin.
    QCOMPARE(unselected->pos(), QPointF(0, 0));
}

void tst_SelectionCommands::resizeImage_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("width");
    QTest::addColumn<double>("value");
    QTest::addColumn<QSizeF>("bounds");
    // The picture is 400 x 200, its bounding rectangle 401 x 201; 299 x 149.5 rounds to 299 x 150.
    QTest::newRow("locked width keeps the proportions")
        << true << true << 300.7 << QSizeF(300, 151);
    // Unlocked, only the width changes: 300.7 gives bounds 300 wide, and the height bounds stay at
    // 201.
    QTest::newRow("free width keeps the height") << false << true << 300.7 << QSizeF(300, 201);
    // A locked height of 101 means a pixmap height of 100 and a width of 200 by the 2:1 ratio, so
    // the bounds are 201 x 101.
    QTest::newRow("locked height") << true << false << 101.0 << QSizeF(201, 101);
    QTest::newRow("free height keeps the width") << false << false << 101.0 << QSizeF(401, 101);
    // A request of 0.4 leaves the bounds as they were.
    QTest::newRow("zero changes nothing") << false << true << 0.4 << QSizeF(401, 201);
}

void tst_SelectionCommands::resizeImage()
{
    QFETCH(bool, locked);
    QFETCH(bool, width);
    QFETCH(double, value);
    QFETCH(QSizeF, bounds);
    BrochureScene scene;
    PixmapItem *picture = scene.addImage(filledPixmap(400, 200));
    // The lock is set on the item before it is selected, so the row alone decides whether the
    // ratio is kept.
    picture->setScaleLocked(locked);
    picture->setSelected(true);
    if (width)
        scene.resizeImageW(value);
    else
        scene.resizeImageH(value);
    QCOMPARE(picture->boundingRect().size(), bounds);
}

void tst_SelectionCommands::commandsSkipItemsOfTheOtherKind()
{
    BrochureScene scene;
    BrochureTextItem *text = scene.addText(QString());
    PixmapItem *picture = scene.addImage(filledPixmap(40, 20));
    const QColor textColour = text->defaultTextColor();
    const QFont font = text->font();

    text->setSelected(true);
    // With only text selected, the picture commands find no picture, and the pixmap keeps its 40 x
    // 20 pixels.
    scene.resizeImageW(200);
    scene.resizeImageH(200);
    QCOMPARE(picture->pixmap().size(), QSize(40, 20));

    text->setSelected(false);
    picture->setSelected(true);
    // With only the picture selected, the colour, bold and text width commands leave the text item
    // unchanged and do not scale the picture.
    scene.setColor(Qt::red);
    scene.setBold(true);
    scene.resizeTextW(1000);
    QCOMPARE(text->defaultTextColor(), textColour);
    QCOMPARE(text->font(), font);
    QCOMPARE(text->scale(), 1.0);
    QCOMPARE(picture->scale(), 1.0);
}

void tst_SelectionCommands::resizeTextReplacesTheScale()
{
    BrochureScene scene;
    BrochureTextItem *text = scene.addText(QString());
    const QSizeF natural = text->boundingRect().size();
    text->setScale(3);
    text->setScaleLocked(false); // text scales uniformly whatever the lock says
    text->setSelected(true);
    // The new scale is measured from the unscaled bounding size, not the scaled one. Twice the
    // natural width gives scale 2 from a starting scale of 3, and half the natural height then
    // gives 0.5.
    scene.resizeTextW(natural.width() * 2);
    QCOMPARE(text->scale(), 2.0);
    scene.resizeTextH(natural.height() / 2);
    QCOMPARE(text->scale(), 0.5);
}

void tst_SelectionCommands::fontCommandsChangeOneAttribute()
{
    BrochureScene scene;
    BrochureTextItem *a = scene.addText(QStringLiteral("a"));
    BrochureTextItem *b = scene.addText(QStringLiteral("b"));
    QFont other(QStringLiteral("DejaVu Serif"));
    other.setPixelSize(40);
    b->setFont(other);
    a->setSelected(true);
    b->setSelected(true);

    // Each font command changes one attribute on every selected text item and keeps each item's
    // own family and pixel size.
    scene.setBold(true);
    scene.setItalic(true);
    scene.setUnderline(true);
    scene.setStrikeOut(true);
    for (BrochureTextItem *item : { a, b }) {
        QCOMPARE(item->font().weight(), int(QFont::Bold));
        QVERIFY(item->font().italic());
        QVERIFY(item->font().underline());
        QVERIFY(item->font().strikeOut());
    }
    // Each keeps its own family and size.
    QCOMPARE(a->font().family(), QStringLiteral("Calibri"));
    // A new text item is expected to start at 96 pixels.
    QCOMPARE(a->font().pixelSize(), 96);
    QCOMPARE(b->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(b->font().pixelSize(), 40);

    // Turning italic off leaves the underline and bold that were set before.
    scene.setItalic(false);
    QVERIFY(!a->font().italic());
    QVERIFY(a->font().underline());
    QCOMPARE(a->font().weight(), int(QFont::Bold));
}

void tst_SelectionCommands::boldOffIsNormalWeight()
{
    BrochureScene scene;
    BrochureTextItem *text = scene.addText(QString());
    QFont light = text->font();
    light.setWeight(QFont::Light);
    text->setFont(light);
    text->setSelected(true);
    // Turning bold off sets the normal weight, not the light weight the item had before bold was
    // turned on.
    scene.setBold(true);
    scene.setBold(false);
    QCOMPARE(text->font().weight(), int(QFont::Normal));
}

void tst_SelectionCommands::opacityAndLockApplyToBothKinds()
{
    BrochureScene scene;
    BrochureTextItem *text = scene.addText(QString());
    PixmapItem *picture = scene.addImage(filledPixmap(10, 10));
    text->setSelected(true);
    picture->setSelected(true);
    scene.setItemsOpacity(0.25);
    scene.setScaleLocked(false);
    QCOMPARE(text->opacity(), 0.25);
    QCOMPARE(picture->opacity(), 0.25);
    QVERIFY(!text->isScaleLocked());
    QVERIFY(!picture->isScaleLocked());
    // setColor applies only to text items, while the opacity and the lock above reached both
    // kinds.
    scene.setColor(QColor(10, 20, 30));
    QCOMPARE(text->defaultTextColor(), QColor(10, 20, 30));
}

void tst_SelectionCommands::sceneColorOfTheFaceShown()
{
    BrochureScene scene;
    // The inside sheet is already white, so setting white is no change and does not mark the
    // document modified.
    scene.setSceneColor(Qt::white);
    QVERIFY(!scene.m_Modified);
    scene.setSceneColor(Qt::yellow);
    QVERIFY(scene.m_Modified);
    QCOMPARE(scene.getSceneColor(), QColor(Qt::yellow));
    // Each face keeps its own sheet colour, so the outside is still white.
    scene.switchSide(Outside);
    QCOMPARE(scene.getSceneColor(), QColor(Qt::white));
    scene.switchSide(Inside);
    QCOMPARE(scene.getSceneColor(), QColor(Qt::yellow));
}

void tst_SelectionCommands::moveToOtherFace()
{
    BrochureScene scene;
    BrochureTextItem *first = scene.addText(QStringLiteral("first"));
    PixmapItem *picture = scene.addImage(filledPixmap(10, 10));
    picture->setPos(40, 50);
    scene.switchSide(Outside);
    BrochureTextItem *outside = scene.addText(QStringLiteral("outside"));
    scene.switchSide(Inside);
    picture->setSelected(true);
    scene.setModyfied(false);
    QSignalSpy deseleced(&scene, &BrochureScene::itemDeseleced);

    // Moving the selected picture to the outside, which is not shown, hides it, deselects it with
    // one itemDeseleced signal, appends it after the outside face's own item, and keeps its
    // position.
    scene.moveItemToOutside(picture);
    QVERIFY(!picture->isVisible());
    QVERIFY(!picture->isSelected());
    QCOMPARE(deseleced.count(), 1);
    QCOMPARE(scene.selectedCount(), 0);
    QCOMPARE(scene.m_InsideItems, QList<QGraphicsItem *>({ first }));
    QCOMPARE(scene.m_OutsideItems, QList<QGraphicsItem *>({ outside, picture }));
    QCOMPARE(picture->pos(), QPointF(40, 50));
    QVERIFY(scene.m_Modified);

    // Back while the outside is shown: hidden there, shown when the inside is.
    scene.switchSide(Outside);
    QVERIFY(picture->isVisible());
    // Moved to the inside while the outside is shown, the picture stays hidden until the inside
    // face is shown.
    scene.moveItemToInside(picture);
    QVERIFY(!picture->isVisible());
    QCOMPARE(scene.m_InsideItems, QList<QGraphicsItem *>({ first, picture }));
    scene.switchSide(Inside);
    QVERIFY(picture->isVisible());

    // Onto the face shown: visible at once, unless the user hid it.
    scene.moveItemToOutside(first);
    scene.switchSide(Outside);
    // Hidden by the user on the outside, first stays hidden after moving to the inside. The item
    // named outside was never hidden, so it is visible there.
    scene.setItemVisible(first, false);
    scene.moveItemToInside(first);
    scene.moveItemToInside(outside);
    scene.switchSide(Inside);
    QVERIFY(!first->isVisible());
    QVERIFY(outside->isVisible());
}

void tst_SelectionCommands::moveToTheFaceItIsOnDoesNothing()
{
    BrochureScene scene;
    scene.switchSide(Outside);
    BrochureTextItem *text = scene.addText(QString());
    scene.setModyfied(false);
    // Moving an item to the face it is already on leaves both lists, its visibility and the
    // modified flag as they were.
    scene.moveItemToOutside(text);
    QCOMPARE(scene.m_OutsideItems, QList<QGraphicsItem *>({ text }));
    QVERIFY(scene.m_InsideItems.isEmpty());
    QVERIFY(text->isVisible());
    QVERIFY(!scene.m_Modified);
}

void tst_SelectionCommands::itemVisibilityOnEachFace()
{
    BrochureScene scene;
    BrochureTextItem *text = scene.addText(QString());
    scene.setItemVisible(text, false);
    scene.switchSide(Outside);
    // isItemVisible reports the user's choice, while isVisible also needs the item's face to be
    // shown.
    scene.setItemVisible(text, true);
    QVERIFY(text->isItemVisible());
    QVERIFY(!text->isVisible()); // its face is not shown
    scene.switchSide(Inside);
    QVERIFY(text->isVisible());
    scene.setItemVisible(text, false);
    QVERIFY(!text->isVisible());
    scene.setItemVisible(text, true);
    QVERIFY(text->isVisible());

    // Items the scene did not make are left alone.
    QGraphicsRectItem *foreign = scene.addRect(0, 0, 5, 5);
    // setItemVisible ignores a plain rectangle added through QGraphicsScene::addRect.
    scene.setItemVisible(foreign, false);
    QVERIFY(foreign->isVisible());
}

void tst_SelectionCommands::hidingASelectedItemDeselectsIt()
{
    BrochureScene scene;
    PixmapItem *picture = scene.addImage(filledPixmap(10, 10));
    picture->setSelected(true);
    QSignalSpy deseleced(&scene, &BrochureScene::itemDeseleced);
    // Hiding a selected item also deselects it and emits itemDeseleced once.
    scene.setItemVisible(picture, false);
    QVERIFY(!picture->isVisible());
    QVERIFY(!picture->isSelected());
    QCOMPARE(deseleced.count(), 1);
    QCOMPARE(scene.selectedCount(), 0);
}

QTEST_MAIN(tst_SelectionCommands)
#include "tst_selectioncommands.moc"
