// The project XML of a brochure: the writer and the tolerant reader. The file bytes around it
// (UTF-8, zlib) and the checks made before a file replaces a document live in the persistence
// library.
#include "brochurescene.h"

#include "brochuretextitem.h"
#include "paper.h"
#include "pixmapitem.h"
#include "scenehistory.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QPair>
#include <QPixmap>
#include <QPointF>
#include <QStringView>
#include <QVector>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtConcurrent>
#include <QtEndian>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A picture is read only when its declared size stays within this many pixels (512 MiB as 32-bit
// pixels, room for any camera); larger ones, and pictures that do not say their size, become null
// pictures before a pixel is allocated. A displayed size beyond it is not applied either.
constexpr qint64 MaxPicturePixels = qint64(1) << 27;
// All pictures of one document together, as read and as shown: 4 GiB as 32-bit pixels, room for
// eight pictures at the bound above, or some forty camera pictures with their shown copies. Each
// picture counts its declared size when it is decoded (the decoder allocates all of it first) and
// the size it is shown at. Without this a project of a few hundred bytes, many copies of a 1 x 1
// picture each shown at the bound, claimed 512 MiB per copy.
constexpr qint64 MaxDocumentPicturePixels = qint64(1) << 30;
// Beyond this nesting the reader stops as at an XML error: it keeps a record per open element,
// and the format needs three levels.
constexpr int MaxXmlDepth = 256;

QString number(double p_Value)
{
    return QString::number(p_Value, 'g', 6);
}

QString flag(bool p_Value)
{
    return QString::number(static_cast<int>(p_Value));
}

// Every number is read in single precision, as the files have always been read.
double readNumber(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name)
{
    return static_cast<double>(p_Attributes.value(p_Name).toString().toFloat());
}

// A paper side of infinity (written as "inf", or a number beyond single precision), NaN, or a
// size beyond int's range is no size the sheet can have: it reads as 0, like a side that is no
// number. A sheet of infinite size made the view's scroll bars divide by zero as soon as the
// document was shown, and the fold guides are drawn at whole-number places.
double readPaperSide(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name)
{
    const double side = readNumber(p_Attributes, p_Name);
    return std::abs(side) <= std::numeric_limits<int>::max() ? side : 0;
}

// The same for a position: an item at an infinite place, on a sheet whose size is 0 (so that the
// scene takes its size from the items), made the view's scroll bars divide by zero too.
QPointF readPosition(const QXmlStreamAttributes &p_Attributes)
{
    const double x = readNumber(p_Attributes, QLatin1String("X_POS"));
    const double y = readNumber(p_Attributes, QLatin1String("Y_POS"));
    return QPointF(std::isfinite(x) ? x : 0, std::isfinite(y) ? y : 0);
}

bool readFlag(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name)
{
    return p_Attributes.value(p_Name).toInt() != 0;
}

QColor readColor(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name)
{
    QColor color;
    color.setNamedColor(p_Attributes.value(p_Name).toString());
    return color;
}

// Qt::Orientation has no value for anything but 1 and 2; everything that is not portrait is shown
// as landscape anyway.
Qt::Orientation readOrientation(const QXmlStreamAttributes &p_Attributes)
{
    return p_Attributes.value(QLatin1String("ORIENTATION")).toInt() == Qt::Vertical
        ? Qt::Vertical
        : Qt::Horizontal;
}

// A size with a side below one pixel gives a null picture and costs nothing.
bool withinPictureBound(double p_Width, double p_Height)
{
    return p_Width < 1 || p_Height < 1 || p_Width * p_Height <= MaxPicturePixels;
}

// What is left of MaxDocumentPicturePixels while one document is read. It is taken in document
// order, before the pictures decode side by side, so which picture misses out never depends on
// which thread came first.
class PictureBudget
{
public:
    // Counts a picture of this size and says whether it still fits; one that does not is not
    // counted. A side below one pixel costs nothing, as it allocates nothing.
    bool take(double p_Width, double p_Height)
    {
        if (p_Width < 1 || p_Height < 1)
            return true;
        const double pixels = p_Width * p_Height;
        if (!(pixels <= static_cast<double>(m_Left)))
            return false;
        m_Left -= static_cast<qint64>(pixels);
        return true;
    }

private:
    qint64 m_Left = MaxDocumentPicturePixels;
};

// A float truncated toward zero, kept inside int's range so the conversion is defined.
int truncated(double p_Value)
{
    if (std::isnan(p_Value))
        return 0;
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::max(-limit, std::min(limit, p_Value)));
}

