/*
 * Drives QRibbonTabs through its public calls and checks the layout and animation it produces by
 * looking at its child widgets. RibbonWindow builds a ribbon with two tabs and three sections
 * inside a main window. Its helpers find the inner RibbonTabWidget, its tab bar and the QTimer
 * that steps the collapse animation. The tests cover where the top buttons go, how tabs, sections
 * and separators are laid out, which sizes reach which sections, the collapse and expand animation
 * including reversals midway, and where the file menu opens and who owns it.
 */
#include "qribbontabs.h"
#include "ribbonfilemenu.h"
#include "ribbonsection.h"
#include "ribbonsplitter.h"
#include "ribbontabwidget.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// A window that holds the ribbon the way the application does: as a tool bar at the top.
struct RibbonWindow
{
    // The ribbon is created as a child of the window, which therefore deletes it. Collapsing is
    // switched on so the animation tests can run.
    RibbonWindow()
    {
        ribbon = new QRibbonTabs(&window);
        ribbon->setCollapsable();
        ribbon->setIconSize(QSize(32, 32));
        QWidget *text = ribbon->addTab(QStringLiteral("Text"));
        ribbon->addSection(text, QStringLiteral("Font"))->addButton(QIcon(), true, "Bold");
        ribbon->addSection(text, QStringLiteral("Colour"))->addButton(QIcon(), true, "Fill");
        QWidget *image = ribbon->addTab(QStringLiteral("Image"));
        ribbon->addSection(image, QStringLiteral("Picture"))->addButton(QIcon(), true, "Add");
        window.addToolBar(ribbon);
        window.setCentralWidget(new QWidget);
        window.resize(640, 400);
    }

    // Height measurements need a laid-out, exposed window; callers wrap this call in QVERIFY.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    RibbonTabWidget *tabs() const { return ribbon->findChild<RibbonTabWidget *>(); }
    QTabBar *tabBar() const { return tabs()->tabBar(); }
    // Returns the first QTimer child of the ribbon; the tests treat it as the timer that steps the
    // animation.
    QTimer *timer() const { return ribbon->findChild<QTimer *>(); }

    QMainWindow window;
    QRibbonTabs *ribbon;
};

class tst_QRibbonTabs : public QObject
{
    Q_OBJECT

private slots:
    void topButtonsLineUpFromTheRight();
    void tabsAreLabelledAndPacked();
    void sectionsFollowOneAnotherWithSeparators();
    void sectionNeedsAnExistingTab_data();
    void sectionNeedsAnExistingTab();
    void sizesReachTheSectionsThatExist();
    void collapseIsIgnoredWhenNotCollapsable();
    void collapseAndExpandRunToTheirEnds();
    void clickDuringCollapseTurnsBack();
    void clickDuringExpandCollapsesFromThere();
    void tinyDistanceStillFinishes_data();
    void tinyDistanceStillFinishes();
    void fileButtonOpensTheMenuBelowIt();
    void fileMenuBelongsToTheWindow();
    void disableTabChangesNothing();
};

