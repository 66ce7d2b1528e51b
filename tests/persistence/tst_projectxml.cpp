// The project XML: the exact text the writer makes, what survives a save and a load, and how the
// reader copes with texts the writer never makes.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "paper.h"
#include "pixmapitem.h"
#include "projectfile.h"
#include "projectreader.h"
#include "shapeitem.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

#include <cmath>
#include <vector>

#include <zlib.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace {

// Registers three named papers in this order, so index 0 is A5, 1 is A4 and 2 is Letter. The tests
// select papers by these indices, and a PAPER element that is read is expected to find its entry
// here when both its name and its size match. Sizes are given portrait, with width before height.
void addPapers(BrochureScene &p_Scene)
{
    // The first paper added gets index 0, so selectPaperSize(1) elsewhere picks A4 and
    // selectPaperSize(2) picks Letter.
    p_Scene.addPaper(QStringLiteral("A5"), QSizeF(1748, 2480));
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    p_Scene.addPaper(QStringLiteral("Letter"), QSizeF(2550, 3300));
}

// Builds a width x height opaque ARGB32 picture. Red grows from left to right, green grows from
// top to bottom, and blue stays at 90. In a 40 x 30 picture, pixel (20, 15) gets red 20 * 255 / 40
// = 127 and green 15 * 255 / 30 = 127.
QImage testImage(int p_Width, int p_Height)
{
    // A gradient rather than a flat fill, so that a picture scaled or swapped by mistake shows.
    QImage image(p_Width, p_Height, QImage::Format_ARGB32);
    // With a width or height of 0 the loops never run, so the divisions below are never reached
    // with a zero divisor.
    for (int y = 0; y < p_Height; ++y)
        for (int x = 0; x < p_Width; ++x)
            image.setPixel(x, y, qRgba(x * 255 / p_Width, y * 255 / p_Height, 90, 255));
    return image;
}

// Encodes a picture as PNG into memory, through a QBuffer that writes into the returned array, and
// gives back whatever bytes the writer produced.
QByteArray pngOf(const QImage &p_Image, int p_Compression = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A negative level keeps QImageWriter's default compression. Level 0 gives bytes unlike the
    // default ones, which savingKeepsThePictureBytes relies on to expose a re-encoding.
    if (p_Compression >= 0)
        writer.setCompression(p_Compression);
    writer.write(p_Image);
    return bytes;
}

// Wraps a body in the XML declaration and the BROCHURE root, without the writer's line breaks and
// indentation, so hand-made inputs can be as compact as a test needs.
QString document(const QString &p_Body)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>") + p_Body
        + QStringLiteral("</BROCHURE>\n");
}

// Builds an IMAGE element with the given attribute text and the PNG as Base64 in one CDATA
// section, the shape the writer gives a picture. The Base64 alphabet has no closing bracket, so
// the section cannot end early whatever the bytes are.
QString imageElement(const QString &p_Attributes, const QByteArray &p_Png)
{
    return QStringLiteral("<IMAGE %1><![CDATA[%2]]></IMAGE>")
        .arg(p_Attributes, QString::fromLatin1(p_Png.toBase64()));
}

// Takes the item at p_Index on the chosen side and casts it to a text item. The result is null
// when the item there is a picture or a shape.
BrochureTextItem *textAt(BrochureScene &p_Scene, SideType p_Side, int p_Index)
{
    return dynamic_cast<BrochureTextItem *>(p_Side == Inside ? p_Scene.insideItem(p_Index)
                                                             : p_Scene.outsideItem(p_Index));
}

// The same lookup for pictures. The cast yields null for a text or a shape at that index.
PixmapItem *imageAt(BrochureScene &p_Scene, SideType p_Side, int p_Index)
{
    return dynamic_cast<PixmapItem *>(p_Side == Inside ? p_Scene.insideItem(p_Index)
                                                       : p_Scene.outsideItem(p_Index));
}

// Computes the standard CRC-32 that PNG chunks carry. It starts from all ones, folds in each byte,
// shifts it through the reflected polynomial 0xedb88320 eight times, and inverts the result at the
// end.
quint32 crc32(const QByteArray &p_Data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : p_Data) {
        crc ^= static_cast<quint8>(byte);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise. The polynomial
        // is therefore mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // The final inversion pairs with the all-ones start. Both are part of the checksum's
    // definition, and leaving either out would make every chunk fail its check.
    return ~crc;
}

// A valid small PNG whose header claims another size, its checksum mended so that only the size
// is wrong.
QByteArray pngClaiming(quint32 p_Width, quint32 p_Height)
{
    // A 4 x 4 picture keeps the real pixel data tiny, so only the size declared in the header
    // could make a reader allocate much.
    QByteArray png = pngOf(testImage(4, 4));
    // Signature (8), chunk length (4), "IHDR" (4), then width and height. Written through a
    // buffer of its own: GCC 12 with the sanitizers takes a store into QByteArray::data() at an
    // offset for an overflow of the array's header (-Wstringop-overflow).
    char field[4];
    // The width fills bytes 16 to 19 and the height fills bytes 20 to 23, both big-endian as the
    // header format requires.
    qToBigEndian(p_Width, field);
    png.replace(16, 4, field, 4);
    qToBigEndian(p_Height, field);
    png.replace(20, 4, field, 4);
    // The header's CRC covers the four type letters and the 13 data bytes, which is 17 bytes
    // starting at 12. It is stored right after them at 12 + 17 = 29. Without it, the picture would
    // be rejected for a bad checksum rather than for its size.
    qToBigEndian(crc32(png.mid(12, 17)), field);
    png.replace(29, 4, field, 4);
    return png;
}

// Builds one PNG chunk: the big-endian length of the data alone, the four type letters, the data,
// then the CRC of type and data together. An empty IEND comes out as 12 bytes: a length of zero,
// the letters, and the CRC of those four letters.
QByteArray pngChunk(const char *p_Type, const QByteArray &p_Data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(static_cast<quint32>(p_Data.size()), chunk.data());
    const QByteArray body = QByteArray(p_Type) + p_Data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(body), crc.data());
    return chunk + body + crc;
}

