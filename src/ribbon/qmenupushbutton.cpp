/*
 * Builds a split button from a tool button and a narrow push button laid side by side, with the
 * push button carrying the drop-down menu. The menu made in the constructor is remembered in
 * m_OwnMenu and deleted by the destructor. setMenu only switches which menu the arrow shows and
 * setMenuWidget fills.
 */
#include "qmenupushbutton.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidgetAction>

QMenuPushButton::QMenuPushButton(const QIcon &p_Icon, const QString &p_Title, QWidget *p_Parent)
    : QWidget(p_Parent)
{
    m_Layout = new QHBoxLayout(this);
    m_Layout->setContentsMargins(0, 0, 0, 0);
    m_Layout->setSpacing(0);
    m_MainButton = new QToolButton;
    m_ArrowButton = new QPushButton;
    // Keeps the arrow narrow; setSize later sets only its height.
    m_ArrowButton->setMaximumWidth(16);
    m_Layout->addWidget(m_MainButton);
    m_Layout->addWidget(m_ArrowButton);
    m_Menu = new QMenu;
    m_OwnMenu = m_Menu;
    m_ArrowButton->setMenu(m_Menu);
    m_MainButton->setIcon(p_Icon);
    m_MainButton->setText(p_Title);
}

QMenuPushButton::~QMenuPushButton()
{
    // Only the constructor's menu is deleted, even after setMenu has replaced it.
    delete m_OwnMenu;
}

void QMenuPushButton::setMenu(QMenu *p_Menu)
{
    // A menu given here stays the caller's: it is neither reparented nor deleted.
    m_ArrowButton->setMenu(p_Menu);
    m_Menu = p_Menu;
}

void QMenuPushButton::setMenuWidget(QWidget *p_Menu)
{
    // When setMenu was given null, the widget is not added.
    if (!m_Menu)
        return;
    // The action is a child of the current menu and takes the widget over, so both go with that
    // menu.
    auto *action = new QWidgetAction(m_Menu);
    action->setDefaultWidget(p_Menu);
    m_Menu->addAction(action);
}

void QMenuPushButton::setSize(QSize p_Size)
{
    m_MainButton->setMinimumSize(p_Size);
    m_ArrowButton->setMinimumHeight(p_Size.height());
}

void QMenuPushButton::setIconSize(QSize p_Size)
{
    m_MainButton->setIconSize(p_Size);
}

QToolButton *QMenuPushButton::getMainButton()
{
    return m_MainButton;
}

QPushButton *QMenuPushButton::getArrowButton()
{
    return m_ArrowButton;
}
