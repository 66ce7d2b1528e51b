/*
 * Checks how RibbonSection builds and sizes its controls. Buttons from addButton are fixed 48x48
 * tool buttons with text under the icon, placed in the section's frame named "sectionArea". A menu
 * button is a main button inside a QMenuPushButton, whose arrow button's menu carries the given
 * widget. setIconSize reaches the section's own buttons made before and after it, while
 * setButtonSize reaches only those already made. Widgets added with addWidget are left alone by
 * both. Each test builds its own section, and only the layout tests show it on screen.
 */
#include "qmenupushbutton.h"
#include "ribbonsection.h"
#include "ribbonsplitter.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

class tst_RibbonSection : public QObject
{
    Q_OBJECT

private slots:
    void plainButtonIsFixedAndDescribed_data();
    void plainButtonIsFixedAndDescribed();
    void buttonsRunLeftToRightAboveTheTitle();
    void lastButtonIsTheNewestOfEitherKind();
    void menuButtonCanGrowAndCarriesItsWidget();
    void iconSizeReachesExistingAndLaterButtons();
    void buttonSizeReachesOnlyExistingButtons();
    void splitterLineCoversTheSplitter();
};

namespace {
// Looks the frame up by object name, so renaming it in RibbonSection makes every parent comparison
// here fail.
QFrame *sectionArea(RibbonSection &p_Section)
{
    return p_Section.findChild<QFrame *>(QStringLiteral("sectionArea"));
}

// A filled 16x16 pixmap gives a non-null icon, so a kept icon can be told apart from none at all.
QIcon someIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}
}

// The row's argument count picks the addButton overload. In rows with fewer arguments, the unused
// columns hold the expected defaults: enabled true, empty title and empty status tip.
void tst_RibbonSection::plainButtonIsFixedAndDescribed_data()
{
    QTest::addColumn<int>("argumentCount");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("statusTip");
    QTest::newRow("all four given, disabled") << 4 << false << "Bold"
                                              << "Makes the text bold";
    QTest::newRow("no status tip") << 3 << true << "Italic"
                                   << "";
    QTest::newRow("icon and enabled only") << 2 << false << ""
                                           << "";
    QTest::newRow("icon only") << 1 << true << ""
                               << "";
    QTest::newRow("no arguments") << 0 << true << ""
                                  << "";
}

void tst_RibbonSection::plainButtonIsFixedAndDescribed()
{
    QFETCH(int, argumentCount);
    QFETCH(bool, enabled);
    QFETCH(QString, title);
    QFETCH(QString, statusTip);
    RibbonSection section(QStringLiteral("Font"));
    // Only the no-argument row uses a null icon, so the last check sees both that an icon is kept
    // and that none is invented.
    const QIcon icon = argumentCount > 0 ? someIcon() : QIcon();

    QToolButton *button = nullptr;
    switch (argumentCount) {
    case 4:
        button = section.addButton(icon, enabled, title, statusTip);
        break;
    case 3:
        button = section.addButton(icon, enabled, title);
        break;
    case 2:
        button = section.addButton(icon, enabled);
        break;
    case 1:
        button = section.addButton(icon);
        break;
    default:
        button = section.addButton();
    }

    QVERIFY(button);
    QCOMPARE(button->parentWidget(), sectionArea(section));
    // Equal minimum and maximum mean a fixed 48x48 size, whatever the title's length.
    QCOMPARE(button->minimumSize(), QSize(48, 48));
    QCOMPARE(button->maximumSize(), QSize(48, 48));
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->text(), title);
    QCOMPARE(button->statusTip(), statusTip);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->icon().isNull(), icon.isNull());
}

void tst_RibbonSection::buttonsRunLeftToRightAboveTheTitle()
{
    RibbonSection section(QStringLiteral("Paper"));
    QToolButton *first = section.addButton(QIcon(), true, QStringLiteral("A"));
    auto *slider = new QSlider(Qt::Horizontal);
    section.addWidget(slider);
    QToolButton *last = section.addButton(QIcon(), true, QStringLiteral("B"));
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));

    QCOMPARE(slider->parentWidget(), sectionArea(section));
    // Strict x order shows that buttons and added widgets share one row, laid out in the order
    // they were added.
    QVERIFY(first->x() < slider->x());
    QVERIFY(slider->x() < last->x());

    // The slider is no label, so the first QLabel found is the section's title.
    auto *title = section.findChild<QLabel *>();
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Paper"));
    QCOMPARE(title->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
    // The title's top at or below the area's bottom means it sits under the row, not beside it.
    QVERIFY(title->geometry().top() >= sectionArea(section)->geometry().bottom());
    QCOMPARE(section.objectName(), QStringLiteral("section"));
}

