#include "brochureview.h"

#include "brochureitem.h"
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "documentitem.h"
#include "foldedpreview.h"
#include "pdffinisher.h"
#include "pixmapitem.h"
#include "ruler.h"
#include "scenechange.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

BrochureView::BrochureView(QWidget *p_Parent)
    : QGraphicsView(p_Parent)
{
    setRenderHint(QPainter::Antialiasing, true);
    setRenderHint(QPainter::TextAntialiasing, true);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
    // HighQualityAntialiasing is not set: Qt 5.14 retired it and draws Antialiasing in its place.
    // A drag from the empty sheet or the grey around it selects every item the band touches.
    setDragMode(RubberBandDrag);
    setRubberBandSelectionMode(Qt::IntersectsItemShape);
    m_TopRuler = new Ruler(Qt::Horizontal, this);
    m_LeftRuler = new Ruler(Qt::Vertical, this);
    setRulersShown(true);
}

BrochureView::~BrochureView() = default;

void BrochureView::setUnit(const LengthUnit &p_Unit)
{
    m_Unit = p_Unit;
    m_TopRuler->setUnit(p_Unit);
    m_LeftRuler->setUnit(p_Unit);
}

void BrochureView::setRulersShown(bool p_Shown)
{
    m_RulersShown = p_Shown;
    const int thickness = p_Shown ? Ruler::Thickness : 0;
    setViewportMargins(thickness, thickness, 0, 0);
    m_TopRuler->setVisible(p_Shown);
    m_LeftRuler->setVisible(p_Shown);
    placeRulers();
}

Ruler *BrochureView::ruler(Qt::Orientation p_Orientation) const
{
    return p_Orientation == Qt::Horizontal ? m_TopRuler : m_LeftRuler;
}

void BrochureView::placeRulers()
{
    const QRect port = viewport()->geometry();
    m_TopRuler->setGeometry(port.left(), port.top() - Ruler::Thickness, port.width(),
                            Ruler::Thickness);
    m_LeftRuler->setGeometry(port.left() - Ruler::Thickness, port.top(), Ruler::Thickness,
                             port.height());
}

void BrochureView::resizeEvent(QResizeEvent *p_Event)
{
    QGraphicsView::resizeEvent(p_Event);
    placeRulers();
}

void BrochureView::setOtherFace(bool p_Shown, qreal p_Opacity)
{
    m_OtherFaceShown = p_Shown;
    m_OtherFaceOpacity = qBound<qreal>(0, p_Opacity, 1);
    viewport()->update();
}

void BrochureView::drawForeground(QPainter *p_Painter, const QRectF &p_Rect)
{
    auto *scene = qobject_cast<BrochureScene *>(this->scene());
    if (m_OtherFaceShown && scene && m_OtherFaceOpacity > 0) {
        const SideType shown = scene->isInside() ? Inside : Outside;
        const SideType other = shown == Inside ? Outside : Inside;
        const QRectF sheet = scene->sheet()->rect();
        // Turned over along its long side the sheet brings the other face behind this one, its
        // left (or top) edge at this face's right (bottom). A face of the other orientation
        // lies across this one and backs no panel in register.
        if (!sheet.isEmpty() && scene->orientation(other) == scene->orientation(shown)) {
            const bool portrait = scene->orientation(shown) == Qt::Vertical;
            const QTransform turned = portrait
                ? QTransform(1, 0, 0, -1, 0, sheet.top() + sheet.bottom())
                : QTransform(-1, 0, 0, 1, sheet.left() + sheet.right(), 0);
            p_Painter->save();
            p_Painter->setClipRect(sheet.intersected(p_Rect));
            p_Painter->setTransform(turned, true);
            p_Painter->setOpacity(m_OtherFaceOpacity);
            FoldedPreview::paintFace(*scene, other, *p_Painter, turned.inverted().mapRect(p_Rect));
            p_Painter->restore();
        }
    }
    QGraphicsView::drawForeground(p_Painter, p_Rect);
}

void BrochureView::setProofProfile(const QByteArray &p_Profile)
{
    m_ProofProfile = p_Profile;
    viewport()->update();
}

void BrochureView::paintEvent(QPaintEvent *p_Event)
{
    if (m_ProofProfile.isEmpty()) {
        QGraphicsView::paintEvent(p_Event);
    } else {
        // The whole view drawn into a picture, which LittleCMS proofs (in the PDF finishing
        // module), then shown: nothing on the screen escapes the proof.
        const qreal ratio = viewport()->devicePixelRatioF();
        QImage frame((QSizeF(viewport()->size()) * ratio).toSize(), QImage::Format_RGB32);
        frame.setDevicePixelRatio(ratio);
        frame.fill(backgroundBrush().color().isValid() ? backgroundBrush().color() : Qt::white);
        {
            QPainter painter(&frame);
            painter.setRenderHints(renderHints());
            render(&painter, QRectF(QPointF(0, 0), QSizeF(viewport()->size())), viewport()->rect());
        }
        QString error;
        PdfFinisher::proof(&frame, m_ProofProfile, &error);
        QPainter(viewport()).drawImage(QPointF(0, 0), frame);
    }
    // Zooming and scrolling both repaint the sheet; the rulers follow what it shows.
    const QTransform shown = viewportTransform();
    if (shown != m_RulerTransform) {
        m_RulerTransform = shown;
        m_TopRuler->update();
        m_LeftRuler->update();
    }
}

