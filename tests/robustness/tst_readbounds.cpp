// The bounds a project is read within, met by files made to cross them: what a text may lay out,
// how many elements the reader keeps, the geometry it applies, and pictures shown at no size. Each
// is read from a file and pasted as copied items, and finishes within the bounds.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "itemclipboard.h"
#include "pdffinisher.h"
#include "pdfreaders.h"
#include "projectlimits.h"
#include "projectreader.h"
#include "shapeitem.h"
#include "textformatting.h"

#include <QBuffer>
#include <QGraphicsItem>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString repeated(const QString &p_Text, int p_Times, const QString &p_Between = QString())
{
    QStringList parts;
    for (int i = 0; i < p_Times; ++i)
        parts << p_Text;
    return parts.join(p_Between);
}

// A project of one face holding p_Items, the XML of some items.
QString projectText(const QString &p_Items)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>\n"
                          "<PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/>\n"
                          "<INSIDE ORIENTATION=\"2\" COLOR=\"#ffffff\">\n%1</INSIDE>\n"
                          "<OUTSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\"/>\n</BROCHURE>\n")
        .arg(p_Items);
}

// The items as copied items, which the window pastes from application/x-plexafold-items: a
// document of their own, as the editor copies them.
QByteArray copiedItems(const QString &p_Items)
{
    return projectText(p_Items).toUtf8();
}

QString textElement(const QString &p_Value, const QString &p_Attributes, const QString &p_Body)
{
    return QStringLiteral("<TEXT VALUE=\"%1\" X_POS=\"10\" Y_POS=\"20\" OPACITY=\"1\" VISIBLE=\"1\""
                          " %2>%3</TEXT>\n")
        .arg(p_Value, p_Attributes, p_Body);
}

// A picture element of a 40 x 30 PNG with the given attributes.
QString imageElement(const QString &p_Attributes)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral(
               "<IMAGE X_POS=\"0\" Y_POS=\"0\" OPACITY=\"1\" VISIBLE=\"1\" %1>%2</IMAGE>\n")
        .arg(p_Attributes, QString::fromLatin1(png.toBase64()));
}

BrochureTextItem *onlyText(const BrochureScene &p_Scene)
{
    return p_Scene.textItems().size() == 1 ? p_Scene.textItems().first() : nullptr;
}

} // namespace

class tst_ReadBounds : public QObject
{
    Q_OBJECT
private slots:
    void textLayoutIsBounded_data();
    void textLayoutIsBounded();
    void readerKeepsWhatItActsOn_data();
    void readerKeepsWhatItActsOn();
    void geometryIsBounded_data();
    void geometryIsBounded();
    void damagedPdfIsAFailure_data();
    void damagedPdfIsAFailure();
    void resaveGivesTheSameText_data();
    void resaveGivesTheSameText();
    void pasteStaysWithinTheItemBound();
    void pastedTextSavesAsItReads();
};

void tst_ReadBounds::textLayoutIsBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<bool>("formatted");
    const QString paragraphs = repeated(QStringLiteral("p"), 860, QStringLiteral("&#10;"));
    QTest::newRow("860 paragraphs 10000 apart")
        << textElement(paragraphs, QString(),
                       repeated(QStringLiteral("<TEXT_PARAGRAPH SPACE_AFTER=\"10000\"/>"), 860))
        << false << false;
    const QString lines = repeated(QStringLiteral("x"), 400, QStringLiteral("&#10;"));
    QTest::newRow("400 lines of the largest letters, ten lines high")
        << textElement(lines, QString(),
                       repeated(QStringLiteral("<TEXT_PARAGRAPH LINE_HEIGHT=\"1000\"/>"), 400)
                           + QStringLiteral("<TEXT_RUN START=\"0\" LENGTH=\"799\" SIZE=\"4000\"/>"))
        << false << false;
    QTest::newRow("a word of a million letters in a frame") << textElement(
        repeated(QStringLiteral("a"), 1000000), QStringLiteral("FRAME_WIDTH=\"900\""), QString())
                                                            << false << false;
    // What a brochure has stays as it is.
    QTest::newRow("a framed text with spacing") << textElement(
        repeated(QStringLiteral("A few words of a brochure."), 60, QStringLiteral("&#10;")),
        QStringLiteral("FRAME_WIDTH=\"900\""),
        repeated(QStringLiteral("<TEXT_PARAGRAPH SPACE_AFTER=\"40\" "
                                "LINE_HEIGHT=\"150\"/>"),
                 60)) << true << true;
    QTest::newRow("a long address in a frame")
        << textElement(repeated(QStringLiteral("w"), 400), QStringLiteral("FRAME_WIDTH=\"300\""),
                       QStringLiteral("<TEXT_RUN START=\"0\" LENGTH=\"40\" SIZE=\"200\"/>"))
        << true << true;
}

