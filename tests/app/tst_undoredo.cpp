/*
 * Drives the main window through QTest mouse and key events on a fixture that holds a text item
 * and an image item, and checks that each edit goes onto the scene's QUndoStack as one named step.
 * Most tests take the scene's saveToXML text before and after an edit and compare it with the text
 * after Undo and Redo. They also check the Undo and Redo buttons, their tooltips, the modified
 * flag and the object list rows. The table-driven test stores a setup Step and an action Step as
 * std::function values per row, and the random test mixes two hundred edits and then unwinds them
 * all. initTestCase must run first, so that every window reads and writes settings in the
 * temporary folder.
 */
#include "brochuretextitem.h"
#include "colorlisteditor.h"
#include "listitemwidget.h"
#include "pixmapitem.h"
#include "sizeritem.h"
#include "startup.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QUndoStack>

#include <functional>

using namespace windowfixture;

namespace {

// Adds helpers over WindowWithTwoItems for reaching the undo stack, the toggle buttons of an
// object list row, left-button drags and the on-screen centre of a picture's resize handle.
struct TwoItems : WindowWithTwoItems
{
    // The stack pointer is dereferenced without a check, so the scene must already own one.
    QUndoStack &stack() { return *fixture.scene().undoStack(); }
    // Looks up the named tool button inside the widget set on row p_Row; the row and its widget
    // are used unchecked, so p_Row must be below the list's count.
    QToolButton *rowToggle(int p_Row, const char *p_Name)
    {
        QListWidget *list = fixture.objectList();
        return list->itemWidget(list->item(p_Row))->findChild<QToolButton *>(p_Name);
    }
    // Drags with the left button held, from p_From through each offset.
    void drag(QWidget *p_Widget, const QPoint &p_From, const QVector<QPoint> &p_Steps)
    {
        QTest::mousePress(p_Widget, Qt::LeftButton, Qt::NoModifier, p_From);
        QPoint at = p_From;
        for (const QPoint &step : p_Steps) {
            // Each step is an offset from the start, not from the previous point, so steps
            // {10,0},{20,5} end 20 right and 5 down of p_From.
            at = p_From + step;
            sendMove(p_Widget, at, Qt::LeftButton);
        }
        // The release happens where the last move went; with no steps it is p_From itself, which
        // makes a plain click.
        QTest::mouseRelease(p_Widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Returns the viewport pixel at the centre of sizer p_Id. Centring the view on the picture
    // first brings the handle into the viewport, and the sizer's device transform maps its local
    // rectangle into viewport coordinates.
    QPoint handle(int p_Id)
    {
        fixture.view().centerOn(image);
        SizerItem *sizer = image->sizer(p_Id);
        return sizer->deviceTransform(fixture.view().viewportTransform())
            .mapRect(sizer->rect())
            .center()
            .toPoint();
    }
};

using Step = std::function<void(TwoItems &)>;

// The user's visibility choice of an item.
bool visibleFlag(QGraphicsItem *p_Item)
{
    if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item))
        return text->isItemVisible();
    // Anything that is not a BrochureTextItem is cast to PixmapItem without a check, so only those
    // two kinds may be passed.
    return static_cast<PixmapItem *>(p_Item)->isItemVisible();
}

// The platform's own text for a standard key, as the button tooltips show it in parentheses, so
// the expected tooltips hold on every platform.
QString shortcutText(QKeySequence::StandardKey p_Key)
{
    return QKeySequence(p_Key).toString(QKeySequence::NativeText);
}

} // namespace

// Registers the Step function type with the meta-type system so QTest::addColumn and QFETCH can
// carry it through the data table.
Q_DECLARE_METATYPE(Step)

class tst_UndoRedo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonsFollowTheHistory();
    void windowCommandsAreUndoable_data();
    void windowCommandsAreUndoable();
    void standardKeysUndoAndRedo();
    void keysWhileEditingGoToTheText();
    void undoButtonWhileEditingTakesTheTypingBack();
    void undoingOnTheOtherFaceShowsIt();
    void newAndOpenStartAnEmptyHistory();
    void savingMarksTheState();
    void randomEditsUndoAndRedoExactly();

