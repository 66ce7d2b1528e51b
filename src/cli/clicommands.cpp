/*
 * The command-line tool's commands: info, xml, check, resave and export, run on brochure projects.
 * runCli is the entry point. It calls runCommand and turns a std::bad_alloc into a message and the
 * file error status. runCommand reads every argument in a single pass, collecting options and
 * positional arguments, then checks that any options given belong to the command before
 * dispatching to it. Each command except xml loads the project through load(), which first adds
 * the paper catalogue and refuses pictures outside the project's folder unless
 * --allow-outside-files was given. Text is written as UTF-8, and errors go to p_Err as "program:
 * file: reason".
 */
#include "clicommands.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "documentitem.h"
#include "exporter.h"
#include "exportformat.h"
#include "exportregistry.h"
#include "paper.h"
#include "papercatalogue.h"
#include "preflight.h"
#include "printexporter.h"
#include "projectfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRect>

#include <new>

namespace {

// The suffixes of every export format: the same the window's save dialogs offer.
QString exportSuffixes()
{
    // Taken from the registry, so the help text and the unknown-suffix error always name the same
    // formats that formatForFile accepts.
    return ExportRegistry::suffixes().join(QStringLiteral(", "));
}

QString program()
{
    return QStringLiteral("plexafold-cli");
}

QString helpText()
{
    return QStringLiteral(
               "Usage: %1 COMMAND ARGUMENTS...\n"
               "Reads Plexafold brochure projects (*.brc), saves them again or exports one face.\n"
               "\n"
               "Commands:\n"
               "  info PROJECT.brc           print a JSON summary of the brochure\n"
               "  xml PROJECT.brc            print the project's XML text\n"
               "  resave IN.brc OUT.brc      load the project and save it again\n"
               "  export IN.brc OUT.EXT [--side inside|outside]\n"
               "                             export one face (inside by default) as an image,\n"
               "                             PDF or SVG; EXT is one of %2\n"
               "  check PROJECT.brc          print the findings of the check before printing as\n"
               "                             JSON; exit status 3 when one is a warning\n"
               "  export IN.brc OUT.pdf --side both [--bleed MM] [--marks] [--jpeg-quality Q]\n"
               "                             a PDF for print: the outside on page 1, the inside\n"
               "                             on page 2, with MM of bleed (0 to 10; by default the\n"
               "                             project's own, else 3),\n"
               "                             crop and fold marks, and pictures lossless unless a\n"
               "                             JPEG quality of 1 to 100 is given; a PDF/X-4 file\n"
               "                             for the press unless --rgb is given\n"
               "      [--profile FILE.icc]   the output profile, a printer's CMYK ICC profile\n"
               "                             (by default Ghostscript's default_cmyk.icc)\n"
               "      [--all-cmyk]           every colour and picture in CMYK through it\n"
               "      [--mark-offset MM]     the marks this far from the trim (by default 3 mm\n"
               "                             beyond the bleed)\n"
               "      [--slug]               with the marks, a line naming the file, face, fold,\n"
               "                             day and the edge the sheet turns on\n"
               "      [--rgb]                an sRGB file for a printer at home, not PDF/X\n"
               "\n"
               "Options:\n"
               "  --allow-outside-files      read pictures the project names outside its own\n"
               "                             folder (refused by default)\n"
               "  -h, --help                 show this help and exit\n"
               "  --version                  show the version and exit\n"
               "\n"
               "Exit status: 0 on success, 1 when an input is not a readable project or an\n"
               "output cannot be written, 2 on a usage error, 3 when check finds a warning.\n")
        .arg(program(), exportSuffixes());
}

void write(QIODevice &p_Device, const QString &p_Text)
{
    // Always UTF-8, whatever the system's locale.
    p_Device.write(p_Text.toUtf8());
}

int usageError(QIODevice &p_Err, const QString &p_Problem)
{
    // %1 appears twice, so the program's name starts the line and also appears in the hint.
    write(p_Err,
          QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
              .arg(program(), p_Problem));
    return CliUsageError;
}

int fileError(QIODevice &p_Err, const QString &p_File, const QString &p_Reason)
{
    write(p_Err, QStringLiteral("%1: %2: %3\n").arg(program(), p_File, p_Reason));
    return CliFileError;
}

// A number as the loaded document holds it. QJsonDocument writes a double in its shortest form
// that reads back to the same value; rounding it to the six digits a file keeps first made the
// summary say 1234570 for an item at 1234567. The items' own numbers are given the same way
// (DocumentItem::infoJson).
QJsonValue held(double p_Value)
{
    return p_Value;
}

QJsonObject sideJson(const BrochureScene &p_Scene, SideType p_Side)
{
    QJsonArray items;
    // Reads the scene's item list for the side directly, without switching sides. Items for which
    // DocumentItem::of gives null are left out.
    for (QGraphicsItem *item : p_Side == Inside ? p_Scene.m_InsideItems : p_Scene.m_OutsideItems) {
        if (const DocumentItem *document = DocumentItem::of(item))
            items.append(document->infoJson());
    }
    // Qt::Vertical maps to "portrait" and any other orientation to "landscape"; the colour is
    // written as its "#rrggbb" name.
    return { { QStringLiteral("orientation"),
               p_Scene.orientation(p_Side) == Qt::Vertical ? QStringLiteral("portrait")
                                                           : QStringLiteral("landscape") },
             { QStringLiteral("color"), p_Scene.sceneColor(p_Side).name() },
             { QStringLiteral("items"), items } };
}

QJsonValue paperJson(BrochureScene &p_Scene)
{
    // A negative paper index means the project has no paper selected, and the summary then shows
    // null.
    if (p_Scene.currentPaper() < 0)
        return QJsonValue::Null;
    const Paper *paper = p_Scene.getPaper(p_Scene.currentPaper());
    return QJsonObject { { QStringLiteral("name"), paper->m_Name },
                         { QStringLiteral("width"), held(paper->m_Size.width()) },
                         { QStringLiteral("height"), held(paper->m_Size.height()) } };
}

// The scene knows the papers the editor offers, so a project naming one of them selects it
// rather than adding a copy.
// p_AllowOutside: whether pictures the project names outside its own folder are read
// (--allow-outside-files).
bool load(BrochureScene &p_Scene, const QString &p_Path, QIODevice &p_Err, bool p_AllowOutside)
{
    addCataloguePapers(p_Scene, readPaperCatalogue());
    QString error;
    // Nobody is there to ask: a project from someone else must not carry a private picture of
    // this machine into what the tool writes, unless the caller said so.
    const auto outsideFiles = [&](const QString &p_File) {
        if (!p_AllowOutside)
            write(p_Err,
                  QStringLiteral("%1: %2: the picture \"%3\" lies outside the project's folder "
                                 "and was not read; give --allow-outside-files to read it\n")
                      .arg(program(), p_Path, p_File));
        return p_AllowOutside;
    };
    // Running out of memory while loading is reported like any other unreadable project, with a
    // file error naming it.
    try {
        if (loadProject(p_Scene, p_Path, &error, outsideFiles))
            return true;
    } catch (const std::bad_alloc &) {
        error = QStringLiteral("there is not enough memory to open it");
    }
    fileError(p_Err, p_Path, error);
    return false;
}

int info(const QString &p_Path, QIODevice &p_Out, QIODevice &p_Err, bool p_AllowOutside)
{
    BrochureScene scene;
    if (!load(scene, p_Path, p_Err, p_AllowOutside))
        return CliFileError;
    const QJsonObject summary { { QStringLiteral("paper"), paperJson(scene) },
                                { QStringLiteral("inside"), sideJson(scene, Inside) },
                                { QStringLiteral("outside"), sideJson(scene, Outside) } };
    // QJsonObject keeps its keys sorted, so the summary lists "inside", "outside" and then
    // "paper", whatever order they are built in here.
    p_Out.write(QJsonDocument(summary).toJson(QJsonDocument::Indented));
    return CliSuccess;
}

int xml(const QString &p_Path, QIODevice &p_Out, QIODevice &p_Err)
{
    QString text;
    QString error;
    // The text is read without loading a scene, so no pictures are read and --allow-outside-files
    // makes no difference here.
    if (!readProjectFile(p_Path, &text, &error))
        return fileError(p_Err, p_Path, error);
    write(p_Out, text);
    return CliSuccess;
}

int resave(const QString &p_Input, const QString &p_Output, QIODevice &p_Err, bool p_AllowOutside)
{
    BrochureScene scene;
    if (!load(scene, p_Input, p_Err, p_AllowOutside))
        return CliFileError;
    QString error;
    if (!saveProject(scene, p_Output, &error))
        return fileError(p_Err, p_Output, error);
    return CliSuccess;
}

int exportSide(const QString &p_Input, const QString &p_Output, const ExportFormat &p_Format,
               SideType p_Side, QIODevice &p_Err, bool p_AllowOutside)
{
    BrochureScene scene;
    if (!load(scene, p_Input, p_Err, p_AllowOutside))
        return CliFileError;
    // The format writes the scene's current face, so the chosen side must be switched to before
    // writing.
    scene.switchSide(p_Side);
    QString error;
    // The format frees what it allocated when memory runs out, the temporary file with it.
    if (p_Format.write(scene, p_Output, ExportProgress(), &error) != ExportOutcome::Written)
        return fileError(p_Err, p_Output, error);
    return CliSuccess;
}

int check(const QString &p_Path, QIODevice &p_Out, QIODevice &p_Err, bool p_AllowOutside)
{
    BrochureScene scene;
    if (!load(scene, p_Path, p_Err, p_AllowOutside))
        return CliFileError;
    QJsonArray findings;
    bool warned = false;
    for (const PreflightFinding &finding : runPreflight(scene)) {
        // A single warning is enough for exit status 3; a check that finds only information
        // findings exits with 0.
        warned |= finding.m_Severity == PreflightFinding::Warning;
        QJsonObject entry { { QStringLiteral("severity"),
                              finding.m_Severity == PreflightFinding::Warning
                                  ? QStringLiteral("warning")
                                  : QStringLiteral("information") },
                            { QStringLiteral("kind"), finding.m_Kind },
                            { QStringLiteral("message"), finding.m_Message } };
        // A negative side or index means the finding is not tied to a face or an item, and that
        // key is left out.
        if (finding.m_Side >= 0)
            entry.insert(QStringLiteral("face"),
                         finding.m_Side == Inside ? QStringLiteral("inside")
                                                  : QStringLiteral("outside"));
        if (finding.m_Index >= 0)
            entry.insert(QStringLiteral("item"), finding.m_Index);
        findings.append(entry);
    }
    p_Out.write(QJsonDocument(QJsonObject { { QStringLiteral("findings"), findings } })
                    .toJson(QJsonDocument::Indented));
    return warned ? CliWarnings : CliSuccess;
}

int exportForPrint(const QString &p_Input, const QString &p_Output, const PrintOptions &p_Options,
                   QIODevice &p_Err, bool p_AllowOutside)
{
    BrochureScene scene;
    if (!load(scene, p_Input, p_Err, p_AllowOutside))
        return CliFileError;
    QString error;
    if (!exportPrintPdf(scene, p_Output, p_Options, &error))
        return fileError(p_Err, p_Output, error);
    return CliSuccess;
}

// The value of an option given as "--name VALUE" or "--name=VALUE"; false when p_Argument is not
// that option. p_Missing is set when the value is not there.
bool optionValue(const QStringList &p_Arguments, int &p_Index, const QString &p_Name,
                 QString *p_Value, bool *p_Missing)
{
    const QString &argument = p_Arguments.at(p_Index);
    // In the "--name VALUE" form, p_Index is moved onto the value so the caller's loop skips it;
    // at the end of the list the value is reported missing. "--bleed=5" gives "5", and
    // "--profile=" gives an empty value that is not counted as missing.
    if (argument == p_Name) {
        *p_Missing = p_Index + 1 == p_Arguments.size();
        if (!*p_Missing)
            *p_Value = p_Arguments.at(++p_Index);
        return true;
    }
    if (argument.startsWith(p_Name + QLatin1Char('='))) {
        *p_Value = argument.mid(p_Name.size() + 1);
        *p_Missing = false;
        return true;
    }
    // The '=' is required, so "--bleedx" is not taken for --bleed; it falls through to the
    // unknown-option check.
    return false;
}

} // namespace