bool BrochureView::viewportEvent(QEvent *p_Event)
{
    if (p_Event->type() == QEvent::Leave) {
        m_TopRuler->setPointer(std::nullopt);
        m_LeftRuler->setPointer(std::nullopt);
        emit pointerLeft();
    }
    return QGraphicsView::viewportEvent(p_Event);
}

int BrochureView::guideAt(const QPoint &p_ViewportPos, Qt::Orientation *p_Orientation) const
{
    auto *brochure = qobject_cast<BrochureScene *>(scene());
    if (!brochure)
        return -1;
    // Close enough to take hold of with a mouse, at any zoom.
    const qreal reach = 4;
    qreal nearest = reach + 1;
    int found = -1;
    const QTransform toViewport = viewportTransform();
    for (Qt::Orientation orientation : { Qt::Vertical, Qt::Horizontal }) {
        const QList<qreal> guides = brochure->guides(orientation);
        for (int i = 0; i < guides.size(); ++i) {
            const QPointF at = toViewport.map(QPointF(guides.at(i), guides.at(i)));
            const qreal distance = orientation == Qt::Vertical
                ? std::abs(at.x() - p_ViewportPos.x())
                : std::abs(at.y() - p_ViewportPos.y());
            if (distance <= reach && distance < nearest) {
                nearest = distance;
                found = i;
                *p_Orientation = orientation;
            }
        }
    }
    return found;
}

bool BrochureView::beginNewGuide(Qt::Orientation p_Orientation)
{
    return beginGuideDrag(p_Orientation, -1);
}

bool BrochureView::beginGuideDrag(Qt::Orientation p_Orientation, int p_Index)
{
    auto *brochure = qobject_cast<BrochureScene *>(scene());
    // A text being typed in, or a drag already under way, keeps the mouse.
    if (!brochure || m_GuideChange || brochure->mouseGrabberItem() || isTyping())
        return false;
    m_GuidesBefore[0] = brochure->guides(Qt::Vertical);
    m_GuidesBefore[1] = brochure->guides(Qt::Horizontal);
    m_ModifiedBefore = brochure->m_Modified;
    m_GuideChange = std::make_unique<SceneChange>(brochure);
    m_GuideOrientation = p_Orientation;
    m_GuideIndex = p_Index;
    m_GuideMoved = false;
    return true;
}

void BrochureView::dragGuide(const QPoint &p_ViewportPos)
{
    auto *brochure = qobject_cast<BrochureScene *>(scene());
    if (!brochure || !m_GuideChange)
        return;
    m_GuideMoved = true;
    const QPointF scenePos = mapToScene(p_ViewportPos);
    const qreal at = m_GuideOrientation == Qt::Vertical ? scenePos.x() : scenePos.y();
    if (viewport()->rect().contains(p_ViewportPos)) {
        if (m_GuideIndex < 0)
            m_GuideIndex = brochure->addGuide(m_GuideOrientation, at);
        else
            brochure->moveGuide(m_GuideOrientation, m_GuideIndex, at);
    } else if (m_GuideIndex >= 0) {
        // Over a ruler, or beyond the view: the guide would go if let go here.
        brochure->removeGuide(m_GuideOrientation, m_GuideIndex);
        m_GuideIndex = -1;
    }
}

void BrochureView::endGuideDrag(const QPoint &p_ViewportPos)
{
    auto *brochure = qobject_cast<BrochureScene *>(scene());
    if (!m_GuideChange)
        return;
    if (m_GuideMoved || !viewport()->rect().contains(p_ViewportPos))
        dragGuide(p_ViewportPos);
    m_GuideChange.reset();
    m_GuideIndex = -1;
    // A guide taken out and put back where it came from changed nothing.
    if (brochure && !m_ModifiedBefore && brochure->guides(Qt::Vertical) == m_GuidesBefore[0]
        && brochure->guides(Qt::Horizontal) == m_GuidesBefore[1])
        brochure->setModyfied(false);
}

