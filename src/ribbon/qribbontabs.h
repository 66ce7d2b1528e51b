#pragma once
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QToolBar>

class QPushButton;
class QTimer;
class RibbonFileMenu;
class RibbonSection;
class RibbonTabWidget;

// A ribbon: a tool bar whose only content is a tab widget of sections, with a File button at the
// top left that opens the backstage menu, small top buttons at the top right, and a collapse
// animation that shrinks the ribbon to its tab row.
class QRibbonTabs : public QToolBar
{
    Q_OBJECT
public:
    explicit QRibbonTabs(QWidget *p_Parent = nullptr);
    ~QRibbonTabs() override;

public slots:
    QPushButton *addTopButton(const QIcon &p_Icon = QIcon(), const QString &p_Title = QString());
    QWidget *addTab(const QString &p_Title);
    RibbonSection *addSection(int p_Tab, const QString &p_Title);
    RibbonSection *addSection(QWidget *p_Tab, const QString &p_Title);
    void addSplitter(int p_Tab);
    void addSplitter(QWidget *p_Tab);
    void setIconSize(QSize p_IconSize);
    void setButtonSize(QSize p_ButtonSize);
    void setTopIconSize(QSize p_IconSize);
    void setTopButtonSize(QSize p_ButtonSize);
    void collapse();
    bool isCollapsed();
    bool isCollapsable();
    void setCollapsable(bool p_Collapsable = true);
    QPushButton *collapseButton();
    void setCollapseTime(int p_Time);
    int collapseTime();
    void collapseStep();
    int currentTab();
    void setCurrentTab(int p_Tab);
    void disableTab(int p_Index);
    void openFileMenu();
    RibbonFileMenu *getFileMenuWidget();

protected:
    void resizeEvent(QResizeEvent *p_Event) override;

private:
    RibbonTabWidget *m_TabWidget;
    // The lists do not own: every widget in them is a child of the ribbon or of a tab page.
    QList<QPushButton *> m_TopButtons;
    QList<RibbonSection *> m_Sections;
    QPushButton *m_FileButton;
    // A child of the ribbon's parent rather than of the ribbon, so that the ribbon's style sheet
    // rules do not reach the menu's buttons.
    QPointer<RibbonFileMenu> m_FileMenu;
    bool m_OwnsFileMenu = false;
    bool m_Collapsed;
    bool m_Collapsable;
    QPushButton *m_CollapseButton;
    QTimer *m_CollapseTimer;
    int m_CollapseTime = 200;
    int m_ExpandedHeight;
    int m_CollapsedHeight = 0;
};