// Read from a file and pasted, the text is laid out within the bounds (Qt's layout never came
// back from the first three), keeping its frame and formatting when they are a brochure's.
void tst_ReadBounds::textLayoutIsBounded()
{
    QFETCH(QString, text);
    QFETCH(bool, framed);
    QFETCH(bool, formatted);
    for (const bool pasted : { false, true }) {
        BrochureScene scene;
        if (pasted) {
            scene.loadFromXML(projectText(QString()));
            QList<QGraphicsItem *> added;
            QString error;
            QVERIFY2(pasteItemsText(scene, copiedItems(text), &added, &error), qPrintable(error));
        } else {
            scene.loadFromXML(projectText(text));
        }
        BrochureTextItem *item = onlyText(scene);
        QVERIFY(item);
        QVERIFY(item->boundingRect().height() <= MaxTextHeight);
        QCOMPARE(item->frameWidth() > 0, framed);
        QCOMPARE(!item->formatting().isPlain(), formatted);
    }
}

void tst_ReadBounds::readerKeepsWhatItActsOn_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("guides");
    // BROCHURE, PAPER, INSIDE and OUTSIDE, then what the items add.
    QTest::newRow("a million elements of an unknown name")
        << repeated(QStringLiteral("<X/>"), 1000000) << 4 << 0;
    QTest::newRow("unknown elements nested in a text") << textElement(
        QStringLiteral("abc"), QString(),
        repeated(QStringLiteral("<X><TEXT_RUN START=\"0\" LENGTH=\"1\"/></X>"), 100000))
                                                       << 5 << 0;
    QTest::newRow("a million guides")
        << repeated(QStringLiteral("<GUIDE X=\"10\" Y=\"20\"/>"), 1000000)
        << 4 + BrochureScene::MaxGuides << 2 * BrochureScene::MaxGuides;
    QTest::newRow("twenty thousand shapes")
        << repeated(QStringLiteral("<SHAPE KIND=\"rectangle\" WIDTH=\"10\" HEIGHT=\"10\"/>"), 20000)
        << 4 + MaxDocumentItems << 0;
    QTest::newRow("guides of no number") << repeated(QStringLiteral("<GUIDE X=\"a\"/>"), 100000)
            + QStringLiteral("<GUIDE Y=\"30\"/>")
                                         << 5 << 1;
    QTest::newRow("a million swatches")
        << repeated(QStringLiteral("<SWATCH NAME=\"s\" COLOR=\"#102030\" C=\"1\" M=\"2\" Y=\"3\" "
                                   "K=\"4\"/>"),
                    1000000)
        << 4 + BrochureScene::MaxSwatches << 0;
    QTest::newRow("swatches not understood before one that is")
        << repeated(QStringLiteral("<SWATCH COLOR=\"red\"/>"), 100000)
            + QStringLiteral("<SWATCH NAME=\"s\" COLOR=\"#102030\" C=\"1\" M=\"2\" Y=\"3\" "
                             "K=\"4\"/>")
        << 5 << 0;
    QTest::newRow("a hundred thousand runs of a text of three letters") << textElement(
        QStringLiteral("abc"), QString(),
        repeated(QStringLiteral("<TEXT_RUN START=\"0\" LENGTH=\"1\" SIZE=\"30\"/>"), 100000))
                                                                        << 5 << 0;
}

// The reader keeps the elements it acts on and no more: the two files of a million elements took
// gigabytes before, each element and its attributes kept until the document was made.
void tst_ReadBounds::readerKeepsWhatItActsOn()
{
    QFETCH(QString, items);
    QFETCH(int, kept);
    QFETCH(int, guides);
    const QByteArray utf8 = projectText(items).toUtf8();
    ProjectReader reader;
    reader.addUtf8(utf8.constData(), utf8.size());
    QVERIFY(reader.read());
    QCOMPARE(reader.keptElements(), kept);
    BrochureScene scene;
    reader.apply(scene);
    QCOMPARE(scene.guides(Inside, Qt::Vertical).size()
                 + scene.guides(Inside, Qt::Horizontal).size(),
             guides);
}

