/*
 * Tests the window's File commands through a Fixture: New and its paper variants, Open, the recent
 * files, Save, Save as, closing the window, and the start-up arguments. The Fixture answers each
 * question from the answers queued in m_Answers and records questions, file dialogs and warnings
 * in m_Questions, m_FileDialogs and m_Warnings. A save dialog returns m_NextSaveFile and an open
 * dialog returns m_NextFile; an empty name counts as a cancelled dialog. Each test drives a
 * command and then compares those records with the scene's m_FileName and m_Modified, the
 * recent-files string and the bytes on disk.
 */
#include "brochureitem.h"
#include "colorlisteditor.h"
#include "paper.h"
#include "startup.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>

using namespace windowfixture;

namespace {
// The filter that closes every recorded dialog entry the tests compare against.
const QString s_ProjectFilter = QStringLiteral("Projects (*.brc);;All files (*.*)");

// Returns an empty array when the file cannot be opened, which covers a missing path and a folder.
// So comparing the bytes before and after also works where no file exists.
QByteArray bytesOf(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeBytes(const QString &p_Path, const QByteArray &p_Bytes)
{
    QFile file(p_Path);
    return file.open(QIODevice::WriteOnly) && file.write(p_Bytes) == p_Bytes.size();
}

// An empty name when no paper is current, that is, when currentPaper returns a negative id.
QString paperName(BrochureScene &p_Scene)
{
    const int id = p_Scene.currentPaper();
    return id < 0 ? QString() : p_Scene.getPaper(id)->m_Name;
}

// Root may write into a folder without write permission, so that fault cannot be made there.
bool permissionsBind(const QString &p_Folder)
{
    // Tries to create a file in the folder and removes it again; the result is true only when the
    // write was refused.
    QFile probe(p_Folder + QStringLiteral("/probe"));
    const bool written = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return !written;
}
}

// The class runs every test against a fresh Fixture. Data-driven tests pair each slot with its
// _data slot, which holds one row per case.
class tst_DocumentCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stateTable_data();
    void stateTable();
    void unsavedChangesQuestion_data();
    void unsavedChangesQuestion();
    void emptyBrochureQuestion_data();
    void emptyBrochureQuestion();
    void cancelledSaveDialogChangesNothing();
    void saveAsTakesTheNewName();
    void saveAddsTheSuffix_data();
    void saveAddsTheSuffix();
    void addedSuffixAsksBeforeReplacing();
    void everySaveHeadsTheRecentFiles();
    void saveFailureKeepsEverything_data();
    void saveFailureKeepsEverything();
    void openLoadsAndShowsTheDocument();
    void openingTheSameFileTwiceListsItOnce();
    void picturesOutsideTheProjectAreAskedFor_data();
    void picturesOutsideTheProjectAreAskedFor();
    void recentFileMovesToTheTop();
    void openRefusesWhatIsNoProject_data();
    void openRefusesWhatIsNoProject();
    void newButtons_data();
    void newButtons();
    void newA4TwiceKeepsTheA4Paper();
    void newPaintsTheSheetWhite();
    void startUpArgument_data();
    void startUpArgument();
    void furtherStartUpArgumentsAreListed();

private:
    // Settings folder for the whole run, set up once in initTestCase.
    QTemporaryDir m_Settings;
};

void tst_DocumentCommands::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    // Closing the window is part of what is tested; it must not end the test run.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Twelve rows: two naming states, times two modification states, times three commands. questions
// lists the question titles expected in order, and saveDialog says whether one save dialog is
// expected.
void tst_DocumentCommands::stateTable_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("saveDialog");

    const QStringList none;
    const QStringList changed = { QStringLiteral("File changed") };
    // The fresh document holds nothing, so saving it asks about an empty brochure first.
    QTest::newRow("unnamed, not modified: Save asks for a name")
        << false << false << "save" << QStringList { QStringLiteral("Empty Brochure") } << true;
    QTest::newRow("unnamed, not modified: New asks nothing")
        << false << false << "new" << none << false;
    QTest::newRow("unnamed, not modified: Close asks nothing")
        << false << false << "close" << none << false;
    // A text was added, so the brochure is not empty and no Empty Brochure question comes before
    // the dialog.
    QTest::newRow("unnamed, modified: Save asks for a name")
        << false << true << "save" << none << true;
    QTest::newRow("unnamed, modified: New asks first")
        << false << true << "new" << changed << false;
    QTest::newRow("unnamed, modified: Close asks first")
        << false << true << "close" << changed << false;
    // The file is removed during setup, so the check that it exists afterwards proves that Save
    // wrote again even without changes.
    QTest::newRow("named, not modified: Save writes without a dialog")
        << true << false << "save" << none << false;
    QTest::newRow("named, not modified: New asks nothing")
        << true << false << "new" << none << false;
    QTest::newRow("named, not modified: Close asks nothing")
        << true << false << "close" << none << false;
    QTest::newRow("named, modified: Save writes to the name")
        << true << true << "save" << none << false;
    QTest::newRow("named, modified: New asks first") << true << true << "new" << changed << false;
    QTest::newRow("named, modified: Close asks first")
        << true << true << "close" << changed << false;
}

