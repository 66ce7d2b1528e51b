#pragma once
#include <QColor>
#include <QComboBox>

// A combo box for choosing one of the named colours, each shown with a swatch.
class ColorListEditor : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor USER true)
public:
    explicit ColorListEditor(QWidget *p_Widget = nullptr);

    QColor color() const;
    void setColor(const QColor &p_Color);
};
