#include "pdfpages.h"

#include "brochurescene.h"
#include "exporter.h"
#include "pdffinisher.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

QString pdfTitle(const BrochureScene &p_Scene)
{
    return p_Scene.m_FileName.isEmpty() ? QStringLiteral("Brochure")
                                        : QFileInfo(p_Scene.m_FileName).completeBaseName();
}

QString pdfProducer()
{
    return QStringLiteral("Plexafold " PLEXAFOLD_VERSION);
}

bool startPdfPage(QPdfWriter &p_Writer, const QSizeF &p_Points)
{
    p_Writer.setResolution(ExportDotsPerInch);
    const QSize whole(static_cast<int>(std::ceil(p_Points.width())),
                      static_cast<int>(std::ceil(p_Points.height())));
    return p_Writer.setPageSize(
               QPageSize(whole, QPageSize::Point, QString(), QPageSize::ExactMatch))
        && p_Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

QRectF pdfPageBox(const QSizeF &p_Points, const QRectF &p_Box)
{
    const qreal height = std::ceil(p_Points.height());
    return QRectF(p_Box.left(), height - p_Box.bottom(), p_Box.width(), p_Box.height());
}

bool writeFinishedPdf(const QByteArray &p_QtPdf, const PdfFinisher &p_Finisher,
                      const QString &p_Path, QString *p_Error)
{
    QByteArray pdf;
    if (!p_Finisher.finish(p_QtPdf, &pdf, p_Error))
        return false;
    QSaveFile file(p_Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        if (p_Error)
            *p_Error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
