#include "pixmapitem.h"
#include "sizeritem.h"

#include <QBuffer>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QtGlobal>

PixmapItem::PixmapItem(QGraphicsItem *p_Parent, QPixmap p_Pixmap)
    : QObject(nullptr)
    , QGraphicsPixmapItem(p_Parent)
    , m_FileName(QStringLiteral("from_pixmap"))
    , m_Pressed(false)
    , m_SizerPressPos(0, 0)
    , m_PressSize(-1, -1)
    , m_OriginalPixmap(p_Pixmap)
    , m_ScaleLocked(true)
    , m_ItemVisible(true)
{
    setPixmap(m_OriginalPixmap);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemSendsScenePositionChanges, true);
    setFlag(ItemSendsGeometryChanges, true);

    for (SizerItem *&sizer : m_Sizers)
        sizer = new SizerItem(this);
    static const Qt::CursorShape cursors[SizerCount]
        = { Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
            Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor };
    for (int i = 0; i < SizerCount; ++i)
        m_Sizers[i]->setCursor(QCursor(cursors[i]));

    for (SizerItem *sizer : m_Sizers)
        connect(sizer, &SizerItem::moved, this, &PixmapItem::resizeBySizer);
    for (SizerItem *sizer : m_Sizers)
        connect(sizer, &SizerItem::clicked, this, &PixmapItem::sizerClicked);
    for (SizerItem *sizer : m_Sizers)
        connect(sizer, &SizerItem::released, this, &PixmapItem::sizerReleased);

    setVisibleSizers(false);
    placeSizers();
}

QByteArray PixmapItem::sourcePng() const
{
    if (m_SourcePng.isEmpty() && !m_OriginalPixmap.isNull()) {
        QBuffer buffer(&m_SourcePng);
        buffer.open(QIODevice::WriteOnly);
        m_OriginalPixmap.save(&buffer, "PNG");
    }
    return m_SourcePng;
}

void PixmapItem::setSourcePng(const QByteArray &p_Png)
{
    m_SourcePng = p_Png;
}

void PixmapItem::showScaled(const QPixmap &p_Pixmap)
{
    const QSizeF before = boundingRect().size();
    prepareGeometryChange();
    setPixmap(p_Pixmap);
    placeSizers();
    if (boundingRect().size() != before) {
        emit itemResized(this);
        emit itemModified(this);
    }
}

void PixmapItem::scaleToWidth(int p_Width)
{
    if (p_Width == 0)
        return;
    showScaled(m_OriginalPixmap.scaledToWidth(p_Width - 1, Qt::SmoothTransformation));
}

void PixmapItem::scaleToHeight(int p_Height)
{
    if (p_Height == 0)
        return;
    showScaled(m_OriginalPixmap.scaledToHeight(p_Height - 1, Qt::SmoothTransformation));
}

void PixmapItem::scaleToSize(int p_Width, int p_Height)
{
    if (p_Width == 0 || p_Height == 0)
        return;
    showScaled(m_OriginalPixmap.scaled(p_Width - 1, p_Height - 1, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation));
}

void PixmapItem::setX(double p_Value)
{
    prepareGeometryChange();
    QGraphicsItem::setX(p_Value);
}

void PixmapItem::setY(double p_Value)
{
    prepareGeometryChange();
    QGraphicsItem::setY(p_Value);
}

void PixmapItem::setScaleLocked(bool p_Value)
{
    if (m_ScaleLocked == p_Value)
        return;
    m_ScaleLocked = p_Value;
    emit itemModified(this);
}

void PixmapItem::placeSizers()
{
    const qreal w = boundingRect().width();
    const qreal h = boundingRect().height();
    m_Sizers[TopLeft]->setPos(-2, -2);
    m_Sizers[Top]->setPos(w * 0.5 - 2, -2);
    m_Sizers[TopRight]->setPos(w - 2, -2);
    m_Sizers[Left]->setPos(-2, h * 0.5 - 2);
    m_Sizers[Right]->setPos(w - 2, h * 0.5 - 2);
    m_Sizers[BottomLeft]->setPos(-2, h - 2);
    m_Sizers[Bottom]->setPos(w * 0.5 - 2, h - 2);
    m_Sizers[BottomRight]->setPos(w - 2, h - 2);
}

int PixmapItem::sizerId(SizerItem *p_Sizer) const
{
    for (int i = 0; i < SizerCount; ++i)
        if (m_Sizers[i] == p_Sizer)
            return i;
    return -1;
}

