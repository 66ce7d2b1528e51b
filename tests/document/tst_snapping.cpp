// Snapping, driven through a real view with the mouse at several zooms: dragged items and
// dragged picture and shape handles come to rest on each kind of line of the face, Alt drags
// freely, the lines show while the mouse is down and never in an export; and where the arrow keys
// stop.
#include "brochurescene.h"
#include "pixmapitem.h"
#include "shapeitem.h"
#include "sizeritem.h"
#include "snapper.h"
#include "viewhelpers.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QUndoStack>

using namespace viewhelpers;

namespace {

// A face whose layout aids give a safe margin of 50 units and a guide each way.
class GuidedScene : public BrochureScene
{
protected:
    SnapLayout snapLayout() const override
    {
        SnapLayout layout;
        layout.m_SafeMargin = 50;
        layout.m_GuidesX = { 3000 };
        layout.m_GuidesY = { 1800 };
        return layout;
    }
};

// An A4 sheet, landscape: 3508 x 2480, folds at x = 1169 and 2338, panel centres at x = 584.5,
// 1753.5 and 2922.5 and y = 1240; margin lines at x = 50, 1119, 1219, 2288, 2388, 3458 and
// y = 50, 2430; guides at x = 3000 and y = 1800. A picture that stays (outline 201 x 101 at
// (1400, 600)) and one to move (outline 301 x 201), seen at the given zoom.
struct Face
{
    explicit Face(qreal p_Zoom)
        : zoom(p_Zoom)
    {
        // The size is given as 2480 by 3508 while the face is described as 3508 by 2480, so every
        // target below depends on the scene laying this paper out that way.
        scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
        scene.selectPaperSize(0);
        scene.setSnapping(true);
        QPixmap other(200, 100);
        other.fill(Qt::darkGreen);
        still = scene.addImage(other);
        still->setPos(1400, 600);
        QPixmap picture(300, 200);
        picture.fill(Qt::darkCyan);
        moving = scene.addImage(picture);
        // The zoom is a plain view scale, so one screen pixel covers 1 / zoom scene units: four at
        // 0.25 and half a unit at 2.
        view.scale(p_Zoom, p_Zoom);
    }
    // Maps the sizer's rectangle through its device transform into viewport pixels and returns the
    // centre, so a mouse press there lands on that handle at any zoom or scroll position.
    QPoint handle(int p_Id)
    {
        SizerItem *sizer = moving->sizer(p_Id);
        return sizer->deviceTransform(view.viewportTransform())
            .mapRect(sizer->rect())
            .center()
            .toPoint();
    }

    qreal zoom;
    // The scene is declared before the view, so it is built first and outlives the view that
    // points at it; swapping these two members would give the view a scene that is not yet
    // constructed.
    GuidedScene scene;
    QGraphicsView view { &scene };
    PixmapItem *still = nullptr;
    PixmapItem *moving = nullptr;
};

// The enumerators serve as indexes into the values from Snapper::outlineXs and outlineYs through
// edgeOf, so their order has to stay Low, Middle, High.
enum Edge { Low, Middle, High };

qreal edgeOf(const QRectF &p_Outline, Qt::Orientation p_Axis, Edge p_Edge)
{
    const QVector<qreal> values
        = p_Axis == Qt::Horizontal ? Snapper::outlineXs(p_Outline) : Snapper::outlineYs(p_Outline);
    return values.at(p_Edge);
}

// Lines are compared by exact equality. A Qt::Horizontal match means a vertical line whose x1 and
// x2 both equal p_At; a Qt::Vertical match means a horizontal line at y p_At.
bool hasLineAt(const QVector<QLineF> &p_Lines, Qt::Orientation p_Axis, qreal p_At)
{
    for (const QLineF &line : p_Lines) {
        if (p_Axis == Qt::Horizontal && line.x1() == p_At && line.x2() == p_At)
            return true;
        if (p_Axis == Qt::Vertical && line.y1() == p_At && line.y2() == p_At)
            return true;
    }
    return false;
}

// The mouse's travel that takes p_From three screen pixels past p_Target along p_Axis: within
// reach of the snapping, and not on the target by chance.
QPoint travelPast(qreal p_From, qreal p_Target, qreal p_Zoom, Qt::Orientation p_Axis,
                  int p_Across = 0)
{
    // For example, an edge at 900 with target 1169 at zoom 0.25 gives 269 × 0.25 = 67.25, rounded
    // to 67, plus 3, so 70 pixels. Left free, that would put the edge at 900 + 70 / 0.25 = 1180,
    // eleven units past the fold.
    const int pixels = qRound((p_Target - p_From) * p_Zoom) + 3;
    return p_Axis == Qt::Horizontal ? QPoint(pixels, p_Across) : QPoint(p_Across, pixels);
}

// Counts exact matches only, so the image has to be RGB32 with no antialiased blend of the colour.
int countColour(const QImage &p_Image, QRgb p_Colour)
{
    int count = 0;
    for (int y = 0; y < p_Image.height(); ++y)
        for (int x = 0; x < p_Image.width(); ++x)
            count += p_Image.pixel(x, y) == p_Colour;
    return count;
}

// This is the colour the tests look for as a drawn snap line, both in the view's grab and in the
// export.
const QRgb s_LineColour = qRgb(230, 0, 150);

// Each case runs at every zoom here, so the same three-pixel overshoot covers 12, 3 and 1.5 scene
// units.
const qreal s_Zooms[] = { 0.25, 1, 2 };

} // namespace

