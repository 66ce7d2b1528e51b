// Body text in the project file: the frame width, paragraph formats and character runs survive a
// save and a load exactly; a text that uses none of them, and a file of an older version, are
// written as before; and what a hostile file says of them is read within bounds.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "projectnumber.h"
#include "projectreader.h"
#include "textformatting.h"

#include <QTest>
#include <QTextDocument>

#include <cmath>

namespace {

// Wraps item elements in a minimal project: an A4 paper, an inside face holding p_Items and an
// empty outside face.
QString document(const QString &p_Items)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<BROCHURE>\n"
                          "    <PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/>\n"
                          "    <INSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\">\n")
        + p_Items
        + QStringLiteral("    </INSIDE>\n"
                         "    <OUTSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\"/>\n"
                         "</BROCHURE>\n");
}

BrochureTextItem *firstText(BrochureScene &p_Scene)
{
    // Null when the first inside item is not a BrochureTextItem.
    return dynamic_cast<BrochureTextItem *>(p_Scene.insideItem(0));
}

void givePaper(BrochureScene &p_Scene)
{
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    // Selects the paper just added, which is the last in the list.
    p_Scene.selectPaperSize(p_Scene.getPaperCount() - 1);
}

// Every paragraph format and every run property, each at least once.
TextFormatting everyFormat()
{
    TextFormatting formatting;
    TextFormatting::Paragraph justified;
    justified.m_Alignment = TextFormatting::AlignJustify;
    justified.m_LineHeight = 130;
    justified.m_SpaceAfter = 24.5;
    formatting.m_Paragraphs << justified;
    TextFormatting::Paragraph centred;
    centred.m_Alignment = TextFormatting::AlignCenter;
    formatting.m_Paragraphs << centred;
    // One paragraph per list style from Disc to UpperRoman. list % 2 + 1 alternates the level
    // between 1 and 2, and every value divisible by 3 is right-aligned, so a value of 3 gives
    // level 2, right-aligned.
    for (int list = TextFormatting::Disc; list <= TextFormatting::UpperRoman; ++list) {
        TextFormatting::Paragraph item;
        item.m_List = list;
        item.m_ListLevel = list % 2 + 1;
        item.m_Alignment = list % 3 == 0 ? TextFormatting::AlignRight : TextFormatting::AlignLeft;
        formatting.m_Paragraphs << item;
    }
    TextFormatting::Run bold;
    // The runs cover characters 5 to 9, 12 to 15 and 15 to 17 of the first paragraph: they touch
    // but never overlap.
    bold.m_Start = 5;
    bold.m_Length = 4;
    bold.m_Weight = QFont::Bold;
    TextFormatting::Run styled;
    styled.m_Start = 12;
    styled.m_Length = 3;
    styled.m_Family = QStringLiteral("DejaVu Serif");
    styled.m_PixelSize = 120;
    // Italic and underline are set and strike-out cleared here, while the struck run clears
    // underline, so both values of each flag get saved.
    styled.m_Italic = 1;
    styled.m_Underline = 1;
    styled.m_StrikeOut = 0;
    styled.m_Color = QColor(0x12, 0x34, 0x56);
    TextFormatting::Run struck;
    struck.m_Start = 15;
    struck.m_Length = 2;
    struck.m_StrikeOut = 1;
    struck.m_Underline = 0;
    formatting.m_Runs << bold << styled << struck;
    return formatting;
}

QString paragraphsText()
{
    // One line per paragraph of everyFormat, in the same order, so each format lands on its own
    // paragraph.
    QStringList paragraphs { QStringLiteral("Body text that is justified"),
                             QStringLiteral("A centred line") };
    for (int list = TextFormatting::Disc; list <= TextFormatting::UpperRoman; ++list)
        paragraphs << QStringLiteral("List item %1").arg(list);
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace

class tst_BodyTextXml : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsEveryRunAndParagraph();
    void scaledFramedTextKeepsItsSize();
    void plainTextWritesNothingNew();
    void olderFileReadsAndSavesAsBefore();
    void pastedTextKeepsItsFormatting();
    void hostileValuesReadWithinBounds_data();
    void hostileValuesReadWithinBounds();
};

