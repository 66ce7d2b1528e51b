// One editor per project: a project open in another running editor is opened only read-only or on
// the user's word, a dead editor's lock is taken over, and a save over a file changed on disk asks.
#include "projectguard.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>

#include <csignal>

using namespace windowfixture;

namespace {
// Reads the whole file in one go. A file that cannot be opened gives an empty array, so a missing
// file compares equal to an empty one.
QByteArray bytesOf(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

// Two of the tests start a second editor as a child process, so that the lock is held by a pid
// other than the test's own. The other two work within this process only.
class TestProjectLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void projectOfRunningEditor_data();
    void projectOfRunningEditor();
    void lockOfDeadEditorIsTakenOver();
    void openedProjectIsLockedUntilReplaced();
    void saveOverChangedFileAsks_data();
    void saveOverChangedFileAsks();

private:
    // Starts an editor in a process of its own with p_Project open; the returned file appears
    // once it has the project open.
    QString startEditor(QProcess &p_Editor, const QString &p_Project);
    // Handed to keepSettingsIn once, in initTestCase, so that no test reads or writes the user's
    // real settings.
    QTemporaryDir m_Settings;
    // Serves as HOME and as the XDG data and config roots of every child editor, so that the child
    // keeps its files below a temporary directory.
    QTemporaryDir m_Home;
};

void TestProjectLock::initTestCase()
{
    // A failing initTestCase makes QtTest skip every test, so none of them runs with settings in a
    // directory that does not exist.
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
}

QString TestProjectLock::startEditor(QProcess &p_Editor, const QString &p_Project)
{
    // The child is told to create this marker once it has the project open. For example,
    // ".../shared.brc" gives ".../shared.brc.opened".
    const QString opened = p_Project + QStringLiteral(".opened");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child build its window without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), m_Home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_Home.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_Home.path() + QStringLiteral("/config"));
    p_Editor.setProcessEnvironment(environment);
    // The child's output goes straight to the test's own stdout and stderr, so its messages show
    // up in the test log.
    p_Editor.setProcessChannelMode(QProcess::ForwardedChannels);
    p_Editor.start(QStringLiteral(EDITOR_CHILD_PATH), { p_Project, opened });
    // An empty result means the process never started; every caller checks isEmpty before waiting
    // on the marker.
    return p_Editor.waitForStarted() ? opened : QString();
}

void TestProjectLock::projectOfRunningEditor_data()
{
    // The choice is kept as an int in the data table and turned back with InUseChoice(choice)
    // where it is used.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("opened");
    QTest::newRow("read-only") << int(InUseChoice::ReadOnly) << true;
    QTest::newRow("anyway") << int(InUseChoice::Anyway) << true;
    // Only Cancel leaves the project unopened; both other answers load it.
    QTest::newRow("cancel") << int(InUseChoice::Cancel) << false;
}

void TestProjectLock::projectOfRunningEditor()
{
    QFETCH(int, choice);
    QFETCH(bool, opened);
    QTemporaryDir files;
    const QString project
        = writeProject(files.filePath(QStringLiteral("shared.brc")), { "Theirs" });
    QProcess editor;
    const QString started = startEditor(editor, project);
    QVERIFY(!started.isEmpty());
    // QTRY polls for up to 20 seconds, because the child has to start and load the project before
    // the marker appears.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 20000);
    // The child's lock must be in place before this window tries to open the same file.
    QVERIFY(QFileInfo::exists(ProjectGuard::lockPath(project)));

    Fixture fixture;
    Prompts prompts;
    QStringList asked;
    // The prompt records the project and the owner text, then returns the row's choice.
    prompts.projectInUse
        = [&asked, choice](QWidget *, const QString &p_Project, const QString &p_Owner) {
              asked << p_Project << p_Owner;
              return InUseChoice(choice);
          };
    // This returns no file name, so a save that asks for a new name writes nothing. Only the
    // caption is recorded, for counting.
    prompts.saveFileName
        = [&fixture](QWidget *, const QString &p_Caption, const QString &, const QString &) {
              fixture.m_FileDialogs << p_Caption;
              return QString();
          };
    // Every question is recorded and answered No.
    prompts.question = [&fixture](QWidget *, const QString &p_Title, const QString &p_Text,
                                  QMessageBox::StandardButtons p_Buttons,
                                  QMessageBox::StandardButton p_Default) {
        fixture.m_Questions.append({ p_Title, p_Text, p_Buttons, p_Default });
        return QMessageBox::No;
    };
    fixture.window().setPrompts(prompts);
    fixture.window().openFile(project);

    // Two entries mean exactly one call to projectInUse.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0), project);
    // The owner text must name the other editor's pid, so the user can tell which editor holds the
    // project.
    QVERIFY2(asked.at(1).contains(QString::number(editor.processId())), qPrintable(asked.at(1)));
    QCOMPARE(textsOf(fixture.scene()).contains(QStringLiteral("Theirs")), opened);
    // After Cancel the scene has no file name, so a later save cannot write to the project.
    QCOMPARE(fixture.scene().m_FileName, opened ? project : QString());

    if (opened) {
        // A save of the read-only project asks for a new name; one opened anyway is saved.
        const QByteArray before = bytesOf(project);
        fixture.scene().addText(QStringLiteral("Mine"));
        fixture.window().saveToFile();
        const bool readOnly = InUseChoice(choice) == InUseChoice::ReadOnly;
        // Read-only: the save asks for a new name once and leaves the project's bytes alone.
        // Anyway: no dialog, and the file changes.
        QCOMPARE(fixture.m_FileDialogs.size(), readOnly ? 1 : 0);
        QCOMPARE(bytesOf(project) == before, readOnly);
    }
    // The other editor's lock stays its own.
    qint64 pid = 0;
    QString host, application;
    // getLockInfo only reads the lock file. Its pid still being the child's shows that this window
    // did not take the lock, not even in the "anyway" row.
    QLockFile lock(ProjectGuard::lockPath(project));
    QVERIFY(lock.getLockInfo(&pid, &host, &application));
    QCOMPARE(pid, editor.processId());
    // The child is killed and waited for so that it does not outlive the test.
    editor.kill();
    editor.waitForFinished();
}

