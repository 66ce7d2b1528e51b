#pragma once
#include "cmykswatch.h"
#include "foldgeometry.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

class ItemSnapshot;
class QGraphicsItem;

// Keeps an item alive while a step of the history may still bring it back. The last holder
// deletes the item, unless it is on the sheet again: the scene owns it then.
using ItemHandle = std::shared_ptr<QGraphicsItem>;

// What a save writes of one item, as values that share their data with the item (a picture's
// pixels and PNG bytes are never copied): what every kind has here, and the kind's own fields in
// its snapshot (DocumentItem::snapshot()).
struct ItemState
{
    // The kinds of difference between two states of an item, for naming a step.
    enum Aspect {
        Position = 0x1,
        Size = 0x2,
        Opacity = 0x4,
        Lock = 0x8,
        Visibility = 0x10,
        Name = 0x20,
        Font = 0x40,
        Color = 0x80,
        Text = 0x100,
        Picture = 0x200,
        Crop = 0x400,
        Frame = 0x800,
        Formatting = 0x1000,
        Look = 0x2000 // a shape's fill and stroke
    };

    ItemHandle m_Item;
    QPointF m_Pos;
    double m_Opacity = 1;
    bool m_ScaleLocked = true;
    bool m_Visible = true;
    QString m_Name;
    std::shared_ptr<const ItemSnapshot> m_Own; // null for an item of no kind

    static ItemState of(const ItemHandle &p_Item);
    // Gives the item this state; only what differs is touched.
    void applyTo(QGraphicsItem *p_Item) const;
    // The aspects in which p_Other differs from this state; 0 when a save writes the same.
    int differences(const ItemState &p_Other) const;
};

// The document as a save writes it: the paper, each face's orientation, sheet colour and items in
// their order, and the state of every item. A step of the history holds two partial ones: only the
// items it touched, the faces only when they changed, the sheet only when it changed.
struct SceneState
{
    int m_Paper = -1;
    Qt::Orientation m_Orientation[2] = { Qt::Horizontal, Qt::Horizontal }; // by SideType
    QColor m_SheetColor[2];
    std::optional<double> m_BleedMm;
    // The layout aids a document keeps: where it folds, its safe margin, each face's guides.
    FoldGeometry m_Folds;
    std::optional<double> m_SafeMargin;
    QList<qreal> m_Guides[2][2]; // by SideType, then guides at an x, guides at a y
    QVector<CmykSwatch> m_Palette;
    QVector<QGraphicsItem *> m_Faces[2]; // by SideType, in the order a save writes them
    QHash<QGraphicsItem *, ItemState> m_Items;

    bool sameSheet(const SceneState &p_Other) const;
    bool sameGuides(const SceneState &p_Other, int p_Side) const;
    // Copies the sheet's part of p_From: paper, bleed, layout aids, palette, orientations and
    // colours.
    void takeSheetOf(const SceneState &p_From);
    bool sameFaces(const SceneState &p_Other) const;
    bool contains(QGraphicsItem *p_Item) const;
};
