// The paper catalogue: the compiled-in papers, the writable copy beside the executable taking
// over, and what a broken catalogue still gives.
#include "brochurescene.h"
#include "paper.h"
#include "papercatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// True only when the file opens for writing and every byte is written; a short write counts as
// failure.
bool writeText(const QString &p_Path, const QByteArray &p_Text)
{
    QFile file(p_Path);
    return file.open(QIODevice::WriteOnly) && file.write(p_Text) == p_Text.size();
}

// The writable catalogue is settings.xml in the test executable's folder. While that file exists,
// it replaces the compiled-in catalogue.
QString besideExecutable()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/settings.xml");
}

} // namespace

class tst_PaperCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void compiledInCatalogue();
    void writableCopyTakesOver();
    void brokenCatalogues_data();
    void brokenCatalogues();
    void papersReachTheScene();
    void writtenCatalogueReadsBack_data();
    void writtenCatalogueReadsBack();
    void compiledInCatalogueIsWrittenAsBefore();
    void failedWriteGivesTheReason_data();
    void failedWriteGivesTheReason();
};

// Removing any copy beside the executable before and after each test keeps one test's writable
// catalogue from changing which file the next test reads.
void tst_PaperCatalogue::init()
{
    QFile::remove(besideExecutable());
}

void tst_PaperCatalogue::cleanup()
{
    QFile::remove(besideExecutable());
}

void tst_PaperCatalogue::compiledInCatalogue()
{
    // With no copy beside the executable, the catalogue comes from the resource path.
    QCOMPARE(paperCatalogueFile(), QStringLiteral(":/settings.xml"));
    const PaperCatalogue catalogue = readPaperCatalogue();
    // A sound catalogue reports both read and complete, and no error.
    QVERIFY(catalogue.m_Read);
    QVERIFY(catalogue.m_Complete);
    QVERIFY(catalogue.m_Error.isEmpty());

    // All 22 compiled-in papers, in file order.
    const QVector<CataloguePaper> expected = {
        { "A0", { 9933, 14043 } },      { "A1", { 7016, 9933 } },     { "A2", { 4961, 7016 } },
        { "A3", { 3508, 4961 } },       { "A4", { 2480, 3508 } },     { "A5", { 1748, 2480 } },
        { "A6", { 1240, 1748 } },       { "A7", { 878, 1240 } },      { "A8", { 614, 878 } },
        { "B0", { 11811, 16701 } },     { "B1", { 8350, 11811 } },    { "B2", { 5906, 8350 } },
        { "B3", { 4169, 5906 } },       { "B4", { 2953, 4169 } },     { "B5", { 2079, 2953 } },
        { "B6", { 1476, 2079 } },       { "B7", { 1039, 1476 } },     { "B8", { 732, 1039 } },
        { "Tabloid", { 3300, 5100 } },  { "Letter", { 2550, 3300 } }, { "Legal", { 2550, 4200 } },
        { "Executive", { 2175, 3150 } }
    };
    QCOMPARE(catalogue.m_Papers.size(), expected.size());
    // Names and sizes are compared by position, so the order is checked as well.
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(catalogue.m_Papers.at(i).m_Name, expected.at(i).m_Name);
        QCOMPARE(catalogue.m_Papers.at(i).m_Size, expected.at(i).m_Size);
    }
    // Both spellings of the resource path reach the same file.
    QCOMPARE(readPaperCatalogue(QStringLiteral("://settings.xml")).m_Papers.size(), 22);
}

void tst_PaperCatalogue::writableCopyTakesOver()
{
    QVERIFY(writeText(besideExecutable(),
                      "<SETTINGS><PAPER NAME=\"Flyer\" WIDTH=\"1200\" "
                      "HEIGHT=\"1800\"/></SETTINGS>"));
    // The catalogue file now resolves to the copy. Its single paper replaces all 22 compiled-in
    // papers rather than joining them.
    QCOMPARE(paperCatalogueFile(), besideExecutable());
    const PaperCatalogue catalogue = readPaperCatalogue();
    QCOMPARE(catalogue.m_Papers.size(), 1);
    QCOMPARE(catalogue.m_Papers.at(0).m_Name, QStringLiteral("Flyer"));
    QCOMPARE(catalogue.m_Papers.at(0).m_Size, QSizeF(1200, 1800));
}

