// The export formats as the window and the command-line tool see them: each suffix chooses one
// format, every format says what it writes, and writes it with a progress or without one.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "exportformat.h"
#include "exportregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class tst_ExportRegistry : public QObject
{
    Q_OBJECT
private slots:
    void idsAndSuffixesAreOwnedOnce();
    void suffixChoosesItsFormat_data();
    void suffixChoosesItsFormat();
    void everySuffixIsWritten_data();
    void everySuffixIsWritten();
};

// Walks every format once: each id is unique and found again by its own lookup, each suffix is
// lower-case, is claimed by one format only, and appears in that format's dialog filter as
// "*.suffix".
void tst_ExportRegistry::idsAndSuffixesAreOwnedOnce()
{
    const QList<const ExportFormat *> formats = ExportRegistry::formats();
    // At least the three formats whose ids are checked by name below.
    QCOMPARE(formats.size() >= 3, true);
    QSet<QString> ids;
    QSet<QString> suffixes;
    for (const ExportFormat *format : formats) {
        QVERIFY2(!ids.contains(format->id()), qPrintable(format->id()));
        ids.insert(format->id());
        QCOMPARE(ExportRegistry::format(format->id()), format);
        QVERIFY(!format->suffixes().isEmpty());
        QVERIFY(!format->label().isEmpty());
        QVERIFY(!format->emptyTitle().isEmpty());
        QVERIFY(!format->emptyQuestion().isEmpty());
        for (const QString &suffix : format->suffixes()) {
            // Suffixes are kept lower-case; the "B.JPEG" and "e.Svg" rows below rely on the lookup
            // matching regardless of case.
            QCOMPARE(suffix, suffix.toLower());
            QVERIFY2(!suffixes.contains(suffix), qPrintable(suffix));
            suffixes.insert(suffix);
            // The dialog offers each suffix the format writes.
            QVERIFY2(format->filter().contains(QStringLiteral("*.") + suffix),
                     qPrintable(format->filter()));
        }
    }
    // The registry's own suffix list has as many entries as the distinct suffixes gathered from
    // the formats.
    QCOMPARE(ExportRegistry::suffixes().size(), suffixes.size());
    for (const char *id : { "image", "pdf", "svg" })
        QVERIFY(ExportRegistry::format(QLatin1String(id)));
    // An id no format owns gives a null pointer.
    QVERIFY(!ExportRegistry::format(QStringLiteral("nothing")));
}

void tst_ExportRegistry::suffixChoosesItsFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("id");
    QTest::newRow("png") << "a/b.png"
                         << "image";
    QTest::newRow("upper-case JPEG") << "B.JPEG"
                                     << "image";
    // Only the text after the last dot counts, so "c.d.pdf" is a PDF.
    QTest::newRow("pdf") << "c.d.pdf"
                         << "pdf";
    QTest::newRow("svg") << "e.Svg"
                         << "svg";
    // Both rows expect no format; an empty id stands for a null pointer at the comparison below.
    QTest::newRow("no suffix") << "brochure" << QString();
    QTest::newRow("unknown") << "brochure.xyz" << QString();
    // Qt reads GIF but cannot write it: no format offers it.
    QTest::newRow("read only") << "brochure.gif" << QString();
}

void tst_ExportRegistry::suffixChoosesItsFormat()
{
    QFETCH(QString, file);
    QFETCH(QString, id);
    const ExportFormat *format = ExportRegistry::formatForFile(file);
    // A null format is turned into an empty id so the rows without a format compare equal.
    QCOMPARE(format ? format->id() : QString(), id);
}

void tst_ExportRegistry::everySuffixIsWritten_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("progress");
    // Rows come from the registry itself, so a suffix added there gets a one-pass and a stepped
    // row without touching this test.
    for (const QString &suffix : ExportRegistry::suffixes()) {
        QTest::addRow("%s, one pass", qPrintable(suffix)) << suffix << false;
        QTest::addRow("%s, in steps", qPrintable(suffix)) << suffix << true;
    }
}

void tst_ExportRegistry::everySuffixIsWritten()
{
    QFETCH(QString, suffix);
    QFETCH(bool, progress);
    BrochureScene scene;
    // A small sheet with one text keeps every write quick.
    scene.addPaper(QStringLiteral("Small"), QSizeF(600, 400));
    scene.selectPaperSize(0);
    scene.addText(QStringLiteral("Written"))->setPos(50, 50);
    const ExportFormat *format = ExportRegistry::formatForSuffix(suffix);
    QVERIFY(format);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("face.") + suffix);
    int told = 0;
    const ExportProgress tell = [&told](ExportStage, int) {
        ++told;
        return true;
    };
    QString error;
    // An empty ExportProgress means no callback at all; the write must still succeed, and told
    // then stays 0.
    QCOMPARE(format->write(scene, path, progress ? tell : ExportProgress(), &error),
             ExportOutcome::Written);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(told > 0, progress);
    QVERIFY(QFileInfo(path).size() > 0);
    if (format->id() == QLatin1String("image")) {
        QImageReader reader(path);
        // A raster file has exactly the scene's export size in pixels.
        QCOMPARE(reader.size(), exportSize(scene));
    }

    // A progress that stops at once leaves nothing behind.
    const QString stopped = dir.filePath(QStringLiteral("stopped.") + suffix);
    // A callback that refuses its first call must give Stopped rather than Failed.
    QCOMPARE(format->write(
                 scene, stopped, [](ExportStage, int) { return false; }, &error),
             ExportOutcome::Stopped);
    QVERIFY(!QFile::exists(stopped));
    // Hidden files are listed too, so a leftover temporary file would show; only the first export
    // may remain.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QFileInfo(path).fileName() });
}

QTEST_MAIN(tst_ExportRegistry)
#include "tst_exportregistry.moc"
