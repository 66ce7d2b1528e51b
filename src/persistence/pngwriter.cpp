#include "pngwriter.h"

#include "rawdeflater.h"

#include <QByteArray>
#include <QColorSpace>
#include <QIODevice>
#include <QImage>
#include <QtConcurrent>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace {

// A band's raw bytes. Large enough that the matches lost at the joins cost nothing measurable,
// small enough that both cores stay busy to the last band of a page.
constexpr int BandBytes = 1024 * 1024;

enum Filter : uchar { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

struct Band
{
    int m_FirstRow = 0;
    int m_Rows = 0;
    bool m_Last = false;
    QByteArray m_Data; // the IDAT chunk's data
    uLong m_Adler = 1;
    qint64 m_RawSize = 0;
    uLong m_Crc = 0; // of "IDAT" and the chunk's data
    bool m_Ok = false;
};

QImage::Format rowFormat(const QImage &p_Image)
{
    return p_Image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
}

int channels(const QImage &p_Image)
{
    return p_Image.hasAlphaChannel() ? 4 : 3;
}

uchar paethOf(int p_Left, int p_Above, int p_AboveLeft)
{
    const int estimate = p_Left + p_Above - p_AboveLeft;
    const int toLeft = std::abs(estimate - p_Left);
    const int toAbove = std::abs(estimate - p_Above);
    const int toAboveLeft = std::abs(estimate - p_AboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return static_cast<uchar>(p_Left);
    return static_cast<uchar>(toAbove <= toAboveLeft ? p_Above : p_AboveLeft);
}

// The sum of the filtered bytes taken as signed values: libpng's measure of how well a filter
// suits a row.
int cost(const uchar *p_Row, int p_Size)
{
    int sum = 0;
    for (int i = 0; i < p_Size; ++i)
        sum += p_Row[i] < 128 ? p_Row[i] : 256 - p_Row[i];
    return sum;
}

// Filters one row into p_Out (filter byte first). Up and Sub are tried, and Paeth when neither
// makes the row flat; the cheapest by libpng's measure is kept. p_Above is null for the first row.
void filterRow(const uchar *p_Row, const uchar *p_Above, int p_Size, int p_Pixel, uchar *p_Out,
               std::vector<uchar> &p_Scratch)
{
    uchar *sub = p_Scratch.data();
    uchar *up = sub + p_Size;
    uchar *paeth = up + p_Size;
    for (int i = 0; i < p_Size; ++i)
        sub[i] = static_cast<uchar>(p_Row[i] - (i >= p_Pixel ? p_Row[i - p_Pixel] : 0));
    const int subCost = cost(sub, p_Size);
    int best = subCost;
    const uchar *chosen = sub;
    Filter filter = Sub;
    if (p_Above) {
        for (int i = 0; i < p_Size; ++i)
            up[i] = static_cast<uchar>(p_Row[i] - p_Above[i]);
        const int upCost = cost(up, p_Size);
        if (upCost < best) {
            best = upCost;
            chosen = up;
            filter = Up;
        }
        if (best > 0) {
            for (int i = 0; i < p_Size; ++i) {
                const int left = i >= p_Pixel ? p_Row[i - p_Pixel] : 0;
                const int aboveLeft = i >= p_Pixel ? p_Above[i - p_Pixel] : 0;
                paeth[i] = static_cast<uchar>(p_Row[i] - paethOf(left, p_Above[i], aboveLeft));
            }
            if (cost(paeth, p_Size) < best) {
                chosen = paeth;
                filter = Paeth;
            }
        }
    }
    p_Out[0] = filter;
    memcpy(p_Out + 1, chosen, size_t(p_Size));
}

void codeBand(const QImage &p_Image, const QByteArray &p_Header, Band &p_Band)
{
    // Filtered rows of a page are mostly runs: flat colour gives runs of zeros, and a photograph's
    // residues repeat at distance one far more often than farther back. Deflate limited to runs
    // (Z_RLE) comes within a few per cent of libpng's default (level 6, searching every distance)
    // at a sixth of its time; the fast searching levels take as long and are up to 15 % larger.
    thread_local RawDeflater compressor(6, 8, Z_RLE);
    if (!compressor.isReady())
        return;
    const int width = p_Image.width();
    const int pixel = channels(p_Image);
    const int rowSize = width * pixel;
    // A band's first row is filtered as the image's first is, without the row above, so that a
    // reader can unfilter every band on its own from its restart point.
    const QImage source(p_Image.constScanLine(p_Band.m_FirstRow), width, p_Band.m_Rows,
                        p_Image.bytesPerLine(), p_Image.format());
    const QImage rows = source.convertToFormat(rowFormat(p_Image));
    if (rows.isNull())
        return;

    const qint64 rawSize = qint64(rowSize + 1) * p_Band.m_Rows;
    std::vector<uchar> filtered(static_cast<size_t>(rawSize));
    std::vector<uchar> scratch(static_cast<size_t>(rowSize) * 3);
    for (int row = 0; row < p_Band.m_Rows; ++row)
        filterRow(rows.constScanLine(row), row > 0 ? rows.constScanLine(row - 1) : nullptr, rowSize,
                  pixel, filtered.data() + qint64(rowSize + 1) * row, scratch);
    p_Band.m_RawSize = rawSize;
    p_Band.m_Adler = adler32_z(1, filtered.data(), static_cast<z_size_t>(rawSize));

    z_stream &stream = compressor.stream();
    deflateReset(&stream);
    const qint64 room
        = qint64(deflateBound(&stream, static_cast<uLong>(rawSize))) + 16 + p_Header.size();
    if (room > std::numeric_limits<int>::max())
        return;
    p_Band.m_Data.resize(static_cast<int>(room));
    memcpy(p_Band.m_Data.data(), p_Header.constData(), size_t(p_Header.size()));
    stream.next_in = filtered.data();
    stream.avail_in = static_cast<uInt>(rawSize);
    stream.next_out = reinterpret_cast<Bytef *>(p_Band.m_Data.data() + p_Header.size());
    stream.avail_out = static_cast<uInt>(room - p_Header.size());
    const int result = deflate(&stream, p_Band.m_Last ? Z_FINISH : Z_SYNC_FLUSH);
    if (result != (p_Band.m_Last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0)
        return;
    p_Band.m_Data.resize(static_cast<int>(room - stream.avail_out));
    p_Band.m_Crc = crc32(crc32(0, reinterpret_cast<const Bytef *>("IDAT"), 4),
                         reinterpret_cast<const Bytef *>(p_Band.m_Data.constData()),
                         static_cast<uInt>(p_Band.m_Data.size()));
    p_Band.m_Ok = true;
}

void appendBigEndian(QByteArray &p_Bytes, quint32 p_Value)
{
    uchar bytes[4];
    qToBigEndian(p_Value, bytes);
    p_Bytes.append(reinterpret_cast<const char *>(bytes), 4);
}

QByteArray chunk(const char *p_Type, const QByteArray &p_Data)
{
    QByteArray bytes;
    appendBigEndian(bytes, static_cast<quint32>(p_Data.size()));
    bytes.append(p_Type, 4);
    bytes.append(p_Data);
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(p_Type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(p_Data.constData()),
                static_cast<uInt>(p_Data.size()));
    appendBigEndian(bytes, static_cast<quint32>(crc));
    return bytes;
}

// The restart points of a picture in more than one band: for every band but the first, its first
// row and the offset in the zlib stream where its deflate data begin (docs/FILE-FORMAT.md).
QByteArray restartPoints(const std::vector<Band> &p_Bands)
{
    QByteArray points;
    quint32 offset = 0;
    for (size_t i = 0; i < p_Bands.size(); ++i) {
        if (i > 0) {
            appendBigEndian(points, static_cast<quint32>(p_Bands[i].m_FirstRow));
            appendBigEndian(points, offset);
        }
        offset += static_cast<quint32>(p_Bands[i].m_Data.size());
    }
    return points;
}

QByteArray head(const QImage &p_Image, const std::vector<Band> &p_Bands)
{
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, static_cast<quint32>(p_Image.width()));
    appendBigEndian(header, static_cast<quint32>(p_Image.height()));
    header.append(char(8)); // bits per channel
    header.append(char(p_Image.hasAlphaChannel() ? 6 : 2)); // RGBA or RGB
    header.append(3, char(0)); // deflate, adaptive filtering, no interlacing
    bytes.append(chunk("IHDR", header));
    // Qt records the resolution whenever the image has one, which every QImage has.
    if (p_Image.dotsPerMeterX() > 0 || p_Image.dotsPerMeterY() > 0) {
        QByteArray resolution;
        appendBigEndian(resolution, static_cast<quint32>(qMax(0, p_Image.dotsPerMeterX())));
        appendBigEndian(resolution, static_cast<quint32>(qMax(0, p_Image.dotsPerMeterY())));
        resolution.append(char(1)); // per metre
        bytes.append(chunk("pHYs", resolution));
    }
    // A private chunk, not safe to copy (it describes the image data): every other reader skips it.
    if (p_Bands.size() > 1)
        bytes.append(chunk("pfRS", restartPoints(p_Bands)));
    return bytes;
}

bool writeAll(QIODevice &p_Device, const QByteArray &p_Bytes)
{
    return p_Device.write(p_Bytes) == p_Bytes.size();
}

} // namespace

bool pngWriterTakes(const QImage &p_Image)
{
    switch (p_Image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGB888:
        break;
    default:
        return false;
    }
    return !p_Image.isNull() && p_Image.textKeys().isEmpty() && p_Image.offset().isNull()
        && !p_Image.colorSpace().isValid();
}

bool writePng(const QImage &p_Image, QIODevice &p_Device, PngProgress *p_Progress,
              bool p_OnEveryCore)
{
    if (!pngWriterTakes(p_Image))
        return false;
    const qint64 rowBytes = qint64(p_Image.width()) * channels(p_Image) + 1;
    const int bandRows
        = static_cast<int>(qBound<qint64>(1, BandBytes / rowBytes, p_Image.height()));
    std::vector<Band> bands;
    for (int row = 0; row < p_Image.height(); row += bandRows) {
        Band band;
        band.m_FirstRow = row;
        band.m_Rows = qMin(bandRows, p_Image.height() - row);
        bands.push_back(band);
    }
    bands.back().m_Last = true;

    // zlib's header for a 32 KiB window at the default level: 78 9C, as libpng writes it.
    const QByteArray zlibHeader("\x78\x9c", 2);
    const QByteArray none;
    const auto stopped = [p_Progress] { return p_Progress && p_Progress->m_Stop.load(); };
    if (p_Progress)
        p_Progress->m_Bands = int(bands.size());
    const auto code = [&](Band &p_Band) {
        if (stopped())
            return;
        // Memory running out on a worker must not end the program: the band fails instead, and
        // with it the file.
        try {
            codeBand(p_Image, &p_Band == &bands.front() ? zlibHeader : none, p_Band);
        } catch (const std::bad_alloc &) {
            p_Band.m_Ok = false;
        }
        if (p_Progress)
            ++p_Progress->m_BandsDone;
    };
    if (bands.size() > 1 && p_OnEveryCore) {
        QtConcurrent::blockingMap(bands, code);
    } else {
        for (Band &band : bands)
            code(band);
    }

    uLong adler = 1;
    for (const Band &band : bands) {
        if (!band.m_Ok)
            return false;
        adler = adler32_combine(adler, band.m_Adler, static_cast<z_off_t>(band.m_RawSize));
    }
    Band &last = bands.back();
    uchar sum[4];
    qToBigEndian(static_cast<quint32>(adler), sum);
    last.m_Data.append(reinterpret_cast<const char *>(sum), 4);
    last.m_Crc = crc32(last.m_Crc, sum, 4);

    if (stopped() || !writeAll(p_Device, head(p_Image, bands)))
        return false;
    for (const Band &band : bands) {
        if (stopped())
            return false;
        QByteArray framing;
        appendBigEndian(framing, static_cast<quint32>(band.m_Data.size()));
        framing.append("IDAT", 4);
        QByteArray crc;
        appendBigEndian(crc, static_cast<quint32>(band.m_Crc));
        if (!writeAll(p_Device, framing) || !writeAll(p_Device, band.m_Data)
            || !writeAll(p_Device, crc))
            return false;
    }
    return writeAll(p_Device, chunk("IEND", QByteArray()));
}
