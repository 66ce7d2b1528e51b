// Shapes in the window: added from the Shape tab, listed with their own icon, styled and resized
// through the panel and their handles, copied and pasted; and the full colour chooser beside the
// named colours of text, sheet, fill and stroke, asked through the prompts.
#include "colorchooserbutton.h"
#include "colorlisteditor.h"
#include "shapecontrols.h"
#include "shapeitem.h"
#include "sizeritem.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

using namespace windowfixture;

namespace {

// Finds the Shape tab by its trimmed caption rather than by a fixed index. Returns -1 when no tab
// carries that caption, which addsEachKindFromTheShapeTab rejects by requiring an index above 2.
int shapeTab(Fixture &p_Fixture)
{
    // Takes the first QTabWidget found under the ribbon, so this lookup relies on the ribbon
    // holding only one.
    QTabWidget *tabs = p_Fixture.ribbon()->findChild<QTabWidget *>();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i).trimmed() == QLatin1String("Shape"))
            return i;
    return -1;
}

// Switches to the Shape tab first, because the add buttons live there. It then tells the new shape
// apart by counting shapes before and after the click. If the count did not grow, the result is
// nullptr, which every caller checks with QVERIFY; otherwise the last entry of shapeItems() is
// taken as the one just added.
ShapeItem *addFromRibbon(Fixture &p_Fixture, const char *p_Button)
{
    p_Fixture.ribbon()->setCurrentTab(shapeTab(p_Fixture));
    const int before = p_Fixture.scene().shapeItems().size();
    p_Fixture.clickButton(p_Button);
    return p_Fixture.scene().shapeItems().size() > before ? p_Fixture.scene().shapeItems().last()
                                                          : nullptr;
}

} // namespace

class tst_Shapes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void severalShapesShareTheBoxes();
    void addsEachKindFromTheShapeTab_data();
    void addsEachKindFromTheShapeTab();
    void panelStylesTheSelectedShape();
    void handleDragShowsInThePanel();
    void copiedShapePastesAlike();
    void fullColourChooser_data();
    void fullColourChooser();

private:
    // Temporary folder handed to keepSettingsIn, so settings written while the tests run stay out
    // of the user's own. It lives as long as the test object does.
    QTemporaryDir m_Settings;
};

void tst_Shapes::initTestCase()
{
    // Settings are redirected before any Fixture exists, so every window built by the test
    // functions reads and writes them here.
    keepSettingsIn(m_Settings);
    usePixels();
}

void tst_Shapes::addsEachKindFromTheShapeTab_data()
{
    // The kind travels as an int so that QFETCH can carry it and compare it with the cast of
    // shape->kind().
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::newRow("rectangle") << "add_rectangle_button" << int(ShapeItem::Rectangle);
    QTest::newRow("ellipse") << "add_ellipse_button" << int(ShapeItem::Ellipse);
    QTest::newRow("line") << "add_line_button" << int(ShapeItem::Line);
}

void tst_Shapes::addsEachKindFromTheShapeTab()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    Fixture fixture;
    QVERIFY(fixture.show());
    // History is cleared right after showing the window, so the add is the only step the later
    // undoText and undo calls can see.
    fixture.scene().resetHistory();
    QVERIFY(shapeTab(fixture) > 2); // after the tabs that were there before

    ShapeItem *shape = addFromRibbon(fixture, qPrintable(button));
    QVERIFY(shape);
    QCOMPARE(int(shape->kind()), kind);
    // Placed in the panel in view, selected, shown in the Shape tab and listed with its icon.
    QVERIFY(fixture.scene().sceneRect().contains(shape->sceneBoundingRect().center()));
    QVERIFY(shape->isSelected());
    QCOMPARE(fixture.ribbon()->currentTab(), shapeTab(fixture));
    QVERIFY(fixture.find<QToolButton>("remove_shape_button")->isEnabled());
    QCOMPARE(fixture.find<QDoubleSpinBox>("shape_w_box")->value(), shape->size().width());
    QCOMPARE(fixture.find<QDoubleSpinBox>("shape_x_box")->value(), shape->pos().x());
    // Fill is offered for every kind but Line, and a corner radius only for Rectangle. So the line
    // row expects both boxes disabled, and the ellipse row only the radius one.
    QCOMPARE(fixture.find<QWidget>("shape_fill_box")->isEnabled(), kind != ShapeItem::Line);
    QCOMPARE(fixture.find<QWidget>("shape_radius_box")->isEnabled(), kind == ShapeItem::Rectangle);
    QCOMPARE(fixture.objectList()->count(), 1);
    QVERIFY(fixture.objectList()->item(0)->isSelected());
    // Reaches the widget placed on the list's first row and its icon_label child. Both sides are
    // turned into QImage at 24 by 24, so the check is on pixel content rather than on pixmap
    // identity.
    const QLabel *icon = fixture.objectList()
                             ->itemWidget(fixture.objectList()->item(0))
                             ->findChild<QLabel *>(QStringLiteral("icon_label"));
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(),
             shapeIcon(kind).pixmap(QSize(24, 24)).toImage());
    QCOMPARE(fixture.scene().undoStack()->undoText(), QStringLiteral("Add shape"));

    // Clicking the sheet elsewhere leaves the panel; undoing takes the shape and its row away.
    fixture.clickEmptySheet(QPointF(50, 50));
    // After the click on the empty sheet the shape is no longer selected, and the disabled remove
    // button shows that the panel let it go.
    QVERIFY(!fixture.find<QToolButton>("remove_shape_button")->isEnabled());
    // A single undo is enough because the history was reset before the add, leaving only that
    // step.
    QVERIFY(fixture.scene().undo());
    QVERIFY(fixture.scene().shapeItems().isEmpty());
    QCOMPARE(fixture.objectList()->count(), 0);
}

