#include "exporter.h"

#include "brochurescene.h"
#include "exportformat.h"
#include "exportregistry.h"
#include "paper.h"
#include "pdffinisher.h"
#include "pdfpages.h"
#include "pngwriter.h"
#include "waitturningevents.h"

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
#include <QtConcurrent>

#include <cmath>
#include <limits>
#include <memory>
#include <new>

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
QString notEnoughMemory(const QSize &p_Size)
{
    return tr("there is not enough memory to export at this size (%1 x %2 pixels)")
        .arg(p_Size.width())
        .arg(p_Size.height());
}

bool rasterSizeAllowed(const QSize &p_Size)
{
    return p_Size.width() <= 32767 && p_Size.height() <= 32767
        && qint64(p_Size.width()) * p_Size.height() * 4 <= (qint64(1) << 31);
}

// Why no page image of this size could be made: beyond what can be drawn at all, or more memory
// than the system gives.
QString imageSizeError(const QSize &p_Size)
{
    if (!rasterSizeAllowed(p_Size))
        return tr("an image of %1 x %2 pixels is too large to make")
            .arg(p_Size.width())
            .arg(p_Size.height());
    return notEnoughMemory(p_Size);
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

namespace {

bool imageSuffixWritable(const QString &p_Suffix, QString *p_Error)
{
    if (writableImageSuffixes().contains(p_Suffix))
        return true;
    setError(p_Error,
             p_Suffix.isEmpty()
                 ? tr("the file name has no suffix to choose an image format by")
                 : tr("no image format that can be written is called \"%1\"").arg(p_Suffix));
    return false;
}

// Codes the page into p_File in a format other than the PNG writer's own.
bool writeWithQt(const QImage &p_Image, const QString &p_Suffix, QSaveFile &p_File,
                 QString *p_Error)
{
    QImageWriter writer(&p_File, p_Suffix.toLatin1());
    // Print shops take JPEG at its best and TIFF compressed; Qt's defaults are quality 75 and
    // uncompressed. A TIFF's compression 1 is LZW, lossless.
    if (p_Suffix == QLatin1String("jpg") || p_Suffix == QLatin1String("jpeg"))
        writer.setQuality(95);
    else if (p_Suffix == QLatin1String("tif") || p_Suffix == QLatin1String("tiff"))
        writer.setCompression(1);
    if (writer.write(formatKeepsAlpha(p_Suffix) ? p_Image : onWhite(p_Image)))
        return true;
    setError(p_Error, writer.errorString());
    return false;
}

} // namespace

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

namespace {

// The target is opened before anything is drawn, so that a file that cannot be written is
// reported at once; the finished bytes replace it at the end.
bool probeTarget(const QString &p_Path, QString *p_Error)
{
    QSaveFile probe(p_Path);
    if (!openTarget(probe, p_Error))
        return false;
    probe.cancelWriting();
    return true;
}

// The page as Qt's PDF engine writes it, of p_Points in size.
bool drawPdfPage(BrochureScene &p_Scene, QByteArray *p_QtPdf, QSizeF *p_Points, QString *p_Error)
{
    const QSize size = exportSize(p_Scene);
    const QSizeF points = paperPoints(QSizeF(size));
    *p_Points = points;
    QByteArray &qtPdf = *p_QtPdf;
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
        // One scene unit is about one device pixel at 300 dots per inch: the page has the
        // paper's physical size, a standard paper's to the hundredth of a point.
        const QRectF sheet(p_Scene.sceneRect().topLeft(), QSizeF(size));
        p_Scene.renderForExport(&painter, QRectF(QPointF(0, 0), points / 72.0 * ExportDotsPerInch),
                                sheet, Qt::IgnoreAspectRatio);
        painter.end();
    }
    return true;
}

PdfFinisher pageFinisher(BrochureScene &p_Scene, const QSizeF &p_Points)
{
    PdfFinisher finisher;
    finisher.setTitle(pdfTitle(p_Scene));
    finisher.setProducer(pdfProducer());
    PdfFinisher::PageBoxes boxes;
    boxes.media = pdfPageBox(p_Points, QRectF(QPointF(0, 0), p_Points));
    boxes.trim = boxes.media;
    finisher.setPageBoxes({ boxes });
    return finisher;
}

} // namespace

