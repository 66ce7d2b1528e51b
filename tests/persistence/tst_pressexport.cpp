// The print file as a print shop reads it: a PDF/X-4 checklist through qpdf's JSON, the inks
// Ghostscript separates (black text on black ink alone, overprinting; white knocking out; total
// ink within the profile), the paper's exact size from pdfinfo, the marks' colour space from the
// content, the flip the file asks for, and pictures carrying the editor's samples.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "pdfreaders.h"
#include "pixmapitem.h"
#include "printexporter.h"
#include "projectfile.h"
#include "shapeitem.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An A4 page of the print file as Ghostscript separates it, through the file's output intent.
struct Separation
{
    int m_Width = 0;
    int m_Height = 0;
    QByteArray m_Samples; // C, M, Y, K per pixel
    // Returns one channel of the pixel at p_X, p_Y, from 0 for cyan to 3 for black, as 0 to 255.
    // The cast stops bytes above 127 from going negative through char. There is no bounds check,
    // so callers stay within m_Width and m_Height.
    int ink(int p_X, int p_Y, int p_Channel) const
    {
        return static_cast<unsigned char>(m_Samples.at((p_Y * m_Width + p_X) * 4 + p_Channel));
    }
    // Every failure in separate() returns empty samples, so this is the one test callers need.
    bool isNull() const { return m_Samples.isEmpty(); }
};

// Renders one page with Ghostscript into a 32-bit CMYK PAM file, converting colour through the
// file's PDF/X output intent. Overprint is simulated, so inks kept under other inks show in the
// samples. The temporary directory goes at return, after the file has been read.
Separation separate(const QString &p_Pdf, int p_Page, int p_Dpi)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("page.pam"));
    if (!pdfreaders::run(
             QStringLiteral("gs"),
             { QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
               QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pamcmyk32"),
               QStringLiteral("-dUsePDFX3Profile"), QStringLiteral("-dOverprint=/simulate"),
               QStringLiteral("-r%1").arg(p_Dpi), QStringLiteral("-dFirstPage=%1").arg(p_Page),
               QStringLiteral("-dLastPage=%1").arg(p_Page), QStringLiteral("-sOutputFile=") + out,
               p_Pdf })
             .m_Ok)
        return {};
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The PAM header is text ending in ENDHDR and a newline, seven bytes, with the samples
    // straight after.
    const int end = bytes.indexOf("ENDHDR\n");
    if (end < 0)
        return {};
    Separation separation;
    const QRegularExpression width(QStringLiteral("WIDTH (\\d+)"));
    const QRegularExpression height(QStringLiteral("HEIGHT (\\d+)"));
    const QString header = QString::fromLatin1(bytes.left(end));
    // A header without WIDTH or HEIGHT gives 0. The size check below then fails, or leaves empty
    // samples that read as null.
    separation.m_Width = width.match(header).captured(1).toInt();
    separation.m_Height = height.match(header).captured(1).toInt();
    separation.m_Samples = bytes.mid(end + 7);
    // Four bytes per pixel, row after row; any other length means a truncated or different output.
    if (separation.m_Samples.size() != separation.m_Width * separation.m_Height * 4)
        return {};
    return separation;
}

// The file with every stream uncompressed, as text to search.
QString uncompressed(const QString &p_Pdf)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("qdf.pdf"));
    // qpdf's QDF mode writes every stream uncompressed. With object streams off, each object
    // appears as plain "N 0 obj" text, which the registration regex below depends on. Failures are
    // not checked: missing output reads as an empty string, and the callers' searches then fail.
    pdfreaders::run(
        QStringLiteral("qpdf"),
        { QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), p_Pdf, out });
    QFile file(out);
    file.open(QIODevice::ReadOnly);
    // Not fromLatin1(QByteArray), which stops at the first zero byte of a font or profile.
    const QByteArray bytes = file.readAll();
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

BrochureTextItem *addText(BrochureScene &p_Scene, const QString &p_Text, const QColor &p_Colour,
                          const QPointF &p_At)
{
    // Bold text at 160 units is about 27 pixels tall at the six units per pixel of the
    // 50-dot-per-inch checks, so the letters cover many whole pixels.
    BrochureTextItem *text = p_Scene.addText(p_Text);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(160);
    font.setBold(true);
    text->setFont(font);
    text->setDefaultTextColor(p_Colour);
    text->setPos(p_At);
    return text;
}

