/*
 * Checks when BrochureScene's m_Modified flag is set: every edit a save would record must set it,
 * while start-up, selection, viewing another face, exporting, saving and settings repeated with
 * the value already in place must leave it clear. Each data row pairs a setup step with an action
 * step, both run on a fresh SampleDocument fixture. The test shows the fixture's view, runs the
 * setup, clears the flag with setModyfied(false), runs the action and compares the flag with the
 * row's expected value. Steps are std::function values carried through QTest's data table.
 */
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "sampledocument.h"
#include "sizeritem.h"
#include "viewhelpers.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <functional>

using namespace viewhelpers;

namespace {

using Fixture = SampleDocument;

using Step = std::function<void(Fixture &)>;

} // namespace

// QTest::addColumn<Step> and QFETCH store and read column values through QVariant, so Step must be
// a registered metatype or neither compiles.
Q_DECLARE_METATYPE(Step)

class tst_ModifiedFlag : public QObject
{
    Q_OBJECT
private slots:
    void startUpLeavesTheDocumentUnmodified();
    void editsMarkTheDocument_data();
    void editsMarkTheDocument();
    void newDocumentPaperIsNotAnEdit();
};

// Builds papers and picks one the way start-up does; none of these calls may count as an edit.
void tst_ModifiedFlag::startUpLeavesTheDocumentUnmodified()
{
    BrochureScene scene;
    for (int i = 0; i < 5; ++i)
        scene.addPaper(QStringLiteral("P%1").arg(i), QSizeF(100 + i, 200));
    // Index 4 is the fifth and last paper added here, "P4" at 104 by 200.
    scene.selectPaperSize(4);
    QVERIFY(!scene.m_Modified);
}

