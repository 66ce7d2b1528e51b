#include "pngdecoder.h"

#include "decodedpicture.h"
#include "projectlimits.h"

#include <QtConcurrent>
#include <QtEndian>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace {

// libpng's default limit on either side; Qt's reader refuses beyond it, so this decoder leaves
// such files to it.
constexpr quint32 LibpngMaxSide = 1000000;
// Restart points a file may record; one per band of a few megabytes is ample.
constexpr quint32 MaxRestarts = 1 << 16;
// The rows inflated before they are unfiltered: a few hundred kilobytes, which stay in the cache.
constexpr qint64 PieceBytes = 256 * 1024;

// A stretch of the zlib stream as one IDAT chunk holds it.
struct Segment
{
    const uchar *m_Data = nullptr;
    qint64 m_Offset = 0; // in the zlib stream
    qint64 m_Size = 0;
};

struct Restart
{
    quint32 m_Row = 0;
    quint32 m_Offset = 0;
};

struct Layout
{
    int m_Width = 0;
    int m_Height = 0;
    int m_Channels = 0;
    int m_DotsPerMeterX = 0;
    int m_DotsPerMeterY = 0;
    std::vector<Segment> m_Stream;
    qint64 m_StreamSize = 0;
    std::vector<Restart> m_Restarts;
};

// A run of rows inflated from a stretch of the stream that starts at a deflate block.
struct Band
{
    qint64 m_From = 0;
    qint64 m_To = 0;
    int m_FirstRow = 0;
    int m_Rows = 0;
    bool m_Last = false;
    bool m_Ok = false;
    quint32 m_Adler = 1;
};

quint32 bigEndian(const uchar *p_Bytes)
{
    return qFromBigEndian<quint32>(p_Bytes);
}

bool isType(const uchar *p_Type, const char *p_Name)
{
    return memcmp(p_Type, p_Name, 4) == 0;
}

// Reads the chunks, each checked against its CRC. False for anything but the one plain layout:
// IHDR, then pHYs or pfRS, then IDAT chunks one after another, then IEND and nothing after it.
bool readLayout(const QByteArray &p_Png, Layout &p_Layout)
{
    const auto *bytes = reinterpret_cast<const uchar *>(p_Png.constData());
    const qint64 size = p_Png.size();
    static const char Signature[] = "\x89PNG\r\n\x1a\n";
    if (size < 8 || memcmp(bytes, Signature, 8) != 0)
        return false;
    qint64 at = 8;
    bool header = false;
    bool idatsDone = false;
    bool end = false;
    while (!end) {
        if (size - at < 12)
            return false;
        const quint32 length = bigEndian(bytes + at);
        if (length > quint32(std::numeric_limits<qint32>::max()) || length > size - at - 12)
            return false;
        const uchar *type = bytes + at + 4;
        const uchar *data = type + 4;
        const quint32 crc = crc32_gzip_refl(0, type, length + 4);
        if (crc != bigEndian(data + length))
            return false;
        const bool idat = isType(type, "IDAT");
        if (!header) {
            if (!isType(type, "IHDR") || length != 13)
                return false;
            const quint32 width = bigEndian(data);
            const quint32 height = bigEndian(data + 4);
            if (width == 0 || height == 0 || width > LibpngMaxSide || height > LibpngMaxSide)
                return false;
            // 8-bit RGB or RGBA, deflate, adaptive filtering, no interlacing.
            if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[10] != 0 || data[11] != 0
                || data[12] != 0)
                return false;
            p_Layout.m_Width = int(width);
            p_Layout.m_Height = int(height);
            p_Layout.m_Channels = data[9] == 6 ? 4 : 3;
            header = true;
        } else if (idat) {
            if (idatsDone)
                return false;
            p_Layout.m_Stream.push_back({ data, p_Layout.m_StreamSize, qint64(length) });
            p_Layout.m_StreamSize += length;
        } else if (isType(type, "IEND")) {
            if (length != 0 || p_Layout.m_Stream.empty())
                return false;
            end = true;
        } else if (!p_Layout.m_Stream.empty()) {
            return false; // anything after the image data is left to Qt's reader
        } else if (isType(type, "pHYs")) {
            if (length != 9)
                return false;
            const quint32 x = bigEndian(data);
            const quint32 y = bigEndian(data + 4);
            if (x > quint32(std::numeric_limits<int>::max())
                || y > quint32(std::numeric_limits<int>::max()))
                return false;
            // Qt takes a resolution in pixels per metre only; any other leaves the image's own.
            if (data[8] == 1) {
                p_Layout.m_DotsPerMeterX = int(x);
                p_Layout.m_DotsPerMeterY = int(y);
            }
        } else if (isType(type, "pfRS")) {
            // A table that is not as written is not used; the stream is then read through.
            std::vector<Restart> restarts;
            if (length % 8 == 0 && length / 8 <= MaxRestarts) {
                for (quint32 i = 0; i < length; i += 8)
                    restarts.push_back({ bigEndian(data + i), bigEndian(data + i + 4) });
            }
            p_Layout.m_Restarts = restarts;
        } else {
            return false; // colour spaces, transparency, text, palettes: Qt's reader knows them
        }
        if (!idat && !p_Layout.m_Stream.empty())
            idatsDone = true;
        at += 12 + qint64(length);
    }
    return at == size;
}

