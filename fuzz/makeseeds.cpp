// Writes the fuzzers' seed corpus with the program's own writers, so the seeds are always files
// of the current format:
//   fuzz_seeds FOLDER   makes FOLDER/project, FOLDER/catalogue, FOLDER/picture, FOLDER/paste
//                       and FOLDER/svgpicture
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "foldgeometry.h"
#include "paper.h"
#include "papercatalogue.h"
#include "pixmapitem.h"
#include "projectfile.h"
#include "shapeitem.h"
#include "textformatting.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <zlib.h>

#include <cstdio>
#include <functional>

namespace {

// Fails when the file cannot be opened or fewer bytes are written than given. An empty p_Bytes
// still gives an empty file and true.
bool writeFile(const QString &p_Path, const QByteArray &p_Bytes)
{
    QFile file(p_Path);
    return file.open(QIODevice::WriteOnly) && file.write(p_Bytes) == p_Bytes.size();
}

// writePictures treats an empty result from this function as a failure.
QByteArray encoded(const QImage &p_Image, const char *p_Format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    p_Image.save(&buffer, p_Format);
    return bytes;
}

// Small on purpose: the fuzzer mutates whole inputs, and a short one reaches every chunk.
QImage picture(QImage::Format p_Format, const QSize &p_Size)
{
    // Painting always happens in ARGB32, where the antialiased ellipse blends with the transparent
    // fill. The conversion at the end gives each seed its pixel format.
    QImage image(p_Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QColor(200, 40, 40, 180));
    // The adjustment keeps a one-pixel border of background. For a 9x6 picture, the ellipse fills
    // the 7x4 rectangle that starts at (1,1).
    painter.drawEllipse(QRect(QPoint(0, 0), p_Size).adjusted(1, 1, -1, -1));
    painter.end();
    return image.convertToFormat(p_Format);
}

void addPapers(BrochureScene &p_Scene)
{
    // Reads the same compiled-in catalogue as addDefaultPapers in the fuzz targets, so paper
    // indices in the seeds select the same entries there.
    addCataloguePapers(p_Scene, readPaperCatalogue(QStringLiteral(":/settings.xml")));
}

using Build = std::function<void(BrochureScene &)>;

// A named recipe. m_Name becomes the seed's file name, and m_Build fills a scene that already has
// the catalogue papers.
struct Seed
{
    const char *m_Name;
    Build m_Build;
};

const QVector<Seed> &projectSeeds()
{
    // Built once and shared by writeProjects and writePastes, so each project seed also yields
    // pasted-item seeds.
    static const QVector<Seed> seeds = {
        { "empty-a4", [](BrochureScene &p_Scene) { p_Scene.selectPaperSize(4); } },
        { "no-paper", [](BrochureScene &) {} },
        { "texts",
          [](BrochureScene &p_Scene) {
              p_Scene.selectPaperSize(4);
              // The umlaut and the line break give the saved VALUE characters that are not plain
              // ASCII.
              BrochureTextItem *text = p_Scene.addText(QStringLiteral("Über uns\nzweite Zeile"));
              text->setPos(120.5, 300);
              QFont font(QStringLiteral("Carlito"));
              font.setPixelSize(48);
              font.setBold(true);
              text->setFont(font);
              // The name holds every character XML escapes in attributes.
              text->setItemName(QStringLiteral("Title <&\"'>"));
              // A second text with its scale unlocked, so one file carries both states of the
              // lock.
              p_Scene.addText(QStringLiteral("unlocked"))->setScaleLocked(false);
          } },
        { "pictures-both-sides",
          [](BrochureScene &p_Scene) {
              p_Scene.selectPaperSize(19);
              p_Scene.addImage(QPixmap::fromImage(picture(QImage::Format_ARGB32, { 9, 6 })))
                  ->scaleToWidth(40);
              // The second picture and the text come after switchSide(Outside), so this seed has
              // items on both sides.
              p_Scene.switchSide(Outside);
              p_Scene.setOrientation(Qt::Vertical);
              p_Scene.setSceneColor(QColor(QStringLiteral("#336699")));
              PixmapItem *image
                  = p_Scene.addImage(QPixmap::fromImage(picture(QImage::Format_RGB32, { 5, 7 })));
              // Unlocked before scaleToSize, so the 5x7 picture can take the 30x12 size, whose
              // proportions differ from its own.
              image->setScaleLocked(false);
              image->scaleToSize(30, 12);
              image->setOpacity(0.25);
              p_Scene.addText(QStringLiteral("outside"));
          } },
        { "body-text",
          [](BrochureScene &p_Scene) {
              p_Scene.selectPaperSize(4);
              BrochureTextItem *text = p_Scene.addText(
                  QStringLiteral("Justified body text\nFirst point\nSecond point\nLast words"));
              text->setFrameWidth(900);
              TextFormatting formatting;
              TextFormatting::Paragraph justified;
              justified.m_Alignment = TextFormatting::AlignJustify;
              justified.m_LineHeight = 120;
              justified.m_SpaceAfter = 12;
              TextFormatting::Paragraph numbered;
              numbered.m_List = TextFormatting::Decimal;
              numbered.m_ListLevel = 2;
              // Only three paragraph entries exist for the text's four lines, so the last line has
              // no entry of its own.
              formatting.m_Paragraphs << justified << numbered << numbered;
              TextFormatting::Run run;
              // Start 10 and length 4 cover characters 10 to 13. In "Justified body text" that is
              // the word "body".
              run.m_Start = 10;
              run.m_Length = 4;
              run.m_Family = QStringLiteral("Carlito");
              run.m_PixelSize = 60;
              run.m_Weight = QFont::Bold;
              // Italic and strike-out are set to 1 and underline to 0, so the saved run holds both
              // on and off values.
              run.m_Italic = 1;
              run.m_Underline = 0;
              run.m_StrikeOut = 1;
              run.m_Color = QColor(QStringLiteral("#c03030"));
              formatting.m_Runs << run;
              text->setFormatting(formatting);
          } },
        { "shapes",
          [](BrochureScene &p_Scene) {
              p_Scene.selectPaperSize(4);
              ShapeItem *band = p_Scene.addShape(ShapeItem::Rectangle);
              // A negative x and a fractional width put the band's left edge before x = 0 and give
              // it a size that is not whole.
              band->setPos(-35, 100);
              band->setSize(QSizeF(1240.5, 300));
              band->setCornerRadius(24);
              // This transparent stroke and the transparent fill below give the writer colours
              // with zero alpha.
              band->setStrokeColor(QColor(Qt::transparent));
              band->setItemName(QStringLiteral("Band"));
              ShapeItem *ring = p_Scene.addShape(ShapeItem::Ellipse);
              ring->setFillColor(QColor(Qt::transparent));
              ring->setDash(ShapeStyle::Dotted);
              ring->setOpacity(0.5);
              p_Scene.switchSide(Outside);
              ShapeItem *line = p_Scene.addShape(ShapeItem::Line);
              line->setRising(true);
              line->setSize(QSizeF(500, 250));
              line->setDash(ShapeStyle::DashDotted);
              // The line is the only item on the outside, and it is hidden.
              line->setItemVisible(false);
          } },
        { "cropped-pictures",
          [](BrochureScene &p_Scene) {
              p_Scene.selectPaperSize(4);
              PixmapItem *locked
                  = p_Scene.addImage(QPixmap::fromImage(picture(QImage::Format_ARGB32, { 9, 6 })));
              // The crop is applied before scaleToWidth, so the saved item has both a crop and a
              // scale. From the 9x6 picture it keeps the 5x4 area at (2,1).
              locked->cropInPlace(QRect(2, 1, 5, 4));
              locked->scaleToWidth(31);
              PixmapItem *unlocked
                  = p_Scene.addImage(QPixmap::fromImage(picture(QImage::Format_RGB32, { 5, 7 })));
              unlocked->setScaleLocked(false);
              // Keeps rows 3 and 4 across the full 5-pixel width of the 5x7 picture.
              unlocked->cropInPlace(QRect(0, 3, 5, 2));
              unlocked->scaleToSize(30, 12);
          } },
        { "custom-paper",
          [](BrochureScene &p_Scene) {
              p_Scene.addPaper(QStringLiteral("Flyer"), QSizeF(1200, 1800));
              // addPaper appends, so getPaperCount() - 1 selects the paper just added.
              p_Scene.selectPaperSize(p_Scene.getPaperCount() - 1);
              p_Scene.addText(QString());
          } },
        { "layout-aids",
          [](BrochureScene &p_Scene) {
              p_Scene.selectPaperSize(4);
              p_Scene.setFoldGeometry(FoldGeometry(FoldGeometry::RollFold, 30));
              p_Scene.setSafeMargin(59.05);
              p_Scene.addGuide(Qt::Vertical, 1250);
              // A guide at a negative position, before the sheet's origin.
              p_Scene.addGuide(Qt::Horizontal, -12.5);
              p_Scene.addText(QStringLiteral("inside"));
              p_Scene.switchSide(Outside);
              // Added after switchSide(Outside), so guides exist on both sides.
              p_Scene.addGuide(Qt::Vertical, 2000);
          } },
        { "gate-fold",
          [](BrochureScene &p_Scene) {
              p_Scene.selectPaperSize(4);
              p_Scene.setFoldGeometry(FoldGeometry(FoldGeometry::GateFold, 18.75));
              p_Scene.addText(QStringLiteral("gate"));
          } },
        { "z-fold",
          [](BrochureScene &p_Scene) {
              p_Scene.selectPaperSize(4);
              p_Scene.setFoldGeometry(FoldGeometry(FoldGeometry::ZFold, 0));
          } },
        { "palette",
          [](BrochureScene &p_Scene) {
              p_Scene.selectPaperSize(4);
              CmykSwatch brand;
              brand.m_Name = QStringLiteral("Brand blue");
              brand.m_Color = QColor(0, 96, 160);
              brand.m_Cmyk = { 100, 60, 0, 10 };
              // Aggregate initialisation in field order: name, colour, then the CMYK values.
              CmykSwatch warm { QStringLiteral("Warm"), QColor(250, 200, 0), { 0, 20, 100, 0 } };
              p_Scene.setPalette({ brand, warm });
              p_Scene.addText(QStringLiteral("brand"));
          } },
    };
    return seeds;
}

// Each seed gets a fresh scene with the catalogue papers and is saved as <name>.brc. The first
// failure is printed and stops the loop, and files already written stay in place.
bool writeProjects(const QDir &p_Folder)
{
    for (const Seed &seed : projectSeeds()) {
        BrochureScene scene;
        addPapers(scene);
        seed.m_Build(scene);
        QString error;
        const QString path = p_Folder.filePath(QLatin1String(seed.m_Name) + QLatin1String(".brc"));
        if (!saveProject(scene, path, &error)) {
            std::fprintf(stderr, "fuzz_seeds: %s: %s\n", qPrintable(path), qPrintable(error));
            return false;
        }
    }
    return true;
}

bool writeCatalogues(const QDir &p_Folder)
{
    // The compiled-in catalogue is copied byte for byte as one seed. A second catalogue with two
    // papers is written beside it.
    QFile compiledIn(QStringLiteral(":/settings.xml"));
    if (!compiledIn.open(QIODevice::ReadOnly))
        return false;
    // The layout the editor writes a catalogue in: a declaration, SETTINGS, one PAPER a line.
    QString small;
    QXmlStreamWriter writer(&small);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("SETTINGS"));
    // Each row is the NAME, WIDTH and HEIGHT attribute strings, in that order.
    const char *const papers[][3] = { { "A4", "2480", "3508" }, { "Flyer", "1200", "1800" } };
    for (const auto &paper : papers) {
        writer.writeStartElement(QStringLiteral("PAPER"));
        writer.writeAttribute(QStringLiteral("NAME"), QLatin1String(paper[0]));
        writer.writeAttribute(QStringLiteral("WIDTH"), QLatin1String(paper[1]));
        writer.writeAttribute(QStringLiteral("HEIGHT"), QLatin1String(paper[2]));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // && skips two-papers.xml when writing compiled-in.xml fails.
    return writeFile(p_Folder.filePath(QStringLiteral("compiled-in.xml")), compiledIn.readAll())
        && writeFile(p_Folder.filePath(QStringLiteral("two-papers.xml")), small.toUtf8());
}

// Builds one PNG chunk: the data's length as 4 big-endian bytes, the 4-byte type, the data, then a
// CRC-32. The CRC covers the type and data but not the length. A chunk with no data, such as IEND,
// is 12 bytes, and its CRC covers only the 4 type bytes.
void appendChunk(QByteArray &p_Png, const char *p_Type, const QByteArray &p_Data)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(quint32(p_Data.size()), reinterpret_cast<uchar *>(bytes.data()));
    bytes.append(p_Type, 4).append(p_Data);
    const uLong crc
        = crc32(0, reinterpret_cast<const Bytef *>(bytes.constData() + 4), uInt(bytes.size() - 4));
    QByteArray sum(4, '\0');
    qToBigEndian(quint32(crc), reinterpret_cast<uchar *>(sum.data()));
    p_Png += bytes + sum;
}

