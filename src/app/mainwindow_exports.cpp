// Exports of the face shown: raster image, PDF and SVG.
#include "mainwindow.h"

#include "brochurescene.h"
#include "exporter.h"
#include "ribbonfilemenu.h"

#include <QDir>
#include <QStatusBar>
#include <QStringList>

namespace {
// Only the suffixes this machine can write are offered: a suffix the user picks from the filter
// should not end in a failure.
QString imageFilter()
{
    const QStringList offered
        = { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
            QStringLiteral("gif"), QStringLiteral("tif"), QStringLiteral("tiff"),
            QStringLiteral("mng") };
    const QStringList writable = writableImageSuffixes();
    QStringList patterns;
    for (const QString &suffix : offered) {
        if (writable.contains(suffix))
            patterns.append(QStringLiteral("*.") + suffix);
    }
    return MainWindow::tr("Images (%1);;All files (*.*)").arg(patterns.join(QLatin1Char(' ')));
}
}

void MainWindow::exportShownFace(const QString &p_EmptyTitle, const QString &p_EmptyText,
                                 const QString &p_Title, const QString &p_DefaultName,
                                 const QString &p_Filter, ExportKind p_Kind)
{
    m_FileMenu->hide();
    if (m_Scene->hasNoVisibleItems()
        && m_Prompts.question(this, p_EmptyTitle, p_EmptyText, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::NoButton)
            != QMessageBox::Yes)
        return;
    const QString name = m_Prompts.saveFileName(this, p_Title, p_DefaultName, p_Filter);
    if (name.isEmpty())
        return;
    QString error;
    const ExportOutcome outcome
        = exportWithProgress(p_Title, [&](const ExportProgress &p_Progress) {
              return exportInSteps(p_Kind, *m_Scene, name, p_Progress, &error);
          });
    reportExport(outcome, p_Title, name, error);
}

void MainWindow::saveToImage()
{
    exportShownFace(tr("Empty image"),
                    tr("Brochure does not contains any visible elements!\r\nDo you want to save "
                       "empty image?"),
                    tr("Save image"), exportName(QStringLiteral("png")), imageFilter(),
                    ExportKind::Image);
}

void MainWindow::saveToPDF()
{
    exportShownFace(tr("Empty file"),
                    tr("Brochure does not contains any visible elements!\r\nDo you want to save "
                       "empty file?"),
                    tr("Save to PDF"), exportName(QStringLiteral("pdf")),
                    tr("PDF Files (*.pdf);;All files (*.*)"), ExportKind::Pdf);
}

void MainWindow::saveToSVG()
{
    exportShownFace(tr("Empty image"),
                    tr("Brochure does not contains any visible elements!\r\nDo you want to save "
                       "empty image?"),
                    tr("Save to SVG"), exportName(QStringLiteral("svg")),
                    tr("SVG Files (*.svg);;All files (*.*)"), ExportKind::Svg);
}