void tst_QRibbonTabs::topButtonsLineUpFromTheRight()
{
    QWidget holder;
    auto *ribbon = new QRibbonTabs(&holder);
    ribbon->resize(500, 120);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));

    QPushButton *collapse = ribbon->collapseButton();
    QCOMPARE(collapse->size(), QSize(24, 24));
    // The collapse button sits 1 px from the top and the right edge: x is the width, minus its 24
    // px width, minus 1.
    QCOMPARE(collapse->pos(), QPoint(500 - 25, 1));
    QCOMPARE(collapse->objectName(), QStringLiteral("collapseButton"));
    QVERIFY(collapse->isCheckable());
    auto *file = ribbon->findChild<QPushButton *>(QStringLiteral("fileButton"));
    QVERIFY(file);
    QCOMPARE(file->pos(), QPoint(1, 1));
    QCOMPARE(file->text(), QStringLiteral("File"));
    QVERIFY(file->isFlat());

    QPushButton *about = ribbon->addTopButton(QIcon(), QStringLiteral("?"));
    QPushButton *help = ribbon->addTopButton(QIcon());
    QPushButton *plain = ribbon->addTopButton();
    QCOMPARE(about->text(), QStringLiteral("?"));
    QCOMPARE(plain->size(), QSize(24, 24));
    ribbon->resize(400, 120);
    QCOMPARE(collapse->pos(), QPoint(400 - 25, 1));
    // Each added top button goes one place further left, 25 px apart (24 px size plus a 1 px gap).
    // The positions are worked out again on resize.
    QCOMPARE(about->pos(), QPoint(400 - 50, 1));
    QCOMPARE(help->pos(), QPoint(400 - 75, 1));
    QCOMPARE(plain->pos(), QPoint(400 - 100, 1));
    QCOMPARE(file->pos(), QPoint(1, 1));

    // The spacing follows the buttons' own widths.
    ribbon->setTopButtonSize(QSize(30, 20));
    QCOMPARE(about->minimumSize(), QSize(30, 20));
    QCOMPARE(about->maximumSize(), QSize(30, 20));
    ribbon->resize(300, 120);
    // After the size becomes 30 x 20 the step is 31 px: the collapse button goes to 300 - 31 and
    // the first added button to 300 - 62.
    QCOMPARE(collapse->pos(), QPoint(300 - 31, 1));
    QCOMPARE(about->pos(), QPoint(300 - 62, 1));

    ribbon->setTopIconSize(QSize(12, 12));
    for (QPushButton *button : { collapse, about, help, plain })
        QCOMPARE(button->iconSize(), QSize(12, 12));
}

void tst_QRibbonTabs::tabsAreLabelledAndPacked()
{
    QRibbonTabs ribbon;
    // With no tabs there is no current tab. Adding the first tab makes it current, as checked at
    // the end.
    QCOMPARE(ribbon.currentTab(), -1);
    QWidget *text = ribbon.addTab(QStringLiteral("Text"));
    QWidget *image = ribbon.addTab(QStringLiteral("Image"));
    RibbonTabWidget *tabs = ribbon.findChild<RibbonTabWidget *>();
    QCOMPARE(tabs->count(), 2);
    // Tab titles gain a leading space.
    QCOMPARE(tabs->tabText(0), QStringLiteral(" Text"));
    QCOMPARE(tabs->tabText(1), QStringLiteral(" Image"));
    QCOMPARE(tabs->widget(0), text);
    QCOMPARE(tabs->widget(1), image);
    QVERIFY(tabs->tabIcon(0).isNull());

    auto *layout = qobject_cast<QHBoxLayout *>(text->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->count(), 1);
    // Each page starts with only a stretch spacer. Sections are inserted before it, so they pack
    // to the left.
    QVERIFY(layout->itemAt(0)->spacerItem());

    QCOMPARE(ribbon.currentTab(), 0);
    ribbon.setCurrentTab(1);
    QCOMPARE(ribbon.currentTab(), 1);
    QCOMPARE(tabs->currentWidget(), image);
}

