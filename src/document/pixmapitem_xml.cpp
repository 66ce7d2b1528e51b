// What a picture is to the document beside its display and handles: its project element, its
// undo snapshot, how reports and the object list name it, and its preflight check.
#include "pixmapitem.h"

#include "brochurescene.h"
#include "decodedpicture.h"
#include "itemreading.h"
#include "itemsnapshot.h"
#include "picturebudget.h"
#include "projectlimits.h"
#include "projectnumber.h"
#include "scenestate.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

const ItemKind PixmapItem::DocumentKind { PixmapItem::Type,
                                          QStringLiteral("IMAGE"),
                                          QStringLiteral("image"),
                                          true,
                                          QT_TRANSLATE_NOOP("SceneHistory", "Add picture"),
                                          &PixmapItem::readXml,
                                          {},
                                          nullptr };

namespace {

// The part of a picture a crop shows: all four numbers must be there, and the rectangle is clipped
// to the picture, in whole pixels covering it. Anything else (a number missing or not finite, a
// rectangle of no area or outside the picture) shows the whole picture, as older files do.
QRect readCrop(const QXmlStreamAttributes &p_Attributes, const QSize &p_Picture)
{
    static const QLatin1String Names[]
        = { QLatin1String("CROP_X"), QLatin1String("CROP_Y"), QLatin1String("CROP_WIDTH"),
            QLatin1String("CROP_HEIGHT") };
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = p_Attributes.value(Names[i]).toDouble(&ok);
        if (!ok || !std::isfinite(values[i]))
            return QRect();
    }
    const double width = p_Picture.width();
    const double height = p_Picture.height();
    const double left = qBound(0.0, values[0], width);
    const double top = qBound(0.0, values[1], height);
    const double right = qBound(0.0, values[0] + values[2], width);
    const double bottom = qBound(0.0, values[1] + values[3], height);
    if (!(right > left && bottom > top))
        return QRect();
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return QRect(x, y, static_cast<int>(std::ceil(right)) - x,
                 static_cast<int>(std::ceil(bottom)) - y);
}

// A float truncated toward zero, kept inside int's range so the conversion is defined.
int truncated(double p_Value)
{
    if (std::isnan(p_Value))
        return 0;
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::max(-limit, std::min(limit, p_Value)));
}

// Whether a picture that has pixels would show none at the size a file gives: such a picture is
// read at its own size, as one without a size is. Shown at no size it was written WIDTH="0", read
// back at its own size, and written otherwise on the next save.
bool noPixels(const QSize &p_Source, const QSize &p_Shown)
{
    return !p_Source.isEmpty() && p_Shown.isEmpty();
}

// The picture shown is kept as its size only, since it is always a rescale of the original; the
// pixels and PNG bytes share their data with the item.
struct PictureSnapshot : ItemSnapshot
{
    QSize m_ShownSize;
    QPixmap m_Original;
    QRect m_Crop; // null while the whole original is shown
    QByteArray m_Png; // empty while an encoding is under way
    QString m_FileName;

    int differences(const ItemSnapshot &p_Other) const override
    {
        const auto &other = static_cast<const PictureSnapshot &>(p_Other);
        int aspects = 0;
        if (m_ShownSize != other.m_ShownSize)
            aspects |= ItemState::Size;
        if (m_Original.cacheKey() != other.m_Original.cacheKey() || m_FileName != other.m_FileName)
            aspects |= ItemState::Picture;
        if (m_Crop != other.m_Crop)
            aspects |= ItemState::Crop;
        return aspects;
    }
};

} // namespace

QRectF PixmapItem::inkRect() const
{
    return mapRectToScene(QRectF(offset(), QSizeF(pixmap().size())));
}

bool PixmapItem::handleDragEdges(SizerItem *p_Sizer, const QPointF &p_Travel, Qt::KeyboardModifiers,
                                 QVector<qreal> *p_Xs, QVector<qreal> *p_Ys) const
{
    return draggedEdges(p_Sizer, p_Travel, p_Xs, p_Ys);
}

