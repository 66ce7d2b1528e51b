#include "exporter.h"

#include "brochurescene.h"
#include "paper.h"
#include "pngwriter.h"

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

void render(BrochureScene &p_Scene, QPainter &p_Painter)
{
    // HighQualityAntialiasing is gone from Qt 5.15's API; Antialiasing alone gives the same output.
    p_Painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                             | QPainter::SmoothPixmapTransform);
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
    if (!writer.write(image)) {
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
    QSaveFile file(p_Path);
    if (!openTarget(file, p_Error))
        return false;
    {
        const QSize size = exportSize(p_Scene);
        QPdfWriter writer(&file);
        writer.setResolution(ExportDotsPerInch);
        // In inches, so the page has the paper's physical size and one scene unit is one device
        // pixel at 300 dots per inch.
        writer.setPageSize(QPageSize(QSizeF(size.width(), size.height()) / ExportDotsPerInch,
                                     QPageSize::Inch, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!paintScene(p_Scene, writer, file, tr("the PDF writer could not start"), p_Error))
            return false;
    }
    return commitTarget(file, p_Error);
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
