// Public names that look misspelt and are kept on purpose: saved layouts, connections by name and
// other programs' code use them letter for letter (CONTRIBUTING.md lists them). A row fails when
// someone "corrects" one.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "graphics_view_zoom.h"
#include "mainwindow.h"
#include "pixmapitem.h"
#include "qhoverbutton.h"
#include "qmenupushbutton.h"
#include "qribbontabs.h"
#include "shapeitem.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QTest>

// Registered so that a metaobject pointer and a method kind can be data columns and can be read
// back with QFETCH.
Q_DECLARE_METATYPE(const QMetaObject *)
Q_DECLARE_METATYPE(QMetaMethod::MethodType)

class tst_KeptNames : public QObject
{
    Q_OBJECT
private slots:
    void nameStillExists_data();
    void nameStillExists();
};

void tst_KeptNames::nameStillExists_data()
{
    QTest::addColumn<const QMetaObject *>("type");
    QTest::addColumn<QString>("className");
    // Empty when the row is about the class's own name.
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QMetaMethod::MethodType>("kind");

    // Each row names the type by its static metaobject, the class name it must report, a method
    // signature, and whether that method is a signal or a slot.
    const auto row = [](const char *p_Tag, const QMetaObject *p_Type, const char *p_Class,
                        const char *p_Signature, QMetaMethod::MethodType p_Kind) {
        QTest::newRow(p_Tag) << p_Type << QString::fromLatin1(p_Class) << QByteArray(p_Signature)
                             << p_Kind;
    };
    const auto Signal = QMetaMethod::Signal;
    const auto Slot = QMetaMethod::Slot;

    // Each overload gets its own row, because a signature is found only with its exact parameter
    // list, so setModyfied(bool) and setModyfied() are checked apart.
    row("scene slot setModyfied(bool)", &BrochureScene::staticMetaObject, "BrochureScene",
        "setModyfied(bool)", Slot);
    row("scene slot setModyfied()", &BrochureScene::staticMetaObject, "BrochureScene",
        "setModyfied()", Slot);
    row("scene slot leveLastSelected", &BrochureScene::staticMetaObject, "BrochureScene",
        "leveLastSelected()", Slot);
    row("scene slot itemWasSeleced", &BrochureScene::staticMetaObject, "BrochureScene",
        "itemWasSeleced(QGraphicsItem*)", Slot);
    row("scene slot itemWasDeseleced", &BrochureScene::staticMetaObject, "BrochureScene",
        "itemWasDeseleced(QGraphicsItem*)", Slot);
    row("scene signal itemSeleced", &BrochureScene::staticMetaObject, "BrochureScene",
        "itemSeleced(QGraphicsItem*)", Signal);
    row("scene signal itemDeseleced", &BrochureScene::staticMetaObject, "BrochureScene",
        "itemDeseleced(QGraphicsItem*)", Signal);
    row("text item signal itemSeleced", &BrochureTextItem::staticMetaObject, "BrochureTextItem",
        "itemSeleced(QGraphicsItem*)", Signal);
    row("text item signal itemDeseleced", &BrochureTextItem::staticMetaObject, "BrochureTextItem",
        "itemDeseleced(QGraphicsItem*)", Signal);
    row("image item signal itemSeleced", &PixmapItem::staticMetaObject, "PixmapItem",
        "itemSeleced(QGraphicsItem*)", Signal);
    row("image item signal itemDeseleced", &PixmapItem::staticMetaObject, "PixmapItem",
        "itemDeseleced(QGraphicsItem*)", Signal);
    row("shape signal itemSeleced", &ShapeItem::staticMetaObject, "ShapeItem",
        "itemSeleced(QGraphicsItem*)", Signal);
    row("shape signal itemDeseleced", &ShapeItem::staticMetaObject, "ShapeItem",
        "itemDeseleced(QGraphicsItem*)", Signal);
    row("window slot itemSeleced", &MainWindow::staticMetaObject, "MainWindow",
        "itemSeleced(QGraphicsItem*)", Slot);
    row("window slot itemSeleced from the list", &MainWindow::staticMetaObject, "MainWindow",
        "itemSeleced(QGraphicsItem*,bool)", Slot);
    row("window slot itemDeseleced", &MainWindow::staticMetaObject, "MainWindow",
        "itemDeseleced(QGraphicsItem*)", Slot);
    row("window slot slectColor", &MainWindow::staticMetaObject, "MainWindow", "slectColor(int)",
        Slot);
    // Class rows leave the signature empty. Their kind only fills the column and is never read.
    row("class Graphics_view_zoom", &Graphics_view_zoom::staticMetaObject, "Graphics_view_zoom", "",
        Slot);
    row("class QRibbonTabs", &QRibbonTabs::staticMetaObject, "QRibbonTabs", "", Slot);
    row("class QMenuPushButton", &QMenuPushButton::staticMetaObject, "QMenuPushButton", "", Slot);
    row("class QHoverButton", &QHoverButton::staticMetaObject, "QHoverButton", "", Slot);
}

void tst_KeptNames::nameStillExists()
{
    QFETCH(const QMetaObject *, type);
    QFETCH(QString, className);
    QFETCH(QByteArray, signature);
    QFETCH(QMetaMethod::MethodType, kind);

    // Every row checks the class name first, so a renamed class fails even when the row has no
    // method.
    QCOMPARE(QString::fromLatin1(type->className()), className);
    if (signature.isEmpty())
        return;
    // Signatures are looked up as written, in Qt's normalized form without spaces, for example
    // itemSeleced(QGraphicsItem*). A miss gives -1, and the failure message shows the signature.
    const int index = type->indexOfMethod(signature.constData());
    QVERIFY2(index >= 0, signature.constData());
    const QMetaMethod method = type->method(index);
    // Finding the method is not enough. A signal turned into a slot, or a method made protected or
    // private, fails here as well.
    QCOMPARE(method.methodType(), kind);
    QCOMPARE(method.access(), QMetaMethod::Public);
}

QTEST_MAIN(tst_KeptNames)
#include "tst_keptnames.moc"
