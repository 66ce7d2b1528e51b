/*
 * Drives a shown main window through its test fixture to check the layout aids: the length unit,
 * the rulers, guides, the fold and the safe margin. Each test builds a Fixture (or a
 * WindowWithTwoItems, which holds one), shows it, acts through real mouse and key events or direct
 * scene calls, then checks the scene's values, its undo stack and the widgets' text. Lengths are
 * kept in document units, and the data rows imply 300 of them per inch. initTestCase hands one
 * temporary directory to keepSettingsIn for the whole run, and a new window is expected to start
 * in the unit chosen last, so a unit choice carries into later tests unless it is set back.
 */
#include "exporter.h"
#include "foldgeometry.h"
#include "lengthspinbox.h"
#include "pdfreaders.h"
#include "ruler.h"
#include "startup.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QUndoStack>

using namespace windowfixture;

namespace {

// Picks a unit the way a user would, by typing its name into the unit box after showing ribbon tab
// 2. A non-editable combo box answers typed keys by selecting the entry whose text starts with
// them.
void chooseUnit(Fixture &p_Fixture, const QString &p_Name)
{
    auto *units = p_Fixture.find<QComboBox>("unit_box");
    p_Fixture.ribbon()->setCurrentTab(2);
    units->setFocus();
    QTest::keyClicks(units, p_Name);
}

// A mouse event with the left button held, as a drag sends them; QTest::mouseMove cannot hold one.
void sendDragMove(QWidget *p_Widget, const QPoint &p_Pos)
{
    // The button is NoButton and the buttons are LeftButton: a move event names no button of its
    // own but reports the buttons held, and that is what a drag handler tests.
    QMouseEvent event(QEvent::MouseMove, p_Pos, p_Widget->mapToGlobal(p_Pos), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the widget has handled the move before the next line runs.
    QApplication::sendEvent(p_Widget, &event);
}

// The point of p_From's widget that lies over p_To's p_Pos.
QPoint mapped(QWidget *p_To, const QPoint &p_Pos, QWidget *p_From)
{
    // Lets a press on one widget be followed by moves and a release over another while the events
    // still go to the first widget; both mappings go through global coordinates, so the result may
    // lie outside p_From, with negative values.
    return p_From->mapFromGlobal(p_To->mapToGlobal(p_Pos));
}

} // namespace

class tst_LayoutAids : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typedLengthsRoundTripThroughThePanel_data();
    void typedLengthsRoundTripThroughThePanel();
    void theUnitChosenIsShownEverywhereAndKept();
    void draggingFromARulerMakesAGuide();
    void aGuideIsMovedAndDraggedBackOntoARulerToDelete();
    void rulersFollowZoomAndMarkThePointer();
    void foldAndMarginAreUndoableEdits();
    void noAidAppearsInAnExport();

private:
    // Lives as long as the test object, so the settings directory outlives every window the tests
    // make.
    QTemporaryDir m_Settings;
};

void tst_LayoutAids::initTestCase()
{
    // isValid is false if the directory could not be created, and nothing after this may run
    // without it.
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void tst_LayoutAids::typedLengthsRoundTripThroughThePanel_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    // The rows imply 300 units per inch: 2.5 in is stored as 750, 36 pt is half an inch so 150, 10
    // mm is 10 / 25.4 * 300 ≈ 118.11, and pixels are stored as typed. The last row types a unit
    // suffix into a millimetre box: 1in is stored as 300 and shown as 25.40 mm. Inches show three
    // decimals, the other units two.
    QTest::newRow("millimetres") << "Millimetres"
                                 << "10" << 118.11 << "10.00 mm";
    QTest::newRow("millimetres, fractions") << "Millimetres"
                                            << "123.45" << 1458.07 << "123.45 mm";
    QTest::newRow("inches") << "Inches"
                            << "2.5" << 750.0 << "2.500 in";
    QTest::newRow("points") << "Points"
                            << "36" << 150.0 << "36.00 pt";
    QTest::newRow("pixels") << "Pixels"
                            << "1234" << 1234.0 << "1234.00 px";
    QTest::newRow("inches typed into millimetres") << "Millimetres"
                                                   << "1in" << 300.0 << "25.40 mm";
}

