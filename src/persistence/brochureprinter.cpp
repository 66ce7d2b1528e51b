#include "brochureprinter.h"

#include "brochurescene.h"
#include "exporter.h"
#include "paper.h"
#include "printexporter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace {

QSizeF uprightPaper(BrochureScene &p_Scene)
{
    const QSizeF paper = p_Scene.getPaper(p_Scene.currentPaper())->m_Size;
    return QSizeF(std::trunc(qMin(paper.width(), paper.height())),
                  std::trunc(qMax(paper.width(), paper.height())));
}

} // namespace

QPrinter::DuplexMode duplexFor(const BrochureScene &p_Scene)
{
    // The folds run along the short edge in either orientation, and the inside is the outside
    // mirrored across them: left to right for landscape faces, top to bottom for portrait ones.
    Q_UNUSED(p_Scene)
    return QPrinter::DuplexShortSide;
}

void presetPrinter(BrochureScene &p_Scene, QPrinter &p_Printer)
{
    if (p_Scene.currentPaper() < 0)
        return;
    const QSizeF upright = uprightPaper(p_Scene) / ExportDotsPerInch * 25.4;
    const bool portrait = p_Scene.orientation(Outside) == Qt::Vertical;
    p_Printer.setPageLayout(QPageLayout(QPageSize(upright, QPageSize::Millimeter),
                                        portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                        QMarginsF(0, 0, 0, 0)));
    p_Printer.setFullPage(true);
    // Kept by printers that print on both sides; a PDF file has no such setting.
    p_Printer.setDuplex(duplexFor(p_Scene));
    p_Printer.setDocName(p_Scene.m_FileName.isEmpty()
                             ? QStringLiteral("Brochure")
                             : QFileInfo(p_Scene.m_FileName).completeBaseName());
}

bool printBrochure(BrochureScene &p_Scene, QPrinter &p_Printer, QString *p_Error,
                   const PrintProgress &p_Progress)
{
    if (p_Scene.currentPaper() < 0) {
        if (p_Error)
            *p_Error = QCoreApplication::translate("BrochurePrinter",
                                                   "the sheet has no size: no paper is selected");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&p_Printer)) {
        if (p_Error)
            *p_Error
                = QCoreApplication::translate("BrochurePrinter", "the printer could not start");
        return false;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    const SideType shown = p_Scene.isInside() ? Inside : Outside;
    setPrintPictures(p_Scene, 450);
    const QSizeF upright = uprightPaper(p_Scene);
    const auto goOn = [&](int p_Page) { return !p_Progress || p_Progress(p_Page, 2); };
    bool stopped = false;
    for (const SideType side : { Outside, Inside }) {
        if (!goOn(side == Outside ? 0 : 1)) {
            stopped = true;
            break;
        }
        if (side == Inside)
            p_Printer.newPage();
        p_Scene.switchSide(side);
        const QSizeF face
            = p_Scene.orientation(side) == Qt::Vertical ? upright : upright.transposed();
        const QRectF page = p_Printer.pageLayout().fullRectPixels(p_Printer.resolution());
        painter.save();
        // A face of the other orientation than the page is turned a quarter to the left.
        const bool turn = (face.width() > face.height()) != (page.width() > page.height());
        const QSizeF fitted = turn ? face.transposed() : face;
        const qreal scale = qMin(page.width() / fitted.width(), page.height() / fitted.height());
        painter.translate(page.center());
        painter.scale(scale, scale);
        if (turn)
            painter.rotate(-90);
        const QRectF target(QPointF(-face.width() / 2, -face.height() / 2), face);
        p_Scene.renderForPrint(&painter, target, QRectF(QPointF(0, 0), face));
        painter.restore();
    }
    stopped = stopped || !goOn(2);
    // Asks the printer to drop the job; what it already took, it may still print.
    if (stopped)
        p_Printer.abort();
    painter.end();
    clearPrintPictures(p_Scene);
    p_Scene.switchSide(shown);
    if (stopped && p_Error)
        p_Error->clear();
    return !stopped;
}
