// The bad-input corpus: every file in corpus/ is handed to the reader that would meet it, and the
// outcome must be the one corpus/expectations.tsv gives: refused with a reason (and the document
// left as it was), or read as a given document or catalogue. Inputs that cannot be checked in (a
// device, a pipe, a folder) are made here at run time.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "itemclipboard.h"
#include "paper.h"
#include "papercatalogue.h"
#include "pixmapitem.h"
#include "projectfile.h"
#include "shapeitem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QMimeData>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace {

const QString CorpusFolder = QStringLiteral(PLEXAFOLD_CORPUS);

QString number(double p_Value)
{
    return QString::number(p_Value, 'g', 6);
}

QString colorText(const QColor &p_Color)
{
    return p_Color.isValid() ? p_Color.name() : QStringLiteral("invalid");
}

QString itemText(QGraphicsItem *p_Item)
{
    const QString place
        = QStringLiteral("at %1,%2 opacity %3 %4")
              .arg(number(p_Item->x()), number(p_Item->y()), number(p_Item->opacity()));
    if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item))
        return QStringLiteral("text \"%1\" ")
                   .arg(text->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\\n")))
            + place.arg(text->isItemVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (auto *image = dynamic_cast<PixmapItem *>(p_Item)) {
        const QSize source = image->originalPixmap().size();
        const QSize shown = image->pixmap().size();
        const QString picture = image->originalPixmap().isNull()
            ? QStringLiteral("image null")
            : QStringLiteral("image %1x%2").arg(source.width()).arg(source.height());
        const QRect crop = image->cropRect();
        const QString cropped = image->isCropped() ? QStringLiteral("cropped to %1,%2 %3x%4 ")
                                                         .arg(crop.x())
                                                         .arg(crop.y())
                                                         .arg(crop.width())
                                                         .arg(crop.height())
                                                   : QString();
        return picture + QStringLiteral(" as %1x%2 ").arg(shown.width()).arg(shown.height())
            + cropped
            + place.arg(image->isItemVisible() ? QStringLiteral("shown")
                                               : QStringLiteral("hidden"));
    }
    if (auto *shape = dynamic_cast<ShapeItem *>(p_Item)) {
        const auto colour = [](const QColor &p_Colour) {
            return p_Colour.alpha() == 0 ? QStringLiteral("none") : p_Colour.name();
        };
        return QStringLiteral("%1 %2x%3 fill %4 stroke %5 width %6 %7 radius %8%9 ")
                   .arg(ShapeItem::kindName(shape->kind()), number(shape->size().width()),
                        number(shape->size().height()), colour(shape->fillColor()),
                        colour(shape->strokeColor()), number(shape->strokeWidth()),
                        ShapeStyle::dashName(shape->dash()), number(shape->cornerRadius()),
                        shape->isRising() ? QStringLiteral(" rising") : QString())
            + place.arg(shape->isItemVisible() ? QStringLiteral("shown")
                                               : QStringLiteral("hidden"));
    }
    return QStringLiteral("unknown item");
}

QString sideText(BrochureScene &p_Scene, SideType p_Side)
{
    QStringList items;
    const QList<QGraphicsItem *> &list
        = p_Side == Inside ? p_Scene.m_InsideItems : p_Scene.m_OutsideItems;
    for (QGraphicsItem *item : list)
        items << itemText(item);
    return QStringLiteral("%1 %2 %3 [%4]")
        .arg(p_Side == Inside ? QStringLiteral("inside") : QStringLiteral("outside"),
             p_Scene.orientation(p_Side) == Qt::Vertical ? QStringLiteral("portrait")
                                                         : QStringLiteral("landscape"),
             colorText(p_Scene.sceneColor(p_Side)), items.join(QStringLiteral("; ")));
}

QString paperText(const QString &p_Name, const QSizeF &p_Size)
{
    return QStringLiteral("%1 %2x%3").arg(p_Name, number(p_Size.width()), number(p_Size.height()));
}

// One line that says what a reader made of a file, compared letter for letter with the table.
QString documentText(BrochureScene &p_Scene)
{
    const int id = p_Scene.currentPaper();
    const QString paper = id >= 0 && id < p_Scene.getPaperCount()
        ? paperText(p_Scene.getPaper(id)->m_Name, p_Scene.getPaper(id)->m_Size)
        : QStringLiteral("no paper");
    return QStringLiteral("%1 | %2 | %3")
        .arg(paper, sideText(p_Scene, Inside), sideText(p_Scene, Outside));
}

QString catalogueText(const PaperCatalogue &p_Catalogue)
{
    QStringList papers;
    for (const CataloguePaper &paper : p_Catalogue.m_Papers)
        papers << paperText(paper.m_Name, paper.m_Size);
    return papers.isEmpty() ? QStringLiteral("no papers") : papers.join(QStringLiteral(", "));
}

QByteArray readBytes(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &p_Path, const QByteArray &p_Bytes)
{
    QFile file(p_Path);
    return file.open(QIODevice::WriteOnly) && file.write(p_Bytes) == p_Bytes.size();
}

// What the editor does with a document it has read: show it in a view, at the zoom it opens with
// and zoomed in, scroll bars included.
void showInView(BrochureScene &p_Scene)
{
    QGraphicsView view(&p_Scene);
    view.resize(320, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The pending layout and paint events lay out and draw the scroll bars for the sheet's size.
    QCoreApplication::processEvents();
    QVERIFY(!view.grab().isNull());
    view.scale(8, 8);
    QCoreApplication::processEvents();
    QVERIFY(!view.grab().isNull());
}

// The document a user has open when the bad file arrives; a refused file must leave it as it is.
void prepareOpenDocument(BrochureScene &p_Scene)
{
    addCataloguePapers(p_Scene, readPaperCatalogue(QStringLiteral(":/settings.xml")));
    p_Scene.selectPaperSize(4);
    p_Scene.addText(QStringLiteral("unsaved work"));
    p_Scene.m_FileName = QStringLiteral("current.brc");
}

// A project that holds the given picture bytes in one IMAGE element, as the writer stores them.
QString projectWithPicture(const QByteArray &p_Picture)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>\n"
                          "    <PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/>\n"
                          "    <INSIDE ORIENTATION=\"2\" COLOR=\"#ffffff\">\n"
                          "        <IMAGE FILE=\"from_pixmap\" X_POS=\"0\" Y_POS=\"0\" "
                          "OPACITY=\"1\" LOCKEDSCALE=\"1\" VISIBLE=\"1\"><![CDATA[%1]]></IMAGE>\n"
                          "    </INSIDE>\n"
                          "    <OUTSIDE ORIENTATION=\"2\" COLOR=\"#ffffff\"/>\n</BROCHURE>\n")
        .arg(QString::fromLatin1(p_Picture.toBase64()));
}

