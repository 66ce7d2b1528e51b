#include "printexporter.h"

#include "brochureprinter.h"
#include "brochurescene.h"
#include "exporter.h"
#include "foldgeometry.h"
#include "paper.h"
#include "pdffinisher.h"
#include "pdfpages.h"
#include "pixmapitem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QVector>

#include <cmath>

namespace {

QString tr(const char *p_Text)
{
    return QCoreApplication::translate("PrintExporter", p_Text);
}

// Beyond this the marks would leave the sheet a press feeds.
constexpr double MaxMarkOffsetMm = 30;
// Printer profiles are a few megabytes at most; a larger file is not one.
constexpr qint64 MaxProfileBytes = 64 << 20;

// When the file is made: SOURCE_DATE_EPOCH where a build or a test sets it (the file is then made
// again byte for byte), else now.
QDateTime madeAt()
{
    bool number = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&number);
    return number ? QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC) : QDateTime::currentDateTimeUtc();
}

qreal pixels(double p_Mm)
{
    return p_Mm / 25.4 * ExportDotsPerInch;
}

// One page's layout in scene units (pixels at 300 dots per inch) from the media's top-left corner.
struct PageLayout
{
    QSizeF m_Trim;
    qreal m_Bleed = 0;
    qreal m_Margin = 0; // from the media's edge to the trim
    QRectF media() const
    {
        return QRectF(0, 0, m_Trim.width() + 2 * m_Margin, m_Trim.height() + 2 * m_Margin);
    }
    QRectF trim() const { return QRectF(QPointF(m_Margin, m_Margin), m_Trim); }
    QRectF bleed() const { return trim().adjusted(-m_Bleed, -m_Bleed, m_Bleed, m_Bleed); }
};

QRectF points(const QRectF &p_Pixels)
{
    const qreal scale = 72.0 / ExportDotsPerInch;
    return QRectF(p_Pixels.topLeft() * scale, p_Pixels.size() * scale);
}

// Crop marks continuing the trim's edges and fold marks continuing the folds, each from the
// offset beyond the trim to the media's edge, in the painting's coordinates.
PdfFinisher::PageMarks markLines(const PageLayout &p_Layout, qreal p_Offset,
                                 Qt::Orientation p_Orientation, const std::array<qreal, 2> &p_Folds)
{
    const QRectF trim = p_Layout.trim();
    const qreal start = p_Offset;
    const qreal end = p_Layout.m_Margin;
    QVector<QLineF> lines;
    const auto vertical = [&](qreal p_X) {
        lines << QLineF(p_X, trim.top() - start, p_X, trim.top() - end)
              << QLineF(p_X, trim.bottom() + start, p_X, trim.bottom() + end);
    };
    const auto horizontal = [&](qreal p_Y) {
        lines << QLineF(trim.left() - start, p_Y, trim.left() - end, p_Y)
              << QLineF(trim.right() + start, p_Y, trim.right() + end, p_Y);
    };
    vertical(trim.left());
    vertical(trim.right());
    horizontal(trim.top());
    horizontal(trim.bottom());
    PdfFinisher::PageMarks marks;
    marks.m_Solid = lines;
    // The folds where the editor shows them.
    lines.clear();
    for (const qreal fold : p_Folds) {
        if (p_Orientation == Qt::Vertical)
            horizontal(fold);
        else
            vertical(fold);
    }
    marks.m_Dashed = lines;
    return marks;
}

// The face and its bleed, with the painting's origin at the media's top-left corner; the scene's
// p_Face pixels fill the layout's trim, which may be a standard paper's exact size.
void paintFace(BrochureScene &p_Scene, QPainter &p_Painter, const PageLayout &p_Layout,
               const QSizeF &p_Face)
{
    const QRectF bleed = p_Layout.bleed();
    const QColor colour = p_Scene.getSceneColor();
    // The sheet covers the trim; its colour continues into the bleed.
    if (colour.alpha() != 0)
        p_Painter.fillRect(bleed, colour);
    const qreal scaleX = p_Layout.m_Trim.width() / p_Face.width();
    const qreal scaleY = p_Layout.m_Trim.height() / p_Face.height();
    const QRectF source(QPointF(-p_Layout.m_Bleed / scaleX, -p_Layout.m_Bleed / scaleY),
                        QSizeF(bleed.width() / scaleX, bleed.height() / scaleY));
    p_Scene.renderForPrint(&p_Painter, bleed, source);
}

