// Placing items in the window: the snapping switch and the settings that keep it, a drag and the
// arrow keys that snap at the window's zoom, and the align and distribute buttons of the ribbon.
#include "windowfixture.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QSettings>
#include <QToolButton>

using namespace windowfixture;

namespace {

// The colour the drag test looks for in the grabbed window where the snap line crosses the fold;
// if the line is drawn in another colour, this must change with it.
const QRgb s_LineColour = qRgb(230, 0, 150);

// Gives the view focus before the key is sent, so the scene takes the arrow key and not whichever
// ribbon widget was clicked last.
void press(Fixture &p_Fixture, int p_Key, Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    p_Fixture.view().setFocus();
    QTest::keyClick(p_Fixture.viewport(), Qt::Key(p_Key), p_Modifiers);
}

// A picture whose outline is 301 x 201, at p_Pos on the inside face.
PixmapItem *addPicture(Fixture &p_Fixture, const QString &p_Name, QPointF p_Pos)
{
    auto *picture = static_cast<PixmapItem *>(p_Fixture.addImageFromRibbon(
        writePicture(p_Fixture.m_Files, p_Name + QStringLiteral(".png"), QSize(300, 200))));
    picture->setPos(p_Pos);
    return picture;
}

// Looks the button up by object name. Only the first use in snapSwitchIsKept checks it for null;
// the other calls use the result at once.
QToolButton *button(Fixture &p_Fixture, const char *p_Name)
{
    return p_Fixture.find<QToolButton>(p_Name);
}

} // namespace

class tst_ArrangeCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void snapSwitchIsKept();
    void dragSnapsAndShowsItsLine();
    void arrowKeysStopAtTheFold();
    void ribbonAlignsAndDistributes();

private:
    // Kept for the whole run, so settings written by one Fixture are read back by the next;
    // snapSwitchIsKept depends on this.
    QTemporaryDir m_Settings;
};

void tst_ArrangeCommands::initTestCase()
{
    keepSettingsIn(m_Settings);
}

// Three fixtures in a row: the first turns snapping off, the second starts with it off and turns
// it on from the image tab, and the third starts with it on.
void tst_ArrangeCommands::snapSwitchIsKept()
{
    {
        Fixture fixture;
        QVERIFY(fixture.show());
        QToolButton *snap = button(fixture, "snap_text_button");
        QVERIFY(snap);
        QVERIFY(snap->isChecked());
        QVERIFY(fixture.scene().isSnapping());
        QTest::mouseClick(snap, Qt::LeftButton);
        QVERIFY(!fixture.scene().isSnapping());
        // Both tabs' switches are one.
        QVERIFY(!button(fixture, "snap_image_button")->isChecked());
        // The setting is already written while the first window is still open, not only when it
        // closes.
        QCOMPARE(QSettings().value(QStringLiteral("Plexafold/mainwindow/snap")).toBool(), false);
    }
    {
        Fixture fixture;
        QVERIFY(!fixture.scene().isSnapping());
        QVERIFY(!button(fixture, "snap_text_button")->isChecked());
        // The tab is chosen before showing, so the window opens on the tab whose switch is clicked
        // next.
        fixture.ribbon()->setCurrentTab(1);
        QVERIFY(fixture.show());
        QTest::mouseClick(button(fixture, "snap_image_button"), Qt::LeftButton);
        QVERIFY(fixture.scene().isSnapping());
    }
    Fixture fixture;
    QVERIFY(fixture.scene().isSnapping());
}

void tst_ArrangeCommands::dragSnapsAndShowsItsLine()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    PixmapItem *picture = addPicture(fixture, QStringLiteral("p"), QPointF(900, 1000));
    // At actual size the snapping reaches six units.
    QTest::keyClick(fixture.viewport(), Qt::Key_1, Qt::ControlModifier);
    const QPoint from = fixture.pointOn(picture);
    QTest::mousePress(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    sendMove(fixture.viewport(), from + QPoint(100, 0), Qt::LeftButton);
    sendMove(fixture.viewport(), from + QPoint(273, 0), Qt::LeftButton);
    // The drag alone would put the left edge at 900 + 273 = 1173, four units past the fold at
    // 1169; that is within six, so the edge snaps back to 1169.
    QCOMPARE(picture->pos(), QPointF(1169, 1000));
    QCOMPARE(fixture.find<QDoubleSpinBox>("image_x_box")->value(), 1169.0);
    const QImage shown = fixture.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The look of it, for the documentation.
    const QByteArray keep = qgetenv("PLEXAFOLD_SNAP_SCREENSHOT");
    if (!keep.isEmpty())
        shown.save(QString::fromLocal8Bit(keep));
    // The grab covers the whole window, so the fold's scene point is mapped through the view and
    // viewport into window coordinates. The line is searched one pixel either side to allow for
    // rounding.
    const QPoint fold = fixture.viewport()->mapTo(&fixture.window(),
                                                  fixture.view().mapFromScene(QPointF(1169, 1100)));
    bool drawn = false;
    for (int x = fold.x() - 1; x <= fold.x() + 1; ++x)
        drawn = drawn || shown.pixel(x, fold.y()) == s_LineColour;
    QVERIFY(drawn);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(273, 0));
    // Releasing the mouse clears the snap lines, and the whole drag is recorded as one move.
    QVERIFY(fixture.scene().snapLines().isEmpty());
    QCOMPARE(fixture.window().undoAction()->text(), QStringLiteral("Undo Move"));
}

