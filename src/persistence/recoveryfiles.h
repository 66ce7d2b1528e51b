#pragma once
// The recovery folder: copies of modified documents that an editor writes while it runs, so that
// a crash loses only the last few minutes. Each copy is a set of three files sharing one name:
// NAME.brc, a project file like any other; NAME.json, what the copy belongs to; NAME.lock, held by
// the editor that writes the copy for as long as it runs. A set whose lock can be taken belongs to
// no running editor: its writer crashed or was killed. Nothing here shows a dialog.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QLockFile;

struct RecoveryEntry
{
    QString m_Name; // the set's name, shared by its three files
    QString m_ProjectPath; // the copy itself
    QString m_OriginalPath; // the project it was a copy of; empty for a document never saved
    QDateTime m_Saved;
    qint64 m_Pid = 0;
    // When the project's file was last modified as the editor that kept the copy knew it (read or
    // written there); invalid when it did not say (older copies) or the file did not exist then.
    QDateTime m_OriginalKnown;
    // When the project's file on disk was last modified now; invalid when there is none.
    QDateTime m_OriginalModified;

    // Whether the file on disk holds work the copy does not know of: it changed after the editor
    // that kept the copy last read or wrote it (or, for a copy that does not say when that was,
    // after the copy was kept).
    bool originalChangedSince() const
    {
        if (!m_OriginalModified.isValid())
            return false;
        return m_OriginalKnown.isValid() ? m_OriginalModified != m_OriginalKnown
                                         : m_OriginalModified > m_Saved;
    }
};

namespace RecoveryFiles {

// Where this user's recovery files live: the application's data folder + "/recovery".
QString defaultFolder();
// Where copies go when the default folder cannot take them (a full or read-only disk): the
// user's cache folder, then the system's temporary folder, each with a folder of this user's.
QStringList fallbackFolders();

// The sidecar's text, and its reading back. The reader takes outside input: anything that is not
// a small JSON object with an "original" string and a valid "saved" time is refused.
// p_OriginalKnown: the project file's time as the editor last read or wrote it, left out when
// invalid.
QByteArray sidecarBytes(const QString &p_OriginalPath, const QDateTime &p_Saved, qint64 p_Pid,
                        const QDateTime &p_OriginalKnown = QDateTime());
bool readSidecar(const QByteArray &p_Bytes, RecoveryEntry *p_Entry);

// The sets in p_Folder whose writer is gone, oldest first. Each one returned is locked in
// p_Locks (owned by the caller) so that no other editor offers it at the same time; dropping the
// lock gives it back. Sets with a missing copy or an unreadable sidecar are skipped. Each entry
// says when its project's file on disk was last modified.
QList<RecoveryEntry> takeOrphans(const QString &p_Folder, QList<QLockFile *> *p_Locks);

// Removes the sidecar and the copy of a set; its lock file goes when its holder unlocks it.
void removeSet(const QString &p_Folder, const QString &p_Name);

}