void tst_DocumentCommands::stateTable()
{
    QFETCH(bool, named);
    QFETCH(bool, modified);
    QFETCH(QString, command);
    QFETCH(QStringList, questions);
    QFETCH(bool, saveDialog);

    Fixture fixture;
    QVERIFY(fixture.show());
    const QString path = fixture.m_Files.filePath(QStringLiteral("state.brc"));
    // Naming saves once through the dialog, then deletes the file and forgets that dialog. Only
    // the command's own dialog is then counted, and the file exists afterwards only if the command
    // wrote it.
    if (named) {
        QVERIFY(fixture.addTextFromRibbon());
        fixture.m_NextSaveFile = path;
        fixture.clickFileMenu("save_button");
        QCOMPARE(fixture.scene().m_FileName, path);
        QVERIFY(QFile::remove(path));
        fixture.m_FileDialogs.clear();
    }
    // A second text after the save is what makes the document modified.
    if (modified)
        QVERIFY(fixture.addTextFromRibbon());
    QCOMPARE(fixture.scene().m_FileName.isEmpty(), !named);
    QCOMPARE(fixture.scene().m_Modified, modified);

    // Yes to an empty brochure, No to saving changes: every command then goes ahead.
    for (const QString &title : questions)
        fixture.m_Answers << (title == QLatin1String("Empty Brochure") ? QMessageBox::Yes
                                                                       : QMessageBox::No);
    // Set for every row; it is only read when a save dialog actually opens.
    fixture.m_NextSaveFile = path;
    if (command == QLatin1String("save"))
        fixture.clickFileMenu("save_button");
    else if (command == QLatin1String("new"))
        fixture.clickFileMenu("new_button");
    else
        fixture.window().close();

    QStringList asked;
    for (const Prompted &question : qAsConst(fixture.m_Questions))
        asked << question.m_Title;
    QCOMPARE(asked, questions);
    // Warnings must stay empty in every row; any failure would show up here.
    QCOMPARE(fixture.m_FileDialogs.size(), saveDialog ? 1 : 0);
    QVERIFY(fixture.m_Warnings.isEmpty());
    if (command == QLatin1String("save")) {
        QVERIFY(QFile::exists(path));
        QCOMPARE(fixture.scene().m_FileName, path);
        QVERIFY(!fixture.scene().m_Modified);
    } else if (command == QLatin1String("new")) {
        QVERIFY(fixture.scene().m_FileName.isEmpty());
        QVERIFY(!fixture.scene().m_Modified);
        QVERIFY(fixture.scene().m_InsideItems.isEmpty());
        QCOMPARE(fixture.objectList()->count(), 0);
    } else {
        // Close goes ahead in every row, because the only possible question is answered No.
        QVERIFY(!fixture.window().isVisible());
    }
}

// Twenty rows: each of four commands meets the five outcomes of the unsaved-changes question.
void tst_DocumentCommands::unsavedChangesQuestion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    // "" cancels the save dialog, "good" names a writable file, "bad" one that cannot be written.
    QTest::addColumn<QString>("saveTarget");
    QTest::addColumn<bool>("goesAhead");

    for (const char *command : { "new", "close", "open", "recent" }) {
        QTest::addRow("%s: Yes saves, then goes ahead", command)
            << command << int(QMessageBox::Yes) << "good" << true;
        QTest::addRow("%s: Yes with the save dialog cancelled stops", command)
            << command << int(QMessageBox::Yes) << "" << false;
        QTest::addRow("%s: Yes with a failed write stops", command)
            << command << int(QMessageBox::Yes) << "bad" << false;
        QTest::addRow("%s: No drops the changes", command)
            << command << int(QMessageBox::No) << "" << true;
        QTest::addRow("%s: Cancel keeps the document", command)
            << command << int(QMessageBox::Cancel) << "" << false;
    }
}

void tst_DocumentCommands::unsavedChangesQuestion()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QString, saveTarget);
    QFETCH(bool, goesAhead);

    Fixture fixture;
    QVERIFY(fixture.show());
    const QString project = writeProject(fixture.m_Files.filePath(QStringLiteral("other.brc")),
                                         { QStringLiteral("from the file") });
    QVERIFY(!project.isEmpty());
    QVERIFY(writeBytes(fixture.m_Files.filePath(QStringLiteral("plain.txt")), "text"));
    const QString good = fixture.m_Files.filePath(QStringLiteral("mine.brc"));
    // A path below a regular file, so the file can never be created and the save fails with a
    // warning.
    const QString bad = fixture.m_Files.filePath(QStringLiteral("plain.txt/mine.brc"));
    fixture.m_NextSaveFile = saveTarget == QLatin1String("good") ? good
        : saveTarget.isEmpty()                                   ? QString()
                                                                 : bad;
    // The open dialog and the single recent entry both lead to the same project, so open and
    // recent expect the same outcome.
    fixture.m_NextFile = project;
    fixture.fileMenu()->setLastFilesString(project);

    auto *mine = static_cast<BrochureTextItem *>(fixture.addTextFromRibbon());
    QVERIFY(mine);
    mine->setPlainText(QStringLiteral("mine"));
    QVERIFY(fixture.scene().m_Modified);
    // Exactly one answer is queued, for the one question expected.
    fixture.m_Answers << QMessageBox::StandardButton(answer);

    if (command == QLatin1String("new")) {
        fixture.clickFileMenu("new_button");
    } else if (command == QLatin1String("close")) {
        fixture.window().close();
    } else if (command == QLatin1String("open")) {
        fixture.clickFileMenu("open_button");
    } else {
        // The recent buttons can only be clicked while the file menu is shown.
        fixture.fileMenu()->show();
        QCOMPARE(fixture.recentButtons().size(), 1);
        QTest::mouseClick(fixture.recentButtons().first(), Qt::LeftButton);
    }

    QCOMPARE(fixture.m_Questions.size(), 1);
    const Prompted &question = fixture.m_Questions.first();
    QCOMPARE(question.m_Title, QStringLiteral("File changed"));
    QCOMPARE(question.m_Text, QStringLiteral("Do you want to save changes?"));
    QCOMPARE(question.m_Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Cancel is the default, so the question does nothing when it is dismissed without a choice.
    QCOMPARE(question.m_Default, QMessageBox::Cancel);

    // The good file exists only when Yes was answered with a writable target, and it then holds
    // data.
    const bool saved = saveTarget == QLatin1String("good");
    QCOMPARE(QFile::exists(good), saved);
    if (saved)
        QCOMPARE(bytesOf(good).isEmpty(), false);
    // A failed write is reported by exactly one warning, and the command stops.
    QCOMPARE(fixture.m_Warnings.size(), saveTarget == QLatin1String("bad") ? 1 : 0);

    if (command == QLatin1String("close")) {
        QCOMPARE(fixture.window().isVisible(), !goesAhead);
    } else if (command == QLatin1String("new")) {
        QCOMPARE(textsOf(fixture.scene()),
                 goesAhead ? QStringList() : QStringList { QStringLiteral("mine") });
    } else {
        QCOMPARE(textsOf(fixture.scene()),
                 goesAhead ? QStringList { QStringLiteral("from the file") }
                           : QStringList { QStringLiteral("mine") });
        // The question comes before the open dialog, so a stopped open shows none.
        if (command == QLatin1String("open"))
            QCOMPARE(fixture.m_FileDialogs.filter(QStringLiteral("Open project")).size(),
                     goesAhead ? 1 : 0);
    }
    // A stopped command leaves the document as it was. Even after a save attempt it has no name,
    // because neither a cancelled dialog nor a failed write gives it one.
    if (!goesAhead) {
        QVERIFY(fixture.scene().m_Modified);
        QVERIFY(fixture.scene().m_FileName.isEmpty());
    }
}

