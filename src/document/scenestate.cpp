/*
 * Reads, compares and writes back what a save keeps of a document: ItemState::of captures one
 * item, differences() reports which aspects two captures disagree on, and applyTo() gives an item
 * a captured state again. SceneState splits the document into a sheet part (paper, bleed, layout
 * aids, palette, per-face orientation, colour and guides) and a faces part (each face's item
 * order). It compares the two parts apart, so each can be checked and copied on its own.
 */
#include "scenestate.h"

#include "documentitem.h"
#include "itemsnapshot.h"

#include <QGraphicsItem>

ItemState ItemState::of(const ItemHandle &p_Item)
{
    ItemState state;
    state.m_Item = p_Item;
    QGraphicsItem *item = p_Item.get();
    state.m_Pos = item->pos();
    state.m_Opacity = item->opacity();
    // An item that is no DocumentItem keeps the defaults: locked, visible, unnamed and no snapshot
    // of its own.
    if (const DocumentItem *document = DocumentItem::of(item)) {
        state.m_ScaleLocked = document->isScaleLocked();
        state.m_Visible = document->isItemVisible();
        state.m_Name = document->itemName();
        state.m_Own = document->snapshot();
    }
    return state;
}

int ItemState::differences(const ItemState &p_Other) const
{
    // Aspects are OR'd as bits; e.g. a move plus a rename gives Position | Name = 0x21.
    int aspects = 0;
    if (m_Pos != p_Other.m_Pos)
        aspects |= Position;
    if (m_Opacity != p_Other.m_Opacity)
        aspects |= Opacity;
    if (m_ScaleLocked != p_Other.m_ScaleLocked)
        aspects |= Lock;
    if (m_Visible != p_Other.m_Visible)
        aspects |= Visibility;
    if (m_Name != p_Other.m_Name)
        aspects |= Name;
    // The kind's own aspects count only when both sides have a snapshot; if either is null, that
    // part adds nothing.
    if (m_Own && p_Other.m_Own)
        aspects |= m_Own->differences(*p_Other.m_Own);
    return aspects;
}

void ItemState::applyTo(QGraphicsItem *p_Item) const
{
    if (DocumentItem *document = DocumentItem::of(p_Item)) {
        if (m_Own)
            document->restore(*m_Own);
        document->setScaleLocked(m_ScaleLocked);
        document->setItemName(m_Name);
        document->setItemVisible(m_Visible);
    }
    // Position and opacity are set for every item, DocumentItem or not.
    p_Item->setPos(m_Pos);
    p_Item->setOpacity(m_Opacity);
}

bool SceneState::sameSheet(const SceneState &p_Other) const
{
    // Compares the sheet part only; m_Faces and m_Items are not looked at.
    return m_Paper == p_Other.m_Paper && m_Orientation[0] == p_Other.m_Orientation[0]
        && m_Orientation[1] == p_Other.m_Orientation[1]
        && m_SheetColor[0] == p_Other.m_SheetColor[0] && m_SheetColor[1] == p_Other.m_SheetColor[1]
        && m_BleedMm == p_Other.m_BleedMm && m_Folds == p_Other.m_Folds
        && m_SafeMargin == p_Other.m_SafeMargin && m_Palette == p_Other.m_Palette
        && sameGuides(p_Other, 0) && sameGuides(p_Other, 1);
}

bool SceneState::sameGuides(const SceneState &p_Other, int p_Side) const
{
    return m_Guides[p_Side][0] == p_Other.m_Guides[p_Side][0]
        && m_Guides[p_Side][1] == p_Other.m_Guides[p_Side][1];
}

// Leaves m_Faces and m_Items as they are.
void SceneState::takeSheetOf(const SceneState &p_From)
{
    m_Paper = p_From.m_Paper;
    m_BleedMm = p_From.m_BleedMm;
    m_Folds = p_From.m_Folds;
    m_SafeMargin = p_From.m_SafeMargin;
    m_Palette = p_From.m_Palette;
    for (int face = 0; face < 2; ++face) {
        m_Orientation[face] = p_From.m_Orientation[face];
        m_SheetColor[face] = p_From.m_SheetColor[face];
        m_Guides[face][0] = p_From.m_Guides[face][0];
        m_Guides[face][1] = p_From.m_Guides[face][1];
    }
}

bool SceneState::sameFaces(const SceneState &p_Other) const
{
    return m_Faces[0] == p_Other.m_Faces[0] && m_Faces[1] == p_Other.m_Faces[1];
}

bool SceneState::contains(QGraphicsItem *p_Item) const
{
    // Looks only at the face lists, not at m_Items.
    return m_Faces[0].contains(p_Item) || m_Faces[1].contains(p_Item);
}
