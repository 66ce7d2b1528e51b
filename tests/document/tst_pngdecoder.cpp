// The quick PNG decoder against Qt's reader: the same image for every kind it takes, Qt's answer
// for every kind it leaves, and Qt's refusal for damaged data.
#include "decodedpicture.h"
#include "pngdecoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

namespace {

// Builds PNG byte streams in three ways and checks the decoder against QImage::fromData on each.
// The first way is QImageWriter. The second writes the stream by hand, with a chosen filter per
// row or with Adam7 passes. The third deflates rows in flushed bands and records a restart table
// in a pfRS chunk, which may be deliberately spoilt. Each test slot is data-driven: the _data slot
// builds rows of bytes with an expected flag or band count, and the test slot passes them to
// decodePngQuickly and decodePng. compareWithQt is the shared check, and the fixed random seed
// makes every run build the same bytes.
QImage sample(int p_Width, int p_Height, QImage::Format p_Format)
{
    // Drawn in ARGB32 first so setPixel takes full RGBA values whatever p_Format is; the
    // conversion at the end brings it to the asked format.
    QImage image(p_Width, p_Height, QImage::Format_ARGB32);
    // A fixed seed gives the same pixels for the same size on every call and every run.
    QRandomGenerator random(7);
    for (int y = 0; y < p_Height; ++y)
        for (int x = 0; x < p_Width; ++x) {
            // Smooth stretches, noise and flat areas, so that every filter suits some row.
            const int noise = int(random.bounded(40));
            // A ramp from 0 at the left edge to 255 at the right; qMax keeps a one-pixel-wide
            // image from dividing by zero, giving red 0.
            const int red = (x * 255) / qMax(1, p_Width - 1);
            // Rows 0 to 31 of every 64 are flat at 200; the others mix a slope with noise, masked
            // to a byte, e.g. y 40 with noise 10 gives 130.
            const int green = (y % 64 < 32) ? 200 : (y * 3 + noise) & 255;
            const int blue = (x + y) % 97 < 50 ? noise * 6 : 30;
            // Alpha cycles through 0 to 255 along each row, so the RGBA samples have varied
            // transparency.
            const int alpha = (x * 7 + y) % 256;
            image.setPixel(x, y, qRgba(red, green, blue, alpha));
        }
    return image.convertToFormat(p_Format);
}

QByteArray qtPng(const QImage &p_Image)
{
    QByteArray png;
    QBuffer buffer(&png);
    // png is filled once write returns, because the buffer writes straight into it.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.write(p_Image);
    return png;
}

// Lays out one PNG chunk: big-endian data length, four type bytes, the data, then a CRC-32 over
// type and data but not the length, hence the start at 4 and the size plus 4. An empty IEND chunk
// comes out as 12 bytes.
QByteArray chunk(const char *p_Type, const QByteArray &p_Data)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(quint32(p_Data.size()), reinterpret_cast<uchar *>(bytes.data()));
    bytes.append(p_Type, 4);
    bytes.append(p_Data);
    const uLong crc
        = crc32(0, reinterpret_cast<const Bytef *>(bytes.constData() + 4), uInt(p_Data.size() + 4));
    QByteArray sum(4, '\0');
    qToBigEndian(quint32(crc), reinterpret_cast<uchar *>(sum.data()));
    return bytes + sum;
}

// PNG's Paeth predictor picks whichever of left, above and above-left is closest to left + above -
// aboveLeft, with ties going to left, then above. E.g. left 10, above 20, aboveLeft 15 gives an
// estimate of 15 and distances 5, 5, 0, so aboveLeft wins.
uchar paeth(int p_Left, int p_Above, int p_AboveLeft)
{
    const int estimate = p_Left + p_Above - p_AboveLeft;
    const int a = qAbs(estimate - p_Left), b = qAbs(estimate - p_Above),
              c = qAbs(estimate - p_AboveLeft);
    return uchar(a <= b && a <= c ? p_Left : (b <= c ? p_Above : p_AboveLeft));
}

