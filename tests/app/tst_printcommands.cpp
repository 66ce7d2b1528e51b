// The File menu's print commands on a real window: the check before printing and its panel,
// "Export for print" and "Print" through the print preview, printed into a PDF file.
#include "pdfreaders.h"
#include "preflight.h"
#include "preflightpanel.h"
#include "startup.h"
#include "windowfixture.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>

using namespace windowfixture;

// Each private slot is one test run by QTEST_MAIN; the _data slots feed rows to their namesakes.
class tst_PrintCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exportForPrint_data();
    void exportForPrint();
    void exportForPrintShowsItsStages_data();
    void exportForPrintShowsItsStages();
    void printThroughThePreview();
    void printingShowsItsPages_data();
    void printingShowsItsPages();
    void clickingAFindingShowsItsItem();
    void ribbonCheckButtonRunsTheCheck();
    void bleedBoxKeepsTheDocumentsBleed();
    void softProofShowsThePrint();
    void outputProfileChosen_data();
    void outputProfileChosen();

private:
    // The fixture's answers, and a print preview that prints into p_Pdf instead of showing.
    void usePrompts(Fixture &p_Fixture, const QString &p_Pdf, int *p_Previews);

    // A temporary settings folder for the whole run, handed to keepSettingsIn in initTestCase.
    QTemporaryDir m_Settings;
};

void tst_PrintCommands::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

// A fresh Prompts replaces the window's set, so any answer not given here is whatever Prompts
// holds by default. The lambdas write into p_Fixture's record lists, which the tests then read.
void tst_PrintCommands::usePrompts(Fixture &p_Fixture, const QString &p_Pdf, int *p_Previews)
{
    Prompts prompts;
    prompts.saveFileName
        = [&p_Fixture](QWidget *, const QString &p_Caption, const QString &, const QString &) {
              // The caption is recorded so a test can check which file dialog was asked for; the
              // answer is whatever m_NextSaveFile holds at that moment.
              p_Fixture.m_FileDialogs << p_Caption;
              return p_Fixture.m_NextSaveFile;
          };
    prompts.openFileName
        = [&p_Fixture](QWidget *, const QString &p_Caption, const QString &, const QString &) {
              p_Fixture.m_FileDialogs << p_Caption;
              return p_Fixture.m_NextFile;
          };
    prompts.question = [&p_Fixture](QWidget *, const QString &p_Title, const QString &p_Text,
                                    QMessageBox::StandardButtons p_Buttons,
                                    QMessageBox::StandardButton p_Default) {
        p_Fixture.m_Questions.append({ p_Title, p_Text, p_Buttons, p_Default });
        // Queued answers are used in order; when none is left, the question gets No.
        return p_Fixture.m_Answers.isEmpty() ? QMessageBox::No : p_Fixture.m_Answers.takeFirst();
    };
    prompts.warning = [&p_Fixture](QWidget *, const QString &p_Title, const QString &p_Text) {
        // A warning is recorded in the same shape as a question, so tests read it from m_Warnings
        // with its title and text.
        p_Fixture.m_Warnings.append({ p_Title, p_Text, QMessageBox::Ok, QMessageBox::NoButton });
    };
    // The preview counts its calls, points the printer at p_Pdf as PDF output and runs the paint
    // callback at once. Printing therefore goes into a file without a dialog; p_Previews points at
    // the test's local counter.
    prompts.printPreview = [p_Pdf, p_Previews](QWidget *, QPrinter &p_Printer,
                                               const std::function<void(QPrinter *)> &p_Paint) {
        ++*p_Previews;
        p_Printer.setOutputFormat(QPrinter::PdfFormat);
        p_Printer.setOutputFileName(p_Pdf);
        p_Paint(&p_Printer);
    };
    prompts.progress = [&p_Fixture](QWidget *, const QString &p_Title) {
        // Each progress dialog is a RecordedProgress that gets the title, the fixture's report
        // list and its stop rule.
        return std::make_unique<RecordedProgress>(p_Title, &p_Fixture.m_Progress,
                                                  p_Fixture.m_StopProgress);
    };
    p_Fixture.window().setPrompts(prompts);
}

