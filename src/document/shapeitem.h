#pragma once
#include "documentitem.h"
#include "itemkind.h"
#include "resizehandles.h"
#include "shapestyle.h"

#include <QGraphicsItem>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <optional>

class SizerItem;

// A rectangle (with rounded corners if asked), an ellipse or a straight line on one face of the
// brochure: a coloured band behind a heading, a divider, a frame. Its geometry is a box, the
// position its top-left corner and a size that leaves the stroke out (a horizontal line's box has
// no height); the stroke is centred on the outline. It is painted with QPainter's own shapes, so
// PDF and SVG exports keep it as vector paths. While selected it shows the same eight handles as a
// picture.
class ShapeItem : public QObject, public QGraphicsItem, public DocumentItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum { Type = UserType + 3 };
    static const ItemKind DocumentKind;
    enum Kind { Rectangle, Ellipse, Line };
    // The largest side and corner radius, and the widest stroke, a shape can have: a sheet is far
    // smaller, and a file that claims more gets these.
    static constexpr double MaxSide = 100000;
    static constexpr double MaxStrokeWidth = 1000;

    explicit ShapeItem(Kind p_Kind, QGraphicsItem *p_Parent = nullptr);

    int type() const override { return Type; }
    QGraphicsItem *graphicsItem() override { return this; }
    const ItemKind &itemKind() const override { return DocumentKind; }
    // The box: a shape's bounding rectangle has room for its stroke and the mouse around it.
    QRectF outline() const override { return QRectF(scenePos(), m_Size); }
    // A shape's bounding rectangle has room for picking up a thin line; the ink is less.
    QRectF inkRect() const override { return drawnSceneRect(); }
    bool handleDragEdges(SizerItem *p_Sizer, const QPointF &p_Travel,
                         Qt::KeyboardModifiers p_Modifiers, QVector<qreal> *p_Xs,
                         QVector<qreal> *p_Ys) const override
    {
        return draggedEdges(p_Sizer, p_Travel, p_Modifiers, p_Xs, p_Ys);
    }
    void writeXml(QXmlStreamWriter &p_Writer,
                  QList<const DocumentItem *> *p_Deferred) const override;
    std::shared_ptr<const ItemSnapshot> snapshot() const override;
    void restore(const ItemSnapshot &p_Snapshot) override;
    QVector<QColor> colors() const override { return { fillColor(), strokeColor() }; }
    QString rowLabel() const override;
    QIcon rowIcon() const override;
    QString describe() const override;
    QJsonObject infoJson() const override;
    static DocumentItem *readXml(ItemReading &p_Reading);

    Kind kind() const { return m_Kind; }
    // The words the project file uses: "rectangle", "ellipse", "line".
    static QString kindName(Kind p_Kind);
    static std::optional<Kind> kindFromName(const QString &p_Name);
    // The kind drawn small, for buttons and list rows, at sizes up to 64 pixels.
    static QIcon kindIcon(Kind p_Kind);
    // The box: from the position, this size; the stroke lies half outside it.
    QSizeF size() const { return m_Size; }
    ShapeStyle style() const { return m_Style; }
    QColor fillColor() const { return m_Style.m_Fill; }
    QColor strokeColor() const { return m_Style.m_Stroke; }
    double strokeWidth() const { return m_Style.m_StrokeWidth; }
    ShapeStyle::Dash dash() const { return m_Style.m_Dash; }
    double cornerRadius() const { return m_Style.m_Radius; }
    bool isRising() const { return m_Style.m_Rising; }
    SizerItem *sizer(int p_Index) const { return m_Handles.at(p_Index); }
    // Where the edges that handle p_Sizer drags end when the mouse has travelled p_Travel (scene
    // units) since the press with p_Modifiers held, in scene coordinates: the snapping aims these
    // at its lines. An axis the handle does not drive is left empty, as is the side that a
    // proportional corner drag only lets follow. False outside a handle drag.
    bool draggedEdges(SizerItem *p_Sizer, const QPointF &p_Travel,
                      Qt::KeyboardModifiers p_Modifiers, QVector<qreal> *p_Xs,
                      QVector<qreal> *p_Ys) const;
    // Where ink lands, in scene coordinates: the box with the stroke around it.
    QRectF drawnSceneRect() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
               QWidget *p_Widget) override;

public slots:
    // Sizes are kept between 0 and MaxSide, a size that is no number counts as 0.
    void setSize(const QSizeF &p_Size);
    void setWidth(double p_Width);
    void setHeight(double p_Height);
    void setStyle(const ShapeStyle &p_Style);
    void setFillColor(const QColor &p_Color);
    void setStrokeColor(const QColor &p_Color);
    void setStrokeWidth(double p_Width);
    void setDash(ShapeStyle::Dash p_Dash);
    void setCornerRadius(double p_Radius);
    void setRising(bool p_Rising);
    void setX(double p_Value);
    void setY(double p_Value);
    void setScaleLocked(bool p_Value) override;
    void setItemVisible(bool p_Value) override;
    // Qt's show() through any pointer does the same: itemChange keeps an item the user hid hidden.
    void show();
    void setItemName(QString p_Value) override;
    void resizeBySizer(SizerItem *p_Sizer);
    void sizerClicked(SizerItem *p_Sizer);
    void sizerReleased(SizerItem *p_Sizer);

signals:
    void itemSeleced(QGraphicsItem *p_Item);
    void itemDeseleced(QGraphicsItem *p_Item);
    void itemMoved(QGraphicsItem *p_Item);
    void itemResized(QGraphicsItem *p_Item);
    // Something a saved project holds has changed; the scene marks the document modified.
    void itemModified(QGraphicsItem *p_Item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event) override;
    QVariant itemChange(GraphicsItemChange p_Change, const QVariant &p_Value) override;

private:
    QRectF box() const { return QRectF(QPointF(0, 0), m_Size); }
    QPen pen() const;
    QPainterPath boxPath() const;
    // The box a drag of handle p_Id by p_Travel gives, and whether a line then rises.
    QRectF draggedBox(int p_Id, const QPointF &p_Travel, bool p_KeepProportions,
                      bool *p_Rising) const;
    void changeStyle(const ShapeStyle &p_Style);

    Kind m_Kind;
    QSizeF m_Size;
    ShapeStyle m_Style;
    ResizeHandles m_Handles;
    // The box (parent coordinates) and the dragged handle's position at the press, and whether the
    // line rose then; a drag is measured from these.
    bool m_Dragging = false;
    QRectF m_DragStartBox;
    QPointF m_DragHandleStart;
    bool m_DragStartRising = false;
};
