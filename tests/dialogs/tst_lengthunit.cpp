/*
 * Checks length entry in spin boxes whose value is in scene units, pixels of a 300-dpi sheet,
 * while the text shows millimetres, inches, points or pixels. LengthSpinBox keeps that value to
 * two decimals, PaperLengthSpinBox keeps whole pixels, and DecimalSpinBox holds a plain number;
 * LengthUnit converts, formats and parses for them, picks a default from a locale and names each
 * unit by a settings key. The box tests type text as a user would through typeInto, then check
 * both the stored value and the text shown. Numbers follow the default locale, set to C in
 * initTestCase and changed only inside typingInTheUsersLocale.
 */
#include "decimalspinbox.h"
#include "lengthspinbox.h"
#include "lengthunit.h"
#include "paperlengthspinbox.h"

#include <QTest>

namespace {

// Replaces a spin box's text by typing, as a user would, and confirms it with Enter.
void typeInto(QAbstractSpinBox *p_Box, const QString &p_Text)
{
    p_Box->setFocus();
    // Selecting first makes the typed text replace the old text instead of joining it.
    p_Box->selectAll();
    QTest::keyClicks(p_Box, p_Text);
    // Enter commits the text; in boxes with keyboard tracking off, the value changes only here.
    QTest::keyClick(p_Box, Qt::Key_Enter);
}

} // namespace

class tst_LengthUnit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typedLengthsComeBackAsTyped_data();
    void typedLengthsComeBackAsTyped();
    void showingAnotherUnitKeepsTheValue();
    void paperSidesAreWholeUnits_data();
    void paperSidesAreWholeUnits();
    void textThatIsNoLengthChangesNothing();
    void theLocaleChoosesTheDefault_data();
    void theLocaleChoosesTheDefault();
    void numbersAreWrittenAsTheLocaleWritesThem();
    void settingsKeysReadBack();
    void typingInTheUsersLocale_data();
    void typingInTheUsersLocale();
};

void tst_LengthUnit::initTestCase()
{
    // The numbers below are written as the C locale writes them.
    QLocale::setDefault(QLocale::c());
}

void tst_LengthUnit::typedLengthsComeBackAsTyped_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored"); // scene units, pixels at 300 dpi, to the box's 2 decimals
    QTest::addColumn<QString>("shown");
    // 10 mm are 10 / 25.4 × 300 = 118.11 pixels; millimetres show two decimals.
    QTest::newRow("10 mm") << int(LengthUnit::Millimetres) << "10" << 118.11 << "10.00 mm";
    QTest::newRow("A4's width in mm")
        << int(LengthUnit::Millimetres) << "210" << 2480.31 << "210.00 mm";
    QTest::newRow("negative mm") << int(LengthUnit::Millimetres) << "-4.5" << -53.15 << "-4.50 mm";
    QTest::newRow("hundredths of a mm")
        << int(LengthUnit::Millimetres) << "0.07" << 0.83 << "0.07 mm";
    // Inches show three decimals; 8.268 in × 300 = 2480.4 pixels.
    QTest::newRow("1 in") << int(LengthUnit::Inches) << "1" << 300.0 << "1.000 in";
    QTest::newRow("thousandths of an inch")
        << int(LengthUnit::Inches) << "8.268" << 2480.4 << "8.268 in";
    QTest::newRow("12 pt") << int(LengthUnit::Points) << "12" << 50.0 << "12.00 pt";
    // 7.33 pt × 300 / 72 = 30.5417 pixels, kept as 30.54.
    QTest::newRow("odd points") << int(LengthUnit::Points) << "7.33" << 30.54 << "7.33 pt";
    QTest::newRow("pixels") << int(LengthUnit::Pixels) << "1234" << 1234.0 << "1234.00 px";
    QTest::newRow("pixel fractions") << int(LengthUnit::Pixels) << "-40.5" << -40.5 << "-40.50 px";
    // A unit typed with the number wins over the box's unit, and the text is then shown in the
    // box's unit: 1 in is 300 pixels, shown as 25.40 mm.
    QTest::newRow("inches typed into mm")
        << int(LengthUnit::Millimetres) << "1 in" << 300.0 << "25.40 mm";
    QTest::newRow("mm typed into inches")
        << int(LengthUnit::Inches) << "25.4mm" << 300.0 << "1.000 in";
}

