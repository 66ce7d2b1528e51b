/*
 * Checks what the main window keeps in QSettings from one run to the next: the recent-files list,
 * the window geometry and dock state, and the unsaved-changes question on close. Each test builds
 * a Fixture, acts on it, and calls quitApplication to raise the application's aboutToQuit signal,
 * after which the stored values are checked and a new Fixture plays the next run. init clears the
 * settings before each test, and initTestCase points them into a temporary folder and keeps the
 * application running when its last window closes. The list is read from both the semicolon-joined
 * lastFiles value and the recentFiles list, and is written back as the list.
 */
#include "startup.h"
#include "windowfixture.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

using namespace windowfixture;

namespace {
// The joined form older versions stored, and the list stored now.
const QString s_LastFilesKey = QStringLiteral("Plexafold/mainwindow/lastFiles");
const QString s_RecentFilesKey = QStringLiteral("Plexafold/mainwindow/recentFiles");

// What the application does when its event loop ends.
bool quitApplication()
{
    // Invokes the signal with a direct connection so the connected slots run at once; it returns
    // false if the invocation fails, which every caller verifies.
    return QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
}

// Collects the recent-file button texts in menu order, which the tests expect to be bare file
// names without folders.
QStringList buttonTexts(Fixture &p_Fixture)
{
    QStringList texts;
    for (QAbstractButton *button : p_Fixture.recentButtons())
        texts << button->text();
    return texts;
}
}

class tst_WindowState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void firstRunHasNoRecentFiles();
    void recentFilesSurviveARestart();
    void savedBrochuresAreListedAfterARestart();
    void storedListKeepsItsNonEmptyParts();
    void storedListLongerThanFiveIsCutOnlyByTheNextAdd();
    void namesWithSemicolonsAndRelativePathsSurvive_data();
    void namesWithSemicolonsAndRelativePathsSurvive();
    void firstWindowFitsTheScreen();
    void geometryAndDocksSurviveARestart();
    void foreignValuesLeaveTheDefaultLayout();
    void exitGoesThroughTheUnsavedChangesQuestion();

private:
    // Both folders are shared by all tests, so project files written by one test remain for later
    // ones; tests delete the files they need to be absent.
    QTemporaryDir m_Settings;
    QTemporaryDir m_Projects;
};

void tst_WindowState::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    // Closing a window in a test must not end the application under test.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_WindowState::init()
{
    // Every test starts as a first run.
    QSettings().clear();
}

void tst_WindowState::firstRunHasNoRecentFiles()
{
    Fixture fixture;
    QVERIFY(fixture.recentButtons().isEmpty());
    // An empty list joins to an empty string.
    QCOMPARE(fixture.fileMenu()->getLastFilesString(), QString());
    QVERIFY(quitApplication());
    QCOMPARE(QSettings().value(s_RecentFilesKey).toStringList(), QStringList());
    // Geometry and state are stored even on a first run that changed nothing.
    QVERIFY(QSettings().contains(QStringLiteral("Plexafold/mainwindow/geometry")));
    QVERIFY(QSettings().contains(QStringLiteral("Plexafold/mainwindow/state")));
}

