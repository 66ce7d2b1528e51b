#include "exporter.h"
#include "startup.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRadioButton>

using namespace windowfixture;

namespace {
struct Export
{
    const char *m_Button;
    QString m_Caption;
    QString m_DefaultName;
    QString m_QuestionTitle;
    QString m_QuestionText;
};

const QString s_EmptyImageText = QStringLiteral(
    "Brochure does not contains any visible elements!\r\nDo you want to save empty image?");

Export exportOf(const QString &p_Kind)
{
    if (p_Kind == QLatin1String("pdf"))
        return { "save_pdf_button", QStringLiteral("Save to PDF"), QStringLiteral("brochure.pdf"),
                 QStringLiteral("Empty file"),
                 QStringLiteral("Brochure does not contains any visible elements!\r\nDo you want "
                                "to save empty file?") };
    if (p_Kind == QLatin1String("svg"))
        return { "save_svg_button", QStringLiteral("Save to SVG"), QStringLiteral("brochure.svg"),
                 QStringLiteral("Empty image"), s_EmptyImageText };
    return { "save_image_button", QStringLiteral("Save image"), QStringLiteral("brochure.png"),
             QStringLiteral("Empty image"), s_EmptyImageText };
}

QByteArray bytesOf(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class tst_ExportCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyContentQuestion_data();
    void emptyContentQuestion();
    void dialogTexts_data();
    void dialogTexts();
    void imageFilterOffersOnlyWritableFormats();
    void exportsTheFaceShownAndKeepsTheDocument();
    void failedExportIsReported_data();
    void failedExportIsReported();
    void cancelledDialogWritesNothing();

private:
    QTemporaryDir m_Settings;
};

void tst_ExportCommands::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void tst_ExportCommands::emptyContentQuestion_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");

    for (const char *kind : { "png", "pdf", "svg" }) {
        QTest::addRow("%s: no items, No ends it", kind)
            << kind << "none" << int(QMessageBox::No) << true;
        QTest::addRow("%s: only hidden items, Yes exports", kind)
            << kind << "hidden" << int(QMessageBox::Yes) << true;
        QTest::addRow("%s: items on the inside only, outside shown, Yes exports", kind)
            << kind << "other face" << int(QMessageBox::Yes) << true;
        QTest::addRow("%s: a visible item, no question", kind)
            << kind << "visible" << int(QMessageBox::No) << false;
    }
}

void tst_ExportCommands::emptyContentQuestion()
{
    QFETCH(QString, kind);
    QFETCH(QString, content);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    const Export command = exportOf(kind);

    Fixture fixture;
    QVERIFY(fixture.show());
    if (content != QLatin1String("none")) {
        QGraphicsItem *item = fixture.addTextFromRibbon();
        QVERIFY(item);
        if (content == QLatin1String("hidden"))
            fixture.scene().setItemVisible(item, false);
        else if (content == QLatin1String("other face"))
            QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    }
    const QString path = fixture.m_Files.filePath(QStringLiteral("out.") + kind);
    fixture.m_NextSaveFile = path;
    fixture.m_Answers << QMessageBox::StandardButton(answer);

    fixture.clickFileMenu(command.m_Button);

    QCOMPARE(fixture.m_Questions.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(fixture.m_Questions.first().m_Title, command.m_QuestionTitle);
        QCOMPARE(fixture.m_Questions.first().m_Text, command.m_QuestionText);
        QCOMPARE(fixture.m_Questions.first().m_Buttons, QMessageBox::Yes | QMessageBox::No);
    }
    const bool goesOn = !asked || answer == QMessageBox::Yes;
    QCOMPARE(fixture.m_FileDialogs.size(), goesOn ? 1 : 0);
    QCOMPARE(QFile::exists(path), goesOn);
    QVERIFY(fixture.m_Warnings.isEmpty());
}

void tst_ExportCommands::dialogTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("filter");
    QTest::newRow("PDF") << "pdf"
                         << "PDF Files (*.pdf);;All files (*.*)";
    QTest::newRow("SVG") << "svg"
                         << "SVG Files (*.svg);;All files (*.*)";
}

void tst_ExportCommands::dialogTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, filter);
    const Export command = exportOf(kind);
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    fixture.clickFileMenu(command.m_Button);
    QCOMPARE(fixture.m_FileDialogs,
             QStringList { command.m_Caption + QLatin1Char('|') + command.m_DefaultName
                           + QLatin1Char('|') + filter });
}