// Both save buttons, each with the empty-brochure question answered No or Yes.
void tst_DocumentCommands::emptyBrochureQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Save, No: no dialog") << "save_button" << int(QMessageBox::No);
    QTest::newRow("Save, Yes: saved") << "save_button" << int(QMessageBox::Yes);
    QTest::newRow("Save as, No: no dialog") << "save_as_button" << int(QMessageBox::No);
    QTest::newRow("Save as, Yes: asked once, saved") << "save_as_button" << int(QMessageBox::Yes);
}

void tst_DocumentCommands::emptyBrochureQuestion()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    Fixture fixture;
    const QString path = fixture.m_Files.filePath(QStringLiteral("empty.brc"));
    fixture.m_NextSaveFile = path;
    fixture.m_Answers << QMessageBox::StandardButton(answer);
    // A text that was added and removed again leaves an empty brochure that has changes.
    QVERIFY(fixture.addTextFromRibbon());
    // The new text is selected alone, so removeSelected takes only that text out.
    fixture.scene().clearSelection();
    fixture.scene().textItems().first()->setSelected(true);
    fixture.scene().removeSelected();
    QVERIFY(fixture.scene().m_InsideItems.isEmpty());

    // clickFileMenu takes an object name as a C string, so the QString is converted first.
    fixture.clickFileMenu(button.toLatin1().constData());

    QCOMPARE(fixture.m_Questions.size(), 1);
    QCOMPARE(fixture.m_Questions.first().m_Title, QStringLiteral("Empty Brochure"));
    QCOMPARE(fixture.m_Questions.first().m_Text,
             QStringLiteral("Brochure does not contains any elements!\r\nDo you want to save "
                            "empty brochure?"));
    QCOMPARE(fixture.m_Questions.first().m_Buttons, QMessageBox::Yes | QMessageBox::No);
    const bool yes = answer == QMessageBox::Yes;
    // A recorded dialog reads title|suggested name|filter. No stops before any dialog, and Yes on
    // Save as asks only once, not again inside the save.
    QCOMPARE(fixture.m_FileDialogs,
             yes ? QStringList { QStringLiteral("Save project|brochure.brc|") + s_ProjectFilter }
                 : QStringList());
    QCOMPARE(QFile::exists(path), yes);
    QCOMPARE(fixture.scene().m_FileName, yes ? path : QString());
    // A refused save keeps the change flag set by the added and removed text.
    QCOMPARE(fixture.scene().m_Modified, !yes);
}

// m_NextSaveFile is never set, so both dialogs come back empty, as if cancelled. Nothing is
// written, no name is taken and nothing is asked.
void tst_DocumentCommands::cancelledSaveDialogChangesNothing()
{
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    for (const char *button : { "save_button", "save_as_button" })
        fixture.clickFileMenu(button);
    QCOMPARE(fixture.m_FileDialogs.size(), 2);
    QVERIFY(fixture.scene().m_FileName.isEmpty());
    QVERIFY(fixture.scene().m_Modified);
    QCOMPARE(QDir(fixture.m_Files.path()).entryList(QDir::Files), QStringList());
    QVERIFY(fixture.m_Warnings.isEmpty());
    QVERIFY(fixture.m_Questions.isEmpty());
}

void tst_DocumentCommands::saveAsTakesTheNewName()
{
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    const QString first = fixture.m_Files.filePath(QStringLiteral("first.brc"));
    const QString second = fixture.m_Files.filePath(QStringLiteral("second.brc"));
    fixture.m_NextSaveFile = first;
    fixture.clickFileMenu("save_button");
    fixture.m_NextSaveFile = second;
    fixture.clickFileMenu("save_as_button");
    QCOMPARE(fixture.m_FileDialogs.size(), 2);
    // The dialog opens in the document's folder, at its name, not in the working folder.
    QCOMPARE(fixture.m_FileDialogs.at(1).section(QLatin1Char('|'), 1, 1),
             QFileInfo(first).absoluteFilePath());
    QCOMPARE(fixture.scene().m_FileName, second);
    QVERIFY(!fixture.scene().m_Modified);

    // Save goes on writing to the new name, without a dialog.
    QVERIFY(fixture.addTextFromRibbon());
    // Removed so that the dialog-free Save has to create the file again. Two TEXT elements in it
    // show that the later text was included.
    QVERIFY(QFile::remove(second));
    fixture.clickFileMenu("save_button");
    QCOMPARE(fixture.m_FileDialogs.size(), 2);
    QString xml;
    QString error;
    QVERIFY2(readProjectFile(second, &xml, &error), qPrintable(error));
    QCOMPARE(xml.count(QStringLiteral("<TEXT")), 2);
}