void BrochureView::mousePressEvent(QMouseEvent *p_Event)
{
    Qt::Orientation orientation = Qt::Horizontal;
    int index = -1;
    if (p_Event->button() == Qt::LeftButton && p_Event->modifiers() == Qt::NoModifier
        && (index = guideAt(p_Event->pos(), &orientation)) >= 0
        && beginGuideDrag(orientation, index)) {
        p_Event->accept();
        return;
    }
    m_ShiftSelects = p_Event->button() == Qt::LeftButton && shiftSelectsAt(p_Event);
    if (m_ShiftSelects) {
        QMouseEvent asCtrl = withControl(*p_Event);
        QGraphicsView::mousePressEvent(&asCtrl);
        p_Event->setAccepted(asCtrl.isAccepted());
        return;
    }
    QGraphicsView::mousePressEvent(p_Event);
}

bool BrochureView::shiftSelectsAt(const QMouseEvent *p_Event) const
{
    // Shift adds an item to the selection or takes it out, as in every drawing program, and so
    // does Ctrl, which is what Qt's items and rubber band know: so Shift is passed on as Ctrl. On a
    // handle Shift keeps its own meaning (proportions), and in a text being typed in its
    // (extending the text selected).
    if ((p_Event->modifiers() & Qt::ShiftModifier) == 0)
        return false;
    QGraphicsItem *hit = itemAt(p_Event->pos());
    return !hit
        || (!hit->parentItem()
            && ((hit->flags() & QGraphicsItem::ItemIsMovable)
                || !(hit->flags() & QGraphicsItem::ItemIsSelectable)));
}

QMouseEvent BrochureView::withControl(const QMouseEvent &p_Event)
{
    return QMouseEvent(p_Event.type(), p_Event.localPos(), p_Event.windowPos(), p_Event.screenPos(),
                       p_Event.button(), p_Event.buttons(),
                       p_Event.modifiers() | Qt::ControlModifier, p_Event.source());
}

void BrochureView::mouseMoveEvent(QMouseEvent *p_Event)
{
    const QPointF scenePos = mapToScene(p_Event->pos());
    m_TopRuler->setPointer(scenePos.x());
    m_LeftRuler->setPointer(scenePos.y());
    emit pointerMoved(scenePos);
    if (m_GuideChange) {
        dragGuide(p_Event->pos());
        p_Event->accept();
        return;
    }
    // A guide under the pointer says that it can be taken hold of.
    Qt::Orientation orientation = Qt::Horizontal;
    const bool onGuide
        = p_Event->buttons() == Qt::NoButton && guideAt(p_Event->pos(), &orientation) >= 0;
    if (onGuide)
        viewport()->setCursor(orientation == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    else if (m_GuideCursor)
        viewport()->unsetCursor();
    m_GuideCursor = onGuide;
    QGraphicsView::mouseMoveEvent(p_Event);
}

void BrochureView::mouseReleaseEvent(QMouseEvent *p_Event)
{
    if (m_GuideChange && p_Event->button() == Qt::LeftButton) {
        endGuideDrag(p_Event->pos());
        p_Event->accept();
        return;
    }
    // Qt's items toggle their selection when the click ends.
    if (m_ShiftSelects && p_Event->button() == Qt::LeftButton) {
        m_ShiftSelects = false;
        QMouseEvent asCtrl = withControl(*p_Event);
        QGraphicsView::mouseReleaseEvent(&asCtrl);
        p_Event->setAccepted(asCtrl.isAccepted());
        return;
    }
    QGraphicsView::mouseReleaseEvent(p_Event);
}

void BrochureView::setTypingKeys(const QList<QKeySequence> &p_Keys)
{
    m_TypingKeys = p_Keys;
}

bool BrochureView::isTyping() const
{
    const DocumentItem *item = scene() ? DocumentItem::of(scene()->focusItem()) : nullptr;
    return item && item->isEditing();
}

bool BrochureView::event(QEvent *p_Event)
{
    // Accepting the override sends the key to the focus item as an ordinary key press instead of
    // letting a shortcut of the window take it. The text's own editing keys (its undo, clipboard,
    // select all) it accepts itself, through the scene.
    if (p_Event->type() == QEvent::ShortcutOverride && isTyping()) {
        auto *key = static_cast<QKeyEvent *>(p_Event);
        const Qt::KeyboardModifiers commands
            = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QKeySequence pressed(key->key() | int(key->modifiers()));
        if ((!commands && key->key() != Qt::Key_Escape) || m_TypingKeys.contains(pressed)) {
            p_Event->accept();
            return true;
        }
    }
    // A picture being cropped takes Enter and Escape, which end cropping and nothing else: Escape
    // would otherwise clear the selection.
    if (p_Event->type() == QEvent::ShortcutOverride && scene()) {
        auto *key = static_cast<QKeyEvent *>(p_Event);
        const DocumentItem *picture = DocumentItem::of(scene()->focusItem());
        if (picture && picture->isCropping()
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return
                || key->key() == Qt::Key_Enter)) {
            p_Event->accept();
            return true;
        }
    }
    return QGraphicsView::event(p_Event);
}
