#include "colorlisteditor.h"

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