void tst_WindowState::recentFilesSurviveARestart()
{
    QStringList projects;
    // Six projects, one more than the list keeps, so the oldest drops out.
    for (int i = 1; i <= 6; ++i)
        projects << writeProject(m_Projects.filePath(QStringLiteral("p%1.brc").arg(i)),
                                 { QStringLiteral("text %1").arg(i) });
    {
        Fixture fixture;
        // Through the open dialog, as a user opens them.
        for (const QString &project : qAsConst(projects)) {
            fixture.m_NextFile = project;
            fixture.clickFileMenu("open_button");
        }
        // Opening one that is listed moves it to the front.
        fixture.window().openFile(projects.at(3));
        QVERIFY(fixture.m_Warnings.isEmpty());
        QVERIFY(quitApplication());
    }
    // Opening p1 to p6 leaves p6, p5, p4, p3, p2, with p1 dropped at the sixth open; reopening p4
    // moves it to the front, giving p4, p6, p5, p3, p2.
    const QStringList expected
        = { projects.at(3), projects.at(5), projects.at(4), projects.at(2), projects.at(1) };
    QCOMPARE(QSettings().value(s_RecentFilesKey).toStringList(), expected);

    Fixture restarted;
    QCOMPARE(buttonTexts(restarted),
             (QStringList { "p4.brc", "p6.brc", "p5.brc", "p3.brc", "p2.brc" }));
    // The menu is shown so its buttons can receive the click.
    restarted.fileMenu()->show();
    // Button 2 is p5; opening it from the list moves it to the front, giving p5, p4, p6, p3, p2.
    QTest::mouseClick(restarted.recentButtons().at(2), Qt::LeftButton);
    QCOMPARE(restarted.scene().m_FileName, projects.at(4));
    QCOMPARE(textsOf(restarted.scene()), QStringList { QStringLiteral("text 5") });
    QCOMPARE(restarted.fileMenu()->getLastFilesString(),
             (QStringList { projects.at(4), projects.at(3), projects.at(5), projects.at(2),
                            projects.at(1) })
                 .join(QLatin1Char(';')));
}

void tst_WindowState::savedBrochuresAreListedAfterARestart()
{
    const QString opened
        = writeProject(m_Projects.filePath(QStringLiteral("opened.brc")), { QStringLiteral("o") });
    const QString saved = m_Projects.filePath(QStringLiteral("saved.brc"));
    const QString copy = m_Projects.filePath(QStringLiteral("copy.brc"));
    QFile::remove(saved);
    QFile::remove(copy);
    // A folder named like a project makes the later save to that name fail.
    QVERIFY(QDir(m_Projects.path()).mkpath(QStringLiteral("a folder.brc")));
    {
        Fixture fixture;
        fixture.m_NextFile = opened;
        fixture.clickFileMenu("open_button");
        QVERIFY(fixture.addTextFromRibbon());
        // A new name: the file is made by the save itself.
        fixture.m_NextSaveFile = saved;
        fixture.clickFileMenu("save_as_button");
        QVERIFY(QFile::exists(saved));
        fixture.m_NextSaveFile = copy;
        fixture.clickFileMenu("save_as_button");
        QVERIFY(fixture.m_Warnings.isEmpty());
        // A save that fails and an open that fails leave the list alone.
        fixture.m_NextSaveFile = m_Projects.filePath(QStringLiteral("a folder.brc"));
        fixture.clickFileMenu("save_as_button");
        fixture.window().openFile(m_Projects.filePath(QStringLiteral("missing.brc")));
        QCOMPARE(fixture.m_Warnings.size(), 2);
        QVERIFY(quitApplication());
    }
    // Newest first: copy, then saved, then the opened file; the failed save and the failed open
    // add nothing.
    const QStringList expected { copy, saved, opened };
    QCOMPARE(QSettings().value(s_RecentFilesKey).toStringList(), expected);

    Fixture restarted;
    QCOMPARE(buttonTexts(restarted), (QStringList { "copy.brc", "saved.brc", "opened.brc" }));
    // Saving the brochure opened from the list again puts it back on top.
    restarted.fileMenu()->show();
    // Opening button 1, saved.brc, puts it first; saving as copy.brc then puts copy first again,
    // restoring the stored order.
    QTest::mouseClick(restarted.recentButtons().at(1), Qt::LeftButton);
    QCOMPARE(restarted.scene().m_FileName, saved);
    QVERIFY(restarted.addTextFromRibbon());
    restarted.m_NextSaveFile = copy;
    restarted.clickFileMenu("save_as_button");
    QCOMPARE(restarted.fileMenu()->getLastFilesString(),
             QStringList({ copy, saved, opened }).join(QLatin1Char(';')));
    QVERIFY(quitApplication());
    Fixture third;
    QCOMPARE(buttonTexts(third), (QStringList { "copy.brc", "saved.brc", "opened.brc" }));
}

