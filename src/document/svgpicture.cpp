#include "svgpicture.h"

#include "projectlimits.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

#include <algorithm>
#include <new>

namespace {

// The text of gzip-compressed bytes, at most MaxSvgBytes; empty when they are damaged or longer.
QByteArray gunzipped(const QByteArray &p_Bytes)
{
    z_stream stream {};
    // 16 + MAX_WBITS: a gzip header and trailer around the deflate stream.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return QByteArray();
    QByteArray text;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(p_Bytes.constData()));
    stream.avail_in = uInt(p_Bytes.size());
    char piece[64 * 1024];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(piece);
        stream.avail_out = sizeof piece;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        text.append(piece, int(sizeof piece - stream.avail_out));
        if (text.size() > SvgPicture::MaxSvgBytes || (result == Z_OK && stream.avail_in == 0)) {
            result = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? text : QByteArray();
}

// Whether a data: address holds a picture Qt decodes without reading anything else: it takes the
// Base64 after the last "base64," and reads the bytes as whatever they look like, so an SVG in
// there would be read with its references again, and a huge declared size would be decoded.
bool isHarmlessDataPicture(const QStringRef &p_Address)
{
    if (!p_Address.startsWith(QLatin1String("data")))
        return false;
    const int at = p_Address.lastIndexOf(QLatin1String("base64,"));
    if (at < 0)
        return true; // Qt reads nothing from such an address
    QByteArray bytes = QByteArray::fromBase64(p_Address.mid(at + 7).toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (SvgPicture::isSvgFormat(reader.format()))
        return false;
    const QSize size = reader.size();
    return size.isValid() && withinPictureBound(size.width(), size.height());
}

bool isImage(const QStringRef &p_Element)
{
    return p_Element == QLatin1String("image") || p_Element.endsWith(QLatin1String(":image"));
}

// Whether Qt's SVG reader would read another file for this attribute. Every attribute named href,
// whatever its prefix, is looked at (namespaces are not resolved here, so no prefix can hide one).
// An `<image>` reads its address as a file unless it is a data: address; elsewhere only
// references within the SVG (#name) are followed.
bool refersOutside(const QStringRef &p_Element, const QXmlStreamAttribute &p_Attribute)
{
    const QStringRef name = p_Attribute.qualifiedName();
    if (name != QLatin1String("href") && !name.endsWith(QLatin1String(":href")))
        return false;
    const QStringRef value = p_Attribute.value();
    if (isImage(p_Element))
        return !isHarmlessDataPicture(value);
    return !value.trimmed().startsWith(QLatin1Char('#'));
}

// The SVG text again without what would make Qt's reader read another file: hrefs that name one,
// processing instructions (a style sheet file), the document type (entities). Comments go too.
// Empty when the text is no well-formed XML.
QByteArray withoutOutsideReferences(const QByteArray &p_Text)
{
    QXmlStreamReader reader(p_Text);
    reader.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        case QXmlStreamReader::StartElement: {
            if (depth + 1 > MaxProjectXmlDepth)
                return QByteArray();
            const QXmlStreamAttributes attributes = reader.attributes();
            const QStringRef element = reader.qualifiedName();
            // A picture that names a file is left out whole: without its address it would only
            // be an empty picture Qt warns about.
            if (isImage(element)
                && std::any_of(attributes.begin(), attributes.end(),
                               [&](const QXmlStreamAttribute &p_Attribute) {
                                   return refersOutside(element, p_Attribute);
                               })) {
                reader.skipCurrentElement();
                break;
            }
            ++depth;
            writer.writeStartElement(element.toString());
            for (const QXmlStreamAttribute &attribute : attributes)
                if (!refersOutside(element, attribute))
                    writer.writeAttribute(attribute.qualifiedName().toString(),
                                          attribute.value().toString());
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return QByteArray();
    return out;
}

} // namespace

SvgPicture::SvgPicture(const QByteArray &p_Bytes)
{
    load(p_Bytes);
}

SvgPicture::SvgPicture(QIODevice *p_Device)
{
    if (p_Device && p_Device->isReadable())
        load(p_Device->read(MaxSvgBytes + 1));
}

void SvgPicture::load(const QByteArray &p_Bytes)
{
    if (p_Bytes.isEmpty() || p_Bytes.size() > MaxSvgBytes)
        return;
    const bool compressed = p_Bytes.startsWith("\x1f\x8b");
    QByteArray svg;
    try {
        svg = withoutOutsideReferences(compressed ? gunzipped(p_Bytes) : p_Bytes);
    } catch (const std::bad_alloc &) {
        return;
    }
    if (svg.isEmpty())
        return;
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty())
        return;
    m_Svg = svg;
    m_Size = size;
}

QImage SvgPicture::render(bool *p_OutOfMemory) const
{
    return render(m_Size, p_OutOfMemory);
}

QImage SvgPicture::render(const QSize &p_Size, bool *p_OutOfMemory) const
{
    if (!isValid() || p_Size.isEmpty() || !withinPictureBound(p_Size.width(), p_Size.height()))
        return QImage();
    QImage image(p_Size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        if (p_OutOfMemory)
            *p_OutOfMemory = true;
        return image;
    }
    image.fill(Qt::transparent);
    QSvgRenderer renderer(m_Svg);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(p_Size)));
    return image;
}

bool SvgPicture::isSvgFormat(const QByteArray &p_Format)
{
    return qstricmp(p_Format.constData(), "svg") == 0
        || qstricmp(p_Format.constData(), "svgz") == 0;
}
