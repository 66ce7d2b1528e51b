#include "itemclipboard.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "decodedpicture.h"
#include "documentitem.h"
#include "documentpictures.h"
#include "pixmapitem.h"
#include "projectfile.h"
#include "projectlimits.h"
#include "projectreader.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// A pasted text block longer than this would be no brochure text but a mistake; it is refused
// rather than laid out for seconds.
constexpr int MaxPastedTextCharacters = 100000;

QString tr(const char *p_Text)
{
    return QCoreApplication::translate("ItemClipboard", p_Text);
}

void setError(QString *p_Error, const QString &p_Text)
{
    if (p_Error)
        *p_Error = p_Text;
}

// Decodes picture bytes within the project reader's bounds, as that reader decodes them; null
// otherwise.
QImage readPastedImage(const QByteArray &p_Bytes, const char *p_Format)
{
    QByteArray bytes = p_Bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, p_Format);
    return readBoundedImage(reader);
}

// Adds the picture unless the document's pictures would then be more than a project is read
// with (it would be gone on the next open); p_NoRoom then says so.
bool addPicture(BrochureScene &p_Scene, const QPixmap &p_Picture, const QByteArray &p_Png,
                QList<QGraphicsItem *> *p_Added, bool *p_NoRoom)
{
    if (!fitsDocumentPictures(p_Scene, p_Picture.size())) {
        *p_NoRoom = true;
        return false;
    }
    PixmapItem *item = p_Scene.addImage(p_Picture);
    item->prepareSourcePng(p_Png);
    p_Added->append(item);
    return true;
}

bool pastePictureBytes(BrochureScene &p_Scene, const QMimeData &p_Data,
                       QList<QGraphicsItem *> *p_Added, bool *p_NoRoom)
{
    static const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);
    if (p_Data.hasFormat(QStringLiteral("image/png"))) {
        const QByteArray png = p_Data.data(QStringLiteral("image/png"));
        const QImage image = readPastedImage(png, "PNG");
        if (!image.isNull()) {
            // Decoded as the project reader decodes a picture's bytes, so the bytes stand for
            // the picture exactly and are saved as they came.
            return addPicture(p_Scene, QPixmap::fromImage(image),
                              png.startsWith(PngSignature) ? png : QByteArray(), p_Added, p_NoRoom);
        }
    }
    if (p_Data.hasFormat(QStringLiteral("image/jpeg"))) {
        const QImage image = readPastedImage(p_Data.data(QStringLiteral("image/jpeg")), "JPEG");
        if (!image.isNull()) {
            return addPicture(p_Scene, QPixmap::fromImage(image), QByteArray(), p_Added, p_NoRoom);
        }
    }
    // The clipboard of another program offers its picture under formats of its own. Qt's own
    // conversion of them to an image (imageData()) reads an SVG with every file it names, so each
    // is read here instead; only a picture handed over as an image, with no such format, is taken
    // as it is.
    bool offersBytes = false;
    const QStringList formats = p_Data.formats();
    for (const QString &format : formats) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        offersBytes = true;
        if (format == QLatin1String("image/png") || format == QLatin1String("image/jpeg"))
            continue;
        const QImage image = readPastedImage(p_Data.data(format), nullptr);
        if (!image.isNull()) {
            return addPicture(p_Scene, QPixmap::fromImage(image), QByteArray(), p_Added, p_NoRoom);
        }
    }
    if (!offersBytes && p_Data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(p_Data.imageData());
        if (!image.isNull() && withinPictureBound(image.width(), image.height())) {
            return addPicture(p_Scene, QPixmap::fromImage(image), QByteArray(), p_Added, p_NoRoom);
        }
    }
    return false;
}

bool pastePictureFiles(BrochureScene &p_Scene, const QMimeData &p_Data,
                       QList<QGraphicsItem *> *p_Added, bool *p_NoRoom)
{
    const QList<QUrl> urls = p_Data.urls();
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // A device, a pipe or a folder could block the reader or never end.
        if (!QFileInfo(path).isFile())
            continue;
        QByteArray png;
        const QPixmap picture = PixmapItem::readPicture(path, &png);
        if (!picture.isNull())
            addPicture(p_Scene, picture, png, p_Added, p_NoRoom);
    }
    return !p_Added->isEmpty();
}

} // namespace