// Memory is made present a 4 KiB page at a time as it is first written, and on the virtual
// machines this runs on every such fault costs as much as writing the page several times over:
// a camera picture's pixels spent more time in faults than in decoding. Its pixels and its bytes
// ask for 2 MiB pages instead, where the system gives them to regions that ask.
void preferLargePages(void *p_Data, qint64 p_Size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr Large = 2 * 1024 * 1024;
    const quintptr begin = (reinterpret_cast<quintptr>(p_Data) + Large - 1) & ~(Large - 1);
    const quintptr end = (reinterpret_cast<quintptr>(p_Data) + quintptr(p_Size)) & ~(Large - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(p_Data)
    Q_UNUSED(p_Size)
#endif
}

QImage readImage(QImageReader &p_Reader)
{
    const QSize size = p_Reader.size();
    if (size.isEmpty() || !withinPictureBound(size.width(), size.height()))
        return QImage();
    // Qt's PNG reader decodes into an image of the size and format it would make itself, writing
    // every row, so the image can be made here first, with its memory advised.
    QImage image;
    const QImage::Format format = p_Reader.imageFormat();
    if (qstricmp(p_Reader.format().constData(), "png") == 0
        && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32)) {
        image = QImage(size, format);
        if (!image.isNull())
            preferLargePages(image.bits(), image.sizeInBytes());
    }
    // As QImageReader::read(): a failed read may have left something behind, which is not shown.
    return p_Reader.read(&image) ? image : QImage();
}

QImage readImage(QImageReader &p_Reader, PictureBudget &p_Budget)
{
    const QSize size = p_Reader.size();
    if (!size.isEmpty() && !p_Budget.take(size.width(), size.height()))
        return QImage();
    return readImage(p_Reader);
}

// The width and height a PNG's header declares, from its first 24 bytes; empty for anything else.
QSize declaredPngSize(const QByteArray &p_Head)
{
    static const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
    if (p_Head.size() < 24 || !p_Head.startsWith(Signature) || p_Head.mid(12, 4) != "IHDR")
        return QSize();
    const auto *bytes = reinterpret_cast<const uchar *>(p_Head.constData());
    const quint32 width = qFromBigEndian<quint32>(bytes + 16);
    const quint32 height = qFromBigEndian<quint32>(bytes + 20);
    if (width > quint32(std::numeric_limits<int>::max())
        || height > quint32(std::numeric_limits<int>::max()))
        return QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    return QSize(int(width), int(height));
}

// An IMAGE element's content, decoded off the GUI thread: only QPixmap must be made on it.
struct DecodedPicture
{
    QByteArray m_Data; // the PNG bytes, kept so that a save writes them back unchanged
    QImage m_Image;
};

// The XML reader copies every character of a CDATA section, twice over with readElementText(): for
// camera pictures that is most of an open. Sections that hold nothing but Base64 are taken out of
// the text it reads and stand there as a marker, which the picture's decoding replaces by the
// section again. Base64 holds none of the characters that end a comment, a processing instruction
// or an element, so taking it out changes nothing else the reader sees, wherever the section
// stands.
} // namespace

struct BrochureScene::PictureSections
{
    QString m_Text; // what the XML reader reads
    QString m_Source; // the text as given
    QVector<QPair<int, int>> m_Sections; // offset and length in the text as given
    // UTF-8 text, given in pieces, keeps each section as the bytes it encodes instead, taken only
    // when toBase64() gives the section's text back exactly.
    QVector<QByteArray> m_Decoded;
    // Decodings of m_Decoded started while the text arrived, for those that have a flag that
    // tells the decoding, when it has not begun yet, that no element took it.
    QVector<QFuture<DecodedPicture>> m_Decoding;
    QVector<std::shared_ptr<std::atomic<bool>>> m_Unwanted;
    int sectionCount() const { return m_Decoded.isEmpty() ? m_Sections.size() : m_Decoded.size(); }
};

