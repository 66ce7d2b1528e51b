// The check before printing, on crafted brochures: each kind of finding, and a clean brochure with
// none.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "preflight.h"

#include <QFont>
#include <QTest>

namespace {

// A flat image; the tests vary only its pixel size, which against the placed size sets the
// resolution the findings report.
QImage solid(const QSize &p_Size)
{
    QImage image(p_Size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

// Adds text to whichever face the scene currently shows, at 60 pixels in p_Family; the font rows
// pass another family to raise their finding.
BrochureTextItem *addText(BrochureScene &p_Scene, const QString &p_Text, const QPointF &p_At,
                          const QString &p_Family = QStringLiteral("Carlito"))
{
    BrochureTextItem *text = p_Scene.addText(p_Text);
    QFont font(p_Family);
    font.setPixelSize(60);
    text->setFont(font);
    text->setPos(p_At);
    return text;
}

// Adds a picture of p_Pixels and scales it to p_Placed scene units. The scale lock is released
// before any scaling. When both sizes match, no scaling happens and the picture keeps one scene
// unit per pixel: on this sheet of 300 units per inch, that is 300 pixels per inch.
PixmapItem *addPicture(BrochureScene &p_Scene, const QSize &p_Pixels, const QSize &p_Placed,
                       const QPointF &p_At)
{
    PixmapItem *picture = p_Scene.addImage(QPixmap::fromImage(solid(p_Pixels)));
    picture->setScaleLocked(false);
    if (p_Placed != p_Pixels)
        picture->scaleToSize(p_Placed.width(), p_Placed.height());
    picture->setPos(p_At);
    return picture;
}

// A4, both faces landscape (folds at 1169 and 2338), each with a text well inside its first panel;
// the inside also holds a picture at 300 pixels per inch in its middle panel.
void makeClean(BrochureScene &p_Scene)
{
    // 2480 by 3508 units is A4 at 300 units per inch. After this the inside holds the text as item
    // 0 and the picture as item 1, so whatever a test adds there becomes item 2.
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    p_Scene.selectPaperSize(0);
    addText(p_Scene, QStringLiteral("Welcome"), QPointF(300, 800));
    // 400 pixels over 400 units is 300 pixels per inch, enough to raise no finding.
    addPicture(p_Scene, QSize(400, 300), QSize(400, 300), QPointF(1500, 1200));
    // The outside gets its own text so it is not an empty face; switching back leaves Inside
    // current for the tests' additions.
    p_Scene.switchSide(Outside);
    addText(p_Scene, QStringLiteral("Back"), QPointF(300, 800));
    p_Scene.switchSide(Inside);
}

} // namespace

class tst_Preflight : public QObject
{
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
    void findingNamesItsItem();
    void metricCompatibleFaces_data();
    void metricCompatibleFaces();
};

void tst_Preflight::findings_data()
{
    QTest::addColumn<QString>("change");
    // "severity kind face index" of each finding, in order.
    QTest::addColumn<QStringList>("expected");
    // In the expected strings face 0 is the inside and face 1 the outside, and -1 marks a finding
    // tied to no face or no item.
    QTest::newRow("clean") << "clean" << QStringList();
    // 100 pixels over 300 units is 100 per inch and a warning; 200 pixels over 300 units is 200
    // per inch and only information.
    QTest::newRow("picture at 100 ppi") << "low" << QStringList { "warning resolution 0 2" };
    QTest::newRow("picture at 200 ppi") << "medium" << QStringList { "information resolution 0 2" };
    QTest::newRow("text across a fold") << "fold" << QStringList { "warning fold 0 2" };
    QTest::newRow("text near a fold") << "near fold" << QStringList { "warning safe-margin 0 2" };
    QTest::newRow("text near the trim") << "near trim" << QStringList { "warning safe-margin 0 2" };
    QTest::newRow("picture short of the bleed") << "short" << QStringList { "warning cut 0 2" };
    QTest::newRow("picture filling the bleed") << "bleed" << QStringList();
    QTest::newRow("over the edge with no bleed")
        << "no bleed" << QStringList { "warning no-bleed 0 2" };
    // Hiding the outside's only text leaves that face with nothing visible, so two findings
    // follow: one for the hidden item, and one for the empty face, which names no item.
    QTest::newRow("hidden item") << "hidden"
                                 << QStringList { "information hidden 1 0",
                                                  "warning empty-face 1 -1" };
    // Only the outside turns portrait, so the faces disagree and the finding belongs to neither
    // face.
    QTest::newRow("orientations") << "orientations" << QStringList { "warning orientations -1 -1" };
    QTest::newRow("missing font") << "font" << QStringList { "warning font 0 2" };
    // fontconfig stands Carlito in for Calibri (the packages of the build install it).
    QTest::newRow("missing font with a stand-in of the same widths")
        << "calibri" << QStringList { "information font 0 2" };
    QTest::newRow("framed text within the sheet") << "framed" << QStringList();
    QTest::newRow("framed text grown past the bottom")
        << "framed overflow" << QStringList { "warning overflow 0 2" };
    QTest::newRow("framed text grown across a fold")
        << "framed fold" << QStringList { "warning fold 0 2" };
}

void tst_Preflight::findings()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    BrochureScene scene;
    makeClean(scene);
    // Each branch adds one item to the inside, where the folds fall at 1169 and 2338 and the
    // landscape face is 2480 high. The fold text starts at x 1000 and runs on past 1169. The
    // near-fold text starts 20 units after the first fold. The near-trim text sits at y 2380, 100
    // units above the bottom edge.
    if (change == QLatin1String("low"))
        addPicture(scene, QSize(100, 100), QSize(300, 300), QPointF(1400, 400));
    else if (change == QLatin1String("medium"))
        addPicture(scene, QSize(200, 200), QSize(300, 300), QPointF(1400, 400));
    else if (change == QLatin1String("fold"))
        addText(scene, QStringLiteral("Across the fold"), QPointF(1000, 300));
    else if (change == QLatin1String("near fold"))
        addText(scene, QStringLiteral("Near"), QPointF(1169 + 20, 300));
    else if (change == QLatin1String("near trim"))
        addText(scene, QStringLiteral("Edge"), QPointF(300, 2480 - 100));
    else if (change == QLatin1String("short"))
        addPicture(scene, QSize(300, 300), QSize(300, 300), QPointF(-10, 1500));
    else if (change == QLatin1String("bleed"))
        addPicture(scene, QSize(300, 300), QSize(300, 300), QPointF(-100, 1500));
    else if (change == QLatin1String("no bleed")) {
        // The 300-unit picture at x -10 overhangs the left trim by 10 units, under a millimetre.
        // At x -100 it overhangs by about 8.5 mm. With the bleed at zero, that same 100-unit
        // overhang becomes a no-bleed warning.
        scene.setBleedMm(0);
        addPicture(scene, QSize(300, 300), QSize(300, 300), QPointF(-100, 1500));
    } else if (change == QLatin1String("hidden")) {
        scene.switchSide(Outside);
        scene.outsideItem(0)->setSelected(true);
        // The outside's text is its item 0, so the cast holds only while makeClean adds text there
        // first.
        static_cast<BrochureTextItem *>(scene.outsideItem(0))->setItemVisible(false);
        scene.switchSide(Inside);
    } else if (change == QLatin1String("orientations")) {
        scene.switchSide(Outside);
        scene.setOrientation(Qt::Vertical);
        scene.switchSide(Inside);
    } else if (change.startsWith(QLatin1String("framed"))) {
        // Body text in a frame grows downward as it is typed.
        QPointF at(300, 1500);
        // At y 2300 the growing frame runs past the 2480-unit bottom of the landscape inside.
        if (change == QLatin1String("framed overflow"))
            at = QPointF(300, 2300);
        if (change == QLatin1String("framed fold")) {
            // Turning both faces portrait avoids the orientation finding, so the fold the frame at
            // y 900 grows into is the only finding left.
            for (SideType side : { Outside, Inside }) {
                scene.switchSide(side);
                scene.setOrientation(Qt::Vertical);
            }
            at = QPointF(300, 900);
        }
        // Written twice, the sentence wraps over several lines in a 700-unit frame, whose right
        // edge at 300 + 700 = 1000 stays short of the fold at 1169.
        const QString words
            = QStringLiteral("Words of body text that wrap in their frame line after "
                             "line, so that the frame grows downward. ");
        BrochureTextItem *text = addText(scene, words + words, at);
        text->setFrameWidth(700);
    } else if (change == QLatin1String("calibri")) {
        addText(scene, QStringLiteral("Fancy"), QPointF(300, 1200), QStringLiteral("Calibri"));
    } else if (change == QLatin1String("font")) {
        // No installed font has this family, so the text falls back to another face and the
        // finding is a warning.
        addText(scene, QStringLiteral("Fancy"), QPointF(300, 1200),
                QStringLiteral("No Such Family Plexafold"));
    }
    QStringList found;
    // The two-argument arg fills %1 and %2 at once, and each later arg fills the next marker,
    // giving strings such as "warning fold 0 2".
    for (const PreflightFinding &finding : runPreflight(scene))
        found << QStringLiteral("%1 %2 %3 %4")
                     .arg(finding.m_Severity == PreflightFinding::Warning
                              ? QStringLiteral("warning")
                              : QStringLiteral("information"),
                          finding.m_Kind)
                     .arg(finding.m_Side)
                     .arg(finding.m_Index);
    // Comparing whole lists checks order and count as well; on failure the message shows what was
    // found.
    QVERIFY2(found == expected, qPrintable(found.join(QLatin1String(" | "))));
}

void tst_Preflight::findingNamesItsItem()
{
    BrochureScene scene;
    makeClean(scene);
    // Two findings are expected: the picture first and the font second, each carrying a pointer to
    // its own item.
    PixmapItem *low = addPicture(scene, QSize(100, 100), QSize(300, 300), QPointF(1400, 400));
    low->setItemName(QStringLiteral("Logo"));
    BrochureTextItem *fancy = addText(scene, QStringLiteral("Fancy"), QPointF(300, 1200),
                                      QStringLiteral("No Such Family Plexafold"));
    const QVector<PreflightFinding> findings = runPreflight(scene);
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings.at(0).m_Item, low);
    // The item's name appears in quotes, along with the face and the 100 pixels per inch of 100
    // pixels over 300 units.
    QCOMPARE(findings.at(0).m_Message,
             QStringLiteral("Picture \"Logo\" on the inside has 100 pixels per inch at its placed "
                            "size"));
    QCOMPARE(findings.at(1).m_Item, fancy);
    // Only the quoted family and the ending are pinned; the text between them is not checked.
    QVERIFY2(findings.at(1).m_Message.contains(QLatin1String("\"No Such Family Plexafold\"")),
             qPrintable(findings.at(1).m_Message));
    QVERIFY2(findings.at(1).m_Message.endsWith(QLatin1String("is used instead")),
             qPrintable(findings.at(1).m_Message));
}

