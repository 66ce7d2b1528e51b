/*
 * Tests the File-menu export commands through the window fixture: the question asked when nothing
 * visible would be exported, the save dialog texts, that the window and the command-line tool
 * accept the same suffixes, the names proposed for each face, and how success, failure,
 * cancellation, stopping and running out of memory are reported. Each test first queues what the
 * fixture should answer: m_NextSaveFile for the save dialog, m_Answers for questions and
 * m_StopProgress for progress reports. It then clicks a File-menu button and checks what the
 * fixture recorded (m_Questions, m_FileDialogs, m_Warnings, m_Progress, m_OpenedUrls) and the
 * files on disk. initTestCase keeps the settings in a temporary folder and sets the application
 * identity once for all tests.
 */
#include "addressspacelimit.h"
#include "clicommands.h"
#include "exporter.h"
#include "startup.h"
#include "windowfixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

using namespace windowfixture;

namespace {
// What one export command is expected to show: its File-menu button's object name, the save
// dialog's caption and default file name, and the title and text of the empty-content question.
struct Export
{
    const char *m_Button;
    QString m_Caption;
    QString m_DefaultName;
    QString m_QuestionTitle;
    QString m_QuestionText;
};

// Used for both PNG and SVG, while PDF says "file" instead of "image". QCOMPARE checks the text
// exactly, including the \r\n.
const QString s_EmptyImageText = QStringLiteral(
    "Brochure does not contains any visible elements!\r\nDo you want to save empty image?");

// Any kind other than "pdf" or "svg" gives the PNG image command, so an unknown kind expects the
// same texts as "png".
Export exportOf(const QString &p_Kind)
{
    if (p_Kind == QLatin1String("pdf"))
        return { "save_pdf_button", QStringLiteral("Save to PDF"),
                 QStringLiteral("brochure-inside.pdf"), QStringLiteral("Empty file"),
                 QStringLiteral("Brochure does not contains any visible elements!\r\nDo you want "
                                "to save empty file?") };
    if (p_Kind == QLatin1String("svg"))
        return { "save_svg_button", QStringLiteral("Save to SVG"),
                 QStringLiteral("brochure-inside.svg"), QStringLiteral("Empty image"),
                 s_EmptyImageText };
    return { "save_image_button", QStringLiteral("Save image"),
             QStringLiteral("brochure-inside.png"), QStringLiteral("Empty image"),
             s_EmptyImageText };
}

QByteArray bytesOf(const QString &p_Path)
{
    QFile file(p_Path);
    // Gives an empty array when the file cannot be opened, so a missing export fails the later
    // startsWith/contains checks instead of aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class tst_ExportCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyContentQuestion_data();
    void emptyContentQuestion();
    void dialogTexts_data();
    void dialogTexts();
    void imageFilterOffersOnlyWritableFormats();
    void windowAndToolTakeTheSameSuffixes_data();
    void windowAndToolTakeTheSameSuffixes();
    void exportsTheFaceShownAndKeepsTheDocument();
    void namesCarryTheFaceAndTheWrittenFileIsReported();
    void failedExportIsReported_data();
    void failedExportIsReported();
    void cancelledDialogWritesNothing();
    void stoppedExportLeavesNoNewFile_data();
    void stoppedExportLeavesNoNewFile();
    void windowTakesNoInputWhileExporting();
    void outOfMemoryIsReported();

private:
    QTemporaryDir m_Settings;
};

void tst_ExportCommands::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    // Keeps the tests' settings out of the user's own settings.
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void tst_ExportCommands::emptyContentQuestion_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");

    // Four rows for each of three formats, twelve rows in all.
    for (const char *kind : { "png", "pdf", "svg" }) {
        QTest::addRow("%s: no items, No ends it", kind)
            << kind << "none" << int(QMessageBox::No) << true;
        QTest::addRow("%s: only hidden items, Yes exports", kind)
            << kind << "hidden" << int(QMessageBox::Yes) << true;
        // The text is added on the inside, then the outside face is shown, so the face being
        // exported is empty.
        QTest::addRow("%s: items on the inside only, outside shown, Yes exports", kind)
            << kind << "other face" << int(QMessageBox::Yes) << true;
        // No is queued but never used, because a visible item means no question is asked.
        QTest::addRow("%s: a visible item, no question", kind)
            << kind << "visible" << int(QMessageBox::No) << false;
    }
}

