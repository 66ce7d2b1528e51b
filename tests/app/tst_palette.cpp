// The document's palette in the window: edited in its dialog, offered first by every colour box,
// one undoable step, kept by a save.
#include "colorlisteditor.h"
#include "palettedialog.h"
#include "startup.h"
#include "windowfixture.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

using namespace windowfixture;

namespace {

// Answers the palette prompt with the real dialog, driven as a user drives it: a click on "Add
// swatch", the name typed, each ink typed into its box.
void addSwatchInDialog(Fixture &p_Fixture, const QString &p_Name,
                       const std::array<double, 4> &p_Cmyk)
{
    // The window's current prompts are copied, so only the palette answer changes and every other
    // answer stays as the fixture set it.
    Prompts prompts = p_Fixture.window().prompts();
    // The lambda captures the name and inks by value because it runs later, when the ribbon button
    // is clicked, after this function has returned.
    prompts.palette = [p_Name, p_Cmyk](QWidget *p_Parent, const QVector<CmykSwatch> &p_Palette) {
        PaletteDialog dialog(p_Palette, p_Parent);
        dialog.show();
        auto *add = dialog.findChild<QPushButton *>(QStringLiteral("palette_add_button"));
        QTest::mouseClick(add, Qt::LeftButton);
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("palette_table"));
        // The new swatch takes the table's last row, so the row count minus one is the row to
        // fill; column 0 holds the name's QLineEdit and columns 1 to 4 hold one spin box per ink.
        const int row = table->rowCount() - 1;
        auto *name = static_cast<QLineEdit *>(table->cellWidget(row, 0));
        // Selecting all first makes the typed name replace whatever the new row's name field
        // holds, instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, p_Name);
        for (int ink = 0; ink < 4; ++ink)
            typeInto(static_cast<QDoubleSpinBox *>(table->cellWidget(row, ink + 1)),
                     QString::number(p_Cmyk[ink]));
        // A filled optional is how the prompt accepts the dialog; cancellingChangesNothing returns
        // an empty one to stand for a cancel.
        return std::optional<QVector<CmykSwatch>>(dialog.palette());
    };
    p_Fixture.window().setPrompts(prompts);
    // The palette button is clicked on ribbon tab 2, so that tab is made current first.
    p_Fixture.ribbon()->setCurrentTab(2);
    p_Fixture.clickButton("palette_ribbon_button");
}

} // namespace

// Each private slot is one test run by QTEST_MAIN; a slot ending in _data feeds rows to the slot
// of the same name without that suffix.
class tst_Palette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aSwatchAddedIsOfferedAndColoursAText();
    void everyColourBoxOffersTheSwatches_data();
    void everyColourBoxOffersTheSwatches();
    void cancellingChangesNothing();
    void inksKeepTheirScreenColourUntilChanged();

private:
    // A temporary folder handed to keepSettingsIn once for the whole run; it lives as long as the
    // test object, and the settings written during the tests go into it.
    QTemporaryDir m_Settings;
};

void tst_Palette::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void tst_Palette::aSwatchAddedIsOfferedAndColoursAText()
{
    WindowWithTwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    addSwatchInDialog(fixture, QStringLiteral("Corporate teal"), { 90, 10, 40, 5 });
    QCOMPARE(fixture.scene().palette().size(), 1);
    const CmykSwatch swatch = fixture.scene().palette().first();
    QCOMPARE(swatch.m_Name, QStringLiteral("Corporate teal"));
    QCOMPARE(swatch.m_Cmyk, (std::array<double, 4> { 90, 10, 40, 5 }));
    // The swatch's screen colour is derived from its inks by PaletteDialog::screenColor, so a
    // swatch made in the dialog has no colour of its own.
    QCOMPARE(swatch.m_Color, PaletteDialog::screenColor(swatch.m_Cmyk));
    QVERIFY(fixture.scene().m_Modified);
    // One accepted dialog is one undo step named "Change palette", however many fields were typed
    // in it.
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    QCOMPARE(fixture.scene().undoStack()->undoText(), QStringLiteral("Change palette"));

    // First in the text colour box, by its name; picking it colours the text exactly.
    fixture.ribbon()->setCurrentTab(0);
    fixture.clickItem(items.text);
    auto *colours = fixture.find<ColorListEditor>("text_color_box");
    QCOMPARE(colours->itemText(0), QStringLiteral("Corporate teal"));
    colours->setFocus();
    // Typing the name's beginning lets the combo box's keyboard search find the swatch at index 0,
    // ahead of the box's other entries.
    QTest::keyClicks(colours, QStringLiteral("Corporate"));
    QCOMPARE(colours->currentIndex(), 0);
    QCOMPARE(items.text->defaultTextColor(), swatch.m_Color);

    // Saved and opened again, the palette is there and offered.
    const QString path = fixture.m_Files.filePath(QStringLiteral("palette.brc"));
    fixture.m_NextSaveFile = path;
    fixture.clickFileMenu("save_button");
    QVERIFY(QFileInfo::exists(path));
    {
        // A second fixture in its own scope, so its window is gone before the undo checks go on
        // with the first one.
        Fixture reopened;
        QVERIFY(reopened.show());
        // The first window still holds the project: opened read-only beside it.
        Prompts prompts = reopened.window().prompts();
        prompts.projectInUse
            = [](QWidget *, const QString &, const QString &) { return InUseChoice::ReadOnly; };
        reopened.window().setPrompts(prompts);
        reopened.m_NextFile = path;
        reopened.clickFileMenu("open_button");
        QCOMPARE(reopened.scene().palette(), fixture.scene().palette());
        QCOMPARE(reopened.find<ColorListEditor>("text_color_box")->itemText(0),
                 QStringLiteral("Corporate teal"));
        // The text opened from the file has the swatch's exact colour, so the pick survives a
        // save.
        QCOMPARE(reopened.scene().textItems().first()->defaultTextColor(), swatch.m_Color);
    }

    // Undone to the start, the swatch leaves the document and the boxes.
    while (fixture.scene().undoStack()->canUndo())
        fixture.scene().undoStack()->undo();
    // Every step was undone, so the palette is back to empty.
    QVERIFY(fixture.scene().palette().isEmpty());
    // A swatch count of 0 and a different first entry show that the box dropped the entry, not
    // just its count.
    QCOMPARE(colours->swatchCount(), 0);
    QVERIFY(colours->itemText(0) != QStringLiteral("Corporate teal"));
    // From the fully undone state, one redo replays only the first step pushed: the palette change
    // checked at the start.
    fixture.scene().undoStack()->redo();
    QCOMPARE(fixture.scene().palette().size(), 1);
    QCOMPARE(colours->itemText(0), QStringLiteral("Corporate teal"));
}

