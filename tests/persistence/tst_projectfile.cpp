// Project file bytes: what qUncompress() turns back into the UTF-8 text on the way out, and on the
// way in a refusal with a reason, before the document is touched, for anything that is not a
// project.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "projectfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace {

const QString SmallProject = QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>\n"
                                            "    <INSIDE ORIENTATION=\"2\" COLOR=\"#ffffff\">\n"
                                            "        <TEXT VALUE=\"Grüße\" VISIBLE=\"1\"/>\n"
                                            "    </INSIDE>\n</BROCHURE>\n");

QByteArray withHeader(quint32 p_Length, const QByteArray &p_Bytes)
{
    QByteArray bytes = p_Bytes;
    qToBigEndian(p_Length, bytes.data());
    return bytes;
}

QByteArray compressed(const QByteArray &p_Utf8)
{
    return qCompress(p_Utf8, 9);
}

bool writeBytes(const QString &p_Path, const QByteArray &p_Bytes)
{
    QFile file(p_Path);
    return file.open(QIODevice::WriteOnly) && file.write(p_Bytes) == p_Bytes.size();
}

QByteArray readBytes(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_ProjectFile : public QObject
{
    Q_OBJECT
private slots:
    void bytesAreQUncompressibleToTheUtf8Text();
    void readsWhatZlibWrites_data();
    void readsWhatZlibWrites();
    void savedFileRoundTrips();
    void refusedFilesLeaveTheDocument_data();
    void refusedFilesLeaveTheDocument();
    void shorterThanItsHeaderIsAccepted();
    void imageHoldingAnElementOpensUpToIt();
    void failedSavesLeaveTheDocument_data();
    void failedSavesLeaveTheDocument();
};

void tst_ProjectFile::bytesAreQUncompressibleToTheUtf8Text()
{
    const QByteArray bytes = projectBytes(SmallProject);
    QCOMPARE(qUncompress(bytes), SmallProject.toUtf8());
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData()),
             static_cast<quint32>(SmallProject.toUtf8().size()));

    QString text;
    QVERIFY(projectText(bytes, &text, nullptr));
    QCOMPARE(text, SmallProject);

    // The text ends at the first zero byte, whatever follows it.
    QVERIFY(projectText(compressed(QByteArray("<A/>\0<B/>", 9)), &text, nullptr));
    QCOMPARE(text, QStringLiteral("<A/>"));
}

void tst_ProjectFile::readsWhatZlibWrites_data()
{
    // Files are read with ISA-L's inflate; zlib, which wrote every file so far, is the reference.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("level");
    QByteArray varied;
    quint32 seed = 12345;
    for (int i = 0; i < 3 * 1024 * 1024; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Letters of a small alphabet with runs: both literals and long matches.
        varied += static_cast<char>('A' + (seed >> 16) % ((i / 4096) % 2 ? 4 : 60));
    }
    for (const int level : { 0, 1, 6, 9 }) {
        QTest::addRow("one letter, level %d", level) << QByteArray("x") << level;
        QTest::addRow("small project, level %d", level) << SmallProject.toUtf8() << level;
        QTest::addRow("3 MiB of varied text, level %d", level) << varied << level;
    }
}

void tst_ProjectFile::readsWhatZlibWrites()
{
    QFETCH(QByteArray, text);
    QFETCH(int, level);
    const QByteArray bytes = qCompress(text, level);
    QString read;
    QString error;
    QVERIFY2(projectText(bytes, &read, &error), qPrintable(error));
    QCOMPARE(read.toUtf8(), qUncompress(bytes));
    QCOMPARE(read.toUtf8(), text);
}

