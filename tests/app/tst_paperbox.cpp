/*
 * Tests the ribbon's paper size box and the paper catalogue file behind it: a custom size added
 * through its dialog, bad input refused, and added sizes kept in a settings.xml catalogue across
 * restarts. Each test builds a Fixture, sometimes on a folder that already holds a hand-written
 * catalogue. It then drives the box by keyboard or the dialog through its named child widgets.
 * Finally it checks the box's entries, the scene's current paper and the warnings the fixture
 * recorded. With the compiled-in list the scene holds 22 papers and the box 23 entries,
 * "Custom..." last, so a first added size lands at index 22. The catalogue is written on
 * writeSettings, and the tests expect no file when the user added no size.
 */
#include "customsizedialog.h"
#include "paper.h"
#include "startup.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QXmlStreamReader>

using namespace windowfixture;

namespace {

// A QVERIFY in a void helper records the failure and returns from the helper only; the calling
// test goes on.
void writeFile(const QString &p_Path, const QByteArray &p_Bytes)
{
    QFile file(p_Path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(p_Bytes);
}

// Builds catalogue text in the layout the program writes, as
// customSizeIsAddedAndKeptAcrossARestart checks it; for example { "Card", QSize(600, 900) } gives
// a line <PAPER NAME="Card" WIDTH="600" HEIGHT="900"/> with a four-space indent.
QByteArray catalogue(const QList<QPair<QByteArray, QSize>> &p_Papers)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<SETTINGS>\n";
    for (const auto &paper : p_Papers)
        text += "    <PAPER NAME=\"" + paper.first + "\" WIDTH=\""
            + QByteArray::number(paper.second.width()) + "\" HEIGHT=\""
            + QByteArray::number(paper.second.height()) + "\"/>\n";
    return text + "</SETTINGS>\n";
}

QStringList entries(QComboBox *p_Box)
{
    // All item texts in box order, so a whole box can be compared in one QCOMPARE.
    QStringList texts;
    for (int i = 0; i < p_Box->count(); ++i)
        texts << p_Box->itemText(i);
    return texts;
}

// Picks the paper box's last entry, "Custom...", with the keyboard.
CustomSizeDialog *openCustomSizeDialog(Fixture &p_Fixture)
{
    // Key_End selects the last entry, and choosing "Custom..." opens the dialog. It is not modal,
    // so the call returns at once and the dialog is found as a child of the window. The result is
    // null when no dialog was opened, as when the last entry is an ordinary paper.
    p_Fixture.ribbon()->setCurrentTab(2);
    auto *sizes = p_Fixture.find<QComboBox>("size_box");
    sizes->setFocus();
    QTest::keyClick(sizes, Qt::Key_End);
    return p_Fixture.window().findChild<CustomSizeDialog *>();
}

void fillIn(CustomSizeDialog *p_Dialog, const QString &p_Title, int p_Width, int p_Height)
{
    // keyClicks types after whatever the title field already holds.
    QTest::keyClicks(p_Dialog->findChild<QLineEdit *>(QStringLiteral("title_edit")), p_Title);
    const QList<QPair<QString, int>> sizes { { QStringLiteral("w_box"), p_Width },
                                             { QStringLiteral("h_box"), p_Height } };
    for (const auto &size : sizes) {
        auto *box = p_Dialog->findChild<QSpinBox *>(size.first);
        // Selecting all first makes the typed digits replace the spin box's value; typing "1200"
        // then sets exactly 1200.
        box->selectAll();
        QTest::keyClicks(box, QString::number(size.second));
    }
}

void clickDialogButton(CustomSizeDialog *p_Dialog, QDialogButtonBox::StandardButton p_Button)
{
    // "buttonBox" is the button box's object name in the dialog; button() picks the standard
    // button asked for.
    QPushButton *button
        = p_Dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(p_Button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Counts the PAPER start elements in a file. It returns -1 when the file cannot be opened and -2
// when the XML is broken, so callers can tell a missing file from a broken one from a count.
// p_Last gets "NAME WIDTH HEIGHT" of the last PAPER seen, such as "Flyer 1200 1800".
int paperElements(const QString &p_Path, QString *p_Last = nullptr)
{
    QFile file(p_Path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader reader(&file);
    int count = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("PAPER")) {
            ++count;
            if (p_Last)
                *p_Last = reader.attributes().value(QLatin1String("NAME")) + QLatin1Char(' ')
                    + reader.attributes().value(QLatin1String("WIDTH")) + QLatin1Char(' ')
                    + reader.attributes().value(QLatin1String("HEIGHT"));
        }
    }
    // On a parse error the count is dropped, even if some papers were read before it.
    return reader.hasError() ? -2 : count;
}

}

// Each private slot is one test; the _data slots feed rows to their namesakes.
class tst_PaperBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void customSizeIsAddedAndKeptAcrossARestart();
    void invalidCustomSizeIsRefused_data();
    void invalidCustomSizeIsRefused();
    void cancelledDialogChangesNothing();
    void aRunWithoutCustomSizesWritesNoCatalogue();
    void shortCatalogueStartsOnItsFirstPaper();
    void catalogueCutShortByAnErrorHasNoCustomEntry();
    void writableCopyWithoutPapersFallsBackToTheCompiledIn_data();
    void writableCopyWithoutPapersFallsBackToTheCompiledIn();
    void paperOfALoadedProjectGetsAnEntry();
    void catalogueThatCannotBeWrittenLeavesNothingBehind();
    void usersDataFolderIsMadeForTheCatalogue();

private:
    // A temporary settings folder for the whole run, handed to keepSettingsIn in initTestCase.
    QTemporaryDir m_Settings;
};

