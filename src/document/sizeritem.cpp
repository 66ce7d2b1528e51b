#include "sizeritem.h"

#include <QBrush>
#include <QEvent>
#include <QGraphicsSceneMouseEvent>

SizerItem::SizerItem(QGraphicsItem *p_Parent)
    : QObject(nullptr)
    , QGraphicsRectItem(p_Parent)
{
    setRect(QRectF(0, 0, 5, 5));
    setBrush(QBrush(Qt::black, Qt::SolidPattern));
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
    // No ItemSendsScenePositionChanges: nothing listens for a handle's scene position, and every
    // item whose descendants ask for it walks the scene's whole list of such items each time it
    // is placed, which made opening a project of many pictures or shapes take the square of
    // their number.
    setFlag(ItemIgnoresTransformations, true);
}

void SizerItem::mousePressEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsRectItem::mousePressEvent(p_Event);
    m_PressPos = pos();
    m_Modifiers = p_Event->modifiers();
    emit clicked(this);
}

// QGraphicsItem's own dragging moves every selected movable item along with the one under the
// mouse, so dragging one picture's handle would drag the other selected items across the sheet.
// The handle therefore follows the mouse alone: its press position plus the mouse's travel since
// the press, in its parent's coordinates (the same arithmetic Qt uses for the dragged item itself).
void SizerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event)
{
    if (!(p_Event->buttons() & Qt::LeftButton) || !(flags() & ItemIsMovable)) {
        p_Event->ignore();
        return;
    }
    const QPointF now = mapToParent(mapFromScene(p_Event->scenePos()));
    const QPointF down = mapToParent(mapFromScene(p_Event->buttonDownScenePos(Qt::LeftButton)));
    m_Modifiers = p_Event->modifiers();
    setPos(m_PressPos + now - down);
    emit moved(this);
}

void SizerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsRectItem::mouseReleaseEvent(p_Event);
    emit released(this);
}

bool SizerItem::sceneEvent(QEvent *p_Event)
{
    const bool handled = QGraphicsRectItem::sceneEvent(p_Event);
    if (p_Event->type() == QEvent::UngrabMouse)
        emit grabEnded(this);
    return handled;
}
