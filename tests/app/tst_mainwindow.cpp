/*
 * Checks the main window's starting state, where its ribbon puts each control, and how those
 * controls drive the brochure scene. Each test makes a fresh Fixture, usually shows it, acts
 * through real clicks and keys or direct scene calls, then compares widget state with scene state
 * such as sceneRect, each face's item list, the sheet colour and m_Modified. initTestCase hands a
 * temporary directory to keepSettingsIn and calls usePixels before any window exists, so length
 * labels read in plain document units. Widgets are found by object name, so a control renamed in a
 * form fails here.
 */
#include "aboutdialog.h"
#include "brochuretextitem.h"
#include "colorlisteditor.h"
#include "pixmapitem.h"
#include "ribbonsection.h"
#include "startup.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDial>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QToolButton>

using namespace windowfixture;

class tst_MainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startUpState();
    void statusBarLabels();
    void formDefaults();
    void actionsAreNowhereInTheInterface();
    void controlGroupsSitInTheirSections_data();
    void controlGroupsSitInTheirSections();
    void faceButtonsSwitchTheFaceShown();
    void orientationButtonsTurnTheFaceShown();
    void sheetColourBoxFollowsTheFace();
    void unnamedSheetColourSurvivesASwitch();
    void colourBoxesShowTheirLongestName_data();
    void colourBoxesShowTheirLongestName();
    void deleteRemovesTheSelectionWhateverTabShows_data();
    void deleteRemovesTheSelectionWhateverTabShows();
    void deleteWhileEditingTextDeletesACharacter();
    void aboutButtonOpensTheAboutDialog();

private:
    // Lives as long as the test object, so one settings directory serves every window the tests
    // create.
    QTemporaryDir m_Settings;
};

void tst_MainWindow::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    // With pixels chosen, the paper label reads 2480 X 3508 and not a length in millimetres.
    usePixels();
}

void tst_MainWindow::startUpState()
{
    Fixture fixture;
    auto *sizeBox = fixture.find<QComboBox>("size_box");
    // 22 paper sizes plus a final Custom... entry, so the box holds one item more than the scene's
    // paper count.
    QCOMPARE(sizeBox->count(), 23);
    QCOMPARE(sizeBox->itemText(0), QStringLiteral("A0"));
    QCOMPARE(sizeBox->itemText(21), QStringLiteral("Executive"));
    QCOMPARE(sizeBox->itemText(22), QStringLiteral("Custom..."));
    // Index 4 means the same paper in both the box and the scene, and that paper is A4.
    QCOMPARE(sizeBox->currentIndex(), 4);
    QCOMPARE(fixture.scene().getPaperCount(), 22);
    QCOMPARE(fixture.scene().currentPaper(), 4);
    // A4 on the landscape face shown first.
    QCOMPARE(fixture.scene().sceneRect(), QRectF(0, 0, 3508, 2480));
    QVERIFY(!fixture.scene().m_Modified);

    // The ribbon starts on tab 0, and every tab title begins with a space.
    QCOMPARE(fixture.ribbon()->currentTab(), 0);
    auto *tabs = fixture.ribbon()->findChild<QTabWidget *>();
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0), QStringLiteral(" Text"));
    QCOMPARE(tabs->tabText(1), QStringLiteral(" Image"));
    QCOMPARE(tabs->tabText(2), QStringLiteral(" Brochure"));
    QCOMPARE(tabs->tabText(3), QStringLiteral(" Shape"));
    // Dock visibility only means something once the window is shown, so the dock checks come after
    // show.
    QVERIFY(fixture.show());
    QVERIFY(!fixture.find<QDockWidget>("dockWidget")->isVisible());
    QVERIFY(fixture.find<QDockWidget>("object_list_widget")->isVisible());
    QCOMPARE(fixture.window().dockWidgetArea(fixture.find<QDockWidget>("object_list_widget")),
             Qt::LeftDockWidgetArea);
    // Only the image has a scale lock button showing; the text one is hidden.
    QVERIFY(fixture.find<QToolButton>("lock_text_scale")->isHidden());
    QVERIFY(!fixture.find<QToolButton>("lock_image_scale")->isHidden());

    // With nothing selected, the item controls are disabled while the sheet-level controls and the
    // add buttons stay enabled. QVERIFY2 names the widget that fails.
    for (const char *name :
         { "font_group", "text_geometry_widget", "image_geometry_widget", "opacity_slider_text",
           "opacity_slider_image", "picture_box", "remove_text_button", "remove_image_button",
           "fit_width_button", "fit_height_button", "fill_button" })
        QVERIFY2(!fixture.find<QWidget>(name)->isEnabled(), name);
    for (const char *name :
         { "paper_widget", "side_widget", "add_text_button", "add_image_button" })
        QVERIFY2(fixture.find<QWidget>(name)->isEnabled(), name);
    QVERIFY(fixture.find<QRadioButton>("landscape_box")->isChecked());
    QVERIFY(fixture.find<QRadioButton>("inside_box")->isChecked());
    // The text colour starts black and the sheet white.
    QCOMPARE(fixture.find<ColorListEditor>("text_color_box")->color(), QColor(Qt::black));
    QCOMPARE(fixture.find<ColorListEditor>("scene_color_box")->color(), QColor(Qt::white));
    QCOMPARE(fixture.objectList()->count(), 0);
    // Qt replaces [*] in the title with the modified mark, which stays off until an edit is made.
    QCOMPARE(fixture.window().windowTitle(),
             QStringLiteral("Untitled[*] - ") + QCoreApplication::applicationName());
    QVERIFY(!fixture.window().isWindowModified());
}