void tst_PaperBox::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    usePixels();
}

void tst_PaperBox::customSizeIsAddedAndKeptAcrossARestart()
{
    QTemporaryDir folder;
    {
        // The first fixture lives in its own scope, so its window is gone before the restarted one
        // reads the same folder.
        Fixture fixture(folder.path());
        QVERIFY(fixture.show());
        CustomSizeDialog *dialog = openCustomSizeDialog(fixture);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The dialog is not modal, so the test keeps control while it is open and can type into
        // it.
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Dialog"));
        QPointer<CustomSizeDialog> guard(dialog);
        fillIn(dialog, QStringLiteral("Flyer"), 1200, 1800);
        clickDialogButton(dialog, QDialogButtonBox::Ok);
        // QTRY_VERIFY waits while events run; the QPointer turns null once the dialog is deleted
        // after OK.
        QTRY_VERIFY(guard.isNull());
        QVERIFY(fixture.m_Warnings.isEmpty());

        auto *sizes = fixture.find<QComboBox>("size_box");
        // 22 compiled-in papers, plus Flyer, plus "Custom..." make 24 entries, with "Custom..."
        // still last.
        QCOMPARE(sizes->count(), 24);
        QCOMPARE(sizes->itemText(22), QStringLiteral("Flyer"));
        QCOMPARE(sizes->itemText(23), QStringLiteral("Custom..."));
        QCOMPARE(sizes->currentIndex(), 22);
        QCOMPARE(fixture.scene().currentPaper(), 22);
        // The scene rect's width is the paper's height and its height the paper's width: Flyer at
        // 1200 by 1800 gives 1800 by 1200.
        QCOMPARE(fixture.scene().sceneRect(), QRectF(0, 0, 1800, 1200));
        QCOMPARE(fixture.find<QLabel>("paper_label")->text(),
                 QStringLiteral("Paper Flyer 1200 X 1800"));

        fixture.window().writeSettings();
        QString last;
        // 23 PAPER elements: the 22 compiled-in papers and Flyer. The catalogue holds every paper,
        // not only added ones, and no "Custom..." entry.
        QCOMPARE(paperElements(fixture.window().catalogueFile(), &last), 23);
        QCOMPARE(last, QStringLiteral("Flyer 1200 1800"));
        QFile written(fixture.window().catalogueFile());
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The written file starts with the same header and line layout that catalogue() builds.
        QVERIFY(written.readAll().startsWith(
            "<?xml version=\"1.0\"?>\n<SETTINGS>\n"
            "    <PAPER NAME=\"A0\" WIDTH=\"9933\" HEIGHT=\"14043\"/>\n"));
    }
    // The restart reads the settings.xml left in the same folder.
    Fixture restarted(folder.path());
    auto *sizes = restarted.find<QComboBox>("size_box");
    QCOMPARE(sizes->count(), 24);
    QCOMPARE(sizes->itemText(22), QStringLiteral("Flyer"));
    QCOMPARE(sizes->itemText(23), QStringLiteral("Custom..."));
    // The selection is not kept: the restarted box is on index 4, the same paper
    // cancelledDialogChangesNothing finds after a plain start.
    QCOMPARE(sizes->currentIndex(), 4);
    QCOMPARE(restarted.scene().getPaper(22)->m_Size, QSizeF(1200, 1800));
}