private:
    // Lives as long as the test object, so the settings folder stays valid for every test in the
    // run.
    QTemporaryDir m_Settings;
};

void tst_UndoRedo::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    // Runs before any test builds a window, so each window reads and writes its settings in
    // m_Settings.
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    usePixels();
}

void tst_UndoRedo::buttonsFollowTheHistory()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    auto *undo = fixture.find<QPushButton>("undo_button");
    auto *redo = fixture.find<QPushButton>("redo_button");
    // A fresh window has an empty history, so both buttons and the window's undo action start
    // disabled.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QVERIFY(!fixture.window().undoAction()->isEnabled());

    fixture.clickItem(items.text);
    fixture.ribbon()->setCurrentTab(0);
    // Typing 321 into the x box records one Move step; the text starts at x 100, which undo must
    // restore.
    typeInto(fixture.find<QDoubleSpinBox>("text_x_box"), QStringLiteral("321"));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // The tooltip joins the step name and the shortcut, "Undo Move (" plus the Undo key text and
    // ")", while the action's text carries the name alone.
    QCOMPARE(undo->toolTip(),
             QStringLiteral("Undo Move (%1)").arg(shortcutText(QKeySequence::Undo)));
    QCOMPARE(fixture.window().undoAction()->text(), QStringLiteral("Undo Move"));

    QTest::mouseClick(undo, Qt::LeftButton);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QCOMPARE(redo->toolTip(),
             QStringLiteral("Redo Move (%1)").arg(shortcutText(QKeySequence::Redo)));
    QCOMPARE(fixture.window().redoAction()->text(), QStringLiteral("Redo Move"));
    QCOMPARE(items.text->x(), 100.0);
    // The panel shows the values as they are again.
    QCOMPARE(fixture.find<QDoubleSpinBox>("text_x_box")->value(), 100.0);

    // Redo puts the typed value back into both the item and the spin box.
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(items.text->x(), 321.0);
    QCOMPARE(fixture.find<QDoubleSpinBox>("text_x_box")->value(), 321.0);
}

