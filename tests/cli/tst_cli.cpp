// plexafold-cli end to end: the built executable run on projects this test makes, judged by its
// exit code, stdout and stderr.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pdfpages.h"
#include "pdfreaders.h"
#include "pixmapitem.h"
#include "projectfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace {

// The tool started with an address space of p_Bytes (0: as this process has it), as on a machine
// with that much to spare: QProcess calls setupChildProcess() in the child between fork and exec.
class LimitedProcess : public QProcess
{
public:
    // Stores the limit only; nothing is applied until the child starts, and 0 or a negative value
    // leaves the child's limit untouched.
    explicit LimitedProcess(qint64 p_Bytes)
        : m_Bytes(p_Bytes)
    {
    }

protected:
    // Runs in the forked child before exec, so the limit binds only the tool and never this test
    // process. Only the soft limit is lowered and the hard limit is kept. The limit is set only
    // when it does not exceed the hard maximum, because a soft limit above the hard one cannot be
    // set. A failing getrlimit or setrlimit is ignored, and the tool then runs with its inherited
    // limit.
    void setupChildProcess() override
    {
#ifdef Q_OS_LINUX
        // Zero-initialised so the struct holds defined values even before getrlimit fills it.
        rlimit limit {};
        // Example: a limit of 1 GiB under an unlimited hard maximum (RLIM_INFINITY) passes, and
        // the soft limit becomes 1073741824 bytes.
        if (m_Bytes > 0 && getrlimit(RLIMIT_AS, &limit) == 0
            && (limit.rlim_max == RLIM_INFINITY || rlim_t(m_Bytes) <= limit.rlim_max)) {
            // rlim_max stays as read, so only rlim_cur changes; exec keeps the limit for the tool.
            limit.rlim_cur = rlim_t(m_Bytes);
            setrlimit(RLIMIT_AS, &limit);
        }
#endif
    }

private:
    // The address-space limit in bytes for the child, with 0 meaning none, as tested in
    // setupChildProcess.
    qint64 m_Bytes;
};

// The outcome of one tool run. The defaults stay when runCli sees no normal exit, so -1 marks a
// timeout or crash and both streams are then empty.
struct Run
{
    int m_ExitCode = -1;
    // Everything the tool wrote to stdout, read after it finished.
    QByteArray m_Out;
    // Everything the tool wrote to stderr, read after it finished.
    QByteArray m_Err;
};

// p_AddressSpace: the child's limit in bytes, 0 for none.
Run runCli(const QStringList &p_Arguments,
           const QProcessEnvironment &p_Environment = QProcessEnvironment::systemEnvironment(),
           qint64 p_AddressSpace = 0)
{
    // The limit is handed to the process object so it can apply it in the child.
    LimitedProcess process(p_AddressSpace);
    process.setProcessEnvironment(p_Environment);
    // PLEXAFOLD_CLI is a compile-time definition holding the path of the built executable.
    process.start(QStringLiteral(PLEXAFOLD_CLI), p_Arguments);
    Run run;
    // Waits at most 120000 ms, two minutes. A timeout or an abnormal exit returns the default Run,
    // so an exit-code comparison against 0, 1, 2 or 3 then fails instead of hanging.
    // waitForFinished keeps draining both pipes while it waits, so a large output cannot stall the
    // child.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.m_ExitCode = process.exitCode();
    run.m_Out = process.readAllStandardOutput();
    run.m_Err = process.readAllStandardError();
    return run;
}

// Returns the whole file, or an empty array when the file cannot be opened.
QByteArray readBytes(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The Qt Test class. QTest runs initTestCase once, then each private slot in declaration order,
// and it feeds every slot named with _data as a table of rows. The tests share the fixture that
// initTestCase writes into m_Dir. Several of them add more files to that folder, and failures()
// lists the folder before and after a run.
class tst_Cli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void info();
    void infoWithoutPaper();
    void infoNumbersReadBack_data();
    void infoNumbersReadBack();
    void xml();
    void resave();
    void resaveIsByteStable();
    void picturesOutsideTheProjectNeedAFlag();
    void exports_data();
    void exports();
    void check();
    void exportForPrint_data();
    void exportForPrint();
    void failures_data();
    void failures();
    void helpAndVersion();
    void runsWithoutADisplay();
    void outOfMemory_data();
    void outOfMemory();

private:
    // The temporary folder for the fixture and for most files the tests write; it lives as long as
    // the test object.
    QTemporaryDir m_Dir;
    // Path of the fixture project saved by initTestCase and passed to the tool by most tests.
    QString m_Project;
    // The fixture scene's XML taken just before saving; xml() expects the tool to print exactly
    // this text.
    QString m_Xml;
    // Twice the text's natural bounding size, matching its scale of 2; info() compares against it
    // with a relative tolerance.
    QSizeF m_TextSize; // as displayed
};