namespace {

// The drawing into an open p_File, not yet committed; a writer that cannot start drops it.
bool drawSvg(BrochureScene &p_Scene, QSaveFile &p_File, QString *p_Error)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&p_File);
    generator.setSize(exportSize(p_Scene));
    generator.setViewBox(p_Scene.sceneRect());
    generator.setTitle(QStringLiteral("Brochure"));
    // The drawing's width and height in millimetres follow from this: at 300 dots per inch the A4
    // paper is 210 mm wide, as it is on paper.
    generator.setResolution(ExportDotsPerInch);
    return paintScene(p_Scene, generator, p_File, tr("the SVG writer could not start"), p_Error);
}

} // namespace

namespace {

// The rows of a page painted in one step of the GUI thread: few enough that the window never
// waits long for a step (bench_longexport: at most 100 ms), enough that the steps' set-up costs
// little. Four megapixels are 16 MiB of page.
constexpr qint64 BandPixels = 4 * 1024 * 1024;

// How often the window hears how a worker is getting on.
// Paints rows p_Top to p_Top + p_Rows of the page in place. Every band is drawn with the transform
// of one pass over the whole page, clipped to its rows, so that the bands join without a seam and
// the page is the one renderImage() paints.
void paintBand(BrochureScene &p_Scene, QImage &p_Page, int p_Top, int p_Rows)
{
    QImage band(p_Page.bits() + qint64(p_Top) * p_Page.bytesPerLine(), p_Page.width(), p_Rows,
                p_Page.bytesPerLine(), p_Page.format());
    band.fill(0);
    QPainter painter(&band);
    setRenderHints(painter);
    painter.translate(0, -p_Top);
    painter.setClipRect(QRect(0, p_Top, p_Page.width(), p_Rows));
    p_Scene.renderForExport(&painter, QRectF(QPointF(0, 0), QSizeF(p_Page.size())), QRectF(),
                            Qt::KeepAspectRatio);
}

struct WorkResult
{
    bool m_Ok = false;
    QString m_Error;
};

ExportOutcome failed(QString *p_Error, const QString &p_Text)
{
    setError(p_Error, p_Text);
    return ExportOutcome::Failed;
}

// Tells p_Progress, when there is one; false when it asks for a stop.
bool tell(const ExportProgress &p_Progress, ExportStage p_Stage, int p_Percent)
{
    return !p_Progress || p_Progress(p_Stage, p_Percent);
}

ExportOutcome imageInSteps(BrochureScene &p_Scene, const QString &p_Path,
                           const ExportProgress &p_Progress, QString *p_Error)
{
    const QString suffix = QFileInfo(p_Path).suffix().toLower();
    if (!imageSuffixWritable(suffix, p_Error) || !checkSize(p_Scene, p_Error))
        return ExportOutcome::Failed;
    QSaveFile file(p_Path);
    if (!openTarget(file, p_Error))
        return ExportOutcome::Failed;
    const QSize size = exportSize(p_Scene);
    QImage page;
    if (rasterSizeAllowed(size))
        page = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (page.isNull()) {
        file.cancelWriting();
        return failed(p_Error, imageSizeError(size));
    }

    // Painting: one band per turn of the event loop, or the whole page at once when nobody waits
    // for steps.
    bool stopped = !tell(p_Progress, ExportStage::Rendering, 0);
    if (!stopped && !p_Progress) {
        paintBand(p_Scene, page, 0, size.height());
    } else if (!stopped) {
        const int bandRows
            = static_cast<int>(qBound<qint64>(1, BandPixels / size.width(), size.height()));
        QEventLoop loop;
        int top = 0;
        std::function<void()> step = [&] {
            const int rows = qMin(bandRows, size.height() - top);
            paintBand(p_Scene, page, top, rows);
            top += rows;
            if (!p_Progress(ExportStage::Rendering, int(qint64(top) * 100 / size.height())))
                stopped = true;
            // Scheduled only now: a progress dialog that runs the event loop must not start the
            // next band inside this one.
            if (stopped || top == size.height())
                loop.quit();
            else
                QTimer::singleShot(0, &loop, step);
        };
        QTimer::singleShot(0, &loop, step);
        loop.exec();
    }
    if (stopped) {
        file.cancelWriting();
        return ExportOutcome::Stopped;
    }
    // Recorded only now: an image's resolution is also the painter's, and a font given in points
    // would be drawn larger than the text was laid out on screen.
    page.setDotsPerMeterX(DotsPerMeter);
    page.setDotsPerMeterY(DotsPerMeter);

    // Coding and writing on a worker, or right here in one pass; the page and the file are the
    // worker's until it is done.
    const bool ownPng = suffix == QLatin1String("png") && pngWriterTakes(page);
    PngProgress png;
    // The page goes with the work: its last reference, and so the freeing of hundreds of megabytes,
    // is the worker's.
    auto work = [page = std::move(page), &file, &png, &suffix, ownPng]() {
        WorkResult result;
        try {
            if (ownPng) {
                result.m_Ok = writePng(page, file, &png);
                if (!result.m_Ok)
                    result.m_Error = file.error() != QFileDevice::NoError
                        ? file.errorString()
                        : tr("there is not enough memory to write the image");
            } else {
                result.m_Ok = writeWithQt(page, suffix, file, &result.m_Error);
            }
        } catch (const std::bad_alloc &) {
            result.m_Ok = false;
            result.m_Error = tr("there is not enough memory to write the image");
        }
        return result;
    };
    if (!tell(p_Progress, ownPng ? ExportStage::Encoding : ExportStage::Writing, ownPng ? 0 : -1)) {
        file.cancelWriting();
        return ExportOutcome::Stopped;
    }
    const WorkResult result = !p_Progress
        ? work()
        : waitTurningEvents<WorkResult>(QtConcurrent::run(std::move(work)), [&] {
              const int bands = png.m_Bands;
              const int done = png.m_BandsDone;
              const bool coded = ownPng && bands > 0 && done == bands;
              const int percent = ownPng && bands > 0 ? done * 100 / bands : -1;
              if (!p_Progress(coded || !ownPng ? ExportStage::Writing : ExportStage::Encoding,
                              coded ? -1 : percent))
                  png.m_Stop = true;
          });
    if (png.m_Stop) {
        file.cancelWriting();
        return ExportOutcome::Stopped;
    }
    if (!result.m_Ok) {
        file.cancelWriting();
        return failed(p_Error, result.m_Error);
    }
    tell(p_Progress, ExportStage::Writing, 100);
    return commitTarget(file, p_Error) ? ExportOutcome::Written : ExportOutcome::Failed;
}

ExportOutcome pdfInSteps(BrochureScene &p_Scene, const QString &p_Path,
                         const ExportProgress &p_Progress, QString *p_Error)
{
    if (!checkSize(p_Scene, p_Error) || !probeTarget(p_Path, p_Error))
        return ExportOutcome::Failed;
    // A vector page is drawn in one pass; only finishing it, where qpdf rewrites every picture
    // stream, goes to a worker.
    if (!tell(p_Progress, ExportStage::Rendering, -1))
        return ExportOutcome::Stopped;
    QByteArray qtPdf;
    QSizeF points;
    if (!drawPdfPage(p_Scene, &qtPdf, &points, p_Error))
        return ExportOutcome::Failed;
    if (!p_Progress)
        return writeFinishedPdf(qtPdf, pageFinisher(p_Scene, points), p_Path, p_Error)
            ? ExportOutcome::Written
            : ExportOutcome::Failed;
    if (!p_Progress(ExportStage::Writing, -1))
        return ExportOutcome::Stopped;
    return writeFinishedPdfInSteps(qtPdf, pageFinisher(p_Scene, points), p_Path, p_Progress,
                                   p_Error);
}

ExportOutcome svgInSteps(BrochureScene &p_Scene, const QString &p_Path,
                         const ExportProgress &p_Progress, QString *p_Error)
{
    if (!checkSize(p_Scene, p_Error))
        return ExportOutcome::Failed;
    if (!tell(p_Progress, ExportStage::Rendering, -1))
        return ExportOutcome::Stopped;
    QSaveFile file(p_Path);
    if (!openTarget(file, p_Error) || !drawSvg(p_Scene, file, p_Error))
        return ExportOutcome::Failed;
    if (!tell(p_Progress, ExportStage::Writing, -1)) {
        file.cancelWriting();
        return ExportOutcome::Stopped;
    }
    return commitTarget(file, p_Error) ? ExportOutcome::Written : ExportOutcome::Failed;
}

// An allocation that fails on the GUI thread ends here rather than in the event loop; what was
// allocated is freed on the way, the temporary file with it.
template <typename Write>
ExportOutcome guarded(BrochureScene &p_Scene, QString *p_Error, const Write &p_Write)
{
    try {
        return p_Write();
    } catch (const std::bad_alloc &) {
        return failed(p_Error, notEnoughMemory(exportSize(p_Scene)));
    }
}

// The formats' texts are the window's: its dialogs show them, and they keep its translations.
QString windowText(const char *p_Text)
{
    return QCoreApplication::translate("MainWindow", p_Text);
}

QString emptyImageQuestion()
{
    return windowText(QT_TRANSLATE_NOOP("MainWindow",
                                        "Brochure does not contains any visible elements!\r\nDo "
                                        "you want to save empty image?"));
}

// The raster formats offered, in the order the save dialog lists them; of these, only those that
// Qt can write on this machine are offered anywhere.
const char *const OfferedImageSuffixes[]
    = { "png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff", "mng" };

class ImageExport : public ExportFormat
{
public:
    QString id() const override { return QStringLiteral("image"); }
    QStringList suffixes() const override
    {
        const QStringList writable = writableImageSuffixes();
        QStringList offered;
        for (const char *suffix : OfferedImageSuffixes) {
            if (writable.contains(QLatin1String(suffix)))
                offered.append(QLatin1String(suffix));
        }
        return offered;
    }
    QString filter() const override
    {
        QStringList patterns;
        for (const QString &suffix : suffixes())
            patterns.append(QStringLiteral("*.") + suffix);
        return windowText(QT_TRANSLATE_NOOP("MainWindow", "Images (%1);;All files (*.*)"))
            .arg(patterns.join(QLatin1Char(' ')));
    }
    QString label() const override
    {
        return windowText(QT_TRANSLATE_NOOP("MainWindow", "Save image"));
    }
    QString emptyTitle() const override
    {
        return windowText(QT_TRANSLATE_NOOP("MainWindow", "Empty image"));
    }
    QString emptyQuestion() const override { return emptyImageQuestion(); }
    ExportOutcome write(BrochureScene &p_Scene, const QString &p_Path,
                        const ExportProgress &p_Progress, QString *p_Error) const override
    {
        return guarded(p_Scene, p_Error,
                       [&] { return imageInSteps(p_Scene, p_Path, p_Progress, p_Error); });
    }
};

class PdfExport : public ExportFormat
{
public:
    QString id() const override { return QStringLiteral("pdf"); }
    QStringList suffixes() const override { return { QStringLiteral("pdf") }; }
    QString filter() const override
    {
        return windowText(QT_TRANSLATE_NOOP("MainWindow", "PDF Files (*.pdf);;All files (*.*)"));
    }
    QString label() const override
    {
        return windowText(QT_TRANSLATE_NOOP("MainWindow", "Save to PDF"));
    }
    ExportOutcome write(BrochureScene &p_Scene, const QString &p_Path,
                        const ExportProgress &p_Progress, QString *p_Error) const override
    {
        return guarded(p_Scene, p_Error,
                       [&] { return pdfInSteps(p_Scene, p_Path, p_Progress, p_Error); });
    }
};

class SvgExport : public ExportFormat
{
public:
    QString id() const override { return QStringLiteral("svg"); }
    QStringList suffixes() const override { return { QStringLiteral("svg") }; }
    QString filter() const override
    {
        return windowText(QT_TRANSLATE_NOOP("MainWindow", "SVG Files (*.svg);;All files (*.*)"));
    }
    QString label() const override
    {
        return windowText(QT_TRANSLATE_NOOP("MainWindow", "Save to SVG"));
    }
    QString emptyTitle() const override
    {
        return windowText(QT_TRANSLATE_NOOP("MainWindow", "Empty image"));
    }
    QString emptyQuestion() const override { return emptyImageQuestion(); }
    ExportOutcome write(BrochureScene &p_Scene, const QString &p_Path,
                        const ExportProgress &p_Progress, QString *p_Error) const override
    {
        return guarded(p_Scene, p_Error,
                       [&] { return svgInSteps(p_Scene, p_Path, p_Progress, p_Error); });
    }
};

ExportOutcome writeAs(const QString &p_Id, BrochureScene &p_Scene, const QString &p_Path,
                      const ExportProgress &p_Progress, QString *p_Error)
{
    return ExportRegistry::format(p_Id)->write(p_Scene, p_Path, p_Progress, p_Error);
}

} // namespace

