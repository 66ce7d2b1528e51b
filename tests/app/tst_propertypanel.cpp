/*
 * Drives the main window through windowfixture's Fixture, mostly with WindowWithTwoItems (one text
 * and one picture), and checks the ribbon's property panel. Clicking an item switches the ribbon
 * tab, fills the controls with the item's values and enables only the controls that fit it. Spin
 * boxes, combo boxes, buttons and dials then carry edits back to the selected items. When several
 * items are selected, values they differ in show blank, and one edit reaches all of them as a
 * single undo command. Drags, handles and scaling on the sheet flow back into the boxes.
 * initTestCase moves settings to a temporary directory and uses pixels as the unit; tests that
 * change locale or unit put them back.
 */
#include "brochuretextitem.h"
#include "colorlisteditor.h"
#include "fontpoints.h"
#include "pixmapitem.h"
#include "sizeritem.h"
#include "startup.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QUndoStack>

using namespace windowfixture;

namespace {

// Looks up a spin box by object name through Fixture::find.
QDoubleSpinBox *box(Fixture &p_Fixture, const char *p_Name)
{
    return p_Fixture.find<QDoubleSpinBox>(p_Name);
}

using TwoItems = WindowWithTwoItems;

}

// QtTest runs these slots in declaration order and pairs each _data slot with its test by name, so
// fillCoversTheSheet_data works even though it is declared apart from its test.
class tst_PropertyPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void selectingATextFillsTheTextControls_data();
    void selectingATextFillsTheTextControls();
    void selectingAnImageFillsTheImageControls();
    void aSecondSelectedItemLeavesThePanel();
    void deselectingClearsThePanel();
    void geometryBoxesReachTheSelection();
    void lockedImageKeepsItsProportions();
    void fontControlsReachTheShownText();
    void sizeThatIsNoNumberKeepsTheSize();
    void sizesAreTypedInPointsAndStoredAsPixels_data();
    void sizesAreTypedInPointsAndStoredAsPixels();
    void colourBoxColoursTheText();
    void dialSetsTheOpacityOfEverySelectedItem();
    void fitButtonsScaleToTheSheet_data();
    void fitButtonsScaleToTheSheet();
    void fillCoversTheSheet_data();
    void dockButtonsScaleTheShownImage_data();
    void dockButtonsScaleTheShownImage();
    void fillCoversTheSheet();
    void draggingAShownImageUpdatesItsPosition();
    void draggingAHandleUpdatesTheSizeBoxes();
    void textSizeBoxesShowWhatIsDrawn();
    void showingValuesSendsNoCommands();
    void severalSelectedShareTheBoxes();
    void severalTextsShareTheirStyles();
    void severalTextsShareTheirFont();
    void severalTextsShareTheirParagraphs();
    void numbersInTheUsersLocale_data();
    void numbersInTheUsersLocale();

private:
    // The temporary directory that keepSettingsIn sends settings to.
    QTemporaryDir m_Settings;
};

void tst_PropertyPanel::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    // The application identity is set before any window is built.
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    // With pixels as the unit, the geometry boxes show scene coordinates directly, which lets the
    // tests compare them with pos() and boundingRect(). numbersInTheUsersLocale switches to mm and
    // calls usePixels again when done.
    usePixels();
}

void tst_PropertyPanel::selectingATextFillsTheTextControls_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("dial");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");
    // At 300 dpi, 96 pixels are 96 * 72 / 300 = 23.04 points, shown as "23". Opacity 1.0 gives
    // dial value 255.
    QTest::newRow("opaque, 96 pixels, bold and underlined")
        << 1.0 << 255 << 96 << "23" << true << false << true << false;
    // 48 pixels are 11.52 points, shown as "11.5". Opacity 0.5 times 255 is 127.5, which the dial
    // takes as 127.
    QTest::newRow("half transparent truncates to 127, italic struck out")
        << 0.5 << 127 << 48 << "11.5" << false << true << false << true;
}

void tst_PropertyPanel::selectingATextFillsTheTextControls()
{
    QFETCH(double, opacity);
    QFETCH(int, dial);
    QFETCH(int, pixelSize);
    QFETCH(QString, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strikeOut);
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    QFont font = items.text->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    items.text->setFont(font);
    items.text->setOpacity(opacity);
    items.text->setDefaultTextColor(QColor(QStringLiteral("teal")));
    // Tab 2 is chosen first so that the switch to tab 0 on selection can be seen.
    fixture.ribbon()->setCurrentTab(2);
    // The modified flag is cleared so that the last check can show that selecting alone edits
    // nothing.
    fixture.scene().setModyfied(false);

    fixture.clickItem(items.text);
    QVERIFY(items.text->isSelected());
    QCOMPARE(fixture.ribbon()->currentTab(), 0);
    QCOMPARE(fixture.find<QDial>("opacity_slider_text")->value(), dial);
    QCOMPARE(fixture.find<QComboBox>("font_size_box")->currentText(), points);
    QCOMPARE(fixture.find<QFontComboBox>("font_box")->currentText(), font.family());
    QCOMPARE(fixture.find<QPushButton>("b_button")->isChecked(), bold);
    QCOMPARE(fixture.find<QPushButton>("i_button")->isChecked(), italic);
    QCOMPARE(fixture.find<QPushButton>("u_button")->isChecked(), underline);
    QCOMPARE(fixture.find<QPushButton>("s_button")->isChecked(), strikeOut);
    QCOMPARE(fixture.find<ColorListEditor>("text_color_box")->currentText(),
             QStringLiteral("teal"));
    // The text sits at (100, 200) in WindowWithTwoItems.
    QCOMPARE(box(fixture, "text_x_box")->value(), 100.0);
    QCOMPARE(box(fixture, "text_y_box")->value(), 200.0);
    // The boxes show two decimals, so the width is rounded to hundredths before comparing.
    QCOMPARE(box(fixture, "text_w_box")->value(),
             qRound(items.text->boundingRect().width() * 100) / 100.0);
    QCOMPARE(box(fixture, "text_h_box")->value(),
             qRound(items.text->boundingRect().height() * 100) / 100.0);
    // With a text selected, the text controls are enabled and the picture controls are not.
    for (const char *name : { "font_group", "widget", "text_geometry_widget", "opacity_slider_text",
                              "remove_text_button" })
        QVERIFY2(fixture.find<QWidget>(name)->isEnabled(), name);
    for (const char *name : { "opacity_slider_image", "picture_box", "remove_image_button",
                              "fit_width_button", "fit_height_button", "fill_button" })
        QVERIFY2(!fixture.find<QWidget>(name)->isEnabled(), name);
    // Showing the item is not an edit of it.
    QCOMPARE(items.text->font(), font);
    QCOMPARE(items.text->opacity(), opacity);
    QVERIFY(!fixture.scene().m_Modified);
}