void tst_ExportCommands::emptyContentQuestion()
{
    QFETCH(QString, kind);
    QFETCH(QString, content);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    const Export command = exportOf(kind);

    Fixture fixture;
    QVERIFY(fixture.show());
    if (content != QLatin1String("none")) {
        QGraphicsItem *item = fixture.addTextFromRibbon();
        QVERIFY(item);
        if (content == QLatin1String("hidden"))
            fixture.scene().setItemVisible(item, false);
        else if (content == QLatin1String("other face"))
            QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    }
    // The fixture's save dialog returns this path, and the queued answer replies to the
    // empty-content question if one is asked.
    const QString path = fixture.m_Files.filePath(QStringLiteral("out.") + kind);
    fixture.m_NextSaveFile = path;
    fixture.m_Answers << QMessageBox::StandardButton(answer);

    fixture.clickFileMenu(command.m_Button);

    QCOMPARE(fixture.m_Questions.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(fixture.m_Questions.first().m_Title, command.m_QuestionTitle);
        QCOMPARE(fixture.m_Questions.first().m_Text, command.m_QuestionText);
        QCOMPARE(fixture.m_Questions.first().m_Buttons, QMessageBox::Yes | QMessageBox::No);
    }
    // The export goes on when no question was asked or the answer was Yes, and only then is the
    // save dialog shown and the file written.
    const bool goesOn = !asked || answer == QMessageBox::Yes;
    QCOMPARE(fixture.m_FileDialogs.size(), goesOn ? 1 : 0);
    QCOMPARE(QFile::exists(path), goesOn);
    QVERIFY(fixture.m_Warnings.isEmpty());
}

void tst_ExportCommands::dialogTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("filter");
    QTest::newRow("PDF") << "pdf"
                         << "PDF Files (*.pdf);;All files (*.*)";
    QTest::newRow("SVG") << "svg"
                         << "SVG Files (*.svg);;All files (*.*)";
}

void tst_ExportCommands::dialogTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, filter);
    const Export command = exportOf(kind);
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    fixture.clickFileMenu(command.m_Button);
    // The fixture records each save dialog as caption|default name|filter, so one string
    // comparison checks all three.
    QCOMPARE(fixture.m_FileDialogs,
             QStringList { command.m_Caption + QLatin1Char('|') + command.m_DefaultName
                           + QLatin1Char('|') + filter });
}

void tst_ExportCommands::imageFilterOffersOnlyWritableFormats()
{
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    fixture.clickFileMenu("save_image_button");
    QCOMPARE(fixture.m_FileDialogs.size(), 1);
    const QStringList parts = fixture.m_FileDialogs.first().split(QLatin1Char('|'));
    QCOMPARE(parts.at(0), QStringLiteral("Save image"));
    QCOMPARE(parts.at(1), QStringLiteral("brochure-inside.png"));
    const QString filter = parts.at(2);
    // These three suffixes lead the list, so PNG and JPEG writers must be present wherever this
    // runs.
    QVERIFY2(filter.startsWith(QStringLiteral("Images (*.png *.jpg *.jpeg")), qPrintable(filter));
    QVERIFY(filter.endsWith(QStringLiteral(");;All files (*.*)")));

    // Every offered suffix can be written, and every one of the usual list that can is offered.
    const QString patterns = filter.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0);
    // mid(2) drops the "*." of each pattern, so "*.png" is compared as "png".
    const QStringList writable = writableImageSuffixes();
    for (const QString &pattern : patterns.split(QLatin1Char(' '))) {
        QVERIFY2(writable.contains(pattern.mid(2)), qPrintable(pattern));
    }
    // For each usual suffix, being offered must match being writable; for example, with no MNG
    // writer, "*.mng" must be absent.
    for (const char *suffix : { "png", "jpg", "jpeg", "gif", "tif", "tiff", "mng" }) {
        const QString name = QLatin1String(suffix);
        QCOMPARE(patterns.split(QLatin1Char(' ')).contains(QStringLiteral("*.") + name),
                 writable.contains(name));
    }
}