// One row filtered with p_Filter (0 to 4); p_Above empty for the first row.
QByteArray filtered(const QByteArray &p_Row, const QByteArray &p_Above, int p_Pixel, int p_Filter)
{
    // The filter type byte leads the row in the raw stream.
    QByteArray out(1, char(p_Filter));
    for (int i = 0; i < p_Row.size(); ++i) {
        // p_Pixel is bytes per pixel; bytes of the first pixel have no left neighbour and count as
        // 0.
        const int left = i >= p_Pixel ? uchar(p_Row[i - p_Pixel]) : 0;
        const int above = p_Above.isEmpty() ? 0 : uchar(p_Above[i]);
        const int aboveLeft = i >= p_Pixel && !p_Above.isEmpty() ? uchar(p_Above[i - p_Pixel]) : 0;
        // Indexed by filter type: None, Sub, Up, Average (integer halving), Paeth.
        const int predictions[]
            = { 0, left, above, (left + above) / 2, paeth(left, above, aboveLeft) };
        // The subtraction wraps modulo 256, which is how PNG stores filtered bytes.
        out.append(char(uchar(uchar(p_Row[i]) - predictions[p_Filter])));
    }
    return out;
}

QByteArray pixelRow(const QImage &p_Image, int p_Y, int p_Pixel, int p_From = 0, int p_Step = 1)
{
    QByteArray row;
    // p_From and p_Step pick out the columns of one Adam7 pass; the defaults take the whole row.
    for (int x = p_From; x < p_Image.width(); x += p_Step) {
        const QRgb pixel = p_Image.pixel(x, p_Y);
        row.append(char(qRed(pixel))).append(char(qGreen(pixel))).append(char(qBlue(pixel)));
        if (p_Pixel == 4)
            row.append(char(qAlpha(pixel)));
    }
    return row;
}

