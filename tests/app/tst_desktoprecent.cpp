// A brochure saved or opened in the window reaches the desktop's recent documents
// (recently-used.xbel in XDG_DATA_HOME), which file managers and file dialogs show.
#include "brochurescene.h"
#include "mainwindow.h"
#include "recentlyused.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

class TestDesktopRecent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveAndOpenAreListed();

private:
    QTemporaryDir m_Home;
};

void TestDesktopRecent::initTestCase()
{
    // Every folder the window reads or writes, in the test's own; not QStandardPaths' test mode,
    // which would not follow XDG_DATA_HOME.
    for (const char *variable : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" }) {
        const QString folder = m_Home.filePath(QString::fromLatin1(variable));
        QVERIFY(QDir().mkpath(folder));
        qputenv(variable, QFile::encodeName(folder));
    }
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        for (QSettings::Scope scope : { QSettings::UserScope, QSettings::SystemScope })
            QSettings::setPath(format, scope, m_Home.path());
}

void TestDesktopRecent::saveAndOpenAreListed()
{
    const QString list = m_Home.filePath(QStringLiteral("XDG_DATA_HOME/recently-used.xbel"));
    const QString saved = m_Home.filePath(QStringLiteral("saved leaflet.brc"));
    {
        MainWindow window(nullptr, m_Home.path());
        Prompts prompts;
        prompts.saveFileName = [&saved](auto &&...) { return saved; };
        prompts.question = [](auto &&...) { return QMessageBox::Yes; };
        window.setPrompts(prompts);
        window.addTextClicked();
        window.saveToNewFile();
        QVERIFY(QFile::exists(saved));
    }
    QList<RecentEntry> entries = readRecentlyUsed(list);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(QUrl(entries.first().m_Href).toLocalFile(), saved);
    QCOMPARE(entries.first().m_MimeType, QStringLiteral("application/x-plexafold-brochure"));
    QCOMPARE(entries.first().m_Application, QStringLiteral("Plexafold"));

    // Opened again in another window: one entry, used twice.
    MainWindow window(nullptr, m_Home.path());
    window.openFile(saved);
    entries = readRecentlyUsed(list);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().m_Count, 2);
}

QTEST_MAIN(TestDesktopRecent)
#include "tst_desktoprecent.moc"
