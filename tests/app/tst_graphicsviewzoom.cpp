/*
 * Checks Graphics_view_zoom, the wheel zoom, in two settings. Through the main window fixture, the
 * zoom label and the view's transform show the scale. Attached by hand to a BigView, the zoomed
 * signal, scroll bar values and mapped points are compared. The window tests first return to
 * actual size with Ctrl+1 and move the mouse to the centre before any turn. The direct tests
 * choose which modifiers must be held, then send wheel turns and check whether the view zoomed or
 * scrolled, and which scene point stayed under the mouse.
 */
#include "graphics_view_zoom.h"
#include "startup.h"
#include "windowfixture.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

#include <cmath>

using namespace windowfixture;

namespace {

// A view much smaller than its scene, so that zooming and scrolling have room in every direction.
struct BigView
{
    // Each test starts from a 400×300 window onto a 4000×4000 scene, so scroll positions such as
    // 1000 and centring on 2000, 2000 stay within the scroll range.
    BigView()
    {
        scene.setSceneRect(0, 0, 4000, 4000);
        view.setScene(&scene);
        view.resize(400, 300);
        view.show();
    }
    // Declared before the view, so the view is destroyed first and never outlives the scene it
    // shows.
    QGraphicsScene scene;
    QGraphicsView view;
};

}

class tst_GraphicsViewZoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wheelNotchesShowInTheLabel_data();
    void wheelNotchesShowInTheLabel();
    void inAndOutAgainRestoresTheScale();
    void onlyTheChosenModifiersZoom_data();
    void onlyTheChosenModifiersZoom();
    void horizontalWheelScrolls();
    void pointUnderTheAnchorStaysInPlace_data();
    void pointUnderTheAnchorStaysInPlace();
    void zoomBeforeAnyMoveKeepsTheSceneOriginInTheCorner();

private:
    QTemporaryDir m_Settings;
};

void tst_GraphicsViewZoom::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void tst_GraphicsViewZoom::wheelNotchesShowInTheLabel_data()
{
    QTest::addColumn<QList<int>>("angles");
    QTest::addColumn<QString>("label");
    QTest::newRow("one notch in") << QList<int> { 120 } << "Zoom 1.20";
    QTest::newRow("two notches in") << QList<int> { 120, 120 } << "Zoom 1.44";
    QTest::newRow("three notches in") << QList<int> { 120, 120, 120 } << "Zoom 1.72";
    QTest::newRow("one notch out") << QList<int> { -120 } << "Zoom 0.84";
    // Some touch pads send turns of no angle; they still count as a (neutral) zoom step.
    QTest::newRow("a turn of no angle") << QList<int> { 0 } << "Zoom 1.00";
}

