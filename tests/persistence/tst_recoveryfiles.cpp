// The recovery folder's sidecars are outside input: only what an editor writes is taken.
#include "recoveryfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

class TestRecoveryFiles : public QObject
{
    Q_OBJECT

private slots:
    void sidecarRoundTrip();
    void badSidecarsAreRefused_data();
    void badSidecarsAreRefused();
    void orphansAreTheSetsOfNoRunningEditor();
};

void TestRecoveryFiles::sidecarRoundTrip()
{
    // The millisecond part and the UTC zone show that the time survives to the millisecond. The
    // path carries a non-ASCII letter and quotes to test escaping.
    const QDateTime saved = QDateTime::fromMSecsSinceEpoch(1765795200123, Qt::UTC);
    RecoveryEntry entry;
    QVERIFY(RecoveryFiles::readSidecar(
        RecoveryFiles::sidecarBytes(QStringLiteral("/home/ann/Süd \"1\".brc"), saved, 4242),
        &entry));
    QCOMPARE(entry.m_OriginalPath, QStringLiteral("/home/ann/Süd \"1\".brc"));
    QCOMPARE(entry.m_Saved, saved);
    QCOMPARE(entry.m_Pid, qint64(4242));
}

void TestRecoveryFiles::badSidecarsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not json") << QByteArray("original=/a.brc");
    QTest::newRow("array") << QByteArray("[\"/a.brc\"]");
    QTest::newRow("cut short") << QByteArray("{\"original\": \"/a.brc\", \"saved\": \"2026-");
    QTest::newRow("no original") << QByteArray("{\"saved\": \"2026-12-15T10:00:00.000Z\"}");
    QTest::newRow("original not a string")
        << QByteArray("{\"original\": 7, \"saved\": \"2026-12-15T10:00:00.000Z\"}");
    QTest::newRow("no time") << QByteArray("{\"original\": \"/a.brc\"}");
    QTest::newRow("bad time") << QByteArray("{\"original\": \"/a.brc\", \"saved\": \"yesterday\"}");
    // An original path of 100000 characters inside otherwise valid JSON must still be refused.
    QTest::newRow("huge") << QByteArray("{\"original\": \"") + QByteArray(100000, 'a')
            + QByteArray("\", \"saved\": \"2026-12-15T10:00:00.000Z\"}");
    QTest::newRow("binary") << QByteArray("\0\xff\xfe{", 4);
}

void TestRecoveryFiles::badSidecarsAreRefused()
{
    QFETCH(QByteArray, bytes);
    RecoveryEntry entry;
    // A marker value: a refused sidecar must leave the entry as it was, not half filled.
    entry.m_OriginalPath = QStringLiteral("untouched");
    QVERIFY(!RecoveryFiles::readSidecar(bytes, &entry));
    QCOMPARE(entry.m_OriginalPath, QStringLiteral("untouched"));
}

void TestRecoveryFiles::orphansAreTheSetsOfNoRunningEditor()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const auto writeFile = [&dir](const QString &p_Name, const QByteArray &p_Bytes) {
        QFile file(dir.filePath(p_Name));
        return file.open(QIODevice::WriteOnly) && file.write(p_Bytes) == p_Bytes.size();
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // newer and older: left by dead editors; held: its editor runs; bad: a broken sidecar;
    // lonely: a sidecar without its copy.
    for (const char *name : { "newer", "older", "held", "bad", "lonely" }) {
        const QString stem = QString::fromLatin1(name);
        // Only older is saved 600 s earlier. Newer is written first and also sorts first by name,
        // so getting older back first shows that orphans are ordered by saved time.
        const QDateTime saved = stem == QLatin1String("older") ? now.addSecs(-600) : now;
        QVERIFY(
            writeFile(stem + QStringLiteral(".json"),
                      stem == QLatin1String("bad")
                          ? QByteArray("{")
                          : RecoveryFiles::sidecarBytes(QStringLiteral("/p/") + stem, saved, 1)));
        if (stem != QLatin1String("lonely"))
            QVERIFY(writeFile(stem + QStringLiteral(".brc"), QByteArray("copy")));
    }
    // A lock held by this process stands for a running editor, so takeOrphans cannot take
    // held.lock and skips that set.
    QLockFile running(dir.filePath(QStringLiteral("held.lock")));
    QVERIFY(running.tryLock(0));

    QList<QLockFile *> locks;
    const QList<RecoveryEntry> orphans = RecoveryFiles::takeOrphans(folder.path(), &locks);
    // Of the five sets, held is locked, bad fails to parse and lonely has no copy, which leaves
    // two orphans with one lock each.
    QCOMPARE(orphans.size(), 2);
    QCOMPARE(locks.size(), 2);
    QCOMPARE(orphans.at(0).m_Name, QStringLiteral("older"));
    QCOMPARE(orphans.at(1).m_Name, QStringLiteral("newer"));
    QCOMPARE(orphans.at(1).m_ProjectPath, dir.filePath(QStringLiteral("newer.brc")));
    QCOMPARE(orphans.at(1).m_OriginalPath, QStringLiteral("/p/newer"));
    // While this caller holds them, nobody else is offered the same sets.
    QList<QLockFile *> second;
    QVERIFY(RecoveryFiles::takeOrphans(folder.path(), &second).isEmpty());
    // The locks come in the order of their sets.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("older.lock"))));
    // Deleting the first lock removes older.lock while newer.lock stays. So the caller owns each
    // QLockFile, and the list lines up with the orphans.
    delete locks.takeFirst();
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("older.lock"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("newer.lock"))));
    qDeleteAll(locks);
    locks.clear();
    // Once all locks are released, the same two sets are offered again, so taking orphans leaves
    // their files in place.
    QCOMPARE(RecoveryFiles::takeOrphans(folder.path(), &locks).size(), 2);
    qDeleteAll(locks);
}

QTEST_GUILESS_MAIN(TestRecoveryFiles)
#include "tst_recoveryfiles.moc"
