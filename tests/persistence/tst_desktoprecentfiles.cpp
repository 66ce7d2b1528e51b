// The desktop's recent-files list, as file managers and file dialogs read it.
#include "desktoprecentfiles.h"
#include "recentlyused.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Each test starts with no list file, because init removes it. The list lives under a temporary
// XDG_DATA_HOME that initTestCase sets once. m_Files holds the brochure files handed to add, which
// must exist.
class TestDesktopRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addsWithTheBrochureType();
    void addingAgainCountsAUse();
    void keepsOtherProgramsEntries();
    void leavesAListItCannotRead();
    void refusesAMissingFile();

private:
    QString write(const QString &p_Name);
    QTemporaryDir m_Data;
    QTemporaryDir m_Files;
};

void TestDesktopRecentFiles::initTestCase()
{
    QVERIFY(m_Data.isValid());
    // The list goes where XDG_DATA_HOME says, here a folder of the test's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_Data.path()));
    // This check shows that listPath already follows the changed variable. If it did not, every
    // later test would read and write a list outside the temporary folder.
    QCOMPARE(DesktopRecentFiles::listPath(),
             QDir(m_Data.path()).filePath(QStringLiteral("recently-used.xbel")));
}

void TestDesktopRecentFiles::init()
{
    // Removing the list before each test keeps entries and use counts from carrying over between
    // tests. When there is no list yet, the failed remove does no harm.
    QFile::remove(DesktopRecentFiles::listPath());
}

static QByteArray readAll(const QString &p_Path)
{
    QFile file(p_Path);
    // An unreadable path gives an empty array. The array is only used as a failure message.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates a real file holding a few bytes, since add refuses a path that does not exist. If the
// file cannot be created, this returns an empty string, and the add that follows then fails.
QString TestDesktopRecentFiles::write(const QString &p_Name)
{
    QFile file(m_Files.filePath(p_Name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("brochure");
    return file.fileName();
}

void TestDesktopRecentFiles::addsWithTheBrochureType()
{
    // The space and the '#' in the name must survive the trip to a file URL and back, which the
    // QUrl::toLocalFile comparison below checks.
    const QString path = write(QStringLiteral("Summer leaflet #1.brc"));
    QString error;
    QVERIFY2(DesktopRecentFiles::add(path, &error), qPrintable(error));
    bool wellFormed = false;
    const QList<RecentEntry> entries
        = readRecentlyUsed(DesktopRecentFiles::listPath(), &wellFormed);
    // If the list is malformed, the raw file is printed as the failure message.
    QVERIFY2(wellFormed, qPrintable(QString::fromUtf8(readAll(DesktopRecentFiles::listPath()))));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(QUrl(entries.first().m_Href).toLocalFile(), path);
    QCOMPARE(entries.first().m_MimeType, QStringLiteral("application/x-plexafold-brochure"));
    QCOMPARE(entries.first().m_Application, QStringLiteral("Plexafold"));
    QVERIFY(entries.first().m_Exec.contains(QLatin1String("plexafold")));
    QCOMPARE(entries.first().m_Count, 1);
}

void TestDesktopRecentFiles::addingAgainCountsAUse()
{
    const QString path = write(QStringLiteral("again.brc"));
    QVERIFY(DesktopRecentFiles::add(path));
    // A second add of the same path updates its one entry instead of adding another, so the use
    // count goes from 1 to 2.
    QVERIFY(DesktopRecentFiles::add(path));
    const QList<RecentEntry> entries = readRecentlyUsed(DesktopRecentFiles::listPath());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().m_Count, 2);
}

void TestDesktopRecentFiles::keepsOtherProgramsEntries()
{
    QFile list(DesktopRecentFiles::listPath());
    QVERIFY(list.open(QIODevice::WriteOnly));
    // A list written by another program, with one entry used three times. The add must keep that
    // entry as it was and in first place, and put the new entry after it.
    list.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/"
               "desktop-bookmarks\" xmlns:mime=\"http://www.freedesktop.org/standards/"
               "shared-mime-info\">\n"
               "<bookmark href=\"file:///home/someone/drawing.svg\" added=\"2026-01-01T10:00:00Z\" "
               "modified=\"2026-01-01T10:00:00Z\" visited=\"2026-01-01T10:00:00Z\"><info>"
               "<metadata owner=\"http://freedesktop.org\"><mime:mime-type type=\"image/svg+xml\"/>"
               "<bookmark:applications><bookmark:application name=\"Inkscape\" exec=\"'inkscape "
               "%u'\" modified=\"2026-01-01T10:00:00Z\" count=\"3\"/></bookmark:applications>"
               "</metadata></info></bookmark>\n</xbel>\n");
    list.close();
    QVERIFY(DesktopRecentFiles::add(write(QStringLiteral("next.brc"))));
    const QList<RecentEntry> entries = readRecentlyUsed(DesktopRecentFiles::listPath());
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.first().m_Application, QStringLiteral("Inkscape"));
    QCOMPARE(entries.first().m_Count, 3);
}

void TestDesktopRecentFiles::leavesAListItCannotRead()
{
    QFile list(DesktopRecentFiles::listPath());
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The XML breaks off inside an attribute, so it is not well-formed. The add must fail with a
    // message and leave these bytes exactly as they were, instead of replacing the list.
    const QByteArray broken = "<?xml version=\"1.0\"?><xbel version=\"1.0\"><bookmark href=";
    list.write(broken);
    list.close();
    QString error;
    QVERIFY(!DesktopRecentFiles::add(write(QStringLiteral("broken.brc")), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), broken);
}

void TestDesktopRecentFiles::refusesAMissingFile()
{
    QString error;
    QVERIFY(!DesktopRecentFiles::add(m_Files.filePath(QStringLiteral("gone.brc")), &error));
    QVERIFY(!error.isEmpty());
    // A refused add creates no list at all.
    QVERIFY(!QFile::exists(DesktopRecentFiles::listPath()));
}

// The tests run under a QCoreApplication, since nothing here needs a display.
QTEST_GUILESS_MAIN(TestDesktopRecentFiles)
#include "tst_desktoprecentfiles.moc"