// A project whose inside holds the pictures, each IMAGE with its attributes.
QString projectWithPictures(const QVector<QPair<QByteArray, QString>> &p_Pictures)
{
    QString images;
    for (const auto &picture : p_Pictures)
        images += QStringLiteral("<IMAGE FILE=\"from_pixmap\" OPACITY=\"1\" VISIBLE=\"1\" %1>"
                                 "<![CDATA[%2]]></IMAGE>\n")
                      .arg(picture.second, QString::fromLatin1(picture.first.toBase64()));
    return QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>\n<INSIDE ORIENTATION=\"2\" "
                          "COLOR=\"#ffffff\">\n%1</INSIDE>\n</BROCHURE>\n")
        .arg(images);
}

// A project whose one picture is named by file, as files of older versions did.
QString projectNamingPicture(const QString &p_File)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>\n"
                          "    <INSIDE ORIENTATION=\"2\" COLOR=\"#ffffff\">\n"
                          "        <IMAGE FILE=\"%1\" WIDTH=\"40\" HEIGHT=\"30\" OPACITY=\"1\" "
                          "LOCKEDSCALE=\"0\" VISIBLE=\"1\"/>\n"
                          "    </INSIDE>\n</BROCHURE>\n")
        .arg(p_File.toHtmlEscaped());
}

struct Expectation
{
    QString m_File;
    QString m_Reader;
    QString m_Outcome;
    QString m_Result;
    QString m_Reason;
};

