#pragma once

#include <QObject>
#include <QPointF>

class QGraphicsView;

// Wheel zoom for one graphics view: each vertical wheel turn scales the view by a power of the turn
// angle and keeps the scene point under the mouse cursor where it was on screen.
class Graphics_view_zoom : public QObject
{
    Q_OBJECT
public:
    explicit Graphics_view_zoom(QGraphicsView *p_View);

    void setModifiers(Qt::KeyboardModifiers p_Modifiers);
    double currentZoom() const { return m_CurrentZoom; }
    void zoomBy(double p_Factor);

    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override;

signals:
    void zoomed();

private:
    QGraphicsView *m_View;
    Qt::KeyboardModifiers m_Modifiers;
    double m_BaseFactor;
    double m_CurrentZoom;
    QPointF m_AnchorScenePos;
    QPointF m_AnchorViewportPos;
};
