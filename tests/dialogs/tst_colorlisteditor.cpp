/*
 * Checks the colour list: a non-editable combo box holding every name from QColor::colorNames in
 * that order, with each item's colour as its decoration swatch and nothing in the user role. Its
 * color property, the class's user property, reads the current item's colour; writing it selects
 * the first name whose colour compares equal, and with no equal name it clears the selection so
 * the colour reads invalid. Picking by keyboard moves the index, and the colour follows it.
 */
#include "colorlisteditor.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

class tst_ColorListEditor : public QObject
{
    Q_OBJECT

private slots:
    void holdsEveryNamedColourWithItsSwatch();
    void setColorSelectsTheFirstMatchingName_data();
    void setColorSelectsTheFirstMatchingName();
    void colourIsTheUserProperty();
    void choosingFromTheListChangesTheColour();
};

void tst_ColorListEditor::holdsEveryNamedColourWithItsSwatch()
{
    ColorListEditor box;
    const QStringList names = QColor::colorNames();
    // 148 names, aliceblue at index 0 through yellowgreen at 147, so a new box starts on
    // aliceblue.
    QCOMPARE(box.count(), 148);
    QCOMPARE(names.size(), 148);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.currentText(), QStringLiteral("aliceblue"));
    QCOMPARE(box.color(), QColor(240, 248, 255));
    QVERIFY(!box.isEditable());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(box.itemText(i), names.at(i));
        QCOMPARE(qvariant_cast<QColor>(box.itemData(i, Qt::DecorationRole)), QColor(names.at(i)));
        QVERIFY(!box.itemData(i, Qt::UserRole).isValid());
    }
    QCOMPARE(box.itemText(147), QStringLiteral("yellowgreen"));
}

void tst_ColorListEditor::setColorSelectsTheFirstMatchingName_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("name");
    QTest::newRow("black") << QColor(Qt::black) << "black";
    QTest::newRow("white") << QColor(Qt::white) << "white";
    QTest::newRow("transparent") << QColor(Qt::transparent) << "transparent";
    // Some names share one colour; aqua comes before cyan in the list, so a first-match search
    // lands on aqua, and likewise for the rows below.
    QTest::newRow("aqua before cyan") << QColor(0, 255, 255) << "aqua";
    QTest::newRow("fuchsia before magenta") << QColor(255, 0, 255) << "fuchsia";
    QTest::newRow("gray before grey") << QColor(128, 128, 128) << "gray";
    QTest::newRow("darkslategray before darkslategrey") << QColor(47, 79, 79) << "darkslategray";
    QTest::newRow("no such name") << QColor(1, 2, 3) << "";
    // QColor equality also compares how a colour is specified and its alpha, so HSV black and
    // half-transparent black match no name.
    QTest::newRow("black given as HSV") << QColor::fromHsv(0, 0, 0) << "";
    QTest::newRow("half-transparent black") << QColor(0, 0, 0, 128) << "";
    QTest::newRow("invalid colour") << QColor() << "";
}

void tst_ColorListEditor::setColorSelectsTheFirstMatchingName()
{
    QFETCH(QColor, colour);
    QFETCH(QString, name);
    ColorListEditor box;
    // Starting away from index 0 shows that a failed match clears the selection rather than
    // keeping the old one.
    box.setCurrentIndex(10);

    box.setColor(colour);

    if (name.isEmpty()) {
        QCOMPARE(box.currentIndex(), -1);
        QVERIFY(!box.color().isValid());
    } else {
        QCOMPARE(box.currentText(), name);
        QCOMPARE(box.currentIndex(), QColor::colorNames().indexOf(name));
        QCOMPARE(box.color(), colour);
    }
}

void tst_ColorListEditor::colourIsTheUserProperty()
{
    ColorListEditor box;
    const QMetaProperty user = box.metaObject()->userProperty();
    QCOMPARE(user.name(), "color");
    QVERIFY(user.isReadable() && user.isWritable() && user.isDesignable() && user.isStored());

    // setProperty returns true only when a declared property took the value.
    QVERIFY(box.setProperty("color", QColor(Qt::red)));
    QCOMPARE(box.currentText(), QStringLiteral("red"));
    QCOMPARE(box.property("color").value<QColor>(), QColor(Qt::red));
}

void tst_ColorListEditor::choosingFromTheListChangesTheColour()
{
    ColorListEditor box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    QSignalSpy changed(&box, qOverload<int>(&QComboBox::currentIndexChanged));

    // What the main window sees: the index changes, and the colour follows it.
    QTest::keyClick(&box, Qt::Key_Down);
    // One Down press from aliceblue at index 0 reaches antiquewhite at index 1 and emits once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("antiquewhite"));
    QCOMPARE(box.color(), QColor(250, 235, 215));

    // Setting the colour in code emits too, with white's index in the list.
    box.setColor(Qt::white);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toInt(), QColor::colorNames().indexOf(QStringLiteral("white")));
}

QTEST_MAIN(tst_ColorListEditor)
#include "tst_colorlisteditor.moc"