// An 8-bit RGB(A) PNG written by hand: rows take the filters in turn, or Adam7 interlacing.
QByteArray handPng(const QImage &p_Image, bool p_Alpha, bool p_Interlaced)
{
    const int pixel = p_Alpha ? 4 : 3;
    QByteArray header(13, '\0');
    qToBigEndian(quint32(p_Image.width()), reinterpret_cast<uchar *>(header.data()));
    qToBigEndian(quint32(p_Image.height()), reinterpret_cast<uchar *>(header.data() + 4));
    // IHDR: bit depth 8, colour type 6 for RGBA or 2 for RGB, compression and filter bytes 10 and
    // 11 left 0, interlace method at byte 12.
    header[8] = 8;
    header[9] = char(p_Alpha ? 6 : 2);
    header[12] = char(p_Interlaced ? 1 : 0);
    QByteArray raw;
    if (!p_Interlaced) {
        QByteArray above;
        for (int y = 0; y < p_Image.height(); ++y) {
            const QByteArray row = pixelRow(p_Image, y, pixel);
            // y % 5 cycles through all five filters, so rows 0, 5, 10 use None and rows 4, 9 use
            // Paeth; row 0 sees an empty above and predicts from zeros.
            raw += filtered(row, above, pixel, y % 5);
            above = row;
        }
    } else {
        // Adam7 passes as x start, y start, x step, y step.
        const int passes[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 },
                                   { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
        // A pass with no column inside the width is skipped, since it has no rows. Passes whose y
        // start lies past the height give no rows through the inner loop. Each sub-row uses filter
        // None, so no row above is needed.
        for (const auto &pass : passes)
            if (pass[0] < p_Image.width())
                for (int y = pass[1]; y < p_Image.height(); y += pass[3])
                    raw += filtered(pixelRow(p_Image, y, pixel, pass[0], pass[2]), QByteArray(),
                                    pixel, 0);
    }
    // qCompress puts a 4-byte length before its zlib stream; mid(4) drops it, so IDAT holds the
    // bare zlib stream.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header)
        + chunk("IDAT", qCompress(raw).mid(4)) + chunk("IEND", QByteArray());
}

// AsWritten keeps the table true; OffsetOffByOne moves each offset one byte late; RowOffByOne
// names the row after each band's start; UpStartsBand keeps the table but makes each band's first
// row depend on the band before.
enum class Table { AsWritten, OffsetOffByOne, RowOffByOne, UpStartsBand };

// 8-bit RGB in bands of p_BandRows rows, each but the last ended by a full flush, with restart
// points as the editor's writer records them, or spoilt as p_Table says.
QByteArray bandedPng(const QImage &p_Image, int p_BandRows, Table p_Table)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(p_Image.width()), reinterpret_cast<uchar *>(header.data()));
    qToBigEndian(quint32(p_Image.height()), reinterpret_cast<uchar *>(header.data() + 4));
    header[8] = 8;
    header[9] = 2;
    // Zero-initialised, so zalloc, zfree and opaque are null and zlib uses its default allocator.
    z_stream stream {};
    deflateInit(&stream, 6);
    // Raw data is height times (3 × width + 1) bytes, never over 4 bytes a pixel, and the extra
    // 1024 gives slack; so the output is meant to fit in this one buffer without refilling
    // avail_out.
    QByteArray data(p_Image.width() * p_Image.height() * 4 + 1024, '\0');
    stream.next_out = reinterpret_cast<Bytef *>(data.data());
    stream.avail_out = uInt(data.size());
    QByteArray points;
    for (int first = 0; first < p_Image.height(); first += p_BandRows) {
        if (first > 0) {
            // Each point is 8 bytes: the big-endian first row of a band, then its big-endian
            // offset in the zlib stream from total_out after the previous flush. Row 0 gets no
            // point, so 50 rows in bands of 16 give points for rows 16, 32 and 48.
            QByteArray point(8, '\0');
            const int row = first + (p_Table == Table::RowOffByOne ? 1 : 0);
            const int offset = int(stream.total_out) + (p_Table == Table::OffsetOffByOne ? 1 : 0);
            qToBigEndian(quint32(row), reinterpret_cast<uchar *>(point.data()));
            qToBigEndian(quint32(offset), reinterpret_cast<uchar *>(point.data() + 4));
            points += point;
        }
        QByteArray raw;
        QByteArray above;
        const int end = qMin(p_Image.height(), first + p_BandRows);
        for (int y = first; y < end; ++y) {
            const QByteArray row = pixelRow(p_Image, y, 3);
            // A band's first row uses Sub, which needs nothing from the band before, and later
            // rows use Up. UpStartsBand gives every first row but row 0 an Up filter against the
            // previous band's last row.
            const bool up = y > first || (p_Table == Table::UpStartsBand && y > 0);
            if (y == first && y > 0)
                above = pixelRow(p_Image, y - 1, 3);
            raw += filtered(row, up ? above : QByteArray(), 3, up ? 2 : 1);
            above = row;
        }
        stream.next_in = reinterpret_cast<Bytef *>(raw.data());
        stream.avail_in = uInt(raw.size());
        // Z_FULL_FLUSH ends the band on a byte boundary and clears the dictionary, so inflation
        // can start afresh at the recorded offset; the last band finishes the stream.
        deflate(&stream, end == p_Image.height() ? Z_FINISH : Z_FULL_FLUSH);
    }
    data.resize(int(stream.total_out));
    deflateEnd(&stream);
    // With a single band the pfRS chunk is empty.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("pfRS", points)
        + chunk("IDAT", data) + chunk("IEND", QByteArray());
}