ShapeItem *addBox(BrochureScene &p_Scene, const QRectF &p_Box, const QColor &p_Colour)
{
    // The stroke is transparent, so every pixel sampled inside the box is its fill alone.
    ShapeItem *box = p_Scene.addShape(ShapeItem::Rectangle);
    box->setPos(p_Box.topLeft());
    box->setSize(p_Box.size());
    box->setFillColor(p_Colour);
    box->setStrokeColor(QColor(Qt::transparent));
    return box;
}

// A4, portrait outside and landscape inside. The outside: black and near-black text on white, a
// cyan box under black text, a white box on a black one. The inside: a dark rich box, a photo-like
// picture, coloured text.
void makeBrochure(BrochureScene &p_Scene, Qt::Orientation p_Outside = Qt::Vertical)
{
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    p_Scene.selectPaperSize(0);
    p_Scene.switchSide(Outside);
    p_Scene.setOrientation(p_Outside);
    addText(p_Scene, QStringLiteral("Black"), Qt::black, QPointF(200, 200));
    addText(p_Scene, QStringLiteral("Dark"), QColor(0x1a, 0x1a, 0x22), QPointF(1200, 200));
    // The ink checks sample these boxes. The cyan box spans x 200 to 1400 and y 800 to 1300, with
    // "Over" at its upper left. The white box sits centred in the black one, 200 units in from
    // each side and 100 from top and bottom.
    addBox(p_Scene, QRectF(200, 800, 1200, 500), Qt::cyan);
    addText(p_Scene, QStringLiteral("Over"), Qt::black, QPointF(250, 850));
    addBox(p_Scene, QRectF(200, 1600, 800, 400), Qt::black);
    addBox(p_Scene, QRectF(400, 1700, 400, 200), Qt::white);
    p_Scene.switchSide(Inside);
    p_Scene.setOrientation(Qt::Horizontal);
    addBox(p_Scene, QRectF(200, 200, 600, 600), QColor(0x10, 0x20, 0x30));
    // Red runs from 0 to 255 across the 300 columns and green from 0 to 255 down the 200 rows.
    // picturesKeepTheirSamples rebuilds the image with the same formula, so the two must change
    // together.
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 299, y * 255 / 199, (x + y) % 256));
    }
    p_Scene.addImage(QPixmap::fromImage(picture))->setPos(1000, 200);
    addText(p_Scene, QStringLiteral("Blue"), QColor(0, 102, 204), QPointF(200, 1200));
}

// Writes print.pdf into p_Dir and returns its path. On failure it logs the exporter's error and
// returns an empty string, which every caller checks first.
QString exported(BrochureScene &p_Scene, const QTemporaryDir &p_Dir,
                 const PrintOptions &p_Options = PrintOptions())
{
    const QString path = p_Dir.filePath(QStringLiteral("print.pdf"));
    QString error;
    if (!exportPrintPdf(p_Scene, path, p_Options, &error)) {
        qWarning("%s", qPrintable(error));
        return QString();
    }
    return path;
}

} // namespace

class tst_PressExport : public QObject
{
    Q_OBJECT
private slots:
    void checklist_data();
    void checklist();
    void blackOnBlackInkOverprinting();
    void inkCoverageOfBlackText();
    void totalInkWithinTheProfile();
    void paperToTheHundredth_data();
    void paperToTheHundredth();
    void marksInRegistrationColour();
    void slugNamesTheJob();
    void flipInTheFile_data();
    void flipInTheFile();
    void picturesKeepTheirSamples();
    void allCmyk();
    void paletteSavedAndPrintedExactly();
    void ligatureWordsExtracted_data();
    void ligatureWordsExtracted();
    void profileRefused_data();
    void profileRefused();
};

void tst_PressExport::checklist_data()
{
    QTest::addColumn<bool>("marks");
    QTest::addColumn<bool>("allCmyk");
    QTest::addColumn<int>("jpeg");
    // The rows are no marks, marks alone, marks with JPEG pictures at quality 80, and marks with
    // every colour in CMYK. A quality of 0 is what the default row uses.
    QTest::newRow("default") << false << false << 0;
    QTest::newRow("marks") << true << false << 0;
    QTest::newRow("JPEG") << true << false << 80;
    QTest::newRow("all CMYK") << true << true << 0;
}

