/*
 * Keeps the sheet's rectangle in step with its orientation: turning it swaps the rect's sides and
 * repaints, while its fill comes in through setSceneColor.
 */
#include "brochureitem.h"

#include <QBrush>

BrochureItem::BrochureItem()
    : QObject(nullptr)
    , QGraphicsRectItem(nullptr)
    , m_Orientation(Qt::Horizontal)
{
}

void BrochureItem::paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
                         QWidget *p_Widget)
{
    QGraphicsRectItem::paint(p_Painter, p_Option, p_Widget);
}

void BrochureItem::setOrientation(Qt::Orientation p_Value)
{
    // Only a real turn swaps width and height; setting the same orientation again leaves the size
    // as it is.
    if (p_Value != m_Orientation) {
        const QRectF r = rect();
        setRect(QRectF(0, 0, r.height(), r.width()));
    }
    m_Orientation = p_Value;
    update(QRectF());
}

void BrochureItem::setSceneColor(QColor p_Color)
{
    setBrush(QBrush(p_Color, Qt::SolidPattern));
}