void tst_ProjectFile::savedFileRoundTrips()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("brochure.brc"));

    BrochureScene scene;
    scene.addText(QStringLiteral("Über uns\nzweite Zeile"));
    QVERIFY(scene.m_Modified);
    QString error;
    QVERIFY2(saveProject(scene, path, &error), qPrintable(error));
    QVERIFY(!scene.m_Modified);
    QCOMPARE(scene.m_FileName, path);
    QCOMPARE(qUncompress(readBytes(path)), scene.saveToXML().toUtf8());

    // Saving again replaces the file as a whole.
    scene.addText(QStringLiteral("more"));
    QVERIFY(saveProject(scene, path, &error));
    QCOMPARE(qUncompress(readBytes(path)), scene.saveToXML().toUtf8());

    BrochureScene copy;
    copy.addText(QStringLiteral("replaced"));
    QVERIFY2(loadProject(copy, path, &error), qPrintable(error));
    QCOMPARE(copy.m_FileName, path);
    QVERIFY(!copy.m_Modified);
    QCOMPARE(copy.insideCount(), 2);
    QCOMPARE(dynamic_cast<BrochureTextItem *>(copy.insideItem(0))->toPlainText(),
             QStringLiteral("Über uns\nzweite Zeile"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList { QStringLiteral("brochure.brc") });
}

void tst_ProjectFile::refusedFilesLeaveTheDocument_data()
{
    QTest::addColumn<QString>("kind"); // "bytes", "folder", "missing", "pipe", "device", "sparse"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray valid = compressed(SmallProject.toUtf8());
    QByteArray corrupt = valid;
    for (int i = 10; i < 30; ++i)
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
    QByteArray badChecksum = valid;
    badChecksum[badChecksum.size() - 1]
        = static_cast<char>(badChecksum.at(badChecksum.size() - 1) ^ 1);
    QString deep;
    for (int i = 0; i < 300; ++i)
        deep += QLatin1String("<a>");
    for (int i = 0; i < 300; ++i)
        deep += QLatin1String("</a>");
    const QByteArray laughs
        = "<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
          "<BROCHURE><INSIDE><TEXT VALUE=\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"/></INSIDE></BROCHURE>";

    // A picture large enough to arrive in several pieces, its decoding begun before the stream
    // turns out bad further on.
    QImage noise(700, 500, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xff000000u);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    const QByteArray pictureText
        = "<?xml version=\"1.0\"?>\n<BROCHURE><INSIDE><IMAGE VISIBLE=\"1\"><![CDATA["
        + png.toBase64() + "]]></IMAGE><TEXT VALUE=\"after\" VISIBLE=\"1\"/></INSIDE></BROCHURE>\n";
    const QByteArray withPicture = compressed(pictureText);
    QByteArray corruptAfterPicture = withPicture;
    for (int i = withPicture.size() - 40; i < withPicture.size() - 30; ++i)
        corruptAfterPicture[i] = static_cast<char>(corruptAfterPicture[i] ^ 0x5a);

    QTest::newRow("missing file") << "missing" << QByteArray() << "does not exist";
    QTest::newRow("a folder") << "folder" << QByteArray() << "folder";
    QTest::newRow("empty file") << "bytes" << QByteArray() << "too short";
    QTest::newRow("three bytes") << "bytes" << QByteArray("\0\0\1", 3) << "too short";
    QTest::newRow("uncompressed XML") << "bytes" << SmallProject.toUtf8() << "not a project file";
    QTest::newRow("a PNG picture")
        << "bytes" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "not a project file";
    QTest::newRow("five bytes") << "bytes" << valid.left(5) << "not a project file";
    QTest::newRow("length header of 4 GiB")
        << "bytes" << withHeader(0xffffffffu, valid) << "claims";
    QTest::newRow("stream longer than its header")
        << "bytes" << withHeader(10, valid) << "longer than its length header";
    QTest::newRow("stream cut short") << "bytes" << valid.left(valid.size() / 2) << "cut short";
    QTest::newRow("header without a stream") << "bytes" << valid.left(4) << "cut short";
    QTest::newRow("corrupt stream") << "bytes" << corrupt << "corrupt";
    QTest::newRow("wrong checksum") << "bytes" << badChecksum << "corrupt";
    QTest::newRow("cut short after a picture")
        << "bytes" << withPicture.left(withPicture.size() - 20) << "cut short";
    QTest::newRow("corrupt after a picture") << "bytes" << corruptAfterPicture << "corrupt";
    QTest::newRow("longer than its header after a picture")
        << "bytes" << withHeader(pictureText.size() - 30, withPicture) << "longer";
    QTest::newRow("compressed nothing") << "bytes" << compressed(QByteArray()) << "no text";
    QTest::newRow("text after a zero byte")
        << "bytes" << compressed(QByteArray("\0<BROCHURE/>", 12)) << "no text";
    QTest::newRow("not XML") << "bytes" << compressed("just some words") << "not well-formed";
    QTest::newRow("XML cut short")
        << "bytes" << compressed("<BROCHURE><INSIDE>") << "not well-formed";
    QTest::newRow("nested 300 levels") << "bytes" << compressed(deep.toUtf8()) << "nested";
    QTest::newRow("entity expansion") << "bytes" << compressed(laughs) << "not well-formed";
    // Sparse, so it costs no disk: compressed data is never that much larger than the limit.
    QTest::newRow("file larger than any project") << "sparse" << QByteArray() << "larger";
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe") << "pipe" << QByteArray() << "not a regular file";
    QTest::newRow("a device") << "device" << QByteArray() << "not a regular file";
#endif
}