// A picture in two bands with restart points, as the editor's PNG writer makes them from pictures
// of megabytes: a full flush ends each band but the last, and every row is filtered with Sub.
QByteArray bandedPicture()
{
    // Each row starts with filter byte 1 (Sub) and stores each channel as its difference from the
    // pixel to its left, modulo 256. left starts at zero, so a row's first pixel is stored as it
    // is. A 6-pixel row takes 1 + 6 * 3 = 19 bytes.
    const QImage image = picture(QImage::Format_RGB32, { 6, 4 });
    QByteArray rows[2];
    for (int y = 0; y < image.height(); ++y) {
        // Rows 0 and 1 go into the first band, and rows 2 and 3 into the second.
        QByteArray &band = rows[y / 2];
        band.append(char(1));
        int left[3] = {};
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int channels[3] = { qRed(pixel), qGreen(pixel), qBlue(pixel) };
            for (int c = 0; c < 3; ++c) {
                // For example, red 200 after red 40 is stored as 160, and red 40 after red 200
                // wraps to 96.
                band.append(char(uchar(channels[c] - left[c])));
                left[c] = channels[c];
            }
        }
    }
    z_stream stream {};
    // Both 38-byte bands go into this buffer. It is trimmed to total_out once the stream is
    // finished.
    QByteArray data(1024, '\0');
    if (deflateInit(&stream, 9) != Z_OK)
        return QByteArray();
    stream.next_out = reinterpret_cast<Bytef *>(data.data());
    stream.avail_out = uInt(data.size());
    quint32 restart = 0;
    for (int band = 0; band < 2; ++band) {
        stream.next_in = reinterpret_cast<Bytef *>(rows[band].data());
        stream.avail_in = uInt(rows[band].size());
        // Z_FULL_FLUSH ends the first band on a byte boundary and clears the compressor's history.
        // The second band can therefore be inflated from restart without the first, and total_out
        // at that point is exactly that offset.
        deflate(&stream, band == 0 ? Z_FULL_FLUSH : Z_FINISH);
        if (band == 0)
            restart = quint32(stream.total_out);
    }
    data.resize(int(stream.total_out));
    deflateEnd(&stream);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian(quint32(image.width()), reinterpret_cast<uchar *>(header.data()));
    qToBigEndian(quint32(image.height()), reinterpret_cast<uchar *>(header.data() + 4));
    // Bit depth 8 and colour type 2, which is truecolour RGB in PNG. Compression, filter and
    // interlace stay 0.
    header[8] = 8;
    header[9] = 2;
    appendChunk(png, "IHDR", header);
    // pfRS carries the value 2, then the offset where the second band starts in the compressed
    // stream. Its lowercase first letter marks it as ancillary in PNG, so a reader that does not
    // know it may skip it.
    QByteArray points(8, '\0');
    qToBigEndian(quint32(2), reinterpret_cast<uchar *>(points.data()));
    qToBigEndian(restart, reinterpret_cast<uchar *>(points.data() + 4));
    appendChunk(png, "pfRS", points);
    // Splitting the stream at restart makes each band begin its own IDAT chunk.
    appendChunk(png, "IDAT", data.left(int(restart)));
    appendChunk(png, "IDAT", data.mid(int(restart)));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