void tst_PaperCatalogue::brokenCatalogues_data()
{
    QTest::addColumn<QByteArray>("text"); // null: no file at all
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QSizeF>("lastSize");
    // read and complete are the flags the reader reports; the test also expects an error exactly
    // when either one is false.
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("complete");

    // QByteArray() is null, so no file is written. QByteArray("") is empty but not null, so an
    // empty file is written.
    QTest::newRow("no file") << QByteArray() << QStringList() << QSizeF() << false << false;
    QTest::newRow("empty file") << QByteArray("") << QStringList() << QSizeF() << false << false;
    // Twelve bytes that start with a zero byte: the XML after it is not taken, and nothing counts
    // as read.
    QTest::newRow("text after a zero byte")
        << QByteArray("\0<SETTINGS/>", 12) << QStringList() << QSizeF() << false << false;
    QTest::newRow("no papers") << QByteArray("<SETTINGS/>") << QStringList() << QSizeF() << true
                               << true;
    // The third PAPER is malformed. The two before it are kept, and the file counts as read but
    // not complete.
    QTest::newRow("XML error after two papers")
        << QByteArray("<SETTINGS><PAPER NAME=\"P\" WIDTH=\"1\" HEIGHT=\"2\"/>"
                      "<PAPER NAME=\"Q\" WIDTH=\"3\" HEIGHT=\"4\"/><PAPER NAME=\"R\" <</SETTINGS>")
        << QStringList { "P", "Q" } << QSizeF(3, 4) << true << false;
    // A WIDTH that is not a number and a missing HEIGHT both become 0.
    QTest::newRow("missing and non-numeric sizes read as 0")
        << QByteArray("<SETTINGS><PAPER NAME=\"Odd\" WIDTH=\"wide\"/></SETTINGS>")
        << QStringList { "Odd" } << QSizeF(0, 0) << true << true;
    // A PAPER nested in GROUP is still found, and OTHER is passed over even though it has a NAME.
    QTest::newRow("papers at any depth, other elements passed over")
        << QByteArray("<SETTINGS><GROUP><PAPER NAME=\"Deep\" WIDTH=\"5\" HEIGHT=\"6\"/></GROUP>"
                      "<OTHER NAME=\"x\"/></SETTINGS>")
        << QStringList { "Deep" } << QSizeF(5, 6) << true << true;
    // Sizes are read as float. 16777217 is no float value and becomes 16777216 (2^24); 0.1 becomes
    // the nearest float, widened back to double.
    QTest::newRow("single precision")
        << QByteArray("<SETTINGS><PAPER NAME=\"Huge\" WIDTH=\"16777217\" HEIGHT=\"0.1\"/>"
                      "</SETTINGS>")
        << QStringList { "Huge" } << QSizeF(16777216, static_cast<double>(0.1f)) << true << true;
}

void tst_PaperCatalogue::brokenCatalogues()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(QSizeF, lastSize);
    QFETCH(bool, read);
    QFETCH(bool, complete);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    // The null row writes no file, so the reader meets a missing file at this path.
    if (!text.isNull())
        QVERIFY(writeText(path, text));
    const PaperCatalogue catalogue = readPaperCatalogue(path);
    QStringList readNames;
    for (const CataloguePaper &paper : catalogue.m_Papers)
        readNames.append(paper.m_Name);
    QCOMPARE(readNames, names);
    // Only the last paper's size is checked; rows with no papers skip this check.
    if (!names.isEmpty())
        QCOMPARE(catalogue.m_Papers.last().m_Size, lastSize);
    QCOMPARE(catalogue.m_Read, read);
    QCOMPARE(catalogue.m_Complete, complete);
    // An error text is expected exactly when the catalogue was not both read and complete.
    QCOMPARE(catalogue.m_Error.isEmpty(), read && complete);
}

void tst_PaperCatalogue::papersReachTheScene()
{
    BrochureScene scene;
    // One paper is added first, so the catalogue's papers land after it. Catalogue index 4 (A4)
    // becomes scene index 5, index 21 (Executive) becomes 22, and the scene holds 23 in all.
    scene.addPaper(QStringLiteral("Earlier"), QSizeF(1, 1));
    addCataloguePapers(scene, readPaperCatalogue());
    QCOMPARE(scene.getPaperCount(), 23);
    QCOMPARE(scene.getPaper(5)->m_Name, QStringLiteral("A4"));
    QCOMPARE(scene.getPaper(5)->m_Size, QSizeF(2480, 3508));
    QCOMPARE(scene.getPaper(22)->m_Name, QStringLiteral("Executive"));
}

