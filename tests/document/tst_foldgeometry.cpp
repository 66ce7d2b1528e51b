/*
 * Checks FoldGeometry's folds, panels, panel roles and suggested insets for the equal-thirds,
 * roll, Z and gate folds. It also checks how BrochureScene keeps the fold, the safe margin and the
 * guides: written to and read back from its XML, rejected when invalid, pushed as undoable steps,
 * left out of the clipboard and applied by refold. The geometry cases give FoldGeometry a sheet
 * rectangle, an orientation and a face, and compare positions in scene units, converting to
 * millimetres at 300 units per inch where print figures are given. The scene cases start from
 * A4Scene and compare whole layout-aid states through aidsOf.
 */
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "foldgeometry.h"

#include <QTest>
#include <QUndoStack>

namespace {

// The default roll inset, used wherever a case needs a roll or gate fold but no particular inset;
// the row names below call it 2 mm.
const qreal Inset = FoldGeometry::DefaultRollInset;

// A scene on A4 with the inside face landscape, as a new document starts.
struct A4Scene
{
    // Adds one A4 paper, selects it and resets the history, so loading starts from one known paper
    // and undo counts start from zero.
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
    // Fields come in a fixed order: fold kind, inset, safe margin and whether one is set, then the
    // guides of the inside face and the outside face, vertical before horizontal. Numbers keep six
    // significant digits, so 35.43307 compares as 35.4331.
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
    void foldsMeetThePrintersFigures_data();
    void foldsMeetThePrintersFigures();
    void facesPairBackToBack_data();
    void facesPairBackToBack();
    void insetsOfferedForThePaper_data();
    void insetsOfferedForThePaper();
    void everyFoldSurvivesTheFile_data();
    void everyFoldSurvivesTheFile();
    void equalThirdsSavesAsBefore();
    void refoldMovesItemsWithTheirPanelsInOneStep();
};

void tst_FoldGeometry::equalThirdsFoldWhereTheyAlwaysDid()
{
    // A default FoldGeometry is equal thirds. 3508 over three is 1169.33, and the folds land on
    // the whole units 1169 and 2338 in either orientation and on both faces.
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
    // The roll fold mirrors: a fold at distance d from the far edge of one face lies at d from the
    // near edge of the other. With the roll A4 figures, 297 − 197 gives the inside's 100 mm.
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
    // The narrow panel is the first one outside and the last one inside. Each is narrower than its
    // middle panel by the inset, within 1.5 units for truncation, and the two narrow panels have
    // equal length.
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
    const char *const names[] = { "thirds", "roll", "Z", "gate" };
    // Adds one row per kind, orientation and face; the names array is indexed by the kind's value.
    for (int kind = 0; kind < FoldGeometry::KindCount; ++kind)
        for (Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical })
            for (SideType side : { Inside, Outside })
                QTest::addRow("%s, %s, %s", names[kind],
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
    // With the default inset, every panel also has a positive width and height.
    for (const QRectF &panel : panels)
        QVERIFY(panel.width() > 0 && panel.height() > 0);
}

void tst_FoldGeometry::anInsetBeyondTheSheetLeavesNoNegativePanel()
{
    // An inset of 5000 units is wider than the 878-unit sheet; panels may shrink to zero width but
    // never below it.
    const FoldGeometry roll(FoldGeometry::RollFold, 5000);
    for (SideType side : { Inside, Outside })
        for (const QRectF &panel : roll.panels(QRectF(0, 0, 878, 614), Qt::Horizontal, side))
            QVERIFY(panel.width() >= 0);
}

void tst_FoldGeometry::aidsSurviveTheFile()
{
    A4Scene written;
    // 3 mm at 300 units per inch is 35.43307 units, which the file writes as 35.4331, with FOLD,
    // FOLD_INSET and SAFE_MARGIN on BROCHURE in that order.
    written.scene.setFoldGeometry(FoldGeometry(FoldGeometry::RollFold, 3 / 25.4 * 300));
    written.scene.setSafeMargin(59.05);
    written.scene.addGuide(Qt::Vertical, 1200.5);
    written.scene.addGuide(Qt::Horizontal, 300);
    // After switchSide(Outside), addGuide adds to the outside face, which the read-back check on
    // the outside vertical guides relies on.
    written.scene.switchSide(Outside);
    written.scene.addGuide(Qt::Vertical, 2000);
    const QString text = written.scene.saveToXML();
    QVERIFY2(text.contains(QStringLiteral("<BROCHURE FOLD=\"roll\" FOLD_INSET=\"35.4331\" "
                                          "SAFE_MARGIN=\"59.05\">")),
             qPrintable(text));

    A4Scene read;
    // Reading into a second fixture must give the same aids, leave the document unmodified, and
    // save to identical text.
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
    // Each row gives the BROCHURE attributes, an optional GUIDE inside INSIDE, and the expected
    // fold kind, inset, margin flag and guide count. A roll with a NaN, huge or negative inset
    // keeps the roll and takes the default inset; an unknown or capitalised fold name reads as
    // equal thirds with no inset.
    QTest::newRow("inset not a number") << "FOLD=\"roll\" FOLD_INSET=\"nan\""
                                        << "" << roll << Inset << false << 0;
    QTest::newRow("inset beyond any fold") << "FOLD=\"roll\" FOLD_INSET=\"1e9\""
                                           << "" << roll << Inset << false << 0;
    QTest::newRow("inset negative") << "FOLD=\"roll\" FOLD_INSET=\"-2\""
                                    << "" << roll << Inset << false << 0;
    QTest::newRow("fold of another kind") << "FOLD=\"zigzag\" FOLD_INSET=\"30\""
                                          << "" << thirds << 0.0 << false << 0;
    // A gate with an unreadable inset takes the default gate inset, while a Z fold ignores any
    // given inset and keeps 0.
    QTest::newRow("gate, inset not a number")
        << "FOLD=\"gate\" FOLD_INSET=\"x\""
        << "" << int(FoldGeometry::GateFold) << FoldGeometry::DefaultGateInset << false << 0;
    QTest::newRow("Z fold has no inset") << "FOLD=\"z\" FOLD_INSET=\"30\""
                                         << "" << int(FoldGeometry::ZFold) << 0.0 << false << 0;
    QTest::newRow("fold named in capitals") << "FOLD=\"GATE\""
                                            << "" << thirds << 0.0 << false << 0;
    // A negative margin or 1e39 leaves no margin set, but 0 counts as set.
    QTest::newRow("margin negative") << "SAFE_MARGIN=\"-1\""
                                     << "" << thirds << 0.0 << false << 0;
    QTest::newRow("margin huge") << "SAFE_MARGIN=\"1e39\""
                                 << "" << thirds << 0.0 << false << 0;
    QTest::newRow("margin fine") << "SAFE_MARGIN=\"0\""
                                 << "" << thirds << 0.0 << true << 0;
    // Guide places that are infinite, not numbers, missing or beyond int (3e9 exceeds 2147483647)
    // are dropped, while a guide at −40, off the sheet, is kept.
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
    // %1 fills in the BROCHURE attributes and %2 the contents of INSIDE; the paper and both faces
    // are the same in every row.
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
    // Each of the five changes pushes exactly one command with the name checked here, so the stack
    // ends up holding five.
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
    // Undoing until undo fails must restore the starting aids and clear the modified flag; redoing
    // until redo fails must reach the final aids again.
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
    // Only the given items are serialised, so neither the vertical guide nor the roll fold appears
    // in the copied bytes.
    const QByteArray copied = fixture.scene.itemsToXmlUtf8({ text });
    QVERIFY(!copied.contains("GUIDE"));
    QVERIFY(!copied.contains("FOLD"));
}

namespace {
// Scene units per millimetre at 300 units per inch, about 11.811.
const qreal s_Mm = 300 / 25.4;
const qreal s_Inch = 300;
const QSizeF s_A4(2480, 3508);
const QSizeF s_Letter(2550, 3300);
} // namespace

// Print shops fold A4 as a roll fold 100/100/97 mm and Letter 3.6875/3.6875/3.625 in; a Z fold
// in three equal panels; a gate fold's flaps each 1/16 in narrower than half the centre. The
// folds of each face, from its left (top) edge, in millimetres of the paper (A4's long side is
// 3508 units, 297.01 mm).
void tst_FoldGeometry::foldsMeetThePrintersFigures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QVector<double>>("outside"); // mm
    QTest::addColumn<QVector<double>>("inside");
    const double a4 = 297;
    const double letter = 11 * 25.4;
    const double sixteenth = 25.4 / 16;
    // Centre = half the sheet and the inset; each flap the rest, halved.
    const double a4Flap = (a4 - (a4 / 2 + sixteenth)) / 2;
    const double letterFlap = (letter - (letter / 2 + sixteenth)) / 2;
    const struct
    {
        const char *m_Name;
        int m_Kind;
        QSizeF m_Paper;
        QVector<double> m_Outside;
        QVector<double> m_Inside;
    } rows[] = {
        // Equal thirds fall on the whole units the editor has always drawn, on both faces.
        { "thirds A4",
          FoldGeometry::EqualThirds,
          s_A4,
          { 1169 / s_Mm, 2338 / s_Mm },
          { 1169 / s_Mm, 2338 / s_Mm } },
        { "thirds Letter",
          FoldGeometry::EqualThirds,
          s_Letter,
          { letter / 3, letter / 3 * 2 },
          { letter / 3, letter / 3 * 2 } },
        // The narrow panel folds in: the outside's first, the inside's last.
        { "roll A4", FoldGeometry::RollFold, s_A4, { 97, 197 }, { 100, 200 } },
        { "roll Letter",
          FoldGeometry::RollFold,
          s_Letter,
          { 3.625 * 25.4, (3.625 + 3.6875) * 25.4 },
          { 3.6875 * 25.4, 7.375 * 25.4 } },
        { "Z A4", FoldGeometry::ZFold, s_A4, { 99, 198 }, { 99, 198 } },
        { "Z Letter",
          FoldGeometry::ZFold,
          s_Letter,
          { letter / 3, letter / 3 * 2 },
          { letter / 3, letter / 3 * 2 } },
        { "gate A4",
          FoldGeometry::GateFold,
          s_A4,
          { a4Flap, a4 - a4Flap },
          { a4Flap, a4 - a4Flap } },
        { "gate Letter",
          FoldGeometry::GateFold,
          s_Letter,
          { letterFlap, letter - letterFlap },
          { letterFlap, letter - letterFlap } },
    };
    // Each printer's row is checked in both landscape and portrait. For the Letter roll, 3.625 +
    // 3.6875 + 3.6875 = 11 in, with the narrow panel 1/16 in less than the others.
    for (const auto &row : rows)
        for (Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical })
            QTest::addRow("%s %s", row.m_Name,
                          orientation == Qt::Vertical ? "portrait" : "landscape")
                << row.m_Kind << row.m_Paper << orientation << row.m_Outside << row.m_Inside;
}

