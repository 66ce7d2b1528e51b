#include "brochurescene.h"
#include "brochuretextitem.h"
#include "foldgeometry.h"

#include <QTest>
#include <QUndoStack>

namespace {

const qreal Inset = FoldGeometry::DefaultRollInset;

// A scene on A4 with the inside face landscape, as a new document starts.
struct A4Scene
{
    A4Scene()
    {
        scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
        scene.selectPaperSize(0);
        scene.resetHistory();
    }
    BrochureScene scene;
};

// The layout aids of a scene as one comparable text.
QString aidsOf(BrochureScene &p_Scene)
{
    QStringList parts;
    parts << QString::number(p_Scene.foldGeometry().kind())
          << QString::number(p_Scene.foldGeometry().inset(), 'g', 6)
          << QString::number(p_Scene.safeMargin(), 'g', 6)
          << QString::number(p_Scene.hasSafeMarginSet());
    for (SideType side : { Inside, Outside })
        for (Qt::Orientation orientation : { Qt::Vertical, Qt::Horizontal })
            for (qreal at : p_Scene.guides(side, orientation))
                parts << QString::number(at, 'g', 6);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class tst_FoldGeometry : public QObject
{
    Q_OBJECT
private slots:
    void equalThirdsFoldWhereTheyAlwaysDid();
    void facesMirrorEachOther_data();
    void facesMirrorEachOther();
    void panelsAddUpToTheSheet_data();
    void panelsAddUpToTheSheet();
    void anInsetBeyondTheSheetLeavesNoNegativePanel();
    void aidsSurviveTheFile();
    void aDocumentWithoutAidsWritesNone();
    void badValuesReadAsNone_data();
    void badValuesReadAsNone();
    void everyAidIsAnUndoableStep();
    void clipboardCarriesNoAids();
};

void tst_FoldGeometry::equalThirdsFoldWhereTheyAlwaysDid()
{
    const FoldGeometry thirds;
    for (SideType side : { Inside, Outside }) {
        const auto landscape = thirds.folds(QRectF(0, 0, 3508, 2480), Qt::Horizontal, side);
        QCOMPARE(landscape[0], 1169.0);
        QCOMPARE(landscape[1], 2338.0);
        const auto portrait = thirds.folds(QRectF(0, 0, 2480, 3508), Qt::Vertical, side);
        QCOMPARE(portrait[0], 1169.0);
        QCOMPARE(portrait[1], 2338.0);
    }
}

void tst_FoldGeometry::facesMirrorEachOther_data()
{
    QTest::addColumn<QRectF>("sheet");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<qreal>("inset");
    QTest::newRow("A4 landscape, 2 mm") << QRectF(0, 0, 3508, 2480) << Qt::Horizontal << Inset;
    QTest::newRow("A4 portrait, 2 mm") << QRectF(0, 0, 2480, 3508) << Qt::Vertical << Inset;
    QTest::newRow("Letter landscape, 3 mm")
        << QRectF(0, 0, 3300, 2550) << Qt::Horizontal << 3 / 25.4 * 300;
    QTest::newRow("odd sheet, odd inset") << QRectF(0, 0, 1001, 707) << Qt::Horizontal << 7.3;
    QTest::newRow("odd portrait sheet") << QRectF(0, 0, 707, 1001) << Qt::Vertical << 11.9;
}

// Turned over along its long side, the outside face lies on the inside one: every fold of one
// must meet a fold of the other on the paper.
void tst_FoldGeometry::facesMirrorEachOther()
{
    QFETCH(QRectF, sheet);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(qreal, inset);
    const FoldGeometry roll(FoldGeometry::RollFold, inset);
    const qreal length = orientation == Qt::Vertical ? sheet.height() : sheet.width();
    const auto outside = roll.folds(sheet, orientation, Outside);
    const auto inside = roll.folds(sheet, orientation, Inside);
    QCOMPARE(length - outside[1], inside[0]);
    QCOMPARE(length - outside[0], inside[1]);
    // The panel that folds in: left (top) outside, right (bottom) inside, narrower by the inset
    // give or take the unit the folds are truncated to.
    const auto outsidePanels = roll.panels(sheet, orientation, Outside);
    const auto insidePanels = roll.panels(sheet, orientation, Inside);
    const auto along = [orientation](const QRectF &p_Panel) {
        return orientation == Qt::Vertical ? p_Panel.height() : p_Panel.width();
    };
    QVERIFY(qAbs(along(outsidePanels[1]) - along(outsidePanels[0]) - inset) <= 1.5);
    QVERIFY(qAbs(along(insidePanels[1]) - along(insidePanels[2]) - inset) <= 1.5);
    QCOMPARE(along(outsidePanels[0]), along(insidePanels[2]));
    // A point of the narrow panel outside lies, seen from inside, on its narrow panel.
    const QPointF point = orientation == Qt::Vertical ? QPointF(10, 5) : QPointF(5, 10);
    const QPointF mirrored
        = orientation == Qt::Vertical ? QPointF(10, length - 5) : QPointF(length - 5, 10);
    QCOMPARE(roll.panelAt(sheet, orientation, Outside, point), 0);
    QCOMPARE(roll.panelAt(sheet, orientation, Inside, mirrored), 2);
}

void tst_FoldGeometry::panelsAddUpToTheSheet_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("side");
    for (int kind : { FoldGeometry::EqualThirds, FoldGeometry::RollFold })
        for (Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical })
            for (SideType side : { Inside, Outside })
                QTest::addRow("%s, %s, %s", kind == FoldGeometry::RollFold ? "roll" : "thirds",
                              orientation == Qt::Vertical ? "portrait" : "landscape",
                              side == Inside ? "inside" : "outside")
                    << kind << orientation << int(side);
}

