// Saving under faults: a full disk, a file size limit, a read-only file system, a folder without
// write permission, and the file replaced by a folder. Each save must fail with a reason that
// names the cause, leave the previous file's bytes exactly as they were and no temporary file
// behind, and leave the document modified and named as before.
//
// A full disk and a read-only file system are real ones where the test may make them: as root it
// moves into a mount namespace of its own and mounts a small tmpfs there, which disappears with
// the process. Elsewhere those rows are skipped with the reason, and the file size limit, which
// needs no privilege, still makes writes fail half-way.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "projectfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

QByteArray readBytes(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Noise does not compress: the project file is about as large as the picture's PNG.
QPixmap noise(int p_Side)
{
    QImage image(p_Side, p_Side, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < p_Side; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < p_Side; ++x)
            line[x] = random.generate();
    }
    return QPixmap::fromImage(image);
}

#ifdef Q_OS_LINUX
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
#endif

} // namespace

class tst_SaveFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void failedSaveKeepsThePreviousFile_data();
    void failedSaveKeepsThePreviousFile();

private:
    // Empty when small file systems can be mounted, else why not.
    QString m_NoMounts;
};

void tst_SaveFaults::initTestCase()
{
#ifdef Q_OS_LINUX
    if (geteuid() != 0) {
        m_NoMounts = QStringLiteral("mounting a small file system needs root");
        return;
    }
    // Private propagation keeps the test's mounts from reaching the rest of the machine.
    if (unshare(CLONE_NEWNS) != 0
        || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        m_NoMounts = QStringLiteral("no mount namespace of our own: ") + systemError();
#else
    m_NoMounts = QStringLiteral("small file systems are made on Linux only");
#endif
}

void tst_SaveFaults::failedSaveKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a full disk") << "full"
                                 << "No space left on device";
    QTest::newRow("a file size limit") << "size limit"
                                       << "File too large";
    QTest::newRow("a read-only file system") << "read-only"
                                             << "not writable";
    QTest::newRow("a folder without write permission") << "no permission"
                                                       << "Permission denied";
    QTest::newRow("the file replaced by a folder") << "folder"
                                                   << "directory";
}

void tst_SaveFaults::failedSaveKeepsThePreviousFile()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
#ifndef Q_OS_LINUX
    if (fault != QLatin1String("folder")) {
        QTest::qSkip("this fault is made on Linux only", __FILE__, __LINE__);
        return;
    }
#endif
    const bool mounted = fault == QLatin1String("full") || fault == QLatin1String("read-only");
    // QTest::qSkip() rather than QSKIP: clang's -Wpedantic objects to QSKIP's empty variadic part.
    if (mounted && !m_NoMounts.isEmpty()) {
        QTest::qSkip(qPrintable(m_NoMounts), __FILE__, __LINE__);
        return;
    }

    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString folder = top.filePath(QStringLiteral("documents"));
    QVERIFY(QDir().mkdir(folder));
#ifdef Q_OS_LINUX
    // Unmounted again however the row ends, so the temporary folder can be removed.
    struct Unmount
    {
        QByteArray m_Path;
        ~Unmount()
        {
            if (!m_Path.isEmpty())
                umount2(m_Path.constData(), MNT_DETACH);
        }
    } unmount;
    if (mounted) {
        const QByteArray path = QFile::encodeName(folder);
        QVERIFY2(mount("tmpfs", path.constData(), "tmpfs", 0, "size=256k,mode=0755") == 0,
                 qPrintable(systemError()));
        unmount.m_Path = path;
    }
#endif

    // The file as last saved: small, so it fits every fault's room.
    const QString path = QDir(folder).filePath(QStringLiteral("brochure.brc"));
    {
        BrochureScene saved;
        saved.addText(QStringLiteral("saved before"));
        QString error;
        QVERIFY2(saveProject(saved, path, &error), qPrintable(error));
    }
    const QByteArray before = readBytes(path);
    QVERIFY(!before.isEmpty());

    // The document to save: larger than the room a full disk or the size limit leaves.
    BrochureScene scene;
    scene.addText(QStringLiteral("edited since"));
    scene.addImage(noise(300));
    scene.m_FileName = path;
    QVERIFY(scene.m_Modified);

#ifdef Q_OS_LINUX
    struct rlimit sizeLimit;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &sizeLimit), 0);
    const struct rlimit unlimited = sizeLimit;
    struct RestoreLimit
    {
        const struct rlimit &m_Limit;
        bool m_Set = false;
        ~RestoreLimit()
        {
            if (m_Set) {
                setrlimit(RLIMIT_FSIZE, &m_Limit);
                std::signal(SIGXFSZ, SIG_DFL);
            }
        }
    } restoreLimit { unlimited };
    struct RestoreMode
    {
        QString m_Folder;
        ~RestoreMode()
        {
            if (!m_Folder.isEmpty())
                QFile::setPermissions(m_Folder,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        }
    } restoreMode;

    if (fault == QLatin1String("size limit")) {
        // A write past the limit fails with EFBIG instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        sizeLimit.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &sizeLimit), 0);
        restoreLimit.m_Set = true;
    } else if (fault == QLatin1String("read-only")) {
        QVERIFY2(mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, nullptr)
                     == 0,
                 qPrintable(systemError()));
    } else if (fault == QLatin1String("no permission")) {
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        restoreMode.m_Folder = folder;
        // Permission bits do not stop root (or a process with CAP_DAC_OVERRIDE).
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QTest::qSkip("this user writes into folders without write permission (root); the "
                         "read-only file system row covers a folder that cannot be written",
                         __FILE__, __LINE__);
            return;
        }
    }
#endif
    if (fault == QLatin1String("folder")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        QFile inside(QDir(path).filePath(QStringLiteral("kept.txt")));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        QCOMPARE(inside.write(before), qint64(before.size()));
    }

    QString error;
    QVERIFY(!saveProject(scene, path, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(scene.m_Modified);
    QCOMPARE(scene.m_FileName, path);

    if (fault == QLatin1String("folder")) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(readBytes(QDir(path).filePath(QStringLiteral("kept.txt"))), before);
    } else {
        QCOMPARE(readBytes(path), before);
    }
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("brochure.brc") });
}

QTEST_MAIN(tst_SaveFaults)
#include "tst_savefaults.moc"
