/*
 * Exercises the brochure scene as a whole: a catalogue of papers whose selected entry sizes the
 * sheet, two faces (Inside and Outside) that each keep an orientation, a colour and their own
 * items, the fold guides drawn over the sheet, selection order from real clicks in a shown view,
 * removing and clearing with the signals they send, and rendering for export. Most tests build a
 * three-paper catalogue and select A4 by index, after which the sheet and scene rectangles follow
 * the orientation of the face shown. setModyfied(false) resets the modified flag before the step a
 * test measures.
 */
#include "brochureitem.h"
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "paper.h"
#include "pixmapitem.h"
#include "viewhelpers.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace viewhelpers;

namespace {

// Exposes the foreground so the fold guides can be painted on their own.
class ForegroundScene : public BrochureScene
{
public:
    using BrochureScene::drawForeground;
};

// Papers are given upright, width before height; their index in the catalogue is the order they
// are added.
void addCatalogue(BrochureScene &p_Scene)
{
    p_Scene.addPaper(QStringLiteral("A5"), QSizeF(1748, 2480));
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    p_Scene.addPaper(QStringLiteral("Letter"), QSizeF(2550, 3300));
}
// Index of A4 in the catalogue addCatalogue builds, as selectPaperSize and getPaper take it.
const int A4 = 1;

// A solid pixmap of a chosen size, so a picture item gets a known outline without reading a file.
QPixmap filledPixmap(int p_Width, int p_Height, const QColor &p_Color = Qt::darkBlue)
{
    QPixmap pixmap(p_Width, p_Height);
    pixmap.fill(p_Color);
    return pixmap;
}

// Columns (or rows) in which a painted image is dark along a line through its middle.
QVector<int> darkLines(const QImage &p_Image, Qt::Orientation p_Across)
{
    QVector<int> result;
    const bool columns = p_Across == Qt::Horizontal;
    const int count = columns ? p_Image.width() : p_Image.height();
    for (int i = 0; i < count; ++i) {
        // Samples along the middle row when looking for columns and along the middle column for
        // rows, so a line that misses the middle is not found.
        const QPoint at
            = columns ? QPoint(i, p_Image.height() / 2) : QPoint(p_Image.width() / 2, i);
        // A pixel counts as dark below mid-grey (128); a line several pixels wide would show up as
        // several neighbouring indices.
        if (qGray(p_Image.pixel(at)) < 128)
            result.append(i);
    }
    return result;
}

} // namespace

class tst_BrochureScene : public QObject
{
    Q_OBJECT
private slots:
    // frame
    void newSceneIsEmptyInsideAndWhite();
    void paperFollowsTheFaceOrientation_data();
    void paperFollowsTheFaceOrientation();
    void foldGuidesSplitTheSheetInThree_data();
    void foldGuidesSplitTheSheetInThree();
    void sameOrientationStillMarksModified();
    void eachFaceKeepsItsOrientationAndColour();
    void switchingToTheShownFaceReappliesIt();
    // items on the faces
    void newItemsJoinTheFaceShown();
    void addImageFromFile();
    void unreadableImageFileStillAddsAnItem();
    void selectionOrderFollowsClicks();
    void switchingFacesHidesAndDeselects();
    void userHiddenItemsStayHiddenAcrossSwitches();
    void hasNoVisibleItems_data();
    void hasNoVisibleItems();
    void removeSelectedLeavesNoTrace();
    void removeWithNothingSelected();
    void clearSceneKeepsPapersFaceAndSheet();
    void leveLastSelectedKeepsTheNewest();
    void exportRenderingHasNoGuidesNorSelection();
};