QVector<Expectation> expectations(QString *p_Error)
{
    QVector<Expectation> rows;
    QFile file(CorpusFolder + QStringLiteral("/expectations.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *p_Error = file.errorString();
        return rows;
    }
    int line = 0;
    while (!file.atEnd()) {
        ++line;
        const QString text = QString::fromUtf8(file.readLine()).chopped(1);
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = text.split(QLatin1Char('\t'));
        if (fields.size() != 5) {
            *p_Error = QStringLiteral("line %1 has %2 fields, not 5").arg(line).arg(fields.size());
            return {};
        }
        const auto field = [&](int p_Index) {
            return fields.at(p_Index) == QLatin1String("-") ? QString() : fields.at(p_Index);
        };
        rows.append({ field(0), field(1), field(2), field(3), field(4) });
    }
    return rows;
}

// Puts a file that cannot be read like a document where p_Path names: "folder", "pipe" (without a
// writer: opened for reading, it blocks for ever) or "link" (to an endless device); "device" is
// the endless device itself. The path to hand to the reader, empty when it could not be made.
QString placeSpecialFile(const QString &p_Kind, const QString &p_Path)
{
    bool made = false;
    if (p_Kind == QLatin1String("folder")) {
        made = QDir().mkdir(p_Path);
    } else if (p_Kind == QLatin1String("device")) {
        return QStringLiteral("/dev/zero");
    } else if (p_Kind == QLatin1String("link")) {
        made = QFile::link(QStringLiteral("/dev/zero"), p_Path);
    } else if (p_Kind == QLatin1String("pipe")) {
#ifdef Q_OS_UNIX
        made = mkfifo(QFile::encodeName(p_Path).constData(), 0600) == 0;
#endif
    }
    return made ? p_Path : QString();
}

} // namespace

class tst_BadInputs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void corpus_data();
    void corpus();
    void everyCorpusFileIsListed();
    void specialProjectFiles_data();
    void specialProjectFiles();
    void pictureNamedByFile_data();
    void pictureNamedByFile();
    void specialCatalogueFiles_data();
    void specialCatalogueFiles();
    void picturesTogetherAreBounded_data();
    void picturesTogetherAreBounded();

private:
    // Opens the project and checks the outcome; a refusal must leave the open document untouched.
    void checkProjectOutcome(const QString &p_Path, const QString &p_Outcome,
                             const QString &p_Result, const QString &p_Reason);
    void checkCatalogueOutcome(const QString &p_Path, const QString &p_Outcome,
                               const QString &p_Result, const QString &p_Reason);
    // Offers the bytes as clipboard data of the type to the open document, as Paste does.
    void checkPasteOutcome(const QByteArray &p_Bytes, const QString &p_Type,
                           const QString &p_Outcome, const QString &p_Result,
                           const QString &p_Reason);

    QTemporaryDir m_Folder;
};

void tst_BadInputs::initTestCase()
{
    QVERIFY(m_Folder.isValid());
}

void tst_BadInputs::checkProjectOutcome(const QString &p_Path, const QString &p_Outcome,
                                        const QString &p_Result, const QString &p_Reason)
{
    BrochureScene scene;
    prepareOpenDocument(scene);
    const QString before = documentText(scene);
    QString error;
    const bool loaded = loadProject(scene, p_Path, &error);
    if (p_Outcome == QLatin1String("refused")) {
        QVERIFY2(!loaded, qPrintable(QStringLiteral("read as: ") + documentText(scene)));
        QVERIFY2(error.contains(p_Reason), qPrintable(error));
        QCOMPARE(documentText(scene), before);
        QCOMPARE(scene.m_FileName, QStringLiteral("current.brc"));
        QVERIFY(scene.m_Modified);
    } else {
        QCOMPARE(p_Outcome, QStringLiteral("read"));
        QVERIFY2(loaded, qPrintable(error));
        QCOMPARE(documentText(scene), p_Result);
        QVERIFY(!scene.m_Modified);
        QCOMPARE(scene.m_FileName, p_Path);
        showInView(scene);
    }
}