// A missing suffix or a bare trailing dot gets .brc added; a suffix that was typed, even a
// different one, is kept.
void tst_DocumentCommands::saveAddsTheSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "cafe-figaro"
                               << "cafe-figaro.brc";
    QTest::newRow("a dot at the end") << "cafe-figaro."
                                      << "cafe-figaro.brc";
    QTest::newRow("the suffix typed") << "cafe-figaro.brc"
                                      << "cafe-figaro.brc";
    QTest::newRow("another suffix kept") << "cafe-figaro.xml"
                                         << "cafe-figaro.xml";
}

void tst_DocumentCommands::saveAddsTheSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    fixture.m_NextSaveFile = fixture.m_Files.filePath(typed);
    fixture.clickFileMenu("save_as_button");
    // Exactly one file appears in the folder, so no extra file under the typed name is left beside
    // it.
    QCOMPARE(QDir(fixture.m_Files.path()).entryList(QDir::Files), QStringList { written });
    QCOMPARE(fixture.scene().m_FileName, fixture.m_Files.filePath(written));
    QVERIFY(fixture.m_Questions.isEmpty());
    QVERIFY(!fixture.scene().m_Modified);
}

// Typing "menu" becomes menu.brc, which already exists. The added suffix alone leads to the
// replace question.
void tst_DocumentCommands::addedSuffixAsksBeforeReplacing()
{
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    const QString existing = writeProject(fixture.m_Files.filePath(QStringLiteral("menu.brc")),
                                          { QStringLiteral("kept") });
    fixture.m_NextSaveFile = fixture.m_Files.filePath(QStringLiteral("menu"));
    // No: the file stays as it was, the brochure unsaved.
    fixture.clickFileMenu("save_as_button");
    QCOMPARE(fixture.m_Questions.size(), 1);
    // The question names the existing file with native separators.
    QVERIFY(fixture.m_Questions.first().m_Text.contains(QDir::toNativeSeparators(existing)));
    QVERIFY(fixture.scene().m_Modified);
    QString xml;
    QString error;
    QVERIFY(readProjectFile(existing, &xml, &error));
    QVERIFY(xml.contains(QLatin1String("kept")));
    // Yes: replaced.
    fixture.m_Answers << QMessageBox::Yes;
    fixture.clickFileMenu("save_as_button");
    QCOMPARE(fixture.m_Questions.size(), 2);
    QVERIFY(!fixture.scene().m_Modified);
    QCOMPARE(fixture.scene().m_FileName, existing);
    QVERIFY(readProjectFile(existing, &xml, &error));
    QVERIFY(!xml.contains(QLatin1String("kept")));
}

// The recent-files string lists paths separated by semicolons, newest first. Each save, whether to
// a new or an existing file, puts its path at the head.
void tst_DocumentCommands::everySaveHeadsTheRecentFiles()
{
    Fixture fixture;
    const QString older = fixture.m_Files.filePath(QStringLiteral("older.brc"));
    // The existing file holds bytes that are no project. After Save as it reads as a project,
    // which shows it was overwritten.
    QVERIFY(writeBytes(older, "whatever was here"));
    // A listed path with no file behind it stays in the list; saving only adds to the front.
    fixture.fileMenu()->setLastFilesString(QStringLiteral("/somewhere/listed.brc"));

    // A first save to a name no file has yet.
    QVERIFY(fixture.addTextFromRibbon());
    const QString created = fixture.m_Files.filePath(QStringLiteral("new.brc"));
    fixture.m_NextSaveFile = created;
    fixture.clickFileMenu("save_button");
    QVERIFY(QFile::exists(created));
    QCOMPARE(fixture.fileMenu()->getLastFilesString(),
             created + QStringLiteral(";/somewhere/listed.brc"));
    QCOMPARE(fixture.recentButtons().size(), 2);
    QCOMPARE(fixture.recentButtons().first()->text(), QStringLiteral("new.brc"));

    fixture.m_NextSaveFile = older;
    fixture.clickFileMenu("save_as_button");
    QCOMPARE(fixture.fileMenu()->getLastFilesString(),
             older + QLatin1Char(';') + created + QStringLiteral(";/somewhere/listed.brc"));
    QString xml;
    QVERIFY(readProjectFile(older, &xml, nullptr));

    // Saved again under a listed name, which moves up rather than being listed twice.
    fixture.m_NextSaveFile = created;
    fixture.clickFileMenu("save_as_button");
    QCOMPARE(fixture.fileMenu()->getLastFilesString(),
             created + QLatin1Char(';') + older + QStringLiteral(";/somewhere/listed.brc"));
    QCOMPARE(fixture.recentButtons().size(), 3);
    QCOMPARE(fixture.recentButtons().first()->text(), QStringLiteral("new.brc"));
    QVERIFY(fixture.m_Warnings.isEmpty());
}

// Nine rows: three faults, each for Save unnamed, Save named and Save as named.
void tst_DocumentCommands::saveFailureKeepsEverything_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("fault");

    for (const char *fault : { "parent is a file", "target is a folder", "read-only folder" }) {
        QTest::addRow("Save, unnamed, %s", fault) << "save_button" << false << fault;
        QTest::addRow("Save, named, %s", fault) << "save_button" << true << fault;
        QTest::addRow("Save as, named, %s", fault) << "save_as_button" << true << fault;
    }
}