QString itemsMimeType()
{
    return QStringLiteral("application/x-plexafold-items");
}

QMimeData *itemsMimeData(BrochureScene &p_Scene, const QList<QGraphicsItem *> &p_Items)
{
    auto *data = new QMimeData;
    data->setData(itemsMimeType(), p_Scene.itemsToXmlUtf8(p_Items));
    QStringList texts;
    // In stacking order, as the items are written.
    for (const QList<QGraphicsItem *> &face : { p_Scene.m_InsideItems, p_Scene.m_OutsideItems })
        for (QGraphicsItem *item : face)
            if (const DocumentItem *copied = DocumentItem::of(item))
                if (p_Items.contains(item) && copied->clipboardText())
                    texts << *copied->clipboardText();
    if (!texts.isEmpty())
        data->setText(texts.join(QLatin1Char('\n')));
    return data;
}

bool pasteItemsText(BrochureScene &p_Scene, const QByteArray &p_Utf8,
                    QList<QGraphicsItem *> *p_Added, QString *p_Error)
{
    p_Added->clear();
    if (p_Utf8.size() > MaxProjectTextBytes) {
        setError(p_Error, tr("the copied items are too large"));
        return false;
    }
    if (!checkProjectText(QString::fromUtf8(p_Utf8), p_Error))
        return false;
    ProjectReader reader;
    reader.addUtf8(p_Utf8.constData(), p_Utf8.size());
    *p_Added = reader.addItems(p_Scene);
    if (p_Added->isEmpty()) {
        setError(p_Error, tr("the copied data holds no item"));
        return false;
    }
    return true;
}

bool pasteMimeData(BrochureScene &p_Scene, const QMimeData &p_Data, QList<QGraphicsItem *> *p_Added,
                   QString *p_Error)
{
    p_Added->clear();
    if (p_Data.hasFormat(itemsMimeType()))
        return pasteItemsText(p_Scene, p_Data.data(itemsMimeType()), p_Added, p_Error);
    bool noRoom = false;
    if (pastePictureBytes(p_Scene, p_Data, p_Added, &noRoom)
        || pastePictureFiles(p_Scene, p_Data, p_Added, &noRoom))
        return true;
    if (noRoom) {
        setError(p_Error,
                 tr("the brochure's pictures together would be more than the %1 "
                    "megapixels a brochure holds")
                     .arg(MaxDocumentPicturePixels / 1000000));
        return false;
    }
    // Copied files that hold no picture are not pasted as their names either.
    const QList<QUrl> urls = p_Data.urls();
    if (std::any_of(urls.cbegin(), urls.cend(),
                    [](const QUrl &p_Url) { return p_Url.isLocalFile(); })) {
        // A picture beyond the bound a project is read within would be gone on the next open.
        for (const QUrl &url : urls) {
            if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
                continue;
            QImageReader reader(url.toLocalFile());
            const QSize size = declaredImageSize(reader);
            if (!size.isEmpty() && !withinPictureBound(size.width(), size.height())) {
                setError(p_Error,
                         tr("the picture is %1 x %2 pixels; a brochure holds pictures of up to "
                            "%3 megapixels")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(MaxPicturePixels / 1000000));
                return false;
            }
        }
        setError(p_Error, tr("the files named hold no picture that can be read"));
        return false;
    }
    if (p_Data.hasText()) {
        // Control characters XML cannot hold are left out: the project file could not say them,
        // and a text holding one was written as a file that no longer reads.
        QString text = p_Data.text();
        text.remove(QRegularExpression(
            QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f\\x{fffe}\\x{ffff}]")));
        if (text.trimmed().isEmpty()) {
            setError(p_Error, tr("the text is empty"));
            return false;
        }
        if (text.size() > MaxPastedTextCharacters) {
            setError(p_Error, tr("the text is too long for a text block"));
            return false;
        }
        p_Added->append(p_Scene.addText(text));
        return true;
    }
    if (p_Data.hasFormat(QStringLiteral("image/png"))
        || p_Data.hasFormat(QStringLiteral("image/jpeg")) || p_Data.hasImage()) {
        setError(p_Error, tr("the picture cannot be read"));
        return false;
    }
    setError(p_Error, tr("the clipboard holds nothing the editor can paste"));
    return false;
}
