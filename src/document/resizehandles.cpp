/*
 * Builds the eight handle items under the owner and does the geometry of dragging one. place()
 * sets them around a box, while the static helpers turn a handle id and the pointer's travel into
 * a new size, pick the side that leads a proportional resize, and find the top-left corner that
 * keeps the opposite side still.
 */
#include "resizehandles.h"
#include "sizeritem.h"

#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsScene>

ResizeHandles::ResizeHandles(QGraphicsItem *p_Owner)
{
    // Indexed by handle id in the order top-left, top, top-right, left, right, bottom-left,
    // bottom, bottom-right: diagonal arrows at the corners, vertical ones at top and bottom,
    // horizontal ones at the sides.
    static const Qt::CursorShape cursors[Count]
        = { Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
            Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor };
    for (int i = 0; i < Count; ++i)
        m_Sizers[i] = new SizerItem(p_Owner);
    for (int i = 0; i < Count; ++i)
        m_Sizers[i]->setCursor(QCursor(cursors[i]));
}

int ResizeHandles::idOf(const SizerItem *p_Sizer) const
{
    for (int i = 0; i < Count; ++i)
        if (m_Sizers[i] == p_Sizer)
            return i;
    return -1;
}

bool ResizeHandles::isDragging() const
{
    // All handles are children of one owner, so the first handle's scene is theirs; with no scene
    // or no grabber nothing is being dragged.
    const QGraphicsScene *scene = m_Sizers[0]->scene();
    const QGraphicsItem *grabber = scene ? scene->mouseGrabberItem() : nullptr;
    if (!grabber)
        return false;
    for (const SizerItem *sizer : m_Sizers)
        if (static_cast<const QGraphicsItem *>(sizer) == grabber)
            return true;
    return false;
}

void ResizeHandles::place(const QRectF &p_Box)
{
    // Example: a box at (0,0) of 100 by 50 puts the top-left handle at (-2,-2), the top one at
    // (48,-2) and the bottom-right one at (98,48).
    const qreal left = p_Box.left() - 2;
    const qreal top = p_Box.top() - 2;
    const qreal w = p_Box.width();
    const qreal h = p_Box.height();
    m_Sizers[TopLeft]->setPos(left, top);
    m_Sizers[Top]->setPos(left + w * 0.5, top);
    m_Sizers[TopRight]->setPos(left + w, top);
    m_Sizers[Left]->setPos(left, top + h * 0.5);
    m_Sizers[Right]->setPos(left + w, top + h * 0.5);
    m_Sizers[BottomLeft]->setPos(left, top + h);
    m_Sizers[Bottom]->setPos(left + w * 0.5, top + h);
    m_Sizers[BottomRight]->setPos(left + w, top + h);
}

void ResizeHandles::setVisible(bool p_Visible)
{
    for (SizerItem *sizer : m_Sizers)
        sizer->setVisible(p_Visible);
}

void ResizeHandles::setActive(bool p_Selected)
{
    setVisible(p_Selected);
    for (SizerItem *sizer : m_Sizers)
        sizer->setFlag(QGraphicsItem::ItemIsMovable, p_Selected);
}

QSizeF ResizeHandles::draggedSize(const QRectF &p_Start, int p_Id, const QPointF &p_Travel)
{
    // Example: a 100 by 50 outline whose bottom-right handle travels (10,-5) becomes 110 by 45;
    // the top-left handle with the same travel gives 90 by 55.
    const qreal width = p_Start.width()
        + (movesRight(p_Id)      ? p_Travel.x()
               : movesLeft(p_Id) ? -p_Travel.x()
                                 : 0);
    const qreal height = p_Start.height()
        + (movesBottom(p_Id)    ? p_Travel.y()
               : movesTop(p_Id) ? -p_Travel.y()
                                : 0);
    return QSizeF(width, height);
}

bool ResizeHandles::followsWidth(const QRectF &p_Start, int p_Id, const QSizeF &p_Wanted)
{
    const bool horizontal = movesLeft(p_Id) || movesRight(p_Id);
    const bool vertical = movesTop(p_Id) || movesBottom(p_Id);
    // The ratios are compared cross-multiplied, so there is no division by the start size.
    // Example: going from 100 by 50 to 120 by 55 gives 6000 against 5500, so the width leads;
    // equal ratios also go to the width.
    if (horizontal && vertical)
        return p_Wanted.width() * p_Start.height() >= p_Wanted.height() * p_Start.width();
    return horizontal;
}

QPointF ResizeHandles::anchoredPos(const QRectF &p_Start, int p_Id, const QSizeF &p_Size)
{
    // Example: a start at (10,20) of 100 by 50, the top-left handle and a new size of 80 by 40 put
    // the corner at (30,30), so the right edge stays at 110 and the bottom at 70.
    return QPointF(movesLeft(p_Id) ? p_Start.right() - p_Size.width() : p_Start.left(),
                   movesTop(p_Id) ? p_Start.bottom() - p_Size.height() : p_Start.top());
}

void ResizeHandles::edgesToScene(const QGraphicsItem *p_Owner, QVector<qreal> *p_Xs,
                                 QVector<qreal> *p_Ys)
{
    const QGraphicsItem *parent = p_Owner->parentItem();
    if (!parent)
        return;
    for (qreal &x : *p_Xs)
        x = parent->mapToScene(QPointF(x, 0)).x();
    for (qreal &y : *p_Ys)
        y = parent->mapToScene(QPointF(0, y)).y();
}
