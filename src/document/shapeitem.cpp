#include "shapeitem.h"
#include "receiverrecord.h"
#include "sizeritem.h"

#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QtGlobal>

#include <cmath>

namespace {

// How wide a band around a thin line or an unfilled outline still picks the shape up: about
// 1.3 mm, a few screen pixels at the zooms that show a whole sheet.
constexpr qreal HitWidth = 16;

double bounded(double p_Value, double p_Most)
{
    return std::isfinite(p_Value) ? qBound(0.0, p_Value, p_Most) : 0.0;
}

// The file keeps colours as #rrggbb or "none", so a colour is opaque or none at all; kept so, a
// shape reads back exactly as it was saved.
QColor fileColor(const QColor &p_Color)
{
    if (!p_Color.isValid() || p_Color.alpha() == 0)
        return QColor(Qt::transparent);
    QColor color = p_Color.toRgb();
    color.setAlpha(255);
    return color;
}

Qt::PenStyle penStyle(ShapeStyle::Dash p_Dash)
{
    switch (p_Dash) {
    case ShapeStyle::Dashed:
        return Qt::DashLine;
    case ShapeStyle::Dotted:
        return Qt::DotLine;
    case ShapeStyle::DashDotted:
        return Qt::DashDotLine;
    case ShapeStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

} // namespace

ShapeItem::ShapeItem(Kind p_Kind, QGraphicsItem *p_Parent)
    : QObject(nullptr)
    , QGraphicsItem(p_Parent)
    , m_Kind(p_Kind)
    , m_Handles(this)
{
    // A new shape is seen at once on a white sheet: a light band with a thin frame, or a line.
    switch (m_Kind) {
    case Rectangle:
        m_Size = QSizeF(600, 400);
        m_Style.m_Fill = QColor(QStringLiteral("lightsteelblue"));
        break;
    case Ellipse:
        m_Size = QSizeF(500, 500);
        m_Style.m_Fill = QColor(QStringLiteral("lightsteelblue"));
        break;
    case Line:
        m_Size = QSizeF(800, 0);
        m_Style.m_StrokeWidth = 8;
        break;
    }
    makeReceiverRecord(this);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemSendsScenePositionChanges, true);
    setFlag(ItemSendsGeometryChanges, true);
    for (SizerItem *sizer : m_Handles) {
        connect(sizer, &SizerItem::moved, this, &ShapeItem::resizeBySizer);
        connect(sizer, &SizerItem::clicked, this, &ShapeItem::sizerClicked);
        connect(sizer, &SizerItem::released, this, &ShapeItem::sizerReleased);
        // A drag that ends without a release (the handle hidden while held) ends all the same.
        connect(sizer, &SizerItem::grabEnded, this, &ShapeItem::sizerReleased);
    }
    m_Handles.setVisible(false);
    m_Handles.place(box());
}

QString ShapeItem::kindName(Kind p_Kind)
{
    switch (p_Kind) {
    case Ellipse:
        return QStringLiteral("ellipse");
    case Line:
        return QStringLiteral("line");
    case Rectangle:
        break;
    }
    return QStringLiteral("rectangle");
}

std::optional<ShapeItem::Kind> ShapeItem::kindFromName(const QString &p_Name)
{
    for (Kind kind : { Rectangle, Ellipse, Line })
        if (p_Name == kindName(kind))
            return kind;
    return std::nullopt;
}

QPen ShapeItem::pen() const
{
    if (m_Style.m_Stroke.alpha() == 0 || m_Style.m_StrokeWidth <= 0)
        return QPen(Qt::NoPen);
    // A line ends where its box ends; a frame's corners are sharp.
    return QPen(m_Style.m_Stroke, m_Style.m_StrokeWidth, penStyle(m_Style.m_Dash),
                m_Kind == Line ? Qt::FlatCap : Qt::SquareCap, Qt::MiterJoin);
}

QPainterPath ShapeItem::outline() const
{
    QPainterPath path;
    const QRectF rect = box();
    switch (m_Kind) {
    case Rectangle: {
        const qreal radius = qMin(m_Style.m_Radius, qMin(rect.width(), rect.height()) / 2);
        if (radius > 0)
            path.addRoundedRect(rect, radius, radius);
        else
            path.addRect(rect);
        break;
    }
    case Ellipse:
        path.addEllipse(rect);
        break;
    case Line:
        path.moveTo(m_Style.m_Rising ? rect.bottomLeft() : rect.topLeft());
        path.lineTo(m_Style.m_Rising ? rect.topRight() : rect.bottomRight());
        break;
    }
    return path;
}

QRectF ShapeItem::drawnSceneRect() const
{
    const qreal half = pen().style() == Qt::NoPen ? 0 : m_Style.m_StrokeWidth / 2;
    return mapRectToScene(box().adjusted(-half, -half, half, half));
}

QRectF ShapeItem::boundingRect() const
{
    // A mitred corner reaches up to a whole stroke width beyond the outline.
    const qreal grow = qMax(m_Style.m_StrokeWidth, HitWidth / 2) + 1;
    return box().adjusted(-grow, -grow, grow, grow);
}

QPainterPath ShapeItem::shape() const
{
    const QPainterPath path = outline();
    const bool stroked = pen().style() != Qt::NoPen;
    const bool filled = m_Kind != Line && m_Style.m_Fill.alpha() != 0;
    QPainterPathStroker stroker;
    stroker.setWidth(qMax(stroked ? m_Style.m_StrokeWidth : 0.0, HitWidth));
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath hit = stroker.createStroke(path);
    hit.setFillRule(Qt::WindingFill);
    // A shape with neither fill nor stroke is still found where it lies.
    if (filled || (!stroked && m_Kind != Line))
        hit.addPath(path);
    return hit;
}

void ShapeItem::paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
                      QWidget *p_Widget)
{
    Q_UNUSED(p_Widget)
    p_Painter->save();
    p_Painter->setPen(pen());
    const bool filled = m_Kind != Line && m_Style.m_Fill.alpha() != 0;
    p_Painter->setBrush(filled ? QBrush(m_Style.m_Fill) : QBrush(Qt::NoBrush));
    const QRectF rect = box();
    switch (m_Kind) {
    case Rectangle: {
        const qreal radius = qMin(m_Style.m_Radius, qMin(rect.width(), rect.height()) / 2);
        if (radius > 0)
            p_Painter->drawRoundedRect(rect, radius, radius);
        else
            p_Painter->drawRect(rect);
        break;
    }
    case Ellipse:
        p_Painter->drawEllipse(rect);
        break;
    case Line:
        p_Painter->drawLine(m_Style.m_Rising ? QLineF(rect.bottomLeft(), rect.topRight())
                                             : QLineF(rect.topLeft(), rect.bottomRight()));
        break;
    }
    // The box of a selected shape, as Qt marks a selected picture: a line or an unfilled shape
    // has little else to show where its handles belong. Exports deselect first.
    if (p_Option && (p_Option->state & QStyle::State_Selected)) {
        p_Painter->setBrush(Qt::NoBrush);
        p_Painter->setPen(QPen(Qt::white, 0));
        p_Painter->drawRect(rect);
        p_Painter->setPen(QPen(Qt::black, 0, Qt::DashLine));
        p_Painter->drawRect(rect);
    }
    p_Painter->restore();
}