uchar streamByte(const Layout &p_Layout, qint64 p_Offset)
{
    for (const Segment &segment : p_Layout.m_Stream)
        if (p_Offset < segment.m_Offset + segment.m_Size)
            return segment.m_Data[p_Offset - segment.m_Offset];
    return 0;
}

quint32 streamAdler(const Layout &p_Layout)
{
    quint32 adler = 0;
    for (qint64 i = p_Layout.m_StreamSize - 4; i < p_Layout.m_StreamSize; ++i)
        adler = (adler << 8) | streamByte(p_Layout, i);
    return adler;
}

bool zlibHeaderOk(const Layout &p_Layout)
{
    if (p_Layout.m_StreamSize < 2 + 4 + 1)
        return false;
    const int method = streamByte(p_Layout, 0);
    const int flags = streamByte(p_Layout, 1);
    return (method & 15) == 8 && (method >> 4) <= 7 && (method * 256 + flags) % 31 == 0
        && (flags & 0x20) == 0;
}

inline uchar paeth(int p_Left, int p_Above, int p_AboveLeft)
{
    const int toLeft = std::abs(p_Above - p_AboveLeft);
    const int toAbove = std::abs(p_Left - p_AboveLeft);
    const int toAboveLeft = std::abs(p_Left + p_Above - 2 * p_AboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return uchar(p_Left);
    return uchar(toAbove <= toAboveLeft ? p_Above : p_AboveLeft);
}

#ifdef __SSE2__
__m128i pixelLanes(const uchar *p_Bytes)
{
    quint32 bytes;
    memcpy(&bytes, p_Bytes, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(bytes)), _mm_setzero_si128());
}

__m128i choose(__m128i p_Mask, __m128i p_Then, __m128i p_Else)
{
    return _mm_or_si128(_mm_and_si128(p_Mask, p_Then), _mm_andnot_si128(p_Mask, p_Else));
}

__m128i absolute(__m128i p_Value)
{
    return _mm_max_epi16(p_Value, _mm_sub_epi16(_mm_setzero_si128(), p_Value));
}

// Paeth a pixel at a time, its channels side by side: most rows of a photograph are Paeth, and
// byte by byte they took longer to unfilter than to inflate. Reads (never writes) one byte past a
// 3-byte pixel, which the buffers hold.
template <int Pixel> void unpaeth(uchar *p_Row, const uchar *p_Above, int p_Size)
{
    __m128i left = _mm_setzero_si128();
    __m128i aboveLeft = _mm_setzero_si128();
    for (int i = 0; i < p_Size; i += Pixel) {
        const __m128i above = pixelLanes(p_Above + i);
        const __m128i toLeft = absolute(_mm_sub_epi16(above, aboveLeft));
        const __m128i toAbove = absolute(_mm_sub_epi16(left, aboveLeft));
        const __m128i toAboveLeft = absolute(
            _mm_add_epi16(_mm_sub_epi16(above, aboveLeft), _mm_sub_epi16(left, aboveLeft)));
        const __m128i least = _mm_min_epi16(_mm_min_epi16(toLeft, toAbove), toAboveLeft);
        __m128i prediction = choose(_mm_cmpeq_epi16(least, toAbove), above, aboveLeft);
        prediction = choose(_mm_cmpeq_epi16(least, toLeft), left, prediction);
        const __m128i value
            = _mm_and_si128(_mm_add_epi16(pixelLanes(p_Row + i), prediction), _mm_set1_epi16(0xff));
        const quint32 bytes = quint32(_mm_cvtsi128_si32(_mm_packus_epi16(value, value)));
        memcpy(p_Row + i, &bytes, Pixel);
        left = value;
        aboveLeft = above;
    }
}
#endif