void PixmapItem::resizeBySizer(SizerItem *p_Sizer)
{
    const int id = sizerId(p_Sizer);
    if (id < 0)
        return;
    const qreal sx = p_Sizer->pos().x();
    const qreal sy = p_Sizer->pos().y();
    const qreal dx = m_SizerPressPos.x() - sx;
    const qreal dy = m_SizerPressPos.y() - sy;
    const QSizeF current = boundingRect().size();

    // The handles on the top and left edges move the item, so they measure each step from the
    // previous one; the others measure from the item's own corner and need no reference.
    if (id != Right && id != Bottom && id != BottomRight) {
        m_SizerPressPos = QPointF(sx, sy);
        m_PressSize = current;
    }
    const qreal W = m_PressSize.width();
    const qreal H = m_PressSize.height();
    // Sizes are truncated toward zero, as the int conversion does.
    auto toInt = [](qreal p_Value) { return static_cast<int>(p_Value); };

    switch (id) {
    case TopLeft:
        if (m_ScaleLocked) {
            if (qAbs(sx) > qAbs(sy)) {
                scaleToWidth(toInt(W + dx));
                moveBy(-dx, 0);
            } else {
                scaleToHeight(toInt(H + dy));
                moveBy(0, -dy);
            }
        } else {
            scaleToSize(toInt(W + dx), toInt(H + dy));
            moveBy(-dx, -dy);
        }
        break;
    case Top:
        if (m_ScaleLocked)
            scaleToHeight(toInt(H + dy));
        else
            scaleToSize(toInt(W), toInt(H + dy));
        moveBy(0, -dy);
        break;
    case TopRight:
        if (m_ScaleLocked) {
            if (qAbs(sx) > qAbs(sy)) {
                scaleToWidth(toInt(W - dx));
            } else {
                scaleToHeight(toInt(H + dy));
                moveBy(0, -dy);
            }
        } else {
            scaleToSize(toInt(W - dx), toInt(H + dy));
            moveBy(0, -dy);
        }
        break;
    case Left:
        if (m_ScaleLocked)
            scaleToWidth(toInt(W + dx));
        else
            scaleToSize(toInt(W + dx), toInt(H));
        moveBy(-dx, 0);
        break;
    case Right:
        if (m_ScaleLocked)
            scaleToWidth(toInt(sx + 2));
        else
            scaleToSize(toInt(sx), toInt(current.height()));
        break;
    case BottomLeft:
        if (m_ScaleLocked) {
            if (qAbs(sx) > qAbs(sy)) {
                scaleToWidth(toInt(W + dx));
                moveBy(-dx, 0);
            } else {
                scaleToHeight(toInt(H - dy));
            }
        } else {
            scaleToSize(toInt(W + dx), toInt(H - dy));
            moveBy(-dx, 0);
        }
        break;
    case Bottom:
        if (m_ScaleLocked)
            scaleToHeight(toInt(sy + 2));
        else
            scaleToSize(toInt(current.width()), toInt(sy));
        break;
    case BottomRight:
        if (m_ScaleLocked) {
            if (sx > sy)
                scaleToWidth(toInt(sx + 2));
            else
                scaleToHeight(toInt(sy + 2));
        } else {
            scaleToSize(toInt(sx), toInt(sy));
        }
        break;
    }
}

void PixmapItem::sizerClicked(SizerItem *p_Sizer)
{
    m_SizerPressPos = p_Sizer->pos();
    m_PressSize = boundingRect().size();
    setFlag(ItemIsMovable, false);
}

void PixmapItem::sizerReleased(SizerItem *p_Sizer)
{
    Q_UNUSED(p_Sizer)
    m_SizerPressPos = QPointF(0, 0);
    setFlag(ItemIsMovable, true);
}

void PixmapItem::setVisibleSizers(bool p_Visible)
{
    for (SizerItem *sizer : m_Sizers)
        sizer->setVisible(p_Visible);
}

void PixmapItem::setVisibleSizers()
{
    setVisibleSizers(true);
}

void PixmapItem::setItemVisible(bool p_Value)
{
    const bool changed = m_ItemVisible != p_Value;
    m_ItemVisible = p_Value;
    if (!p_Value && isVisible())
        setVisible(false);
    if (changed)
        emit itemModified(this);
}

void PixmapItem::setFileName(QString p_Value)
{
    if (m_FileName == p_Value)
        return;
    m_FileName = p_Value;
    emit itemModified(this);
}

void PixmapItem::show()
{
    if (m_ItemVisible)
        setVisible(true);
}

void PixmapItem::setItemName(QString p_Value)
{
    if (m_ItemName == p_Value)
        return;
    m_ItemName = p_Value;
    emit itemModified(this);
}

void PixmapItem::setOriginalPixmap(QPixmap p_Value)
{
    m_OriginalPixmap = p_Value;
    m_SourcePng.clear();
    emit itemModified(this);
}

void PixmapItem::mousePressEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsItem::mousePressEvent(p_Event);
    m_Pressed = true;
}

void PixmapItem::mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsItem::mouseMoveEvent(p_Event);
}

void PixmapItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsItem::mouseReleaseEvent(p_Event);
    m_Pressed = false;
}

QVariant PixmapItem::itemChange(GraphicsItemChange p_Change, const QVariant &p_Value)
{
    switch (p_Change) {
    case ItemSelectedHasChanged: {
        if (p_Value == QVariant(true))
            emit itemSeleced(this);
        else
            emit itemDeseleced(this);
        const bool selected = p_Value.toBool();
        setVisibleSizers(selected);
        for (SizerItem *sizer : m_Sizers)
            sizer->setFlag(ItemIsMovable, selected);
        break;
    }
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