void tst_BodyTextXml::roundTripKeepsEveryRunAndParagraph()
{
    BrochureScene scene;
    givePaper(scene);
    BrochureTextItem *text = scene.addText(paragraphsText());
    text->setFrameWidth(1234.5);
    const TextFormatting formatting = everyFormat();
    text->setFormatting(formatting);
    // The formatting reads back unchanged before any save, so a later mismatch lies in the file.
    QCOMPARE(text->formatting(), formatting);

    const QString saved = scene.saveToXML();
    QVERIFY(saved.contains(QLatin1String("FRAME_WIDTH=\"1234.5\"")));
    QVERIFY(saved.contains(QLatin1String("<TEXT_PARAGRAPH ALIGN=\"justify\" LINE_HEIGHT=\"130\" "
                                         "SPACE_AFTER=\"24.5\"/>")));
    // WEIGHT 75 is QFont::Bold's value on Qt 5's weight scale.
    QVERIFY(saved.contains(QLatin1String("<TEXT_RUN START=\"5\" LENGTH=\"4\" WEIGHT=\"75\"/>")));
    QVERIFY(saved.contains(QLatin1String("</TEXT>")));
    // The words stay readable to a version that knows nothing of runs.
    QVERIFY(saved.contains(QLatin1String("VALUE=\"Body text that is justified&#10;")));

    BrochureScene read;
    read.loadFromXML(saved);
    BrochureTextItem *again = firstText(read);
    QVERIFY(again);
    QCOMPARE(again->toPlainText(), text->toPlainText());
    QCOMPARE(again->frameWidth(), 1234.5);
    QCOMPARE(again->formatting(), formatting);
    // Equal bounding sizes show that the frame and formats lay the text out as before.
    QCOMPARE(again->boundingRect().size(), text->boundingRect().size());
    // Saving what was read gives the same bytes, so a load neither loses nor adds anything.
    QCOMPARE(read.saveToXML(), saved);
}

void tst_BodyTextXml::scaledFramedTextKeepsItsSize()
{
    BrochureScene scene;
    givePaper(scene);
    BrochureTextItem *text = scene.addText(QStringLiteral("Words that wrap inside a frame"));
    text->setFrameWidth(300);
    text->setScale(2.5);
    const QString saved = scene.saveToXML();
    BrochureScene read;
    read.loadFromXML(saved);
    // The scale and the frame width come back separately: the frame stays 300 and is not
    // multiplied by 2.5.
    QCOMPARE(firstText(read)->scale(), 2.5);
    QCOMPARE(firstText(read)->frameWidth(), 300.0);
    QCOMPARE(read.saveToXML(), saved);
}

void tst_BodyTextXml::plainTextWritesNothingNew()
{
    BrochureScene scene;
    givePaper(scene);
    BrochureTextItem *text = scene.addText(QStringLiteral("Plain\ntext"));
    const QString before = scene.saveToXML();
    // Formatting given and taken back leaves nothing behind.
    text->setFrameWidth(500);
    text->setFormatting(everyFormat());
    // A width of 0 and an empty TextFormatting are taken as no frame and no formatting.
    text->setFrameWidth(0);
    text->setFormatting(TextFormatting());
    const QString after = scene.saveToXML();
    QCOMPARE(after, before);
    // None of the elements or attributes that body text brings may appear.
    for (const char *name : { "FRAME_WIDTH", "TEXT_PARAGRAPH", "TEXT_RUN", "</TEXT>" })
        QVERIFY2(!after.contains(QLatin1String(name)), name);
}

// A file as older versions write it, with a text of several lines shown at twice its size: read
// and saved again, it is the same text to the byte.
void tst_BodyTextXml::olderFileReadsAndSavesAsBefore()
{
    // A font in QFont::toString's form, written into FONT as older files hold it.
    const QString font = QStringLiteral("DejaVu Sans,12,-1,5,50,0,0,0,0,0");
    BrochureTextItem probe(QStringLiteral("An older\ntext block"));
    QFont probeFont;
    probeFont.fromString(font);
    probe.setFont(probeFont);
    // The probe's size with that font is the text's natural size; the file gives twice that as
    // WIDTH and HEIGHT, which the load turns into a scale of 2.
    const QSizeF natural = probe.boundingRect().size();
    const QString older = document(
        QStringLiteral("        <TEXT VALUE=\"An older&#10;text block\" X_POS=\"120\" Y_POS=\"80\" "
                       "WIDTH=\"%1\" HEIGHT=\"%2\" OPACITY=\"1\" LOCKEDSCALE=\"1\" FONT=\"%3\" "
                       "VISIBLE=\"1\" NAME=\"Item 1\" COLOR=\"#102030\"/>\n")
            .arg(projectNumber(natural.width() * 2), projectNumber(natural.height() * 2), font));
    BrochureScene scene;
    givePaper(scene);
    scene.loadFromXML(older);
    BrochureTextItem *text = firstText(scene);
    QVERIFY(text);
    // A file without FRAME_WIDTH or format children loads as an unframed, plain text.
    QCOMPARE(text->frameWidth(), 0.0);
    QVERIFY(text->formatting().isPlain());
    QCOMPARE(text->toPlainText(), QStringLiteral("An older\ntext block"));
    QCOMPARE(text->scale(), 2.0);
    QCOMPARE(scene.saveToXML(), older);
}