void tst_ModifiedFlag::editsMarkTheDocument_data()
{
    QTest::addColumn<Step>("setup");
    QTest::addColumn<Step>("action");
    QTest::addColumn<bool>("marks");
    // Rows that need no earlier state use this empty step as their setup.
    const Step none = [](Fixture &) {};
    const Step selectText = [](Fixture &f) { f.text->setSelected(true); };
    const Step selectPicture = [](Fixture &f) { f.picture->setSelected(true); };
    const Step selectBoth = [](Fixture &f) {
        f.text->setSelected(true);
        f.picture->setSelected(true);
    };
    // Values are streamed in the order of the addColumn calls above; a different order would
    // mismatch the columns.
    auto row = [](const char *p_Name, const Step &p_Setup, const Step &p_Action, bool p_Marks) {
        QTest::newRow(p_Name) << p_Setup << p_Action << p_Marks;
    };

    // Edits made with the mouse and keyboard.
    row(
        "dragging a text item", none,
        [](Fixture &f) {
            drag(f.view, centreOf(f.view, f.text), { { 20, 0 }, { 40, 10 } });
        },
        true);
    row(
        "dragging a picture", none,
        [](Fixture &f) {
            drag(f.view, centreOf(f.view, f.picture), { { -30, 5 } });
        },
        true);
    row(
        "resizing a picture by a handle", selectPicture,
        [](Fixture &f) {
            // The row's setup selects the picture before this handle is dragged.
            drag(f.view, f.handle(PixmapItem::BottomRight), { { 25, 25 } });
        },
        true);
    row(
        "moving a picture by a top handle", selectPicture,
        [](Fixture &f) {
            drag(f.view, f.handle(PixmapItem::Top), { { 0, -15 } });
        },
        true);
    // The double-click that enters editing is part of the setup, before the flag is cleared, so
    // only the three typed keys are measured.
    row(
        "typing into a text item",
        [](Fixture &f) { doubleClick(f.view, centreOf(f.view, f.text)); },
        [](Fixture &f) { QTest::keyClicks(f.view.viewport(), QStringLiteral("abc")); }, true);

    // Commands on the selection.
    row(
        "position x", selectBoth, [](Fixture &f) { f.scene.setX(250); }, true);
    row(
        "position y", selectBoth, [](Fixture &f) { f.scene.setY(250); }, true);
    row(
        "scale lock", selectBoth, [](Fixture &f) { f.scene.setScaleLocked(false); }, true);
    row(
        "picture width", selectPicture, [](Fixture &f) { f.scene.resizeImageW(100); }, true);
    row(
        "picture height", selectPicture, [](Fixture &f) { f.scene.resizeImageH(100); }, true);
    row(
        "text width", selectText, [](Fixture &f) { f.scene.resizeTextW(900); }, true);
    row(
        "text height", selectText, [](Fixture &f) { f.scene.resizeTextH(30); }, true);
    row(
        "opacity", selectPicture, [](Fixture &f) { f.scene.setItemsOpacity(0.5); }, true);
    row(
        "text colour", selectText, [](Fixture &f) { f.scene.setColor(Qt::red); }, true);
    row(
        "bold", selectText, [](Fixture &f) { f.scene.setBold(true); }, true);
    row(
        "italic", selectText, [](Fixture &f) { f.scene.setItalic(true); }, true);
    row(
        "underline", selectText, [](Fixture &f) { f.scene.setUnderline(true); }, true);
    row(
        "strike-out", selectText, [](Fixture &f) { f.scene.setStrikeOut(true); }, true);
    row(
        "hiding a text item", none, [](Fixture &f) { f.scene.setItemVisible(f.text, false); },
        true);
    // Hiding the picture in the setup is wiped by the flag reset, so only the showing again is
    // measured.
    row(
        "showing a hidden picture", [](Fixture &f) { f.scene.setItemVisible(f.picture, false); },
        [](Fixture &f) { f.scene.setItemVisible(f.picture, true); }, true);
    row(
        "hiding an item of the other face", none,
        [](Fixture &f) { f.scene.setItemVisible(f.outside, false); }, true);
    row(
        "sheet colour", none, [](Fixture &f) { f.scene.setSceneColor(Qt::yellow); }, true);
    row(
        "orientation", none, [](Fixture &f) { f.scene.setOrientation(Qt::Vertical); }, true);
    row(
        "moving an item to the other face", none,
        [](Fixture &f) { f.scene.moveItemToOutside(f.text); }, true);
    // Even an empty text counts as an addition.
    row(
        "adding text", none, [](Fixture &f) { f.scene.addText(QString()); }, true);
    row(
        "adding a picture", none, [](Fixture &f) { f.scene.addImage(QPixmap(5, 5)); }, true);
    row(
        "removing the selection", selectText, [](Fixture &f) { f.scene.removeSelected(); }, true);
    row(
        "choosing another paper", none, [](Fixture &f) { f.scene.selectPaperSize(1); }, true);

    // Changes made through the items themselves.
    row(
        "naming a text item", none, [](Fixture &f) { f.text->setItemName(QStringLiteral("x")); },
        true);
    row(
        "naming a picture", none, [](Fixture &f) { f.picture->setItemName(QStringLiteral("y")); },
        true);
    row(
        "new text", none, [](Fixture &f) { f.text->setPlainText(QStringLiteral("Other")); }, true);
    row(
        "text scaled by its slot", none, [](Fixture &f) { f.text->scaleToHeight(300); }, true);
    row(
        "picture moved by its slot", none, [](Fixture &f) { f.picture->setX(10); }, true);
    row(
        "picture scaled by its slot", none, [](Fixture &f) { f.picture->scaleToSize(30, 30); },
        true);
    row(
        "new original picture", none,
        [](Fixture &f) { f.picture->setOriginalPixmap(QPixmap(9, 9)); }, true);

    // Actions that change nothing a save would write.
    row(
        "selecting by a click", none, [](Fixture &f) { click(f.view, centreOf(f.view, f.text)); },
        false);
    row(
        "adding to the selection by ctrl-click", selectText,
        [](Fixture &f) { click(f.view, centreOf(f.view, f.picture), Qt::ControlModifier); }, false);
    row(
        "clicking the empty sheet", selectBoth, [](Fixture &f) { click(f.view, f.emptySheet()); },
        false);
    row(
        "deselecting everything", selectBoth, [](Fixture &f) { f.scene.deselectAll(); }, false);
    row(
        "keeping the last selection only", selectBoth,
        [](Fixture &f) { f.scene.leveLastSelected(); }, false);
    row(
        "showing the other face", selectText, [](Fixture &f) { f.scene.switchSide(Outside); },
        false);
    row(
        "showing the face already shown", none, [](Fixture &f) { f.scene.switchSide(Inside); },
        false);
    // Entering in-place editing and leaving it by clicking the empty sheet, with no key typed in
    // between, must not mark.
    row(
        "editing in place without typing", none,
        [](Fixture &f) {
            doubleClick(f.view, centreOf(f.view, f.text));
            click(f.view, f.emptySheet());
        },
        false);
    // A press and release on a handle with no drag between them must not count as a resize.
    row(
        "pressing a handle without moving it", selectPicture,
        [](Fixture &f) { click(f.view, f.handle(PixmapItem::Right)); }, false);
    row(
        "choosing the paper already chosen", none, [](Fixture &f) { f.scene.selectPaperSize(4); },
        false);
    row(
        "the sheet colour it already has", none,
        [](Fixture &f) { f.scene.setSceneColor(Qt::white); }, false);
    row(
        "moving an item to the face it is on", none,
        [](Fixture &f) { f.scene.moveItemToInside(f.text); }, false);
    row(
        "showing a shown item", none, [](Fixture &f) { f.scene.setItemVisible(f.text, true); },
        false);
    row(
        "the position it already has", selectText, [](Fixture &f) { f.scene.setX(100); }, false);
    row(
        "the opacity it already has", selectBoth, [](Fixture &f) { f.scene.setItemsOpacity(1.0); },
        false);
    row(
        "the picture width it already has", selectPicture,
        [](Fixture &f) { f.scene.resizeImageW(201); }, false);
    // The first setBold happens in the setup, before the flag is cleared, so only the repeated
    // setBold on text that is already bold is measured.
    row(
        "bold on bold text",
        [](Fixture &f) {
            f.text->setSelected(true);
            f.scene.setBold(true);
        },
        [](Fixture &f) { f.scene.setBold(true); }, false);
    // Rendering into a throwaway 100 by 100 image exercises the export path without writing any
    // file.
    row(
        "exporting", selectBoth,
        [](Fixture &f) {
            QImage image(100, 100, QImage::Format_RGB32);
            QPainter painter(&image);
            f.scene.renderForExport(&painter);
        },
        false);
    row(
        "saving", none, [](Fixture &f) { f.scene.saveToXML(); }, false);
}