// A genuine black RGB picture, built row by row so that the test never holds its pixels: a few
// hundred kilobytes that decode to width x height x 4 bytes.
QByteArray blackPng(quint32 p_Width, quint32 p_Height)
{
    // The header's 13 bytes are width, height, bit depth and colour type, then the compression,
    // filter and interlace methods. Those last three stay zero: deflate, the standard filter set
    // and no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(p_Width, header.data());
    qToBigEndian(p_Height, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB

    // Zero-initialised so that the allocator fields are null and zlib uses its own. Level 1
    // favours speed, and rows of zeros compress well at any level.
    z_stream stream {};
    deflateInit(&stream, 1);
    // Every scanline is the same: filter byte 0, meaning no filter, then three zero samples per
    // pixel, so one buffer serves all rows. For a width of 11600 that is 1 + 34800 = 34801 bytes.
    const std::vector<Bytef> row(1 + 3 * p_Width, 0); // filter byte, then the samples
    // Scratch space for compressed output, reused on every deflate call. Only the part each call
    // actually wrote is appended.
    std::vector<Bytef> out(1 << 20);
    QByteArray compressed;
    for (quint32 y = 0; y < p_Height; ++y) {
        stream.next_in = const_cast<Bytef *>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row asks for Z_FINISH, which flushes everything and writes the stream's
        // trailer. Earlier rows let zlib hold data back between calls, keeping the output small.
        const int flush = y + 1 == p_Height ? Z_FINISH : Z_NO_FLUSH;
        // A call that fills the whole output buffer may have more to give, so deflate is called
        // again until it leaves room. Leaving room means the row's input is consumed and, on the
        // last row, the stream is complete.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            // out.size() minus the room left is the number of bytes this one call produced.
            compressed.append(reinterpret_cast<const char *>(out.data()),
                              static_cast<int>(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    // The eight-byte PNG signature, then the header chunk, one data chunk holding the whole
    // compressed stream, and the closing chunk with no data.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", compressed) + pngChunk("IEND", QByteArray());
}

// The scene read from p_Saved is saved as p_Saved, and so is the scene read from that.
void checkSavesAgainAs(BrochureScene &p_Read, const QString &p_Saved)
{
    // Saving the scene that was read must give exactly the saved text, and that text read once
    // more must save the same again. A value that drifts by a digit per generation fails the
    // second comparison even when the first passes.
    const QString again = p_Read.saveToXML();
    QCOMPARE(again, p_Saved);
    // A fresh scene with no papers registered, so everything it ends up holding comes from the
    // text alone.
    BrochureScene second;
    second.loadFromXML(again);
    QCOMPARE(second.saveToXML(), p_Saved);
}

// Reads UTF-8 text into the scene as an opened file hands it over, in pieces of p_PieceSize bytes;
// says whether the text read whole, and gives back the text the reader kept.
bool readInPieces(BrochureScene &p_Scene, const QByteArray &p_Utf8, int p_PieceSize,
                  QByteArray *p_Text = nullptr)
{
    // Hands the bytes over with addUtf8 in slices of p_PieceSize, the last one shorter; 10 bytes
    // in pieces of 3 arrive as 3, 3, 3 and 1. Cuts can fall inside a multi-byte character or
    // inside the CDATA markers, so the reader has to join pieces itself. After that, read()
    // parses, text() gives back what was kept and apply() builds the scene, in that order.
    ProjectReader reader;
    for (int at = 0; at < p_Utf8.size(); at += p_PieceSize)
        reader.addUtf8(p_Utf8.constData() + at, qMin(p_PieceSize, p_Utf8.size() - at));
    // The flag saying whether the whole text was read is what the helper returns.
    const bool whole = reader.read();
    if (p_Text)
        *p_Text = reader.text();
    // The scene is filled even when the text did not read whole, so callers can still check what
    // was kept.
    reader.apply(p_Scene);
    return whole;
}

// Decodes the contents of the first CDATA section only. The 9 skipped characters are the length of
// the opening marker, so the marker is not taken as letters. Callers use this where the first
// section is the picture they mean.
QByteArray cdataOf(const QString &p_Xml)
{
    const int start = p_Xml.indexOf(QLatin1String("<![CDATA[")) + 9;
    const int end = p_Xml.indexOf(QLatin1String("]]>"), start);
    return QByteArray::fromBase64(p_Xml.mid(start, end - start).toLatin1());
}

} // namespace

// Test object run by QTest. Each private slot is one test, and a slot ending in _data fills the
// table of rows that the slot of the same name then reads with QFETCH.
class tst_ProjectXml : public QObject
{
    Q_OBJECT
private slots:
    void writesTheDocumentShape();
    void emptySidesAreEmptyElements();
    void roundTripKeepsEveryProperty();
    void roundTripKeepsMultiLineAndMarkupText_data();
    void roundTripKeepsMultiLineAndMarkupText();
    void numbersHaveSixDigitsAndSinglePrecision();
    void resizedTextKeepsItsSize_data();
    void resizedTextKeepsItsSize();
    void textFromOlderFilesKeepsNaturalSize_data();
    void textFromOlderFilesKeepsNaturalSize();
    void resavedTextIsTheSameText_data();
    void resavedTextIsTheSameText();
    void resavedPictureIsTheSamePicture_data();
    void resavedPictureIsTheSamePicture();
    void savingKeepsThePictureBytes();
    void savingDoesNotChangeTheScene();
    void utf8TextEqualsTheTextInUtf8_data();
    void utf8TextEqualsTheTextInUtf8();
    void documentWithoutPaperStaysWithout();
    void loadingEmitsAndEndsOnTheInside();
    void picturesDecodedTogetherKeepTheDocumentOrder();
    void pictureTextInEveryShape_data();
    void pictureTextInEveryShape();
    void picturesDecodeAsQtDecodesThem_data();
    void picturesDecodeAsQtDecodesThem();
    void paperSelection();
    void tolerantReading_data();
    void tolerantReading();
    void itemsBeforeAnySideJoinTheCurrentSide();
    void repeatedSideElementsMerge();
    void readingStopsAtTheFirstXmlError();
    void imageScaling_data();
    void imageScaling();
    void absurdPicturesReadAsNull_data();
    void absurdPicturesReadAsNull();
    void absurdNumbersDoNotBreakTheScene();
    void deepNestingStopsTheReader();
    void imageFromFile();
    void imageFromFileOnlyReadsRegularFiles_data();
    void imageFromFileOnlyReadsRegularFiles();
    void pictureFilesOutsideTheFolderAreAskedFor_data();
    void pictureFilesOutsideTheFolderAreAskedFor();
    void shapesAreWrittenAmongTheItems();
    void shapeSurvivesRoundTrip_data();
    void shapeSurvivesRoundTrip();
};

// Checks the writer's text character by character. The expected layout is the root, one PAPER line
// for the selected paper, then each side with its items in the order they were added, indented
// four spaces per level.
void tst_ProjectXml::writesTheDocumentShape()
{
    BrochureScene scene;
    addPapers(scene);
    scene.setOrientation(Qt::Vertical);
    // Orientation is kept per side, so the outside is switched to and set as well. Both sides then
    // write ORIENTATION="2" for vertical.
    scene.switchSide(Outside);
    scene.setOrientation(Qt::Vertical);
    scene.switchSide(Inside);
    // Index 1 is A4 from addPapers, which is why the PAPER line names A4 with its portrait size.
    scene.selectPaperSize(1);
    BrochureTextItem *text = scene.addText(QStringLiteral("Hello"));
    text->setPos(100, 200.5);
    text->setItemName(QStringLiteral("Title"));
    const QImage image = testImage(40, 30);
    PixmapItem *picture = scene.addImage(QPixmap::fromImage(image));
    picture->setPos(10, 20);

    // The text's size depends on the fonts on the machine. WIDTH and HEIGHT are therefore
    // formatted here with 'g' and six significant digits, as the file holds them, rather than
    // written out literally.
    const QString width = QString::number(text->boundingRect().width(), 'g', 6);
    const QString height = QString::number(text->boundingRect().height(), 'g', 6);
    // The 40 x 30 picture is shown as 41 x 31, with the extra unit of a selectable item. It is
    // named from_pixmap because it came from a pixmap, not from a file.
    const QString expected
        = QStringLiteral("<?xml version=\"1.0\"?>\n"
                         "<BROCHURE>\n"
                         "    <PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/>\n"
                         "    <INSIDE ORIENTATION=\"2\" COLOR=\"#ffffff\">\n"
                         "        <TEXT VALUE=\"Hello\" X_POS=\"100\" Y_POS=\"200.5\" WIDTH=\"%1\" "
                         "HEIGHT=\"%2\" OPACITY=\"1\" LOCKEDSCALE=\"1\" FONT=\"%3\" VISIBLE=\"1\" "
                         "NAME=\"Title\" COLOR=\"#000000\"/>\n"
                         "        <IMAGE FILE=\"from_pixmap\" X_POS=\"10\" Y_POS=\"20\" "
                         "WIDTH=\"41\" HEIGHT=\"31\" OPACITY=\"1\" LOCKEDSCALE=\"1\" VISIBLE=\"1\" "
                         "NAME=\"\"><![CDATA[%4]]></IMAGE>\n"
                         "    </INSIDE>\n"
                         "    <OUTSIDE ORIENTATION=\"2\" COLOR=\"#ffffff\"/>\n"
                         "</BROCHURE>\n")
              .arg(width, height, text->font().toString(),
                   QString::fromLatin1(picture->sourcePng().toBase64()));
    const QString xml = scene.saveToXML();
    QCOMPARE(xml, expected);
    // The nine lines are the declaration, BROCHURE, PAPER, INSIDE, TEXT, IMAGE, the closing
    // INSIDE, the empty OUTSIDE and the closing BROCHURE. The final line feed leaves an empty
    // tenth piece after the split.
    QCOMPARE(xml.split(QLatin1Char('\n')).size(), 10); // nine lines and the final line feed

    // What the CDATA holds is a PNG of the unscaled picture.
    QImage decoded;
    QVERIFY(decoded.loadFromData(cdataOf(xml), "PNG"));
    // Compared with the 40 x 30 source, so the section holds the unscaled picture rather than
    // anything at the shown 41 x 31.
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), image);
}

// Selecting a paper without setting an orientation leaves both sides at 1, landscape. A side with
// no items is written as a self-closing element, and reading it back gives no items while A5 is
// found again at index 0.
void tst_ProjectXml::emptySidesAreEmptyElements()
{
    BrochureScene scene;
    addPapers(scene);
    scene.selectPaperSize(0);
    const QString xml = scene.saveToXML();
    QVERIFY(xml.contains(QLatin1String("\n    <INSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\"/>\n")));
    QVERIFY(xml.contains(QLatin1String("\n    <OUTSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\"/>\n")));

    BrochureScene copy;
    addPapers(copy);
    copy.loadFromXML(xml);
    QCOMPARE(copy.insideCount(), 0);
    QCOMPARE(copy.outsideCount(), 0);
    QCOMPARE(copy.currentPaper(), 0);
}

// Sets every property a side, a text and a picture can carry to something other than its default,
// on both sides. Each property must come back after one save and load, and the next generation
// must save the same text.
void tst_ProjectXml::roundTripKeepsEveryProperty()
{
    BrochureScene original;
    addPapers(original);
    original.selectPaperSize(2);
    original.setSceneColor(QColor(QStringLiteral("#fafad2")));

    BrochureTextItem *first = original.addText(QStringLiteral("Inside text"));
    first->setPos(120.25, 340.5);
    // Pixel size, bold, italic, underline and strike-out are all set, so the FONT attribute must
    // carry the whole description for the QFont comparison below to hold.
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(60);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikeOut(true);
    first->setFont(font);
    first->setDefaultTextColor(QColor(QStringLiteral("#12ab34")));
    first->setOpacity(0.75);
    first->setScaleLocked(false);
    first->setItemName(QStringLiteral("Headline"));
    // The scale is set through the width: a box 1.5 times the natural width means scale 1.5.
    first->scaleToWidth(first->boundingRect().width() * 1.5);

    const QImage insidePicture = testImage(64, 48);
    PixmapItem *second = original.addImage(QPixmap::fromImage(insidePicture));
    second->setPos(-15, 30);
    second->setOpacity(0.5);
    second->setScaleLocked(false);
    // The picture is unlocked, so 101 x 201 is taken as asked, without keeping the 64 x 48
    // proportions.
    second->scaleToSize(101, 201);
    second->setItemName(QStringLiteral("Photo"));

    original.switchSide(Outside);
    original.setOrientation(Qt::Vertical);
    original.setSceneColor(QColor(QStringLiteral("#203040")));
    const QImage outsidePicture = testImage(30, 60);
    PixmapItem *third = original.addImage(QPixmap::fromImage(outsidePicture));
    third->setPos(500, 600);
    // The picture stays locked to its proportions. A shown width of 61 is a pixmap 60 wide, twice
    // the 30 source columns, so it has 120 rows and a shown height of 121, as checked below.
    third->scaleToWidth(61);
    third->setItemVisible(false);
    BrochureTextItem *fourth = original.addText(QStringLiteral("Back"));
    fourth->setPos(1, 2);
    fourth->setItemVisible(false);
    // Back on the inside before saving. The reader ends on the inside in any case.
    original.switchSide(Inside);

    BrochureScene copy;
    addPapers(copy);
    copy.loadFromXML(original.saveToXML());

    QCOMPARE(copy.getPaperCount(), 3);
    QCOMPARE(copy.currentPaper(), 2);
    QCOMPARE(copy.orientation(Inside), Qt::Horizontal);
    QCOMPARE(copy.orientation(Outside), Qt::Vertical);
    QCOMPARE(copy.sceneColor(Inside), QColor(QStringLiteral("#fafad2")));
    QCOMPARE(copy.sceneColor(Outside), QColor(QStringLiteral("#203040")));
    QVERIFY(copy.isInside());
    // Letter is 2550 x 3300 portrait. The inside is horizontal, so the scene rectangle has its
    // sides swapped to 3300 x 2550.
    QCOMPARE(copy.sceneRect(), QRectF(0, 0, 3300, 2550));
    QCOMPARE(copy.insideCount(), 2);
    QCOMPARE(copy.outsideCount(), 2);

    BrochureTextItem *text = textAt(copy, Inside, 0);
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), QStringLiteral("Inside text"));
    QCOMPARE(text->pos(), QPointF(120.25, 340.5));
    QCOMPARE(text->font(), font);
    QCOMPARE(text->defaultTextColor(), QColor(QStringLiteral("#12ab34")));
    QCOMPARE(text->opacity(), 0.75);
    QCOMPARE(text->isScaleLocked(), false);
    QCOMPARE(text->isItemVisible(), true);
    QVERIFY(text->isVisible());
    QCOMPARE(text->itemName(), QStringLiteral("Headline"));
    // Six significant digits in WIDTH bring the scale back only to within a few millionths, hence
    // a tolerance rather than equality.
    QVERIFY(qAbs(text->scale() - 1.5) < 1e-5);

    PixmapItem *image = imageAt(copy, Inside, 1);
    QVERIFY(image);
    QCOMPARE(image->originalPixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             insidePicture);
    QCOMPARE(image->pos(), QPointF(-15, 30));
    QCOMPARE(image->opacity(), 0.5);
    QCOMPARE(image->isScaleLocked(), false);
    QCOMPARE(image->boundingRect().size(), QSizeF(101, 201));
    QCOMPARE(image->itemName(), QStringLiteral("Photo"));
    // A picture read from embedded bytes keeps the name from_pixmap.
    QCOMPARE(image->fileName(), QStringLiteral("from_pixmap"));

    PixmapItem *hiddenImage = imageAt(copy, Outside, 0);
    QVERIFY(hiddenImage);
    QCOMPARE(hiddenImage->originalPixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             outsidePicture);
    QCOMPARE(hiddenImage->pos(), QPointF(500, 600));
    QCOMPARE(hiddenImage->boundingRect().size(), QSizeF(61, 121));
    QCOMPARE(hiddenImage->isScaleLocked(), true);
    QCOMPARE(hiddenImage->isItemVisible(), false);
    BrochureTextItem *hiddenText = textAt(copy, Outside, 1);
    QVERIFY(hiddenText);
    QCOMPARE(hiddenText->toPlainText(), QStringLiteral("Back"));
    QCOMPARE(hiddenText->isItemVisible(), false);

    // The outside is not shown, and its items stay hidden when it is.
    QVERIFY(!hiddenImage->isVisible());
    // Switching to the outside shows that side, yet items hidden by their own flag stay hidden,
    // and the inside's items are no longer shown.
    copy.switchSide(Outside);
    QVERIFY(!hiddenImage->isVisible());
    QVERIFY(!hiddenText->isVisible());
    QVERIFY(!text->isVisible());

    // A second generation writes exactly the same text.
    copy.switchSide(Inside);
    // Reading the copy's file and saving again must give identical text; a property written
    // differently from how it was read would show here.
    BrochureScene generation;
    addPapers(generation);
    generation.loadFromXML(copy.saveToXML());
    QCOMPARE(generation.saveToXML(), copy.saveToXML());
}

void tst_ProjectXml::roundTripKeepsMultiLineAndMarkupText_data()
{
    // Strings that test attribute escaping: line breaks, which XML attribute normalisation would
    // otherwise turn into spaces, markup characters, tabs and non-ASCII letters.
    QTest::addColumn<QString>("text");
    QTest::newRow("line breaks kept") << QStringLiteral("first\nsecond\n\nfourth");
    QTest::newRow("markup characters") << QStringLiteral("<a href=\"x\">&amp;</a> 'q'");
    QTest::newRow("tabs and accents") << QStringLiteral("\tCafé — Ünïcödé ✓");
}