void tst_Shapes::panelStylesTheSelectedShape()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    ShapeItem *shape = addFromRibbon(fixture, "add_rectangle_button");
    QVERIFY(shape);
    // Reset after the add, so the seven steps counted below are exactly the seven panel actions
    // that follow, the lock click among them.
    fixture.scene().resetHistory();
    // Snapshot of the document just after the add; undoing every panel change must give back this
    // exact text.
    const QString added = fixture.scene().saveToXML();
    const QSizeF size = shape->size();

    auto *fill = fixture.find<ColorListEditor>("shape_fill_box");
    // Chooses a named colour from the list; the shape's fill and the chooser button beside it must
    // both follow it.
    fill->setCurrentIndex(fill->findText(QStringLiteral("gold")));
    QCOMPARE(shape->fillColor(), QColor(QStringLiteral("gold")));
    QCOMPARE(fixture.find<ColorChooserButton>("shape_fill_more")->color(),
             QColor(QStringLiteral("gold")));
    typeInto(fixture.find<QDoubleSpinBox>("shape_stroke_width_box"), QStringLiteral("12"));
    QCOMPARE(shape->strokeWidth(), 12.0);
    fixture.find<QComboBox>("shape_dash_box")->setCurrentIndex(ShapeStyle::Dotted);
    QCOMPARE(shape->dash(), ShapeStyle::Dotted);
    typeInto(fixture.find<QDoubleSpinBox>("shape_radius_box"), QStringLiteral("40"));
    QCOMPARE(shape->cornerRadius(), 40.0);
    typeInto(fixture.find<QDoubleSpinBox>("shape_w_box"), QStringLiteral("900"));
    // With proportions not yet locked, a width of 900 leaves the height as it was.
    QCOMPARE(shape->size(), QSizeF(900, size.height()));
    // With the proportions kept, the height follows a new width and the panel shows it.
    QTest::mouseClick(fixture.find<QToolButton>("lock_shape_scale"), Qt::LeftButton);
    QVERIFY(shape->isScaleLocked());
    typeInto(fixture.find<QDoubleSpinBox>("shape_w_box"), QStringLiteral("450"));
    // The width goes from 900 to 450 with the lock on, so the height is halved too: a shape of
    // height h ends at 450 by h/2.
    QCOMPARE(shape->size(), QSizeF(450, size.height() / 2));
    QCOMPARE(fixture.find<QDoubleSpinBox>("shape_h_box")->value(), size.height() / 2);

    // Each change is a step of its own; undoing them all gives the shape as it was added.
    QCOMPARE(fixture.scene().undoStack()->count(), 7);
    // undo() returns false once nothing is left to undo, so this empty loop runs the stack down to
    // its start.
    while (fixture.scene().undo()) { }
    QCOMPARE(fixture.scene().saveToXML(), added);
    // The panel follows the undo as well and shows the width the shape was added with.
    QCOMPARE(fixture.find<QDoubleSpinBox>("shape_w_box")->value(), size.width());
}

