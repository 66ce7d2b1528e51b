#include "qhoverbutton.h"

#include <QSizePolicy>

QHoverButton::QHoverButton(QWidget *p_Parent)
    : QToolButton(p_Parent)
{
    setIconSize(QSize(32, 32));
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void QHoverButton::enterEvent(QEvent *p_Event)
{
    // The base class updates the hover look first, so a receiver sees the button already hot.
    QToolButton::enterEvent(p_Event);
    emit onEnter();
}

void QHoverButton::leaveEvent(QEvent *p_Event)
{
    QToolButton::leaveEvent(p_Event);
    emit onLeave();
}

void QHoverButton::focusInEvent(QFocusEvent *p_Event)
{
    QToolButton::focusInEvent(p_Event);
    emit onEnter();
}