// Generates the test program's main; the slots defined after it are declared in the class, so
// their place in the file does not matter.
QTEST_MAIN(tst_Preflight)
void tst_Preflight::metricCompatibleFaces_data()
{
    // Each row gives a requested family, the family actually used, and whether the pair counts as
    // metric-compatible.
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("used");
    QTest::addColumn<bool>("compatible");
    QTest::newRow("Calibri, Carlito") << "Calibri"
                                      << "Carlito" << true;
    QTest::newRow("Cambria, Caladea") << "Cambria"
                                      << "Caladea" << true;
    QTest::newRow("Arial, Liberation Sans") << "Arial"
                                            << "Liberation Sans" << true;
    QTest::newRow("Arial, Nimbus Sans") << "Arial"
                                        << "Nimbus Sans" << true;
    QTest::newRow("Helvetica, Arimo") << "Helvetica"
                                      << "Arimo" << true;
    QTest::newRow("Times New Roman, Liberation Serif") << "Times New Roman"
                                                       << "Liberation Serif" << true;
    QTest::newRow("Times New Roman, Tinos") << "Times New Roman"
                                            << "Tinos" << true;
    QTest::newRow("Courier New, Liberation Mono") << "Courier New"
                                                  << "Liberation Mono" << true;
    QTest::newRow("Courier, Nimbus Mono PS") << "Courier"
                                             << "Nimbus Mono PS" << true;
    QTest::newRow("Arial Narrow, Liberation Sans Narrow") << "Arial Narrow"
                                                          << "Liberation Sans Narrow" << true;
    QTest::newRow("Georgia, Gelasio") << "Georgia"
                                      << "Gelasio" << true;
    QTest::newRow("Palatino Linotype, P052") << "Palatino Linotype"
                                             << "P052" << true;
    QTest::newRow("Bookman Old Style, URW Bookman") << "Bookman Old Style"
                                                    << "URW Bookman" << true;
    // Letter case and a bracketed foundry after the family name do not stop a match.
    QTest::newRow("letter case and foundry") << "calibri"
                                             << "Carlito [tyPoland]" << true;
    // Each false row pairs a known family with a face that is not its partner. These are another
    // family, a sans for a serif, a narrow cut for a wide one, another family's partner, and a
    // family with no partner at all.
    QTest::newRow("Calibri, DejaVu Sans") << "Calibri"
                                          << "DejaVu Sans" << false;
    QTest::newRow("Arial, DejaVu Sans") << "Arial"
                                        << "DejaVu Sans" << false;
    QTest::newRow("sans for serif") << "Times New Roman"
                                    << "Liberation Sans" << false;
    QTest::newRow("narrow for wide") << "Arial"
                                     << "Liberation Sans Narrow" << false;
    QTest::newRow("Calibri, Caladea") << "Calibri"
                                      << "Caladea" << false;
    QTest::newRow("unknown family") << "Comic Sans MS"
                                    << "DejaVu Sans" << false;
}

void tst_Preflight::metricCompatibleFaces()
{
    QFETCH(QString, requested);
    QFETCH(QString, used);
    QFETCH(bool, compatible);
    QCOMPARE(areMetricCompatible(requested, used), compatible);
}

#include "tst_preflight.moc"