void tst_ArrangeCommands::arrowKeysStopAtTheFold()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    // The right edge three units before the fold.
    PixmapItem *picture = addPicture(fixture, QStringLiteral("p"), QPointF(865, 1000));
    fixture.scene().deselectAll();
    fixture.clickItem(picture);
    // Ten units would take it past the fold; it stops there, and goes on with the next press.
    press(fixture, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(picture->pos(), QPointF(868, 1000));
    press(fixture, Qt::Key_Right);
    QCOMPARE(picture->pos(), QPointF(869, 1000));
    // Alt passes the lines by.
    press(fixture, Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
    // From 869 back to 859, ten units, with no stop. The next press goes back to 869, crossing the
    // fold with the right edge going from 1160 to 1170.
    QCOMPARE(picture->pos(), QPointF(859, 1000));
    press(fixture, Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(picture->pos(), QPointF(869, 1000));
    press(fixture, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(picture->pos(), QPointF(868, 1000));
    QCOMPARE(fixture.window().undoAction()->text(), QStringLiteral("Undo Move"));
}

void tst_ArrangeCommands::ribbonAlignsAndDistributes()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    PixmapItem *a = addPicture(fixture, QStringLiteral("a"), QPointF(100, 100));
    PixmapItem *b = addPicture(fixture, QStringLiteral("b"), QPointF(500, 400));
    PixmapItem *c = addPicture(fixture, QStringLiteral("c"), QPointF(1500, 150));
    fixture.scene().deselectAll();
    fixture.ribbon()->setCurrentTab(1);
    QVERIFY(!button(fixture, "align_left_image_button")->isEnabled());
    fixture.clickItem(a);
    QVERIFY(button(fixture, "align_left_image_button")->isEnabled());
    fixture.clickItem(b, Qt::ControlModifier);
    // Distributing stays off with two pictures selected and comes on once the third is added.
    QVERIFY(!button(fixture, "distribute_horizontally_image_button")->isEnabled());

    fixture.clickButton("align_top_image_button");
    // b takes the top of a, the topmost picture, and a does not move.
    QCOMPARE(b->pos(), QPointF(500, 100));
    QCOMPARE(a->pos(), QPointF(100, 100));
    QCOMPARE(fixture.window().undoAction()->text(), QStringLiteral("Undo Align top edges"));

    fixture.clickItem(c, Qt::ControlModifier);
    QVERIFY(button(fixture, "distribute_horizontally_image_button")->isEnabled());
    // From 100 to 1801, less three widths of 301: gaps of 399.
    fixture.clickButton("distribute_horizontally_image_button");
    // b's left edge is 100 + 301 + 399 = 800.
    QCOMPARE(b->pos(), QPointF(800, 100));
    fixture.clickButton("align_right_image_button");
    // c's right edge, 1500 + 301 = 1801, is the rightmost edge, so every picture moves to x =
    // 1500.
    QCOMPARE(QList<qreal>({ a->x(), b->x(), c->x() }), QList<qreal>({ 1500, 1500, 1500 }));

    // The first undo takes back only the right alignment; the next two take back distributing and
    // the top alignment, in that order.
    fixture.window().undoAction()->trigger();
    QCOMPARE(b->pos(), QPointF(800, 100));
    fixture.window().undoAction()->trigger();
    fixture.window().undoAction()->trigger();
    QCOMPARE(b->pos(), QPointF(500, 400));
}

// Builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(tst_ArrangeCommands)
#include "tst_arrangecommands.moc"
