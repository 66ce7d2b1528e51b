// An SVG read as a picture never reads another file, whichever way it comes in: a project's FILE
// reference, a project's embedded bytes, a pasted file, pasted bytes, a file added as a picture.

#include "brochurescene.h"
#include "documentpictures.h"
#include "exporter.h"
#include "hostilesvg.h"
#include "itemclipboard.h"
#include "pixmapitem.h"
#include "projectfile.h"
#include "svgpicture.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <zlib.h>

namespace {

// The ways an SVG can reach a document, one for each case in svgNeverReadsAnotherFile. Data rows
// carry the way as an int, which is cast back for the switch and for the PastedPngBytes
// comparison.
enum Way { FileReference, EmbeddedBytes, PastedFile, PastedSvgBytes, PastedPngBytes, AddedFile };

// Wraps the bytes as a gzip stream, the form a .svgz file holds; in zlib, window bits of 16 +
// MAX_WBITS select the gzip header and trailer. The output buffer is sized from deflateBound plus
// slack, so a single deflate call with Z_FINISH can end the stream, and total_out then gives its
// final length.
QByteArray gzipped(const QByteArray &p_Bytes)
{
    z_stream stream {};
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(p_Bytes.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(p_Bytes.constData()));
    stream.avail_in = uInt(p_Bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Returns the first PixmapItem found among the inside items, then the outside items, or nullptr
// when there is none. svgNeverReadsAnotherFile takes nullptr to mean the SVG never became a
// picture.
PixmapItem *onlyPicture(BrochureScene &p_Scene)
{
    const QList<QGraphicsItem *> items = p_Scene.m_InsideItems + p_Scene.m_OutsideItems;
    for (QGraphicsItem *item : items)
        if (auto *picture = dynamic_cast<PixmapItem *>(item))
            return picture;
    return nullptr;
}

} // namespace

class tst_OutsideReferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void svgNeverReadsAnotherFile_data();
    void svgNeverReadsAnotherFile();
    void exportsNeverShowTheReferencedFile();
    void referencesWithinTheSvgAndPicturesInDataStay();
    void pastedFileBeyondTheBoundIsRefusedWithItsReason();
    void addedPicturesStayWithinTheDocumentsBound();

private:
    // Holds the secret file and the project and export folders. It lives as long as the test
    // object, so what initTestCase writes stays there for every later test.
    QTemporaryDir m_Folder;
    // Path of the file the hostile SVGs name, as returned by hostilesvg::writeSecret. The
    // absolute, file URL and style sheet references in the data rows are built from it.
    QString m_Secret;
};

void tst_OutsideReferences::initTestCase()
{
    QVERIFY(m_Folder.isValid());
    m_Secret = hostilesvg::writeSecret(m_Folder.path());
    // project/ serves svgNeverReadsAnotherFile as the folder of the SVG and of its project, and as
    // the working folder during each case.
    QDir(m_Folder.path()).mkpath(QStringLiteral("project"));
    // Qt's own reader does follow these references: the test would prove nothing otherwise.
    const QString probe = m_Folder.filePath(QStringLiteral("project/probe.svg"));
    QVERIFY(hostilesvg::writeFile(probe, hostilesvg::svgNaming(m_Secret)));
    QVERIFY(hostilesvg::secretPixels(QImage(probe)) > 0);
}

void tst_OutsideReferences::svgNeverReadsAnotherFile_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<bool>("compressed");
    // The six ways times the seven reference forms below give 42 rows, each named "<way>, <form>".
    const struct
    {
        const char *m_Name;
        Way m_Way;
    } ways[] = { { "project FILE", FileReference },      { "project data", EmbeddedBytes },
                 { "pasted file", PastedFile },          { "pasted svg bytes", PastedSvgBytes },
                 { "pasted png bytes", PastedPngBytes }, { "added file", AddedFile } };
    const QString absolute = m_Secret;
    // A relative reference that climbs out of project/. Because the test also makes project/ the
    // working folder, it resolves the same way against either folder.
    const QString relative = QStringLiteral("../secret/private.png");
    const QString url = QUrl::fromLocalFile(m_Secret).toString();
    for (const auto &way : ways) {
        const QByteArray name(way.m_Name);
        QTest::newRow((name + ", relative").constData())
            << int(way.m_Way) << hostilesvg::svgNaming(relative) << false;
        QTest::newRow((name + ", absolute").constData())
            << int(way.m_Way) << hostilesvg::svgNaming(absolute) << false;
        QTest::newRow((name + ", file url").constData())
            << int(way.m_Way) << hostilesvg::svgNaming(url) << false;
        // The row calls "q" another prefix: the same absolute reference, written with a prefix
        // other than the default one.
        QTest::newRow((name + ", other prefix").constData())
            << int(way.m_Way) << hostilesvg::svgNaming(absolute, "q") << false;
        QTest::newRow((name + ", svg in data").constData())
            << int(way.m_Way) << hostilesvg::svgInData(absolute) << false;
        // The row holds the plain SVG; the test gzips it and names the file .svgz, so the
        // reference must stay unread after decompression too.
        QTest::newRow((name + ", compressed").constData())
            << int(way.m_Way) << hostilesvg::svgNaming(absolute) << true;
        // An xml-stylesheet processing instruction naming the secret, placed before an SVG that
        // names it as well.
        QTest::newRow((name + ", style sheet").constData())
            << int(way.m_Way)
            << QByteArray("<?xml-stylesheet type=\"text/css\" href=\"" + m_Secret.toUtf8() + "\"?>")
                + hostilesvg::svgNaming(absolute)
            << false;
    }
}