void tst_FoldGeometry::foldsMeetThePrintersFigures()
{
    QFETCH(int, kind);
    QFETCH(QSizeF, paper);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QVector<double>, outside);
    QFETCH(QVector<double>, inside);
    const auto folding = FoldGeometry::Kind(kind);
    // The inset comes from suggestedInset for text-weight paper, so these figures also check the
    // suggested values, such as 3 mm for an A4 roll, the gap between 100 and 97.
    const FoldGeometry folds(
        folding, FoldGeometry::suggestedInset(folding, paper, FoldGeometry::TextWeight));
    const bool portrait = orientation == Qt::Vertical;
    // Anywhere on the scene: the folds are measured from the sheet's own edge.
    const QRectF sheet(QPointF(-40, 25), portrait ? paper : paper.transposed());
    const qreal start = portrait ? sheet.top() : sheet.left();
    const qreal length = portrait ? sheet.height() : sheet.width();
    for (SideType side : { Outside, Inside }) {
        const QVector<double> &expected = side == Outside ? outside : inside;
        const auto at = folds.folds(sheet, orientation, side);
        const auto lines = folds.foldLines(sheet, orientation, side);
        for (int i = 0; i < 2; ++i) {
            // The fold position minus the sheet start, divided by 11.811 units per mm, must lie
            // within 0.01 mm of the expected figure.
            const double mm = (at[i] - start) / s_Mm;
            QVERIFY2(qAbs(mm - expected[i]) < 0.01,
                     qPrintable(QStringLiteral("%1 fold %2 at %3 mm, not %4 mm")
                                    .arg(side == Outside ? "outside" : "inside")
                                    .arg(i + 1)
                                    .arg(mm, 0, 'f', 4)
                                    .arg(expected[i], 0, 'f', 4)));
            // The line runs across the sheet at the fold.
            const QLineF line = lines[i];
            QCOMPARE(portrait ? line.y1() : line.x1(), at[i]);
            QCOMPARE(portrait ? line.y2() : line.x2(), at[i]);
        }
        // The panels end where the folds are, the last at the sheet's edge.
        const auto panels = folds.panels(sheet, orientation, side);
        // The third panel's far edge is the sheet's own, start plus length.
        QCOMPARE(portrait ? panels[2].bottom() : panels[2].right(), start + length);
    }
    // Turned over along its long side, each fold of one face lies on a fold of the other: exactly
    // for the folds that measure, within the unit equal thirds are truncated to.
    const auto out = folds.folds(sheet, orientation, Outside);
    const auto in = folds.folds(sheet, orientation, Inside);
    // A fold at p maps to start + length − (p − start), which is 2·start + length − p. Truncated
    // thirds can miss by one unit: with start 0 and length 3508, the outside 1169 maps to 2339
    // against the inside's 2338.
    const qreal slack = folding == FoldGeometry::EqualThirds ? 1 : 1e-6;
    QVERIFY(qAbs((2 * start + length - out[0]) - in[1]) <= slack);
    QVERIFY(qAbs((2 * start + length - out[1]) - in[0]) <= slack);
}