void tst_BadInputs::checkCatalogueOutcome(const QString &p_Path, const QString &p_Outcome,
                                          const QString &p_Result, const QString &p_Reason)
{
    const PaperCatalogue catalogue = readPaperCatalogue(p_Path);
    if (p_Outcome == QLatin1String("refused")) {
        QVERIFY2(!catalogue.m_Read, qPrintable(catalogueText(catalogue)));
        QVERIFY(catalogue.m_Papers.isEmpty());
    } else {
        QVERIFY2(catalogue.m_Read, qPrintable(catalogue.m_Error));
        QCOMPARE(catalogueText(catalogue), p_Result);
        // "partial": the papers before an XML error, and no "Custom..." after them.
        QCOMPARE(catalogue.m_Complete, p_Outcome == QLatin1String("read"));
        // Each paper is offered, and the sheet takes the size of the one chosen.
        BrochureScene scene;
        addCataloguePapers(scene, catalogue);
        for (int i = 0; i < scene.getPaperCount(); ++i) {
            scene.selectPaperSize(i);
            showInView(scene);
        }
    }
    QVERIFY2(catalogue.m_Error.contains(p_Reason), qPrintable(catalogue.m_Error));
}

void tst_BadInputs::corpus_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("reason");
    QString error;
    const QVector<Expectation> rows = expectations(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const Expectation &row : rows)
        QTest::newRow(qPrintable(row.m_File))
            << row.m_File << row.m_Reader << row.m_Outcome << row.m_Result << row.m_Reason;
}

void tst_BadInputs::corpus()
{
    QFETCH(QString, file);
    QFETCH(QString, reader);
    QFETCH(QString, outcome);
    QFETCH(QString, result);
    QFETCH(QString, reason);

    const QString path = QDir(CorpusFolder).filePath(file);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    const QString project = m_Folder.filePath(QFileInfo(file).completeBaseName() + ".brc");
    if (reader == QLatin1String("project")) {
        checkProjectOutcome(path, outcome, result, reason);
    } else if (reader == QLatin1String("project-text")) {
        // The file is the XML text of a project: compressed as the writer does, bytes unchanged,
        // so the checked-in file stays readable and its odd encodings reach the reader as they
        // are.
        QVERIFY(writeBytes(project, qCompress(readBytes(path), 9)));
        checkProjectOutcome(project, outcome, result, reason);
    } else if (reader == QLatin1String("picture")) {
        QVERIFY(writeBytes(project, projectBytes(projectWithPicture(readBytes(path)))));
        checkProjectOutcome(project, outcome, result, reason);
    } else if (reader.startsWith(QLatin1String("paste:"))) {
        checkPasteOutcome(readBytes(path), reader.mid(int(qstrlen("paste:"))), outcome, result,
                          reason);
    } else {
        QCOMPARE(reader, QStringLiteral("catalogue"));
        checkCatalogueOutcome(path, outcome, result, reason);
    }
}

void tst_BadInputs::checkPasteOutcome(const QByteArray &p_Bytes, const QString &p_Type,
                                      const QString &p_Outcome, const QString &p_Result,
                                      const QString &p_Reason)
{
    BrochureScene scene;
    prepareOpenDocument(scene);
    scene.setModyfied(false);
    const QString before = documentText(scene);
    QMimeData data;
    data.setData(p_Type, p_Bytes);
    QList<QGraphicsItem *> added;
    QString error;
    const bool pasted = pasteMimeData(scene, data, &added, &error);
    if (p_Outcome == QLatin1String("refused")) {
        QVERIFY2(!pasted, qPrintable(QStringLiteral("read as: ") + documentText(scene)));
        QVERIFY2(error.contains(p_Reason), qPrintable(error));
        QVERIFY(added.isEmpty());
        QCOMPARE(documentText(scene), before);
        QVERIFY(!scene.m_Modified);
    } else {
        QCOMPARE(p_Outcome, QStringLiteral("read"));
        QVERIFY2(pasted, qPrintable(error));
        QCOMPARE(documentText(scene), p_Result);
        QVERIFY(scene.m_Modified);
        showInView(scene);
    }
}