void tst_LayoutAids::typedLengthsRoundTripThroughThePanel()
{
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    WindowWithTwoItems items;
    Fixture &fixture = items.fixture;
    QVERIFY(fixture.show());
    chooseUnit(fixture, unit);
    fixture.clickItem(items.text);
    auto *x = fixture.find<LengthSpinBox>("text_x_box");
    typeInto(x, typed);
    // QCOMPARE on doubles is a fuzzy compare, so the item must hold the value rounded to two
    // decimals: 123.45 mm is 1458.0709 units, and the test needs 1458.07.
    QCOMPARE(items.text->x(), stored);
    QCOMPARE(x->text(), shown);
    // What the item holds comes back to the box as it was typed.
    fixture.clickEmptySheet(QPointF(3000, 2300));
    // Selecting the item again reloads the box from the item, so the stored 1458.07 must convert
    // back to exactly 123.45 mm and not drift.
    fixture.clickItem(items.text);
    QCOMPARE(x->text(), shown);
    // The typed length reaches the item as an undoable Move.
    QCOMPARE(fixture.scene().undoStack()->undoText(), QStringLiteral("Move"));
}

void tst_LayoutAids::theUnitChosenIsShownEverywhereAndKept()
{
    {
        WindowWithTwoItems items;
        Fixture &fixture = items.fixture;
        QVERIFY(fixture.show());
        fixture.clickItem(items.image);
        chooseUnit(fixture, QStringLiteral("Inches"));
        // 1500 units from the left: five inches.
        QCOMPARE(fixture.find<LengthSpinBox>("image_x_box")->text(), QStringLiteral("5.000 in"));
        // value() stays in document units whatever unit the text shows.
        QCOMPARE(fixture.find<LengthSpinBox>("image_x_box")->value(), 1500.0);
        QCOMPARE(fixture.find<QLabel>("paper_label")->text(),
                 QStringLiteral("Paper A4 8.267 in X 11.693 in"));
        QCOMPARE(fixture.view().ruler(Qt::Horizontal)->unit(), LengthUnit(LengthUnit::Inches));
        // Choosing a unit is no edit of the document.
        QVERIFY(!fixture.scene().m_Modified);
    }
    // The next window starts in the unit chosen last.
    Fixture again;
    // The first window was destroyed at the end of the block. The unit box's item data holds the
    // short unit name, here in.
    QCOMPARE(again.find<QComboBox>("unit_box")->currentData().toString(), QStringLiteral("in"));
    // The default safe margin, shown as 4.00 mm in the fold test, reads 0.157 in here.
    QCOMPARE(again.find<LengthSpinBox>("safe_margin_box")->text(), QStringLiteral("0.157 in"));
    // Sets millimetres back so the tests that follow do not start in inches.
    chooseUnit(again, QStringLiteral("Millimetres"));
}

void tst_LayoutAids::draggingFromARulerMakesAGuide()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureView &view = fixture.view();
    Ruler *top = view.ruler(Qt::Horizontal);
    Ruler *left = view.ruler(Qt::Vertical);
    QVERIFY(top->isVisible() && left->isVisible());
    // The viewport point and its scene position are fixed before any drag, so the expected guide
    // position cannot move with the view.
    const QPoint target(200, 150); // in the viewport
    const QPointF scene = view.mapToScene(target);

    // The press is inside the top ruler at y 5. The moves are mapped from viewport points into
    // ruler coordinates, first at y 60 and then onto the target, and every event goes to the
    // ruler.
    QTest::mousePress(top, Qt::LeftButton, Qt::NoModifier, QPoint(target.x(), 5));
    sendDragMove(top, mapped(fixture.viewport(), QPoint(target.x(), 60), top));
    sendDragMove(top, mapped(fixture.viewport(), target, top));
    QTest::mouseRelease(top, Qt::LeftButton, Qt::NoModifier,
                        mapped(fixture.viewport(), target, top));
    QCOMPARE(fixture.scene().guides(Qt::Horizontal).size(), 1);
    // A guide dragged from the top ruler is horizontal and stores only the scene y of the release
    // point.
    QCOMPARE(fixture.scene().guides(Qt::Horizontal).first(), scene.y());
    QVERIFY(fixture.scene().guides(Qt::Vertical).isEmpty());
    // One step for the whole drag.
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    QCOMPARE(fixture.scene().undoStack()->undoText(), QStringLiteral("Add guide"));
    QVERIFY(fixture.window().isWindowModified());

    // From the left ruler a guide at an x; let go back over the ruler, none.
    QTest::mousePress(left, Qt::LeftButton, Qt::NoModifier, QPoint(5, target.y()));
    sendDragMove(left, mapped(fixture.viewport(), target, left));
    sendDragMove(left, QPoint(5, target.y()));
    QTest::mouseRelease(left, Qt::LeftButton, Qt::NoModifier, QPoint(5, target.y()));
    QVERIFY(fixture.scene().guides(Qt::Vertical).isEmpty());
    // The drag that ended back on its own ruler added no step; the count is still the single Add
    // guide.
    QCOMPARE(fixture.scene().undoStack()->count(), 1);

    // Undoing the only step returns the scene to its state after startup, so the window's modified
    // mark clears as well.
    QVERIFY(fixture.scene().undo());
    QVERIFY(fixture.scene().guides(Qt::Horizontal).isEmpty());
    QVERIFY(!fixture.window().isWindowModified());
}