void ShapeItem::setSize(const QSizeF &p_Size)
{
    const QSizeF size(bounded(p_Size.width(), MaxSide), bounded(p_Size.height(), MaxSide));
    if (size == m_Size)
        return;
    prepareGeometryChange();
    m_Size = size;
    m_Handles.place(box());
    emit itemResized(this);
    emit itemModified(this);
}

void ShapeItem::setWidth(double p_Width)
{
    setSize(QSizeF(p_Width, m_Size.height()));
}

void ShapeItem::setHeight(double p_Height)
{
    setSize(QSizeF(m_Size.width(), p_Height));
}

void ShapeItem::changeStyle(const ShapeStyle &p_Style)
{
    ShapeStyle style = p_Style;
    style.m_Fill = fileColor(style.m_Fill);
    style.m_Stroke = fileColor(style.m_Stroke);
    style.m_StrokeWidth = bounded(style.m_StrokeWidth, MaxStrokeWidth);
    style.m_Radius = bounded(style.m_Radius, MaxSide);
    if (style.m_Dash < ShapeStyle::Solid || style.m_Dash > ShapeStyle::DashDotted)
        style.m_Dash = ShapeStyle::Solid;
    if (style == m_Style)
        return;
    // The stroke's width and the line's direction change what the item covers.
    prepareGeometryChange();
    m_Style = style;
    update();
    emit itemModified(this);
}

