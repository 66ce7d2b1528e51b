#pragma once

#include <QObject>
#include <QPalette>

#include <functional>

class QWidget;

// Follows the desktop's colour scheme (the application's palette) for a widget that restyles
// itself: the widget's style is set once at once, and again whenever the scheme changes, but not
// for a scheme it already has (setting a style sheet changes the widget's palette, which would
// call back again), and only once the change has gone through every widget, since restyling
// while Qt is still handing out the new palette crashed under load.
class SchemeFollower : public QObject
{
public:
    using Apply = std::function<void(const QPalette &p_Scheme)>;

    SchemeFollower(QWidget *p_Widget, Apply p_Apply);

protected:
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override;

private:
    void applyIfChanged();

    Apply m_Apply;
    QPalette m_Scheme;
    bool m_Applied = false;
    bool m_Pending = false;
};