void tst_Shapes::handleDragShowsInThePanel()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    ShapeItem *shape = addFromRibbon(fixture, "add_ellipse_button");
    QVERIFY(shape);
    // Reset after the add, so the single step counted at the end is the drag alone.
    fixture.scene().resetHistory();
    fixture.scene().setSnapping(false); // the pointer's own travel, wherever the lines are
    const QSizeF before = shape->size();
    // The right handle changes only the width, which lets the test predict the new size from the
    // horizontal travel alone.
    SizerItem *handle = shape->sizer(ShapeItem::Right);
    BrochureView &view = fixture.view();
    // Maps the handle's centre from item to scene to viewport coordinates, since QTest sends its
    // mouse events in viewport pixels.
    const QPoint from = view.mapFromScene(handle->mapToScene(handle->rect().center()));
    const QPoint to = from + QPoint(40, 25);

    QTest::mousePress(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // Two moves with the button held give the drag a path between press and release; only the end
    // point decides the size.
    sendMove(fixture.viewport(), from + QPoint(20, 10), Qt::LeftButton);
    sendMove(fixture.viewport(), to, Qt::LeftButton);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, to);

    // The right edge follows the pointer; the height stays.
    const qreal travel = view.mapToScene(to).x() - view.mapToScene(from).x();
    // Travel is measured in scene units through the view's own mapping, so the check holds at any
    // zoom: with travel t the width must be before.width() + t.
    QVERIFY(qAbs(shape->size().width() - (before.width() + travel)) < 1e-6);
    QCOMPARE(shape->size().height(), before.height());
    // The spin box shows a rounded value, so it is compared within 0.01 rather than exactly.
    QVERIFY(qAbs(fixture.find<QDoubleSpinBox>("shape_w_box")->value() - shape->size().width())
            < 0.01);
    // The whole drag, from press to release, must become one undo step named Resize.
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    QCOMPARE(fixture.scene().undoStack()->undoText(), QStringLiteral("Resize"));
}