void tst_DocumentCommands::saveFailureKeepsEverything()
{
    QFETCH(QString, button);
    QFETCH(bool, named);
    QFETCH(QString, fault);

    Fixture fixture;
    const QString folder = fixture.m_Files.path();
    QString target;
    if (fault == QLatin1String("parent is a file")) {
        QVERIFY(writeBytes(folder + QStringLiteral("/plain.txt"), "text"));
        // A path inside a regular file cannot be created.
        target = folder + QStringLiteral("/plain.txt/out.brc");
    } else if (fault == QLatin1String("target is a folder")) {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("out.brc")));
        target = folder + QStringLiteral("/out.brc");
    } else {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("locked")));
        const QString locked = folder + QStringLiteral("/locked");
        target = locked + QStringLiteral("/out.brc");
        // An existing project there must survive the failed save whole.
        QVERIFY(!writeProject(target, { QStringLiteral("old") }).isEmpty());
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        // Permissions are restored before skipping so the temporary folder can still be removed.
        if (!permissionsBind(locked)) {
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("Permission bits do not stop this user from writing (root); the other faults "
                  "cover the failed save.");
        }
    }
    // Empty for the first two faults, where the target is missing or a folder; the old project's
    // bytes for the locked folder.
    const QByteArray targetBefore = bytesOf(target);

    QVERIFY(fixture.addTextFromRibbon());
    QString formerName;
    // Named cases first save to former.brc and then add a text, so the command runs on a named,
    // modified document.
    if (named) {
        formerName = fixture.m_Files.filePath(QStringLiteral("former.brc"));
        fixture.m_NextSaveFile = formerName;
        fixture.clickFileMenu("save_button");
        QCOMPARE(fixture.scene().m_FileName, formerName);
        QVERIFY(fixture.addTextFromRibbon());
        if (button == QLatin1String("save_button"))
            fixture.scene().m_FileName = target; // as if opened from there earlier
    }
    // The name, the recent list and the target bytes are all recorded before the failing save.
    // Each one must be unchanged afterwards.
    const QString nameBefore = fixture.scene().m_FileName;
    const QString recentBefore = fixture.fileMenu()->getLastFilesString();
    fixture.m_NextSaveFile = target;
    fixture.clickFileMenu(button.toLatin1().constData());

    QCOMPARE(fixture.m_Warnings.size(), 1);
    QCOMPARE(fixture.m_Warnings.first().m_Title, QStringLiteral("Save project"));
    QVERIFY2(fixture.m_Warnings.first().m_Text.contains(QDir::toNativeSeparators(target)),
             qPrintable(fixture.m_Warnings.first().m_Text));
    QVERIFY(fixture.scene().m_Modified);
    QCOMPARE(fixture.scene().m_FileName, nameBefore);
    QCOMPARE(bytesOf(target), targetBefore);
    QCOMPARE(fixture.fileMenu()->getLastFilesString(), recentBefore);
    // Gives the owner write access again so the temporary folder can be removed; for the other
    // faults there is no locked folder and the call just fails.
    QFile::setPermissions(folder + QStringLiteral("/locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_DocumentCommands::openLoadsAndShowsTheDocument()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    const QString project = writeProject(fixture.m_Files.filePath(QStringLiteral("shown.brc")),
                                         { QStringLiteral("one"), QStringLiteral("two") },
                                         Qt::Vertical, QColor(QStringLiteral("red")));
    // The window shows the other face, landscape, white, before the project comes.
    QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    QVERIFY(fixture.find<QRadioButton>("outside_box")->isChecked());
    // Cleared so Open runs without the unsaved-changes question, which the test then checks was
    // never asked.
    fixture.scene().m_Modified = false;

    fixture.m_NextFile = project;
    fixture.clickFileMenu("open_button");

    // The open dialog entry has no suggested-name field, only its title and filter.
    QCOMPARE(fixture.m_FileDialogs,
             QStringList { QStringLiteral("Open project|") + s_ProjectFilter });
    QVERIFY(fixture.m_Questions.isEmpty());
    QCOMPARE(textsOf(fixture.scene()),
             (QStringList { QStringLiteral("one"), QStringLiteral("two") }));
    QCOMPARE(fixture.scene().m_FileName, project);
    QVERIFY(!fixture.scene().m_Modified);
    QCOMPARE(fixture.objectList()->count(), 2);
    // After loading, the controls follow the project: the inside face, portrait, the red sheet
    // colour and A4.
    QVERIFY(fixture.find<QRadioButton>("inside_box")->isChecked());
    QVERIFY(fixture.find<QRadioButton>("portrait_box")->isChecked());
    QCOMPARE(fixture.find<ColorListEditor>("scene_color_box")->color(),
             QColor(QStringLiteral("red")));
    QCOMPARE(fixture.find<QComboBox>("size_box")->currentText(), QStringLiteral("A4"));
    QCOMPARE(fixture.fileMenu()->getLastFilesString(), project);

    // The controls now act on what they show: switching the face shows the outside's white.
    QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    QCOMPARE(fixture.find<ColorListEditor>("scene_color_box")->color(), QColor(Qt::white));
    QVERIFY(!fixture.scene().m_Modified);
}

void tst_DocumentCommands::picturesOutsideTheProjectAreAskedFor_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("agreed") << true;
    QTest::newRow("refused") << false;
}