void tst_BodyTextXml::pastedTextKeepsItsFormatting()
{
    BrochureScene scene;
    givePaper(scene);
    BrochureTextItem *text = scene.addText(paragraphsText());
    text->setFrameWidth(800);
    text->setFormatting(everyFormat());
    // Copy and paste go through itemsToXmlUtf8 and a ProjectReader fed those bytes, not through
    // saveToXML and loadFromXML.
    const QByteArray copied = scene.itemsToXmlUtf8({ text });

    BrochureScene target;
    givePaper(target);
    ProjectReader reader;
    reader.addUtf8(copied.constData(), copied.size());
    const QList<QGraphicsItem *> added = reader.addItems(target);
    QCOMPARE(added.size(), 1);
    auto *pasted = dynamic_cast<BrochureTextItem *>(added.first());
    QVERIFY(pasted);
    QCOMPARE(pasted->frameWidth(), 800.0);
    QCOMPARE(pasted->formatting(), everyFormat());
}

void tst_BodyTextXml::hostileValuesReadWithinBounds_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("children");
    QTest::addColumn<double>("frame");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("paragraphs");

    const QString run = QStringLiteral("<TEXT_RUN START=\"%1\" LENGTH=\"%2\" WEIGHT=\"75\"/>");
    // Negative, NaN, infinite, 1e30 and non-numeric widths all read as 0, meaning no frame; only a
    // fair width is kept.
    QTest::newRow("negative frame") << "FRAME_WIDTH=\"-5\"" << QString() << 0.0 << 0 << 0;
    QTest::newRow("NaN frame") << "FRAME_WIDTH=\"nan\"" << QString() << 0.0 << 0 << 0;
    QTest::newRow("infinite frame") << "FRAME_WIDTH=\"inf\"" << QString() << 0.0 << 0 << 0;
    QTest::newRow("huge frame") << "FRAME_WIDTH=\"1e30\"" << QString() << 0.0 << 0 << 0;
    QTest::newRow("garbage frame") << "FRAME_WIDTH=\"wide\"" << QString() << 0.0 << 0 << 0;
    QTest::newRow("fair frame") << "FRAME_WIDTH=\"400\"" << QString() << 400.0 << 0 << 0;
    // The text has 12 characters: a run starting at -1, or one at 8 with 5 characters ending at
    // 13, lies outside it and is dropped.
    QTest::newRow("run before the text") << QString() << run.arg(-1).arg(3) << 0.0 << 0 << 0;
    QTest::newRow("run past the end") << QString() << run.arg(8).arg(5) << 0.0 << 0 << 0;
    // 4294967296 does not fit a 32-bit int, and the run is dropped.
    QTest::newRow("run of huge length")
        << QString() << run.arg(2).arg(QStringLiteral("4294967296")) << 0.0 << 0 << 0;
    // Of two runs that share characters 2 and 3, only one is kept.
    QTest::newRow("runs that overlap")
        << QString() << run.arg(0).arg(4) + run.arg(2).arg(4) << 0.0 << 1 << 0;
    QTest::newRow("empty run") << QString() << run.arg(1).arg(0) << 0.0 << 0 << 0;
    // A run whose every property is out of bounds carries nothing and is dropped. The absurd size
    // below is kept for its valid italic, with its size held within MaxPixelSize.
    QTest::newRow("run of nothing but bounds")
        << QString()
        << QStringLiteral("<TEXT_RUN START=\"0\" LENGTH=\"2\" SIZE=\"0\" "
                          "WEIGHT=\"500\" COLOR=\"nonsense\"/>")
        << 0.0 << 0 << 0;
    QTest::newRow("absurd size") << QString()
                                 << QStringLiteral("<TEXT_RUN START=\"0\" LENGTH=\"2\" "
                                                   "SIZE=\"99999999\" ITALIC=\"1\"/>")
                                 << 0.0 << 1 << 0;
    // Three paragraph formats for a text of two: the third is dropped.
    QTest::newRow("more paragraphs than the text")
        << QString()
        << QStringLiteral("<TEXT_PARAGRAPH ALIGN=\"center\"/><TEXT_PARAGRAPH ALIGN=\"right\"/>"
                          "<TEXT_PARAGRAPH ALIGN=\"justify\"/>")
        << 0.0 << 0 << 2;
    // With every value out of range, no paragraph format is kept.
    QTest::newRow("paragraph values out of range")
        << QString()
        << QStringLiteral("<TEXT_PARAGRAPH ALIGN=\"diagonal\" LINE_HEIGHT=\"0\" "
                          "SPACE_AFTER=\"-3\" LIST=\"stars\" LIST_LEVEL=\"99\"/>")
        << 0.0 << 0 << 0;
    // Only direct children of TEXT are its formats; the same elements one level deeper are
    // ignored.
    QTest::newRow("formats nested deeper are not the text's")
        << QString()
        << QStringLiteral("<OTHER><TEXT_RUN START=\"0\" LENGTH=\"2\" WEIGHT=\"75\"/>"
                          "<TEXT_PARAGRAPH ALIGN=\"right\"/></OTHER>")
        << 0.0 << 0 << 0;
}

