// Exports of the face shown: raster image, PDF and SVG.
#include "mainwindow.h"

#include "brochurescene.h"
#include "exporter.h"
#include "ribbonfilemenu.h"

#include <QDir>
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

bool MainWindow::confirmExport(const QString &p_Title, const QString &p_Text)
{
    m_FileMenu->hide();
    if (!m_Scene->hasNoVisibleItems())
        return true;
    return m_Prompts.question(this, p_Title, p_Text, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void MainWindow::saveToImage()
{
    if (!confirmExport(tr("Empty image"),
                       tr("Brochure does not contains any visible elements!\r\nDo you want to "
                          "save empty image?")))
        return;
    const QString name = m_Prompts.saveFileName(this, tr("Save image"),
                                                QStringLiteral("brochure.png"), imageFilter());
    if (name.isEmpty())
        return;
    QString error;
    if (!exportImage(*m_Scene, name, &error))
        m_Prompts.warning(this, tr("Save image"),
                          tr("\"%1\" could not be written.\r\nReason: %2.")
                              .arg(QDir::toNativeSeparators(name), error));
}

void MainWindow::saveToPDF()
{
    if (!confirmExport(tr("Empty file"),
                       tr("Brochure does not contains any visible elements!\r\nDo you want to "
                          "save empty file?")))
        return;
    const QString name
        = m_Prompts.saveFileName(this, tr("Save to PDF"), QStringLiteral("brochure.pdf"),
                                 tr("PDF Files (*.pdf);;All files (*.*)"));
    if (name.isEmpty())
        return;
    QString error;
    if (!exportPdf(*m_Scene, name, &error))
        m_Prompts.warning(this, tr("Save to PDF"),
                          tr("\"%1\" could not be written.\r\nReason: %2.")
                              .arg(QDir::toNativeSeparators(name), error));
}

void MainWindow::saveToSVG()
{
    if (!confirmExport(tr("Empty image"),
                       tr("Brochure does not contains any visible elements!\r\nDo you want to "
                          "save empty image?")))
        return;
    const QString name
        = m_Prompts.saveFileName(this, tr("Save to SVG"), QStringLiteral("brochure.svg"),
                                 tr("SVG Files (*.svg);;All files (*.*)"));
    if (name.isEmpty())
        return;
    QString error;
    if (!exportSvg(*m_Scene, name, &error))
        m_Prompts.warning(this, tr("Save to SVG"),
                          tr("\"%1\" could not be written.\r\nReason: %2.")
                              .arg(QDir::toNativeSeparators(name), error));
}