void tst_MainWindow::statusBarLabels()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    auto *paper = fixture.find<QLabel>("paper_label");
    auto *link = fixture.find<QLabel>("link_label");
    auto *zoom = fixture.find<QLabel>("zoom_label");
    // Paper size in document units, 2480 first, even though the face shown is landscape.
    QCOMPARE(paper->text(), QStringLiteral("Paper A4 2480 X 3508"));
    // The whole sheet in view: the label shows the scale that fits it (times 1.0015, as always).
    QCOMPARE(zoom->text(),
             QStringLiteral("Zoom %1").arg(
                 QString::number(fixture.view().transform().m11() * 1.0015, 'f', 2)));
    // The link label holds an HTML anchor and opens it outside the application.
    QVERIFY(link->text().contains(QStringLiteral("<a href=\"")));
    QVERIFY(link->openExternalLinks());
    QCOMPARE(link->alignment(), Qt::AlignCenter);
    // All three labels are direct children of the status bar and are drawn as sunken panels.
    for (QLabel *label : { paper, link, zoom }) {
        QCOMPARE(label->parentWidget(), fixture.window().statusBar());
        QCOMPARE(label->frameStyle(), int(QFrame::Panel | QFrame::Sunken));
    }
    // Left to right, with the link taking the spare width.
    QVERIFY(paper->geometry().right() < link->geometry().left());
    QVERIFY(link->geometry().right() < zoom->geometry().left());
    QVERIFY(link->width() > paper->width() + zoom->width());
}

void tst_MainWindow::formDefaults()
{
    Fixture fixture;
    // Every geometry box takes values up to ±16777200 with two decimals, so typed values are
    // rounded to two places.
    for (const char *name : { "text_x_box", "text_y_box", "text_w_box", "text_h_box", "image_x_box",
                              "image_y_box", "image_w_box", "image_h_box" }) {
        auto *box = fixture.find<QDoubleSpinBox>(name);
        QCOMPARE(box->minimum(), -16777200.0);
        QCOMPARE(box->maximum(), 16777200.0);
        QCOMPARE(box->decimals(), 2);
    }
    // Both opacity dials top out at 255 and start at 128, stepping by 16 per page and stopping at
    // their ends rather than wrapping.
    for (const char *name : { "opacity_slider_text", "opacity_slider_image" }) {
        auto *dial = fixture.find<QDial>(name);
        QCOMPARE(dial->maximum(), 255);
        QCOMPARE(dial->pageStep(), 16);
        QCOMPARE(dial->value(), 128);
        QVERIFY(dial->notchesVisible());
        QVERIFY(!dial->wrapping());
    }
    // The font size box is editable, so sizes outside the list can be typed.
    auto *sizes = fixture.find<QComboBox>("font_size_box");
    QVERIFY(sizes->isEditable());
    // Point sizes, as users know them.
    QCOMPARE(sizes->count(), 21);
    QCOMPARE(sizes->currentText(), QStringLiteral("6"));
    QCOMPARE(sizes->itemText(6), QStringLiteral("12"));
    QCOMPARE(sizes->itemText(20), QStringLiteral("120"));
    QCOMPARE(fixture.find<QDockWidget>("object_list_widget")->windowTitle(),
             QStringLiteral("Ojects"));
    // Numbers are shown and typed as the user's locale writes them.
    QCOMPARE(fixture.window().locale(), QLocale());
    QVERIFY(fixture.window().styleSheet().contains(QStringLiteral("#DBE8F3")));
}

