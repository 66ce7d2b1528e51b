// The window on a real X server with a window manager (run through tests/xcb/on-x-server.sh):
// the keys X11's standard bindings give the commands, and what the canvas shows after the mouse
// has moved and selected items.
#include "shapeitem.h"
#include "startup.h"
#include "windowfixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMap>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QToolButton>
#include <QUndoStack>

using namespace windowfixture;

// Each private slot is a test function, which QtTest runs in declaration order after initTestCase;
// a slot ending in _data supplies the rows for the slot of the same name without the suffix.
class tst_OnXServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noKeyBelongsToTwoCommands();
    void duplicateAndDeleteKeys();
    void firstWindowFitsTheScreen();
    void canvasShowsTheDocument_data();
    void canvasShowsTheDocument();
    void clicksWithShiftOrCtrlAddAndRemove_data();
    void clicksWithShiftOrCtrlAddAndRemove();
    void rubberBandSelectsWhatItTouches_data();
    void rubberBandSelectsWhatItTouches();
    void listAndCanvasShowOneSelection();
    void draggingOneMovesAllInOneStep();
    void cafeRearrangedLeavesNoTrail();

private:
    // Temporary directory that initTestCase hands to keepSettingsIn, so the tests read and write
    // settings there; QTemporaryDir removes it when the test object is destroyed at the end of the
    // run.
    QTemporaryDir m_Settings;
};

void tst_OnXServer::initTestCase()
{
    // Every later check on keys, frames and grabbed pixels assumes the xcb platform, so any other
    // platform stops the run here.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The directory must exist before it is handed on, or settings would go to an unwanted place.
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    usePixels();
    // The bindings this test is about: X11's, under which Delete has Ctrl+D too.
    QVERIFY(QKeySequence::keyBindings(QKeySequence::Delete)
                .contains(QKeySequence(Qt::CTRL + Qt::Key_D)));
}

void tst_OnXServer::noKeyBelongsToTwoCommands()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    // Keyed by the shortcut's portable text, such as "Ctrl+D", so the same key held by two objects
    // lands under one entry; QMap keeps the entries sorted, so the log lists the keys in order.
    QMap<QString, QStringList> holders;
    // An action with several shortcuts adds its name once under each of them.
    for (const QAction *action : fixture.window().findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts())
            holders[key.toString(QKeySequence::PortableText)]
                << action->objectName() + QLatin1Char(' ') + action->text();
    // QShortcut objects are counted as well as actions, because either kind can take a key the
    // other also binds.
    for (const QShortcut *shortcut : fixture.window().findChildren<QShortcut *>())
        holders[shortcut->key().toString(QKeySequence::PortableText)]
            << QStringLiteral("shortcut ") + shortcut->objectName();
    QStringList shared;
    for (auto key = holders.cbegin(); key != holders.cend(); ++key) {
        qInfo("%-22s %s", qPrintable(key.key()), qPrintable(key.value().join(QLatin1String(", "))));
        // A key with two or more holders is a clash; all clashes are gathered so that a failure
        // reports every one of them at once.
        if (key.value().size() > 1)
            shared << key.key() + QLatin1String(": ") + key.value().join(QLatin1String(", "));
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    // With no clashes, the first holder is the only holder. Because X11's Delete binding also
    // lists Ctrl+D, this shows the duplicate action kept Ctrl+D and Delete went without it.
    QVERIFY(holders.value(QStringLiteral("Ctrl+D")).first().startsWith(QLatin1String("duplicate")));
    QVERIFY(holders.value(QStringLiteral("Del")).first().startsWith(QLatin1String("delete")));
}