void tst_LayoutAids::aGuideIsMovedAndDraggedBackOntoARulerToDelete()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureView &view = fixture.view();
    const QPoint on(180, 120);
    fixture.scene().addGuide(Qt::Vertical, view.mapToScene(on).x());
    // resetHistory after the setup guide makes the undo count start at zero, so only the mouse's
    // steps are counted below.
    fixture.scene().resetHistory();
    // A click on a guide leaves it where it is.
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, on + QPoint(2, 0));
    QCOMPARE(fixture.scene().guides(Qt::Vertical).first(), view.mapToScene(on).x());
    QCOMPARE(fixture.scene().undoStack()->count(), 0);

    const QPoint to(260, 140);
    // The press lands exactly on the guide, and the guide takes the scene x of the release point.
    QTest::mousePress(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, on);
    sendDragMove(fixture.viewport(), to);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(fixture.scene().guides(Qt::Vertical), QList<qreal>({ view.mapToScene(to).x() }));
    QCOMPARE(fixture.scene().undoStack()->undoText(), QStringLiteral("Move guide"));

    // Onto the left ruler: gone.
    const QPoint ruler = mapped(view.ruler(Qt::Vertical), QPoint(5, 140), fixture.viewport());
    // The ruler point is given in viewport coordinates, so the release happens over the ruler
    // while the events still go to the viewport.
    QTest::mousePress(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, to);
    sendDragMove(fixture.viewport(), ruler);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, ruler);
    QVERIFY(fixture.scene().guides(Qt::Vertical).isEmpty());
    QCOMPARE(fixture.scene().undoStack()->undoText(), QStringLiteral("Delete guide"));
    // Undoing the delete puts the guide back at its moved position, not where it was first added.
    QVERIFY(fixture.scene().undo());
    QCOMPARE(fixture.scene().guides(Qt::Vertical), QList<qreal>({ view.mapToScene(to).x() }));
}

void tst_LayoutAids::rulersFollowZoomAndMarkThePointer()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    chooseUnit(fixture, QStringLiteral("Millimetres"));
    BrochureView &view = fixture.view();
    Ruler *top = view.ruler(Qt::Horizontal);
    // The ruler's pixel of a length is where the sheet shows it, at any zoom and scroll.
    for (int notches : { 0, 2, -1 }) {
        // notches adds up: no wheel, then 2 notches, then 1 back, each notch 120 wheel units at
        // (100, 100), so three different views are checked.
        if (notches != 0)
            sendWheel(fixture.viewport(), QPoint(100, 100), QPoint(0, 120 * notches));
        // The landscape sheet is 3508 wide, so 0 and 3508 are its edges and 1169 lies between
        // them; each ruler pixel may differ from the view's mapping by one pixel.
        for (qreal at : { 0.0, 1169.0, 3508.0 })
            QVERIFY(qAbs(top->pixelOf(at) - view.mapFromScene(QPointF(at, 0)).x()) <= 1);
    }
    const QPoint pointer(150, 90);
    // After a plain move, both rulers hold the pointer's scene coordinates, read through the
    // dereferenced result of pointer().
    sendMove(fixture.viewport(), pointer);
    const QPointF scene = view.mapToScene(pointer);
    QCOMPARE(*top->pointer(), scene.x());
    QCOMPARE(*view.ruler(Qt::Vertical)->pointer(), scene.y());
    const LengthUnit mm(LengthUnit::Millimetres);
    // The label formats each coordinate with the chosen unit's own format, two spaces apart.
    QCOMPARE(fixture.find<QLabel>("pointer_label")->text(),
             QStringLiteral("X: %1  Y: %2").arg(mm.format(scene.x()), mm.format(scene.y())));
}

