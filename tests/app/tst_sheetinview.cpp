// What the window shows of the document: the whole sheet in view at the start and after New and
// Open, the zoom keys, the title with the document's name and unsaved changes, the names proposed
// for exports, and where new items arrive.
#include "pixmapitem.h"
#include "startup.h"
#include "windowfixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>

#include <cmath>

using namespace windowfixture;

namespace {

// The sheet's rectangle on screen.
QRect sheetOnScreen(Fixture &p_Fixture)
{
    // The scene rect is mapped through the view's transform; mapFromScene of a rect gives a
    // polygon, so its bounding rectangle stands for the sheet on screen.
    return p_Fixture.view().mapFromScene(p_Fixture.scene().sceneRect()).boundingRect();
}

// True when the sheet lies inside the viewport and comes within 40 pixels of filling its width or
// height. For example, a 1000 by 700 viewport holding a 980 by 693 sheet counts as fitted, since
// 980 > 960. At actual size the sheet overflows the viewport and contains() fails.
bool wholeSheetInView(Fixture &p_Fixture)
{
    const QRect sheet = sheetOnScreen(p_Fixture);
    const QRect room = p_Fixture.viewport()->rect();
    // Fitted: inside the view and filling it in one direction, bar the margin.
    return room.contains(sheet)
        && (sheet.width() > room.width() - 40 || sheet.height() > room.height() - 40);
}

QString zoomLabel(Fixture &p_Fixture)
{
    return p_Fixture.find<QLabel>("zoom_label")->text();
}

// The label shows the view's scale times 1.0015, as it always has.
QString labelFor(double p_Scale)
{
    // At scale 1.0 this gives 1.0015, printed as "Zoom 1.00"; at scale 0.3 it gives 0.30045,
    // printed as "Zoom 0.30".
    return QStringLiteral("Zoom %1").arg(QString::number(p_Scale * 1.0015, 'f', 2));
}

double scaleOf(Fixture &p_Fixture)
{
    // m11 is the horizontal scale factor; using it as the view's scale assumes the view is neither
    // rotated nor scaled unevenly.
    return p_Fixture.view().transform().m11();
}

void press(Fixture &p_Fixture, int p_Key, Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    // Focus first, so the key is handled by the view and not by whichever widget last had focus.
    p_Fixture.view().setFocus();
    QTest::keyClick(p_Fixture.viewport(), Qt::Key(p_Key), p_Modifiers);
}

QPointF viewCentre(Fixture &p_Fixture)
{
    // The scene point under the viewport's centre; zoom tests compare it before and after to check
    // that zooming keeps it in place.
    return p_Fixture.view().mapToScene(p_Fixture.viewport()->rect().center());
}

}

class tst_SheetInView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsWithTheWholeSheetInView();
    void newAndOpenShowTheWholeSheet();
    void aFittedSheetStaysFittedAsTheWindowChanges();
    void zoomKeys_data();
    void zoomKeys();
    void titleNamesTheDocumentAndItsChanges();
    void exportsProposeTheProjectsName();
    void newItemsArriveSelectedInThePanelInView_data();
    void newItemsArriveSelectedInThePanelInView();
    void aLargePictureArrivesFittedToItsPanel();

private:
    QTemporaryDir m_Settings;
};