// Undoes a row's filter in place; p_Above is the unfiltered row above, zeros for the first row.
template <int Pixel> bool unfilter(uchar p_Filter, uchar *p_Row, const uchar *p_Above, int p_Size)
{
    switch (p_Filter) {
    case 0:
        return true;
    case 1:
        for (int i = Pixel; i < p_Size; ++i)
            p_Row[i] = uchar(p_Row[i] + p_Row[i - Pixel]);
        return true;
    case 2:
        for (int i = 0; i < p_Size; ++i)
            p_Row[i] = uchar(p_Row[i] + p_Above[i]);
        return true;
    case 3:
        for (int i = 0; i < Pixel; ++i)
            p_Row[i] = uchar(p_Row[i] + (p_Above[i] >> 1));
        for (int i = Pixel; i < p_Size; ++i)
            p_Row[i] = uchar(p_Row[i] + ((p_Row[i - Pixel] + p_Above[i]) >> 1));
        return true;
    case 4:
#ifdef __SSE2__
        unpaeth<Pixel>(p_Row, p_Above, p_Size);
        return true;
#endif
        for (int i = 0; i < Pixel; ++i)
            p_Row[i] = uchar(p_Row[i] + p_Above[i]);
        for (int i = Pixel; i < p_Size; ++i)
            p_Row[i] = uchar(p_Row[i] + paeth(p_Row[i - Pixel], p_Above[i], p_Above[i - Pixel]));
        return true;
    default:
        return false;
    }
}

template <int Pixel> void toImageRow(const uchar *p_Row, int p_Width, QRgb *p_Out)
{
    for (int x = 0; x < p_Width; ++x, p_Row += Pixel)
        p_Out[x] = qRgba(p_Row[0], p_Row[1], p_Row[2], Pixel == 4 ? p_Row[3] : 255);
}

// Inflates the band's stretch of the stream on its own and unfilters its rows into the image.
// True only when the stretch inflates to exactly the band's rows and, unless it is the last, ends
// at a deflate block boundary on a byte boundary: then reading the whole stream through gives the
// same rows, as no match can reach back before the band without failing here.
template <int Pixel> bool inflateBand(const Layout &p_Layout, Band &p_Band, QImage &p_Image)
{
    const int rowSize = p_Layout.m_Width * Pixel;
    const qint64 stride = qint64(rowSize) + 1;
    const qint64 expected = stride * p_Band.m_Rows;
    const qint64 capacity = qMax<qint64>(1, PieceBytes / stride) * stride + 1;
    std::vector<uchar> buffer(static_cast<size_t>(capacity));
    std::vector<uchar> above(static_cast<size_t>(rowSize) + 1, 0); // a byte for unpaeth
    bool aboveKnown = p_Band.m_FirstRow == 0; // the first row's "above" is zeros
    auto state = std::make_unique<inflate_state>();
    isal_inflate_init(state.get());
    state->crc_flag = ISAL_DEFLATE;

    qint64 produced = 0; // bytes of rows done
    qint64 filled = 0; // bytes waiting in the buffer
    quint32 adler = 1;
    int row = p_Band.m_FirstRow;
    const auto take = [&]() -> bool {
        filled = static_cast<qint64>(state->next_out - buffer.data());
        if (produced + filled > expected)
            return false;
        const qint64 rows = filled / stride;
        if (rows == 0)
            return true;
        adler = isal_adler32(adler, buffer.data(), uint64_t(rows * stride));
        for (qint64 i = 0; i < rows; ++i, ++row) {
            uchar *filtered = buffer.data() + i * stride;
            const uchar *previous = i > 0 ? filtered - stride + 1 : above.data();
            // Only None and Sub can start a band: they do not look at the row above.
            if (i == 0 && !aboveKnown && filtered[0] > 1)
                return false;
            if (!unfilter<Pixel>(filtered[0], filtered + 1, previous, rowSize))
                return false;
            toImageRow<Pixel>(filtered + 1, p_Layout.m_Width,
                              reinterpret_cast<QRgb *>(p_Image.scanLine(row)));
        }
        memcpy(above.data(), buffer.data() + (rows - 1) * stride + 1, size_t(rowSize));
        aboveKnown = true;
        produced += rows * stride;
        filled -= rows * stride;
        memmove(buffer.data(), buffer.data() + rows * stride, size_t(filled));
        return true;
    };
    const auto run = [&]() -> bool {
        for (;;) {
            state->next_out = buffer.data() + filled;
            state->avail_out = uint32_t(qMin(capacity - filled, expected - produced - filled + 1));
            const uint32_t inBefore = state->avail_in;
            const uint32_t outBefore = state->avail_out;
            if (isal_inflate(state.get()) != ISAL_DECOMP_OK || !take())
                return false;
            const bool progress = state->avail_in != inBefore || state->avail_out != outBefore;
            if (state->block_state == ISAL_BLOCK_FINISH || !progress
                || (state->avail_in == 0 && state->avail_out != 0))
                return true;
        }
    };
    for (const Segment &segment : p_Layout.m_Stream) {
        const qint64 from = qMax(p_Band.m_From, segment.m_Offset);
        const qint64 to = qMin(p_Band.m_To, segment.m_Offset + segment.m_Size);
        if (from >= to)
            continue;
        state->next_in = const_cast<uchar *>(segment.m_Data + (from - segment.m_Offset));
        state->avail_in = uint32_t(to - from);
        if (!run())
            return false;
        if (state->avail_in != 0)
            return false; // the stream ended before the band's stretch did
    }
    if (produced != expected || filled != 0 || state->avail_in != 0)
        return false;
    if (p_Band.m_Last) {
        if (state->block_state != ISAL_BLOCK_FINISH)
            return false;
    } else {
        // Between blocks with no bit left over: ISA-L says "in a header" once it has looked for
        // the next block's and found no input, having kept none of it.
        const bool betweenBlocks = state->block_state == ISAL_BLOCK_NEW_HDR
            || (state->block_state == ISAL_BLOCK_HDR && state->tmp_in_size == 0);
        if (!betweenBlocks || state->bfinal != 0 || state->read_in_length != 0)
            return false;
    }
    p_Band.m_Adler = adler;
    return true;
}

