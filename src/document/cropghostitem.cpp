#include "cropghostitem.h"

#include <QPainter>
#include <QPen>

CropGhostItem::CropGhostItem(QGraphicsItem *p_Parent)
    : QGraphicsItem(p_Parent)
{
    setFlag(ItemStacksBehindParent, true);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void CropGhostItem::show(const QImage &p_Picture, const QRectF &p_Rect)
{
    if (p_Rect != m_Rect)
        prepareGeometryChange();
    m_Picture = p_Picture;
    m_Rect = p_Rect;
    update();
}

QRectF CropGhostItem::boundingRect() const
{
    return m_Rect;
}

void CropGhostItem::paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
                          QWidget *p_Widget)
{
    Q_UNUSED(p_Option)
    Q_UNUSED(p_Widget)
    if (m_Rect.isEmpty())
        return;
    p_Painter->save();
    // The dashed frame's outer pixels would reach past the bounds, where Qt never repaints.
    p_Painter->setClipRect(m_Rect, Qt::IntersectClip);
    // Faint enough to tell from the part shown, clear enough to aim a handle at a detail.
    p_Painter->setOpacity(0.35);
    p_Painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!m_Picture.isNull())
        p_Painter->drawImage(m_Rect, m_Picture, QRectF(m_Picture.rect()));
    p_Painter->setOpacity(1);
    QPen pen(QColor(30, 57, 91), 0, Qt::DashLine);
    p_Painter->setPen(pen);
    p_Painter->setBrush(Qt::NoBrush);
    p_Painter->drawRect(m_Rect);
    p_Painter->restore();
}
