/*
 * Lays out the ribbon: a tab widget inside a tool bar, pages built from sections and splitters,
 * and a File button and a row of top buttons placed by hand. collapse() flips the state and starts
 * m_CollapseTimer. Each tick of collapseStep() moves the maximum height by s_CollapseStep until it
 * reaches the target, then stops the timer and disables or enables the tab bar. The top buttons
 * are placed from the right edge in resizeEvent, so buttons added later find their place on the
 * next resize.
 */
#include "qribbontabs.h"

#include "ribbonfilemenu.h"
#include "ribbonpage.h"
#include "ribbonsection.h"
#include "ribbonsplitter.h"
#include "ribbontabwidget.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTimer>

namespace {
// The animation moves the height by this many pixels per timer tick.
const int s_CollapseStep = 5;
// Starting size of each top button; setTopButtonSize can fix another.
const QSize s_TopButtonSize(24, 24);

// What the collapse button does next, for its tooltip and for screen readers.
void describeCollapseButton(QPushButton *p_Button, bool p_Collapsed)
{
    p_Button->setAccessibleName(p_Collapsed ? QRibbonTabs::tr("Expand the ribbon")
                                            : QRibbonTabs::tr("Collapse the ribbon"));
    p_Button->setToolTip(
        p_Collapsed ? QRibbonTabs::tr("Show the ribbon's commands again")
                    : QRibbonTabs::tr("Hide the ribbon's commands, keeping only its tabs"));
    // The description repeats the tooltip so that screen readers also hear it.
    p_Button->setAccessibleDescription(p_Button->toolTip());
}

// The layout of a page made by addTab(), or null for anything else.
QBoxLayout *pageLayout(QWidget *p_Page)
{
    // A widget whose layout is not a box layout yields null, and addSection and addSplitter then
    // do nothing.
    return p_Page ? qobject_cast<QBoxLayout *>(p_Page->layout()) : nullptr;
}
}

QRibbonTabs::QRibbonTabs(QWidget *p_Parent)
    : QToolBar(p_Parent)
{
    m_TabWidget = new RibbonTabWidget(this);
    addWidget(m_TabWidget);
    setMovable(false);

    m_CollapseTimer = new QTimer(this);
    m_Collapsed = false;
    m_Collapsable = true;

    // Its picture comes from the application style sheet, one for each checked state.
    m_CollapseButton = addTopButton(QIcon(), QString());
    m_CollapseButton->setCheckable(true);
    m_CollapseButton->setObjectName(QStringLiteral("collapseButton"));

    m_FileButton = new QPushButton(tr("File"), this);
    m_FileButton->setFlat(true);
    m_FileButton->setObjectName(QStringLiteral("fileButton"));
    m_FileButton->setMaximumSize(60, 24);
    // Placed by hand at the top left over the tool bar's content; openFileMenu relies on this
    // spot.
    m_FileButton->move(1, 1);
    m_FileButton->setToolTip(tr("Open the File menu"));
    m_FileButton->setAccessibleDescription(m_FileButton->toolTip());
    describeCollapseButton(m_CollapseButton, false);
    m_TabWidget->tabBar()->setAccessibleName(tr("Ribbon tabs"));
    m_TabWidget->tabBar()->setToolTip(tr("Choose a group of commands"));
    m_TabWidget->tabBar()->setAccessibleDescription(m_TabWidget->tabBar()->toolTip());

    // The menu gets the ribbon's parent, which is null when the ribbon has none.
    m_FileMenu = new RibbonFileMenu(parentWidget());
    // Without a parent nobody else would ever delete the menu.
    m_OwnsFileMenu = !parentWidget();

    connect(m_CollapseButton, &QPushButton::clicked, this, &QRibbonTabs::collapse);
    connect(m_CollapseTimer, &QTimer::timeout, this, &QRibbonTabs::collapseStep);
    connect(m_FileButton, &QPushButton::clicked, this, &QRibbonTabs::openFileMenu);

    // Only a starting value: each collapse reads the height the ribbon has at that moment.
    m_ExpandedHeight = m_TabWidget->height();
}

