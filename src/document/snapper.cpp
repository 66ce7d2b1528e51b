/*
 * Gathers the positions a face offers to snap to into one list of x lines and one of y lines, and
 * records the area they span. Non-finite positions are dropped as they are added. The lines must
 * all be added before snap or keyStep is asked. For each axis on its own, snap picks the smallest
 * offset within tolerance that puts a moving position on a line, then returns the lines that are
 * hit, drawn across that area. keyStep instead ends a keyboard step on the nearest line ahead.
 */
#include "snapper.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {
// Positions this close count as the same line: the offsets are sums of a few scene coordinates.
const qreal s_Same = 1e-6;

// While nothing has been added, the extent is null, so it is replaced by p_Rect rather than united
// with it.
QRectF unitedWith(const QRectF &p_Extent, const QRectF &p_Rect)
{
    if (p_Extent.isNull())
        return p_Rect;
    return p_Extent | p_Rect;
}
}

void Snapper::addFace(const QRectF &p_Sheet, Qt::Orientation p_Orientation, SideType p_Side,
                      const FoldGeometry &p_Folds, const SnapLayout &p_Layout)
{
    // An empty sheet adds no lines and leaves the extent as it was.
    if (p_Sheet.isEmpty())
        return;
    m_Extent = unitedWith(m_Extent, p_Sheet);
    addX(p_Sheet.left());
    addX(p_Sheet.right());
    addY(p_Sheet.top());
    addY(p_Sheet.bottom());
    for (const qreal fold : p_Folds.folds(p_Sheet, p_Orientation, p_Side)) {
        // In a vertical orientation the folds run across the sheet, so each one is a y line;
        // otherwise each is an x line.
        if (p_Orientation == Qt::Vertical)
            addY(fold);
        else
            addX(fold);
    }
    const qreal margin = p_Layout.m_SafeMargin;
    for (const QRectF &panel : p_Folds.panels(p_Sheet, p_Orientation, p_Side)) {
        addX(panel.center().x());
        addY(panel.center().y());
        // A margin wider than half the panel would put its lines outside it, crossed over.
        if (margin > 0 && margin * 2 < panel.width() && margin * 2 < panel.height()) {
            const QRectF inner = panel.adjusted(margin, margin, -margin, -margin);
            addX(inner.left());
            addX(inner.right());
            addY(inner.top());
            addY(inner.bottom());
        }
    }
    for (const qreal x : p_Layout.m_GuidesX)
        addX(x);
    for (const qreal y : p_Layout.m_GuidesY)
        addY(y);
}

void Snapper::addOutline(const QRectF &p_Outline)
{
    m_Extent = unitedWith(m_Extent, p_Outline);
    for (const qreal x : outlineXs(p_Outline))
        addX(x);
    for (const qreal y : outlineYs(p_Outline))
        addY(y);
}

void Snapper::addX(qreal p_X)
{
    // Keeping NaN and infinity out means nearest, hits and keyStep only compare finite numbers.
    if (std::isfinite(p_X))
        m_Xs.append(p_X);
}

void Snapper::addY(qreal p_Y)
{
    if (std::isfinite(p_Y))
        m_Ys.append(p_Y);
}

QVector<qreal> Snapper::outlineXs(const QRectF &p_Outline)
{
    return { p_Outline.left(), p_Outline.center().x(), p_Outline.right() };
}

QVector<qreal> Snapper::outlineYs(const QRectF &p_Outline)
{
    return { p_Outline.top(), p_Outline.center().y(), p_Outline.bottom() };
}

// Example: values {10, 20}, lines {13, 18}, tolerance 5. The offsets within reach are 3 and -2, so
// -2 is returned. On a tie the first one found is kept; when nothing is within reach, the result
// is 0 and p_Found is false.
qreal Snapper::nearest(const QVector<qreal> &p_Lines, const QVector<qreal> &p_Values,
                       qreal p_Tolerance, bool *p_Found)
{
    *p_Found = false;
    qreal best = 0;
    for (const qreal value : p_Values) {
        for (const qreal line : p_Lines) {
            const qreal offset = line - value;
            if (std::abs(offset) <= p_Tolerance
                && (!*p_Found || std::abs(offset) < std::abs(best))) {
                best = offset;
                *p_Found = true;
            }
        }
    }
    return best;
}

