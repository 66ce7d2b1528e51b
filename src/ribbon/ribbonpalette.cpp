/*
 * Adapts colours drawn for the default light palette to the desktop's palette. isDesignPalette
 * tells that palette by the lightness of its window text and window, and where it matches every
 * function returns its input unchanged. adapt moves a colour's lightness from the design scale
 * onto the palette's text-to-window scale. adaptText adapts a text colour and then blends it
 * towards the palette's text until it reaches TextContrast on the adapted surfaces it is read on.
 * adaptStyleSheet finds the colours in a sheet, gathers its light surfaces first, and then
 * rewrites each colour through adapt or adaptText.
 */
#include "ribbonpalette.h"

#include <QList>
#include <QPalette>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The default light palette's window text and window (Qt's Fusion palette).
const double s_DesignTextLightness = 0.0;
const double s_DesignWindowLightness = 239.0 / 255.0;

double relativeLuminance(const QColor &p_Colour)
{
    const auto channel = [](double p_Value) {
        return p_Value <= 0.03928 ? p_Value / 12.92 : std::pow((p_Value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(p_Colour.redF()) + 0.7152 * channel(p_Colour.greenF())
        + 0.0722 * channel(p_Colour.blueF());
}

QColor mix(const QColor &p_From, const QColor &p_To, double p_Share)
{
    return QColor::fromRgbF(p_From.redF() + (p_To.redF() - p_From.redF()) * p_Share,
                            p_From.greenF() + (p_To.greenF() - p_From.greenF()) * p_Share,
                            p_From.blueF() + (p_To.blueF() - p_From.blueF()) * p_Share);
}

}

bool RibbonPalette::isDesignPalette(const QPalette &p_Palette)
{
    const double text = p_Palette.color(QPalette::Active, QPalette::WindowText).lightnessF();
    const double window = p_Palette.color(QPalette::Active, QPalette::Window).lightnessF();
    // Each lightness must lie within half of an 8-bit step of the design value, so only a palette
    // with exactly those two colours counts.
    return std::abs(text - s_DesignTextLightness) < 0.5 / 255
        && std::abs(window - s_DesignWindowLightness) < 0.5 / 255;
}

QColor RibbonPalette::adapt(const QColor &p_Designed, const QPalette &p_Palette)
{
    if (isDesignPalette(p_Palette))
        return p_Designed;
    const double text = p_Palette.color(QPalette::Active, QPalette::WindowText).lightnessF();
    const double window = p_Palette.color(QPalette::Active, QPalette::Window).lightnessF();
    const QColor hsl = p_Designed.toHsl();
    // For example, a colour of lightness 0.5 sits at 0.5 / 0.937 ≈ 0.53 of the way from black to
    // the grey. Under a palette with text at 0.9 and window at 0.2 it becomes 0.9 + 0.53 × (0.2 −
    // 0.9) ≈ 0.53.
    const double place = (hsl.lightnessF() - s_DesignTextLightness)
        / (s_DesignWindowLightness - s_DesignTextLightness);
    const double lightness = std::clamp(text + place * (window - text), 0.0, 1.0);
    // An achromatic colour reports hue −1, which is taken as 0 here. Its saturation is 0, so the
    // hue does not show.
    return QColor::fromHslF(std::max(0.0, hsl.hslHueF()), hsl.hslSaturationF(), lightness,
                            p_Designed.alphaF())
        .toRgb();
}

QColor RibbonPalette::adaptText(const QColor &p_Designed, const QList<QColor> &p_DesignedSurfaces,
                                const QPalette &p_Palette)
{
    const QColor adapted = adapt(p_Designed, p_Palette);
    if (isDesignPalette(p_Palette))
        return adapted;
    QList<QColor> surfaces;
    for (const QColor &surface : p_DesignedSurfaces)
        surfaces.append(adapt(surface, p_Palette));
    const QColor paletteText = p_Palette.color(QPalette::Active, QPalette::WindowText);
    const auto worst = [&surfaces](const QColor &p_Text) {
        // The search starts at 21, the highest ratio there is. With no surfaces the first
        // candidate always passes, which is the adapted colour itself.
        double lowest = 21;
        for (const QColor &surface : surfaces)
            lowest = std::min(lowest, contrast(p_Text, surface));
        return lowest;
    };
    // Towards the palette's own text in tenths: the first that reads keeps most of the tint.
    for (int step = 0; step <= 10; ++step) {
        // Step 0 is the adapted colour unchanged and step 10 is the palette's text in full.
        const QColor candidate = mix(adapted, paletteText, step / 10.0);
        if (worst(candidate) >= TextContrast)
            return candidate;
    }
    // This is reached only when even the palette's own text misses TextContrast on some surface.
    return paletteText;
}

QString RibbonPalette::adaptStyleSheet(const QString &p_Sheet, const QPalette &p_Palette)
{
    if (isDesignPalette(p_Palette))
        return p_Sheet;
    // Group 1 is an optional "color:" not preceded by a hyphen or a word character, so
    // "background-color:" never marks a text. Group 2 is the colour itself.
    static const QRegularExpression colour(
        QStringLiteral("((?<![-\\w])color:\\s*)?(#[0-9A-Fa-f]{6}\\b|\\bwhite\\b)"));
    // The light surfaces of the sheet: what its texts are read on.
    QList<QColor> surfaces;
    QRegularExpressionMatchIterator all = colour.globalMatch(p_Sheet);
    while (all.hasNext()) {
        const QRegularExpressionMatch match = all.next();
        const QColor value(match.captured(2));
        // Only colours that are not texts and have a lightness above 0.8 count as surfaces;
        // #EEF2F5, for example, qualifies.
        if (match.capturedLength(1) == 0 && value.lightnessF() > 0.8)
            surfaces.append(value);
    }
    QString adapted;
    int last = 0;
    all = colour.globalMatch(p_Sheet);
    while (all.hasNext()) {
        const QRegularExpressionMatch match = all.next();
        // This copies everything up to the colour, group 1's "color:" included, so only the colour
        // value is replaced.
        adapted += p_Sheet.mid(last, match.capturedStart(2) - last);
        const QColor value(match.captured(2));
        const QColor result = match.capturedLength(1) > 0 ? adaptText(value, surfaces, p_Palette)
                                                          : adapt(value, p_Palette);
        // name() writes the "#rrggbb" form, so "white" comes out as hex.
        adapted += result.name();
        last = match.capturedEnd(2);
    }
    adapted += p_Sheet.mid(last);
    return adapted;
}

double RibbonPalette::contrast(const QColor &p_First, const QColor &p_Second)
{
    const double first = relativeLuminance(p_First);
    const double second = relativeLuminance(p_Second);
    // For example, black on white gives (1 + 0.05) / (0 + 0.05) = 21. The order of the two
    // arguments does not matter.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