void tst_PropertyPanel::selectingAnImageFillsTheImageControls()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.text);
    // Opacity is changed while the text is selected, so the value reaches the dial only when the
    // image is clicked: 0.25 * 255 = 63.75, shown as 63.
    items.image->setOpacity(0.25);

    fixture.clickItem(items.image);
    QCOMPARE(fixture.ribbon()->currentTab(), 1);
    QCOMPARE(fixture.find<QDial>("opacity_slider_image")->value(), 63);
    // The picture sits at (1500, 1000) in WindowWithTwoItems.
    QCOMPARE(box(fixture, "image_x_box")->value(), 1500.0);
    QCOMPARE(box(fixture, "image_y_box")->value(), 1000.0);
    QCOMPARE(box(fixture, "image_w_box")->value(), items.image->boundingRect().width());
    QCOMPARE(box(fixture, "image_h_box")->value(), items.image->boundingRect().height());
    QCOMPARE(fixture.find<QToolButton>("lock_image_scale")->isChecked(),
             items.image->isScaleLocked());
    // The reverse of the text case: picture controls enabled, text controls disabled.
    for (const char *name :
         { "image_geometry_widget", "opacity_slider_image", "picture_box", "remove_image_button",
           "fit_width_button", "fit_height_button", "fill_button" })
        QVERIFY2(fixture.find<QWidget>(name)->isEnabled(), name);
    for (const char *name :
         { "font_group", "opacity_slider_text", "text_geometry_widget", "remove_text_button" })
        QVERIFY2(!fixture.find<QWidget>(name)->isEnabled(), name);
}

void tst_PropertyPanel::aSecondSelectedItemLeavesThePanel()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.text);
    // With Ctrl the picture joins the selection, and the panel keeps showing the first item: the
    // text tab, the text's x, and the picture's geometry disabled.
    fixture.clickItem(items.image, Qt::ControlModifier);
    QCOMPARE(fixture.scene().selectedCount(), 2);
    QCOMPARE(fixture.ribbon()->currentTab(), 0);
    QVERIFY(fixture.find<QWidget>("font_group")->isEnabled());
    QVERIFY(!fixture.find<QWidget>("image_geometry_widget")->isEnabled());
    QCOMPARE(box(fixture, "text_x_box")->value(), 100.0);
}

void tst_PropertyPanel::deselectingClearsThePanel()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    QFont font = items.text->font();
    font.setBold(true);
    items.text->setFont(font);
    fixture.clickItem(items.text);
    QVERIFY(fixture.find<QPushButton>("b_button")->isChecked());

    // A click on an empty point of the sheet clears the selection.
    fixture.clickEmptySheet(QPointF(3000, 2000));
    QCOMPARE(fixture.scene().selectedCount(), 0);
    for (const char *name : { "font_group", "picture_box", "text_geometry_widget",
                              "opacity_slider_text", "remove_text_button" })
        QVERIFY2(!fixture.find<QWidget>(name)->isEnabled(), name);
    // The style buttons are reset too, not just disabled.
    QVERIFY(!fixture.find<QPushButton>("b_button")->isChecked());

    // With nothing shown, the panel's own slots have no item to act on.
    fixture.find<QComboBox>("font_size_box")->setCurrentText(QStringLiteral("20"));
    QCOMPARE(items.text->font(), font);
}

void tst_PropertyPanel::geometryBoxesReachTheSelection()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.text);
    typeInto(box(fixture, "text_x_box"), QStringLiteral("150"));
    // Only x changes; y keeps 200.
    QCOMPARE(items.text->pos(), QPointF(150, 200));
    QCOMPARE(box(fixture, "text_x_box")->value(), 150.0);
    // Negative and fractional positions are accepted as typed.
    typeInto(box(fixture, "text_y_box"), QStringLiteral("-40.5"));
    QCOMPARE(items.text->pos(), QPointF(150, -40.5));

    const double width = items.text->boundingRect().width();
    // A width is applied as a scale of the unscaled width. For example, an unscaled width of 123.4
    // with 247 typed gives a scale of 247 / 123.4.
    typeInto(box(fixture, "text_w_box"), QString::number(qRound(width * 2)));
    QCOMPARE(items.text->scale(), qRound(width * 2) / width);

    fixture.clickItem(items.image);
    typeInto(box(fixture, "image_x_box"), QStringLiteral("700"));
    QCOMPARE(items.image->x(), 700.0);
    // Edits through the boxes mark the scene modified.
    QVERIFY(fixture.scene().m_Modified);
}