class tst_Snapping : public QObject
{
    Q_OBJECT
private slots:
    void draggedItemsSnap_data();
    void draggedItemsSnap();
    void handlesSnap_data();
    void handlesSnap();
    void shapesSnapByTheirBox_data();
    void shapesSnapByTheirBox();
    void switchedOffNothingSnaps();
    void linesStayOutOfExports();
    void keyMovesStopAtLines_data();
    void keyMovesStopAtLines();
};

void tst_Snapping::draggedItemsSnap_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("edge");
    QTest::addColumn<qreal>("target");
    QTest::addColumn<QPointF>("start");
    // The targets follow from the face: the still picture's outline is 101 high at y 600, so its
    // bottom is at 701, and it is 201 wide at x 1400, so its centre is at 1400 + 100.5 = 1500.5.
    const struct
    {
        const char *m_Kind;
        Qt::Orientation m_Axis;
        Edge m_Edge;
        qreal m_Target;
        QPointF m_Start;
    } kinds[] = {
        { "left edge to the sheet's edge", Qt::Horizontal, Low, 0, { 200, 1000 } },
        { "bottom edge to the sheet's edge", Qt::Vertical, High, 2480, { 500, 2100 } },
        { "left edge to a fold", Qt::Horizontal, Low, 1169, { 900, 1000 } },
        { "centre to a panel's centre", Qt::Horizontal, Middle, 584.5, { 200, 1000 } },
        { "left edge to the margin", Qt::Horizontal, Low, 50, { 300, 1000 } },
        { "top edge to the margin", Qt::Vertical, Low, 50, { 500, 300 } },
        { "right edge to a guide", Qt::Horizontal, High, 3000, { 2400, 1000 } },
        { "bottom edge to a guide", Qt::Vertical, High, 1800, { 500, 1300 } },
        { "top edge to another item's bottom", Qt::Vertical, Low, 701, { 500, 1000 } },
        { "centre to another item's centre", Qt::Horizontal, Middle, 1500.5, { 1000, 1000 } },
    };
    for (const auto &kind : kinds) {
        for (const qreal zoom : s_Zooms) {
            for (const bool alt : { false, true }) {
                // Row names combine kind, zoom and modifier, for example "left edge to a fold at
                // 0.25, Alt held", giving 10 × 3 × 2 rows.
                QTest::addRow("%s at %g%s", kind.m_Kind, zoom, alt ? ", Alt held" : "")
                    << zoom << alt << int(kind.m_Axis) << int(kind.m_Edge) << kind.m_Target
                    << kind.m_Start;
            }
        }
    }
}