namespace {
// Declared ahead so that runCli can come before runCommand's definition.
int runCommand(const QStringList &p_Arguments, QIODevice &p_Out, QIODevice &p_Err);
}

int runCli(const QStringList &p_Arguments, QIODevice &p_Out, QIODevice &p_Err)
{
    // Any other command that runs out of memory ends with a message and the file error status
    // rather than an abort; the commands write their files through temporary ones, which are
    // removed on the way here.
    try {
        // Covers every command, including the print export; only load() handles running out of
        // memory itself.
        return runCommand(p_Arguments, p_Out, p_Err);
    } catch (const std::bad_alloc &) {
        write(p_Err,
              QStringLiteral("%1: there is not enough memory to finish the command\n")
                  .arg(program()));
        return CliFileError;
    }
}

namespace {

int runCommand(const QStringList &p_Arguments, QIODevice &p_Out, QIODevice &p_Err)
{
    // Options may come anywhere among the positional arguments: "export a.brc b.pdf --side both"
    // and "--side both export a.brc b.pdf" are read the same.
    bool allowOutside = false;
    QStringList positional;
    QString side;
    bool sideGiven = false;
    PrintOptions print;
    QString printOption; // the last option that belongs to a print export
    for (int i = 0; i < p_Arguments.size(); ++i) {
        const QString &argument = p_Arguments.at(i);
        // Help and version are answered as soon as they are reached, even after a command and its
        // files. An invalid option earlier in the list still fails first.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            write(p_Out, helpText());
            return CliSuccess;
        }
        if (argument == QLatin1String("--version")) {
            write(p_Out,
                  QStringLiteral("%1 %2\n").arg(program(), QCoreApplication::applicationVersion()));
            return CliSuccess;
        }
        QString value;
        bool missing = false;
        if (argument == QLatin1String("--allow-outside-files")) {
            allowOutside = true;
        } else if (argument == QLatin1String("--side")) {
            // Only a missing value is caught here. The value itself is checked once the command is
            // known.
            if (i + 1 == p_Arguments.size())
                return usageError(p_Err,
                                  QStringLiteral("--side needs a value: inside, outside or both"));
            side = p_Arguments.at(++i);
            sideGiven = true;
        } else if (argument.startsWith(QLatin1String("--side="))) {
            // Skips the seven characters of "--side=".
            side = argument.mid(7);
            sideGiven = true;
        } else if (optionValue(p_Arguments, i, QStringLiteral("--bleed"), &value, &missing)) {
            bool number = false;
            const double bleed = value.toDouble(&number);
            print.m_BleedMm = bleed;
            // Written as a negated range test, so a NaN value fails it too.
            if (missing || !number || !(bleed >= 0 && bleed <= BrochureScene::MaxBleedMm))
                return usageError(p_Err, QStringLiteral("--bleed takes millimetres from 0 to 10"));
            printOption = QStringLiteral("--bleed");
        } else if (optionValue(p_Arguments, i, QStringLiteral("--jpeg-quality"), &value,
                               &missing)) {
            bool number = false;
            print.m_JpegQuality = value.toInt(&number);
            if (missing || !number || print.m_JpegQuality < 1 || print.m_JpegQuality > 100)
                return usageError(p_Err,
                                  QStringLiteral("--jpeg-quality takes a number from 1 to 100"));
            printOption = QStringLiteral("--jpeg-quality");
        } else if (argument == QLatin1String("--marks")) {
            print.m_Marks = true;
            printOption = argument;
        } else if (optionValue(p_Arguments, i, QStringLiteral("--profile"), &value, &missing)) {
            if (missing || value.isEmpty())
                return usageError(p_Err, QStringLiteral("--profile needs an ICC file"));
            print.m_OutputProfile = value;
            printOption = QStringLiteral("--profile");
        } else if (optionValue(p_Arguments, i, QStringLiteral("--mark-offset"), &value, &missing)) {
            bool number = false;
            print.m_MarkOffsetMm = value.toDouble(&number);
            // Any number is accepted here, including a negative one.
            if (missing || !number)
                return usageError(p_Err, QStringLiteral("--mark-offset takes millimetres"));
            printOption = QStringLiteral("--mark-offset");
        } else if (argument == QLatin1String("--slug")) {
            print.m_Slug = true;
            printOption = argument;
        } else if (argument == QLatin1String("--all-cmyk")) {
            print.m_AllCmyk = true;
            printOption = argument;
        } else if (argument == QLatin1String("--rgb")) {
            // --rgb only turns off PDF/X; the other print options still apply.
            print.m_PdfX = false;
            printOption = argument;
        } else if (argument == QLatin1String("--")) {
            // Everything after "--" is positional, even when it starts with '-'.
            positional += p_Arguments.mid(i + 1);
            break;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return usageError(p_Err, QStringLiteral("unknown option '%1'").arg(argument));
        } else {
            positional.append(argument);
        }
    }

