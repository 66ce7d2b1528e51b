#pragma once
#include <QColor>
#include <QFont>
#include <QGraphicsTextItem>
#include <QString>

// A block of text on one face of the brochure: dragged with the mouse, edited in place after a
// double click, scaled uniformly. The scene, not the item, knows which face it is on.
class BrochureTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit BrochureTextItem(QString p_Text, QGraphicsItem *p_Parent = nullptr);

    QString itemName() const { return m_ItemName; }
    bool isScaleLocked() const { return m_ScaleLocked; }
    bool isItemVisible() const { return m_ItemVisible; }
    bool isPressed() const { return m_Pressed; }
    // The text is being typed in (a double-click started it).
    bool isEditing() const { return textInteractionFlags() & Qt::TextEditable; }
    // Ends typing in the text; the item stays selected and movable.
    void stopEditing();

    // QGraphicsTextItem's own setters change nothing Qt reports, so these shadow them to report the
    // change to the document; every caller holds a BrochureTextItem pointer.
    void setFont(const QFont &p_Font);
    void setDefaultTextColor(const QColor &p_Color);

public slots:
    void scaleToWidth(double p_Width);
    void scaleToHeight(double p_Height);
    void scaleToSize(double p_Width, double p_Height);
    void setX(double p_Value);
    void setY(double p_Value);
    void setScaleLocked(bool p_Value);
    void setItemVisible(bool p_Value);
    void show();
    void setItemName(QString p_Value);
    void setColor(QColor p_Color);

signals:
    void itemSeleced(QGraphicsItem *p_Item);
    void itemDeseleced(QGraphicsItem *p_Item);
    void itemMoved(QGraphicsItem *p_Item);
    // The displayed size changed: the text was laid out anew (font, typing) or scaled.
    void itemResized(QGraphicsItem *p_Item);
    // Something a saved project holds has changed; the scene marks the document modified.
    void itemModified(QGraphicsItem *p_Item);
    // Typing in the text began (a double-click) or ended: helpers that only serve the typing, such
    // as the spelling marks, come and go with it.
    void editingChanged(bool p_Editing);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *p_Event) override;
    QVariant itemChange(GraphicsItemChange p_Change, const QVariant &p_Value) override;

private:
    void setUniformScale(double p_Scale);

    bool m_ScaleLocked;
    bool m_ItemVisible;
    bool m_Pressed;
    QString m_ItemName;
};
