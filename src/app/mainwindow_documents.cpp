// The document as a whole: new, open, save, the unsaved-changes question and closing.
#include "mainwindow.h"

#include "autosaver.h"
#include "brochurescene.h"
#include "colorlisteditor.h"
#include "projectfile.h"
#include "projectguard.h"
#include "ribbonfilemenu.h"
#include "sidetype.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStatusBar>

#include <new>

namespace {
QString projectFilter()
{
    return MainWindow::tr("Projects (*.brc);;All files (*.*)");
}

QString shownPath(const QString &p_Path)
{
    return QDir::toNativeSeparators(p_Path);
}
}

bool MainWindow::confirmNotEmpty()
{
    if (!m_Scene->m_InsideItems.isEmpty() || !m_Scene->m_OutsideItems.isEmpty())
        return true;
    return m_Prompts.question(this, tr("Empty Brochure"),
                              tr("Brochure does not contains any elements!\r\nDo you want to save "
                                 "empty brochure?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes;
}

bool MainWindow::saveDocument(bool p_NewName)
{
    m_FileMenu->hide();
    if (!confirmNotEmpty())
        return false;
    // A project opened read-only is saved only under a new name.
    QString name = p_NewName || m_Guard->isReadOnly() ? QString() : m_Scene->m_FileName;
    if (name.isEmpty()) {
        // A document with a file is saved beside it under its own name, not in the folder the
        // program happened to start in.
        const QString suggested = m_Scene->m_FileName.isEmpty()
            ? QStringLiteral("brochure.brc")
            : QFileInfo(m_Scene->m_FileName).absoluteFilePath();
        name = m_Prompts.saveFileName(this, tr("Save project"), suggested, projectFilter());
        if (name.isEmpty())
            return false;
        // The open dialog lists projects by their suffix: a name typed without one gets it. The
        // dialog asked about replacing the name as typed, so a file of the full name is asked
        // about here.
        if (QFileInfo(name).suffix().isEmpty()) {
            if (!name.endsWith(QLatin1Char('.')))
                name += QLatin1Char('.');
            name += QStringLiteral("brc");
            if (QFileInfo::exists(name)
                && m_Prompts.question(this, tr("Save project"),
                                      tr("\"%1\" already exists.\r\nDo you want to replace it?")
                                          .arg(shownPath(name)),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                    != QMessageBox::Yes)
                return false;
        }
    }
    // The project is written beside the old file and renamed over it only when complete; on
    // failure the document keeps its name and its unsaved changes, and the old file is intact.
    std::unique_ptr<QLockFile> lock;
    if (!mayWriteProject(name, &lock))
        return false;
    QString error;
    if (!saveProject(*m_Scene, name, &error)) {
        m_Prompts.warning(this, tr("Save project"),
                          tr("\"%1\" could not be saved.\r\nReason: %2.\r\nThe brochure still "
                             "holds its unsaved changes.")
                              .arg(shownPath(name), error));
        return false;
    }
    projectSaved(name, std::move(lock));
    // Only now is there a file to list; a failed save leaves the list as it was.
    rememberRecentFile(name);
    shareRecentFile(name);
    updateWindowTitle();
    statusBar()->showMessage(tr("Saved %1").arg(documentName()), 8000);
    return true;
}

void MainWindow::saveToFile()
{
    saveDocument(false);
}

void MainWindow::saveToNewFile()
{
    saveDocument(true);
}

bool MainWindow::askForSave()
{
    if (!m_Scene->m_Modified)
        return true;
    switch (m_Prompts.question(this, tr("File changed"), tr("Do you want to save changes?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                               QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // The changes are kept only by a save that happened; a cancelled dialog or a failed write
        // must not let the document go.
        return saveDocument(false);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent *p_Event)
{
    // An export or print still uses the document.
    if (m_LongWork) {
        p_Event->ignore();
        return;
    }
    if (askForSave()) {
        m_Autosaver->discard();
        p_Event->accept();
    } else
        p_Event->ignore();
}

void MainWindow::rememberRecentFile(const QString &p_FileName)
{
    m_FileMenu->addLastFile(p_FileName);
    m_FileMenu->updateLastFiles();
}

void MainWindow::listFurtherFiles(const QStringList &p_Files)
{
    QStringList listed;
    QStringList missing;
    for (auto file = p_Files.crbegin(); file != p_Files.crend(); ++file) {
        const QFileInfo info(*file);
        if (info.isFile()) {
            m_FileMenu->addLastFile(info.absoluteFilePath());
            listed.prepend(QDir::toNativeSeparators(info.fileName()));
        } else
            missing.prepend(shownPath(info.absoluteFilePath()));
    }
    // The brochure open stays the first of the recent files.
    if (!m_Scene->m_FileName.isEmpty())
        m_FileMenu->addLastFile(m_Scene->m_FileName);
    m_FileMenu->updateLastFiles();
    QStringList message;
    if (!listed.isEmpty())
        message << tr("One brochure is open at a time; %1 not opened, but listed first in the "
                      "recent files.")
                       .arg(listed.join(QStringLiteral(", ")));
    if (!missing.isEmpty())
        message << tr("Not found: %1.").arg(missing.join(QStringLiteral(", ")));
    statusBar()->showMessage(message.join(QLatin1Char(' ')));
}

bool MainWindow::openProject(const QString &p_FileName)
{
    statusBar()->clearMessage(); // a message about the document before is no longer true
    std::unique_ptr<QLockFile> lock;
    bool readOnly = false;
    if (!claimProject(p_FileName, &lock, &readOnly))
        return false;
    QString error;
    QStringList refused;
    const auto outsideFiles = [&](const QString &p_Path) {
        const bool allowed = m_Prompts.outsideFile(this, QDir::toNativeSeparators(p_Path));
        if (!allowed)
            refused.append(QDir::toNativeSeparators(p_Path));
        return allowed;
    };
    bool loaded = false;
    try {
        loaded = loadProject(*m_Scene, p_FileName, &error, outsideFiles);
    } catch (const std::bad_alloc &) {
        // The project is read through before the document is replaced, and that is where its
        // memory is taken: what was taken is freed on the way here, and the document is intact.
        error = tr("there is not enough memory to open it");
    }
    if (!loaded) {
        m_Prompts.warning(this, tr("Open project"),
                          tr("\"%1\" could not be opened.\r\nReason: %2.\r\nThe brochure was not "
                             "changed.")
                              .arg(shownPath(p_FileName), error));
        return false;
    }
    m_Autosaver->discard();
    m_Guard->adopt(p_FileName, std::move(lock), readOnly);
    showDocumentState();
    updateWindowTitle();
    fitSheet();
    if (!refused.isEmpty())
        statusBar()->showMessage(tr("Pictures outside the project's folder were not read: %1")
                                     .arg(refused.join(QStringLiteral(", "))));
    rememberRecentFile(p_FileName);
    shareRecentFile(p_FileName);
    return true;
}

void MainWindow::openFile()
{
    m_FileMenu->hide();
    if (!askForSave())
        return;
    const QString name
        = m_Prompts.openFileName(this, tr("Open project"), QString(), projectFilter());
    if (!name.isEmpty())
        openProject(name);
}

void MainWindow::openFile(QString p_FileName)
{
    if (!askForSave())
        return;
    openProject(p_FileName);
}

void MainWindow::recentFileClicked(QString p_File)
{
    if (p_File.isEmpty() || !askForSave())
        return;
    openProject(p_File);
}

void MainWindow::newClicked(QPagedPaintDevice::PageSize p_Size, Qt::Orientation p_Orientation)
{
    m_FileMenu->hide();
    if (!askForSave())
        return;
    m_Scene->clearScene();
    // clearScene() resets both faces to white and landscape but leaves the sheet drawn as it was;
    // showing the face again draws it as the new document has it.
    m_Scene->switchSide(m_Scene->isInside() ? Inside : Outside);
    fillItemList();

    QString paperName;
    switch (p_Size) {
    case QPagedPaintDevice::A4:
        paperName = QStringLiteral("A4");
        break;
    case QPagedPaintDevice::Letter:
        paperName = QStringLiteral("Letter");
        break;
    case QPagedPaintDevice::Legal:
        paperName = QStringLiteral("Legal");
        break;
    default:
        break;
    }
    if (!paperName.isEmpty()) {
        ui->size_box->setCurrentText(paperName);
        if (p_Orientation == Qt::Horizontal)
            ui->landscape_box->setChecked(true);
        else
            ui->portrait_box->setChecked(true);
    }
    // The new document has no paper until one is chosen, and a box that already shows the paper
    // reports no change; the document gets the paper the box shows either way.
    const int paperEntries
        = qMin(m_Scene->getPaperCount(), ui->size_box->count() - (m_HasCustomEntry ? 1 : 0));
    const int shown = ui->size_box->currentIndex();
    if (shown >= 0 && shown < paperEntries && m_Scene->currentPaper() != shown)
        m_Scene->selectPaperSize(shown);

    m_Scene->setOrientation(p_Orientation);
    dropDocumentSafety();
    // The new document is where its history starts.
    m_Scene->resetHistory();
    showDocumentState();
    updateWindowTitle();
    fitSheet();
}

void MainWindow::showDocumentState()
{
    const QScopedValueRollback<bool> updating(m_Updating, true);
    const SideType side = m_Scene->isInside() ? Inside : Outside;
    // setChecked() sends no clicked(), so the face and orientation slots stay quiet.
    (side == Inside ? ui->inside_box : ui->outside_box)->setChecked(true);
    (m_Scene->orientation(side) == Qt::Horizontal ? ui->landscape_box : ui->portrait_box)
        ->setChecked(true);
    // Choosing the colour the face already has changes nothing in the document.
    showSheetColor();
}