QRibbonTabs::~QRibbonTabs()
{
    // Only a menu made without a parent is deleted here; if the menu is already gone the QPointer
    // is null, and deleting null does nothing.
    if (m_OwnsFileMenu)
        delete m_FileMenu;
}

QPushButton *QRibbonTabs::addTopButton(const QIcon &p_Icon, const QString &p_Title)
{
    auto *button = new QPushButton(p_Icon, p_Title, this);
    button->resize(s_TopButtonSize);
    m_TopButtons.append(button);
    return button;
}

QWidget *QRibbonTabs::addTab(const QString &p_Title)
{
    auto *page = new RibbonPage;
    m_TabWidget->addTab(page, QIcon(), QLatin1Char(' ') + p_Title);
    return page;
}

RibbonSection *QRibbonTabs::addSection(int p_Tab, const QString &p_Title)
{
    // An index out of range yields null, as a tab that is not a page from addTab does.
    if (p_Tab < 0 || p_Tab >= m_TabWidget->count())
        return nullptr;
    return addSection(m_TabWidget->widget(p_Tab), p_Title);
}

RibbonSection *QRibbonTabs::addSection(QWidget *p_Tab, const QString &p_Title)
{
    QBoxLayout *layout = pageLayout(p_Tab);
    if (!layout)
        return nullptr;
    auto *section = new RibbonSection(p_Title, p_Tab);
    section->setObjectName(QStringLiteral("ribbonSection"));
    section->setIconSize(iconSize());
    // Inserted before the page layout's last item, so that item stays last. On an empty layout the
    // index is -1, which appends.
    layout->insertWidget(layout->count() - 1, section);
    addSplitter(p_Tab);
    // Kept so that later calls to setIconSize and setButtonSize reach it.
    m_Sections.append(section);
    return section;
}

void QRibbonTabs::addSplitter(int p_Tab)
{
    // An index out of range gives a null widget, which pageLayout turns into no splitter.
    addSplitter(m_TabWidget->widget(p_Tab));
}

void QRibbonTabs::addSplitter(QWidget *p_Tab)
{
    QBoxLayout *layout = pageLayout(p_Tab);
    if (!layout)
        return;
    auto *splitter = new RibbonSplitter(p_Tab);
    layout->insertWidget(layout->count() - 1, splitter);
    splitter->setMinimumWidth(3);
}

void QRibbonTabs::setIconSize(QSize p_IconSize)
{
    // Calling the base setter keeps iconSize() current, and addSection reads it for sections added
    // later.
    QToolBar::setIconSize(p_IconSize);
    for (RibbonSection *section : qAsConst(m_Sections))
        section->setIconSize(p_IconSize);
}

void QRibbonTabs::setButtonSize(QSize p_ButtonSize)
{
    // Only sections present now are changed; sections added later do not get this size.
    for (RibbonSection *section : qAsConst(m_Sections))
        section->setButtonSize(p_ButtonSize);
}

void QRibbonTabs::setTopIconSize(QSize p_IconSize)
{
    for (QPushButton *button : qAsConst(m_TopButtons))
        button->setIconSize(p_IconSize);
}

void QRibbonTabs::setTopButtonSize(QSize p_ButtonSize)
{
    for (QPushButton *button : qAsConst(m_TopButtons)) {
        // Equal minimum and maximum fix the size, but positions follow only on the next
        // resizeEvent.
        button->setMaximumSize(p_ButtonSize);
        button->setMinimumSize(p_ButtonSize);
    }
}

