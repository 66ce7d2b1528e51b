/*
 * Checks the scene's undo history from end to end. Every kind of edit, whether made by mouse,
 * keyboard, a selection command or an item's own setter, must add exactly one named step to the
 * scene's QUndoStack, and undo and redo must give back the saved XML text exactly. Each test
 * builds a fresh Fixture, so tests share no state. Further tests cover how gestures merge, how
 * nested SceneChange scopes group edits, how long removed items stay alive, the modified flag as a
 * mark on one point of the history, and which face is shown after an undo.
 */
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "sampledocument.h"
#include "scenechange.h"
#include "sizeritem.h"
#include "viewhelpers.h"

#include <QGraphicsView>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace viewhelpers;

namespace {

struct Fixture : SampleDocument
{
    // Dereferences the scene's undo stack without a check, so every test that uses it needs the
    // scene to have a stack.
    QUndoStack &stack() { return *scene.undoStack(); }
};

using Step = std::function<void(Fixture &)>;

// The items of p_Face, bottom first, as the scene draws them.
QList<QGraphicsItem *> stackingOf(BrochureScene &p_Scene, const QList<QGraphicsItem *> &p_Face)
{
    QList<QGraphicsItem *> stacked;
    // Walks all scene items from bottom to top and keeps only those in p_Face, so the result is in
    // drawing order. Comparing it with the face's own list checks that list order and stacking
    // order agree. Items of p_Face that are not in the scene are dropped.
    const QList<QGraphicsItem *> all = p_Scene.items(Qt::AscendingOrder);
    for (QGraphicsItem *item : all)
        if (p_Face.contains(item))
            stacked.append(item);
    return stacked;
}

} // namespace

// Registers Step with the meta-type system so that a lambda can fill a column of a QTest data
// table.
Q_DECLARE_METATYPE(Step)

class tst_SceneHistory : public QObject
{
    Q_OBJECT
private slots:
    void aNewDocumentHasNoHistory();
    void everyEditIsOneStep_data();
    void everyEditIsOneStep();
    void aRemovedPictureComesBackWithItsPixels();
    void removedItemsLiveAsLongAsTheirStep();
    void aGestureMergesUntilItEnds();
    void aMovementBroughtBackIsNoStep();
    void typingSessionsAreStepsOfTheirOwn();
    void nestedChangesMakeOneStep();
    void modifiedFlagFollowsTheHistory();
    void loadingStartsAnEmptyHistory();
    void undoWaitsForTheMouseButton();
    void restoringTellsTheWindow();
    void undoShowsTheFaceItChanged();
};

void tst_SceneHistory::aNewDocumentHasNoHistory()
{
    Fixture f;
    // A fresh document starts with zero steps and is unmodified. Undo and redo both return false
    // when there is nothing to do.
    QCOMPARE(f.stack().count(), 0);
    QVERIFY(!f.scene.m_Modified);
    QVERIFY(!f.scene.undo());
    QVERIFY(!f.scene.redo());
}