void tst_FoldGeometry::facesPairBackToBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<int>>("outside");
    QTest::addColumn<QVector<int>>("inside");
    using F = FoldGeometry;
    // Outside roles from left to right, then inside roles; thirds and roll share both lists.
    const QVector<int> classic { F::Flap, F::Back, F::Cover };
    const QVector<int> classicInside { F::InsideOfCover, F::InsideMiddle, F::InsideOfFlap };
    QTest::newRow("thirds") << int(F::EqualThirds) << classic << classicInside;
    QTest::newRow("roll") << int(F::RollFold) << classic << classicInside;
    // The Z fold's back is on the inside face, behind the outside's first panel.
    QTest::newRow("Z") << int(F::ZFold)
                       << QVector<int> { F::ReverseFirst, F::ReverseSecond, F::Cover }
                       << QVector<int> { F::InsideOfCover, F::InsideMiddle, F::Back };
    QTest::newRow("gate") << int(F::GateFold)
                          << QVector<int> { F::CoverRightHalf, F::Back, F::CoverLeftHalf }
                          << QVector<int> { F::InsideOfLeftGate, F::CentreSpread,
                                            F::InsideOfRightGate };
}

void tst_FoldGeometry::facesPairBackToBack()
{
    QFETCH(int, kind);
    QFETCH(QVector<int>, outside);
    QFETCH(QVector<int>, inside);
    const FoldGeometry folds(FoldGeometry::Kind(kind), 30);
    const auto out = folds.roles(Outside);
    const auto in = folds.roles(Inside);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(int(out[i]), outside[i]);
        QCOMPARE(int(in[i]), inside[i]);
        QVERIFY(!FoldGeometry::roleName(out[i]).isEmpty());
    }
    // Every brochure has one cover and one back; the narrow panel of a roll fold is its flap,
    // seen on both faces at the ends that back each other.
    int covers = 0;
    int backs = 0;
    // Across both faces there is exactly one back, and one cover except for the gate fold, whose
    // cover is split into two halves.
    for (auto role : { out[0], out[1], out[2], in[0], in[1], in[2] }) {
        covers += role == FoldGeometry::Cover;
        backs += role == FoldGeometry::Back;
    }
    QCOMPARE(covers, kind == FoldGeometry::GateFold ? 0 : 1);
    QCOMPARE(backs, 1);
    const QRectF sheet(0, 0, 3508, 2480);
    const auto outPanels = folds.panels(sheet, Qt::Horizontal, Outside);
    const auto inPanels = folds.panels(sheet, Qt::Horizontal, Inside);
    // Outside panel i backs inside panel 2 − i, so their widths agree within one unit.
    for (int i = 0; i < 3; ++i)
        QVERIFY(qAbs(outPanels[i].width() - inPanels[2 - i].width()) <= 1);
}