void tst_PressExport::checklist()
{
    QFETCH(bool, marks);
    QFETCH(bool, allCmyk);
    QFETCH(int, jpeg);
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    PrintOptions options;
    options.m_Marks = marks;
    options.m_AllCmyk = allCmyk;
    options.m_JpegQuality = jpeg;
    const QString path = exported(scene, dir, options);
    QVERIFY(!path.isEmpty());
    QString report;
    // Each row passes three readers in turn: qpdf's structural check, the PDF/X checklist script,
    // which must report that it passed, and pdfinfo's PDF subtype.
    QVERIFY2(pdfreaders::qpdfCheck(path, &report), qPrintable(report));
    const pdfreaders::Output check = pdfreaders::run(
        QStringLiteral("python3"),
        { QStringLiteral(PLEXAFOLD_TESTS_DIR "/persistence/pdfx_checklist.py"), path });
    QVERIFY2(check.m_Ok && check.m_Text.contains(QLatin1String("checklist passed")),
             qPrintable(check.m_Text));
    QCOMPARE(pdfreaders::info(path).value(QStringLiteral("PDF subtype")),
             QStringLiteral("PDF/X-4"));
}

void tst_PressExport::blackOnBlackInkOverprinting()
{
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    const QString path = exported(scene, dir);
    QVERIFY(!path.isEmpty());
    const Separation page = separate(path, 1, 50); // 1 pixel = 6 scene units
    QVERIFY(!page.isNull());
    // Maps scene coordinates to pixels by dividing by six and rounding; 1300 becomes 216.67, so
    // pixel 217.
    const auto at = [&](qreal p_X, qreal p_Y, int p_Channel) {
        return page.ink(qRound(p_X / 6), qRound(p_Y / 6), p_Channel);
    };
    // Black and near-black text: black ink and nothing else, wherever the letters have ink.
    int blackPixels = 0;
    // The band spans y 200 to 420 and x 200 to 2000, covering "Black" at x 200 and "Dark" at x
    // 1200. Every pixel with any black must have no cyan, magenta or yellow. So the near-black
    // colour too must have become black ink alone.
    for (int y = 200 / 6; y < 420 / 6; ++y) {
        for (int x = 200 / 6; x < 2000 / 6; ++x) {
            if (page.ink(x, y, 3) == 0)
                continue;
            ++blackPixels;
            QVERIFY2(page.ink(x, y, 0) == 0 && page.ink(x, y, 1) == 0 && page.ink(x, y, 2) == 0,
                     qPrintable(QStringLiteral("(%1, %2): %3 %4 %5 %6")
                                    .arg(x)
                                    .arg(y)
                                    .arg(page.ink(x, y, 0))
                                    .arg(page.ink(x, y, 1))
                                    .arg(page.ink(x, y, 2))
                                    .arg(page.ink(x, y, 3))));
        }
    }
    // Stops an empty band from passing the loop without checking anything.
    QVERIFY(blackPixels > 100);
    // Black text over cyan overprints: the box's cyan stays under its letters, at full black.
    const int cyan = at(1300, 1250, 0);
    QVERIFY(cyan > 50);
    QCOMPARE(at(1300, 1250, 3), 0);
    bool overprinted = false;
    // A knocked-out letter would leave no cyan beneath it. An overprinted one keeps the box's own
    // cyan value beside full black. Both loops stop at the first such pixel.
    for (int y = 850 / 6; y < 1050 / 6 && !overprinted; ++y) {
        for (int x = 250 / 6; x < 700 / 6 && !overprinted; ++x)
            overprinted = page.ink(x, y, 3) == 255 && page.ink(x, y, 0) == cyan;
    }
    QVERIFY(overprinted);
    // White on black knocks out: no ink at all, not the black under it.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(at(600, 1800, c), 0);
    // (600, 1800) is the centre of the white box and must have no ink at all. (300, 1650) lies in
    // the black box outside the white one and must have full black. That shows the zeros are a
    // knockout and not a gap.
    QCOMPARE(at(300, 1650, 3), 255);
    // The content says so in its own words: black ink, with an overprinting state.
    const QString content = uncompressed(path);
    // The fill must switch to a graphics state whose name matches /PXop1 and one digit, followed
    // by black alone in CMYK. Somewhere in the file a dictionary must also set the fill overprint
    // flag.
    QVERIFY(content.contains(QRegularExpression(QStringLiteral("/PXop1\\d gs\\s+0 0 0 1 k"))));
    QVERIFY(content.contains(QRegularExpression(QStringLiteral("/op true"))));
}

