#pragma once
#include "lengthunit.h"

#include <QDoubleSpinBox>

// A spin box for a length. Its value stays in scene units (pixels at 300 dots per inch), as the
// document keeps it: valueChanged, value() and setValue() speak scene units, and so do its range
// and its two decimals. Only what the user reads and types is in the unit chosen, with the unit's
// sign after the number; a value typed in another unit ("1 in") is taken in that unit.
class LengthSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit LengthSpinBox(QWidget *p_Parent = nullptr);

    LengthUnit unit() const { return m_Unit; }
    // The value stays; it is shown anew in p_Unit.
    void setUnit(const LengthUnit &p_Unit);

    // Shows no number, for a length the selected items do not share; a length typed or stepped
    // to, or shown by showNumber(), ends it.
    void showBlank();
    void showNumber();
    bool isBlank() const { return m_Blank; }

    QString textFromValue(double p_Value) const override;
    void stepBy(int p_Steps) override;
    double valueFromText(const QString &p_Text) const override;
    QValidator::State validate(QString &p_Text, int &p_Pos) const override;

private:
    void showTextAnew();

    LengthUnit m_Unit;
    // Typing ends it, and Qt validates what is typed through a const function.
    mutable bool m_Blank = false;
};