void tst_ReadBounds::geometryIsBounded_data()
{
    QTest::addColumn<QString>("items");
    QTest::newRow("a text 2^32 units wide")
        << textElement(QStringLiteral("Hello"), QStringLiteral("WIDTH=\"4294967296\""), QString());
    QTest::newRow("a text a thousandth of a millionth of its size")
        << textElement(QStringLiteral("Hello"), QStringLiteral("WIDTH=\"1e-9\""), QString());
    QTest::newRow("a text far off the sheet")
        << QStringLiteral("<TEXT VALUE=\"Hello\" X_POS=\"1e12\" Y_POS=\"-3e10\" OPACITY=\"1\" "
                          "VISIBLE=\"1\"/>");
    QTest::newRow("a shape far off the sheet")
        << QStringLiteral("<SHAPE KIND=\"rectangle\" X_POS=\"4294967296\" Y_POS=\"5\" "
                          "WIDTH=\"100\" HEIGHT=\"100\" OPACITY=\"1\" VISIBLE=\"1\"/>");
}

// Whatever the file says, what the painters see stays within the bounds, and the PDF written is
// one qpdf reads without a warning (the first row made Qt write a page that renders blank).
void tst_ReadBounds::geometryIsBounded()
{
    QFETCH(QString, items);
    BrochureScene scene;
    scene.loadFromXML(projectText(items));
    QCOMPARE(scene.textItems().size() + scene.shapeItems().size(), 1);
    for (QGraphicsItem *item : scene.items()) {
        if (item->parentItem())
            continue;
        QVERIFY(std::abs(item->pos().x()) <= MaxItemPosition);
        QVERIFY(std::abs(item->pos().y()) <= MaxItemPosition);
        QVERIFY(item->scale() <= MaxTextScale && item->scale() >= 1 / MaxTextScale);
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("face.pdf"));
    QString error;
    QVERIFY2(exportPdf(scene, pdf, &error), qPrintable(error));
    const pdfreaders::Output check
        = pdfreaders::run(QStringLiteral("qpdf"), { QStringLiteral("--check"), pdf });
    QVERIFY2(check.m_Ok, qPrintable(check.m_Text));
}

void tst_ReadBounds::damagedPdfIsAFailure_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("finished");
    QTest::newRow("a line") << QByteArray("0 0 m 10 10 l S") << true;
    // What Qt wrote for a number of 2^32 and more.
    QTest::newRow("bytes that are no number") << QByteArray("0./,),(-*,(") << false;
}

// Every PDF is read back as qpdf --check reads it before it is handed on: a damaged one is a
// failure with the reason, not a file written.
void tst_ReadBounds::damagedPdfIsAFailure()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, finished);
    const QByteArray pdf
        = "%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
          "2 0 obj <</Type/Pages/Kids[3 0 R]/Count 1>> endobj\n"
          "3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 100 100]/Contents 4 0 R>>"
          " endobj\n4 0 obj <</Length "
        + QByteArray::number(content.size()) + ">> stream\n" + content
        + "\nendstream endobj\ntrailer <</Size 5/Root 1 0 R>>\n%%EOF\n";
    PdfFinisher finisher;
    QByteArray result;
    QString error;
    QVERIFY2(finisher.finish(pdf, &result, &error) == finished, qPrintable(error));
    QCOMPARE(error.isEmpty(), finished);
    if (!finished)
        QVERIFY2(error.contains(QStringLiteral("damaged")), qPrintable(error));
}