bool writePictures(const QDir &p_Folder)
{
    if (!writeFile(p_Folder.filePath(QStringLiteral("banded.png")), bandedPicture()))
        return false;
    // The pictures a project holds are the PNGs the items keep: every pixel format that reaches
    // the writer, and one picture in another format, which a project never holds.
    const struct
    {
        const char *m_Name;
        QImage::Format m_Format;
        const char *m_Encoding;
    } pictures[] = {
        { "argb.png", QImage::Format_ARGB32, "PNG" },
        { "rgb.png", QImage::Format_RGB32, "PNG" },
        { "grey.png", QImage::Format_Grayscale8, "PNG" },
        { "indexed.png", QImage::Format_Indexed8, "PNG" },
        { "mono.png", QImage::Format_Mono, "PNG" },
        { "rgb.bmp", QImage::Format_RGB32, "BMP" },
    };
    // Each picture is 6x4. An empty encoding or a failed write stops the loop with false.
    for (const auto &entry : pictures) {
        const QByteArray bytes = encoded(picture(entry.m_Format, { 6, 4 }), entry.m_Encoding);
        if (bytes.isEmpty() || !writeFile(p_Folder.filePath(QLatin1String(entry.m_Name)), bytes))
            return false;
    }
    return true;
}

// What fuzz_paste reads: a byte that chooses the type, then the data. Our own items as the editor
// copies them (from every project seed), a picture, and plain text.
bool writePastes(const QDir &p_Folder)
{
    for (const Seed &seed : projectSeeds()) {
        BrochureScene scene;
        addPapers(scene);
        seed.m_Build(scene);
        for (const bool inside : { true, false }) {
            // The side's item list is copied, and a side with no items gives no file.
            const QList<QGraphicsItem *> items
                = inside ? scene.m_InsideItems : scene.m_OutsideItems;
            if (items.isEmpty())
                continue;
            // Names take the form items-<seed>-inside or items-<seed>-outside, with no extension.
            const QString name = QLatin1String("items-") + QLatin1String(seed.m_Name)
                + (inside ? QLatin1String("-inside") : QLatin1String("-outside"));
            // Type byte 0 is followed by the XML that itemsToXmlUtf8 gives for that side's items.
            if (!writeFile(p_Folder.filePath(name),
                           QByteArray(1, '\0') + scene.itemsToXmlUtf8(items)))
                return false;
        }
    }
    // Body text at and beyond the bounds of what a text may lay out, as copied items: the
    // paragraphs' spacing, the largest letters at the largest line height, a word wider than its
    // frame.
    const auto items = [](const QString &p_Text) {
        // Wraps the TEXT elements in a document with only an inside, behind type byte 0.
        return QByteArray(1, '\0')
            + QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>\n<INSIDE ORIENTATION=\"2\" "
                             "COLOR=\"#ffffff\">\n%1</INSIDE>\n</BROCHURE>\n")
                  .arg(p_Text)
                  .toUtf8();
    };
    // The value a, line break, b, line break, c has 5 characters and three lines, against two
    // TEXT_PARAGRAPH entries. The run from 0 with length 5 covers the whole value.
    const QString spaced = QStringLiteral(
        "<TEXT VALUE=\"a&#10;b&#10;c\" X_POS=\"0\" Y_POS=\"0\" OPACITY=\"1\" VISIBLE=\"1\" "
        "FRAME_WIDTH=\"300\"><TEXT_PARAGRAPH SPACE_AFTER=\"10000\" LINE_HEIGHT=\"1000\"/>"
        "<TEXT_PARAGRAPH SPACE_AFTER=\"10000\" ALIGN=\"justify\"/><TEXT_RUN START=\"0\" "
        "LENGTH=\"5\" SIZE=\"4000\" FAMILY=\"Carlito\" WEIGHT=\"75\"/></TEXT>\n");
    // 12000 letters w in a frame 20 wide. The run's length of 9000 ends before the text does.
    const QString word
        = QStringLiteral(
              "<TEXT VALUE=\"%1\" X_POS=\"0\" Y_POS=\"0\" OPACITY=\"1\" VISIBLE=\"1\" "
              "FRAME_WIDTH=\"20\"><TEXT_RUN START=\"0\" LENGTH=\"9000\" SIZE=\"200\"/></TEXT>\n")
              .arg(QString(12000, QLatin1Char('w')));
    if (!writeFile(p_Folder.filePath(QStringLiteral("items-body-text-spaced")), items(spaced))
        || !writeFile(p_Folder.filePath(QStringLiteral("items-body-text-long-word")), items(word)))
        return false;
    // Type bytes 1, 2 and 3 mark a PNG, a JPEG and UTF-8 text.
    return writeFile(p_Folder.filePath(QStringLiteral("picture.png")),
                     QByteArray(1, '\1') + encoded(picture(QImage::Format_ARGB32, { 6, 4 }), "PNG"))
        && writeFile(p_Folder.filePath(QStringLiteral("picture.jpeg")),
                     QByteArray(1, '\2') + encoded(picture(QImage::Format_RGB32, { 6, 4 }), "JPEG"))
        && writeFile(p_Folder.filePath(QStringLiteral("text")),
                     QByteArray(1, '\3') + QStringLiteral("Über uns\nzweite Zeile").toUtf8());
}