void tst_SceneHistory::everyEditIsOneStep_data()
{
    QTest::addColumn<Step>("setup");
    QTest::addColumn<Step>("action");
    QTest::addColumn<QString>("name");
    // The setup runs before the step count and the saved text are taken, so the selections and
    // preparatory edits it makes are not measured.
    const Step none = [](Fixture &) {};
    const Step selectText = [](Fixture &f) { f.text->setSelected(true); };
    const Step selectPicture = [](Fixture &f) { f.picture->setSelected(true); };
    const Step selectBoth = [](Fixture &f) {
        f.text->setSelected(true);
        f.picture->setSelected(true);
    };
    // Each row gives a name, a setup, an action, and the undo text that the single new step must
    // carry.
    auto row
        = [](const char *p_Name, const Step &p_Setup, const Step &p_Action, const char *p_Step) {
              QTest::newRow(p_Name) << p_Setup << p_Action << QString::fromLatin1(p_Step);
          };

    // Mouse and keyboard: one gesture, one step.
    row(
        "dragging a text item", none,
        [](Fixture &f) {
            drag(f.view, centreOf(f.view, f.text), { { 20, 0 }, { 40, 10 }, { 60, 12 } });
        },
        "Move");
    row(
        "dragging two selected items", selectBoth,
        [](Fixture &f) {
            drag(f.view, centreOf(f.view, f.picture), { { -30, 5 }, { -35, 8 } });
        },
        "Move");
    row(
        "resizing a picture by a handle", selectPicture,
        [](Fixture &f) {
            drag(f.view, f.handle(PixmapItem::BottomRight), { { 10, 10 }, { 25, 25 } });
        },
        "Resize");
    row(
        "resizing a picture by a top handle", selectPicture,
        [](Fixture &f) {
            drag(f.view, f.handle(PixmapItem::Top), { { 0, -5 }, { 0, -15 } });
        },
        "Resize");
    // The double-click in the setup opens a text editing session, so only the typed keys belong to
    // the measured step.
    row(
        "typing into a text item",
        [](Fixture &f) { doubleClick(f.view, centreOf(f.view, f.text)); },
        [](Fixture &f) { QTest::keyClicks(f.view.viewport(), QStringLiteral("abc")); },
        "Edit text");

    // Commands on the selection.
    row(
        "position x", selectBoth, [](Fixture &f) { f.scene.setX(250); }, "Move");
    row(
        "position y", selectBoth, [](Fixture &f) { f.scene.setY(250); }, "Move");
    row(
        "scale lock", selectBoth, [](Fixture &f) { f.scene.setScaleLocked(false); },
        "Change proportions lock");
    row(
        "picture width", selectPicture, [](Fixture &f) { f.scene.resizeImageW(100); }, "Resize");
    row(
        "picture height", selectPicture, [](Fixture &f) { f.scene.resizeImageH(100); }, "Resize");
    // Unlocking the proportions is itself an edit, but it happens in the setup, before the
    // measured step.
    row(
        "unlocked picture width",
        [](Fixture &f) {
            f.picture->setSelected(true);
            f.scene.setScaleLocked(false);
        },
        [](Fixture &f) { f.scene.resizeImageW(333); }, "Resize");
    row(
        "text width", selectText, [](Fixture &f) { f.scene.resizeTextW(900); }, "Resize");
    row(
        "text height", selectText, [](Fixture &f) { f.scene.resizeTextH(30); }, "Resize");
    row(
        "opacity", selectBoth, [](Fixture &f) { f.scene.setItemsOpacity(0.5); }, "Change opacity");
    row(
        "text colour", selectText, [](Fixture &f) { f.scene.setColor(Qt::red); }, "Change color");
    row(
        "bold", selectText, [](Fixture &f) { f.scene.setBold(true); }, "Change font");
    row(
        "italic", selectText, [](Fixture &f) { f.scene.setItalic(true); }, "Change font");
    row(
        "underline", selectText, [](Fixture &f) { f.scene.setUnderline(true); }, "Change font");
    row(
        "strike-out", selectText, [](Fixture &f) { f.scene.setStrikeOut(true); }, "Change font");
    row(
        "a font of its own", none,
        [](Fixture &f) {
            QFont font = f.text->font();
            font.setFamily(QStringLiteral("Courier"));
            font.setPixelSize(40);
            f.text->setFont(font);
        },
        "Change font");
    row(
        "hiding a text item", none, [](Fixture &f) { f.scene.setItemVisible(f.text, false); },
        "Hide");
    // Hiding the picture in the setup makes a step of its own. The flag is cleared after the
    // setup, so undoing the show must land on the unmodified state.
    row(
        "showing a hidden picture", [](Fixture &f) { f.scene.setItemVisible(f.picture, false); },
        [](Fixture &f) { f.scene.setItemVisible(f.picture, true); }, "Show");
    row(
        "hiding an item of the other face", none,
        [](Fixture &f) { f.scene.setItemVisible(f.outside, false); }, "Hide");
    row(
        "sheet colour", none, [](Fixture &f) { f.scene.setSceneColor(Qt::yellow); },
        "Change sheet color");
    row(
        "sheet colour of the outside face", [](Fixture &f) { f.scene.switchSide(Outside); },
        [](Fixture &f) { f.scene.setSceneColor(Qt::cyan); }, "Change sheet color");
    row(
        "orientation", none, [](Fixture &f) { f.scene.setOrientation(Qt::Vertical); },
        "Change orientation");
    row(
        "orientation of the outside face", [](Fixture &f) { f.scene.switchSide(Outside); },
        [](Fixture &f) { f.scene.setOrientation(Qt::Vertical); }, "Change orientation");
    row(
        "choosing another paper", none, [](Fixture &f) { f.scene.selectPaperSize(1); },
        "Change paper");
    row(
        "a bleed", none, [](Fixture &f) { f.scene.setBleedMm(5); }, "Change bleed");
    row(
        "moving an item to the other face", none,
        [](Fixture &f) { f.scene.moveItemToOutside(f.text); }, "Move to other face");
    row(
        "moving an item back to the inside", none,
        [](Fixture &f) { f.scene.moveItemToInside(f.outside); }, "Move to other face");
    // An empty string is still a text item to add, and the saved XML changes.
    row(
        "adding text", none, [](Fixture &f) { f.scene.addText(QString()); }, "Add text");
    row(
        "adding a picture", none,
        [](Fixture &f) {
            QPixmap pixmap(5, 5);
            pixmap.fill(Qt::yellow);
            f.scene.addImage(pixmap);
        },
        "Add picture");
    row(
        "removing the selection", selectBoth, [](Fixture &f) { f.scene.removeSelected(); },
        "Delete");
    // The text item is the first item of the inside face, so undoing its removal must put it back
    // at index 0.
    row(
        "removing the first of a face", selectText, [](Fixture &f) { f.scene.removeSelected(); },
        "Delete");

    // Changes made through the items themselves.
    row(
        "naming a text item", none, [](Fixture &f) { f.text->setItemName(QStringLiteral("x")); },
        "Rename");
    row(
        "naming a picture", none, [](Fixture &f) { f.picture->setItemName(QStringLiteral("y")); },
        "Rename");
    row(
        "new text", none, [](Fixture &f) { f.text->setPlainText(QStringLiteral("Other")); },
        "Edit text");
    row(
        "text scaled by its slot", none, [](Fixture &f) { f.text->scaleToHeight(300); }, "Resize");
    row(
        "picture moved by its slot", none, [](Fixture &f) { f.picture->setX(10); }, "Move");
    row(
        "picture scaled by its slot", none, [](Fixture &f) { f.picture->scaleToSize(30, 30); },
        "Resize");
    row(
        "new original picture", none,
        [](Fixture &f) {
            QPixmap other(9, 9);
            other.fill(Qt::red);
            f.picture->setOriginalPixmap(other);
        },
        "Change picture");

    // Several edits made as one.
    row(
        "a change of its own", selectBoth,
        [](Fixture &f) {
            // Four different edits inside one SceneChange scope collapse into a single step named
            // Rearrange when the change is destroyed at the end of the lambda.
            SceneChange change(&f.scene, QStringLiteral("Rearrange"));
            f.scene.setX(5);
            f.scene.addText(QStringLiteral("third"));
            f.scene.setSceneColor(Qt::green);
            f.scene.moveItemToOutside(f.picture);
        },
        "Rearrange");
}