// The project names three pictures: one beside it, one reached with ../ and one by absolute path.
// The last two are the same file outside the project's folder, and m_ReadOutside is the answer to
// the question about reading it.
void tst_DocumentCommands::picturesOutsideTheProjectAreAskedFor()
{
    // A project from someone else named a picture anywhere on this machine, and a save or an
    // export then carried it away.
    QFETCH(bool, agree);
    Fixture fixture;
    QVERIFY(fixture.show());
    QVERIFY(QDir(fixture.m_Files.path()).mkdir(QStringLiteral("project")));
    const QString folder = fixture.m_Files.filePath(QStringLiteral("project"));
    writePicture(fixture.m_Files, QStringLiteral("project/beside.png"), QSize(30, 20));
    const QString outside
        = writePicture(fixture.m_Files, QStringLiteral("private.png"), QSize(17, 13));
    const QString project = folder + QStringLiteral("/brochure.brc");
    const QString image = QStringLiteral("<IMAGE FILE=\"%1\" VISIBLE=\"1\"/>");
    QVERIFY(
        writeProjectFile(project,
                         QStringLiteral("<BROCHURE><INSIDE>%1%2%3</INSIDE></BROCHURE>")
                             .arg(image.arg(QStringLiteral("beside.png")),
                                  image.arg(QStringLiteral("../private.png")), image.arg(outside)),
                         nullptr));
    fixture.m_ReadOutside = agree;
    fixture.m_NextFile = project;
    fixture.clickFileMenu("open_button");

    // Asked once for the one outside file, named by its path, both names of it included.
    QCOMPARE(fixture.m_OutsideFiles.size(), 1);
    // One question for one canonical file, although two names lead to it.
    QCOMPARE(fixture.m_OutsideFiles.at(0),
             QDir::toNativeSeparators(QFileInfo(outside).canonicalFilePath()));
    QCOMPARE(fixture.scene().insideCount(), 3);
    // Size of the inside item's original pixmap. A refused picture stays in the scene but with an
    // empty 0×0 pixmap.
    const auto shownSize = [&](int p_Index) {
        return dynamic_cast<PixmapItem *>(fixture.scene().insideItem(p_Index))
            ->originalPixmap()
            .size();
    };
    QCOMPARE(shownSize(0), QSize(30, 20));
    QCOMPARE(shownSize(1), agree ? QSize(17, 13) : QSize(0, 0));
    QCOMPARE(shownSize(2), agree ? QSize(17, 13) : QSize(0, 0));
    const QString status = fixture.window().statusBar()->currentMessage();
    // Shown where the link that fills the status bar was.
    const QString shown = fixture.find<QLabel>("link_label")->text();
    // The notice about outside files appears in the link label and in the status bar only when
    // reading was refused.
    QCOMPARE(shown.contains(QLatin1String("outside the project's folder")), !agree);
    if (agree) {
        QVERIFY2(status.isEmpty(), qPrintable(status));
    } else {
        QVERIFY2(status.contains(QLatin1String("outside the project's folder"))
                     && status.contains(QDir::toNativeSeparators(fixture.m_OutsideFiles.at(0))),
                 qPrintable(status));
    }
    QVERIFY(fixture.m_Warnings.isEmpty());
    QCOMPARE(fixture.scene().m_FileName, project);
}

void tst_DocumentCommands::openingTheSameFileTwiceListsItOnce()
{
    Fixture fixture;
    const QString project
        = writeProject(fixture.m_Files.filePath(QStringLiteral("twice.brc")), { "x" });
    // The second open of the same path moves it to the front instead of adding it again, so the
    // list holds one entry and one button.
    fixture.window().openFile(project);
    fixture.window().openFile(project);
    QCOMPARE(fixture.fileMenu()->getLastFilesString(), project);
    QCOMPARE(fixture.recentButtons().size(), 1);
    QVERIFY(fixture.m_Warnings.isEmpty());
}

// Clicking the second recent button opens b.brc, hides the menu and moves b.brc ahead of a.brc.
void tst_DocumentCommands::recentFileMovesToTheTop()
{
    Fixture fixture;
    const QString first = writeProject(fixture.m_Files.filePath(QStringLiteral("a.brc")), { "a" });
    const QString second = writeProject(fixture.m_Files.filePath(QStringLiteral("b.brc")), { "b" });
    const QString list = first + QLatin1Char(';') + second;
    fixture.fileMenu()->setLastFilesString(list);

    fixture.fileMenu()->show();
    QTest::mouseClick(fixture.recentButtons().at(1), Qt::LeftButton);
    QCOMPARE(textsOf(fixture.scene()), QStringList { QStringLiteral("b") });
    QCOMPARE(fixture.scene().m_FileName, second);
    QVERIFY(!fixture.scene().m_Modified);
    QVERIFY(fixture.fileMenu()->isHidden());
    QCOMPARE(fixture.fileMenu()->getLastFilesString(), second + QLatin1Char(';') + first);
    QCOMPARE(fixture.recentButtons().first()->text(), QStringLiteral("b.brc"));
}

// Fifteen rows: five kinds of broken file, each reached through the dialog, the recent list and a
// direct openFile call.
void tst_DocumentCommands::openRefusesWhatIsNoProject_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("via");
    for (const char *via : { "dialog", "recent", "call" }) {
        for (const char *kind :
             { "missing", "random bytes", "compressed plain text", "cut short", "folder" })
            QTest::addRow("%s through %s", kind, via) << kind << via;
    }
}