void tst_PressExport::inkCoverageOfBlackText()
{
    // A face of text alone, black and near black: Ghostscript's inkcov finds black ink and no
    // other on its page.
    BrochureScene scene;
    // A bare scene with only these two texts on the outside, so any cyan, magenta or yellow on
    // page 1 must come from them.
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    scene.switchSide(Outside);
    addText(scene, QStringLiteral("Black"), Qt::black, QPointF(200, 200));
    addText(scene, QStringLiteral("Dark body text"), QColor(0x22, 0x22, 0x2a), QPointF(200, 600));
    QTemporaryDir dir;
    const QString path = exported(scene, dir);
    QVERIFY(!path.isEmpty());
    // Ghostscript's inkcov device prints, for each page, the coverage fractions of C, M, Y and K;
    // -o - sends them to standard output.
    const pdfreaders::Output coverage = pdfreaders::run(
        QStringLiteral("gs"),
        { QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
          QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=inkcov"),
          QStringLiteral("-dUsePDFX3Profile"), QStringLiteral("-dFirstPage=1"),
          QStringLiteral("-dLastPage=1"), QStringLiteral("-o"), QStringLiteral("-"), path });
    QVERIFY(coverage.m_Ok);
    // simplified() leaves single spaces, so the first four words are the four inks. The first
    // three must read exactly zero at inkcov's five decimals.
    const QStringList inks = coverage.m_Text.simplified().split(QLatin1Char(' '));
    QVERIFY2(inks.size() >= 4, qPrintable(coverage.m_Text));
    QCOMPARE(inks.at(0), QStringLiteral("0.00000"));
    QCOMPARE(inks.at(1), QStringLiteral("0.00000"));
    QCOMPARE(inks.at(2), QStringLiteral("0.00000"));
    QVERIFY2(inks.at(3).toDouble() > 0.001, qPrintable(coverage.m_Text));
}

void tst_PressExport::totalInkWithinTheProfile()
{
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    const QString path = exported(scene, dir);
    QVERIFY(!path.isEmpty());
    // Ghostscript's default CMYK profile is SWOP-like, at most 300 % of ink; black text, 100 %.
    for (const int number : { 1, 2 }) {
        // Thirty dots per inch is enough to find the heaviest spot. Each pixel's four channels are
        // summed, with 255 meaning 100 %.
        const Separation page = separate(path, number, 30);
        QVERIFY(!page.isNull());
        int most = 0;
        for (int y = 0; y < page.m_Height; ++y) {
            for (int x = 0; x < page.m_Width; ++x) {
                most = qMax(most,
                            page.ink(x, y, 0) + page.ink(x, y, 1) + page.ink(x, y, 2)
                                + page.ink(x, y, 3));
            }
        }
        // Overprinting black on cyan is 200 %, the dark box the profile's rich black.
        QVERIFY2(most <= 3 * 255 + 8, qPrintable(QString::number(most * 100 / 255)));
    }
}

void tst_PressExport::paperToTheHundredth_data()
{
    QTest::addColumn<int>("outside"); // Qt::Orientation
    QTest::addColumn<QString>("trim");
    // A4 in points: 210 mm / 25.4 × 72 = 595.28 and 297 mm gives 841.89, in the order the
    // outside's orientation puts them.
    QTest::newRow("portrait") << static_cast<int>(Qt::Vertical)
                              << QStringLiteral("0.00\\s+0.00\\s+595.28\\s+841.89\\n");
    QTest::newRow("landscape") << static_cast<int>(Qt::Horizontal)
                               << QStringLiteral("0.00\\s+0.00\\s+841.89\\s+595.28\\n");
}