// An untouched scene holds only the sheet, so hasNoVisibleItems is already true and nothing is
// selected even before any paper exists.
void tst_BrochureScene::newSceneIsEmptyInsideAndWhite()
{
    BrochureScene scene;
    QVERIFY(scene.isInside());
    QCOMPARE(scene.getSceneColor(), QColor(Qt::white));
    QCOMPARE(scene.getPaperCount(), 0);
    QCOMPARE(scene.currentPaper(), -1);
    QVERIFY(scene.sheet()->rect().isEmpty());
    QCOMPARE(scene.backgroundBrush(), QBrush(Qt::lightGray, Qt::SolidPattern));
    QCOMPARE(scene.sheet()->pen().color(), QColor(Qt::gray));
    QCOMPARE(scene.sheet()->brush(), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(scene.items(), QList<QGraphicsItem *>() << scene.sheet());
    QCOMPARE(scene.fileName(), QString());
    QVERIFY(!scene.m_Modified);
    QCOMPARE(scene.orientation(Inside), Qt::Horizontal);
    QCOMPARE(scene.orientation(Outside), Qt::Horizontal);
    QVERIFY(scene.hasNoVisibleItems());
    QCOMPARE(scene.selectedItem(), nullptr);
}

void tst_BrochureScene::paperFollowsTheFaceOrientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRectF>("sheet");
    // A4 is stored upright as 2480 x 3508; on a landscape face its sides are swapped.
    QTest::newRow("landscape lays A4 on its side")
        << int(Qt::Horizontal) << QRectF(0, 0, 3508, 2480);
    QTest::newRow("portrait keeps A4 upright") << int(Qt::Vertical) << QRectF(0, 0, 2480, 3508);
}

void tst_BrochureScene::paperFollowsTheFaceOrientation()
{
    QFETCH(int, orientation);
    QFETCH(QRectF, sheet);
    BrochureScene scene;
    addCatalogue(scene);
    scene.setOrientation(static_cast<Qt::Orientation>(orientation));
    scene.setModyfied(false);
    // The spy is made after the orientation is set, so it counts only the selectPaperSize call.
    QSignalSpy selected(&scene, &BrochureScene::paperSelected);
    scene.selectPaperSize(A4);
    QCOMPARE(scene.sheet()->rect(), sheet);
    // The scene rectangle is set to the sheet's, so a view shows exactly the sheet.
    QCOMPARE(scene.sceneRect(), sheet);
    QCOMPARE(scene.currentPaper(), A4);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), A4);
    QCOMPARE(scene.getPaper(A4)->m_Name, QStringLiteral("A4"));
    QCOMPARE(scene.getPaperCount(), 3);
    // Papers added to the scene are parented to it, so the scene owns them.
    QCOMPARE(scene.getPaper(A4)->parent(), &scene);
}

void tst_BrochureScene::foldGuidesSplitTheSheetInThree_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QVector<int>>("guides");
    // 3508 / 3 = 1169.33 and 3508 / 3 * 2 = 2338.67: both truncated, not rounded.
    QTest::newRow("landscape: two vertical guides")
        << int(Qt::Horizontal) << QVector<int> { 1169, 2338 };
    // In portrait the sheet is 3508 tall, so the same two numbers are now y positions.
    QTest::newRow("portrait: two horizontal guides")
        << int(Qt::Vertical) << QVector<int> { 1169, 2338 };
}

void tst_BrochureScene::foldGuidesSplitTheSheetInThree()
{
    QFETCH(int, orientation);
    QFETCH(QVector<int>, guides);
    // ForegroundScene only makes drawForeground callable; otherwise it is the scene itself.
    ForegroundScene scene;
    addCatalogue(scene);
    scene.setOrientation(static_cast<Qt::Orientation>(orientation));
    scene.selectPaperSize(A4);
    const QRect sheet = scene.sceneRect().toRect();

    // One pixel per scene unit: the image is exactly the sheet, 3508 x 2480 in landscape or 2480 x
    // 3508 in portrait.
    QImage image(sheet.size(), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 0));
    // The exposed rectangle passed is null; the test still expects the guides across the whole
    // sheet.
    scene.drawForeground(&painter, QRectF());
    painter.end();

    // Across the guides: the outline at the near edge, then the two guides; the far edge of the
    // outline lies just outside the image.
    const Qt::Orientation across = static_cast<Qt::Orientation>(orientation) == Qt::Horizontal
        ? Qt::Horizontal
        : Qt::Vertical;
    // In landscape, 0 is the outline's left edge, and 1169 and 2338 are the guides.
    QCOMPARE(darkLines(image, across), QVector<int>({ 0, guides[0], guides[1] }));
    // Each guide runs from one edge of the sheet to the other.
    for (int guide : guides) {
        // Guides spaced across the width are vertical lines, so their ends lie on the top and
        // bottom rows.
        const bool vertical = across == Qt::Horizontal;
        const QPoint start = vertical ? QPoint(guide, 0) : QPoint(0, guide);
        const QPoint end
            = vertical ? QPoint(guide, sheet.height() - 1) : QPoint(sheet.width() - 1, guide);
        // Black at both ends means the guide spans the full sheet and not only the middle line
        // sampled above.
        QCOMPARE(qGray(image.pixel(start)), 0);
        QCOMPARE(qGray(image.pixel(end)), 0);
    }
}