void tst_QRibbonTabs::sectionsFollowOneAnotherWithSeparators()
{
    RibbonWindow w;
    QWidget *page = w.ribbon->addTab(QStringLiteral("Brochure"));
    RibbonSection *paper = w.ribbon->addSection(page, QStringLiteral("Paper"));
    // Index 2 is the third tab, the page added just above, so both calls reach the same page.
    RibbonSection *side = w.ribbon->addSection(2, QStringLiteral("Side"));
    paper->addButton();
    side->addButton();
    w.ribbon->setCurrentTab(2);
    QVERIFY(w.show());

    QCOMPARE(paper->objectName(), QStringLiteral("ribbonSection"));
    QCOMPARE(paper->parentWidget(), page);
    QLayout *layout = page->layout();
    // The items are paper, splitter, side, splitter and spacer: every section is followed by its
    // own separator, and the spacer stays last.
    QCOMPARE(layout->count(), 5);
    QCOMPARE(layout->itemAt(0)->widget(), paper);
    auto *firstSplitter = qobject_cast<RibbonSplitter *>(layout->itemAt(1)->widget());
    QCOMPARE(layout->itemAt(2)->widget(), side);
    auto *secondSplitter = qobject_cast<RibbonSplitter *>(layout->itemAt(3)->widget());
    QVERIFY(firstSplitter);
    QVERIFY(secondSplitter);
    QCOMPARE(firstSplitter->minimumWidth(), 3);
    QVERIFY(layout->itemAt(4)->spacerItem());

    // Packed to the left: each part starts where the one before ends.
    QTRY_COMPARE(paper->x(), 0);
    QCOMPARE(firstSplitter->x(), paper->geometry().right() + 1);
    QCOMPARE(side->x(), firstSplitter->geometry().right() + 1);
    // The trailing spacer takes the rest of the width, so the packed parts end before the middle
    // of the page.
    QVERIFY(secondSplitter->geometry().right() < page->width() / 2);

    // A separator can also be added on its own.
    w.ribbon->addSplitter(2);
    // A separator added on its own also goes in before the spacer, at index 4.
    QCOMPARE(layout->count(), 6);
    QVERIFY(qobject_cast<RibbonSplitter *>(layout->itemAt(4)->widget()));
    QVERIFY(layout->itemAt(5)->spacerItem());
}

void tst_QRibbonTabs::sectionNeedsAnExistingTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("past the last tab") << 5;
    // With three tabs the valid indices are 0 to 2, so 3 is the first bad one.
    QTest::newRow("one past the last tab") << 3;
    QTest::newRow("negative") << -1;
}

void tst_QRibbonTabs::sectionNeedsAnExistingTab()
{
    QFETCH(int, tab);
    QRibbonTabs ribbon;
    for (const char *title : { "A", "B", "C" })
        ribbon.addTab(QString::fromLatin1(title));
    const int sectionsBefore = ribbon.findChildren<RibbonSection *>().size();

    // Bad indices and a null page both yield nullptr and create no section.
    QCOMPARE(ribbon.addSection(tab, QStringLiteral("Nowhere")), nullptr);
    QCOMPARE(ribbon.addSection(nullptr, QStringLiteral("Nowhere")), nullptr);
    // A separator for a tab that does not exist is no crash either.
    ribbon.addSplitter(tab);
    ribbon.addSplitter(nullptr);

    QCOMPARE(ribbon.findChildren<RibbonSection *>().size(), sectionsBefore);
    // The refused addSplitter calls create no separator.
    QCOMPARE(ribbon.findChildren<RibbonSplitter *>().size(), 0);
    // Later size changes must not reach a section that was never made.
    ribbon.setIconSize(QSize(16, 16));
}

void tst_QRibbonTabs::sizesReachTheSectionsThatExist()
{
    QRibbonTabs ribbon;
    QWidget *page = ribbon.addTab(QStringLiteral("Text"));
    // Set while no section exists, this button size is not kept: the first section's button still
    // gets the 48 x 48 default below. The icon size, by contrast, is stored and applied to
    // sections made later.
    ribbon.setButtonSize(QSize(60, 60));
    ribbon.setIconSize(QSize(20, 20));
    RibbonSection *first = ribbon.addSection(page, QStringLiteral("First"));
    QToolButton *firstButton = first->addButton();
    // Without sections the button size went nowhere: new sections keep 48 x 48.
    QCOMPARE(firstButton->size(), QSize(48, 48));
    QCOMPARE(firstButton->iconSize(), QSize(20, 20));

    ribbon.setButtonSize(QSize(56, 56));
    ribbon.setIconSize(QSize(24, 24));
    RibbonSection *second = ribbon.addSection(page, QStringLiteral("Second"));
    QToolButton *secondButton = second->addButton();
    QCOMPARE(firstButton->minimumSize(), QSize(56, 56));
    QCOMPARE(firstButton->iconSize(), QSize(24, 24));
    // setButtonSize reaches only the sections that exist when it is called. The first button takes
    // 56 x 56 and the section made afterwards stays at 48 x 48, while both get the stored 24 x 24
    // icon size.
    QCOMPARE(secondButton->minimumSize(), QSize(48, 48));
    QCOMPARE(secondButton->iconSize(), QSize(24, 24));
    QCOMPARE(ribbon.iconSize(), QSize(24, 24));
}

