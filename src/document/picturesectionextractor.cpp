#include "picturesectionextractor.h"

#include <QtConcurrent>

#include <array>
#include <cstring>
#include <limits>

namespace {

// Base64's letters and their values; -1 for every other byte.
const std::array<qint8, 256> &base64Values()
{
    static const auto Values = [] {
        std::array<qint8, 256> values;
        values.fill(-1);
        const char *alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            values[static_cast<uchar>(alphabet[i])] = static_cast<qint8>(i);
        return values;
    }();
    return Values;
}

// Whether the CDATA section opening at p_Open of the markup read so far stands right inside an
// IMAGE start tag. Only a guess, as a comment may hold the same text: it decides which pictures
// start decoding while the text is still arriving, and the reader later takes such a decoding only
// for an IMAGE element that turns out to be made of that section alone.
bool opensInsideImage(const QByteArray &p_Markup, int p_Open)
{
    if (p_Open < 2 || p_Markup.at(p_Open - 1) != '>' || p_Markup.at(p_Open - 2) == '/')
        return false;
    const int tag = p_Markup.lastIndexOf('<', p_Open - 1);
    static const QByteArray Image("<IMAGE");
    if (tag < 0 || p_Open - tag <= Image.size()
        || std::memcmp(p_Markup.constData() + tag, Image.constData(), Image.size()) != 0)
        return false;
    const char next = p_Markup.at(tag + Image.size());
    return next == '>' || next == ' ' || next == '\t' || next == '\r' || next == '\n';
}

} // namespace

PictureSectionExtractor::~PictureSectionExtractor()
{
    // A text that is never read (its file turned out corrupt) needs none of its pictures.
    if (!m_Handed) {
        for (const std::shared_ptr<std::atomic<bool>> &unwanted : m_Unwanted) {
            if (unwanted)
                unwanted->store(true);
        }
    }
}

const QByteArray &PictureSectionExtractor::marker()
{
    static const QByteArray Marker("@@plexafold-picture-");
    return Marker;
}

void PictureSectionExtractor::takeDecodings(QVector<QFuture<DecodedPicture>> *p_Decodings,
                                            QVector<std::shared_ptr<std::atomic<bool>>> *p_Unwanted)
{
    m_Handed = true;
    *p_Decodings = std::move(m_Decodings);
    *p_Unwanted = std::move(m_Unwanted);
    m_Decodings.clear();
    m_Unwanted.clear();
}

void PictureSectionExtractor::add(const char *p_Data, int p_Size)
{
    if (m_State == Ended || p_Size <= 0)
        return;
    m_Added += p_Size;
    // The text ends at its first zero byte.
    const auto *zero = static_cast<const char *>(std::memchr(p_Data, 0, size_t(p_Size)));
    int size = zero ? int(zero - p_Data) : p_Size;
    const char *data = p_Data;
    while (size > 0) {
        if (m_State == Section) {
            const int used = readSection(data, size);
            data += used;
            size -= used;
        } else {
            m_Markup.append(data, size);
            size = 0;
            readMarkup();
        }
    }
    if (zero)
        end();
}

void PictureSectionExtractor::end()
{
    if (m_State == Section)
        keepSectionAsText(QByteArray());
    m_State = Ended;
}

// Looks through the markup added since the last look for the next section's opening, or for the
// end of a section that is not a picture's.
void PictureSectionExtractor::readMarkup()
{
    static const QByteArray Open("<![CDATA[");
    static const QByteArray Close("]]>");
    while (m_State == Markup || m_State == OtherSection) {
        if (m_State == OtherSection) {
            const int close = m_Markup.indexOf(Close, m_Scan);
            if (close < 0) {
                m_Scan = qMax(m_Scan, m_Markup.size() - (Close.size() - 1));
                return;
            }
            m_State = Markup;
            m_Scan = close + Close.size();
        }
        const int open = m_Markup.indexOf(Open, m_Scan);
        if (open < 0) {
            m_Scan = qMax(m_Scan, m_Markup.size() - (Open.size() - 1));
            return;
        }
        const int content = open + Open.size();
        const QByteArray rest = m_Markup.mid(content);
        m_Markup.truncate(content);
        m_State = Section;
        m_BytesSize = 0;
        m_Count = 0;
        m_Group = 0;
        m_Padding = 0;
        m_Brackets = 0;
        m_Length = 0;
        m_InImage = opensInsideImage(m_Markup, open);
        const int used = readSection(rest.constData(), rest.size());
        if (used < rest.size())
            m_Markup.append(rest.constData() + used, rest.size() - used);
    }
}

