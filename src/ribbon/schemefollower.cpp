/*
 * Calls a restyling function with the application palette at once, and again after palette change
 * events on the widget, but only for a palette other than the last one applied.
 */
#include "schemefollower.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

SchemeFollower::SchemeFollower(QWidget *p_Widget, Apply p_Apply)
    : QObject(p_Widget)
    , m_Apply(std::move(p_Apply))
{
    p_Widget->installEventFilter(this);
    applyIfChanged();
}

bool SchemeFollower::eventFilter(QObject *p_Watched, QEvent *p_Event)
{
    if ((p_Event->type() == QEvent::PaletteChange
         || p_Event->type() == QEvent::ApplicationPaletteChange)
        && !m_Pending && m_Applied && QGuiApplication::palette() != m_Scheme) {
        // The flag folds a burst of change events into one deferred call, which the zero-delay
        // timer runs once the events already queued are handled.
        m_Pending = true;
        QTimer::singleShot(0, this, [this] {
            m_Pending = false;
            applyIfChanged();
        });
    }
    return QObject::eventFilter(p_Watched, p_Event);
}

void SchemeFollower::applyIfChanged()
{
    const QPalette scheme = QGuiApplication::palette();
    if (m_Applied && scheme == m_Scheme)
        return;
    m_Applied = true;
    m_Scheme = scheme;
    m_Apply(scheme);
}