void tst_ProjectXml::roundTripKeepsMultiLineAndMarkupText()
{
    QFETCH(QString, text);
    BrochureScene original;
    // The same string goes into the text and into the item name, so one round trip checks both
    // VALUE and NAME.
    original.addText(text)->setItemName(text);
    BrochureScene copy;
    copy.loadFromXML(original.saveToXML());
    QCOMPARE(copy.insideCount(), 1);
    QCOMPARE(textAt(copy, Inside, 0)->toPlainText(), text);
    QCOMPARE(textAt(copy, Inside, 0)->itemName(), text);
}

// Numbers are written with six significant digits and read back in single precision. 1234.5678 is
// written as 1234.57, 123.4567 as 123.457, and 1234567 becomes 1.23457e+06.
void tst_ProjectXml::numbersHaveSixDigitsAndSinglePrecision()
{
    BrochureScene original;
    // A paper this wide forces the exponent form into WIDTH, and 0.5 shows that small values are
    // not rounded to zero.
    original.addPaper(QStringLiteral("Wide"), QSizeF(1234567, 0.5));
    original.selectPaperSize(0);
    BrochureTextItem *text = original.addText(QStringLiteral("x"));
    text->setPos(1234.5678, 123.4567);
    text->setOpacity(1);
    const QString xml = original.saveToXML();
    QVERIFY(xml.contains(QLatin1String("X_POS=\"1234.57\" Y_POS=\"123.457\"")));
    QVERIFY(xml.contains(QLatin1String("OPACITY=\"1\"")));
    QVERIFY(xml.contains(QLatin1String("WIDTH=\"1.23457e+06\" HEIGHT=\"0.5\"")));

    BrochureScene copy;
    copy.loadFromXML(xml);
    // 1234.57 has no exact float; the nearest one is 1234.5699462890625. A reader that parsed into
    // double precision would fail this exact comparison.
    QCOMPARE(textAt(copy, Inside, 0)->pos().x(), 1234.5699462890625);
    QCOMPARE(textAt(copy, Inside, 0)->pos().y(), static_cast<double>(123.457f));
    // The copy has no papers of its own, so the paper from the file becomes index 0, with its
    // width at float precision.
    QCOMPARE(copy.getPaper(0)->m_Size, QSizeF(static_cast<double>(1234570.0f), 0.5));
}

void tst_ProjectXml::resizedTextKeepsItsSize_data()
{
    // Each lock state is tried with an enlargement and a reduction of the natural width, and the
    // text must come back at the same scale in all four.
    QTest::addColumn<bool>("locked");
    QTest::addColumn<double>("factor");
    QTest::newRow("locked, enlarged") << true << 2.5;
    QTest::newRow("unlocked, enlarged") << false << 2.5;
    QTest::newRow("locked, shrunk") << true << 0.4;
    QTest::newRow("unlocked, shrunk") << false << 0.4;
}

void tst_ProjectXml::resizedTextKeepsItsSize()
{
    QFETCH(bool, locked);
    QFETCH(double, factor);
    BrochureScene original;
    BrochureTextItem *text = original.addText(QStringLiteral("Resized block"));
    text->setScaleLocked(locked);
    const QSizeF natural = text->boundingRect().size();
    text->scaleToWidth(natural.width() * factor);
    // sceneBoundingRect includes the scale, unlike boundingRect, so this is the size shown on the
    // page.
    const QSizeF shown = text->sceneBoundingRect().size();

    BrochureScene copy;
    copy.loadFromXML(original.saveToXML());
    BrochureTextItem *read = textAt(copy, Inside, 0);
    // Six significant digits in the file: the size comes back to within a few millionths.
    QVERIFY2(qAbs(read->scale() - factor) < 1e-5, qPrintable(QString::number(read->scale())));
    // A hundredth of a unit allows for the six-digit rounding of the stored width.
    QVERIFY(qAbs(read->sceneBoundingRect().width() - shown.width()) < 0.01);
    QVERIFY(qAbs(read->sceneBoundingRect().height() - shown.height()) < 0.01);
    QCOMPARE(read->isScaleLocked(), locked);
}

// For each lock state, four WIDTH values must all read as scale 1: the natural width formatted as
// an older file would hold it, no attribute at all, zero, and a negative number.
void tst_ProjectXml::textFromOlderFilesKeepsNaturalSize_data()
{
    QTest::addColumn<QString>("width"); // "natural" stands for the text's unscaled width
    QTest::addColumn<bool>("locked");
    for (const bool locked : { true, false }) {
        const char *lock = locked ? "locked" : "unlocked";
        QTest::addRow("%s, unscaled width of an older file", lock)
            << QStringLiteral("natural") << locked;
        // A null QString marks the row without the attribute; the test tells it apart from the
        // rest with isNull.
        QTest::addRow("%s, no width", lock) << QString() << locked;
        QTest::addRow("%s, zero width", lock) << QStringLiteral("0") << locked;
        QTest::addRow("%s, negative width", lock) << QStringLiteral("-40") << locked;
    }
}

void tst_ProjectXml::textFromOlderFilesKeepsNaturalSize()
{
    // Files written before stored the unscaled width; that reads as scale 1. A WIDTH that is
    // missing or not positive leaves the text at its natural size instead of scaling it to 0.
    QFETCH(QString, width);
    QFETCH(bool, locked);
    BrochureScene probe;
    // A probe scene supplies the natural width and the font string of a default text, so the FONT
    // attribute matches the font that the natural width was measured with.
    BrochureTextItem *model = probe.addText(QStringLiteral("Old"));
    // The placeholder is replaced by the natural width with six significant digits, as an older
    // file would hold it.
    if (width == QLatin1String("natural"))
        width = QString::number(model->boundingRect().width(), 'g', 6);
    const QString widthAttribute
        = width.isNull() ? QString() : QStringLiteral("WIDTH=\"%1\"").arg(width);

    BrochureScene scene;
    // The placeholders are filled one at a time. With no WIDTH the gap leaves two spaces between
    // attributes, which XML allows.
    scene.loadFromXML(document(QStringLiteral("<INSIDE><TEXT VALUE=\"Old\" %1 LOCKEDSCALE=\"%2\" "
                                              "FONT=\"%3\" VISIBLE=\"1\"/></INSIDE>")
                                   .arg(widthAttribute)
                                   .arg(locked ? 1 : 0)
                                   .arg(model->font().toString())));
    // Scale 1 is expected to within a few millionths, because the natural width itself went
    // through six-digit formatting.
    QVERIFY(qAbs(textAt(scene, Inside, 0)->scale() - 1) < 1e-5);
}

void tst_ProjectXml::resavedTextIsTheSameText_data()
{
    // 4 fonts, 3 texts, 6 scales and 2 lock states give 144 rows. Scale 1.0000001 lies below what
    // six digits can express, and 7.123456789 has more digits than the file keeps.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<double>("scale"); // 0: left at its natural size
    QTest::addColumn<bool>("locked");
    const QList<QFont> fonts { QFont(QStringLiteral("DejaVu Sans"), 12),
                               QFont(QStringLiteral("DejaVu Serif"), 31),
                               QFont(QStringLiteral("DejaVu Sans Mono"), 7),
                               QFont(QStringLiteral("Carlito"), 48) };
    const QStringList texts { QStringLiteral("Some text"), QStringLiteral("Welcome to Plexafold"),
                              QStringLiteral("Caf\u00e9 menu\nTwo lines, 3.50 \u20ac") };
    for (const QFont &font : fonts) {
        for (const QString &text : texts) {
            for (const double scale : { 0.0, 1.0, 2.5, 0.37, 1.0000001, 7.123456789 }) {
                for (const bool locked : { true, false }) {
                    // Row names use only the first 12 characters of the text, which is enough to
                    // tell the three texts apart.
                    QTest::addRow("%s %g pt, \"%s\", scale %.10g, %s", qPrintable(font.family()),
                                  font.pointSizeF(), qPrintable(text.left(12)), scale,
                                  locked ? "locked" : "unlocked")
                        << text << font << scale << locked;
                }
            }
        }
    }
}

void tst_ProjectXml::resavedTextIsTheSameText()
{
    // WIDTH keeps six digits of the displayed width; read back as WIDTH / natural width, a text at
    // its natural size came back at a scale a few millionths off 1, and the next save wrote another
    // HEIGHT.
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(double, scale);
    QFETCH(bool, locked);
    BrochureScene original;
    BrochureTextItem *item = original.addText(text);
    item->setFont(font);
    item->setScaleLocked(locked);
    // The position has more digits than the file keeps, so the first save rounds it and only the
    // later generations must agree exactly.
    item->setPos(123.456789, 98.7654321);
    // Scale 0 leaves the item untouched. Scale 1 still goes through scaleToWidth with the natural
    // width, and both must read back as exactly 1.
    if (scale > 0)
        item->scaleToWidth(item->boundingRect().width() * scale);
    const QString saved = original.saveToXML();

    BrochureScene first;
    first.loadFromXML(saved);
    // The unscaled cases must give exactly 1.0. Other scales are allowed an error of 1e-5 times
    // their size, so 7.123456789 may be off by about 0.00007.
    if (scale == 0 || scale == 1)
        QCOMPARE(textAt(first, Inside, 0)->scale(), 1.0);
    else
        QVERIFY(qAbs(textAt(first, Inside, 0)->scale() - scale) < 1e-5 * scale);
    // Saving the scene that was read must then reproduce the saved text, generation after
    // generation.
    checkSavesAgainAs(first, saved);
}

void tst_ProjectXml::resavedPictureIsTheSamePicture_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<int>("scaling"); // a PixmapItem::Scaling; -1 left unscaled
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<bool>("locked");
    for (const bool locked : { true, false }) {
        const char *lock = locked ? "locked" : "unlocked";
        // A size out of proportion with the source, 33 x 71, is asked only of unlocked items.
        if (!locked)
            QTest::addRow("%s, both sides", lock)
                << QSize(80, 40) << int(PixmapItem::ToSize) << QSize(33, 71) << locked;
        QTest::addRow("%s, unscaled", lock) << QSize(80, 40) << -1 << QSize() << locked;
        QTest::addRow("%s, by width", lock)
            << QSize(97, 61) << int(PixmapItem::ToWidth) << QSize(53, 0) << locked;
        // 36 rows of the 61 give 58 columns of the 97, but 58 columns give 37 rows.
        QTest::addRow("%s, by height a row off its width", lock)
            << QSize(97, 61) << int(PixmapItem::ToHeight) << QSize(0, 37) << locked;
        // A shown height of 25 is a pixmap 24 rows high. 24 of 40 rows gives 48 of 80 columns, so
        // the shown size is 49 x 25.
        QTest::addRow("%s, by height", lock)
            << QSize(80, 40) << int(PixmapItem::ToHeight) << QSize(0, 25) << locked;
        // 33 x 17 is a 32 x 16 pixmap, two fifths of 80 x 40 on both sides, so locked and unlocked
        // items can both take it as asked.
        QTest::addRow("%s, both sides in proportion", lock)
            << QSize(80, 40) << int(PixmapItem::ToSize) << QSize(33, 17) << locked;
    }
}