namespace {
// The suffixes the save dialogs of every export button on the File menu's save-as page offer.
QStringList windowSuffixes()
{
    Fixture fixture;
    fixture.addTextFromRibbon();
    QStringList suffixes;
    const QList<QAbstractButton *> buttons = fixture.fileMenu()->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        const QString name = button->objectName();
        // Takes the three save buttons and every export_ button except the print one.
        if (name != QLatin1String("save_image_button") && name != QLatin1String("save_pdf_button")
            && name != QLatin1String("save_svg_button")
            && !(name.startsWith(QLatin1String("export_")) && name != "export_print_button"))
            continue;
        fixture.m_FileDialogs.clear();
        fixture.clickFileMenu(qPrintable(name));
        if (fixture.m_FileDialogs.size() != 1)
            return { QStringLiteral("no dialog from ") + name };
        const QString filter = fixture.m_FileDialogs.first().section(QLatin1Char('|'), 2);
        // Keeps the first filter group, up to ";;", then the text inside its parentheses: "Images
        // (*.png *.jpg);;All files (*.*)" gives "*.png *.jpg", which becomes "png" and "jpg".
        const QString patterns = filter.section(QLatin1String(";;"), 0, 0)
                                     .section(QLatin1Char('('), 1)
                                     .section(QLatin1Char(')'), 0, 0);
        for (const QString &pattern : patterns.split(QLatin1Char(' ')))
            suffixes.append(pattern.mid(2));
    }
    return suffixes;
}

// The suffixes plexafold-cli's help names for export.
QStringList toolSuffixes()
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    // Help goes to the out buffer, and err is opened only so the tool has somewhere to write.
    runCli({ QStringLiteral("--help") }, out, err);
    const QString help = QString::fromUtf8(out.data());
    // Takes the rest of the line after "EXT is one of ". If that phrase is missing, the result is
    // a single empty string.
    const QString list = help.section(QLatin1String("EXT is one of "), 1).section('\n', 0, 0);
    return list.split(QStringLiteral(", "));
}
} // namespace

void tst_ExportCommands::windowAndToolTakeTheSameSuffixes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("offered");
    // Every suffix either side names, and some neither may: each is offered by both or by none.
    QStringList suffixes = windowSuffixes() + toolSuffixes();
    // Suffixes that neither side may name, down to the nonsense "xyz", make sure some rows expect
    // refusal.
    suffixes << QStringLiteral("gif") << QStringLiteral("mng") << QStringLiteral("bmp")
             << QStringLiteral("webp") << QStringLiteral("xyz");
    // The window lists suffixes once per button, so duplicates are removed before they become row
    // names.
    suffixes.removeDuplicates();
    // A second, fresh fixture is used to decide which suffixes the window offers.
    const QStringList window = windowSuffixes();
    for (const QString &suffix : qAsConst(suffixes))
        QTest::newRow(qPrintable(suffix)) << suffix << window.contains(suffix);
}

void tst_ExportCommands::windowAndToolTakeTheSameSuffixes()
{
    QFETCH(QString, suffix);
    QFETCH(bool, offered);
    QCOMPARE(toolSuffixes().contains(suffix), offered);

    // The tool writes what it names, and refuses the rest as a usage error.
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    // The tool exports from a saved project, so the document is saved to face.brc first.
    const QString project = fixture.m_Files.filePath(QStringLiteral("face.brc"));
    fixture.m_NextSaveFile = project;
    fixture.clickFileMenu("save_button");
    QVERIFY(QFile::exists(project));
    const QString output = fixture.m_Files.filePath(QStringLiteral("face.") + suffix);
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int status = runCli({ QStringLiteral("export"), project, output }, out, err);
    // An offered suffix must give CliSuccess and a file; any other must give CliUsageError and no
    // file.
    QCOMPARE(status, offered ? int(CliSuccess) : int(CliUsageError));
    QCOMPARE(QFile::exists(output), offered);
}

