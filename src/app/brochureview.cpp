#include "brochureview.h"

#include "brochuretextitem.h"
#include "pixmapitem.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>

BrochureView::BrochureView(QWidget *p_Parent)
    : QGraphicsView(p_Parent)
{
    setRenderHint(QPainter::Antialiasing, true);
    setRenderHint(QPainter::TextAntialiasing, true);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
    // HighQualityAntialiasing is not set: Qt 5.14 retired it and draws Antialiasing in its place.
}

void BrochureView::setTypingKeys(const QList<QKeySequence> &p_Keys)
{
    m_TypingKeys = p_Keys;
}

bool BrochureView::isTyping() const
{
    const auto *text = scene() ? dynamic_cast<BrochureTextItem *>(scene()->focusItem()) : nullptr;
    return text && text->isEditing();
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
        const auto *picture = dynamic_cast<PixmapItem *>(scene()->focusItem());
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
