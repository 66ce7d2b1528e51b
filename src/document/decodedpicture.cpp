/*
 * Turns encoded pictures into images without decoding more pixels than the limits allow: the
 * declared size is checked against the bound or a PictureBudget first, and a picture too large to
 * read whole can be read as a reduced copy. SVGs always go through SvgPicture, because asking Qt's
 * reader for their size would already read the files they name. PNG bytes are first given to
 * decodePngQuickly and only fall back to QImageReader when that does not decode them. Running out
 * of memory is reported as a flag beside a null image rather than as an exception.
 */
#include "decodedpicture.h"

#include "picturebudget.h"
#include "pngdecoder.h"
#include "projectlimits.h"
#include "svgpicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cmath>
#include <limits>
#include <new>

// Advises only the whole 2 MiB pages inside the buffer: begin rounds up and end rounds down. Data
// at 0x1F0000 of size 0x500000 gives begin 0x200000 and end 0x600000, so 4 MiB are advised.
// Elsewhere this does nothing.
void preferLargePages(void *p_Data, qint64 p_Size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr Large = 2 * 1024 * 1024;
    const quintptr begin = (reinterpret_cast<quintptr>(p_Data) + Large - 1) & ~(Large - 1);
    const quintptr end = (reinterpret_cast<quintptr>(p_Data) + quintptr(p_Size)) & ~(Large - 1);
    // A buffer that spans no aligned large page gives end <= begin, and nothing is advised.
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(p_Data)
    Q_UNUSED(p_Size)
#endif
}

QImage readBoundedImage(QImageReader &p_Reader, bool *p_OutOfMemory)
{
    // Asking Qt's SVG reader for the size would already read every file the SVG names.
    if (SvgPicture::isSvgFormat(p_Reader.format()))
        return SvgPicture(p_Reader.device()).render(p_OutOfMemory);
    // An empty or oversized declared size returns a null image before any pixels are allocated.
    const QSize size = p_Reader.size();
    if (size.isEmpty() || !withinPictureBound(size.width(), size.height()))
        return QImage();
    // Qt's PNG reader decodes into an image of the size and format it would make itself, writing
    // every row, so the image can be made here first, with its memory advised.
    QImage image;
    const QImage::Format format = p_Reader.imageFormat();
    // The image is made here only when its format is one the PNG reader would make; for any other
    // format, read() allocates the image itself.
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

// Takes the declared pixels from p_Budget before decoding, so a refused take costs no decoding. An
// empty declared size takes nothing and leaves the bound to the overload above.
QImage readBoundedImage(QImageReader &p_Reader, PictureBudget &p_Budget)
{
    if (SvgPicture::isSvgFormat(p_Reader.format())) {
        const SvgPicture svg(p_Reader.device());
        const QSize size = svg.size();
        if (!size.isEmpty() && !p_Budget.take(size.width(), size.height()))
            return QImage();
        return svg.render();
    }
    const QSize size = p_Reader.size();
    if (!size.isEmpty() && !p_Budget.take(size.width(), size.height()))
        return QImage();
    return readBoundedImage(p_Reader);
}

namespace {

// Whether the reader decodes a picture at a reduced size without its full size first. Qt's PNG
// and most other readers take a scaled size too, but decode the whole picture and rescale it.
bool decodesReduced(QImageReader &p_Reader)
{
    const QByteArray format = p_Reader.format().toLower();
    return (format == "jpeg" || format == "jpg")
        && p_Reader.supportsOption(QImageIOHandler::ScaledSize);
}

} // namespace

// For an SVG the device is put back where it was, so the reader can still read the picture
// afterwards. An invalid size comes back as an empty QSize.
QSize declaredImageSize(QImageReader &p_Reader)
{
    if (SvgPicture::isSvgFormat(p_Reader.format())) {
        QIODevice *device = p_Reader.device();
        if (!device)
            return QSize();
        const qint64 at = device->pos();
        const QSize size = SvgPicture(device).size();
        device->seek(at);
        return size;
    }
    const QSize size = p_Reader.size();
    return size.isValid() ? size : QSize();
}

// True when the size is known and either the picture renders or decodes at the reduced size
// directly, or the whole picture is at most twice MaxPicturePixels, so decoding it whole before
// scaling stays bounded.
bool canReadReduced(QImageReader &p_Reader)
{
    const QSize declared = declaredImageSize(p_Reader);
    if (declared.isEmpty())
        return false;
    if (SvgPicture::isSvgFormat(p_Reader.format()) || decodesReduced(p_Reader))
        return true;
    return double(declared.width()) * declared.height() <= 2.0 * double(MaxPicturePixels);
}

// Scales both sides by one factor so the picture holds about a quarter of MaxPicturePixels,
// keeping its aspect. With a target of 1,000,000 pixels, 4000×4000 gives a factor of 0.25 and so
// 1000×1000. Each side is at least 1.
QSize reducedPictureSize(const QSize &p_Declared)
{
    if (p_Declared.isEmpty())
        return QSize();
    const double pixels = double(p_Declared.width()) * p_Declared.height();
    const double target = double(MaxPicturePixels) / 4;
    if (pixels <= target)
        return p_Declared;
    const double factor = std::sqrt(target / pixels);
    return QSize(qMax(1, int(p_Declared.width() * factor)),
                 qMax(1, int(p_Declared.height() * factor)));
}

QImage readReducedImage(QImageReader &p_Reader)
{
    if (!canReadReduced(p_Reader))
        return QImage();
    const QSize declared = declaredImageSize(p_Reader);
    const QSize size = reducedPictureSize(declared);
    // A std::bad_alloc while decoding gives a null image; unlike decodePng, no out-of-memory flag
    // is set.
    try {
        if (SvgPicture::isSvgFormat(p_Reader.format()))
            return SvgPicture(p_Reader.device()).render(size);
        if (decodesReduced(p_Reader)) {
            p_Reader.setScaledSize(size);
            return p_Reader.read();
        }
        const QImage whole = p_Reader.read();
        return whole.isNull() ? whole
                              : whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } catch (const std::bad_alloc &) {
        return QImage();
    }
}

// The width and height are the big-endian words at bytes 16 and 20, inside the IHDR chunk that
// follows the eight-byte signature. A side beyond int's range makes both sides int's maximum, so
// bound checks refuse it instead of reading a wrapped value.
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
            // When the quick decoder handles the bytes, its image and memory flag are final, and
            // QImageReader is not used.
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