void tst_BrochureScene::sameOrientationStillMarksModified()
{
    BrochureScene scene;
    addCatalogue(scene);
    // Selecting a paper alone leaves the document unmodified.
    scene.selectPaperSize(A4);
    QVERIFY(!scene.m_Modified);
    // Setting the orientation the face already has keeps the A4 sheet at 3508 x 2480 yet still
    // sets m_Modified.
    scene.setOrientation(Qt::Horizontal);
    QCOMPARE(scene.sheet()->rect(), QRectF(0, 0, 3508, 2480));
    QVERIFY(scene.m_Modified);
}

// Orientation and colour belong to a face: turning the Outside to portrait and yellow leaves the
// Inside landscape and white, and switching back brings the Outside's sheet back. Items keep their
// positions through the switches even though the sheet turns under them.
void tst_BrochureScene::eachFaceKeepsItsOrientationAndColour()
{
    BrochureScene scene;
    addCatalogue(scene);
    scene.selectPaperSize(A4);
    BrochureTextItem *text = scene.addText(QString());
    text->setPos(300, 200);
    scene.switchSide(Outside);
    scene.setOrientation(Qt::Vertical);
    scene.setSceneColor(Qt::yellow);
    QCOMPARE(scene.sheet()->rect(), QRectF(0, 0, 2480, 3508));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 2480, 3508));

    scene.switchSide(Inside);
    QCOMPARE(scene.sheet()->rect(), QRectF(0, 0, 3508, 2480));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 3508, 2480));
    QCOMPARE(scene.getSceneColor(), QColor(Qt::white));
    QCOMPARE(scene.sheet()->brush().color(), QColor(Qt::white));
    QCOMPARE(text->pos(), QPointF(300, 200));

    scene.switchSide(Outside);
    QCOMPARE(scene.sheet()->rect(), QRectF(0, 0, 2480, 3508));
    QCOMPARE(scene.getSceneColor(), QColor(Qt::yellow));
    QCOMPARE(scene.sheet()->brush().color(), QColor(Qt::yellow));
    QVERIFY(!scene.isInside());
    QCOMPARE(text->pos(), QPointF(300, 200));
}

void tst_BrochureScene::switchingToTheShownFaceReappliesIt()
{
    BrochureScene scene;
    addCatalogue(scene);
    scene.selectPaperSize(A4);
    scene.setSceneColor(Qt::cyan);
    BrochureTextItem *text = scene.addText(QString());
    text->setSelected(true);
    scene.sheet()->setSceneColor(Qt::red); // something painted the sheet behind the scene's back
    scene.setModyfied(false);

    // Switching to the face already shown reapplies its stored colour and size over the sheet,
    // keeps selection and visibility, and does not mark the document modified.
    scene.switchSide(Inside);
    QCOMPARE(scene.sheet()->brush().color(), QColor(Qt::cyan));
    QCOMPARE(scene.sheet()->rect(), QRectF(0, 0, 3508, 2480));
    QVERIFY(text->isVisible());
    QVERIFY(text->isSelected());
    QCOMPARE(scene.selectedCount(), 1);
    QVERIFY(!scene.m_Modified);
}