namespace {

using PictureSections = BrochureScene::PictureSections;

const QString &sectionMarker()
{
    static const QString Marker = QStringLiteral("@@plexafold-picture-");
    return Marker;
}

ushort codeOf(QChar p_Char)
{
    return p_Char.unicode();
}

template <typename Char> bool isBase64Text(const Char *p_Text, int p_Size)
{
    for (int i = 0; i < p_Size; ++i) {
        const ushort c = codeOf(p_Text[i]);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
            || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=' || c == ' ' || c == '\n'
            || c == '\r' || c == '\t';
        if (!letter)
            return false;
    }
    return true;
}

PictureSections takePictureSections(const QString &p_XML)
{
    PictureSections taken;
    taken.m_Source = p_XML;
    // A text that holds the marker already is read as it is.
    if (p_XML.contains(sectionMarker())) {
        taken.m_Text = p_XML;
        return taken;
    }
    static const QString Open = QStringLiteral("<![CDATA[");
    static const QString Close = QStringLiteral("]]>");
    int from = 0;
    while (true) {
        const int open = p_XML.indexOf(Open, from);
        const int close = open < 0 ? -1 : p_XML.indexOf(Close, open + Open.size());
        if (close < 0)
            break;
        const int content = open + Open.size();
        taken.m_Text.append(p_XML.midRef(from, content - from));
        if (close - content > 64 && isBase64Text(p_XML.constData() + content, close - content)) {
            taken.m_Text.append(sectionMarker() + QString::number(taken.m_Sections.size())
                                + QLatin1String("@@"));
            taken.m_Sections.append(qMakePair(content, close - content));
        } else {
            taken.m_Text.append(p_XML.midRef(content, close - content));
        }
        from = close;
    }
    if (from == 0) {
        taken.m_Text = p_XML;
        return taken;
    }
    taken.m_Text.append(p_XML.midRef(from));
    return taken;
}

// The text of section p_Index in Latin-1, at most its first p_Limit characters when p_Limit is not
// negative.
QByteArray sectionLatin1(const PictureSections &p_Taken, int p_Index, int p_Limit = -1)
{
    if (!p_Taken.m_Decoded.isEmpty()) {
        const QByteArray &bytes = p_Taken.m_Decoded.at(p_Index);
        return (p_Limit < 0 ? bytes : bytes.left(p_Limit / 4 * 3)).toBase64();
    }
    const QPair<int, int> section = p_Taken.m_Sections.at(p_Index);
    const int length = p_Limit < 0 ? section.second : qMin(section.second, p_Limit);
    return p_Taken.m_Source.midRef(section.first, length).toLatin1();
}

// The section the element's text is made of, when it is a marker and nothing else; else -1.
int wholeSection(const QString &p_Text, const PictureSections &p_Taken)
{
    const QString &marker = sectionMarker();
    if (!p_Text.startsWith(marker) || !p_Text.endsWith(QLatin1String("@@")))
        return -1;
    bool ok = false;
    const int index = p_Text.midRef(marker.size(), p_Text.size() - marker.size() - 2).toInt(&ok);
    if (!ok || index < 0 || index >= p_Taken.sectionCount())
        return -1;
    return index;
}

// The element's text in Latin-1, with the sections taken out put back.
QByteArray elementLatin1(const QString &p_Text, const PictureSections &p_Taken)
{
    if (p_Taken.sectionCount() == 0)
        return p_Text.toLatin1();
    const QString &marker = sectionMarker();
    QByteArray latin1;
    int from = 0;
    while (true) {
        const int at = p_Text.indexOf(marker, from);
        const int end = at < 0 ? -1 : p_Text.indexOf(QLatin1String("@@"), at + marker.size());
        if (end < 0)
            break;
        bool ok = false;
        const int index = p_Text.midRef(at + marker.size(), end - at - marker.size()).toInt(&ok);
        if (!ok || index < 0 || index >= p_Taken.sectionCount()) {
            latin1 += p_Text.midRef(from, end + 2 - from).toLatin1();
        } else {
            latin1 += p_Text.midRef(from, at - from).toLatin1();
            latin1 += sectionLatin1(p_Taken, index);
        }
        from = end + 2;
    }
    latin1 += p_Text.midRef(from).toLatin1();
    return latin1;
}

QByteArray latin1Of(QStringView p_Text)
{
    return p_Text.toLatin1();
}

// QByteArray::fromBase64() of the text's Latin-1, straight from the text and a few times faster,
// for the usual text: the alphabet alone, padded at its end only. Anything else is left to Qt,
// which skips what is not in the alphabet.
template <typename Text> QByteArray fromBase64(const Text &p_Text)
{
    static const auto Values = [] {
        std::array<qint8, 128> values;
        values.fill(-1);
        const char *alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            values[static_cast<size_t>(alphabet[i])] = static_cast<qint8>(i);
        return values;
    }();
    int size = static_cast<int>(p_Text.size());
    int padding = 0;
    while (size > 0 && padding < 2 && p_Text[size - 1] == '=') {
        --size;
        ++padding;
    }
    QByteArray bytes(size / 4 * 3 + (size % 4 ? size % 4 - 1 : 0), Qt::Uninitialized);
    char *out = bytes.data();
    const auto *in = p_Text.data();
    quint32 group = 0;
    int count = 0;
    for (int i = 0; i < size; ++i) {
        const ushort c = codeOf(in[i]);
        const int value = c < 128 ? Values[c] : -1;
        if (value < 0)
            return QByteArray::fromBase64(latin1Of(p_Text));
        group = group << 6 | static_cast<quint32>(value);
        if (++count == 4) {
            *out++ = static_cast<char>(group >> 16);
            *out++ = static_cast<char>(group >> 8);
            *out++ = static_cast<char>(group);
            count = 0;
        }
    }
    if (count == 1) // a lone letter: leave the oddity to Qt
        return QByteArray::fromBase64(latin1Of(p_Text));
    if (count == 2) {
        *out++ = static_cast<char>(group >> 4);
    } else if (count == 3) {
        *out++ = static_cast<char>(group >> 10);
        *out++ = static_cast<char>(group >> 2);
    }
    return bytes;
}

// The head of an IMAGE element's picture: enough of its bytes for the PNG header.
QByteArray pictureHead(const QString &p_Text, const PictureSections &p_Taken)
{
    const int whole = wholeSection(p_Text, p_Taken);
    if (whole >= 0 && !p_Taken.m_Decoded.isEmpty())
        return p_Taken.m_Decoded.at(whole).left(192);
    const QByteArray latin1
        = whole < 0 ? elementLatin1(p_Text, p_Taken) : sectionLatin1(p_Taken, whole, 256);
    return QByteArray::fromBase64(latin1.left(256));
}

DecodedPicture decodePng(const QByteArray &p_Png)
{
    DecodedPicture picture;
    picture.m_Data = p_Png;
    if (!p_Png.isEmpty()) {
        QBuffer buffer(&picture.m_Data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "PNG");
        picture.m_Image = readImage(reader);
    }
    return picture;
}

// p_Permitted false: the document's budget has no room for the picture's pixels, so only its bytes
// are kept.
DecodedPicture decodePicture(const QString &p_Text, std::shared_ptr<const PictureSections> p_Taken,
                             bool p_Permitted)
{
    QByteArray png;
    // The usual element: one section and nothing around it.
    const int whole = wholeSection(p_Text, *p_Taken);
    if (whole < 0)
        png = QByteArray::fromBase64(elementLatin1(p_Text, *p_Taken));
    else if (!p_Taken->m_Decoded.isEmpty())
        png = p_Taken->m_Decoded.at(whole);
    else
        png = fromBase64(
            QStringView(p_Taken->m_Source)
                .mid(p_Taken->m_Sections.at(whole).first, p_Taken->m_Sections.at(whole).second));
    if (!p_Permitted) {
        DecodedPicture picture;
        picture.m_Data = png;
        return picture;
    }
    return decodePng(png);
}

QPixmap pictureFromFile(const QString &p_FileName, const QString &p_ProjectFolder,
                        PictureBudget &p_Budget)
{
    if (p_FileName.isEmpty())
        return QPixmap();
    // A relative name means beside the project; without a known project folder it means nothing.
    QString path = p_FileName;
    if (QFileInfo(path).isRelative()) {
        if (p_ProjectFolder.isEmpty())
            return QPixmap();
        path = QDir(p_ProjectFolder).filePath(path);
    }
    // A device, a pipe or a folder could block the reader or never end.
    if (!QFileInfo(path).isFile())
        return QPixmap();
    QImageReader reader(path);
    return QPixmap::fromImage(readImage(reader, p_Budget));
}

} // namespace

