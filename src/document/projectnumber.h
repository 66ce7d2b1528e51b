#pragma once
#include <QString>

// A number as the project file writes it: six significant digits, read back in single precision.
inline QString projectNumber(double p_Value)
{
    return QString::number(p_Value, 'g', 6);
}
