// Shapes on the sheet: what they draw, how the mouse picks them up, moves them and resizes them by
// their handles, and that every change is one undoable step.
#include "brochurescene.h"
#include "scenechange.h"
#include "shapeitem.h"
#include "sizeritem.h"
#include "viewhelpers.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QUndoStack>

using namespace viewhelpers;

namespace {

// The sheet drawn as an export draws it, one pixel per scene unit.
QImage rendered(BrochureScene &p_Scene)
{
    // The image has one pixel per scene unit and is sized to the scene rectangle. It starts
    // transparent, so any opaque pixel was painted by renderForExport.
    QImage image(p_Scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    p_Scene.renderForExport(&painter);
    return image;
}

ShapeItem *addShapeAt(BrochureScene &p_Scene, ShapeItem::Kind p_Kind, const QRectF &p_Box)
{
    ShapeItem *shape = p_Scene.addShape(p_Kind);
    // The position is set before the size, so the box's top-left corner becomes the shape's
    // position.
    shape->setPos(p_Box.topLeft());
    shape->setSize(p_Box.size());
    return shape;
}

// Where a handle's square lies on screen: its centre.
QPoint handleCentre(QGraphicsView &p_View, ShapeItem *p_Shape, int p_Id)
{
    SizerItem *handle = p_Shape->sizer(p_Id);
    // Maps the centre of the handle's rectangle from the handle's own coordinates to the scene,
    // then to the view, so a press there lands on the handle.
    return p_View.mapFromScene(handle->mapToScene(handle->rect().center()));
}

} // namespace

class tst_ShapeItem : public QObject
{
    Q_OBJECT

private slots:
    void drawsItsKind_data();
    void drawsItsKind();
    void dashedStrokeHasGaps();
    void mousePicksUpWhatIsDrawn_data();
    void mousePicksUpWhatIsDrawn();
    void handleDragResizes_data();
    void handleDragResizes();
    void draggingMovesAsOneStep();
    void commandsAreUndoableSteps_data();
    void commandsAreUndoableSteps();
    void boundsHoldWhateverIsAsked();
};

void tst_ShapeItem::drawsItsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("rising");
    // Points of the 300 x 200 box at (100, 100) and what they show: fill, stroke or the sheet.
    QTest::addColumn<QVector<QPoint>>("filled");
    QTest::addColumn<QVector<QPoint>>("stroked");
    QTest::addColumn<QVector<QPoint>>("empty");
    // The 10-unit stroke reaches (104, 104) just inside the corner, while (90, 200), ten units
    // left of the box, shows the sheet.
    QTest::newRow("rectangle") << int(ShapeItem::Rectangle) << 0.0 << false
                               << QVector<QPoint> { { 250, 200 }, { 115, 115 } }
                               << QVector<QPoint> { { 100, 200 }, { 250, 100 }, { 104, 104 } }
                               << QVector<QPoint> { { 90, 200 }, { 250, 310 } };
    // A 60-unit corner radius cuts the corner away, so (106, 106) near it shows the sheet.
    QTest::newRow("rounded rectangle")
        << int(ShapeItem::Rectangle) << 60.0 << false << QVector<QPoint> { { 250, 200 } }
        << QVector<QPoint> { { 100, 200 } } << QVector<QPoint> { { 106, 106 } };
    // The ellipse meets the box only at the middle of each side, so (250, 100) is stroke, but the
    // corners (110, 110) and (390, 290) lie outside it.
    QTest::newRow("ellipse") << int(ShapeItem::Ellipse) << 0.0 << false
                             << QVector<QPoint> { { 250, 200 }, { 250, 120 } }
                             << QVector<QPoint> { { 100, 200 }, { 250, 100 } }
                             << QVector<QPoint> { { 110, 110 }, { 390, 290 } };
    // The falling line runs from (100, 100) to (400, 300) with slope 2/3, so at x = 130 it is at y
    // = 120. The rising line runs from (100, 300) to (400, 100) and is at y = 280 there. Lines
    // have no fill points.
    QTest::newRow("falling line") << int(ShapeItem::Line) << 0.0 << false << QVector<QPoint> {}
                                  << QVector<QPoint> { { 250, 200 }, { 130, 120 } }
                                  << QVector<QPoint> { { 130, 280 }, { 250, 150 } };
    QTest::newRow("rising line") << int(ShapeItem::Line) << 0.0 << true << QVector<QPoint> {}
                                 << QVector<QPoint> { { 250, 200 }, { 130, 280 } }
                                 << QVector<QPoint> { { 130, 120 }, { 250, 150 } };
}