void tst_OutsideReferences::svgNeverReadsAnotherFile()
{
    QFETCH(int, way);
    QFETCH(QByteArray, svg);
    QFETCH(bool, compressed);
    if (compressed)
        svg = gzipped(svg);
    const QString folder = m_Folder.filePath(QStringLiteral("project"));
    const QString svgPath = QDir(folder).filePath(compressed ? QStringLiteral("pic.svgz")
                                                             : QStringLiteral("pic.svg"));
    QVERIFY(hostilesvg::writeFile(svgPath, svg));
    // Relative references would otherwise be taken from the working folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);

    BrochureScene scene;
    QString error;
    const QString project = QDir(folder).filePath(QStringLiteral("p.brc"));
    QList<QGraphicsItem *> added;
    QMimeData data;
    switch (way) {
    // The project names the SVG by file name only, so the reader has to resolve it beside p.brc.
    case FileReference:
        QVERIFY(writeProjectFile(project,
                                 QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE><INSIDE>"
                                                "<IMAGE FILE=\"%1\" VISIBLE=\"1\"/></INSIDE>"
                                                "</BROCHURE>\n")
                                     .arg(QFileInfo(svgPath).fileName()),
                                 &error));
        QVERIFY2(loadProject(scene, project, &error), qPrintable(error));
        break;
    // The bytes go base64 into the IMAGE element's CDATA under FILE="from_pixmap", the form of a
    // picture the project carries itself.
    case EmbeddedBytes:
        QVERIFY(writeProjectFile(project,
                                 QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE><INSIDE>"
                                                "<IMAGE FILE=\"from_pixmap\" VISIBLE=\"1\">"
                                                "<![CDATA[%1]]></IMAGE></INSIDE></BROCHURE>\n")
                                     .arg(QString::fromLatin1(svg.toBase64())),
                                 &error));
        QVERIFY2(loadProject(scene, project, &error), qPrintable(error));
        break;
    // The clipboard offers only a file URL, so pasteMimeData has to open the file itself.
    case PastedFile:
        data.setUrls({ QUrl::fromLocalFile(svgPath) });
        pasteMimeData(scene, data, &added, &error);
        break;
    case PastedSvgBytes:
        data.setData(QStringLiteral("image/svg+xml"), svg);
        pasteMimeData(scene, data, &added, &error);
        break;
    // The SVG bytes are offered under the PNG type. They are no PNG, so this paste may add no
    // picture at all.
    case PastedPngBytes:
        data.setData(QStringLiteral("image/png"), svg);
        pasteMimeData(scene, data, &added, &error);
        break;
    // addImage with a path: the route a file added as a picture takes.
    case AddedFile:
        scene.addImage(svgPath);
        break;
    }
    // The working folder is restored before any check, so a failed comparison below leaves later
    // tests in the folder they started in.
    QDir::setCurrent(previous);

    PixmapItem *picture = onlyPicture(scene);
    if (way == EmbeddedBytes) {
        // A project holds PNG pictures: other bytes are no picture, and are not read as one.
        QVERIFY(picture);
        QCOMPARE(hostilesvg::secretPixels(picture->originalPixmap().toImage()), 0);
    } else if (picture) {
        const QImage shown = picture->originalPixmap().toImage();
        QCOMPARE(hostilesvg::secretPixels(shown), 0);
        // Saved, the picture travels with the file: what is kept must not hold it either.
        QImage kept;
        kept.loadFromData(picture->sourcePng());
        QCOMPARE(hostilesvg::secretPixels(kept), 0);
        // The SVG itself is still a picture, drawn without what it named.
        QVERIFY(hostilesvg::ownPixels(shown) > 0);
    } else {
        // Bytes offered as PNG need not be taken as an SVG at all.
        QCOMPARE(way, int(PastedPngBytes));
    }
}