// A4 with a landscape, cream inside holding a resized text and a picture, and a portrait outside
// holding a hidden text.
void tst_Cli::initTestCase()
{
    // If the folder cannot be made, every path below is meaningless. A failure in initTestCase
    // stops QTest from running any other slot.
    QVERIFY(m_Dir.isValid());
    BrochureScene scene;
    // 2480 x 3508 pixels is A4 at 300 dots per inch: 2480 / 300 × 25.4 ≈ 210 mm. info() expects
    // the tool to report this paper under the name A4.
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    // Selects the paper just added, index 0.
    scene.selectPaperSize(0);
    // Set while the inside is current. info() and the export corner check expect this cream on the
    // inside and white on the outside.
    scene.setSceneColor(QColor(QStringLiteral("#fffdd0")));
    // Non-ASCII letters and a line break check that the text reaches the JSON output intact as
    // UTF-8.
    BrochureTextItem *text = scene.addText(QStringLiteral("Grüße\naus Köln"));
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(80);
    font.setBold(true);
    text->setFont(font);
    // The fractional x of 120.5 is exactly representable, so info() can compare it for equality.
    text->setPos(120.5, 64);
    text->setDefaultTextColor(QColor(QStringLiteral("#336699")));
    text->setItemName(QStringLiteral("Greeting"));
    // Doubles the width, and info() then expects a scale of exactly 2.0.
    text->scaleToWidth(text->boundingRect().width() * 2);
    // boundingRect still gives the natural size after scaling, so doubling it gives the displayed
    // size that info() checks.
    m_TextSize = text->boundingRect().size() * 2;
    // A 64 x 48 picture. info() and exportForPrint() expect these source pixels, whatever size the
    // picture is placed at.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(QStringLiteral("#cc0000")));
    PixmapItem *image = scene.addImage(QPixmap::fromImage(picture));
    image->setPos(1000, 500);
    // Half opacity, reported back as 0.5.
    image->setOpacity(0.5);
    // Unlocked so width and height can scale independently: 64 → 129 is about ×2.02 while 48 → 49
    // is about ×1.02. info() expects locked to read false.
    image->setScaleLocked(false);
    image->scaleToSize(129, 49);
    // Switches to the outside before changing orientation, so only the outside becomes portrait
    // and the inside stays landscape.
    scene.switchSide(Outside);
    scene.setOrientation(Qt::Vertical);
    // The only item on the outside is hidden. check() reports it as hidden and also reports the
    // outside as an empty face.
    scene.addText(QStringLiteral("Back"))->setItemVisible(false);
    // Returns to the inside before the XML is taken and the project saved.
    scene.switchSide(Inside);

    m_Project = m_Dir.filePath(QStringLiteral("brochure.brc"));
    // Taken from the same scene that is saved next, so xml() compares the tool's output against
    // the program's own serialisation.
    m_Xml = scene.saveToXML();
    QString error;
    // On failure the error text fills the QVERIFY2 message.
    QVERIFY2(saveProject(scene, m_Project, &error), qPrintable(error));
}

void tst_Cli::info()
{
    // Runs with the default environment and no memory limit.
    const Run run = runCli({ QStringLiteral("info"), m_Project });
    QCOMPARE(run.m_ExitCode, 0);
    // Nothing on stderr, even for a picture that comes from a pixmap rather than a file.
    QCOMPARE(run.m_Err, QByteArray());
    QJsonParseError parseError;
    // The parse error is checked next, so malformed output shows the parser's message instead of a
    // later mismatch on an empty object.
    const QJsonObject summary = QJsonDocument::fromJson(run.m_Out, &parseError).object();
    QVERIFY2(parseError.error == QJsonParseError::NoError, qPrintable(parseError.errorString()));

    // The paper is the catalogue's A4, found rather than added.
    QCOMPARE(summary.value(QLatin1String("paper")).toObject(),
             QJsonObject({ { "name", "A4" }, { "width", 2480 }, { "height", 3508 } }));

    const QJsonObject inside = summary.value(QLatin1String("inside")).toObject();
    QCOMPARE(inside.value(QLatin1String("orientation")).toString(), QStringLiteral("landscape"));
    QCOMPARE(inside.value(QLatin1String("color")).toString(), QStringLiteral("#fffdd0"));
    const QJsonArray items = inside.value(QLatin1String("items")).toArray();
    // Exactly two items, in the order they were added: text first, then the picture.
    QCOMPARE(items.size(), 2);

    const QJsonObject text = items.at(0).toObject();
    QCOMPARE(text.value(QLatin1String("kind")).toString(), QStringLiteral("text"));
    QCOMPARE(text.value(QLatin1String("text")).toString(), QStringLiteral("Grüße\naus Köln"));
    QCOMPARE(text.value(QLatin1String("x")).toDouble(), 120.5);
    QCOMPARE(text.value(QLatin1String("y")).toDouble(), 64.0);
    QCOMPARE(text.value(QLatin1String("scale")).toDouble(), 2.0);
    QCOMPARE(text.value(QLatin1String("opacity")).toDouble(), 1.0);
    QCOMPARE(text.value(QLatin1String("visible")).toBool(), true);
    // The text was never unlocked, so this is its default locked state.
    QCOMPARE(text.value(QLatin1String("locked")).toBool(), true);
    QCOMPARE(text.value(QLatin1String("name")).toString(), QStringLiteral("Greeting"));
    QCOMPARE(text.value(QLatin1String("color")).toString(), QStringLiteral("#336699"));
    QFont font;
    // The font travels as a QFont::toString string. fromString returns false if that string has
    // the wrong form.
    QVERIFY(font.fromString(text.value(QLatin1String("font")).toString()));
    QCOMPARE(font.family(), QStringLiteral("Carlito"));
    QCOMPARE(font.pixelSize(), 80);
    QVERIFY(font.bold());
    // The displayed size, twice the natural one, as far as the file's six digits keep it.
    QVERIFY(qAbs(text.value(QLatin1String("width")).toDouble() - m_TextSize.width())
            <= 0.5e-5 * m_TextSize.width());
    // The same relative tolerance as the width: half a unit in the sixth significant digit, for
    // example ±0.0025 on a size of 500.
    QVERIFY(qAbs(text.value(QLatin1String("height")).toDouble() - m_TextSize.height())
            <= 0.5e-5 * m_TextSize.height());

    const QJsonObject image = items.at(1).toObject();
    // The whole object is compared exactly. width and height are the placed size 129 x 49, while
    // source_width and source_height are the picture's own 64 x 48 pixels.
    QCOMPARE(image,
             QJsonObject({ { "kind", "image" },
                           { "x", 1000 },
                           { "y", 500 },
                           { "width", 129 },
                           { "height", 49 },
                           { "opacity", 0.5 },
                           { "visible", true },
                           { "locked", false },
                           { "name", "" },
                           { "file", "from_pixmap" },
                           { "source_width", 64 },
                           { "source_height", 48 } }));

    // No colour was set while the outside was current, so it reports white, and setOrientation
    // made it portrait.
    const QJsonObject outside = summary.value(QLatin1String("outside")).toObject();
    QCOMPARE(outside.value(QLatin1String("orientation")).toString(), QStringLiteral("portrait"));
    QCOMPARE(outside.value(QLatin1String("color")).toString(), QStringLiteral("#ffffff"));
    const QJsonArray back = outside.value(QLatin1String("items")).toArray();
    // Only the hidden text, which is still listed and shows visible as false.
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.at(0).toObject().value(QLatin1String("text")).toString(), QStringLiteral("Back"));
    QCOMPARE(back.at(0).toObject().value(QLatin1String("visible")).toBool(), false);
}

