// Copies of unsaved work: kept while the editor runs, gone after a clean end, offered and
// recovered after a crash.
#include "autosaver.h"
#include "projectguard.h"
#include "recoveryfiles.h"
#include "startup.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>

#include <csignal>
#include <unistd.h>

using namespace windowfixture;

namespace {
// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one; the tests use it to compare a file's bytes before and after a step.
QByteArray bytesOf(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only plain, non-hidden files are listed, sorted by name, so comparing the result with a fixed
// list does not depend on the order the file system returns.
QStringList filesIn(const QString &p_Folder)
{
    return QDir(p_Folder).entryList(QDir::Files, QDir::Name);
}
}

// Every test shares one settings folder and one home folder for the whole run. Qt Test calls init
// before each test function and each data row, and cleanup after it, so every case starts with
// empty recovery and fallback folders and nothing mounted.
class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void copyKeepsTheDocumentAsItIs();
    void copyGoesWithTheDocument_data();
    void copyGoesWithTheDocument();
    void intervalZeroKeepsNoCopy();
    void choicesOnRecovery_data();
    void choicesOnRecovery();
    void unusableRecoveryFolderFallsBackAndIsReported_data();
    void unusableRecoveryFolderFallsBackAndIsReported();
    void cleanup();
    void folderOfAnotherUserIsNotUsed();
    void killedEditorIsRecoveredExactly_data();
    void killedEditorIsRecoveredExactly();

private:
    // Read fresh on each call; after initTestCase has set HOME, it lies under m_Home.
    QString recoveryFolder() const { return RecoveryFiles::defaultFolder(); }
    // Returns false when the folder could not be spoiled; callers then skip rather than fail.
    bool spoilRecoveryFolder(bool p_FullDisk);
    QTemporaryDir m_Settings;
    QTemporaryDir m_Home;
    // True only between a successful mount and the next cleanup, so cleanup unmounts only what
    // this test mounted.
    bool m_Mounted = false;
};

void TestRecovery::initTestCase()
{
    // A failure here ends the whole run, since every test writes into these two folders.
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Home.isValid());
    keepSettingsIn(m_Settings);
    // The data folder of test mode lies under the home folder; the child editors get the same
    // home, so both look into one recovery folder.
    qputenv("HOME", QFile::encodeName(m_Home.path()));
    // Set after HOME, and the check below confirms the default recovery folder now lies in the
    // temporary home, so no test touches the user's real folder.
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    QVERIFY(recoveryFolder().startsWith(m_Home.path()));
}

void TestRecovery::init()
{
    // The path may hold a file, left by spoilRecoveryFolder(false), or a folder, so both kinds of
    // removal are tried; whichever does not apply has no effect.
    QFile::remove(recoveryFolder());
    QDir(recoveryFolder()).removeRecursively();
    // Fallback folders are cleared too, or a copy kept there by an earlier test would be offered
    // in the next one.
    for (const QString &folder : RecoveryFiles::fallbackFolders())
        QDir(folder).removeRecursively();
}

void TestRecovery::cleanup()
{
    // The tmpfs sits on the recovery folder itself, so it must come off before the next init can
    // remove that folder. The result of umount is not checked.
    if (m_Mounted)
        QProcess::execute(QStringLiteral("umount"), { recoveryFolder() });
    m_Mounted = false;
}

// Makes the recovery folder unusable: a file in its place, or (where this may mount) a tiny
// file system that is full.
bool TestRecovery::spoilRecoveryFolder(bool p_FullDisk)
{
    // The folder and a file of the same name are both removed, whichever one an earlier step left.
    QDir(recoveryFolder()).removeRecursively();
    QFile::remove(recoveryFolder());
    if (!p_FullDisk) {
        // The parent folder is made first so that a plain file can take the recovery folder's
        // name.
        QDir().mkpath(QFileInfo(recoveryFolder()).path());
        QFile file(recoveryFolder());
        // True only if the file exists and holds some bytes.
        return file.open(QIODevice::WriteOnly) && file.write("not a folder") > 0;
    }
    // Mounting usually needs privileges; without them this returns false and the caller skips. The
    // 64 KiB size keeps the fill below short.
    if (!QDir().mkpath(recoveryFolder())
        || QProcess::execute(QStringLiteral("mount"),
                             { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"),
                               recoveryFolder() })
            != 0)
        return false;
    // Set before filling, so cleanup unmounts even when the filler cannot be opened.
    m_Mounted = true;
    // Filled to the last byte.
    QFile filler(QDir(recoveryFolder()).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    // Writes 4096-byte blocks until a write comes back short or a flush fails, which is the point
    // where the file system has no room left. A 64 KiB tmpfs takes at most 16 such blocks.
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) { }
    return true;
}

