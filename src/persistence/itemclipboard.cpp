#include "itemclipboard.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "projectfile.h"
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

// The project reader's bound for one picture (512 MiB as 32-bit pixels): a pasted picture that
// claims more is refused before a pixel is allocated.
constexpr qint64 MaxPastedPicturePixels = qint64(1) << 27;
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

// Decodes picture bytes of the given format within the bound; null otherwise.
QImage readBoundedImage(const QByteArray &p_Bytes, const char *p_Format)
{
    QByteArray bytes = p_Bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, p_Format);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > MaxPastedPicturePixels)
        return QImage();
    return reader.read();
}

PixmapItem *addPicture(BrochureScene &p_Scene, const QPixmap &p_Picture, const QByteArray &p_Png)
{
    PixmapItem *item = p_Scene.addImage(p_Picture);
    item->prepareSourcePng(p_Png);
    return item;
}

bool pastePictureBytes(BrochureScene &p_Scene, const QMimeData &p_Data,
                       QList<QGraphicsItem *> *p_Added)
{
    static const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);
    if (p_Data.hasFormat(QStringLiteral("image/png"))) {
        const QByteArray png = p_Data.data(QStringLiteral("image/png"));
        const QImage image = readBoundedImage(png, "PNG");
        if (!image.isNull()) {
            // Decoded as the project reader decodes a picture's bytes, so the bytes stand for
            // the picture exactly and are saved as they came.
            p_Added->append(addPicture(p_Scene, QPixmap::fromImage(image),
                                       png.startsWith(PngSignature) ? png : QByteArray()));
            return true;
        }
    }
    if (p_Data.hasFormat(QStringLiteral("image/jpeg"))) {
        const QImage image = readBoundedImage(p_Data.data(QStringLiteral("image/jpeg")), "JPEG");
        if (!image.isNull()) {
            p_Added->append(addPicture(p_Scene, QPixmap::fromImage(image), QByteArray()));
            return true;
        }
    }
    if (p_Data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(p_Data.imageData());
        if (!image.isNull()) {
            p_Added->append(addPicture(p_Scene, QPixmap::fromImage(image), QByteArray()));
            return true;
        }
    }
    return false;
}

bool pastePictureFiles(BrochureScene &p_Scene, const QMimeData &p_Data,
                       QList<QGraphicsItem *> *p_Added)
{
    const QList<QUrl> urls = p_Data.urls();
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // A device, a pipe or a folder could block the reader or never end.
        if (!QFileInfo(path).isFile())
            continue;
        QImageReader probe(path);
        const QSize size = probe.size();
        if (!probe.canRead() || size.isEmpty()
            || qint64(size.width()) * size.height() > MaxPastedPicturePixels)
            continue;
        QByteArray png;
        const QPixmap picture = PixmapItem::readPicture(path, &png);
        if (!picture.isNull())
            p_Added->append(addPicture(p_Scene, picture, png));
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
            if (auto *text = dynamic_cast<BrochureTextItem *>(item))
                if (p_Items.contains(item))
                    texts << text->toPlainText();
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
    if (pastePictureBytes(p_Scene, p_Data, p_Added) || pastePictureFiles(p_Scene, p_Data, p_Added))
        return true;
    // Copied files that hold no picture are not pasted as their names either.
    const QList<QUrl> urls = p_Data.urls();
    if (std::any_of(urls.cbegin(), urls.cend(),
                    [](const QUrl &p_Url) { return p_Url.isLocalFile(); })) {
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
