#pragma once
// An item of every registered kind, for the tests that run each kind through one table
// (tst_itemkinds, tst_foldedpreview): a new kind adds its branch to both functions here.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "documentitem.h"
#include "pixmapitem.h"
#include "shapeitem.h"

#include <QGraphicsItem>
#include <QPixmap>

// The item of the kind that element p_Element stands for, at (300, 200) on the face shown.
inline DocumentItem *addItemOf(BrochureScene &p_Scene, const QString &p_Element)
{
    QGraphicsItem *item = nullptr;
    if (p_Element == QLatin1String("TEXT")) {
        item = p_Scene.addText(QStringLiteral("Some words"));
    } else if (p_Element == QLatin1String("IMAGE")) {
        QPixmap pixmap(120, 90);
        pixmap.fill(Qt::darkCyan);
        item = p_Scene.addImage(pixmap);
    } else if (p_Element == QLatin1String("SHAPE")) {
        item = p_Scene.addShape(ShapeItem::Ellipse);
    }
    if (item)
        item->setPos(300, 200);
    return DocumentItem::of(item);
}

// Changes something of the kind's own that the project text holds.
inline void changeOwnFields(DocumentItem *p_Item)
{
    if (auto *text = qgraphicsitem_cast<BrochureTextItem *>(p_Item->graphicsItem())) {
        text->setPlainText(QStringLiteral("Other words"));
        text->setFrameWidth(250);
    } else if (auto *picture = qgraphicsitem_cast<PixmapItem *>(p_Item->graphicsItem())) {
        picture->cropInPlace(QRect(10, 10, 40, 30));
    } else if (auto *shape = qgraphicsitem_cast<ShapeItem *>(p_Item->graphicsItem())) {
        shape->setSize(QSizeF(77, 55));
        shape->setFillColor(Qt::red);
    }
}