// Reads a picture section's letters straight into the bytes they encode; returns how many
// characters it took. Anything but whole groups of letters, canonically padded and followed by the
// section's end, makes it a section like any other, read as text.
int PictureSectionExtractor::readSection(const char *p_Data, int p_Size)
{
    const std::array<qint8, 256> &values = base64Values();
    const qint64 room = qint64(m_BytesSize) + p_Size / 4 * 3 + 3;
    if (room > m_Bytes.size()) {
        if (room > std::numeric_limits<int>::max() / 2) {
            keepSectionAsText(QByteArray());
            return 0;
        }
        // Growing copies the bytes and touches fresh memory each time; a section that has become
        // large gets room for all the rest of the text can hold, when its length is known. Room
        // that is never written costs nothing, and the rest is given back when the section ends.
        qint64 grown = qMax(room, qint64(m_Bytes.size()) * 2);
        const qint64 rest = m_Expected - m_Added + p_Size;
        if (room > 1024 * 1024 && rest > p_Size)
            grown = qMax(room, m_BytesSize + rest / 4 * 3 + 3);
        m_Bytes.resize(static_cast<int>(qMin(grown, qint64(std::numeric_limits<int>::max() / 2))));
        preferLargePages(m_Bytes.data(), m_Bytes.size());
    }
    auto *out = reinterpret_cast<uchar *>(m_Bytes.data()) + m_BytesSize;
    const auto *in = reinterpret_cast<const uchar *>(p_Data);
    const uchar *end = in + p_Size;
    while (in < end) {
        if (m_Count == 0 && m_Padding == 0 && m_Brackets == 0) {
            const uchar *start = in;
            while (end - in >= 4) {
                const int a = values[in[0]];
                const int b = values[in[1]];
                const int c = values[in[2]];
                const int d = values[in[3]];
                if ((a | b | c | d) < 0)
                    break;
                const quint32 group
                    = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
                out[0] = static_cast<uchar>(group >> 16);
                out[1] = static_cast<uchar>(group >> 8);
                out[2] = static_cast<uchar>(group);
                out += 3;
                in += 4;
            }
            m_Length += in - start;
            if (in == end)
                break;
        }
        const uchar c = *in++;
        ++m_Length;
        const int value = values[c];
        if (value >= 0 && m_Padding == 0 && m_Brackets == 0) {
            m_Letters[m_Count++] = static_cast<char>(c);
            m_Group = m_Group << 6 | quint32(value);
            if (m_Count == 4) {
                out[0] = static_cast<uchar>(m_Group >> 16);
                out[1] = static_cast<uchar>(m_Group >> 8);
                out[2] = static_cast<uchar>(m_Group);
                out += 3;
                m_Count = 0;
                m_Group = 0;
            }
        } else if (c == '=' && m_Brackets == 0 && m_Count >= 2 && m_Count + m_Padding < 4) {
            ++m_Padding;
        } else if (c == ']' && m_Brackets < 2) {
            ++m_Brackets;
        } else if (c == '>' && m_Brackets == 2) {
            m_BytesSize = static_cast<int>(out - reinterpret_cast<uchar *>(m_Bytes.data()));
            m_Length -= 3; // the end is not the section's
            endSection();
            return static_cast<int>(in - reinterpret_cast<const uchar *>(p_Data));
        } else {
            m_BytesSize = static_cast<int>(out - reinterpret_cast<uchar *>(m_Bytes.data()));
            keepSectionAsText(QByteArray(1, static_cast<char>(c)));
            return static_cast<int>(in - reinterpret_cast<const uchar *>(p_Data));
        }
    }
    m_BytesSize = static_cast<int>(out - reinterpret_cast<uchar *>(m_Bytes.data()));
    return p_Size;
}

