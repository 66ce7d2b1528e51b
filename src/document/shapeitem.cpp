#include "shapeitem.h"
#include "brochurescene.h"
#include "itemreading.h"
#include "itemsnapshot.h"
#include "projectnumber.h"
#include "receiverrecord.h"
#include "scenestate.h"
#include "sizeritem.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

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

QPainterPath ShapeItem::boxPath() const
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
    const QPainterPath path = boxPath();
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
    if (changeScaleLocked(p_Value))
        emit itemModified(this);
}

void ShapeItem::setItemVisible(bool p_Value)
{
    if (changeItemVisible(p_Value))
        emit itemModified(this);
}

void ShapeItem::show()
{
    QGraphicsItem::show();
}

void ShapeItem::setItemName(QString p_Value)
{
    if (changeItemName(p_Value))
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
    case ItemVisibleChange:
        return filteredVisibility(p_Value);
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

// What a shape is to the document beside its drawing and handles: its project element, its undo
// snapshot, and how reports and the object list name it.

const ItemKind ShapeItem::DocumentKind { ShapeItem::Type,
                                         QStringLiteral("SHAPE"),
                                         QStringLiteral("shape"),
                                         false,
                                         QT_TRANSLATE_NOOP("SceneHistory", "Add shape"),
                                         &ShapeItem::readXml,
                                         {},
                                         nullptr };

namespace {

// A shape's fill or stroke: "none" when it has none.
QString shapeColor(const QColor &p_Color)
{
    return p_Color.alpha() == 0 ? QStringLiteral("none") : p_Color.name();
}

// A shape's fill or stroke: "none", a colour, or p_Otherwise for a value that is neither (no fill
// rather than an invented one; a black stroke, so that the shape still shows).
QColor readShapeColor(const ItemReading &p_Reading, QLatin1String p_Name, const QColor &p_Otherwise)
{
    const QString value = p_Reading.text(p_Name);
    if (value == QLatin1String("none"))
        return QColor(Qt::transparent);
    QColor color;
    color.setNamedColor(value);
    return color.isValid() ? color : p_Otherwise;
}

QPixmap kindPixmap(int p_Kind, int p_Size)
{
    QPixmap pixmap(p_Size, p_Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = p_Size / 16.0;
    painter.setPen(QPen(QColor(0x1f, 0x3b, 0x5c), 1.2 * unit));
    painter.setBrush(QColor(0xb0, 0xc4, 0xde));
    const QRectF box(2 * unit, 3.5 * unit, 12 * unit, 9 * unit);
    switch (p_Kind) {
    case ShapeItem::Rectangle:
        painter.drawRoundedRect(box, 1.5 * unit, 1.5 * unit);
        break;
    case ShapeItem::Ellipse:
        painter.drawEllipse(box);
        break;
    default:
        painter.setPen(QPen(QColor(0x1f, 0x3b, 0x5c), 1.6 * unit, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(2.5 * unit, 13.5 * unit), QPointF(13.5 * unit, 2.5 * unit));
        break;
    }
    return pixmap;
}

struct ShapeSnapshot : ItemSnapshot
{
    QSizeF m_BoxSize;
    ShapeStyle m_Style;

    int differences(const ItemSnapshot &p_Other) const override
    {
        const auto &other = static_cast<const ShapeSnapshot &>(p_Other);
        int aspects = 0;
        if (m_BoxSize != other.m_BoxSize)
            aspects |= ItemState::Size;
        if (m_Style != other.m_Style)
            aspects |= ItemState::Look;
        return aspects;
    }
};

} // namespace

QIcon ShapeItem::kindIcon(Kind p_Kind)
{
    QIcon icon;
    // Up to twice the ribbon's 32 pixels, for high-density screens.
    for (int size : { 16, 24, 32, 48, 64 })
        icon.addPixmap(kindPixmap(p_Kind, size));
    return icon;
}

void ShapeItem::writeXml(QXmlStreamWriter &p_Writer, QList<const DocumentItem *> *) const
{
    p_Writer.writeStartElement(DocumentKind.m_Element);
    p_Writer.writeAttribute(QStringLiteral("KIND"), kindName(m_Kind));
    writePlacement(p_Writer, m_Size);
    writeVisibleAndName(p_Writer);
    p_Writer.writeAttribute(QStringLiteral("FILL"), shapeColor(fillColor()));
    p_Writer.writeAttribute(QStringLiteral("STROKE"), shapeColor(strokeColor()));
    p_Writer.writeAttribute(QStringLiteral("STROKE_WIDTH"), projectNumber(strokeWidth()));
    p_Writer.writeAttribute(QStringLiteral("DASH"), ShapeStyle::dashName(dash()));
    p_Writer.writeAttribute(QStringLiteral("RADIUS"), projectNumber(cornerRadius()));
    p_Writer.writeAttribute(QStringLiteral("RISING"),
                            QString::number(static_cast<int>(isRising())));
    p_Writer.writeEndElement();
}

DocumentItem *ShapeItem::readXml(ItemReading &p_Reading)
{
    // A kind this version does not draw is passed over, as an unknown element is.
    const std::optional<Kind> kind = kindFromName(p_Reading.text(QLatin1String("KIND")));
    if (!kind)
        return nullptr;
    ShapeItem *item = p_Reading.scene().addShape(*kind);
    item->readVisibleAndName(p_Reading);
    item->readPlacement(p_Reading);
    // The item keeps sizes, widths and radii within its bounds; one that is no number or negative
    // is 0.
    item->setSize(QSizeF(p_Reading.number(QLatin1String("WIDTH")),
                         p_Reading.number(QLatin1String("HEIGHT"))));
    ShapeStyle style;
    style.m_Fill = readShapeColor(p_Reading, QLatin1String("FILL"), QColor(Qt::transparent));
    style.m_Stroke = readShapeColor(p_Reading, QLatin1String("STROKE"), QColor(Qt::black));
    style.m_StrokeWidth = p_Reading.number(QLatin1String("STROKE_WIDTH"));
    style.m_Dash = ShapeStyle::dashFromName(p_Reading.text(QLatin1String("DASH")));
    style.m_Radius = p_Reading.number(QLatin1String("RADIUS"));
    style.m_Rising = p_Reading.flag(QLatin1String("RISING"));
    item->setStyle(style);
    return item;
}

std::shared_ptr<const ItemSnapshot> ShapeItem::snapshot() const
{
    auto state = std::make_shared<ShapeSnapshot>();
    state->m_BoxSize = m_Size;
    state->m_Style = m_Style;
    return state;
}

void ShapeItem::restore(const ItemSnapshot &p_Snapshot)
{
    const auto &state = static_cast<const ShapeSnapshot &>(p_Snapshot);
    setSize(state.m_BoxSize);
    setStyle(state.m_Style);
}

QString ShapeItem::rowLabel() const
{
    return QCoreApplication::translate("ShapeItem", "Shape");
}

QIcon ShapeItem::rowIcon() const
{
    return kindIcon(m_Kind);
}

QString ShapeItem::describe() const
{
    if (!itemName().isEmpty())
        return QCoreApplication::translate("Preflight", "Shape \"%1\"").arg(itemName());
    switch (m_Kind) {
    case Rectangle:
        return QCoreApplication::translate("Preflight", "A rectangle");
    case Ellipse:
        return QCoreApplication::translate("Preflight", "An ellipse");
    case Line:
        break;
    }
    return QCoreApplication::translate("Preflight", "A line");
}

QJsonObject ShapeItem::infoJson() const
{
    return { { QStringLiteral("kind"), kindName(m_Kind) },
             { QStringLiteral("x"), scenePos().x() },
             { QStringLiteral("y"), scenePos().y() },
             { QStringLiteral("width"), m_Size.width() },
             { QStringLiteral("height"), m_Size.height() },
             { QStringLiteral("opacity"), opacity() },
             { QStringLiteral("visible"), isItemVisible() },
             { QStringLiteral("locked"), isScaleLocked() },
             { QStringLiteral("name"), itemName() },
             { QStringLiteral("fill"), shapeColor(fillColor()) },
             { QStringLiteral("stroke"), shapeColor(strokeColor()) },
             { QStringLiteral("stroke_width"), strokeWidth() },
             { QStringLiteral("dash"), ShapeStyle::dashName(dash()) },
             { QStringLiteral("radius"), cornerRadius() },
             { QStringLiteral("rising"), isRising() } };
}