// Below the face's bottom crop marks' start, from the trim's left edge: what the shop needs to
// know of the sheet without opening the project.
void paintSlug(QPainter &p_Painter, const PageLayout &p_Layout, qreal p_Offset,
               const QString &p_Text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(6.0 / 72 * ExportDotsPerInch)); // 6 pt
    p_Painter.save();
    p_Painter.setFont(font);
    p_Painter.setPen(Qt::black);
    const QRectF trim = p_Layout.trim();
    const QRectF line(trim.left() + pixels(MarkLengthMm + 2), trim.bottom() + p_Offset,
                      trim.width() - 2 * pixels(MarkLengthMm + 2), p_Layout.m_Margin - p_Offset);
    p_Painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, p_Text);
    p_Painter.restore();
}

// The marks in the page's own coordinates, as the finisher takes them.
PdfFinisher::PageMarks onPage(const PdfFinisher::PageMarks &p_Marks, const QTransform &p_Painting,
                              const QSizeF &p_PagePoints)
{
    const qreal scale = 72.0 / ExportDotsPerInch;
    // A point is a box of no size; QSizeF() would be -1 by -1, which moves its top a point up.
    const auto onPagePoint = [&](const QPointF &p_Device) {
        return pdfPageBox(p_PagePoints, QRectF(p_Device * scale, QSizeF(0, 0))).topLeft();
    };
    const auto map = [&](const QVector<QLineF> &p_Lines) {
        QVector<QLineF> mapped;
        for (const QLineF &line : p_Lines) {
            const QLineF device = p_Painting.map(line);
            mapped << QLineF(onPagePoint(device.p1()), onPagePoint(device.p2()));
        }
        return mapped;
    };
    PdfFinisher::PageMarks marks;
    marks.m_Solid = map(p_Marks.m_Solid);
    marks.m_Dashed = map(p_Marks.m_Dashed);
    return marks;
}

} // namespace

