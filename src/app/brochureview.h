#pragma once

#include "lengthunit.h"

#include <QGraphicsView>
#include <QKeySequence>
#include <QList>
#include <QPointF>
#include <QTransform>

#include <memory>

class Ruler;
class SceneChange;

// The central view of the main window: a graphics view that draws the brochure smoothly, with
// rulers along its top and left in the unit chosen. While a text is being typed in, the keys go to
// the text rather than to the window's commands. Guides are dragged out of the rulers, moved by
// dragging them, and deleted by dragging them back onto a ruler; each is one step of the history.
class BrochureView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit BrochureView(QWidget *p_Parent = nullptr);
    ~BrochureView() override;

    // Keys with Ctrl or Alt that belong to the text while it is typed in, although the window has
    // commands on them (duplicate, the stacking order); keys without Ctrl or Alt always do, but
    // Escape, which ends typing.
    void setTypingKeys(const QList<QKeySequence> &p_Keys);
    bool isTyping() const;

    void setUnit(const LengthUnit &p_Unit);
    LengthUnit unit() const { return m_Unit; }
    void setRulersShown(bool p_Shown);
    bool rulersShown() const { return m_RulersShown; }
    // The soft proof: the view shown as the press prints it through p_Profile (a printer's CMYK
    // ICC profile), colours it cannot print in grey; an empty profile shows the screen's colours.
    void setProofProfile(const QByteArray &p_Profile);
    bool isProofing() const { return !m_ProofProfile.isEmpty(); }
    Ruler *ruler(Qt::Orientation p_Orientation) const;
    // The other face drawn faint over the face shown, mirrored as it lies behind the sheet, at
    // p_Opacity (0 to 1). Drawn by the view only: it never prints or exports.
    void setOtherFace(bool p_Shown, qreal p_Opacity);
    bool otherFaceShown() const { return m_OtherFaceShown; }
    qreal otherFaceOpacity() const { return m_OtherFaceOpacity; }

    // Guide dragging, from a ruler or from the guide itself. p_Orientation is the guide's own:
    // Qt::Horizontal for a guide at a y (out of the top ruler), Qt::Vertical for one at an x.
    // A drag is one edit of the document however long it lasts; true when one began.
    bool beginNewGuide(Qt::Orientation p_Orientation);
    void dragGuide(const QPoint &p_ViewportPos);
    // Inside the viewport the guide stays where it is let go; anywhere else (on a ruler) it goes.
    void endGuideDrag(const QPoint &p_ViewportPos);
    bool isDraggingGuide() const { return m_GuideChange != nullptr; }
    // The index of the guide of the face shown within a few pixels of p_ViewportPos, its
    // orientation in *p_Orientation; -1 for none.
    int guideAt(const QPoint &p_ViewportPos, Qt::Orientation *p_Orientation) const;

signals:
    // The pointer moved over the sheet, to this scene position.
    void pointerMoved(const QPointF &p_ScenePos);
    // The pointer left the view.
    void pointerLeft();

protected:
    bool event(QEvent *p_Event) override;
    bool viewportEvent(QEvent *p_Event) override;
    void resizeEvent(QResizeEvent *p_Event) override;
    void paintEvent(QPaintEvent *p_Event) override;
    void drawForeground(QPainter *p_Painter, const QRectF &p_Rect) override;
    void mousePressEvent(QMouseEvent *p_Event) override;
    void mouseMoveEvent(QMouseEvent *p_Event) override;
    void mouseReleaseEvent(QMouseEvent *p_Event) override;

private:
    // Whether a Shift+click at the event's place adds to or takes from the selection.
    bool shiftSelectsAt(const QMouseEvent *p_Event) const;
    static QMouseEvent withControl(const QMouseEvent &p_Event);
    void placeRulers();
    bool beginGuideDrag(Qt::Orientation p_Orientation, int p_Index);

    QList<QKeySequence> m_TypingKeys;
    QByteArray m_ProofProfile;
    LengthUnit m_Unit;
    Ruler *m_TopRuler;
    Ruler *m_LeftRuler;
    bool m_RulersShown = true;
    // What the rulers were last drawn for: they are drawn anew when zoom or scrolling changes it.
    QTransform m_RulerTransform;
    std::unique_ptr<SceneChange> m_GuideChange;
    Qt::Orientation m_GuideOrientation = Qt::Horizontal;
    int m_GuideIndex = -1;
    QList<qreal> m_GuidesBefore[2];
    bool m_ModifiedBefore = false;
    bool m_GuideCursor = false;
    // The press held is a Shift+click that selects; its release is passed on as Ctrl's too.
    bool m_ShiftSelects = false;
    // The guide was dragged: a click on a guide leaves it where it is.
    bool m_GuideMoved = false;
    bool m_OtherFaceShown = false;
    qreal m_OtherFaceOpacity = 0.25;
};