void tst_Cli::infoWithoutPaper()
{
    const QString path = m_Dir.filePath(QStringLiteral("nopaper.brc"));
    // Raw XML with no PAPER element and empty sides.
    QVERIFY(writeProjectFile(path, QStringLiteral("<BROCHURE><INSIDE/><OUTSIDE/></BROCHURE>"),
                             nullptr));
    const Run run = runCli({ QStringLiteral("info"), path });
    // A project without paper is still a valid project, so the tool exits 0.
    QCOMPARE(run.m_ExitCode, 0);
    const QJsonObject summary = QJsonDocument::fromJson(run.m_Out).object();
    // The paper is written as JSON null rather than left out or made up.
    QVERIFY(summary.value(QLatin1String("paper")).isNull());
    // Compared as a value because a missing key would give Undefined, which differs from the empty
    // array required here.
    QCOMPARE(summary.value(QLatin1String("inside")).toObject().value(QLatin1String("items")),
             QJsonValue(QJsonArray()));
}

void tst_Cli::infoNumbersReadBack_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("path"); // object keys and array indices, '/' between them
    QTest::addColumn<double>("held"); // what the loaded document holds
    // One hidden-free image whose %1, %2 and %3 fill X_POS, Y_POS and OPACITY.
    const QString image = QStringLiteral(
        "<INSIDE><IMAGE X_POS=\"%1\" Y_POS=\"%2\" OPACITY=\"%3\" VISIBLE=\"1\"/></INSIDE>");
    // Seven significant digits, held exactly. Six-digit output would print 1234570.
    QTest::newRow("seven-digit position")
        << image.arg(QStringLiteral("1234567"), QStringLiteral("0"), QStringLiteral("1"))
        << QStringLiteral("inside/items/0/x") << 1234567.0;
    // The document holds 0.1 in single precision, so the expected value is double(0.1f) =
    // 0.100000001490116…, not 0.1.
    QTest::newRow("fraction in single precision")
        << image.arg(QStringLiteral("0"), QStringLiteral("0.1"), QStringLiteral("1"))
        << QStringLiteral("inside/items/0/y") << double(0.1f);
    QTest::newRow("opacity") << image.arg(QStringLiteral("0"), QStringLiteral("0"),
                                          QStringLiteral("0.3"))
                             << QStringLiteral("inside/items/0/opacity") << double(0.3f);
    // Expected as the nearest float to 1234.5678, the value the loaded document holds.
    QTest::newRow("paper width") << QStringLiteral(
        "<PAPER NAME=\"Odd\" WIDTH=\"1234.5678\" HEIGHT=\"99\"/>")
                                 << QStringLiteral("paper/width") << double(1234.5678f);
    // Above 2^26 floats are 8 apart, so 87654321 is held as 87654320, and the tool must print that
    // value.
    QTest::newRow("large paper height")
        << QStringLiteral("<PAPER NAME=\"Odd\" WIDTH=\"10\" HEIGHT=\"87654321\"/>")
        << QStringLiteral("paper/height") << double(87654321.0f);
}

void tst_Cli::infoNumbersReadBack()
{
    // Each number in its shortest form that reads back to the value the document holds; rounded to
    // six digits, 1234567 was reported as 1234570.
    QFETCH(QString, body);
    QFETCH(QString, path);
    QFETCH(double, held);
    const QString project = m_Dir.filePath(QStringLiteral("numbers.brc"));
    QVERIFY(
        writeProjectFile(project, QStringLiteral("<BROCHURE>%1</BROCHURE>").arg(body), nullptr));
    const Run run = runCli({ QStringLiteral("info"), project });
    QCOMPARE(run.m_ExitCode, 0);
    QJsonValue value = QJsonDocument::fromJson(run.m_Out).object();
    // Walks the path one segment at a time. A segment that parses as an integer indexes an array
    // and any other segment is an object key; for example, inside/items/0/x goes to key inside,
    // key items, index 0, key x.
    for (const QString &step : path.split(QLatin1Char('/'))) {
        bool index = false;
        const int at = step.toInt(&index);
        value = index ? value.toArray().at(at) : value.toObject().value(step);
    }
    // Exact equality: the printed digits must parse back to exactly the held double.
    QCOMPARE(value.toDouble(), held);
    // QLocale::FloatingPointShortest gives the fewest digits that read back to the same double.
    const QString shortest = QString::number(held, 'g', QLocale::FloatingPointShortest);
    // The ": " prefix makes the digits match a value printed right after a key, and the message
    // shows the whole output on failure.
    QVERIFY2(run.m_Out.contains(QStringLiteral(": %1").arg(shortest).toUtf8()),
             run.m_Out.constData());
}