void tst_ExportCommands::exportsTheFaceShownAndKeepsTheDocument()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *text = fixture.addTextFromRibbon();
    QVERIFY(text);
    text->setSelected(true);
    const QString project = fixture.m_Files.filePath(QStringLiteral("kept.brc"));
    fixture.m_NextSaveFile = project;
    fixture.clickFileMenu("save_button");
    // A second item makes the document modified again after the save, so the check of m_Modified
    // below can show that exporting does not clear it.
    QVERIFY(fixture.addTextFromRibbon()); // modified again

    for (const QString &kind :
         { QStringLiteral("png"), QStringLiteral("pdf"), QStringLiteral("svg") }) {
        const QString path = fixture.m_Files.filePath(QStringLiteral("face.") + kind);
        fixture.m_NextSaveFile = path;
        fixture.clickFileMenu(exportOf(kind).m_Button);
        QVERIFY2(QFile::exists(path), qPrintable(kind));
    }
    QVERIFY(fixture.m_Warnings.isEmpty());
    // The PNG must be 3508 by 2480 pixels, and the SVG's viewBox must have the same size.
    QCOMPARE(QImageReader(fixture.m_Files.filePath(QStringLiteral("face.png"))).size(),
             QSize(3508, 2480));
    QVERIFY(bytesOf(fixture.m_Files.filePath(QStringLiteral("face.pdf"))).startsWith("%PDF"));
    const QByteArray svg = bytesOf(fixture.m_Files.filePath(QStringLiteral("face.svg")));
    QVERIFY(svg.contains("<title>Brochure</title>"));
    QVERIFY(svg.contains("viewBox=\"0 0 3508 2480\""));

    // Exporting does not take over the document: its file name stays kept.brc, it stays modified,
    // and the item selected before the save is no longer selected.
    QCOMPARE(fixture.scene().m_FileName, project);
    QVERIFY(fixture.scene().m_Modified);
    QVERIFY(fixture.scene().selectedItems().isEmpty());
}