// Builds one row per window command: a setup Step run before anything is counted, an action Step
// that does the edit, and the step name the Undo tooltip must carry.
void tst_UndoRedo::windowCommandsAreUndoable_data()
{
    QTest::addColumn<Step>("setup");
    QTest::addColumn<Step>("action");
    QTest::addColumn<QString>("name");
    const Step none = [](TwoItems &) {};
    // Each select Step also opens the ribbon tab holding the controls that the rows for that item
    // use.
    const Step selectText = [](TwoItems &p) {
        p.fixture.clickItem(p.text);
        p.fixture.ribbon()->setCurrentTab(0);
    };
    const Step selectImage = [](TwoItems &p) {
        p.fixture.clickItem(p.image);
        p.fixture.ribbon()->setCurrentTab(1);
    };
    const Step brochureTab = [](TwoItems &p) { p.fixture.ribbon()->setCurrentTab(2); };
    // Adds one named data row; the step name is converted from Latin-1 into a QString.
    auto row
        = [](const char *p_Name, const Step &p_Setup, const Step &p_Action, const char *p_Step) {
              QTest::newRow(p_Name) << p_Setup << p_Action << QString::fromLatin1(p_Step);
          };

    row(
        "dragging the text", none,
        [](TwoItems &p) {
            // Three moves with the button held must still make exactly one Move step, since the
            // test body demands a single new entry.
            p.drag(p.fixture.viewport(), p.fixture.pointOn(p.text),
                   { { 10, 0 }, { 20, 5 }, { 30, 10 } });
        },
        "Move");
    row(
        "resizing the picture by a handle", selectImage,
        [](TwoItems &p) {
            // Dragging the bottom-right handle by up to 20 by 20 pixels resizes the picture.
            p.drag(p.fixture.viewport(), p.handle(PixmapItem::BottomRight),
                   { { 5, 5 }, { 15, 10 }, { 20, 20 } });
        },
        "Resize");
    row(
        "typing an x position", selectText,
        [](TwoItems &p) { typeInto(p.fixture.find<QDoubleSpinBox>("text_x_box"), "321"); }, "Move");
    row(
        "typing a y position of the picture", selectImage,
        [](TwoItems &p) { typeInto(p.fixture.find<QDoubleSpinBox>("image_y_box"), "45"); }, "Move");
    row(
        "typing a picture width", selectImage,
        [](TwoItems &p) { typeInto(p.fixture.find<QDoubleSpinBox>("image_w_box"), "250"); },
        "Resize");
    row(
        "typing a text width", selectText,
        [](TwoItems &p) { typeInto(p.fixture.find<QDoubleSpinBox>("text_w_box"), "1200"); },
        "Resize");
    row(
        "choosing a font", selectText,
        [](TwoItems &p) {
            auto *box = p.fixture.find<QFontComboBox>("font_box");
            // Moves to the next font and wraps to the first after the last, so the choice differs
            // whenever the box holds more than one font.
            box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        },
        "Change font");
    row(
        "typing a font size", selectText,
        [](TwoItems &p) {
            auto *box = p.fixture.find<QComboBox>("font_size_box");
            // The size is typed into the combo box's line edit and confirmed with Enter, as a user
            // would do it.
            box->lineEdit()->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), QStringLiteral("48"));
            QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
        },
        "Change font");
    row(
        "bold button", selectText, [](TwoItems &p) { p.fixture.clickButton("b_button"); },
        "Change font");
    row(
        "underline button", selectText, [](TwoItems &p) { p.fixture.clickButton("u_button"); },
        "Change font");
    row(
        "text colour", selectText,
        [](TwoItems &p) {
            auto *box = p.fixture.find<ColorListEditor>("text_color_box");
            // Steps three entries ahead, modulo the count, to reach a different colour.
            box->setCurrentIndex((box->currentIndex() + 3) % box->count());
        },
        "Change color");
    row(
        "turning the dial with the mouse", selectImage,
        [](TwoItems &p) {
            auto *dial = p.fixture.find<QDial>("opacity_slider_image");
            const QPoint centre = dial->rect().center();
            // Presses a third of the dial's smaller side below its centre, then sweeps left and up
            // around it; for a 90 by 90 dial r is 30, the press is 30 below the centre and the
            // last point is 15 left and 30 above it.
            const int r = qMin(dial->width(), dial->height()) / 3;
            p.drag(dial, centre + QPoint(0, r), { { -r, -r / 2 }, { -r, -r }, { -r / 2, -r * 2 } });
        },
        "Change opacity");
    row(
        "turning the dial by keys", selectText,
        [](TwoItems &p) {
            auto *dial = p.fixture.find<QDial>("opacity_slider_text");
            dial->setFocus();
            // Two PageDown presses must still merge into one Change opacity step.
            QTest::keyClick(dial, Qt::Key_PageDown);
            QTest::keyClick(dial, Qt::Key_PageDown);
        },
        "Change opacity");
    row(
        "fit width button", selectImage,
        [](TwoItems &p) { p.fixture.clickButton("fit_width_button"); }, "Resize");
    row(
        "fit height button", selectImage,
        [](TwoItems &p) { p.fixture.clickButton("fit_height_button"); }, "Resize");
    row(
        "fill button", selectImage, [](TwoItems &p) { p.fixture.clickButton("fill_button"); },
        "Resize");
    row(
        "lock button", selectImage, [](TwoItems &p) { p.fixture.clickButton("lock_image_scale"); },
        "Change proportions lock");
    // Clicking the visibility toggle of row 0 hides that row's item.
    row(
        "hiding from the object list", none,
        [](TwoItems &p) { QTest::mouseClick(p.rowToggle(0, "visible_button"), Qt::LeftButton); },
        "Hide");
    // Clicking the face toggle of row 1 moves that row's item to the other face.
    row(
        "to the other face from the object list", none,
        [](TwoItems &p) { QTest::mouseClick(p.rowToggle(1, "side_button"), Qt::LeftButton); },
        "Move to other face");
    row(
        "delete key", selectImage,
        [](TwoItems &p) {
            // The view needs focus so that the Delete key reaches the selected picture.
            p.fixture.view().setFocus();
            QTest::keyClick(p.fixture.viewport(), Qt::Key_Delete);
            // A shortcut clicks its button at once, but the click completes a moment later.
            QTRY_VERIFY(!p.fixture.scene().m_InsideItems.contains(p.image));
        },
        "Delete");
    row(
        "add text button", none, [](TwoItems &p) { p.fixture.addTextFromRibbon(); }, "Add text");
    row(
        "add picture button", none,
        [](TwoItems &p) {
            // Writes a new 30 by 20 picture into the fixture's file folder and adds it through the
            // ribbon.
            p.fixture.addImageFromRibbon(
                writePicture(p.fixture.m_Files, QStringLiteral("more.png"), QSize(30, 20)));
        },
        "Add picture");
    row(
        "paper box", brochureTab,
        [](TwoItems &p) { p.fixture.find<QComboBox>("size_box")->setCurrentIndex(1); },
        "Change paper");
    row(
        "portrait", brochureTab, [](TwoItems &p) { p.fixture.clickButton("portrait_box"); },
        "Change orientation");
    row(
        "portrait outside", brochureTab,
        [](TwoItems &p) {
            // Both clicks together must add exactly one step, so choosing the outside face is not
            // itself recorded as a step.
            p.fixture.clickButton("outside_box");
            p.fixture.clickButton("portrait_box");
        },
        "Change orientation");
    row(
        "sheet colour", brochureTab,
        [](TwoItems &p) {
            auto *box = p.fixture.find<ColorListEditor>("scene_color_box");
            box->setCurrentIndex((box->currentIndex() + 2) % box->count());
        },
        "Change sheet color");
}