void tst_PrintCommands::exportForPrint_data()
{
    QTest::addColumn<int>("answer");
    // The answer is kept as an int in the data table and cast back to QMessageBox::StandardButton
    // when queued.
    QTest::newRow("warnings, go on") << static_cast<int>(QMessageBox::Yes);
    QTest::newRow("warnings, stop") << static_cast<int>(QMessageBox::No);
}

void tst_PrintCommands::exportForPrint()
{
    QFETCH(int, answer);
    Fixture fixture;
    QVERIFY(fixture.show());
    int previews = 0;
    usePrompts(fixture, QString(), &previews);
    // A text at the sheet's corner, and nothing on the outside: warnings both.
    QVERIFY(fixture.addTextFromRibbon());
    // The answer queued below is for the one question asked about the check's warnings.
    const QString path = fixture.m_Files.filePath(QStringLiteral("print.pdf"));
    fixture.m_NextSaveFile = path;
    fixture.m_Answers << static_cast<QMessageBox::StandardButton>(answer);

    fixture.clickFileMenu("export_print_button");

    QCOMPARE(fixture.m_Questions.size(), 1);
    QCOMPARE(fixture.m_Questions.at(0).m_Title, QStringLiteral("Export for print"));
    auto *panel = fixture.window().findChild<PreflightPanel *>();
    QVERIFY(panel && panel->isVisible());
    // The empty outside at least; the text's font may be missing too, and counts only when its
    // stand-in has other letter widths than Calibri (Carlito is information).
    const int rows = panel->list()->count();
    QVERIFY(rows >= 2);
    int warnings = 0;
    // The check is run again on the same scene, so the expected message uses the same warning
    // count the command saw; each Warning adds 1 through the bool.
    for (const PreflightFinding &finding : runPreflight(fixture.scene()))
        warnings += finding.m_Severity == PreflightFinding::Warning;
    QVERIFY(warnings >= 1);
    // One warning gives the singular text; three would give "found 3 warnings". The question then
    // ends with a line break and the go-on question.
    QCOMPARE(fixture.m_Questions.at(0).m_Text,
             (warnings == 1 ? QStringLiteral("The check for print found a warning, listed in the "
                                             "panel beside the brochure.")
                            : QStringLiteral("The check for print found %1 warnings, listed in "
                                             "the panel beside the brochure.")
                                  .arg(warnings))
                 + QStringLiteral("\r\nDo you want to go on anyway?"));
    // The file is written only when the answer is Yes.
    QCOMPARE(QFile::exists(path), answer == QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        QCOMPARE(pdfreaders::info(path).value(QStringLiteral("Pages")), QStringLiteral("2"));
        // Marks on: the media reaches beyond the bleed box.
        QVERIFY(pdfreaders::box(path, 1, QStringLiteral("MediaBox")).width()
                > pdfreaders::box(path, 1, QStringLiteral("BleedBox")).width() + 20);
    }
    // Stopping after the question is the user's choice, so no warning is raised either way.
    QVERIFY(fixture.m_Warnings.isEmpty());
}

void tst_PrintCommands::exportForPrintShowsItsStages_data()
{
    QTest::addColumn<int>("stopAt"); // the report after which the user stops, -1 for never
    QTest::newRow("to the end") << -1;
    // stopAt 1 stops at the second report, the drawing at 50 percent; stopAt 3 stops at the
    // "Writing the file..." report.
    QTest::newRow("stopped after the outside") << 1;
    QTest::newRow("stopped while writing") << 3;
}