void tst_LengthUnit::typedLengthsComeBackAsTyped()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    LengthSpinBox box;
    // A range of about ±16.8 million pixels holds every row, the negative ones included.
    box.setRange(-16777200, 16777200);
    box.setKeyboardTracking(false);
    box.setUnit(LengthUnit::Kind(unit));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    typeInto(&box, typed);
    QCOMPARE(box.value(), stored);
    QCOMPARE(box.text(), shown);
    // Confirmed again as it stands, the value does not drift.
    typeInto(&box, box.cleanText());
    QCOMPARE(box.value(), stored);
    QCOMPARE(box.text(), shown);
}

void tst_LengthUnit::showingAnotherUnitKeepsTheValue()
{
    LengthSpinBox box;
    box.setRange(0, 10000);
    box.setUnit(LengthUnit::Millimetres);
    box.setValue(300);
    // 300 pixels are one inch, so 25.40 mm, 1.000 in and 72.00 pt are one value shown three ways.
    QCOMPARE(box.text(), QStringLiteral("25.40 mm"));
    box.setUnit(LengthUnit::Inches);
    QCOMPARE(box.text(), QStringLiteral("1.000 in"));
    QCOMPARE(box.value(), 300.0);
    box.setUnit(LengthUnit::Points);
    QCOMPARE(box.text(), QStringLiteral("72.00 pt"));
    // The arrows step by a round amount of the unit shown.
    box.stepBy(1);
    QCOMPARE(box.text(), QStringLiteral("73.00 pt"));
}

void tst_LengthUnit::paperSidesAreWholeUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("210 mm is A4's 2480")
        << int(LengthUnit::Millimetres) << "210" << 2480 << "209.97 mm";
    QTest::newRow("8.5 in") << int(LengthUnit::Inches) << "8.5" << 2550 << "8.500 in";
    // Whole pixels are shown without decimals.
    QTest::newRow("pixels") << int(LengthUnit::Pixels) << "1200" << 1200 << "1200 px";
}

void tst_LengthUnit::paperSidesAreWholeUnits()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    PaperLengthSpinBox box;
    box.setRange(0, 9999999);
    box.setUnit(LengthUnit::Kind(unit));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    typeInto(&box, typed);
    QCOMPARE(box.value(), stored);
    QCOMPARE(box.text(), shown);
}

void tst_LengthUnit::textThatIsNoLengthChangesNothing()
{
    LengthSpinBox box;
    box.setRange(0, 1000);
    box.setKeyboardTracking(false);
    box.setUnit(LengthUnit::Millimetres);
    // 118.11 pixels are 10.00 mm; none of the texts below may change that.
    box.setValue(118.11);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // "99999" is a number, but 99999 mm are about 1.18 million pixels, far past the range of 1000,
    // so the box must keep its value.
    for (const QString &typed :
         { QStringLiteral("ten"), QStringLiteral("5 furlongs"), QStringLiteral("99999") }) {
        typeInto(&box, typed);
        box.clearFocus(); // a text left unfinished goes back to the value
        QCOMPARE(box.value(), 118.11);
        QCOMPARE(box.text(), QStringLiteral("10.00 mm"));
    }
}

void tst_LengthUnit::theLocaleChoosesTheDefault_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("unit");
    QTest::newRow("United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << int(LengthUnit::Inches);
    QTest::newRow("United Kingdom")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << int(LengthUnit::Millimetres);
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany)
                             << int(LengthUnit::Millimetres);
    // Of these rows, only the United States gets inches; the C locale gets millimetres.
    QTest::newRow("C") << QLocale::c() << int(LengthUnit::Millimetres);
}

void tst_LengthUnit::theLocaleChoosesTheDefault()
{
    QFETCH(QLocale, locale);
    QFETCH(int, unit);
    QCOMPARE(int(LengthUnit::systemDefault(locale).kind()), unit);
}

void tst_LengthUnit::numbersAreWrittenAsTheLocaleWritesThem()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const LengthUnit mm(LengthUnit::Millimetres);
    // toUnits turns 1234.5 mm into scene units and format turns them back, with a comma before the
    // decimals and no thousands separator.
    QCOMPARE(mm.format(mm.toUnits(1234.5), german), QStringLiteral("1234,50 mm"));
    bool ok = false;
    QCOMPARE(mm.parse(QStringLiteral("10,5"), &ok, german), mm.toUnits(10.5));
    QVERIFY(ok);
    // A point is understood everywhere.
    QCOMPARE(mm.parse(QStringLiteral("0.5"), &ok, german), mm.toUnits(0.5));
    QVERIFY(ok);
    // No minus sign on a length that rounds to nothing.
    QCOMPARE(mm.format(-0.0001), QStringLiteral("0.00 mm"));
    // Infinity is no length, so parse reports failure through ok.
    mm.parse(QStringLiteral("inf"), &ok);
    QVERIFY(!ok);
}

