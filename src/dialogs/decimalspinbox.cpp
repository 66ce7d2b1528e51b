/*
 * Lets the double spin box accept both decimal marks by rewriting the number part before Qt's
 * validation and parsing.
 */
#include "decimalspinbox.h"

#include <QLocale>

DecimalSpinBox::DecimalSpinBox(QWidget *p_Parent)
    : QDoubleSpinBox(p_Parent)
{
}

QString DecimalSpinBox::withLocaleDecimals(QString p_Text) const
{
    const QChar point = locale().decimalPoint();
    const QChar other = point == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const QString number = p_Text.mid(prefix().size());
    // Only text after the prefix is changed; in a German locale "2.5" becomes "2,5".
    p_Text.replace(prefix().size(), number.size(), QString(number).replace(other, point));
    return p_Text;
}

QValidator::State DecimalSpinBox::validate(QString &p_Text, int &p_Pos) const
{
    // Shown as typed, with the locale's mark: a point typed in German shows as a comma.
    p_Text = withLocaleDecimals(p_Text);
    const QChar group = locale().groupSeparator();
    // A group separator is refused unless the locale uses the same mark for decimals.
    if (group != locale().decimalPoint() && p_Text.mid(prefix().size()).contains(group))
        return QValidator::Invalid;
    return QDoubleSpinBox::validate(p_Text, p_Pos);
}

double DecimalSpinBox::valueFromText(const QString &p_Text) const
{
    return QDoubleSpinBox::valueFromText(withLocaleDecimals(p_Text));
}