void tst_ProjectXml::resavedPictureIsTheSamePicture()
{
    QFETCH(QSize, source);
    QFETCH(int, scaling);
    QFETCH(QSize, asked);
    QFETCH(bool, locked);
    BrochureScene original;
    PixmapItem *item
        = original.addImage(QPixmap::fromImage(testImage(source.width(), source.height())));
    item->setScaleLocked(locked);
    item->setPos(10.5, 20.25);
    // For -1 no scaling call is made, so the picture stays at its source size.
    if (scaling == PixmapItem::ToWidth)
        item->scaleToWidth(asked.width());
    else if (scaling == PixmapItem::ToHeight)
        item->scaleToHeight(asked.height());
    else if (scaling == PixmapItem::ToSize)
        item->scaleToSize(asked.width(), asked.height());
    // The shown size before saving is what the reader must restore, exactly and without tolerance.
    const QSizeF shown = item->boundingRect().size();
    const QString saved = original.saveToXML();

    BrochureScene first;
    first.loadFromXML(saved);
    QCOMPARE(imageAt(first, Inside, 0)->boundingRect().size(), shown);
    checkSavesAgainAs(first, saved);
}

void tst_ProjectXml::savingKeepsThePictureBytes()
{
    // Stored without compression: bytes the program would never make itself, so a re-encoding
    // would show.
    const QByteArray png = pngOf(testImage(50, 40), 0);
    // Makes sure the stored PNG really differs from the default encoding; otherwise the equal
    // bytes below would prove nothing.
    QVERIFY(png != pngOf(testImage(50, 40)));
    BrochureScene scene;
    scene.loadFromXML(
        document(QStringLiteral("<INSIDE>")
                 + imageElement(QStringLiteral("LOCKEDSCALE=\"1\" VISIBLE=\"1\""), png)
                 + QStringLiteral("</INSIDE>")));
    // The uncompressed bytes still decode to the 50 x 40 source.
    QCOMPARE(imageAt(scene, Inside, 0)->originalPixmap().size(), QSize(50, 40));
    // The save writes the section from the bytes it read, not from a new encoding of the pixmap.
    QCOMPARE(cdataOf(scene.saveToXML()), png);

    // Bytes that are no PNG at all give a null picture, and are kept rather than thrown away.
    const QByteArray junk("not a picture at all");
    BrochureScene broken;
    broken.loadFromXML(document(QStringLiteral("<INSIDE>")
                                + imageElement(QStringLiteral("VISIBLE=\"1\""), junk)
                                + QStringLiteral("</INSIDE>")));
    QVERIFY(imageAt(broken, Inside, 0)->originalPixmap().isNull());
    // The junk survives the save unchanged, so opening and saving a project keeps data that failed
    // to decode.
    QCOMPARE(cdataOf(broken.saveToXML()), junk);
}

void tst_ProjectXml::utf8TextEqualsTheTextInUtf8_data()
{
    QTest::addColumn<QList<QByteArray>>("insidePictures"); // PNG bytes; "null" for a null picture
    QTest::addColumn<QList<QByteArray>>("outsidePictures");
    QTest::addColumn<QString>("text");
    // The PNG plus one or two extra bytes runs the length through all three remainders modulo 3.
    // Across the rows, the Base64 therefore ends with none, one and two padding letters.
    const QByteArray png = pngOf(testImage(30, 20));
    // The text puts CDATA markers and an ampersand into attribute values, where they must be
    // escaped rather than open a section.
    QTest::newRow("texts only") << QList<QByteArray>() << QList<QByteArray>()
                                << QStringLiteral("Grüße <![CDATA[ & ]]>");
    QTest::newRow("pictures on both faces, every Base64 padding")
        << QList<QByteArray> { png, png + "x" }
        << QList<QByteArray> { png + "xy", QByteArray("null") } << QStringLiteral("Text");
    // Raw bytes containing ]]> are harmless once in Base64, and the text ]]> checks the attribute
    // escaping once more.
    QTest::newRow("a picture whose bytes are no PNG")
        << QList<QByteArray> { QByteArray("]]>not a PNG]]>") } << QList<QByteArray>()
        << QStringLiteral("]]>");
    QTest::newRow("nothing at all") << QList<QByteArray>() << QList<QByteArray>() << QString();
}

void tst_ProjectXml::utf8TextEqualsTheTextInUtf8()
{
    QFETCH(QList<QByteArray>, insidePictures);
    QFETCH(QList<QByteArray>, outsidePictures);
    QFETCH(QString, text);
    BrochureScene scene;
    addPapers(scene);
    scene.selectPaperSize(1);
    // Each picture is added from a 30 x 20 pixmap. It is then given the row's bytes as its source,
    // or cleared to a null pixmap when the row says "null".
    const auto addPictures = [&scene](const QList<QByteArray> &p_Pictures) {
        for (const QByteArray &bytes : p_Pictures) {
            PixmapItem *item = scene.addImage(QPixmap::fromImage(testImage(30, 20)));
            if (bytes == "null")
                item->setOriginalPixmap(QPixmap());
            else
                item->setSourcePng(bytes);
        }
    };
    // A null text leaves the inside without a text item, so "nothing at all" saves a scene with no
    // items.
    if (!text.isNull()) {
        BrochureTextItem *item = scene.addText(text);
        item->setItemName(text);
    }
    addPictures(insidePictures);
    scene.switchSide(Outside);
    addPictures(outsidePictures);
    // The direct UTF-8 writer must give, byte for byte, what the text writer followed by a
    // conversion gives.
    QCOMPARE(scene.saveToXmlUtf8(), scene.saveToXML().toUtf8());
}

// Saving must not touch the modified flag. It stays set after items are added, stays clear after
// it is reset, and two saves give the same text.
void tst_ProjectXml::savingDoesNotChangeTheScene()
{
    BrochureScene scene;
    addPapers(scene);
    scene.selectPaperSize(1);
    // An empty text is the edge case for VALUE.
    scene.addText(QString());
    scene.addImage(QPixmap::fromImage(testImage(8, 8)));
    QVERIFY(scene.m_Modified);
    const QString first = scene.saveToXML();
    QVERIFY(scene.m_Modified);
    scene.setModyfied(false);
    // With the flag cleared, saving again must neither set it nor write anything different.
    QCOMPARE(scene.saveToXML(), first);
    QVERIFY(!scene.m_Modified);
}

void tst_ProjectXml::documentWithoutPaperStaysWithout()
{
    BrochureScene scene;
    addPapers(scene);
    scene.addText(QStringLiteral("No paper"));
    const QString xml = scene.saveToXML();
    // With no paper selected, the writer leaves PAPER out entirely and INSIDE follows the root
    // directly.
    QVERIFY(!xml.contains(QLatin1String("<PAPER")));
    QVERIFY(xml.contains(QLatin1String("<BROCHURE>\n    <INSIDE")));

    BrochureScene copy;
    addPapers(copy);
    // A file without a paper must neither add nor select one: the three registered papers stay,
    // and none is current.
    QSignalSpy added(&copy, &BrochureScene::paperAdded);
    copy.loadFromXML(xml);
    QCOMPARE(copy.currentPaper(), -1);
    QCOMPARE(copy.getPaperCount(), 3);
    QCOMPARE(added.count(), 0);
    QCOMPARE(copy.insideCount(), 1);
}

// Loading replaces what the scene held, clears the file name and the modified flag, selects the
// paper, announces the load once and leaves the inside shown.
void tst_ProjectXml::loadingEmitsAndEndsOnTheInside()
{
    BrochureScene original;
    addPapers(original);
    original.selectPaperSize(1);
    original.switchSide(Outside);
    original.addText(QStringLiteral("outside"));
    const QString xml = original.saveToXML();

    BrochureScene copy;
    addPapers(copy);
    // The copy starts on the outside with an item and a file name, so the load has to reset each
    // of these.
    copy.switchSide(Outside);
    copy.addText(QStringLiteral("to be replaced"));
    copy.m_FileName = QStringLiteral("old.brc");
    QSignalSpy selected(&copy, &BrochureScene::paperSelected);
    QSignalSpy loaded(&copy, &BrochureScene::sceneLoaded);
    copy.loadFromXML(xml);
    // Once from selectPaperSize, once more directly.
    QCOMPARE(selected.count(), 2);
    // Both signals carry index 1, which is A4.
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    QCOMPARE(selected.at(1).at(0).toInt(), 1);
    QCOMPARE(loaded.count(), 1);
    QVERIFY(copy.isInside());
    QVERIFY(!copy.m_Modified);
    QVERIFY(copy.m_FileName.isEmpty());
    QCOMPARE(copy.insideCount(), 0);
    QCOMPARE(copy.outsideCount(), 1);
    // The outside text exists but is not shown, since loading ends on the inside.
    QVERIFY(!copy.outsideItem(0)->isVisible());
}

