// The parallel PNG writer: what it writes must be, to every reader, the picture Qt's own writer
// writes (same pixels, colour type and resolution), and a zlib stream that zlib itself accepts,
// whatever the image's size and however its rows fall into bands.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "pixmapitem.h"
#include "pngdecoder.h"
#include "pngwriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

namespace {

struct Chunk
{
    QByteArray m_Type;
    QByteArray m_Data;
};

// The file's chunks, or an empty list when the signature, a length or a CRC is wrong.
QList<Chunk> chunks(const QByteArray &p_Png)
{
    QList<Chunk> result;
    if (!p_Png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return {};
    int at = 8;
    while (at < p_Png.size()) {
        if (p_Png.size() - at < 12)
            return {};
        const quint32 length = qFromBigEndian<quint32>(p_Png.constData() + at);
        if (length > quint32(p_Png.size() - at - 12))
            return {};
        const char *typeAndData = p_Png.constData() + at + 4;
        const quint32 crc = qFromBigEndian<quint32>(typeAndData + 4 + length);
        if (crc32(0, reinterpret_cast<const Bytef *>(typeAndData), 4 + length) != crc)
            return {};
        result.append({ QByteArray(typeAndData, 4), QByteArray(typeAndData + 4, int(length)) });
        at += 12 + int(length);
    }
    return result;
}

QByteArray chunkData(const QList<Chunk> &p_Chunks, const char *p_Type)
{
    for (const Chunk &chunk : p_Chunks)
        if (chunk.m_Type == p_Type)
            return chunk.m_Data;
    return QByteArray();
}

// Noise, flat colour, gradients and, where the format has it, every kind of alpha: the rows then
// take every filter, and runs as well as unrepeated bytes reach the compressor.
QImage sample(const QSize &p_Size, QImage::Format p_Format)
{
    QImage image(p_Size, QImage::Format_ARGB32);
    QRandomGenerator random(p_Size.width() * 7919 + p_Size.height());
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = (x + y) % 5 == 0 ? 0 : (x % 3 == 0 ? 255 : (x * 7 + y) % 256);
            if (y % 4 == 0)
                row[x] = random.generate() | 0xff000000u;
            else if (x < image.width() / 2)
                row[x] = qRgba(x % 256, y % 256, (x ^ y) % 256, alpha);
            else
                row[x] = qRgba(200, 30, 90, alpha);
        }
    }
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(3000);
    return image.convertToFormat(p_Format);
}

QByteArray ourPng(const QImage &p_Image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return writePng(p_Image, buffer) ? buffer.data() : QByteArray();
}

QByteArray qtPng(const QImage &p_Image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(p_Image) ? buffer.data() : QByteArray();
}

} // namespace

class tst_PngWriter : public QObject
{
    Q_OBJECT
private slots:
    void readsBackAsQtsOwn_data();
    void readsBackAsQtsOwn();
    void imagesItLeavesToQt_data();
    void imagesItLeavesToQt();
    void failedDeviceIsReported();
    void exportedPageIsQtsPicture();
};

void tst_PngWriter::readsBackAsQtsOwn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    const QImage::Format alpha = QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("one pixel") << QSize(1, 1) << alpha;
    QTest::newRow("one pixel, no alpha") << QSize(1, 1) << QImage::Format_RGB32;
    QTest::newRow("one column") << QSize(1, 97) << alpha;
    QTest::newRow("one row") << QSize(1001, 1) << alpha;
    QTest::newRow("odd width") << QSize(333, 41) << alpha;
    // 300 RGBA pixels are 1201 filtered bytes a row: 873 rows fill a band.
    QTest::newRow("three bands, the last short") << QSize(300, 1800) << alpha;
    QTest::newRow("bands exactly full") << QSize(300, 873 * 2) << alpha;
    QTest::newRow("three bands, no alpha") << QSize(301, 2500) << QImage::Format_RGB32;
    QTest::newRow("ARGB32") << QSize(257, 300) << QImage::Format_ARGB32;
    QTest::newRow("RGBA8888") << QSize(257, 300) << QImage::Format_RGBA8888;
    QTest::newRow("RGBA8888 premultiplied")
        << QSize(255, 300) << QImage::Format_RGBA8888_Premultiplied;
    QTest::newRow("RGBX8888") << QSize(255, 300) << QImage::Format_RGBX8888;
    QTest::newRow("RGB888, odd width") << QSize(255, 300) << QImage::Format_RGB888;
}

