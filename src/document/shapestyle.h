#pragma once
#include <QColor>
#include <QString>

// How a shape is drawn, apart from its box: what a save writes of it besides the geometry, and
// what a step of the history records and gives back.
struct ShapeStyle
{
    enum Dash { Solid, Dashed, Dotted, DashDotted };

    // A colour with no alpha is none: no fill, no stroke.
    QColor m_Fill = QColor(Qt::transparent);
    QColor m_Stroke = QColor(Qt::black);
    double m_StrokeWidth = 4; // scene units, centred on the outline
    Dash m_Dash = Solid;
    double m_Radius = 0; // rectangles' corners
    bool m_Rising = false; // lines: from the box's bottom-left to its top-right

    bool operator==(const ShapeStyle &p_Other) const
    {
        return m_Fill == p_Other.m_Fill && m_Stroke == p_Other.m_Stroke
            && m_StrokeWidth == p_Other.m_StrokeWidth && m_Dash == p_Other.m_Dash
            && m_Radius == p_Other.m_Radius && m_Rising == p_Other.m_Rising;
    }
    bool operator!=(const ShapeStyle &p_Other) const { return !(*this == p_Other); }

    // The words the project file uses: "solid", "dash", "dot", "dashdot".
    static QString dashName(Dash p_Dash);
    // Solid for a word that names no dash.
    static Dash dashFromName(const QString &p_Name);
};