void tst_ExportCommands::namesCarryTheFaceAndTheWrittenFileIsReported()
{
    Fixture fixture;
    // A wide window gives the status-bar message and its link room; the width check further down
    // depends on it.
    fixture.window().resize(1366, 740);
    QVERIFY(fixture.show());
    QVERIFY(fixture.addTextFromRibbon());
    fixture.m_NextSaveFile = fixture.m_Files.filePath(QStringLiteral("cafe.brc"));
    fixture.clickFileMenu("save_button");

    // Each face proposes a name of its own, so the second export does not offer to overwrite the
    // first; the print PDF has its own name beside them.
    const QString inside = fixture.m_Files.filePath(QStringLiteral("cafe-inside.png"));
    fixture.m_NextSaveFile = inside;
    fixture.clickFileMenu("save_image_button");
    QCOMPARE(fixture.m_FileDialogs.last().section(QLatin1Char('|'), 1, 1), inside);
    QVERIFY(QFile::exists(inside));

    auto *link = fixture.find<QLabel>("link_label");
    const QString folder = QDir::toNativeSeparators(fixture.m_Files.path());
    // The message names the written file and its folder in native separators.
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             QStringLiteral("\"cafe-inside.png\" was written in %1.").arg(folder));
    QVERIFY2(link->text().contains(QStringLiteral("cafe-inside.png")), qPrintable(link->text()));
    // While the message is shown, the link label does not open links itself; the click goes
    // through the window, which the fixture records in m_OpenedUrls.
    QVERIFY(!link->openExternalLinks());
    // The link at the end of the message, clicked: its folder goes to the desktop.
    const QString before = QStringLiteral("\"cafe-inside.png\" was written in %1. ").arg(folder);
    // x is the label's text start plus the widths of the message and of "Open", so the click lands
    // on the link that follows the message, halfway down the label.
    const QPoint onLink(link->contentsRect().left() + link->margin()
                            + link->fontMetrics().horizontalAdvance(before)
                            + link->fontMetrics().horizontalAdvance(QStringLiteral("Open")),
                        link->contentsRect().center().y());
    // The label must reach at least 20 pixels past the click point, or the click would miss the
    // link.
    QVERIFY2(link->width() > onLink.x() + 20, "the message fits the status bar");
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, onLink);
    // Saves a screenshot of the window only when PLEXAFOLD_SCREENSHOT names a file.
    if (!qEnvironmentVariableIsEmpty("PLEXAFOLD_SCREENSHOT"))
        fixture.window().grab().save(qEnvironmentVariable("PLEXAFOLD_SCREENSHOT"));
    QCOMPARE(fixture.m_OpenedUrls, QList<QUrl> { QUrl::fromLocalFile(fixture.m_Files.path()) });

    // Showing the empty outside face makes the proposed names change to cafe-outside.*, and a Yes
    // is queued for each empty-content question.
    QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    fixture.m_NextSaveFile.clear(); // cancelled: nothing written, nothing reported
    fixture.m_Answers << QMessageBox::Yes; // yes, the empty outside
    fixture.clickFileMenu("save_image_button");
    QCOMPARE(fixture.m_FileDialogs.last().section(QLatin1Char('|'), 1, 1),
             fixture.m_Files.filePath(QStringLiteral("cafe-outside.png")));
    fixture.m_Answers << QMessageBox::Yes;
    fixture.clickFileMenu("save_pdf_button");
    QCOMPARE(fixture.m_FileDialogs.last().section(QLatin1Char('|'), 1, 1),
             fixture.m_Files.filePath(QStringLiteral("cafe-outside.pdf")));
    fixture.m_Answers << QMessageBox::Yes; // past the check's warnings about the empty outside
    // The print PDF's proposed name is cafe-print.pdf, whichever face is shown.
    fixture.clickFileMenu("export_print_button");
    QCOMPARE(fixture.m_FileDialogs.last().section(QLatin1Char('|'), 1, 1),
             fixture.m_Files.filePath(QStringLiteral("cafe-print.pdf")));
    // Still one URL: the cancelled exports write nothing and open nothing.
    QCOMPARE(fixture.m_OpenedUrls.size(), 1);

    // Once the message is gone the status bar's own link is back and opens as before.
    fixture.window().statusBar()->clearMessage();
    // Clearing the message gives the label back its own link behaviour and text, with no trace of
    // the exported file.
    QVERIFY(link->openExternalLinks());
    QVERIFY(!link->text().contains(QStringLiteral("cafe")));
}

void tst_ExportCommands::failedExportIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    // Each target fails differently: a name with no suffix, a format no writer handles, a path
    // beneath a regular file, and a folder where a file should go.
    QTest::newRow("image with no suffix") << "png"
                                          << "noformat";
    QTest::newRow("image format that cannot be written") << "png"
                                                         << "picture.xyz";
    QTest::newRow("image beneath a regular file") << "png"
                                                  << "plain.txt/out.png";
    QTest::newRow("PDF beneath a regular file") << "pdf"
                                                << "plain.txt/out.pdf";
    QTest::newRow("PDF onto a folder") << "pdf"
                                       << "folder.pdf";
    QTest::newRow("SVG beneath a regular file") << "svg"
                                                << "plain.txt/out.svg";
    QTest::newRow("SVG onto a folder") << "svg"
                                       << "folder.svg";
}