// Reads the joined form with an empty part in the middle and a trailing separator; only the two
// non-empty parts become entries, and both stay although their file names match.
void tst_WindowState::storedListKeepsItsNonEmptyParts()
{
    QSettings().setValue(s_LastFilesKey, QStringLiteral("/one/a.brc;;/two/a.brc;"));
    Fixture fixture;
    QCOMPARE(buttonTexts(fixture), (QStringList { "a.brc", "a.brc" }));
    QCOMPARE(fixture.fileMenu()->getLastFilesString(), QStringLiteral("/one/a.brc;/two/a.brc"));
    // An entry whose file is gone stays listed; opening it says why nothing happened.
    fixture.fileMenu()->show();
    QTest::mouseClick(fixture.recentButtons().at(1), Qt::LeftButton);
    QCOMPARE(fixture.m_Warnings.size(), 1);
    // The warning names the path with the platform's separators.
    QVERIFY(fixture.m_Warnings.first().m_Text.contains(QDir::toNativeSeparators("/two/a.brc")));
    QVERIFY(quitApplication());
    // Stored again as a list, which the next run reads instead of the joined form.
    QCOMPARE(QSettings().value(s_RecentFilesKey).toStringList(),
             (QStringList { "/one/a.brc", "/two/a.brc" }));
    QVERIFY(!QSettings().contains(s_LastFilesKey));
}

void tst_WindowState::namesWithSemicolonsAndRelativePathsSurvive_data()
{
    // Each name contains the list separator, a comma or quotes, and each must come back as one
    // whole entry.
    QTest::addColumn<QString>("name");
    QTest::newRow("semicolon") << QStringLiteral("Flyer; final.brc");
    QTest::newRow("semicolon, one of two") << QStringLiteral("a;b.brc");
    QTest::newRow("comma and quote") << QStringLiteral("Caf\u00e9, \"menu\" = 1.brc");
}

void tst_WindowState::namesWithSemicolonsAndRelativePathsSurvive()
{
    QFETCH(QString, name);
    const QString odd = writeProject(m_Projects.filePath(name), { QStringLiteral("odd") });
    const QString plain
        = writeProject(m_Projects.filePath(QStringLiteral("plain.brc")), { QStringLiteral("p") });
    QVERIFY(!odd.isEmpty());
    QVERIFY(!plain.isEmpty());
    {
        Fixture fixture;
        // Plain is opened first, so the odd name ends up at the front of the list.
        fixture.window().openFile(plain);
        // As a command line in the projects' folder names it: relative to that folder.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_Projects.path()));
        fixture.window().openFile(name);
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(fixture.m_Warnings.isEmpty());
        QVERIFY(quitApplication());
    }
    // The relative name is stored as an absolute path, so it still opens from another current
    // folder.
    QCOMPARE(QSettings().value(s_RecentFilesKey).toStringList(),
             (QStringList { QFileInfo(odd).absoluteFilePath(), plain }));
    // The next run starts in another folder.
    Fixture restarted;
    // The button shows the file name as given, with any semicolon intact.
    QCOMPARE(buttonTexts(restarted), (QStringList { name, QStringLiteral("plain.brc") }));
    restarted.fileMenu()->show();
    QTest::mouseClick(restarted.recentButtons().at(0), Qt::LeftButton);
    QVERIFY(restarted.m_Warnings.isEmpty());
    QCOMPARE(textsOf(restarted.scene()), QStringList { QStringLiteral("odd") });
}

void tst_WindowState::storedListLongerThanFiveIsCutOnlyByTheNextAdd()
{
    const QString seven = QStringLiteral("/1.brc;/2.brc;/3.brc;/4.brc;/5.brc;/6.brc;/7.brc");
    QSettings().setValue(s_LastFilesKey, seven);
    Fixture fixture;
    // All seven stored entries are shown at start, so the limit is not applied when the list is
    // read.
    QCOMPARE(fixture.recentButtons().size(), 7);
    const QString project
        = writeProject(m_Projects.filePath(QStringLiteral("eighth.brc")), { QStringLiteral("8") });
    fixture.window().openFile(project);
    // One addition keeps the newest five: the new project and the first four stored entries.
    QCOMPARE(fixture.fileMenu()->getLastFilesString(),
             project + QStringLiteral(";/1.brc;/2.brc;/3.brc;/4.brc"));
    QCOMPARE(fixture.recentButtons().size(), 5);
}