namespace {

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

struct BrochureScene::Utf8Pieces
{
    ~Utf8Pieces()
    {
        // A text that is never read (its file turned out corrupt) needs none of its pictures.
        if (!m_Prepared) {
            for (const std::shared_ptr<std::atomic<bool>> &unwanted : m_Unwanted) {
                if (unwanted)
                    unwanted->store(true);
            }
        }
    }

    enum State { Markup, Section, OtherSection, Ended };

    void add(const char *p_Data, int p_Size);
    void end();
    void readMarkup();
    int readSection(const char *p_Data, int p_Size);
    void endSection();
    // The section read so far goes back into the markup as the text it was, followed by p_Extra.
    void keepSectionAsText(const QByteArray &p_Extra);
    QByteArray text() const;

    // The text with each picture section taken out, a marker standing in its place.
    QByteArray m_Markup;
    QVector<int> m_MarkerAt; // where each marker starts in m_Markup
    QVector<QByteArray> m_Decoded; // each section's bytes, from which toBase64() gives its text
    QVector<QFuture<DecodedPicture>> m_Decoding; // as in PictureSections
    QVector<std::shared_ptr<std::atomic<bool>>> m_Unwanted;
    PictureBudget m_EarlyPixels;
    bool m_Prepared = false;
    qint64 m_Expected = 0; // the whole text's length, as far as it is known
    qint64 m_Added = 0; // how much of it has been added
    State m_State = Markup;
    int m_Scan = 0; // where the search for the next opening or closing resumes in m_Markup

    // The section being read: its whole groups of four letters decoded, the letters of the group
    // begun, then perhaps padding, then perhaps the first brackets of its end.
    QByteArray m_Bytes;
    int m_BytesSize = 0;
    char m_Letters[4] = {};
    int m_Count = 0;
    quint32 m_Group = 0;
    int m_Padding = 0;
    int m_Brackets = 0;
    qint64 m_Length = 0;
    bool m_InImage = false;
};

void BrochureScene::Utf8Pieces::add(const char *p_Data, int p_Size)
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

void BrochureScene::Utf8Pieces::end()
{
    if (m_State == Section)
        keepSectionAsText(QByteArray());
    m_State = Ended;
}

// Looks through the markup added since the last look for the next section's opening, or for the
// end of a section that is not a picture's.
void BrochureScene::Utf8Pieces::readMarkup()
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
int BrochureScene::Utf8Pieces::readSection(const char *p_Data, int p_Size)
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

void BrochureScene::Utf8Pieces::endSection()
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
                picture.m_Data = bytes;
                return picture;
            }
            return decodePng(bytes);
        });
    }
    m_MarkerAt.append(m_Markup.size());
    m_Markup += sectionMarker().toLatin1() + QByteArray::number(m_Decoded.size()) + "@@]]>";
    m_Decoded.append(bytes);
    m_Unwanted.append(unwanted);
    m_Decoding.append(decoding);
    m_State = Markup;
    m_Scan = m_Markup.size();
}

