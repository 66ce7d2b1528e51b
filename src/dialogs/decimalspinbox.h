#pragma once
#include <QDoubleSpinBox>

// A spin box for a plain number in the user's locale that takes a decimal point and a decimal
// comma alike, whichever the locale writes, and never reads either as a thousands separator:
// "2.5" and "2,5" are two and a half in German as in English, not 25.
class DecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DecimalSpinBox(QWidget *p_Parent = nullptr);

    QValidator::State validate(QString &p_Text, int &p_Pos) const override;
    double valueFromText(const QString &p_Text) const override;

private:
    // p_Text with the mark the locale does not use for decimals turned into the one it does.
    QString withLocaleDecimals(QString p_Text) const;
};
