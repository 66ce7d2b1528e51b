// The fast project compressor: whatever the text, qUncompress() and a plain zlib inflate give it
// back byte for byte, through the pieces compressed apart and joined, the Huffman-only picture
// stretches and the parallel path; and a picture-heavy project is hardly larger than level 9 makes
// it.
#include "projectdeflate.h"
#include "projectfile.h"

#include "brochurescene.h"
#include "pixmapitem.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

namespace {

// Base64 of random bytes: what a picture's CDATA holds, as incompressible as PNG data.
QByteArray pictureText(int p_Bytes, quint32 p_Seed)
{
    QRandomGenerator random(p_Seed);
    QByteArray raw(p_Bytes * 3 / 4 + 3, Qt::Uninitialized);
    for (char &c : raw)
        c = static_cast<char>(random.bounded(256u));
    return raw.toBase64().left(p_Bytes);
}

QByteArray image(int p_Bytes, quint32 p_Seed)
{
    return "        <IMAGE FILE=\"from_pixmap\" X_POS=\"10\" WIDTH=\"1000\"><![CDATA["
        + pictureText(p_Bytes, p_Seed) + "]]></IMAGE>\n";
}

QByteArray markup(int p_Lines)
{
    QByteArray text;
    for (int i = 0; i < p_Lines; ++i)
        text += "        <TEXT VALUE=\"Line " + QByteArray::number(i)
            + " \xc3\xbc\" X_POS=\"12.5\" FONT=\"Carlito,12,-1,5,50,0,0,0,0,0\"/>\n";
    return text;
}

// zlib's own one-call inflate, independent of Qt's reading of the length header.
QByteArray zlibInflate(const QByteArray &p_Bytes, int p_Size)
{
    QByteArray out(qMax(p_Size, 1), Qt::Uninitialized);
    uLongf length = static_cast<uLongf>(out.size());
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &length,
                   reinterpret_cast<const Bytef *>(p_Bytes.constData()) + 4,
                   static_cast<uLong>(p_Bytes.size() - 4))
        != Z_OK)
        return QByteArray("inflate failed");
    out.resize(static_cast<int>(length));
    return out;
}

constexpr int MiB = 1024 * 1024;

} // namespace

class tst_ProjectDeflate : public QObject
{
    Q_OBJECT
private slots:
    void readsBackIdentically_data();
    void readsBackIdentically();
    void emptyTextIsFourZeroBytes();
    void base64IsQtsBase64_data();
    void base64IsQtsBase64();
    void partsReadBackAsTheirJoinedText_data();
    void partsReadBackAsTheirJoinedText();
    void savedProjectWithPicturesReadsBack();
    void picturesCostHardlyMoreThanLevelNine();
};

void tst_ProjectDeflate::readsBackIdentically_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray head = "<?xml version=\"1.0\"?>\n<BROCHURE>\n    <INSIDE>\n";
    const QByteArray tail = "    </INSIDE>\n</BROCHURE>\n";
    QTest::newRow("one character") << QByteArray("x");
    QTest::newRow("markup only") << head + markup(40) + tail;
    QTest::newRow("markup longer than a piece, on the parallel path")
        << head + markup(70000) + tail;
    QTest::newRow("one small picture") << head + image(5000, 1) + tail;
    QTest::newRow("pictures across piece joins, on the parallel path") << head + markup(3)
            + image(5 * MiB + 17, 2) + markup(2) + image(3 * MiB, 3) + image(1, 4) + tail;
    QTest::newRow("picture stretch ending the text")
        << head + "<IMAGE><![CDATA[" + pictureText(2 * MiB + 1, 5);
    QTest::newRow("unclosed CDATA opening") << head + "<![CDATA[" + markup(5);
    QTest::newRow("empty CDATA sections") << head + "<![CDATA[]]><![CDATA[]]>" + tail;
    QTest::newRow("text starting with a picture stretch")
        << QByteArray("<![CDATA[") + pictureText(1000, 6) + "]]>";
    QByteArray zeros(6 * MiB, '\0');
    QTest::newRow("long run of one byte") << zeros;
}

void tst_ProjectDeflate::readsBackIdentically()
{
    QFETCH(QByteArray, text);
    const QByteArray bytes = deflateProjectText(text);
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData()), static_cast<quint32>(text.size()));
    QCOMPARE(qUncompress(bytes), text);
    QCOMPARE(zlibInflate(bytes, text.size()), text);
    // The project reader's bounded inflate checks the stream's end and checksum too.
    if (!text.contains('\0')) {
        QString read;
        QString error;
        QVERIFY2(projectText(bytes, &read, &error), qPrintable(error));
        QCOMPARE(read.toUtf8(), text);
    }
}

void tst_ProjectDeflate::emptyTextIsFourZeroBytes()
{
    QCOMPARE(deflateProjectText(QByteArray()), QByteArray(4, '\0'));
    QCOMPARE(qUncompress(deflateProjectText(QByteArray())), QByteArray());
}