void tst_BrochureScene::newItemsJoinTheFaceShown()
{
    BrochureScene scene;
    addCatalogue(scene);
    scene.selectPaperSize(A4);
    BrochureTextItem *inside = scene.addText(QString());
    // An empty string gives the default text.
    QCOMPARE(inside->toPlainText(), QStringLiteral("New Text Item"));
    // New items are placed at the scene origin, unselected.
    QCOMPARE(inside->pos(), QPointF(0, 0));
    QVERIFY(inside->isVisible());
    QVERIFY(!inside->isSelected());
    QCOMPARE(inside->scene(), &scene);
    QCOMPARE(scene.insideCount(), 1);
    QCOMPARE(scene.insideItem(0), inside);

    scene.switchSide(Outside);
    PixmapItem *picture = scene.addImage(filledPixmap(40, 30));
    BrochureTextItem *second = scene.addText(QStringLiteral("Hello"));
    QCOMPARE(scene.insideCount(), 1);
    QCOMPARE(scene.outsideCount(), 2);
    // Each face lists its items in the order they were added.
    QCOMPARE(scene.outsideItem(0), picture);
    QCOMPARE(scene.outsideItem(1), second);
    // textItems and imageItems span both faces, whichever one is shown.
    QCOMPARE(scene.textItems(), QList<BrochureTextItem *>({ inside, second }));
    QCOMPARE(scene.imageItems(), QList<PixmapItem *>({ picture }));
    // Later items are stacked above earlier ones, all above the sheet.
    QCOMPARE(scene.items(QPointF(5, 5), Qt::IntersectsItemShape, Qt::DescendingOrder),
             QList<QGraphicsItem *>({ second, picture, scene.sheet() }));
}

void tst_BrochureScene::addImageFromFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    // QPixmap::save returns false on failure, so a write problem stops the test here and not as a
    // wrong size later.
    QVERIFY(filledPixmap(64, 48).save(path));
    BrochureScene scene;
    PixmapItem *item = scene.addImage(path);
    QCOMPARE(item->pixmap().size(), QSize(64, 48));
    // The item's fileName reports this fixed value, not the path it was loaded from.
    QCOMPARE(item->fileName(), QStringLiteral("from_pixmap"));
    QCOMPARE(scene.insideCount(), 1);
    // Adding an image marks the document modified.
    QVERIFY(scene.m_Modified);
}

void tst_BrochureScene::unreadableImageFileStillAddsAnItem()
{
    BrochureScene scene;
    // A path that cannot be read still yields an item, with a null pixmap and an empty bounding
    // rectangle, and it is counted like any other picture.
    PixmapItem *item = scene.addImage(QStringLiteral("/nonexistent/picture.png"));
    QVERIFY(item->pixmap().isNull());
    QVERIFY(item->boundingRect().isEmpty());
    QCOMPARE(scene.insideCount(), 1);
    QCOMPARE(scene.imageItems().size(), 1);
    QVERIFY(scene.m_Modified);
}

// A plain click selects one item and Ctrl toggles an item in or out. The scene keeps the selection
// in the order the items were picked, and selectedItem is the last of that order.
void tst_BrochureScene::selectionOrderFollowsClicks()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    BrochureTextItem *a = scene.addText(QStringLiteral("A"));
    a->setPos(50, 50);
    PixmapItem *b = scene.addImage(filledPixmap(120, 90));
    b->setPos(400, 300);
    QGraphicsView view(&scene);
    QVERIFY(showView(view));
    QSignalSpy seleced(&scene, &BrochureScene::itemSeleced);
    QSignalSpy deseleced(&scene, &BrochureScene::itemDeseleced);

    click(view, centreOf(view, a));
    QCOMPARE(scene.selectedCount(), 1);
    QCOMPARE(scene.selectedItem(), a);

    click(view, centreOf(view, b), Qt::ControlModifier);
    QCOMPARE(scene.selectedCount(), 2);
    QCOMPARE(scene.selectedItem(), b);
    QCOMPARE(scene.selectedInOrder(), QList<QGraphicsItem *>({ a, b }));
    QCOMPARE(seleced.count(), 2);

    // Ctrl-clicking b again drops it: selectedItem falls back to a, the one picked before it, and
    // a single deselection is signalled for b.
    click(view, centreOf(view, b), Qt::ControlModifier);
    QCOMPARE(scene.selectedCount(), 1);
    QCOMPARE(scene.selectedItem(), a);
    QCOMPARE(deseleced.count(), 1);
    QCOMPARE(deseleced.at(0).at(0).value<QGraphicsItem *>(), b);

    // A plain click replaces the whole selection.
    click(view, centreOf(view, b));
    QCOMPARE(scene.selectedInOrder(), QList<QGraphicsItem *>({ b }));
    QVERIFY(!a->isSelected());

    click(view, viewPoint(view, QPointF(700, 100))); // the empty sheet
    QCOMPARE(scene.selectedCount(), 0);
    QCOMPARE(scene.selectedItem(), nullptr);
}

