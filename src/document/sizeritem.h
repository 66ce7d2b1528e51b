#pragma once
#include <QGraphicsRectItem>
#include <QObject>
#include <QPointF>

// One of the eight square resize handles of a picture. It is a child item of the picture, keeps its
// size on screen whatever the zoom, and reports press, drag and release to the picture, which does
// the resizing.
class SizerItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    explicit SizerItem(QGraphicsItem *p_Parent);

    // The keys held at the last press or move of the mouse on the handle (Shift keeps a shape's
    // proportions while it is dragged).
    Qt::KeyboardModifiers modifiers() const { return m_Modifiers; }

signals:
    void clicked(SizerItem *p_Sizer);
    void released(SizerItem *p_Sizer);
    void moved(SizerItem *p_Sizer);
    // The handle no longer has the mouse: after the release, and also when the drag ends without
    // one (the handle hidden or taken off the scene while its button is held).
    void grabEnded(SizerItem *p_Sizer);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event) override;
    bool sceneEvent(QEvent *p_Event) override;

private:
    QPointF m_PressPos; // the handle's position when the button went down, parent coordinates
    Qt::KeyboardModifiers m_Modifiers = Qt::NoModifier;
};
