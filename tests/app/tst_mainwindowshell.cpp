/*
 * Checks the main window's shell from start-up on. It covers the identity start-up gives the
 * application, and how the environment is prepared for Qt's X11 OpenGL integration. It also checks
 * that the window's central widget is a view showing the window's own scene, drawn with smoothing,
 * on an untouched landscape A4 sheet. Each test builds its own MainWindow. The environment test
 * puts the variable back before it asserts anything.
 */
#include "brochurescene.h"
#include "brochureview.h"
#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

class tst_MainWindowShell : public QObject
{
    Q_OBJECT
private slots:
    void identityIsSet();
    void openGlIsLeftOutUnlessChosen_data();
    void openGlIsLeftOutUnlessChosen();
    void viewShowsTheWindowsScene();
    void sheetShowsAfterStartUp();
};

void tst_MainWindowShell::identityIsSet()
{
    // Name and organisation come out of setApplicationIdentity itself; only the version follows
    // the argument passed.
    Startup::setApplicationIdentity(QStringLiteral("2.10.0.7"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Plexafold"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.10.0.7"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quorvane"));
    QVERIFY(!QCoreApplication::organizationDomain().isEmpty());
    QVERIFY(!QApplication::windowIcon().isNull());
}

void tst_MainWindowShell::openGlIsLeftOutUnlessChosen_data()
{
    QTest::addColumn<bool>("userSet");
    QTest::addColumn<QByteArray>("userValue");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("not chosen: left out") << false << QByteArray() << QByteArray("none");
    QTest::newRow("the user's choice is kept")
        << true << QByteArray("xcb_glx") << QByteArray("xcb_glx");
    // Set but empty still counts as a choice: the variable stays set and empty instead of being
    // replaced by none.
    QTest::newRow("an empty choice is kept") << true << QByteArray() << QByteArray();
}

// Start-up leaves Qt's OpenGL integration out on X11, but whoever chose one gets it.
void tst_MainWindowShell::openGlIsLeftOutUnlessChosen()
{
    QFETCH(bool, userSet);
    QFETCH(QByteArray, userValue);
    QFETCH(QByteArray, expected);
    const char *name = "QT_XCB_GL_INTEGRATION";
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray was = qgetenv(name);
    if (userSet)
        qputenv(name, userValue);
    else
        qunsetenv(name);
    Startup::prepareEnvironment();
    const bool isSet = qEnvironmentVariableIsSet(name);
    const QByteArray value = qgetenv(name);
    // The variable is put back before the checks, because a failing QVERIFY returns at once and
    // would leave it changed for the rows and tests that follow.
    if (wasSet)
        qputenv(name, was);
    else
        qunsetenv(name);
    QVERIFY(isSet);
    QCOMPARE(value, expected);
}

void tst_MainWindowShell::viewShowsTheWindowsScene()
{
    MainWindow window;
    auto *view = qobject_cast<BrochureView *>(window.centralWidget());
    QVERIFY(view);
    QCOMPARE(view, window.view());
    QCOMPARE(view->scene(), window.scene());
    // The view is the scene's parent, so the scene is destroyed with the view.
    QCOMPARE(window.scene()->parent(), view);
    const QPainter::RenderHints hints = view->renderHints();
    QVERIFY(hints.testFlag(QPainter::Antialiasing));
    QVERIFY(hints.testFlag(QPainter::TextAntialiasing));
    QVERIFY(hints.testFlag(QPainter::SmoothPixmapTransform));
}

void tst_MainWindowShell::sheetShowsAfterStartUp()
{
    MainWindow window;
    // A4 on a landscape face, and a document nobody has touched yet.
    QCOMPARE(window.scene()->sceneRect(), QRectF(0, 0, 3508, 2480));
    QVERIFY(!window.scene()->m_Modified);
}

QTEST_MAIN(tst_MainWindowShell)
#include "tst_mainwindowshell.moc"
