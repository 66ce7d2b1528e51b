// What a newcomer and a screen reader learn about every control, and the window worked with the
// keyboard alone: every button, box, toggle, slider, list and the view carries a tooltip and an
// accessible name and description; F6 and Shift+F6 go from area to area, Tab within one.
#include "aboutdialog.h"
#include "customsizedialog.h"
#include "widgetwalk.h"
#include "windowfixture.h"

#include <QAction>
#include <QTabBar>
#include <QToolButton>

using namespace windowfixture;

namespace {

// Every interactive control of p_Window that lacks a tooltip, an accessible name or an accessible
// description, each named by its path and what it lacks. Controls of hidden ribbon pages and of
// the hidden Properties dock count as well: they are shown at some point.
QStringList undescribed(QWidget *p_Window, int *p_Checked)
{
    QStringList offenders;
    *p_Checked = 0;
    QList<QWidget *> widgets = p_Window->findChildren<QWidget *>();
    for (QWidget *widget : qAsConst(widgets)) {
        if (widget->window() != p_Window || !widgetwalk::isInteractive(widget))
            continue;
        // The scroll buttons Qt adds to a tab bar that is too narrow are Qt's.
        if (qobject_cast<QTabBar *>(widget->parentWidget()))
            continue;
        ++*p_Checked;
        QStringList missing;
        if (widget->toolTip().trimmed().isEmpty())
            missing << QStringLiteral("tooltip");
        if (widgetwalk::accessibleText(widget, QAccessible::Name).isEmpty())
            missing << QStringLiteral("accessible name");
        if (widgetwalk::accessibleText(widget, QAccessible::Description).isEmpty())
            missing << QStringLiteral("accessible description");
        if (!missing.isEmpty())
            offenders << QStringLiteral("%1 (%2): no %3")
                             .arg(widget->objectName().isEmpty() ? widgetwalk::pathOf(widget)
                                                                 : widget->objectName(),
                                  QLatin1String(widget->metaObject()->className()),
                                  missing.join(QStringLiteral(", no ")));
    }
    return offenders;
}

QString report(const QStringList &p_Offenders)
{
    return QStringLiteral("%1 control(s) without a description:\n  %2")
        .arg(p_Offenders.size())
        .arg(p_Offenders.join(QStringLiteral("\n  ")));
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsAreDescribed_data();
    void controlsAreDescribed();
    void shortcutsAreInTheirTooltips_data();
    void shortcutsAreInTheirTooltips();
    void fileMenuNamesTheWindowsKeys_data();
    void fileMenuNamesTheWindowsKeys();
    void f6GoesFromAreaToArea();
    void tabStaysInTheRibbonPageShown();
    void tabGoesThroughEachGroupInReadingOrder_data();
    void tabGoesThroughEachGroupInReadingOrder();
    void workedWithTheKeyboardAlone();
    void fileMenuWorkedWithTheKeyboard();

private:
    QTemporaryDir m_Settings;
};

void tst_Accessibility::initTestCase()
{
    keepSettingsIn(m_Settings);
}

void tst_Accessibility::controlsAreDescribed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("atLeast"); // controls, so that a walk that finds none cannot pass
    QTest::newRow("main window") << QStringLiteral("main window") << 40;
    QTest::newRow("File menu") << QStringLiteral("File menu") << 13;
    QTest::newRow("custom size dialog") << QStringLiteral("custom size dialog") << 5;
    QTest::newRow("About dialog") << QStringLiteral("About dialog") << 1;
}

void tst_Accessibility::controlsAreDescribed()
{
    QFETCH(QString, window);
    QFETCH(int, atLeast);
    Fixture fixture;
    QVERIFY(fixture.show());
    // Rows of the object list have buttons of their own; a recent file gives the File menu one.
    fixture.window().addTextClicked();
    QVERIFY(fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("p.png"), QSize(40, 30))));
    const QString recent
        = writeProject(fixture.m_Files.filePath(QStringLiteral("r.brc")), { QStringLiteral("a") });
    fixture.fileMenu()->setLastFilesString(recent);
    fixture.fileMenu()->updateLastFiles();

    QWidget *top = &fixture.window();
    if (window == QLatin1String("File menu"))
        top = fixture.fileMenu();
    else if (window == QLatin1String("custom size dialog"))
        top = new CustomSizeDialog(&fixture.window());
    else if (window == QLatin1String("About dialog"))
        top = new AboutDialog(&fixture.window());
    int checked = 0;
    const QStringList offenders = undescribed(top, &checked);
    QVERIFY2(offenders.isEmpty(), qPrintable(report(offenders)));
    QVERIFY2(checked >= atLeast, qPrintable(QString::number(checked)));
}

