// The editor's manual page (docs/man/plexafold.1) against the window it describes: every ribbon
// tab, every setting the window writes, and the recovery and lock files are named in it.
#include "projectguard.h"
#include "recoveryfiles.h"
#include "windowfixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

class TestManualPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesEveryTab();
    void namesEverySetting();
    void namesTheRecoveryAndLockFiles();

private:
    QTemporaryDir m_Settings;
    QString m_Page;
};

void TestManualPage::initTestCase()
{
    windowfixture::keepSettingsIn(m_Settings);
    // The page as man shows it, so that its markup does not hide words.
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("2000"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    man.setProcessEnvironment(environment);
    man.start(QStringLiteral("man"), { QStringLiteral("-l"), QStringLiteral(PLEXAFOLD_MAN_PAGE) });
    QVERIFY(man.waitForFinished(30000));
    QCOMPARE(man.exitCode(), 0);
    // Without the backspaces of bold and underlined letters.
    m_Page = QString::fromUtf8(man.readAllStandardOutput())
                 .remove(QRegularExpression(QStringLiteral(".\\x08")));
    QVERIFY(m_Page.contains(QLatin1String("FILES")));
}

void TestManualPage::namesEveryTab()
{
    windowfixture::Fixture fixture;
    auto *tabs = fixture.ribbon()->findChild<QTabWidget *>();
    QVERIFY(tabs->count() >= 4);
    const QString described = m_Page.section(QStringLiteral("ribbon"), 1);
    for (int i = 0; i < tabs->count(); ++i) {
        const QString name = tabs->tabText(i).trimmed();
        QVERIFY2(described.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name))),
                 qPrintable(name));
    }
}

void TestManualPage::namesEverySetting()
{
    {
        windowfixture::Fixture fixture;
        QVERIFY(QMetaObject::invokeMethod(&fixture.window(), "writeSettings"));
    }
    const QStringList keys = QSettings().allKeys();
    QVERIFY(!keys.isEmpty());
    for (const QString &key : keys) {
        QVERIFY2(key.startsWith(QLatin1String("Plexafold/")), qPrintable(key));
        QVERIFY2(m_Page.contains(key.mid(int(qstrlen("Plexafold/")))), qPrintable(key));
    }
}

void TestManualPage::namesTheRecoveryAndLockFiles()
{
    // Where the copies go, below the user's data folder.
    const QString recovery = RecoveryFiles::defaultFolder();
    QVERIFY(recovery.endsWith(QLatin1String("/recovery")));
    QVERIFY(m_Page.contains(QLatin1String("~/.local/share/Quorvane/Plexafold/recovery/")));
    for (const char *suffix : { ".brc", ".json", ".lock" })
        QVERIFY2(m_Page.contains(QStringLiteral("NAME") + QLatin1String(suffix)), suffix);
    // The lock beside a project, as the guard names it.
    const QString lock = ProjectGuard::lockPath(QStringLiteral("/folder/PROJECT.brc"));
    QCOMPARE(lock, QStringLiteral("/folder/.~PROJECT.brc#lock"));
    QVERIFY(m_Page.contains(QStringLiteral("DIR/.~PROJECT.brc#lock")));
    QVERIFY(m_Page.contains(QLatin1String("recently-used.xbel")));
}

QTEST_MAIN(TestManualPage)
#include "tst_manualpage.moc"
