#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class QLockFile;

// Keeps two editors from working on one project unknowingly: a lock file beside the project
// (".~NAME#lock") while it is open, and the file's size and time as last read or written, so that
// a save over a file someone else changed since can ask first. Locks of editors that died are
// taken over.
class ProjectGuard : public QObject
{
    Q_OBJECT
public:
    explicit ProjectGuard(QObject *p_Parent = nullptr);
    ~ProjectGuard() override;

    static QString lockPath(const QString &p_Project);
    // The project's lock, or null when another running editor holds it; p_Owner then says which.
    // A folder where no lock can be made (read-only media) gives an empty lock object that holds
    // nothing, so such projects still open.
    static std::unique_ptr<QLockFile> claim(const QString &p_Project, QString *p_Owner);

    // The project is now the window's: its lock (may be null) is kept until release().
    void adopt(const QString &p_Project, std::unique_ptr<QLockFile> p_Lock, bool p_ReadOnly);
    // As adopt(), for work that was not read from the file as it is now (recovered work): a save
    // counts the file as changed on disk when p_Changed says so.
    void adoptRecovered(const QString &p_Project, std::unique_ptr<QLockFile> p_Lock,
                        bool p_ReadOnly, bool p_Changed);
    // The project file's time as last read or written here; invalid when there is none.
    QDateTime knownTime() const { return m_Exists ? m_Time : QDateTime(); }
    void release();
    bool isReadOnly() const { return m_ReadOnly; }
    QString project() const { return m_Project; }
    // True when the project's file was replaced or changed since it was last read or written
    // here; a file that is gone counts as unchanged.
    bool changedOnDisk() const;
    // The project was just written here.
    void recordDisk();
    static bool sameFile(const QString &p_A, const QString &p_B);

private:
    QString m_Project;
    std::unique_ptr<QLockFile> m_Lock;
    bool m_ReadOnly = false;
    bool m_Exists = false;
    qint64 m_Size = 0;
    QDateTime m_Time;
};