void tst_ShapeItem::drawsItsKind()
{
    QFETCH(int, kind);
    QFETCH(double, radius);
    QFETCH(bool, rising);
    QFETCH(QVector<QPoint>, filled);
    QFETCH(QVector<QPoint>, stroked);
    QFETCH(QVector<QPoint>, empty);
    BrochureScene scene;
    giveSmallPaper(scene);
    ShapeItem *shape = addShapeAt(scene, ShapeItem::Kind(kind), QRectF(100, 100, 300, 200));
    shape->setFillColor(QColor(0, 0, 255));
    shape->setStrokeColor(QColor(255, 0, 0));
    shape->setStrokeWidth(10);
    shape->setCornerRadius(radius);
    shape->setRising(rising);

    // Points outside the shape are expected to be white, so the export paints the sheet colour
    // under the shapes.
    const QImage image = rendered(scene);
    for (const QPoint &point : filled)
        QVERIFY2(image.pixel(point) == qRgb(0, 0, 255), qPrintable(QString::number(point.x())));
    for (const QPoint &point : stroked)
        QVERIFY2(image.pixel(point) == qRgb(255, 0, 0), qPrintable(QString::number(point.x())));
    for (const QPoint &point : empty)
        QVERIFY2(image.pixel(point) == qRgb(255, 255, 255), qPrintable(QString::number(point.x())));
}

void tst_ShapeItem::dashedStrokeHasGaps()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    ShapeItem *line = addShapeAt(scene, ShapeItem::Line, QRectF(50, 300, 700, 0));
    line->setStrokeWidth(10);
    const auto inked = [&] {
        const QImage image = rendered(scene);
        // Counts black pixels on row 300, the line's own row, over its 700 units from x = 50.
        int count = 0;
        for (int x = 50; x < 750; ++x)
            count += image.pixel(x, 300) == qRgb(0, 0, 0);
        return count;
    };
    // With no dash set, the line, which has no stroke colour set, inks every one of its 700 pixels
    // in black.
    QCOMPARE(inked(), 700);
    // Dashes of four widths and gaps of two leave about a third of the line blank.
    line->setDash(ShapeStyle::Dashed);
    // At stroke width 10 that means 40 inked and 20 blank, about 467 of 700 pixels, inside the 400
    // to 520 allowed.
    const int dashed = inked();
    QVERIFY2(dashed > 400 && dashed < 520, qPrintable(QString::number(dashed)));
    line->setDash(ShapeStyle::Dotted);
    // Dotted is expected to leave more than half of the line blank.
    QVERIFY2(inked() < 300, qPrintable(QString::number(inked())));
}

void tst_ShapeItem::mousePicksUpWhatIsDrawn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<bool>("selected");
    // A filled shape is picked up anywhere inside it, an unfilled one only near its stroke.
    QTest::newRow("filled rectangle, inside")
        << int(ShapeItem::Rectangle) << true << QPoint(250, 200) << true;
    QTest::newRow("unfilled rectangle, inside")
        << int(ShapeItem::Rectangle) << false << QPoint(250, 200) << false;
    // (103, 200) is three units from the left edge, beyond a 2-unit stroke, so picking allows some
    // slack around the drawn outline.
    QTest::newRow("unfilled rectangle, its outline")
        << int(ShapeItem::Rectangle) << false << QPoint(103, 200) << true;
    // The line runs along y = 200. A click four units off still picks it up, and one forty units
    // off does not.
    QTest::newRow("thin line, a few units off")
        << int(ShapeItem::Line) << false << QPoint(250, 204) << true;
    QTest::newRow("line, well away") << int(ShapeItem::Line) << false << QPoint(250, 240) << false;
}