void tst_Cli::xml()
{
    const Run run = runCli({ QStringLiteral("xml"), m_Project });
    QCOMPARE(run.m_ExitCode, 0);
    QCOMPARE(run.m_Err, QByteArray());
    // Decoded as UTF-8 and compared in full, so the tool prints the stored XML unchanged.
    QCOMPARE(QString::fromUtf8(run.m_Out), m_Xml);
}

void tst_Cli::resave()
{
    const QString copy = m_Dir.filePath(QStringLiteral("copy.brc"));
    // Arguments are the source project and then the destination path.
    const Run run = runCli({ QStringLiteral("resave"), m_Project, copy });
    QCOMPARE(run.m_ExitCode, 0);
    // A successful resave prints nothing on either stream.
    QCOMPARE(run.m_Out, QByteArray());
    QCOMPARE(run.m_Err, QByteArray());
    // The program's own file read and written again comes out byte for byte the same: nothing is
    // lost, and no picture is encoded anew.
    QCOMPARE(readBytes(copy), readBytes(m_Project));
}

void tst_Cli::resaveIsByteStable()
{
    // Texts at their natural size, whose widths need more than six digits, and a picture resized
    // by its height to a size its width alone would not give: each read back a hair off what was
    // saved, and every resave wrote another file.
    BrochureScene scene;
    // Left at natural size with default settings.
    scene.addText(QStringLiteral("Some text"))->setPos(40, 40);
    BrochureTextItem *welcome = scene.addText(QStringLiteral("Welcome to Plexafold"));
    welcome->setFont(QFont(QStringLiteral("Carlito"), 27));
    // A 27-point font with scale locked, laid out at natural size.
    welcome->setScaleLocked(true);
    welcome->setPos(40, 200);
    BrochureTextItem *resized = scene.addText(QStringLiteral("Resized by hand"));
    // A hand scale of 1.37 times the natural width.
    resized->scaleToWidth(resized->boundingRect().width() * 1.37);
    // One simple scale of 2.5 and one with many digits, 7.123456789, whose widths cannot survive
    // six-digit rounding.
    for (const double scale : { 2.5, 7.123456789 }) {
        BrochureTextItem *large = scene.addText(QStringLiteral("Welcome to Plexafold"));
        large->setFont(QFont(QStringLiteral("Carlito"), 48));
        large->scaleToWidth(large->boundingRect().width() * scale);
    }
    QImage picture(97, 61, QImage::Format_RGB32);
    picture.fill(QColor(QStringLiteral("#2a7ab0")));
    PixmapItem *image = scene.addImage(QPixmap::fromImage(picture));
    // Scaled by height from 61 to 37, which makes the width 97 × 37 / 61 ≈ 58.84 rather than a
    // whole number.
    image->scaleToHeight(37);
    const QString made = m_Dir.filePath(QStringLiteral("stable.brc"));
    QString error;
    QVERIFY2(saveProject(scene, made, &error), qPrintable(error));

    // As the fault was seen: the tool's file read and written again, three times over, gives the
    // same bytes each time. (This test lays its texts out with other font hinting than the tool, so
    // the heights of the file it made itself may differ from the tool's.)
    const QString first = m_Dir.filePath(QStringLiteral("stable0.brc"));
    // The first resave puts the file into the tool's own layout. Later rounds are compared with
    // this output rather than with the file the test made.
    QCOMPARE(runCli({ QStringLiteral("resave"), made, first }).m_ExitCode, 0);
    QString previous = first;
    // Three rounds, each reading the previous round's output.
    for (int round = 1; round <= 3; ++round) {
        const QString next = m_Dir.filePath(QStringLiteral("stable%1.brc").arg(round));
        const Run run = runCli({ QStringLiteral("resave"), previous, next });
        QCOMPARE(run.m_ExitCode, 0);
        QCOMPARE(run.m_Err, QByteArray());
        // Each round is compared with the first, so drift in any single round shows up.
        QCOMPARE(readBytes(next), readBytes(first));
        previous = next;
    }
}