// Two pictures of one size at different places: the boxes show the size they share and no place;
// a place typed puts both there, in one step.
void tst_PropertyPanel::severalSelectedShareTheBoxes()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    // The second picture has the same 400 x 300 size as the first, so only their positions differ.
    auto *second = static_cast<PixmapItem *>(fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("second.png"), QSize(400, 300))));
    second->setPos(300, 1500);
    // Clearing the history here means the undo count below counts only the typed edit.
    fixture.scene().resetHistory();
    QVERIFY(fixture.show());
    fixture.clickItem(items.image);
    fixture.clickItem(second, Qt::ControlModifier);
    QCOMPARE(fixture.scene().selectedCount(), 2);
    // Positions that differ show as an empty box, not as either item's value.
    QCOMPARE(box(fixture, "image_x_box")->cleanText(), QString());
    QCOMPARE(box(fixture, "image_y_box")->cleanText(), QString());
    const QRectF bounds = items.image->boundingRect();
    // The shared size is shown in the box's two-decimal form.
    QCOMPARE(box(fixture, "image_w_box")->cleanText(), QString::number(bounds.width(), 'f', 2));
    QCOMPARE(box(fixture, "image_h_box")->cleanText(), QString::number(bounds.height(), 'f', 2));

    typeInto(box(fixture, "image_x_box"), QStringLiteral("700"));
    QCOMPARE(items.image->x(), 700.0);
    QCOMPARE(second->x(), 700.0);
    // Typing x leaves each picture's own y where it was.
    QCOMPARE(items.image->y(), 1000.0);
    QCOMPARE(second->y(), 1500.0);
    // QTRY, because the boxes are refilled after the edit rather than within the same call.
    QTRY_COMPARE(box(fixture, "image_x_box")->cleanText(), QStringLiteral("700.00"));
    QTRY_COMPARE(box(fixture, "image_y_box")->cleanText(), QString());
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    // One undo moves each picture back to its own x.
    fixture.scene().undo();
    QCOMPARE(items.image->x(), 1500.0);
    QCOMPARE(second->x(), 300.0);
    // One of them alone again: its own values.
    fixture.clickItem(second);
    QTRY_COMPARE(box(fixture, "image_x_box")->cleanText(), QStringLiteral("300.00"));
    QCOMPARE(box(fixture, "image_y_box")->cleanText(), QStringLiteral("1500.00"));
}

// Two texts, one bold: Bold shows as not set; a click makes both bold, in one step.
void tst_PropertyPanel::severalTextsShareTheirStyles()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    auto *second = static_cast<BrochureTextItem *>(fixture.addTextFromRibbon());
    second->setPos(100, 1500);
    QVERIFY(fixture.show());
    fixture.clickItem(second);
    // Only the second text is made bold, so the two differ once both are selected.
    fixture.clickButton("b_button");
    QVERIFY(second->font().weight() > QFont::Normal);
    QVERIFY(fixture.find<QPushButton>("b_button")->isChecked());
    // The history is cleared after the first bold, so the later count covers only the shared
    // click.
    fixture.scene().resetHistory();
    fixture.clickItem(items.text, Qt::ControlModifier);
    QCOMPARE(fixture.scene().selectedCount(), 2);
    // Bold that differs across the selection shows the button unchecked.
    QTRY_VERIFY(!fixture.find<QPushButton>("b_button")->isChecked());
    // The click makes both texts bold rather than toggling each one's own state.
    fixture.clickButton("b_button");
    QVERIFY(items.text->font().weight() > QFont::Normal);
    QVERIFY(second->font().weight() > QFont::Normal);
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
}

namespace {

// Three texts selected with Ctrl+click, the first two alike and the third not.
struct ThreeTexts
{
    // Members initialise in declaration order, so items exists before fixture binds to its fixture
    // member.
    TwoItems items;
    Fixture &fixture = items.fixture;
    QList<BrochureTextItem *> texts;

    ThreeTexts()
    {
        // The first text comes from WindowWithTwoItems; two more are added from the ribbon.
        texts = { items.text, static_cast<BrochureTextItem *>(fixture.addTextFromRibbon()),
                  static_cast<BrochureTextItem *>(fixture.addTextFromRibbon()) };
        // Separate heights keep the three texts apart, so each can be clicked on its own.
        texts.at(1)->setPos(100, 1300);
        texts.at(2)->setPos(100, 1700);
    }

    // Returns false if the window cannot be shown or if fewer or more than three texts end up
    // selected. The history is cleared after the clicks, so undo counts start at zero.
    bool select()
    {
        if (!fixture.show())
            return false;
        fixture.clickItem(texts.at(0));
        fixture.clickItem(texts.at(1), Qt::ControlModifier);
        fixture.clickItem(texts.at(2), Qt::ControlModifier);
        fixture.scene().resetHistory();
        return fixture.scene().selectedCount() == 3;
    }
};

} // namespace

