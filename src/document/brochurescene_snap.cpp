// Snapping: where the mouse lands while it drags items or the handle of a picture or shape, and
// where the arrow keys stop, near the lines of the face shown; and the lines drawn while a snap
// holds.
#include "brochureitem.h"
#include "brochurescene.h"
#include "documentitem.h"
#include "sizeritem.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {
// How far beyond a drawn line the view repaints: a line is one pixel wide at any zoom.
const qreal s_LinePadding = 4;

qreal viewScale(const QGraphicsView *p_View)
{
    if (!p_View)
        return 1;
    const qreal scale = std::sqrt(std::abs(p_View->transform().determinant()));
    return scale > 0 && std::isfinite(scale) ? scale : 1;
}
}

SnapLayout BrochureScene::snapLayout() const
{
    // The document's safe margin, inside the trim and on both sides of each fold, and the guides
    // of the face shown.
    SnapLayout layout;
    layout.m_SafeMargin = safeMargin();
    layout.m_GuidesX = guides(Qt::Vertical);
    layout.m_GuidesY = guides(Qt::Horizontal);
    return layout;
}

void BrochureScene::setSnapping(bool p_Snapping)
{
    m_Snapping = p_Snapping;
    if (!p_Snapping)
        setSnapLines({});
}

QRectF BrochureScene::outlineOf(const QGraphicsItem *p_Item)
{
    if (const DocumentItem *item = DocumentItem::of(p_Item))
        return item->outline();
    return QRectF(p_Item->scenePos(), p_Item->sceneBoundingRect().size());
}

Snapper BrochureScene::snapper(const QList<QGraphicsItem *> &p_Moving) const
{
    Snapper snapper;
    snapper.addFace(m_Sheet->rect(), m_Sheet->orientation(), static_cast<SideType>(m_Side), m_Folds,
                    snapLayout());
    const QList<QGraphicsItem *> items = shownItems();
    for (const QGraphicsItem *item : items) {
        if (item->isVisible() && !p_Moving.contains(const_cast<QGraphicsItem *>(item)))
            snapper.addOutline(outlineOf(item));
    }
    return snapper;
}

QPointF BrochureScene::snappedKeyMove(const QPointF &p_Delta) const
{
    if (!m_Snapping || m_SelectedItems.isEmpty())
        return p_Delta;
    QRectF moving;
    for (const QGraphicsItem *item : m_SelectedItems)
        moving |= outlineOf(item);
    const Snapper lines = snapper(m_SelectedItems);
    // No reach beyond the step: a nudge of one unit moves one unit at most, whatever the zoom.
    const qreal tolerance = 0;
    return QPointF(
        lines.keyStep(Qt::Horizontal, Snapper::outlineXs(moving), p_Delta.x(), tolerance),
        lines.keyStep(Qt::Vertical, Snapper::outlineYs(moving), p_Delta.y(), tolerance));
}

void BrochureScene::mousePressEvent(QGraphicsSceneMouseEvent *p_Event)
{
    endSnapGesture();
    QGraphicsScene::mousePressEvent(p_Event);
}

void BrochureScene::mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event)
{
    if (p_Event->buttons() & Qt::LeftButton)
        snapMouse(p_Event);
    QGraphicsScene::mouseMoveEvent(p_Event);
}

// QGraphicsItem's dragging and the handles' both place what they move at its position at the
// press plus the mouse's travel since, so moving the mouse's scene position by the snap's offset
// is all it takes: the drag, the resize steps, the panel and the undo history see an ordinary one.
void BrochureScene::snapMouse(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsItem *grabber = mouseGrabberItem();
    if (!m_Snapping || !grabber) {
        setSnapLines({});
        return;
    }
    const QPointF travel = p_Event->scenePos() - p_Event->buttonDownScenePos(Qt::LeftButton);
    QVector<qreal> xs;
    QVector<qreal> ys;
    if (auto *sizer = dynamic_cast<SizerItem *>(grabber)) {
        QGraphicsItem *owner = sizer->parentItem();
        const DocumentItem *item = DocumentItem::of(owner);
        const bool dragged
            = item && item->handleDragEdges(sizer, travel, p_Event->modifiers(), &xs, &ys);
        if (!dragged || !(sizer->flags() & QGraphicsItem::ItemIsMovable)) {
            setSnapLines({});
            return;
        }
        if (!m_GestureSnapper)
            m_GestureSnapper = snapper({ owner });
    } else {
        // A text being typed in takes the mouse to select, not to move.
        if (!(grabber->flags() & QGraphicsItem::ItemIsMovable) || grabber->parentItem()) {
            setSnapLines({});
            return;
        }
        if (!m_GestureSnapper) {
            // What QGraphicsItem moves: the selected movable items and the one under the mouse.
            QList<QGraphicsItem *> moving { grabber };
            const QList<QGraphicsItem *> selected = selectedItems();
            for (QGraphicsItem *item : selected) {
                if ((item->flags() & QGraphicsItem::ItemIsMovable) && !item->parentItem()
                    && !moving.contains(item))
                    moving.append(item);
            }
            m_GestureStart = QRectF();
            for (const QGraphicsItem *item : qAsConst(moving))
                m_GestureStart |= outlineOf(item);
            m_GestureSnapper = snapper(moving);
        }
        const QRectF now = m_GestureStart.translated(travel);
        xs = Snapper::outlineXs(now);
        ys = Snapper::outlineYs(now);
    }
    if (p_Event->modifiers() & Qt::AltModifier) {
        setSnapLines({});
        return;
    }
    QWidget *viewport = p_Event->widget();
    const auto *view
        = viewport ? qobject_cast<const QGraphicsView *>(viewport->parentWidget()) : nullptr;
    if (!view && !views().isEmpty())
        view = views().first();
    const Snapper::Result snap = m_GestureSnapper->snap(xs, ys, SnapPixels / viewScale(view));
    p_Event->setScenePos(p_Event->scenePos() + snap.m_Offset);
    setSnapLines(snap.m_Lines);
}

void BrochureScene::endSnapGesture()
{
    m_GestureSnapper.reset();
    m_GestureStart = QRectF();
    setSnapLines({});
}

void BrochureScene::setSnapLines(const QVector<QLineF> &p_Lines)
{
    if (p_Lines == m_SnapLines)
        return;
    const qreal pad = s_LinePadding / viewScale(views().isEmpty() ? nullptr : views().first());
    const QVector<QLineF> *both[] = { &m_SnapLines, &p_Lines };
    // Straight to the views: QGraphicsScene::update(rect) in the middle of a drag makes Qt hand the
    // views the dragged item's old place only after they have painted, so that the item stayed
    // drawn there too, a trail of copies along the drag.
    for (const QVector<QLineF> *lines : both) {
        for (const QLineF &line : *lines) {
            const QRectF rect
                = QRectF(line.p1(), line.p2()).normalized().adjusted(-pad, -pad, pad, pad);
            for (QGraphicsView *view : views())
                view->viewport()->update(
                    view->mapFromScene(rect).boundingRect().adjusted(-2, -2, 2, 2));
        }
    }
    m_SnapLines = p_Lines;
}

void BrochureScene::drawSnapLines(QPainter *p_Painter)
{
    if (m_SnapLines.isEmpty())
        return;
    p_Painter->save();
    // One sharp screen pixel wide at any zoom, in a colour nothing else on the sheet uses.
    p_Painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(230, 0, 150), 0);
    pen.setCosmetic(true);
    p_Painter->setPen(pen);
    p_Painter->drawLines(m_SnapLines);
    p_Painter->restore();
}