void tst_BadInputs::everyCorpusFileIsListed()
{
    QString error;
    QSet<QString> listed;
    for (const Expectation &row : expectations(&error))
        listed.insert(row.m_File);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList files = QDir(CorpusFolder).entryList(QDir::Files);
    for (const QString &file : files) {
        if (file != QLatin1String("expectations.tsv"))
            QVERIFY2(listed.contains(file), qPrintable(file + " has no expected outcome"));
    }
    QCOMPARE(listed.size(), files.size() - 1);
}

void tst_BadInputs::specialProjectFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder named like a project") << "folder"
                                                   << "folder";
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe without a writer") << "pipe"
                                             << "not a regular file";
    QTest::newRow("an endless device") << "device"
                                       << "not a regular file";
    QTest::newRow("a link to an endless device") << "link"
                                                 << "not a regular file";
#endif
}

void tst_BadInputs::specialProjectFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = placeSpecialFile(kind, folder.filePath(QStringLiteral("brochure.brc")));
    QVERIFY(!path.isEmpty());
    checkProjectOutcome(path, QStringLiteral("refused"), QString(), reason);
}

void tst_BadInputs::pictureNamedByFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("result");
    const QString empty = QStringLiteral("no paper | inside portrait #ffffff [image null as 0x0 at "
                                         "0,0 opacity 1 shown] | outside landscape #ffffff []");
    QTest::newRow("a picture beside the project")
        << "picture"
        << "no paper | inside portrait #ffffff [image 3x2 as 39x29 at 0,0 opacity 1 shown] | "
           "outside landscape #ffffff []";
    QTest::newRow("a folder") << "folder" << empty;
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe without a writer") << "pipe" << empty;
    QTest::newRow("an endless device") << "device" << empty;
    QTest::newRow("a link to an endless device") << "link" << empty;
#endif
}

void tst_BadInputs::pictureNamedByFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, result);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString picture = QStringLiteral("picture.png");
    const QString path = folder.filePath(picture);
    if (kind == QLatin1String("picture")) {
        QVERIFY(QFile::copy(CorpusFolder + QStringLiteral("/small.png"), path));
    } else {
        const QString placed = placeSpecialFile(kind, path);
        QVERIFY(!placed.isEmpty());
        if (placed != path)
            picture = placed; // the device itself, named by its absolute path
    }
    const QString project = folder.filePath(QStringLiteral("brochure.brc"));
    QVERIFY(writeBytes(project, projectBytes(projectNamingPicture(picture))));
    checkProjectOutcome(project, QStringLiteral("read"), result, QString());
}

void tst_BadInputs::specialCatalogueFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "settings.xml";
    QTest::newRow("a folder") << "folder"
                              << "folder";
    QTest::newRow("larger than any catalogue") << "sparse"
                                               << "larger";
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe without a writer") << "pipe"
                                             << "not a regular file";
    QTest::newRow("an endless device") << "device"
                                       << "not a regular file";
    QTest::newRow("a link to an endless device") << "link"
                                                 << "not a regular file";
#endif
}

void tst_BadInputs::specialCatalogueFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path = folder.filePath(QStringLiteral("settings.xml"));
    if (kind == QLatin1String("sparse")) {
        // Sparse: it costs no disk, and a reader that takes it whole fills the memory.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(4) * 1024 * 1024 * 1024));
    } else if (kind != QLatin1String("missing")) {
        path = placeSpecialFile(kind, path);
        QVERIFY(!path.isEmpty());
    }
    checkCatalogueOutcome(path, QStringLiteral("refused"), QString(), reason);
}