void tst_SheetInView::initTestCase()
{
    // Checked before use, so a failed temporary folder stops the run here rather than sending
    // settings elsewhere.
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    // The identity is set once, before any Fixture is built, so every window in these tests starts
    // from it.
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void tst_SheetInView::startsWithTheWholeSheetInView()
{
    Fixture fixture;
    // Sized before showing, so the first fit is worked out for this size.
    fixture.window().resize(1100, 760);
    QVERIFY(fixture.show());
    // QTRY_VERIFY retries until the sheet is fitted or the timeout passes, since the fit may only
    // come after the first layout.
    QTRY_VERIFY(wholeSheetInView(fixture));
    QCOMPARE(zoomLabel(fixture), labelFor(scaleOf(fixture)));
    QVERIFY(scaleOf(fixture) < 0.5);
    // The picture by eye: PLEXAFOLD_GRAB names a file to keep it in.
    // The ribbon's other tabs too, as NAME-1.png and so on.
    const QString grab = qEnvironmentVariable("PLEXAFOLD_GRAB");
    // Runs only when the variable names a file. It saves the window, then tabs 1 and 2, with -1
    // and -2 put before .png.
    if (!grab.isEmpty()) {
        QVERIFY(fixture.window().grab().save(grab));
        for (int tab : { 1, 2 }) {
            fixture.ribbon()->setCurrentTab(tab);
            QVERIFY(fixture.window().grab().save(
                QString(grab).replace(QLatin1String(".png"), QStringLiteral("-%1.png").arg(tab))));
        }
    }
}

void tst_SheetInView::newAndOpenShowTheWholeSheet()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    // Writes a project holding one text item; an empty path means the write failed.
    const QString project
        = writeProject(fixture.m_Files.filePath(QStringLiteral("summer.brc")), { "text" });
    QVERIFY(!project.isEmpty());

    // Ctrl+1 shows the sheet at actual size, where it no longer fits, so the fit after Open can be
    // seen happen.
    press(fixture, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(zoomLabel(fixture), QStringLiteral("Zoom 1.00"));
    QVERIFY(!wholeSheetInView(fixture));
    // The fixture hands this path back from its open dialog.
    fixture.m_NextFile = project;
    QTest::keySequence(fixture.viewport(), QKeySequence(QKeySequence::Open));
    QCOMPARE(fixture.scene().m_FileName, project);
    QVERIFY(wholeSheetInView(fixture));

    // Back to actual size, so the fit after New is again a change the test can observe.
    press(fixture, Qt::Key_1, Qt::ControlModifier);
    fixture.clickFileMenu("new_letter_p_button");
    QVERIFY(fixture.scene().m_FileName.isEmpty());
    QVERIFY(wholeSheetInView(fixture));
    QCOMPARE(zoomLabel(fixture), labelFor(scaleOf(fixture)));
}

void tst_SheetInView::aFittedSheetStaysFittedAsTheWindowChanges()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QTRY_VERIFY(wholeSheetInView(fixture));
    // Growing the window must refit a sheet that was fitted.
    fixture.window().resize(fixture.window().size() + QSize(300, 200));
    QTRY_VERIFY(wholeSheetInView(fixture));
    // A portrait sheet is fitted anew.
    fixture.ribbon()->setCurrentTab(2);
    // Portrait changes the sheet's shape, and the view must fit it again.
    QTest::mouseClick(fixture.find<QRadioButton>("portrait_box"), Qt::LeftButton);
    QVERIFY(wholeSheetInView(fixture));
    // Once zoomed by hand, the view keeps the user's scale.
    const QPoint centre = fixture.viewport()->rect().center();
    // The pointer is moved over the centre first; a wheel delta of 120 is one notch.
    sendMove(fixture.viewport(), centre);
    sendWheel(fixture.viewport(), centre, QPoint(0, 120));
    const double scale = scaleOf(fixture);
    fixture.window().resize(fixture.window().size() - QSize(200, 100));
    // An unchanged scale after shrinking shows the view no longer refits once the user has zoomed.
    QCOMPARE(scaleOf(fixture), scale);
}

void tst_SheetInView::zoomKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("factor"); // 0: fitted
    // One wheel step of 120 units at 1.0015 per unit is 1.0015^120, about 1.197; Ctrl+- divides by
    // the same amount.
    QTest::newRow("Ctrl+= zooms in one wheel step") << int(Qt::Key_Equal) << std::pow(1.0015, 120);
    QTest::newRow("Ctrl++ too") << int(Qt::Key_Plus) << std::pow(1.0015, 120);
    QTest::newRow("Ctrl+- zooms out one step") << int(Qt::Key_Minus) << std::pow(1.0015, -120);
    QTest::newRow("Ctrl+0 fits the sheet") << int(Qt::Key_0) << 0.0;
}

void tst_SheetInView::zoomKeys()
{
    QFETCH(int, key);
    QFETCH(double, factor);
    Fixture fixture;
    QVERIFY(fixture.show());
    // From actual size, somewhere in the middle of the sheet.
    press(fixture, Qt::Key_1, Qt::ControlModifier);
    // Exactly 1.0 after Ctrl+1, which is what the factors below are multiplied from.
    QCOMPARE(scaleOf(fixture), 1.0);
    QCOMPARE(zoomLabel(fixture), QStringLiteral("Zoom 1.00"));
    // Centres on a point inside the sheet, so zooming has room around it in every direction.
    fixture.view().centerOn(1500, 1000);
    // The mouse rests away from the centre: the keys zoom around the centre all the same.
    sendMove(fixture.viewport(), QPoint(5, 5));
    const QPointF centre = viewCentre(fixture);

    press(fixture, key, Qt::ControlModifier);
    // A factor of 0 marks the Ctrl+0 row, which is checked by fit rather than by scale.
    if (factor == 0) {
        QVERIFY(wholeSheetInView(fixture));
    } else {
        QVERIFY(qFuzzyCompare(scaleOf(fixture), factor));
        // Allows 2 screen pixels of drift, turned into scene units: at a scale of about 1.197 that
        // is about 1.67.
        QVERIFY((viewCentre(fixture) - centre).manhattanLength() < 2 / factor);
    }
    QCOMPARE(zoomLabel(fixture), labelFor(scaleOf(fixture)));
}

