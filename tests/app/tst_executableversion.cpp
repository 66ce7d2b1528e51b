#include "executableversion.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <vector>

namespace {

// A record as the build writes it, with the file version given in its four parts.
QByteArray record(quint32 p_Major, quint32 p_Minor, quint32 p_Build, quint32 p_Revision)
{
    const std::vector<quint32> fields { 0xFEEF04BDu,
                                        0x00010000u,
                                        (p_Major << 16) | p_Minor,
                                        (p_Build << 16) | p_Revision,
                                        0u,
                                        0u,
                                        0x3Fu,
                                        0u,
                                        0x00040004u,
                                        0x1u,
                                        0u,
                                        0u,
                                        0u };
    QByteArray bytes(int(fields.size() * sizeof(quint32)), Qt::Uninitialized);
    std::memcpy(bytes.data(), fields.data(), size_t(bytes.size()));
    return bytes;
}

QByteArray signatureOnly()
{
    return record(9, 9, 9, 9).left(8) + QByteArray(64, '\x01');
}

}

class tst_ExecutableVersion : public QObject
{
    Q_OBJECT
private slots:
    void readsTheVersionTheBuildEmbedded();
    void readsRecordsInFiles_data();
    void readsRecordsInFiles();
    void missingFileGivesFallback();
};

void tst_ExecutableVersion::readsTheVersionTheBuildEmbedded()
{
    QCOMPARE(ExecutableVersion::read(QStringLiteral(VERSION_FIXTURE_PATH)),
             QStringLiteral("2.10.0.7"));
}

void tst_ExecutableVersion::readsRecordsInFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("version");

    const QByteArray filler(4096, '\x90');
    QTest::newRow("record among other bytes")
        << filler + record(2, 10, 0, 7) + filler << QStringLiteral("2.10.0.7");
    QTest::newRow("largest parts, no padding")
        << record(65535, 65535, 65535, 65535) << QStringLiteral("65535.65535.65535.65535");
    QTest::newRow("bare signature before the real record")
        << signatureOnly() + record(3, 1, 4, 1) << QStringLiteral("3.1.4.1");
    QTest::newRow("no record") << filler << QStringLiteral("1.0.0.0");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("1.0.0.0");
    QTest::newRow("record cut short at the end of the file")
        << filler + record(2, 10, 0, 7).left(40) << QStringLiteral("1.0.0.0");
    QTest::newRow("bare signature alone") << signatureOnly() << QStringLiteral("1.0.0.0");
}

void tst_ExecutableVersion::readsRecordsInFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, version);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("program")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), qint64(contents.size()));
    file.close();

    QCOMPARE(ExecutableVersion::read(file.fileName()), version);
}

void tst_ExecutableVersion::missingFileGivesFallback()
{
    QTemporaryDir dir;
    QCOMPARE(ExecutableVersion::read(dir.filePath(QStringLiteral("absent"))),
             QStringLiteral("1.0.0.0"));
}

QTEST_GUILESS_MAIN(tst_ExecutableVersion)
#include "tst_executableversion.moc"