void BrochureScene::Utf8Pieces::keepSectionAsText(const QByteArray &p_Extra)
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

QByteArray BrochureScene::Utf8Pieces::text() const
{
    const QByteArray marker = sectionMarker().toLatin1();
    QByteArray text;
    int from = 0;
    for (int i = 0; i < m_MarkerAt.size(); ++i) {
        const int at = m_MarkerAt.at(i);
        text.append(m_Markup.constData() + from, at - from);
        text += m_Decoded.at(i).toBase64();
        from = m_Markup.indexOf("@@", at + marker.size()) + 2;
    }
    text.append(m_Markup.constData() + from, m_Markup.size() - from);
    return text;
}

// One start tag the reader acts on, read ahead of acting on any, so that every picture's decoding
// can start before the first item is made; items and signals still come in document order.
struct Element
{
    QString m_Name;
    QXmlStreamAttributes m_Attributes;
    QFuture<DecodedPicture> m_Picture; // IMAGE only
};

struct BrochureScene::PreparedXml
{
    std::vector<Element> m_Elements;
    // What the embedded pictures left for the pictures named by file and for the shown sizes.
    PictureBudget m_Pictures;
};

void BrochureScene::setProjectFolder(const QString &p_Folder)
{
    m_ProjectFolder = p_Folder;
}

namespace {
// A written text cut into stretches that alternate between markup (even indices) and the PNG bytes
// of the pictures listed, in the order they were written.
QList<QByteArray> partsOf(const QByteArray &p_Skeleton, const QList<PixmapItem *> &p_Pictures)
{
    // Attribute values have their angle brackets escaped, so the only CDATA openings in the
    // skeleton are the pictures' own, in the order they were written.
    static const QByteArray Open("<![CDATA[");
    QList<QByteArray> parts;
    int from = 0;
    for (const PixmapItem *picture : p_Pictures) {
        const int section = p_Skeleton.indexOf(Open, from) + Open.size();
        parts << p_Skeleton.mid(from, section - from) << picture->sourcePng();
        from = section;
    }
    parts << p_Skeleton.mid(from);
    return parts;
}

QByteArray joinedParts(const QByteArray &p_Skeleton, const QList<PixmapItem *> &p_Pictures)
{
    QByteArray utf8;
    const QList<QByteArray> parts = partsOf(p_Skeleton, p_Pictures);
    for (int i = 0; i < parts.size(); ++i)
        utf8 += i % 2 == 0 ? parts.at(i) : parts.at(i).toBase64();
    return utf8;
}
} // namespace

QString BrochureScene::saveToXML()
{
    return xmlText(nullptr);
}

QByteArray BrochureScene::itemsToXmlUtf8(const QList<QGraphicsItem *> &p_Items)
{
    QList<PixmapItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures, &p_Items).toUtf8();
    return joinedParts(skeleton, pictures);
}

QList<QByteArray> BrochureScene::saveToXmlParts()
{
    QList<PixmapItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures).toUtf8();
    return partsOf(skeleton, pictures);
}

QByteArray BrochureScene::saveToXmlUtf8()
{
    QList<PixmapItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures).toUtf8();
    return joinedParts(skeleton, pictures);
}

