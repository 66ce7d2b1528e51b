/*
 * Wraps QTabWidget so the ribbon can read its tab bar's height and switch the whole bar off and
 * on.
 */
#include "ribbontabwidget.h"

#include <QTabBar>

RibbonTabWidget::RibbonTabWidget(QWidget *p_Parent)
    : QTabWidget(p_Parent)
{
}

int RibbonTabWidget::tabBarHeight()
{
    // The bar's offset within the widget plus the first tab's bottom edge.
    return tabBar()->y() + tabBar()->tabRect(0).bottom();
}

void RibbonTabWidget::disableTabBar()
{
    tabBar()->setEnabled(false);
}

void RibbonTabWidget::disableTab(int p_Index)
{
    Q_UNUSED(p_Index)
}

void RibbonTabWidget::enableTabBar()
{
    tabBar()->setEnabled(true);
}