void tst_GraphicsViewZoom::wheelNotchesShowInTheLabel()
{
    QFETCH(QList<int>, angles);
    QFETCH(QString, label);
    Fixture fixture;
    QVERIFY(fixture.show());
    // The window opens with the whole sheet in view; the steps count from actual size.
    QTest::keyClick(fixture.viewport(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(fixture.find<QLabel>("zoom_label")->text(), QStringLiteral("Zoom 1.00"));
    // The mouse is moved to the centre before the first turn. The vertical scroll position is kept
    // so the zero-angle row can check that its neutral step did not scroll the view either.
    const QPoint centre = fixture.viewport()->rect().center();
    sendMove(fixture.viewport(), centre);
    const int scroll = fixture.view().verticalScrollBar()->value();
    for (int angle : angles)
        sendWheel(fixture.viewport(), centre, QPoint(0, angle));
    QCOMPARE(fixture.find<QLabel>("zoom_label")->text(), label);
    if (angles == QList<int> { 0 })
        QCOMPARE(fixture.view().verticalScrollBar()->value(), scroll);
}

void tst_GraphicsViewZoom::inAndOutAgainRestoresTheScale()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QTest::keyClick(fixture.viewport(), Qt::Key_1, Qt::ControlModifier);
    const QPoint centre = fixture.viewport()->rect().center();
    sendMove(fixture.viewport(), centre);
    for (int angle : { 120, 120, 120, -120, -120, -120 })
        sendWheel(fixture.viewport(), centre, QPoint(0, angle));
    QCOMPARE(fixture.find<QLabel>("zoom_label")->text(), QStringLiteral("Zoom 1.00"));
    // The transform must come back to exactly 1, not just to a label that rounds to 1.00, so the
    // steps in and out cancel.
    QVERIFY(qFuzzyCompare(fixture.view().transform().m11(), 1.0));
}

void tst_GraphicsViewZoom::onlyTheChosenModifiersZoom_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("zooms");
    // A chosen value of -1 keeps the zoom's default, which these rows fix as Ctrl alone. With no
    // modifier chosen, holding any modifier stops the zoom. Ctrl with Shift does not zoom under
    // the default, so the held set must equal the chosen one.
    QTest::newRow("window's choice, nothing held")
        << int(Qt::NoModifier) << int(Qt::NoModifier) << true;
    QTest::newRow("window's choice, Ctrl held")
        << int(Qt::NoModifier) << int(Qt::ControlModifier) << false;
    QTest::newRow("window's choice, Shift held")
        << int(Qt::NoModifier) << int(Qt::ShiftModifier) << false;
    QTest::newRow("window's choice, Alt held")
        << int(Qt::NoModifier) << int(Qt::AltModifier) << false;
    QTest::newRow("default, Ctrl held") << -1 << int(Qt::ControlModifier) << true;
    QTest::newRow("default, nothing held") << -1 << int(Qt::NoModifier) << false;
    QTest::newRow("default, Ctrl and Shift held")
        << -1 << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
}

void tst_GraphicsViewZoom::onlyTheChosenModifiersZoom()
{
    QFETCH(int, chosen);
    QFETCH(int, held);
    QFETCH(bool, zooms);
    BigView big;
    QVERIFY(QTest::qWaitForWindowExposed(&big.view));
    // Made with new and the view as parent, so it is deleted with the view when each test ends.
    // Attaching it turns on mouse tracking, which lets plain moves, without a button held, reach
    // it.
    auto *zoom = new Graphics_view_zoom(&big.view);
    QCOMPARE(zoom->parent(), &big.view);
    QVERIFY(big.view.hasMouseTracking());
    if (chosen >= 0)
        zoom->setModifiers(Qt::KeyboardModifiers(chosen));
    QSignalSpy zoomed(zoom, &Graphics_view_zoom::zoomed);
    big.view.verticalScrollBar()->setValue(1000);

    sendWheel(big.view.viewport(), QPoint(100, 100), QPoint(0, -120), Qt::KeyboardModifiers(held));
    QCOMPARE(zoomed.count(), zooms ? 1 : 0);
    QCOMPARE(qFuzzyCompare(big.view.transform().m11(), 1.0), !zooms);
    // currentZoom reads 1.0015 before any zoom. One turn of −120 multiplies it by 1.0015^−120,
    // about 0.835, which leaves about 0.837.
    QCOMPARE(zoom->currentZoom(), zooms ? 1.0015 * std::pow(1.0015, -120) : 1.0015);
    if (!zooms && held == int(Qt::NoModifier))
        QVERIFY(big.view.verticalScrollBar()->value() > 1000); // the view scrolled instead
}

void tst_GraphicsViewZoom::horizontalWheelScrolls()
{
    BigView big;
    QVERIFY(QTest::qWaitForWindowExposed(&big.view));
    auto *zoom = new Graphics_view_zoom(&big.view);
    zoom->setModifiers(Qt::NoModifier);
    QSignalSpy zoomed(zoom, &Graphics_view_zoom::zoomed);
    big.view.horizontalScrollBar()->setValue(1000);
    // A turn of x −120 and y 30 is mostly sideways. Even with no modifier required, it must scroll
    // horizontally and not zoom.
    sendWheel(big.view.viewport(), QPoint(100, 100), QPoint(-120, 30));
    QCOMPARE(zoomed.count(), 0);
    QVERIFY(big.view.horizontalScrollBar()->value() > 1000);
}