void tst_WindowState::firstWindowFitsTheScreen()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    const QRect available = fixture.window().screen()->availableGeometry();
    const QRect frame = fixture.window().frameGeometry();
    // This text is printed with any failing check to show the frame and the available area.
    const QString shown = QStringLiteral("%1,%2 %3x%4 on %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(available.width())
                              .arg(available.height());
    // As tall as the screen allows, the status bar on it; as wide too where the window can be
    // that narrow.
    QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(),
             qPrintable(shown));
    // At least eight tenths of the available height, for example 864 pixels on an area 1080 high.
    QVERIFY2(fixture.window().height() >= available.height() * 8 / 10, qPrintable(shown));
    // The bottom row of the status bar, mapped to screen coordinates, must lie within the
    // available area.
    QVERIFY(available.contains(fixture.window().statusBar()->mapToGlobal(
        QPoint(0, fixture.window().statusBar()->height() - 1))));
    // The width checks apply only when the window's minimum size hint fits within the screen's
    // width.
    if (fixture.window().minimumSizeHint().width() <= available.width()) {
        QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(),
                 qPrintable(shown));
        QVERIFY2(fixture.window().width() >= available.width() * 8 / 10, qPrintable(shown));
    }
}

void tst_WindowState::geometryAndDocksSurviveARestart()
{
    QSize defaultSize;
    {
        Fixture fixture;
        QVERIFY(fixture.show());
        defaultSize = fixture.window().size();
        // Grows by 120 by 80 and hides the object list dock before quitting, so the next run must
        // restore both.
        fixture.window().resize(defaultSize + QSize(120, 80));
        fixture.find<QDockWidget>("object_list_widget")->hide();
        QVERIFY(quitApplication());
    }
    Fixture restarted;
    QVERIFY(restarted.show());
    QCOMPARE(restarted.window().size(), defaultSize + QSize(120, 80));
    QVERIFY(!restarted.find<QDockWidget>("object_list_widget")->isVisible());
}

void tst_WindowState::foreignValuesLeaveTheDefaultLayout()
{
    QSize defaultSize;
    {
        // Measures the default size without calling quitApplication.
        Fixture fixture;
        QVERIFY(fixture.show());
        defaultSize = fixture.window().size();
    }
    // Values that are not valid saved geometry or state must be ignored, leaving the default size
    // and a visible dock.
    QSettings().setValue(QStringLiteral("Plexafold/mainwindow/geometry"),
                         QByteArray("not a geometry"));
    QSettings().setValue(QStringLiteral("Plexafold/mainwindow/state"), QByteArray("\x01\x02"));
    Fixture fixture;
    QVERIFY(fixture.show());
    QCOMPARE(fixture.window().size(), defaultSize);
    QVERIFY(fixture.find<QDockWidget>("object_list_widget")->isVisible());
}

void tst_WindowState::exitGoesThroughTheUnsavedChangesQuestion()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QVERIFY(fixture.addTextFromRibbon());
    // Cancel keeps the window open; each close attempt asks the question once.
    fixture.m_Answers << QMessageBox::Cancel;
    fixture.clickFileMenu("close_button");
    QCOMPARE(fixture.m_Questions.size(), 1);
    QVERIFY(fixture.window().isVisible());

    // No discards the changes, so this second close hides the window.
    fixture.m_Answers << QMessageBox::No;
    fixture.clickFileMenu("close_button");
    QCOMPARE(fixture.m_Questions.size(), 2);
    QVERIFY(!fixture.window().isVisible());
}

QTEST_MAIN(tst_WindowState)
#include "tst_windowstate.moc"