void tst_ProjectXml::picturesDecodedTogetherKeepTheDocumentOrder()
{
    // Pictures of different sizes finish decoding in another order than they stand in; items,
    // pictures and signals must still follow the document.
    BrochureScene original;
    // Letter is selected, index 2, so both paper signals below must carry 2.
    addPapers(original);
    original.selectPaperSize(2);
    // Five sizes, from 900 x 700 down to 1 x 1, so decoding times differ widely. Even indices go
    // inside and odd ones outside, so the inside gets pictures 0, 2 and 4 and the outside gets 1
    // and 3.
    const QList<QSize> sizes { { 900, 700 }, { 3, 2 }, { 400, 300 }, { 1, 1 }, { 640, 20 } };
    for (int i = 0; i < sizes.size(); ++i) {
        original.switchSide(i % 2 == 0 ? Inside : Outside);
        original.addText(QStringLiteral("before %1").arg(i));
        PixmapItem *picture
            = original.addImage(QPixmap::fromImage(testImage(sizes[i].width(), sizes[i].height())));
        picture->setItemName(QStringLiteral("picture %1").arg(i));
        // The picture is locked, so setting the width to 50 + i also sets its height from the
        // source's proportions.
        picture->scaleToWidth(50 + i);
        if (i == 2) { // one of them free, shown at a size of its own
            picture->setScaleLocked(false);
            picture->scaleToSize(70, 33);
        }
    }
    const QString xml = original.saveToXML();

    BrochureScene copy;
    addPapers(copy);
    QStringList heard;
    // Both signals are logged into one list, so the check sees their order as well as their count.
    connect(&copy, &BrochureScene::paperSelected, &copy,
            [&heard](int p_Id) { heard << QStringLiteral("paper %1").arg(p_Id); });
    connect(&copy, &BrochureScene::sceneLoaded, &copy, [&heard, &copy] {
        // The number of pictures at the moment of the signal shows whether all of them were in
        // place before sceneLoaded went out.
        heard << QStringLiteral("loaded %1").arg(copy.imageItems().size());
    });
    copy.loadFromXML(xml);
    // The paper is announced twice and then the load once, with all five pictures already present.
    QCOMPARE(heard,
             QStringList({ QStringLiteral("paper 2"), QStringLiteral("paper 2"),
                           QStringLiteral("loaded 5") }));
    QCOMPARE(copy.imageItems().size(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const SideType side = i % 2 == 0 ? Inside : Outside;
        // The reader makes the inside's items first, so the items are found by their names.
        const auto named = [i](const BrochureScene &p_Scene) {
            for (PixmapItem *item : p_Scene.imageItems()) {
                if (item->itemName() == QStringLiteral("picture %1").arg(i))
                    return item;
            }
            return static_cast<PixmapItem *>(nullptr);
        };
        PixmapItem *picture = named(copy);
        QVERIFY(picture);
        const QList<QGraphicsItem *> &face
            = side == Inside ? copy.m_InsideItems : copy.m_OutsideItems;
        const int position = face.indexOf(picture);
        // Each picture must directly follow its own text on its side, so position 0 would already
        // be wrong.
        QVERIFY(position >= 1);
        QCOMPARE(dynamic_cast<BrochureTextItem *>(face.at(position - 1))->toPlainText(),
                 QStringLiteral("before %1").arg(i));
        QCOMPARE(picture->originalPixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 testImage(sizes[i].width(), sizes[i].height()));
        // The bytes kept for each picture are those the original held, not a re-encoding.
        QCOMPARE(picture->sourcePng(), named(original)->sourcePng());
        // The shown width is 70 for the free picture and 50 + i for the others.
        QCOMPARE(picture->boundingRect().width(), i == 2 ? 70.0 : 50.0 + i);
        // Scaled while decoding, yet exactly what scaling the original here gives.
        const QPixmap scaled = i == 2
            ? picture->originalPixmap().scaled(69, 32, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation)
            : picture->originalPixmap().scaledToWidth(49 + i, Qt::SmoothTransformation);
        // Shown sizes include the extra unit, so the pixmaps are 69 x 32 and 49 + i wide, scaled
        // smoothly.
        QCOMPARE(picture->pixmap().toImage(), scaled.toImage());
    }
    // The loaded scene saves to the very text it came from.
    QCOMPARE(copy.saveToXML(), xml);
}

void tst_ProjectXml::pictureTextInEveryShape_data()
{
    QTest::addColumn<QString>("body"); // %1 stands for the picture's Base64
    QTest::addColumn<int>("texts");
    QTest::addColumn<QByteArray>("tail"); // bytes after the PNG, for every Base64 padding
    QTest::newRow("one section, no padding")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>") << 0 << QByteArray("");
    // One and two extra bytes shift the Base64 padding relative to the row with an empty tail.
    QTest::newRow("one section, one padding letter")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>") << 0 << QByteArray("x");
    QTest::newRow("one section, two padding letters")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>") << 0 << QByteArray("xy");
    QTest::newRow("one section") << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>")
                                 << 0 << QByteArray();
    // Whitespace around the section becomes part of the element's text. QByteArray::fromBase64
    // skips characters outside the alphabet by default, so the expected bytes stay the PNG.
    QTest::newRow("blanks around the section")
        << QStringLiteral("<IMAGE VISIBLE=\"1\">\n  <![CDATA[%1]]>\n</IMAGE>") << 0 << QByteArray();
    // AAAA is plain text after the section and joins the element's text, so the expected bytes are
    // whatever the plain reading decodes. The comparison with the PNG below leaves this row out.
    QTest::newRow("split over a section and plain text")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]>AAAA</IMAGE>") << 0 << QByteArray();
    // A comment holding the same section text comes first. Comments are not element text, so only
    // the IMAGE's own section counts, and the TEXT between them is still read.
    QTest::newRow("a section-like comment before the picture")
        << QStringLiteral("<!-- <![CDATA[%1]]> --><TEXT VALUE=\"t\" VISIBLE=\"1\"/>"
                          "<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>")
        << 1 << QByteArray();
    // The markers are split over two comments, with a real TEXT element between them. A reader
    // that paired the markers in the raw text would swallow that element.
    QTest::newRow("a section-like comment holding markup")
        << QStringLiteral("<!-- <![CDATA[ --><TEXT VALUE=\"t\" VISIBLE=\"1\"/><!-- ]]> -->"
                          "<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>")
        << 1 << QByteArray();
    // A text value shaped like the reader's own marker must stay an ordinary text and not be taken
    // for the picture.
    QTest::newRow("text that holds the reader's marker")
        << QStringLiteral("<TEXT VALUE=\"@@plexafold-picture-0@@\" VISIBLE=\"1\"/>"
                          "<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>")
        << 1 << QByteArray();
    // Marker-like characters inside the element join its text. Base64 decoding skips the signs
    // outside the alphabet but keeps the letters and digits, so the bytes differ from the PNG and
    // the comparison below leaves this row out.
    QTest::newRow("marker-like text inside the picture's element")
        << QStringLiteral("<IMAGE VISIBLE=\"1\">@@plexafold-picture-7@@<![CDATA[%1]]></IMAGE>") << 0
        << QByteArray();
    // Shapes of the Base64 itself that toBase64() never writes: read as the XML reader gives them.
    QTest::newRow("line breaks inside the letters")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>") << 0 << QByteArray("~n");
    // One extra byte, then every trailing equals sign is removed.
    QTest::newRow("padding left off")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>") << 0 << QByteArray("x~-");
    // The PNG is padded with z until exactly one padding letter results, and a stray bit is then
    // set in the letter before it.
    QTest::newRow("one padding letter after stray bits")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>") << 0 << QByteArray("~b1");
    QTest::newRow("two padding letters after stray bits")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>") << 0 << QByteArray("~b2");
    // The extra ] ends up as the section's last character, because the section closes at the first
    // ]]>; the letters therefore end with a character outside the alphabet.
    QTest::newRow("a bracket before the end")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]]]></IMAGE>") << 0 << QByteArray();
    // A single ] does not close the section. The AAAA after it puts this row among those left out
    // of the PNG comparison.
    QTest::newRow("a lone bracket inside the letters")
        << QStringLiteral("<IMAGE VISIBLE=\"1\"><![CDATA[%1]AAAA]]></IMAGE>") << 0 << QByteArray();
    // A whole IMAGE element inside a comment is no element at all, so exactly one picture is
    // expected.
    QTest::newRow("a picture-like comment before the picture")
        << QStringLiteral("<!-- <IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE> -->"
                          "<IMAGE VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>")
        << 0 << QByteArray();
    // The IMAGE closes at once and has no text, so its bytes are empty. The section inside TEXT
    // belongs to no picture and must not be taken for one.
    QTest::newRow("a section after a closed IMAGE") << QStringLiteral(
        "<IMAGE VISIBLE=\"1\"/><TEXT VALUE=\"t\" VISIBLE=\"1\"><![CDATA[%1]]></TEXT>")
                                                    << 1 << QByteArray();
}

void tst_ProjectXml::pictureTextInEveryShape()
{
    QFETCH(QString, body);
    QFETCH(int, texts);
    QFETCH(QByteArray, tail);
    // A tail ending in "~n" breaks the letters into lines, "~-" leaves the padding off, "~b1" and
    // "~b2" set the bits beyond the last byte before one or two padding letters.
    const QByteArray shape = tail.contains('~') ? tail.mid(tail.indexOf('~')) : QByteArray();
    // The shape code is everything from the first tilde on; the bytes before it are appended to
    // the PNG. "x~-" gives shape ~- and the single real byte x.
    QByteArray png = pngOf(testImage(120, 90)) + tail.left(tail.size() - shape.size());
    // Adds z until the length modulo 3 leaves one padding letter for ~b1 (remainder 2) or two for
    // ~b2 (remainder 1).
    if (shape.startsWith("~b")) {
        while (png.size() % 3 != 3 - (shape.at(2) - '0'))
            png += 'z';
    }
    QString base64 = QString::fromLatin1(png.toBase64());
    if (shape == "~n") {
        // Inserts a break after every 76 letters. The step is 78 because each inserted CRLF adds
        // two characters.
        for (int at = 76; at < base64.size(); at += 78)
            base64.insert(at, QStringLiteral("\r\n"));
    } else if (shape == "~-") {
        // Removes every trailing equals sign, leaving a length that is not a multiple of four.
        while (base64.endsWith(QLatin1Char('=')))
            base64.chop(1);
    } else if (shape.startsWith("~b")) {
        // The letter before the first equals sign carries the bits past the last byte, which a
        // writer leaves at zero. With one padding letter its lowest two bits are unused; with two,
        // its lowest four.
        const int last = base64.indexOf(QLatin1Char('=')) - 1;
        QVERIFY(last > 0);
        // Such a letter sits at an alphabet index that is a multiple of four, never the last of
        // its run. The next ASCII code is therefore the next letter and sets the lowest stray bit:
        // A becomes B, and w becomes x.
        base64[last] = QLatin1Char(base64.at(last).toLatin1() + 1);
    }
    const QString xml
        = document(QStringLiteral("<INSIDE>") + body.arg(base64) + QStringLiteral("</INSIDE>"));

    // What the element's text decodes to, read the plain way.
    QXmlStreamReader plain(xml);
    // readElementText joins the element's CDATA and plain text as its content, and fromBase64
    // skips characters outside the alphabet. This plain reading is what the scene's own reader
    // must match.
    QByteArray expected;
    while (!plain.atEnd()) {
        // The stream reader reports no elements inside comments, so only the one real IMAGE
        // element sets the expected bytes.
        if (plain.readNext() == QXmlStreamReader::StartElement && plain.name() == "IMAGE")
            expected = QByteArray::fromBase64(plain.readElementText().toLatin1());
    }

    BrochureScene scene;
    scene.loadFromXML(xml);
    QCOMPARE(scene.textItems().size(), texts);
    QCOMPARE(scene.imageItems().size(), 1);
    QCOMPARE(scene.imageItems().at(0)->sourcePng(), expected);

    // The same read from UTF-8 bytes, as a project file is opened.
    BrochureScene fromBytes;
    // The whole text in a single piece.
    QVERIFY(readInPieces(fromBytes, xml.toUtf8(), xml.toUtf8().size()));
    QCOMPARE(fromBytes.textItems().size(), texts);
    QCOMPARE(fromBytes.imageItems().size(), 1);
    QCOMPARE(fromBytes.imageItems().at(0)->sourcePng(), expected);
    // Both ways of reading must save identical text.
    QCOMPARE(fromBytes.saveToXML(), scene.saveToXML());
    // Rows whose element text holds more than the Base64, or whose IMAGE is empty, do not decode
    // to the PNG itself and are left out of this comparison.
    if (!body.contains(QLatin1String("AAAA")) && !body.contains(QLatin1String("-7@@"))
        && !body.contains(QLatin1String("<IMAGE VISIBLE=\"1\"/>")))
        QCOMPARE(expected, png);

    // The same handed over in pieces, as an opened file is inflated: every way of cutting the
    // section's opening, letters, padding and end reads the same, and the text comes back whole.
    const QByteArray utf8 = xml.toUtf8();
    // Small sizes put cuts inside every marker and letter group; 64 and 1000 cut in fewer places.
    for (const int pieceSize : { 1, 2, 3, 5, 7, 64, 1000 }) {
        BrochureScene inPieces;
        QByteArray text;
        QVERIFY(readInPieces(inPieces, utf8, pieceSize, &text));
        QCOMPARE(inPieces.textItems().size(), texts);
        QCOMPARE(inPieces.imageItems().size(), 1);
        QCOMPARE(inPieces.imageItems().at(0)->sourcePng(), expected);
        // The decoded picture, not only its bytes, must match the one read all at once.
        QCOMPARE(inPieces.imageItems().at(0)->originalPixmap().toImage(),
                 scene.imageItems().at(0)->originalPixmap().toImage());
        QCOMPARE(inPieces.saveToXML(), scene.saveToXML());
        // The text the reader kept equals every byte handed to it, however it was cut.
        QCOMPARE(text, utf8);
    }
}

void tst_ProjectXml::picturesDecodeAsQtDecodesThem_data()
{
    // The reader makes the image it decodes into itself for the usual formats; every format must
    // still give exactly Qt's own decoding.
    QTest::addColumn<QImage>("image");
    // A 300 x 200 gradient gives every format varied pixels, and one pixel made translucent forces
    // an alpha channel.
    const QImage gradient = testImage(300, 200);
    QImage translucent = gradient;
    translucent.setPixel(3, 4, qRgba(10, 20, 30, 40));
    QTest::newRow("opaque colour") << gradient.convertToFormat(QImage::Format_RGB32);
    QTest::newRow("translucent colour") << translucent;
    QTest::newRow("grey") << gradient.convertToFormat(QImage::Format_Grayscale8);
    // Indexed8 and Mono give palette PNGs, RGBA64 gives 16 bits per sample, and the 1000 x 1
    // picture is a single very wide scanline.
    QTest::newRow("palette") << gradient.convertToFormat(QImage::Format_Indexed8);
    QTest::newRow("two colours") << gradient.convertToFormat(QImage::Format_Mono);
    QTest::newRow("16 bits per sample") << translucent.convertToFormat(QImage::Format_RGBA64);
    QTest::newRow("a line one pixel high") << testImage(1000, 1);
}