void tst_FoldGeometry::insetsOfferedForThePaper_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<int>("stock");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<qreal>("inset");
    using F = FoldGeometry;
    // Expected insets are in scene units. An A4 roll on text-weight paper gets 3 mm in either
    // orientation, while Letter and every gate get 1/16 in (18.75 units), and cover weight gets
    // 1/8 in.
    QTest::newRow("roll A4 text") << int(F::RollFold) << s_A4 << int(F::TextWeight) << 0.0
                                  << 3 * s_Mm;
    QTest::newRow("roll A4 landscape size")
        << int(F::RollFold) << s_A4.transposed() << int(F::TextWeight) << 0.0 << 3 * s_Mm;
    QTest::newRow("roll Letter text")
        << int(F::RollFold) << s_Letter << int(F::TextWeight) << 0.0 << s_Inch / 16;
    QTest::newRow("roll A4 cover")
        << int(F::RollFold) << s_A4 << int(F::CoverWeight) << 0.0 << s_Inch / 8;
    QTest::newRow("gate A4 text") << int(F::GateFold) << s_A4 << int(F::TextWeight) << 0.0
                                  << s_Inch / 16;
    QTest::newRow("gate Letter cover")
        << int(F::GateFold) << s_Letter << int(F::CoverWeight) << 0.0 << s_Inch / 8;
    // With Thickness, the inset steps with the given thickness: 0.1 mm gives 1/16 in, 0.25 mm 1/8
    // in and 0.4 mm 3/16 in, while NaN falls back to 1/16 in. A Z fold gets no inset.
    QTest::newRow("0.1 mm thick") << int(F::RollFold) << s_Letter << int(F::Thickness) << 0.1
                                  << s_Inch / 16;
    QTest::newRow("0.25 mm thick")
        << int(F::GateFold) << s_A4 << int(F::Thickness) << 0.25 << s_Inch / 8;
    QTest::newRow("0.4 mm card") << int(F::RollFold) << s_A4 << int(F::Thickness) << 0.4
                                 << 3 * s_Inch / 16;
    QTest::newRow("thickness not a number")
        << int(F::RollFold) << s_A4 << int(F::Thickness) << qQNaN() << s_Inch / 16;
    QTest::newRow("Z needs none") << int(F::ZFold) << s_A4 << int(F::CoverWeight) << 0.0 << 0.0;
}