// Sizes, families and colours the texts differ in show as none; one chosen reaches all three in
// one step, and one undo gives each back its own.
void tst_PropertyPanel::severalTextsShareTheirFont()
{
    ThreeTexts three;
    Fixture &fixture = three.fixture;
    const QList<BrochureTextItem *> &texts = three.texts;
    for (int i = 0; i < 3; ++i) {
        QFont font = texts.at(i)->font();
        // The first two texts get 50 pixels and the third 100, so their sizes differ.
        font.setPixelSize(i < 2 ? 50 : 100);
        texts.at(i)->setFont(font);
        // The shared opacity of 0.5 shows on the dial as 127.
        texts.at(i)->setOpacity(0.5);
    }
    QFont third = texts.at(2)->font();
    const QFontComboBox fonts;
    // Picks the combo's second entry, or its third when the second is already the text's family,
    // so that the third text's family changes.
    third.setFamily(fonts.itemText(fonts.itemText(1) == third.family() ? 2 : 1));
    texts.at(2)->setFont(third);
    texts.at(0)->setColor(QColor(QStringLiteral("teal")));
    texts.at(1)->setColor(QColor(QStringLiteral("teal")));
    texts.at(2)->setColor(QColor(QStringLiteral("navy")));
    QVERIFY(three.select());

    auto *sizes = fixture.find<QComboBox>("font_size_box");
    auto *families = fixture.find<QFontComboBox>("font_box");
    auto *colours = fixture.find<ColorListEditor>("text_color_box");
    auto *dial = fixture.find<QDial>("opacity_slider_text");
    // Size, family and colour all differ, so each shows as none; the colour box has index -1 as
    // well.
    QTRY_COMPARE(sizes->currentText(), QString());
    QCOMPARE(families->currentText(), QString());
    QCOMPARE(colours->currentIndex(), -1);
    QCOMPARE(colours->currentText(), QString());
    QCOMPARE(dial->value(), 127);

    // A size typed, in points.
    sizes->setFocus();
    sizes->lineEdit()->selectAll();
    QTest::keyClicks(sizes, QStringLiteral("24"));
    QTest::keyClick(sizes, Qt::Key_Return);
    // The expected pixel size comes from the same points conversion; 24 points at 300 dpi is 100
    // pixels.
    const int pixels = fontpoints::pixelsOfPoints(QStringLiteral("24"));
    for (const BrochureTextItem *text : texts)
        QCOMPARE(text->font().pixelSize(), pixels);
    QCOMPARE(sizes->currentText(), QStringLiteral("24"));
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    fixture.scene().undo();
    // Undo gives each text back its own size, not a shared one.
    QCOMPARE(texts.at(0)->font().pixelSize(), 50);
    QCOMPARE(texts.at(1)->font().pixelSize(), 50);
    QCOMPARE(texts.at(2)->font().pixelSize(), 100);
    // The sizes differ again, and the box says so.
    QTRY_COMPARE(sizes->currentText(), QString());

    // A family typed; each text keeps its size.
    fixture.scene().resetHistory();
    // The first text's family is typed in; the third text keeps its 100 pixels, because only the
    // family is applied.
    const QString family = texts.at(0)->font().family();
    families->setFocus();
    families->lineEdit()->selectAll();
    QTest::keyClicks(families, family);
    QTest::keyClick(families, Qt::Key_Return);
    for (const BrochureTextItem *text : texts)
        QCOMPARE(text->font().family(), family);
    QCOMPARE(texts.at(2)->font().pixelSize(), 100);
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    fixture.scene().undo();
    QCOMPARE(texts.at(2)->font().family(), third.family());

    // A colour chosen with the arrow key: from none chosen, the list's first.
    fixture.scene().resetHistory();
    colours->setFocus();
    // From index -1, one Down arrow selects entry 0, the list's first colour.
    QTest::keyClick(colours, Qt::Key_Down);
    QCOMPARE(colours->currentIndex(), 0);
    QVERIFY(colours->color().isValid());
    for (const BrochureTextItem *text : texts)
        QCOMPARE(text->defaultTextColor(), colours->color());
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    fixture.scene().undo();
    QCOMPARE(texts.at(1)->defaultTextColor(), QColor(QStringLiteral("teal")));
    QCOMPARE(texts.at(2)->defaultTextColor(), QColor(QStringLiteral("navy")));

    // The opacity they share, turned down.
    fixture.scene().resetHistory();
    dial->setFocus();
    // One PageDown takes the shared 127 to 111, as the opacity check below uses.
    QTest::keyClick(dial, Qt::Key_PageDown);
    for (const BrochureTextItem *text : texts)
        QCOMPARE(text->opacity(), 111 / 255.0);
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    fixture.scene().undo();
    for (const BrochureTextItem *text : texts)
        QCOMPARE(text->opacity(), 0.5);
}