void tst_LayoutAids::foldAndMarginAreUndoableEdits()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    chooseUnit(fixture, QStringLiteral("Millimetres"));
    BrochureScene &scene = fixture.scene();
    auto *fold = fixture.find<QComboBox>("fold_box");
    auto *inset = fixture.find<LengthSpinBox>("fold_inset_box");
    auto *margin = fixture.find<LengthSpinBox>("safe_margin_box");
    // The inset box is disabled until a fold kind that uses an inset is chosen.
    QVERIFY(!inset->isEnabled());
    QCOMPARE(margin->text(), QStringLiteral("4.00 mm"));

    fold->setFocus();
    // Typing Roll selects Roll fold, and the scene takes a default inset of 2.00 mm.
    QTest::keyClicks(fold, QStringLiteral("Roll"));
    QCOMPARE(scene.foldGeometry().kind(), FoldGeometry::RollFold);
    QCOMPARE(scene.foldGeometry().inset(), inset->value());
    QCOMPARE(inset->text(), QStringLiteral("2.00 mm"));
    QVERIFY(inset->isEnabled());
    typeInto(inset, QStringLiteral("3"));
    // 3 mm is 35.433 units, kept as 35.43 after rounding to two decimals.
    QCOMPARE(scene.foldGeometry().inset(), 35.43);
    typeInto(margin, QStringLiteral("5"));
    // 5 mm is 59.0551 units; rounding, not truncation, gives 59.06.
    QCOMPARE(scene.safeMargin(), 59.06);
    QCOMPARE(scene.undoStack()->undoText(), QStringLiteral("Change safe margin"));

    // Undone, the controls follow the document.
    QVERIFY(scene.undo());
    // The three undos step back through margin, inset and fold kind in reverse order, and each box
    // reloads from the scene every time.
    QCOMPARE(margin->text(), QStringLiteral("4.00 mm"));
    QVERIFY(scene.undo());
    QCOMPARE(inset->text(), QStringLiteral("2.00 mm"));
    QVERIFY(scene.undo());
    QCOMPARE(scene.foldGeometry().kind(), FoldGeometry::EqualThirds);
    QCOMPARE(fold->currentIndex(), 0);
    QVERIFY(!inset->isEnabled());
    // Back at the state after startup, so the window is unmodified; choosing the unit made no
    // edit.
    QVERIFY(!fixture.window().isWindowModified());
}

// Guides, the safe margin and the fold guides are for the editor only: an export of a document
// that has them is the export of the same document without them, as poppler reads the PDF.
void tst_LayoutAids::noAidAppearsInAnExport()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureScene &scene = fixture.scene();
    scene.addText(QStringLiteral("Summer"))->setPos(400, 300);
    const QTemporaryDir folder;
    // Writes a PDF and then a PNG of the scene. && stops at the first failed export, and any
    // failure gives two null images, which the check on plain catches.
    const auto exportBoth = [&](const QString &p_Name) {
        QString error;
        const QString pdf = folder.filePath(p_Name + QStringLiteral(".pdf"));
        const QString png = folder.filePath(p_Name + QStringLiteral(".png"));
        const bool written = exportFile(scene, pdf, &error) && exportFile(scene, png, &error);
        // The PDF's first page is rasterised through pdfreaders::render so it can be compared as
        // an image.
        return written ? qMakePair(pdfreaders::render(pdf, 1, 40), QImage(png))
                       : qMakePair(QImage(), QImage());
    };
    const auto plain = exportBoth(QStringLiteral("plain"));
    scene.addGuide(Qt::Vertical, 1000);
    scene.addGuide(Qt::Horizontal, 1200);
    scene.setSafeMargin(120);
    scene.setFoldGeometry(FoldGeometry(FoldGeometry::RollFold, 60));
    const auto withAids = exportBoth(QStringLiteral("aids"));
    QVERIFY(!plain.first.isNull() && !plain.second.isNull());
    // Sizes are compared first because the difference is measured over plain's rectangle; 0 means
    // that no pixel differs.
    QCOMPARE(withAids.first.size(), plain.first.size());
    QCOMPARE(pdfreaders::largestDifference(withAids.first, plain.first, plain.first.rect()), 0);
    // The PNG exports must be identical pixel for pixel.
    QVERIFY(withAids.second == plain.second);
}

QTEST_MAIN(tst_LayoutAids)
#include "tst_layoutaids.moc"
