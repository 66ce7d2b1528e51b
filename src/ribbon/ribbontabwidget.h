#pragma once
#include <QTabWidget>

// The tab widget inside the ribbon; it only exposes what the collapse animation needs of its bar.
class RibbonTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit RibbonTabWidget(QWidget *p_Parent = nullptr);

public slots:
    int tabBarHeight();
    void disableTabBar();
    void disableTab(int p_Index);
    void enableTabBar();
};