void tst_MainWindow::actionsAreNowhereInTheInterface()
{
    Fixture fixture;
    // The expected order is the order in which findChildren returns the window's direct child
    // actions.
    const QStringList expected { QStringLiteral("Check for updates..."),
                                 QStringLiteral("About..."),
                                 QStringLiteral("Help..."),
                                 QStringLiteral("Add image..."),
                                 QStringLiteral("Rotate right"),
                                 QStringLiteral("Remove"),
                                 QStringLiteral("Add text"),
                                 QStringLiteral("Save to Image..."),
                                 QStringLiteral("Exit") };
    QStringList texts;
    // FindDirectChildrenOnly skips actions owned by nested widgets, and only actions whose names
    // start with action are counted.
    const QList<QAction *> actions
        = fixture.window().findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction *action : actions) {
        if (!action->objectName().startsWith(QLatin1String("action")))
            continue;
        texts << action->text();
        QVERIFY(!action->icon().isNull());
        QVERIFY(action->shortcut().isEmpty());
        // An empty list means no menu, toolbar or button carries the action; QVERIFY2 prints the
        // action's name if one does.
        QVERIFY2(action->associatedWidgets().isEmpty(), qPrintable(action->objectName()));
    }
    QCOMPARE(texts, expected);
    // Remove and Rotate right stay disabled while nothing is selected.
    QVERIFY(!fixture.find<QAction>("actionRemove")->isEnabled());
    QVERIFY(!fixture.find<QAction>("actionRotate_right")->isEnabled());

    // Their connections are made all the same.
    fixture.find<QAction>("actionAdd_text")->trigger();
    QCOMPARE(fixture.scene().textItems().size(), 1);
    QCOMPARE(fixture.objectList()->count(), 1);
}

void tst_MainWindow::controlGroupsSitInTheirSections_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("section");
    // Tab numbers follow the order in startUpState: 0 Text, 1 Image, 2 Brochure, 3 Shape.
    QTest::newRow("font group on the Text tab") << "font_group" << 0 << "Font";
    QTest::newRow("text geometry on the Text tab") << "text_geometry_widget" << 0 << "Geometry";
    QTest::newRow("text dial on the Text tab") << "opacity_slider_text" << 0 << "Opacity";
    QTest::newRow("text remove button") << "remove_text_button" << 0 << "Object operations";
    QTest::newRow("image geometry on the Image tab") << "image_geometry_widget" << 1 << "Geometry";
    QTest::newRow("fill button beside it") << "fill_button" << 1 << "Geometry";
    QTest::newRow("image dial on the Image tab") << "opacity_slider_image" << 1 << "Opacity";
    QTest::newRow("image add button") << "add_image_button" << 1 << "Object operations";
    QTest::newRow("paper on the Brochure tab") << "paper_widget" << 2 << "Paper";
    QTest::newRow("faces on the Brochure tab") << "side_widget" << 2 << "Side";
    QTest::newRow("sheet colour on the Brochure tab") << "scene_color_box" << 2 << "Color";
}

void tst_MainWindow::controlGroupsSitInTheirSections()
{
    QFETCH(QString, control);
    QFETCH(int, tab);
    QFETCH(QString, section);
    Fixture fixture;
    QWidget *widget = fixture.window().findChild<QWidget *>(control);
    QVERIFY(widget);
    // Walks up from the control to its nearest RibbonSection ancestor and stops at the first one
    // found; a control with none leaves owner null.
    RibbonSection *owner = nullptr;
    for (QWidget *parent = widget->parentWidget(); parent && !owner;
         parent = parent->parentWidget())
        owner = qobject_cast<RibbonSection *>(parent);
    QVERIFY(owner);
    // The section title is taken from the section's first direct QLabel child.
    QCOMPARE(owner->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly)->text(), section);
    auto *tabs = fixture.ribbon()->findChild<QTabWidget *>();
    // isAncestorOf only asks that the section lie somewhere inside the given tab's page, at any
    // depth.
    QVERIFY(tabs->widget(tab)->isAncestorOf(owner));
}