void tst_QRibbonTabs::collapseIsIgnoredWhenNotCollapsable()
{
    RibbonWindow w;
    QVERIFY(w.show());
    const int height = w.ribbon->height();
    w.ribbon->setCollapsable(false);
    QVERIFY(!w.ribbon->isCollapsable());
    // Turning collapsing off hides the button. collapse() then does nothing: no timer, no height
    // limit and the same height.
    QVERIFY(w.ribbon->collapseButton()->isHidden());

    w.ribbon->collapse();
    QVERIFY(!w.ribbon->isCollapsed());
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(w.ribbon->maximumHeight(), QWIDGETSIZE_MAX);
    QCOMPARE(w.ribbon->height(), height);

    w.ribbon->setCollapsable(true);
    QVERIFY(w.ribbon->isVisible() && !w.ribbon->collapseButton()->isHidden());
}

void tst_QRibbonTabs::collapseAndExpandRunToTheirEnds()
{
    RibbonWindow w;
    QCOMPARE(w.ribbon->collapseTime(), 200);
    w.ribbon->setCollapseTime(40);
    QCOMPARE(w.ribbon->collapseTime(), 40);
    QVERIFY(w.show());
    const int expanded = w.ribbon->height();
    // The collapsed height is the tab bar's height plus 3 px. tabBarHeight is the bottom edge of
    // the first tab in the tab widget's coordinates.
    const int collapsed = w.tabs()->tabBarHeight() + 3;
    QCOMPARE(w.tabs()->tabBarHeight(), w.tabBar()->y() + w.tabBar()->tabRect(0).bottom());
    QVERIFY(expanded - collapsed >= 10);

    QTest::mouseClick(w.ribbon->collapseButton(), Qt::LeftButton);
    QVERIFY(w.ribbon->isCollapsed());
    QVERIFY(w.ribbon->collapseButton()->isChecked());
    QVERIFY(w.timer()->isActive());
    // 40 ms spread over the 5-pixel steps between the two heights.
    QCOMPARE(w.timer()->interval(), 40 / ((expanded - collapsed) / 5));
    // The tab bar stays usable while the ribbon shrinks. It is disabled only when the animation
    // ends, and the height is then capped at the collapsed value.
    QVERIFY(w.tabBar()->isEnabled());

    QTRY_VERIFY(!w.timer()->isActive());
    QCOMPARE(w.ribbon->maximumHeight(), collapsed);
    QTRY_COMPARE(w.ribbon->height(), collapsed);
    QVERIFY(!w.tabBar()->isEnabled());

    // The tabs cannot be switched while collapsed.
    QTest::mouseClick(w.tabBar(), Qt::LeftButton, Qt::NoModifier, w.tabBar()->tabRect(1).center());
    // A click on the second tab while collapsed leaves the current tab unchanged, because the tab
    // bar is disabled.
    QCOMPARE(w.ribbon->currentTab(), 0);

    QTest::mouseClick(w.ribbon->collapseButton(), Qt::LeftButton);
    QVERIFY(!w.ribbon->isCollapsed());
    QVERIFY(!w.ribbon->collapseButton()->isChecked());
    QTRY_VERIFY(!w.timer()->isActive());
    // At the end of an expansion the cap is lifted to QWIDGETSIZE_MAX rather than set to the old
    // height, and the tab bar is enabled again.
    QCOMPARE(w.ribbon->maximumHeight(), QWIDGETSIZE_MAX);
    QVERIFY(w.tabBar()->isEnabled());
    QTRY_COMPARE(w.ribbon->height(), expanded);

    QTest::mouseClick(w.tabBar(), Qt::LeftButton, Qt::NoModifier, w.tabBar()->tabRect(1).center());
    QCOMPARE(w.ribbon->currentTab(), 1);
}

