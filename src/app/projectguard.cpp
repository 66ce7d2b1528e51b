#include "projectguard.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

ProjectGuard::ProjectGuard(QObject *p_Parent)
    : QObject(p_Parent)
{
}

ProjectGuard::~ProjectGuard() = default;

QString ProjectGuard::lockPath(const QString &p_Project)
{
    const QFileInfo info(p_Project);
    return info.absoluteDir().filePath(QStringLiteral(".~") + info.fileName()
                                       + QStringLiteral("#lock"));
}

std::unique_ptr<QLockFile> ProjectGuard::claim(const QString &p_Project, QString *p_Owner)
{
    auto lock = std::make_unique<QLockFile>(lockPath(p_Project));
    // An editor may keep a project open for days; only a dead holder makes a lock stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    if (lock->error() != QLockFile::LockFailedError)
        return std::make_unique<QLockFile>(QString());
    qint64 pid = 0;
    QString host, application;
    lock->getLockInfo(&pid, &host, &application);
    *p_Owner = host.isEmpty() ? tr("process %1").arg(pid)
                              : tr("process %1 on %2").arg(QString::number(pid), host);
    return nullptr;
}

void ProjectGuard::adopt(const QString &p_Project, std::unique_ptr<QLockFile> p_Lock,
                         bool p_ReadOnly)
{
    // The new lock is in hand before the old goes; both may name the same file when a project is
    // opened again, and then the new one is an empty stand-in.
    const bool keepLock = m_Lock && m_Lock->isLocked() && sameFile(p_Project, m_Project);
    if (!keepLock)
        m_Lock = std::move(p_Lock);
    m_Project = p_Project;
    m_ReadOnly = p_ReadOnly;
    recordDisk();
}

void ProjectGuard::adoptRecovered(const QString &p_Project, std::unique_ptr<QLockFile> p_Lock,
                                  bool p_ReadOnly, bool p_Changed)
{
    adopt(p_Project, std::move(p_Lock), p_ReadOnly);
    // No time the file ever had: whatever it holds counts as changed since.
    if (p_Changed && m_Exists)
        m_Time = QDateTime();
}

bool ProjectGuard::sameFile(const QString &p_A, const QString &p_B)
{
    if (p_A.isEmpty() || p_B.isEmpty())
        return false;
    return QFileInfo(p_A).absoluteFilePath() == QFileInfo(p_B).absoluteFilePath();
}

void ProjectGuard::release()
{
    m_Lock.reset();
    m_Project.clear();
    m_ReadOnly = false;
    m_Exists = false;
}

void ProjectGuard::recordDisk()
{
    const QFileInfo info(m_Project);
    m_Exists = info.exists();
    m_Size = info.size();
    m_Time = info.lastModified();
}

bool ProjectGuard::changedOnDisk() const
{
    if (m_Project.isEmpty() || !m_Exists)
        return false;
    // A file removed meanwhile holds nothing a save could overwrite.
    const QFileInfo info(m_Project);
    return info.exists() && (info.size() != m_Size || info.lastModified() != m_Time);
}