void PixmapItem::writeXml(QXmlStreamWriter &p_Writer, QList<const DocumentItem *> *p_Deferred) const
{
    p_Writer.writeStartElement(DocumentKind.m_Element);
    p_Writer.writeAttribute(QStringLiteral("FILE"), fileName());
    writePlacement(p_Writer, boundingRect().size());
    writeVisibleAndName(p_Writer);
    // The part shown, in the original's pixels; the whole original stays in the file, so the
    // crop can be changed later, and an older version shows it uncropped.
    if (isCropped()) {
        const QRect crop = cropRect();
        p_Writer.writeAttribute(QStringLiteral("CROP_X"), QString::number(crop.x()));
        p_Writer.writeAttribute(QStringLiteral("CROP_Y"), QString::number(crop.y()));
        p_Writer.writeAttribute(QStringLiteral("CROP_WIDTH"), QString::number(crop.width()));
        p_Writer.writeAttribute(QStringLiteral("CROP_HEIGHT"), QString::number(crop.height()));
    }
    // The PNG the item keeps, never a new encoding: saving a document with camera pictures then
    // costs little more than compressing its text.
    if (p_Deferred)
        p_Deferred->append(this);
    p_Writer.writeCDATA(p_Deferred ? QString() : QString::fromLatin1(sourcePng().toBase64()));
    p_Writer.writeEndElement();
}

DocumentItem *PixmapItem::readXml(ItemReading &p_Reading)
{
    const double width = p_Reading.number(QLatin1String("WIDTH"));
    const double height = p_Reading.number(QLatin1String("HEIGHT"));
    const bool locked = p_Reading.flag(QLatin1String("LOCKEDSCALE"));
    DecodedPicture picture = p_Reading.picture();
    PictureBudget &pictures = p_Reading.pictureBudget();
    PixmapItem *item = nullptr;
    if (!picture.m_Png.isEmpty()) {
        item = p_Reading.scene().addImage(QPixmap::fromImage(std::move(picture.m_Image)));
        // Kept as read, so saving again writes exactly these bytes.
        item->setSourcePng(picture.m_Png);
    } else if (p_Reading.isAdding()) {
        // Added items carry their pictures; one without would be an empty frame, and a name of a
        // file on this computer is not for pasted data to open.
        return nullptr;
    } else {
        item = p_Reading.scene().addImage(
            p_Reading.pictureFromFile(p_Reading.text(QLatin1String("FILE"))));
    }
    item->readVisibleAndName(p_Reading);
    item->readPlacement(p_Reading);
    // WIDTH and HEIGHT are the displayed size of the part shown, so the crop comes first.
    item->setCrop(readCrop(p_Reading.attributes(), item->originalPixmap().size()));
    const QSize source = item->cropRect().size();
    // The part at its own size, sharing its pixels, until a scaling below says otherwise.
    if (item->isCropped())
        item->scaleToSize(source.width() + 1, source.height() + 1);
    // Shown at its own size the picture shares the original's pixels and costs nothing more;
    // every file the program writes says so for an unscaled picture.
    if (locked) {
        const double shownHeight
            = source.width() > 0 ? (width - 1) * source.height() / source.width() : 0;
        const bool resized = truncated(width) - 1 != source.width();
        // A picture resized by its height may be a row off from the one its width gives; the
        // file's two sides then say which of the two it was, so that it reads back at the size
        // that was saved.
        const QSize saved(truncated(width) - 1, truncated(height) - 1);
        const bool byHeight = smoothScaledSize(source, ToWidth, saved.width(), 0) != saved
            && smoothScaledSize(source, ToHeight, 0, saved.height()) == saved;
        const QSize shown = byHeight ? smoothScaledSize(source, ToHeight, 0, saved.height())
                                     : smoothScaledSize(source, ToWidth, saved.width(), 0);
        if (!noPixels(source, shown) && withinPictureBound(width - 1, shownHeight)
            && (!resized || pictures.take(width - 1, shownHeight))) {
            if (byHeight)
                item->scaleToHeight(truncated(height));
            else
                item->scaleToWidth(truncated(width));
        }
    } else {
        const QSize saved(truncated(width) - 1, truncated(height) - 1);
        const bool resized = saved != source;
        const QSize shown = smoothScaledSize(source, ToSize, saved.width(), saved.height());
        if (!noPixels(source, shown) && withinPictureBound(width - 1, height - 1)
            && (!resized || pictures.take(width - 1, height - 1)))
            item->scaleToSize(truncated(width), truncated(height));
    }
    return item;
}