void tst_QRibbonTabs::clickDuringCollapseTurnsBack()
{
    RibbonWindow w;
    // Long enough that the collapse is surely still running after its first step.
    w.ribbon->setCollapseTime(2000);
    QVERIFY(w.show());
    const int expanded = w.ribbon->height();
    QSignalSpy ticks(w.timer(), &QTimer::timeout);

    w.ribbon->collapse();
    // Started from code, the button still shows the state the ribbon is heading for.
    QVERIFY(w.ribbon->collapseButton()->isChecked());
    QVERIFY(ticks.wait());
    // The first tick lowers the height by one 5 px step.
    QCOMPARE(w.ribbon->height(), expanded - 5);

    // The shorter time applies to the reversed run, so it finishes quickly.
    w.ribbon->setCollapseTime(40);
    QTest::mouseClick(w.ribbon->collapseButton(), Qt::LeftButton);
    QVERIFY(!w.ribbon->isCollapsed());
    QVERIFY(!w.ribbon->collapseButton()->isChecked());
    // It turns at once, from the height it had reached.
    QCOMPARE(w.ribbon->maximumHeight(), expanded - 5);
    QVERIFY(w.timer()->isActive());

    QTRY_VERIFY(!w.timer()->isActive());
    QCOMPARE(w.ribbon->maximumHeight(), QWIDGETSIZE_MAX);
    QVERIFY(w.tabBar()->isEnabled());
    QTRY_COMPARE(w.ribbon->height(), expanded);
}

void tst_QRibbonTabs::clickDuringExpandCollapsesFromThere()
{
    RibbonWindow w;
    w.ribbon->setCollapseTime(40);
    QVERIFY(w.show());
    const int expanded = w.ribbon->height();
    const int collapsed = w.tabs()->tabBarHeight() + 3;
    w.ribbon->collapse();
    QTRY_VERIFY(!w.tabBar()->isEnabled());

    // Slow enough that the window's layout surely grows the ribbon before the second step.
    w.ribbon->setCollapseTime(10000);
    QSignalSpy ticks(w.timer(), &QTimer::timeout);
    w.ribbon->collapse();
    QVERIFY(ticks.wait());
    // collapse() on a collapsed ribbon expands it. The state flips at once while the height grows
    // step by step.
    QVERIFY(!w.ribbon->isCollapsed());
    // Still collapsed as far as the tabs go: they come back only at the end of the expansion.
    QVERIFY(!w.tabBar()->isEnabled());
    QTRY_COMPARE(w.ribbon->height(), collapsed + 5);

    w.ribbon->setCollapseTime(40);
    QTest::mouseClick(w.ribbon->collapseButton(), Qt::LeftButton);
    QVERIFY(w.ribbon->isCollapsed());
    // Reversing again starts the collapse from collapsed + 5, the height the expansion had
    // reached.
    QCOMPARE(w.ribbon->maximumHeight(), collapsed + 5);
    QTRY_VERIFY(!w.timer()->isActive());
    QCOMPARE(w.ribbon->maximumHeight(), collapsed);
    QTRY_COMPARE(w.ribbon->height(), collapsed);

    // Expanding again ends at the partial height it collapsed from, then the limit is lifted and
    // the ribbon takes its natural height.
    w.ribbon->collapse();
    QTRY_VERIFY(!w.timer()->isActive());
    QCOMPARE(w.ribbon->maximumHeight(), QWIDGETSIZE_MAX);
    QVERIFY(w.tabBar()->isEnabled());
    QTRY_COMPARE(w.ribbon->height(), expanded);
}

void tst_QRibbonTabs::tinyDistanceStillFinishes_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("interval");
    // With less than one 5 px step to go, the run takes a single step. Its interval is the whole
    // time, 0 stays 0, and a negative time is clamped to 0.
    QTest::newRow("whole time for the one step") << 30 << 30;
    QTest::newRow("no time at all") << 0 << 0;
    QTest::newRow("negative time runs at once") << -30 << 0;
}

