#pragma once
#include <QString>

// Whether two font families are made with the same letter widths, so that text set in one lays out
// line for line in the other: the stand-ins fontconfig offers for the common Windows and PostScript
// faces. The comparison ignores letter case and a "[foundry]" after the name.
bool areMetricCompatible(const QString &p_Requested, const QString &p_Used);