// One table of edits, one body: each edit changes the saved text and makes exactly one step;
// undoing it gives back exactly the text before, redoing it exactly the text after, and the
// modified flag follows.
void tst_SceneHistory::everyEditIsOneStep()
{
    QFETCH(Step, setup);
    QFETCH(Step, action);
    QFETCH(QString, name);
    Fixture f;
    QVERIFY(showView(f.view));
    QVERIFY(QTest::qWaitForWindowActive(&f.view));
    setup(f);
    // Marks the state after the setup as saved, so the flag shows whether the history sits at
    // exactly this point.
    f.scene.setModyfied(false);
    const int steps = f.stack().count();
    const QString before = f.scene.saveToXML();

    action(f);
    const QString after = f.scene.saveToXML();
    // Every row must change what is saved; otherwise undo would have nothing to restore and the
    // checks below would prove nothing.
    QVERIFY(after != before);
    QCOMPARE(f.stack().count(), steps + 1);
    QCOMPARE(f.stack().undoText(), name);
    QVERIFY(f.scene.m_Modified);

    // Undo reports whether it undid a step. The XML must match exactly, and the flag drops because
    // the saved point is reached again.
    QVERIFY(f.scene.undo());
    QCOMPARE(f.scene.saveToXML(), before);
    QVERIFY(!f.scene.m_Modified);
    QVERIFY(f.scene.redo());
    QCOMPARE(f.scene.saveToXML(), after);
    QVERIFY(f.scene.m_Modified);
    // A second round trip: items taken away and brought back are the same ones again.
    QVERIFY(f.scene.undo());
    QCOMPARE(f.scene.saveToXML(), before);
    QVERIFY(f.scene.redo());
    QCOMPARE(f.scene.saveToXML(), after);
    // Undo and redo only move within the history and never add steps.
    QCOMPARE(f.stack().count(), steps + 1);
}

