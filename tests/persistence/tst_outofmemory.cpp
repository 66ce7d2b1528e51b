// Exports and opens that cannot get their memory: refused with a clear reason, no file left
// behind, an old file and the document as they were. The test limits its own address space
// around each case, so that the allocations fail as they would on a machine without memory.
#include "addressspacelimit.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "pixmapitem.h"
#include "projectfile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readBytes(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sheet whose page needs 1 GiB: within what the painter can draw, beyond the room left.
void makePoster(BrochureScene &p_Scene)
{
    p_Scene.addPaper(QStringLiteral("Poster"), QSizeF(16000, 16000));
    p_Scene.selectPaperSize(0);
    p_Scene.addText(QStringLiteral("Poster"))->setPos(100, 100);
    p_Scene.setModyfied(false);
}

constexpr qint64 Spare = qint64(256) * 1024 * 1024;

} // namespace

class tst_OutOfMemory : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void exportFailsCleanly_data();
    void exportFailsCleanly();
    void openFailsCleanly();
};

void tst_OutOfMemory::init()
{
    if (!AddressSpaceLimit::available())
        QSKIP("no address-space limit here (a sanitizer build, or not Linux)");
}

void tst_OutOfMemory::exportFailsCleanly_data()
{
    QTest::addColumn<bool>("steps");
    QTest::addColumn<bool>("existing");
    QTest::newRow("one pass, no file before") << false << false;
    QTest::newRow("one pass, over an old file") << false << true;
    QTest::newRow("in steps, no file before") << true << false;
    QTest::newRow("in steps, over an old file") << true << true;
}

void tst_OutOfMemory::exportFailsCleanly()
{
    QFETCH(bool, steps);
    QFETCH(bool, existing);
    BrochureScene scene;
    makePoster(scene);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poster.png"));
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the previous export");
    }
    QString error;
    bool written = true;
    {
        const AddressSpaceLimit limit(Spare);
        QVERIFY(limit.isActive());
        if (steps)
            written
                = exportInSteps(
                      ExportKind::Image, scene, path, [](ExportStage, int) { return true; }, &error)
                == ExportOutcome::Written;
        else
            written = exportImage(scene, path, &error);
    }
    QVERIFY(!written);
    QCOMPARE(error,
             QStringLiteral("there is not enough memory to export at this size (16000 x 16000 "
                            "pixels)"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             existing ? QStringList { QStringLiteral("poster.png") } : QStringList());
    if (existing)
        QCOMPARE(readBytes(path), QByteArray("the previous export"));
    QVERIFY(!scene.m_Modified);
}

void tst_OutOfMemory::openFailsCleanly()
{
    // A picture of 8000 x 8000 pixels needs 244 MiB decoded; its file is small.
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("big picture.brc"));
    {
        BrochureScene source;
        source.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
        source.selectPaperSize(0);
        QImage picture(8000, 8000, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        source.addImage(QPixmap::fromImage(picture));
        QString error;
        QVERIFY2(saveProject(source, project, &error), qPrintable(error));
    }
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    scene.addText(QStringLiteral("Kept"));
    scene.m_FileName = QStringLiteral("kept.brc");
    const QString before = scene.saveToXML();
    QString error;
    bool loaded = true;
    {
        const AddressSpaceLimit limit(qint64(160) * 1024 * 1024);
        QVERIFY(limit.isActive());
        loaded = loadProject(scene, project, &error);
    }
    QVERIFY(!loaded);
    QVERIFY2(error.startsWith(QLatin1String("there is not enough memory to open it")),
             qPrintable(error));
    QCOMPARE(scene.saveToXML(), before);
    QCOMPARE(scene.m_FileName, QStringLiteral("kept.brc"));

    // With the memory it needs, the same file opens.
    QVERIFY2(loadProject(scene, project, &error), qPrintable(error));
    QCOMPARE(scene.imageItems().size(), 1);
    QCOMPARE(scene.imageItems().first()->originalPixmap().size(), QSize(8000, 8000));
}

QTEST_MAIN(tst_OutOfMemory)
#include "tst_outofmemory.moc"
