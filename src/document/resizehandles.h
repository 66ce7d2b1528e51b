#pragma once
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

#include "sizerids.h"

class QGraphicsItem;
class SizerItem;

// The eight square handles that resize an item, and the arithmetic of dragging one. Pictures and
// shapes share them, so a handle looks, sits and follows the mouse alike on either, and whatever
// acts on a handle's drag acts on both. The handles are child items of the item that owns this
// object, which deletes them with itself.
class ResizeHandles : public SizerIds
{
public:
    using Id = SizerId;
    static constexpr int Count = SizerCount;

    explicit ResizeHandles(QGraphicsItem *p_Owner);
    ResizeHandles(const ResizeHandles &) = delete;
    ResizeHandles &operator=(const ResizeHandles &) = delete;

    SizerItem *at(int p_Id) const { return m_Sizers[p_Id]; }
    SizerItem *const *begin() const { return m_Sizers; }
    SizerItem *const *end() const { return m_Sizers + Count; }
    // The handle's number, or -1 when it is none of these.
    int idOf(const SizerItem *p_Sizer) const;
    // Whether one of the handles holds the mouse: a drag of one is under way.
    bool isDragging() const;

    // Corners and edge midpoints of p_Box (the owner's coordinates). A handle's top-left corner
    // lies 2 units before the point, so its 5-pixel square sits on it at every zoom.
    void place(const QRectF &p_Box);
    void setVisible(bool p_Visible);
    // Shown and draggable exactly while the owner is selected.
    void setActive(bool p_Selected);

    static bool movesLeft(int p_Id)
    {
        return p_Id == TopLeft || p_Id == Left || p_Id == BottomLeft;
    }
    static bool movesRight(int p_Id)
    {
        return p_Id == TopRight || p_Id == Right || p_Id == BottomRight;
    }
    static bool movesTop(int p_Id) { return p_Id == TopLeft || p_Id == Top || p_Id == TopRight; }
    static bool movesBottom(int p_Id)
    {
        return p_Id == BottomLeft || p_Id == Bottom || p_Id == BottomRight;
    }
    // The size the outline p_Start gets when handle p_Id travels by p_Travel: the dragged edges
    // follow the pointer, the others stay. A side pushed past the opposite one comes out negative.
    static QSizeF draggedSize(const QRectF &p_Start, int p_Id, const QPointF &p_Travel);
    // Whether a resize that keeps proportions follows the width (else the height): a side handle
    // follows its own side, a corner the side that grows by the larger ratio, so that the corner
    // never falls short of the pointer.
    static bool followsWidth(const QRectF &p_Start, int p_Id, const QSizeF &p_Wanted);
    // Where the outline's top-left corner goes when it takes p_Size, so that the side or corner
    // opposite the dragged handle stays where it was in p_Start.
    static QPointF anchoredPos(const QRectF &p_Start, int p_Id, const QSizeF &p_Size);
    // Edges of p_Owner's outline, given in its parent's coordinates, in the scene's: what the
    // snapping aims at its lines. Unchanged for an item without a parent.
    static void edgesToScene(const QGraphicsItem *p_Owner, QVector<qreal> *p_Xs,
                             QVector<qreal> *p_Ys);

private:
    SizerItem *m_Sizers[Count];
};