// Alignments that differ leave every alignment button unchecked; one clicked aligns all three.
void tst_PropertyPanel::severalTextsShareTheirParagraphs()
{
    ThreeTexts three;
    Fixture &fixture = three.fixture;
    const QList<BrochureTextItem *> &texts = three.texts;
    // Only the third text is right aligned; the first two keep left alignment, as the undo check
    // at the end shows.
    texts.at(2)->changeParagraphs([](TextFormatting::Paragraph &p_Paragraph) {
        p_Paragraph.m_Alignment = TextFormatting::AlignRight;
    });
    QVERIFY(three.select());
    for (const char *name : { "align_left_button", "align_center_button", "align_right_button",
                              "align_justify_button" })
        QTRY_VERIFY2(!fixture.find<QPushButton>(name)->isChecked(), name);

    fixture.clickButton("align_center_button");
    for (const BrochureTextItem *text : texts)
        QCOMPARE(text->paragraphAtCursor().m_Alignment, int(TextFormatting::AlignCenter));
    QVERIFY(fixture.find<QPushButton>("align_center_button")->isChecked());
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    fixture.scene().undo();
    QCOMPARE(texts.at(0)->paragraphAtCursor().m_Alignment, int(TextFormatting::AlignLeft));
    QCOMPARE(texts.at(2)->paragraphAtCursor().m_Alignment, int(TextFormatting::AlignRight));
}

void tst_PropertyPanel::numbersInTheUsersLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Both locales write decimals with a comma. Each is tried with a comma and with a point typed,
    // and the box must show "100,50 mm" every time.
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("German, comma") << german << "100,5"
                                   << "100,50 mm";
    QTest::newRow("German, point") << german << "100.5"
                                   << "100,50 mm";
    QTest::newRow("French, comma") << french << "100,5"
                                   << "100,50 mm";
    QTest::newRow("French, point") << french << "100.5"
                                   << "100,50 mm";
}

void tst_PropertyPanel::numbersInTheUsersLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    // The scope guard restores the C locale and pixels even when a failed check returns early.
    QSettings().setValue(QStringLiteral("Plexafold/view/unit"), QStringLiteral("mm"));
    const auto restore = qScopeGuard([] {
        QLocale::setDefault(QLocale::c());
        usePixels();
    });
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.text);
    typeInto(box(fixture, "text_x_box"), typed);
    // 100.5 mm at 300 dots per inch, on the sheet and not ten times as far.
    QCOMPARE(qRound(items.text->x() * 100), 118701);
    QCOMPARE(box(fixture, "text_x_box")->text(), shown);
    // A screenshot is saved only when PLEXAFOLD_SCREENSHOT names a file.
    if (qEnvironmentVariableIsSet("PLEXAFOLD_SCREENSHOT"))
        fixture.window().grab().save(qEnvironmentVariable("PLEXAFOLD_SCREENSHOT"));
    // The bleed, a plain number, the same way.
    fixture.ribbon()->setCurrentTab(2);
    auto *bleed = fixture.find<QDoubleSpinBox>("bleed_box");
    // The first character plus the last two: "100,5" gives "1,5" and "100.5" gives "1.5", a bleed
    // of 1.5 mm either way.
    typeInto(bleed, typed.left(1) + typed.right(2));
    // value_or(-1) makes an unset bleed fail the comparison.
    QCOMPARE(fixture.scene().bleedMm().value_or(-1), 1.5);
    QVERIFY2(bleed->text().contains(QLatin1String("1,5")), qPrintable(bleed->text()));
    // The project file keeps its numbers as the C locale writes them.
    const QString xml = fixture.scene().saveToXML();
    // The XML must write the x in the C locale, so "1187.0" with a point appears and "1187,0" does
    // not.
    QVERIFY2(xml.contains(QLatin1String("1187.0")), qPrintable(xml.left(2000)));
    QVERIFY(!xml.contains(QLatin1String("1187,0")));
}

void tst_PropertyPanel::lockedImageKeepsItsProportions()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.image);
    auto *lock = fixture.find<QToolButton>("lock_image_scale");
    // The lock is clicked only if it is off, so the test starts locked whatever the default is.
    if (!lock->isChecked())
        QTest::mouseClick(lock, Qt::LeftButton);
    QVERIFY(items.image->isScaleLocked());
    // Locked at 3 : 4, a width of 800 on the 400 x 300 picture gives a height of 600, allowing one
    // pixel for rounding.
    typeInto(box(fixture, "image_w_box"), QStringLiteral("800"));
    QCOMPARE(items.image->boundingRect().width(), 800.0);
    // 3 : 4 kept, up to the pixel the picture's rounding gives.
    QVERIFY(qAbs(items.image->boundingRect().height() - 600) <= 1);
    QCOMPARE(box(fixture, "image_h_box")->value(), items.image->boundingRect().height());

    QTest::mouseClick(lock, Qt::LeftButton);
    QVERIFY(!items.image->isScaleLocked());
    // Typed digit by digit: had "1" been applied on its way to "100", the picture would have
    // shrunk to nothing and lost the width the next digit keeps.
    typeInto(box(fixture, "image_h_box"), QStringLiteral("100"));
    // With the lock off, width and height are independent: the width stays at 800.
    QCOMPARE(items.image->boundingRect().size(), QSizeF(800, 100));
}