// Both decoders must agree on every property checked, including being null when Qt refuses. The
// format is compared before the pixels, so a mismatch there is reported first.
void compareWithQt(const QByteArray &p_Png)
{
    const QImage theirs = QImage::fromData(p_Png, "PNG");
    const QImage ours = decodePng(p_Png).m_Image;
    QCOMPARE(ours.isNull(), theirs.isNull());
    QCOMPARE(ours.format(), theirs.format());
    QCOMPARE(ours, theirs);
    QCOMPARE(ours.dotsPerMeterX(), theirs.dotsPerMeterX());
    QCOMPARE(ours.dotsPerMeterY(), theirs.dotsPerMeterY());
    QCOMPARE(ours.colorSpace(), theirs.colorSpace());
    QCOMPARE(ours.textKeys(), theirs.textKeys());
}

} // namespace

class tst_PngDecoder : public QObject
{
    Q_OBJECT
private slots:
    void givesQtsImage_data();
    void givesQtsImage();
    void restartPointsAreCheckedNotTrusted_data();
    void restartPointsAreCheckedNotTrusted();
    void damagedDataIsRefusedAsByQt_data();
    void damagedDataIsRefusedAsByQt();
};

// quick marks the inputs decodePngQuickly is expected to take: 8-bit RGB or RGBA without
// interlacing. Every other row is expected to be left for the full decoder, and its result must
// still equal Qt's.
void tst_PngDecoder::givesQtsImage_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<bool>("quick");
    QImage withSpace = sample(40, 30, QImage::Format_RGB32);
    withSpace.setColorSpace(QColorSpace::SRgb);
    QImage withText = sample(40, 30, QImage::Format_ARGB32);
    withText.setText(QStringLiteral("Title"), QStringLiteral("picture"));
    QImage indexedAlpha = sample(30, 20, QImage::Format_ARGB32)
                              .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QTest::newRow("RGB, Qt's writer") << qtPng(sample(333, 201, QImage::Format_RGB32)) << true;
    QTest::newRow("RGBA, Qt's writer") << qtPng(sample(257, 180, QImage::Format_ARGB32)) << true;
    // A single pixel makes every byte lack a left neighbour and every row lack a row above.
    QTest::newRow("one pixel") << qtPng(sample(1, 1, QImage::Format_RGB32)) << true;
    QTest::newRow("RGB, every filter")
        << handPng(sample(101, 40, QImage::Format_RGB32), false, false) << true;
    QTest::newRow("RGBA, every filter")
        << handPng(sample(77, 41, QImage::Format_ARGB32), true, false) << true;
    QTest::newRow("RGB, interlaced")
        << handPng(sample(61, 37, QImage::Format_RGB32), false, true) << false;
    QTest::newRow("RGBA, interlaced")
        << handPng(sample(9, 5, QImage::Format_ARGB32), true, true) << false;
    QTest::newRow("grey") << qtPng(sample(50, 20, QImage::Format_Grayscale8)) << false;
    QTest::newRow("palette") << qtPng(sample(50, 20, QImage::Format_Indexed8)) << false;
    QTest::newRow("palette with alpha") << qtPng(indexedAlpha) << false;
    QTest::newRow("one bit") << qtPng(sample(50, 20, QImage::Format_Mono)) << false;
    QTest::newRow("16 bits, alpha") << qtPng(sample(50, 20, QImage::Format_RGBA64)) << false;
    QTest::newRow("16 bits") << qtPng(sample(50, 20, QImage::Format_RGBX64)) << false;
    // The sRGB colour space and the text entry each add a chunk to Qt's output; the false flag
    // expects the quick path to leave these.
    QTest::newRow("colour space") << qtPng(withSpace) << false;
    QTest::newRow("text") << qtPng(withText) << false;
}

void tst_PngDecoder::givesQtsImage()
{
    QFETCH(QByteArray, png);
    QFETCH(bool, quick);
    // Each input must first be readable by Qt, so any mismatch that follows comes from the decoder
    // and not from the sample.
    QVERIFY(!QImage::fromData(png, "PNG").isNull());
    const PngDecoding decoding = decodePngQuickly(png);
    QCOMPARE(decoding.m_Decoded, quick);
    // Without a restart table the whole stream counts as one band.
    if (quick)
        QCOMPARE(decoding.m_Bands, 1);
    compareWithQt(png);
}