void tst_PrintCommands::exportForPrintShowsItsStages()
{
    QFETCH(int, stopAt);
    Fixture fixture;
    int previews = 0;
    usePrompts(fixture, QString(), &previews);
    QVERIFY(fixture.addTextFromRibbon());
    const QString path = fixture.m_Files.filePath(QStringLiteral("print.pdf"));
    // An older file sits at the target, so a stopped export can be shown to leave it as it was.
    const QByteArray old("an older print file");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    fixture.m_NextSaveFile = path;
    fixture.m_Answers << QMessageBox::Yes; // go on despite the warnings
    // The report is already in m_Progress when the stop rule runs, so the rule stops once the
    // count reaches stopAt + 1. With -1 it compares with 0 and never stops.
    fixture.m_StopProgress = [&fixture, stopAt](const ProgressReport &) {
        return fixture.m_Progress.size() == stopAt + 1;
    };

    fixture.clickFileMenu("export_print_button");

    // Each face is drawn in a step of its own, then the file is finished; a stop ends it there.
    QCOMPARE(fixture.m_Progress.size() >= 4, stopAt < 0 || stopAt >= 3);
    // mid takes up to four reports, fewer when the export stopped earlier, so the loop compares
    // only what was shown.
    const QList<ProgressReport> first = fixture.m_Progress.mid(0, 4);
    const QList<std::pair<QString, int>> expected {
        { QStringLiteral("Drawing the page..."), 0 },
        { QStringLiteral("Drawing the page..."), 50 },
        { QStringLiteral("Drawing the page..."), 100 },
        { QStringLiteral("Writing the file..."), -1 },
    };
    for (int i = 0; i < first.size(); ++i) {
        QCOMPARE(first.at(i).m_Title, QStringLiteral("Export for print"));
        QCOMPARE(std::make_pair(first.at(i).m_Stage, first.at(i).m_Percent), expected.at(i));
    }
    if (stopAt < 0) {
        // Run to the end, the last report is at 100 percent and the file has two pages.
        QCOMPARE(fixture.m_Progress.last().m_Percent, 100);
        QCOMPARE(pdfreaders::info(path).value(QStringLiteral("Pages")), QStringLiteral("2"));
    } else {
        QCOMPARE(fixture.m_Progress.size(), stopAt + 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old bytes are intact: the stop came before the file was replaced.
        QCOMPARE(file.readAll(), old);
        QCOMPARE(fixture.window().statusBar()->currentMessage(),
                 QStringLiteral("The export was stopped; no file was written."));
    }
    // Only print.pdf is in the folder in every row: nothing else is left behind beside it.
    QCOMPARE(QDir(fixture.m_Files.path()).entryList(QDir::Files), QStringList { "print.pdf" });
    QVERIFY(fixture.m_Warnings.isEmpty());
}

void tst_PrintCommands::printThroughThePreview()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    const QString path = fixture.m_Files.filePath(QStringLiteral("printed.pdf"));
    int previews = 0;
    usePrompts(fixture, path, &previews);
    QVERIFY(fixture.addTextFromRibbon());
    fixture.m_Answers << QMessageBox::Yes; // go on despite the warnings

    fixture.clickFileMenu("print_button");

    // Print goes through the preview exactly once.
    QCOMPARE(previews, 1);
    QCOMPARE(pdfreaders::info(path).value(QStringLiteral("Pages")), QStringLiteral("2"));
    QVERIFY(fixture.m_Warnings.isEmpty());
    // After printing, the view is back on the inside face.
    QVERIFY(fixture.find<QRadioButton>("inside_box")->isChecked());
}

void tst_PrintCommands::printingShowsItsPages_data()
{
    QTest::addColumn<int>("stopAt"); // the report after which the user stops, -1 for never
    QTest::addColumn<QStringList>("stages");
    QTest::newRow("printed to the end")
        << -1
        << QStringList { "Printing page 1 of 2...", "Printing page 2 of 2...",
                         "Finishing the print job..." };
    // stopAt 1 stops at the second report, so page 2's report is shown but "Finishing the print
    // job..." never is.
    QTest::newRow("stopped before the second page")
        << 1 << QStringList { "Printing page 1 of 2...", "Printing page 2 of 2..." };
}