void tst_Cli::picturesOutsideTheProjectNeedAFlag()
{
    // The project goes into a subfolder, so ../secret.png points outside the project's folder.
    QVERIFY(QDir(m_Dir.path()).mkpath(QStringLiteral("sent")));
    QImage picture(9, 7, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString secret = m_Dir.filePath(QStringLiteral("secret.png"));
    // A 9-pixel-wide picture. source_width reads 9 only when the tool actually loads it.
    QVERIFY(picture.save(secret));
    const QString project = m_Dir.filePath(QStringLiteral("sent/stranger.brc"));
    QVERIFY(writeProjectFile(project,
                             QStringLiteral("<BROCHURE><INSIDE><IMAGE FILE=\"../secret.png\" "
                                            "VISIBLE=\"1\"/></INSIDE></BROCHURE>"),
                             nullptr));
    // Digs out source_width of the first inside item. toInt gives 0 when the picture was not
    // loaded, or when any step of the chain is missing.
    const auto sourceWidth = [](const Run &p_Run) {
        return QJsonDocument::fromJson(p_Run.m_Out)
            .object()
            .value(QLatin1String("inside"))
            .toObject()
            .value(QLatin1String("items"))
            .toArray()
            .at(0)
            .toObject()
            .value(QLatin1String("source_width"))
            .toInt();
    };

    // Refusing the picture is a warning on stderr, not a failure, so info still exits 0.
    const Run refused = runCli({ QStringLiteral("info"), project });
    QCOMPARE(refused.m_ExitCode, 0);
    QCOMPARE(sourceWidth(refused), 0);
    const QString message = QString::fromUtf8(refused.m_Err);
    // The warning must name the resolved path, without the .., and the flag that allows it.
    // canonicalFilePath works here because the file exists.
    QVERIFY2(message.contains(QFileInfo(secret).canonicalFilePath())
                 && message.contains(QLatin1String("--allow-outside-files")),
             qPrintable(message));

    // Nor does a resave carry it away.
    const QString copy = m_Dir.filePath(QStringLiteral("sent/copy.brc"));
    // The resave also exits 0, with the picture still refused.
    QCOMPARE(runCli({ QStringLiteral("resave"), project, copy }).m_ExitCode, 0);
    QString text;
    QVERIFY(readProjectFile(copy, &text, nullptr));
    // The saved text must contain an empty CDATA section, taken as the picture's data left empty
    // in the copy.
    QVERIFY2(text.contains(QLatin1String("<![CDATA[]]>")), qPrintable(text));

    // The flag is placed between the command and the project, so options are accepted there.
    const Run allowed
        = runCli({ QStringLiteral("info"), QStringLiteral("--allow-outside-files"), project });
    QCOMPARE(allowed.m_ExitCode, 0);
    // With the flag the tool loads the picture and warns about nothing.
    QCOMPARE(allowed.m_Err, QByteArray());
    QCOMPARE(sourceWidth(allowed), 9);
}

void tst_Cli::exports_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");

    // With no option the inside is exported, and it is landscape, so A4 comes out as 3508 x 2480.
    QTest::newRow("png, inside by default") << QStringList() << "out.png" << QSize(3508, 2480);
    QTest::newRow("jpg of the outside")
        << QStringList { "--side", "outside" } << "out.jpg" << QSize(2480, 3508);
    // The option given in --side=inside form instead of as two arguments.
    QTest::newRow("tiff, side given with =")
        << QStringList { "--side=inside" } << "out.tiff" << QSize(3508, 2480);
    // The same options as the jpg row, but exports() moves them before the command because of this
    // row's tag.
    QTest::newRow("bmp, option first")
        << QStringList { "--side", "outside" } << "out.bmp" << QSize(2480, 3508);
    // For PDFs the size is turned into the page's physical size in points; it is not compared as
    // pixels.
    QTest::newRow("pdf") << QStringList() << "out.pdf" << QSize(3508, 2480);
    QTest::newRow("pdf of the outside")
        << QStringList { "--side", "outside" } << "out.pdf" << QSize(2480, 3508);
    QTest::newRow("svg") << QStringList() << "out.svg" << QSize(3508, 2480);
}

void tst_Cli::exports()
{
    QFETCH(QStringList, extra);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // A fresh folder for each row, so the file listing below sees only what this row wrote.
    QTemporaryDir dir;
    const QString output = dir.filePath(file);
    QStringList arguments { QStringLiteral("export"), m_Project, output };
    // Only the row whose tag contains "option first" puts its options ahead of the command, giving
    // for example --side outside export PROJECT out.bmp.
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("option first")))
        arguments = extra + arguments;
    else
        arguments += extra;
    const Run run = runCli(arguments);
    QCOMPARE(run.m_ExitCode, 0);
    QCOMPARE(run.m_Err, QByteArray());
    // Exactly the requested file and nothing else, hidden files included.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { file });

    const QByteArray bytes = readBytes(output);
    if (file.endsWith(QLatin1String(".pdf"))) {
        // The paper's physical size: a standard paper's exactly, others pixels at 300 dots per
        // inch in points.
        const QSizeF page = pdfreaders::box(output, 1, QStringLiteral("MediaBox")).size();
        const QSizeF expected = paperPoints(QSizeF(size));
        // Tolerance of a hundredth of a point in each direction.
        QVERIFY(qAbs(page.width() - expected.width()) < 0.01);
        QVERIFY(qAbs(page.height() - expected.height()) < 0.01);
    } else if (file.endsWith(QLatin1String(".svg"))) {
        // The SVG's viewBox must be the face's pixel size, for example "0 0 3508 2480".
        QVERIFY(bytes.contains(QByteArrayLiteral("viewBox=\"0 0 ")
                               + QByteArray::number(size.width()) + ' '
                               + QByteArray::number(size.height()) + '"'));
    } else {
        const QImage image = QImage::fromData(bytes);
        QCOMPARE(image.size(), size);
        // 11811 dots per metre is 300 dots per inch: 300 / 0.0254 ≈ 11811.
        QCOMPARE(image.dotsPerMeterX(), 11811);
        // The sheet colour of the face exported.
        const QRgb corner = image.pixel(10, size.height() - 10);
        // Landscape output is the inside and must be cream; portrait output is the outside and
        // must be white.
        const QColor expected(size.width() > size.height() ? QStringLiteral("#fffdd0")
                                                           : QStringLiteral("#ffffff"));
        QVERIFY(qAbs(qRed(corner) - expected.red()) <= 3);
        // Blue tells the two apart: 0xd0, which is 208, for cream against 255 for white. Red is
        // 255 in both.
        QVERIFY(qAbs(qBlue(corner) - expected.blue()) <= 3); // JPEG may shift a colour a little
    }
}