void TestRecovery::folderOfAnotherUserIsNotUsed()
{
    // Someone else may have made the folder a fallback names (in the shared temporary folder):
    // the user's work is not written there.
    QTemporaryDir shared;
    const QString theirs = shared.filePath(QStringLiteral("plexafold-recovery-user"));
    QVERIFY(QDir().mkpath(theirs));
    // Giving the folder away to uid 4242 needs privileges; without them the case cannot be built,
    // so the test skips.
    if (::chown(QFile::encodeName(theirs).constData(), 4242, 4242) != 0)
        QSKIP("the folder cannot be given to another user here");
    // Other users get full access as well, so the folder is writable here; only its owner should
    // keep the copy out of it.
    QFile::setPermissions(theirs,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::WriteOther
                              | QFileDevice::ExeOther);
    // With the main folder replaced by a file, the other user's folder is the only place left to
    // try.
    QVERIFY(spoilRecoveryFolder(false));
    Fixture fixture;
    fixture.scene().addText(QStringLiteral("Work"));
    Autosaver *autosaver = fixture.window().autosaver();
    autosaver->setFallbackFolders({ theirs });
    QSignalSpy written(autosaver, &Autosaver::copyWritten);
    autosaver->saveNow();
    // Polls, because the copy may be reported after saveNow returns; the first argument of
    // copyWritten is whether a copy was kept.
    QTRY_COMPARE(written.size(), 1);
    QCOMPARE(written.at(0).at(0).toBool(), false);
    QVERIFY(QDir(theirs).entryList(QDir::Files).isEmpty());
    // Only the fixed start of the message is checked; the reason that follows it varies.
    QVERIFY(fixture.window().statusBar()->currentMessage().startsWith(
        QStringLiteral("Unsaved work cannot be kept for recovery: ")));
}

void TestRecovery::unusableRecoveryFolderFallsBackAndIsReported_data()
{
    // False puts a plain file where the folder should be; true mounts a full 64 KiB tmpfs on it.
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a file in the folder's place") << false;
    QTest::newRow("a full disk") << true;
}

void TestRecovery::unusableRecoveryFolderFallsBackAndIsReported()
{
    QFETCH(bool, fullDisk);
    // Either kind of setup failure lands here; in practice the full-disk row is the one that skips
    // where nothing can be mounted.
    if (!spoilRecoveryFolder(fullDisk))
        QSKIP("no file system can be mounted here");
    Fixture fixture;
    fixture.scene().addText(QStringLiteral("Work"));
    Autosaver *autosaver = fixture.window().autosaver();
    QSignalSpy written(autosaver, &Autosaver::copyWritten);
    autosaver->saveNow();
    QTRY_COMPARE(written.size(), 1);
    // Kept elsewhere, where the next start looks too.
    QCOMPARE(written.at(0).at(0).toBool(), true);
    // The copy went to the first fallback folder, the one a later start also searches.
    QVERIFY(autosaver->projectPath().startsWith(RecoveryFiles::fallbackFolders().first()));
    // A successful fallback posts no status message.
    QVERIFY(fixture.window().statusBar()->currentMessage().isEmpty());

    // With no folder left that takes a copy, the status bar says so, once.
    QTemporaryDir other;
    // A plain file, so blocked + "/recovery" can never be created as a folder.
    const QString blocked = other.filePath(QStringLiteral("file"));
    QFile(blocked).open(QIODevice::WriteOnly);
    // The copy from the first half is dropped and its fallback folder removed, so no place that
    // already held a copy can take the next one.
    autosaver->discard();
    QDir(RecoveryFiles::fallbackFolders().first()).removeRecursively();
    autosaver->setFallbackFolders({ blocked + QStringLiteral("/recovery") });
    // A second autosaver on the same scene and folder. Its copyWritten is forwarded to the
    // window's autosaver signal, so the window's status bar reacts to this one's results.
    Autosaver fresh(&fixture.scene(), autosaver->folder());
    QSignalSpy failed(&fresh, &Autosaver::copyWritten);
    // The main folder is still spoiled and the only fallback lies under a file, so no folder can
    // take a copy.
    fresh.setFallbackFolders({ blocked + QStringLiteral("/recovery") });
    QObject::connect(&fresh, &Autosaver::copyWritten, autosaver, &Autosaver::copyWritten);
    fresh.saveNow();
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toBool(), false);
    const QString message = fixture.window().statusBar()->currentMessage();
    QVERIFY2(message.startsWith(QStringLiteral("Unsaved work cannot be kept for recovery: ")),
             qPrintable(message));
    // Cleared so that the next check shows whether a repeated failure posts the message again.
    fixture.window().statusBar()->clearMessage();
    fresh.saveNow();
    QTRY_COMPARE(failed.size(), 2);
    // A second failure in a row says nothing new: the message appears once per run of failures.
    QVERIFY(fixture.window().statusBar()->currentMessage().isEmpty());
    // Once a copy is kept again, that is said too.
    fresh.setFallbackFolders({ other.filePath(QStringLiteral("recovery")) });
    fresh.saveNow();
    QTRY_COMPARE(failed.size(), 3);
    // The third emission reports success, and the status bar reports the recovery.
    QCOMPARE(failed.at(2).at(0).toBool(), true);
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             QStringLiteral("Unsaved work is kept for recovery again."));
    // Removes this autosaver's copy so it is not left behind after the test.
    fresh.discard();
}