void tst_PrintCommands::printingShowsItsPages()
{
    QFETCH(int, stopAt);
    QFETCH(QStringList, stages);
    Fixture fixture;
    const QString path = fixture.m_Files.filePath(QStringLiteral("printed.pdf"));
    int previews = 0;
    usePrompts(fixture, path, &previews);
    QVERIFY(fixture.addTextFromRibbon());
    fixture.m_Answers << QMessageBox::Yes; // go on despite the warnings
    fixture.m_StopProgress = [&fixture, stopAt](const ProgressReport &) {
        return fixture.m_Progress.size() == stopAt + 1;
    };

    fixture.clickFileMenu("print_button");

    QStringList shown;
    // Every report carries the dialog title "Print"; the stage texts are compared in order.
    for (const ProgressReport &report : qAsConst(fixture.m_Progress)) {
        QCOMPARE(report.m_Title, QStringLiteral("Print"));
        shown.append(report.m_Stage);
    }
    QCOMPARE(shown, stages);
    // Stopping is the user's choice, not a failure to report.
    QVERIFY(fixture.m_Warnings.isEmpty());
    // A stopped print also leaves the view on the inside face.
    QVERIFY(fixture.find<QRadioButton>("inside_box")->isChecked());
}

void tst_PrintCommands::clickingAFindingShowsItsItem()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    int previews = 0;
    usePrompts(fixture, QString(), &previews);
    QGraphicsItem *text = fixture.addTextFromRibbon(); // on the inside, at the corner
    QVERIFY(text);
    // Switching to the outside face hides the text, which sits on the inside.
    QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    QVERIFY(!text->isVisible());

    fixture.clickFileMenu("check_print_button");

    auto *panel = fixture.window().findChild<PreflightPanel *>();
    QVERIFY(panel->isVisible());
    QListWidget *list = panel->list();
    int row = -1;
    for (int i = 0; i < list->count(); ++i) {
        // The finding is found by its text; if several match, the last one is used.
        if (list->item(i)->text().contains(QLatin1String("on the inside")))
            row = i;
    }
    QVERIFY(row >= 0);
    const QRect rect = list->visualItemRect(list->item(row));
    // A list item is not a widget, so the click goes to the viewport at the centre of the item's
    // rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());

    // Clicking the finding switches back to the face that holds the item, then shows and selects
    // it.
    QVERIFY(fixture.find<QRadioButton>("inside_box")->isChecked());
    QVERIFY(text->isVisible());
    QVERIFY(text->isSelected());
    QCOMPARE(fixture.scene().selectedItem(), text);
    // When the environment variable is set, a grab of the window is saved to the path it holds.
    if (qEnvironmentVariableIsSet("PLEXAFOLD_SCREENSHOT"))
        fixture.window().grab().save(qEnvironmentVariable("PLEXAFOLD_SCREENSHOT"));
}

void tst_PrintCommands::ribbonCheckButtonRunsTheCheck()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QVERIFY(fixture.addTextFromRibbon());
    // The check button is clicked on ribbon tab 2, so that tab is made current first.
    fixture.ribbon()->setCurrentTab(2);
    auto *button = fixture.find<QAbstractButton>("check_print_ribbon_button");
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    auto *panel = fixture.window().findChild<PreflightPanel *>();
    // The panel stays hidden until a check runs.
    QVERIFY(!panel->isVisible());
    fixture.clickButton("check_print_ribbon_button");
    QVERIFY(panel->isVisible());
    QVERIFY(panel->list()->count() > 0);
}