void tst_Cli::check()
{
    // The fixture: a picture at 150 ppi, faces of two orientations and an outside with nothing
    // but a hidden text.
    Run run = runCli({ QStringLiteral("check"), m_Project });
    // Exit 3 means the check ran and has findings. Its report still goes to stdout, with nothing
    // on stderr.
    QCOMPARE(run.m_ExitCode, 3);
    QCOMPARE(run.m_Err, QByteArray());
    const QJsonArray findings
        = QJsonDocument::fromJson(run.m_Out).object().value(QLatin1String("findings")).toArray();
    QStringList kinds;
    for (const QJsonValue &finding : findings) {
        const QJsonObject object = finding.toObject();
        // Each finding is flattened to "severity kind face item", using "-" when there is no face
        // and -1 when there is no item. The whole list is then compared in order.
        kinds << object.value(QLatin1String("severity")).toString() + QLatin1Char(' ')
                + object.value(QLatin1String("kind")).toString() + QLatin1Char(' ')
                + object.value(QLatin1String("face")).toString(QStringLiteral("-"))
                + QLatin1Char(' ') + QString::number(object.value(QLatin1String("item")).toInt(-1));
        // Every finding must carry a non-empty message.
        QVERIFY(!object.value(QLatin1String("message")).toString().isEmpty());
    }
    // The resolution finding is for item 1, the picture: its 64 pixels are spread over 129 on
    // 300-dot paper, 64 / 129 × 300 ≈ 149 ppi.
    QCOMPARE(kinds,
             QStringList({ QStringLiteral("warning orientations - -1"),
                           QStringLiteral("information hidden outside 0"),
                           QStringLiteral("warning empty-face outside -1"),
                           QStringLiteral("information resolution inside 1") }));

    // A brochure with nothing to say about: exit 0 and no findings.
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    // Both faces get a visible text, and neither orientation is changed, so none of the fixture's
    // findings apply.
    for (const SideType side : { Outside, Inside }) {
        scene.switchSide(side);
        BrochureTextItem *text = scene.addText(QStringLiteral("Hello"));
        QFont font(QStringLiteral("Carlito"));
        font.setPixelSize(60);
        text->setFont(font);
        text->setPos(300, 800);
    }
    const QString clean = m_Dir.filePath(QStringLiteral("clean.brc"));
    QString error;
    QVERIFY2(saveProject(scene, clean, &error), qPrintable(error));
    run = runCli({ QStringLiteral("check"), clean });
    QCOMPARE(run.m_ExitCode, 0);
    // The whole object must be exactly an empty findings array.
    QCOMPARE(QJsonDocument::fromJson(run.m_Out).object(),
             QJsonObject({ { "findings", QJsonArray() } }));
    // A file that is not a project: exit 1, as for the other commands.
    QCOMPARE(
        runCli({ QStringLiteral("check"), m_Dir.filePath(QStringLiteral("none.brc")) }).m_ExitCode,
        1);
}

void tst_Cli::exportForPrint_data()
{
    // Options added after "export PROJECT print.pdf --side both".
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<double>("bleed");
    // With bleed only, the media box equals the bleed box, so margin equals bleed.
    QTest::addColumn<double>("margin"); // from the media's edge to the trim, in mm
    QTest::addColumn<QString>("encoding");
    // The 3 mm default applies when no --bleed is given, and the picture is embedded as plain
    // image data.
    QTest::newRow("default bleed") << QStringList() << 3.0 << 3.0 << "image";
    // The marks start 3 mm beyond the bleed and are 5 mm long.
    QTest::newRow("5 mm and marks")
        << QStringList { "--bleed", "5", "--marks" } << 5.0 << 13.0 << "image";
    // With no bleed, media, bleed and trim boxes coincide, and a JPEG quality setting makes the
    // picture JPEG-encoded.
    QTest::newRow("no bleed, JPEG")
        << QStringList { "--bleed=0", "--jpeg-quality=90" } << 0.0 << 0.0 << "jpeg";
}

void tst_Cli::exportForPrint()
{
    QFETCH(QStringList, extra);
    QFETCH(double, bleed);
    QFETCH(double, margin);
    QFETCH(QString, encoding);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("print.pdf"));
    // --side both gives one PDF with both faces. The row's options are appended at the end.
    const Run run = runCli(QStringList { QStringLiteral("export"), m_Project, output,
                                         QStringLiteral("--side"), QStringLiteral("both") }
                           + extra);
    QCOMPARE(run.m_ExitCode, 0);
    QCOMPARE(run.m_Err, QByteArray());
    // pdfreaders::info reports the page count as text.
    QCOMPARE(pdfreaders::info(output).value(QStringLiteral("Pages")), QStringLiteral("2"));
    // Points per millimetre, about 2.8346; for example, 3 mm ≈ 8.50 pt.
    const qreal points = 72 / 25.4;
    // Page 1 is the portrait outside; the landscape inside is turned onto a portrait page 2.
    for (int page = 1; page <= 2; ++page) {
        const QRectF trim = pdfreaders::box(output, page, QStringLiteral("TrimBox"));
        const QRectF bleedBox = pdfreaders::box(output, page, QStringLiteral("BleedBox"));
        const QRectF media = pdfreaders::box(output, page, QStringLiteral("MediaBox"));
        // A4 to the hundredth of a point.
        QVERIFY(qAbs(trim.width() - 595.28) < 0.01);
        QVERIFY(qAbs(trim.height() - 841.89) < 0.01);
        // The bleed adds its width on both sides. Only the width is checked for the bleed box.
        QVERIFY(qAbs(bleedBox.width() - trim.width() - 2 * bleed * points) < 0.01);
        // For example, a 13 mm margin adds 2 × 13 × 2.8346 ≈ 73.70 pt to both media dimensions.
        QVERIFY(qAbs(media.width() - trim.width() - 2 * margin * points) < 0.01);
        QVERIFY(qAbs(media.height() - trim.height() - 2 * margin * points) < 0.01);
    }
    const auto images = pdfreaders::images(output);
    // One image in the whole PDF, because only the inside holds a picture.
    QCOMPARE(images.size(), 1);
    // The picture's own 64 x 48 pixels, though it is placed at 129 x 49.
    QCOMPARE(images.at(0).value(QStringLiteral("width")), QStringLiteral("64"));
    QCOMPARE(images.at(0).value(QStringLiteral("height")), QStringLiteral("48"));
    // enc is "image" or "jpeg", as set in each data row.
    QCOMPARE(images.at(0).value(QStringLiteral("enc")), encoding);
}