void tst_ProjectDeflate::base64IsQtsBase64_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (int size = 0; size <= 7; ++size)
        QTest::addRow("%d bytes", size) << pictureText(size, 10 + size);
    QByteArray all;
    for (int i = 0; i < 512; ++i)
        all.append(static_cast<char>(i < 256 ? i : 511 - i));
    QTest::newRow("every byte value, backwards too") << all;
}

void tst_ProjectDeflate::base64IsQtsBase64()
{
    QFETCH(QByteArray, bytes);
    QByteArray encoded((bytes.size() + 2) / 3 * 4, '?');
    encodeBase64(bytes.constData(), bytes.size(), encoded.data());
    QCOMPARE(encoded, bytes.toBase64());
}

void tst_ProjectDeflate::partsReadBackAsTheirJoinedText_data()
{
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::newRow("markup alone") << QList<QByteArray> { markup(10) };
    QTest::newRow("pictures of every padding")
        << QList<QByteArray> { "<A><![CDATA[", "x",   "]]><![CDATA[", "xy",
                               "]]><![CDATA[", "xyz", "]]></A>\n" };
    QTest::newRow("empty picture and empty markup")
        << QList<QByteArray> { "", "", "<![CDATA[]]>", pictureText(10, 11), "" };
    QTest::newRow("pictures larger than a piece, on the parallel path")
        << QList<QByteArray> { markup(5), pictureText(5 * MiB + 1, 12), markup(2),
                               pictureText(2 * MiB + 2, 13), markup(1) };
    QTest::newRow("nothing") << QList<QByteArray> {};
}

void tst_ProjectDeflate::partsReadBackAsTheirJoinedText()
{
    QFETCH(QList<QByteArray>, parts);
    QByteArray text;
    for (int i = 0; i < parts.size(); ++i)
        text += i % 2 == 0 ? parts.at(i) : parts.at(i).toBase64();
    const QByteArray bytes = deflateProjectParts(parts);
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData()), static_cast<quint32>(text.size()));
    QCOMPARE(qUncompress(bytes), text);
    // Nothing is the length header alone, as qCompress() makes it, with no stream to inflate.
    if (!text.isEmpty())
        QCOMPARE(zlibInflate(bytes, text.size()), text);
}

void tst_ProjectDeflate::savedProjectWithPicturesReadsBack()
{
    // Noise encodes to PNG about as large as its pixels: two pictures make several pieces each,
    // on the parallel path.
    BrochureScene scene;
    for (quint32 seed = 1; seed <= 2; ++seed) {
        QImage noise(1000, 700, QImage::Format_RGB32);
        QRandomGenerator random(seed);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xff000000u);
        scene.addImage(QPixmap::fromImage(noise))->scaleToWidth(300);
        scene.addText(QStringLiteral("Grüße %1").arg(seed));
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pictures.brc"));
    QString error;
    QVERIFY2(saveProject(scene, path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = scene.saveToXML().toUtf8();
    QVERIFY(text.size() > 4 * MiB);
    QCOMPARE(qUncompress(file.readAll()), text);

    BrochureScene copy;
    QVERIFY2(loadProject(copy, path, &error), qPrintable(error));
    QCOMPARE(copy.saveToXML().toUtf8(), text);
    // Read in pieces as the file is inflated, each picture decoded while the rest still came in:
    // the same pixels, and a save writes the same file again.
    QCOMPARE(copy.imageItems().size(), scene.imageItems().size());
    for (int i = 0; i < scene.imageItems().size(); ++i) {
        QCOMPARE(copy.imageItems().at(i)->originalPixmap().toImage(),
                 scene.imageItems().at(i)->originalPixmap().toImage());
        QCOMPARE(copy.imageItems().at(i)->pixmap().toImage(),
                 scene.imageItems().at(i)->pixmap().toImage());
    }
    const QString again = dir.filePath(QStringLiteral("again.brc"));
    QVERIFY2(saveProject(copy, again, &error), qPrintable(error));
    QFile againFile(again);
    QVERIFY(againFile.open(QIODevice::ReadOnly));
    QVERIFY(file.seek(0));
    QCOMPARE(againFile.readAll(), file.readAll());
}

void tst_ProjectDeflate::picturesCostHardlyMoreThanLevelNine()
{
    const QByteArray text = "<BROCHURE>\n" + markup(12) + image(3 * MiB, 7) + image(2 * MiB, 8)
        + image(6 * MiB, 9) + "</BROCHURE>\n";
    const double fast = deflateProjectText(text).size();
    const double best = qCompress(text, 9).size();
    // Huffman-coding 64 evenly used letters takes 6 bits each, as matching them would.
    QVERIFY2(fast <= best * 1.02, qPrintable(QStringLiteral("%1 vs %2").arg(fast).arg(best)));
}

QTEST_MAIN(tst_ProjectDeflate)
#include "tst_projectdeflate.moc"
