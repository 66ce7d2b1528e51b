/*
 * Writes and reads the small JSON sidecar that describes a recovery copy, and finds the sets in a
 * recovery folder whose writer is gone. sidecarBytes and readSidecar use the same keys.
 * takeOrphans uses readSidecar to read each NAME.json. It keeps a set only when NAME.brc exists
 * and NAME.lock can be taken, and hands the taken locks to the caller. removeSet deletes a set's
 * sidecar and copy, and leaves the lock file to whoever holds it.
 */
#include "recoveryfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>

namespace {
// A sidecar holds a path and a time; anything larger is not one of ours.
constexpr qint64 MaxSidecarBytes = 64 * 1024;

// Keys of the sidecar object. sidecarBytes writes all four (the last only when known), and
// readSidecar requires only the first two.
const QString s_Original = QStringLiteral("original");
const QString s_Saved = QStringLiteral("saved");
const QString s_Pid = QStringLiteral("pid");
const QString s_OriginalKnown = QStringLiteral("originalModified");
}

namespace RecoveryFiles {

QString defaultFolder()
{
    // Unlike fallbackFolders, an empty data location is not skipped here, so the result can be
    // just "/recovery".
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/recovery");
}

QStringList fallbackFolders()
{
    QStringList folders;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // An empty cache location is left out rather than turned into a bare "/recovery".
    if (!cache.isEmpty())
        folders << cache + QStringLiteral("/recovery");
    // USER is read first and USERNAME only when USER is unset; when both give nothing the folder
    // name ends in "user".
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    // The temporary folder is shared by all users, so the user's name keeps each one's copies
    // apart; this entry is always present and always last.
    folders << QDir::tempPath() + QStringLiteral("/plexafold-recovery-")
            + (user.isEmpty() ? QStringLiteral("user") : user);
    return folders;
}

QByteArray sidecarBytes(const QString &p_OriginalPath, const QDateTime &p_Saved, qint64 p_Pid,
                        const QDateTime &p_OriginalKnown)
{
    QJsonObject object;
    object.insert(s_Original, p_OriginalPath);
    // Written in UTC with milliseconds, so readSidecar gets the same instant back whatever the
    // reader's time zone.
    object.insert(s_Saved, p_Saved.toUTC().toString(Qt::ISODateWithMs));
    // JSON numbers are doubles; readSidecar takes the value back only when it is at least 0 and
    // below 1e15.
    object.insert(s_Pid, double(p_Pid));
    // Left out when invalid rather than written empty, so a reader sees the same absence that
    // older copies show.
    if (p_OriginalKnown.isValid())
        object.insert(s_OriginalKnown, p_OriginalKnown.toUTC().toString(Qt::ISODateWithMs));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool readSidecar(const QByteArray &p_Bytes, RecoveryEntry *p_Entry)
{
    // Checked before parsing, so a large stray file costs no parse.
    if (p_Bytes.size() > MaxSidecarBytes)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(p_Bytes, &error);
    // A parse error and a top-level array are both refused.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    const QJsonValue original = object.value(s_Original);
    const QJsonValue saved = object.value(s_Saved);
    // A missing key yields an undefined value, which is not a string, so absent and mistyped keys
    // are refused alike.
    if (!original.isString() || !saved.isString())
        return false;
    const QDateTime time = QDateTime::fromString(saved.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return false;
    p_Entry->m_OriginalPath = original.toString();
    p_Entry->m_Saved = time;
    const double pid = object.value(s_Pid).toDouble(0);
    // Negative, NaN and huge values give 0 instead of an out-of-range cast: -5 and 2e15 both
    // become 0, while 4321.0 becomes 4321. A missing pid reads as 0.
    p_Entry->m_Pid = pid >= 0 && pid < 1e15 ? qint64(pid) : 0;
    // Optional: a value that is no time is as good as none.
    p_Entry->m_OriginalKnown
        = QDateTime::fromString(object.value(s_OriginalKnown).toString(), Qt::ISODateWithMs);
    // Every false return comes before any write, so a refused sidecar leaves p_Entry untouched.
    // The name, the copy's path and the on-disk time are left for takeOrphans.
    return true;
}

QList<RecoveryEntry> takeOrphans(const QString &p_Folder, QList<QLockFile *> *p_Locks)
{
    QList<RecoveryEntry> entries;
    const QDir folder(p_Folder);
    const QStringList sidecars
        = folder.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name);
    for (const QString &sidecar : sidecars) {
        // completeBaseName drops only the last suffix, so "a.b.json" names the set "a.b".
        const QString name = QFileInfo(sidecar).completeBaseName();
        const QString project = folder.filePath(name + QStringLiteral(".brc"));
        // A sidecar without its copy is skipped and left on disk.
        if (!QFileInfo(project).isFile())
            continue;
        QFile file(folder.filePath(sidecar));
        // The size is checked before reading, and the read asks for one byte past the limit, so a
        // file that grew meanwhile is still refused by readSidecar.
        if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSidecarBytes)
            continue;
        RecoveryEntry entry;
        if (!readSidecar(file.read(MaxSidecarBytes + 1), &entry))
            continue;
        // A running editor holds its set's lock for good; a dead one's lock is stale and taken
        // over. Age alone never makes a lock stale: an editor may run for days.
        auto *lock = new QLockFile(folder.filePath(name + QStringLiteral(".lock")));
        lock->setStaleLockTime(0);
        // tryLock(0) does not wait: a lock held by a live editor fails at once and the set is
        // skipped.
        if (!lock->tryLock(0)) {
            delete lock;
            continue;
        }
        entry.m_Name = name;
        entry.m_ProjectPath = project;
        if (!entry.m_OriginalPath.isEmpty()) {
            const QFileInfo original(entry.m_OriginalPath);
            // When the original is gone or was never saved, m_OriginalModified stays invalid, and
            // originalChangedSince then reports no change.
            if (original.isFile())
                entry.m_OriginalModified = original.lastModified().toUTC();
        }
        entries.append(entry);
        // Locks are appended after whatever p_Locks already held; the reordering below touches
        // only this call's tail.
        p_Locks->append(lock);
    }
    // Oldest first, with the locks kept in the same order.
    QList<int> order;
    for (int i = 0; i < entries.size(); ++i)
        order.append(i);
    // stable_sort keeps the name order among sets saved at the same instant.
    std::stable_sort(order.begin(), order.end(), [&entries](int p_A, int p_B) {
        return entries.at(p_A).m_Saved < entries.at(p_B).m_Saved;
    });
    QList<RecoveryEntry> sortedEntries;
    QList<QLockFile *> sortedLocks;
    // Index in p_Locks of this call's first lock: with 2 locks held before and 3 sets taken, first
    // = 2, so entry i pairs with lock 2 + i.
    const int first = p_Locks->size() - entries.size();
    for (int i : order) {
        sortedEntries.append(entries.at(i));
        sortedLocks.append(p_Locks->at(first + i));
    }
    // The unsorted tail is replaced by the same pointers in sorted order; nothing is deleted, so
    // the caller still owns every lock.
    p_Locks->erase(p_Locks->begin() + first, p_Locks->end());
    p_Locks->append(sortedLocks);
    return sortedEntries;
}

void removeSet(const QString &p_Folder, const QString &p_Name)
{
    const QDir folder(p_Folder);
    // The sidecar first: a copy without one is never offered.
    QFile::remove(folder.filePath(p_Name + QStringLiteral(".json")));
    // Removal failures are ignored; a copy left without its sidecar is skipped by takeOrphans.
    QFile::remove(folder.filePath(p_Name + QStringLiteral(".brc")));
}

}