void tst_OnXServer::duplicateAndDeleteKeys()
{
    WindowWithTwoItems window;
    Fixture &fixture = window.fixture;
    QVERIFY(fixture.show());
    fixture.clickItem(window.image);
    QVERIFY(window.image->isSelected());
    // The keys must reach the view and not the list or a ribbon control; focus can arrive after
    // the call, so the check retries until it holds.
    fixture.view().setFocus();
    QTRY_VERIFY(fixture.view().hasFocus());
    const int before = fixture.scene().imageItems().size();
    // Ctrl+D adds one picture item. The next Delete must then remove exactly one, which brings the
    // count back to where it was.
    QTest::keyClick(fixture.viewport(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(fixture.scene().imageItems().size(), before + 1);
    QTest::keyClick(fixture.viewport(), Qt::Key_Delete);
    QCOMPARE(fixture.scene().imageItems().size(), before);
}

// With the window manager's frame around it, the first window is on the screen whole.
void tst_OnXServer::firstWindowFitsTheScreen()
{
    // Without a stored geometry the window opens at its first-run size, which is the case under
    // test.
    QSettings().remove(QStringLiteral("Plexafold/mainwindow/geometry"));
    Fixture fixture;
    QVERIFY(fixture.show());
    // The frame geometry means nothing until the window manager has mapped and framed the window.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));
    const QRect available = fixture.window().screen()->availableGeometry();
    // The frame arrives from the window manager after the window shows.
    QTRY_VERIFY(fixture.window().frameGeometry() != fixture.window().geometry());
    const QRect frame = fixture.window().frameGeometry();
    const QString shown = QStringLiteral("%1,%2 %3x%4 on %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(available.width())
                              .arg(available.height());
    qInfo("%s", qPrintable(shown));
    // The whole frame, title bar included, lies inside the screen's available area.
    QVERIFY2(available.contains(frame), qPrintable(shown));
    // The window also has to use most of the height: on 1080 available pixels the frame must be at
    // least 1080 * 8 / 10 = 864 tall.
    QVERIFY2(frame.height() >= available.height() * 8 / 10, qPrintable(shown));
    // The grab is saved under a name that includes the screen width, so runs at different sizes
    // keep separate pictures.
    fixture.window().grab().save(QDir::temp().filePath(
        QStringLiteral("plexafold-first-window-%1.png").arg(available.width())));
}

namespace {

// What the X server shows of the view, as the user sees it: not a repaint made for the grab.
QImage onScreen(QWidget *p_Viewport)
{
    // Events are processed, then 50 ms allowed, then events processed again, so that paints
    // already queued by the change reach the X server before the grab.
    QApplication::processEvents();
    QTest::qWait(50);
    QApplication::processEvents();
    // grabWindow with the viewport's window id reads the X server's pixels, including any trail
    // left behind; converting to RGB32 gives both images one format for comparison.
    return p_Viewport->screen()
        ->grabWindow(p_Viewport->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The scene drawn afresh into an image of the view's viewport.
QImage freshRender(BrochureView &p_View)
{
    QWidget *viewport = p_View.viewport();
    // The image has the viewport's physical pixel size, and setting its device pixel ratio lets
    // the painter work in the same logical coordinates as the view.
    QImage image(viewport->size() * viewport->devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(viewport->devicePixelRatioF());
    // Filled with the view's background colour first, because the scene only paints what it
    // covers.
    image.fill(p_View.backgroundBrush().color());
    QPainter painter(&image);
    painter.setRenderHints(p_View.renderHints());
    const QRectF target(QPointF(0, 0), QSizeF(viewport->size()));
    // Only the part of the scene the viewport currently shows, mapped onto the whole image;
    // IgnoreAspectRatio matches that rectangle to the viewport exactly, as the view does.
    p_View.scene()->render(&painter, target, p_View.mapToScene(viewport->rect()).boundingRect(),
                           Qt::IgnoreAspectRatio);
    return image;
}

// The pixels that differ by more than anti-aliasing could make them, in blocks of three by three
// at least: a trail or a patch, not a hairline that the two ways of painting put a pixel apart.
QRect differing(const QImage &p_A, const QImage &p_B, int *p_Count, QImage *p_Marks)
{
    // Only the overlap of the two images is compared, so a size mismatch does not read outside
    // either one.
    const int width = qMin(p_A.width(), p_B.width());
    const int height = qMin(p_A.height(), p_B.height());
    const auto differs = [&](int p_X, int p_Y) {
        const QRgb a = p_A.pixel(p_X, p_Y);
        const QRgb b = p_B.pixel(p_X, p_Y);
        // A pixel differs when the channel differences add up to more than 96. For example, white
        // against (200, 200, 200) gives 55 * 3 = 165 and counts, while a 30-per-channel
        // anti-aliasing shift gives 90 and does not.
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b))
            > 96;
    };
    *p_Marks = p_A.convertToFormat(QImage::Format_RGB32);
    // The marks image gets p_A's size but starts white; only the top-left pixel of each differing
    // block is then painted red.
    p_Marks->fill(Qt::white);
    QRect area;
    *p_Count = 0;
    // The bounds keep each 3 by 3 block inside the overlap. Every position whose whole block
    // differs adds one to the count, so a 4 by 3 patch counts twice, at x = 0 and at x = 1.
    for (int y = 0; y + 2 < height; ++y) {
        for (int x = 0; x + 2 < width; ++x) {
            // The block loops stop at the first pixel that matches, so any single matching pixel
            // rejects the block.
            bool block = true;
            for (int dy = 0; dy < 3 && block; ++dy)
                for (int dx = 0; dx < 3 && block; ++dx)
                    block = differs(x + dx, y + dy);
            if (block) {
                ++*p_Count;
                // The union of every block found: the rectangle reported when the check fails.
                area |= QRect(x, y, 3, 3);
                p_Marks->setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    return area;
}

void saveForALook(const QImage &p_Image, const QString &p_Name)
{
    // Saved to the temporary directory with a shared prefix whether the test passes or not, so the
    // images of each case can be inspected afterwards.
    p_Image.save(
        QDir::temp().filePath(QStringLiteral("plexafold-") + p_Name + QStringLiteral(".png")));
}

} // namespace

void tst_OnXServer::canvasShowsTheDocument_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("change");
    // Three kinds by five changes: fifteen rows, named like "picture, drag".
    for (const char *kind : { "picture", "text", "shape" })
        for (const char *change : { "drag", "resize", "delete", "hide", "restack" })
            QTest::addRow("%s, %s", kind, change) << kind << change;
}

// After a change made with the mouse and keys, what the X server shows of the view is the scene
// as it is, drawn afresh: no trail of copies, no patch where an item was.
void tst_OnXServer::canvasShowsTheDocument()
{
    QFETCH(QString, kind);
    QFETCH(QString, change);
    Fixture fixture;
    // The fixture opens this template when newFromTemplate is called next, so the scene has items
    // of all three kinds to pick from.
    fixture.m_NextTemplate = QStringLiteral(":/templates/cafe-menu.brc");
    QVERIFY(fixture.show());
    fixture.window().newFromTemplate();
    QVERIFY(fixture.m_Warnings.isEmpty());
    BrochureScene &scene = fixture.scene();
    QGraphicsItem *item = nullptr;
    // The first visible item of the row's kind wins, because a candidate is only taken while no
    // item has been found yet.
    for (QGraphicsItem *candidate : scene.m_InsideItems) {
        const bool fits = kind == QLatin1String("picture")
            ? dynamic_cast<PixmapItem *>(candidate) != nullptr
            : kind == QLatin1String("text") ? dynamic_cast<BrochureTextItem *>(candidate) != nullptr
                                            : dynamic_cast<ShapeItem *>(candidate) != nullptr;
        if (fits && candidate->isVisible() && !item)
            item = candidate;
    }
    QVERIFY(item);
    QWidget *viewport = fixture.viewport();
    // Fitting the sheet into the view puts the chosen item on screen, so its centre maps to a
    // point in the viewport that can be clicked.
    fixture.view().fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    QApplication::processEvents();
    const QPoint centre = fixture.view().mapFromScene(item->sceneBoundingRect().center());
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(item->isSelected());
    QApplication::processEvents();
    // About 300 pixels, in steps a hand makes, each painted as it comes.
    const auto drag = [&](const QPoint &p_From) {
        QTest::mouseMove(viewport, p_From);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, p_From);
        for (int step = 1; step <= 30; ++step) {
            sendMove(viewport, p_From + QPoint(step * 10, step * 4), Qt::LeftButton);
            QApplication::processEvents();
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, p_From + QPoint(300, 120));
    };
    const QRectF before = item->sceneBoundingRect();
    if (change == QLatin1String("drag")) {
        drag(centre);
        QVERIFY(item->sceneBoundingRect().topLeft() != before.topLeft());
    } else if (change == QLatin1String("resize")) {
        // The handle at the bottom right, or the text's frame handle at its right.
        QGraphicsItem *handle = nullptr;
        // The visible child whose centre has the largest x + y is taken. For centres at (0, 0),
        // (100, 0) and (100, 50) the sums are 0, 100 and 150, so the bottom-right child is chosen.
        for (QGraphicsItem *child : item->childItems())
            if (child->isVisible()
                && (!handle
                    || child->sceneBoundingRect().center().x()
                            + child->sceneBoundingRect().center().y()
                        > handle->sceneBoundingRect().center().x()
                            + handle->sceneBoundingRect().center().y()))
                handle = child;
        // An item with no visible child has no handle, and this row is skipped instead of failed.
        if (!handle)
            QSKIP("no handle to resize this item with");
        drag(fixture.view().mapFromScene(handle->sceneBoundingRect().center()));
        QVERIFY(item->sceneBoundingRect() != before);
    } else if (change == QLatin1String("delete")) {
        // The click earlier selected the item, so Delete acts on that item alone.
        QTest::keyClick(viewport, Qt::Key_Delete);
        QVERIFY(!scene.m_InsideItems.contains(item));
    } else if (change == QLatin1String("hide")) {
        // Hiding goes through the scene directly rather than through mouse or keys; the screen is
        // still checked afterwards.
        scene.setItemVisible(item, false);
        QVERIFY(!item->isVisible());
    } else {
        // Both bracket shortcuts with Ctrl and Shift, one after the other. No stacking order is
        // asserted here; only the repaint comparison below checks the outcome.
        QTest::keyClick(viewport, Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(viewport, Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The screen is grabbed before the fresh render is made, so the on-screen pixels are those
    // left by the change and not by a paint the render could trigger.
    const QImage shown = onScreen(viewport);
    const QImage fresh = freshRender(fixture.view());
    const QString name = kind + QLatin1Char('-') + change;
    saveForALook(shown, name + QStringLiteral("-shown"));
    saveForALook(fresh, name + QStringLiteral("-fresh"));
    int count = 0;
    QImage marks;
    const QRect area = differing(shown, fresh, &count, &marks);
    saveForALook(marks, name + QStringLiteral("-differences"));
    // Any full block of differences fails the row, and the message gives the block count and the
    // rectangle they span.
    QVERIFY2(count == 0,
             qPrintable(QStringLiteral("%1 pixels differ in %2,%3 %4x%5")
                            .arg(count)
                            .arg(area.x())
                            .arg(area.y())
                            .arg(area.width())
                            .arg(area.height())));
}

void tst_OnXServer::clicksWithShiftOrCtrlAddAndRemove_data()
{
    QTest::addColumn<int>("modifier");
    // Modifiers are stored as int and turned back into flags when the row is fetched.
    QTest::newRow("Shift") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << int(Qt::ControlModifier);
}

void tst_OnXServer::clicksWithShiftOrCtrlAddAndRemove()
{
    QFETCH(int, modifier);
    const auto with = Qt::KeyboardModifiers(modifier);
    WindowWithTwoItems window;
    Fixture &fixture = window.fixture;
    QVERIFY(fixture.show());
    // The sheet is fitted into the view so both items are on screen before their centres are
    // mapped to viewport points.
    fixture.view().fitInView(fixture.scene().sceneRect(), Qt::KeepAspectRatio);
    const auto at = [&](QGraphicsItem *p_Item) {
        return fixture.view().mapFromScene(p_Item->sceneBoundingRect().center());
    };
    // A plain click first, so the selection holds only the text before the modifier click adds the
    // picture.
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, at(window.text));
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, with, at(window.image));
    QVERIFY(window.text->isSelected());
    QVERIFY(window.image->isSelected());
    QCOMPARE(fixture.scene().selectedCount(), 2);
    // Again: out of the selection; the other stays.
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, with, at(window.text));
    QVERIFY(!window.text->isSelected());
    QVERIFY(window.image->isSelected());
    QCOMPARE(fixture.scene().selectedCount(), 1);
    // A plain click selects the one clicked alone.
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, with, at(window.text));
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, at(window.image));
    QVERIFY(!window.text->isSelected());
    QVERIFY(window.image->isSelected());
}

void tst_OnXServer::rubberBandSelectsWhatItTouches_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QStringList>("selected");
    // The text at 100, 200 and the picture at 1500, 1000 (400 x 300).
    QTest::newRow("from the empty sheet over both")
        << QPointF(2000, 1400) << QPointF(50, 150) << QStringList { "text", "image" };
    // This band overlaps the picture only over 1500 to 1550 by 1000 to 1050, a 50 by 50 corner,
    // and that is enough to select it.
    QTest::newRow("touching the picture's corner")
        << QPointF(1200, 800) << QPointF(1550, 1050) << QStringList { "image" };
    // The band starts at negative coordinates, outside the sheet, and ends at 150, 250, past the
    // text's position at 100, 200.
    QTest::newRow("from the grey surround")
        << QPointF(-200, -200) << QPointF(150, 250) << QStringList { "text" };
    // Band from 1000 to 1200 across and 2000 to 2200 down, well below both items, so nothing is
    // selected.
    QTest::newRow("nothing touched")
        << QPointF(1000, 2000) << QPointF(1200, 2200) << QStringList {};
}

void tst_OnXServer::rubberBandSelectsWhatItTouches()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QStringList, selected);
    WindowWithTwoItems window;
    Fixture &fixture = window.fixture;
    QVERIFY(fixture.show());
    // Room around the sheet, so that the surround can be pressed on; after the window's own fit of
    // the sheet, which follows its first layout.
    QTest::qWait(200);
    // Four hundred scene units of margin on each side leave room outside the sheet for the band of
    // the third row to start.
    fixture.view().fitInView(fixture.scene().sceneRect().adjusted(-400, -400, 400, 400),
                             Qt::KeepAspectRatio);
    QApplication::processEvents();
    QWidget *viewport = fixture.viewport();
    const QPoint start = fixture.view().mapFromScene(from);
    const QPoint end = fixture.view().mapFromScene(to);
    QTest::mouseMove(viewport, start);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 10; ++step) {
        // Ten evenly spaced points from start to end; at step 5 the pointer is halfway between
        // them.
        sendMove(viewport, start + (end - start) * step / 10, Qt::LeftButton);
        QApplication::processEvents();
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    QCOMPARE(window.text->isSelected(), selected.contains(QLatin1String("text")));
    QCOMPARE(window.image->isSelected(), selected.contains(QLatin1String("image")));
    // The selection count must match the list exactly, so no other item is selected on the way.
    QCOMPARE(fixture.scene().selectedCount(), selected.size());
    // Nothing moved.
    QCOMPARE(window.text->pos(), QPointF(100, 200));
    QCOMPARE(window.image->pos(), QPointF(1500, 1000));
    // No band left on the screen.
    int count = 0;
    QImage marks;
    // After release, the band's outline must be gone from the screen, which the same block
    // comparison checks.
    differing(onScreen(viewport), freshRender(fixture.view()), &count, &marks);
    QCOMPARE(count, 0);
}

