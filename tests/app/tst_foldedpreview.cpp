// The folded preview: its panels are the faces' exports cut at the folds, each of its four views
// shows the panels a reader of the folded brochure sees, and it follows the document.
#include "exporter.h"
#include "foldedpreview.h"
#include "foldgeometry.h"
#include "itemkind.h"
#include "itemsofeverykind.h"
#include "templategallery.h"
#include "windowfixture.h"

#include <QDir>
#include <QLabel>

using namespace windowfixture;

Q_DECLARE_METATYPE(SideType)

namespace {

// Six colours far apart: the outside's panels, then the inside's.
const QColor s_Colours[2][3]
    = { { QColor(200, 30, 30), QColor(30, 160, 30), QColor(30, 30, 200) },
        { QColor(230, 200, 20), QColor(20, 200, 220), QColor(200, 20, 200) } };

QColor panelColour(SideType p_Side, int p_Panel)
{
    return s_Colours[p_Side == Outside ? 0 : 1][p_Panel];
}

QPixmap solid(const QSize &p_Size, const QColor &p_Colour)
{
    QPixmap pixmap(p_Size);
    pixmap.fill(p_Colour);
    return pixmap;
}

// A small sheet (the test's own paper, 900 x 1200 upright) with every panel of both faces
// covered by a picture of its own colour, and on each face a text and a picture across the first
// fold, so that a panel cut in the wrong place shows.
void makeColouredPanels(BrochureScene &p_Scene, Qt::Orientation p_Orientation,
                        const FoldGeometry &p_Folds = FoldGeometry())
{
    p_Scene.addPaper(QStringLiteral("Small"), QSizeF(900, 1200));
    p_Scene.selectPaperSize(0);
    p_Scene.setFoldGeometry(p_Folds);
    for (const SideType side : { Outside, Inside }) {
        p_Scene.switchSide(side);
        p_Scene.setOrientation(p_Orientation);
        const QRectF sheet = p_Scene.sceneRect();
        const auto panels = p_Scene.foldGeometry().panels(sheet, p_Orientation, side);
        for (int i = 0; i < 3; ++i) {
            const QRect panel = panels.at(i).toAlignedRect();
            PixmapItem *picture = p_Scene.addImage(solid(panel.size(), panelColour(side, i)));
            picture->setPos(panel.topLeft());
        }
        const QPointF fold = panels.at(1).topLeft();
        PixmapItem *across = p_Scene.addImage(solid(QSize(120, 90), Qt::black));
        across->setPos(fold - QPointF(60, 45) + QPointF(40, 40));
        BrochureTextItem *text = p_Scene.addText(QStringLiteral("Fold"));
        text->setPos(fold + QPointF(-50, 120));
    }
    p_Scene.switchSide(Inside);
}

// The share of pixels whose colour differs by more than a little.
double differingShare(const QImage &p_A, const QImage &p_B)
{
    if (p_A.size() != p_B.size())
        return 1;
    const QImage a = p_A.convertToFormat(QImage::Format_ARGB32);
    const QImage b = p_B.convertToFormat(QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = qMax(qMax(qAbs(qRed(lineA[x]) - qRed(lineB[x])),
                                    qAbs(qGreen(lineA[x]) - qGreen(lineB[x]))),
                               qAbs(qBlue(lineA[x]) - qBlue(lineB[x])));
            if (d > 40)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

bool near(const QColor &p_A, const QColor &p_B, int p_Tolerance)
{
    return qAbs(p_A.red() - p_B.red()) <= p_Tolerance
        && qAbs(p_A.green() - p_B.green()) <= p_Tolerance
        && qAbs(p_A.blue() - p_B.blue()) <= p_Tolerance;
}

QPointF centreOf(const QPolygonF &p_Quad)
{
    QPointF sum;
    for (int i = 0; i < 4; ++i)
        sum += p_Quad.at(i);
    return sum / 4;
}

}

class tst_FoldedPreview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void panelsAreTheExportCutAtTheFolds_data();
    void panelsAreTheExportCutAtTheFolds();
    void viewsShowTheRightPanels_data();
    void viewsShowTheRightPanels();
    void followsTheDocument();
    void showsWhatPrints_data();
    void showsWhatPrints();
    void openedFromTheRibbonBesideTheWindow();

private:
    QTemporaryDir m_Settings;
};

void tst_FoldedPreview::initTestCase()
{
    keepSettingsIn(m_Settings);
}

void tst_FoldedPreview::panelsAreTheExportCutAtTheFolds_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<SideType>("side");
    QTest::newRow("landscape outside") << Qt::Horizontal << Outside;
    QTest::newRow("landscape inside") << Qt::Horizontal << Inside;
    QTest::newRow("portrait outside") << Qt::Vertical << Outside;
    QTest::newRow("portrait inside") << Qt::Vertical << Inside;
}

