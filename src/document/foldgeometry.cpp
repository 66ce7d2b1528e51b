/*
 * Computes where a tri-fold face's two folds fall for each fold kind, and from them the fold
 * lines, the three panel rectangles and the panel a point lies in. The panel roles and their
 * translated names depend on the kind alone. foldLines, panels and panelAt all call folds(), so
 * they always agree. The inset is kept only for roll and gate folds, and suggestedInset derives it
 * from the paper's weight or thickness. fileName and kindOfFileName map kinds to and from the FOLD
 * attribute.
 */
#include "foldgeometry.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cmath>

namespace {
// Scene units per millimetre at 300 dots per inch: about 11.81.
const qreal s_UnitsPerMm = 300 / 25.4;
// A sixteenth of an inch in scene units: 18.75.
const qreal s_Sixteenth = 300.0 / 16;
// The thicknesses of text-weight and cover-weight paper the printers' figures are for.
const double s_TextMm = 0.1;
const double s_CoverMm = 0.25;

// p_A is turned upright, short side first, and compared with p_B within one unit; p_B must already
// be upright. So 3508 by 2480 matches A4 as well as 2480 by 3508 does.
bool sameSize(const QSizeF &p_A, const QSizeF &p_B)
{
    const QSizeF upright(qMin(p_A.width(), p_A.height()), qMax(p_A.width(), p_A.height()));
    return qAbs(upright.width() - p_B.width()) < 1 && qAbs(upright.height() - p_B.height()) < 1;
}
}

// Kinds without an inset store 0, so two such geometries compare equal whatever inset was passed.
FoldGeometry::FoldGeometry(Kind p_Kind, qreal p_Inset)
    : m_Kind(p_Kind)
    , m_Inset(hasInset(p_Kind) ? p_Inset : 0)
{
}

qreal FoldGeometry::defaultInset(Kind p_Kind)
{
    switch (p_Kind) {
    case RollFold:
        return DefaultRollInset;
    case GateFold:
        return DefaultGateInset;
    case EqualThirds:
    case ZFold:
        break;
    }
    return 0;
}

qreal FoldGeometry::suggestedInset(Kind p_Kind, const QSizeF &p_Paper, Stock p_Stock,
                                   double p_ThicknessMm)
{
    if (!hasInset(p_Kind))
        return 0;
    // Thickness first picks up the cover figure, which is then replaced by p_ThicknessMm. A
    // non-finite thickness falls back to text weight, and a negative one counts as 0 mm.
    double mm = p_Stock == TextWeight ? s_TextMm : s_CoverMm;
    if (p_Stock == Thickness)
        mm = std::isfinite(p_ThicknessMm) ? qMax(0.0, p_ThicknessMm) : s_TextMm;
    // A4 folded by a print shop as a roll fold: 100/100/97 mm on text weight.
    if (p_Kind == RollFold && p_Stock == TextWeight && sameSize(p_Paper, QSizeF(2480, 3508)))
        return 3 * s_UnitsPerMm;
    // The line through (0.1 mm, 18.75) and (0.25 mm, 37.5): cover weight gives 18.75 × 2 = 37.5,
    // 0.4 mm gives 18.75 × 3 = 56.25, and 0 mm gives 18.75 × (1 − 2/3) = 6.25.
    const qreal inset = s_Sixteenth * (1 + (mm - s_TextMm) / (s_CoverMm - s_TextMm));
    // MaxInset is about 590.55 units, which the line reaches at about 4.67 mm. Any thicker paper
    // gets that.
    return qBound<qreal>(0, inset, MaxInset);
}

// Equal thirds gives an empty string, which kindOfFileName maps back to equal thirds.
QString FoldGeometry::fileName(Kind p_Kind)
{
    switch (p_Kind) {
    case RollFold:
        return QStringLiteral("roll");
    case ZFold:
        return QStringLiteral("z");
    case GateFold:
        return QStringLiteral("gate");
    case EqualThirds:
        break;
    }
    return QString();
}

FoldGeometry::Kind FoldGeometry::kindOfFileName(const QString &p_Name)
{
    // An exact, case-sensitive match, so "Roll" reads as equal thirds.
    for (Kind kind : { RollFold, ZFold, GateFold })
        if (p_Name == fileName(kind))
            return kind;
    return EqualThirds;
}

