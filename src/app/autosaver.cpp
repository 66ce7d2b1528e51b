#include "autosaver.h"

#include "brochurescene.h"
#include "projectfile.h"
#include "recoveryfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QSaveFile>
#include <QtConcurrent>

namespace {
// Runs on the worker thread: the copy, then the sidecar that makes it an offer. An empty result
// is success.
QString writeCopy(const QString &p_Project, const QString &p_Sidecar,
                  const QList<QByteArray> &p_Parts, const QByteArray &p_SidecarBytes)
{
    QString error;
    if (!writeProjectParts(p_Project, p_Parts, &error))
        return error.isEmpty() ? Autosaver::tr("the copy could not be written") : error;
    QSaveFile sidecar(p_Sidecar);
    if (!sidecar.open(QIODevice::WriteOnly)
        || sidecar.write(p_SidecarBytes) != p_SidecarBytes.size() || !sidecar.commit())
        return sidecar.errorString();
    return QString();
}
}

Autosaver::Autosaver(BrochureScene *p_Scene, const QString &p_Folder, QObject *p_Parent)
    : QObject(p_Parent)
    , m_Scene(p_Scene)
    , m_Folder(p_Folder)
{
    m_Timer.setSingleShot(false);
    connect(&m_Timer, &QTimer::timeout, this, &Autosaver::saveNow);
    connect(&m_Writer, &QFutureWatcher<QString>::finished, this, &Autosaver::finishWrite);
}

Autosaver::~Autosaver()
{
    discard();
    delete m_Lock;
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
    return m_Name.isEmpty() ? QString() : QDir(m_Folder).filePath(m_Name + QStringLiteral(".brc"));
}

bool Autosaver::claimName()
{
    if (m_Lock)
        return true;
    if (!QDir().mkpath(m_Folder))
        return false;
    // The process id keeps two editors apart, the start time a new editor from a dead one that
    // had the same id; the lock settles any clash that is left.
    const QString stem = QStringLiteral("%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    const QDir folder(m_Folder);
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
    if (!claimName()) {
        emit copyWritten(false,
                         tr("the recovery folder \"%1\" cannot be used")
                             .arg(QDir::toNativeSeparators(m_Folder)));
        return;
    }
    const QDir folder(m_Folder);
    const QByteArray sidecar = RecoveryFiles::sidecarBytes(
        m_Scene->m_FileName, QDateTime::currentDateTimeUtc(), QCoreApplication::applicationPid(),
        m_OriginalTime ? m_OriginalTime() : QDateTime());
    m_HasCopy = true;
    m_Writer.setFuture(QtConcurrent::run(
        writeCopy, folder.filePath(m_Name + QStringLiteral(".brc")),
        folder.filePath(m_Name + QStringLiteral(".json")), m_Scene->saveToXmlParts(), sidecar));
}

void Autosaver::finishWrite()
{
    const QString error = m_Writer.result();
    emit copyWritten(error.isEmpty(), error);
}

void Autosaver::discard()
{
    // A copy still being written would otherwise appear after its removal.
    m_Writer.waitForFinished();
    if (!m_HasCopy)
        return;
    m_HasCopy = false;
    RecoveryFiles::removeSet(m_Folder, m_Name);
}