void tst_BrochureScene::switchingFacesHidesAndDeselects()
{
    BrochureScene scene;
    BrochureTextItem *inside = scene.addText(QStringLiteral("in"));
    scene.switchSide(Outside);
    BrochureTextItem *outside = scene.addText(QStringLiteral("out"));
    QVERIFY(!inside->isVisible());
    outside->setSelected(true);
    QCOMPARE(scene.selectedCount(), 1);

    QSignalSpy deseleced(&scene, &BrochureScene::itemDeseleced);
    // Leaving the Outside hides its items and deselects the selected one, with one itemDeseleced
    // signal that carries the item.
    scene.switchSide(Inside);
    QVERIFY(inside->isVisible());
    QVERIFY(!outside->isVisible());
    QVERIFY(!outside->isSelected());
    QCOMPARE(scene.selectedCount(), 0);
    QCOMPARE(deseleced.count(), 1);
    QCOMPARE(deseleced.at(0).at(0).value<QGraphicsItem *>(), outside);
}

void tst_BrochureScene::userHiddenItemsStayHiddenAcrossSwitches()
{
    BrochureScene scene;
    BrochureTextItem *shown = scene.addText(QStringLiteral("shown"));
    PixmapItem *hiddenPicture = scene.addImage(filledPixmap(10, 10));
    BrochureTextItem *hiddenText = scene.addText(QStringLiteral("hidden"));
    // Hiding through setItemVisible is remembered per item, so after a round trip of face switches
    // only the items the user did not hide are shown.
    scene.setItemVisible(hiddenPicture, false);
    scene.setItemVisible(hiddenText, false);

    scene.switchSide(Outside);
    scene.switchSide(Inside);
    QVERIFY(shown->isVisible());
    QVERIFY(!hiddenPicture->isVisible());
    QVERIFY(!hiddenText->isVisible());
}

void tst_BrochureScene::hasNoVisibleItems_data()
{
    // Each flag is the visibility given to one item added on that face. Inside is the face shown
    // when the check runs, so only its flags count: false, false gives true even with a visible
    // item on the Outside.
    QTest::addColumn<QVector<bool>>("insideFlags");
    QTest::addColumn<QVector<bool>>("outsideFlags");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no items") << QVector<bool>() << QVector<bool>() << true;
    QTest::newRow("one visible item on the face shown")
        << QVector<bool> { true } << QVector<bool>() << false;
    QTest::newRow("every item of the face shown hidden by the user")
        << QVector<bool> { false, false } << QVector<bool> { true } << true;
    QTest::newRow("one of several shown")
        << QVector<bool> { false, true } << QVector<bool>() << false;
    QTest::newRow("items only on the other face")
        << QVector<bool>() << QVector<bool> { true, true } << true;
}

void tst_BrochureScene::hasNoVisibleItems()
{
    QFETCH(QVector<bool>, insideFlags);
    QFETCH(QVector<bool>, outsideFlags);
    QFETCH(bool, expected);
    BrochureScene scene;
    // Outside items are made first, so that switching back leaves Inside as the face under test.
    scene.switchSide(Outside);
    for (bool flag : outsideFlags)
        scene.setItemVisible(scene.addImage(filledPixmap(10, 10)), flag);
    scene.switchSide(Inside);
    for (bool flag : insideFlags)
        scene.setItemVisible(scene.addText(QString()), flag);
    QCOMPARE(scene.hasNoVisibleItems(), expected);
}

