/*
 * Helpers shared by the PDF export: page sizing for QPdfWriter, the title and producer strings,
 * and writing the finished file. paperPoints maps an export size in pixels to points and prefers a
 * standard paper's exact size. startPdfPage rounds that size up to whole points, and pdfPageBox
 * flips top-left boxes against that same rounded height, so both must be given the same p_Points.
 * PdfFinisher turns Qt's bytes into the final file in memory, and replaceTarget then swaps it in
 * through QSaveFile. The stepwise variant runs the finishing on a worker thread while events are
 * processed and progress is reported.
 */
#include "pdfpages.h"

#include "brochurescene.h"
#include "exporter.h"
#include "pdffinisher.h"
#include "waitturningevents.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QtConcurrent>

#include <cmath>
#include <new>

// completeBaseName drops the folder and only the last suffix, so "flyer.v2.ext" gives "flyer.v2".
QString pdfTitle(const BrochureScene &p_Scene)
{
    return p_Scene.m_FileName.isEmpty() ? QStringLiteral("Brochure")
                                        : QFileInfo(p_Scene.m_FileName).completeBaseName();
}

QString pdfProducer()
{
    // The version macro is joined to the literal by the preprocessor, so it must expand to a
    // string literal.
    return QStringLiteral("Plexafold " PLEXAFOLD_VERSION);
}

QSizeF paperPoints(const QSizeF &p_Pixels)
{
    // Short side first, so that a landscape sheet and a portrait sheet match the same standard
    // entry.
    const QSizeF upright(qMin(p_Pixels.width(), p_Pixels.height()),
                         qMax(p_Pixels.width(), p_Pixels.height()));
    const auto wholePixels = [](qreal p_Points) {
        // At 300 dots per inch, A4's 210 mm is 595.2756 points, which is 2480.31 pixels and rounds
        // to 2480; its 297 mm rounds to 3508.
        return static_cast<qreal>(qRound(p_Points / 72.0 * ExportDotsPerInch));
    };
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize::PageSizeId size = static_cast<QPageSize::PageSizeId>(id);
        // Custom has no definition to compare against.
        if (size == QPageSize::Custom)
            continue;
        // In the units the standard defines it in, so that no rounding comes between.
        const QSizeF defined = QPageSize::definitionSize(size);
        const qreal toPoints = QPageSize::definitionUnits(size) == QPageSize::Inch ? 72.0
            : QPageSize::definitionUnits(size) == QPageSize::Millimeter            ? 72.0 / 25.4
                                                                                   : 0.0;
        // Sizes defined in any other unit are not considered.
        if (toPoints == 0.0)
            continue;
        const QSizeF points(qMin(defined.width(), defined.height()) * toPoints,
                            qMax(defined.width(), defined.height()) * toPoints);
        // The first size in enum order that matches wins. The orientation of p_Pixels is restored,
        // so 3508 x 2480 gives 841.89 x 595.28.
        if (wholePixels(points.width()) == upright.width()
            && wholePixels(points.height()) == upright.height())
            return p_Pixels.width() <= p_Pixels.height() ? points : points.transposed();
    }
    // No standard size matched, so the pixels are scaled linearly; 3000 pixels at 300 dpi gives
    // 720 points.
    return p_Pixels * 72.0 / ExportDotsPerInch;
}

bool startPdfPage(QPdfWriter &p_Writer, const QSizeF &p_Points)
{
    p_Writer.setResolution(ExportDotsPerInch);
    // Rounded up so the whole painting fits: A4's 595.28 x 841.89 becomes a 596 x 842 page.
    const QSize whole(static_cast<int>(std::ceil(p_Points.width())),
                      static_cast<int>(std::ceil(p_Points.height())));
    // Because of the short-circuit, the margins are not touched when the page size is refused;
    // either failure returns false.
    return p_Writer.setPageSize(
               QPageSize(whole, QPageSize::Point, QString(), QPageSize::ExactMatch))
        && p_Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

QRectF pdfPageBox(const QSizeF &p_Points, const QRectF &p_Box)
{
    // The height must be the same rounded-up value startPdfPage used. For A4, 842 minus a bottom
    // of 841.89 puts the box at y 0.11 with height 841.89.
    const qreal height = std::ceil(p_Points.height());
    return QRectF(p_Box.left(), height - p_Box.bottom(), p_Box.width(), p_Box.height());
}

namespace {

// The finished file in place of p_Path, which stays as it was when anything fails.
bool replaceTarget(const QByteArray &p_Pdf, const QString &p_Path, QString *p_Error)
{
    // QSaveFile writes to a temporary file and only renames it over p_Path on commit.
    QSaveFile file(p_Path);
    // A short write counts as failure, just like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(p_Pdf) != p_Pdf.size() || !file.commit()) {
        if (p_Error)
            *p_Error = file.errorString();
        // Drops the temporary file so p_Path keeps its old contents.
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

bool writeFinishedPdf(const QByteArray &p_QtPdf, const PdfFinisher &p_Finisher,
                      const QString &p_Path, QString *p_Error)
{
    QByteArray pdf;
    // The target is only touched once finishing has succeeded.
    return p_Finisher.finish(p_QtPdf, &pdf, p_Error) && replaceTarget(pdf, p_Path, p_Error);
}

ExportOutcome writeFinishedPdfInSteps(const QByteArray &p_QtPdf, const PdfFinisher &p_Finisher,
                                      const QString &p_Path, const ExportProgress &p_Progress,
                                      QString *p_Error)
{
    // The worker fills its own result instead of writing into the caller's p_Error.
    struct Finished
    {
        bool m_Ok = false;
        QString m_Error;
    };
    QByteArray pdf;
    // The captured locals are read only after waitTurningEvents has returned the worker's Finished
    // value.
    const auto work = [&p_QtPdf, &p_Finisher, &pdf]() {
        Finished result;
        // An allocation failure on a large document becomes an error message instead of an
        // exception leaving the worker.
        try {
            result.m_Ok = p_Finisher.finish(p_QtPdf, &pdf, &result.m_Error);
        } catch (const std::bad_alloc &) {
            result.m_Error = QCoreApplication::translate(
                "Exporter", "there is not enough memory to write the PDF file");
        }
        return result;
    };
    bool stopped = false;
    const Finished result = waitTurningEvents<Finished>(QtConcurrent::run(work), [&] {
        // Once p_Progress refuses, stopped stays true, and the short-circuit stops further calls
        // to p_Progress.
        stopped = stopped || !p_Progress(ExportStage::Writing, -1);
    });
    // Checked before the result, so even a successful finish is thrown away and the file is left
    // as it was.
    if (stopped)
        return ExportOutcome::Stopped;
    if (!result.m_Ok) {
        if (p_Error)
            *p_Error = result.m_Error;
        return ExportOutcome::Failed;
    }
    if (!replaceTarget(pdf, p_Path, p_Error))
        return ExportOutcome::Failed;
    // The file is already in place, so this call's answer is ignored.
    p_Progress(ExportStage::Writing, 100);
    return ExportOutcome::Written;
}
