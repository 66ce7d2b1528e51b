/*
 * Qt Test cases that check the split button QMenuPushButton and the hover-reporting QHoverButton
 * through their getters and signals. The split-button tests build the button, then inspect its two
 * child buttons, the layout that holds them and the menu on the arrow. Several rely on a QPointer
 * turning null to show that a menu or widget was destroyed along with its owner. The hover tests
 * show a small window, move the simulated mouse from a neighbouring button onto the hover button
 * and off again, and count or order the signals that follow.
 */
#include "qhoverbutton.h"
#include "qmenupushbutton.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

class tst_RibbonButtons : public QObject
{
    Q_OBJECT

private slots:
    void splitButtonShowsIconAndMenuArrow();
    void everyMenuWidgetGetsItsOwnAction();
    void givenMenuReplacesTheArrowMenu();
    void arrowDropsDownTheMenuWidget();
    void ownMenuGoesWithTheSplitButton();
    void hoverButtonAnnouncesEnterAndLeaveOnce();
    void hoverHandlingComesBeforeTheAnnouncement();
};

namespace {
// Collects the widgets of the menu's QWidgetAction entries in menu order; plain actions are
// skipped, so the result lists only what setMenuWidget added.
QList<QWidget *> actionWidgets(QMenu *p_Menu)
{
    QList<QWidget *> widgets;
    for (QAction *action : p_Menu->actions()) {
        if (auto *widgetAction = qobject_cast<QWidgetAction *>(action))
            widgets.append(widgetAction->defaultWidget());
    }
    return widgets;
}
}

void tst_RibbonButtons::splitButtonShowsIconAndMenuArrow()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::blue);
    // A filled 8×8 pixmap gives a non-null icon, so the isNull check on the main button has
    // something to find.
    QMenuPushButton split(QIcon(pixmap), QStringLiteral("Colour"));

    QToolButton *main = split.getMainButton();
    QPushButton *arrow = split.getArrowButton();
    QCOMPARE(main->parentWidget(), &split);
    QCOMPARE(arrow->parentWidget(), &split);
    // Main button at index 0 and arrow at index 1; with zero margins and zero spacing the two sit
    // flush against each other.
    QCOMPARE(split.layout()->indexOf(main), 0);
    QCOMPARE(split.layout()->indexOf(arrow), 1);
    QCOMPARE(split.layout()->contentsMargins(), QMargins());
    QCOMPARE(split.layout()->spacing(), 0);
    QVERIFY(!main->icon().isNull());
    QCOMPARE(main->text(), QStringLiteral("Colour"));
    QCOMPARE(main->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(arrow->maximumWidth(), 16);
    QVERIFY(arrow->menu());

    // setSize goes whole to the main button's minimum size, and the test checks only the height on
    // the arrow.
    split.setSize(QSize(50, 40));
    QCOMPARE(main->minimumSize(), QSize(50, 40));
    QCOMPARE(arrow->minimumHeight(), 40);
    split.setIconSize(QSize(20, 20));
    QCOMPARE(main->iconSize(), QSize(20, 20));
}

void tst_RibbonButtons::everyMenuWidgetGetsItsOwnAction()
{
    QMenuPushButton split { QIcon(), QString() };
    auto *first = new QLabel(QStringLiteral("first"));
    auto *second = new QLabel(QStringLiteral("second"));
    // A second call adds a second entry instead of replacing the first, and every entry's action
    // is a child of the menu.
    split.setMenuWidget(first);
    split.setMenuWidget(second);

    QMenu *menu = split.getArrowButton()->menu();
    QCOMPARE(actionWidgets(menu), (QList<QWidget *> { first, second }));
    for (QAction *action : menu->actions())
        QCOMPARE(action->parent(), menu);
}

void tst_RibbonButtons::givenMenuReplacesTheArrowMenu()
{
    QMenu callersMenu;
    // QPointer becomes null once the menu it watches is destroyed, which is how the last check
    // sees the button's own menu go.
    QPointer<QMenu> ownMenu;
    {
        QMenuPushButton split { QIcon(), QString() };
        ownMenu = split.getArrowButton()->menu();
        // After setMenu, later setMenuWidget calls land in the caller's menu, while the button's
        // own menu stays alive but empty.
        split.setMenu(&callersMenu);
        QCOMPARE(split.getArrowButton()->menu(), &callersMenu);

        auto *content = new QLabel;
        split.setMenuWidget(content);
        QCOMPARE(actionWidgets(&callersMenu), QList<QWidget *> { content });
        QVERIFY(ownMenu);
        QVERIFY(ownMenu->actions().isEmpty());
    }
    // The caller's menu stays the caller's, with the parent it had.
    QCOMPARE(callersMenu.parent(), nullptr);
    QCOMPARE(callersMenu.actions().size(), 1);
    // The own menu was destroyed with the split button at the end of the inner scope; the caller's
    // menu keeps its one action.
    QVERIFY(!ownMenu);
}