void tst_Cli::failures_data()
{
    QTest::addColumn<QStringList>("arguments"); // PROJECT and DIR stand for the fixture's paths
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // Exit 1 marks file errors and exit 2 marks usage errors; the last column is text the stderr
    // line must contain.
    QTest::newRow("missing project") << QStringList { "info", "DIR/missing.brc" } << 1
                                     << "DIR/missing.brc: the file does not exist";
    QTest::newRow("not a project")
        << QStringList { "xml", "DIR/plain.brc" } << 1 << "DIR/plain.brc: it is not a project file";
    QTest::newRow("a folder") << QStringList { "resave", "DIR", "DIR/x.brc" } << 1
                              << "DIR: it is a folder";
    // Only the path and its separator are required; any reason may follow.
    QTest::newRow("export into a missing folder")
        << QStringList { "export", "PROJECT", "DIR/no/such/out.png" } << 1
        << "DIR/no/such/out.png: ";
    QTest::newRow("resave onto a folder")
        << QStringList { "resave", "PROJECT", "DIR" } << 1 << "DIR: ";
    QTest::newRow("export of a broken project")
        << QStringList { "export", "DIR/plain.brc", "DIR/out.png" } << 1 << "DIR/plain.brc: ";
    // With no arguments at all, the usage error is exit 2.
    QTest::newRow("no command") << QStringList() << 2 << "no command given";
    QTest::newRow("unknown command")
        << QStringList { "print", "PROJECT" } << 2 << "unknown command 'print'";
    QTest::newRow("missing argument") << QStringList { "info" } << 2 << "'info' takes";
    QTest::newRow("one argument too many")
        << QStringList { "xml", "PROJECT", "PROJECT" } << 2 << "'xml' takes";
    QTest::newRow("export without output")
        << QStringList { "export", "PROJECT" } << 2 << "'export' takes";
    QTest::newRow("unsupported export format")
        << QStringList { "export", "PROJECT", "DIR/out.gif" } << 2 << "must be one of";
    // An argument list too long for one line, so its expected values follow on the next.
    QTest::newRow("unknown side") << QStringList { "export", "PROJECT", "DIR/o.png", "--side",
                                                   "up" }
                                  << 2 << "--side is inside, outside or both";
    QTest::newRow("side without value")
        << QStringList { "export", "PROJECT", "DIR/o.png", "--side" } << 2 << "--side needs";
    // The option is checked against the command even in = form.
    QTest::newRow("side with another command") << QStringList { "info", "PROJECT", "--side=inside" }
                                               << 2 << "--side belongs to the export command";
    // Both sides can only be written as a PDF, so a .png target is a usage error.
    QTest::newRow("print export to an image")
        << QStringList { "export", "PROJECT", "DIR/o.png", "--side", "both" } << 2
        << "--side both writes a PDF";
    QTest::newRow("bleed beyond 10 mm")
        << QStringList { "export", "PROJECT", "DIR/o.pdf", "--side", "both", "--bleed", "11" } << 2
        << "--bleed takes millimetres from 0 to 10";
    QTest::newRow("bleed not a number")
        << QStringList { "export", "PROJECT", "DIR/o.pdf", "--side=both", "--bleed=wide" } << 2
        << "--bleed takes millimetres";
    QTest::newRow("bleed of one face")
        << QStringList { "export", "PROJECT", "DIR/o.pdf", "--bleed", "3" } << 2
        << "--bleed belongs to an export with --side both";
    QTest::newRow("marks with another command") << QStringList { "info", "PROJECT", "--marks" } << 2
                                                << "--marks belongs to the export command";
    QTest::newRow("JPEG quality 0")
        << QStringList { "export", "PROJECT", "DIR/o.pdf", "--side", "both", "--jpeg-quality", "0" }
        << 2 << "--jpeg-quality takes a number from 1 to 100";
    // Unlike the usage rows, a missing folder is found while writing, so this is exit 1.
    QTest::newRow("print export into a missing folder")
        << QStringList { "export", "PROJECT", "DIR/no/o.pdf", "--side", "both" } << 1
        << "DIR/no/o.pdf: ";
    QTest::newRow("unknown option")
        << QStringList { "info", "PROJECT", "--verbose" } << 2 << "unknown option '--verbose'";
}

