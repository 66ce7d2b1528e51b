// The fold on the Brochure tab: the kinds a print shop folds, the inset offered for the paper,
// the layout kept when the fold changes, the other face shown in register behind the face being
// edited, and the folded preview of each fold.
#include "brochureview.h"
#include "foldedpreview.h"
#include "foldgeometry.h"
#include "lengthspinbox.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QUndoStack>

using namespace windowfixture;

namespace {

// With PLEXAFOLD_SCREENSHOT_DIR set, what a test shows is kept there for a look by eye.
void keepScreenshot(const QImage &p_Image, const QString &p_Name)
{
    const QString folder = qEnvironmentVariable("PLEXAFOLD_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        p_Image.save(QDir(folder).filePath(p_Name));
}

void chooseByKeys(QComboBox *p_Box, const QString &p_Text)
{
    p_Box->setFocus();
    // A search typed right after another would continue it.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(p_Box, p_Text);
}

QPixmap solid(const QSize &p_Size, const QColor &p_Colour)
{
    QPixmap pixmap(p_Size);
    pixmap.fill(p_Colour);
    return pixmap;
}

} // namespace

class tst_Folds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFoldFromTheBrochureTab();
    void insetOfferedForThePaper();
    void otherFaceShowsMirroredBehindTheSheet();
    void foldedPreviewOfZAndGateTemplates_data();
    void foldedPreviewOfZAndGateTemplates();

private:
    QTemporaryDir m_Settings;
};

void tst_Folds::initTestCase()
{
    keepSettingsIn(m_Settings);
}

// A filled brochure refolded from the tab: every item goes with its panel, in one step that the
// undo takes back whole, and the controls follow.
void tst_Folds::everyFoldFromTheBrochureTab()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureScene &scene = fixture.scene();
    QString error;
    QVERIFY2(loadProject(scene, QStringLiteral(":/templates/cafe-menu.brc"), &error),
             qPrintable(error));
    scene.resetHistory();
    auto *fold = fixture.find<QComboBox>("fold_box");
    auto *inset = fixture.find<LengthSpinBox>("fold_inset_box");
    QCOMPARE(fold->currentData().toInt(), int(FoldGeometry::RollFold));
    QVERIFY(inset->isEnabled());
    const QString before = scene.saveToXML();
    QGraphicsItem *cover = scene.m_OutsideItems.first();
    const qreal coverX = cover->x();
    fixture.ribbon()->setCurrentTab(2);

    chooseByKeys(fold, QStringLiteral("Gate"));
    QCOMPARE(scene.foldGeometry().kind(), FoldGeometry::GateFold);
    QCOMPARE(scene.foldGeometry().inset(), FoldGeometry::DefaultGateInset);
    QCOMPARE(inset->value(), FoldGeometry::DefaultGateInset);
    QCOMPARE(scene.undoStack()->count(), 1);
    QCOMPARE(scene.undoStack()->undoText(), QStringLiteral("Change fold"));
    QVERIFY(cover->x() != coverX);

    chooseByKeys(fold, QStringLiteral("Z"));
    QCOMPARE(scene.foldGeometry().kind(), FoldGeometry::ZFold);
    QVERIFY(!inset->isEnabled());
    QCOMPARE(scene.undoStack()->count(), 2);

    QVERIFY(scene.undo());
    QVERIFY(scene.undo());
    QCOMPARE(scene.saveToXML(), before);
    QCOMPARE(fold->currentData().toInt(), int(FoldGeometry::RollFold));
    QVERIFY(qAbs(inset->value() - scene.foldGeometry().inset()) < 0.01);
}

// The printers' figures: A4 as a roll fold on text weight 100/100/97 mm, cover weight 1/8 in,
// a thickness typed in, and a value of one's own.
void tst_Folds::insetOfferedForThePaper()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureScene &scene = fixture.scene();
    QCOMPARE(scene.sceneRect().size(), QSizeF(3508, 2480)); // A4, as a new document starts
    auto *fold = fixture.find<QComboBox>("fold_box");
    auto *inset = fixture.find<LengthSpinBox>("fold_inset_box");
    auto *stock = fixture.find<QComboBox>("fold_stock_box");
    auto *thickness = fixture.find<QDoubleSpinBox>("fold_thickness_box");
    fixture.ribbon()->setCurrentTab(2);
    QVERIFY(!stock->isEnabled());
    chooseByKeys(fold, QStringLiteral("Roll"));
    QVERIFY(stock->isEnabled());
    QVERIFY(!thickness->isEnabled());
    fixture.window().resize(1900, 700);
    QApplication::processEvents();
    keepScreenshot(fixture.ribbon()->grab().toImage(), QStringLiteral("brochure-tab.png"));

    chooseByKeys(stock, QStringLiteral("Text"));
    QVERIFY(qAbs(scene.foldGeometry().inset() - 3 / 25.4 * 300) < 0.01);
    const auto panels = scene.foldGeometry().panels(scene.sceneRect(), Qt::Horizontal, Outside);
    QVERIFY(qAbs(panels[0].width() / 300 * 25.4 - 97) < 0.01);
    QVERIFY(qAbs(panels[1].width() / 300 * 25.4 - 100) < 0.01);
    chooseByKeys(stock, QStringLiteral("Cover"));
    QVERIFY(qAbs(scene.foldGeometry().inset() - 300.0 / 8) < 0.01);
    chooseByKeys(stock, QStringLiteral("Thick"));
    QVERIFY(thickness->isEnabled());
    typeInto(thickness, QStringLiteral("0.1"));
    QVERIFY(qAbs(scene.foldGeometry().inset() - 300.0 / 16) < 0.01);
    // A value typed in is one's own: the paper no longer decides it.
    typeInto(inset, QStringLiteral("4")); // millimetres, the unit shown
    QVERIFY(qAbs(scene.foldGeometry().inset() - 4 / 25.4 * 300) < 0.01);
    QCOMPARE(stock->currentIndex(), 0);
    QVERIFY(!thickness->isEnabled());
}