QString BrochureScene::xmlText(QList<PixmapItem *> *p_Pictures,
                               const QList<QGraphicsItem *> *p_Only)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("BROCHURE"));
    if (m_BleedMm)
        writer.writeAttribute(QStringLiteral("BLEED"), number(*m_BleedMm));

    // A document without a paper (just cleared, or read from a text without one) is written
    // without PAPER, so that it reads back without one instead of with an invented size.
    if (!p_Only && m_CurrentPaper >= 0 && m_CurrentPaper < m_Papers.size()) {
        const Paper *paper = m_Papers.at(m_CurrentPaper);
        writer.writeStartElement(QStringLiteral("PAPER"));
        writer.writeAttribute(QStringLiteral("NAME"), paper->m_Name);
        writer.writeAttribute(QStringLiteral("WIDTH"), number(paper->m_Size.width()));
        writer.writeAttribute(QStringLiteral("HEIGHT"), number(paper->m_Size.height()));
        writer.writeEndElement();
    }

    const auto writeSide = [&](const QString &p_Element, Qt::Orientation p_Orientation,
                               const QColor &p_Color, const QList<QGraphicsItem *> &p_Items) {
        writer.writeStartElement(p_Element);
        writer.writeAttribute(QStringLiteral("ORIENTATION"),
                              QString::number(static_cast<int>(p_Orientation), 10));
        writer.writeAttribute(QStringLiteral("COLOR"), p_Color.name());
        for (QGraphicsItem *item : p_Items) {
            if (p_Only && !p_Only->contains(item))
                continue;
            if (auto *text = dynamic_cast<BrochureTextItem *>(item)) {
                // The displayed size: the reader scales the text back to this width.
                const QRectF rect = text->boundingRect();
                writer.writeStartElement(QStringLiteral("TEXT"));
                writer.writeAttribute(QStringLiteral("VALUE"), text->toPlainText());
                writer.writeAttribute(QStringLiteral("X_POS"), number(text->scenePos().x()));
                writer.writeAttribute(QStringLiteral("Y_POS"), number(text->scenePos().y()));
                writer.writeAttribute(QStringLiteral("WIDTH"),
                                      number(rect.width() * text->scale()));
                writer.writeAttribute(QStringLiteral("HEIGHT"),
                                      number(rect.height() * text->scale()));
                writer.writeAttribute(QStringLiteral("OPACITY"), number(text->opacity()));
                writer.writeAttribute(QStringLiteral("LOCKEDSCALE"), flag(text->isScaleLocked()));
                writer.writeAttribute(QStringLiteral("FONT"), text->font().toString());
                writer.writeAttribute(QStringLiteral("VISIBLE"), flag(text->isItemVisible()));
                writer.writeAttribute(QStringLiteral("NAME"), text->itemName());
                writer.writeAttribute(QStringLiteral("COLOR"), text->defaultTextColor().name());
                writer.writeEndElement();
            } else if (auto *image = dynamic_cast<PixmapItem *>(item)) {
                const QRectF rect = image->boundingRect();
                writer.writeStartElement(QStringLiteral("IMAGE"));
                writer.writeAttribute(QStringLiteral("FILE"), image->fileName());
                writer.writeAttribute(QStringLiteral("X_POS"), number(image->scenePos().x()));
                writer.writeAttribute(QStringLiteral("Y_POS"), number(image->scenePos().y()));
                writer.writeAttribute(QStringLiteral("WIDTH"), number(rect.width()));
                writer.writeAttribute(QStringLiteral("HEIGHT"), number(rect.height()));
                writer.writeAttribute(QStringLiteral("OPACITY"), number(image->opacity()));
                writer.writeAttribute(QStringLiteral("LOCKEDSCALE"), flag(image->isScaleLocked()));
                writer.writeAttribute(QStringLiteral("VISIBLE"), flag(image->isItemVisible()));
                writer.writeAttribute(QStringLiteral("NAME"), image->itemName());
                // The PNG the item keeps, never a new encoding: saving a document with camera
                // pictures then costs little more than compressing its text.
                if (p_Pictures)
                    p_Pictures->append(image);
                writer.writeCDATA(p_Pictures ? QString()
                                             : QString::fromLatin1(image->sourcePng().toBase64()));
                writer.writeEndElement();
            }
        }
        writer.writeEndElement();
    };
    writeSide(QStringLiteral("INSIDE"), m_InsideOrientation, m_InsideColor, m_InsideItems);
    writeSide(QStringLiteral("OUTSIDE"), m_OutsideOrientation, m_OutsideColor, m_OutsideItems);

    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

void BrochureScene::loadFromXML(QString p_XML)
{
    applyPreparedXML(*prepareXML(p_XML, nullptr));
}

std::shared_ptr<BrochureScene::PreparedXml> BrochureScene::prepareXML(const QString &p_XML,
                                                                      bool *p_ReadWhole)
{
    return prepare(std::make_shared<PictureSections>(takePictureSections(p_XML)), p_ReadWhole);
}

std::shared_ptr<BrochureScene::PreparedXml> BrochureScene::prepareXmlUtf8(const QByteArray &p_Utf8,
                                                                          bool *p_ReadWhole)
{
    Utf8Pieces pieces;
    pieces.add(p_Utf8.constData(), p_Utf8.size());
    return prepareXmlUtf8(pieces, p_ReadWhole);
}

std::shared_ptr<BrochureScene::Utf8Pieces> BrochureScene::startUtf8Pieces()
{
    return std::make_shared<Utf8Pieces>();
}

void BrochureScene::expectUtf8Size(Utf8Pieces &p_Pieces, qint64 p_Size)
{
    p_Pieces.m_Expected = p_Size;
}

void BrochureScene::addUtf8Piece(Utf8Pieces &p_Pieces, const char *p_Data, int p_Size)
{
    p_Pieces.add(p_Data, p_Size);
}

QByteArray BrochureScene::piecesText(Utf8Pieces &p_Pieces)
{
    p_Pieces.end();
    return p_Pieces.text();
}

