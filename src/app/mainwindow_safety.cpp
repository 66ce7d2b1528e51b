// Work safety: the copies of unsaved work kept while the editor runs, and their recovery after a
// crash.
#include "mainwindow.h"

#include "autosaver.h"
#include "brochurescene.h"
#include "projectfile.h"
#include "projectguard.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStatusBar>

namespace {
const QString s_AutosaveMinutesKey = QStringLiteral("Plexafold/autosave/minutes");
constexpr int DefaultAutosaveMinutes = 2;
}

void MainWindow::setupWorkSafety()
{
    m_Guard = new ProjectGuard(this);
    m_Autosaver = new Autosaver(m_Scene, RecoveryFiles::defaultFolder(), this);
    m_Autosaver->setFallbackFolders(RecoveryFiles::fallbackFolders());
    // A failure is said once, and so is the first copy kept after it.
    connect(m_Autosaver, &Autosaver::copyWritten, this, [this](bool p_Ok, const QString &p_Error) {
        if (p_Ok == !m_AutosaveFailing)
            return;
        m_AutosaveFailing = !p_Ok;
        statusBar()->showMessage(
            p_Ok ? tr("Unsaved work is kept for recovery again.")
                 : tr("Unsaved work cannot be kept for recovery: %1.").arg(p_Error));
    });
    m_Autosaver->setOriginalTime([this] {
        return ProjectGuard::sameFile(m_Scene->m_FileName, m_Guard->project())
            ? m_Guard->knownTime()
            : QDateTime();
    });
    bool isNumber = false;
    int minutes = QSettings().value(s_AutosaveMinutesKey, DefaultAutosaveMinutes).toInt(&isNumber);
    if (!isNumber || minutes < 0)
        minutes = DefaultAutosaveMinutes;
    int milliseconds = minutes * 60 * 1000;
    // Tests that crash an editor on purpose cannot wait minutes for its first copy.
    const int seconds = qEnvironmentVariableIntValue("PLEXAFOLD_AUTOSAVE_SECONDS", &isNumber);
    if (isNumber && seconds > 0)
        milliseconds = seconds * 1000;
    m_Autosaver->setInterval(milliseconds);
}

int MainWindow::offerRecovery()
{
    QList<QLockFile *> locks;
    QList<RecoveryEntry> entries;
    for (const QString &folder :
         QStringList { RecoveryFiles::defaultFolder() } + RecoveryFiles::fallbackFolders())
        entries += RecoveryFiles::takeOrphans(folder, &locks);
    int recovered = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const RecoveryEntry &entry = entries.at(i);
        const QString folder = QFileInfo(entry.m_ProjectPath).path();
        switch (m_Prompts.recovery(this, entry)) {
        case RecoveryChoice::Recover:
            if (recoverDocument(entry)) {
                RecoveryFiles::removeSet(folder, entry.m_Name);
                ++recovered;
            }
            break;
        case RecoveryChoice::Discard:
            RecoveryFiles::removeSet(folder, entry.m_Name);
            break;
        case RecoveryChoice::Keep:
            break;
        }
        // Unlocking gives a kept set back to the next start, and takes the lock file of a removed
        // one with it.
        delete locks.at(i);
    }
    return recovered;
}

bool MainWindow::recoverDocument(const RecoveryEntry &p_Entry)
{
    if (!askForSave())
        return false;
    // The work belongs to its project as much as when it was open: the project's lock, and a save
    // that asks before it overwrites what another editor saved there since.
    std::unique_ptr<QLockFile> lock;
    bool readOnly = false;
    if (!p_Entry.m_OriginalPath.isEmpty()
        && !claimProject(p_Entry.m_OriginalPath, &lock, &readOnly))
        return false;
    QString error;
    if (!loadProject(*m_Scene, p_Entry.m_ProjectPath, &error)) {
        m_Prompts.warning(this, tr("Recover unsaved work"),
                          tr("The kept work could not be opened.\r\nReason: %1.\r\nIt stays in "
                             "\"%2\".")
                              .arg(error, QDir::toNativeSeparators(p_Entry.m_ProjectPath)));
        return false;
    }
    // The work is the user's project again, not yet saved: under its own name, and modified.
    m_Scene->m_FileName = p_Entry.m_OriginalPath;
    if (p_Entry.m_OriginalPath.isEmpty())
        m_Guard->release();
    else
        m_Guard->adoptRecovered(p_Entry.m_OriginalPath, std::move(lock), readOnly,
                                p_Entry.originalChangedSince());
    m_Scene->setModyfied(true);
    showDocumentState();
    updateWindowTitle();
    fitSheet();
    // This editor keeps its own copy from now on, before the old one goes.
    m_Autosaver->saveNow();
    return true;
}

bool MainWindow::claimProject(const QString &p_File, std::unique_ptr<QLockFile> *p_Lock,
                              bool *p_ReadOnly)
{
    *p_ReadOnly = false;
    // Opening again the project this window holds keeps its lock.
    if (ProjectGuard::sameFile(p_File, m_Guard->project())) {
        *p_Lock = std::make_unique<QLockFile>(QString());
        *p_ReadOnly = m_Guard->isReadOnly();
        return true;
    }
    QString owner;
    *p_Lock = ProjectGuard::claim(p_File, &owner);
    if (*p_Lock)
        return true;
    switch (m_Prompts.projectInUse(this, p_File, owner)) {
    case InUseChoice::ReadOnly:
        *p_ReadOnly = true;
        return true;
    case InUseChoice::Anyway:
        return true;
    case InUseChoice::Cancel:
        break;
    }
    return false;
}

bool MainWindow::mayWriteProject(const QString &p_Name, std::unique_ptr<QLockFile> *p_Lock)
{
    const QString shown = QDir::toNativeSeparators(p_Name);
    if (ProjectGuard::sameFile(p_Name, m_Guard->project())) {
        return !m_Guard->changedOnDisk()
            || m_Prompts.question(this, tr("Project changed on disk"),
                                  tr("\"%1\" was changed on disk since it was opened here, perhaps "
                                     "by another program.\r\nDo you want to overwrite those "
                                     "changes?")
                                      .arg(shown),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    QString owner;
    *p_Lock = ProjectGuard::claim(p_Name, &owner);
    return *p_Lock
        || m_Prompts.question(this, tr("Project in use"),
                              tr("\"%1\" is open in another editor (%2).\r\nDo you want to "
                                 "overwrite it anyway?")
                                  .arg(shown, owner),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void MainWindow::projectSaved(const QString &p_Name, std::unique_ptr<QLockFile> p_Lock)
{
    m_Autosaver->discard();
    if (ProjectGuard::sameFile(p_Name, m_Guard->project()))
        m_Guard->recordDisk();
    else
        m_Guard->adopt(p_Name, std::move(p_Lock), false);
}

void MainWindow::dropDocumentSafety()
{
    m_Autosaver->discard();
    m_Guard->release();
}
