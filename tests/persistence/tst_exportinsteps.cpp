// The window's exports, made in steps: the same files as the one-pass writers, a stop at any
// stage that leaves no new file and the old one as it was, and an event loop that turns while the
// page is painted.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "pdfreaders.h"
#include "pixmapitem.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A4 landscape, its page painted in three bands (of 1195 rows). A picture and a text lie across
// the first band's lower edge, so a seam between bands would show in the file.
void makeBrochure(BrochureScene &p_Scene, const QSizeF &p_Paper = QSizeF(2480, 3508))
{
    p_Scene.addPaper(QStringLiteral("Paper"), p_Paper);
    p_Scene.selectPaperSize(0);
    p_Scene.setSceneColor(QColor(250, 240, 200));
    QImage picture(400, 300, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, 200));
    }
    PixmapItem *item = p_Scene.addImage(QPixmap::fromImage(picture));
    item->setPos(101.5, 1050.25);
    item->scaleToWidth(733);
    p_Scene.addText(QStringLiteral("Across the seam"))->setPos(1500.5, 1150.75);
    p_Scene.setModyfied(false);
}

QByteArray readBytes(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &p_Path, const QByteArray &p_Bytes)
{
    QFile file(p_Path);
    if (file.open(QIODevice::WriteOnly))
        file.write(p_Bytes);
}

ExportKind kindOf(const QString &p_File)
{
    if (p_File.endsWith(QLatin1String(".pdf")))
        return ExportKind::Pdf;
    if (p_File.endsWith(QLatin1String(".svg")))
        return ExportKind::Svg;
    return ExportKind::Image;
}

struct Report
{
    ExportStage m_Stage;
    int m_Percent;
};

} // namespace

class tst_ExportInSteps : public QObject
{
    Q_OBJECT
private slots:
    void rasterFileAsInOnePass_data();
    void rasterFileAsInOnePass();
    void vectorFilesReadByOthers_data();
    void vectorFilesReadByOthers();
    void stopLeavesNoNewFile_data();
    void stopLeavesNoNewFile();
    void eventLoopTurnsBetweenBands();
    void failuresAreReported();
};

void tst_ExportInSteps::rasterFileAsInOnePass_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSizeF>("paper");
    QTest::newRow("PNG, A4") << "page.png" << QSizeF(2480, 3508);
    // The sheet is scaled a little onto whole pixels: every band must be scaled the same way.
    QTest::newRow("PNG, a paper of fractional size") << "page.png" << QSizeF(2480.7, 3508.6);
    QTest::newRow("TIFF, through Qt's writer") << "page.tif" << QSizeF(2480, 3508);
}

void tst_ExportInSteps::rasterFileAsInOnePass()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, paper);
    BrochureScene scene;
    makeBrochure(scene, paper);
    QTemporaryDir dir;
    const QString once = dir.filePath(QStringLiteral("once-") + file);
    const QString stepped = dir.filePath(file);
    QString error;
    QVERIFY2(exportFile(scene, once, &error), qPrintable(error));
    QVector<ExportStage> stages;
    const auto progress = [&stages](ExportStage p_Stage, int) {
        stages.append(p_Stage);
        return true;
    };
    QCOMPARE(exportInSteps(ExportKind::Image, scene, stepped, progress, &error),
             ExportOutcome::Written);
    // Pixel for pixel the page of one pass: the same file.
    QCOMPARE(readBytes(stepped), readBytes(once));
    QVERIFY(stages.count(ExportStage::Rendering) >= 4); // the start and three bands
    QVERIFY(std::is_sorted(stages.begin(), stages.end()));
    QCOMPARE(stages.last(), ExportStage::Writing);
    QVERIFY(!scene.m_Modified);
}

void tst_ExportInSteps::vectorFilesReadByOthers_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("PDF") << "page.pdf";
    QTest::newRow("SVG") << "page.svg";
}