// What fuzz_svgpicture reads: SVGs that name the private picture beside them in every way an
// SVG can name a file, and one that holds its picture itself.
bool writeSvgPictures(const QDir &p_Folder)
{
    // Each SVG first paints an 8x8 green square. Any magenta from secret.png drawn over it would
    // show in the fuzzer's pixel check.
    const QByteArray head = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8\" height=\"8\">"
                            "<rect width=\"8\" height=\"8\" fill=\"#00ff00\"/>";
    // The href is relative. fuzz_svgpicture writes its input as pic.svg beside secret.png, so the
    // path resolves there when the SVG is read from its file.
    const QByteArray inner
        = head + "<image xlink:href=\"secret.png\" width=\"8\" height=\"8\"/></svg>";
    // use.svg names a local fragment and a fragment inside secret.png. style.svg names it as a
    // stylesheet, data.svg nests inner as base64 data, and own.svg embeds a PNG of its own.
    const struct
    {
        const char *m_Name;
        QByteArray m_Svg;
    } svgs[] = {
        { "relative.svg", inner },
        { "use.svg",
          head
              + "<defs><rect id=\"r\" width=\"4\" height=\"4\"/></defs>"
                "<use xlink:href=\"#r\"/><use xlink:href=\"secret.png#r\"/></svg>" },
        { "style.svg", "<?xml-stylesheet type=\"text/css\" href=\"secret.png\"?>" + inner },
        { "data.svg",
          head + "<image xlink:href=\"data:image/svg+xml;base64," + inner.toBase64()
              + "\" width=\"8\" height=\"8\"/></svg>" },
        { "own.svg",
          head + "<image xlink:href=\"data:image/png;base64,"
              + encoded(picture(QImage::Format_RGB32, { 6, 4 }), "PNG").toBase64()
              + "\" width=\"8\" height=\"8\"/></svg>" },
    };
    for (const auto &entry : svgs)
        if (!writeFile(p_Folder.filePath(QLatin1String(entry.m_Name)), entry.m_Svg))
            return false;
    return true;
}

} // namespace

