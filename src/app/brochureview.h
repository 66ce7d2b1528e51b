#pragma once

#include <QGraphicsView>

// The central view of the main window: a graphics view that draws the brochure smoothly.
class BrochureView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit BrochureView(QWidget *p_Parent = nullptr);
};