// One table of the window's commands, one body: each is one step, named in the Undo button's
// tooltip; the Undo button gives back exactly the project text before, Redo exactly the text
// after, and the object list follows.
void tst_UndoRedo::windowCommandsAreUndoable()
{
    QFETCH(Step, setup);
    QFETCH(Step, action);
    QFETCH(QString, name);
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    setup(items);
    // Clearing the flag after setup makes the later checks concern the action alone: undo must
    // clear the flag again and redo must set it.
    fixture.scene().setModyfied(false);
    // The step count, XML snapshot and row count are taken after setup, so only the action is
    // measured.
    const int steps = items.stack().count();
    const QString before = fixture.scene().saveToXML();
    const int rows = fixture.objectList()->count();

    action(items);
    const QString after = fixture.scene().saveToXML();
    QVERIFY(after != before);
    QCOMPARE(items.stack().count(), steps + 1);
    QVERIFY(fixture.scene().m_Modified);
    auto *undo = fixture.find<QPushButton>("undo_button");
    auto *redo = fixture.find<QPushButton>("redo_button");
    // Only the start of the tooltip is compared, since the shortcut text inside the parentheses
    // depends on the platform.
    QVERIFY(undo->toolTip().startsWith(QStringLiteral("Undo %1 (").arg(name)));
    const int rowsAfter = fixture.objectList()->count();

    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(fixture.scene().saveToXML(), before);
    QVERIFY(!fixture.scene().m_Modified);
    QCOMPARE(fixture.objectList()->count(), rows);
    // Each row shows its item's face and visibility as they are again.
    const QList<QGraphicsItem *> all
        = fixture.scene().m_InsideItems + fixture.scene().m_OutsideItems;
    // Rows are expected in the order of the inside items followed by the outside items.
    for (int row = 0; row < rows; ++row) {
        auto *widget = static_cast<ListItemWidget *>(
            fixture.objectList()->itemWidget(fixture.objectList()->item(row)));
        // The widget's item pointer must be the very scene item at that position, not just an
        // equal one.
        QCOMPARE(widget->item(), all.at(row));
        QCOMPARE(items.rowToggle(row, "side_button")->isChecked(),
                 fixture.scene().m_OutsideItems.contains(all.at(row)));
        QCOMPARE(items.rowToggle(row, "visible_button")->isChecked(), visibleFlag(all.at(row)));
    }
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(fixture.scene().saveToXML(), after);
    QVERIFY(fixture.scene().m_Modified);
    // Redo brings back the row count left by the action, for example one more row after adding
    // text or one fewer after Delete.
    QCOMPARE(fixture.objectList()->count(), rowsAfter);
}