void tst_Accessibility::shortcutsAreInTheirTooltips_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("main window");
    QTest::newRow("File menu") << QStringLiteral("File menu");
}

// Every button with a shortcut names it in its tooltip, as the system writes it. The ribbon's
// buttons of the window's commands (clipboard, order, view) are their actions' buttons and have
// their keys; a walk that finds fewer has lost sight of them.
void tst_Accessibility::shortcutsAreInTheirTooltips()
{
    QFETCH(QString, window);
    Fixture fixture;
    QWidget *top = window == QLatin1String("File menu") ? static_cast<QWidget *>(fixture.fileMenu())
                                                        : &fixture.window();
    QStringList offenders;
    int withShortcut = 0;
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>()) {
        // A button that stands for an action has the action's shortcut.
        const auto *tool = qobject_cast<QToolButton *>(button);
        const QKeySequence keys = tool && tool->defaultAction() ? tool->defaultAction()->shortcut()
                                                                : button->shortcut();
        const QString shortcut = keys.toString(QKeySequence::NativeText);
        if (shortcut.isEmpty() || button->window() != top)
            continue;
        ++withShortcut;
        if (!button->toolTip().contains(shortcut))
            offenders << QStringLiteral("%1: \"%2\" does not name %3")
                             .arg(button->objectName(), button->toolTip(), shortcut);
    }
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
    if (window == QLatin1String("main window"))
        QVERIFY2(withShortcut >= 20, qPrintable(QString::number(withShortcut)));
}

void tst_Accessibility::fileMenuNamesTheWindowsKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");
    QTest::newRow("New") << QStringLiteral("new_button") << QStringLiteral("new_action");
    QTest::newRow("Open") << QStringLiteral("open_button") << QStringLiteral("open_action");
    QTest::newRow("Save") << QStringLiteral("save_button") << QStringLiteral("save_action");
    QTest::newRow("Save as") << QStringLiteral("save_as_button")
                             << QStringLiteral("save_as_action");
    QTest::newRow("Exit") << QStringLiteral("close_button") << QStringLiteral("quit_action");
}

// The File menu's buttons are not the window's actions, yet do what they do: their tooltips name
// the actions' keys as well.
void tst_Accessibility::fileMenuNamesTheWindowsKeys()
{
    QFETCH(QString, button);
    QFETCH(QString, action);
    Fixture fixture;
    auto *control = fixture.fileMenu()->findChild<QWidget *>(button);
    auto *command = fixture.window().findChild<QAction *>(action);
    QVERIFY(control);
    QVERIFY(command);
    const QString keys = command->shortcut().toString(QKeySequence::NativeText);
    // Some desktops bind no key to Quit.
    if (keys.isEmpty())
        QSKIP("The command has no key here");
    QVERIFY2(control->toolTip().contains(keys), qPrintable(control->toolTip()));
}