void tst_PrintCommands::softProofShowsThePrint()
{
    const QString key = QStringLiteral("Plexafold/print/outputProfile");
    // The stored profile choice is removed, so the test starts from the default output profile.
    QSettings().remove(key);
    Fixture fixture;
    QVERIFY(fixture.show());
    int previews = 0;
    usePrompts(fixture, QString(), &previews);
    // A green no press prints: out of the profile's gamut.
    fixture.scene().setSceneColor(QColor(0, 255, 0));
    fixture.ribbon()->setCurrentTab(2);
    // Runs pending events so the view repaints, grabs the viewport and reads the pixel under the
    // sheet's centre, mapped from scene to view coordinates.
    const auto sheetColour = [&fixture] {
        QApplication::processEvents();
        const QImage shown = fixture.viewport()->grab().toImage();
        return shown.pixelColor(fixture.view().mapFromScene(fixture.scene().sceneRect().center()));
    };
    // Before proofing, the screen shows the green exactly as set.
    QCOMPARE(sheetColour(), QColor(0, 255, 0));

    auto *proof = fixture.find<QToolButton>("soft_proof_ribbon_button");
    QVERIFY(proof && proof->isCheckable());
    fixture.clickButton("soft_proof_ribbon_button");
    QVERIFY(proof->isChecked());
    QVERIFY(fixture.view().isProofing());
    // With proofing on, the green outside the gamut shows as the grey 0x80, 0x80, 0x80.
    QCOMPARE(sheetColour(), QColor(0x80, 0x80, 0x80));
    // A colour within the gamut shows as printed, near what the screen had.
    fixture.scene().setSceneColor(QColor(200, 180, 150));
    const QColor printed = sheetColour();
    // An in-gamut colour must stay within 20 of each channel and must not be the out-of-gamut
    // grey; on failure the colour's name is printed.
    QVERIFY2(qAbs(printed.red() - 200) < 20 && qAbs(printed.green() - 180) < 20
                 && qAbs(printed.blue() - 150) < 20 && printed != QColor(0x80, 0x80, 0x80),
             qPrintable(printed.name()));
    fixture.clickButton("soft_proof_ribbon_button");
    QVERIFY(!fixture.view().isProofing());
    // Turning proofing off brings back the exact screen colour.
    QCOMPARE(sheetColour(), QColor(200, 180, 150));

    // A profile that is not a printer's is refused, and the view stays as the screen shows it.
    QSettings().setValue(key, QStringLiteral("/usr/share/color/icc/ghostscript/srgb.icc"));
    // The profile stored in the settings is read when proofing is turned on, so this click meets
    // the screen profile and is refused.
    fixture.clickButton("soft_proof_ribbon_button");
    // The button is unchecked again after the refusal.
    QVERIFY(!proof->isChecked());
    QVERIFY(!fixture.view().isProofing());
    QCOMPARE(fixture.m_Warnings.size(), 1);
    QCOMPARE(fixture.m_Warnings.first().m_Title, QStringLiteral("Soft proof"));
    QSettings().remove(key);
}

void tst_PrintCommands::outputProfileChosen_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a printer's CMYK profile")
        << QStringLiteral("/usr/share/color/icc/ghostscript/ps_cmyk.icc") << true;
    QTest::newRow("a screen's RGB profile")
        << QStringLiteral("/usr/share/color/icc/ghostscript/srgb.icc") << false;
    // An empty file name is what a cancelled file dialog returns.
    QTest::newRow("cancelled") << QString() << false;
}

