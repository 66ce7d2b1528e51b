// The project XML of a brochure: the writer and the tolerant reader. The file bytes around it
// (UTF-8, zlib) and the checks made before a file replaces a document live in the persistence
// library.
#include "brochurescene.h"

#include "brochuretextitem.h"
#include "paper.h"
#include "pixmapitem.h"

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

#include <algorithm>
#include <array>
#include <cmath>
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

QImage readImage(QImageReader &p_Reader)
{
    const QSize size = p_Reader.size();
    if (size.isEmpty() || !withinPictureBound(size.width(), size.height()))
        return QImage();
    return p_Reader.read();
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
    QByteArray m_SourceUtf8; // or so, when given in UTF-8
    QVector<QPair<int, int>> m_Sections; // offset and length in the text as given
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

ushort codeOf(char p_Char)
{
    return static_cast<uchar>(p_Char);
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

// The same from UTF-8 bytes, so that the pictures never become UTF-16 text at all: only the
// markup around them is converted. The sections are ASCII and cut the bytes at ASCII characters,
// so the converted markup is exactly the whole text's conversion without them.
PictureSections takePictureSectionsUtf8(const QByteArray &p_Utf8)
{
    PictureSections taken;
    taken.m_SourceUtf8 = p_Utf8;
    static const QByteArray Marker = sectionMarker().toLatin1();
    if (p_Utf8.contains(Marker)) {
        taken.m_Text = QString::fromUtf8(p_Utf8);
        return taken;
    }
    static const QByteArray Open("<![CDATA[");
    static const QByteArray Close("]]>");
    QByteArray markup;
    int from = 0;
    while (true) {
        const int open = p_Utf8.indexOf(Open, from);
        const int close = open < 0 ? -1 : p_Utf8.indexOf(Close, open + Open.size());
        if (close < 0)
            break;
        const int content = open + Open.size();
        const bool picture
            = close - content > 64 && isBase64Text(p_Utf8.constData() + content, close - content);
        markup.append(p_Utf8.constData() + from, (picture ? content : close) - from);
        if (picture) {
            markup += Marker + QByteArray::number(taken.m_Sections.size()) + "@@";
            taken.m_Sections.append(qMakePair(content, close - content));
        }
        from = close;
    }
    markup.append(p_Utf8.constData() + from, p_Utf8.size() - from);
    taken.m_Text = QString::fromUtf8(markup);
    return taken;
}

// A section's text in Latin-1; shares the given bytes when there are any.
QByteArray sectionLatin1(const PictureSections &p_Taken, QPair<int, int> p_Section)
{
    if (!p_Taken.m_SourceUtf8.isNull())
        return QByteArray::fromRawData(p_Taken.m_SourceUtf8.constData() + p_Section.first,
                                       p_Section.second);
    return p_Taken.m_Source.midRef(p_Section.first, p_Section.second).toLatin1();
}

// The section the element's text is made of, when it is a marker and nothing else; else (-1, 0).
QPair<int, int> wholeSection(const QString &p_Text, const PictureSections &p_Taken)
{
    const QString &marker = sectionMarker();
    if (!p_Text.startsWith(marker) || !p_Text.endsWith(QLatin1String("@@")))
        return qMakePair(-1, 0);
    bool ok = false;
    const int index = p_Text.midRef(marker.size(), p_Text.size() - marker.size() - 2).toInt(&ok);
    if (!ok || index < 0 || index >= p_Taken.m_Sections.size())
        return qMakePair(-1, 0);
    return p_Taken.m_Sections.at(index);
}

// The element's text in Latin-1, with the sections taken out put back.
QByteArray elementLatin1(const QString &p_Text, const PictureSections &p_Taken)
{
    if (p_Taken.m_Sections.isEmpty())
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
        if (!ok || index < 0 || index >= p_Taken.m_Sections.size()) {
            latin1 += p_Text.midRef(from, end + 2 - from).toLatin1();
        } else {
            const QPair<int, int> section = p_Taken.m_Sections.at(index);
            latin1 += p_Text.midRef(from, at - from).toLatin1();
            latin1 += sectionLatin1(p_Taken, section);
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

QByteArray latin1Of(const QByteArray &p_Text)
{
    return p_Text;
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

// The head of an IMAGE element's picture: enough of its Base64 for the PNG header.
QByteArray pictureHead(const QString &p_Text, const PictureSections &p_Taken)
{
    const QPair<int, int> whole = wholeSection(p_Text, p_Taken);
    const QByteArray latin1 = whole.first < 0
        ? elementLatin1(p_Text, p_Taken)
        : sectionLatin1(p_Taken, qMakePair(whole.first, qMin(whole.second, 256)));
    return QByteArray::fromBase64(latin1.left(256));
}

// p_Permitted false: the document's budget has no room for the picture's pixels, so only its bytes
// are kept.
DecodedPicture decodePicture(const QString &p_Text, std::shared_ptr<const PictureSections> p_Taken,
                             bool p_Permitted)
{
    DecodedPicture picture;
    // The usual element: one section and nothing around it.
    const QPair<int, int> whole = wholeSection(p_Text, *p_Taken);
    if (whole.first < 0)
        picture.m_Data = QByteArray::fromBase64(elementLatin1(p_Text, *p_Taken));
    else if (!p_Taken->m_SourceUtf8.isNull())
        picture.m_Data = fromBase64(sectionLatin1(*p_Taken, whole));
    else
        picture.m_Data = fromBase64(QStringView(p_Taken->m_Source).mid(whole.first, whole.second));
    if (p_Permitted && !picture.m_Data.isEmpty()) {
        QBuffer buffer(&picture.m_Data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "PNG");
        picture.m_Image = readImage(reader);
    }
    return picture;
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

QString BrochureScene::saveToXML()
{
    return xmlText(nullptr);
}

QList<QByteArray> BrochureScene::saveToXmlParts()
{
    QList<PixmapItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures).toUtf8();
    // Attribute values have their angle brackets escaped, so the only CDATA openings in the
    // skeleton are the pictures' own, in the order they were written.
    static const QByteArray Open("<![CDATA[");
    QList<QByteArray> parts;
    int from = 0;
    for (const PixmapItem *picture : pictures) {
        const int section = skeleton.indexOf(Open, from) + Open.size();
        parts << skeleton.mid(from, section - from) << picture->sourcePng();
        from = section;
    }
    parts << skeleton.mid(from);
    return parts;
}

QByteArray BrochureScene::saveToXmlUtf8()
{
    QByteArray utf8;
    const QList<QByteArray> parts = saveToXmlParts();
    for (int i = 0; i < parts.size(); ++i)
        utf8 += i % 2 == 0 ? parts.at(i) : parts.at(i).toBase64();
    return utf8;
}

QString BrochureScene::xmlText(QList<PixmapItem *> *p_Pictures)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("BROCHURE"));

    // A document without a paper (just cleared, or read from a text without one) is written
    // without PAPER, so that it reads back without one instead of with an invented size.
    if (m_CurrentPaper >= 0 && m_CurrentPaper < m_Papers.size()) {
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
    return prepare(std::make_shared<const PictureSections>(takePictureSections(p_XML)),
                   p_ReadWhole);
}

std::shared_ptr<BrochureScene::PreparedXml> BrochureScene::prepareXmlUtf8(const QByteArray &p_Utf8,
                                                                          bool *p_ReadWhole)
{
    return prepare(std::make_shared<const PictureSections>(takePictureSectionsUtf8(p_Utf8)),
                   p_ReadWhole);
}

std::shared_ptr<BrochureScene::PreparedXml>
BrochureScene::prepare(std::shared_ptr<const PictureSections> p_Taken, bool *p_ReadWhole)
{
    const std::shared_ptr<const PictureSections> &taken = p_Taken;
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
            element.m_Picture = QtConcurrent::run(decodePicture, text, taken, permitted);
            --depth; // readElementText() went past the end tag
        }
        elements.push_back(element);
    }
    if (p_ReadWhole)
        *p_ReadWhole = !reader.hasError();
    return prepared;
}

void BrochureScene::applyPreparedXML(const PreparedXml &p_Prepared)
{
    clearScene();
    PictureBudget pictures = p_Prepared.m_Pictures;
    for (const Element &element : p_Prepared.m_Elements) {
        const QString &name = element.m_Name;
        const QXmlStreamAttributes &attributes = element.m_Attributes;

        if (name == QLatin1String("PAPER")) {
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
        }
    }

    switchSide(Inside);
    setModyfied(false);
    emit sceneLoaded();
}