// Exports the inside side of a project whose image names an SVG that names the secret, then reads
// the written PNG. It must show none of the secret's pixels but some of the SVG's own, so the
// picture was drawn, and drawn without its reference.
void tst_OutsideReferences::exportsNeverShowTheReferencedFile()
{
    const QString folder = m_Folder.filePath(QStringLiteral("export"));
    QDir().mkpath(folder);
    const QString svgPath = QDir(folder).filePath(QStringLiteral("pic.svg"));
    QVERIFY(hostilesvg::writeFile(svgPath, hostilesvg::svgNaming(m_Secret)));
    const QString project = QDir(folder).filePath(QStringLiteral("p.brc"));
    QString error;
    // A4 paper, and the image at 100,100 sized 400 by 400, so it falls on the exported page.
    QVERIFY(writeProjectFile(project,
                             QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>"
                                            "<PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/>"
                                            "<INSIDE><IMAGE FILE=\"pic.svg\" X_POS=\"100\" "
                                            "Y_POS=\"100\" WIDTH=\"400\" HEIGHT=\"400\" "
                                            "OPACITY=\"1\" VISIBLE=\"1\"/></INSIDE></BROCHURE>\n"),
                             &error));
    BrochureScene scene;
    QVERIFY2(loadProject(scene, project, &error), qPrintable(error));
    // The image lies in INSIDE, so the inside side must be current for the export to draw it.
    scene.switchSide(Inside);
    const QString png = QDir(folder).filePath(QStringLiteral("x.png"));
    QVERIFY2(exportFile(scene, png, &error), qPrintable(error));
    // The export is read back from disk, so the checks cover the written file rather than a
    // rendering in memory.
    const QImage page(png);
    QVERIFY(!page.isNull());
    QCOMPARE(hostilesvg::secretPixels(page), 0);
    QVERIFY(hostilesvg::ownPixels(page) > 0);
}

void tst_OutsideReferences::referencesWithinTheSvgAndPicturesInDataStay()
{
    // A gradient used by name and a picture held in the SVG are the SVG's own: drawn as before.
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(QColor(0, 0, 255));
    // A 4 by 4 blue PNG, embedded as a data: URL; the SVG scales it to 10 by 10 in its right half.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    // 20 by 10 pixels: the left half is a <use> of the green rect #r, the right half the embedded
    // blue picture.
    const QByteArray svg
        = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
          "width=\"20\" height=\"10\"><defs><rect id=\"r\" width=\"10\" height=\"10\" "
          "fill=\"#00ff00\"/></defs><use xlink:href=\"#r\"/>"
          "<image x=\"10\" width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64,"
        + png.toBase64() + "\"/></svg>";
    const QImage image = SvgPicture(svg).render();
    QCOMPARE(image.size(), QSize(20, 10));
    // (5,5) lies in the green left half, (15,5) in the blue right half.
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(0, 255, 0));
    QCOMPARE(QColor(image.pixel(15, 5)), QColor(0, 0, 255));
    // Qt's own reader draws the same.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
             QImage::fromData(svg).convertToFormat(QImage::Format_ARGB32));
}

void tst_OutsideReferences::pastedFileBeyondTheBoundIsRefusedWithItsReason()
{
    // An SVG says its size in a few bytes: one beyond the bound is refused before it is drawn.
    const QString path = m_Folder.filePath(QStringLiteral("huge.svg"));
    // 65000 by 65000 is 4,225,000,000 pixels, far past the 134 megapixels the message names, yet
    // the file is a few dozen bytes.
    QVERIFY(hostilesvg::writeFile(path,
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"65000\" "
                                  "height=\"65000\"><rect width=\"9\" height=\"9\"/></svg>"));
    BrochureScene scene;
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    QList<QGraphicsItem *> added;
    QString error;
    // The paste fails, adds no item, and states both the picture's size and the bound in its
    // reason.
    QVERIFY(!pasteMimeData(scene, data, &added, &error));
    QVERIFY(added.isEmpty());
    QCOMPARE(error,
             QStringLiteral("the picture is 65000 x 65000 pixels; a brochure holds pictures of up "
                            "to 134 megapixels"));
    // Added through the scene it is no picture either.
    QVERIFY(scene.addImage(path)->originalPixmap().isNull());
}

// documentPicturePixels counts the pixels the document's pictures take; fitsDocumentPictures tells
// whether one more picture of a given size still fits under the bound together with them.
void tst_OutsideReferences::addedPicturesStayWithinTheDocumentsBound()
{
    // What the reader would still take of the document's pictures is what may be added.
    BrochureScene scene;
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::red);
    scene.addImage(QPixmap::fromImage(small));
    QCOMPARE(documentPicturePixels(scene), qint64(100));
    // With 100 pixels already held, a further 32768 x 32767 = 1,073,709,056 still fits but 32768 x
    // 32768 = 1,073,741,824 does not, so the bound lies between those totals plus 100.
    QVERIFY(fitsDocumentPictures(scene, QSize(32768, 32767)));
    QVERIFY(!fitsDocumentPictures(scene, QSize(32768, 32768)));
    // A picture shown at another size than its own counts both.
    scene.imageItems().first()->scaleToWidth(21);
    // After scaling to width 21 the count is 500: the picture's own 100 pixels plus 400 for its
    // shown size.
    QCOMPARE(documentPicturePixels(scene), qint64(100 + 400));
}

QTEST_MAIN(tst_OutsideReferences)
#include "tst_outsidereferences.moc"