void tst_PngWriter::readsBackAsQtsOwn()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    const QImage image = sample(size, format);
    QVERIFY(pngWriterTakes(image));
    const QByteArray ours = ourPng(image);
    const QByteArray theirs = qtPng(image);
    QVERIFY(!ours.isEmpty());

    // Qt reads back exactly the image it reads from its own file, format and resolution included.
    const QImage ourImage = QImage::fromData(ours, "PNG");
    const QImage qtImage = QImage::fromData(theirs, "PNG");
    QVERIFY(!ourImage.isNull());
    QCOMPARE(ourImage, qtImage);
    QCOMPARE(ourImage.dotsPerMeterX(), 11811);
    QCOMPARE(ourImage.dotsPerMeterY(), 3000);

    // Every chunk's CRC holds, the header and resolution records are Qt's, and zlib inflates the
    // image data, checking its Adler-32, to one filter byte and the pixels of every row.
    const QList<Chunk> ourChunks = chunks(ours);
    const QList<Chunk> qtChunks = chunks(theirs);
    QVERIFY(!ourChunks.isEmpty());
    QCOMPARE(ourChunks.first().m_Type, QByteArray("IHDR"));
    QCOMPARE(ourChunks.last().m_Type, QByteArray("IEND"));
    QCOMPARE(chunkData(ourChunks, "IHDR"), chunkData(qtChunks, "IHDR"));
    QCOMPARE(chunkData(ourChunks, "pHYs"), chunkData(qtChunks, "pHYs"));
    QByteArray stream;
    for (const Chunk &chunk : ourChunks)
        if (chunk.m_Type == "IDAT")
            stream += chunk.m_Data;
    const int pixelBytes = image.hasAlphaChannel() ? 4 : 3;
    const uLong expected = uLong(size.height()) * uLong(size.width() * pixelBytes + 1);
    QByteArray raw(int(expected) + 1, '\0');
    uLongf rawSize = uLongf(raw.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef *>(raw.data()), &rawSize,
                        reinterpret_cast<const Bytef *>(stream.constData()), uLong(stream.size())),
             Z_OK);
    QCOMPARE(rawSize, expected);

    // The project reader's decoder inflates each band on its own, from the restart points.
    int idats = 0;
    for (const Chunk &chunk : ourChunks)
        idats += chunk.m_Type == "IDAT";
    QCOMPARE(chunkData(ourChunks, "pfRS").size(), (idats - 1) * 8);
    const PngDecoding decoding = decodePngQuickly(ours);
    QVERIFY(decoding.m_Decoded);
    QCOMPARE(decoding.m_Bands, idats);
    QCOMPARE(decoding.m_Image.format(), ourImage.format());
    QCOMPARE(decoding.m_Image, ourImage);
    QCOMPARE(decoding.m_Image.dotsPerMeterX(), 11811);
}

void tst_PngWriter::imagesItLeavesToQt_data()
{
    QTest::addColumn<QImage>("image");
    QImage withText = sample(QSize(8, 8), QImage::Format_ARGB32);
    withText.setText(QStringLiteral("Title"), QStringLiteral("page"));
    QImage withOffset = sample(QSize(8, 8), QImage::Format_ARGB32);
    withOffset.setOffset(QPoint(3, 4));
    QTest::newRow("null") << QImage();
    QTest::newRow("indexed") << sample(QSize(8, 8), QImage::Format_Indexed8);
    QTest::newRow("grayscale") << sample(QSize(8, 8), QImage::Format_Grayscale8);
    QTest::newRow("16 bits a channel") << sample(QSize(8, 8), QImage::Format_RGBA64);
    QTest::newRow("with text") << withText;
    QTest::newRow("with an offset") << withOffset;
}

// What Qt writes with records the writer does not make stays Qt's to write.
void tst_PngWriter::imagesItLeavesToQt()
{
    QFETCH(QImage, image);
    QVERIFY(!pngWriterTakes(image));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(!writePng(image, buffer));
    QVERIFY(buffer.data().isEmpty());
}

void tst_PngWriter::failedDeviceIsReported()
{
    QBuffer closed;
    QVERIFY(!writePng(sample(QSize(30, 30), QImage::Format_ARGB32), closed));
}

// The page export takes the writer's path and gives the picture Qt's writer gives of the same
// rendering.
void tst_PngWriter::exportedPageIsQtsPicture()
{
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A5"), QSizeF(1748, 2480));
    scene.selectPaperSize(0);
    QImage picture(301, 203, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30, 120));
    QPainter(&picture).fillRect(50, 50, 100, 60, Qt::blue);
    scene.addImage(QPixmap::fromImage(picture))->setPos(70, 90);
    scene.addText(QStringLiteral("A line of text"))->setPos(400, 600);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    QString error;
    QVERIFY2(exportImage(scene, path, &error), qPrintable(error));

    const QImage page = renderImage(scene);
    QVERIFY(pngWriterTakes(page));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray exported = file.readAll();
    const QByteArray theirs = qtPng(page);
    QCOMPARE(QImage::fromData(exported, "PNG"), QImage::fromData(theirs, "PNG"));
    QCOMPARE(chunkData(chunks(exported), "pHYs"), chunkData(chunks(theirs), "pHYs"));
}

QTEST_MAIN(tst_PngWriter)
#include "tst_pngwriter.moc"