void TestProjectLock::lockOfDeadEditorIsTakenOver()
{
    QTemporaryDir files;
    const QString project = writeProject(files.filePath(QStringLiteral("left.brc")), { "Left" });
    QProcess editor;
    const QString started = startEditor(editor, project);
    QVERIFY(!started.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 20000);
    ::kill(pid_t(editor.processId()), SIGKILL);
    QVERIFY(editor.waitForFinished());
    QVERIFY(QFileInfo::exists(ProjectGuard::lockPath(project)));

    Fixture fixture;
    Prompts prompts;
    int asked = 0;
    prompts.projectInUse = [&asked](QWidget *, const QString &, const QString &) {
        ++asked;
        return InUseChoice::Cancel;
    };
    fixture.window().setPrompts(prompts);
    fixture.window().openFile(project);
    // A lock whose owner is dead is taken over without asking; the Cancel answer would otherwise
    // have left the project closed.
    QCOMPARE(asked, 0);
    QCOMPARE(textsOf(fixture.scene()), QStringList { "Left" });
    qint64 pid = 0;
    QString host, application;
    QVERIFY(QLockFile(ProjectGuard::lockPath(project)).getLockInfo(&pid, &host, &application));
    // The lock now carries this test process's pid.
    QCOMPARE(pid, QCoreApplication::applicationPid());
}

void TestProjectLock::openedProjectIsLockedUntilReplaced()
{
    Fixture fixture;
    const QString first = writeProject(fixture.m_Files.filePath(QStringLiteral("a.brc")), { "A" });
    const QString second = writeProject(fixture.m_Files.filePath(QStringLiteral("b.brc")), { "B" });
    fixture.window().openFile(first);
    // Opening a project takes its lock.
    QVERIFY(QFileInfo::exists(ProjectGuard::lockPath(first)));
    // Opening it again here is no clash.
    fixture.window().openFile(first);
    // The second open of the same file left one copy of its text and did not clash with this
    // window's own lock.
    QCOMPARE(textsOf(fixture.scene()), QStringList { "A" });
    QVERIFY(QFileInfo::exists(ProjectGuard::lockPath(first)));
    fixture.window().openFile(second);
    // Opening another project releases the first one's lock.
    QVERIFY(!QFileInfo::exists(ProjectGuard::lockPath(first)));
    QVERIFY(QFileInfo::exists(ProjectGuard::lockPath(second)));
    fixture.window().newClicked(QPagedPaintDevice::A4, Qt::Horizontal);
    // A new, unsaved document releases the lock as well.
    QVERIFY(!QFileInfo::exists(ProjectGuard::lockPath(second)));
    // None of these steps asked a question.
    QVERIFY(fixture.m_Questions.isEmpty());
}

void TestProjectLock::saveOverChangedFileAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("overwritten");
    // The answer is kept as an int and cast back to StandardButton when it is queued.
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TestProjectLock::saveOverChangedFileAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, overwritten);
    Fixture fixture;
    const QString project
        = writeProject(fixture.m_Files.filePath(QStringLiteral("p.brc")), { "Mine" });
    fixture.window().openFile(project);
    fixture.scene().addText(QStringLiteral("More"));
    // Someone else writes the file meanwhile.
    QVERIFY(!writeProject(project, { "Theirs", "and more of theirs" }).isEmpty());
    const QByteArray theirs = bytesOf(project);
    // Queued in m_Answers for the question this save is expected to raise.
    fixture.m_Answers << QMessageBox::StandardButton(answer);
    fixture.window().saveToFile();
    QCOMPARE(fixture.m_Questions.size(), 1);
    QCOMPARE(fixture.m_Questions.at(0).m_Title, QStringLiteral("Project changed on disk"));
    // Yes replaces their bytes; No leaves them exactly as they were written.
    QCOMPARE(bytesOf(project) != theirs, overwritten);
    // A refused save leaves the scene modified, so the edit is not lost.
    QCOMPARE(fixture.scene().m_Modified, !overwritten);
    // Once written here, the next save asks nothing.
    if (overwritten) {
        fixture.scene().addText(QStringLiteral("Again"));
        fixture.window().saveToFile();
        // Still one question: once this window has written the file, its own write is not taken
        // for a change on disk.
        QCOMPARE(fixture.m_Questions.size(), 1);
    }
}

// QTEST_MAIN creates the application object that the fixture windows need, then runs the slots of
// TestProjectLock in the order they are declared.
QTEST_MAIN(TestProjectLock)
#include "tst_projectlock.moc"
