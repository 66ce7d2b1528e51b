#pragma once
// The checks made before a brochure goes to print: pictures with too few pixels for their placed
// size, text and shapes on or near a fold or the trim, items cut at the sheet's edge, hidden items,
// empty faces, faces of different orientations, fonts this machine does not have, and framed text
// that runs past the bottom of the sheet. Each finding names its face and item, so that the window
// can show them.
#include "metriccompatiblefonts.h" // the findings name stand-ins of the same widths
#include "sidetype.h"

#include <QString>
#include <QVector>

class BrochureScene;
class QGraphicsItem;

struct PreflightFinding
{
    enum Severity { Information, Warning };
    Severity m_Severity = Information;
    // A fixed word for scripts: "resolution", "fold", "safe-margin", "cut", "no-bleed", "hidden",
    // "empty-face", "orientations", "font" or "overflow".
    QString m_Kind;
    // The face, or -1 for a finding about the whole document.
    int m_Side = -1;
    // The item and its position in its face's list; null and -1 for a face or the document.
    QGraphicsItem *m_Item = nullptr;
    int m_Index = -1;
    QString m_Message;
};

struct PreflightOptions
{
    double m_SafeMarginMm = 4;
    // Below this a picture's resolution is a warning; below m_GoodPpi, information.
    double m_LowPpi = 150;
    double m_GoodPpi = 300;
};

// The findings for the document as it stands, face by face, the outside first. The bleed is the
// document's own, or the print export's default when it has none.
QVector<PreflightFinding> runPreflight(BrochureScene &p_Scene,
                                       const PreflightOptions &p_Options = PreflightOptions());