void tst_SceneHistory::aRemovedPictureComesBackWithItsPixels()
{
    Fixture f;
    QPixmap photo(64, 48);
    photo.fill(Qt::magenta);
    PixmapItem *added = f.scene.addImage(photo);
    added->setSourcePng(QByteArrayLiteral("png bytes as read"));
    added->setPos(30, 40);
    added->scaleToWidth(33);
    added->setOpacity(0.25);
    added->setItemName(QStringLiteral("photo"));
    // QPointer becomes null if the item is deleted, so it shows whether the removal step keeps the
    // item alive.
    QPointer<PixmapItem> kept(added);
    // The cache key identifies the pixmap's data, so an equal key after undo means the same pixels
    // came back.
    const qint64 pixels = added->originalPixmap().cacheKey();
    const int place = f.scene.m_InsideItems.indexOf(added);
    QSignalSpy removed(&f.scene, &BrochureScene::itemRemoved);

    added->setSelected(true);
    f.scene.removeSelected();
    // removeSelected emits itemRemoved once for the one selected item and takes it out of the face
    // list, yet the object still exists.
    QCOMPARE(removed.count(), 1);
    QVERIFY(!f.scene.m_InsideItems.contains(added));
    QVERIFY(!kept.isNull());

    QVERIFY(f.scene.undo());
    QCOMPARE(f.scene.m_InsideItems.indexOf(added), place);
    QVERIFY(f.scene.imageItems().contains(added));
    QCOMPARE(added->scene(), &f.scene);
    QCOMPARE(added->originalPixmap().cacheKey(), pixels);
    QCOMPARE(added->sourcePng(), QByteArrayLiteral("png bytes as read"));
    QCOMPARE(added->pos(), QPointF(30, 40));
    // The width set by scaleToWidth(33) survives the round trip, along with the position, opacity,
    // name and source bytes.
    QCOMPARE(added->boundingRect().width(), 33.0);
    QCOMPARE(added->opacity(), 0.25);
    QCOMPARE(added->itemName(), QStringLiteral("photo"));
    QVERIFY(added->isVisible());

    // An item brought back is stacked where it was among the items of its face, not on top.
    f.text->setSelected(true);
    f.scene.removeSelected();
    QVERIFY(f.scene.undo());
    // The text item was at index 0. After removal and undo it is at index 0 again, and its drawing
    // order matches the list instead of being raised to the top.
    QCOMPARE(f.scene.m_InsideItems.indexOf(f.text), 0);
    QCOMPARE(stackingOf(f.scene, f.scene.m_InsideItems), f.scene.m_InsideItems);
}