void tst_ExportCommands::imageFilterOffersOnlyWritableFormats()
{
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    fixture.clickFileMenu("save_image_button");
    QCOMPARE(fixture.m_FileDialogs.size(), 1);
    const QStringList parts = fixture.m_FileDialogs.first().split(QLatin1Char('|'));
    QCOMPARE(parts.at(0), QStringLiteral("Save image"));
    QCOMPARE(parts.at(1), QStringLiteral("brochure.png"));
    const QString filter = parts.at(2);
    QVERIFY2(filter.startsWith(QStringLiteral("Images (*.png *.jpg *.jpeg")), qPrintable(filter));
    QVERIFY(filter.endsWith(QStringLiteral(");;All files (*.*)")));

    // Every offered suffix can be written, and every one of the usual list that can is offered.
    const QString patterns = filter.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0);
    const QStringList writable = writableImageSuffixes();
    for (const QString &pattern : patterns.split(QLatin1Char(' '))) {
        QVERIFY2(writable.contains(pattern.mid(2)), qPrintable(pattern));
    }
    for (const char *suffix : { "png", "jpg", "jpeg", "gif", "tif", "tiff", "mng" }) {
        const QString name = QLatin1String(suffix);
        QCOMPARE(patterns.split(QLatin1Char(' ')).contains(QStringLiteral("*.") + name),
                 writable.contains(name));
    }
}

void tst_ExportCommands::exportsTheFaceShownAndKeepsTheDocument()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *text = fixture.addTextFromRibbon();
    QVERIFY(text);
    text->setSelected(true);
    const QString project = fixture.m_Files.filePath(QStringLiteral("kept.brc"));
    fixture.m_NextSaveFile = project;
    fixture.clickFileMenu("save_button");
    QVERIFY(fixture.addTextFromRibbon()); // modified again

    for (const QString &kind :
         { QStringLiteral("png"), QStringLiteral("pdf"), QStringLiteral("svg") }) {
        const QString path = fixture.m_Files.filePath(QStringLiteral("face.") + kind);
        fixture.m_NextSaveFile = path;
        fixture.clickFileMenu(exportOf(kind).m_Button);
        QVERIFY2(QFile::exists(path), qPrintable(kind));
    }
    QVERIFY(fixture.m_Warnings.isEmpty());
    QCOMPARE(QImageReader(fixture.m_Files.filePath(QStringLiteral("face.png"))).size(),
             QSize(3508, 2480));
    QVERIFY(bytesOf(fixture.m_Files.filePath(QStringLiteral("face.pdf"))).startsWith("%PDF"));
    const QByteArray svg = bytesOf(fixture.m_Files.filePath(QStringLiteral("face.svg")));
    QVERIFY(svg.contains("<title>Brochure</title>"));
    QVERIFY(svg.contains("viewBox=\"0 0 3508 2480\""));

    QCOMPARE(fixture.scene().m_FileName, project);
    QVERIFY(fixture.scene().m_Modified);
    QVERIFY(fixture.scene().selectedItems().isEmpty());
}

void tst_ExportCommands::failedExportIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::newRow("image with no suffix") << "png"
                                          << "noformat";
    QTest::newRow("image format that cannot be written") << "png"
                                                         << "picture.xyz";
    QTest::newRow("image beneath a regular file") << "png"
                                                  << "plain.txt/out.png";
    QTest::newRow("PDF beneath a regular file") << "pdf"
                                                << "plain.txt/out.pdf";
    QTest::newRow("PDF onto a folder") << "pdf"
                                       << "folder.pdf";
    QTest::newRow("SVG beneath a regular file") << "svg"
                                                << "plain.txt/out.svg";
    QTest::newRow("SVG onto a folder") << "svg"
                                       << "folder.svg";
}

void tst_ExportCommands::failedExportIsReported()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    const Export command = exportOf(kind);

    Fixture fixture;
    QDir files(fixture.m_Files.path());
    {
        QFile plain(files.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("text");
    }
    QVERIFY(files.mkdir(QStringLiteral("folder.pdf")));
    QVERIFY(files.mkdir(QStringLiteral("folder.svg")));
    const QStringList before = files.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY(fixture.addTextFromRibbon());
    const QString path = files.filePath(target);
    fixture.m_NextSaveFile = path;

    fixture.clickFileMenu(command.m_Button);

    QCOMPARE(fixture.m_Warnings.size(), 1);
    QCOMPARE(fixture.m_Warnings.first().m_Title, command.m_Caption);
    QVERIFY2(fixture.m_Warnings.first().m_Text.contains(QDir::toNativeSeparators(path)),
             qPrintable(fixture.m_Warnings.first().m_Text));
    QVERIFY2(fixture.m_Warnings.first().m_Text.contains(QStringLiteral("Reason: ")),
             qPrintable(fixture.m_Warnings.first().m_Text));
    // No half-written file is left behind, and the folders are still folders.
    QCOMPARE(files.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QFileInfo(files.filePath(QStringLiteral("folder.pdf"))).isDir());
}

void tst_ExportCommands::cancelledDialogWritesNothing()
{
    Fixture fixture;
    QVERIFY(fixture.addTextFromRibbon());
    for (const char *button : { "save_image_button", "save_pdf_button", "save_svg_button" })
        fixture.clickFileMenu(button);
    QCOMPARE(fixture.m_FileDialogs.size(), 3);
    QVERIFY(QDir(fixture.m_Files.path()).isEmpty());
    QVERIFY(fixture.m_Warnings.isEmpty());
}

QTEST_MAIN(tst_ExportCommands)
#include "tst_exportcommands.moc"