void tst_PressExport::paperToTheHundredth()
{
    QFETCH(int, outside);
    QFETCH(QString, trim);
    BrochureScene scene;
    makeBrochure(scene, static_cast<Qt::Orientation>(outside));
    QTemporaryDir dir;
    PrintOptions options;
    // With no bleed the media box must match the trim box exactly, to the hundredth of a point.
    options.m_BleedMm = 0;
    const QString path = exported(scene, dir, options);
    QVERIFY(!path.isEmpty());
    const pdfreaders::Output boxes
        = pdfreaders::run(QStringLiteral("pdfinfo"),
                          { QStringLiteral("-box"), QStringLiteral("-f"), QStringLiteral("1"),
                            QStringLiteral("-l"), QStringLiteral("2"), path });
    // pdfinfo prints one line per box per page for pages 1 and 2. A count of 2 means both pages,
    // the landscape inside included, carry the size given for the outside.
    for (const QString &box : { QStringLiteral("MediaBox"), QStringLiteral("TrimBox") }) {
        const QRegularExpression line(box + QStringLiteral(":\\s+") + trim);
        QCOMPARE(boxes.m_Text.count(line), 2);
    }
}

void tst_PressExport::marksInRegistrationColour()
{
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    PrintOptions options;
    options.m_Marks = true;
    const QString path = exported(scene, dir, options);
    QVERIFY(!path.isEmpty());
    // The stroking colour space, a tint of 1 and a line width of 0.25 must appear in this order
    // twice across the uncompressed file.
    const QString content = uncompressed(path);
    // Stroked in the space named /PXReg, a quarter point wide, at full tint...
    QCOMPARE(content.count(QStringLiteral("/PXReg CS\n1 SCN\n0.25 w")), 2);
    // ...which is the registration colour: the separation every plate prints.
    const QRegularExpression registration(
        QStringLiteral("/PXReg (\\d+) 0 R[\\s\\S]*\\n\\1 0 obj\\n\\[\\n  /Separation\\n  /All\\n  "
                       "/DeviceCMYK"));
    // The pattern captures the object number that /PXReg refers to. Across any text and newlines,
    // it then requires that object to be a Separation named All over DeviceCMYK: the PDF colorant
    // painted on every separation.
    QVERIFY(content.contains(registration));
    // Ghostscript puts them on all four plates, full strength: at the top-left crop mark, 3 mm
    // beyond the 3 mm bleed and 5 mm long, at 100 dots per inch.
    const Separation page = separate(path, 1, 100);
    QVERIFY(!page.isNull());
    // Worked through: 11 mm / 25.4 × 100 = 43.3, so column 43; 3 mm gives 11.8, so row 12.
    const int markX = qRound((3 + 3 + 5) / 25.4 * 100); // the trim's left edge
    const int markY = qRound((3 + 3 + 5 - 8) / 25.4 * 100); // within the mark above it
    int found = 0;
    // Three neighbouring columns allow for the hairline landing a pixel to either side; one column
    // with both cyan and black is enough.
    for (int dx = -1; dx <= 1; ++dx) {
        if (page.ink(markX + dx, markY, 0) > 0 && page.ink(markX + dx, markY, 3) > 0)
            ++found;
    }
    QVERIFY(found > 0);
}

void tst_PressExport::slugNamesTheJob()
{
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    PrintOptions options;
    options.m_Marks = true;
    options.m_Slug = true;
    const QString path = exported(scene, dir, options);
    QVERIFY(!path.isEmpty());
    const pdfreaders::Output text
        = pdfreaders::run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    QVERIFY2(
        text.m_Text.contains(QLatin1String("Brochure - outside - tri-fold in equal thirds - ")),
        qPrintable(text.m_Text));
    QVERIFY(text.m_Text.contains(QLatin1String("Brochure - inside - ")));
    // The slug names the job, the face and the fold, and the turning instruction appears once on
    // each page.
    QCOMPARE(text.m_Text.count(QStringLiteral("turn on the short edge")), 2);
    // Outside the bleed: nothing of it is within the trim and its 3 mm.
    const pdfreaders::Output inside = pdfreaders::run(
        QStringLiteral("pdftotext"),
        { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
          QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"),
          QStringLiteral("-W"), QString::number(qRound((11 + 210 + 3) / 25.4 * 72)),
          QStringLiteral("-H"), QString::number(qRound((11 + 297 + 3) / 25.4 * 72)), path,
          QStringLiteral("-") });
    // The area read runs from the page corner: 11 + 210 + 3 = 224 mm across, 635 points, and 11 +
    // 297 + 3 = 311 mm down, 882 points. It ends 3 mm past the trim's right and bottom edges. None
    // of the slug may fall inside it.
    QVERIFY(!inside.m_Text.contains(QLatin1String("short edge")));
}