void tst_PngDecoder::restartPointsAreCheckedNotTrusted_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<int>("bands");
    const QImage image = sample(64, 50, QImage::Format_RGB32);
    // 50 rows in bands of 16 make four bands; every spoilt table is expected to fall back to one
    // band and still decode.
    QTest::newRow("as written") << bandedPng(image, 16, Table::AsWritten) << 4;
    QTest::newRow("one band") << bandedPng(image, 50, Table::AsWritten) << 1;
    QTest::newRow("an offset one byte late") << bandedPng(image, 16, Table::OffsetOffByOne) << 1;
    QTest::newRow("a row one too far") << bandedPng(image, 16, Table::RowOffByOne) << 1;
    QTest::newRow("a band starting with Up") << bandedPng(image, 16, Table::UpStartsBand) << 1;
}

// A table that does not hold for the stream is not used: the stream is read through instead.
void tst_PngDecoder::restartPointsAreCheckedNotTrusted()
{
    QFETCH(QByteArray, png);
    QFETCH(int, bands);
    const PngDecoding decoding = decodePngQuickly(png);
    QVERIFY(decoding.m_Decoded);
    QCOMPARE(decoding.m_Bands, bands);
    compareWithQt(png);
}

void tst_PngDecoder::damagedDataIsRefusedAsByQt_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<bool>("refused");
    const QByteArray png = qtPng(sample(120, 90, QImage::Format_ARGB32));
    // The cuts fall inside the signature (7), just after it (8), inside IHDR (20), right after
    // IHDR (33 = 8 + 25) and through the image data. png.size() - 13 drops the 12-byte IEND and
    // one byte before it.
    for (int size : { 0, 7, 8, 20, 33, 60, 200, png.size() / 2, png.size() - 40, png.size() - 13 })
        QTest::addRow("cut to %d bytes", size) << png.left(size) << true;
    // Qt's reader takes a picture whose end record is cut short; so does the decoder, through it.
    QTest::newRow("end record cut short") << png.left(png.size() - 1) << false;
    // A changed byte of the image data with the chunk's CRC mended: only the inflate or the
    // Adler-32 sum can tell.
    const int idat = png.indexOf("IDAT");
    // The big-endian length sits in the four bytes before the first IDAT type.
    const int length = int(qFromBigEndian<quint32>(png.constData() + idat - 4));
    for (int at : { 0, 1, 2, 9, length / 3, length / 2, length - 5, length - 1 }) {
        QByteArray changed = png;
        // Data starts 4 bytes after the type; XOR with 0x24 flips two bits.
        changed[idat + 4 + at] = char(changed[idat + 4 + at] ^ 0x24);
        // The CRC covers the type and the data, length + 4 bytes from idat, and is stored right
        // after the data.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(changed.constData() + idat),
                                uInt(length + 4));
        qToBigEndian(quint32(crc), reinterpret_cast<uchar *>(changed.data() + idat + 4 + length));
        // Whether Qt rejects a given change depends on where it lands, so no refusal is demanded
        // here; compareWithQt still requires Qt's answer.
        QTest::addRow("image data byte %d changed", at) << changed << false;
    }
    QByteArray wrongCrc = png;
    // idat + 10 is inside the image data and the CRC is left alone, so the stored CRC no longer
    // matches.
    wrongCrc[idat + 10] = char(wrongCrc[idat + 10] ^ 1);
    QTest::newRow("wrong CRC") << wrongCrc << true;
}

void tst_PngDecoder::damagedDataIsRefusedAsByQt()
{
    QFETCH(QByteArray, png);
    QFETCH(bool, refused);
    // A certain refusal is checked directly; compareWithQt then requires Qt to refuse as well.
    if (refused)
        QVERIFY(decodePng(png).m_Image.isNull());
    compareWithQt(png);
}

QTEST_MAIN(tst_PngDecoder)
#include "tst_pngdecoder.moc"