void tst_PropertyPanel::fontControlsReachTheShownText()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.text);
    const QFont before = items.text->font();

    auto *sizes = fixture.find<QComboBox>("font_size_box");
    sizes->setFocus();
    sizes->lineEdit()->selectAll();
    QTest::keyClicks(sizes, QStringLiteral("48")); // points: 200 pixels at 300 dpi
    QCOMPARE(items.text->font().pixelSize(), 200);

    auto *families = fixture.find<QFontComboBox>("font_box");
    // Picks whichever of the first two entries is not the current one, so the family really
    // changes.
    const int other = families->currentIndex() == 0 ? 1 : 0;
    families->setCurrentIndex(other);
    QCOMPARE(items.text->font().family(), families->currentFont().family());
    // Only the family changed.
    QCOMPARE(items.text->font().pixelSize(), 200);
    QCOMPARE(items.text->font().weight(), before.weight());

    QTest::mouseClick(fixture.find<QPushButton>("b_button"), Qt::LeftButton);
    QTest::mouseClick(fixture.find<QPushButton>("i_button"), Qt::LeftButton);
    QTest::mouseClick(fixture.find<QPushButton>("u_button"), Qt::LeftButton);
    QTest::mouseClick(fixture.find<QPushButton>("s_button"), Qt::LeftButton);
    QVERIFY(items.text->font().bold());
    QVERIFY(items.text->font().italic());
    QVERIFY(items.text->font().underline());
    QVERIFY(items.text->font().strikeOut());
    // A second click on Bold brings the weight back to Normal.
    QTest::mouseClick(fixture.find<QPushButton>("b_button"), Qt::LeftButton);
    QCOMPARE(items.text->font().weight(), int(QFont::Normal));
}

void tst_PropertyPanel::sizesAreTypedInPointsAndStoredAsPixels_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    // The pixels of the 300-dpi sheet the file keeps, and the points shown for them.
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("shown");
    // At 300 dpi, 12 points are exactly 50 pixels and show again as "12".
    QTest::newRow("English, whole points") << "en_US"
                                           << "12" << 50 << "12";
    QTest::newRow("English, tenths") << "en_US"
                                     << "13.2" << 55 << "13.2";
    // "9 pt" is read as 9 points: 37.5 pixels round to 38, and 38 * 72 / 300 = 9.12 shows as
    // "9.1".
    QTest::newRow("English, with pt") << "en_US"
                                      << "9 pt" << 38 << "9.1";
    QTest::newRow("German, decimal comma") << "de_DE"
                                           << "13,2" << 55 << "13,2";
    // A point is taken as the decimal separator in German too: 10.5 points are 43.75 pixels,
    // stored as 44, which shows as 10.56, written "10,6".
    QTest::newRow("German, decimal point") << "de_DE"
                                           << "10.5" << 44 << "10,6";
    // 1200 points are 5000 pixels, shown without a group separator.
    QTest::newRow("German, large") << "de_DE"
                                   << "1200" << 5000 << "1200";
    // 7.5 points are 31.25 pixels, stored as 31, which shows as 7.44, written "7,4".
    QTest::newRow("French, decimal comma") << "fr_FR"
                                           << "7,5" << 31 << "7,4";
    QTest::newRow("French, large") << "fr_FR"
                                   << "1200" << 5000 << "1200";
}

// A size typed in points reaches the file as the pixels it always kept, and shows again as the
// same points when the text is selected after reopening.
void tst_PropertyPanel::sizesAreTypedInPointsAndStoredAsPixels()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(int, pixels);
    QFETCH(QString, shown);
    // The current default locale is kept so it can be put back after the block.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    {
        TwoItems items;
        Fixture &fixture = items.fixture;
        QVERIFY(fixture.show());
        fixture.clickItem(items.text);
        auto *sizes = fixture.find<QComboBox>("font_size_box");
        sizes->setFocus();
        sizes->lineEdit()->selectAll();
        QTest::keyClicks(sizes, typed);
        QTest::keyClick(sizes, Qt::Key_Return);
        QCOMPARE(items.text->font().pixelSize(), pixels);

        const QString path = fixture.m_Files.filePath(QStringLiteral("sizes.brc"));
        // The save dialog will return this path.
        fixture.m_NextSaveFile = path;
        fixture.clickFileMenu("save_button");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The project file is compressed, so it is passed through qUncompress before the text is
        // searched.
        const QString xml = QString::fromUtf8(qUncompress(file.readAll()));
        const QString font = QFont(items.text->font()).toString();
        // The third comma-separated field of QFont::toString is the pixel size, so the saved FONT
        // attribute carries pixels, not points.
        QVERIFY2(font.section(QLatin1Char(','), 2, 2) == QString::number(pixels), qPrintable(font));
        QVERIFY2(xml.contains(QStringLiteral("FONT=\"%1\"").arg(font)), qPrintable(xml));

        // Shown again, as points in the user's way of writing numbers.
        fixture.clickEmptySheet(QPointF(2000, 2000));
        fixture.clickItem(items.text);
        QCOMPARE(sizes->currentText(), shown);
        QCOMPARE(items.text->font().pixelSize(), pixels);
    }
    QLocale::setDefault(before);
}

void tst_PropertyPanel::sizeThatIsNoNumberKeepsTheSize()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.text);
    const int size = items.text->font().pixelSize();
    auto *sizes = fixture.find<QComboBox>("font_size_box");
    sizes->setFocus();
    sizes->lineEdit()->selectAll();
    // "a" and "ab" are no size; QFont is not even asked to take one.
    QTest::keyClicks(sizes, QStringLiteral("ab"));
    // After "ab" the font still has the size it had before.
    QCOMPARE(items.text->font().pixelSize(), size);
}

void tst_PropertyPanel::colourBoxColoursTheText()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.text);
    auto *colours = fixture.find<ColorListEditor>("text_color_box");
    colours->setFocus();
    // A colour name typed into the box reaches the text.
    QTest::keyClicks(colours, QStringLiteral("crimson"));
    QCOMPARE(items.text->defaultTextColor(), QColor(QStringLiteral("crimson")));
}