void QRibbonTabs::collapse()
{
    if (!m_Collapsable)
        return;
    // Reset on every call; when expanding it stays 27 and is used only to count the steps.
    m_CollapsedHeight = 27;
    m_Collapsed = !m_Collapsed;
    // A click has already toggled the button; a call from code must show the same state.
    m_CollapseButton->setChecked(m_Collapsed);
    describeCollapseButton(m_CollapseButton, m_Collapsed);
    if (m_Collapsed) {
        // The height before collapsing becomes the target for the next expand.
        m_ExpandedHeight = height();
        m_CollapsedHeight = m_TabWidget->tabBarHeight() + 3;
    }
    // Pinning the maximum to the current height gives collapseStep a value to move from.
    setMaximumHeight(height());

    // With less than one step to go the single remaining step takes the whole animation time;
    // a negative time would keep the timer from ever firing and leave the ribbon stuck.
    const int steps = (m_ExpandedHeight - m_CollapsedHeight) / s_CollapseStep;
    const int interval = steps > 0 ? m_CollapseTime / steps : m_CollapseTime;
    // start() restarts a running timer, so a second click during the animation reverses the
    // direction from the current height.
    m_CollapseTimer->start(qMax(0, interval));
}

bool QRibbonTabs::isCollapsed()
{
    return m_Collapsed;
}

bool QRibbonTabs::isCollapsable()
{
    return m_Collapsable;
}

void QRibbonTabs::setCollapsable(bool p_Collapsable)
{
    m_Collapsable = p_Collapsable;
    m_CollapseButton->setVisible(p_Collapsable);
}

QPushButton *QRibbonTabs::collapseButton()
{
    return m_CollapseButton;
}

void QRibbonTabs::setCollapseTime(int p_Time)
{
    m_CollapseTime = p_Time;
}

int QRibbonTabs::collapseTime()
{
    return m_CollapseTime;
}

void QRibbonTabs::collapseStep()
{
    const int h = height();
    if (m_Collapsed) {
        // The last shrinking step may go below the target by up to 4 pixels; the next tick sets
        // the maximum back to the target.
        if (h > m_CollapsedHeight) {
            setMaximumHeight(h - s_CollapseStep);
        } else {
            m_CollapseTimer->stop();
            setMaximumHeight(m_CollapsedHeight);
            // While collapsed the tab bar is disabled, so tabs cannot be switched until the ribbon
            // expands again.
            m_TabWidget->tabBar()->setEnabled(false);
        }
    } else {
        if (h < m_ExpandedHeight) {
            setMaximumHeight(h + s_CollapseStep);
        } else {
            m_CollapseTimer->stop();
            // Lifting the limit lets the tool bar take its natural height again.
            setMaximumHeight(QWIDGETSIZE_MAX);
            m_TabWidget->tabBar()->setEnabled(true);
        }
    }
}

int QRibbonTabs::currentTab()
{
    return m_TabWidget->tabBar()->currentIndex();
}

void QRibbonTabs::setCurrentTab(int p_Tab)
{
    m_TabWidget->tabBar()->setCurrentIndex(p_Tab);
}

void QRibbonTabs::disableTab(int p_Index)
{
    Q_UNUSED(p_Index)
}

void QRibbonTabs::openFileMenu()
{
    // The QPointer becomes null once the menu is deleted, for instance together with the ribbon's
    // parent.
    if (!m_FileMenu)
        return;
    // Just under the File button, which sits at (1, 1) and is at most 24 pixels high.
    m_FileMenu->move(mapToGlobal(QPoint(1, 25)));
    // Through the QPointer's static type this calls RibbonFileMenu::show, which opens the menu on
    // the recent-files page.
    m_FileMenu->show();
}

RibbonFileMenu *QRibbonTabs::getFileMenuWidget()
{
    return m_FileMenu;
}

void QRibbonTabs::resizeEvent(QResizeEvent *p_Event)
{
    QToolBar::resizeEvent(p_Event);
    // Top buttons go from the right edge leftward, one pixel apart. At width 500 with two 24-pixel
    // buttons, the first lands at x = 475 and the second at x = 450.
    const int w = width();
    int s = 0;
    for (QPushButton *button : qAsConst(m_TopButtons)) {
        s += button->width() + 1;
        button->move(w - s, 1);
    }
}