void tst_ProjectXml::picturesDecodeAsQtDecodesThem()
{
    QFETCH(QImage, image);
    const QByteArray png = pngOf(image);
    const QString xml
        = document(QStringLiteral("<INSIDE>") + imageElement(QStringLiteral("VISIBLE=\"1\""), png)
                   + QStringLiteral("</INSIDE>"));
    // The expected picture goes through a pixmap, as the scene's does, so both include the same
    // conversion.
    const QImage expected = QPixmap::fromImage(QImage::fromData(png, "PNG")).toImage();
    QVERIFY(!expected.isNull());
    BrochureScene scene;
    scene.loadFromXML(xml);
    BrochureScene fromBytes;
    // Pieces of 4096 bytes, so the reader joins the PNG's letters across pieces.
    QVERIFY(readInPieces(fromBytes, xml.toUtf8(), 4096));
    for (BrochureScene *read : { &scene, &fromBytes }) {
        QCOMPARE(read->imageItems().size(), 1);
        const QImage decoded = read->imageItems().at(0)->originalPixmap().toImage();
        // The format is compared on its own first, so a mismatch is reported as such before the
        // pixels are compared.
        QCOMPARE(decoded.format(), expected.format());
        QCOMPARE(decoded, expected);
    }
}

// A paper from the file is matched against the registered ones by name and size. A match is
// selected without being added; the same name with another size is added.
void tst_ProjectXml::paperSelection()
{
    BrochureScene scene;
    addPapers(scene);
    QSignalSpy added(&scene, &BrochureScene::paperAdded);

    // A4 at 2480 x 3508 matches index 1, so nothing is added.
    scene.loadFromXML(
        document(QStringLiteral("<PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/>")));
    QCOMPARE(scene.getPaperCount(), 3);
    QCOMPARE(scene.currentPaper(), 1);
    QCOMPARE(added.count(), 0);

    // Same name, other size: a paper of its own, appended and selected.
    scene.loadFromXML(
        document(QStringLiteral("<PAPER NAME=\"A4\" WIDTH=\"2400\" HEIGHT=\"3508\"/>")));
    // A4 at 2400 wide matches no entry, so it becomes the fourth paper and is selected.
    QCOMPARE(scene.getPaperCount(), 4);
    QCOMPARE(scene.currentPaper(), 3);
    QCOMPARE(scene.getPaper(3)->m_Name, QStringLiteral("A4"));
    QCOMPARE(scene.getPaper(3)->m_Size, QSizeF(2400, 3508));
    QCOMPARE(added.count(), 1);
    // The new paper is 2400 x 3508; the scene shows it in landscape, with its sides swapped.
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 3508, 2400));

    // Loading the same file again finds the paper the first load added.
    scene.loadFromXML(
        document(QStringLiteral("<PAPER NAME=\"A4\" WIDTH=\"2400\" HEIGHT=\"3508\"/>")));
    // The added paper now matches by name and size, so a second load adds nothing more.
    QCOMPARE(scene.getPaperCount(), 4);
    QCOMPARE(scene.currentPaper(), 3);
    QCOMPARE(added.count(), 1);
}

void tst_ProjectXml::tolerantReading_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("color");

    // A missing OPACITY reads as 0, fully transparent, not as 1.
    QTest::newRow("no opacity reads transparent")
        << QStringLiteral("<TEXT VALUE=\"a\" VISIBLE=\"1\" COLOR=\"#ff0000\"/>") << "a" << 0.0
        << true << "#ff0000";
    // Without VISIBLE the item is hidden. Without COLOR its colour is invalid, which the test
    // writes as "invalid".
    QTest::newRow("no visibility reads hidden")
        << QStringLiteral("<TEXT VALUE=\"a\" OPACITY=\"1\"/>") << "a" << 1.0 << false << "invalid";
    // An empty VALUE gives the default text. VISIBLE 7 counts as shown, and the named colour red
    // is accepted.
    QTest::newRow("empty value gives the default text")
        << QStringLiteral("<TEXT VALUE=\"\" OPACITY=\"0.5\" VISIBLE=\"7\" COLOR=\"red\"/>")
        << "New Text Item" << 0.5 << true << "#ff0000";
    // VISIBLE="yes" is not a number and reads as hidden. #abc is the short form of #aabbcc.
    QTest::newRow("missing value gives the default text")
        << QStringLiteral("<TEXT OPACITY=\"1\" VISIBLE=\"yes\" COLOR=\"#abc\"/>") << "New Text Item"
        << 1.0 << false << "#aabbcc";
    // The TEXT nested in the unknown NOTE is still read. NOTE itself, the EXTRA attribute, the
    // comment and the processing instruction are passed over.
    QTest::newRow("unknown elements and attributes are passed over") << QStringLiteral(
        "<NOTE A=\"1\"><TEXT VALUE=\"b\" OPACITY=\"1\" VISIBLE=\"1\" EXTRA=\"z\"/>"
        "</NOTE><!-- comment --><?pi data?>") << "b" << 1.0 << true << "invalid";
}

void tst_ProjectXml::tolerantReading()
{
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(double, opacity);
    QFETCH(bool, visible);
    QFETCH(QString, color);

    BrochureScene scene;
    scene.loadFromXML(document(QStringLiteral("<INSIDE>") + element + QStringLiteral("</INSIDE>")));
    QCOMPARE(scene.insideCount(), 1);
    BrochureTextItem *item = textAt(scene, Inside, 0);
    QCOMPARE(item->toPlainText(), text);
    QCOMPARE(item->opacity(), opacity);
    QCOMPARE(item->isItemVisible(), visible);
    // isVisible follows the item's own flag as well, since the inside is shown after loading.
    QCOMPARE(item->isVisible(), visible);
    QCOMPARE(item->defaultTextColor().isValid() ? item->defaultTextColor().name()
                                                : QStringLiteral("invalid"),
             color);
    // Without a FONT attribute, the text keeps the default font.
    QCOMPARE(item->font(), QFont());
}

void tst_ProjectXml::itemsBeforeAnySideJoinTheCurrentSide()
{
    // The scene is on the outside before loading. A TEXT before any side element joins that side,
    // and after INSIDE the items go to the inside.
    BrochureScene scene;
    scene.switchSide(Outside);
    scene.loadFromXML(document(QStringLiteral("<TEXT VALUE=\"early\" VISIBLE=\"1\"/>"
                                              "<INSIDE/><TEXT VALUE=\"late\" VISIBLE=\"1\"/>")));
    QCOMPARE(scene.outsideCount(), 1);
    QCOMPARE(textAt(scene, Outside, 0)->toPlainText(), QStringLiteral("early"));
    QCOMPARE(scene.insideCount(), 1);
    QCOMPARE(textAt(scene, Inside, 0)->toPlainText(), QStringLiteral("late"));
}

void tst_ProjectXml::repeatedSideElementsMerge()
{
    BrochureScene scene;
    // Repeated INSIDE elements add their items to the same side, and the attributes of the last
    // one win: colour #333333 and orientation 7.
    scene.loadFromXML(document(
        QStringLiteral("<INSIDE ORIENTATION=\"2\" COLOR=\"#111111\"><TEXT VALUE=\"1\"/></INSIDE>"
                       "<OUTSIDE ORIENTATION=\"2\"><TEXT VALUE=\"2\"/></OUTSIDE>"
                       "<INSIDE ORIENTATION=\"1\" COLOR=\"#222222\"><TEXT VALUE=\"3\"/></INSIDE>"
                       "<INSIDE ORIENTATION=\"7\" COLOR=\"#333333\"/>")));
    QCOMPARE(scene.insideCount(), 2);
    QCOMPARE(textAt(scene, Inside, 0)->toPlainText(), QStringLiteral("1"));
    QCOMPARE(textAt(scene, Inside, 1)->toPlainText(), QStringLiteral("3"));
    QCOMPARE(scene.outsideCount(), 1);
    QCOMPARE(scene.sceneColor(Inside), QColor(QStringLiteral("#333333")));
    // An orientation that is neither landscape (1) nor portrait (2) reads as landscape.
    QCOMPARE(scene.orientation(Inside), Qt::Horizontal);
    // The outside's ORIENTATION 2 reads as vertical.
    QCOMPARE(scene.orientation(Outside), Qt::Vertical);
    // The unknown orientation is written back as 1, not as the 7 it was read from.
    QVERIFY(scene.saveToXML().contains(QLatin1String("<INSIDE ORIENTATION=\"1\"")));
}

