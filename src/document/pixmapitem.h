#pragma once
#include <QByteArray>
#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QString>

class SizerItem;

// A picture on one face of the brochure. It keeps the picture it was made from, unscaled, and
// always displays a copy scaled from that original, so resizing never degrades it. While selected
// it shows eight handles that resize it.
class PixmapItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    PixmapItem(QGraphicsItem *p_Parent, QPixmap p_Pixmap);

    QString fileName() const { return m_FileName; }
    QString itemName() const { return m_ItemName; }
    QPixmap originalPixmap() const { return m_OriginalPixmap; }
    bool isScaleLocked() const { return m_ScaleLocked; }
    bool isItemVisible() const { return m_ItemVisible; }
    bool isPressed() const { return m_Pressed; }
    SizerItem *sizer(int p_Index) const { return m_Sizers[p_Index]; }

    // PNG bytes of the unscaled original, so that saving never re-encodes a picture it read. Bytes
    // handed in by setSourcePng are kept as they are; otherwise the original is encoded once, on
    // the first request, and the result kept until the original changes.
    QByteArray sourcePng() const;
    void setSourcePng(const QByteArray &p_Png);

    enum SizerId {
        TopLeft,
        Top,
        TopRight,
        Left,
        Right,
        BottomLeft,
        Bottom,
        BottomRight,
        SizerCount
    };

public slots:
    void scaleToWidth(int p_Width);
    void scaleToHeight(int p_Height);
    void scaleToSize(int p_Width, int p_Height);
    void setX(double p_Value);
    void setY(double p_Value);
    void setScaleLocked(bool p_Value);
    void placeSizers();
    void resizeBySizer(SizerItem *p_Sizer);
    void sizerClicked(SizerItem *p_Sizer);
    void sizerReleased(SizerItem *p_Sizer);
    void setVisibleSizers(bool p_Visible);
    void setVisibleSizers();
    void setItemVisible(bool p_Value);
    void setFileName(QString p_Value);
    void show();
    void setItemName(QString p_Value);
    void setOriginalPixmap(QPixmap p_Value);

signals:
    void itemSeleced(QGraphicsItem *p_Item);
    void itemDeseleced(QGraphicsItem *p_Item);
    void itemMoved(QGraphicsItem *p_Item);
    // The displayed size changed (a scaling call or a handle drag step).
    void itemResized(QGraphicsItem *p_Item);
    // Something a saved project holds has changed; the scene marks the document modified.
    void itemModified(QGraphicsItem *p_Item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event) override;
    QVariant itemChange(GraphicsItemChange p_Change, const QVariant &p_Value) override;

private:
    void showScaled(const QPixmap &p_Pixmap);
    int sizerId(SizerItem *p_Sizer) const;

    QString m_FileName;
    QString m_ItemName;
    bool m_Pressed;
    QPointF m_SizerPressPos;
    QSizeF m_PressSize;
    QPixmap m_OriginalPixmap;
    mutable QByteArray m_SourcePng;
    bool m_ScaleLocked;
    bool m_ItemVisible;
    SizerItem *m_Sizers[SizerCount];
};