std::unique_ptr<ExportFormat> makeImageExport()
{
    return std::make_unique<ImageExport>();
}

std::unique_ptr<ExportFormat> makePdfExport()
{
    return std::make_unique<PdfExport>();
}

std::unique_ptr<ExportFormat> makeSvgExport()
{
    return std::make_unique<SvgExport>();
}

QString ExportFormat::emptyTitle() const
{
    return windowText(QT_TRANSLATE_NOOP("MainWindow", "Empty file"));
}

QString ExportFormat::emptyQuestion() const
{
    return windowText(QT_TRANSLATE_NOOP("MainWindow",
                                        "Brochure does not contains any visible elements!\r\nDo "
                                        "you want to save empty file?"));
}

bool exportImage(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    return writeAs(QStringLiteral("image"), p_Scene, p_Path, ExportProgress(), p_Error)
        == ExportOutcome::Written;
}

bool exportPdf(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    return writeAs(QStringLiteral("pdf"), p_Scene, p_Path, ExportProgress(), p_Error)
        == ExportOutcome::Written;
}

bool exportSvg(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    return writeAs(QStringLiteral("svg"), p_Scene, p_Path, ExportProgress(), p_Error)
        == ExportOutcome::Written;
}

bool exportFile(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    // A suffix no format claims goes to the raster writer, which says why it cannot be written.
    const ExportFormat *format = ExportRegistry::formatForFile(p_Path);
    if (!format)
        format = ExportRegistry::format(QStringLiteral("image"));
    return format->write(p_Scene, p_Path, ExportProgress(), p_Error) == ExportOutcome::Written;
}

ExportOutcome exportInSteps(ExportKind p_Kind, BrochureScene &p_Scene, const QString &p_Path,
                            const ExportProgress &p_Progress, QString *p_Error)
{
    switch (p_Kind) {
    case ExportKind::Pdf:
        return writeAs(QStringLiteral("pdf"), p_Scene, p_Path, p_Progress, p_Error);
    case ExportKind::Svg:
        return writeAs(QStringLiteral("svg"), p_Scene, p_Path, p_Progress, p_Error);
    case ExportKind::Image:
        break;
    }
    return writeAs(QStringLiteral("image"), p_Scene, p_Path, p_Progress, p_Error);
}
