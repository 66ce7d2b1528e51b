// The program's own command line, run as a user runs it: the answers that need no window, and
// what a mistake in the options says.
#include <QDir>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
};

void tst_CommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    // No display at all: a window could not even start.
    QTest::newRow("--help") << QStringList { "--help" } << false << 0 << "Usage:"
                            << "";
    QTest::newRow("-h with a file") << QStringList { "a.brc", "-h" } << false << 0 << "--version"
                                    << "";
    QTest::newRow("--help-all") << QStringList { "--help-all" } << false << 0 << "Usage:"
                                << "";
    QTest::newRow("--version") << QStringList { "--version" } << false << 0
                               << "Plexafold " PLEXAFOLD_VERSION "\n"
                               << "";
    // Qt's own options are the window application's; a mistake is told once it has taken them.
    QTest::newRow("unknown option") << QStringList { "--frobnicate" } << true << 1 << ""
                                    << "frobnicate";
    QTest::newRow("Qt's option, then --help")
        << QStringList { "-platform", "offscreen", "--help" } << true << 0 << "Usage:"
        << "";
}

void tst_CommandLine::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QTemporaryDir folder;
    QTemporaryDir home;
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    editor.setProcessEnvironment(environment);
    editor.setWorkingDirectory(folder.path());
    editor.start(QStringLiteral(PLEXAFOLD_PATH), arguments);
    QVERIFY(editor.waitForStarted());
    // A window would wait for the user; the answer comes at once.
    const bool ended = editor.waitForFinished(20000);
    if (!ended) {
        editor.kill();
        editor.waitForFinished();
    }
    QVERIFY2(ended, "the editor opened a window instead of answering");
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), exitCode);
    const QString out = QString::fromLocal8Bit(editor.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(editor.readAllStandardError());
    QVERIFY2(out.contains(output), qPrintable(out));
    QVERIFY2(err.contains(errors), qPrintable(err));
    // No lock file, nor anything else, in the folder it was started in.
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