void tst_PressExport::flipInTheFile_data()
{
    QTest::addColumn<int>("outside");
    QTest::newRow("portrait") << static_cast<int>(Qt::Vertical);
    QTest::newRow("landscape") << static_cast<int>(Qt::Horizontal);
}

void tst_PressExport::flipInTheFile()
{
    QFETCH(int, outside);
    BrochureScene scene;
    makeBrochure(scene, static_cast<Qt::Orientation>(outside));
    QTemporaryDir dir;
    const QString path = exported(scene, dir);
    // The file must ask for short-edge duplex in its viewer preferences, found by searching the
    // uncompressed text.
    QVERIFY(!path.isEmpty());
    // The inside is mirrored across the folds, which run along the short edge either way.
    QVERIFY(uncompressed(path).contains(QLatin1String("/Duplex /DuplexFlipShortEdge")));
}

void tst_PressExport::picturesKeepTheirSamples()
{
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    const QString path = exported(scene, dir);
    QVERIFY(!path.isEmpty());
    // Only the inside's gradient is expected among the file's pictures. Its object number goes to
    // qpdf, which prints the stream's data with its filters undone.
    const auto images = pdfreaders::images(path);
    QCOMPARE(images.size(), 1);
    const QString object = images.first().value(QStringLiteral("object"));
    QVERIFY(!object.isEmpty());
    const pdfreaders::Output data
        = pdfreaders::run(QStringLiteral("qpdf"),
                          { QStringLiteral("--show-object=") + object,
                            QStringLiteral("--filtered-stream-data"), path });
    // Format_RGB888 stores three bytes per pixel in red, green, blue order. Appending exactly 900
    // bytes per row drops any row padding. That leaves 300 × 200 × 3 = 180000 bytes, the raw
    // stream of the unresampled 8-bit RGB picture.
    QImage expected(300, 200, QImage::Format_RGB888);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            expected.setPixel(x, y, qRgb(x * 255 / 299, y * 255 / 199, (x + y) % 256));
    }
    QByteArray samples;
    for (int y = 0; y < expected.height(); ++y)
        samples.append(reinterpret_cast<const char *>(expected.constScanLine(y)), 300 * 3);
    // Comparing sizes first makes a resampled or recoded picture fail with a readable count before
    // the byte comparison.
    QCOMPARE(data.m_Raw.size(), samples.size());
    QVERIFY(data.m_Raw == samples);
}

void tst_PressExport::allCmyk()
{
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    PrintOptions options;
    options.m_AllCmyk = true;
    const QString path = exported(scene, dir, options);
    QVERIFY(!path.isEmpty());
    const auto images = pdfreaders::images(path);
    QCOMPARE(images.size(), 1);
    // With every colour in CMYK, the one picture must be stored in CMYK too.
    QCOMPARE(images.first().value(QStringLiteral("color")), QStringLiteral("cmyk"));
    // No colour is set in RGB any more; black text is still black ink alone.
    const QString content = uncompressed(path);
    // A line holding three numbers before scn or rg sets an RGB colour; none may remain, while
    // pure-black text keeps its four-number CMYK fill.
    QVERIFY(!content.contains(
        QRegularExpression(QStringLiteral("\\n[\\d.]+ [\\d.]+ [\\d.]+ (scn|rg)\\n"))));
    QVERIFY(content.contains(QLatin1String("0 0 0 1 k")));
}