// Lists each line that some value lies on once p_Offset is added. A line is listed only once, even
// when the list holds near-equal copies of it; break stops the search because one value is enough.
QVector<qreal> Snapper::hits(const QVector<qreal> &p_Lines, const QVector<qreal> &p_Values,
                             qreal p_Offset)
{
    QVector<qreal> found;
    for (const qreal line : p_Lines) {
        for (const qreal value : p_Values) {
            if (std::abs(value + p_Offset - line) <= s_Same) {
                const bool known = std::any_of(found.cbegin(), found.cend(), [line](qreal p_Line) {
                    return std::abs(p_Line - line) <= s_Same;
                });
                if (!known)
                    found.append(line);
                break;
            }
        }
    }
    return found;
}

Snapper::Result Snapper::snap(const QVector<qreal> &p_Xs, const QVector<qreal> &p_Ys,
                              qreal p_Tolerance) const
{
    Result result;
    // A tolerance that is negative or NaN gives a zero offset and no lines.
    if (!(p_Tolerance >= 0))
        return result;
    bool foundX = false;
    bool foundY = false;
    const qreal dx = nearest(m_Xs, p_Xs, p_Tolerance, &foundX);
    const qreal dy = nearest(m_Ys, p_Ys, p_Tolerance, &foundY);
    result.m_Offset = QPointF(dx, dy);
    // Across the sheet and every outline, and as far as the moving positions reach.
    QRectF extent = m_Extent;
    // The extent is widened to the moved positions, so a drawn line reaches the item even outside
    // the sheet. This needs both lists to be non-empty, because minmax_element of an empty list
    // gives no element.
    if (!p_Xs.isEmpty() && !p_Ys.isEmpty()) {
        const auto [left, right] = std::minmax_element(p_Xs.cbegin(), p_Xs.cend());
        const auto [top, bottom] = std::minmax_element(p_Ys.cbegin(), p_Ys.cend());
        extent = unitedWith(
            extent, QRectF(QPointF(*left + dx, *top + dy), QPointF(*right + dx, *bottom + dy)));
    }
    // Lines are drawn only on an axis that snapped; each vertical line spans the full height of
    // the extent.
    if (foundX) {
        for (const qreal x : hits(m_Xs, p_Xs, dx))
            result.m_Lines.append(QLineF(x, extent.top(), x, extent.bottom()));
    }
    if (foundY) {
        for (const qreal y : hits(m_Ys, p_Ys, dy))
            result.m_Lines.append(QLineF(extent.left(), y, extent.right(), y));
    }
    return result;
}

Snapper::Result Snapper::snapOutline(const QRectF &p_Outline, qreal p_Tolerance) const
{
    return snap(outlineXs(p_Outline), outlineYs(p_Outline), p_Tolerance);
}

qreal Snapper::keyStep(Qt::Orientation p_Axis, const QVector<qreal> &p_Values, qreal p_Step,
                       qreal p_Tolerance) const
{
    // A zero step, or a tolerance that is negative or NaN, is returned unchanged.
    if (p_Step == 0 || !(p_Tolerance >= 0))
        return p_Step;
    const QVector<qreal> &lines = p_Axis == Qt::Horizontal ? m_Xs : m_Ys;
    const qreal direction = p_Step > 0 ? 1 : -1;
    // Example: a step of +5 with tolerance 3 reaches 8. From 100, lines at 100, 102 and 109 give
    // ahead 0, 2 and 9. Only 2 counts, so the step becomes 2.
    const qreal reach = std::abs(p_Step) + p_Tolerance;
    bool found = false;
    qreal best = 0;
    for (const qreal value : p_Values) {
        for (const qreal line : lines) {
            // Only lines ahead: the one the positions rest on is left behind by the next press.
            const qreal ahead = (line - value) * direction;
            if (ahead > s_Same && ahead <= reach && (!found || ahead < best)) {
                best = ahead;
                found = true;
            }
        }
    }
    // With no line ahead within reach, the full step is taken; otherwise the distance keeps the
    // step's sign.
    return found ? best * direction : p_Step;
}