void tst_LengthUnit::typingInTheUsersLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The length boxes, in millimetres.
    QTest::newRow("de, comma") << german << "length"
                               << "100,5" << 1187.01 << "100,50 mm";
    QTest::newRow("de, point") << german << "length"
                               << "100.5" << 1187.01 << "100,50 mm";
    // Since a point reads as the decimal separator everywhere, German "1.000" is one millimetre,
    // 11.81 pixels, not a thousand.
    QTest::newRow("de, thousands") << german << "length"
                                   << "1.000" << 11.81 << "1,00 mm";
    QTest::newRow("fr, comma") << french << "length"
                               << "100,5" << 1187.01 << "100,50 mm";
    QTest::newRow("fr, point") << french << "length"
                               << "100.5" << 1187.01 << "100,50 mm";
    QTest::newRow("en, point") << english << "length"
                               << "100.5" << 1187.01 << "100.50 mm";
    // A comma is also read as the decimal separator in English: "100,5" is 100.5 mm, 1187.01
    // pixels, not 1005.
    QTest::newRow("en, comma") << english << "length"
                               << "100,5" << 1187.01 << "100.50 mm";
    // The paper boxes, whole pixels shown in millimetres.
    QTest::newRow("paper, de, comma") << german << "paper"
                                      << "210,5" << 2486.0 << "210,48 mm";
    QTest::newRow("paper, fr, point") << french << "paper"
                                      << "210.5" << 2486.0 << "210,48 mm";
    // Plain numbers: the bleed.
    QTest::newRow("plain, de, comma") << german << "plain"
                                      << "2,5" << 2.5 << "2,5";
    QTest::newRow("plain, de, point") << german << "plain"
                                      << "2.5" << 2.5 << "2,5";
    QTest::newRow("plain, fr, point") << french << "plain"
                                      << "2.5" << 2.5 << "2,5";
    // The plain box reads the comma the same way in English, and shows one decimal as set below.
    QTest::newRow("plain, en, comma") << english << "plain"
                                      << "2,5" << 2.5 << "2.5";
}

void tst_LengthUnit::typingInTheUsersLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    // The user's locale, which every widget takes unless it is given another.
    QLocale::setDefault(locale);
    LengthSpinBox length;
    PaperLengthSpinBox paper;
    DecimalSpinBox plain;
    length.setRange(0, 100000);
    length.setUnit(LengthUnit::Millimetres);
    paper.setRange(0, 100000);
    paper.setUnit(LengthUnit::Millimetres);
    plain.setRange(0, 50);
    plain.setDecimals(1);
    // Only the box the row names is shown and typed into; the other two stay hidden.
    QAbstractSpinBox *chosen = box == QLatin1String("length")
        ? static_cast<QAbstractSpinBox *>(&length)
        : box == QLatin1String("paper") ? static_cast<QAbstractSpinBox *>(&paper)
                                        : &plain;
    chosen->show();
    QVERIFY(QTest::qWaitForWindowExposed(chosen));
    typeInto(chosen, typed);
    const double got = box == QLatin1String("length") ? length.value()
        : box == QLatin1String("paper")               ? paper.value()
                                                      : plain.value();
    // The C locale comes back before the comparisons, because a failing QCOMPARE returns at once
    // and would leave this row's locale as the default for later tests.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(got, value);
    QCOMPARE(chosen->text(), shown);
}

void tst_LengthUnit::settingsKeysReadBack()
{
    // Each unit's settings key must read back as that same unit; an unknown key yields the
    // fallback given, here points.
    for (const LengthUnit &unit : LengthUnit::all())
        QCOMPARE(LengthUnit::fromKey(unit.key(), LengthUnit::Pixels), unit);
    QCOMPARE(LengthUnit::fromKey(QStringLiteral("furlong"), LengthUnit::Points),
             LengthUnit(LengthUnit::Points));
}

QTEST_MAIN(tst_LengthUnit)
#include "tst_lengthunit.moc"