void tst_Cli::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Rewritten before every row with plain QFile, outside writeProjectFile, as a file the tool
    // rejects as not a project.
    QFile plain(m_Dir.filePath(QStringLiteral("plain.brc")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("<?xml version=\"1.0\"?><BROCHURE/>");
    plain.close();

    // Replaces the placeholders with real paths, for example DIR/missing.brc becomes the temporary
    // folder's path followed by /missing.brc.
    const auto expand = [this](QString p_Text) {
        return p_Text.replace(QLatin1String("PROJECT"), m_Project)
            .replace(QLatin1String("DIR"), m_Dir.path());
    };
    for (QString &argument : arguments)
        argument = expand(argument);
    // The folder listing is taken after plain.brc exists, so the only change it can catch is one
    // the failed run made.
    const QStringList before = QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    const Run run = runCli(arguments);
    QCOMPARE(run.m_ExitCode, exitCode);
    // Errors go only to stderr; stdout stays empty.
    QCOMPARE(run.m_Out, QByteArray());
    const QString err = QString::fromUtf8(run.m_Err);
    // Every error line starts with the tool's name.
    QVERIFY2(err.startsWith(QLatin1String("plexafold-cli: ")), qPrintable(err));
    QVERIFY2(err.contains(expand(message)), qPrintable(err));
    // A file error is one line naming the file and the reason; a usage error adds a hint.
    QCOMPARE(err.count(QLatin1Char('\n')), exitCode == 1 ? 1 : 2);
    QVERIFY(err.endsWith(QLatin1Char('\n')));
    // A failed run must neither create nor delete any entry in the folder.
    QCOMPARE(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void tst_Cli::helpAndVersion()
{
    const Run help = runCli({ QStringLiteral("--help") });
    QCOMPARE(help.m_ExitCode, 0);
    QVERIFY(help.m_Out.startsWith("Usage: plexafold-cli"));
    // The help text must mention each command and the --side option.
    for (const char *command : { "info", "xml", "resave", "export", "--side" })
        QVERIFY2(help.m_Out.contains(command), command);
    QCOMPARE(help.m_Err, QByteArray());
    // -h after a command still prints help and exits 0.
    QCOMPARE(runCli({ QStringLiteral("info"), QStringLiteral("-h") }).m_ExitCode, 0);

    const Run version = runCli({ QStringLiteral("--version") });
    QCOMPARE(version.m_ExitCode, 0);
    // PLEXAFOLD_VERSION is pasted next to string literals, so it must be defined as a string
    // literal.
    QCOMPARE(version.m_Out, QByteArray("plexafold-cli " PLEXAFOLD_VERSION "\n"));
}

void tst_Cli::runsWithoutADisplay()
{
    // Scripts on a server have neither a display nor a platform of their choice.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes every variable that names a platform or a display, so the tool has to start on its
    // own.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.png"));
    // The trimmed environment is passed only to the child; this process's own environment is
    // unchanged.
    const Run run = runCli({ QStringLiteral("export"), m_Project, output }, environment);
    QCOMPARE(run.m_ExitCode, 0);
    QCOMPARE(run.m_Err, QByteArray());
    // The default inside face, landscape A4 at 3508 x 2480.
    QCOMPARE(QImage(output).size(), QSize(3508, 2480));
}

void tst_Cli::outOfMemory_data()
{
    QTest::addColumn<bool>("existing");
    // Each row runs once with no output file beforehand and once with an old one in place.
    QTest::newRow("no file before") << false;
    QTest::newRow("over an old file") << true;
}

void tst_Cli::outOfMemory()
{
#if !defined(Q_OS_LINUX) || defined(__SANITIZE_ADDRESS__)
    // Without Linux, setupChildProcess sets no limit. Sanitizer builds reserve far more address
    // space than 1 GiB, so the test is skipped in both cases.
    QSKIP("no address-space limit here (a sanitizer build, or not Linux)");
#endif
    QFETCH(bool, existing);
    // A sheet whose page needs 1.5 GiB: within what can be drawn, beyond the tool's 1 GiB.
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("poster.brc"));
    {
        BrochureScene scene;
        // 20000 × 20000 pixels at 4 bytes each is 1.6e9 bytes, about 1.49 GiB, more than the 1 GiB
        // limit below.
        scene.addPaper(QStringLiteral("Poster"), QSizeF(20000, 20000));
        scene.selectPaperSize(0);
        scene.addText(QStringLiteral("Poster"));
        QString error;
        QVERIFY2(saveProject(scene, project, &error), qPrintable(error));
    }
    const QString output = dir.filePath(QStringLiteral("poster.png"));
    // A known old file whose contents must survive the failed export.
    if (existing) {
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the previous export");
    }
    // 1 << 30 is 1073741824 bytes, 1 GiB.
    const qint64 limit = qint64(1) << 30;
    // With that limit the tool runs: it reads the project.
    QCOMPARE(
        runCli({ QStringLiteral("info"), project }, QProcessEnvironment::systemEnvironment(), limit)
            .m_ExitCode,
        0);

    const Run run = runCli({ QStringLiteral("export"), project, output },
                           QProcessEnvironment::systemEnvironment(), limit);
    // Exit 1 with one exact line naming the output and the size, rather than a crash, which runCli
    // would turn into -1.
    QCOMPARE(run.m_ExitCode, 1);
    QCOMPARE(QString::fromUtf8(run.m_Err),
             QStringLiteral("plexafold-cli: %1: there is not enough memory to export at this size "
                            "(20000 x 20000 pixels)\n")
                 .arg(output));
    // The listing is sorted by name. With no old file only the project is left, so no partial
    // poster.png remains.
    QStringList expected { QStringLiteral("poster.brc") };
    if (existing)
        expected.append(QStringLiteral("poster.png"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    if (existing)
        QCOMPARE(readBytes(output), QByteArray("the previous export"));
}

QTEST_MAIN(tst_Cli)
#include "tst_cli.moc"
