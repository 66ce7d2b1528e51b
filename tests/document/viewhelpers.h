#pragma once
// Drives a real QGraphicsView with mouse events on its viewport, as a user would.

#include "brochurescene.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

namespace viewhelpers {

// A small landscape sheet that fits the view unscaled, so one viewport pixel is one scene unit.
inline void giveSmallPaper(BrochureScene &p_Scene)
{
    p_Scene.addPaper(QStringLiteral("Test"), QSizeF(600, 800));
    p_Scene.selectPaperSize(p_Scene.getPaperCount() - 1);
    p_Scene.setModyfied(false);
}

inline bool showView(QGraphicsView &p_View)
{
    p_View.resize(1000, 800);
    p_View.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p_View.show();
    QApplication::setActiveWindow(&p_View);
    return QTest::qWaitForWindowExposed(&p_View);
}

inline QPoint viewPoint(QGraphicsView &p_View, const QPointF &p_ScenePos)
{
    return p_View.mapFromScene(p_ScenePos);
}

// The centre of an item's bounding rectangle, in viewport coordinates.
inline QPoint centreOf(QGraphicsView &p_View, QGraphicsItem *p_Item)
{
    return p_View.mapFromScene(p_Item->sceneBoundingRect().center());
}

inline void press(QGraphicsView &p_View, const QPoint &p_Pos,
                  Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    QTest::mousePress(p_View.viewport(), Qt::LeftButton, p_Modifiers, p_Pos);
}

// QTest::mouseMove cannot hold a button, so the move is sent as the event a held button makes.
inline void moveHeld(QGraphicsView &p_View, const QPoint &p_Pos,
                     Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    QMouseEvent event(QEvent::MouseMove, p_Pos, p_View.viewport()->mapToGlobal(p_Pos), Qt::NoButton,
                      Qt::LeftButton, p_Modifiers);
    QApplication::sendEvent(p_View.viewport(), &event);
}

inline void release(QGraphicsView &p_View, const QPoint &p_Pos,
                    Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    QTest::mouseRelease(p_View.viewport(), Qt::LeftButton, p_Modifiers, p_Pos);
}

inline void click(QGraphicsView &p_View, const QPoint &p_Pos,
                  Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    press(p_View, p_Pos, p_Modifiers);
    release(p_View, p_Pos, p_Modifiers);
}

// What a platform delivers for a double click; QTest::mouseDClick alone sends only the third event.
inline void doubleClick(QGraphicsView &p_View, const QPoint &p_Pos)
{
    click(p_View, p_Pos);
    QTest::mouseDClick(p_View.viewport(), Qt::LeftButton, Qt::NoModifier, p_Pos);
    release(p_View, p_Pos);
}

// Press at p_From, move through each step (offsets from p_From), release at the last one, with
// p_Modifiers held throughout.
inline void drag(QGraphicsView &p_View, const QPoint &p_From, const QVector<QPoint> &p_Steps,
                 Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    press(p_View, p_From, p_Modifiers);
    QPoint at = p_From;
    for (const QPoint &step : p_Steps) {
        at = p_From + step;
        moveHeld(p_View, at, p_Modifiers);
    }
    release(p_View, at, p_Modifiers);
}

} // namespace viewhelpers