// The text is "Hostile\ntext": 12 characters in two paragraphs.
void tst_BodyTextXml::hostileValuesReadWithinBounds()
{
    QFETCH(QString, attributes);
    QFETCH(QString, children);
    QFETCH(double, frame);
    QFETCH(int, runs);
    QFETCH(int, paragraphs);
    // The TEXT_RUN after </TEXT> sits beside the text, not inside it, so no row counts it among
    // the text's runs.
    const QString text = QStringLiteral("<TEXT VALUE=\"Hostile&#10;text\" X_POS=\"10\" "
                                        "Y_POS=\"10\" WIDTH=\"100\" HEIGHT=\"50\" OPACITY=\"1\" "
                                        "LOCKEDSCALE=\"1\" VISIBLE=\"1\" COLOR=\"#000000\" %1>%2"
                                        "</TEXT>\n<TEXT_RUN START=\"0\" LENGTH=\"3\" "
                                        "WEIGHT=\"75\"/>\n")
                             .arg(attributes, children);
    BrochureScene scene;
    givePaper(scene);
    scene.loadFromXML(document(text));
    // That stray TEXT_RUN makes no item of its own: the face holds only the text.
    QCOMPARE(scene.insideCount(), 1);
    BrochureTextItem *item = firstText(scene);
    QCOMPARE(item->frameWidth(), frame);
    const TextFormatting formatting = item->formatting();
    QCOMPARE(formatting.m_Runs.size(), runs);
    for (const TextFormatting::Run &run : formatting.m_Runs) {
        // Every kept run lies within the 12 characters and has a size from 0 to MaxPixelSize.
        QVERIFY(run.m_Start >= 0 && run.m_Start + run.m_Length <= 12);
        QVERIFY(run.m_PixelSize >= 0 && run.m_PixelSize <= TextFormatting::MaxPixelSize);
    }
    QCOMPARE(formatting.m_Paragraphs.size(), paragraphs);
    // Whatever the row, the layout width and the scale stay finite, and the scale stays above 0.
    QVERIFY(std::isfinite(item->boundingRect().width()));
    QVERIFY(std::isfinite(item->scale()) && item->scale() > 0);
    // What was read saves and reads back as itself.
    const QString saved = scene.saveToXML();
    BrochureScene again;
    givePaper(again);
    // A fresh scene with its own paper reads the saved text, and saving it again gives the same
    // bytes.
    again.loadFromXML(saved);
    QCOMPARE(again.saveToXML(), saved);
}

QTEST_MAIN(tst_BodyTextXml)
#include "tst_bodytextxml.moc"