void tst_OnXServer::listAndCanvasShowOneSelection()
{
    WindowWithTwoItems window;
    Fixture &fixture = window.fixture;
    QVERIFY(fixture.show());
    QListWidget *list = fixture.objectList();
    QCOMPARE(list->count(), 2);
    // Rows to the canvas: Ctrl and Shift extend the rows chosen.
    fixture.clickRow(0);
    fixture.clickRow(1, Qt::ControlModifier);
    QCOMPARE(list->selectedItems().size(), 2);
    QVERIFY(window.text->isSelected());
    QVERIFY(window.image->isSelected());
    // Ctrl+click on a selected row takes it out of the selection, and the canvas follows.
    fixture.clickRow(0, Qt::ControlModifier);
    QVERIFY(!window.text->isSelected());
    QVERIFY(window.image->isSelected());
    // Shift+click selects the range from the anchor left by the last click to row 0, so both rows
    // and both items end up selected.
    fixture.clickRow(0, Qt::ShiftModifier);
    QVERIFY(window.text->isSelected());
    QVERIFY(window.image->isSelected());
    // The canvas to the rows.
    fixture.view().fitInView(fixture.scene().sceneRect(), Qt::KeepAspectRatio);
    const QPoint onText = fixture.view().mapFromScene(window.text->sceneBoundingRect().center());
    // A plain click on the canvas replaces the list's selection with the single row for the item
    // clicked.
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, onText);
    QCOMPARE(list->selectedItems().size(), 1);
    QVERIFY(list->item(0)->isSelected());
    const QPoint onImage = fixture.view().mapFromScene(window.image->sceneBoundingRect().center());
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::ShiftModifier, onImage);
    QCOMPARE(list->selectedItems().size(), 2);
    QVERIFY(window.text->isSelected());
    QVERIFY(window.image->isSelected());
}

