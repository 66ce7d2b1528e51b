#pragma once

#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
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
    QString folder() const { return m_Folder; }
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

    BrochureScene *m_Scene;
    QString m_Folder;
    QString m_Name;
    QLockFile *m_Lock = nullptr;
    QTimer m_Timer;
    QFutureWatcher<QString> m_Writer;
    bool m_HasCopy = false;
    std::function<QDateTime()> m_OriginalTime;
};
