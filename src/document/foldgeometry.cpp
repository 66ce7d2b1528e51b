#include "foldgeometry.h"

#include <QtGlobal>

#include <cmath>

FoldGeometry::FoldGeometry(Kind p_Kind, qreal p_Inset)
    : m_Kind(p_Kind)
    , m_Inset(p_Kind == RollFold ? p_Inset : 0)
{
}

std::array<qreal, 2> FoldGeometry::folds(const QRectF &p_Sheet, Qt::Orientation p_Orientation,
                                         SideType p_Side) const
{
    const bool portrait = p_Orientation == Qt::Vertical;
    const qreal start = portrait ? p_Sheet.top() : p_Sheet.left();
    const qreal length = portrait ? p_Sheet.height() : p_Sheet.width();
    if (m_Kind == EqualThirds)
        return { start + std::trunc(length / 3), start + std::trunc(length / 3 * 2) };
    // The two outer panels share what the narrow one gives up. An inset beyond half the sheet
    // would leave the narrow panel less than nothing.
    const qreal inset = qBound<qreal>(0, m_Inset, length / 2);
    const qreal narrow = (length - inset * 2) / 3;
    const qreal wide = (length - narrow) / 2;
    const std::array<qreal, 2> outside { std::trunc(narrow), std::trunc(narrow + wide) };
    if (p_Side == Outside)
        return { start + outside[0], start + outside[1] };
    // The inside face is the outside one seen through the paper: its folds are the outside's
    // mirrored, exactly, so that they meet on the sheet whatever the truncation did.
    return { start + (length - outside[1]), start + (length - outside[0]) };
}

std::array<QLineF, 2> FoldGeometry::foldLines(const QRectF &p_Sheet, Qt::Orientation p_Orientation,
                                              SideType p_Side) const
{
    const std::array<qreal, 2> at = folds(p_Sheet, p_Orientation, p_Side);
    if (p_Orientation == Qt::Vertical) {
        const qreal left = p_Sheet.left();
        const qreal right = p_Sheet.left() + std::trunc(p_Sheet.width());
        return { QLineF(left, at[0], right, at[0]), QLineF(left, at[1], right, at[1]) };
    }
    const qreal top = p_Sheet.top();
    const qreal bottom = p_Sheet.top() + std::trunc(p_Sheet.height());
    return { QLineF(at[0], top, at[0], bottom), QLineF(at[1], top, at[1], bottom) };
}

std::array<QRectF, 3> FoldGeometry::panels(const QRectF &p_Sheet, Qt::Orientation p_Orientation,
                                           SideType p_Side) const
{
    const std::array<qreal, 2> at = folds(p_Sheet, p_Orientation, p_Side);
    if (p_Orientation == Qt::Vertical) {
        const qreal l = p_Sheet.left();
        const qreal w = p_Sheet.width();
        return { QRectF(l, p_Sheet.top(), w, at[0] - p_Sheet.top()),
                 QRectF(l, at[0], w, at[1] - at[0]),
                 QRectF(l, at[1], w, p_Sheet.bottom() - at[1]) };
    }
    const qreal t = p_Sheet.top();
    const qreal h = p_Sheet.height();
    return { QRectF(p_Sheet.left(), t, at[0] - p_Sheet.left(), h),
             QRectF(at[0], t, at[1] - at[0], h), QRectF(at[1], t, p_Sheet.right() - at[1], h) };
}

int FoldGeometry::panelAt(const QRectF &p_Sheet, Qt::Orientation p_Orientation, SideType p_Side,
                          const QPointF &p_Point) const
{
    const std::array<qreal, 2> at = folds(p_Sheet, p_Orientation, p_Side);
    const qreal along = p_Orientation == Qt::Vertical ? p_Point.y() : p_Point.x();
    return along < at[0] ? 0 : along < at[1] ? 1 : 2;
}

bool FoldGeometry::operator==(const FoldGeometry &p_Other) const
{
    return m_Kind == p_Other.m_Kind && m_Inset == p_Other.m_Inset;
}
