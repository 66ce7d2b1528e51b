#pragma once
#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;

// A split button: a large tool button with a narrow arrow button beside it whose drop-down menu
// can hold any widget.
class QMenuPushButton : public QWidget
{
    Q_OBJECT
public:
    QMenuPushButton(const QIcon &p_Icon, const QString &p_Title, QWidget *p_Parent = nullptr);
    ~QMenuPushButton() override;

public slots:
    void setMenu(QMenu *p_Menu);
    void setMenuWidget(QWidget *p_Menu);
    void setSize(QSize p_Size);
    void setIconSize(QSize p_Size);
    QToolButton *getMainButton();
    QPushButton *getArrowButton();

private:
    QHBoxLayout *m_Layout;
    QToolButton *m_MainButton;
    QPushButton *m_ArrowButton;
    QMenu *m_Menu;
    // The menu made here has no parent, so that the ribbon's style sheet rules do not reach into
    // the drop-down; it is deleted with the split button instead.
    QMenu *m_OwnMenu;
};