void tst_UndoRedo::standardKeysUndoAndRedo()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    const QString before = fixture.scene().saveToXML();
    fixture.clickItem(items.text);
    fixture.view().setFocus();
    // Delete acts through a shortcut whose click completes later, hence the retrying compare.
    QTest::keyClick(fixture.viewport(), Qt::Key_Delete);
    QTRY_COMPARE(fixture.scene().textItems().size(), 0);
    const QString after = fixture.scene().saveToXML();

    // The standard Undo sequence must bring back the same text item object and both list rows, not
    // only equal XML.
    QTest::keySequence(fixture.viewport(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(fixture.scene().saveToXML(), before);
    QCOMPARE(fixture.scene().textItems(), QList<BrochureTextItem *>({ items.text }));
    QCOMPARE(fixture.objectList()->count(), 2);
    QTest::keySequence(fixture.viewport(), QKeySequence(QKeySequence::Redo));
    QCOMPARE(fixture.scene().saveToXML(), after);
    QCOMPARE(fixture.objectList()->count(), 1);
}

void tst_UndoRedo::keysWhileEditingGoToTheText()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    const QString before = fixture.scene().saveToXML();
    const QPoint point = fixture.pointOn(items.text);
    // The click and double click put the text into editing mode, which the next check confirms
    // through its interaction flags.
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(items.text->textInteractionFlags() & Qt::TextEditable);
    QTest::keyClicks(fixture.viewport(), QStringLiteral("xyz"));
    QVERIFY(items.text->toPlainText().contains(QStringLiteral("xyz")));
    // The typing session already shows as one entry in the document's stack.
    QCOMPARE(items.stack().count(), 1);

    // The text's own undo takes the typing back; the document's history has nothing left of it.
    QTest::keySequence(fixture.viewport(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(items.text->toPlainText(), QStringLiteral("New Text Item"));
    QCOMPARE(fixture.scene().saveToXML(), before);
    // The history count falls to zero, so the typing entry itself was taken back, not only its
    // characters.
    QCOMPARE(items.stack().count(), 0);
    QCOMPARE(fixture.scene().textItems().size(), 1);
}

void tst_UndoRedo::undoButtonWhileEditingTakesTheTypingBack()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    const QString before = fixture.scene().saveToXML();
    const QPoint point = fixture.pointOn(items.text);
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // The snapshot is taken while the editor is still open, so it includes the typed word.
    QTest::keyClicks(fixture.viewport(), QStringLiteral("typed"));
    const QString typed = fixture.scene().saveToXML();

    QTest::mouseClick(fixture.find<QPushButton>("undo_button"), Qt::LeftButton);
    QCOMPARE(fixture.scene().saveToXML(), before);
    // Once undone, the typing session is offered for redo under the name Edit text.
    QCOMPARE(fixture.find<QPushButton>("redo_button")->toolTip(),
             QStringLiteral("Redo Edit text (%1)").arg(shortcutText(QKeySequence::Redo)));
    QTest::mouseClick(fixture.find<QPushButton>("redo_button"), Qt::LeftButton);
    QCOMPARE(fixture.scene().saveToXML(), typed);
}

void tst_UndoRedo::undoingOnTheOtherFaceShowsIt()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.ribbon()->setCurrentTab(2);
    // The colour is changed on the outside face; switching back inside shows the inside colour,
    // which is still the first one.
    fixture.clickButton("outside_box");
    auto *colors = fixture.find<ColorListEditor>("scene_color_box");
    const QColor white = colors->color();
    colors->setCurrentIndex((colors->currentIndex() + 2) % colors->count());
    const QColor chosen = colors->color();
    QVERIFY(chosen != white);
    fixture.clickButton("inside_box");
    QCOMPARE(colors->color(), white);

    // Undoing the outside change switches the scene and its radio buttons back to the outside
    // face, where the colour shown is the first one again.
    QTest::mouseClick(fixture.find<QPushButton>("undo_button"), Qt::LeftButton);
    QVERIFY(!fixture.scene().isInside());
    QVERIFY(fixture.find<QRadioButton>("outside_box")->isChecked());
    QCOMPARE(colors->color(), white);
    QTest::mouseClick(fixture.find<QPushButton>("redo_button"), Qt::LeftButton);
    QCOMPARE(colors->color(), chosen);
    QCOMPARE(fixture.scene().sceneColor(Outside), chosen);
}