void tst_ExportInSteps::vectorFilesReadByOthers()
{
    QFETCH(QString, file);
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QString error;
    QCOMPARE(exportInSteps(
                 kindOf(file), scene, path, [](ExportStage, int) { return true; }, &error),
             ExportOutcome::Written);
    if (kindOf(file) == ExportKind::Pdf) {
        QString report;
        QVERIFY2(pdfreaders::qpdfCheck(path, &report), qPrintable(report));
        const QMap<QString, QString> info = pdfreaders::info(path);
        QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY2(
            info.value(QStringLiteral("Page size")).startsWith(QLatin1String("841.89 x 595.276")),
            qPrintable(info.value(QStringLiteral("Page size"))));
    } else {
        const QString png = dir.filePath(QStringLiteral("svg.png"));
        // The drawing is A4 in millimetres: the page's pixels at 300 dots per inch.
        QVERIFY(pdfreaders::run(QStringLiteral("rsvg-convert"),
                                { QStringLiteral("--dpi-x=300"), QStringLiteral("--dpi-y=300"),
                                  QStringLiteral("-o"), png, path })
                    .m_Ok);
        // The millimetres the file gives are rounded: a pixel more is no fault.
        const QSize size = QImage(png).size();
        QVERIFY2(qAbs(size.width() - 3508) <= 1 && qAbs(size.height() - 2480) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
}

void tst_ExportInSteps::stopLeavesNoNewFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("call"); // the call of that stage that says stop, from 0
    QTest::addColumn<bool>("existing");
    for (const bool existing : { false, true }) {
        const char *target = existing ? "over an old file" : "no file before";
        QTest::addRow("PNG, before painting, %s", target)
            << "page.png" << int(ExportStage::Rendering) << 0 << existing;
        QTest::addRow("PNG, after the first band, %s", target)
            << "page.png" << int(ExportStage::Rendering) << 1 << existing;
        QTest::addRow("PNG, while coding, %s", target)
            << "page.png" << int(ExportStage::Encoding) << 0 << existing;
        QTest::addRow("JPEG, while writing, %s", target)
            << "page.jpg" << int(ExportStage::Writing) << 0 << existing;
        QTest::addRow("PDF, before drawing, %s", target)
            << "page.pdf" << int(ExportStage::Rendering) << 0 << existing;
        QTest::addRow("PDF, before writing, %s", target)
            << "page.pdf" << int(ExportStage::Writing) << 0 << existing;
        QTest::addRow("SVG, before the file replaces the old, %s", target)
            << "page.svg" << int(ExportStage::Writing) << 0 << existing;
    }
}

void tst_ExportInSteps::stopLeavesNoNewFile()
{
    QFETCH(QString, file);
    QFETCH(int, stage);
    QFETCH(int, call);
    QFETCH(bool, existing);
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    if (existing)
        writeBytes(path, "the previous export");
    int calls = 0;
    const auto progress
        = [&](ExportStage p_Stage, int) { return int(p_Stage) != stage || calls++ != call; };
    QString error;
    QCOMPARE(exportInSteps(kindOf(file), scene, path, progress, &error), ExportOutcome::Stopped);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(calls, call + 1);
    // Neither the new file nor a temporary one is left; an old file is as it was.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             existing ? QStringList { file } : QStringList());
    if (existing)
        QCOMPARE(readBytes(path), QByteArray("the previous export"));
}

void tst_ExportInSteps::eventLoopTurnsBetweenBands()
{
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    int fired = 0;
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&fired] { ++fired; });
    timer.start();
    QVector<int> firedAtBand;
    const auto progress = [&](ExportStage p_Stage, int p_Percent) {
        if (p_Stage == ExportStage::Rendering && p_Percent > 0)
            firedAtBand.append(fired);
        return true;
    };
    QString error;
    QCOMPARE(exportInSteps(ExportKind::Image, scene, dir.filePath(QStringLiteral("page.png")),
                           progress, &error),
             ExportOutcome::Written);
    QCOMPARE(firedAtBand.size(), 3);
    // The timer fired between every two bands: the window would have painted and taken input.
    QVERIFY2(firedAtBand.at(0) < firedAtBand.at(1) && firedAtBand.at(1) < firedAtBand.at(2),
             qPrintable(QStringLiteral("%1 %2 %3")
                            .arg(firedAtBand.at(0))
                            .arg(firedAtBand.at(1))
                            .arg(firedAtBand.at(2))));
}

void tst_ExportInSteps::failuresAreReported()
{
    // The same reasons as the one-pass writers', and nothing written.
    BrochureScene scene;
    makeBrochure(scene);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    for (const QString &file : { QStringLiteral("page.xyz"), QStringLiteral("no/such/page.png"),
                                 QStringLiteral("folder.pdf"), QStringLiteral("no/such/a.svg") }) {
        QString error;
        QCOMPARE(exportInSteps(
                     kindOf(file), scene, dir.filePath(file), [](ExportStage, int) { return true; },
                     &error),
                 ExportOutcome::Failed);
        QVERIFY2(!error.isEmpty(), qPrintable(file));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // Too large to draw at all: refused before anything is allocated.
    BrochureScene wall;
    wall.addPaper(QStringLiteral("Wall"), QSizeF(60000, 60000));
    wall.selectPaperSize(0);
    QString error;
    QCOMPARE(exportInSteps(
                 ExportKind::Image, wall, dir.filePath(QStringLiteral("wall.png")),
                 [](ExportStage, int) { return true; }, &error),
             ExportOutcome::Failed);
    QVERIFY2(error.contains(QLatin1String("too large")), qPrintable(error));
}

QTEST_MAIN(tst_ExportInSteps)
#include "tst_exportinsteps.moc"