void tst_DocumentCommands::openRefusesWhatIsNoProject()
{
    QFETCH(QString, kind);
    QFETCH(QString, via);

    Fixture fixture;
    const QString path = fixture.m_Files.filePath(QStringLiteral("broken.brc"));
    if (kind == QLatin1String("random bytes")) {
        // The explicit length of 30 keeps the bytes after the embedded zero byte.
        QVERIFY(writeBytes(path, QByteArray("\x12\x00\x7f\x03garbage that is no project", 30)));
    } else if (kind == QLatin1String("compressed plain text")) {
        // Valid qCompress output whose content is plain words, not project XML.
        QVERIFY(writeBytes(path, qCompress(QByteArray("just some words, no XML"), 9)));
    } else if (kind == QLatin1String("cut short")) {
        QVERIFY(!writeProject(path, { QStringLiteral("a long enough text") }).isEmpty());
        QByteArray bytes = bytesOf(path);
        // Half of the bytes are dropped, which leaves a truncated project.
        bytes.chop(bytes.size() / 2);
        QVERIFY(writeBytes(path, bytes));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(fixture.m_Files.path()).mkdir(QStringLiteral("broken.brc")));
    }

    // A named, modified document with a recent list: all of it must stay.
    const QString mine = fixture.m_Files.filePath(QStringLiteral("mine.brc"));
    QVERIFY(fixture.addTextFromRibbon());
    fixture.m_NextSaveFile = mine;
    fixture.clickFileMenu("save_button");
    QVERIFY(fixture.addTextFromRibbon());
    const QString list = path + QStringLiteral(";/elsewhere/x.brc");
    fixture.fileMenu()->setLastFilesString(list);
    // This lets the unsaved-changes question, if it is asked, go ahead without saving, so the
    // broken file is actually read.
    fixture.m_Answers << QMessageBox::No;

    if (via == QLatin1String("dialog")) {
        fixture.m_NextFile = path;
        fixture.clickFileMenu("open_button");
    } else if (via == QLatin1String("recent")) {
        fixture.fileMenu()->show();
        QTest::mouseClick(fixture.recentButtons().first(), Qt::LeftButton);
    } else {
        fixture.window().openFile(path);
    }

    // A single warning naming the path and a reason. The two texts, the name, the change flag and
    // the recent list all stay, so a failed open leaves the document untouched.
    QCOMPARE(fixture.m_Warnings.size(), 1);
    const Prompted &warning = fixture.m_Warnings.first();
    QCOMPARE(warning.m_Title, QStringLiteral("Open project"));
    QVERIFY2(warning.m_Text.contains(QDir::toNativeSeparators(path)), qPrintable(warning.m_Text));
    QVERIFY2(warning.m_Text.contains(QStringLiteral("Reason: ")), qPrintable(warning.m_Text));
    QCOMPARE(textsOf(fixture.scene()).size(), 2);
    QCOMPARE(fixture.objectList()->count(), 2);
    QCOMPARE(fixture.scene().m_FileName, mine);
    QVERIFY(fixture.scene().m_Modified);
    QCOMPARE(fixture.fileMenu()->getLastFilesString(), list);
}

// Each New button with its paper, its orientation and the sheet size the scene must get; landscape
// rows swap width and height.
void tst_DocumentCommands::newButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("sheet");
    QTest::newRow("New: A4 landscape") << "new_button"
                                       << "A4" << true << QSizeF(3508, 2480);
    QTest::newRow("Letter Landscape") << "new_letter_l_button"
                                      << "Letter" << true << QSizeF(3300, 2550);
    QTest::newRow("Letter Portrait") << "new_letter_p_button"
                                     << "Letter" << false << QSizeF(2550, 3300);
    QTest::newRow("Legal Landscape") << "new_legal_l_button"
                                     << "Legal" << true << QSizeF(4200, 2550);
    QTest::newRow("Legal Portrait") << "new_legal_p_button"
                                    << "Legal" << false << QSizeF(2550, 4200);
}

void tst_DocumentCommands::newButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, sheet);

    Fixture fixture;
    QVERIFY(fixture.show());
    // A named project in portrait, with items, replaced by the new brochure.
    const QString project = writeProject(fixture.m_Files.filePath(QStringLiteral("old.brc")),
                                         { QStringLiteral("old") }, Qt::Vertical);
    // A portrait project with one item is opened first, so the New button has something to
    // replace.
    fixture.window().openFile(project);
    QCOMPARE(fixture.objectList()->count(), 1);
    QVERIFY(fixture.find<QRadioButton>("portrait_box")->isChecked());

    fixture.clickFileMenu(button.toLatin1().constData());

    QVERIFY(fixture.m_Questions.isEmpty());
    QCOMPARE(paperName(fixture.scene()), paper);
    QCOMPARE(fixture.find<QComboBox>("size_box")->currentText(), paper);
    QCOMPARE(fixture.scene().sceneRect().size(), sheet);
    // New sets the orientation of the face being shown, the inside here. The outside stays
    // landscape.
    QCOMPARE(fixture.scene().orientation(Inside), landscape ? Qt::Horizontal : Qt::Vertical);
    QCOMPARE(fixture.scene().orientation(Outside), Qt::Horizontal);
    QCOMPARE(fixture.find<QRadioButton>("landscape_box")->isChecked(), landscape);
    QCOMPARE(fixture.find<QRadioButton>("portrait_box")->isChecked(), !landscape);
    QVERIFY(fixture.find<QRadioButton>("inside_box")->isChecked());
    QCOMPARE(fixture.objectList()->count(), 0);
    QVERIFY(fixture.scene().m_InsideItems.isEmpty());
    QVERIFY(fixture.scene().m_FileName.isEmpty());
    QVERIFY(!fixture.scene().m_Modified);
    // The file menu closes after the command.
    QVERIFY(fixture.fileMenu()->isHidden());
}

// Two New clicks in a row still leave A4 current, and the saved XML names that paper.
void tst_DocumentCommands::newA4TwiceKeepsTheA4Paper()
{
    Fixture fixture;
    for (int i = 0; i < 2; ++i)
        fixture.clickFileMenu("new_button");
    QCOMPARE(paperName(fixture.scene()), QStringLiteral("A4"));
    QVERIFY(fixture.addTextFromRibbon());
    const QString path = fixture.m_Files.filePath(QStringLiteral("a4.brc"));
    fixture.m_NextSaveFile = path;
    fixture.clickFileMenu("save_button");
    QString xml;
    QVERIFY(readProjectFile(path, &xml, nullptr));
    QVERIFY2(xml.contains(QStringLiteral("NAME=\"A4\"")), qPrintable(xml.left(300)));
}