void setPrintPictures(BrochureScene &p_Scene, double p_MaxPpi)
{
    for (PixmapItem *item : p_Scene.imageItems()) {
        // Only the part a crop shows: the file carries no pixels nobody sees.
        const QPixmap original = item->shownPart();
        // Not boundingRect(): a selectable picture's has room for the selection frame around it.
        const QSizeF placed(item->pixmap().size());
        if (original.isNull() || placed.isEmpty()) {
            item->setPrintPicture(QPixmap());
            continue;
        }
        const QSizeF most = placed * (p_MaxPpi / ExportDotsPerInch);
        if (original.width() <= most.width() + 0.5 && original.height() <= most.height() + 0.5) {
            item->setPrintPicture(original);
            continue;
        }
        const QSize fewer(qMax(1, qRound(qMin<qreal>(most.width(), original.width()))),
                          qMax(1, qRound(qMin<qreal>(most.height(), original.height()))));
        item->setPrintPicture(
            original.scaled(fewer, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void clearPrintPictures(BrochureScene &p_Scene)
{
    for (PixmapItem *item : p_Scene.imageItems())
        item->setPrintPicture(QPixmap());
}

namespace {

// Without p_Progress, the file is finished where it is drawn.
ExportOutcome printPdf(BrochureScene &p_Scene, const QString &p_Path, const PrintOptions &p_Options,
                       const ExportProgress &p_Progress, QString *p_Error)
{
    const auto fail = [&](const QString &p_Text) {
        if (p_Error)
            *p_Error = p_Text;
        return ExportOutcome::Failed;
    };
    const auto goOn = [&](ExportStage p_Stage, int p_Percent) {
        return !p_Progress || p_Progress(p_Stage, p_Percent);
    };
    if (p_Scene.currentPaper() < 0)
        return fail(tr("the sheet has no size: no paper is selected"));
    const double bleedMm
        = p_Options.m_BleedMm.value_or(p_Scene.bleedMm().value_or(BrochureScene::DefaultBleedMm));
    if (!(bleedMm >= 0 && bleedMm <= BrochureScene::MaxBleedMm))
        return fail(tr("the bleed must be between 0 and %1 mm").arg(BrochureScene::MaxBleedMm));
    if (p_Options.m_JpegQuality < 0 || p_Options.m_JpegQuality > 100)
        return fail(tr("the JPEG quality must be between 1 and 100"));
    if (!(p_Options.m_MaxPpi >= 72))
        return fail(tr("the maximum picture resolution must be at least 72 pixels per inch"));
    const QSizeF paper = p_Scene.getPaper(p_Scene.currentPaper())->m_Size;
    if (!(paper.width() >= 1 && paper.height() >= 1 && paper.width() <= 1e6
          && paper.height() <= 1e6))
        return fail(tr("the paper's size cannot be exported"));
    {
        QSaveFile probe(p_Path);
        if (!probe.open(QIODevice::WriteOnly))
            return fail(probe.errorString());
        probe.cancelWriting();
    }
    if (!goOn(ExportStage::Rendering, 0))
        return ExportOutcome::Stopped;

    const double offsetMm = p_Options.m_MarkOffsetMm.value_or(bleedMm + MarkGapMm);
    if (p_Options.m_Marks && !(offsetMm >= bleedMm && offsetMm <= MaxMarkOffsetMm))
        return fail(tr("the marks must start between the bleed and %1 mm from the trim")
                        .arg(MaxMarkOffsetMm));
    PdfFinisher::PressColour press;
    if (p_Options.m_PdfX) {
        const QString profilePath = p_Options.m_OutputProfile.isEmpty() ? defaultOutputProfile()
                                                                        : p_Options.m_OutputProfile;
        QString reason;
        press.m_OutputProfile = readOutputProfile(profilePath, &reason);
        if (press.m_OutputProfile.isEmpty())
            return fail(reason);
        press.m_NearBlack = p_Options.m_NearBlack;
        press.m_AllCmyk = p_Options.m_AllCmyk;
        for (const CmykSwatch &swatch : p_Scene.palette()) {
            PdfFinisher::CmykSwatch inks;
            inks.m_Rgb = swatch.m_Color.rgb();
            for (size_t i = 0; i < 4; ++i)
                inks.m_Cmyk[i] = swatch.m_Cmyk[i] / 100;
            press.m_Palette.append(inks);
        }
    }

    const SideType shown = p_Scene.isInside() ? Inside : Outside;
    const QSizeF upright(std::trunc(qMin(paper.width(), paper.height())),
                         std::trunc(qMax(paper.width(), paper.height())));
    // The trim in device pixels: a standard paper's exact size, not its whole pixels.
    const QSizeF exact = paperPoints(upright) / 72.0 * ExportDotsPerInch;
    PageLayout layout;
    layout.m_Bleed = pixels(bleedMm);
    layout.m_Margin = p_Options.m_Marks ? pixels(offsetMm + MarkLengthMm) : layout.m_Bleed;
    const Qt::Orientation first = p_Scene.orientation(Outside);
    const auto trimFor = [&](Qt::Orientation p_Orientation) {
        return p_Orientation == Qt::Vertical ? exact : exact.transposed();
    };
    const auto faceFor = [&](Qt::Orientation p_Orientation) {
        return p_Orientation == Qt::Vertical ? upright : upright.transposed();
    };
    QByteArray qtPdf;
    QVector<PdfFinisher::PageBoxes> boxes;
    QVector<PdfFinisher::PageMarks> marks;
    bool painted = true;
    bool stopped = false;
    setPrintPictures(p_Scene, p_Options.m_MaxPpi);
    {
        QBuffer buffer(&qtPdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(pdfTitle(p_Scene));
        writer.setCreator(pdfProducer());
        QPainter painter;
        for (const SideType side : { Outside, Inside }) {
            p_Scene.switchSide(side);
            // Both pages have the outside's orientation, so that they back each other when the
            // sheet turns over; an inside of the other orientation is turned a quarter to the left
            // onto its page.
            const Qt::Orientation own = p_Scene.orientation(side);
            PageLayout page = layout;
            page.m_Trim = trimFor(first);
            const QSizeF pagePoints = points(page.media()).size();
            const bool ok = side == Outside
                ? startPdfPage(writer, pagePoints) && painter.begin(&writer)
                : startPdfPage(writer, pagePoints) && writer.newPage();
            if (!ok) {
                painted = false;
                break;
            }
            if (side == Outside) {
                painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                       | QPainter::SmoothPixmapTransform
                                       | QPainter::LosslessImageRendering);
            }
            painter.save();
            PageLayout drawn = page;
            if (own != first) {
                drawn.m_Trim = trimFor(own);
                painter.translate(0, page.media().height());
                painter.rotate(-90);
            }
            paintFace(p_Scene, painter, drawn, faceFor(own));
            if (p_Options.m_Marks) {
                marks.append(
                    onPage(markLines(drawn, pixels(offsetMm), own,
                                     p_Scene.foldGeometry().folds(drawn.trim(), own, side)),
                           painter.transform(), pagePoints));
            }
            painter.restore();
            if (p_Options.m_Marks && p_Options.m_Slug) {
                const QString fold = p_Scene.foldGeometry().kind() == FoldGeometry::RollFold
                    ? tr("roll fold")
                    : tr("tri-fold in equal thirds");
                paintSlug(painter, page, pixels(offsetMm),
                          tr("%1 - %2 - %3 - %4 - turn on the short edge")
                              .arg(pdfTitle(p_Scene),
                                   side == Outside ? tr("outside") : tr("inside"), fold,
                                   madeAt().date().toString(Qt::ISODate)));
            }
            PdfFinisher::PageBoxes pageBoxes;
            pageBoxes.media = pdfPageBox(pagePoints, points(page.media()));
            pageBoxes.bleed = pdfPageBox(pagePoints, points(page.bleed()));
            pageBoxes.trim = pdfPageBox(pagePoints, points(page.trim()));
            boxes.append(pageBoxes);
            // Each face is one step; the inside is drawn only if the user has not stopped.
            if (!goOn(ExportStage::Rendering, side == Outside ? 50 : 100)) {
                stopped = true;
                break;
            }
        }
        if (painter.isActive())
            painter.end();
    }
    clearPrintPictures(p_Scene);
    p_Scene.switchSide(shown);
    if (stopped)
        return ExportOutcome::Stopped;
    if (!painted)
        return fail(tr("the PDF writer could not start"));
    if (!goOn(ExportStage::Writing, -1))
        return ExportOutcome::Stopped;

    PdfFinisher finisher;
    finisher.setTitle(pdfTitle(p_Scene));
    finisher.setProducer(pdfProducer());
    finisher.setPageBoxes(boxes);
    finisher.setPageMarks(marks);
    if (p_Options.m_PdfX) {
        finisher.setPressColour(press);
        finisher.setModified(madeAt());
    } else {
        finisher.setSrgbOutputIntent(true);
    }
    finisher.setDuplex(duplexFor(p_Scene) == QPrinter::DuplexShortSide
                           ? PdfFinisher::Duplex::FlipShortEdge
                           : PdfFinisher::Duplex::FlipLongEdge);
    finisher.setJpegQuality(p_Options.m_JpegQuality);
    if (p_Progress)
        return writeFinishedPdfInSteps(qtPdf, finisher, p_Path, p_Progress, p_Error);
    return writeFinishedPdf(qtPdf, finisher, p_Path, p_Error) ? ExportOutcome::Written
                                                              : ExportOutcome::Failed;
}

} // namespace

QString defaultOutputProfile()
{
    return QStringLiteral(PLEXAFOLD_DEFAULT_CMYK_PROFILE);
}

QByteArray readOutputProfile(const QString &p_Path, QString *p_Error)
{
    QFile profile(p_Path);
    if (!profile.open(QIODevice::ReadOnly) || profile.size() > MaxProfileBytes) {
        *p_Error = tr("the output profile %1 cannot be read").arg(p_Path);
        return QByteArray();
    }
    const QByteArray bytes = profile.readAll();
    // The header says what the profile is for (ICC.1, 7.2.5 and 7.2.6).
    if (bytes.size() < 128 || bytes.mid(12, 8) != "prtrCMYK") {
        *p_Error = tr("the output profile %1 is not a printer's CMYK profile").arg(p_Path);
        return QByteArray();
    }
    return bytes;
}

bool isOutputProfile(const QString &p_Path, QString *p_Error)
{
    QString reason;
    const bool ok = !readOutputProfile(p_Path, &reason).isEmpty();
    if (!ok && p_Error)
        *p_Error = reason;
    return ok;
}

bool exportPrintPdf(BrochureScene &p_Scene, const QString &p_Path, const PrintOptions &p_Options,
                    QString *p_Error)
{
    return printPdf(p_Scene, p_Path, p_Options, ExportProgress(), p_Error)
        == ExportOutcome::Written;
}

ExportOutcome exportPrintPdfInSteps(BrochureScene &p_Scene, const QString &p_Path,
                                    const PrintOptions &p_Options, const ExportProgress &p_Progress,
                                    QString *p_Error)
{
    Q_ASSERT(p_Progress);
    return printPdf(p_Scene, p_Path, p_Options, p_Progress, p_Error);
}