// A picture on the outside's first panel shows, faint and mirrored, behind the inside's last
// panel, where it lies when the sheet is turned; it never prints.
void tst_Folds::otherFaceShowsMirroredBehindTheSheet()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureScene &scene = fixture.scene();
    scene.setFoldGeometry(FoldGeometry(FoldGeometry::GateFold, FoldGeometry::DefaultGateInset));
    scene.switchSide(Outside);
    // Red on the outside's first panel (the cover's right half), to its left; blue on the back.
    scene.addImage(solid(QSize(300, 1600), QColor(220, 0, 0)))->setPos(150, 400);
    scene.addImage(solid(QSize(400, 400), QColor(0, 0, 220)))->setPos(1600, 1000);
    scene.switchSide(Inside);
    BrochureView &view = fixture.view();
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    auto *shown = fixture.find<QCheckBox>("other_face_box");
    auto *opacity = fixture.find<QSpinBox>("other_face_opacity_box");
    fixture.ribbon()->setCurrentTab(2);
    QVERIFY(!shown->isChecked());
    const auto colourAt = [&](const QPointF &p_Scene) {
        QApplication::processEvents();
        return fixture.viewport()->grab().toImage().pixelColor(view.mapFromScene(p_Scene));
    };
    const QPointF mirroredRed(3508 - 300, 1200);
    const QPointF unmirroredRed(300, 1200);
    QCOMPARE(colourAt(mirroredRed), QColor(Qt::white));

    QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, QPoint(8, shown->height() / 2));
    QVERIFY(shown->isChecked());
    QVERIFY(view.otherFaceShown());
    const QColor faint = colourAt(mirroredRed);
    keepScreenshot(fixture.viewport()->grab().toImage(), QStringLiteral("register-view.png"));
    // White paper with a quarter of red over it.
    QVERIFY2(faint.red() > 240 && faint.green() > 150 && faint.green() < 215,
             qPrintable(faint.name()));
    QCOMPARE(colourAt(unmirroredRed), QColor(Qt::white));
    const QColor blue = colourAt(QPointF(3508 - 1800, 1200));
    QVERIFY2(blue.blue() > 240 && blue.red() < 215, qPrintable(blue.name()));

    typeInto(opacity, QStringLiteral("60"));
    const QColor stronger = colourAt(mirroredRed);
    QVERIFY2(stronger.green() < faint.green() - 40, qPrintable(stronger.name()));
    // Kept for the next start.
    QCOMPARE(QSettings().value(QStringLiteral("Plexafold/view/otherFaceOpacity")).toInt(), 60);
    QCOMPARE(QSettings().value(QStringLiteral("Plexafold/view/otherFace")).toBool(), true);

    // The export is the face alone.
    const QImage face = renderImage(scene);
    QCOMPARE(face.pixelColor(mirroredRed.toPoint()), QColor(Qt::white));

    QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, QPoint(8, shown->height() / 2));
    QCOMPARE(colourAt(mirroredRed), QColor(Qt::white));
}

void tst_Folds::foldedPreviewOfZAndGateTemplates_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Z") << QStringLiteral("walking-tour");
    QTest::newRow("gate") << QStringLiteral("art-exhibition");
}

void tst_Folds::foldedPreviewOfZAndGateTemplates()
{
    QFETCH(QString, name);
    BrochureScene scene;
    QString error;
    QVERIFY2(loadProject(scene, QStringLiteral(":/templates/%1.brc").arg(name), &error),
             qPrintable(error));
    FoldedPreview preview(&scene);
    preview.setPanelSize(260);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    preview.refresh();
    for (int view = 0; view < FoldedPreview::ViewCount; ++view)
        QVERIFY(!preview.view(FoldedPreview::View(view)).isNull());
    keepScreenshot(preview.grab().toImage(), QStringLiteral("folded-preview-%1.png").arg(name));
    // The register view of the same brochure, outside shown with the inside behind it.
    Fixture fixture;
    QVERIFY(fixture.show());
    QVERIFY(loadProject(fixture.scene(), QStringLiteral(":/templates/%1.brc").arg(name), &error));
    fixture.scene().switchSide(Outside);
    fixture.view().setOtherFace(true, 0.3);
    fixture.view().fitInView(fixture.scene().sceneRect(), Qt::KeepAspectRatio);
    QApplication::processEvents();
    keepScreenshot(fixture.viewport()->grab().toImage(),
                   QStringLiteral("register-view-%1.png").arg(name));
}

QTEST_MAIN(tst_Folds)
#include "tst_folds.moc"