void tst_Snapping::draggedItemsSnap()
{
    QFETCH(qreal, zoom);
    QFETCH(bool, alt);
    QFETCH(int, axis);
    QFETCH(int, edge);
    QFETCH(qreal, target);
    QFETCH(QPointF, start);
    const auto along = static_cast<Qt::Orientation>(axis);
    Face face(zoom);
    // The mouse events go through the viewport, so the test cannot continue unless the view is
    // actually shown.
    QVERIFY(showView(face.view));
    face.moving->setPos(start);
    // Centring on the picture keeps the press point on it inside the viewport, whatever its start
    // position and the zoom.
    face.view.centerOn(face.moving);
    const qreal from = edgeOf(BrochureScene::outlineOf(face.moving), along, Edge(edge));
    const QPoint travel = travelPast(from, target, zoom, along);
    const QPoint down = centreOf(face.view, face.moving);
    const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
    // The undo count is taken before the drag, so the test can check that the whole drag adds
    // exactly one step.
    const int steps = face.scene.undoStack()->count();

    press(face.view, down);
    // The halfway move makes the drag go through an intermediate position before the final one.
    moveHeld(face.view, down + travel / 2, modifiers);
    moveHeld(face.view, down + travel, modifiers);
    const qreal landed = edgeOf(BrochureScene::outlineOf(face.moving), along, Edge(edge));
    // The lines are read while the button is still down; after the release they must be gone, as
    // checked further on.
    const QVector<QLineF> lines = face.scene.snapLines();
    release(face.view, down + travel, modifiers);

    // This is where the edge would be with no snapping: the pixel travel divided by the zoom,
    // added to the starting edge.
    const qreal free = from + (along == Qt::Horizontal ? travel.x() : travel.y()) / zoom;
    if (alt) {
        // With Alt held, the edge must follow the mouse exactly and no line may be shown.
        QCOMPARE(landed, free);
        QVERIFY(lines.isEmpty());
    } else {
        // A tolerance is used because the dragged position comes from pixel coordinates mapped
        // back through the zoom.
        QVERIFY2(qAbs(landed - target) < 1e-6,
                 qPrintable(QStringLiteral("landed at %1 instead of %2 (free: %3)")
                                .arg(landed)
                                .arg(target)
                                .arg(free)));
        QVERIFY(hasLineAt(lines, along, target));
    }
    // Across the axis, the item went where the mouse took it; the lines go with the release.
    const QPointF moved = face.moving->pos() - start;
    // travelPast puts no movement across the axis here, so the other coordinate must not change at
    // all, even with snapping on.
    QCOMPARE(along == Qt::Horizontal ? moved.y() : moved.x(), 0.0);
    // The release must leave the edge where the last held move put it, not move it again.
    QCOMPARE(edgeOf(BrochureScene::outlineOf(face.moving), along, Edge(edge)), landed);
    QVERIFY(face.scene.snapLines().isEmpty());
    // One ordinary move, undone as one.
    QCOMPARE(face.scene.undoStack()->count(), steps + 1);
    // Undoing once must bring the position back to the start, which shows the snapped drag was
    // recorded as a single move.
    face.scene.undo();
    QCOMPARE(face.moving->pos(), start);
}

void tst_Snapping::handlesSnap_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("handle");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("edge");
    QTest::addColumn<qreal>("target");
    // The picture's outline is 301 x 201 at (1000, 1000).
    const struct
    {
        const char *m_Kind;
        PixmapItem::SizerId m_Handle;
        bool m_Locked;
        Qt::Orientation m_Axis;
        Edge m_Edge;
        qreal m_Target;
    } kinds[] = {
        { "right handle to a fold", PixmapItem::Right, false, Qt::Horizontal, High, 1169 },
        { "left handle to a fold", PixmapItem::Left, false, Qt::Horizontal, Low, 1169 },
        { "top handle to the margin, proportions kept", PixmapItem::Top, true, Qt::Vertical, Low,
          50 },
        { "bottom handle to a guide, proportions kept", PixmapItem::Bottom, true, Qt::Vertical,
          High, 1800 },
        { "corner to a fold, proportions kept", PixmapItem::BottomRight, true, Qt::Horizontal, High,
          2338 },
        { "corner to another item's edge", PixmapItem::TopLeft, false, Qt::Vertical, Low, 701 },
    };
    for (const auto &kind : kinds) {
        for (const qreal zoom : s_Zooms) {
            for (const bool alt : { false, true }) {
                QTest::addRow("%s at %g%s", kind.m_Kind, zoom, alt ? ", Alt held" : "")
                    << zoom << alt << int(kind.m_Handle) << kind.m_Locked << int(kind.m_Axis)
                    << int(kind.m_Edge) << kind.m_Target;
            }
        }
    }
}