void tst_PressExport::paletteSavedAndPrintedExactly()
{
    BrochureScene scene;
    makeBrochure(scene);
    scene.switchSide(Outside);
    const QColor brand(0x00, 0x60, 0xa0);
    addBox(scene, QRectF(1600, 2400, 600, 600), brand);
    CmykSwatch swatch;
    swatch.m_Name = QStringLiteral("Brand blue");
    swatch.m_Color = brand;
    // Percentages of each ink; in the print file they appear as fractions, 1 0.6 0 0.1.
    swatch.m_Cmyk = { 100, 60, 0, 10 };
    scene.setPalette({ swatch });

    // Saved after the faces, read back as it was.
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("brand.brc"));
    QString error;
    QVERIFY2(saveProject(scene, project, &error), qPrintable(error));
    QString xml;
    QFile file(project);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(projectText(file.readAll(), &xml, &error));
    // The exact text pins the attribute order, the colour as lower-case hex, and the swatch as the
    // last element before </BROCHURE>.
    QVERIFY2(xml.contains(QLatin1String("<SWATCH NAME=\"Brand blue\" COLOR=\"#0060a0\" C=\"100\" "
                                        "M=\"60\" Y=\"0\" K=\"10\"/>\n</BROCHURE>")),
             qPrintable(xml.right(300)));
    BrochureScene opened;
    QVERIFY2(loadProject(opened, project, &error), qPrintable(error));
    QCOMPARE(opened.palette().size(), 1);
    // The loaded swatch must compare equal to the one that was set.
    QVERIFY(opened.palette().first() == swatch);

    // The box prints with exactly those inks, whatever the profile would make of its blue.
    const QString path = exported(opened, dir);
    QVERIFY(!path.isEmpty());
    QVERIFY(uncompressed(path).contains(QLatin1String("1 0.6 0 0.1 k")));
    const Separation page = separate(path, 1, 50);
    QVERIFY(!page.isNull());
    // The centre of the brand box, (1900, 2700), at six units per pixel, is pixel (316, 450) on
    // the portrait outside.
    const int x = 1900 / 6;
    const int y = 2700 / 6;
    // Cyan must be full at 255, and 60 % of 255 is exactly 153. 10 % is 25.5, so black may round
    // to 25 or 26, which the tolerance of one allows.
    QCOMPARE(page.ink(x, y, 0), 255);
    QCOMPARE(page.ink(x, y, 1), 153);
    QCOMPARE(page.ink(x, y, 2), 0);
    QVERIFY(qAbs(page.ink(x, y, 3) - 26) <= 1);
}

void tst_PressExport::ligatureWordsExtracted_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("family");
    QTest::newRow("print file, Carlito") << true << QStringLiteral("Carlito");
    QTest::newRow("face PDF, Carlito") << false << QStringLiteral("Carlito");
    QTest::newRow("print file, DejaVu Serif") << true << QStringLiteral("DejaVu Serif");
}

void tst_PressExport::ligatureWordsExtracted()
{
    // Carlito draws "ti" and "tt" as one glyph that its character map does not name, and "fl"
    // as U+FB02.
    QFETCH(bool, print);
    QFETCH(QString, family);
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    BrochureTextItem *text
        = scene.addText(QStringLiteral("Open until late, still the parties, flour and coffee"));
    QFont font(family);
    font.setPixelSize(60);
    text->setFont(font);
    text->setPos(200, 200);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.pdf"));
    QString error;
    QVERIFY2(print ? exportPrintPdf(scene, path, PrintOptions(), &error)
                   : exportFile(scene, path, &error),
             qPrintable(error));
    const pdfreaders::Output words
        = pdfreaders::run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    QVERIFY2(words.m_Text.contains(
                 QLatin1String("Open until late, still the parties, flour and coffee")),
             qPrintable(words.m_Text));
}

void tst_PressExport::profileRefused_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("reason");
    // One row gives a readable profile of the wrong kind, the other a path with no file; each has
    // its own reason.
    QTest::newRow("a screen's RGB profile")
        << QStringLiteral("/usr/share/color/icc/ghostscript/srgb.icc")
        << QStringLiteral("is not a printer's CMYK profile");
    QTest::newRow("missing") << QStringLiteral("/no/such/profile.icc")
                             << QStringLiteral("cannot be read");
}

void tst_PressExport::profileRefused()
{
    QFETCH(QString, profile);
    QFETCH(QString, reason);
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    PrintOptions options;
    options.m_OutputProfile = profile;
    QString error;
    // Export must fail, with the reason in the error, and leave no print.pdf behind.
    QVERIFY(!exportPrintPdf(scene, dir.filePath(QStringLiteral("print.pdf")), options, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("print.pdf"))));
}

QTEST_MAIN(tst_PressExport)
#include "tst_pressexport.moc"