void tst_UndoRedo::newAndOpenStartAnEmptyHistory()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    // A two-text project that the Open step loads later.
    const QString project = writeProject(fixture.m_Files.filePath(QStringLiteral("a.brc")),
                                         { QStringLiteral("one"), QStringLiteral("two") });
    fixture.addTextFromRibbon();
    QVERIFY(items.stack().canUndo());

    // Answers No to the unsaved-changes question asked by New, so the added text is dropped
    // without saving.
    fixture.m_Answers = { QMessageBox::No };
    fixture.clickFileMenu("new_button");
    QCOMPARE(items.stack().count(), 0);
    QVERIFY(!fixture.find<QPushButton>("undo_button")->isEnabled());
    QVERIFY(!fixture.scene().m_Modified);

    fixture.addTextFromRibbon();
    fixture.m_Answers = { QMessageBox::No };
    // Opening a project empties the history just as New does.
    fixture.window().openFile(project);
    QCOMPARE(items.stack().count(), 0);
    QVERIFY(!fixture.scene().m_Modified);

    // A file that cannot be opened leaves the document and its history as they were.
    fixture.addTextFromRibbon();
    const QString edited = fixture.scene().saveToXML();
    QFile bad(fixture.m_Files.filePath(QStringLiteral("bad.brc")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // Content that is not a project makes the open fail with one warning.
    bad.write("not a project");
    bad.close();
    fixture.m_Answers = { QMessageBox::No };
    fixture.window().openFile(bad.fileName());
    QCOMPARE(fixture.m_Warnings.size(), 1);
    QCOMPARE(items.stack().count(), 1);
    QCOMPARE(fixture.scene().saveToXML(), edited);
    // The kept history still works: undoing the added text returns to the two texts of the opened
    // project.
    QVERIFY(fixture.scene().undo());
    QCOMPARE(textsOf(fixture.scene()),
             QStringList({ QStringLiteral("one"), QStringLiteral("two") }));
}

void tst_UndoRedo::savingMarksTheState()
{
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    fixture.addTextFromRibbon();
    fixture.m_NextSaveFile = fixture.m_Files.filePath(QStringLiteral("saved.brc"));
    // Saving makes this state the reference for the modified flag: reaching it again by undo or
    // redo clears the flag, and leaving it in either direction sets the flag.
    fixture.clickFileMenu("save_button");
    QVERIFY(!fixture.scene().m_Modified);
    fixture.addTextFromRibbon();
    QVERIFY(fixture.scene().m_Modified);
    QTest::mouseClick(fixture.find<QPushButton>("undo_button"), Qt::LeftButton);
    QVERIFY(!fixture.scene().m_Modified);
    QTest::mouseClick(fixture.find<QPushButton>("undo_button"), Qt::LeftButton);
    QVERIFY(fixture.scene().m_Modified);
    // Closing asks only when the document differs from the saved one.
    QTest::mouseClick(fixture.find<QPushButton>("redo_button"), Qt::LeftButton);
    QVERIFY(!fixture.scene().m_Modified);
    fixture.window().close();
    // No question was asked, because the document matched the saved one when it closed.
    QVERIFY(fixture.m_Questions.isEmpty());
}

// Two hundred edits of every kind, picked at random through the window's controls: undoing all
// of them gives back the starting project text exactly, redoing all of them the final text.
void tst_UndoRedo::randomEditsUndoAndRedoExactly()
{
    // A fixed seed makes every run pick the same edits; printing it records in the log which
    // sequence ran.
    const quint32 seed = 20261215;
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    TwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    const QString picture
        = writePicture(fixture.m_Files, QStringLiteral("small.png"), QSize(60, 40), Qt::darkRed);
    const QString start = fixture.scene().saveToXML();
    BrochureScene &scene = fixture.scene();

    // Picks one of the items on the face shown now, or null when that face has none.
    const auto anyItem = [&]() -> QGraphicsItem * {
        const QList<QGraphicsItem *> shown
            = scene.isInside() ? scene.m_InsideItems : scene.m_OutsideItems;
        return shown.isEmpty() ? nullptr : shown.at(random.bounded(shown.size()));
    };
    // Selects a random shown item directly after clearing the selection; a hidden item or an empty
    // face gives null, which makes the edits that need a selection do nothing.
    const auto select = [&]() -> QGraphicsItem * {
        QGraphicsItem *item = anyItem();
        if (!item || !item->isVisible())
            return nullptr;
        // Clicking at (-50,-50), beside the sheet, also ends any typing session before the
        // selection changes.
        fixture.clickEmptySheet(QPointF(-50, -50));
        scene.deselectAll();
        item->setSelected(true);
        return item;
    };
    const auto pick = [&](QComboBox *p_Box) {
        // Chooses among all entries but the last; for a box of 5 it picks 0 to 3, and with one or
        // no entries qMax keeps the bound at 1, so index 0 is set.
        p_Box->setCurrentIndex(random.bounded(qMax(1, p_Box->count() - 1)));
    };
    // Each entry is one kind of edit; the ones that find nothing to select add no step, so fewer
    // than two hundred steps are expected.
    const QVector<std::function<void()>> edits = {
        [&] { fixture.addTextFromRibbon(); },
        [&] { fixture.addImageFromRibbon(picture); },
        [&] {
            if (QGraphicsItem *item = select()) {
                fixture.view().setFocus();
                QTest::keyClick(fixture.viewport(), Qt::Key_Delete);
                // Waits until the item has left both faces, since the shortcut's click completes a
                // moment later.
                QTRY_VERIFY(!scene.m_InsideItems.contains(item)
                            && !scene.m_OutsideItems.contains(item));
            }
        },
        [&] {
            if (QGraphicsItem *item = select()) {
                const QPoint from = fixture.pointOn(item);
                // Two offsets drawn with bounded(low, high), which excludes the upper bound, so
                // the first lies within -40 to 39 and the second within -80 to 79.
                items.drag(fixture.viewport(), from,
                           { QPoint(random.bounded(-40, 40), random.bounded(-40, 40)),
                             QPoint(random.bounded(-80, 80), random.bounded(-80, 80)) });
            }
        },
        [&] {
            if (QGraphicsItem *item = select()) {
                const bool text = dynamic_cast<BrochureTextItem *>(item) != nullptr;
                fixture.ribbon()->setCurrentTab(text ? 0 : 1);
                // Text items use the text position boxes and pictures use the image ones, each
                // chosen by a coin flip.
                const char *name = text ? (random.bounded(2) ? "text_x_box" : "text_y_box")
                                        : (random.bounded(2) ? "image_x_box" : "image_y_box");
                typeInto(fixture.find<QDoubleSpinBox>(name),
                         QString::number(random.bounded(0, 2000)));
            }
        },
        [&] {
            // Only picture items are resized; for a text item the cast gives null and nothing
            // happens.
            if (auto *image = dynamic_cast<PixmapItem *>(select())) {
                fixture.ribbon()->setCurrentTab(1);
                typeInto(
                    fixture.find<QDoubleSpinBox>(random.bounded(2) ? "image_w_box" : "image_h_box"),
                    QString::number(random.bounded(10, 900)));
                Q_UNUSED(image)
            }
        },
        [&] {
            if (dynamic_cast<PixmapItem *>(select())) {
                fixture.ribbon()->setCurrentTab(1);
                const char *buttons[] = { "fit_width_button", "fit_height_button", "fill_button",
                                          "lock_image_scale" };
                // random.bounded(4) gives 0 to 3, indexing the four buttons.
                fixture.clickButton(buttons[random.bounded(4)]);
            }
        },
        [&] {
            if (QGraphicsItem *item = select()) {
                const bool text = dynamic_cast<BrochureTextItem *>(item) != nullptr;
                fixture.ribbon()->setCurrentTab(text ? 0 : 1);
                auto *dial
                    = fixture.find<QDial>(text ? "opacity_slider_text" : "opacity_slider_image");
                dial->setFocus();
                // A page key moves the dial one way, then a single step down follows, so the final
                // value depends on both.
                QTest::keyClick(dial, random.bounded(2) ? Qt::Key_PageDown : Qt::Key_PageUp);
                dial->triggerAction(QAbstractSlider::SliderSingleStepSub);
            }
        },
        [&] {
            if (dynamic_cast<BrochureTextItem *>(select())) {
                fixture.ribbon()->setCurrentTab(0);
                const char *buttons[] = { "b_button", "i_button", "u_button", "s_button" };
                fixture.clickButton(buttons[random.bounded(4)]);
            }
        },
        [&] {
            if (dynamic_cast<BrochureTextItem *>(select())) {
                fixture.ribbon()->setCurrentTab(0);
                switch (random.bounded(3)) {
                case 0:
                    pick(fixture.find<QFontComboBox>("font_box"));
                    break;
                case 1:
                    pick(fixture.find<QComboBox>("font_size_box"));
                    break;
                default:
                    pick(fixture.find<ColorListEditor>("text_color_box"));
                }
            }
        },
        [&] {
            if (auto *text = dynamic_cast<BrochureTextItem *>(select())) {
                // One typing session in place, ended by clicking beside the sheet.
                const QPoint point = fixture.pointOn(text);
                QTest::mouseDClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
                QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
                QTest::keyClicks(fixture.viewport(), QStringLiteral("ab"));
                // Two letters typed and one erased leave a net "a" inserted at the cursor.
                QTest::keyClick(fixture.viewport(), Qt::Key_Backspace);
                fixture.clickEmptySheet(QPointF(-50, -50));
            }
        },
        [&] {
            // Toggles the visibility or the face of a random row; with no rows, nothing happens.
            const int count = fixture.objectList()->count();
            if (count > 0)
                QTest::mouseClick(
                    items.rowToggle(random.bounded(count),
                                    random.bounded(2) ? "visible_button" : "side_button"),
                    Qt::LeftButton);
        },
        [&] {
            fixture.ribbon()->setCurrentTab(2);
            // Tab 2 holds the face, orientation, sheet colour and paper controls that the cases
            // below use.
            switch (random.bounded(4)) {
            case 0:
                fixture.clickButton(random.bounded(2) ? "inside_box" : "outside_box");
                break;
            case 1:
                fixture.clickButton(random.bounded(2) ? "portrait_box" : "landscape_box");
                break;
            case 2:
                pick(fixture.find<ColorListEditor>("scene_color_box"));
                break;
            default:
                pick(fixture.find<QComboBox>("size_box"));
            }
        },
    };

    for (int i = 0; i < 200; ++i)
        edits.at(random.bounded(edits.size()))();
    // Ends any typing session still open, so its step is in the history before the final snapshot.
    fixture.clickEmptySheet(QPointF(-50, -50));
    const QString end = scene.saveToXML();
    const int steps = items.stack().count();
    qInfo("%d steps", steps);
    // Requires more than 100 steps; picks that found nothing to select added none.
    QVERIFY2(steps > 100, qPrintable(QStringLiteral("only %1 steps").arg(steps)));

    auto *undo = fixture.window().undoAction();
    auto *redo = fixture.window().redoAction();
    // Triggers the window's undo action until it is disabled, which happens at the start of the
    // history.
    while (undo->isEnabled())
        undo->trigger();
    QCOMPARE(scene.saveToXML(), start);
    // The starting state was never changed by a save, so reaching it again must clear the modified
    // flag.
    QVERIFY(!scene.m_Modified);
    while (redo->isEnabled())
        redo->trigger();
    QCOMPARE(scene.saveToXML(), end);
    // Redoing everything leaves the same number of steps, so nothing was lost or merged on the way
    // back and forth.
    QCOMPARE(items.stack().count(), steps);
}

QTEST_MAIN(tst_UndoRedo)
#include "tst_undoredo.moc"