void tst_ModifiedFlag::editsMarkTheDocument()
{
    QFETCH(Step, setup);
    QFETCH(Step, action);
    QFETCH(bool, marks);
    // A fresh fixture for each row keeps selections and edits from earlier rows out of this one.
    Fixture f;
    // Mouse and key steps need a shown, active window to reach the viewport; either QVERIFY fails
    // the row if the window never gets there.
    QVERIFY(showView(f.view));
    QVERIFY(QTest::qWaitForWindowActive(&f.view));
    setup(f);
    // Clearing after the setup means the setup may itself mark the document, as selecting or
    // hiding does, without changing the result; only the action decides it.
    f.scene.setModyfied(false);
    action(f);
    QCOMPARE(f.scene.m_Modified, marks);
}

// A new document is set up in steps that must not count as edits, yet later paper changes still
// must.
void tst_ModifiedFlag::newDocumentPaperIsNotAnEdit()
{
    Fixture f;
    // A real edit just before the clear, so the next check shows that clearScene drops the mark it
    // set.
    f.scene.setSceneColor(Qt::red);
    f.scene.clearScene();
    QVERIFY(!f.scene.m_Modified);
    f.scene.selectPaperSize(4); // a new document gets its paper
    // The paper and orientation a new document gets are both part of the set-up that the flag
    // reset below leaves unmarked.
    f.scene.setOrientation(Qt::Horizontal);
    f.scene.setModyfied(false);
    // Index 2 differs from the paper 4 chosen above, so this is a real change and must mark the
    // document.
    f.scene.selectPaperSize(2);
    QVERIFY(f.scene.m_Modified);
}

QTEST_MAIN(tst_ModifiedFlag)
#include "tst_modifiedflag.moc"