void tst_PaperBox::invalidCustomSizeIsRefused_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no title") << QString() << 100 << 100 << false;
    QTest::newRow("no width") << QStringLiteral("Card") << 0 << 100 << false;
    QTest::newRow("no height") << QStringLiteral("Card") << 100 << 0 << false;
    // A title of blanks only is expected to be accepted: the dialog is expected to refuse an empty
    // title, not a blank one.
    QTest::newRow("a title of blanks is a title") << QStringLiteral("  ") << 1 << 1 << true;
}

void tst_PaperBox::invalidCustomSizeIsRefused()
{
    QFETCH(QString, title);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, accepted);
    Fixture fixture;
    QVERIFY(fixture.show());
    CustomSizeDialog *dialog = openCustomSizeDialog(fixture);
    QVERIFY(dialog);
    QPointer<CustomSizeDialog> guard(dialog);
    fillIn(dialog, title, width, height);
    clickDialogButton(dialog, QDialogButtonBox::Ok);

    auto *sizes = fixture.find<QComboBox>("size_box");
    if (accepted) {
        QVERIFY(fixture.m_Warnings.isEmpty());
        QCOMPARE(sizes->count(), 24);
        QCOMPARE(sizes->itemText(22), title);
        QTRY_VERIFY(guard.isNull());
        return;
    }
    // Exactly one warning, with the title and text the program shows.
    QCOMPARE(fixture.m_Warnings.size(), 1);
    QCOMPARE(fixture.m_Warnings.first().m_Title, QStringLiteral("Attenetion"));
    QCOMPARE(fixture.m_Warnings.first().m_Text,
             QStringLiteral("Some of parameters are incorrect!"));
    // 23 entries and 22 papers: nothing was added.
    QCOMPARE(sizes->count(), 23);
    QCOMPARE(fixture.scene().getPaperCount(), 22);
    // The dialog stays open with the input as typed.
    QVERIFY(guard && dialog->isVisible());
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("title_edit"))->text(), title);
    // Cancel closes the dialog; the guard then confirms it was deleted.
    clickDialogButton(dialog, QDialogButtonBox::Cancel);
    QTRY_VERIFY(guard.isNull());
}

void tst_PaperBox::cancelledDialogChangesNothing()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    CustomSizeDialog *dialog = openCustomSizeDialog(fixture);
    QVERIFY(dialog);
    QPointer<CustomSizeDialog> guard(dialog);
    fillIn(dialog, QStringLiteral("Flyer"), 1200, 1800);
    clickDialogButton(dialog, QDialogButtonBox::Cancel);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(fixture.find<QComboBox>("size_box")->count(), 23);
    // After the cancel the box stays on index 22, "Custom...", while the scene keeps paper 4:
    // picking "Custom..." moved the selection without changing the paper.
    QCOMPARE(fixture.find<QComboBox>("size_box")->currentIndex(), 22);
    QCOMPARE(fixture.scene().currentPaper(), 4);
    QVERIFY(!fixture.scene().m_Modified);
}

