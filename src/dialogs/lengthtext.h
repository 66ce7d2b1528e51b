#pragma once
#include <QString>

// What the length spin boxes share of the text they are given: Qt hands them the whole text of
// their line, prefix and suffix included, when they interpret it, and without them elsewhere.
namespace lengthtext {

inline QString withoutAffixes(QString p_Text, const QString &p_Prefix, const QString &p_Suffix)
{
    if (!p_Prefix.isEmpty() && p_Text.startsWith(p_Prefix))
        p_Text.remove(0, p_Prefix.size());
    const QString suffix = p_Suffix.trimmed();
    QString trimmed = p_Text.trimmed();
    if (!suffix.isEmpty() && trimmed.endsWith(suffix))
        trimmed.chop(suffix.size());
    return trimmed.trimmed();
}

} // namespace lengthtext