std::shared_ptr<const ItemSnapshot> PixmapItem::snapshot() const
{
    auto state = std::make_shared<PictureSnapshot>();
    state->m_ShownSize = pixmap().size();
    state->m_Original = originalPixmap();
    if (isCropped())
        state->m_Crop = cropRect();
    state->m_Png = readySourcePng();
    state->m_FileName = fileName();
    return state;
}

void PixmapItem::restore(const ItemSnapshot &p_Snapshot)
{
    const auto &state = static_cast<const PictureSnapshot &>(p_Snapshot);
    if (originalPixmap().cacheKey() != state.m_Original.cacheKey()) {
        setOriginalPixmap(state.m_Original);
        // Bytes that were still being encoded are made again from the same pixels.
        if (state.m_Png.isEmpty())
            prepareSourcePng();
        else
            setSourcePng(state.m_Png);
    }
    setFileName(state.m_FileName);
    const QRect crop = isCropped() ? cropRect() : QRect();
    if (crop != state.m_Crop)
        setCrop(state.m_Crop);
    if (crop != state.m_Crop || pixmap().size() != state.m_ShownSize) {
        // The picture shown is the part of the original shown at its own size, else a rescale
        // of it: rescaled to exactly the size recorded, whichever of the scalings made it.
        const QPixmap part = shownPart();
        if (state.m_ShownSize == part.size())
            setPixmap(part);
        else if (state.m_ShownSize.isEmpty())
            setPixmap(QPixmap());
        else
            scaleToSize(state.m_ShownSize.width() + 1, state.m_ShownSize.height() + 1);
        placeSizers();
    }
}

QString PixmapItem::rowLabel() const
{
    return QCoreApplication::translate("PixmapItem", "Picture");
}

QString PixmapItem::describe() const
{
    if (!itemName().isEmpty())
        return QCoreApplication::translate("Preflight", "Picture \"%1\"").arg(itemName());
    return QCoreApplication::translate("Preflight", "A picture");
}

QJsonObject PixmapItem::infoJson() const
{
    const QRectF rect = boundingRect();
    const QSize source = originalPixmap().size();
    QJsonObject image { { QStringLiteral("kind"), DocumentKind.m_Name },
                        { QStringLiteral("x"), scenePos().x() },
                        { QStringLiteral("y"), scenePos().y() },
                        { QStringLiteral("width"), rect.width() },
                        { QStringLiteral("height"), rect.height() },
                        { QStringLiteral("opacity"), opacity() },
                        { QStringLiteral("visible"), isItemVisible() },
                        { QStringLiteral("locked"), isScaleLocked() },
                        { QStringLiteral("name"), itemName() },
                        { QStringLiteral("file"), fileName() },
                        { QStringLiteral("source_width"), source.width() },
                        { QStringLiteral("source_height"), source.height() } };
    // Only a cropped picture says which part of its original it shows.
    if (isCropped()) {
        const QRect crop = cropRect();
        image.insert(QStringLiteral("crop"),
                     QJsonObject { { QStringLiteral("x"), crop.x() },
                                   { QStringLiteral("y"), crop.y() },
                                   { QStringLiteral("width"), crop.width() },
                                   { QStringLiteral("height"), crop.height() } });
    }
    return image;
}

QVector<ItemFinding> PixmapItem::preflightFindings(const ItemCheckContext &p_Context) const
{
    const QSizeF placed = inkRect().size();
    const QSize own = cropRect().size();
    if (placed.isEmpty() || own.isEmpty())
        return {};
    const double ppi = qMin(own.width() / placed.width(), own.height() / placed.height())
        * p_Context.m_DotsPerInch;
    const QString message
        = QCoreApplication::translate("Preflight",
                                      "%1 on the %2 has %3 pixels per inch at its placed size")
              .arg(p_Context.m_Where, p_Context.m_Face)
              .arg(qRound(ppi));
    if (ppi < p_Context.m_LowPpi)
        return { { true, QStringLiteral("resolution"), message } };
    if (ppi < p_Context.m_GoodPpi)
        return { { false, QStringLiteral("resolution"), message } };
    return {};
}