void tst_FoldedPreview::panelsAreTheExportCutAtTheFolds()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(SideType, side);
    BrochureScene scene;
    makeColouredPanels(scene, orientation);
    // The user is at work on the other face, with an item selected there.
    const SideType other = side == Inside ? Outside : Inside;
    scene.switchSide(other);
    QGraphicsItem *selected = (other == Inside ? scene.m_InsideItems : scene.m_OutsideItems).last();
    selected->setSelected(true);

    const std::array<QImage, 3> panels = FoldedPreview::facePanels(scene, side, 1.0);
    QVERIFY(selected->isSelected());
    QCOMPARE(scene.isInside(), other == Inside);

    scene.switchSide(side);
    const QImage face = renderImage(scene);
    QVERIFY(!face.isNull());
    const auto rects = scene.foldGeometry().panels(scene.sceneRect(), orientation, side);
    for (int i = 0; i < 3; ++i) {
        const QImage crop = face.copy(rects.at(i).toAlignedRect());
        const double share = differingShare(panels.at(i), crop);
        QVERIFY2(share < 0.01,
                 qPrintable(QStringLiteral("panel %1: %2 of the pixels differ").arg(i).arg(share)));
    }
}

void tst_FoldedPreview::viewsShowTheRightPanels_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("kind");
    const char *const kinds[] = { "thirds", "roll", "Z", "gate" };
    for (int kind = 0; kind < FoldGeometry::KindCount; ++kind) {
        QTest::addRow("%s landscape", kinds[kind]) << Qt::Horizontal << kind;
        QTest::addRow("%s portrait", kinds[kind]) << Qt::Vertical << kind;
    }
}

void tst_FoldedPreview::viewsShowTheRightPanels()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, kind);
    const auto folding = FoldGeometry::Kind(kind);
    BrochureScene scene;
    makeColouredPanels(scene, orientation, FoldGeometry(folding, 30));
    FoldedPreview preview(&scene);
    preview.refresh();

    using Panels = QVector<QPair<SideType, int>>;
    struct Expected
    {
        FoldedPreview::View m_View;
        Panels m_Panels;
    };
    const Panels opened { { Inside, 0 }, { Inside, 1 }, { Inside, 2 } };
    QVector<Expected> expected;
    switch (folding) {
    case FoldGeometry::EqualThirds:
    case FoldGeometry::RollFold:
        // Closed: the cover in front, the back behind. The cover opened: its back beside the
        // flap still folded in, outside up.
        expected = { { FoldedPreview::ClosedFront, { { Outside, 2 } } },
                     { FoldedPreview::ClosedBack, { { Outside, 1 } } },
                     { FoldedPreview::FirstOpening, { { Inside, 0 }, { Outside, 0 } } },
                     { FoldedPreview::FullyOpen, opened } };
        break;
    case FoldGeometry::ZFold:
        // The back is the inside's last panel; the cover opens onto its inside and the middle.
        expected = { { FoldedPreview::ClosedFront, { { Outside, 2 } } },
                     { FoldedPreview::ClosedBack, { { Inside, 2 } } },
                     { FoldedPreview::FirstOpening, { { Inside, 0 }, { Inside, 1 } } },
                     { FoldedPreview::FullyOpen, opened } };
        break;
    case FoldGeometry::GateFold:
        // Closed, the outside's last panel is the cover's left half, its first the right half.
        expected = { { FoldedPreview::ClosedFront, { { Outside, 2 }, { Outside, 0 } } },
                     { FoldedPreview::ClosedBack, { { Outside, 1 } } },
                     { FoldedPreview::FirstOpening, opened },
                     { FoldedPreview::FullyOpen, opened } };
        break;
    }
    for (const auto &view : qAsConst(expected)) {
        const QImage image = preview.view(view.m_View);
        const QVector<FoldedPreview::Piece> pieces = preview.pieces(view.m_View);
        QCOMPARE(pieces.size(), view.m_Panels.size());
        for (int i = 0; i < pieces.size(); ++i) {
            const FoldedPreview::Piece &piece = pieces.at(i);
            QCOMPARE(piece.m_Side, view.m_Panels.at(i).first);
            QCOMPARE(piece.m_Panel, view.m_Panels.at(i).second);
            // Panels follow each other along the fold direction, the sheet's start first.
            if (i > 0) {
                const QPointF step = centreOf(piece.m_Quad) - centreOf(pieces.at(i - 1).m_Quad);
                QVERIFY(orientation == Qt::Horizontal ? step.x() > 0 : step.y() > 0);
            }
            // A third of the way in from the panel's first corner: inside the panel's own colour,
            // clear of the black picture and text placed at the first fold.
            const QPointF at = centreOf(piece.m_Quad) * 0.7 + piece.m_Quad.at(2) * 0.3;
            const QColor seen = image.pixelColor(at.toPoint());
            const QColor wanted = panelColour(piece.m_Side, piece.m_Panel);
            QVERIFY2(near(seen, wanted, 30),
                     qPrintable(QStringLiteral("view %1 piece %2: %3 instead of %4")
                                    .arg(view.m_View)
                                    .arg(i)
                                    .arg(seen.name(), wanted.name())));
        }
    }
    // Turned a little, so the panels read as paper held: the cover's two fold-wise edges differ.
    const QPolygonF cover = preview.pieces(FoldedPreview::ClosedFront).first().m_Quad;
    const qreal first
        = QLineF(cover.at(0), cover.at(orientation == Qt::Horizontal ? 3 : 1)).length();
    const qreal last
        = QLineF(cover.at(orientation == Qt::Horizontal ? 1 : 3), cover.at(2)).length();
    QVERIFY(qAbs(first - last) > 4);
}

