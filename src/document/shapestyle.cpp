/*
 * Converts each dash style to the word a project file stores and back, through one shared table.
 */
#include "shapestyle.h"

namespace {
// Ordered as the Dash enum.
const char *const DashNames[] = { "solid", "dash", "dot", "dashdot" };
}

QString ShapeStyle::dashName(Dash p_Dash)
{
    return QString::fromLatin1(DashNames[p_Dash]);
}

ShapeStyle::Dash ShapeStyle::dashFromName(const QString &p_Name)
{
    for (int i = 0; i < 4; ++i)
        if (p_Name == QLatin1String(DashNames[i]))
            return static_cast<Dash>(i);
    return Solid;
}
