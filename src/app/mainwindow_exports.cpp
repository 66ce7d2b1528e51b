// Exports of the face shown, in every format of the registry: raster image, PDF, SVG and any
// format added there.
#include "mainwindow.h"

#include "brochurescene.h"
#include "exportformat.h"
#include "exportregistry.h"
#include "ribbonfilemenu.h"
#include "ui_mainwindow.h"

#include <QRadioButton>
#include <QStatusBar>
#include <QStringList>

namespace {
// The formats the File menu's page has buttons of its own for.
const char *const BuiltInExports[] = { "image", "pdf", "svg" };

bool builtIn(const ExportFormat &p_Format)
{
    for (const char *id : BuiltInExports) {
        if (p_Format.id() == QLatin1String(id))
            return true;
    }
    return false;
}
} // namespace

void MainWindow::exportShownFace(const ExportFormat &p_Format)
{
    m_FileMenu->hide();
    if (m_Scene->hasNoVisibleItems()
        && m_Prompts.question(this, p_Format.emptyTitle(), p_Format.emptyQuestion(),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            != QMessageBox::Yes)
        return;
    const QString title = p_Format.label();
    // The face in the name, so that exporting the other face does not offer to overwrite this one.
    const QString suffix = p_Format.suffixes().value(0);
    QString proposed = exportName(suffix);
    proposed.insert(proposed.size() - suffix.size() - 1,
                    ui->inside_box->isChecked() ? QStringLiteral("-inside")
                                                : QStringLiteral("-outside"));
    const QString name = m_Prompts.saveFileName(this, title, proposed, p_Format.filter());
    if (name.isEmpty())
        return;
    QString error;
    const ExportOutcome outcome = exportWithProgress(title, [&](const ExportProgress &p_Progress) {
        return p_Format.write(*m_Scene, name, p_Progress, &error);
    });
    reportExport(outcome, title, name, error);
}

void MainWindow::addExportButtons()
{
    for (const ExportFormat *format : ExportRegistry::formats()) {
        if (!builtIn(*format))
            m_FileMenu->addExportButton(format->id(), format->label());
    }
    connect(m_FileMenu, &RibbonFileMenu::exportClicked, this, [this](const QString &p_Id) {
        if (const ExportFormat *format = ExportRegistry::format(p_Id))
            exportShownFace(*format);
    });
}

void MainWindow::saveToImage()
{
    exportShownFace(*ExportRegistry::format(QStringLiteral("image")));
}

void MainWindow::saveToPDF()
{
    exportShownFace(*ExportRegistry::format(QStringLiteral("pdf")));
}

void MainWindow::saveToSVG()
{
    exportShownFace(*ExportRegistry::format(QStringLiteral("svg")));
}