void tst_ShapeItem::mousePicksUpWhatIsDrawn()
{
    QFETCH(int, kind);
    QFETCH(bool, fill);
    QFETCH(QPoint, where);
    QFETCH(bool, selected);
    BrochureScene scene;
    giveSmallPaper(scene);
    QGraphicsView view(&scene);
    QVERIFY(showView(view));
    // A line gets a zero-height box so that it lies flat along y = 200.
    const QRectF box
        = kind == ShapeItem::Line ? QRectF(100, 200, 300, 0) : QRectF(100, 100, 300, 200);
    ShapeItem *shape = addShapeAt(scene, ShapeItem::Kind(kind), box);
    shape->setStrokeWidth(2);
    // A transparent fill counts as no fill when picking.
    shape->setFillColor(fill ? QColor(Qt::yellow) : QColor(Qt::transparent));

    click(view, viewPoint(view, where));
    QCOMPARE(shape->isSelected(), selected);
}

void tst_ShapeItem::handleDragResizes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QRectF>("expected");
    QTest::addColumn<bool>("rising");
    const QRectF box(100, 100, 200, 100);
    // 200 x 100 plus the travel (50, 30) gives 250 x 130, with the top-left corner fixed.
    QTest::newRow("bottom-right, free")
        << int(ShapeItem::Rectangle) << box << int(ShapeItem::BottomRight) << QPoint(50, 30)
        << false << QRectF(100, 100, 250, 130) << false;
    // Shift keeps the 2:1 ratio. The factors are 1.25 for the width and 1.3 for the height, and
    // the expected box follows the larger one, giving 260 x 130.
    QTest::newRow("bottom-right, Shift keeps 2:1")
        << int(ShapeItem::Ellipse) << box << int(ShapeItem::BottomRight) << QPoint(50, 30) << true
        << QRectF(100, 100, 260, 130) << false;
    // Dragging the top-left corner by (-20, -10) moves it to (80, 90) and grows the box to 220 x
    // 110, while the bottom-right stays at (300, 200).
    QTest::newRow("top-left moves the corner, the other stays")
        << int(ShapeItem::Rectangle) << box << int(ShapeItem::TopLeft) << QPoint(-20, -10) << false
        << QRectF(80, 90, 220, 110) << false;
    // The left edge moves 100 to x = 0, giving width 300. With Shift the height scales to 150, and
    // the vertical 7 of the travel is ignored.
    QTest::newRow("left with Shift: the height follows, the right edge stays")
        << int(ShapeItem::Rectangle) << box << int(ShapeItem::Left) << QPoint(-100, 7) << true
        << QRectF(0, 100, 300, 150) << false;
    // The top handle ignores the sideways 33. The top moves down 40 to y = 140, and the height
    // shrinks to 60.
    QTest::newRow("top only changes the height")
        << int(ShapeItem::Rectangle) << box << int(ShapeItem::Top) << QPoint(33, 40) << false
        << QRectF(100, 140, 200, 60) << false;
    // The end at (300, 200), pulled left by 300, lands at x = 0, past the other end at x = 100.
    // The box becomes (0, 100, 100, 100), and the line is marked rising.
    QTest::newRow("line's end pulled past the other turns the line over")
        << int(ShapeItem::Line) << box << int(ShapeItem::BottomRight) << QPoint(-300, 0) << false
        << QRectF(0, 100, 100, 100) << true;
    // A zero-height line keeps its zero height with Shift: the right end moves 80, and the 45
    // downward is dropped.
    QTest::newRow("horizontal line stays horizontal with Shift")
        << int(ShapeItem::Line) << QRectF(100, 300, 200, 0) << int(ShapeItem::Right)
        << QPoint(80, 45) << true << QRectF(100, 300, 280, 0) << false;
}

