/*
 * Decides whether a requested font family and the one actually used share letter widths. Each name
 * is cut down to its bare family, and the fixed table below is searched for one row that holds
 * both. Matching ignores letter case. Two names from different rows give false, and so does a name
 * found in no row, even when both names are the same.
 */
#include "metriccompatiblefonts.h"

#include <QLatin1String>

namespace {

// Cuts the name at its first " [" and trims the spaces around it, so "Arial [Monotype] " gives
// "Arial". A name without " [" is only trimmed.
QString bareFamily(const QString &p_Family)
{
    const int foundry = p_Family.indexOf(QLatin1String(" ["));
    return (foundry < 0 ? p_Family : p_Family.left(foundry)).trimmed();
}

} // namespace

bool areMetricCompatible(const QString &p_Requested, const QString &p_Used)
{
    // Each row: faces of one set of letter widths, the original first.
    static const char *const groups[][10] = {
        { "Arial", "Helvetica", "Liberation Sans", "Arimo", "Albany", "Albany AMT", "Nimbus Sans",
          "Nimbus Sans L", "TeX Gyre Heros", nullptr },
        { "Arial Narrow", "Helvetica Narrow", "Liberation Sans Narrow", "Nimbus Sans Narrow",
          "TeX Gyre Heros Cn", nullptr },
        { "Times New Roman", "Times", "Liberation Serif", "Tinos", "Thorndale", "Thorndale AMT",
          "Nimbus Roman", "Nimbus Roman No9 L", "TeX Gyre Termes", nullptr },
        { "Courier New", "Courier", "Liberation Mono", "Cousine", "Cumberland", "Cumberland AMT",
          "Nimbus Mono PS", "Nimbus Mono L", "TeX Gyre Cursor", nullptr },
        { "Calibri", "Carlito", nullptr },
        { "Cambria", "Caladea", nullptr },
        { "Georgia", "Gelasio", nullptr },
        { "Symbol", "SymbolNeu", "Standard Symbols PS", "Standard Symbols L", nullptr },
        { "ITC Avant Garde Gothic", "Avant Garde", "URW Gothic", "URW Gothic L",
          "TeX Gyre Adventor", nullptr },
        { "ITC Bookman", "Bookman", "Bookman Old Style", "URW Bookman", "URW Bookman L",
          "TeX Gyre Bonum", nullptr },
        { "ITC Zapf Chancery", "Zapf Chancery", "Z003", "URW Chancery L", "TeX Gyre Chorus",
          nullptr },
        { "Palatino", "Palatino Linotype", "Book Antiqua", "P052", "URW Palladio L",
          "TeX Gyre Pagella", nullptr },
        { "New Century Schoolbook", "Century Schoolbook", "C059", "Century Schoolbook L",
          "TeX Gyre Schola", nullptr },
        { "ITC Zapf Dingbats", "Zapf Dingbats", "Dingbats", "D050000L", nullptr },
    };
    const QString requested = bareFamily(p_Requested);
    const QString used = bareFamily(p_Used);
    // Both flags start fresh for each row, so a match counts only when the two names share a row.
    // "Arial" with "Liberation Sans" gives true; "Arial" with "Tinos" gives false.
    for (const auto &group : groups) {
        bool hasRequested = false;
        bool hasUsed = false;
        // Each row ends at its null pointer, so a row holds at most nine names.
        for (const char *const *name = group; *name; ++name) {
            hasRequested
                = hasRequested || requested.compare(QLatin1String(*name), Qt::CaseInsensitive) == 0;
            hasUsed = hasUsed || used.compare(QLatin1String(*name), Qt::CaseInsensitive) == 0;
        }
        if (hasRequested && hasUsed)
            return true;
    }
    return false;
}