void ShapeItem::setStyle(const ShapeStyle &p_Style)
{
    changeStyle(p_Style);
}

void ShapeItem::setFillColor(const QColor &p_Color)
{
    ShapeStyle style = m_Style;
    style.m_Fill = p_Color;
    changeStyle(style);
}

void ShapeItem::setStrokeColor(const QColor &p_Color)
{
    ShapeStyle style = m_Style;
    style.m_Stroke = p_Color;
    changeStyle(style);
}

void ShapeItem::setStrokeWidth(double p_Width)
{
    ShapeStyle style = m_Style;
    style.m_StrokeWidth = p_Width;
    changeStyle(style);
}

void ShapeItem::setDash(ShapeStyle::Dash p_Dash)
{
    ShapeStyle style = m_Style;
    style.m_Dash = p_Dash;
    changeStyle(style);
}

void ShapeItem::setCornerRadius(double p_Radius)
{
    ShapeStyle style = m_Style;
    style.m_Radius = p_Radius;
    changeStyle(style);
}

void ShapeItem::setRising(bool p_Rising)
{
    ShapeStyle style = m_Style;
    style.m_Rising = p_Rising;
    changeStyle(style);
}

void ShapeItem::setX(double p_Value)
{
    QGraphicsItem::setX(p_Value);
}

void ShapeItem::setY(double p_Value)
{
    QGraphicsItem::setY(p_Value);
}

void ShapeItem::setScaleLocked(bool p_Value)
{
    if (m_ScaleLocked == p_Value)
        return;
    m_ScaleLocked = p_Value;
    emit itemModified(this);
}

void ShapeItem::setItemVisible(bool p_Value)
{
    const bool changed = m_ItemVisible != p_Value;
    m_ItemVisible = p_Value;
    if (!p_Value && isVisible())
        setVisible(false);
    if (changed)
        emit itemModified(this);
}

void ShapeItem::show()
{
    if (m_ItemVisible)
        setVisible(true);
}

void ShapeItem::setItemName(QString p_Value)
{
    if (m_ItemName == p_Value)
        return;
    m_ItemName = p_Value;
    emit itemModified(this);
}

void ShapeItem::sizerClicked(SizerItem *p_Sizer)
{
    m_Dragging = true;
    m_DragStartBox = QRectF(pos(), m_Size);
    m_DragHandleStart = p_Sizer->pos();
    m_DragStartRising = m_Style.m_Rising;
    setFlag(ItemIsMovable, false);
}

void ShapeItem::sizerReleased(SizerItem *p_Sizer)
{
    Q_UNUSED(p_Sizer)
    m_Dragging = false;
    setFlag(ItemIsMovable, true);
}

// The whole drag is measured from the press, so no step's rounding adds up. Without proportions
// the dragged edges follow the pointer and the others stay; pushed past the opposite edge the box
// turns over, and a line with it. With proportions the side that leads follows the pointer, the
// other side keeps the ratio, and the opposite side or corner stays; a line's box without height
// (or width) keeps none, so Shift keeps a horizontal (or vertical) line straight.
QRectF ShapeItem::draggedBox(int p_Id, const QPointF &p_Travel, bool p_KeepProportions,
                             bool *p_Rising) const
{
    const QRectF start = m_DragStartBox;
    *p_Rising = m_DragStartRising;
    if (p_KeepProportions) {
        const QSizeF wanted = ResizeHandles::draggedSize(start, p_Id, p_Travel);
        QSizeF size;
        if (start.height() <= 0) {
            size = QSizeF(qMax(0.0, wanted.width()), 0);
        } else if (start.width() <= 0) {
            size = QSizeF(0, qMax(0.0, wanted.height()));
        } else {
            const qreal ratio = start.height() / start.width();
            // Pushed past the opposite side, the shape keeps a unit rather than vanishing.
            if (ResizeHandles::followsWidth(start, p_Id, wanted)) {
                const qreal width = qMax(1.0, wanted.width());
                size = QSizeF(width, width * ratio);
            } else {
                const qreal height = qMax(1.0, wanted.height());
                size = QSizeF(height / ratio, height);
            }
        }
        return QRectF(ResizeHandles::anchoredPos(start, p_Id, size), size);
    }
    qreal left = start.left();
    qreal right = start.right();
    qreal top = start.top();
    qreal bottom = start.bottom();
    if (ResizeHandles::movesLeft(p_Id))
        left += p_Travel.x();
    if (ResizeHandles::movesRight(p_Id))
        right += p_Travel.x();
    if (ResizeHandles::movesTop(p_Id))
        top += p_Travel.y();
    if (ResizeHandles::movesBottom(p_Id))
        bottom += p_Travel.y();
    if (m_Kind == Line && (left > right) != (top > bottom))
        *p_Rising = !*p_Rising;
    return QRectF(QPointF(qMin(left, right), qMin(top, bottom)),
                  QPointF(qMax(left, right), qMax(top, bottom)));
}

