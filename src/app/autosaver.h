#pragma once

#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class BrochureScene;
class QLockFile;

// Writes a copy of the modified document to the recovery folder every few minutes. The text is
// taken on the GUI thread (a snapshot, so later edits cannot tear it) and compressed and written
// on a worker thread; the document's own file, its name and its modified flag are never touched.
// The copy goes as soon as the document is saved, replaced or closed cleanly.
class Autosaver : public QObject
{
    Q_OBJECT
public:
    Autosaver(BrochureScene *p_Scene, const QString &p_Folder, QObject *p_Parent = nullptr);
    // A clean end: the copy is removed.
    ~Autosaver() override;

    // Milliseconds between copies; 0 turns them off (and removes the copy there is).
    void setInterval(int p_Milliseconds);
    int interval() const { return m_Timer.interval(); }
    QString folder() const { return m_Folders.at(m_FolderIndex); }
    // Where copies go when the folder cannot be used or a copy cannot be written there (a full or
    // read-only disk), tried in order; the first folder that takes a copy keeps the next ones.
    void setFallbackFolders(const QStringList &p_Folders);
    // The copy's path, empty until one was written.
    QString projectPath() const;
    // The time the document's own file had when it was last read or written, kept with the copy
    // so that a recovery can tell whether the file changed since.
    void setOriginalTime(const std::function<QDateTime()> &p_Time) { m_OriginalTime = p_Time; }

public slots:
    // Takes a copy now when the document is modified and no copy is being written; an unmodified
    // document has no copy.
    void saveNow();
    // The document was saved, replaced or closed: its copy is of no more use.
    void discard();

signals:
    // A copy was written (or failed, with the reason).
    void copyWritten(bool p_Ok, const QString &p_Error);

private:
    bool claimName();
    void finishWrite();
    // Leaves the current folder for the next one; its set is kept until a copy is written there.
    void moveToNextFolder();
    void dropPrevious();

    BrochureScene *m_Scene;
    QStringList m_Folders;
    int m_FolderIndex = 0;
    // Folders tried for the copy under way, and the set of the folder left meanwhile.
    int m_Attempts = 0;
    QString m_PreviousFolder;
    QString m_PreviousName;
    QLockFile *m_PreviousLock = nullptr;
    QString m_Name;
    QLockFile *m_Lock = nullptr;
    QTimer m_Timer;
    QFutureWatcher<QString> m_Writer;
    bool m_HasCopy = false;
    std::function<QDateTime()> m_OriginalTime;
    // The document's text as the last copy holds it, and as the copy under way will.
    QList<QByteArray> m_LastParts;
    QList<QByteArray> m_WritingParts;
};
