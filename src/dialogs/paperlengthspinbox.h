#pragma once
#include "lengthunit.h"

#include <QSpinBox>

// A spin box for a paper's side: whole scene units (pixels at 300 dots per inch), which is what a
// paper size is, shown and typed in the unit chosen. A value typed is rounded to the nearest whole
// unit, so 210 mm shows again as 209.97 mm: the 2480 units of an A4 sheet's width.
class PaperLengthSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit PaperLengthSpinBox(QWidget *p_Parent = nullptr);

    LengthUnit unit() const { return m_Unit; }
    void setUnit(const LengthUnit &p_Unit);

    QString textFromValue(int p_Value) const override;
    int valueFromText(const QString &p_Text) const override;
    QValidator::State validate(QString &p_Text, int &p_Pos) const override;

private:
    LengthUnit m_Unit;
};