void tst_BrochureScene::removeSelectedLeavesNoTrace()
{
    BrochureScene scene;
    BrochureTextItem *keep = scene.addText(QStringLiteral("keep"));
    BrochureTextItem *text = scene.addText(QStringLiteral("gone"));
    PixmapItem *picture = scene.addImage(filledPixmap(20, 20));
    text->setSelected(true);
    picture->setSelected(true);
    scene.setModyfied(false);

    // The handlers record the order of the signals: for each removed item its deselection comes
    // just before its removal.
    QStringList events;
    connect(&scene, &BrochureScene::itemDeseleced, this, [&](QGraphicsItem *p_Item) {
        events << QStringLiteral("deseleced %1").arg(p_Item == text ? "text" : "picture");
    });
    connect(&scene, &BrochureScene::itemRemoved, this, [&](QGraphicsItem *p_Item) {
        // Out of the scene already, still alive.
        events << QStringLiteral("removed %1 %2")
                      .arg(p_Item == text ? "text" : "picture")
                      .arg(p_Item->scene() ? "in scene" : "out of scene");
    });
    scene.removeSelected();

    // Items go one at a time, text before picture, each signalled in full before the next.
    QCOMPARE(events,
             QStringList({ "deseleced text", "removed text out of scene", "deseleced picture",
                           "removed picture out of scene" }));
    QCOMPARE(scene.selectedCount(), 0);
    QCOMPARE(scene.insideCount(), 1);
    QCOMPARE(scene.insideItem(0), keep);
    QCOMPARE(scene.textItems(), QList<BrochureTextItem *>({ keep }));
    QVERIFY(scene.imageItems().isEmpty());
    QCOMPARE(scene.items().size(), 2); // the sheet and the kept text
    QVERIFY(scene.m_Modified);
}

void tst_BrochureScene::removeWithNothingSelected()
{
    BrochureScene scene;
    scene.addText(QString());
    scene.setModyfied(false);
    QSignalSpy removed(&scene, &BrochureScene::itemRemoved);
    scene.removeSelected();
    QCOMPARE(removed.count(), 0);
    QCOMPARE(scene.insideCount(), 1);
    QVERIFY(scene.m_Modified); // as a delete command always does
}

void tst_BrochureScene::clearSceneKeepsPapersFaceAndSheet()
{
    BrochureScene scene;
    addCatalogue(scene);
    scene.selectPaperSize(A4);
    // The file name is set directly, so the test can see clearScene forget it.
    scene.m_FileName = QStringLiteral("/tmp/some.brc");
    scene.setSceneColor(Qt::green);
    scene.addText(QString())->setSelected(true);
    scene.switchSide(Outside);
    scene.setOrientation(Qt::Vertical);
    scene.setSceneColor(Qt::red);
    scene.addImage(filledPixmap(10, 10));
    // Kept to show that clearScene leaves the sheet at the Outside's portrait size.
    const QRectF sheetRect = scene.sheet()->rect();
    QSignalSpy removed(&scene, &BrochureScene::itemRemoved);

    // clearScene drops every item on both faces without sending itemRemoved, resets both faces to
    // landscape and white, forgets the current paper and the file name and clears the modified
    // flag. It keeps the paper catalogue, stays on the face shown and leaves the sheet's rectangle
    // as it was.
    scene.clearScene();
    QCOMPARE(scene.getPaperCount(), 3);
    QVERIFY(!scene.isInside());
    QCOMPARE(scene.sheet()->rect(), sheetRect);
    QCOMPARE(scene.sceneRect(), sheetRect);
    QCOMPARE(scene.insideCount(), 0);
    QCOMPARE(scene.outsideCount(), 0);
    QVERIFY(scene.textItems().isEmpty());
    QVERIFY(scene.imageItems().isEmpty());
    QCOMPARE(scene.selectedCount(), 0);
    QCOMPARE(scene.items(), QList<QGraphicsItem *>({ scene.sheet() }));
    QCOMPARE(scene.getSceneColor(), QColor(Qt::white));
    QCOMPARE(scene.sceneColor(Inside), QColor(Qt::white));
    QCOMPARE(scene.orientation(Inside), Qt::Horizontal);
    QCOMPARE(scene.orientation(Outside), Qt::Horizontal);
    QCOMPARE(scene.currentPaper(), -1);
    QCOMPARE(scene.fileName(), QString());
    QVERIFY(!scene.m_Modified);
    QCOMPARE(removed.count(), 0);
}

