// Every registered kind of item, through one table: it is told apart by type(), a call through a
// plain QGraphicsItem pointer cannot show an item the user hid, it survives the project text and
// the clipboard, its undo snapshot brings back its own fields, snapping and the preflight see its
// outline and its hidden flag, and plexafold-cli's summary names it. A kind added to the registry
// without a row here fails allKindsHaveARow.
#include "brochurescene.h"
#include "documentitem.h"
#include "itemclipboard.h"
#include "itemkind.h"
#include "itemsofeverykind.h"
#include "preflight.h"

#include <QGraphicsItem>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {

void givePaper(BrochureScene &p_Scene)
{
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(3508, 2480));
    p_Scene.selectPaperSize(p_Scene.getPaperCount() - 1);
}

QByteArray textOf(BrochureScene &p_Scene, DocumentItem *p_Item)
{
    return p_Scene.itemsToXmlUtf8({ p_Item->graphicsItem() });
}

} // namespace

class tst_ItemKinds : public QObject
{
    Q_OBJECT

private slots:
    void allKindsHaveARow();
    void eachKind_data();
    void eachKind();
};

void tst_ItemKinds::allKindsHaveARow()
{
    QSet<int> types;
    for (const ItemKind *kind : ItemKind::all()) {
        BrochureScene scene;
        DocumentItem *item = addItemOf(scene, kind->m_Element);
        QVERIFY2(item, qPrintable(kind->m_Element + QStringLiteral(" has no row in this test")));
        QCOMPARE(&item->itemKind(), kind);
        QCOMPARE(item->graphicsItem()->type(), kind->m_Type);
        QCOMPARE(ItemKind::ofElement(kind->m_Element), kind);
        types.insert(kind->m_Type);
    }
    QCOMPARE(types.size(), ItemKind::all().size());
}

void tst_ItemKinds::eachKind_data()
{
    QTest::addColumn<QString>("element");
    for (const ItemKind *kind : ItemKind::all())
        QTest::newRow(qPrintable(kind->m_Name)) << kind->m_Element;
}

void tst_ItemKinds::eachKind()
{
    QFETCH(QString, element);
    BrochureScene scene;
    givePaper(scene);
    DocumentItem *item = addItemOf(scene, element);
    QGraphicsItem *graphics = item->graphicsItem();

    // Hidden by the user, Qt's own show() through a base pointer leaves it hidden; shown again
    // by the user, the scene shows it on the face shown.
    scene.setItemVisible(graphics, false);
    QVERIFY(!graphics->isVisible());
    graphics->show();
    QVERIFY(!graphics->isVisible());
    graphics->setVisible(true);
    QVERIFY(!graphics->isVisible());
    QVERIFY(!DocumentItem::isShownByUser(graphics));

    // The preflight reports it as hidden, by the name the kind gives it.
    item->setItemName(QStringLiteral("Mine"));
    bool reported = false;
    for (const PreflightFinding &finding : runPreflight(scene))
        if (finding.m_Item == graphics && finding.m_Kind == QLatin1String("hidden"))
            reported = finding.m_Message.contains(QLatin1String("Mine"));
    QVERIFY(reported);
    scene.setItemVisible(graphics, true);
    QVERIFY(graphics->isVisible());

    // plexafold-cli's summary.
    const QJsonObject json = item->infoJson();
    QCOMPARE(json.value(QStringLiteral("name")).toString(), QStringLiteral("Mine"));
    QCOMPARE(json.value(QStringLiteral("x")).toDouble(), 300.0);
    QVERIFY(json.value(QStringLiteral("visible")).toBool());

    // Snapping and align move the outline, which starts at the position.
    QCOMPARE(BrochureScene::outlineOf(graphics).topLeft(), QPointF(300, 200));
    QCOMPARE(item->outline(), BrochureScene::outlineOf(graphics));

    // The undo snapshot holds the kind's own fields and gives them back; the position is the
    // history's for every kind (a crop in place moves the picture).
    const QByteArray before = textOf(scene, item);
    const std::shared_ptr<const ItemSnapshot> snapshot = item->snapshot();
    changeOwnFields(item);
    QVERIFY(textOf(scene, item) != before);
    item->restore(*snapshot);
    graphics->setPos(300, 200);
    QCOMPARE(textOf(scene, item), before);

    // Through the project text and the clipboard, in the element the kind registered.
    QVERIFY(before.contains('<' + element.toLatin1() + ' '));
    BrochureScene pasted;
    givePaper(pasted);
    QList<QGraphicsItem *> added;
    QString error;
    QVERIFY2(pasteItemsText(pasted, before, &added, &error), qPrintable(error));
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first()->type(), graphics->type());
    QCOMPARE(pasted.itemsToXmlUtf8(added), before);

    BrochureScene read;
    read.loadFromXML(scene.saveToXML());
    QCOMPARE(read.saveToXML(), scene.saveToXML());
    QCOMPARE(read.m_InsideItems.size(), 1);
    QCOMPARE(read.m_InsideItems.first()->type(), graphics->type());
}

QTEST_MAIN(tst_ItemKinds)
#include "tst_itemkinds.moc"