void PictureSectionExtractor::endSection()
{
    // toBase64() pads in full and leaves the bits beyond the last byte zero: only such text is
    // taken, so that the section's text can always be given back exactly.
    const bool whole = m_Padding == 0 && m_Count == 0;
    const bool oneMore = m_Count == 2 && m_Padding == 2 && (m_Group & 0xf) == 0;
    const bool twoMore = m_Count == 3 && m_Padding == 1 && (m_Group & 0x3) == 0;
    // Short sections stay in the text, as the reader of whole texts leaves them: no picture is
    // that short.
    if (m_Length <= 64 || !(whole || oneMore || twoMore)) {
        m_Brackets = 0;
        keepSectionAsText("]]>");
        m_State = Markup;
        m_Scan = m_Markup.size();
        return;
    }
    if (oneMore) {
        m_Bytes[m_BytesSize++] = static_cast<char>(m_Group >> 4);
    } else if (twoMore) {
        m_Bytes[m_BytesSize++] = static_cast<char>(m_Group >> 10);
        m_Bytes[m_BytesSize++] = static_cast<char>(m_Group >> 2);
    }
    // Shrinking gives the room taken ahead back without copying the bytes.
    m_Bytes.truncate(m_BytesSize);
    m_Bytes.squeeze();
    const QByteArray bytes = std::move(m_Bytes);
    m_Bytes = QByteArray();
    m_BytesSize = 0;

    QFuture<DecodedPicture> decoding;
    const QSize declared = declaredPngSize(bytes.left(24));
    const bool started = m_InImage && !declared.isEmpty()
        && withinPictureBound(declared.width(), declared.height())
        && m_EarlyPixels.take(declared.width(), declared.height());
    std::shared_ptr<std::atomic<bool>> unwanted;
    if (started) {
        unwanted = std::make_shared<std::atomic<bool>>(false);
        decoding = QtConcurrent::run([bytes, unwanted] {
            if (unwanted->load()) {
                DecodedPicture picture;
                picture.m_Png = bytes;
                return picture;
            }
            return decodePng(bytes);
        });
    }
    m_MarkerAt.append(m_Markup.size());
    m_Markup += marker() + QByteArray::number(m_SectionPngs.size()) + "@@]]>";
    m_SectionPngs.append(bytes);
    m_Unwanted.append(unwanted);
    m_Decodings.append(decoding);
    m_State = Markup;
    m_Scan = m_Markup.size();
}

void PictureSectionExtractor::keepSectionAsText(const QByteArray &p_Extra)
{
    const int content = m_Markup.size();
    m_Markup += QByteArray::fromRawData(m_Bytes.constData(), m_BytesSize).toBase64();
    m_Markup.append(m_Letters, m_Count);
    m_Markup.append(m_Padding, '=');
    m_Markup.append(m_Brackets, ']');
    m_Markup += p_Extra;
    m_Bytes = QByteArray();
    m_BytesSize = 0;
    m_State = OtherSection;
    m_Scan = content;
}

QByteArray PictureSectionExtractor::text() const
{
    const QByteArray &marker = PictureSectionExtractor::marker();
    QByteArray text;
    int from = 0;
    for (int i = 0; i < m_MarkerAt.size(); ++i) {
        const int at = m_MarkerAt.at(i);
        text.append(m_Markup.constData() + from, at - from);
        text += m_SectionPngs.at(i).toBase64();
        from = m_Markup.indexOf("@@", at + marker.size()) + 2;
    }
    text.append(m_Markup.constData() + from, m_Markup.size() - from);
    return text;
}
