/*
 * Gives every item kind its shared behaviour: finding our items among a scene's Qt items, the
 * outline and ink rectangles in scene coordinates, the name, scale-lock and visibility flags, and
 * the project attributes every kind reads and writes. The change helpers report whether a value
 * differed, so that each kind's slot can emit its own signal. The user's visibility flag is kept
 * apart from Qt's: hiding is applied here, and filteredVisibility turns away any attempt to show
 * an item the user hid.
 */
#include "documentitem.h"

#include "itemreading.h"
#include "projectnumber.h"

#include <QGraphicsItem>
#include <QXmlStreamWriter>

namespace {

// A boolean as the project text holds it: "1" for true, "0" for false.
QString flag(bool p_Value)
{
    return QString::number(static_cast<int>(p_Value));
}

} // namespace

// A null item, and any item whose type() is not above UserType, gives null without reaching the
// dynamic_cast.
DocumentItem *DocumentItem::of(QGraphicsItem *p_Item)
{
    // The one cast from Qt's items to ours; the kinds' own type() values make it cheap for the
    // sheet and the handles too.
    return p_Item && p_Item->type() > QGraphicsItem::UserType ? dynamic_cast<DocumentItem *>(p_Item)
                                                              : nullptr;
}

// Delegates to the non-const overload and hands the result back as const.
const DocumentItem *DocumentItem::of(const QGraphicsItem *p_Item)
{
    return of(const_cast<QGraphicsItem *>(p_Item));
}

// Reads the user's flag, not Qt's isVisible(), so an item the user shows counts as shown even
// while Qt has it hidden.
bool DocumentItem::isShownByUser(const QGraphicsItem *p_Item)
{
    const DocumentItem *item = of(p_Item);
    return !item || item->isItemVisible();
}

// Only the size comes from the bounding rectangle. An item at scene position (100, 50) with a 200
// by 100 bounding rectangle gets the outline (100, 50, 200, 100), wherever that rectangle itself
// begins.
QRectF DocumentItem::outline() const
{
    // A picture's bounding rectangle starts half a unit before its position; the outline the
    // position boxes and the handles speak of starts at the position.
    const QGraphicsItem *item = graphicsItem();
    return QRectF(item->scenePos(), item->sceneBoundingRect().size());
}

// By default the whole scene bounding rectangle, including anything that reaches beyond the
// outline.
QRectF DocumentItem::inkRect() const
{
    return graphicsItem()->sceneBoundingRect();
}

// Without handles, no edges are reported and p_Xs and p_Ys are left as they are.
bool DocumentItem::handleDragEdges(SizerItem *, const QPointF &, Qt::KeyboardModifiers,
                                   QVector<qreal> *, QVector<qreal> *) const
{
    return false;
}

// A kind that defers no binary data has none to give.
QByteArray DocumentItem::embeddedData() const
{
    return QByteArray();
}

// Nothing of its own; the checks every item gets still apply.
QVector<ItemFinding> DocumentItem::preflightFindings(const ItemCheckContext &) const
{
    return {};
}

// False for an unchanged name, so the kind's slot emits nothing.
bool DocumentItem::changeItemName(const QString &p_Value)
{
    if (m_ItemName == p_Value)
        return false;
    m_ItemName = p_Value;
    return true;
}

// The same rule as changeItemName, for the scale lock.
bool DocumentItem::changeScaleLocked(bool p_Value)
{
    if (m_ScaleLocked == p_Value)
        return false;
    m_ScaleLocked = p_Value;
    return true;
}

// The flag is stored even when unchanged, and the Qt item is hidden whenever p_Value is false and
// it is showing. So a repeated false returns false, yet still hides an item that Qt had shown
// again.
bool DocumentItem::changeItemVisible(bool p_Value)
{
    const bool changed = m_ItemVisible != p_Value;
    m_ItemVisible = p_Value;
    QGraphicsItem *item = graphicsItem();
    if (!p_Value && item->isVisible())
        item->setVisible(false);
    return changed;
}

// Only a request to show is changed: true becomes false while m_ItemVisible is false. A request to
// hide always passes.
QVariant DocumentItem::filteredVisibility(const QVariant &p_Value) const
{
    return p_Value.toBool() && !m_ItemVisible ? QVariant(false) : p_Value;
}

// The position is written from scenePos(), and every number goes through projectNumber.
void DocumentItem::writePlacement(QXmlStreamWriter &p_Writer, const QSizeF &p_Size) const
{
    const QGraphicsItem *item = graphicsItem();
    p_Writer.writeAttribute(QStringLiteral("X_POS"), projectNumber(item->scenePos().x()));
    p_Writer.writeAttribute(QStringLiteral("Y_POS"), projectNumber(item->scenePos().y()));
    p_Writer.writeAttribute(QStringLiteral("WIDTH"), projectNumber(p_Size.width()));
    p_Writer.writeAttribute(QStringLiteral("HEIGHT"), projectNumber(p_Size.height()));
    p_Writer.writeAttribute(QStringLiteral("OPACITY"), projectNumber(item->opacity()));
    p_Writer.writeAttribute(QStringLiteral("LOCKEDSCALE"), flag(m_ScaleLocked));
}

void DocumentItem::writeVisibleAndName(QXmlStreamWriter &p_Writer) const
{
    p_Writer.writeAttribute(QStringLiteral("VISIBLE"), flag(m_ItemVisible));
    p_Writer.writeAttribute(QStringLiteral("NAME"), m_ItemName);
}

// Goes through the kind's slots, so the kind reports each value it reads.
void DocumentItem::readVisibleAndName(const ItemReading &p_Reading)
{
    setItemVisible(p_Reading.flag(QLatin1String("VISIBLE")));
    setItemName(p_Reading.text(QLatin1String("NAME")));
}

// Qt's setOpacity bounds the value read to 0..1.
void DocumentItem::readPlacement(const ItemReading &p_Reading)
{
    QGraphicsItem *item = graphicsItem();
    item->setPos(p_Reading.position());
    setScaleLocked(p_Reading.flag(QLatin1String("LOCKEDSCALE")));
    item->setOpacity(p_Reading.number(QLatin1String("OPACITY")));
}