void tst_FoldGeometry::panelsAddUpToTheSheet()
{
    QFETCH(int, kind);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, side);
    const FoldGeometry folds(FoldGeometry::Kind(kind), Inset);
    const QRectF sheet
        = orientation == Qt::Vertical ? QRectF(0, 0, 2480, 3508) : QRectF(0, 0, 3508, 2480);
    const auto panels = folds.panels(sheet, orientation, SideType(side));
    // Edge to edge, no gap, no overlap, the whole sheet.
    QCOMPARE(panels[0].united(panels[1]).united(panels[2]), sheet);
    for (int i = 0; i < 2; ++i) {
        if (orientation == Qt::Vertical)
            QCOMPARE(panels[i].bottom(), panels[i + 1].top());
        else
            QCOMPARE(panels[i].right(), panels[i + 1].left());
    }
    for (const QRectF &panel : panels)
        QVERIFY(panel.width() > 0 && panel.height() > 0);
}

void tst_FoldGeometry::anInsetBeyondTheSheetLeavesNoNegativePanel()
{
    const FoldGeometry roll(FoldGeometry::RollFold, 5000);
    for (SideType side : { Inside, Outside })
        for (const QRectF &panel : roll.panels(QRectF(0, 0, 878, 614), Qt::Horizontal, side))
            QVERIFY(panel.width() >= 0);
}

void tst_FoldGeometry::aidsSurviveTheFile()
{
    A4Scene written;
    written.scene.setFoldGeometry(FoldGeometry(FoldGeometry::RollFold, 3 / 25.4 * 300));
    written.scene.setSafeMargin(59.05);
    written.scene.addGuide(Qt::Vertical, 1200.5);
    written.scene.addGuide(Qt::Horizontal, 300);
    written.scene.switchSide(Outside);
    written.scene.addGuide(Qt::Vertical, 2000);
    const QString text = written.scene.saveToXML();
    QVERIFY2(text.contains(QStringLiteral("<BROCHURE FOLD=\"roll\" FOLD_INSET=\"35.4331\" "
                                          "SAFE_MARGIN=\"59.05\">")),
             qPrintable(text));

    A4Scene read;
    read.scene.loadFromXML(text);
    QCOMPARE(aidsOf(read.scene), aidsOf(written.scene));
    QCOMPARE(read.scene.guides(Outside, Qt::Vertical), QList<qreal>({ 2000 }));
    QVERIFY(!read.scene.m_Modified);
    // Saved again, the same text.
    QCOMPARE(read.scene.saveToXML(), text);
}

void tst_FoldGeometry::aDocumentWithoutAidsWritesNone()
{
    A4Scene scene;
    const QString before = scene.scene.saveToXML();
    // Chosen and taken back: the document is as it was, and saved as it was.
    scene.scene.setFoldGeometry(FoldGeometry(FoldGeometry::RollFold, Inset));
    scene.scene.setFoldGeometry(FoldGeometry());
    QCOMPARE(scene.scene.saveToXML(), before);
    QVERIFY(!before.contains(QStringLiteral("FOLD")));
    QVERIFY(!before.contains(QStringLiteral("GUIDE")));
    QVERIFY(!before.contains(QStringLiteral("SAFE_MARGIN")));
}

