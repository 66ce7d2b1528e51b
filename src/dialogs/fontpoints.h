#pragma once
// Font sizes as users know them, in points, for a document that keeps them as pixels of its
// 300-dpi sheet: every size shown or typed passes through here, and the file's pixels never
// change by being shown.
#include <QLocale>
#include <QString>
#include <QtMath>

namespace fontpoints {

constexpr double PixelsPerPoint = 300.0 / 72.0;

// One decimal is finer than a pixel (0.42 of one), so the text read back gives the same pixels.
inline QString pointsText(int p_Pixels, QLocale p_Locale = QLocale())
{
    p_Locale.setNumberOptions(p_Locale.numberOptions() | QLocale::OmitGroupSeparator);
    const double points = qRound(p_Pixels / PixelsPerPoint * 10) / 10.0;
    if (points == std::floor(points))
        return p_Locale.toString(qRound(points));
    return p_Locale.toString(points, 'f', 1);
}

// The pixels of a size typed in points, in the user's way of writing numbers or with a point
// for the decimals; 0 for text that is no size (empty, half typed, not a number, not above 0).
inline int pixelsOfPoints(const QString &p_Text, const QLocale &p_Locale = QLocale())
{
    QString text = p_Text.trimmed();
    if (text.endsWith(QLatin1String("pt"), Qt::CaseInsensitive))
        text = text.chopped(2).trimmed();
    bool ok = false;
    double points = p_Locale.toDouble(text, &ok);
    if (!ok)
        points = QLocale::c().toDouble(text, &ok);
    if (!ok || !(points > 0) || points > 10000)
        return 0;
    return qMax(1, qRound(points * PixelsPerPoint));
}

} // namespace fontpoints
