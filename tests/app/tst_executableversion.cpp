/*
 * Tests that ExecutableVersion::format turns the two 32-bit version halves into four dotted
 * decimal parts, that start-up reads its own version, and, on Windows only, that
 * ExecutableVersion::read returns an embedded version or falls back when the file has no version
 * resource or does not exist. The formatting test takes its rows from the _data slot through
 * QFETCH. The three read tests compile only on Windows.
 */
#include "executableversion.h"
#include "startup.h"

#include <QTemporaryDir>
#include <QTest>

class tst_ExecutableVersion : public QObject
{
    Q_OBJECT
private slots:
    void formatsTheFourParts_data();
    void formatsTheFourParts();
    void startupKnowsTheBuildsVersion();
#ifdef Q_OS_WIN
    void readsTheVersionTheBuildEmbedded();
    void fileWithoutResourceGivesFallback();
    void missingFileGivesFallback();
#endif
};

void tst_ExecutableVersion::formatsTheFourParts_data()
{
    QTest::addColumn<quint32>("versionMS");
    QTest::addColumn<quint32>("versionLS");
    QTest::addColumn<QString>("version");

    QTest::newRow("major first, decimal")
        << 0x0002000Au << 0x00000007u << QStringLiteral("2.10.0.7");
    // Each part is at most 16 bits, so 0xFFFF gives 65535 four times, printed with no leading
    // zeros.
    QTest::newRow("largest parts, no padding")
        << 0xFFFFFFFFu << 0xFFFFFFFFu << QStringLiteral("65535.65535.65535.65535");
    QTest::newRow("all zero") << 0u << 0u << QStringLiteral("0.0.0.0");
}

void tst_ExecutableVersion::formatsTheFourParts()
{
    QFETCH(quint32, versionMS);
    QFETCH(quint32, versionLS);
    QFETCH(QString, version);
    QCOMPARE(ExecutableVersion::format(versionMS, versionLS), version);
}

// On Windows the test's own executable carries no version resource, so start-up falls back; on
// other systems it has the version CMake's project() gives.
void tst_ExecutableVersion::startupKnowsTheBuildsVersion()
{
#ifdef Q_OS_WIN
    QCOMPARE(Startup::readOwnVersion(), ExecutableVersion::fallback());
#else
    QCOMPARE(Startup::readOwnVersion(), QStringLiteral(PROJECT_VERSION_PARTS));
#endif
}

#ifdef Q_OS_WIN
void tst_ExecutableVersion::readsTheVersionTheBuildEmbedded()
{
    // Expects the same value as the first formatting row, 2.10.0.7.
    QCOMPARE(ExecutableVersion::read(QStringLiteral(VERSION_FIXTURE_PATH)),
             QStringLiteral("2.10.0.7"));
}

void tst_ExecutableVersion::fileWithoutResourceGivesFallback()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("program.exe")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4096 filler bytes make a file that exists but carries no version resource to find.
    QVERIFY(file.write(QByteArray(4096, '\x90')) == 4096);
    file.close();
    QCOMPARE(ExecutableVersion::read(file.fileName()), ExecutableVersion::fallback());
}

void tst_ExecutableVersion::missingFileGivesFallback()
{
    QTemporaryDir dir;
    QCOMPARE(ExecutableVersion::read(dir.filePath(QStringLiteral("absent"))),
             QStringLiteral("1.0.0.0"));
}
#endif

QTEST_GUILESS_MAIN(tst_ExecutableVersion)
#include "tst_executableversion.moc"
