/*
 * A tool button that shows its current colour as a painted swatch icon and, when clicked, asks a
 * replaceable chooser function for a new one, starting from the current colour; a chosen colour is
 * shown and announced, while a cancel changes nothing.
 */
#include "colorchooserbutton.h"

#include <QColorDialog>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

ColorChooserButton::ColorChooserButton(QWidget *p_Parent)
    : QToolButton(p_Parent)
    , m_Chooser([](QWidget *p_DialogParent, const QColor &p_Initial) {
        return QColorDialog::getColor(p_Initial, p_DialogParent, QString(),
                                      QColorDialog::DontUseNativeDialog);
    })
{
    setText(tr("More..."));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
    setColor(QColor());
    connect(this, &QToolButton::clicked, this, &ColorChooserButton::choose);
}

void ColorChooserButton::setColor(const QColor &p_Color)
{
    m_Color = p_Color;
    // A swatch of the colour; none (or no colour) is a white square crossed out.
    QPixmap swatch(iconSize());
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    const QRectF square = QRectF(swatch.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Invalid and fully transparent colours both draw as a white square with a red diagonal.
    const bool none = !p_Color.isValid() || p_Color.alpha() == 0;
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(none ? QColor(Qt::white) : p_Color);
    painter.drawRect(square);
    if (none) {
        painter.setPen(QPen(Qt::red, 1.5));
        painter.drawLine(square.bottomLeft(), square.topRight());
    }
    painter.end();
    setIcon(QIcon(swatch));
}

void ColorChooserButton::setChooser(const Chooser &p_Chooser)
{
    m_Chooser = p_Chooser;
}

void ColorChooserButton::choose()
{
    // An empty chooser set by the owner makes clicks do nothing.
    if (!m_Chooser)
        return;
    const QColor chosen = m_Chooser(window(), m_Color);
    if (!chosen.isValid())
        return;
    setColor(chosen);
    emit colorChosen(chosen);
}