void tst_MainWindow::faceButtonsSwitchTheFaceShown()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    // The inside face is shown at startup, so this text belongs to the inside face.
    QGraphicsItem *insideText = fixture.addTextFromRibbon();
    // The face buttons sit on tab 2, so that tab is shown before each round of clicks.
    fixture.ribbon()->setCurrentTab(2);
    auto *outside = fixture.find<QRadioButton>("outside_box");
    auto *inside = fixture.find<QRadioButton>("inside_box");

    QTest::mouseClick(outside, Qt::LeftButton);
    QVERIFY(!fixture.scene().isInside());
    QVERIFY(!insideText->isVisible());
    QGraphicsItem *outsideText = fixture.addTextFromRibbon();
    // Text added while the outside face shows goes into m_OutsideItems and is its only item.
    QCOMPARE(fixture.scene().m_OutsideItems, QList<QGraphicsItem *>({ outsideText }));

    fixture.ribbon()->setCurrentTab(2);
    QTest::mouseClick(inside, Qt::LeftButton);
    QVERIFY(fixture.scene().isInside());
    QVERIFY(insideText->isVisible());
    QVERIFY(!outsideText->isVisible());
    // Clicking the face already shown shows it again; nothing changes.
    QTest::mouseClick(inside, Qt::LeftButton);
    QVERIFY(fixture.scene().isInside());
    QVERIFY(insideText->isVisible());
}

void tst_MainWindow::orientationButtonsTurnTheFaceShown()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.ribbon()->setCurrentTab(2);
    QTest::mouseClick(fixture.find<QRadioButton>("portrait_box"), Qt::LeftButton);
    // Portrait swaps the width and height of the shown face and marks the document modified.
    QCOMPARE(fixture.scene().sceneRect(), QRectF(0, 0, 2480, 3508));
    QVERIFY(fixture.scene().m_Modified);

    // The other face keeps its own orientation.
    QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    QCOMPARE(fixture.scene().sceneRect(), QRectF(0, 0, 3508, 2480));
    QTest::mouseClick(fixture.find<QRadioButton>("inside_box"), Qt::LeftButton);
    QCOMPARE(fixture.scene().sceneRect(), QRectF(0, 0, 2480, 3508));
    QTest::mouseClick(fixture.find<QRadioButton>("landscape_box"), Qt::LeftButton);
    QCOMPARE(fixture.scene().sceneRect(), QRectF(0, 0, 3508, 2480));
}

void tst_MainWindow::sheetColourBoxFollowsTheFace()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.ribbon()->setCurrentTab(2);
    auto *box = fixture.find<ColorListEditor>("scene_color_box");
    // Chosen with the keyboard, as a user would: the box is not editable, so typing picks by name.
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("lightyellow"));
    QCOMPARE(box->currentText(), QStringLiteral("lightyellow"));
    // The name chosen in the box becomes the scene's colour at once.
    QCOMPARE(fixture.scene().getSceneColor(), QColor(QStringLiteral("lightyellow")));

    // The outside face still has its default white, and the box follows it.
    QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    QCOMPARE(box->color(), QColor(Qt::white));
    QCOMPARE(fixture.scene().getSceneColor(), QColor(Qt::white));
    QTest::mouseClick(fixture.find<QRadioButton>("inside_box"), Qt::LeftButton);
    // Back on the inside, the box shows that face's colour again by name.
    QCOMPARE(box->currentText(), QStringLiteral("lightyellow"));
    QCOMPARE(fixture.scene().getSceneColor(), QColor(QStringLiteral("lightyellow")));
}

void tst_MainWindow::unnamedSheetColourSurvivesASwitch()
{
    // A project can give a face a colour that has no name in the box.
    Fixture fixture;
    QVERIFY(fixture.show());
    // The outside colour is set directly on the scene and the inside face is shown again, so the
    // box never saw this colour.
    fixture.scene().switchSide(Outside);
    fixture.scene().setSceneColor(QColor(1, 2, 3));
    fixture.scene().switchSide(Inside);
    // Cleared so that the check below shows the switch itself marks nothing modified.
    fixture.scene().setModyfied(false);

    fixture.ribbon()->setCurrentTab(2);
    QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    // -1: no entry in the box names this colour, yet the scene keeps it unchanged.
    QCOMPARE(fixture.find<ColorListEditor>("scene_color_box")->currentIndex(), -1);
    QCOMPARE(fixture.scene().getSceneColor(), QColor(1, 2, 3));
    QVERIFY(!fixture.scene().m_Modified);
}

void tst_MainWindow::colourBoxesShowTheirLongestName_data()
{
    // Each row names a colour box and the ribbon tab it sits on.
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<int>("tab");
    QTest::newRow("text") << QByteArray("text_color_box") << 0;
    QTest::newRow("sheet") << QByteArray("scene_color_box") << 2;
    QTest::newRow("fill") << QByteArray("shape_fill_box") << 3;
    QTest::newRow("stroke") << QByteArray("shape_stroke_box") << 3;
}