void tst_PaperBox::aRunWithoutCustomSizesWritesNoCatalogue()
{
    // The fixture is never shown; writeSettings works without a visible window.
    Fixture fixture;
    // A loaded project's paper joins the scene, but the user added no size.
    fixture.scene().loadFromXML(QStringLiteral(
        "<BROCHURE><PAPER NAME=\"Poster\" WIDTH=\"5000\" HEIGHT=\"7000\"/></BROCHURE>"));
    fixture.window().writeSettings();
    // A paper that comes from a loaded project does not count as a size the user added, so no
    // catalogue is written.
    QVERIFY(!QFile::exists(fixture.window().catalogueFile()));
}

void tst_PaperBox::shortCatalogueStartsOnItsFirstPaper()
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("settings.xml")),
              catalogue({ { "Card", QSize(600, 900) }, { "Flyer", QSize(1200, 1800) } }));
    Fixture fixture(folder.path());
    auto *sizes = fixture.find<QComboBox>("size_box");
    QCOMPARE(entries(sizes),
             QStringList(
                 { QStringLiteral("Card"), QStringLiteral("Flyer"), QStringLiteral("Custom...") }));
    // A catalogue with only two papers starts on its first paper, at index 0, for both the box and
    // the scene.
    QCOMPARE(sizes->currentIndex(), 0);
    QCOMPARE(fixture.scene().currentPaper(), 0);
    QCOMPARE(fixture.scene().sceneRect(), QRectF(0, 0, 900, 600));
    QCOMPARE(fixture.find<QLabel>("paper_label")->text(), QStringLiteral("Paper Card 600 X 900"));
}

void tst_PaperBox::catalogueCutShortByAnErrorHasNoCustomEntry()
{
    QTemporaryDir folder;
    QByteArray text = catalogue({ { "Card", QSize(600, 900) }, { "Flyer", QSize(1200, 1800) } });
    // The closing tag is replaced by an unfinished PAPER element before it, so the reader fails
    // after two good papers.
    text.replace("</SETTINGS>", "<PAPER NAME=\"Broken\"</SETTINGS>");
    writeFile(folder.filePath(QStringLiteral("settings.xml")), text);
    Fixture fixture(folder.path());
    QVERIFY(fixture.show());
    auto *sizes = fixture.find<QComboBox>("size_box");
    // With the read failed partway, the box lists the papers read so far and no "Custom..." entry.
    QCOMPARE(entries(sizes), QStringList({ QStringLiteral("Card"), QStringLiteral("Flyer") }));

    // The last entry is a paper like any other, not the way to the custom size dialog.
    QVERIFY(!openCustomSizeDialog(fixture));
    QCOMPARE(sizes->currentIndex(), 1);
    QCOMPARE(fixture.scene().currentPaper(), 1);
    QCOMPARE(fixture.scene().sceneRect(), QRectF(0, 0, 1800, 1200));
}

void tst_PaperBox::writableCopyWithoutPapersFallsBackToTheCompiledIn_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty file") << QByteArray();
    // The length 12 is given because the literal starts with a zero byte, which would otherwise
    // end the array before any text.
    QTest::newRow("zero bytes first") << QByteArray("\0<SETTINGS/>", 12);
    QTest::newRow("no paper in it") << QByteArray("<?xml version=\"1.0\"?>\n<SETTINGS/>\n");
    QTest::newRow("broken before the first paper") << QByteArray("<SETTINGS><PAPER");
}

