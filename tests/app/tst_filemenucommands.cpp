// The File menu's commands in sight and the keys a newcomer tries first: every command one click
// from the open menu, within a 1366 x 768 screen, and F1, Alt+F, F10 and Ctrl+P.
#include "startup.h"
#include "windowfixture.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

using namespace windowfixture;

class tst_FileMenuCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCommandIsOneClickAway();
    void keysOpenTheMenuPrintAndHelp();

private:
    QTemporaryDir m_Settings;
};

void tst_FileMenuCommands::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

namespace {
// The commands of the menu's pages (the recent files aside, which show when it opens).
QList<QToolButton *> pageButtons(RibbonFileMenu *p_Menu)
{
    QList<QToolButton *> buttons;
    for (const char *page : { "save_as_page", "new_file_page" }) {
        const QList<QToolButton *> found
            = p_Menu->findChild<QWidget *>(QLatin1String(page))->findChildren<QToolButton *>();
        buttons += found;
    }
    return buttons;
}
} // namespace

void tst_FileMenuCommands::everyCommandIsOneClickAway()
{
    Fixture fixture;
    fixture.window().setGeometry(0, 0, 1366, 768);
    QVERIFY(fixture.show());
    RibbonFileMenu *menu = fixture.fileMenu();
    fixture.ribbon()->openFileMenu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Under the File button, all of it on a 1366 x 768 screen, however the window lies.
    const QRect onScreen(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    QVERIFY2(QRect(0, 0, 1366, 768).contains(onScreen.translated(-fixture.window().pos())),
             qPrintable(QStringLiteral("%1 x %2").arg(menu->width()).arg(menu->height())));
    auto *panel = menu->findChild<QWidget *>(QStringLiteral("commands_panel"));
    QVERIFY(panel && panel->isVisible());

    const QList<QToolButton *> commands = pageButtons(menu);
    QVERIFY(commands.size() >= 12);
    for (QToolButton *command : commands) {
        auto *twin
            = panel->findChild<QToolButton *>(QStringLiteral("all_") + command->objectName());
        QVERIFY2(twin, qPrintable(command->objectName()));
        // An export closes the menu; it opens again as the File button opens it.
        if (!menu->isVisible())
            fixture.ribbon()->openFileMenu();
        // Shown at once, whole, without hovering or scrolling.
        QVERIFY2(twin->isVisible(), qPrintable(command->objectName()));
        QVERIFY(QRect(QPoint(0, 0), menu->size())
                    .contains(QRect(twin->mapTo(menu, QPoint(0, 0)), twin->size())));
        QCOMPARE(twin->text(), command->text());
        QVERIFY(!twin->toolTip().isEmpty());
        QSignalSpy clicked(command, &QToolButton::clicked);
        QTest::mouseClick(twin, Qt::LeftButton, Qt::NoModifier, twin->rect().center());
        QCOMPARE(clicked.count(), 1);
        // The commands that open a dialog were answered by the fixture; close what they opened.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &fixture.window() && top != menu && top->isVisible() && top->isWindow()
                && qobject_cast<QDialog *>(top))
                top->close();
        }
    }
    // The pages stay as they were: pointing at "Save as..." shows the exports.
    fixture.ribbon()->openFileMenu();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(menu->findChild<QWidget *>(QStringLiteral("save_as_button")), &enter);
    QCOMPARE(menu->findChild<QStackedWidget *>(QStringLiteral("scrollAreaWidgetContents"))
                 ->currentWidget()
                 ->objectName(),
             QStringLiteral("save_as_page"));

    if (!qEnvironmentVariableIsEmpty("PLEXAFOLD_SCREENSHOT")) {
        fixture.ribbon()->openFileMenu();
        QImage shot = fixture.window().grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(fixture.window().mapFromGlobal(menu->mapToGlobal(QPoint(0, 0))),
                           menu->grab());
        painter.end();
        shot.save(qEnvironmentVariable("PLEXAFOLD_SCREENSHOT"));
    }
}

void tst_FileMenuCommands::keysOpenTheMenuPrintAndHelp()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QVERIFY(fixture.addTextFromRibbon());
    RibbonFileMenu *menu = fixture.fileMenu();

    for (const QKeySequence &key :
         { QKeySequence(Qt::ALT | Qt::Key_F), QKeySequence(Qt::Key_F10) }) {
        menu->hide();
        QTest::keySequence(fixture.viewport(), key);
        QVERIFY2(menu->isVisible(), qPrintable(key.toString()));
        // Opened by a key, the menu goes on with keys.
        QCOMPARE(menu->focusWidget(), menu->findChild<QWidget *>(QStringLiteral("new_button")));
    }
    menu->hide();

    // Ctrl+P: the printer's preview, after the check for print (answered: go on).
    fixture.m_Answers << QMessageBox::Yes;
    QTest::keySequence(fixture.viewport(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(fixture.m_PrintPreviews, 1);

    // F1: our help page, handed to the desktop's browser as a file.
    QTest::keyClick(fixture.viewport(), Qt::Key_F1);
    const QList<QUrl> &opened = fixture.m_OpenedUrls;
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().isLocalFile());
    QFile page(opened.first().toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    QVERIFY(html.contains("<title>Plexafold help</title>"));
    QVERIFY(html.contains("Export for print"));
}

QTEST_MAIN(tst_FileMenuCommands)
#include "tst_filemenucommands.moc"
