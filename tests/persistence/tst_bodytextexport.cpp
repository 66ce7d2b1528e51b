// Body text in exported files, as outside readers see it: a PDF and an SVG keep the words as text,
// and poppler and librsvg draw them wrapped and justified where the editor's own PNG export does.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "pdfreaders.h"
#include "textformatting.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdlib>

namespace {

// Four paragraphs split by newlines, one for each of the four paragraph formats set in
// makeBodyText: two prose paragraphs long enough to wrap in a 900-unit frame at 40 pixels, then
// two short list items.
const QString Words = QStringLiteral(
    "Our walks start at the old harbour every Saturday morning and follow the coast to the "
    "lighthouse, where a guide tells the story of the ships that passed it.\n"
    "Bring shoes for rough paths and something warm: the wind on the cliffs is strong.\n"
    "Maps of every route\n"
    "Tea at the lighthouse");

// A4 landscape with one framed text: two justified paragraphs, a bold word and a bulleted list.
BrochureTextItem *makeBodyText(BrochureScene &p_Scene)
{
    // Width 2480 and height 3508 as given; the export test expects a PNG of 3508 by 2480, so the
    // sheet lies landscape and scene units are used as PNG pixels.
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    p_Scene.selectPaperSize(0);
    BrochureTextItem *text = p_Scene.addText(Words);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    text->setFont(font);
    text->setPos(200, 300);
    text->setFrameWidth(900);
    TextFormatting formatting;
    TextFormatting::Paragraph justified;
    justified.m_Alignment = TextFormatting::AlignJustify;
    justified.m_SpaceAfter = 20;
    // Room between the lines, so that each line's ink is a band of its own.
    justified.m_LineHeight = 140;
    TextFormatting::Paragraph bullet;
    bullet.m_List = TextFormatting::Disc;
    bullet.m_LineHeight = 140;
    // One format per paragraph of Words, in order: the two prose paragraphs are justified and the
    // two short ones are bulleted.
    formatting.m_Paragraphs << justified << justified << bullet << bullet;
    TextFormatting::Run bold;
    // The run covers exactly the word: it starts where the word appears in Words, and 8 is the
    // word's length.
    bold.m_Start = Words.indexOf(QStringLiteral("Saturday"));
    bold.m_Length = 8;
    bold.m_Weight = QFont::Bold;
    formatting.m_Runs << bold;
    text->setFormatting(formatting);
    return text;
}

// The lines as the editor laid them out, each with its words.
QStringList laidOutLines(BrochureTextItem *p_Text)
{
    QStringList lines;
    // Walks every block and every QTextLine that the editor's layout made for it; simplified drops
    // the trailing space a wrapped line keeps, so the lines compare with what pdftotext prints.
    for (QTextBlock block = p_Text->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength()).simplified();
        }
    }
    return lines;
}

struct Band
{
    int m_Top = 0;
    int m_Bottom = 0;
    int m_Left = 0;
    int m_Right = 0;
};

// The runs of rows holding ink (darker than mid-grey) within p_Area: the text's lines, each with
// where its ink begins and ends.
QVector<Band> inkBands(const QImage &p_Image, const QRect &p_Area)
{
    const QImage image = p_Image.convertToFormat(QImage::Format_RGB32);
    QVector<Band> bands;
    bool inBand = false;
    for (int y = p_Area.top(); y <= p_Area.bottom(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = p_Area.left(); x <= p_Area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        // A row without ink ends the current band, so blank rows between lines split them: rows 10
        // to 12 inked, row 13 blank and rows 14 to 15 inked give two bands, 10-12 and 14-15.
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.append(Band { y, y, left, right });
        Band &band = bands.last();
        band.m_Bottom = y;
        // A band's edges widen to the outermost ink of any of its rows.
        band.m_Left = qMin(band.m_Left, left);
        band.m_Right = qMax(band.m_Right, right);
        inBand = true;
    }
    return bands;
}

// Prints each band as top-bottom [left, right], for the failure messages.
QString describe(const QVector<Band> &p_Bands)
{
    QStringList parts;
    for (const Band &band : p_Bands)
        parts << QStringLiteral("%1-%2 [%3, %4]")
                     .arg(band.m_Top)
                     .arg(band.m_Bottom)
                     .arg(band.m_Left)
                     .arg(band.m_Right);
    return parts.join(QLatin1String("; "));
}

} // namespace

class tst_BodyTextExport : public QObject
{
    Q_OBJECT
private slots:
    void pdfKeepsTheLinesAsText();
    void svgKeepsTheWordsAsText();
    void rendersWrapAsThePngExport_data();
    void rendersWrapAsThePngExport();
};

