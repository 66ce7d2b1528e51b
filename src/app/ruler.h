#pragma once
#include "lengthunit.h"

#include <QWidget>

#include <optional>

class BrochureView;

// A ruler along the top (Qt::Horizontal) or the left (Qt::Vertical) of the brochure view, in the
// unit chosen. It reads the view's scale and scroll position each time it paints, so it follows
// zooming and scrolling; the pointer's place is marked on it. Dragging from it into the view makes
// a guide across the sheet, parallel to the ruler.
class Ruler : public QWidget
{
    Q_OBJECT
public:
    Ruler(Qt::Orientation p_Orientation, BrochureView *p_View);

    static constexpr int Thickness = 22;
    Qt::Orientation orientation() const { return m_Orientation; }
    void setUnit(const LengthUnit &p_Unit);
    LengthUnit unit() const { return m_Unit; }
    // The pointer's scene coordinate along the ruler; none while it is outside the view.
    void setPointer(std::optional<qreal> p_At);
    std::optional<qreal> pointer() const { return m_Pointer; }
    // The scene coordinate shown at p_Pixel, a position along the ruler in its own pixels.
    qreal sceneAt(int p_Pixel) const;
    // The ruler's pixel of a scene coordinate.
    qreal pixelOf(qreal p_SceneCoordinate) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *p_Event) override;
    void mousePressEvent(QMouseEvent *p_Event) override;
    void mouseMoveEvent(QMouseEvent *p_Event) override;
    void mouseReleaseEvent(QMouseEvent *p_Event) override;

private:
    // The view's viewport point under a point of this ruler.
    QPoint viewportPoint(const QPoint &p_Pos) const;

    Qt::Orientation m_Orientation;
    BrochureView *m_View;
    LengthUnit m_Unit;
    std::optional<qreal> m_Pointer;
    bool m_Dragging = false;
};