void tst_FoldedPreview::followsTheDocument()
{
    BrochureScene scene;
    makeColouredPanels(scene, Qt::Horizontal);
    scene.resetHistory();
    FoldedPreview preview(&scene);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const auto colourAt = [&preview](FoldedPreview::View p_View, int p_Piece) {
        const QPolygonF quad = preview.pieces(p_View).at(p_Piece).m_Quad;
        return preview.view(p_View).pixelColor((centreOf(quad) * 0.7 + quad.at(2) * 0.3).toPoint());
    };
    QVERIFY(near(colourAt(FoldedPreview::FullyOpen, 1), panelColour(Inside, 1), 30));

    // An edit on the face shown: the middle panel's picture goes; the sheet colour shows there.
    scene.setSceneColor(QColor(250, 250, 250));
    scene.m_InsideItems.at(1)->setSelected(true);
    scene.removeSelected();
    QTRY_VERIFY(near(colourAt(FoldedPreview::FullyOpen, 1), QColor(250, 250, 250), 30));
    // Undone, the picture is back.
    QVERIFY(scene.undo());
    QTRY_VERIFY(near(colourAt(FoldedPreview::FullyOpen, 1), panelColour(Inside, 1), 30));
    // An edit on the other face: the cover moves away from its panel.
    scene.switchSide(Outside);
    scene.m_OutsideItems.at(2)->setSelected(true);
    scene.moveSelectedBy(QPointF(0, 5000));
    QTRY_VERIFY(!near(colourAt(FoldedPreview::ClosedFront, 0), panelColour(Outside, 2), 30));
}

void tst_FoldedPreview::showsWhatPrints_data()
{
    QTest::addColumn<QString>("element");
    for (const ItemKind *kind : ItemKind::all())
        QTest::newRow(qPrintable(kind->m_Name)) << kind->m_Element;
}

// An item of every kind shows in the panels of its face whichever face the editor shows, unless
// the user hid it (hidden shapes once showed here).
void tst_FoldedPreview::showsWhatPrints()
{
    QFETCH(QString, element);
    BrochureScene scene;
    scene.addPaper(QStringLiteral("Test"), QSizeF(900, 1200));
    scene.selectPaperSize(scene.getPaperCount() - 1);
    const std::array<QImage, 3> empty = FoldedPreview::facePanels(scene, Inside, 1.0);
    DocumentItem *item = addItemOf(scene, element);
    item->graphicsItem()->setPos(20, 20);
    scene.switchSide(Outside);
    const auto changed = [&] {
        const std::array<QImage, 3> panels = FoldedPreview::facePanels(scene, Inside, 1.0);
        return panels.at(0) != empty.at(0);
    };
    QVERIFY(changed());
    item->setItemVisible(false);
    QVERIFY(!changed());
}

void tst_FoldedPreview::openedFromTheRibbonBesideTheWindow()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.m_NextTemplate = TemplateGallery::builtInTemplates().first().m_Path;
    fixture.clickFileMenu("new_template_button");
    fixture.ribbon()->setCurrentTab(2);
    fixture.clickButton("folded_preview_button");
    FoldedPreview *preview = fixture.window().foldedPreview();
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QVERIFY(preview->isWindow());
    QCOMPARE(preview->windowModality(), Qt::NonModal);
    for (const char *name :
         { "closed_front_view", "closed_back_view", "first_opening_view", "fully_open_view" }) {
        auto *label = preview->findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label && !label->pixmap(Qt::ReturnByValue).isNull());
    }
    // The window goes on working while the preview is open.
    QVERIFY(fixture.addTextFromRibbon());
    const QString folder = qEnvironmentVariable("PLEXAFOLD_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        preview->grab().save(QDir(folder).filePath(QStringLiteral("folded-preview.png")));
    // Opened again, it is the same window.
    fixture.clickButton("folded_preview_button");
    QCOMPARE(fixture.window().foldedPreview(), preview);
}

QTEST_MAIN(tst_FoldedPreview)
#include "tst_foldedpreview.moc"