void tst_ProjectXml::readingStopsAtTheFirstXmlError()
{
    BrochureScene scene;
    addPapers(scene);
    QSignalSpy loaded(&scene, &BrochureScene::sceneLoaded);
    // The text breaks inside the second TEXT's start tag. The paper and the first text are kept,
    // the load is still announced, and the scene is not marked modified.
    scene.loadFromXML(QStringLiteral("<BROCHURE><PAPER NAME=\"A5\" WIDTH=\"1748\" HEIGHT=\"2480\"/>"
                                     "<INSIDE><TEXT VALUE=\"kept\"/><TEXT VALUE=\"broken\" <"
                                     "<TEXT VALUE=\"never\"/></INSIDE></BROCHURE>"));
    QCOMPARE(scene.currentPaper(), 0);
    QCOMPARE(scene.insideCount(), 1);
    QCOMPARE(textAt(scene, Inside, 0)->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(loaded.count(), 1);
    QVERIFY(!scene.m_Modified);

    // An empty text still clears the items and the paper selection, and is announced like any
    // other load.
    scene.loadFromXML(QString());
    QCOMPARE(scene.insideCount(), 0);
    QCOMPARE(scene.currentPaper(), -1);
    QCOMPARE(loaded.count(), 2);
}

void tst_ProjectXml::imageScaling_data()
{
    QTest::addColumn<QString>("attributes");
    // Locked with WIDTH 41, the pixmap is 40 wide, half of 80, so it has 20 rows and a shown size
    // of 41 x 21; HEIGHT 300 is ignored.
    QTest::addColumn<QSizeF>("size");
    // The source picture is 80 x 40; a shown size includes Qt's extra unit of a selectable item.
    QTest::newRow("locked follows the width alone")
        << QStringLiteral("LOCKEDSCALE=\"1\" WIDTH=\"41\" HEIGHT=\"300\"") << QSizeF(41, 21);
    // Unlocked, both sides are taken as given, ignoring the 2:1 proportion.
    QTest::newRow("unlocked takes both sides")
        << QStringLiteral("LOCKEDSCALE=\"0\" WIDTH=\"41\" HEIGHT=\"300\"") << QSizeF(41, 300);
    // Fractions are dropped, not rounded: 41.9 gives 41 and 30.99 gives 30.
    QTest::newRow("fractions are truncated")
        << QStringLiteral("LOCKEDSCALE=\"0\" WIDTH=\"41.9\" HEIGHT=\"30.99\"") << QSizeF(41, 30);
    // Without a size the picture keeps 80 x 40, shown as 81 x 41.
    QTest::newRow("missing size keeps the source size")
        << QStringLiteral("LOCKEDSCALE=\"1\"") << QSizeF(81, 41);
    // A zero height is not applied, and so the WIDTH of 20 is not applied either.
    QTest::newRow("zero height keeps the source size")
        << QStringLiteral("LOCKEDSCALE=\"0\" WIDTH=\"20\" HEIGHT=\"0\"") << QSizeF(81, 41);
}

void tst_ProjectXml::imageScaling()
{
    QFETCH(QString, attributes);
    QFETCH(QSizeF, size);
    BrochureScene scene;
    scene.loadFromXML(document(QStringLiteral("<INSIDE>")
                               + imageElement(attributes, pngOf(testImage(80, 40)))
                               + QStringLiteral("</INSIDE>")));
    QCOMPARE(imageAt(scene, Inside, 0)->boundingRect().size(), size);
}

void tst_ProjectXml::absurdPicturesReadAsNull_data()
{
    QTest::addColumn<QByteArray>("png");
    // 100000 x 100000 is 10^10 pixels, beyond any 32-bit count.
    QTest::newRow("declares 100000 x 100000 pixels") << pngClaiming(100000, 100000);
    // A single huge dimension, with a height of one row.
    QTest::newRow("declares 2^31 - 1 pixels wide") << pngClaiming(0x7fffffff, 1);
    // 400 million pixels, about three times the bound.
    QTest::newRow("declares 20000 x 20000 pixels") << pngClaiming(20000, 20000);
    // Real pixel data this time: 538 MB once decoded, just over the bound of 2^27 pixels.
    QTest::newRow("a real picture of 11600 x 11600 pixels") << blackPng(11600, 11600);
}

void tst_ProjectXml::absurdPicturesReadAsNull()
{
    // Reading such a picture would allocate its declared size before finding out whether the data
    // is there.
    QFETCH(QByteArray, png);
    BrochureScene scene;
    // A text after the picture shows that reading went on past it.
    scene.loadFromXML(document(QStringLiteral("<INSIDE>")
                               + imageElement(QStringLiteral("VISIBLE=\"1\""), png)
                               + QStringLiteral("<TEXT VALUE=\"after\"/></INSIDE>")));
    QCOMPARE(scene.insideCount(), 2);
    // The element still yields an item, holding a null picture.
    QVERIFY(imageAt(scene, Inside, 0)->originalPixmap().isNull());
    QCOMPARE(textAt(scene, Inside, 1)->toPlainText(), QStringLiteral("after"));
}

void tst_ProjectXml::absurdNumbersDoNotBreakTheScene()
{
    // A shown size that would need gigabytes is not applied; values beyond single precision,
    // infinities and NaN neither crash the reader nor a later save and render.
    BrochureScene scene;
    addPapers(scene);
    // Locked at a width of 1e9, the first 30 x 30 picture would be 1e9 square. The second,
    // unlocked at 90000 x 90000, would have 8.1e9 pixels. The third and the first text carry
    // values beyond float range, NaN and infinity, and the last text a width of 1e-30.
    scene.loadFromXML(
        document(QStringLiteral("<PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/><INSIDE>")
                 + imageElement(QStringLiteral("LOCKEDSCALE=\"1\" WIDTH=\"1e9\" VISIBLE=\"1\""),
                                pngOf(testImage(30, 30)))
                 + imageElement(QStringLiteral("LOCKEDSCALE=\"0\" WIDTH=\"90000\" HEIGHT=\"90000\" "
                                               "VISIBLE=\"1\""),
                                pngOf(testImage(30, 30)))
                 + imageElement(QStringLiteral("LOCKEDSCALE=\"0\" WIDTH=\"-1e40\" HEIGHT=\"nan\" "
                                               "X_POS=\"inf\" VISIBLE=\"1\""),
                                pngOf(testImage(30, 30)))
                 + QStringLiteral("<TEXT VALUE=\"t\" WIDTH=\"inf\" X_POS=\"1e39\" OPACITY=\"nan\" "
                                  "VISIBLE=\"1\"/><TEXT VALUE=\"u\" WIDTH=\"1e-30\" VISIBLE=\"1\"/>"
                                  "</INSIDE>")));
    // Three pictures and two texts, all kept.
    QCOMPARE(scene.insideCount(), 5);
    // Neither oversized request is applied, so both pictures stay at the source's 31 x 31.
    QCOMPARE(imageAt(scene, Inside, 0)->boundingRect().size(), QSizeF(31, 31));
    QCOMPARE(imageAt(scene, Inside, 1)->boundingRect().size(), QSizeF(31, 31));
    // Index 3 is the text "t"; its infinite width reads as scale 1.
    QCOMPARE(textAt(scene, Inside, 3)->scale(), 1.0);

    BrochureScene copy;
    addPapers(copy);
    copy.loadFromXML(scene.saveToXML());
    QCOMPARE(copy.insideCount(), 5);
    // A target about a tenth of A4 on each side is enough. The render only has to run to its end;
    // nothing about the pixels is checked.
    QImage target(248, 350, QImage::Format_ARGB32_Premultiplied);
    target.fill(0);
    QPainter painter(&target);
    copy.renderForExport(&painter);
}

void tst_ProjectXml::deepNestingStopsTheReader()
{
    // A text of nothing but start tags would cost memory many times its size in the reader's
    // element records; the reader stops instead, keeping what came before.
    QString xml = QStringLiteral("<BROCHURE><INSIDE><TEXT VALUE=\"before\"/>");
    // Reserving the final size keeps 300000 appends from reallocating again and again.
    xml.reserve(xml.size() + 300000 * 3);
    for (int i = 0; i < 300000; ++i)
        xml += QLatin1String("<a>");
    // A text deep in the nest, which must not be read because the reader stops before it. No
    // closing tags follow.
    xml += QLatin1String("<TEXT VALUE=\"inside the nest\"/>");
    BrochureScene scene;
    QSignalSpy loaded(&scene, &BrochureScene::sceneLoaded);
    scene.loadFromXML(xml);
    QCOMPARE(scene.insideCount(), 1);
    QCOMPARE(textAt(scene, Inside, 0)->toPlainText(), QStringLiteral("before"));
    // Stopping still announces the load once.
    QCOMPARE(loaded.count(), 1);

    // Nesting well below the bound is read as usual.
    QString nested = QStringLiteral("<BROCHURE><INSIDE>");
    // 200 levels, opened and closed properly, are read as a normal document.
    for (int i = 0; i < 200; ++i)
        nested += QLatin1String("<a>");
    nested += QLatin1String("<TEXT VALUE=\"deep\"/>");
    for (int i = 0; i < 200; ++i)
        nested += QLatin1String("</a>");
    nested += QLatin1String("</INSIDE></BROCHURE>");
    // The same scene is loaded again, and the earlier items are replaced, not added to.
    scene.loadFromXML(nested);
    QCOMPARE(scene.insideCount(), 1);
    QCOMPARE(textAt(scene, Inside, 0)->toPlainText(), QStringLiteral("deep"));
}

void tst_ProjectXml::imageFromFile()
{
    // A relative name is resolved against the project file's folder, not the working folder. An
    // absolute name outside the project must be agreed to before it is read.
    QTemporaryDir projectDir;
    QTemporaryDir otherDir;
    QVERIFY(projectDir.isValid() && otherDir.isValid());
    const QImage beside = testImage(20, 10);
    QVERIFY(beside.save(projectDir.filePath(QStringLiteral("pic.png"))));
    // The same name in the working folder is another picture: the one beside the project wins.
    QVERIFY(testImage(5, 5).save(otherDir.filePath(QStringLiteral("pic.png"))));
    const QString previous = QDir::currentPath();
    // The working folder moves to where the other pic.png lies, so resolving against it would load
    // the 5 x 5 picture instead.
    QDir::setCurrent(otherDir.path());

    const QString xml = document(
        QStringLiteral("<INSIDE><IMAGE FILE=\"pic.png\" VISIBLE=\"1\" LOCKEDSCALE=\"1\"/>"
                       "<IMAGE FILE=\"%1\" VISIBLE=\"1\"/>"
                       "<IMAGE FILE=\"from_pixmap\" VISIBLE=\"1\"/></INSIDE>")
            .arg(otherDir.filePath(QStringLiteral("pic.png"))));
    // The project file sits in the project folder, which gives the relative name its base.
    const QString project = projectDir.filePath(QStringLiteral("brochure.brc"));
    QVERIFY(writeProjectFile(project, xml, nullptr));

    BrochureScene scene;
    QString error;
    // The absolute name lies outside the project's folder: read as agreed.
    QStringList asked;
    // The callback logs each path it is asked about and always agrees.
    const auto agree = [&](const QString &p_Path) {
        asked << p_Path;
        return true;
    };
    QVERIFY2(loadProject(scene, project, &error, agree), qPrintable(error));
    // The working folder is restored before the checks.
    QDir::setCurrent(previous);
    // The question is asked once and names the canonical path of the file outside.
    QCOMPARE(asked,
             QStringList {
                 QFileInfo(otherDir.filePath(QStringLiteral("pic.png"))).canonicalFilePath() });
    QCOMPARE(scene.insideCount(), 3);
    QCOMPARE(imageAt(scene, Inside, 0)
                 ->originalPixmap()
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32),
             beside);
    // The agreed outside file is read.
    QCOMPARE(imageAt(scene, Inside, 1)->originalPixmap().size(), QSize(5, 5));
    // from_pixmap with no section has nothing to decode.
    QVERIFY(imageAt(scene, Inside, 2)->originalPixmap().isNull());
    // loadProject records the project's path as the scene's file name.
    QCOMPARE(scene.m_FileName, project);

    // Saved again, the picture is embedded and the item no longer refers to the file.
    const QString again = scene.saveToXML();
    QVERIFY(!again.contains(QLatin1String("pic.png")));
    // All three pictures are now written as from_pixmap, the null one included.
    QCOMPARE(again.count(QLatin1String("FILE=\"from_pixmap\"")), 3);
    QImage embedded;
    // The first section belongs to the picture beside the project.
    QVERIFY(embedded.loadFromData(cdataOf(again), "PNG"));
    QCOMPARE(embedded.convertToFormat(QImage::Format_ARGB32), beside);

    // The text alone knows no project folder, so a relative name finds nothing.
    BrochureScene direct;
    direct.loadFromXML(xml);
    QVERIFY(imageAt(direct, Inside, 0)->originalPixmap().isNull());
}

void tst_ProjectXml::imageFromFileOnlyReadsRegularFiles_data()
{
    // Names that do not lead to a regular file. The pipe and /dev/zero exist only on Unix.
    QTest::addColumn<QString>("file");
    QTest::newRow("a folder") << QStringLiteral("folder.png");
    QTest::newRow("a missing file") << QStringLiteral("missing.png");
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe") << QStringLiteral("pipe.png");
    // /dev/zero never ends, so it would keep a reader that read to the end busy indefinitely.
    QTest::newRow("an endless device") << QStringLiteral("/dev/zero");
#endif
}

void tst_ProjectXml::imageFromFileOnlyReadsRegularFiles()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // folder.png is created as a folder in every row, and each row names one of the entries.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
#ifdef Q_OS_UNIX
    // Opening a pipe without a writer would block for ever.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.png"))).constData(), 0600),
             0);
#endif
    // The IMAGE names the row's file relative to the project file, except /dev/zero, which is
    // absolute.
    const QString project = dir.filePath(QStringLiteral("p.brc"));
    QVERIFY(writeProjectFile(
        project,
        document(QStringLiteral("<INSIDE><IMAGE FILE=\"%1\" VISIBLE=\"1\"/></INSIDE>").arg(file)),
        nullptr));
    BrochureScene scene;
    // No error string and no callback are passed. The load itself must succeed even though the
    // picture does not.
    QVERIFY(loadProject(scene, project, nullptr));
    QCOMPARE(scene.insideCount(), 1);
    QVERIFY(imageAt(scene, Inside, 0)->originalPixmap().isNull());
}

