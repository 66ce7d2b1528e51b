#pragma once
#include "foldgeometry.h"
#include "sidetype.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

// What the layout aids of a face offer to snap to: the safe margin inside each panel, in scene
// units (none when 0), and the guides, as x positions of vertical ones and y positions of
// horizontal ones.
struct SnapLayout
{
    qreal m_SafeMargin = 0;
    QList<qreal> m_GuidesX;
    QList<qreal> m_GuidesY;
};

// Where a moved or resized item comes to rest near the lines of a face: the sheet's edges, the
// folds, the panels' centres, the safe margin, the guides, and the edges and centres of the other
// items. The lines are gathered once when a gesture starts; each step of the gesture then asks
// for the offset that puts the moving edges on the nearest of them.
class Snapper
{
public:
    struct Result
    {
        // What to add to the moving positions; 0 on an axis where nothing lay within reach.
        QPointF m_Offset;
        // The lines the moving positions lie on once moved, to be drawn while the mouse is down.
        QVector<QLineF> m_Lines;
    };

    // The sheet's edges, its folds and its panels' centres, and the safe margin inside each panel.
    void addFace(const QRectF &p_Sheet, Qt::Orientation p_Orientation, SideType p_Side,
                 const FoldGeometry &p_Folds, const SnapLayout &p_Layout);
    // The edges and the centre of another item's outline.
    void addOutline(const QRectF &p_Outline);
    void addX(qreal p_X);
    void addY(qreal p_Y);

    const QVector<qreal> &xs() const { return m_Xs; }
    const QVector<qreal> &ys() const { return m_Ys; }

    // The positions in p_Xs (along x) and p_Ys (along y) travel together. On each axis apart, the
    // offset is the shortest one, no longer than p_Tolerance, that puts one of them on a line.
    Result snap(const QVector<qreal> &p_Xs, const QVector<qreal> &p_Ys, qreal p_Tolerance) const;
    // The same for an item's outline: its two edges and its centre on each axis.
    Result snapOutline(const QRectF &p_Outline, qreal p_Tolerance) const;
    // A step by the keys along one axis (p_Step, either sign) of the positions p_Values: the step
    // stops at the nearest line ahead of them that it passes or ends within p_Tolerance of, so
    // that a run of presses comes to rest on each line in turn and leaves it again with the next.
    qreal keyStep(Qt::Orientation p_Axis, const QVector<qreal> &p_Values, qreal p_Step,
                  qreal p_Tolerance) const;

    // The positions an outline offers to snap with along one axis: its edges and its centre.
    static QVector<qreal> outlineXs(const QRectF &p_Outline);
    static QVector<qreal> outlineYs(const QRectF &p_Outline);

private:
    static qreal nearest(const QVector<qreal> &p_Lines, const QVector<qreal> &p_Values,
                         qreal p_Tolerance, bool *p_Found);
    static QVector<qreal> hits(const QVector<qreal> &p_Lines, const QVector<qreal> &p_Values,
                               qreal p_Offset);

    QVector<qreal> m_Xs;
    QVector<qreal> m_Ys;
    // The area the drawn lines run across: the sheet, and every outline added.
    QRectF m_Extent;
};