void tst_Snapping::handlesSnap()
{
    QFETCH(qreal, zoom);
    QFETCH(bool, alt);
    QFETCH(int, handle);
    QFETCH(bool, locked);
    QFETCH(int, axis);
    QFETCH(int, edge);
    QFETCH(qreal, target);
    const auto along = static_cast<Qt::Orientation>(axis);
    // The same drag of the handle, with snapping on or off; the outline after the release and the
    // lines shown before it.
    const auto dragHandle = [&](bool p_Snapping, Qt::KeyboardModifiers p_Modifiers,
                                QVector<QLineF> *p_Lines) {
        Face face(zoom);
        // A null rectangle signals that the view failed to show; the caller checks for it, and
        // p_Lines is then left untouched.
        if (!showView(face.view))
            return QRectF();
        face.scene.setSnapping(p_Snapping);
        face.moving->setPos(1000, 1000);
        // The locked cases resize while keeping the picture's proportions, so a side handle
        // changes the other axis too.
        face.moving->setScaleLocked(locked);
        face.moving->setSelected(true);
        face.view.centerOn(face.moving);
        const qreal from = edgeOf(BrochureScene::outlineOf(face.moving), along, Edge(edge));
        // A corner is dragged a little across as well, so that both of its sides are moved.
        const bool corner = handle == PixmapItem::BottomRight || handle == PixmapItem::TopLeft;
        // Three pixels across make the corner handle move both of its sides, not just the tested
        // one.
        const QPoint travel = travelPast(from, target, zoom, along, corner ? 3 : 0);
        const QPoint down = face.handle(handle);
        press(face.view, down);
        moveHeld(face.view, down + travel / 2, p_Modifiers);
        moveHeld(face.view, down + travel, p_Modifiers);
        *p_Lines = face.scene.snapLines();
        release(face.view, down + travel, p_Modifiers);
        return BrochureScene::outlineOf(face.moving);
    };
    QVector<QLineF> lines;
    const QRectF snapped = dragHandle(true, alt ? Qt::AltModifier : Qt::NoModifier, &lines);
    QVERIFY(!snapped.isNull());
    QVector<QLineF> none;
    // The reference run turns snapping off rather than holding Alt, so it also checks that
    // switched-off snapping shows no lines.
    const QRectF free = dragHandle(false, Qt::NoModifier, &none);
    QVERIFY(none.isEmpty());
    if (alt) {
        // Alt must give exactly the result of snapping switched off.
        QCOMPARE(snapped, free);
        QVERIFY(lines.isEmpty());
    } else {
        const qreal landed = edgeOf(snapped, along, Edge(edge));
        // Exact equality is required here, unlike the dragged-item test.
        QVERIFY2(landed == target,
                 qPrintable(QStringLiteral("the edge ended at %1 instead of %2 (free: %3)")
                                .arg(landed)
                                .arg(target)
                                .arg(edgeOf(free, along, Edge(edge)))));
        QVERIFY(hasLineAt(lines, along, target));
        // The snapped and free outlines must differ, which shows the snapping moved the edge
        // rather than the mouse reaching the target by chance.
        QVERIFY(snapped != free);
    }
}