std::shared_ptr<BrochureScene::PreparedXml> BrochureScene::prepareXmlUtf8(Utf8Pieces &p_Pieces,
                                                                          bool *p_ReadWhole)
{
    p_Pieces.end();
    p_Pieces.m_Prepared = true;
    auto taken = std::make_shared<PictureSections>();
    static const QByteArray Marker = sectionMarker().toLatin1();
    if (p_Pieces.m_Markup.count(Marker) != p_Pieces.m_Decoded.size()) {
        // A text that holds the marker already is read as it is.
        taken->m_Text = QString::fromUtf8(p_Pieces.text());
    } else {
        taken->m_Text = QString::fromUtf8(p_Pieces.m_Markup);
        taken->m_Decoded = p_Pieces.m_Decoded;
        taken->m_Decoding = p_Pieces.m_Decoding;
        taken->m_Unwanted = p_Pieces.m_Unwanted;
    }
    return prepare(taken, p_ReadWhole);
}

std::shared_ptr<BrochureScene::PreparedXml>
BrochureScene::prepare(std::shared_ptr<PictureSections> p_Taken, bool *p_ReadWhole)
{
    // The decodings started early go to their elements; the sections are shared read-only from
    // here on by the decodings started below.
    QVector<QFuture<DecodedPicture>> started = std::move(p_Taken->m_Decoding);
    QVector<std::shared_ptr<std::atomic<bool>>> unwanted = std::move(p_Taken->m_Unwanted);
    p_Taken->m_Decoding.clear();
    p_Taken->m_Unwanted.clear();
    // The reader meets the sections in the order they were numbered, so one it has passed is no
    // element's: its decoding, if it has not begun, is not done at all.
    int passed = 0;
    const auto passTo = [&](int p_Section) {
        for (; passed < p_Section && passed < unwanted.size(); ++passed) {
            if (unwanted.at(passed)) {
                unwanted.at(passed)->store(true);
                unwanted[passed].reset();
                started[passed] = QFuture<DecodedPicture>();
            }
        }
    };
    const std::shared_ptr<const PictureSections> taken = std::move(p_Taken);
    auto prepared = std::make_shared<PreparedXml>();
    std::vector<Element> &elements = prepared->m_Elements;
    QXmlStreamReader reader(taken->m_Text);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++depth > MaxXmlDepth) {
            reader.raiseError(QStringLiteral("nested too deeply"));
            break;
        }
        Element element;
        // Copies: the reader reuses the storage its names point into.
        element.m_Name = reader.name().toString();
        element.m_Attributes = reader.attributes();
        if (element.m_Name == QLatin1String("IMAGE")) {
            const QString text = reader.readElementText();
            const QSize declared = declaredPngSize(pictureHead(text, *taken));
            const bool permitted = declared.isEmpty()
                || !withinPictureBound(declared.width(), declared.height())
                || prepared->m_Pictures.take(declared.width(), declared.height());
            // A decoding started early decoded just these bytes, with the same bound.
            const int whole = wholeSection(text, *taken);
            if (whole >= 0)
                passTo(whole);
            if (permitted && whole >= 0 && whole < unwanted.size() && unwanted.at(whole)) {
                element.m_Picture = started.at(whole);
                started[whole] = QFuture<DecodedPicture>();
                unwanted[whole].reset();
            } else {
                element.m_Picture = QtConcurrent::run(decodePicture, text, taken, permitted);
            }
            if (whole >= 0)
                passTo(whole + 1);
            --depth; // readElementText() went past the end tag
        }
        elements.push_back(element);
    }
    passTo(unwanted.size());
    if (p_ReadWhole)
        *p_ReadWhole = !reader.hasError();
    return prepared;
}

void BrochureScene::applyPreparedXML(const PreparedXml &p_Prepared)
{
    // A document read in is where its history starts, not a row of steps.
    m_History->suspend();
    clearScene();
    readElements(p_Prepared, nullptr);
    switchSide(Inside);
    m_History->resume();
    m_History->reset();
    setModyfied(false);
    emit sceneLoaded();
}

QList<QGraphicsItem *> BrochureScene::addPreparedItems(const PreparedXml &p_Prepared)
{
    QList<QGraphicsItem *> added;
    readElements(p_Prepared, &added);
    return added;
}