void tst_GraphicsViewZoom::pointUnderTheAnchorStaysInPlace_data()
{
    QTest::addColumn<QPoint>("nudge");
    QTest::addColumn<bool>("renewed");
    // The rows fix the rule per axis: 5 pixels on both axes keeps the anchor, and 6 on one axis
    // renews it. Straight-line distance (7.07 against 6) would not give this, and neither would
    // the sum of both axes (10 against 6).
    QTest::newRow("5 pixels both ways keeps the anchor") << QPoint(5, 5) << false;
    QTest::newRow("5 pixels back keeps it too") << QPoint(-5, -5) << false;
    QTest::newRow("6 pixels across renews it") << QPoint(6, 0) << true;
    QTest::newRow("6 pixels down renews it") << QPoint(0, -6) << true;
}

void tst_GraphicsViewZoom::pointUnderTheAnchorStaysInPlace()
{
    QFETCH(QPoint, nudge);
    QFETCH(bool, renewed);
    BigView big;
    QVERIFY(QTest::qWaitForWindowExposed(&big.view));
    auto *zoom = new Graphics_view_zoom(&big.view);
    zoom->setModifiers(Qt::NoModifier);
    // Centring in the middle of the scene leaves room to zoom about either anchor without the
    // scroll bars reaching their limits.
    big.view.centerOn(2000, 2000);

    const QPoint anchor(150, 120);
    // The first move sets the anchor. The second move, the nudge, either keeps it or replaces it,
    // depending on its size.
    sendMove(big.view.viewport(), anchor);
    const QPointF underAnchor = big.view.mapToScene(anchor);
    const QPoint nudged = anchor + nudge;
    sendMove(big.view.viewport(), nudged);
    const QPointF underNudged = big.view.mapToScene(nudged);

    // Five notches scale by about 2.46, enough to tell the two anchors apart by several pixels.
    for (int notch = 0; notch < 5; ++notch)
        sendWheel(big.view.viewport(), nudged, QPoint(0, 120));
    // The scene point stays under its viewport point up to the whole-pixel rounding of the
    // re-centring, at most a pixel each way.
    const QPoint kept = renewed ? nudged : anchor;
    const QPoint now = big.view.mapFromScene(renewed ? underNudged : underAnchor);
    QVERIFY2((now - kept).manhattanLength() <= 2,
             qPrintable(QStringLiteral("(%1, %2)").arg(now.x()).arg(now.y())));
    // Seen from the other anchor, the point has moved away by the scaling.
    const QPoint other = big.view.mapFromScene(renewed ? underAnchor : underNudged);
    QVERIFY((other - (renewed ? anchor : nudged)).manhattanLength() > 4);
}

void tst_GraphicsViewZoom::zoomBeforeAnyMoveKeepsTheSceneOriginInTheCorner()
{
    BigView big;
    QVERIFY(QTest::qWaitForWindowExposed(&big.view));
    auto *zoom = new Graphics_view_zoom(&big.view);
    zoom->setModifiers(Qt::NoModifier);
    big.view.centerOn(2000, 2000);
    // No move has been sent, so no anchor is set. After one notch in, scene point 0, 0 must map to
    // the viewport's top-left corner, even though the view had been centred on 2000, 2000.
    sendWheel(big.view.viewport(), QPoint(200, 150), QPoint(0, 120));
    QCOMPARE(big.view.mapFromScene(QPointF(0, 0)), QPoint(0, 0));
}

QTEST_MAIN(tst_GraphicsViewZoom)
#include "tst_graphicsviewzoom.moc"
