// The window on a real X server with a window manager (run through tests/xcb/on-x-server.sh):
// the keys X11's standard bindings give the commands, and what the canvas shows after the mouse
// has moved and selected items.
#include "startup.h"
#include "windowfixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMap>
#include <QScreen>
#include <QSettings>
#include <QShortcut>

using namespace windowfixture;

class tst_OnXServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noKeyBelongsToTwoCommands();
    void duplicateAndDeleteKeys();
    void firstWindowFitsTheScreen();

private:
    QTemporaryDir m_Settings;
};

void tst_OnXServer::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    usePixels();
    // The bindings this test is about: X11's, under which Delete has Ctrl+D too.
    QVERIFY(QKeySequence::keyBindings(QKeySequence::Delete)
                .contains(QKeySequence(Qt::CTRL + Qt::Key_D)));
}

void tst_OnXServer::noKeyBelongsToTwoCommands()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QMap<QString, QStringList> holders;
    for (const QAction *action : fixture.window().findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts())
            holders[key.toString(QKeySequence::PortableText)]
                << action->objectName() + QLatin1Char(' ') + action->text();
    for (const QShortcut *shortcut : fixture.window().findChildren<QShortcut *>())
        holders[shortcut->key().toString(QKeySequence::PortableText)]
            << QStringLiteral("shortcut ") + shortcut->objectName();
    QStringList shared;
    for (auto key = holders.cbegin(); key != holders.cend(); ++key) {
        qInfo("%-22s %s", qPrintable(key.key()), qPrintable(key.value().join(QLatin1String(", "))));
        if (key.value().size() > 1)
            shared << key.key() + QLatin1String(": ") + key.value().join(QLatin1String(", "));
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    QVERIFY(holders.value(QStringLiteral("Ctrl+D")).first().startsWith(QLatin1String("duplicate")));
    QVERIFY(holders.value(QStringLiteral("Del")).first().startsWith(QLatin1String("delete")));
}

void tst_OnXServer::duplicateAndDeleteKeys()
{
    WindowWithTwoItems window;
    Fixture &fixture = window.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(window.image);
    QVERIFY(window.image->isSelected());
    fixture.view().setFocus();
    QTRY_VERIFY(fixture.view().hasFocus());
    const int before = fixture.scene().imageItems().size();
    QTest::keyClick(fixture.viewport(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(fixture.scene().imageItems().size(), before + 1);
    QTest::keyClick(fixture.viewport(), Qt::Key_Delete);
    QCOMPARE(fixture.scene().imageItems().size(), before);
}

// With the window manager's frame around it, the first window is on the screen whole.
void tst_OnXServer::firstWindowFitsTheScreen()
{
    QSettings().remove(QStringLiteral("Plexafold/mainwindow/geometry"));
    Fixture fixture;
    QVERIFY(fixture.show());
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));
    const QRect available = fixture.window().screen()->availableGeometry();
    // The frame arrives from the window manager after the window shows.
    QTRY_VERIFY(fixture.window().frameGeometry() != fixture.window().geometry());
    const QRect frame = fixture.window().frameGeometry();
    const QString shown = QStringLiteral("%1,%2 %3x%4 on %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(available.width())
                              .arg(available.height());
    qInfo("%s", qPrintable(shown));
    QVERIFY2(available.contains(frame), qPrintable(shown));
    QVERIFY2(frame.height() >= available.height() * 8 / 10, qPrintable(shown));
    fixture.window().grab().save(QDir::temp().filePath(
        QStringLiteral("plexafold-first-window-%1.png").arg(available.width())));
}

QTEST_MAIN(tst_OnXServer)
#include "tst_onxserver.moc"
