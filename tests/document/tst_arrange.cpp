// Aligning and distributing the selection: exact positions for a table of selections, each
// command one step that undo takes back whole.
#include "brochurescene.h"
#include "pixmapitem.h"

#include <QPixmap>
#include <QTest>
#include <QUndoStack>

namespace {

// An A4 sheet, landscape (3508 x 2480, folds at x = 1169 and 2338), with three pictures whose
// outlines are A: 101 x 51 at (100, 100), B: 201 x 101 at (400, 300), C: 51 x 51 at (1000, 700).
struct Sheet
{
    Sheet()
    {
        scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
        scene.selectPaperSize(0);
        const struct
        {
            QSize m_Size;
            QPointF m_Pos;
        } pictures[] = { { { 100, 50 }, { 100, 100 } },
                         { { 200, 100 }, { 400, 300 } },
                         { { 50, 50 }, { 1000, 700 } } };
        for (const auto &picture : pictures) {
            QPixmap pixmap(picture.m_Size);
            pixmap.fill(Qt::darkCyan);
            PixmapItem *item = scene.addImage(pixmap);
            item->setPos(picture.m_Pos);
            items.append(item);
        }
        scene.resetHistory();
        scene.setModyfied(false);
    }
    QList<QPointF> positions() const
    {
        QList<QPointF> at;
        for (const PixmapItem *item : items)
            at.append(item->pos());
        return at;
    }

    BrochureScene scene;
    QList<PixmapItem *> items;
};

enum Command { Left, Center, Right, Top, Middle, Bottom, Across, Down };

} // namespace

class tst_Arrange : public QObject
{
    Q_OBJECT
private slots:
    void commandsPlaceTheSelection_data();
    void commandsPlaceTheSelection();
};

void tst_Arrange::commandsPlaceTheSelection_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<QPointF>>("expected");
    const QPointF a(100, 100);
    const QPointF b(400, 300);
    const QPointF c(1000, 700);
    QTest::newRow("left edges of two")
        << "AB" << int(Left) << QList<QPointF> { a, { 100, 300 }, c };
    // The bounds run from 100 to 601: their centre is 350.5.
    QTest::newRow("centres of two")
        << "AB" << int(Center) << QList<QPointF> { { 300, 100 }, { 250, 300 }, c };
    QTest::newRow("right edges of three")
        << "ABC" << int(Right) << QList<QPointF> { { 950, 100 }, { 850, 300 }, c };
    QTest::newRow("top edges of two") << "BC" << int(Top) << QList<QPointF> { a, b, { 1000, 300 } };
    // From 100 to 401: the middle is 250.5.
    QTest::newRow("middles of two")
        << "AB" << int(Middle) << QList<QPointF> { { 100, 225 }, { 400, 200 }, c };
    QTest::newRow("bottom edges of two, selected last first")
        << "CA" << int(Bottom) << QList<QPointF> { { 100, 700 }, b, c };
    // One item aligns to its panel, the first: from 0 to 1169, centred on 584.5, down to 2480.
    QTest::newRow("one to its panel's left")
        << "B" << int(Left) << QList<QPointF> { a, { 0, 300 }, c };
    QTest::newRow("one to its panel's centre")
        << "C" << int(Center) << QList<QPointF> { a, b, { 559, 700 } };
    QTest::newRow("one to its panel's right")
        << "B" << int(Right) << QList<QPointF> { a, { 968, 300 }, c };
    QTest::newRow("one to its panel's bottom")
        << "A" << int(Bottom) << QList<QPointF> { { 100, 2429 }, b, c };
    QTest::newRow("one to its panel's middle")
        << "A" << int(Middle) << QList<QPointF> { { 100, 1214.5 }, b, c };
    // From A's left (100) to C's right (1051), less their widths (353): gaps of 299.
    QTest::newRow("three across") << "CAB" << int(Across) << QList<QPointF> { a, { 500, 300 }, c };
    // From 100 to 751, less 203: gaps of 224.
    QTest::newRow("three down") << "ABC" << int(Down) << QList<QPointF> { a, { 400, 375 }, c };
    QTest::newRow("two have nothing to share out")
        << "AC" << int(Across) << QList<QPointF> { a, b, c };
    QTest::newRow("one to its panel's top")
        << "A" << int(Top) << QList<QPointF> { { 100, 0 }, b, c };
}

void tst_Arrange::commandsPlaceTheSelection()
{
    QFETCH(QString, selection);
    QFETCH(int, command);
    QFETCH(QList<QPointF>, expected);
    Sheet sheet;
    for (const QChar letter : selection)
        sheet.items.at(letter.unicode() - 'A')->setSelected(true);
    const QList<QPointF> before = sheet.positions();

    const bool moved = command == Across || command == Down
        ? sheet.scene.distributeSelected(command == Across ? Qt::Horizontal : Qt::Vertical)
        : sheet.scene.alignSelected(static_cast<BrochureScene::Alignment>(command));

    QCOMPARE(sheet.positions(), expected);
    QCOMPARE(moved, expected != before);
    QCOMPARE(sheet.scene.undoStack()->count(), moved ? 1 : 0);
    QCOMPARE(sheet.scene.m_Modified, moved);
    if (moved) {
        sheet.scene.undo();
        QCOMPARE(sheet.positions(), before);
        sheet.scene.redo();
        QCOMPARE(sheet.positions(), expected);
    }
}

QTEST_MAIN(tst_Arrange)
#include "tst_arrange.moc"