void tst_SheetInView::titleNamesTheDocumentAndItsChanges()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    const QString application = QCoreApplication::applicationName();
    // The [*] marker is where Qt shows the unsaved-changes sign while isWindowModified is true.
    QCOMPARE(fixture.window().windowTitle(), QStringLiteral("Untitled[*] - ") + application);
    QVERIFY(!fixture.window().isWindowModified());

    fixture.addTextFromRibbon();
    QVERIFY(fixture.window().isWindowModified());
    // The fixture answers the save dialog with this path, since the untitled document has to be
    // given a name.
    fixture.m_NextSaveFile = fixture.m_Files.filePath(QStringLiteral("summer.brc"));
    QTest::keySequence(fixture.viewport(), QKeySequence(QKeySequence::Save));
    QCOMPARE(fixture.window().windowTitle(), QStringLiteral("summer.brc[*] - ") + application);
    QVERIFY(!fixture.window().isWindowModified());
    // The status message carries the file name only, without its folder.
    QCOMPARE(fixture.window().statusBar()->currentMessage(), QStringLiteral("Saved summer.brc"));

    // The text added above is still selected, so the arrow key changes the document and marks the
    // window modified again.
    press(fixture, Qt::Key_Right);
    QVERIFY(fixture.window().isWindowModified());
    // Save As names the document anew.
    fixture.m_NextSaveFile = fixture.m_Files.filePath(QStringLiteral("winter.brc"));
    // Not every desktop binds Save As; the editor's own key is Ctrl+Shift+S.
    QTest::keyClick(fixture.viewport(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fixture.window().windowTitle(), QStringLiteral("winter.brc[*] - ") + application);
    QVERIFY(!fixture.window().isWindowModified());

    // New must drop the document's name and its modified flag.
    fixture.clickFileMenu("new_button");
    QCOMPARE(fixture.window().windowTitle(), QStringLiteral("Untitled[*] - ") + application);
    QVERIFY(!fixture.window().isWindowModified());
}

void tst_SheetInView::exportsProposeTheProjectsName()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.addTextFromRibbon();
    fixture.clickFileMenu("save_pdf_button");
    // The fixture records each file dialog as text with fields split by '|', the second being the
    // proposed name. An untitled document proposes brochure-inside.pdf.
    QCOMPARE(fixture.m_FileDialogs.last().section(QLatin1Char('|'), 1, 1),
             QStringLiteral("brochure-inside.pdf"));

    // Saved as summer.sale.brc, only the last suffix is dropped, so the exports propose
    // summer.sale-inside with their own suffix, in the project's folder.
    fixture.m_NextSaveFile = fixture.m_Files.filePath(QStringLiteral("summer.sale.brc"));
    QTest::keySequence(fixture.viewport(), QKeySequence(QKeySequence::Save));
    for (const char *button : { "save_pdf_button", "save_image_button", "save_svg_button" })
        fixture.clickFileMenu(button);
    // The last three dialogs, in the order the buttons were clicked: pdf, image, svg.
    const QStringList proposed = { fixture.m_FileDialogs.at(fixture.m_FileDialogs.size() - 3),
                                   fixture.m_FileDialogs.at(fixture.m_FileDialogs.size() - 2),
                                   fixture.m_FileDialogs.last() };
    QStringList names;
    for (const QString &dialog : proposed)
        names << dialog.section(QLatin1Char('|'), 1, 1);
    QCOMPARE(names,
             QStringList({ fixture.m_Files.filePath(QStringLiteral("summer.sale-inside.pdf")),
                           fixture.m_Files.filePath(QStringLiteral("summer.sale-inside.png")),
                           fixture.m_Files.filePath(QStringLiteral("summer.sale-inside.svg")) }));
}

