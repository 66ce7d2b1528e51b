#include "brochuretextitem.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QtGlobal>

BrochureTextItem::BrochureTextItem(QString p_Text, QGraphicsItem *p_Parent)
    : QGraphicsTextItem(p_Parent)
{
    setPlainText(p_Text.isEmpty() ? QStringLiteral("New Text Item") : p_Text);
    m_ScaleLocked = true;
    m_Pressed = false;
    QFont f = font();
    f.setPixelSize(96);
    f.setFamily(QStringLiteral("Calibri"));
    QGraphicsTextItem::setFont(f);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemSendsScenePositionChanges, true);
    setFlag(ItemSendsGeometryChanges, true);
    m_ItemVisible = true;

    // Typing in place and setPlainText both reach the document; nothing else changes its content.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { emit itemModified(this); });
    // A new font, bold letters or typing change the size of the laid-out text.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { emit itemResized(this); });
}

void BrochureTextItem::setFont(const QFont &p_Font)
{
    if (font() == p_Font)
        return;
    QGraphicsTextItem::setFont(p_Font);
    emit itemModified(this);
}

void BrochureTextItem::setDefaultTextColor(const QColor &p_Color)
{
    if (defaultTextColor() == p_Color)
        return;
    QGraphicsTextItem::setDefaultTextColor(p_Color);
    emit itemModified(this);
}

void BrochureTextItem::setUniformScale(double p_Scale)
{
    resetTransform();
    setScale(p_Scale);
}

void BrochureTextItem::scaleToWidth(double p_Width)
{
    setUniformScale(p_Width / boundingRect().width());
}

void BrochureTextItem::scaleToHeight(double p_Height)
{
    setUniformScale(p_Height / boundingRect().height());
}

// Text is only ever scaled uniformly (the project file keeps one scale), so the text is fitted
// inside the given box: the smaller of the two factors wins and the other side falls short.
void BrochureTextItem::scaleToSize(double p_Width, double p_Height)
{
    if (p_Width <= 0 || p_Height <= 0)
        return;
    const QRectF natural = boundingRect();
    setUniformScale(qMin(p_Width / natural.width(), p_Height / natural.height()));
}

void BrochureTextItem::setX(double p_Value)
{
    QGraphicsItem::setX(p_Value);
}

void BrochureTextItem::setY(double p_Value)
{
    QGraphicsItem::setY(p_Value);
}

void BrochureTextItem::setScaleLocked(bool p_Value)
{
    if (m_ScaleLocked == p_Value)
        return;
    m_ScaleLocked = p_Value;
    emit itemModified(this);
}

void BrochureTextItem::setItemVisible(bool p_Value)
{
    const bool changed = m_ItemVisible != p_Value;
    m_ItemVisible = p_Value;
    if (!p_Value && isVisible())
        setVisible(false);
    if (changed)
        emit itemModified(this);
}

void BrochureTextItem::show()
{
    if (m_ItemVisible)
        setVisible(true);
}

void BrochureTextItem::setItemName(QString p_Value)
{
    if (m_ItemName == p_Value)
        return;
    m_ItemName = p_Value;
    emit itemModified(this);
}

void BrochureTextItem::setColor(QColor p_Color)
{
    setDefaultTextColor(p_Color);
}

void BrochureTextItem::mousePressEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsTextItem::mousePressEvent(p_Event);
    m_Pressed = true;
}

void BrochureTextItem::mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsTextItem::mouseMoveEvent(p_Event);
}

void BrochureTextItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsTextItem::mouseReleaseEvent(p_Event);
    m_Pressed = false;
}

void BrochureTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *p_Event)
{
    Q_UNUSED(p_Event)
    const bool wasEditing = isEditing();
    setFlag(ItemIsMovable, false);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setFocus(Qt::OtherFocusReason);
    setCursor(QCursor(Qt::IBeamCursor));
    if (!wasEditing)
        emit editingChanged(true);
}

void BrochureTextItem::stopEditing()
{
    const bool wasEditing = isEditing();
    setFlag(ItemIsMovable, true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    unsetCursor();
    // Keys go to the view's commands again, not to a text that no longer takes them.
    if (hasFocus())
        clearFocus();
    if (wasEditing)
        emit editingChanged(false);
}

QVariant BrochureTextItem::itemChange(GraphicsItemChange p_Change, const QVariant &p_Value)
{
    switch (p_Change) {
    case ItemSelectedHasChanged:
        if (p_Value == QVariant(true)) {
            emit itemSeleced(this);
        } else {
            emit itemDeseleced(this);
            stopEditing();
        }
        break;
    case ItemPositionHasChanged:
        emit itemMoved(this);
        emit itemModified(this);
        break;
    case ItemOpacityHasChanged:
        emit itemModified(this);
        break;
    case ItemScaleHasChanged:
    case ItemTransformHasChanged:
        emit itemResized(this);
        emit itemModified(this);
        break;
    default:
        break;
    }
    return p_Value;
}