void tst_BrochureScene::leveLastSelectedKeepsTheNewest()
{
    BrochureScene scene;
    scene.leveLastSelected(); // nothing selected: nothing to drop
    QCOMPARE(scene.selectedCount(), 0);

    BrochureTextItem *a = scene.addText(QStringLiteral("a"));
    PixmapItem *b = scene.addImage(filledPixmap(10, 10));
    BrochureTextItem *c = scene.addText(QStringLiteral("c"));
    c->setSelected(true);
    // With a single item selected, that item stays selected.
    scene.leveLastSelected();
    QCOMPARE(scene.selectedInOrder(), QList<QGraphicsItem *>({ c }));

    a->setSelected(true);
    b->setSelected(true);
    // c was picked first, then a and b: only b, the last one picked, is kept.
    scene.leveLastSelected();
    QCOMPARE(scene.selectedInOrder(), QList<QGraphicsItem *>({ b }));
    // The dropped items are no longer selected on screen either.
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *>({ b }));
}

void tst_BrochureScene::exportRenderingHasNoGuidesNorSelection()
{
    BrochureScene scene;
    addCatalogue(scene);
    scene.selectPaperSize(A4);
    BrochureTextItem *text = scene.addText(QStringLiteral("x"));
    text->setPos(2000, 2000);
    text->setSelected(true);

    // A patch at one unit per pixel around the first guide (x = 1169) and the top-left corner.
    const QRectF source(1100, 0, 200, 100);
    // Source and target are the same size, so the guide at 1169 falls on column 1169 - 1100 = 69
    // of the image.
    const QRectF target(0, 0, 200, 100);
    auto paint = [&](bool p_Export) {
        QImage image(200, 100, QImage::Format_RGB32);
        // Red marks pixels the render leaves untouched; the exported row must come out white from
        // end to end, so the sheet covers it and no guide is drawn.
        image.fill(Qt::red);
        QPainter painter(&image);
        if (p_Export)
            scene.renderForExport(&painter, target, source, Qt::KeepAspectRatio);
        else
            scene.render(&painter, target, source, Qt::KeepAspectRatio);
        return image;
    };
    QVERIFY(qGray(paint(false).pixel(69, 50)) < 128); // the guide shows on screen
    const QImage exported = paint(true);
    for (int x = 0; x < exported.width(); ++x)
        QCOMPARE(exported.pixelColor(x, 50), QColor(Qt::white));

    // After the export the scene is left with nothing selected, while the sheet's pen is still
    // grey, so only the image loses the outline.
    QCOMPARE(scene.selectedCount(), 0);
    QVERIFY(!text->isSelected());
    QCOMPARE(scene.sheet()->pen().color(), QColor(Qt::gray));

    // The sheet's border: grey on screen, white in the export.
    QImage corner(20, 20, QImage::Format_RGB32);
    QPainter painter(&corner);
    scene.renderForExport(&painter, QRectF(0, 0, 20, 20), QRectF(0, 0, 20, 20));
    painter.end();
    // Both pixels lie on the sheet's left and top edges, where the border would be drawn.
    QCOMPARE(corner.pixelColor(0, 10), QColor(Qt::white));
    QCOMPARE(corner.pixelColor(10, 0), QColor(Qt::white));
}

QTEST_MAIN(tst_BrochureScene)
#include "tst_brochurescene.moc"