    if (positional.isEmpty())
        return usageError(p_Err, QStringLiteral("no command given"));
    // The first positional argument is the command, so it may follow the options.
    const QString command = positional.takeFirst();
    // On a wrong count, expect prints the usage error itself and returns false; the caller then
    // returns CliUsageError.
    const auto expect = [&](int p_Count, const QString &p_Form) {
        if (positional.size() == p_Count)
            return true;
        usageError(p_Err, QStringLiteral("'%1' takes %2").arg(command, p_Form));
        return false;
    };
    // Options given to the wrong command are rejected before the argument count is checked.
    if (sideGiven && command != QLatin1String("export"))
        return usageError(p_Err, QStringLiteral("--side belongs to the export command"));
    if (!printOption.isEmpty() && command != QLatin1String("export"))
        return usageError(p_Err,
                          QStringLiteral("%1 belongs to the export command").arg(printOption));

    if (command == QLatin1String("info"))
        return expect(1, QStringLiteral("one project file"))
            ? info(positional.at(0), p_Out, p_Err, allowOutside)
            : CliUsageError;
    if (command == QLatin1String("xml"))
        return expect(1, QStringLiteral("one project file")) ? xml(positional.at(0), p_Out, p_Err)
                                                             : CliUsageError;
    if (command == QLatin1String("check"))
        return expect(1, QStringLiteral("one project file"))
            ? check(positional.at(0), p_Out, p_Err, allowOutside)
            : CliUsageError;
    if (command == QLatin1String("resave"))
        return expect(2, QStringLiteral("an input and an output project file"))
            ? resave(positional.at(0), positional.at(1), p_Err, allowOutside)
            : CliUsageError;
    if (command == QLatin1String("export")) {
        if (!expect(2, QStringLiteral("a project file and an output file")))
            return CliUsageError;
        if (side == QLatin1String("both")) {
            // The suffix is compared in lower case, so "OUT.PDF" is accepted.
            if (QFileInfo(positional.at(1)).suffix().toLower() != QLatin1String("pdf"))
                return usageError(
                    p_Err, QStringLiteral("--side both writes a PDF: the output must end in .pdf"));
            return exportForPrint(positional.at(0), positional.at(1), print, p_Err, allowOutside);
        }
        // Print options without --side both are refused rather than ignored.
        if (!printOption.isEmpty())
            return usageError(
                p_Err, QStringLiteral("%1 belongs to an export with --side both").arg(printOption));
        // Inside unless --side says outside; any value other than inside, outside or both is
        // refused.
        SideType face = Inside;
        if (sideGiven) {
            if (side == QLatin1String("outside"))
                face = Outside;
            else if (side != QLatin1String("inside"))
                return usageError(
                    p_Err, QStringLiteral("--side is inside, outside or both, not '%1'").arg(side));
        }
        // The format is picked from the output's suffix; null means no registered format takes
        // that suffix.
        const ExportFormat *format = ExportRegistry::formatForFile(positional.at(1));
        if (!format)
            return usageError(p_Err,
                              QStringLiteral("cannot export to '%1': the output's suffix "
                                             "must be one of %2")
                                  .arg(positional.at(1), exportSuffixes()));
        return exportSide(positional.at(0), positional.at(1), *format, face, p_Err, allowOutside);
    }
    return usageError(p_Err, QStringLiteral("unknown command '%1'").arg(command));
}

} // namespace