void tst_ProjectXml::shapesAreWrittenAmongTheItems()
{
    // Shapes are written as SHAPE elements in stacking order among the other items, with every
    // style attribute on each.
    BrochureScene scene;
    addPapers(scene);
    scene.selectPaperSize(1);
    ShapeItem *band = scene.addShape(ShapeItem::Rectangle);
    band->setPos(-35, 100);
    band->setSize(QSizeF(1240.5, 300));
    band->setFillColor(QColor(0x33, 0x66, 0x99));
    // A transparent stroke is written as "none".
    band->setStrokeColor(QColor(Qt::transparent));
    band->setCornerRadius(24);
    band->setItemName(QStringLiteral("Band"));
    scene.addText(QStringLiteral("Hello"))->setPos(10, 20);
    // The line keeps its defaults of 800 x 0 and a black stroke 8 wide, as the expected text
    // shows.
    ShapeItem *line = scene.addShape(ShapeItem::Line);
    line->setPos(5, 6);
    line->setRising(true);
    line->setDash(ShapeStyle::DashDotted);
    line->setOpacity(0.5);
    line->setScaleLocked(true);

    const QString xml = scene.saveToXML();
    const QStringList lines = xml.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 11); // ten lines and the final line feed
    // Pieces 0 to 3 are the declaration, the root, PAPER and INSIDE, so the rectangle is piece 4,
    // the text piece 5 and the line piece 6. A stroke width of 4 and LOCKEDSCALE 0 are the
    // rectangle's defaults and are not set here.
    QCOMPARE(lines.at(4),
             QStringLiteral("        <SHAPE KIND=\"rectangle\" X_POS=\"-35\" Y_POS=\"100\" "
                            "WIDTH=\"1240.5\" HEIGHT=\"300\" OPACITY=\"1\" LOCKEDSCALE=\"0\" "
                            "VISIBLE=\"1\" NAME=\"Band\" FILL=\"#336699\" STROKE=\"none\" "
                            "STROKE_WIDTH=\"4\" DASH=\"solid\" RADIUS=\"24\" RISING=\"0\"/>"));
    QVERIFY(lines.at(5).startsWith(QLatin1String("        <TEXT VALUE=\"Hello\"")));
    QCOMPARE(
        lines.at(6),
        QStringLiteral("        <SHAPE KIND=\"line\" X_POS=\"5\" Y_POS=\"6\" WIDTH=\"800\" "
                       "HEIGHT=\"0\" OPACITY=\"0.5\" LOCKEDSCALE=\"1\" VISIBLE=\"1\" NAME=\"\" "
                       "FILL=\"none\" STROKE=\"#000000\" STROKE_WIDTH=\"8\" DASH=\"dashdot\" "
                       "RADIUS=\"0\" RISING=\"1\"/>"));

    // Read back in the same stacking order, between the text.
    BrochureScene copy;
    addPapers(copy);
    copy.loadFromXML(xml);
    // Three items in the same order: shape, text, shape.
    QCOMPARE(copy.insideCount(), 3);
    QVERIFY(dynamic_cast<ShapeItem *>(copy.insideItem(0)));
    QVERIFY(dynamic_cast<BrochureTextItem *>(copy.insideItem(1)));
    QVERIFY(dynamic_cast<ShapeItem *>(copy.insideItem(2)));
    QCOMPARE(copy.shapeItems().size(), 2);
    // The copy saves to the same text, and so does a copy of it.
    checkSavesAgainAs(copy, xml);
}

void tst_ProjectXml::shapeSurvivesRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("stroke");
    QTest::addColumn<double>("strokeWidth");
    QTest::addColumn<int>("dash");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("rising");
    QTest::addColumn<bool>("outside");
    QTest::addColumn<bool>("visible");
    // A transparent colour stands for no fill or no stroke.
    const QColor none(Qt::transparent);
    // A rounded rectangle wider than the paper, with a negative x and no stroke.
    QTest::newRow("rounded band without stroke")
        << int(ShapeItem::Rectangle) << QPointF(-35.5, 12) << QSizeF(3578, 300)
        << QColor(QStringLiteral("#e8f0ff")) << none << 4.0 << int(ShapeStyle::Solid) << 40.0
        << false << false << true;
    // A circle on the outside with a fractional size and no fill.
    QTest::newRow("dotted ring without fill")
        << int(ShapeItem::Ellipse) << QPointF(100, 200) << QSizeF(250.25, 250.25) << none
        << QColor(Qt::red) << 12.5 << int(ShapeStyle::Dotted) << 0.0 << false << true << true;
    // A rising line that is hidden by its own flag.
    QTest::newRow("rising dashed line, hidden")
        << int(ShapeItem::Line) << QPointF(0, 0) << QSizeF(600, 300) << none
        << QColor(QStringLiteral("#123456")) << 2.0 << int(ShapeStyle::Dashed) << 0.0 << true
        << false << false;
    // A line of zero width, so a zero side must come back as zero.
    QTest::newRow("vertical divider")
        << int(ShapeItem::Line) << QPointF(1169, 80) << QSizeF(0, 2300) << none << QColor(Qt::gray)
        << 3.0 << int(ShapeStyle::DashDotted) << 0.0 << false << true << true;
}

void tst_ProjectXml::shapeSurvivesRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QPointF, pos);
    QFETCH(QSizeF, size);
    QFETCH(QColor, fill);
    QFETCH(QColor, stroke);
    QFETCH(double, strokeWidth);
    QFETCH(int, dash);
    QFETCH(double, radius);
    QFETCH(bool, rising);
    QFETCH(bool, outside);
    QFETCH(bool, visible);
    BrochureScene scene;
    addPapers(scene);
    scene.selectPaperSize(1);
    // The shape is placed on the chosen side before it is created.
    if (outside)
        scene.switchSide(Outside);
    ShapeItem *shape = scene.addShape(kind);
    shape->setPos(pos);
    shape->setSize(size);
    shape->setFillColor(fill);
    shape->setStrokeColor(stroke);
    shape->setStrokeWidth(strokeWidth);
    shape->setDash(static_cast<ShapeStyle::Dash>(dash));
    shape->setCornerRadius(radius);
    shape->setRising(rising);
    shape->setItemVisible(visible);
    // A name with markup characters checks that NAME is escaped for shapes too.
    shape->setItemName(QStringLiteral("Shape <&\">"));
    shape->setOpacity(0.75);
    const QString xml = scene.saveToXML();

    BrochureScene copy;
    addPapers(copy);
    copy.loadFromXML(xml);
    QCOMPARE(copy.shapeItems().size(), 1);
    ShapeItem *read = copy.shapeItems().first();
    QCOMPARE(outside ? copy.outsideCount() : copy.insideCount(), 1);
    QCOMPARE(int(read->kind()), kind);
    QCOMPARE(read->pos(), pos);
    QCOMPARE(read->size(), size);
    // The style is compared as a whole with the original's, rather than one property at a time.
    QCOMPARE(read->style(), shape->style());
    QCOMPARE(read->isItemVisible(), visible);
    QCOMPARE(read->itemName(), QStringLiteral("Shape <&\">"));
    QCOMPARE(read->opacity(), 0.75);
    // Only the face shown is drawn; the reader ends on the inside.
    QCOMPARE(read->isVisible(), visible && !outside);
    // The copy saves to the same text, and so does a copy of it.
    checkSavesAgainAs(copy, xml);
}

// QTEST_MAIN supplies main, creates the application object and runs every slot. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_ProjectXml)
#include "tst_projectxml.moc"

void tst_ProjectXml::pictureFilesOutsideTheFolderAreAskedFor_data()
{
    QTest::addColumn<QString>("file"); // as the project names it; "@" stands for the temporary root
    QTest::addColumn<bool>("outside");
    QTest::newRow("beside the project") << "in.png" << false;
    QTest::newRow("in a subfolder") << "sub/deep.png" << false;
    // Climbing out with .. and back in lands beside the project, so the file counts as inside.
    QTest::newRow("climbing out and back in") << "sub/../in.png" << false;
    QTest::newRow("absolute, inside") << "@/project/in.png" << false;
    QTest::newRow("absolute, outside") << "@/out.png" << true;
    QTest::newRow("climbing out") << "../out.png" << true;
    // sub/../../out.png resolves to the root, outside the project.
    QTest::newRow("climbing far out") << "sub/../../out.png" << true;
#ifdef Q_OS_UNIX
    // link-out.png is a link to ../out.png: the name is inside the folder, but the file is not.
    QTest::newRow("link pointing out") << "link-out.png" << true;
    // linkdir links to the root, so linkdir/out.png is the out.png outside.
    QTest::newRow("through a folder link pointing out") << "linkdir/out.png" << true;
    QTest::newRow("link pointing inside") << "link-in.png" << false;
    // project-other begins with the same letters as project. A comparison of path strings by
    // prefix would count it as inside.
    QTest::newRow("a folder named like the project's, beside it")
        << "../project-other/x.png" << true;
#endif
}

void tst_ProjectXml::pictureFilesOutsideTheFolderAreAskedFor()
{
    // A project from someone else could name any picture of this machine; a save or an export
    // then carried it away inside the file sent back.
    QFETCH(QString, file);
    QFETCH(bool, outside);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir folder(root.path());
    // The layout is root/project with sub, root/project-other beside it, and out.png in the root,
    // with one picture in each place.
    QVERIFY(folder.mkpath(QStringLiteral("project/sub")));
    QVERIFY(folder.mkpath(QStringLiteral("project-other")));
    QVERIFY(testImage(8, 6).save(root.filePath(QStringLiteral("project/in.png"))));
    QVERIFY(testImage(8, 6).save(root.filePath(QStringLiteral("project/sub/deep.png"))));
    QVERIFY(testImage(8, 6).save(root.filePath(QStringLiteral("out.png"))));
    QVERIFY(testImage(8, 6).save(root.filePath(QStringLiteral("project-other/x.png"))));
#ifdef Q_OS_UNIX
    QVERIFY(QFile::link(QStringLiteral("../out.png"),
                        root.filePath(QStringLiteral("project/link-out.png"))));
    QVERIFY(QFile::link(QStringLiteral("sub/deep.png"),
                        root.filePath(QStringLiteral("project/link-in.png"))));
    // linkdir points at the root folder itself.
    QVERIFY(QFile::link(root.path(), root.filePath(QStringLiteral("project/linkdir"))));
#endif
    // @ becomes the temporary root.
    file.replace(QLatin1Char('@'), root.path());
    const QString project = root.filePath(QStringLiteral("project/brochure.brc"));
    // Two IMAGE elements name the same file, so the question must be asked once, not once per
    // element.
    QVERIFY(writeProjectFile(project,
                             document(QStringLiteral("<INSIDE><IMAGE FILE=\"%1\" VISIBLE=\"1\"/>"
                                                     "<IMAGE FILE=\"%1\" VISIBLE=\"1\"/></INSIDE>")
                                          .arg(file)),
                             nullptr));
    // The file's real place, with .. and links resolved. This is the path the question must name.
    const QString real = QFileInfo(QDir(root.filePath(QStringLiteral("project"))).filePath(file))
                             .canonicalFilePath();
    // An empty canonical path would mean that the row's file does not exist.
    QVERIFY(!real.isEmpty());

    // Each answer is tried on a fresh scene.
    for (const bool agree : { true, false }) {
        QStringList asked;
        BrochureScene scene;
        QString error;
        QVERIFY2(loadProject(scene, project, &error,
                             [&](const QString &p_Path) {
                                 // The callback logs each path asked about and answers with the
                                 // current value of agree.
                                 asked << p_Path;
                                 return agree;
                             }),
                 qPrintable(error));
        // Once per file, naming where it really is.
        QCOMPARE(asked, outside ? QStringList { real } : QStringList());
        // A file inside the folder is read without asking; a file outside is read only when agreed
        // to.
        const bool read = !outside || agree;
        // A picture that was not read stays null, with size 0 x 0.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(imageAt(scene, Inside, i)->originalPixmap().size(),
                     read ? QSize(8, 6) : QSize(0, 0));
    }
    // Without anyone to ask, a file outside is not read.
    BrochureScene unasked;
    // Passing nullptr for the callback means nobody can agree, so a file outside is refused.
    QVERIFY(loadProject(unasked, project, nullptr));
    QCOMPARE(imageAt(unasked, Inside, 0)->originalPixmap().isNull(), outside);
}
