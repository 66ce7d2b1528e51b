#pragma once
#include <QColor>
#include <QGraphicsRectItem>
#include <QObject>

// The sheet of paper: a filled rectangle with its corner at the origin, lying under every item. The
// scene gives it the pen and the brush; the outline and the fold guides are the scene's foreground.
class BrochureItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    BrochureItem();

    Qt::Orientation orientation() const { return m_Orientation; }
    void paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
               QWidget *p_Widget) override;

public slots:
    void setOrientation(Qt::Orientation p_Value);
    void setSceneColor(QColor p_Color);

private:
    Qt::Orientation m_Orientation;
};
