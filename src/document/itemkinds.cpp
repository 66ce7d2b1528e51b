// The registry of item kinds: the one list a new kind joins (docs/FILE-FORMAT.md).
#include "itemkind.h"

#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "shapeitem.h"

const QVector<const ItemKind *> &ItemKind::all()
{
    static const QVector<const ItemKind *> Kinds {
        &BrochureTextItem::DocumentKind,
        &PixmapItem::DocumentKind,
        &ShapeItem::DocumentKind,
    };
    return Kinds;
}

const ItemKind *ItemKind::ofElement(const QString &p_Element)
{
    for (const ItemKind *kind : all())
        if (kind->m_Element == p_Element)
            return kind;
    return nullptr;
}
