#include "graphics_view_zoom.h"

#include <QGraphicsScene>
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
    m_Fitting = false;
    // A new paper or orientation keeps a fitted sheet fitted.
    if (m_View->scene())
        connect(m_View->scene(), &QGraphicsScene::sceneRectChanged, this, [this] {
            if (m_Fitting)
                fitScene();
        });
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
            m_Fitting = false;
            zoomBy(factor);
            return true;
        }
        return false;
    }
    if (p_Event->type() == QEvent::Resize && m_Fitting)
        fitScene();
    return false;
}

void Graphics_view_zoom::zoomAroundCentre(int p_Angle)
{
    const QPointF scenePos = m_AnchorScenePos;
    const QPointF viewportPos = m_AnchorViewportPos;
    const QPoint centre = m_View->viewport()->rect().center();
    m_AnchorViewportPos = centre;
    m_AnchorScenePos = m_View->mapToScene(centre);
    const double factor = std::pow(m_BaseFactor, p_Angle);
    m_CurrentZoom *= factor;
    m_Fitting = false;
    zoomBy(factor);
    m_AnchorScenePos = scenePos;
    m_AnchorViewportPos = viewportPos;
}

void Graphics_view_zoom::setScale(double p_Scale)
{
    m_View->setTransform(QTransform::fromScale(p_Scale, p_Scale));
    // The label has always shown the view's scale times the base factor.
    m_CurrentZoom = p_Scale * m_BaseFactor;
}

void Graphics_view_zoom::fitScene()
{
    const QRectF rect = m_View->sceneRect();
    const QSize room = m_View->viewport()->size();
    // A margin of a few pixels keeps the sheet's outline off the view's edges.
    const int margin = 12;
    if (rect.isEmpty() || room.width() <= 2 * margin || room.height() <= 2 * margin) {
        m_Fitting = true;
        return;
    }
    setScale(qMin((room.width() - 2 * margin) / rect.width(),
                  (room.height() - 2 * margin) / rect.height()));
    m_View->centerOn(rect.center());
    m_Fitting = true;
    emit zoomed();
}

void Graphics_view_zoom::showActualSize()
{
    const QPointF centre = m_View->mapToScene(m_View->viewport()->rect().center());
    setScale(1);
    m_View->centerOn(centre);
    m_Fitting = false;
    emit zoomed();
}
