#pragma once
#include "sidetype.h"

#include <QLineF>
#include <QRectF>

#include <array>

// Where a face of the tri-fold sheet folds, and so where its three panels lie. Everything that
// speaks of panels (the guides the editor draws, where new items land, the print marks, the
// preflight) asks this class, so that a fold changed here changes them all alike.
//
// Equal thirds is the fold of every document that sets none. A roll fold makes the panel that
// folds in narrower by an inset, or the folded brochure buckles; that panel lies on the left of the
// outside face and, seen from the other side of the paper, on the right of the inside face.
class FoldGeometry
{
public:
    enum Kind { EqualThirds, RollFold };

    FoldGeometry() = default;
    FoldGeometry(Kind p_Kind, qreal p_Inset);

    // Scene units are pixels at 300 dots per inch. Two millimetres suits the papers a brochure is
    // usually folded from; a thicker card needs more.
    static constexpr qreal DefaultRollInset = 2 / 25.4 * 300;
    // Fifty millimetres: beyond that no tri-fold closes, and a file saying more is not believed.
    static constexpr qreal MaxInset = 50 / 25.4 * 300;

    Kind kind() const { return m_Kind; }
    // How much narrower the folding-in panel of a roll fold is, in scene units.
    qreal inset() const { return m_Inset; }

    // The two folds across the long side of p_Sheet (the face's sheet rectangle in scene units),
    // as positions along it: x for a landscape sheet, y for a portrait one. Whole units, truncated
    // in floating point, as the editor has always drawn them (a sheet read from a file can be
    // larger than int holds).
    std::array<qreal, 2> folds(const QRectF &p_Sheet, Qt::Orientation p_Orientation,
                               SideType p_Side) const;
    // The fold lines across the sheet, first fold first.
    std::array<QLineF, 2> foldLines(const QRectF &p_Sheet, Qt::Orientation p_Orientation,
                                    SideType p_Side) const;
    // The three panels between the sheet's edges and the folds, left to right or top to bottom.
    std::array<QRectF, 3> panels(const QRectF &p_Sheet, Qt::Orientation p_Orientation,
                                 SideType p_Side) const;
    // The index of the panel that holds p_Point along the sheet's long side; points beyond the
    // sheet count to the nearest panel.
    int panelAt(const QRectF &p_Sheet, Qt::Orientation p_Orientation, SideType p_Side,
                const QPointF &p_Point) const;

    bool operator==(const FoldGeometry &p_Other) const;
    bool operator!=(const FoldGeometry &p_Other) const { return !(*this == p_Other); }

private:
    Kind m_Kind = EqualThirds;
    qreal m_Inset = 0;
};
