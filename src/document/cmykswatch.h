#pragma once
// A colour of the document's palette as a print shop was given it: its name, the screen colour
// items take when they use it, and the inks it prints with, exactly.
#include <QColor>
#include <QString>

#include <array>

struct CmykSwatch
{
    QString m_Name;
    QColor m_Color;
    // Cyan, magenta, yellow and black in per cent, 0 to 100.
    std::array<double, 4> m_Cmyk {};

    bool operator==(const CmykSwatch &p_Other) const
    {
        return m_Name == p_Other.m_Name && m_Color == p_Other.m_Color && m_Cmyk == p_Other.m_Cmyk;
    }
};
