#pragma once
#include "sizerids.h"

#include <QColor>
#include <QIcon>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>

class ItemKind;
class ItemReading;
class ItemSnapshot;
class QGraphicsItem;
class QXmlStreamWriter;
class SizerItem;

// What a document item tells the preflight beyond what every item is checked for: findings of its
// own (a picture's resolution, a text's missing font), in the words the preflight uses.
struct ItemFinding
{
    bool m_Warning = true;
    QString m_Kind; // the fixed word for scripts, as PreflightFinding::m_Kind
    QString m_Message;
};

// What the preflight knows when it asks an item for its own findings.
struct ItemCheckContext
{
    QString m_Where; // how the findings name the item ("Text \"Welcome\"")
    QString m_Face; // "inside" or "outside", translated
    QRectF m_Trim; // the sheet as it is cut; empty without a paper
    double m_DotsPerInch = 300; // scene units per inch
    double m_LowPpi = 150; // below this a picture's resolution is a warning
    double m_GoodPpi = 300; // below this, information
};

// Every kind of item a brochure's faces hold (text, picture, shape, and every kind to come) is one
// of these, beside its Qt base: the scene, the project reader and writer, the history, the
// command-line tool, the preflight, the folded preview and the snapping ask the item, and never
// tell the kinds apart themselves. A kind is registered once, in itemkinds.cpp; see "Adding a new
// item kind" in docs/FILE-FORMAT.md.
class DocumentItem : public SizerIds
{
public:
    virtual ~DocumentItem() = default;

    // The document item an item of the scene is, or null (the sheet, a handle, a crop ghost).
    static DocumentItem *of(QGraphicsItem *p_Item);
    static const DocumentItem *of(const QGraphicsItem *p_Item);
    // Whether the user lets p_Item show: its own flag for a document item, true for any other.
    static bool isShownByUser(const QGraphicsItem *p_Item);

    // The Qt item this is: the same object.
    virtual QGraphicsItem *graphicsItem() = 0;
    const QGraphicsItem *graphicsItem() const
    {
        return const_cast<DocumentItem *>(this)->graphicsItem();
    }
    // The kind, as registered (element name, type, reader).
    virtual const ItemKind &itemKind() const = 0;

    QString itemName() const { return m_ItemName; }
    bool isItemVisible() const { return m_ItemVisible; }
    bool isScaleLocked() const { return m_ScaleLocked; }
    bool isPressed() const { return m_Pressed; }
    // Slots of each kind, so that they report the change with the kind's own signal.
    virtual void setItemName(QString p_Value) = 0;
    virtual void setItemVisible(bool p_Value) = 0;
    virtual void setScaleLocked(bool p_Value) = 0;

    // Being typed in: edits of it belong to the one step of the typing, and the view gives it
    // every key.
    virtual bool isEditing() const { return false; }
    // In crop mode: Escape and Return end it rather than reaching the window's shortcuts.
    virtual bool isCropping() const { return false; }

    // The rectangle, in scene coordinates, that snapping, align and distribute move and that the
    // position boxes show: from the position, the item's size.
    virtual QRectF outline() const;
    // Where ink lands, in scene coordinates: what the preflight checks against folds and trim.
    virtual QRectF inkRect() const;
    // Where the edges that handle p_Sizer drags end when the mouse has travelled p_Travel since
    // the press, in scene coordinates (see PixmapItem::draggedEdges); false for a kind without
    // handles, or outside a drag.
    virtual bool handleDragEdges(SizerItem *p_Sizer, const QPointF &p_Travel,
                                 Qt::KeyboardModifiers p_Modifiers, QVector<qreal> *p_Xs,
                                 QVector<qreal> *p_Ys) const;

    // The item's element of the project text. With p_Deferred, data that the file embeds as
    // binary (a picture's PNG bytes) is left out, the item is appended, and embeddedData() gives
    // the bytes; without it the data is written in place.
    virtual void writeXml(QXmlStreamWriter &p_Writer,
                          QList<const DocumentItem *> *p_Deferred) const = 0;
    virtual QByteArray embeddedData() const;

    // Undo: this kind's own fields (not name, visibility, lock, position and opacity, which
    // ItemState keeps for every kind), and giving them back; only what differs is touched.
    virtual std::shared_ptr<const ItemSnapshot> snapshot() const = 0;
    virtual void restore(const ItemSnapshot &p_Snapshot) = 0;

    // The object list's row: the kind's word ("Text", "Picture", "Shape") and icon, null for the
    // list's own.
    virtual QString rowLabel() const = 0;
    virtual QIcon rowIcon() const { return QIcon(); }
    // The colours it paints with that the user chose, for the colour boxes' document swatches.
    virtual QVector<QColor> colors() const { return {}; }
    // What other programs get of the item as plain text when it is copied; nothing for a kind
    // that has no text.
    virtual std::optional<QString> clipboardText() const { return std::nullopt; }
    // How a report names the item: by its name, else by what it shows.
    virtual QString describe() const = 0;
    // plexafold-cli info: the item as the loaded document holds it.
    virtual QJsonObject infoJson() const = 0;
    // The preflight: whether folds and the safe margin matter (text and shapes: they move when
    // the sheet is folded a little off; a picture may run across on purpose), and the findings of
    // its own, in the order they are reported.
    virtual bool keepsClearOfFolds() const { return true; }
    virtual QVector<ItemFinding> preflightFindings(const ItemCheckContext &p_Context) const;

protected:
    // The shared halves of the kinds' slots: true when something changed, which the kind then
    // reports.
    bool changeItemName(const QString &p_Value);
    bool changeScaleLocked(bool p_Value);
    // Hides the item when p_Value is false; showing is left to the scene (showIfItemVisible).
    bool changeItemVisible(bool p_Value);
    // For the kinds' itemChange(ItemVisibleChange): Qt's show() or setVisible(true), through any
    // pointer, leaves an item the user hid hidden.
    QVariant filteredVisibility(const QVariant &p_Value) const;
    // The attributes every kind writes with the same names and encodings: X_POS, Y_POS, WIDTH,
    // HEIGHT (p_Size), OPACITY and LOCKEDSCALE; then, after what the kind puts between, VISIBLE and
    // NAME.
    void writePlacement(QXmlStreamWriter &p_Writer, const QSizeF &p_Size) const;
    void writeVisibleAndName(QXmlStreamWriter &p_Writer) const;
    // Reads VISIBLE and NAME, and X_POS, Y_POS, LOCKEDSCALE and OPACITY (not the size, which each
    // kind reads its own way).
    void readVisibleAndName(const ItemReading &p_Reading);
    void readPlacement(const ItemReading &p_Reading);

    QString m_ItemName;
    bool m_ItemVisible = true;
    bool m_ScaleLocked = false;
    bool m_Pressed = false;
};