void tst_FoldGeometry::insetsOfferedForThePaper()
{
    QFETCH(int, kind);
    QFETCH(QSizeF, paper);
    QFETCH(int, stock);
    QFETCH(double, thickness);
    QFETCH(qreal, inset);
    const qreal offered = FoldGeometry::suggestedInset(FoldGeometry::Kind(kind), paper,
                                                       FoldGeometry::Stock(stock), thickness);
    // Compared within 1e-6 units; the failure message shows the offered value.
    QVERIFY2(qAbs(offered - inset) < 1e-6, qPrintable(QString::number(offered)));
}

void tst_FoldGeometry::everyFoldSurvivesTheFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("attributes");
    // The root element each fold writes: roll and gate carry FOLD_INSET, while the Z fold writes
    // only FOLD.
    QTest::newRow("roll") << int(FoldGeometry::RollFold)
                          << "<BROCHURE FOLD=\"roll\" FOLD_INSET=\"35.4331\">";
    QTest::newRow("Z") << int(FoldGeometry::ZFold) << "<BROCHURE FOLD=\"z\">";
    QTest::newRow("gate") << int(FoldGeometry::GateFold)
                          << "<BROCHURE FOLD=\"gate\" FOLD_INSET=\"35.4331\">";
}

void tst_FoldGeometry::everyFoldSurvivesTheFile()
{
    QFETCH(int, kind);
    QFETCH(QString, attributes);
    A4Scene written;
    written.scene.setFoldGeometry(FoldGeometry(FoldGeometry::Kind(kind), 3 / 25.4 * 300));
    const QString text = written.scene.saveToXML();
    QVERIFY2(text.contains(attributes), qPrintable(text));
    A4Scene read;
    read.scene.loadFromXML(text);
    QCOMPARE(int(read.scene.foldGeometry().kind()), kind);
    // Reading the text back must give the same kind and save to the same text.
    QCOMPARE(read.scene.saveToXML(), text);
}

