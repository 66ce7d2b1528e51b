// Editing commands on the selection that reorder or move whole items: the stacking order within a
// face and moving by a step.
#include "brochurescene.h"

#include <QGraphicsItem>
#include <QSet>

#include <utility>

QList<QGraphicsItem *> BrochureScene::shownItems() const
{
    return m_Side == Inside ? m_InsideItems : m_OutsideItems;
}

void BrochureScene::stackInFaceOrder()
{
    // Z-values of whole numbers from 1 up: the sheet keeps 0 and stays below everything, and an
    // item added later (placeOnShownFace) goes above the items of its face.
    for (const QList<QGraphicsItem *> *face : { &m_InsideItems, &m_OutsideItems })
        for (int i = 0; i < face->size(); ++i)
            face->at(i)->setZValue(i + 1);
}

bool BrochureScene::restackSelected(StackMove p_Move)
{
    QList<QGraphicsItem *> &face = m_Side == Inside ? m_InsideItems : m_OutsideItems;
    const QSet<QGraphicsItem *> selected(m_SelectedItems.cbegin(), m_SelectedItems.cend());
    const QList<QGraphicsItem *> before = face;
    switch (p_Move) {
    case ToFront:
    case ToBack: {
        // The selected items keep their order among themselves, and so do the others.
        QList<QGraphicsItem *> chosen;
        QList<QGraphicsItem *> others;
        for (QGraphicsItem *item : qAsConst(face))
            (selected.contains(item) ? chosen : others).append(item);
        face = p_Move == ToFront ? others + chosen : chosen + others;
        break;
    }
    case Forward:
        // From the top down, so that a run of selected items moves past the one item above it as a
        // whole instead of leapfrogging within itself.
        for (int i = face.size() - 2; i >= 0; --i)
            if (selected.contains(face.at(i)) && !selected.contains(face.at(i + 1)))
                face.swapItemsAt(i, i + 1);
        break;
    case Backward:
        for (int i = 1; i < face.size(); ++i)
            if (selected.contains(face.at(i)) && !selected.contains(face.at(i - 1)))
                face.swapItemsAt(i, i - 1);
        break;
    }
    if (face == before)
        return false;
    stackInFaceOrder();
    setModyfied();
    emit itemsRestacked();
    return true;
}

bool BrochureScene::moveSelectedBy(const QPointF &p_Delta)
{
    if (m_SelectedItems.isEmpty())
        return false;
    const QList<QGraphicsItem *> selected = m_SelectedItems;
    for (QGraphicsItem *item : selected)
        item->moveBy(p_Delta.x(), p_Delta.y());
    return true;
}