void tst_RibbonButtons::arrowDropsDownTheMenuWidget()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *split = new QMenuPushButton(QIcon(), QStringLiteral("Font"));
    layout->addWidget(split);
    auto *content = new QLabel(QStringLiteral("inside the menu"));
    split->setMenuWidget(content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The arrow runs the menu in a nested event loop: look at it from there, then close it.
    bool contentShown = false;
    bool closed = false;
    // A zero-delay timer runs inside the nested loop the click starts, so activePopupWidget is
    // then the open menu; closing it ends that loop and lets mouseClick return.
    QTimer::singleShot(0, this, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        contentShown = popup == split->getArrowButton()->menu() && content->isVisible();
        if (popup) {
            popup->close();
            closed = true;
        }
    });
    QTest::mouseClick(split->getArrowButton(), Qt::LeftButton);
    // QTRY_VERIFY keeps processing events until the timer has run or the timeout passes.
    QTRY_VERIFY(closed);
    QVERIFY(contentShown);
}

void tst_RibbonButtons::ownMenuGoesWithTheSplitButton()
{
    // Deleting the parent must take the split button, its own menu and, through the menu's widget
    // action, the content label with it.
    auto *parent = new QWidget;
    auto *split = new QMenuPushButton(QIcon(), QString(), parent);
    QPointer<QMenu> menu = split->getArrowButton()->menu();
    QPointer<QLabel> content = new QLabel;
    split->setMenuWidget(content);
    QVERIFY(menu);

    delete parent;
    QVERIFY(!menu);
    QVERIFY(!content);
}

void tst_RibbonButtons::hoverButtonAnnouncesEnterAndLeaveOnce()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *hover = new QHoverButton;
    hover->setText(QStringLiteral("Hover"));
    auto *other = new QPushButton(QStringLiteral("Other"));
    layout->addWidget(hover);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(hover->iconSize(), QSize(32, 32));
    QCOMPARE(hover->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(hover->sizePolicy(), QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));

    QSignalSpy entered(hover, &QHoverButton::onEnter);
    QSignalSpy left(hover, &QHoverButton::onLeave);
    // Putting the mouse on the other button first makes the next move a real entry into the hover
    // button.
    QTest::mouseMove(other);
    QTest::mouseMove(hover);
    QTRY_COMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);

    // Moving about inside the button is no new entry.
    QTest::mouseMove(hover, QPoint(2, 2));
    QTest::mouseMove(hover, hover->rect().center());
    QCOMPARE(entered.count(), 1);

    QTest::mouseMove(other);
    // QTRY_COMPARE waits for the leave to be delivered; the entry count must stay at one.
    QTRY_COMPARE(left.count(), 1);
    QCOMPARE(entered.count(), 1);
}

void tst_RibbonButtons::hoverHandlingComesBeforeTheAnnouncement()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *hover = new QHoverButton;
    auto *other = new QPushButton(QStringLiteral("Other"));
    layout->addWidget(hover);
    layout->addWidget(other);
    // As default action of the tool button, this action emits hovered when the mouse enters the
    // button.
    auto *action = new QAction(QStringLiteral("Action"), hover);
    hover->setDefaultAction(action);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The tool button reports the hover through its default action; that must already have
    // happened when the button announces the entry.
    QStringList order;
    connect(action, &QAction::hovered, this, [&] { order << QStringLiteral("hovered"); });
    connect(hover, &QHoverButton::onEnter, this, [&] { order << QStringLiteral("onEnter"); });
    QTest::mouseMove(other);
    QTest::mouseMove(hover);
    // The list must be exactly hovered then onEnter; the reverse order or a repeated entry fails.
    QTRY_COMPARE(order, (QStringList { QStringLiteral("hovered"), QStringLiteral("onEnter") }));
}

QTEST_MAIN(tst_RibbonButtons)
#include "tst_ribbonbuttons.moc"