// The text a document folded in equal thirds has always been saved as, letter for letter.
void tst_FoldGeometry::equalThirdsSavesAsBefore()
{
    A4Scene fixture;
    BrochureScene &scene = fixture.scene;
    scene.addText(QStringLiteral("Summer"))->setPos(400, 300);
    // Folded another way and back: the item returns to where it was.
    scene.refold(FoldGeometry(FoldGeometry::GateFold, 30));
    scene.refold(FoldGeometry());
    const QString text = scene.saveToXML();
    QVERIFY(!text.contains(QStringLiteral("FOLD")));
    // The expected text pins the declaration, the four-space indentation, the attribute order and
    // the absence of any fold attribute.
    QVERIFY2(text.startsWith(QStringLiteral(
                 "<?xml version=\"1.0\"?>\n<BROCHURE>\n    <PAPER NAME=\"A4\" WIDTH=\"2480\" "
                 "HEIGHT=\"3508\"/>\n    <INSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\">\n"
                 "        <TEXT VALUE=\"Summer\" X_POS=\"400\" Y_POS=\"300\" ")),
             qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral(
        "    </INSIDE>\n    <OUTSIDE ORIENTATION=\"1\" COLOR=\"#ffffff\"/>\n</BROCHURE>\n")));
}

void tst_FoldGeometry::refoldMovesItemsWithTheirPanelsInOneStep()
{
    A4Scene fixture;
    BrochureScene &scene = fixture.scene;
    BrochureTextItem *first = scene.addText(QStringLiteral("First"));
    first->setPos(100, 300);
    BrochureTextItem *last = scene.addText(QStringLiteral("Last"));
    last->setPos(3000, 900);
    // The history is reset after the items are placed, so refold is the only undo step.
    scene.resetHistory();
    const QString before = scene.saveToXML();
    const QRectF sheet = scene.sceneRect();
    // Returns the panel holding the item's outline centre and the centre's fraction across that
    // panel's width, for the given fold on the inside landscape face.
    const auto shareOf = [&](BrochureTextItem *p_Item, const FoldGeometry &p_Folds) {
        const QPointF centre = BrochureScene::outlineOf(p_Item).center();
        const int panel = p_Folds.panelAt(sheet, Qt::Horizontal, Inside, centre);
        const QRectF rect = p_Folds.panels(sheet, Qt::Horizontal, Inside)[panel];
        return qMakePair(panel, (centre.x() - rect.left()) / rect.width());
    };
    const auto firstBefore = shareOf(first, FoldGeometry());
    const auto lastBefore = shareOf(last, FoldGeometry());
    const FoldGeometry gate(FoldGeometry::GateFold, 30);
    // refold must be a single "Change fold" step that keeps each item in the same panel at the
    // same fraction, within 1e-9.
    scene.refold(gate);
    QCOMPARE(scene.undoStack()->count(), 1);
    QCOMPARE(scene.undoStack()->undoText(), QStringLiteral("Change fold"));
    const auto firstAfter = shareOf(first, gate);
    const auto lastAfter = shareOf(last, gate);
    QCOMPARE(firstAfter.first, firstBefore.first);
    QCOMPARE(lastAfter.first, lastBefore.first);
    QVERIFY(qAbs(firstAfter.second - firstBefore.second) < 1e-9);
    QVERIFY(qAbs(lastAfter.second - lastBefore.second) < 1e-9);
    QVERIFY(last->x() > 3000); // the gate on the right is narrower than a third
    // One undo restores both the saved text, item positions included, and the default fold.
    QVERIFY(scene.undo());
    QCOMPARE(scene.saveToXML(), before);
    QCOMPARE(scene.foldGeometry(), FoldGeometry());
}

QTEST_MAIN(tst_FoldGeometry)
#include "tst_foldgeometry.moc"