void tst_PaperBox::writableCopyWithoutPapersFallsBackToTheCompiledIn()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("settings.xml")), contents);
    Fixture fixture(folder.path());
    auto *sizes = fixture.find<QComboBox>("size_box");
    // In each row no paper is read from the file, so the compiled-in 22 papers and "Custom..."
    // fill the box.
    QCOMPARE(sizes->count(), 23);
    QCOMPARE(sizes->currentText(), QStringLiteral("A4"));
    QCOMPARE(fixture.scene().getPaperCount(), 22);
}

void tst_PaperBox::paperOfALoadedProjectGetsAnEntry()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.scene().loadFromXML(QStringLiteral(
        "<BROCHURE><PAPER NAME=\"Poster\" WIDTH=\"5000\" HEIGHT=\"7000\"/></BROCHURE>"));
    // Loading a project adds its paper to the scene's list: 22 + 1 = 23.
    QCOMPARE(fixture.scene().getPaperCount(), 23);
    auto *sizes = fixture.find<QComboBox>("size_box");
    QCOMPARE(sizes->count(), 24);
    QCOMPARE(sizes->itemText(22), QStringLiteral("Poster"));
    QCOMPARE(sizes->itemText(23), QStringLiteral("Custom..."));
    QCOMPARE(sizes->currentIndex(), 22);
    QCOMPARE(fixture.find<QLabel>("paper_label")->text(),
             QStringLiteral("Paper Poster 5000 X 7000"));
    // Selecting the project's paper does not open the custom size dialog.
    QVERIFY(!fixture.window().findChild<CustomSizeDialog *>());

    // Its entry selects it again after another paper was chosen.
    sizes->setCurrentIndex(4);
    // Index 4 and then index 22 each set the scene's current paper to match.
    QCOMPARE(fixture.scene().currentPaper(), 4);
    sizes->setCurrentIndex(22);
    QCOMPARE(fixture.scene().currentPaper(), 22);
    // And "Custom..." still opens the dialog.
    QVERIFY(openCustomSizeDialog(fixture));
}

void tst_PaperBox::catalogueThatCannotBeWrittenLeavesNothingBehind()
{
    QTemporaryDir parent;
    const QString missing = parent.filePath(QStringLiteral("gone"));
    // The fixture is given a folder that does not exist, inside one that does.
    Fixture fixture(missing);
    fixture.window().sizeAdd(QStringLiteral("Flyer"), 1200, 1800);
    fixture.window().writeSettings();
    // The write neither makes the missing folder nor leaves any file in its parent.
    QVERIFY(!QFile::exists(missing));
    QVERIFY(QDir(parent.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // The user hears that the added size is lost, and why.
    QCOMPARE(fixture.m_Warnings.size(), 1);
    QCOMPARE(fixture.m_Warnings.first().m_Title, QStringLiteral("Paper sizes"));
    // The warning names the path that failed; QVERIFY2 prints the text when the check fails.
    QVERIFY2(fixture.m_Warnings.first().m_Text.contains(missing),
             qPrintable(fixture.m_Warnings.first().m_Text));
}

// An installed program keeps custom sizes in the user's data folder, which a new user does not
// have yet.
void tst_PaperBox::usersDataFolderIsMadeForTheCatalogue()
{
    // Test mode makes QStandardPaths return locations set apart for tests, so this deletes no real
    // user data.
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!folder.isEmpty());
    // The folder is removed first, so it is missing, as it is for a new user.
    QDir(folder).removeRecursively();
    {
        // The fixture lives in its own scope, so its window is gone before the file is checked.
        Fixture fixture(folder);
        fixture.window().sizeAdd(QStringLiteral("Flyer"), 1200, 1800);
        fixture.window().writeSettings();
    }
    QVERIFY(QFile::exists(folder + QStringLiteral("/settings.xml")));
    Fixture again(folder);
    QCOMPARE(again.find<QComboBox>("size_box")->itemText(22), QStringLiteral("Flyer"));
    // The test removes its folder at the end, so a later run starts without it again.
    QDir(folder).removeRecursively();
}

QTEST_MAIN(tst_PaperBox)
#include "tst_paperbox.moc"
