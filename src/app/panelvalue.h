#pragma once
// How the property panel shows an item's values, shared by its parts for texts, pictures and
// shapes.
#include "lengthspinbox.h"

#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QString>

// Shows a value in a geometry box. Those boxes drive the scene's commands for the whole selection,
// so a value the window merely shows must not travel back as a command. An unchanged value is
// left alone, so text the user is typing is not rewritten under the cursor.
inline void showValue(QDoubleSpinBox *p_Box, double p_Value)
{
    if (auto *length = qobject_cast<LengthSpinBox *>(p_Box)) {
        const QSignalBlocker blocker(p_Box);
        length->showNumber();
    }
    const double shown = QString::number(p_Value, 'f', p_Box->decimals()).toDouble();
    if (p_Box->value() == shown)
        return;
    const QSignalBlocker blocker(p_Box);
    p_Box->setValue(p_Value);
}

// An opacity dial's value (0 to 255) for an item's opacity.
inline int dialValue(double p_Opacity)
{
    return int(p_Opacity * 255.0);
}
