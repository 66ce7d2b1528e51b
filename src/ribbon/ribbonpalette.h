#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QPalette;

// The ribbon's colours were drawn for the default light palette (black text on a light grey
// window). Under any other palette each colour keeps its hue and saturation and takes the place
// between the palette's window text and window colours that it had between black and that grey,
// so a dark or high-contrast scheme gets the same look with its own lightness; texts are then
// pushed towards the palette's text until they read on the surfaces they sit on.
class RibbonPalette
{
public:
    // The colour drawn for the default light palette, as it is under p_Palette.
    static QColor adapt(const QColor &p_Designed, const QPalette &p_Palette);
    // A text colour drawn for the default light palette, adapted and made to read at least at
    // TextContrast on every one of p_DesignedSurfaces as they are adapted.
    static QColor adaptText(const QColor &p_Designed, const QList<QColor> &p_DesignedSurfaces,
                            const QPalette &p_Palette);
    // A style sheet whose colours were drawn for the default light palette, with every colour of
    // the "#RRGGBB" form (and "white") adapted; colours after "color:" are texts, read on the
    // sheet's light surfaces.
    static QString adaptStyleSheet(const QString &p_Sheet, const QPalette &p_Palette);
    // Whether p_Palette is the one the colours were drawn for, where they stand unchanged.
    static bool isDesignPalette(const QPalette &p_Palette);
    // The contrast ratio of two colours by their relative luminance (WCAG 2), 1 to 21.
    static double contrast(const QColor &p_First, const QColor &p_Second);

    // The least contrast of a text with its background that reads (WCAG 2, level AA).
    static constexpr double MinimumContrast = 4.5;
    // What an adapted text is given: level AAA, since the thin strokes of small antialiased
    // letters never reach the text's full colour.
    static constexpr double TextContrast = 7.0;
};
