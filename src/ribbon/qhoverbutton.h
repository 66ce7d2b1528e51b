#pragma once
#include <QToolButton>

// A tool button that announces when the mouse enters and leaves it, so a panel can follow the
// mouse without a click. Keyboard focus counts as the mouse entering: the panel follows Tab too.
class QHoverButton : public QToolButton
{
    Q_OBJECT
public:
    explicit QHoverButton(QWidget *p_Parent = nullptr);

signals:
    void onEnter();
    void onLeave();

protected:
    void enterEvent(QEvent *p_Event) override;
    void leaveEvent(QEvent *p_Event) override;
    void focusInEvent(QFocusEvent *p_Event) override;
};
