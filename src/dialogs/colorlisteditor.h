#pragma once
#include <QColor>
#include <QComboBox>
#include <QPair>
#include <QString>
#include <QVector>

// A combo box for choosing one of the named colours, each shown with a swatch. The colours a
// document names for itself (its palette) come first, so that a colour equal to one of them shows
// by the document's name.
class ColorListEditor : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor USER true)
public:
    explicit ColorListEditor(QWidget *p_Widget = nullptr);

    QColor color() const;
    void setColor(const QColor &p_Color);
    // Puts p_Swatches, name and colour, before the named colours in place of those given before;
    // the colour shown stays, and no signal is sent.
    void setSwatches(const QVector<QPair<QString, QColor>> &p_Swatches);
    int swatchCount() const { return m_SwatchCount; }

private:
    int m_SwatchCount = 0;
};
