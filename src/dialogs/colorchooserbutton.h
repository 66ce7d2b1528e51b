#pragma once
#include <QColor>
#include <QToolButton>

#include <functional>

// A small button beside a list of named colours that opens a full colour chooser: any colour, by
// its hex code too. It shows the colour in use, named or not, as its swatch. Who opens which
// chooser is the owner's choice (setChooser), so that a window can route the dialog through its
// own seam and offer the colours its document uses.
class ColorChooserButton : public QToolButton
{
    Q_OBJECT
public:
    // Returns the colour chosen, or an invalid colour when the user cancelled.
    using Chooser = std::function<QColor(QWidget *p_Parent, const QColor &p_Initial)>;

    explicit ColorChooserButton(QWidget *p_Parent = nullptr);

    QColor color() const { return m_Color; }
    // Only shows the colour; emits nothing.
    void setColor(const QColor &p_Color);
    void setChooser(const Chooser &p_Chooser);

signals:
    // The user chose a colour in the chooser (not emitted on cancel).
    void colorChosen(const QColor &p_Color);

private:
    void choose();

    QColor m_Color;
    Chooser m_Chooser;
};
