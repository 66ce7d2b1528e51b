#pragma once
#include <QGraphicsItem>
#include <QImage>
#include <QRectF>

// While a picture is being cropped, the whole of its original, faint, behind the part the frame
// shows: the user sees what the handles can still bring back and where the frame lies on it. A
// child of the picture, drawn below it; it takes no mouse buttons, so the picture and the items
// under it get them as before.
class CropGhostItem : public QGraphicsItem
{
public:
    explicit CropGhostItem(QGraphicsItem *p_Parent);

    // p_Picture (any smaller copy of the original) drawn over p_Rect, in the picture's coordinates.
    void show(const QImage &p_Picture, const QRectF &p_Rect);

    QRectF boundingRect() const override;
    void paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
               QWidget *p_Widget) override;

private:
    QImage m_Picture;
    QRectF m_Rect;
};
