#include "decodedpicture.h"

#include "picturebudget.h"
#include "pngdecoder.h"
#include "projectlimits.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <limits>
#include <new>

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

QImage readBoundedImage(QImageReader &p_Reader, bool *p_OutOfMemory)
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
        if (image.isNull()) {
            if (p_OutOfMemory)
                *p_OutOfMemory = true;
            return image;
        }
        preferLargePages(image.bits(), image.sizeInBytes());
    }
    // As QImageReader::read(): a failed read may have left something behind, which is not shown.
    return p_Reader.read(&image) ? image : QImage();
}

QImage readBoundedImage(QImageReader &p_Reader, PictureBudget &p_Budget)
{
    const QSize size = p_Reader.size();
    if (!size.isEmpty() && !p_Budget.take(size.width(), size.height()))
        return QImage();
    return readBoundedImage(p_Reader);
}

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

DecodedPicture decodePng(const QByteArray &p_Png)
{
    DecodedPicture picture;
    picture.m_Png = p_Png;
    if (!p_Png.isEmpty()) {
        QBuffer buffer(&picture.m_Png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "PNG");
        // On a worker an exception would only come back as an unnamed one: it is said here.
        try {
            const PngDecoding quick = decodePngQuickly(p_Png);
            if (quick.m_Decoded) {
                picture.m_Image = quick.m_Image;
                picture.m_OutOfMemory = quick.m_OutOfMemory;
                return picture;
            }
            picture.m_Image = readBoundedImage(reader, &picture.m_OutOfMemory);
        } catch (const std::bad_alloc &) {
            picture.m_Image = QImage();
            picture.m_OutOfMemory = true;
        }
    }
    return picture;
}
