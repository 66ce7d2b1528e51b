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
    // One wheel step of p_Angle (120 a notch) around the middle of the view, as the zoom keys
    // make it; the mouse's anchor is kept for the wheel.
    void zoomAroundCentre(int p_Angle);
    // The whole scene rectangle in the view, centred; the view keeps it fitted as it is resized or
    // the scene rectangle changes, until it is zoomed otherwise.
    void fitScene();
    // One scene unit to one screen pixel.
    void showActualSize();
    bool isFitting() const { return m_Fitting; }

    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override;

signals:
    void zoomed();

private:
    // Sets the view's scale; the label's factor keeps its relation to it.
    void setScale(double p_Scale);

    QGraphicsView *m_View;
    Qt::KeyboardModifiers m_Modifiers;
    double m_BaseFactor;
    double m_CurrentZoom;
    QPointF m_AnchorScenePos;
    QPointF m_AnchorViewportPos;
    bool m_Fitting;
};