void tst_BadInputs::picturesTogetherAreBounded_data()
{
    // Each picture of 16384 x 8192 pixels (one picture's bound, 512 MiB as 32-bit pixels) declares
    // its size and is cut short after its first rows, so it costs its declared size against what
    // a document may hold without filling the memory of the test. Eight of them take all of it.
    QTest::addColumn<int>("hugePictures");
    QTest::addColumn<QString>("smallAttributes");
    QTest::addColumn<QString>("smallResult");
    QTest::addColumn<QString>("lastResult");
    // Pictures in a comment before the document: an opened file starts decoding what looks like
    // a picture while it is still being read, and these must take nothing from the real ones.
    QTest::addColumn<bool>("commentedPictures");
    const QString shown = QStringLiteral("image 3x2 as %1 at 0,0 opacity 1 shown");
    const QString locked = QStringLiteral("LOCKEDSCALE=\"1\"");
    QTest::newRow("pictures within the bound are read")
        << 7 << locked << shown.arg(QStringLiteral("3x2")) << shown.arg(QStringLiteral("3x2"))
        << false;
    QTest::newRow("a picture past the bound reads as null")
        << 8 << locked << QStringLiteral("image null as 0x0 at 0,0 opacity 1 shown")
        << QStringLiteral("image null as 0x0 at 0,0 opacity 1 shown") << false;
    QTest::newRow("a shown size past what is left is not applied")
        << 7 << QStringLiteral("LOCKEDSCALE=\"0\" WIDTH=\"16385\" HEIGHT=\"8193\"")
        << shown.arg(QStringLiteral("3x2")) << shown.arg(QStringLiteral("3x2")) << false;
    QTest::newRow("a shown size within what is left is applied")
        << 7 << QStringLiteral("LOCKEDSCALE=\"0\" WIDTH=\"101\" HEIGHT=\"51\"")
        << shown.arg(QStringLiteral("100x50")) << shown.arg(QStringLiteral("3x2")) << false;
    QTest::newRow("pictures in a comment take nothing from the bound")
        << 7 << locked << shown.arg(QStringLiteral("3x2")) << shown.arg(QStringLiteral("3x2"))
        << true;
}

void tst_BadInputs::picturesTogetherAreBounded()
{
    QFETCH(int, hugePictures);
    QFETCH(QString, smallAttributes);
    QFETCH(QString, smallResult);
    QFETCH(QString, lastResult);
    QFETCH(bool, commentedPictures);
    const QByteArray huge = readBytes(CorpusFolder + QStringLiteral("/at-the-bound-cut-short.png"));
    const QByteArray small = readBytes(CorpusFolder + QStringLiteral("/small.png"));
    QVERIFY(!huge.isEmpty() && !small.isEmpty());

    QVector<QPair<QByteArray, QString>> pictures(hugePictures,
                                                 { huge, QStringLiteral("LOCKEDSCALE=\"1\"") });
    pictures.append({ small, smallAttributes });
    // Shown at its own size a picture costs nothing beyond reading it.
    pictures.append({ small, QStringLiteral("LOCKEDSCALE=\"0\" WIDTH=\"4\" HEIGHT=\"3\"") });
    QString project = projectWithPictures(pictures);
    if (commentedPictures) {
        const QVector<QPair<QByteArray, QString>> hidden(8, { huge, QStringLiteral("") });
        const QString elements = projectWithPictures(hidden).section(QLatin1Char('\n'), 3, -4);
        project.replace(QStringLiteral("<BROCHURE>"),
                        QStringLiteral("<BROCHURE><!--\n%1\n-->").arg(elements));
        QVERIFY(project.count(QStringLiteral("<IMAGE ")) == hugePictures + 2 + 8);
    }
    // As a text, and as a file whose pictures start decoding while it is being read.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pictures.brc"));
    QString error;
    QVERIFY2(writeProjectFile(path, project, &error), qPrintable(error));
    for (const bool fromFile : { false, true }) {
        BrochureScene scene;
        if (fromFile)
            QVERIFY2(loadProject(scene, path, &error), qPrintable(error));
        else
            scene.loadFromXML(project);
        QCOMPARE(scene.insideCount(), hugePictures + 2);
        QCOMPARE(itemText(scene.insideItem(hugePictures)), smallResult);
        QCOMPARE(itemText(scene.insideItem(hugePictures + 1)), lastResult);
        // A picture that is not shown keeps its bytes, so a save loses nothing.
        QCOMPARE(dynamic_cast<PixmapItem *>(scene.insideItem(hugePictures))->sourcePng(), small);
    }
}

QTEST_MAIN(tst_BadInputs)
#include "tst_badinputs.moc"
