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
    void viewShowsTheWindowsScene();
    void sheetShowsAfterStartUp();
};

void tst_MainWindowShell::identityIsSet()
{
    Startup::setApplicationIdentity(QStringLiteral("2.10.0.7"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Plexafold"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.10.0.7"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quorvane"));
    QVERIFY(!QCoreApplication::organizationDomain().isEmpty());
    QVERIFY(!QApplication::windowIcon().isNull());
}

void tst_MainWindowShell::viewShowsTheWindowsScene()
{
    MainWindow window;
    auto *view = qobject_cast<BrochureView *>(window.centralWidget());
    QVERIFY(view);
    QCOMPARE(view, window.view());
    QCOMPARE(view->scene(), window.scene());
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