void tst_SheetInView::newItemsArriveSelectedInThePanelInView_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<QPointF>("lookAt");
    QTest::addColumn<QRectF>("panel");
    // A4 landscape is 3508 x 2480: panels 1169.33 wide; portrait, 1169.33 high.
    const double third = 3508 / 3.0;
    QTest::newRow("landscape, left panel")
        << false << QPointF(300, 1200) << QRectF(0, 0, third, 2480);
    QTest::newRow("landscape, middle panel")
        << false << QPointF(1700, 400) << QRectF(third, 0, third, 2480);
    QTest::newRow("landscape, right panel")
        << false << QPointF(3400, 2400) << QRectF(2 * third, 0, third, 2480);
    QTest::newRow("portrait, bottom panel")
        << true << QPointF(1000, 3000) << QRectF(0, 2 * third, 2480, third);
    // With the view centred left of the sheet, new items still land in the left panel.
    QTest::newRow("landscape, looking past the sheet")
        << false << QPointF(-2000, 1200) << QRectF(0, 0, third, 2480);
}

void tst_SheetInView::newItemsArriveSelectedInThePanelInView()
{
    QFETCH(bool, portrait);
    QFETCH(QPointF, lookAt);
    QFETCH(QRectF, panel);
    Fixture fixture;
    QVERIFY(fixture.show());
    if (portrait) {
        fixture.ribbon()->setCurrentTab(2);
        QTest::mouseClick(fixture.find<QRadioButton>("portrait_box"), Qt::LeftButton);
    }
    // Actual size, so only part of the sheet is in view and the view's centre picks one panel.
    press(fixture, Qt::Key_1, Qt::ControlModifier);
    // A wide scene rect lets centerOn reach points beyond the sheet, such as x -2000.
    fixture.view().setSceneRect(QRectF(-3000, -3000, 10000, 10000));
    fixture.view().centerOn(lookAt);

    QGraphicsItem *text = fixture.addTextFromRibbon();
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("p.png"), QSize(300, 200)));
    for (QGraphicsItem *item : { text, picture }) {
        const QPointF centre = item->sceneBoundingRect().center();
        // Each centre must lie within 1 scene unit of the panel's centre; on failure the message
        // prints the actual centre.
        QVERIFY2((centre - panel.center()).manhattanLength() < 1,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }
    // Each arrives selected, the last one alone.
    QCOMPARE(fixture.scene().selectedInOrder(), QList<QGraphicsItem *>({ picture }));
    // A 300 by 200 picture fits in any panel, so its pixmap keeps its size.
    QCOMPARE(static_cast<PixmapItem *>(picture)->pixmap().size(), QSize(300, 200));
}

void tst_SheetInView::aLargePictureArrivesFittedToItsPanel()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    // 3000 by 1500 is wider than a 1169.33 panel, so it arrives at the panel's width with its 2:1
    // shape: about 1169.33 by 584.67.
    auto *picture = static_cast<PixmapItem *>(fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("big.png"), QSize(3000, 1500))));
    // The whole sheet in view: its middle panel is under the view's centre.
    const QRectF panel = QRectF(3508 / 3.0, 0, 3508 / 3.0, 2480);
    const QRectF shown = picture->sceneBoundingRect();
    // Up to half a unit above the panel width and up to 2 below, to allow for rounding in the
    // scaling.
    QVERIFY(shown.width() <= panel.width() + 0.5);
    QVERIFY(shown.width() > panel.width() - 2);
    QVERIFY(qAbs(shown.height() - shown.width() / 2) < 2);
    // The rect is shrunk by 1 on each side, so rounding at the edges does not fail the containment
    // check.
    QVERIFY2(panel.contains(shown.adjusted(1, 1, -1, -1)),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
    // Shown smaller, the picture keeps every pixel it came with, and saves them.
    QCOMPARE(picture->originalPixmap().size(), QSize(3000, 1500));
    // A fresh scene loaded from the saved text; the picture is expected first among its inside
    // items.
    BrochureScene reopened;
    reopened.loadFromXML(fixture.scene().saveToXML());
    QCOMPARE(static_cast<PixmapItem *>(reopened.m_InsideItems.first())->originalPixmap().size(),
             QSize(3000, 1500));

    // A picture taller than its panel is fitted by its height.
    auto *tall = static_cast<PixmapItem *>(fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("tall.png"), QSize(400, 4000))));
    // 400 by 4000 is taller than the 2480 sheet, so the fit goes by height: 2480 high and so about
    // 248 wide.
    QVERIFY(qAbs(tall->sceneBoundingRect().height() - 2480) <= 1);
}

QTEST_MAIN(tst_SheetInView)
#include "tst_sheetinview.moc"