void tst_Snapping::shapesSnapByTheirBox_data()
{
    QTest::addColumn<qreal>("zoom");
    // A handle value of -1 means the shape body itself is dragged from the centre of its box.
    QTest::addColumn<int>("handle"); // -1: the shape itself is dragged
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("edge");
    QTest::addColumn<qreal>("target");
    // The rectangle's box is 300 x 200 at (1000, 1000), its stroke 40 units wide.
    const struct
    {
        const char *m_Kind;
        int m_Handle;
        bool m_Shift;
        Qt::Orientation m_Axis;
        Edge m_Edge;
        // Targets are compared against the box built from pos and size, not the stroked outline,
        // which the 40-unit stroke makes larger.
        qreal m_Target;
    } kinds[] = {
        { "dragged, right edge to a fold", -1, false, Qt::Horizontal, High, 1169 },
        { "right handle to a fold", ShapeItem::Right, false, Qt::Horizontal, High, 1169 },
        { "top handle to the margin", ShapeItem::Top, false, Qt::Vertical, Low, 50 },
        { "left handle past the right edge to a fold", ShapeItem::Left, false, Qt::Horizontal, High,
          2338 },
        { "corner with Shift to a guide", ShapeItem::BottomRight, true, Qt::Horizontal, High,
          3000 },
    };
    for (const auto &kind : kinds) {
        for (const qreal zoom : s_Zooms) {
            QTest::addRow("%s at %g", kind.m_Kind, zoom)
                << zoom << kind.m_Handle << kind.m_Shift << int(kind.m_Axis) << int(kind.m_Edge)
                << kind.m_Target;
        }
    }
}

void tst_Snapping::shapesSnapByTheirBox()
{
    QFETCH(qreal, zoom);
    QFETCH(int, handle);
    QFETCH(bool, shift);
    QFETCH(int, axis);
    QFETCH(int, edge);
    QFETCH(qreal, target);
    const auto along = static_cast<Qt::Orientation>(axis);
    Face face(zoom);
    QVERIFY(showView(face.view));
    ShapeItem *shape = face.scene.addShape(ShapeItem::Rectangle);
    QVERIFY(shape);
    ShapeStyle style = shape->style();
    style.m_StrokeWidth = 40; // a bounding rectangle well beyond the box
    shape->setStyle(style);
    shape->setPos(1000, 1000);
    shape->setSize(QSizeF(300, 200));
    face.scene.deselectAll();
    shape->setSelected(true);
    face.view.centerOn(shape);
    // The box is rebuilt from pos and size on each call, so it reflects the shape after the drag.
    const auto boxOf = [shape] { return QRectF(shape->pos(), shape->size()); };
    const qreal from = edgeOf(boxOf(), along, Edge(edge));
    // The left handle dragged past the right edge moves what becomes the right edge.
    const qreal moved = handle == ShapeItem::Left ? boxOf().left() : from;
    const bool corner = handle == ShapeItem::BottomRight;
    const QPoint travel = travelPast(moved, target, zoom, along, corner ? 3 : 0);
    QPoint down = face.view.mapFromScene(boxOf().center());
    // For a handle case, the press point is that sizer's centre in viewport pixels, the same
    // mapping Face::handle uses.
    if (handle >= 0) {
        SizerItem *sizer = shape->sizer(handle);
        down = sizer->deviceTransform(face.view.viewportTransform())
                   .mapRect(sizer->rect())
                   .center()
                   .toPoint();
    }
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;

    // Shift is held from the press to the release, because the resize needs it throughout to keep
    // proportions.
    press(face.view, down, modifiers);
    moveHeld(face.view, down + travel / 2, modifiers);
    moveHeld(face.view, down + travel, modifiers);
    const QVector<QLineF> lines = face.scene.snapLines();
    release(face.view, down + travel, modifiers);

    const qreal landed = edgeOf(boxOf(), along, Edge(edge));
    QVERIFY2(
        qAbs(landed - target) < 1e-6,
        qPrintable(
            QStringLiteral("the box's edge ended at %1 instead of %2").arg(landed).arg(target)));
    QVERIFY(hasLineAt(lines, along, target));
    // The 300 x 200 box has a 3 : 2 ratio, so width × 2 must equal height × 3 once both are
    // rounded.
    if (shift) // the proportions held
        QCOMPARE(qRound(shape->size().width() * 2), qRound(shape->size().height() * 3));
}

void tst_Snapping::switchedOffNothingSnaps()
{
    Face face(1);
    QVERIFY(showView(face.view));
    face.scene.setSnapping(false);
    face.moving->setPos(900, 1000);
    face.view.centerOn(face.moving);
    const QPoint down = centreOf(face.view, face.moving);
    // The final offset of 271 pixels at zoom 1 carries x from 900 to 1171, two units past the fold
    // at 1169. Snapping is off, so the picture stays there.
    drag(face.view, down, { QPoint(135, 0), QPoint(271, 0) });
    QCOMPARE(face.moving->pos(), QPointF(1171, 1000));
}