void tst_ExportCommands::failedExportIsReported()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    const Export command = exportOf(kind);

    Fixture fixture;
    QDir files(fixture.m_Files.path());
    {
        // The scope closes plain.txt before the export tries to write beneath it.
        QFile plain(files.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("text");
    }
    QVERIFY(files.mkdir(QStringLiteral("folder.pdf")));
    QVERIFY(files.mkdir(QStringLiteral("folder.svg")));
    // The folder listing before the export, which must be unchanged afterwards.
    const QStringList before = files.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY(fixture.addTextFromRibbon());
    const QString path = files.filePath(target);
    fixture.m_NextSaveFile = path;

    fixture.clickFileMenu(command.m_Button);

    // Exactly one warning is expected, titled with the dialog caption, naming the path in native
    // separators and giving a reason.
    QCOMPARE(fixture.m_Warnings.size(), 1);
    QCOMPARE(fixture.m_Warnings.first().m_Title, command.m_Caption);
    QVERIFY2(fixture.m_Warnings.first().m_Text.contains(QDir::toNativeSeparators(path)),
             qPrintable(fixture.m_Warnings.first().m_Text));
    QVERIFY2(fixture.m_Warnings.first().m_Text.contains(QStringLiteral("Reason: ")),
             qPrintable(fixture.m_Warnings.first().m_Text));
    // No half-written file is left behind, and the folders are still folders.
    QCOMPARE(files.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QFileInfo(files.filePath(QStringLiteral("folder.pdf"))).isDir());
}

void tst_ExportCommands::cancelledDialogWritesNothing()
{
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    // With m_NextSaveFile never set, each save dialog comes back cancelled, so three dialogs are
    // shown and nothing is written.
    for (const char *button : { "save_image_button", "save_pdf_button", "save_svg_button" })
        fixture.clickFileMenu(button);
    QCOMPARE(fixture.m_FileDialogs.size(), 3);
    QVERIFY(QDir(fixture.m_Files.path()).isEmpty());
    QVERIFY(fixture.m_Warnings.isEmpty());
}

void tst_ExportCommands::stoppedExportLeavesNoNewFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("report"); // the report after which the user stops it, from 0
    QTest::addColumn<bool>("existing");
    for (const bool existing : { false, true }) {
        const char *target = existing ? "over an old file" : "no file before";
        // PNG is stopped at the first report, before painting, or at the second, after a band. PDF
        // is stopped at the first report and SVG at the second.
        QTest::addRow("PNG, before painting, %s", target) << "png" << 0 << existing;
        QTest::addRow("PNG, after a band, %s", target) << "png" << 1 << existing;
        QTest::addRow("PDF, %s", target) << "pdf" << 0 << existing;
        QTest::addRow("SVG, %s", target) << "svg" << 1 << existing;
    }
}

void tst_ExportCommands::stoppedExportLeavesNoNewFile()
{
    QFETCH(QString, kind);
    QFETCH(int, report);
    QFETCH(bool, existing);
    const Export command = exportOf(kind);
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    const QString path = fixture.m_Files.filePath(QStringLiteral("face.") + kind);
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the previous export");
    }
    fixture.m_NextSaveFile = path;
    // Asked at each progress report after it is recorded; it stops once more than report reports
    // exist. With report 1, the first report gives 1 > 1, which is false, and the second gives 2 >
    // 1, which stops, so two reports are expected.
    fixture.m_StopProgress
        = [&fixture, report](const ProgressReport &) { return fixture.m_Progress.size() > report; };

    fixture.clickFileMenu(command.m_Button);

    QCOMPARE(fixture.m_Progress.size(), report + 1);
    QCOMPARE(fixture.m_Progress.first().m_Title, command.m_Caption);
    // Stopping is no failure: no warning, a word in the status bar.
    QVERIFY(fixture.m_Warnings.isEmpty());
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             QStringLiteral("The export was stopped; no file was written."));
    // Listing hidden files as well makes sure no temporary file is left behind; an old file must
    // remain as it was.
    QCOMPARE(QDir(fixture.m_Files.path()).entryList(QDir::Files | QDir::Hidden),
             existing ? QStringList { QStringLiteral("face.") + kind } : QStringList());
    if (existing)
        QCOMPARE(bytesOf(path), QByteArray("the previous export"));
}