bool ShapeItem::draggedEdges(SizerItem *p_Sizer, const QPointF &p_Travel,
                             Qt::KeyboardModifiers p_Modifiers, QVector<qreal> *p_Xs,
                             QVector<qreal> *p_Ys) const
{
    p_Xs->clear();
    p_Ys->clear();
    const int id = m_Handles.idOf(p_Sizer);
    if (id < 0 || !m_Dragging)
        return false;
    const QRectF start = m_DragStartBox;
    bool alongX = ResizeHandles::movesLeft(id) || ResizeHandles::movesRight(id);
    bool alongY = ResizeHandles::movesTop(id) || ResizeHandles::movesBottom(id);
    const bool keep = m_ScaleLocked || (p_Modifiers & Qt::ShiftModifier);
    if (keep && alongX && alongY && start.width() > 0 && start.height() > 0) {
        // The side draggedBox() lets follow the pointer; the other only keeps the ratio.
        alongX = ResizeHandles::followsWidth(start, id,
                                             ResizeHandles::draggedSize(start, id, p_Travel));
        alongY = !alongX;
    }
    // Every dragged edge follows the pointer, also past the opposite one.
    if (alongX)
        p_Xs->append((ResizeHandles::movesLeft(id) ? start.left() : start.right()) + p_Travel.x());
    if (alongY)
        p_Ys->append((ResizeHandles::movesTop(id) ? start.top() : start.bottom()) + p_Travel.y());
    ResizeHandles::edgesToScene(this, p_Xs, p_Ys);
    return true;
}

void ShapeItem::resizeBySizer(SizerItem *p_Sizer)
{
    const int id = m_Handles.idOf(p_Sizer);
    if (id < 0)
        return;
    // A step made without a press starts from where the handle rests on the outline.
    if (!m_Dragging) {
        m_DragStartBox = QRectF(pos(), m_Size);
        m_DragHandleStart = m_Handles.at(id)->pos();
        m_DragStartRising = m_Style.m_Rising;
    }
    const bool keep = m_ScaleLocked || (p_Sizer->modifiers() & Qt::ShiftModifier);
    bool rising = m_Style.m_Rising;
    const QRectF box = draggedBox(id, p_Sizer->pos() - m_DragHandleStart, keep, &rising);
    setPos(box.topLeft());
    setSize(box.size());
    setRising(rising);
    // The handles follow the outline even when the size did not change (a line turned over).
    m_Handles.place(this->box());
}

void ShapeItem::mousePressEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsItem::mousePressEvent(p_Event);
    m_Pressed = true;
}

void ShapeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsItem::mouseReleaseEvent(p_Event);
    m_Pressed = false;
}

QVariant ShapeItem::itemChange(GraphicsItemChange p_Change, const QVariant &p_Value)
{
    switch (p_Change) {
    case ItemSelectedHasChanged:
        if (p_Value.toBool())
            emit itemSeleced(this);
        else
            emit itemDeseleced(this);
        m_Handles.setActive(p_Value.toBool());
        break;
    case ItemScenePositionHasChanged:
        emit itemMoved(this);
        break;
    case ItemPositionHasChanged:
    case ItemOpacityHasChanged:
        emit itemModified(this);
        break;
    default:
        break;
    }
    return p_Value;
}