void tst_SceneHistory::removedItemsLiveAsLongAsTheirStep()
{
    Fixture f;
    QPointer<BrochureTextItem> text(f.text);
    f.text->setSelected(true);
    f.scene.removeSelected();
    QVERIFY(!text.isNull());
    // A new edit after undoing the removal drops the step; the item is on the sheet, and stays.
    QVERIFY(f.scene.undo());
    // This new edit discards the redo of the removal. The item is back on the sheet, so it must
    // not be deleted with that step.
    f.scene.setSceneColor(Qt::blue);
    QVERIFY(!text.isNull());
    QCOMPARE(text->scene(), &f.scene);
    // Removed again, it goes when the history forgets the step.
    text->setSelected(true);
    f.scene.removeSelected();
    QVERIFY(!text.isNull());
    // resetHistory drops every step, including the only one that still holds the removed item, so
    // the item is deleted.
    f.scene.resetHistory();
    QVERIFY(text.isNull());

    // Added, undone, and the redo branch dropped: the item off the sheet goes too.
    QPointer<BrochureTextItem> added(f.scene.addText(QStringLiteral("short-lived")));
    QVERIFY(f.scene.undo());
    QVERIFY(!added.isNull());
    // After the add is undone the item still exists but belongs to no scene. The next edit drops
    // the redo step, and the item is deleted with it.
    QVERIFY(!added->scene());
    f.scene.setSceneColor(Qt::red);
    QVERIFY(added.isNull());

    // Added and removed within one edit, it was never part of a step.
    QPointer<BrochureTextItem> passing;
    {
        // Only the net effect of this scope becomes a step. An item both added and removed inside
        // it is deleted when the change ends.
        SceneChange change(&f.scene);
        passing = f.scene.addText(QStringLiteral("passing"));
        f.scene.deselectAll();
        passing->setSelected(true);
        f.scene.removeSelected();
    }
    QVERIFY(passing.isNull());
}

void tst_SceneHistory::aGestureMergesUntilItEnds()
{
    Fixture f;
    f.picture->setSelected(true);
    f.text->setSelected(true);
    const QString before = f.scene.saveToXML();
    // Four opacity changes on the same selection merge into one step until endGesture closes it.
    // The next change then opens a second step.
    for (double opacity : { 0.9, 0.8, 0.7, 0.6 })
        f.scene.setItemsOpacity(opacity);
    QCOMPARE(f.stack().count(), 1);
    f.scene.endGesture();
    f.scene.setItemsOpacity(0.5);
    QCOMPARE(f.stack().count(), 2);
    // A different key, or other items, make a new step as well.
    f.scene.setX(12);
    QCOMPARE(f.stack().count(), 3);
    // Taking the picture out of the selection makes the same command apply to a different set of
    // items, which does not merge.
    f.picture->setSelected(false);
    f.scene.setX(13);
    QCOMPARE(f.stack().count(), 4);
    // Undoing until undo returns false walks back through all four steps to the starting XML.
    while (f.scene.undo()) { }
    QCOMPARE(f.scene.saveToXML(), before);
}

void tst_SceneHistory::aMovementBroughtBackIsNoStep()
{
    Fixture f;
    f.picture->setSelected(true);
    // The merged opacity gesture ends at 1.0, the value the test treats as the start. The step
    // cancels out and the document stays unmodified.
    f.scene.setItemsOpacity(0.5);
    f.scene.setItemsOpacity(0.7);
    f.scene.setItemsOpacity(1.0);
    QCOMPARE(f.stack().count(), 0);
    QVERIFY(!f.scene.m_Modified);
}