// The boxes are sized without measuring every name; the longest must still show whole.
void tst_MainWindow::colourBoxesShowTheirLongestName()
{
    QFETCH(QByteArray, box);
    QFETCH(int, tab);
    Fixture fixture;
    QVERIFY(fixture.show());
    // The box's tab is shown first, so the box is visible and laid out before its field is
    // measured.
    fixture.ribbon()->setCurrentTab(tab);
    auto *colors = fixture.find<ColorListEditor>(box.constData());
    QVERIFY(colors->isVisible());
    // The test treats lightgoldenrodyellow as the longest colour name.
    colors->setColor(QColor(QStringLiteral("lightgoldenrodyellow")));
    // Builds the same style option the box would paint with and asks the style for the edit
    // field's rectangle. That field must be at least as wide as the text's advance in the box's
    // font, and a failure reports the width.
    QStyleOptionComboBox option;
    option.initFrom(colors);
    option.currentText = colors->currentText();
    const QRect field = colors->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, colors);
    QVERIFY2(field.width() >= colors->fontMetrics().horizontalAdvance(option.currentText),
             qPrintable(QString::number(field.width())));
}

void tst_MainWindow::deleteRemovesTheSelectionWhateverTabShows_data()
{
    QTest::addColumn<bool>("selectImage");
    // A showTab of -1 leaves the ribbon on whatever tab selecting the item brought up.
    QTest::addColumn<int>("showTab");
    QTest::newRow("text on the Text tab") << false << -1;
    QTest::newRow("image on the Image tab") << true << -1;
    QTest::newRow("text while the Image tab shows") << false << 1;
    QTest::newRow("image while the Brochure tab shows") << true << 2;
}

// Delete is the window's key for the selection, not a shortcut of the shown tab's Remove button.
void tst_MainWindow::deleteRemovesTheSelectionWhateverTabShows()
{
    QFETCH(bool, selectImage);
    QFETCH(int, showTab);
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *text = fixture.addTextFromRibbon();
    // A 300 by 200 picture written to the fixture's file folder, then placed at (1500, 1000),
    // apart from the text.
    QGraphicsItem *image = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("p.png"), QSize(300, 200)));
    image->setPos(1500, 1000);
    QCOMPARE(fixture.objectList()->count(), 2);

    QGraphicsItem *target = selectImage ? image : text;
    // The selection is cleared first so that only the clicked target is selected when Delete is
    // pressed.
    fixture.scene().deselectAll();
    fixture.clickItem(target);
    QVERIFY(target->isSelected());
    if (showTab >= 0)
        fixture.ribbon()->setCurrentTab(showTab);
    // Reset so that m_Modified after the key can only come from the delete.
    fixture.scene().setModyfied(false);

    // The key goes to the viewport, not to any tab's Remove button.
    QTest::keyClick(fixture.viewport(), Qt::Key_Delete);
    QVERIFY(!fixture.scene().m_InsideItems.contains(target));
    QCOMPARE(fixture.objectList()->count(), 1);
    QVERIFY(fixture.scene().m_Modified);
    // The other item stays on the inside face, so only the selection was removed.
    QVERIFY(fixture.scene().m_InsideItems.contains(selectImage ? text : image));
}

void tst_MainWindow::deleteWhileEditingTextDeletesACharacter()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    auto *text = static_cast<BrochureTextItem *>(fixture.addTextFromRibbon());
    const QPoint point = fixture.pointOn(text);
    // Editing starts with a double click.
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(text->textInteractionFlags() & Qt::TextEditable);
    // The Remove button is enabled while text is being edited, so a Delete routed to it would
    // remove the whole item; the spy counts its presses.
    QVERIFY(fixture.find<QToolButton>("remove_text_button")->isEnabled());
    QSignalSpy removePressed(fixture.find<QToolButton>("remove_text_button"),
                             &QToolButton::pressed);

    // Home puts the cursor at the start, so Delete removes the first character of the text and the
    // item itself remains.
    QTest::keyClick(fixture.viewport(), Qt::Key_Home);
    QTest::keyClick(fixture.viewport(), Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), QStringLiteral("ew Text Item"));
    QCOMPARE(removePressed.count(), 0);
    QCOMPARE(fixture.scene().textItems(), QList<BrochureTextItem *>({ text }));
}

void tst_MainWindow::aboutButtonOpensTheAboutDialog()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.clickButton("about_button");
    AboutDialog *dialog = nullptr;
    // QTRY_VERIFY polls while the event loop runs, since the dialog may only appear once the
    // click's events are processed. The assignment inside keeps the dialog it finds.
    QTRY_VERIFY((dialog = fixture.window().findChild<AboutDialog *>()));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    // QPointer turns null when the dialog is destroyed, and the test expects closing the dialog to
    // destroy it.
    QPointer<AboutDialog> guard(dialog);
    dialog->close();
    QTRY_VERIFY(guard.isNull());
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