void tst_PropertyPanel::dialSetsTheOpacityOfEverySelectedItem()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    // A second picture, 200 x 200 at (500, 1200), is added so that two images share the dial.
    auto *second = static_cast<PixmapItem *>(fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("second.png"), QSize(200, 200))));
    second->setPos(500, 1200);
    fixture.clickItem(items.image);
    fixture.clickItem(second, Qt::ControlModifier);
    QCOMPARE(fixture.scene().selectedCount(), 2);

    auto *dial = fixture.find<QDial>("opacity_slider_image");
    // Both pictures are opaque, so the dial shows 255.
    QCOMPARE(dial->value(), 255);
    dial->setFocus();
    QTest::keyClick(dial, Qt::Key_PageDown);
    // One PageDown on the dial gives 239.
    QCOMPARE(dial->value(), 239);
    QCOMPARE(items.image->opacity(), 239 / 255.0);
    QCOMPARE(second->opacity(), 239 / 255.0);
    // The text is not selected, so its opacity stays 1.
    QVERIFY(qFuzzyCompare(items.text->opacity(), 1.0));
}

void tst_PropertyPanel::fitButtonsScaleToTheSheet_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("toWidth");
    // The landscape A4 sheet is 3508 x 2480.
    QTest::newRow("fit width") << "fit_width_button" << true;
    QTest::newRow("fit height") << "fit_height_button" << false;
}

void tst_PropertyPanel::fitButtonsScaleToTheSheet()
{
    QFETCH(QString, button);
    QFETCH(bool, toWidth);
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.image);
    // The row's object name is passed to clickButton as a C string.
    fixture.clickButton(button.toLatin1().constData());
    const QSizeF size = items.image->boundingRect().size();
    if (toWidth)
        QCOMPARE(size.width(), 3508.0);
    else
        QCOMPARE(size.height(), 2480.0);
    // The 4 : 3 proportions are kept in both rows.
    QVERIFY(qAbs(size.width() / size.height() - 4.0 / 3.0) < 0.01);
    QCOMPARE(box(fixture, "image_w_box")->value(), size.width());
    QCOMPARE(box(fixture, "image_h_box")->value(), size.height());
    // Fitting changes only the size; the position stays at (1500, 1000).
    QCOMPARE(items.image->pos(), QPointF(1500, 1000));
}

void tst_PropertyPanel::fillCoversTheSheet_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QRectF>("covered");
    // Position and size as the boxes show them. 400 x 300 grows by 3508 / 400 to 3508 x 2631
    // and overhangs the 2480 high sheet by 151, 75.5 above and below.
    QTest::newRow("proportions kept") << true << QRectF(0, -75.5, 3508, 2631);
    QTest::newRow("proportions free") << false << QRectF(0, 0, 3508, 2480);
}

void tst_PropertyPanel::fillCoversTheSheet()
{
    QFETCH(bool, locked);
    QFETCH(QRectF, covered);
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.image);
    auto *lock = fixture.find<QToolButton>("lock_image_scale");
    // The lock is toggled only when it differs from the row's state.
    if (lock->isChecked() != locked)
        QTest::mouseClick(lock, Qt::LeftButton);
    QCOMPARE(items.image->isScaleLocked(), locked);

    fixture.clickButton("fill_button");
    // The position is combined with the size into one rectangle so it can be compared with the row
    // in a single check.
    QCOMPARE(QRectF(items.image->pos(), items.image->boundingRect().size()), covered);
    QCOMPARE(box(fixture, "image_x_box")->value(), covered.x());
    QCOMPARE(box(fixture, "image_y_box")->value(), covered.y());
    QCOMPARE(box(fixture, "image_w_box")->value(), covered.width());
    QCOMPARE(box(fixture, "image_h_box")->value(), covered.height());
    QVERIFY(fixture.scene().m_Modified);
}

void tst_PropertyPanel::dockButtonsScaleTheShownImage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("toWidth");
    // The dock's buttons have their own object names, without the ribbon's "_button" suffix.
    QTest::newRow("fit width") << "fit_width" << true;
    QTest::newRow("fit height") << "fit_height" << false;
    QTest::newRow("fill fits the height") << "fill" << false;
}

void tst_PropertyPanel::dockButtonsScaleTheShownImage()
{
    // The hidden Properties dock can be shown again from the window's context menu; its picture
    // buttons still work on the image shown.
    QFETCH(QString, button);
    QFETCH(bool, toWidth);
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    // The dock is shown by hand here, standing in for the context menu.
    fixture.find<QWidget>("dockWidget")->show();
    fixture.clickItem(items.image);
    // The button is looked up directly on the window, by name.
    auto *pushButton = fixture.window().findChild<QPushButton *>(button);
    // The form keeps its fill button disabled; it only works when enabled by hand.
    pushButton->setEnabled(true);
    QTest::mouseClick(pushButton, Qt::LeftButton);
    const QSizeF size = items.image->boundingRect().size();
    if (toWidth)
        QCOMPARE(size.width(), 3508.0);
    else
        QCOMPARE(size.height(), 2480.0);
}

