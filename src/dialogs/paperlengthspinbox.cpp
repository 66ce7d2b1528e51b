/*
 * Keeps the spin box's integer value in scene units and leaves the unit to LengthUnit:
 * textFromValue shows it in the chosen unit, valueFromText strips the affixes, parses and rounds,
 * and validate checks typed text against the range.
 */
#include "paperlengthspinbox.h"

#include "lengthtext.h"

#include <cmath>

PaperLengthSpinBox::PaperLengthSpinBox(QWidget *p_Parent)
    : QSpinBox(p_Parent)
{
    setUnit(LengthUnit::Pixels);
}

void PaperLengthSpinBox::setUnit(const LengthUnit &p_Unit)
{
    m_Unit = p_Unit;
    // A new suffix shows the value anew, through textFromValue() and so in the new unit.
    setSuffix(QLatin1Char(' ') + p_Unit.symbol());
    // The arrow step is the unit's step in whole scene units, at least one: 1 mm is 11.81, so 12;
    // 0.1 in is 30; 1 pt is 4.17, so 4.
    setSingleStep(qMax(1, int(std::lround(p_Unit.toUnits(p_Unit.step())))));
}

QString PaperLengthSpinBox::textFromValue(int p_Value) const
{
    // Pixels are whole here: no decimals to show.
    if (m_Unit.kind() == LengthUnit::Pixels)
        return locale().toString(p_Value).remove(locale().groupSeparator());
    return m_Unit.number(p_Value, locale());
}

int PaperLengthSpinBox::valueFromText(const QString &p_Text) const
{
    bool ok = false;
    const double units
        = m_Unit.parse(lengthtext::withoutAffixes(p_Text, prefix(), suffix()), &ok, locale());
    if (!ok || !(std::abs(units) < 2147483647.0))
        return value();
    return int(std::lround(units));
}

QValidator::State PaperLengthSpinBox::validate(QString &p_Text, int &p_Pos) const
{
    // Half a unit of slack on each side, since valueFromText rounds to the nearest whole unit.
    Q_UNUSED(p_Pos)
    return m_Unit.check(lengthtext::withoutAffixes(p_Text, prefix(), suffix()), minimum() - 0.5,
                        maximum() + 0.5, locale());
}