int main(int p_Argc, char **p_Argv)
{
    // The platform must be set before QApplication is constructed. The painting and pixmaps below
    // need that application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(p_Argc, p_Argv);
    // argc is checked after QApplication, which removes the options it recognises from argc and
    // argv.
    if (p_Argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const QDir top(QString::fromLocal8Bit(p_Argv[1]));
    // mkpath also succeeds for folders that already exist, so a second run writes over the files
    // in the same folders.
    for (const char *area : { "project", "catalogue", "picture", "paste", "svgpicture" }) {
        if (!top.mkpath(QLatin1String(area))) {
            std::fprintf(stderr, "fuzz_seeds: cannot make %s\n", area);
            return 1;
        }
    }
    // The writers run in order, and && stops at the first that fails. The exit code is then 1, as
    // it is when a folder cannot be made, while 2 means wrong usage.
    const bool written = writeProjects(QDir(top.filePath(QStringLiteral("project"))))
        && writeCatalogues(QDir(top.filePath(QStringLiteral("catalogue"))))
        && writePictures(QDir(top.filePath(QStringLiteral("picture"))))
        && writePastes(QDir(top.filePath(QStringLiteral("paste"))))
        && writeSvgPictures(QDir(top.filePath(QStringLiteral("svgpicture"))));
    return written ? 0 : 1;
}