void tst_OnXServer::draggingOneMovesAllInOneStep()
{
    WindowWithTwoItems window;
    Fixture &fixture = window.fixture;
    QVERIFY(fixture.show());
    // Snapping is turned off so the items land exactly where the drag puts them and the expected
    // positions can be computed.
    fixture.scene().setSnapping(false);
    fixture.view().resetTransform();
    // At a quarter scale one viewport pixel is four scene units; centring on 1000, 800 keeps both
    // items inside the viewport.
    fixture.view().scale(0.25, 0.25);
    fixture.view().centerOn(QPointF(1000, 800));
    QApplication::processEvents();
    QWidget *viewport = fixture.viewport();
    const QPoint onText = fixture.view().mapFromScene(window.text->sceneBoundingRect().center());
    const QPoint onImage = fixture.view().mapFromScene(window.image->sceneBoundingRect().center());
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, onText);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, onImage);
    QCOMPARE(fixture.scene().selectedCount(), 2);
    // The undo stack is counted before the drag, so the one-step check below counts only commands
    // added by the drag.
    const int steps = fixture.scene().undoStack()->count();
    QTest::mouseMove(viewport, onImage);
    // The press has no modifier and lands on a selected item, so it must move the whole selection
    // rather than select the picture alone.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, onImage);
    for (int step = 1; step <= 10; ++step) {
        sendMove(viewport, onImage + QPoint(step * 5, step * 2), Qt::LeftButton);
        QApplication::processEvents();
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, onImage + QPoint(50, 20));
    const QPointF moved(200, 80); // 50 x 20 pixels at a quarter
    QCOMPARE(window.text->pos(), QPointF(100, 200) + moved);
    QCOMPARE(window.image->pos(), QPointF(1500, 1000) + moved);
    QVERIFY(window.text->isSelected());
    QVERIFY(window.image->isSelected());
    // Both items moved in a single undo command, so a single undo puts both back where they
    // started.
    QCOMPARE(fixture.scene().undoStack()->count(), steps + 1);
    fixture.scene().undo();
    QCOMPARE(window.text->pos(), QPointF(100, 200));
    QCOMPARE(window.image->pos(), QPointF(1500, 1000));
}

