// The paper box: the paper catalogue, custom paper sizes and the writable catalogue copy.
#include "mainwindow.h"

#include "brochurescene.h"
#include "customsizedialog.h"
#include "paper.h"
#include "papercatalogue.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QVector>

namespace {
const QString s_CompiledInCatalogue = QStringLiteral(":/settings.xml");
}

QString MainWindow::catalogueFile() const
{
    return m_CatalogueFolder + QStringLiteral("/settings.xml");
}

void MainWindow::readPaperSizes()
{
    const QString writable = catalogueFile();
    PaperCatalogue catalogue
        = readPaperCatalogue(QFile::exists(writable) ? writable : paperCatalogueFile());
    // A writable copy that yields no paper (unreadable, empty, broken at its start) would leave
    // the box with entries that have no paper behind them; the compiled-in catalogue always has.
    if (catalogue.m_Papers.isEmpty())
        catalogue = readPaperCatalogue(s_CompiledInCatalogue);
    if (!catalogue.m_Read)
        return;

    ui->size_box->clear();
    addCataloguePapers(*m_Scene, catalogue);
    for (const CataloguePaper &paper : qAsConst(catalogue.m_Papers))
        ui->size_box->addItem(paper.m_Name);
    m_HasCustomEntry = catalogue.m_Complete;
    if (m_HasCustomEntry)
        ui->size_box->addItem(tr("Custom..."));
}

void MainWindow::selectPaperSize(int p_Id)
{
    if (m_Updating)
        return;
    // "Custom..." is told by its place after the papers, not by being last: a catalogue cut short
    // by an error ends with a real paper.
    const int paperEntries = ui->size_box->count() - (m_HasCustomEntry ? 1 : 0);
    if (p_Id >= 0 && p_Id < paperEntries && p_Id < m_Scene->getPaperCount()) {
        m_Scene->selectPaperSize(p_Id);
    } else if (m_HasCustomEntry && p_Id == paperEntries) {
        auto *dialog = new CustomSizeDialog(this);
        dialog->setPrompts(m_Prompts);
        dialog->setUnit(m_Unit);
        connect(dialog, &CustomSizeDialog::sizeAdd, this, &MainWindow::sizeAdd);
        dialog->show();
    }
}

void MainWindow::showPaperEntriesOfScene()
{
    // A loaded project can bring a paper the catalogue lacks; it gets an entry of its own, so
    // that selecting it does not land on "Custom...".
    const int paperEntries = ui->size_box->count() - (m_HasCustomEntry ? 1 : 0);
    if (m_Scene->getPaperCount() <= paperEntries)
        return;
    const QScopedValueRollback<bool> updating(m_Updating, true);
    for (int id = paperEntries; id < m_Scene->getPaperCount(); ++id)
        ui->size_box->insertItem(id, m_Scene->getPaper(id)->m_Name);
}

void MainWindow::selectCurrentPaper(int p_Id)
{
    showPaperEntriesOfScene();
    if (p_Id < 0 || p_Id >= m_Scene->getPaperCount())
        return;
    ui->size_box->setCurrentIndex(p_Id);
    const Paper *paper = m_Scene->getPaper(p_Id);
    // Pixels as they have always been written; any other unit with its sign.
    const auto side = [this](double p_Units) {
        return m_Unit.kind() == LengthUnit::Pixels ? QString::number(p_Units, 'g', 6)
                                                   : m_Unit.format(p_Units, locale());
    };
    m_PaperLabel->setText(
        tr("Paper %1 %2 X %3")
            .arg(paper->m_Name, side(paper->m_Size.width()), side(paper->m_Size.height())));
}

void MainWindow::sizeAdd(QString p_Title, int w, int h)
{
    {
        const QScopedValueRollback<bool> updating(m_Updating, true);
        m_Scene->addPaper(p_Title, QSizeF(w, h));
        const int index = ui->size_box->count() - (m_HasCustomEntry ? 1 : 0);
        ui->size_box->insertItem(index, p_Title);
        ui->size_box->setCurrentIndex(index);
        m_PapersChanged = true;
    }
    m_Scene->selectPaperSize(m_Scene->getPaperCount() - 1);
}

void MainWindow::writePaperCatalogue()
{
    QVector<CataloguePaper> papers;
    for (int id = 0; id < m_Scene->getPaperCount(); ++id) {
        const Paper *paper = m_Scene->getPaper(id);
        papers.append({ paper->m_Name, paper->m_Size });
    }
    // The user's data folder is made at its first use; the executable's folder, or one a caller
    // named, must exist already.
    if (m_CatalogueFolder == QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        QDir().mkpath(m_CatalogueFolder);
    QString error;
    if (!::writePaperCatalogue(catalogueFile(), papers, &error))
        m_Prompts.warning(this, tr("Paper sizes"),
                          tr("The paper sizes added in this session could not be kept.\r\n"
                             "Reason: %1.")
                              .arg(error));
}
