#include "exporter.h"

#include "brochurescene.h"
#include "paper.h"
#include "pdffinisher.h"
#include "pdfpages.h"
#include "pngwriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgGenerator>

#include <cmath>
#include <limits>

namespace {

// 300 dots per inch as image files record it.
constexpr int DotsPerMeter = static_cast<int>(ExportDotsPerInch / 0.0254 + 0.5);

QString tr(const char *p_Text)
{
    return QCoreApplication::translate("Exporter", p_Text);
}

void setError(QString *p_Error, const QString &p_Text)
{
    if (p_Error)
        *p_Error = p_Text;
}

bool checkSize(BrochureScene &p_Scene, QString *p_Error)
{
    if (p_Scene.currentPaper() < 0) {
        setError(p_Error, tr("the sheet has no size: no paper is selected"));
        return false;
    }
    // A paper of no size leaves the scene rectangle to whatever the items happen to cover.
    const QSizeF paper = p_Scene.getPaper(p_Scene.currentPaper())->m_Size;
    if (!(paper.width() >= 1 && paper.height() >= 1) || exportSize(p_Scene).isEmpty()) {
        setError(p_Error, tr("the paper's size cannot be exported"));
        return false;
    }
    return true;
}

// Qt's raster painter works in 16.16 fixed point and cannot draw beyond 32767 pixels a side, and
// a picture above 2 GiB could only be made by taking most of a machine's memory.
bool rasterSizeAllowed(const QSize &p_Size)
{
    return p_Size.width() <= 32767 && p_Size.height() <= 32767
        && qint64(p_Size.width()) * p_Size.height() * 4 <= (qint64(1) << 31);
}

void setRenderHints(QPainter &p_Painter)
{
    // HighQualityAntialiasing is gone from Qt 5.15's API; Antialiasing alone gives the same output.
    // Without LosslessImageRendering Qt's PDF engine stores every opaque picture, and every picture
    // whose alpha is only 0 or 255, as JPEG: a logo's transparent pixels, black under their alpha,
    // then bleed into its edges as dark fringes.
    p_Painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                             | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
}

void render(BrochureScene &p_Scene, QPainter &p_Painter)
{
    setRenderHints(p_Painter);
    // Null rectangles: the whole scene rectangle onto the whole device.
    p_Scene.renderForExport(&p_Painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
}

bool openTarget(QSaveFile &p_File, QString *p_Error)
{
    if (p_File.open(QIODevice::WriteOnly))
        return true;
    setError(p_Error, p_File.errorString());
    return false;
}

bool commitTarget(QSaveFile &p_File, QString *p_Error)
{
    if (p_File.commit())
        return true;
    setError(p_Error, p_File.errorString());
    return false;
}

// A transparent sheet leaves the picture's background transparent; formats without an alpha
// channel would turn it black, and get white paper instead.
bool formatKeepsAlpha(const QString &p_Suffix)
{
    return p_Suffix != QLatin1String("jpg") && p_Suffix != QLatin1String("jpeg")
        && p_Suffix != QLatin1String("bmp") && p_Suffix != QLatin1String("ppm")
        && p_Suffix != QLatin1String("pbm") && p_Suffix != QLatin1String("pgm")
        && p_Suffix != QLatin1String("xbm");
}

QImage onWhite(const QImage &p_Image)
{
    if (!p_Image.hasAlphaChannel())
        return p_Image;
    QImage opaque(p_Image.size(), QImage::Format_RGB32);
    if (opaque.isNull())
        return p_Image;
    opaque.fill(Qt::white);
    opaque.setDotsPerMeterX(p_Image.dotsPerMeterX());
    opaque.setDotsPerMeterY(p_Image.dotsPerMeterY());
    QPainter painter(&opaque);
    painter.drawImage(0, 0, p_Image);
    return opaque;
}

} // namespace

QSize exportSize(const BrochureScene &p_Scene)
{
    // A paper read from a file may have any size, NaN included; those give an empty size rather
    // than an undefined conversion.
    const auto pixels = [](double p_Length) {
        return p_Length >= 1 && p_Length < std::numeric_limits<int>::max()
            ? static_cast<int>(p_Length)
            : 0;
    };
    const QRectF rect = p_Scene.sceneRect();
    return QSize(pixels(rect.width()), pixels(rect.height()));
}

QImage renderImage(BrochureScene &p_Scene)
{
    const QSize size = exportSize(p_Scene);
    if (size.isEmpty() || !rasterSizeAllowed(size))
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(0);
    {
        QPainter painter(&image);
        render(p_Scene, painter);
    }
    // Recorded only now: an image's resolution is also the painter's, and a font given in points
    // would be drawn larger than the text was laid out on screen.
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

QStringList writableImageSuffixes()
{
    QStringList suffixes;
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        suffixes.append(QString::fromLatin1(format).toLower());
    return suffixes;
}

bool exportImage(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    const QString suffix = QFileInfo(p_Path).suffix().toLower();
    if (!writableImageSuffixes().contains(suffix)) {
        setError(p_Error,
                 suffix.isEmpty()
                     ? tr("the file name has no suffix to choose an image format by")
                     : tr("no image format that can be written is called \"%1\"").arg(suffix));
        return false;
    }
    if (!checkSize(p_Scene, p_Error))
        return false;
    QSaveFile file(p_Path);
    if (!openTarget(file, p_Error))
        return false;
    const QImage image = renderImage(p_Scene);
    if (image.isNull()) {
        const QSize size = exportSize(p_Scene);
        setError(p_Error,
                 tr("an image of %1 x %2 pixels is too large to make")
                     .arg(size.width())
                     .arg(size.height()));
        file.cancelWriting();
        return false;
    }
    // Qt's PNG writer codes on one core, trying every filter on every row; a page is coded here on
    // all of them, to the same picture.
    if (suffix == QLatin1String("png") && pngWriterTakes(image)) {
        if (!writePng(image, file)) {
            setError(p_Error,
                     file.error() != QFileDevice::NoError
                         ? file.errorString()
                         : tr("there is not enough memory to write the image"));
            file.cancelWriting();
            return false;
        }
        return commitTarget(file, p_Error);
    }
    QImageWriter writer(&file, suffix.toLatin1());
    // Print shops take JPEG at its best and TIFF compressed; Qt's defaults are quality 75 and
    // uncompressed. A TIFF's compression 1 is LZW, lossless.
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        writer.setQuality(95);
    else if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        writer.setCompression(1);
    if (!writer.write(formatKeepsAlpha(suffix) ? image : onWhite(image))) {
        setError(p_Error, writer.errorString());
        file.cancelWriting();
        return false;
    }
    return commitTarget(file, p_Error);
}

// One rendering pass onto a device that writes into p_File; a device that cannot start drops the
// half-made file.
bool paintScene(BrochureScene &p_Scene, QPaintDevice &p_Device, QSaveFile &p_File,
                const QString &p_StartError, QString *p_Error)
{
    QPainter painter;
    if (!painter.begin(&p_Device)) {
        setError(p_Error, p_StartError);
        p_File.cancelWriting();
        return false;
    }
    render(p_Scene, painter);
    painter.end();
    return true;
}

bool exportPdf(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    if (!checkSize(p_Scene, p_Error))
        return false;
    // The target is opened before anything is drawn, so that a file that cannot be written is
    // reported at once; the finished bytes replace it at the end.
    {
        QSaveFile probe(p_Path);
        if (!openTarget(probe, p_Error))
            return false;
        probe.cancelWriting();
    }
    const QSize size = exportSize(p_Scene);
    const QSizeF points = QSizeF(size) * 72.0 / ExportDotsPerInch;
    QByteArray qtPdf;
    {
        QBuffer buffer(&qtPdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(pdfTitle(p_Scene));
        writer.setCreator(pdfProducer());
        QPainter painter;
        if (!startPdfPage(writer, points) || !painter.begin(&writer)) {
            setError(p_Error, tr("the PDF writer could not start"));
            return false;
        }
        setRenderHints(painter);
        // One scene unit is one device pixel at 300 dots per inch: the page has the paper's
        // physical size, unscaled.
        const QRectF sheet(p_Scene.sceneRect().topLeft(), QSizeF(size));
        p_Scene.renderForExport(&painter, QRectF(QPointF(0, 0), QSizeF(size)), sheet,
                                Qt::IgnoreAspectRatio);
        painter.end();
    }
    PdfFinisher finisher;
    finisher.setTitle(pdfTitle(p_Scene));
    finisher.setProducer(pdfProducer());
    PdfFinisher::PageBoxes boxes;
    boxes.media = pdfPageBox(points, QRectF(QPointF(0, 0), points));
    finisher.setPageBoxes({ boxes });
    return writeFinishedPdf(qtPdf, finisher, p_Path, p_Error);
}

bool exportSvg(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    if (!checkSize(p_Scene, p_Error))
        return false;
    QSaveFile file(p_Path);
    if (!openTarget(file, p_Error))
        return false;
    const QSize size = exportSize(p_Scene);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(p_Scene.sceneRect());
    generator.setTitle(QStringLiteral("Brochure"));
    // The drawing's width and height in millimetres follow from this: at 300 dots per inch the A4
    // paper is 210 mm wide, as it is on paper.
    generator.setResolution(ExportDotsPerInch);
    if (!paintScene(p_Scene, generator, file, tr("the SVG writer could not start"), p_Error))
        return false;
    return commitTarget(file, p_Error);
}

bool exportFile(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    const QString suffix = QFileInfo(p_Path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return exportPdf(p_Scene, p_Path, p_Error);
    if (suffix == QLatin1String("svg"))
        return exportSvg(p_Scene, p_Path, p_Error);
    return exportImage(p_Scene, p_Path, p_Error);
}