// The café template rearranged as a user would: two items chosen with Shift+click and aligned,
// a rubber band around others, aligned and dragged; the screen shows the document throughout.
void tst_OnXServer::cafeRearrangedLeavesNoTrail()
{
    Fixture fixture;
    fixture.m_NextTemplate = QStringLiteral(":/templates/cafe-menu.brc");
    QVERIFY(fixture.show());
    fixture.window().newFromTemplate();
    BrochureScene &scene = fixture.scene();
    // The wait lets the window's own fit of the new document run before this one replaces it.
    QTest::qWait(200);
    fixture.view().fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    QApplication::processEvents();
    QWidget *viewport = fixture.viewport();
    const auto at = [&](const QPointF &p_Scene) { return fixture.view().mapFromScene(p_Scene); };
    // Returns an empty string when the screen matches a fresh render, and otherwise a message
    // naming the step; the grab and its marks are saved either way.
    const auto compare = [&](const QString &p_Name) {
        const QImage shown = onScreen(viewport);
        saveForALook(shown, QStringLiteral("cafe-") + p_Name);
        int count = 0;
        QImage marks;
        const QRect area = differing(shown, freshRender(fixture.view()), &count, &marks);
        saveForALook(marks, QStringLiteral("cafe-") + p_Name + QStringLiteral("-differences"));
        return count == 0 ? QString()
                          : QStringLiteral("%1: %2 pixels differ in %3,%4 %5x%6")
                                .arg(p_Name)
                                .arg(count)
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height());
    };
    // Clicks the first visible tool button whose default action has the given object name; it
    // returns false when no such button is visible, for example when its ribbon tab is not the
    // current one.
    const auto clickButton = [&](const char *p_Action) {
        for (QToolButton *button : fixture.window().findChildren<QToolButton *>()) {
            if (button->defaultAction() && button->isVisible()
                && button->defaultAction()->objectName() == QLatin1String(p_Action)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    };
    // Twenty evenly spaced moves with events processed between them, pressed and released with the
    // same modifiers.
    const auto drag = [&](const QPoint &p_From, const QPoint &p_To, Qt::KeyboardModifiers p_With) {
        QTest::mouseMove(viewport, p_From);
        QTest::mousePress(viewport, Qt::LeftButton, p_With, p_From);
        for (int step = 1; step <= 20; ++step) {
            sendMove(viewport, p_From + (p_To - p_From) * step / 20, Qt::LeftButton);
            QApplication::processEvents();
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, p_With, p_To);
    };
    // The picture and the italic note: Shift+click, then aligned at their left edges.
    QGraphicsItem *picture = nullptr;
    QList<BrochureTextItem *> texts;
    // The picture is the first pixmap item in the scene's order and the note is the last text
    // item, so the check below needs at least four text items in the template.
    for (QGraphicsItem *item : scene.m_InsideItems) {
        if (!picture && dynamic_cast<PixmapItem *>(item))
            picture = item;
        if (auto *text = dynamic_cast<BrochureTextItem *>(item))
            texts.append(text);
    }
    QVERIFY(picture);
    QVERIFY(texts.size() >= 4);
    BrochureTextItem *note = texts.last();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                      at(picture->sceneBoundingRect().center()));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier,
                      at(note->sceneBoundingRect().center()));
    QCOMPARE(scene.selectedCount(), 2);
    // The alignment buttons only count as visible on this ribbon tab, which clickButton requires.
    fixture.ribbon()->setCurrentTab(1);
    QVERIFY(clickButton("align_left_action"));
    // Within the half unit a picture's bounds reach past its pixels.
    QVERIFY(qAbs(picture->sceneBoundingRect().left() - note->sceneBoundingRect().left()) <= 1);
    QString failure = compare(QStringLiteral("aligned-pair"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // A rubber band from the empty sheet below the coffee list over the seasonal note and the
    // list's lower part; aligned at their tops, then dragged down by one of them.
    const QRectF sheet = scene.sceneRect();
    // Points given as fractions of the sheet's size from the scene origin: the band starts low
    // near the left edge, at 2% across and 98% down, and goes up and right to 30% across and 35%
    // down.
    drag(at(QPointF(sheet.width() * 0.02, sheet.height() * 0.98)),
         at(QPointF(sheet.width() * 0.3, sheet.height() * 0.35)), Qt::NoModifier);
    const int banded = scene.selectedCount();
    // The band must catch at least two items, or the alignment and group drag that follow would
    // test nothing.
    QVERIFY2(banded >= 2, qPrintable(QString::number(banded)));
    failure = compare(QStringLiteral("banded"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(clickButton("align_top_action"));
    // One item of the banded selection is used as the point to press on, so the drag starts on a
    // selected item.
    QGraphicsItem *held = scene.selectedItem();
    drag(at(held->sceneBoundingRect().center()),
         at(held->sceneBoundingRect().center()) + QPoint(300, 60), Qt::NoModifier);
    // An unchanged count shows the press on a selected item moved the whole banded group instead
    // of reselecting the item held.
    QCOMPARE(scene.selectedCount(), banded);
    failure = compare(QStringLiteral("rearranged"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // A grab of the whole window after the last step, saved for inspection.
    fixture.window().grab().save(
        QDir::temp().filePath(QStringLiteral("plexafold-cafe-window.png")));
}

QTEST_MAIN(tst_OnXServer)
#include "tst_onxserver.moc"
