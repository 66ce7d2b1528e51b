#pragma once
#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QValidator>

// A unit the user sees and types lengths in. Documents keep every length in scene units, pixels at
// 300 dots per inch, whatever the user chose; this class converts between the two and writes a
// length with as many decimals as its unit needs (a hundredth of a millimetre, a thousandth of an
// inch), so that a value typed and shown again reads as it was typed.
class LengthUnit
{
    Q_DECLARE_TR_FUNCTIONS(LengthUnit)
public:
    enum Kind { Millimetres, Inches, Points, Pixels };
    static constexpr double UnitsPerInch = 300;

    LengthUnit(Kind p_Kind = Millimetres)
        : m_Kind(p_Kind)
    {
    }
    Kind kind() const { return m_Kind; }
    static QList<LengthUnit> all();
    // Inches where the locale measures in US units, millimetres everywhere else.
    static LengthUnit systemDefault(const QLocale &p_Locale = QLocale::system());

    // The settings' name of the unit: "mm", "in", "pt" or "px"; never translated.
    QString key() const;
    // p_Fallback for a key that names no unit.
    static LengthUnit fromKey(const QString &p_Key, LengthUnit p_Fallback);
    // The short sign written after a number: mm, in, pt, px.
    QString symbol() const;
    // The unit's name for a list to choose from.
    QString name() const;
    int decimals() const;
    // One step of a spin box's arrows, in the unit: 1 mm, 0.1 in, 1 pt, 1 px.
    double step() const;

    double fromUnits(double p_SceneUnits) const;
    double toUnits(double p_Value) const;
    // The length in the unit, as a number without a sign of the unit ("10.00").
    QString number(double p_SceneUnits, const QLocale &p_Locale = QLocale()) const;
    // The same with the unit's sign ("10.00 mm").
    QString format(double p_SceneUnits, const QLocale &p_Locale = QLocale()) const;
    // A length typed by the user, in scene units: a number in this unit, or a number followed by
    // the sign of another unit ("1 in" in a box of millimetres), which then counts. Numbers as the
    // locale writes them, or with a point. False in *p_Ok for anything else.
    double parse(const QString &p_Text, bool *p_Ok, const QLocale &p_Locale = QLocale()) const;
    // How far a text being typed is a length between p_Min and p_Max scene units: Acceptable,
    // Intermediate while it can still become one, Invalid when it never can.
    QValidator::State check(const QString &p_Text, double p_Min, double p_Max,
                            const QLocale &p_Locale = QLocale()) const;

    bool operator==(const LengthUnit &p_Other) const { return m_Kind == p_Other.m_Kind; }
    bool operator!=(const LengthUnit &p_Other) const { return m_Kind != p_Other.m_Kind; }

private:
    double perUnit() const; // scene units in one of this unit
    Kind m_Kind;
};