void tst_DocumentCommands::newPaintsTheSheetWhite()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    auto *colours = fixture.find<ColorListEditor>("scene_color_box");
    colours->setColor(QColor(QStringLiteral("gold")));
    QCOMPARE(fixture.scene().sheet()->brush().color(), QColor(QStringLiteral("gold")));
    // Lets New go past an unsaved-changes question without saving.
    fixture.m_Answers << QMessageBox::No;

    fixture.clickFileMenu("new_legal_p_button");

    // The face shown stays the outside; it is a new, white, portrait face.
    QVERIFY(fixture.find<QRadioButton>("outside_box")->isChecked());
    QCOMPARE(colours->color(), QColor(Qt::white));
    QCOMPARE(fixture.scene().sheet()->brush().color(), QColor(Qt::white));
    // With the outside shown, Legal Portrait makes the outside portrait and leaves the inside
    // landscape.
    QCOMPARE(fixture.scene().orientation(Outside), Qt::Vertical);
    QCOMPARE(fixture.scene().orientation(Inside), Qt::Horizontal);
    QVERIFY(!fixture.scene().m_Modified);
}

// Arguments use PROJECT and MISSING, which the test replaces with real paths; a leading -- ends
// the options.
void tst_DocumentCommands::startUpArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("warned");
    QTest::newRow("no argument: the empty document") << QStringList() << false << false;
    QTest::newRow("one project: opened after showing")
        << QStringList { QStringLiteral("PROJECT") } << true << false;
    QTest::newRow("one missing file: empty document and a message")
        << QStringList { QStringLiteral("MISSING") } << false << true;
    QTest::newRow("two arguments: the first opened")
        << QStringList { QStringLiteral("PROJECT"), QStringLiteral("PROJECT") } << true << false;
    QTest::newRow("the end of the options, then a project")
        << QStringList { QStringLiteral("--"), QStringLiteral("PROJECT") } << true << false;
}

void tst_DocumentCommands::startUpArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, loaded);
    QFETCH(bool, warned);

    Fixture fixture;
    // The non-ASCII name checks that such a path gets through the argument list.
    const QString project = writeProject(fixture.m_Files.filePath(QStringLiteral("start é.brc")),
                                         { QStringLiteral("started") });
    const QString missing = fixture.m_Files.filePath(QStringLiteral("gone.brc"));
    arguments.replaceInStrings(QStringLiteral("PROJECT"), project);
    arguments.replaceInStrings(QStringLiteral("MISSING"), missing);
    // The program name comes first, as it does in a real argument list.
    arguments.prepend(QStringLiteral("plexafold"));

    QList<bool> shownWhenLoaded;
    // Records whether the window was visible at each load, so a single true entry means one load,
    // made after showing.
    connect(&fixture.scene(), &BrochureScene::sceneLoaded, this,
            [&] { shownWhenLoaded << fixture.window().isVisible(); });
    Startup::showWindow(fixture.window(), arguments);

    QVERIFY(fixture.window().isVisible());
    QCOMPARE(shownWhenLoaded, loaded ? QList<bool> { true } : QList<bool>());
    QCOMPARE(textsOf(fixture.scene()),
             loaded ? QStringList { QStringLiteral("started") } : QStringList());
    QCOMPARE(fixture.scene().m_FileName, loaded ? project : QString());
    QCOMPARE(fixture.m_Warnings.size(), warned ? 1 : 0);
    if (warned)
        QVERIFY(fixture.m_Warnings.first().m_Text.contains(QDir::toNativeSeparators(missing)));
    QVERIFY(!fixture.scene().m_Modified);
    // Whatever the arguments, the window ends up with a current paper.
    QCOMPARE(fixture.scene().currentPaper() >= 0, true);
}

// Only the first project opens. The other existing projects join the recent list in the order
// given, and the missing one is reported in the status bar instead of a warning.
void tst_DocumentCommands::furtherStartUpArgumentsAreListed()
{
    Fixture fixture;
    const QString first = writeProject(fixture.m_Files.filePath(QStringLiteral("first.brc")),
                                       { QStringLiteral("one") });
    const QString second = writeProject(fixture.m_Files.filePath(QStringLiteral("second.brc")),
                                        { QStringLiteral("two") });
    const QString third = writeProject(fixture.m_Files.filePath(QStringLiteral("third.brc")),
                                       { QStringLiteral("three") });
    const QString missing = fixture.m_Files.filePath(QStringLiteral("gone.brc"));
    Startup::showWindow(fixture.window(),
                        { QStringLiteral("plexafold"), first, second, missing, third });
    QCOMPARE(textsOf(fixture.scene()), QStringList { QStringLiteral("one") });
    QCOMPARE(fixture.fileMenu()->lastFiles(), (QStringList { first, second, third }));
    const QString message = fixture.window().statusBar()->currentMessage();
    // The listed projects are named by file name and joined with a comma.
    QVERIFY2(message.contains(QLatin1String("second.brc, third.brc")), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(missing)), qPrintable(message));
    QVERIFY(fixture.m_Warnings.isEmpty());
    // A click on the list opens the next.
    fixture.fileMenu()->show();
    QTest::mouseClick(fixture.recentButtons().at(1), Qt::LeftButton);
    QCOMPARE(textsOf(fixture.scene()), QStringList { QStringLiteral("two") });
}

QTEST_MAIN(tst_DocumentCommands)
#include "tst_documentcommands.moc"
