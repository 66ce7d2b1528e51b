// Aligning and distributing the selected items: each command moves whole items and is one step.
#include "brochureitem.h"
#include "brochurescene.h"
#include "scenechange.h"

#include <QGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {
// A move of less than this is rounding, not a move.
const qreal s_NoMove = 1e-9;

// Shifts the item along one axis only. A shift of s_NoMove or less is dropped, so an item already
// in place gets no moveBy call at all.
void moveTo(QGraphicsItem *p_Item, Qt::Orientation p_Axis, qreal p_By)
{
    if (std::abs(p_By) <= s_NoMove)
        return;
    if (p_Axis == Qt::Horizontal)
        p_Item->moveBy(p_By, 0);
    else
        p_Item->moveBy(0, p_By);
}
}

// Every item moves along one axis only. A single item is aligned within the panel that holds its
// centre, and several items within the bounds of them all.
bool BrochureScene::alignSelected(Alignment p_Alignment)
{
    const QList<QGraphicsItem *> items = m_SelectedItems;
    if (items.isEmpty())
        return false;
    QRectF bounds;
    if (items.size() == 1) {
        // A single item aligns to the panel its centre lies on.
        const QRectF sheet = m_Sheet->rect();
        // With an empty sheet there are no panels to align to, so the command ends here without
        // moving anything or making a step.
        if (sheet.isEmpty())
            return false;
        const SideType side = static_cast<SideType>(m_Side);
        const Qt::Orientation orientation = m_Sheet->orientation();
        const QPointF centre = outlineOf(items.first()).center();
        // panelAt gives the index of the panel holding the centre, and that panel's rectangle from
        // panels() becomes the bounds.
        bounds = m_Folds.panels(sheet, orientation,
                                side)[m_Folds.panelAt(sheet, orientation, side, centre)];
    } else {
        for (const QGraphicsItem *item : items)
            bounds |= outlineOf(item);
    }
    // These names are picked by the Alignment value, so they must stay in the same order as the
    // enum.
    static const char *const names[] = {
        QT_TR_NOOP("Align left edges"),       QT_TR_NOOP("Align horizontal centers"),
        QT_TR_NOOP("Align right edges"),      QT_TR_NOOP("Align top edges"),
        QT_TR_NOOP("Align vertical centers"), QT_TR_NOOP("Align bottom edges"),
    };
    // The change is opened only after the early returns, so a command that cannot run leaves no
    // step. Every move below falls within this one step.
    const SceneChange change(this, tr(names[p_Alignment]));
    bool moved = false;
    for (QGraphicsItem *item : items) {
        const QRectF outline = outlineOf(item);
        // Relies on the enum order: AlignLeft, AlignHCenter and AlignRight come first and are the
        // horizontal alignments.
        const bool horizontal = p_Alignment <= AlignRight;
        qreal by = 0;
        switch (p_Alignment) {
        // For example, with bounds.left() at 100 and the item's left at 130, by is -30.
        case AlignLeft:
            by = bounds.left() - outline.left();
            break;
        case AlignHCenter:
            by = bounds.center().x() - outline.center().x();
            break;
        case AlignRight:
            by = bounds.right() - outline.right();
            break;
        case AlignTop:
            by = bounds.top() - outline.top();
            break;
        case AlignVCenter:
            by = bounds.center().y() - outline.center().y();
            break;
        case AlignBottom:
            by = bounds.bottom() - outline.bottom();
            break;
        }
        // True as soon as any item moves by more than s_NoMove.
        moved = moved || std::abs(by) > s_NoMove;
        moveTo(item, horizontal ? Qt::Horizontal : Qt::Vertical, by);
    }
    return moved;
}

bool BrochureScene::distributeSelected(Qt::Orientation p_Orientation)
{
    QList<QGraphicsItem *> items = m_SelectedItems;
    // With two items or fewer there are no inner items to space out.
    if (items.size() < 3)
        return false;
    const bool horizontal = p_Orientation == Qt::Horizontal;
    const auto start = [horizontal](const QRectF &p_Outline) {
        return horizontal ? p_Outline.left() : p_Outline.top();
    };
    const auto length = [horizontal](const QRectF &p_Outline) {
        return horizontal ? p_Outline.width() : p_Outline.height();
    };
    const auto middle = [horizontal](const QRectF &p_Outline) {
        return horizontal ? p_Outline.center().x() : p_Outline.center().y();
    };
    // In the order they stand along the axis; items standing level keep the order of selecting.
    std::stable_sort(items.begin(), items.end(),
                     [&middle](const QGraphicsItem *p_A, const QGraphicsItem *p_B) {
                         return middle(outlineOf(p_A)) < middle(outlineOf(p_B));
                     });
    const QRectF first = outlineOf(items.first());
    const QRectF last = outlineOf(items.last());
    qreal lengths = 0;
    for (const QGraphicsItem *item : qAsConst(items))
        lengths += length(outlineOf(item));
    // The first and the last stay; the room between their outer edges is shared out evenly.
    const qreal gap = (start(last) + length(last) - start(first) - lengths) / (items.size() - 1);
    const SceneChange change(
        this, horizontal ? tr("Distribute horizontally") : tr("Distribute vertically"));
    bool moved = false;
    // Where the second item must start. For example, take a first item at 0 of length 10, a middle
    // one of 20 and a last one at 90 of length 10. The gap is (100 - 40) / 2 = 30, so the middle
    // item starts at 40 and ends at 60, 30 before the last. When the items are longer than the
    // room between the outer edges, the gap is negative and they overlap evenly.
    qreal next = start(first) + length(first) + gap;
    // Only the inner items move; the first and the last stay where they are.
    for (int i = 1; i < items.size() - 1; ++i) {
        const QRectF outline = outlineOf(items.at(i));
        const qreal by = next - start(outline);
        moved = moved || std::abs(by) > s_NoMove;
        moveTo(items.at(i), p_Orientation, by);
        // The next item starts after this item's own length plus the gap.
        next += length(outline) + gap;
    }
    return moved;
}