void tst_ExportCommands::windowTakesNoInputWhileExporting()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *text = fixture.addTextFromRibbon();
    QVERIFY(text);
    fixture.clickItem(text);
    QVERIFY(text->isSelected());
    const QString path = fixture.m_Files.filePath(QStringLiteral("face.png"));
    fixture.m_NextSaveFile = path;
    // A zero-interval timer counts turns of the event loop, so ticks > 0 shows that events were
    // processed during the export.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(0);
    // While the page is being drawn, the user presses Delete on the sheet and tries to close the
    // window.
    fixture.m_StopProgress = [&](const ProgressReport &) {
        // Acts only at the first report and never stops the export.
        if (fixture.m_Progress.size() == 1) {
            QApplication::setActiveWindow(&fixture.window()); // the file menu had it
            fixture.view().setFocus();
            QTest::keyClick(fixture.viewport(), Qt::Key_Delete);
            // Tries to close the window while the export is still running.
            fixture.window().close();
        }
        return false;
    };

    fixture.clickFileMenu("save_image_button");

    // Delete and close were ignored: the full-size image was written, the text item is still there
    // and the window is still open.
    QVERIFY(fixture.m_Warnings.isEmpty());
    QCOMPARE(QImageReader(path).size(), QSize(3508, 2480));
    QCOMPARE(fixture.scene().textItems().size(), 1);
    QVERIFY(fixture.window().isVisible());
    // The event loop turned while the export ran, and the stages were shown in order.
    QVERIFY(ticks > 0);
    QStringList stages;
    // Collapses repeated reports of the same stage into one entry, so the order of the stages can
    // be checked.
    for (const ProgressReport &report : qAsConst(fixture.m_Progress)) {
        if (stages.isEmpty() || stages.last() != report.m_Stage)
            stages.append(report.m_Stage);
    }
    QCOMPARE(stages.first(), QStringLiteral("Drawing the page..."));
    QCOMPARE(stages.last(), QStringLiteral("Writing the file..."));
    QVERIFY(stages.contains(QStringLiteral("Compressing the image...")));
    // The last report is at 100 percent.
    QCOMPARE(fixture.m_Progress.last().m_Percent, 100);

    // Afterwards the window takes input again. (Selected without a second click on the same
    // spot, which would be a double click into the text.)
    text->setSelected(true);
    QApplication::setActiveWindow(&fixture.window());
    fixture.view().setFocus();
    // Delete now works, which shows that input is taken again once the export is over.
    QTest::keyClick(fixture.viewport(), Qt::Key_Delete);
    QCOMPARE(fixture.scene().textItems().size(), 0);
}

void tst_ExportCommands::outOfMemoryIsReported()
{
    // Skipped where no address-space limit can be set.
    if (!AddressSpaceLimit::available())
        QSKIP("no address-space limit here (a sanitizer build, or not Linux)");
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    // A sheet whose page needs 1 GiB, within what can be drawn.
    BrochureScene &scene = fixture.scene();
    scene.addPaper(QStringLiteral("Poster"), QSizeF(16000, 16000));
    // Selects the paper just added, which is the last one.
    scene.selectPaperSize(scene.getPaperCount() - 1);
    // The document and its modified flag before the export, to show that a failed export leaves
    // both unchanged.
    const QString before = scene.saveToXML();
    const bool modified = scene.m_Modified;
    const QString path = fixture.m_Files.filePath(QStringLiteral("poster.png"));
    fixture.m_NextSaveFile = path;
    {
        // 256 MiB is far below what the 16000 by 16000 page needs. The braces limit the export to
        // the click.
        const AddressSpaceLimit limit(qint64(256) * 1024 * 1024);
        QVERIFY(limit.isActive());
        fixture.clickFileMenu("save_image_button");
    }
    QCOMPARE(fixture.m_Warnings.size(), 1);
    // The reason must give the pixel size that could not be exported.
    QCOMPARE(fixture.m_Warnings.first().m_Text,
             QStringLiteral("\"%1\" could not be written.\r\nReason: there is not enough memory to "
                            "export at this size (16000 x 16000 pixels).")
                 .arg(QDir::toNativeSeparators(path)));
    // No file at all is left, hidden ones included.
    QVERIFY(QDir(fixture.m_Files.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QCOMPARE(scene.saveToXML(), before);
    QCOMPARE(scene.m_Modified, modified);
}

QTEST_MAIN(tst_ExportCommands)
#include "tst_exportcommands.moc"