void tst_ProjectFile::refusedFilesLeaveTheDocument()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("project.brc"));
    if (kind == QLatin1String("bytes")) {
        QVERIFY(writeBytes(path, bytes));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("project.brc")));
    } else if (kind == QLatin1String("sparse")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(MaxProjectTextBytes + MaxProjectTextBytes / 8));
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("pipe")) {
#ifdef Q_OS_UNIX
        // Opening a pipe without a writer would block for ever.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    }

    BrochureScene scene;
    scene.addText(QStringLiteral("keep me"));
    scene.m_FileName = QStringLiteral("current.brc");
    QString error;
    QVERIFY(!loadProject(scene, path, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(scene.insideCount(), 1);
    QCOMPARE(scene.m_FileName, QStringLiteral("current.brc"));
    QVERIFY(scene.m_Modified);

    QString xml;
    QVERIFY(!readProjectFile(path, &xml, nullptr));
}

void tst_ProjectFile::shorterThanItsHeaderIsAccepted()
{
    // qUncompress() has always taken a stream shorter than its header says; files that rely on it
    // keep opening.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.brc"));
    QVERIFY(writeBytes(path, withHeader(100000, compressed(SmallProject.toUtf8()))));
    QString xml;
    QString error;
    QVERIFY2(readProjectFile(path, &xml, &error), qPrintable(error));
    QCOMPARE(xml, SmallProject);
}

void tst_ProjectFile::imageHoldingAnElementOpensUpToIt()
{
    // Well-formed, so the file opens; the reader stops at the element inside IMAGE, keeping what
    // came before, as it always did.
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<BROCHURE>\n<INSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\">\n"
        "<TEXT VALUE=\"first\" VISIBLE=\"1\"/>\n<IMAGE VISIBLE=\"1\"><B/></IMAGE>\n"
        "<TEXT VALUE=\"after\" VISIBLE=\"1\"/>\n</INSIDE>\n</BROCHURE>\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nested.brc"));
    QVERIFY(writeBytes(path, compressed(text.toUtf8())));
    BrochureScene scene;
    QString error;
    QVERIFY2(loadProject(scene, path, &error), qPrintable(error));
    BrochureScene expected;
    expected.loadFromXML(text);
    QCOMPARE(scene.insideCount(), expected.insideCount());
    QCOMPARE(scene.insideCount(), 2);
    QCOMPARE(dynamic_cast<BrochureTextItem *>(scene.insideItem(0))->toPlainText(),
             QStringLiteral("first"));
    QCOMPARE(scene.m_FileName, path);
}

void tst_ProjectFile::failedSavesLeaveTheDocument_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << QStringLiteral("no/such/folder/brochure.brc");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void tst_ProjectFile::failedSavesLeaveTheDocument()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    BrochureScene scene;
    scene.addText(QString());
    scene.m_FileName = QStringLiteral("before.brc");
    QString error;
    QVERIFY(!saveProject(scene, dir.filePath(target), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(scene.m_Modified);
    QCOMPARE(scene.m_FileName, QStringLiteral("before.brc"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(tst_ProjectFile)
#include "tst_projectfile.moc"