void tst_Snapping::linesStayOutOfExports()
{
    Face face(1);
    QVERIFY(showView(face.view));
    face.moving->setPos(900, 1000);
    face.view.centerOn(face.moving);
    const QPoint down = centreOf(face.view, face.moving);
    press(face.view, down);
    moveHeld(face.view, down + QPoint(271, 0));
    // The same 271-pixel move that ends at 1171 with snapping off ends exactly on the fold while
    // the mouse is held.
    QCOMPARE(face.moving->x(), 1169.0);
    // The view shows the line at the fold while the mouse is down ...
    const QImage shown
        = face.view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The fold's column in the viewport is the place where the line is searched for.
    const QPoint fold = face.view.mapFromScene(QPointF(1169, 0));
    int onFold = 0;
    for (int y = 0; y < shown.height(); ++y) {
        bool found = false;
        // A column on each side of the fold is searched as well, allowing for the rounding of the
        // mapped position.
        for (int x = qMax(0, fold.x() - 1); x <= qMin(shown.width() - 1, fold.x() + 1); ++x)
            found = found || shown.pixel(x, y) == s_LineColour;
        onFold += found;
    }
    // The line must cover more than half of the viewport rows, so a few stray pixels of the colour
    // do not pass.
    QVERIFY2(onFold > shown.height() / 2, qPrintable(QString::number(onFold)));
    // ... an export made meanwhile has none of it.
    QImage exported(877, 620, QImage::Format_RGB32);
    exported.fill(Qt::white);
    QPainter painter(&exported);
    // The export is rendered while the button is still held, so the lines are there to be left
    // out.
    face.scene.renderForExport(&painter);
    painter.end();
    QCOMPARE(countColour(exported, s_LineColour), 0);
    // The grab after the export must show as many line pixels as before it, so the export did not
    // remove the lines from the view.
    QCOMPARE(
        countColour(face.view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32),
                    s_LineColour),
        countColour(shown, s_LineColour));
    release(face.view, down + QPoint(271, 0));
    // Releasing the mouse clears the lines.
    QVERIFY(face.scene.snapLines().isEmpty());
}

void tst_Snapping::keyMovesStopAtLines_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("step");
    QTest::addColumn<bool>("snapping");
    QTest::addColumn<QPointF>("moved");
    // The moving outline is 301 x 201; its right edge is at x + 301.
    QTest::newRow("a step onto a fold")
        << QPointF(1169 - 301 - 1, 1000) << QPointF(1, 0) << true << QPointF(1, 0);
    QTest::newRow("a step that would pass a fold stops on it")
        << QPointF(1169 - 301 - 0.25, 1000) << QPointF(1, 0) << true << QPointF(0.25, 0);
    QTest::newRow("from the fold on")
        << QPointF(1169 - 301, 1000) << QPointF(1, 0) << true << QPointF(1, 0);
    QTest::newRow("a fold further than the step")
        << QPointF(1172, 1000) << QPointF(-1, 0) << true << QPointF(-1, 0);
    QTest::newRow("a long step stops at the margin it passes")
        << QPointF(500, 54) << QPointF(0, -10) << true << QPointF(0, -4);
    QTest::newRow("to a panel's centre")
        << QPointF(584.5 - 150.5 - 7, 1000) << QPointF(10, 0) << true << QPointF(7, 0);
    QTest::newRow("switched off") << QPointF(1169 - 301 - 0.25, 1000) << QPointF(1, 0) << false
                                  << QPointF(1, 0);
}

void tst_Snapping::keyMovesStopAtLines()
{
    QFETCH(QPointF, start);
    QFETCH(QPointF, step);
    QFETCH(bool, snapping);
    QFETCH(QPointF, moved);
    Face face(1);
    face.scene.setSnapping(snapping);
    face.moving->setPos(start);
    face.moving->setSelected(true);
    // No view is shown or used here; the test only compares the offset snappedKeyMove returns for
    // a selected picture.
    QCOMPARE(face.scene.snappedKeyMove(step), moved);
}

QTEST_MAIN(tst_Snapping)
#include "tst_snapping.moc"