void tst_PropertyPanel::draggingAShownImageUpdatesItsPosition()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    // At actual size a drag moves by whole units, which the boxes show exactly.
    QTest::keyClick(fixture.viewport(), Qt::Key_1, Qt::ControlModifier);
    const QPoint from = fixture.pointOn(items.image);
    QTest::mousePress(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // The move is made in two steps, then released at the last point.
    for (const QPoint step : { QPoint(10, 0), QPoint(25, 15) })
        sendMove(fixture.viewport(), from + step, Qt::LeftButton);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(25, 15));
    // The drag moved the picture away from (1500, 1000), and the boxes show the new position.
    QVERIFY(items.image->pos() != QPointF(1500, 1000));
    QCOMPARE(box(fixture, "image_x_box")->value(), items.image->x());
    QCOMPARE(box(fixture, "image_y_box")->value(), items.image->y());

    // An item that is not selected leaves the boxes alone (the text's show where it arrived).
    const double textShown = box(fixture, "text_x_box")->value();
    // The unselected text is moved directly; neither the picture's box nor the text's box changes.
    items.text->setPos(5, 5);
    QCOMPARE(box(fixture, "image_x_box")->value(), items.image->x());
    QCOMPARE(box(fixture, "text_x_box")->value(), textShown);
}

void tst_PropertyPanel::draggingAHandleUpdatesTheSizeBoxes()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(items.image);
    // The drag grabs the bottom-right sizing handle.
    QGraphicsItem *handle = items.image->sizer(PixmapItem::BottomRight);
    const QPoint from = fixture.pointOn(handle);
    QTest::mousePress(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    sendMove(fixture.viewport(), from + QPoint(40, 30), Qt::LeftButton);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 30));
    // The handle drag grew the picture beyond its 400-pixel width.
    QVERIFY(items.image->boundingRect().width() > 401);
    QCOMPARE(box(fixture, "image_w_box")->value(), items.image->boundingRect().width());
    QCOMPARE(box(fixture, "image_h_box")->value(), items.image->boundingRect().height());
}

void tst_PropertyPanel::textSizeBoxesShowWhatIsDrawn()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = items.text;
    // The size of the text on the sheet, to the boxes' two decimals.
    auto shows = [&](const char *p_Where) {
        const QSizeF drawn = text->sceneBoundingRect().size();
        const double width = box(fixture, "text_w_box")->value();
        const double height = box(fixture, "text_h_box")->value();
        const bool same
            = qAbs(width - drawn.width()) < 0.01 && qAbs(height - drawn.height()) < 0.01;
        if (!same)
            qWarning("%s: boxes %g x %g, drawn %g x %g", p_Where, width, height, drawn.width(),
                     drawn.height());
        return same;
    };
    fixture.clickItem(text);
    QVERIFY(shows("selected"));

    auto *sizes = fixture.find<QComboBox>("font_size_box");
    sizes->setFocus();
    sizes->lineEdit()->selectAll();
    QTest::keyClicks(sizes, QStringLiteral("40")); // points
    // 40 points at 300 dpi are 166.67 pixels, stored as 167.
    QCOMPARE(text->font().pixelSize(), 167);
    QVERIFY(shows("font size typed"));

    QTest::mouseClick(fixture.find<QPushButton>("b_button"), Qt::LeftButton);
    QVERIFY(text->font().bold());
    QVERIFY(shows("bold"));

    // Typing in the text itself, after the double click that starts editing.
    const QPoint point = fixture.pointOn(text);
    // The click selects the text, the double click starts editing, and the release ends the
    // gesture.
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(text->textInteractionFlags() & Qt::TextEditable);
    // End moves the cursor after the last character, so the typing appends to the text.
    QTest::keyClick(fixture.viewport(), Qt::Key_End);
    QTest::keyClicks(fixture.viewport(), QStringLiteral(" and a good deal more"));
    QTest::keyClick(fixture.viewport(), Qt::Key_Return);
    QTest::keyClicks(fixture.viewport(), QStringLiteral("on a second line"));
    QVERIFY(text->toPlainText().endsWith(QStringLiteral("on a second line")));
    QVERIFY(shows("typed in the text"));

    // A width typed in keeps the proportions, and the height box follows.
    typeInto(box(fixture, "text_w_box"), QStringLiteral("900"));
    QVERIFY(qAbs(text->sceneBoundingRect().width() - 900) < 0.01);
    QVERIFY(shows("width typed"));

    // Chosen again after another item: still what is drawn.
    fixture.clickItem(items.image);
    fixture.clickItem(text);
    QVERIFY(text->isSelected());
    QVERIFY(shows("reselected"));
}

void tst_PropertyPanel::showingValuesSendsNoCommands()
{
    // The size boxes show a text's unscaled size; were that sent back as a command, merely
    // selecting a scaled text would reset its scale.
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    // The text gets a scale of 2 and the picture a size of 250 x 120 before anything is selected;
    // the modified flag is then cleared.
    items.text->setScale(2);
    items.image->scaleToSize(250, 120);
    fixture.scene().setModyfied(false);

    fixture.clickItem(items.text);
    // Selecting the text leaves its scale at 2.
    QCOMPARE(items.text->scale(), 2.0);
    fixture.clickItem(items.image);
    QCOMPARE(items.image->boundingRect().size(), QSizeF(250, 120));
    // Selecting the picture leaves its size and position as they were.
    QCOMPARE(items.image->pos(), QPointF(1500, 1000));
    // Nothing was marked modified by showing the values.
    QVERIFY(!fixture.scene().m_Modified);
}

QTEST_MAIN(tst_PropertyPanel)
#include "tst_propertypanel.moc"
