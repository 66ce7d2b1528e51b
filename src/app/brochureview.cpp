#include "brochureview.h"

#include <QPainter>

BrochureView::BrochureView(QWidget *p_Parent)
    : QGraphicsView(p_Parent)
{
    setRenderHint(QPainter::Antialiasing, true);
    setRenderHint(QPainter::TextAntialiasing, true);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
    // HighQualityAntialiasing is not set: Qt 5.14 retired it and draws Antialiasing in its place.
}
