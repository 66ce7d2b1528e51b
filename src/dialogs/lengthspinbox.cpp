#include "lengthspinbox.h"

#include "lengthtext.h"

LengthSpinBox::LengthSpinBox(QWidget *p_Parent)
    : QDoubleSpinBox(p_Parent)
{
    setUnit(LengthUnit::Pixels);
}

void LengthSpinBox::setUnit(const LengthUnit &p_Unit)
{
    m_Unit = p_Unit;
    // A new suffix shows the value anew, through textFromValue() and so in the new unit.
    setSuffix(QLatin1Char(' ') + p_Unit.symbol());
    // The arrows step by a round amount of the unit shown, not by a pixel.
    setSingleStep(p_Unit.toUnits(p_Unit.step()));
}

void LengthSpinBox::showTextAnew()
{
    // Setting the suffix again makes the box write its text through textFromValue().
    setSuffix(suffix());
}

void LengthSpinBox::showBlank()
{
    m_Blank = true;
    showTextAnew();
}

void LengthSpinBox::showNumber()
{
    if (!m_Blank)
        return;
    m_Blank = false;
    showTextAnew();
}

void LengthSpinBox::stepBy(int p_Steps)
{
    showNumber();
    QDoubleSpinBox::stepBy(p_Steps);
}

QString LengthSpinBox::textFromValue(double p_Value) const
{
    return m_Blank ? QString() : m_Unit.number(p_Value, locale());
}

double LengthSpinBox::valueFromText(const QString &p_Text) const
{
    bool ok = false;
    const double units
        = m_Unit.parse(lengthtext::withoutAffixes(p_Text, prefix(), suffix()), &ok, locale());
    // Kept to the box's decimals, as a value set in code is: what is typed in again is the same.
    return ok ? QString::number(units, 'f', decimals()).toDouble() : value();
}

QValidator::State LengthSpinBox::validate(QString &p_Text, int &p_Pos) const
{
    Q_UNUSED(p_Pos)
    // Something typed into a blank box is a length for every selected item.
    if (m_Blank && !lengthtext::withoutAffixes(p_Text, prefix(), suffix()).isEmpty())
        m_Blank = false;
    return m_Unit.check(lengthtext::withoutAffixes(p_Text, prefix(), suffix()), minimum(),
                        maximum(), locale());
}