void TestRecovery::copyKeepsTheDocumentAsItIs()
{
    Fixture fixture;
    const QString project
        = writeProject(fixture.m_Files.filePath(QStringLiteral("mine.brc")), { "First" });
    // The bytes are taken before the edit, to show that the autosave never writes to the user's
    // file.
    const QByteArray saved = bytesOf(project);
    fixture.window().openFile(project);
    fixture.scene().addText(QStringLiteral("Second"));
    // The scene's text after the edit, which the copy must hold exactly.
    const QString text = fixture.scene().saveToXML();

    Autosaver *autosaver = fixture.window().autosaver();
    QSignalSpy written(autosaver, &Autosaver::copyWritten);
    autosaver->saveNow();
    QVERIFY(written.wait());
    QCOMPARE(written.at(0).at(0).toBool(), true);

    // The user's file, the name and the flag are the document's own.
    QCOMPARE(bytesOf(project), saved);
    QCOMPARE(fixture.scene().m_FileName, project);
    QVERIFY(fixture.scene().m_Modified);
    // The copy is a project file with the same text, and its sidecar names the project.
    QString copied, error;
    // If the copy cannot be read, the reader's error message is printed with the failure.
    QVERIFY2(readProjectFile(autosaver->projectPath(), &copied, &error), qPrintable(error));
    QCOMPARE(copied, text);
    RecoveryEntry entry;
    // The sidecar lies beside the copy with the same base name and a .json suffix.
    QVERIFY(RecoveryFiles::readSidecar(
        bytesOf(autosaver->projectPath().replace(QStringLiteral(".brc"), QStringLiteral(".json"))),
        &entry));
    QCOMPARE(entry.m_OriginalPath, project);
    // The sidecar's saved time is in UTC and must be within a minute of now.
    QVERIFY(qAbs(entry.m_Saved.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    // The editor that writes it holds it: no other editor offers it.
    QList<QLockFile *> locks;
    // takeOrphans returns only sets whose lock it could take; the live autosaver holds this one,
    // so nothing comes back.
    QVERIFY(RecoveryFiles::takeOrphans(recoveryFolder(), &locks).isEmpty());
    // No lock was handed over, so there is nothing here to release.
    QVERIFY(locks.isEmpty());
    // The user's work, readable by the user alone.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QCOMPARE(int(QFileInfo(autosaver->projectPath()).permissions() & others), 0);
    QCOMPARE(int(QFileInfo(QString(autosaver->projectPath())
                               .replace(QStringLiteral(".brc"), QStringLiteral(".json")))
                     .permissions()
                 & others),
             0);
    // Nothing changed since: the copy is not written again.
    const QDateTime copiedAt = QFileInfo(autosaver->projectPath()).lastModified();
    // A short pause so that a rewrite would land on a different modification time.
    QTest::qWait(20);
    autosaver->saveNow();
    // Waits 300 ms for a signal that must not come.
    QVERIFY(!written.wait(300));
    QCOMPARE(written.size(), 1);
    QCOMPARE(QFileInfo(autosaver->projectPath()).lastModified(), copiedAt);
    // A change is.
    fixture.scene().addText(QStringLiteral("Third"));
    autosaver->saveNow();
    QVERIFY(written.wait());
    // After a change, the same call does write the copy again.
    QVERIFY(QFileInfo(autosaver->projectPath()).lastModified() != copiedAt);
}

void TestRecovery::copyGoesWithTheDocument_data()
{
    // Each row names a step after which the document no longer needs its copy.
    QTest::addColumn<QString>("command");
    QTest::newRow("save") << "save";
    QTest::newRow("new") << "new";
    QTest::newRow("open") << "open";
    QTest::newRow("close") << "close";
    QTest::newRow("unmodified") << "unmodified";
}

void TestRecovery::copyGoesWithTheDocument()
{
    QFETCH(QString, command);
    Fixture fixture;
    const QString project
        = writeProject(fixture.m_Files.filePath(QStringLiteral("mine.brc")), { "First" });
    fixture.window().openFile(project);
    fixture.scene().addText(QStringLiteral("Second"));
    Autosaver *autosaver = fixture.window().autosaver();
    QSignalSpy written(autosaver, &Autosaver::copyWritten);
    autosaver->saveNow();
    QVERIFY(written.wait());
    QVERIFY(QFileInfo::exists(autosaver->projectPath()));

    // The unsaved-changes question is answered No where it comes.
    if (command == QLatin1String("save"))
        fixture.window().saveToFile();
    else if (command == QLatin1String("new"))
        fixture.window().newClicked(QPagedPaintDevice::A4, Qt::Horizontal);
    else if (command == QLatin1String("open"))
        fixture.window().openFile(project);
    else if (command == QLatin1String("close"))
        QVERIFY(fixture.window().close());
    else {
        // A document marked unmodified needs no copy, so this save removes it.
        fixture.scene().setModyfied(false);
        autosaver->saveNow();
    }
    // In every row only the editor's lock file stays, named after the copy's base name: for a copy
    // called abc.brc that is abc.lock. The .brc and .json files are gone.
    QCOMPARE(filesIn(recoveryFolder()),
             QStringList { QFileInfo(autosaver->projectPath()).completeBaseName()
                           + QStringLiteral(".lock") });
}

void TestRecovery::intervalZeroKeepsNoCopy()
{
    Fixture fixture;
    fixture.scene().addText(QStringLiteral("Unsaved"));
    Autosaver *autosaver = fixture.window().autosaver();
    QSignalSpy written(autosaver, &Autosaver::copyWritten);
    // A short interval, so the timer writes a copy without any call to saveNow.
    autosaver->setInterval(50);
    QVERIFY(written.wait());
    // Zero turns saving off and removes the copy that was kept.
    autosaver->setInterval(0);
    QVERIFY(!QFileInfo::exists(autosaver->projectPath()));
    written.clear();
    // No timer-driven copy comes in the next 300 ms either.
    QVERIFY(!written.wait(300));
}

void TestRecovery::choicesOnRecovery_data()
{
    // The row gives the user's choice, whether the scene receives the kept text, and whether the
    // set stays on disk.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("recovered");
    QTest::addColumn<bool>("kept");
    QTest::newRow("recover") << int(RecoveryChoice::Recover) << true << false;
    QTest::newRow("keep") << int(RecoveryChoice::Keep) << false << true;
    QTest::newRow("discard") << int(RecoveryChoice::Discard) << false << false;
}

void TestRecovery::choicesOnRecovery()
{
    QFETCH(int, choice);
    QFETCH(bool, recovered);
    QFETCH(bool, kept);
    // A set left by a dead editor, written as an editor writes one, and a bad sidecar beside it.
    QVERIFY(QDir().mkpath(recoveryFolder()));
    const QDir folder(recoveryFolder());
    QTemporaryDir files;
    const QString original = files.filePath(QStringLiteral("lost.brc"));
    // dead.brc and dead.json with no lock file beside them look like a set left by an editor that
    // died.
    QVERIFY(!writeProject(folder.filePath(QStringLiteral("dead.brc")), { "Kept text" }).isEmpty());
    QFile sidecar(folder.filePath(QStringLiteral("dead.json")));
    QVERIFY(sidecar.open(QIODevice::WriteOnly));
    sidecar.write(RecoveryFiles::sidecarBytes(original, QDateTime::currentDateTimeUtc(), 1));
    sidecar.close();
    // bad.json has a number where the original path belongs. bad.brc is copied beside it so the
    // pair is complete; the bad set must be passed over with no prompt and no warning.
    QFile bad(folder.filePath(QStringLiteral("bad.json")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("{\"original\": 3}");
    bad.close();
    QVERIFY(QFile::copy(folder.filePath(QStringLiteral("dead.brc")),
                        folder.filePath(QStringLiteral("bad.brc"))));

    Fixture fixture;
    QList<RecoveryEntry> offered;
    Prompts prompts;
    // Warnings are recorded instead of shown; the test expects none.
    prompts.warning = [&fixture](QWidget *, const QString &p_Title, const QString &p_Text) {
        fixture.m_Warnings.append({ p_Title, p_Text, QMessageBox::Ok, QMessageBox::NoButton });
    };
    // Records each offered entry and answers with this row's choice.
    prompts.recovery = [&offered, choice](QWidget *, const RecoveryEntry &p_Entry) {
        offered.append(p_Entry);
        return RecoveryChoice(choice);
    };
    fixture.window().setPrompts(prompts);
    // offerRecovery returns how many sets were recovered: 1 for Recover, 0 otherwise.
    QCOMPARE(fixture.window().offerRecovery(), recovered ? 1 : 0);

    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered.at(0).m_OriginalPath, original);
    QCOMPARE(offered.at(0).m_Name, QStringLiteral("dead"));
    QVERIFY(fixture.m_Warnings.isEmpty());
    // Keep leaves both files of the set; Recover and Discard remove both.
    QCOMPARE(QFileInfo::exists(folder.filePath(QStringLiteral("dead.brc"))), kept);
    QCOMPARE(QFileInfo::exists(folder.filePath(QStringLiteral("dead.json"))), kept);
    // Whatever the choice, no lock file is left for the set after it is handled.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("dead.lock"))));
    QCOMPARE(textsOf(fixture.scene()).contains(QStringLiteral("Kept text")), recovered);
    if (recovered) {
        // The recovered document takes the original's path and stays modified, and the original
        // file, which never existed, is not created by the recovery.
        QCOMPARE(fixture.scene().m_FileName, original);
        QVERIFY(fixture.scene().m_Modified);
        QVERIFY(!QFileInfo::exists(original));
    }
}

void TestRecovery::killedEditorIsRecoveredExactly_data()
{
    // Another editor may save the project after the killed one kept its last copy: recovering
    // and saving must then ask before it replaces that work.
    QTest::addColumn<bool>("savedElsewhere");
    // True puts the recovery folder on a full disk, so the child has to keep its copies in the
    // first fallback folder.
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("file as it was") << false << false;
    QTest::newRow("file saved by another editor after the last copy") << true << false;
    // The copies go elsewhere, and are offered from there.
    QTest::newRow("recovery folder on a full disk") << false << true;
}

void TestRecovery::killedEditorIsRecoveredExactly()
{
    QFETCH(bool, savedElsewhere);
    QFETCH(bool, fullDisk);
    if (fullDisk && !spoilRecoveryFolder(true))
        QSKIP("no file system can be mounted here");
    // Where the child's copies are expected: the first fallback folder when the main folder is
    // full.
    const QString copies = fullDisk ? RecoveryFiles::fallbackFolders().first() : recoveryFolder();
    QTemporaryDir files;
    const QString project = writeProject(files.filePath(QStringLiteral("work.brc")), { "Saved" });
    // The child is given this path; the recovered scene must match its bytes exactly.
    const QString expected = files.filePath(QStringLiteral("expected.xml"));
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display is needed for the child.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The child gets the same home and XDG folders as this process, so both use one recovery
    // folder.
    environment.insert(QStringLiteral("HOME"), m_Home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       m_Home.path() + QStringLiteral("/.qttest/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_Home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                       m_Home.path() + QStringLiteral("/.qttest/cache"));
    environment.insert(QStringLiteral("PLEXAFOLD_AUTOSAVE_SECONDS"), QStringLiteral("1"));
    editor.setProcessEnvironment(environment);
    // The child's output goes straight to the test log.
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.start(QStringLiteral(EDITOR_CHILD_PATH), { project, expected });
    QVERIFY(editor.waitForStarted());

    // The copy is complete once its sidecar is there.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(copies).entryList({ "*.json" }).isEmpty(), 20000);
    // A running editor's copy is never taken by another.
    {
        QList<QLockFile *> locks;
        // The living child holds its set's lock, so nothing can be taken from it.
        QVERIFY(RecoveryFiles::takeOrphans(copies, &locks).isEmpty());
    }
    // Read before the kill, to compare with the pid recorded in the offered entry.
    const qint64 pid = editor.processId();
    ::kill(pid_t(pid), SIGKILL);
    QVERIFY(editor.waitForFinished());
    QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
    if (savedElsewhere) {
        // Past the file system's time resolution, so that the save shows in the file's time.
        QTest::qWait(20);
        QVERIFY(!writeProject(project, { "Saved", "One", "Two", "Three" }).isEmpty());
    }
    // The file's bytes after any save by another editor; a refused save must leave exactly these.
    const QByteArray onDisk = bytesOf(project);

    Fixture fixture;
    QList<RecoveryEntry> offered;
    Prompts prompts;
    // Every question is recorded and answered No.
    prompts.question = [&fixture](QWidget *, const QString &p_Title, const QString &p_Text,
                                  QMessageBox::StandardButtons p_Buttons,
                                  QMessageBox::StandardButton p_Default) {
        fixture.m_Questions.append({ p_Title, p_Text, p_Buttons, p_Default });
        return QMessageBox::No;
    };
    prompts.warning = [&fixture](QWidget *, const QString &p_Title, const QString &p_Text) {
        fixture.m_Warnings.append({ p_Title, p_Text, QMessageBox::Ok, QMessageBox::NoButton });
    };
    prompts.recovery = [&offered](QWidget *, const RecoveryEntry &p_Entry) {
        offered.append(p_Entry);
        return RecoveryChoice::Recover;
    };
    fixture.window().setPrompts(prompts);
    QCOMPARE(fixture.window().offerRecovery(), 1);
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered.at(0).m_OriginalPath, project);
    // The offered entry names the killed child as the editor that wrote it.
    QCOMPARE(offered.at(0).m_Pid, pid);
    // The recovered scene holds exactly what the child wrote to the expected file.
    QCOMPARE(fixture.scene().saveToXmlUtf8(), bytesOf(expected));
    QCOMPARE(fixture.scene().m_FileName, project);
    QVERIFY(fixture.scene().m_Modified);
    // The question said when the file was saved, and whether it is newer than the work.
    QCOMPARE(offered.at(0).m_OriginalModified, QFileInfo(project).lastModified().toUTC());
    // True only in the row that saved the project after the child's last copy.
    QCOMPARE(offered.at(0).originalChangedSince(), savedElsewhere);
    const QString question = recoveryText(offered.at(0));
    QVERIFY(question.contains(QStringLiteral("File on disk last saved:")));
    QCOMPARE(question.contains(QStringLiteral("The file on disk is newer")), savedElsewhere);
    // The recovered work holds its project's lock, as an opened one does.
    QString owner;
    // The claim fails while the recovered document holds the project's lock; owner receives who
    // holds it.
    QVERIFY(!ProjectGuard::claim(project, &owner));

    // Saving: over the other editor's work only when the user says so (here: No).
    fixture.window().saveToFile();
    if (savedElsewhere) {
        // The one question is the overwrite warning; answered No, it leaves the file as found and
        // the document still modified.
        QCOMPARE(fixture.m_Questions.size(), 1);
        QCOMPARE(fixture.m_Questions.first().m_Title, QStringLiteral("Project changed on disk"));
        QCOMPARE(bytesOf(project), onDisk);
        QVERIFY(fixture.scene().m_Modified);
    } else {
        QVERIFY(fixture.m_Questions.isEmpty());
        // A save with nothing to warn about clears the modified flag.
        QVERIFY(!fixture.scene().m_Modified);
        QCOMPARE(bytesOf(project).isEmpty(), false);
        BrochureScene saved;
        QString error;
        // Loads the saved file back from disk and compares it with the child's expected file.
        QVERIFY(loadProject(saved, project, &error));
        QCOMPARE(saved.saveToXmlUtf8(), bytesOf(expected));
    }
}

// Generates main, which runs every private slot in order and calls init and cleanup around each
// test function and data row.
QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