bool inflateBands(const Layout &p_Layout, std::vector<Band> &p_Bands, QImage &p_Image)
{
    const auto inflateOne = [&p_Layout, &p_Image](Band &p_Band) {
        try {
            p_Band.m_Ok = p_Layout.m_Channels == 4 ? inflateBand<4>(p_Layout, p_Band, p_Image)
                                                   : inflateBand<3>(p_Layout, p_Band, p_Image);
        } catch (const std::bad_alloc &) {
            p_Band.m_Ok = false;
        }
    };
    if (p_Bands.size() > 1)
        QtConcurrent::blockingMap(p_Bands, inflateOne);
    else
        inflateOne(p_Bands.front());
    uLong adler = 1;
    const qint64 stride = qint64(p_Layout.m_Width) * p_Layout.m_Channels + 1;
    for (const Band &band : p_Bands) {
        if (!band.m_Ok)
            return false;
        adler = adler32_combine(adler, band.m_Adler, z_off_t(stride * band.m_Rows));
    }
    return quint32(adler) == streamAdler(p_Layout);
}

// The bands the restart points give, or none when they do not fit the stream and the picture.
std::vector<Band> restartBands(const Layout &p_Layout)
{
    std::vector<Band> bands;
    if (p_Layout.m_Restarts.empty())
        return bands;
    Band first;
    first.m_From = 2;
    bands.push_back(first);
    for (const Restart &restart : p_Layout.m_Restarts) {
        const Band &previous = bands.back();
        if (restart.m_Row <= quint32(previous.m_FirstRow)
            || restart.m_Row >= quint32(p_Layout.m_Height) || restart.m_Offset <= previous.m_From
            || restart.m_Offset >= p_Layout.m_StreamSize - 4)
            return {};
        Band band;
        band.m_From = restart.m_Offset;
        band.m_FirstRow = int(restart.m_Row);
        bands.push_back(band);
    }
    for (size_t i = 0; i < bands.size(); ++i) {
        const bool last = i + 1 == bands.size();
        bands[i].m_To = last ? p_Layout.m_StreamSize - 4 : bands[i + 1].m_From;
        bands[i].m_Rows
            = (last ? p_Layout.m_Height : bands[i + 1].m_FirstRow) - bands[i].m_FirstRow;
        bands[i].m_Last = last;
    }
    return bands;
}

} // namespace

PngDecoding decodePngQuickly(const QByteArray &p_Png)
{
    PngDecoding decoding;
    Layout layout;
    if (!readLayout(p_Png, layout) || !zlibHeaderOk(layout))
        return decoding;
    decoding.m_Decoded = true;
    if (!withinPictureBound(layout.m_Width, layout.m_Height))
        return decoding;
    QImage image(layout.m_Width, layout.m_Height,
                 layout.m_Channels == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        decoding.m_OutOfMemory = true;
        return decoding;
    }
    preferLargePages(image.bits(), image.sizeInBytes());
    if (layout.m_DotsPerMeterX > 0)
        image.setDotsPerMeterX(layout.m_DotsPerMeterX);
    if (layout.m_DotsPerMeterY > 0)
        image.setDotsPerMeterY(layout.m_DotsPerMeterY);

    std::vector<Band> bands = restartBands(layout);
    if (!bands.empty() && inflateBands(layout, bands, image)) {
        decoding.m_Image = image;
        decoding.m_Bands = int(bands.size());
        return decoding;
    }
    // No restart points, or ones that do not hold: the stream is read through.
    Band whole;
    whole.m_From = 2;
    whole.m_To = layout.m_StreamSize - 4;
    whole.m_Rows = layout.m_Height;
    whole.m_Last = true;
    bands.assign(1, whole);
    if (!inflateBands(layout, bands, image)) {
        decoding.m_Decoded = false; // Qt's reader says what is wrong, as it always has
        return decoding;
    }
    decoding.m_Image = image;
    decoding.m_Bands = 1;
    return decoding;
}