void tst_PrintCommands::outputProfileChosen()
{
    QFETCH(QString, file);
    QFETCH(bool, taken);
    const QString key = QStringLiteral("Plexafold/print/outputProfile");
    QSettings().remove(key);
    Fixture fixture;
    QVERIFY(fixture.show());
    int previews = 0;
    usePrompts(fixture, QString(), &previews);
    fixture.ribbon()->setCurrentTab(2);
    auto *button = fixture.find<QToolButton>("output_profile_ribbon_button");
    QVERIFY(button && button->isVisible());
    // Before any choice, the tooltip names the default profile.
    QVERIFY(button->toolTip().contains(QLatin1String("default_cmyk.icc")));
    fixture.m_NextFile = file;

    fixture.clickButton("output_profile_ribbon_button");

    QCOMPARE(fixture.m_FileDialogs, QStringList { QStringLiteral("Output profile") });
    // The setting is stored only when the profile is taken; otherwise the key stays absent and
    // reads as an empty string.
    QCOMPARE(QSettings().value(key).toString(), taken ? file : QString());
    // A warning comes only for a file that was refused, not for a cancel.
    QCOMPARE(fixture.m_Warnings.size(), !taken && !file.isEmpty() ? 1 : 0);
    if (!fixture.m_Warnings.isEmpty())
        QVERIFY(fixture.m_Warnings.first().m_Text.contains(
            QLatin1String("is not a printer's CMYK profile")));
    QCOMPARE(button->toolTip().contains(QLatin1String("ps_cmyk.icc")), taken);

    // "Export for print" names the profile chosen in the file's output intent.
    QVERIFY(fixture.addTextFromRibbon());
    const QString path = fixture.m_Files.filePath(QStringLiteral("print.pdf"));
    fixture.m_NextSaveFile = path;
    fixture.m_Answers << QMessageBox::Yes;
    fixture.clickFileMenu("export_print_button");
    QVERIFY(QFile::exists(path));
    // qpdf writes the file's objects as JSON text, which is searched for the chosen profile's
    // description and for the PDF/X output intent.
    const pdfreaders::Output json
        = pdfreaders::run(QStringLiteral("qpdf"),
                          { QStringLiteral("--json"), QStringLiteral("--json-key=qpdf"), path });
    QCOMPARE(json.m_Text.contains(QLatin1String("Artifex PS CMYK Profile")), taken);
    // The output intent is written in every row, including when the default profile is in use.
    QVERIFY(json.m_Text.contains(QLatin1String("/GTS_PDFX")));
    QSettings().remove(key);
}

void tst_PrintCommands::bleedBoxKeepsTheDocumentsBleed()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    // A project with one text "Hello" is written to disk; an empty path means the write failed.
    const QString project = writeProject(fixture.m_Files.filePath(QStringLiteral("a.brc")),
                                         { QStringLiteral("Hello") });
    QVERIFY(!project.isEmpty());
    fixture.window().openFile(project);
    auto *box = fixture.find<QDoubleSpinBox>("bleed_box");
    QVERIFY(box);
    // A document without a bleed shows the default and stays unchanged.
    QCOMPARE(box->value(), 3.0);
    // An empty optional: the document holds no bleed, and showing the default in the box did not
    // add one.
    QVERIFY(!fixture.scene().bleedMm());
    QVERIFY(!fixture.scene().m_Modified);

    fixture.ribbon()->setCurrentTab(2);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("5"));
    // Enter commits the typed value, which sets the bleed and marks the document modified.
    QTest::keyClick(box, Qt::Key_Enter);
    // value_or(-1) makes a missing bleed fail the comparison with -1 instead of a crash.
    QCOMPARE(fixture.scene().bleedMm().value_or(-1), 5.0);
    QVERIFY(fixture.scene().m_Modified);

    // Zoomed out, the band shows around the sheet.
    fixture.view().resetTransform();
    // Scaled to a tenth and centred, so the sheet and the band around it fit in the viewport.
    fixture.view().scale(0.1, 0.1);
    fixture.view().centerOn(fixture.scene().sceneRect().center());
    QApplication::processEvents();
    const QImage shown = fixture.viewport()->grab().toImage();
    // The scene point lies left of x = 0, in the band beside the sheet's left edge. Pixels up to
    // two to either side are tried to allow for rounding in the mapping.
    const QPoint corner = fixture.view().mapFromScene(QPointF(-59, 500));
    bool band = false;
    for (int dx = -2; dx <= 2; ++dx) {
        const QColor colour = shown.pixelColor(corner + QPoint(dx, 0));
        // The band is taken to show when a pixel is reddish: red above 150, green and blue below
        // 100.
        band |= colour.red() > 150 && colour.green() < 100 && colour.blue() < 100;
    }
    QVERIFY(band);
    if (qEnvironmentVariableIsSet("PLEXAFOLD_SCREENSHOT"))
        shown.save(qEnvironmentVariable("PLEXAFOLD_SCREENSHOT") + QStringLiteral(".band.png"));
}

QTEST_MAIN(tst_PrintCommands)
#include "tst_printcommands.moc"
