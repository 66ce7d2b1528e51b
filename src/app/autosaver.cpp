#include "autosaver.h"

#include "brochurescene.h"
#include "projectfile.h"
#include "recoveryfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QtConcurrent>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Runs on the worker thread: the copy, then the sidecar that makes it an offer. An empty result
// is success.
QString writeCopy(const QString &p_Project, const QString &p_Sidecar,
                  const QList<QByteArray> &p_Parts, const QByteArray &p_SidecarBytes)
{
    QString error;
    if (!writeProjectParts(p_Project, p_Parts, &error))
        return error.isEmpty() ? Autosaver::tr("the copy could not be written") : error;
    // The user's work, for the user alone.
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile::setPermissions(p_Project, own);
    QSaveFile sidecar(p_Sidecar);
    if (!sidecar.open(QIODevice::WriteOnly)
        || sidecar.write(p_SidecarBytes) != p_SidecarBytes.size() || !sidecar.commit())
        return sidecar.errorString();
    QFile::setPermissions(p_Sidecar, own);
    return QString();
}
}

Autosaver::Autosaver(BrochureScene *p_Scene, const QString &p_Folder, QObject *p_Parent)
    : QObject(p_Parent)
    , m_Scene(p_Scene)
    , m_Folders({ p_Folder })
{
    m_Timer.setSingleShot(false);
    connect(&m_Timer, &QTimer::timeout, this, &Autosaver::saveNow);
    connect(&m_Writer, &QFutureWatcher<QString>::finished, this, &Autosaver::finishWrite);
}

Autosaver::~Autosaver()
{
    discard();
    dropPrevious();
    delete m_Lock;
}

void Autosaver::setFallbackFolders(const QStringList &p_Folders)
{
    m_Folders = QStringList { m_Folders.first() } + p_Folders;
}

void Autosaver::setInterval(int p_Milliseconds)
{
    if (p_Milliseconds <= 0) {
        m_Timer.stop();
        discard();
        return;
    }
    m_Timer.start(p_Milliseconds);
}

QString Autosaver::projectPath() const
{
    return m_Name.isEmpty() ? QString() : QDir(folder()).filePath(m_Name + QStringLiteral(".brc"));
}

bool Autosaver::claimName()
{
    if (m_Lock)
        return true;
    if (!QDir().mkpath(folder()))
        return false;
    // Copies hold the user's work: readable by the user alone, in a folder of the user's own. A
    // folder someone else made (in the shared temporary folder, say) or a link is not used.
    const QFileInfo info(folder());
    if (info.isSymLink())
        return false;
#ifdef Q_OS_UNIX
    if (info.ownerId() != uint(getuid()))
        return false;
#endif
    if (!QFile::setPermissions(
            folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    // The process id keeps two editors apart, the start time a new editor from a dead one that
    // had the same id; the lock settles any clash that is left.
    const QString stem = QStringLiteral("%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    const QDir folder(this->folder());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name
            = attempt == 0 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        if (QFileInfo::exists(folder.filePath(name + QStringLiteral(".brc"))))
            continue;
        auto *lock = new QLockFile(folder.filePath(name + QStringLiteral(".lock")));
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_Lock = lock;
            m_Name = name;
            return true;
        }
        delete lock;
    }
    return false;
}

void Autosaver::saveNow()
{
    if (m_Writer.isRunning())
        return;
    if (!m_Scene->m_Modified) {
        discard();
        return;
    }
    const QList<QByteArray> parts = m_Scene->saveToXmlParts();
    // Nothing changed since the last copy: it stands as it is.
    if (m_HasCopy && m_Attempts == 0 && parts == m_LastParts)
        return;
    while (!claimName()) {
        if (++m_Attempts >= m_Folders.size()) {
            m_Attempts = 0;
            emit copyWritten(false,
                             tr("the recovery folder \"%1\" cannot be used")
                                 .arg(QDir::toNativeSeparators(m_Folders.first())));
            return;
        }
        moveToNextFolder();
    }
    const QDir folder(this->folder());
    const QByteArray sidecar = RecoveryFiles::sidecarBytes(
        m_Scene->m_FileName, QDateTime::currentDateTimeUtc(), QCoreApplication::applicationPid(),
        m_OriginalTime ? m_OriginalTime() : QDateTime());
    m_HasCopy = true;
    m_WritingParts = parts;
    m_Writer.setFuture(
        QtConcurrent::run(writeCopy, folder.filePath(m_Name + QStringLiteral(".brc")),
                          folder.filePath(m_Name + QStringLiteral(".json")), parts, sidecar));
}

void Autosaver::moveToNextFolder()
{
    if (m_Lock && m_PreviousName.isEmpty()) {
        m_PreviousFolder = folder();
        m_PreviousName = m_Name;
        m_PreviousLock = m_Lock;
    } else if (m_Lock) {
        RecoveryFiles::removeSet(folder(), m_Name);
        delete m_Lock;
    }
    m_Lock = nullptr;
    m_Name.clear();
    m_FolderIndex = (m_FolderIndex + 1) % m_Folders.size();
}

void Autosaver::dropPrevious()
{
    if (m_PreviousName.isEmpty())
        return;
    RecoveryFiles::removeSet(m_PreviousFolder, m_PreviousName);
    delete m_PreviousLock;
    m_PreviousLock = nullptr;
    m_PreviousName.clear();
    m_PreviousFolder.clear();
}

void Autosaver::finishWrite()
{
    const QString error = m_Writer.result();
    if (error.isEmpty()) {
        m_Attempts = 0;
        m_LastParts = m_WritingParts;
        dropPrevious();
        emit copyWritten(true, QString());
        return;
    }
    m_LastParts.clear();
    // Another folder may take it: tried at once, and only when none does is the failure told.
    if (++m_Attempts < m_Folders.size()) {
        moveToNextFolder();
        saveNow();
        return;
    }
    m_Attempts = 0;
    emit copyWritten(false, error);
}

void Autosaver::discard()
{
    // A copy still being written would otherwise appear after its removal.
    m_Writer.waitForFinished();
    m_LastParts.clear();
    dropPrevious();
    if (!m_HasCopy)
        return;
    m_HasCopy = false;
    RecoveryFiles::removeSet(folder(), m_Name);
}