void tst_PaperCatalogue::writtenCatalogueReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("whole pixels") << QStringLiteral("Flyer") << QSizeF(1200, 1800);
    // Seven digits each, both below 2^24, so single precision holds them exactly.
    QTest::newRow("seven digits") << QStringLiteral("Banner") << QSizeF(1234567, 7654321);
    // 16777216 is 2^24: every whole number up to it is exact in float.
    QTest::newRow("largest whole single") << QStringLiteral("Huge") << QSizeF(16777216, 1);
    // The sizes come from float values, so reading them back exactly requires the writer to keep
    // every digit the float needs.
    QTest::newRow("fractions of a pixel")
        << QStringLiteral("Odd") << QSizeF(double(841.89f), double(1190.551f));
    // 3e-7 is no float value; the check compares it after conversion to float.
    QTest::newRow("tiny") << QStringLiteral("Stamp") << QSizeF(double(0.123456789f), 3e-7);
    // Markup characters, both kinds of quote and letters beyond ASCII in the name test the
    // writer's escaping and encoding.
    QTest::newRow("markup and letters beyond ASCII")
        << QStringLiteral("<Café & \"Bäckerei\" 'A5'>") << QSizeF(1748, 2480);
    QTest::newRow("no name, no size") << QString() << QSizeF(0, 0);
}

// Whatever a run holds is read back at the next start as it was (in single precision, as the
// reader has always read sizes).
void tst_PaperCatalogue::writtenCatalogueReadsBack()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    // The 22 compiled-in papers plus the row's paper, which is added last.
    QVector<CataloguePaper> papers = readPaperCatalogue(QStringLiteral(":/settings.xml")).m_Papers;
    papers.append({ name, size });
    QString error;
    QVERIFY2(writePaperCatalogue(path, papers, &error), qPrintable(error));
    QVERIFY(error.isEmpty());

    const PaperCatalogue read = readPaperCatalogue(path);
    QVERIFY2(read.m_Complete, qPrintable(read.m_Error));
    QCOMPARE(read.m_Papers.size(), papers.size());
    for (int i = 0; i < papers.size(); ++i) {
        QCOMPARE(read.m_Papers.at(i).m_Name, papers.at(i).m_Name);
        // The reader widens floats to double, so the expected value also goes through float.
        QCOMPARE(read.m_Papers.at(i).m_Size.width(), double(float(papers.at(i).m_Size.width())));
        QCOMPARE(read.m_Papers.at(i).m_Size.height(), double(float(papers.at(i).m_Size.height())));
    }
    // Written a second time from what was read: the same bytes.
    QFile first(path);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    first.close();
    const QString again = dir.filePath(QStringLiteral("again.xml"));
    // Writing the read-back papers must give the same bytes, so a size that has been through float
    // once is written unchanged.
    QVERIFY(writePaperCatalogue(again, read.m_Papers, &error));
    QFile second(again);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), bytes);
}

void tst_PaperCatalogue::compiledInCatalogueIsWrittenAsBefore()
{
    // Earlier versions wrote every size with six digits; papers that need no more keep that form.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    // A nullptr error pointer is accepted.
    QVERIFY(writePaperCatalogue(
        path,
        { { QStringLiteral("A4"), QSizeF(2480, 3508) }, { QStringLiteral("P"), QSizeF(0.5, 1e6) } },
        nullptr));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The exact layout: an XML declaration, a four-space indent, whole numbers with no decimals,
    // 0.5, and 1e6 written as "1e+06".
    QCOMPARE(file.readAll(),
             QByteArray("<?xml version=\"1.0\"?>\n<SETTINGS>\n"
                        "    <PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/>\n"
                        "    <PAPER NAME=\"P\" WIDTH=\"0.5\" HEIGHT=\"1e+06\"/>\n"
                        "</SETTINGS>\n"));
}

void tst_PaperCatalogue::failedWriteGivesTheReason_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/settings.xml");
    // The path names an existing folder, so no file can be written there.
    QTest::newRow("a folder in the way") << QStringLiteral("folder");
    // "file" is a regular file made below, so nothing can be created under it.
    QTest::newRow("parent is a file") << QStringLiteral("file/settings.xml");
}

void tst_PaperCatalogue::failedWriteGivesTheReason()
{
    QFETCH(QString, where);
    QTemporaryDir dir;
    // Both obstacles are made for every row, whichever one that row uses.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(writeText(dir.filePath(QStringLiteral("file")), "x"));
    const QString path = dir.filePath(where);
    QString error;
    QVERIFY(!writePaperCatalogue(path, { { QStringLiteral("A4"), QSizeF(2480, 3508) } }, &error));
    // The reason names the path that could not be written.
    QVERIFY2(error.contains(path), qPrintable(error));
    // The failure is also reported when no error text is asked for.
    QVERIFY(!writePaperCatalogue(path, { { QStringLiteral("A4"), QSizeF(2480, 3508) } }, nullptr));
    // The failed write leaves the folder in the way still a folder.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
}

QTEST_MAIN(tst_PaperCatalogue)
#include "tst_papercatalogue.moc"
