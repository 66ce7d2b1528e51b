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
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPointF>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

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

// What is left of MaxDocumentPicturePixels while one document is read.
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

QPixmap readPicture(QImageReader &p_Reader, PictureBudget &p_Budget)
{
    const QSize size = p_Reader.size();
    if (size.isEmpty() || !withinPictureBound(size.width(), size.height())
        || !p_Budget.take(size.width(), size.height()))
        return QPixmap();
    return QPixmap::fromImage(p_Reader.read());
}

QPixmap pictureFromData(const QByteArray &p_Data, PictureBudget &p_Budget)
{
    QBuffer buffer;
    buffer.setData(p_Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    return readPicture(reader, p_Budget);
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
    return readPicture(reader, p_Budget);
}

} // namespace

void BrochureScene::setProjectFolder(const QString &p_Folder)
{
    m_ProjectFolder = p_Folder;
}

QString BrochureScene::saveToXML()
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
                writer.writeCDATA(QString::fromLatin1(image->sourcePng().toBase64()));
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
    clearScene();

    QXmlStreamReader reader(p_XML);
    int depth = 0;
    PictureBudget pictures;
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
        const QStringRef name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();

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
            const QByteArray data = QByteArray::fromBase64(reader.readElementText().toLatin1());
            --depth; // readElementText() went past the end tag
            PixmapItem *item = nullptr;
            if (!data.isEmpty()) {
                item = addImage(pictureFromData(data, pictures));
                // Kept as read, so saving again writes exactly these bytes.
                item->setSourcePng(data);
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