void tst_SceneHistory::typingSessionsAreStepsOfTheirOwn()
{
    Fixture f;
    QVERIFY(showView(f.view));
    QVERIFY(QTest::qWaitForWindowActive(&f.view));
    doubleClick(f.view, centreOf(f.view, f.text));
    QTest::keyClicks(f.view.viewport(), QStringLiteral("one"));
    // The step already exists while the first typing session is still open.
    QCOMPARE(f.stack().count(), 1);
    // Clicking an empty part of the sheet ends the first session, so the second session's typing
    // becomes a separate step.
    click(f.view, f.emptySheet());
    doubleClick(f.view, centreOf(f.view, f.text));
    QTest::keyClicks(f.view.viewport(), QStringLiteral("two"));
    click(f.view, f.emptySheet());
    QCOMPARE(f.stack().count(), 2);
    QVERIFY(f.text->toPlainText().contains(QStringLiteral("two")));
    QVERIFY(f.scene.undo());
    QVERIFY(f.text->toPlainText().contains(QStringLiteral("one")));
    QVERIFY(!f.text->toPlainText().contains(QStringLiteral("two")));
    QVERIFY(f.scene.undo());
    // Undoing both sessions leaves the sample text exactly as it started.
    QCOMPARE(f.text->toPlainText(), QStringLiteral("Text"));
}

void tst_SceneHistory::nestedChangesMakeOneStep()
{
    Fixture f;
    {
        // The inner SceneChange opens inside the outer one, so its edits and its name fold into
        // the outer step.
        SceneChange outer(&f.scene, QStringLiteral("Outer"));
        {
            SceneChange inner(&f.scene, QStringLiteral("Inner"));
            f.scene.addText(QStringLiteral("a"));
        }
        f.scene.addText(QStringLiteral("b"));
        // No step is pushed while the outer change is still open.
        QCOMPARE(f.stack().count(), 0);
        // Nothing is undone in the middle of a change.
        QVERIFY(!f.scene.undo());
    }
    QCOMPARE(f.stack().count(), 1);
    // Only the outermost change's name survives as the undo text.
    QCOMPARE(f.stack().undoText(), QStringLiteral("Outer"));
    // A change that changes nothing leaves no step.
    {
        SceneChange nothing(&f.scene, QStringLiteral("Nothing"));
        // Setting the colour the sheet already has gives a change with no net effect, and no step
        // is pushed.
        f.scene.setSceneColor(f.scene.getSceneColor());
    }
    QCOMPARE(f.stack().count(), 1);
}

void tst_SceneHistory::modifiedFlagFollowsTheHistory()
{
    Fixture f;
    // The flag tracks one point in the history. Red is the saved state, and green is one step past
    // it.
    f.scene.setSceneColor(Qt::red);
    f.scene.setModyfied(false); // saved here
    f.scene.setSceneColor(Qt::green);
    QVERIFY(f.scene.m_Modified);
    QVERIFY(f.scene.undo());
    QVERIFY(!f.scene.m_Modified);
    // Undoing past the saved point sets the flag again, and redoing back to that point clears it.
    QVERIFY(f.scene.undo());
    QVERIFY(f.scene.m_Modified);
    QVERIFY(f.scene.redo());
    QVERIFY(!f.scene.m_Modified);
    QVERIFY(f.scene.redo());
    QVERIFY(f.scene.m_Modified);
    // The saved state can no longer be reached once another branch replaced it.
    QVERIFY(f.scene.undo());
    QVERIFY(f.scene.undo());
    // From the start, this edit discards the branch that holds red and green. Undoing blue returns
    // to the start, which was never saved, so the flag stays set.
    f.scene.setSceneColor(Qt::blue);
    QVERIFY(f.scene.undo());
    QVERIFY(f.scene.m_Modified);
}