void tst_QRibbonTabs::tinyDistanceStillFinishes()
{
    QFETCH(int, time);
    QFETCH(int, interval);
    RibbonWindow w;
    w.ribbon->setCollapseTime(20);
    QVERIFY(w.show());
    const int collapsed = w.tabs()->tabBarHeight() + 3;
    w.ribbon->collapse();
    QTRY_VERIFY(!w.tabBar()->isEnabled());

    // Turning an expansion round before its first step leaves less than one step to go.
    w.ribbon->setCollapseTime(time);
    w.ribbon->collapse();
    // The first call starts an expansion. The second, before any tick, turns it back into a
    // collapse with almost no distance left, which must still stop and restore the collapsed
    // state.
    w.ribbon->collapse();
    QVERIFY(w.ribbon->isCollapsed());
    QCOMPARE(w.timer()->interval(), interval);
    QTRY_VERIFY(!w.timer()->isActive());
    QCOMPARE(w.ribbon->maximumHeight(), collapsed);
    QVERIFY(!w.tabBar()->isEnabled());
}

void tst_QRibbonTabs::fileButtonOpensTheMenuBelowIt()
{
    // The ribbon sits away from its parent's corner, as under a menu bar.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(30, 40, 0, 0);
    auto *ribbon = new QRibbonTabs(&window);
    layout->addWidget(ribbon);
    ribbon->addTab(QStringLiteral("Text"));
    window.resize(500, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RibbonFileMenu *menu = ribbon->getFileMenuWidget();
    QVERIFY(menu);
    menu->showSaveAs();

    auto *file = ribbon->findChild<QPushButton *>(QStringLiteral("fileButton"));
    QTest::mouseClick(file, Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    // The menu opens at the ribbon's local point (1, 25) mapped to screen coordinates. So the 30 x
    // 40 margins move it along with the ribbon, and it lies below the file button.
    QCOMPARE(menu->pos(), ribbon->mapToGlobal(QPoint(1, 25)));
    QVERIFY(menu->pos().y() >= file->mapToGlobal(QPoint(0, file->height())).y());
    // Opening shows the first page even though the Save As page was chosen before.
    QCOMPARE(menu->findChild<QStackedWidget *>()->currentIndex(), 0);
    menu->hide();
}

void tst_QRibbonTabs::fileMenuBelongsToTheWindow()
{
    QWidget window;
    auto *ribbon = new QRibbonTabs(&window);
    QPointer<RibbonFileMenu> menu = ribbon->getFileMenuWidget();
    // The menu is parented to the ribbon's parent, not to the ribbon, and is a popup window, so
    // deleting the ribbon leaves it alive.
    QCOMPARE(menu->parentWidget(), &window);
    QVERIFY(menu->windowFlags().testFlag(Qt::Popup));
    delete ribbon;
    QVERIFY(menu);

    // With nobody else to delete it, a ribbon without parent takes its menu along.
    auto *lonely = new QRibbonTabs;
    QPointer<RibbonFileMenu> lonelyMenu = lonely->getFileMenuWidget();
    QVERIFY(lonelyMenu);
    delete lonely;
    // A ribbon with no parent deletes its menu itself; the QPointer turning null shows this.
    QVERIFY(!lonelyMenu);
}

void tst_QRibbonTabs::disableTabChangesNothing()
{
    RibbonWindow w;
    w.ribbon->disableTab(0);
    // disableTab on both the ribbon and the tab widget leaves the tab bar and both tabs enabled.
    w.tabs()->disableTab(1);
    QVERIFY(w.tabBar()->isEnabled());
    QVERIFY(w.tabs()->isTabEnabled(0));
    QVERIFY(w.tabs()->isTabEnabled(1));

    // disableTabBar and enableTabBar are the calls that switch the whole tab bar.
    w.tabs()->disableTabBar();
    QVERIFY(!w.tabBar()->isEnabled());
    w.tabs()->enableTabBar();
    QVERIFY(w.tabBar()->isEnabled());
}

QTEST_MAIN(tst_QRibbonTabs)
#include "tst_qribbontabs.moc"