std::array<qreal, 2> FoldGeometry::folds(const QRectF &p_Sheet, Qt::Orientation p_Orientation,
                                         SideType p_Side) const
{
    const bool portrait = p_Orientation == Qt::Vertical;
    const qreal start = portrait ? p_Sheet.top() : p_Sheet.left();
    const qreal length = portrait ? p_Sheet.height() : p_Sheet.width();
    // The folds of the outside face, from its start.
    std::array<qreal, 2> outside {};
    switch (m_Kind) {
    case EqualThirds:
        // Returned before the mirroring, the same on both faces. A sheet 3508 wide folds at 1169
        // and 2338 (truncated from 1169.33 and 2338.67).
        return { start + std::trunc(length / 3), start + std::trunc(length / 3 * 2) };
    case ZFold:
        outside = { length / 3, length / 3 * 2 };
        break;
    case RollFold: {
        // The two outer panels share what the narrow one gives up. An inset beyond half the
        // sheet would leave the narrow panel less than nothing.
        const qreal inset = qBound<qreal>(0, m_Inset, length / 2);
        // Length 3508 with inset 30: narrow = 3448 / 3 = 1149.33 and wide = 1179.33, so the
        // outside face folds at 1149.33 and 2328.67.
        const qreal narrow = (length - inset * 2) / 3;
        const qreal wide = (length - narrow) / 2;
        outside = { narrow, narrow + wide };
        break;
    }
    case GateFold: {
        // Each flap is half the centre less the inset: centre = length / 2 + inset.
        const qreal inset = qBound<qreal>(0, m_Inset, length / 2);
        // Length 3508 with inset 18.75: flap = (1754 − 18.75) / 2 = 867.625, so the folds fall at
        // 867.625 and 2640.375, leaving a centre of 1772.75.
        const qreal flap = (length / 2 - inset) / 2;
        outside = { flap, length - flap };
        break;
    }
    }
    if (p_Side == Outside)
        return { start + outside[0], start + outside[1] };
    // Seen through the paper: the outside's folds mirrored, exactly, so that they meet.
    return { start + (length - outside[1]), start + (length - outside[0]) };
}

std::array<QLineF, 2> FoldGeometry::foldLines(const QRectF &p_Sheet, Qt::Orientation p_Orientation,
                                              SideType p_Side) const
{
    // Each line spans the sheet's width truncated to whole units: horizontal lines on a portrait
    // sheet, vertical ones on a landscape sheet.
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

// The outer panels reach the sheet's edges, so the three panels together cover the whole sheet.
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

// A point exactly on a fold belongs to the panel after it: with folds at 1169 and 2338, x = 1169
// gives 1.
int FoldGeometry::panelAt(const QRectF &p_Sheet, Qt::Orientation p_Orientation, SideType p_Side,
                          const QPointF &p_Point) const
{
    const std::array<qreal, 2> at = folds(p_Sheet, p_Orientation, p_Side);
    const qreal along = p_Orientation == Qt::Vertical ? p_Point.y() : p_Point.x();
    return along < at[0] ? 0 : along < at[1] ? 1 : 2;
}

// Equal thirds and roll fold share their roles, since a roll fold differs only in the panels'
// widths.
std::array<FoldGeometry::PanelRole, 3> FoldGeometry::roles(SideType p_Side) const
{
    switch (m_Kind) {
    case ZFold:
        if (p_Side == Outside)
            return { ReverseFirst, ReverseSecond, Cover };
        return { InsideOfCover, InsideMiddle, Back };
    case GateFold:
        // Folded in, the gate on the outside's left lies over the centre's right half.
        if (p_Side == Outside)
            return { CoverRightHalf, Back, CoverLeftHalf };
        return { InsideOfLeftGate, CentreSpread, InsideOfRightGate };
    case EqualThirds:
    case RollFold:
        break;
    }
    if (p_Side == Outside)
        return { Flap, Back, Cover };
    return { InsideOfCover, InsideMiddle, InsideOfFlap };
}

// The table is indexed by the enum value, so its entries must stay in PanelRole's order.
// QT_TRANSLATE_NOOP only marks the strings; the translation happens in the return line.
QString FoldGeometry::roleName(PanelRole p_Role)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("FoldGeometry", "Cover"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Back"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Flap"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Inside of the cover"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Inside middle"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Inside of the flap"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Reverse, first panel"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Reverse, second panel"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Cover, left half"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Cover, right half"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Inside of the left gate"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Centre spread"),
        QT_TRANSLATE_NOOP("FoldGeometry", "Inside of the right gate"),
    };
    return QCoreApplication::translate("FoldGeometry", names[p_Role]);
}

// The insets are compared exactly. Because the constructor zeroes the inset for inset-less kinds,
// those compare by kind alone.
bool FoldGeometry::operator==(const FoldGeometry &p_Other) const
{
    return m_Kind == p_Other.m_Kind && m_Inset == p_Other.m_Inset;
}