void tst_Shapes::copiedShapePastesAlike()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    ShapeItem *line = addFromRibbon(fixture, "add_line_button");
    QVERIFY(line);
    // Style is set directly on the item, not through the panel, so the paste has to carry
    // non-default values: DashDotted and a fixed stroke colour.
    line->setDash(ShapeStyle::DashDotted);
    line->setStrokeColor(QColor(0x12, 0x34, 0x56));
    // Focus goes to the view so that the copy and paste keys reach it.
    fixture.view().setFocus();
    QTest::keyClick(fixture.viewport(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(fixture.viewport(), Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(fixture.scene().shapeItems().size(), 2);
    // The pasted shape is expected last in shapeItems(), after the original.
    ShapeItem *pasted = fixture.scene().shapeItems().last();
    QCOMPARE(pasted->kind(), ShapeItem::Line);
    // style() is compared as a whole, which covers the dash and the stroke colour set above.
    QCOMPARE(pasted->style(), line->style());
    QCOMPARE(pasted->size(), line->size());
    QVERIFY(pasted->isSelected());
    QCOMPARE(fixture.objectList()->count(), 2);
}

void tst_Shapes::fullColourChooser_data()
{
    // Each row names a chooser button and the title its dialog must carry; the text and sheet
    // buttons are checked alongside the shape's fill and stroke.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("text") << "text_color_more"
                          << "Text color";
    QTest::newRow("sheet") << "scene_color_more"
                           << "Sheet color";
    QTest::newRow("fill") << "shape_fill_more"
                          << "Fill color";
    QTest::newRow("stroke") << "shape_stroke_more"
                            << "Stroke color";
}

void tst_Shapes::fullColourChooser()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    Fixture fixture;
    QVERIFY(fixture.show());
    // The text gets its own colour so that the colour can later be found among the dialog's
    // swatches.
    auto *text = static_cast<BrochureTextItem *>(fixture.addTextFromRibbon());
    text->setDefaultTextColor(QColor(0xaa, 0x11, 0x22));
    ShapeItem *shape = addFromRibbon(fixture, "add_rectangle_button");
    // Apart, so that a click on the text finds the text.
    text->setPos(1500, 1200);
    shape->setPos(0, 0);
    // Reads the colour governed by this row's button; the stroke colour is the fallback, used by
    // the last row.
    const auto current = [&]() -> QColor {
        if (button == QLatin1String("text_color_more"))
            return text->defaultTextColor();
        if (button == QLatin1String("scene_color_more"))
            return fixture.scene().getSceneColor();
        if (button == QLatin1String("shape_fill_more"))
            return shape->fillColor();
        return shape->strokeColor();
    };
    // The text colour acts on the selected text, so the text is clicked first. The sheet colour's
    // button sits on tab 2. The fill and stroke rows need nothing more, since the rectangle just
    // added is selected.
    if (button == QLatin1String("text_color_more")) {
        fixture.clickItem(text);
        QVERIFY(text->isSelected());
    } else if (button == QLatin1String("scene_color_more")) {
        fixture.ribbon()->setCurrentTab(2);
    }
    // Reset after the set-up, so the undo counts below reflect the chooser alone.
    fixture.scene().resetHistory();
    const QColor before = current();

    // Cancelled: nothing changes.
    fixture.m_NextColor = QColor();
    fixture.clickButton(qPrintable(button));
    // The fixture records every colour dialog it answers, with its title, starting colour and
    // swatches, so exactly one entry proves one dialog opened.
    QCOMPARE(fixture.m_ColorDialogs.size(), 1);
    QCOMPARE(fixture.m_ColorDialogs.last().m_Title, title);
    // rgb() compares red, green and blue only, leaving out alpha and the colour's spec.
    QCOMPARE(fixture.m_ColorDialogs.last().m_Initial.rgb(), before.rgb());
    QCOMPARE(current(), before);
    QCOMPARE(fixture.scene().undoStack()->count(), 0);
    // The document's colours are at hand as swatches: the text's and the rectangle's.
    const QVector<QColor> swatches = fixture.m_ColorDialogs.last().m_Swatches;
    // The literal matches the text colour set above, and the rectangle's fill must be offered too.
    QVERIFY(swatches.contains(QColor(0xaa, 0x11, 0x22)));
    QVERIFY(swatches.contains(shape->fillColor()));

    // A colour without a name: applied as one step; the list shows no name, the button the colour.
    const QColor chosen(0x3a, 0x7b, 0xd5);
    // A colour absent from the named list: the button must still show it, even though the list has
    // no name for it.
    fixture.m_NextColor = chosen;
    fixture.clickButton(qPrintable(button));
    QCOMPARE(current(), chosen);
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    QCOMPARE(fixture.find<ColorChooserButton>(qPrintable(button))->color(), chosen);
    // The latest colour chosen comes first among the swatches next time.
    fixture.m_NextColor = QColor();
    fixture.clickButton(qPrintable(button));
    // value(0) gives an invalid QColor on an empty list, so missing swatches fail the compare
    // rather than crash.
    QCOMPARE(fixture.m_ColorDialogs.last().m_Swatches.value(0), chosen);
    // One undo takes back the chosen colour, confirming it was a single step.
    QVERIFY(fixture.scene().undo());
    QCOMPARE(current(), before);
}

// Two rectangles of one size at different places: the size shows, the places are blank; a place
// typed puts both there.
void tst_Shapes::severalShapesShareTheBoxes()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    ShapeItem *first = addFromRibbon(fixture, "add_rectangle_button");
    ShapeItem *second = addFromRibbon(fixture, "add_rectangle_button");
    QVERIFY(first && second);
    first->setPos(200, 300);
    second->setPos(1200, 900);
    // Each add leaves its own shape selected, so both are cleared first. The first is then clicked
    // and the second Ctrl-clicked to select the pair.
    fixture.scene().deselectAll();
    fixture.clickItem(first);
    fixture.clickItem(second, Qt::ControlModifier);
    QCOMPARE(fixture.scene().selectedCount(), 2);
    auto *x = fixture.find<QDoubleSpinBox>("shape_x_box");
    // QTRY_COMPARE waits for the panel to refresh. The x and y boxes are blank because the shapes
    // differ in place, while the width is shown to two decimals because they share a size.
    QTRY_COMPARE(x->cleanText(), QString());
    QCOMPARE(fixture.find<QDoubleSpinBox>("shape_y_box")->cleanText(), QString());
    QCOMPARE(fixture.find<QDoubleSpinBox>("shape_w_box")->cleanText(),
             QString::number(first->size().width(), 'f', 2));
    // Typing 500 moves both shapes to x 500; y stays blank, as the shapes still sit at 300 and
    // 900.
    typeInto(x, QStringLiteral("500"));
    QCOMPARE(first->x(), 500.0);
    QCOMPARE(second->x(), 500.0);
    QTRY_COMPARE(x->cleanText(), QStringLiteral("500.00"));
    QTRY_COMPARE(fixture.find<QDoubleSpinBox>("shape_y_box")->cleanText(), QString());
}

QTEST_MAIN(tst_Shapes)
#include "tst_shapes.moc"