void tst_SceneHistory::loadingStartsAnEmptyHistory()
{
    Fixture f;
    f.scene.setSceneColor(Qt::red);
    f.text->setSelected(true);
    f.scene.removeSelected();
    const QString text = f.scene.saveToXML();
    // Loading the text just saved, with its red sheet and removed item, must empty the history,
    // clear the flag and reproduce the same XML.
    f.scene.loadFromXML(text);
    QCOMPARE(f.stack().count(), 0);
    QVERIFY(!f.scene.m_Modified);
    QCOMPARE(f.scene.saveToXML(), text);
    // clearScene also leaves no history behind.
    f.scene.clearScene();
    QCOMPARE(f.stack().count(), 0);
}

void tst_SceneHistory::undoWaitsForTheMouseButton()
{
    Fixture f;
    QVERIFY(showView(f.view));
    f.scene.setSceneColor(Qt::red);
    const QPoint from = centreOf(f.view, f.text);
    press(f.view, from);
    moveHeld(f.view, from + QPoint(30, 0));
    // While the button is held mid-drag, undo returns false even though the colour step is there
    // to undo.
    QVERIFY(!f.scene.undo());
    moveHeld(f.view, from + QPoint(40, 0));
    release(f.view, from + QPoint(40, 0));
    // After the release the stack holds the colour step and the whole drag as a single Move step.
    QCOMPARE(f.stack().count(), 2);
    QCOMPARE(f.stack().undoText(), QStringLiteral("Move"));
}

void tst_SceneHistory::restoringTellsTheWindow()
{
    Fixture f;
    // Neither adding text nor choosing paper emits documentRestored; only the undos below do.
    QSignalSpy restored(&f.scene, &BrochureScene::documentRestored);
    QSignalSpy removed(&f.scene, &BrochureScene::itemRemoved);
    QSignalSpy paper(&f.scene, &BrochureScene::paperSelected);
    f.scene.addText(QStringLiteral("new"));
    f.scene.selectPaperSize(2);
    QCOMPARE(restored.count(), 0);
    QVERIFY(f.scene.undo());
    QCOMPARE(restored.count(), 1);
    // paperSelected was emitted once by selectPaperSize and once more by the undo. The test
    // expects the undo's value to be 4.
    QCOMPARE(paper.count(), 2);
    QCOMPARE(paper.last().first().toInt(), 4);
    QVERIFY(f.scene.undo());
    QCOMPARE(restored.count(), 2);
    // Undoing the add emits itemRemoved for the text it takes away.
    QCOMPARE(removed.count(), 1);
}

void tst_SceneHistory::undoShowsTheFaceItChanged()
{
    Fixture f;
    // Both edits are made while the outside face is shown. The view is then switched to the inside
    // before undoing.
    f.scene.switchSide(Outside);
    f.scene.setSceneColor(Qt::cyan);
    f.outside->setPos(70, 80);
    f.scene.switchSide(Inside);
    QVERIFY(f.scene.undo());
    // Undoing a step that touched only the outside face switches the view back to that face,
    // showing its items and hiding those of the inside.
    QVERIFY(!f.scene.isInside());
    QVERIFY(f.outside->isVisible());
    QVERIFY(!f.text->isVisible());
    f.scene.switchSide(Inside);
    QVERIFY(f.scene.undo());
    QVERIFY(!f.scene.isInside());
    // The second undo restores the outside sheet colour, white here, and again brings that face
    // into view.
    QCOMPARE(f.scene.getSceneColor(), QColor(Qt::white));
    // A step on both faces, or on the face shown, leaves the view where it is.
    f.scene.moveItemToInside(f.outside);
    // moveItemToInside changes both faces, so undoing it leaves the outside face in view.
    QVERIFY(f.scene.undo());
    QVERIFY(!f.scene.isInside());
    f.scene.switchSide(Inside);
    f.text->setPos(1, 2);
    // The text item is on the inside, which is the face already shown, so the view stays there.
    QVERIFY(f.scene.undo());
    QVERIFY(f.scene.isInside());
}

QTEST_MAIN(tst_SceneHistory)
#include "tst_scenehistory.moc"