void tst_BodyTextExport::pdfKeepsTheLinesAsText()
{
    BrochureScene scene;
    BrochureTextItem *text = makeBodyText(scene);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("body.pdf"));
    QString error;
    QVERIFY2(exportPdf(scene, pdf, &error), qPrintable(error));
    // -raw prints the text in the order the PDF's content draws it, and - sends it to standard
    // output.
    const pdfreaders::Output output = pdfreaders::run(
        QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
    QVERIFY(output.m_Ok);
    QStringList read;
    // Compatibility forms: a PDF font may draw "ff" as one ligature glyph.
    const QString words = output.m_Text.normalized(QString::NormalizationForm_KC);
    for (const QString &line : words.split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            read << line.simplified();
    const QStringList expected = laidOutLines(text);
    // More lines than paragraphs proves that a paragraph wrapped, so the comparison checks that
    // the PDF breaks lines where the editor did.
    QVERIFY2(expected.size() > 4, qPrintable(expected.join(QLatin1String(" | "))));
    QCOMPARE(read, expected);
}

void tst_BodyTextExport::svgKeepsTheWordsAsText()
{
    BrochureScene scene;
    makeBodyText(scene);
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("body.svg"));
    QString error;
    QVERIFY2(exportSvg(scene, svg, &error), qPrintable(error));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Finding the words in the file's bytes shows they are stored as characters, not only drawn.
    QVERIFY(content.contains("<text"));
    for (const char *word : { "harbour", "Saturday", "lighthouse" })
        QVERIFY2(content.contains(word), word);
}

void tst_BodyTextExport::rendersWrapAsThePngExport_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("pdf through poppler") << QStringLiteral("pdf");
    QTest::newRow("svg through librsvg") << QStringLiteral("svg");
}

// The same bands of ink, line for line, with the same left and right edges: a justified line of
// the export reaches the frame's right edge as it does in the PNG.
void tst_BodyTextExport::rendersWrapAsThePngExport()
{
    QFETCH(QString, format);
    BrochureScene scene;
    BrochureTextItem *text = makeBodyText(scene);
    // The text's box in scene units, widened by 20 on each side so that ink at its edges falls
    // inside; it is used as pixel coordinates in both images.
    const QRect area = text->sceneBoundingRect().toAlignedRect().adjusted(-20, -20, 20, 20);
    const QImage png = renderImage(scene);
    QCOMPARE(png.size(), QSize(3508, 2480));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("body.") + format);
    QString error;
    QVERIFY2(exportFile(scene, path, &error), qPrintable(error));
    QImage drawn;
    if (format == QLatin1String("pdf")) {
        // Rendered onto exactly the PNG's size, so each pixel of one image lies on the same spot
        // of the page as in the other.
        drawn = pdfreaders::renderOnto(path, 1, png.size());
    } else {
        const QString out = dir.filePath(QStringLiteral("svg.png"));
        // -w 3508 scales the SVG to the PNG's width, and -b white fills whatever the SVG leaves
        // unpainted, so only the text reads as ink.
        QVERIFY(
            pdfreaders::run(QStringLiteral("rsvg-convert"),
                            { QStringLiteral("-w"), QStringLiteral("3508"), QStringLiteral("-b"),
                              QStringLiteral("white"), QStringLiteral("-o"), out, path })
                .m_Ok);
        drawn = QImage(out);
    }
    QCOMPARE(drawn.size(), png.size());

    const QVector<Band> expected = inkBands(png, area);
    const QVector<Band> found = inkBands(drawn, area);
    const QString report
        = QStringLiteral("PNG: %1\n%2: %3").arg(describe(expected), format, describe(found));
    // The PNG must show one band per laid-out line; otherwise the line height did not keep the
    // lines apart, and comparing bands would test nothing.
    QVERIFY2(expected.size() == laidOutLines(text).size(), qPrintable(report));
    QVERIFY2(found.size() == expected.size(), qPrintable(report));
    QStringList rightEdges;
    for (int i = 0; i < expected.size(); ++i) {
        const Band &a = expected.at(i);
        const Band &b = found.at(i);
        // Each edge may be off by up to three pixels; top, bottom and left fail at the first line
        // that misses.
        const bool close = std::abs(a.m_Top - b.m_Top) <= 3
            && std::abs(a.m_Bottom - b.m_Bottom) <= 3 && std::abs(a.m_Left - b.m_Left) <= 3;
        QVERIFY2(close, qPrintable(QStringLiteral("line %1\n").arg(i) + report));
        // Right edges are gathered instead, so the message names every line whose justified end
        // differs.
        if (std::abs(a.m_Right - b.m_Right) > 3)
            rightEdges << QString::number(i);
    }
    QVERIFY2(rightEdges.isEmpty(),
             qPrintable(QStringLiteral("right edges of lines %1 differ\n")
                            .arg(rightEdges.join(QLatin1String(", ")))
                        + report));
}

QTEST_MAIN(tst_BodyTextExport)
#include "tst_bodytextexport.moc"