void tst_ReadBounds::resaveGivesTheSameText_data()
{
    QTest::addColumn<QString>("items");
    QTest::newRow("a picture at 1 x 1, the size of no pixels")
        << imageElement(QStringLiteral("WIDTH=\"1\" HEIGHT=\"1\" LOCKEDSCALE=\"0\""));
    QTest::newRow("a locked picture 1 wide")
        << imageElement(QStringLiteral("WIDTH=\"1\" HEIGHT=\"1\" LOCKEDSCALE=\"1\""));
    QTest::newRow("a picture of no height")
        << imageElement(QStringLiteral("WIDTH=\"41\" HEIGHT=\"1\" LOCKEDSCALE=\"0\""));
    QTest::newRow("a picture of negative size")
        << imageElement(QStringLiteral("WIDTH=\"-5\" HEIGHT=\"-5\" LOCKEDSCALE=\"0\""));
    QTest::newRow("a picture at 1 x 1 pixels")
        << imageElement(QStringLiteral("WIDTH=\"2\" HEIGHT=\"2\" LOCKEDSCALE=\"1\""));
    QTest::newRow("a text 2^32 units wide")
        << textElement(QStringLiteral("Hello"), QStringLiteral("WIDTH=\"4294967296\""), QString());
    QTest::newRow("a run over nothing but paragraph breaks") << textElement(
        repeated(QStringLiteral("&#13;&#10;"), 50), QStringLiteral("FRAME_WIDTH=\"900\""),
        QStringLiteral("<TEXT_RUN START=\"0\" LENGTH=\"3\" SIZE=\"300\"/>"));
    QTest::newRow("line separators in formatted paragraphs") << textElement(
        QStringLiteral("a&#x2028;b&#x2028;c&#10;d"), QStringLiteral("FRAME_WIDTH=\"20\""),
        QStringLiteral("<TEXT_PARAGRAPH SPACE_AFTER=\"30\"/><TEXT_PARAGRAPH "
                       "ALIGN=\"center\"/><TEXT_RUN START=\"0\" LENGTH=\"3\" "
                       "SIZE=\"300\"/>"));
    QTest::newRow("a locked picture 46341 wide")
        << imageElement(QStringLiteral("WIDTH=\"46341\" HEIGHT=\"1\" LOCKEDSCALE=\"1\""));
    QTest::newRow("a locked picture of infinite height")
        << imageElement(QStringLiteral("WIDTH=\"41\" HEIGHT=\"inf\" LOCKEDSCALE=\"1\""));
}

// Saving what was read, reading it and saving again gives the same text: a picture shown at no
// size was written WIDTH="0", read back at its own size, and written WIDTH="41" the next time.
void tst_ReadBounds::resaveGivesTheSameText()
{
    QFETCH(QString, items);
    BrochureScene first;
    first.loadFromXML(projectText(items));
    const QString once = first.saveToXML();
    BrochureScene second;
    second.loadFromXML(once);
    QCOMPARE(second.saveToXML(), once);
}

// A paste adds items only up to the bound of a document, counting those already there.
void tst_ReadBounds::pasteStaysWithinTheItemBound()
{
    BrochureScene scene;
    scene.loadFromXML(projectText(
        repeated(QStringLiteral("<SHAPE KIND=\"rectangle\" WIDTH=\"10\" HEIGHT=\"10\"/>"),
                 MaxDocumentItems - 2)));
    QCOMPARE(scene.shapeItems().size(), MaxDocumentItems - 2);
    QList<QGraphicsItem *> added;
    QString error;
    QVERIFY2(pasteItemsText(
                 scene,
                 copiedItems(repeated(textElement(QStringLiteral("t"), QString(), QString()), 5)),
                 &added, &error),
             qPrintable(error));
    QCOMPARE(added.size(), 2);
    QCOMPARE(scene.insideCount() + scene.outsideCount(), MaxDocumentItems);
}

// Plain text pasted with a control character XML cannot hold leaves it out: the document saved
// with it did not read again.
void tst_ReadBounds::pastedTextSavesAsItReads()
{
    BrochureScene scene;
    scene.loadFromXML(projectText(QString()));
    QMimeData data;
    data.setText(QStringLiteral("\u00dcber uns\nzweit\u001de Zeile\u0001"));
    QList<QGraphicsItem *> added;
    QString error;
    QVERIFY2(pasteMimeData(scene, data, &added, &error), qPrintable(error));
    BrochureTextItem *text = onlyText(scene);
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), QStringLiteral("\u00dcber uns\nzweite Zeile"));
    BrochureScene again;
    again.loadFromXML(scene.saveToXML());
    QVERIFY(onlyText(again));
    QCOMPARE(onlyText(again)->toPlainText(), text->toPlainText());
}

QTEST_MAIN(tst_ReadBounds)
#include "tst_readbounds.moc"
