#pragma once
#include "sidetype.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

// Where a face of the tri-fold sheet folds, and so where its three panels lie. Everything that
// speaks of panels (the guides the editor draws, where new items land, the print marks, the
// preflight, the folded preview) asks this class, so that a fold changed here changes them all
// alike.
//
// Equal thirds is the fold of every document that sets none. The inside face is the outside one
// seen through the paper: its folds are the outside's mirrored along the sheet's long side, and
// panel i of the outside backs panel 2 - i of the inside. Per kind, outside face first (left to
// right on a landscape sheet, top to bottom on a portrait one):
// - equal thirds and roll fold: [flap that folds in | back | cover] and [inside of the cover |
//   inside middle | inside of the flap]; a roll fold's flap is narrower by the inset, or the
//   folded brochure buckles;
// - Z fold: three equal panels, [reverse, first | reverse, second | cover] and [inside of the
//   cover | inside middle | back]: the panels stack like a Z, so the back lies on the inside face;
// - gate fold: [cover, right half | back | cover, left half] and [inside of the left gate |
//   centre spread | inside of the right gate]: two flaps of about a quarter each fold in to meet
//   over a centre twice as wide, each flap narrower than half the centre by the inset so that the
//   two close without buckling.
class FoldGeometry
{
public:
    enum Kind { EqualThirds, RollFold, ZFold, GateFold };
    static constexpr int KindCount = 4;

    // What a panel is in the folded brochure: for the folded preview and for labels on the
    // canvas.
    enum PanelRole {
        Cover,
        Back,
        Flap,
        InsideOfCover,
        InsideMiddle,
        InsideOfFlap,
        ReverseFirst,
        ReverseSecond,
        CoverLeftHalf,
        CoverRightHalf,
        InsideOfLeftGate,
        CentreSpread,
        InsideOfRightGate
    };

    // How the paper a brochure is folded from is described when the inset is offered for it.
    enum Stock { TextWeight, CoverWeight, Thickness };

    FoldGeometry() = default;
    FoldGeometry(Kind p_Kind, qreal p_Inset);

    // Scene units are pixels at 300 dots per inch. Two millimetres suits the papers a brochure is
    // usually folded from; a thicker card needs more.
    static constexpr qreal DefaultRollInset = 2 / 25.4 * 300;
    // What a gate fold's flaps give up by default: a sixteenth of an inch, for text-weight paper.
    static constexpr qreal DefaultGateInset = 300.0 / 16;
    // Fifty millimetres: beyond that no tri-fold closes, and a file saying more is not believed.
    static constexpr qreal MaxInset = 50 / 25.4 * 300;

    Kind kind() const { return m_Kind; }
    // How much narrower the folding-in panel of a roll fold is than the other two, or each flap
    // of a gate fold than half the centre, in scene units; 0 for the other kinds.
    qreal inset() const { return m_Inset; }
    // Whether the kind has an inset at all.
    static bool hasInset(Kind p_Kind) { return p_Kind == RollFold || p_Kind == GateFold; }
    static qreal defaultInset(Kind p_Kind);

    // The inset a print shop folds p_Kind with on p_Paper (the upright sheet in scene units):
    // 1/16 in for text-weight paper, 1/8 in for cover weight, and in between (or beyond) along
    // the line through those two for a paper p_ThicknessMm thick (0.1 mm and 0.25 mm). A roll
    // fold on A4 text weight is folded 100/100/97 mm, which is 3 mm; on Letter 1/16 in
    // (3.6875/3.6875/3.625 in).
    static qreal suggestedInset(Kind p_Kind, const QSizeF &p_Paper, Stock p_Stock,
                                double p_ThicknessMm = 0);

    // The value FOLD takes in a project file, empty for equal thirds (which writes none); and
    // the kind a FOLD value names, equal thirds for any value not known.
    static QString fileName(Kind p_Kind);
    static Kind kindOfFileName(const QString &p_Name);

    // The two folds across the long side of p_Sheet (the face's sheet rectangle in scene units),
    // as positions along it: x for a landscape sheet, y for a portrait one. Equal thirds fall on
    // whole units, truncated, as the editor has always drawn them (a sheet read from a file can
    // be larger than int holds); the other kinds fold where they measure, so that both faces'
    // folds meet exactly on the paper.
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
    // What each of the face's three panels is, in the order of panels().
    std::array<PanelRole, 3> roles(SideType p_Side) const;
    // The role in plain English (translated in the context "FoldGeometry").
    static QString roleName(PanelRole p_Role);

    bool operator==(const FoldGeometry &p_Other) const;
    bool operator!=(const FoldGeometry &p_Other) const { return !(*this == p_Other); }

private:
    Kind m_Kind = EqualThirds;
    qreal m_Inset = 0;
};