void tst_ShapeItem::handleDragResizes()
{
    QFETCH(int, kind);
    QFETCH(QRectF, box);
    QFETCH(int, handle);
    QFETCH(QPoint, travel);
    QFETCH(bool, shift);
    QFETCH(QRectF, expected);
    QFETCH(bool, rising);
    BrochureScene scene;
    giveSmallPaper(scene);
    QGraphicsView view(&scene);
    QVERIFY(showView(view));
    ShapeItem *shape = addShapeAt(scene, ShapeItem::Kind(kind), box);
    // Clears the steps made while adding the shape, so the drag is the only step counted.
    scene.resetHistory();
    shape->setSelected(true);
    // Selecting the shape shows its handles, so the drag can grab one.
    QVERIFY(shape->sizer(handle)->isVisible());

    // In several steps, as a hand moves: the drag is measured from the press, not step by step.
    const QPoint from = handleCentre(view, shape, handle);
    // The offsets are measured from the press point, so the last one is the whole travel.
    drag(view, from, { travel / 3, travel / 2, travel },
         shift ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(QRectF(shape->pos(), shape->size()), expected);
    QCOMPARE(shape->isRising(), rising);
    QVERIFY(shape->isSelected());
    // The handle sits on the new outline, and the shape is movable again.
    QCOMPARE(shape->sizer(ShapeItem::BottomRight)->scenePos(),
             expected.bottomRight() - QPointF(2, 2));
    // The shape must be movable once the handle drag has ended.
    QVERIFY(shape->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(scene.m_Modified);

    // The whole drag is one step of the history.
    QCOMPARE(scene.undoStack()->count(), 1);
    // Undo returns both the box and the rising flag to where they started, and redo gives the
    // dragged box again.
    QVERIFY(scene.undo());
    QCOMPARE(QRectF(shape->pos(), shape->size()), box);
    QCOMPARE(shape->isRising(), false);
    QVERIFY(scene.redo());
    QCOMPARE(QRectF(shape->pos(), shape->size()), expected);
}

void tst_ShapeItem::draggingMovesAsOneStep()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    QGraphicsView view(&scene);
    QVERIFY(showView(view));
    ShapeItem *band = addShapeAt(scene, ShapeItem::Rectangle, QRectF(100, 100, 300, 80));
    scene.resetHistory();

    // The press at (200, 140) falls inside the band. The last offset, (40, 25), is the total
    // travel, so (100, 100) ends at (140, 125) and the size is unchanged.
    drag(view, viewPoint(view, QPointF(200, 140)), { { 10, 5 }, { 40, 25 } });

    QCOMPARE(band->pos(), QPointF(140, 125));
    QCOMPARE(band->size(), QSizeF(300, 80));
    QCOMPARE(scene.undoStack()->count(), 1);
    // The intermediate moves merge into one step named Move.
    QCOMPARE(scene.undoStack()->undoText(), QStringLiteral("Move"));
    QVERIFY(scene.undo());
    QCOMPARE(band->pos(), QPointF(100, 100));
}

void tst_ShapeItem::commandsAreUndoableSteps_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("step");
    // Each row picks one branch of the switch below by number and names the undo text its step
    // must carry.
    QTest::newRow("fill") << 0 << "Change fill";
    QTest::newRow("stroke colour") << 1 << "Change stroke";
    QTest::newRow("stroke width") << 2 << "Change stroke";
    QTest::newRow("dash") << 3 << "Change stroke";
    QTest::newRow("corners") << 4 << "Change corners";
    QTest::newRow("width, proportions kept") << 5 << "Resize";
    QTest::newRow("opacity") << 6 << "Change opacity";
    QTest::newRow("hidden") << 7 << "Hide";
    QTest::newRow("removed") << 8 << "Delete";
}

