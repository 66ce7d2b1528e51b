#include "lengthunit.h"

#include <QRegularExpression>

#include <cmath>

QList<LengthUnit> LengthUnit::all()
{
    return { Millimetres, Inches, Points, Pixels };
}

LengthUnit LengthUnit::systemDefault(const QLocale &p_Locale)
{
    // Britain measures its paper in millimetres too; only US measurement means inches.
    return p_Locale.measurementSystem() == QLocale::ImperialUSSystem ? Inches : Millimetres;
}

QString LengthUnit::key() const
{
    switch (m_Kind) {
    case Inches:
        return QStringLiteral("in");
    case Points:
        return QStringLiteral("pt");
    case Pixels:
        return QStringLiteral("px");
    case Millimetres:
        break;
    }
    return QStringLiteral("mm");
}

LengthUnit LengthUnit::fromKey(const QString &p_Key, LengthUnit p_Fallback)
{
    for (const LengthUnit &unit : all())
        if (unit.key() == p_Key)
            return unit;
    return p_Fallback;
}

QString LengthUnit::symbol() const
{
    // The signs are the same in every language the editor speaks.
    return key();
}

QString LengthUnit::name() const
{
    switch (m_Kind) {
    case Inches:
        return tr("Inches");
    case Points:
        return tr("Points");
    case Pixels:
        return tr("Pixels (300 dpi)");
    case Millimetres:
        break;
    }
    return tr("Millimetres");
}

int LengthUnit::decimals() const
{
    return m_Kind == Inches ? 3 : 2;
}

double LengthUnit::step() const
{
    return m_Kind == Inches ? 0.1 : 1;
}

double LengthUnit::perUnit() const
{
    switch (m_Kind) {
    case Inches:
        return UnitsPerInch;
    case Points:
        return UnitsPerInch / 72;
    case Pixels:
        return 1;
    case Millimetres:
        break;
    }
    return UnitsPerInch / 25.4;
}

double LengthUnit::fromUnits(double p_SceneUnits) const
{
    return p_SceneUnits / perUnit();
}

double LengthUnit::toUnits(double p_Value) const
{
    return p_Value * perUnit();
}

QString LengthUnit::number(double p_SceneUnits, const QLocale &p_Locale) const
{
    QLocale locale = p_Locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const double value = fromUnits(p_SceneUnits);
    // No "-0.00" for a length a hair below zero.
    const double shown = std::abs(value) < std::pow(10.0, -decimals()) / 2 ? 0.0 : value;
    return locale.toString(shown, 'f', decimals());
}

QString LengthUnit::format(double p_SceneUnits, const QLocale &p_Locale) const
{
    return number(p_SceneUnits, p_Locale) + QLatin1Char(' ') + symbol();
}

namespace {
// The number and the unit sign of a typed length, if it ends with one.
struct Typed
{
    QString m_Number;
    QString m_Symbol;
};

Typed split(const QString &p_Text)
{
    static const QRegularExpression s_Sign(QStringLiteral("\\s*([A-Za-z]+)\\s*$"));
    Typed typed;
    QString text = p_Text.trimmed();
    const QRegularExpressionMatch match = s_Sign.match(text);
    if (match.hasMatch()) {
        typed.m_Symbol = match.captured(1).toLower();
        text.truncate(match.capturedStart());
    }
    typed.m_Number = text.trimmed();
    return typed;
}

double toNumber(const QString &p_Text, const QLocale &p_Locale, bool *p_Ok)
{
    // Nothing typed is a thousands separator: "100.5" in German, where the point groups
    // thousands, and "100,5" in English are a hundred and a half, never 1005. Either mark is taken
    // for the decimals, the locale's own first.
    QLocale locale = p_Locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    double value = locale.toDouble(p_Text, p_Ok);
    if (!*p_Ok)
        value = c.toDouble(p_Text, p_Ok);
    if (!*p_Ok && p_Text.count(QLatin1Char(',')) == 1 && !p_Text.contains(QLatin1Char('.')))
        value = c.toDouble(QString(p_Text).replace(QLatin1Char(','), QLatin1Char('.')), p_Ok);
    if (*p_Ok && !std::isfinite(value))
        *p_Ok = false;
    return value;
}
} // namespace

double LengthUnit::parse(const QString &p_Text, bool *p_Ok, const QLocale &p_Locale) const
{
    const Typed typed = split(p_Text);
    LengthUnit unit = *this;
    if (!typed.m_Symbol.isEmpty()) {
        bool known = false;
        for (const LengthUnit &other : all()) {
            if (other.symbol() == typed.m_Symbol) {
                unit = other;
                known = true;
            }
        }
        if (!known) {
            *p_Ok = false;
            return 0;
        }
    }
    const double value = toNumber(typed.m_Number, p_Locale, p_Ok);
    return *p_Ok ? unit.toUnits(value) : 0;
}

QValidator::State LengthUnit::check(const QString &p_Text, double p_Min, double p_Max,
                                    const QLocale &p_Locale) const
{
    bool ok = false;
    const double units = parse(p_Text, &ok, p_Locale);
    if (ok)
        return units >= p_Min && units <= p_Max ? QValidator::Acceptable : QValidator::Intermediate;
    // On the way to a length: a sign, a decimal point, the start of a unit's sign.
    static const QRegularExpression s_OnTheWay(QStringLiteral("^\\s*[-+]?[0-9.,]*\\s*[A-Za-z]*$"));
    return s_OnTheWay.match(p_Text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}
