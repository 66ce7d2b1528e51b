/*
 * Draws a ruler along one edge of a BrochureView in the current length unit, and lets the user
 * drag new guides out of it. Painting maps ruler pixels to scene coordinates through the view's
 * transform and picks a round label step from the zoom. It draws ticks between the two visible
 * ends, plus a red mark at a pointer position set from outside. A left press asks the view to
 * begin a guide. Later moves and the release pass the pointer, mapped into the viewport, to
 * dragGuide and endGuideDrag, but only while that drag is active.
 */
#include "ruler.h"

#include "brochureview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <cmath>

Ruler::Ruler(Qt::Orientation p_Orientation, BrochureView *p_View)
    : QWidget(p_View)
    , m_Orientation(p_Orientation)
    , m_View(p_View)
{
    setObjectName(p_Orientation == Qt::Horizontal ? QStringLiteral("top_ruler")
                                                  : QStringLiteral("left_ruler"));
    // A horizontal guide moves up and down, so the top ruler shows the vertical split cursor, and
    // the left ruler the horizontal one.
    setCursor(p_Orientation == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    // paintEvent fills the whole rectangle itself.
    setAutoFillBackground(false);
    setAccessibleName(p_Orientation == Qt::Horizontal ? tr("Horizontal ruler")
                                                      : tr("Vertical ruler"));
    setToolTip(p_Orientation == Qt::Horizontal
                   ? tr("Drag from here onto the sheet to make a horizontal guide")
                   : tr("Drag from here onto the sheet to make a vertical guide"));
    setAccessibleDescription(toolTip());
}

void Ruler::setUnit(const LengthUnit &p_Unit)
{
    m_Unit = p_Unit;
    update();
}

void Ruler::setPointer(std::optional<qreal> p_At)
{
    // An unchanged pointer causes no repaint, which matters when mouse moves set it often.
    if (m_Pointer == p_At)
        return;
    m_Pointer = p_At;
    update();
}

QSize Ruler::sizeHint() const
{
    return m_Orientation == Qt::Horizontal ? QSize(100, Thickness) : QSize(Thickness, 100);
}

qreal Ruler::sceneAt(int p_Pixel) const
{
    // The ruler lies beside the viewport, its pixels in line with the viewport's.
    const QPointF scene = m_View->mapToScene(m_Orientation == Qt::Horizontal ? QPoint(p_Pixel, 0)
                                                                             : QPoint(0, p_Pixel));
    return m_Orientation == Qt::Horizontal ? scene.x() : scene.y();
}

qreal Ruler::pixelOf(qreal p_SceneCoordinate) const
{
    // The mapping is kept fractional, so ticks sit at their exact positions at any zoom.
    const QTransform toViewport = m_View->viewportTransform();
    const QPointF at
        = toViewport.map(m_Orientation == Qt::Horizontal ? QPointF(p_SceneCoordinate, 0)
                                                         : QPointF(0, p_SceneCoordinate));
    return m_Orientation == Qt::Horizontal ? at.x() : at.y();
}

void Ruler::paintEvent(QPaintEvent *p_Event)
{
    Q_UNUSED(p_Event)
    QPainter painter(this);
    const bool across = m_Orientation == Qt::Horizontal;
    const int length = across ? width() : height();
    painter.fillRect(rect(), palette().color(QPalette::Window).lighter(104));
    painter.setPen(palette().color(QPalette::Mid));
    if (across)
        painter.drawLine(0, height() - 1, width(), height() - 1);
    else
        painter.drawLine(width() - 1, 0, width() - 1, height());

    // Pixels on screen per one of the unit; labelled ticks at a round step (1, 2 or 5 times a
    // power of ten of the unit) at least 50 pixels apart, and small ones between.
    const qreal pixelsPerUnit = std::abs(pixelOf(m_Unit.toUnits(1)) - pixelOf(0));
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        return;
    const qreal wanted = 50 / pixelsPerUnit;
    // Example: 3.78 pixels per unit wants 50 / 3.78 ≈ 13.2 units. The power of ten below that is
    // 10. Factor 1 gives 10, which is too small, and factor 2 gives 20, so labels fall every 20
    // units. Factor 10 always suffices, so the loop always sets step.
    qreal step = std::pow(10.0, std::floor(std::log10(wanted)));
    for (qreal factor : { 1.0, 2.0, 5.0, 10.0 }) {
        if (step * factor >= wanted) {
            step *= factor;
            break;
        }
    }
    int minorCount = 10;
    // Minor ticks are thinned from 10 to 5, 2 and then 1 per step until they are at least 5 pixels
    // apart. In the example above, 20 / 10 × 3.78 ≈ 7.6 pixels, so 10 stays and each minor tick is
    // 2 units.
    while (minorCount > 1 && step / minorCount * pixelsPerUnit < 5)
        minorCount = minorCount == 10 ? 5 : minorCount == 5 ? 2 : 1;
    const qreal minor = step / minorCount;

    const qreal first = m_Unit.fromUnits(sceneAt(0));
    const qreal last = m_Unit.fromUnits(sceneAt(length));
    // A mirrored transform makes the far end smaller; min and max keep the range ascending either
    // way.
    const qreal low = std::min(first, last);
    const qreal high = std::max(first, last);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const int thickness = across ? height() : width();
    // The floor and ceiling add one tick past each edge, so ticks cut by the border still show.
    const qint64 firstTick = qint64(std::floor(low / minor));
    const qint64 lastTick = qint64(std::ceil(high / minor));
    // A view wider than any screen still draws a bounded number of ticks.
    if (lastTick - firstTick > 20000)
        return;
    for (qint64 tick = firstTick; tick <= lastTick; ++tick) {
        const qreal value = tick * minor;
        const qreal at = pixelOf(m_Unit.toUnits(value));
        // The % operator gives 0 for negative multiples too, so ticks left of or above the origin
        // are sized and labelled like positive ones.
        const bool labelled = tick % minorCount == 0;
        const int size = labelled                 ? thickness - 2
            : (minorCount == 10 && tick % 5 == 0) ? thickness / 2
                                                  : thickness / 4;
        if (across)
            painter.drawLine(QPointF(at, thickness - size), QPointF(at, thickness));
        else
            painter.drawLine(QPointF(thickness - size, at), QPointF(thickness, at));
        if (labelled) {
            // Up to six significant digits, with the user's decimal separator.
            const QString label = QLocale().toString(value, 'g', 6);
            if (across) {
                painter.drawText(QPointF(at + 2, 10), label);
            } else {
                painter.save();
                // The vertical labels are rotated to run upward, starting just above their tick.
                painter.translate(10, at - 2);
                painter.rotate(-90);
                painter.drawText(QPointF(0, 0), label);
                painter.restore();
            }
        }
    }
    if (m_Pointer) {
        const qreal at = pixelOf(*m_Pointer);
        painter.setPen(QPen(QColor(220, 40, 40), 1));
        if (across)
            painter.drawLine(QPointF(at, 0), QPointF(at, thickness));
        else
            painter.drawLine(QPointF(0, at), QPointF(thickness, at));
    }
}

QPoint Ruler::viewportPoint(const QPoint &p_Pos) const
{
    // Goes through global coordinates, because the ruler and the viewport are separate widgets and
    // the view works in viewport pixels.
    return m_View->viewport()->mapFromGlobal(mapToGlobal(p_Pos));
}

void Ruler::mousePressEvent(QMouseEvent *p_Event)
{
    if (p_Event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(p_Event);
    // The top ruler gives a guide that runs along it, at a y; the left one a guide at an x.
    m_Dragging
        = m_View->beginNewGuide(m_Orientation == Qt::Horizontal ? Qt::Horizontal : Qt::Vertical);
    // m_Dragging takes whatever beginNewGuide returns, so moves and the release reach the view
    // only when it actually began a guide.
    p_Event->accept();
}

void Ruler::mouseMoveEvent(QMouseEvent *p_Event)
{
    if (m_Dragging)
        m_View->dragGuide(viewportPoint(p_Event->pos()));
    p_Event->accept();
}

void Ruler::mouseReleaseEvent(QMouseEvent *p_Event)
{
    if (m_Dragging && p_Event->button() == Qt::LeftButton) {
        m_Dragging = false;
        m_View->endGuideDrag(viewportPoint(p_Event->pos()));
    }
    p_Event->accept();
}