void tst_ShapeItem::commandsAreUndoableSteps()
{
    QFETCH(int, command);
    QFETCH(QString, step);
    BrochureScene scene;
    giveSmallPaper(scene);
    ShapeItem *shape = addShapeAt(scene, ShapeItem::Rectangle, QRectF(10, 20, 200, 100));
    ShapeItem *other = addShapeAt(scene, ShapeItem::Ellipse, QRectF(0, 0, 50, 50));
    // Locked proportions make the width command scale the height too, so 200 x 100 at width 300
    // becomes 300 x 150.
    shape->setScaleLocked(true);
    scene.resetHistory();
    // Taken after resetHistory, so undo must return to exactly this text.
    const QString before = scene.saveToXML();
    shape->setSelected(true);

    switch (command) {
    case 0:
        scene.setShapeFill(QColor(0x12, 0x34, 0x56));
        QCOMPARE(shape->fillColor(), QColor(0x12, 0x34, 0x56));
        break;
    case 1:
        // A fully transparent stroke colour is accepted and kept with alpha 0.
        scene.setShapeStroke(QColor(Qt::transparent));
        QCOMPARE(shape->strokeColor().alpha(), 0);
        break;
    case 2:
        scene.setShapeStrokeWidth(12.5);
        QCOMPARE(shape->strokeWidth(), 12.5);
        break;
    case 3:
        scene.setShapeDash(ShapeStyle::DashDotted);
        QCOMPARE(shape->dash(), ShapeStyle::DashDotted);
        break;
    case 4:
        scene.setShapeRadius(30);
        QCOMPARE(shape->cornerRadius(), 30.0);
        break;
    case 5:
        scene.resizeShapeW(300);
        QCOMPARE(shape->size(), QSizeF(300, 150));
        break;
    case 6:
        scene.setItemsOpacity(0.5);
        QCOMPARE(shape->opacity(), 0.5);
        break;
    case 7:
        scene.setItemVisible(shape, false);
        QVERIFY(!shape->isVisible());
        break;
    case 8:
        scene.removeSelected();
        // Removing the selected shape leaves only the unselected ellipse in the list.
        QCOMPARE(scene.shapeItems(), QList<ShapeItem *> { other });
        break;
    }
    // The other shape was not selected and stays as it was.
    QCOMPARE(other->size(), QSizeF(50, 50));
    // Every command makes exactly one step and marks the document modified. Undoing back to where
    // the history was reset clears the flag.
    QCOMPARE(scene.undoStack()->count(), 1);
    QCOMPARE(scene.undoStack()->undoText(), step);
    QVERIFY(scene.m_Modified);
    const QString after = scene.saveToXML();
    QVERIFY(after != before);

    QVERIFY(scene.undo());
    QCOMPARE(scene.saveToXML(), before);
    // Undoing the removal brings the shape back, so there are two shapes again.
    QCOMPARE(scene.shapeItems().size(), 2);
    QVERIFY(!scene.m_Modified);
    QVERIFY(scene.redo());
    QCOMPARE(scene.saveToXML(), after);
}

void tst_ShapeItem::boundsHoldWhateverIsAsked()
{
    ShapeItem shape(ShapeItem::Rectangle);
    // A negative side and an infinite side both come out as 0.
    shape.setSize(QSizeF(-5, qInf()));
    QCOMPARE(shape.size(), QSizeF(0, 0));
    // A side beyond ShapeItem::MaxSide is clamped to it, while NaN becomes 0.
    shape.setSize(QSizeF(1e12, qQNaN()));
    QCOMPARE(shape.size(), QSizeF(ShapeItem::MaxSide, 0));
    // The stroke width is clamped to the range from 0 to ShapeItem::MaxStrokeWidth.
    shape.setStrokeWidth(1e9);
    QCOMPARE(shape.strokeWidth(), ShapeItem::MaxStrokeWidth);
    shape.setStrokeWidth(-1);
    QCOMPARE(shape.strokeWidth(), 0.0);
    // A NaN corner radius becomes 0.
    shape.setCornerRadius(qQNaN());
    QCOMPARE(shape.cornerRadius(), 0.0);
    // Colours are opaque or none, as the file keeps them.
    shape.setFillColor(QColor(10, 20, 30, 100));
    // (10, 20, 30) with alpha 100 comes back as the same colour at full alpha.
    QCOMPARE(shape.fillColor(), QColor(10, 20, 30));
    shape.setFillColor(QColor());
    // An invalid QColor comes back with alpha 0, which is the no-colour case.
    QCOMPARE(shape.fillColor().alpha(), 0);
}

QTEST_MAIN(tst_ShapeItem)
#include "tst_shapeitem.moc"