void tst_Palette::everyColourBoxOffersTheSwatches_data()
{
    // Each row names a colour box by its object name, and the test looks the box up by that name.
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("text") << QByteArray("text_color_box");
    QTest::newRow("sheet") << QByteArray("scene_color_box");
    QTest::newRow("fill") << QByteArray("shape_fill_box");
    QTest::newRow("stroke") << QByteArray("shape_stroke_box");
}

void tst_Palette::everyColourBoxOffersTheSwatches()
{
    QFETCH(QByteArray, box);
    Fixture fixture;
    QVERIFY(fixture.show());
    auto *colours = fixture.find<ColorListEditor>(box.constData());
    // The box's entry count before any swatch; two swatches make it named + 2, and one undo leaves
    // named + 1.
    const int named = colours->count();
    addSwatchInDialog(fixture, QStringLiteral("Press red"), { 0, 100, 100, 0 });
    addSwatchInDialog(fixture, QStringLiteral("Press blue"), { 100, 80, 0, 0 });
    QCOMPARE(colours->count(), named + 2);
    // Swatches come first, in palette order: "Press red" was added first, so it is at 0.
    QCOMPARE(colours->itemText(0), QStringLiteral("Press red"));
    QCOMPARE(colours->itemText(1), QStringLiteral("Press blue"));
    // The colour shown beside entry 1 is read from Qt::DecorationRole and must be that swatch's
    // screen colour.
    QCOMPARE(qvariant_cast<QColor>(colours->itemData(1, Qt::DecorationRole)),
             fixture.scene().palette().at(1).m_Color);
    // Two edits, two steps.
    QCOMPARE(fixture.scene().undoStack()->count(), 2);
    fixture.scene().undoStack()->undo();
    QCOMPARE(colours->count(), named + 1);
}

void tst_Palette::cancellingChangesNothing()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    Prompts prompts = fixture.window().prompts();
    prompts.palette = [](QWidget *, const QVector<CmykSwatch> &) {
        return std::optional<QVector<CmykSwatch>>();
    };
    fixture.window().setPrompts(prompts);
    // The modified flag is cleared first, so any change made by the click would show.
    fixture.scene().setModyfied(false);
    fixture.ribbon()->setCurrentTab(2);
    fixture.clickButton("palette_ribbon_button");
    QVERIFY(!fixture.scene().m_Modified);
    // No undo step either: a cancelled dialog pushes no command.
    QCOMPARE(fixture.scene().undoStack()->count(), 0);
}

// A swatch read from a file keeps the screen colour it was given while its inks stay; renamed,
// it is still the same colour on screen.
void tst_Palette::inksKeepTheirScreenColourUntilChanged()
{
    // The colour and the inks are chosen apart, so the test can tell a kept colour from one worked
    // out again from the inks.
    CmykSwatch given { QStringLiteral("House"), QColor(10, 20, 30), { 1, 2, 3, 4 } };
    // The dialog has no parent and is never shown; its widgets still answer calls.
    PaletteDialog dialog({ given });
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("palette_table"));
    static_cast<QLineEdit *>(table->cellWidget(0, 0))->setText(QStringLiteral("Home"));
    QCOMPARE(dialog.palette().first().m_Color, QColor(10, 20, 30));
    QCOMPARE(dialog.palette().first().m_Name, QStringLiteral("Home"));
    // Column 4 is the last ink box; changing an ink makes the dialog work out the colour again,
    // black for this swatch.
    static_cast<QDoubleSpinBox *>(table->cellWidget(0, 4))->setValue(100);
    QCOMPARE(dialog.palette().first().m_Color, QColor(Qt::black));
    // Whether or not this click removes a row, the row is made current and removed below, so the
    // palette is empty either way.
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("palette_remove_button")),
                      Qt::LeftButton);
    table->setCurrentCell(0, 0);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("palette_remove_button")),
                      Qt::LeftButton);
    QVERIFY(dialog.palette().isEmpty());
}

QTEST_MAIN(tst_Palette)
#include "tst_palette.moc"