void tst_FoldGeometry::badValuesReadAsNone_data()
{
    QTest::addColumn<QString>("attributes"); // of BROCHURE
    QTest::addColumn<QString>("guide"); // a GUIDE element on the inside
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("inset");
    QTest::addColumn<bool>("marginSet");
    QTest::addColumn<int>("guides");
    const int roll = FoldGeometry::RollFold;
    const int thirds = FoldGeometry::EqualThirds;
    QTest::newRow("inset not a number") << "FOLD=\"roll\" FOLD_INSET=\"nan\""
                                        << "" << roll << Inset << false << 0;
    QTest::newRow("inset beyond any fold") << "FOLD=\"roll\" FOLD_INSET=\"1e9\""
                                           << "" << roll << Inset << false << 0;
    QTest::newRow("inset negative") << "FOLD=\"roll\" FOLD_INSET=\"-2\""
                                    << "" << roll << Inset << false << 0;
    QTest::newRow("fold of another kind") << "FOLD=\"zigzag\" FOLD_INSET=\"30\""
                                          << "" << thirds << 0.0 << false << 0;
    QTest::newRow("margin negative") << "SAFE_MARGIN=\"-1\""
                                     << "" << thirds << 0.0 << false << 0;
    QTest::newRow("margin huge") << "SAFE_MARGIN=\"1e39\""
                                 << "" << thirds << 0.0 << false << 0;
    QTest::newRow("margin fine") << "SAFE_MARGIN=\"0\""
                                 << "" << thirds << 0.0 << true << 0;
    QTest::newRow("guide infinite") << ""
                                    << "<GUIDE X=\"inf\"/>" << thirds << 0.0 << false << 0;
    QTest::newRow("guide not a number") << ""
                                        << "<GUIDE Y=\"twelve\"/>" << thirds << 0.0 << false << 0;
    QTest::newRow("guide beyond int") << ""
                                      << "<GUIDE X=\"3e9\"/>" << thirds << 0.0 << false << 0;
    QTest::newRow("guide without place") << ""
                                         << "<GUIDE/>" << thirds << 0.0 << false << 0;
    QTest::newRow("guide off the sheet") << ""
                                         << "<GUIDE X=\"-40\"/>" << thirds << 0.0 << false << 1;
}

void tst_FoldGeometry::badValuesReadAsNone()
{
    QFETCH(QString, attributes);
    QFETCH(QString, guide);
    QFETCH(int, kind);
    QFETCH(qreal, inset);
    QFETCH(bool, marginSet);
    QFETCH(int, guides);
    A4Scene fixture;
    fixture.scene.loadFromXML(
        QStringLiteral(
            "<?xml version=\"1.0\"?>\n<BROCHURE %1>\n<PAPER NAME=\"A4\" WIDTH=\"2480\" "
            "HEIGHT=\"3508\"/>\n<INSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\">%2</INSIDE>\n"
            "<OUTSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\"/>\n</BROCHURE>\n")
            .arg(attributes, guide));
    QCOMPARE(int(fixture.scene.foldGeometry().kind()), kind);
    QCOMPARE(fixture.scene.foldGeometry().inset(), inset);
    QCOMPARE(fixture.scene.hasSafeMarginSet(), marginSet);
    QCOMPARE(fixture.scene.guides(Inside, Qt::Vertical).size()
                 + fixture.scene.guides(Inside, Qt::Horizontal).size(),
             guides);
}

void tst_FoldGeometry::everyAidIsAnUndoableStep()
{
    A4Scene fixture;
    BrochureScene &scene = fixture.scene;
    QUndoStack &stack = *scene.undoStack();
    const QString start = aidsOf(scene);
    scene.setFoldGeometry(FoldGeometry(FoldGeometry::RollFold, Inset));
    QCOMPARE(stack.undoText(), QStringLiteral("Change fold"));
    scene.setSafeMargin(100);
    QCOMPARE(stack.undoText(), QStringLiteral("Change safe margin"));
    scene.addGuide(Qt::Horizontal, 500);
    QCOMPARE(stack.undoText(), QStringLiteral("Add guide"));
    scene.moveGuide(Qt::Horizontal, 0, 700);
    QCOMPARE(stack.undoText(), QStringLiteral("Move guide"));
    scene.removeGuide(Qt::Horizontal, 0);
    QCOMPARE(stack.undoText(), QStringLiteral("Delete guide"));
    const QString end = aidsOf(scene);
    QCOMPARE(stack.count(), 5);
    while (scene.undo()) { }
    QCOMPARE(aidsOf(scene), start);
    QVERIFY(!scene.m_Modified);
    while (scene.redo()) { }
    QCOMPARE(aidsOf(scene), end);
}

void tst_FoldGeometry::clipboardCarriesNoAids()
{
    A4Scene fixture;
    fixture.scene.addGuide(Qt::Vertical, 100);
    fixture.scene.setFoldGeometry(FoldGeometry(FoldGeometry::RollFold, Inset));
    QGraphicsItem *text = fixture.scene.addText(QStringLiteral("copied"));
    const QByteArray copied = fixture.scene.itemsToXmlUtf8({ text });
    QVERIFY(!copied.contains("GUIDE"));
    QVERIFY(!copied.contains("FOLD"));
}

QTEST_MAIN(tst_FoldGeometry)
#include "tst_foldgeometry.moc"