void tst_RibbonSection::lastButtonIsTheNewestOfEitherKind()
{
    RibbonSection section(QStringLiteral("Edit"));
    QCOMPARE(section.lastButton(), nullptr);

    QToolButton *plain = section.addButton();
    QCOMPARE(section.lastButton(), plain);

    // The returned button is the split button's main part, not the split button, and it counts as
    // the newest button.
    QToolButton *main = section.addMenuButton(new QWidget);
    QCOMPARE(section.lastButton(), main);
    auto *split = qobject_cast<QMenuPushButton *>(main->parentWidget());
    QVERIFY(split);
    QCOMPARE(split->getMainButton(), main);

    // A widget is not a button: it must not become the last one.
    section.addWidget(new QSlider);
    QCOMPARE(section.lastButton(), main);
}

void tst_RibbonSection::menuButtonCanGrowAndCarriesItsWidget()
{
    RibbonSection section(QStringLiteral("Colour"));
    // The icon size is set before the menu button exists, so this checks that new buttons take it.
    section.setIconSize(QSize(32, 32));
    auto *content = new QLabel(QStringLiteral("drop-down"));
    QToolButton *main = section.addMenuButton(content, someIcon(), false, QStringLiteral("Fill"),
                                              QStringLiteral("tip"));
    auto *split = qobject_cast<QMenuPushButton *>(main->parentWidget());
    QVERIFY(split);

    QCOMPARE(split->parentWidget(), sectionArea(section));
    // Unlike a plain button, the main part has a 48x48 floor but no ceiling, so the split button
    // can grow.
    QCOMPARE(main->minimumSize(), QSize(48, 48));
    QCOMPARE(main->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(split->getArrowButton()->minimumHeight(), 48);
    QCOMPARE(main->iconSize(), QSize(32, 32));
    QCOMPARE(main->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(main->text(), QStringLiteral("Fill"));
    // Enabled state and status tip belong to the split button as a whole.
    QVERIFY(!split->isEnabled());
    QVERIFY(!split->getArrowButton()->isEnabled());
    QCOMPARE(split->statusTip(), QStringLiteral("tip"));

    // The content reaches the user through exactly one QWidgetAction in the arrow's menu, holding
    // the very widget passed in.
    QMenu *menu = split->getArrowButton()->menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    auto *action = qobject_cast<QWidgetAction *>(menu->actions().first());
    QVERIFY(action);
    QCOMPARE(action->defaultWidget(), content);
}

void tst_RibbonSection::iconSizeReachesExistingAndLaterButtons()
{
    RibbonSection section(QStringLiteral("Image"));
    QToolButton *before = section.addButton();
    QToolButton *menuBefore = section.addMenuButton(new QWidget);
    // A tool button added with addWidget is not one of the section's buttons, so its own 10x10
    // icon size must survive.
    auto *foreign = new QToolButton;
    foreign->setIconSize(QSize(10, 10));
    section.addWidget(foreign);

    section.setIconSize(QSize(24, 24));
    QToolButton *after = section.addButton();
    QToolButton *menuAfter = section.addMenuButton(new QWidget);

    for (QToolButton *button : { before, menuBefore, after, menuAfter })
        QCOMPARE(button->iconSize(), QSize(24, 24));
    QCOMPARE(foreign->iconSize(), QSize(10, 10));
}

void tst_RibbonSection::buttonSizeReachesOnlyExistingButtons()
{
    RibbonSection section(QStringLiteral("Text"));
    QToolButton *before = section.addButton();
    QToolButton *menuBefore = section.addMenuButton(new QWidget);
    auto *foreign = new QSlider;
    foreign->setFixedSize(70, 20);
    section.addWidget(foreign);

    // Only buttons made before this call are resized; the later plain button below must still get
    // the default 48x48.
    section.setButtonSize(QSize(60, 60));
    QToolButton *after = section.addButton();

    QCOMPARE(before->minimumSize(), QSize(60, 60));
    QCOMPARE(before->maximumSize(), QSize(60, 60));
    QCOMPARE(menuBefore->minimumSize(), QSize(60, 60));
    QCOMPARE(menuBefore->maximumSize(), QSize(60, 60));
    QCOMPARE(after->minimumSize(), QSize(48, 48));
    QCOMPARE(after->maximumSize(), QSize(48, 48));
    // The slider's fixed 70x20 shows that setButtonSize skips widgets added with addWidget.
    QCOMPARE(foreign->minimumSize(), QSize(70, 20));
    QCOMPARE(foreign->maximumSize(), QSize(70, 20));
}

void tst_RibbonSection::splitterLineCoversTheSplitter()
{
    QWidget page;
    auto *splitter = new RibbonSplitter(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *line = splitter->findChild<QWidget *>(QStringLiteral("sectionSplitter"));
    QVERIFY(line);

    // setSize resizes the splitter itself, and its line fills it exactly from the origin.
    splitter->setSize(3, 80);
    QCOMPARE(splitter->size(), QSize(3, 80));
    QCOMPARE(line->geometry(), QRect(0, 0, 3, 80));

    // Also when the size comes from outside, before any layout pass.
    splitter->resize(5, 40);
    // This is checked straight after resize with no events processed, so the line must follow the
    // new size at once.
    QCOMPARE(line->geometry(), QRect(0, 0, 5, 40));
}

QTEST_MAIN(tst_RibbonSection)
#include "tst_ribbonsection.moc"