void BrochureScene::readElements(const PreparedXml &p_Prepared, QList<QGraphicsItem *> *p_Added)
{
    PictureBudget pictures = p_Prepared.m_Pictures;
    // Items added to a document (pasted) all land on the face shown, in the order they come; the
    // text's paper and faces are the document's own business and are passed over.
    const bool adding = p_Added != nullptr;
    for (const Element &element : p_Prepared.m_Elements) {
        const QString &name = element.m_Name;
        const QXmlStreamAttributes &attributes = element.m_Attributes;

        if (adding && name != QLatin1String("TEXT") && name != QLatin1String("IMAGE"))
            continue;
        if (name == QLatin1String("BROCHURE")) {
            // A bleed that is no number or out of range is left unset, as in a file without one.
            bool ok = false;
            const double bleed = attributes.value(QLatin1String("BLEED")).toDouble(&ok);
            if (ok && bleed >= 0 && bleed <= MaxBleedMm)
                m_BleedMm = bleed;
        } else if (name == QLatin1String("PAPER")) {
            const QString paperName = attributes.value(QLatin1String("NAME")).toString();
            const double width = readPaperSide(attributes, QLatin1String("WIDTH"));
            const double height = readPaperSide(attributes, QLatin1String("HEIGHT"));
            bool matched = false;
            for (int i = 0; i < m_Papers.size(); ++i) {
                const Paper *paper = m_Papers.at(i);
                if (paper->m_Name == paperName && paper->m_Size.width() == width
                    && paper->m_Size.height() == height) {
                    selectPaperSize(i);
                    emit paperSelected(i);
                    matched = true;
                }
            }
            if (!matched) {
                addPaper(paperName, QSizeF(width, height));
                selectPaperSize(m_Papers.size() - 1);
                emit paperAdded();
            }
        } else if (name == QLatin1String("INSIDE")) {
            switchSide(Inside);
            m_InsideOrientation = readOrientation(attributes);
            m_InsideColor = readColor(attributes, QLatin1String("COLOR"));
        } else if (name == QLatin1String("OUTSIDE")) {
            switchSide(Outside);
            m_OutsideOrientation = readOrientation(attributes);
            m_OutsideColor = readColor(attributes, QLatin1String("COLOR"));
        } else if (name == QLatin1String("TEXT")) {
            BrochureTextItem *item = addText(attributes.value(QLatin1String("VALUE")).toString());
            const double width = readNumber(attributes, QLatin1String("WIDTH"));
            item->setItemVisible(readFlag(attributes, QLatin1String("VISIBLE")));
            item->setItemName(attributes.value(QLatin1String("NAME")).toString());
            // fromString() leaves a default font as it is when the description is empty; asking
            // it only spares a warning per text.
            QFont font;
            const QString fontText = attributes.value(QLatin1String("FONT")).toString();
            if (!fontText.isEmpty())
                font.fromString(fontText);
            item->setFont(font);
            item->setPos(readPosition(attributes));
            item->setScaleLocked(readFlag(attributes, QLatin1String("LOCKEDSCALE")));
            item->setOpacity(readNumber(attributes, QLatin1String("OPACITY")));
            item->setDefaultTextColor(readColor(attributes, QLatin1String("COLOR")));
            // WIDTH is the displayed width and text always scales uniformly, so the scale follows
            // from it whatever the lock says. Without a usable WIDTH the text keeps its natural
            // size rather than a scale of 0.
            const double natural = item->boundingRect().width();
            if (width > 0 && std::isfinite(width) && natural > 0) {
                item->resetTransform();
                item->setScale(width / natural);
            }
            if (adding)
                p_Added->append(item);
        } else if (name == QLatin1String("IMAGE")) {
            const QString file = attributes.value(QLatin1String("FILE")).toString();
            const double width = readNumber(attributes, QLatin1String("WIDTH"));
            const double height = readNumber(attributes, QLatin1String("HEIGHT"));
            const bool locked = readFlag(attributes, QLatin1String("LOCKEDSCALE"));
            DecodedPicture picture = element.m_Picture.result();
            PixmapItem *item = nullptr;
            if (!picture.m_Data.isEmpty()) {
                item = addImage(QPixmap::fromImage(std::move(picture.m_Image)));
                // Kept as read, so saving again writes exactly these bytes.
                item->setSourcePng(picture.m_Data);
            } else if (adding) {
                // Added items carry their pictures; one without would be an empty frame, and a
                // name of a file on this computer is not for pasted data to open.
                continue;
            } else {
                item = addImage(pictureFromFile(file, m_ProjectFolder, pictures));
            }
            item->setItemVisible(readFlag(attributes, QLatin1String("VISIBLE")));
            item->setItemName(attributes.value(QLatin1String("NAME")).toString());
            item->setPos(readPosition(attributes));
            item->setScaleLocked(locked);
            item->setOpacity(readNumber(attributes, QLatin1String("OPACITY")));
            const QSize source = item->originalPixmap().size();
            // Shown at its own size the picture shares the original's pixels and costs nothing
            // more; every file the program writes says so for an unscaled picture.
            if (locked) {
                const double shownHeight
                    = source.width() > 0 ? (width - 1) * source.height() / source.width() : 0;
                const bool resized = truncated(width) - 1 != source.width();
                if (withinPictureBound(width - 1, shownHeight)
                    && (!resized || pictures.take(width - 1, shownHeight)))
                    item->scaleToWidth(truncated(width));
            } else {
                const bool resized = QSize(truncated(width) - 1, truncated(height) - 1) != source;
                if (withinPictureBound(width - 1, height - 1)
                    && (!resized || pictures.take(width - 1, height - 1)))
                    item->scaleToSize(truncated(width), truncated(height));
            }
            if (adding)
                p_Added->append(item);
        }
    }
}