void tst_Accessibility::f6GoesFromAreaToArea()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QWidget *tabBar = fixture.ribbon()->findChild<QTabBar *>();
    QWidget *addText = fixture.find<QWidget>("add_text_button");
    QWidget *list = fixture.objectList();
    QWidget *view = &fixture.view();
    view->setFocus(Qt::MouseFocusReason);
    const QList<QWidget *> forward = { tabBar, addText, list, view, tabBar };
    for (QWidget *expected : forward) {
        QTest::keyClick(&fixture.window(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    const QList<QWidget *> backward = { view, list, addText, tabBar };
    for (QWidget *expected : backward) {
        QTest::keyClick(&fixture.window(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

// From the ribbon's tabs, Tab reaches the enabled controls of the page shown, then the object list
// and the sheet.
void tst_Accessibility::tabStaysInTheRibbonPageShown()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.ribbon()->setCurrentTab(2);
    fixture.ribbon()->findChild<QTabBar *>()->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 40 && !visited.contains(QStringLiteral("object_list")); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The radio buttons of a group are one stop, so the exact order is Qt's; what counts is that
    // Tab leaves the page for the object list only after its last control.
    const int paper = visited.indexOf(QStringLiteral("size_box"));
    const int color = visited.indexOf(QStringLiteral("scene_color_box"));
    const int list = visited.indexOf(QStringLiteral("object_list"));
    QVERIFY2(paper == 0 && paper < color && color < list, qPrintable(visited.join(' ')));
    QVERIFY2(visited.contains(QStringLiteral("inside_box"))
                 || visited.contains(QStringLiteral("outside_box")),
             qPrintable(visited.join(' ')));
    for (const QString &name : visited)
        QVERIFY2(!name.contains(QLatin1String("text_")) && !name.contains(QLatin1String("image_")),
                 qPrintable(visited.join(' ')));
}

void tst_Accessibility::tabGoesThroughEachGroupInReadingOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("text geometry")
        << 0 << QStringList { "text_x_box", "text_y_box", "text_w_box", "text_h_box" };
    QTest::newRow("image geometry") << 1
                                    << QStringList { "image_x_box", "image_y_box", "image_w_box",
                                                     "image_h_box", "lock_image_scale" };
    // The fold's inset is disabled while the thirds are equal, and passed over.
    QTest::newRow("layout") << 2 << QStringList { "fold_box", "unit_box", "safe_margin_box" };
}

// Each group of boxes is gone through top to bottom before the next one: X, Y, then the size.
void tst_Accessibility::tabGoesThroughEachGroupInReadingOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, order);
    WindowWithTwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    if (tab == 0)
        fixture.clickItem(items.text);
    else if (tab == 1)
        fixture.clickItem(items.image);
    fixture.ribbon()->setCurrentTab(tab);
    auto *first = fixture.find<QWidget>(qPrintable(order.first()));
    QVERIFY(first->isEnabled());
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QStringList visited { order.first() };
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

// A picture added, selected in the object list and removed without touching the mouse.
void tst_Accessibility::workedWithTheKeyboardAlone()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.m_NextFile = writePicture(fixture.m_Files, QStringLiteral("p.png"), QSize(40, 30));
    fixture.view().setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&fixture.window(), Qt::Key_F6); // the ribbon's tabs
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // the Image tab
    QCOMPARE(fixture.ribbon()->findChild<QTabBar *>()->currentIndex(), 1);
    QTest::keyClick(&fixture.window(), Qt::Key_F6); // the Image page's first control
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("add_image_button"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(fixture.scene().imageItems().size(), 1);

    QTest::keyClick(&fixture.window(), Qt::Key_F6); // the object list
    QCOMPARE(QApplication::focusWidget(), fixture.objectList());
    QTest::keyClick(fixture.objectList(), Qt::Key_Home);
    QTest::keyClick(fixture.objectList(), Qt::Key_Space);
    QVERIFY(fixture.scene().imageItems().first()->isSelected());

    // The shortcut clicks the Remove button at once; the click completes a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTRY_VERIFY(fixture.scene().imageItems().isEmpty());
    QCOMPARE(fixture.objectList()->count(), 0);
}

// The File menu opened from the File button with Space; Tab onto "Save as..." opens its page as
// the mouse would, and an export starts from there.
void tst_Accessibility::fileMenuWorkedWithTheKeyboard()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.ribbon()->findChild<QTabBar *>()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("fileButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    RibbonFileMenu *menu = fixture.fileMenu();
    QTRY_VERIFY(menu->isVisible());

    auto *saveImage = menu->findChild<QWidget *>(QStringLiteral("save_image_button"));
    for (int i = 0; i < 20 && QApplication::focusWidget() != saveImage; ++i)
        QTest::keyClick(menu, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), saveImage);
    QVERIFY(saveImage->isVisible());
    fixture.window().addTextClicked(); // something to export, so no question comes first
    QTest::keyClick(saveImage, Qt::Key_Space);
    QCOMPARE(fixture.m_FileDialogs.size(), 1);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
