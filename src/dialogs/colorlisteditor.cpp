#include "colorlisteditor.h"

#include <QSignalBlocker>
#include <QStringList>

ColorListEditor::ColorListEditor(QWidget *p_Widget)
    : QComboBox(p_Widget)
{
    const QStringList names = QColor::colorNames();
    for (int i = 0; i < names.size(); ++i) {
        insertItem(i, names.at(i));
        setItemData(i, QColor(names.at(i)), Qt::DecorationRole);
    }
}

QColor ColorListEditor::color() const
{
    return qvariant_cast<QColor>(itemData(currentIndex(), Qt::DecorationRole));
}

void ColorListEditor::setColor(const QColor &p_Color)
{
    // Exact match of the stored colours: of two names for one colour the first in the list wins,
    // and a colour that has no name leaves nothing selected.
    setCurrentIndex(findData(p_Color, Qt::DecorationRole));
}

void ColorListEditor::setSwatches(const QVector<QPair<QString, QColor>> &p_Swatches)
{
    const QSignalBlocker blocker(this);
    const bool shown = currentIndex() >= 0;
    const QColor color = this->color();
    for (; m_SwatchCount > 0; --m_SwatchCount)
        removeItem(0);
    for (const auto &swatch : p_Swatches) {
        insertItem(m_SwatchCount, swatch.first);
        setItemData(m_SwatchCount, swatch.second, Qt::DecorationRole);
        ++m_SwatchCount;
    }
    setCurrentIndex(shown ? findData(color, Qt::DecorationRole) : -1);
}
