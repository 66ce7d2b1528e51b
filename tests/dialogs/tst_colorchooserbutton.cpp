// The button beside a colour list that opens the full colour chooser: it asks its chooser, shows
// the colour chosen as its swatch and reports it; a cancelled chooser changes nothing.
#include "colorchooserbutton.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

QRgb swatchCentre(const ColorChooserButton &p_Button)
{
    const QImage swatch = p_Button.icon().pixmap(p_Button.iconSize()).toImage();
    return swatch.pixel(swatch.width() / 2, swatch.height() / 2);
}

} // namespace

class tst_ColorChooserButton : public QObject
{
    Q_OBJECT

private slots:
    void clickAsksTheChooser_data();
    void clickAsksTheChooser();
};

void tst_ColorChooserButton::clickAsksTheChooser_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::newRow("a colour without a name") << QColor(0x3a, 0x7b, 0xd5);
    QTest::newRow("cancelled") << QColor();
}

void tst_ColorChooserButton::clickAsksTheChooser()
{
    QFETCH(QColor, answer);
    ColorChooserButton button;
    button.setColor(QColor(Qt::red));
    QCOMPARE(swatchCentre(button), qRgb(255, 0, 0));
    QList<QColor> asked;
    button.setChooser([&](QWidget *, const QColor &p_Initial) {
        asked.append(p_Initial);
        return answer;
    });
    QSignalSpy chosen(&button, &ColorChooserButton::colorChosen);

    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(asked, QList<QColor> { QColor(Qt::red) });
    if (answer.isValid()) {
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().value<QColor>(), answer);
        QCOMPARE(button.color(), answer);
        QCOMPARE(swatchCentre(button), answer.rgb());
    } else {
        QCOMPARE(chosen.size(), 0);
        QCOMPARE(button.color(), QColor(Qt::red));
    }
}

QTEST_MAIN(tst_ColorChooserButton)
#include "tst_colorchooserbutton.moc"
