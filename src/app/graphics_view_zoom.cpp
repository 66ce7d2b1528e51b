#include "graphics_view_zoom.h"

#include <QGraphicsView>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace {
// Small jitters of the mouse do not move the zoom anchor, so a hand resting on the wheel zooms
// around one steady point.
const int s_AnchorTolerance = 5;
}

Graphics_view_zoom::Graphics_view_zoom(QGraphicsView *p_View)
    : QObject(p_View)
    , m_View(p_View)
{
    m_View->viewport()->installEventFilter(this);
    // The anchor follows the mouse, with or without a pressed button.
    m_View->setMouseTracking(true);
    m_Modifiers = Qt::ControlModifier;
    m_BaseFactor = 1.0015;
    // The label shows this product, so it starts at the base factor, as it always has.
    m_CurrentZoom = 1.0015;
}

void Graphics_view_zoom::setModifiers(Qt::KeyboardModifiers p_Modifiers)
{
    m_Modifiers = p_Modifiers;
}

void Graphics_view_zoom::zoomBy(double p_Factor)
{
    m_View->scale(p_Factor, p_Factor);
    m_View->centerOn(m_AnchorScenePos);
    const QPointF offset = m_AnchorViewportPos
        - QPointF(m_View->viewport()->width() / 2.0, m_View->viewport()->height() / 2.0);
    const QPoint centre = (QPointF(m_View->mapFromScene(m_AnchorScenePos)) - offset).toPoint();
    m_View->centerOn(m_View->mapToScene(centre));
    emit zoomed();
}

bool Graphics_view_zoom::eventFilter(QObject *p_Watched, QEvent *p_Event)
{
    Q_UNUSED(p_Watched)
    if (p_Event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent *>(p_Event)->pos();
        const QPointF delta = m_AnchorViewportPos - pos;
        if (qAbs(delta.x()) > s_AnchorTolerance || qAbs(delta.y()) > s_AnchorTolerance) {
            m_AnchorViewportPos = pos;
            m_AnchorScenePos = m_View->mapToScene(pos);
        }
        return false;
    }
    if (p_Event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(p_Event);
        const QPoint angle = wheel->angleDelta();
        // The turn's own orientation, as Qt derives it: horizontal only when that part dominates.
        const bool vertical = qAbs(angle.x()) <= qAbs(angle.y());
        // The modifiers carried by the event are the ones held when the wheel turned; the
        // application-wide state can lag behind events that are still queued.
        if (wheel->modifiers() == m_Modifiers && vertical) {
            const double factor = std::pow(m_BaseFactor, angle.y());
            m_CurrentZoom *= factor;
            zoomBy(factor);
            return true;
        }
        return false;
    }
    return false;
}
