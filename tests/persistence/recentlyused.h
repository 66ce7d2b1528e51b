/*
 * Reads a recently-used.xbel file with QXmlStreamReader and returns one RecentEntry for each
 * bookmark element that has no namespace. The mime-type and application elements that follow a
 * bookmark fill in that bookmark's entry.
 */
#pragma once
// Reads the desktop's recent-files list (recently-used.xbel) as other programs read it: with an XML
// reader of its own, not GLib's.

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

struct RecentEntry
{
    QString m_Href;
    QString m_MimeType;
    QString m_Application;
    QString m_Exec;
    int m_Count = 0;
};

inline QList<RecentEntry> readRecentlyUsed(const QString &p_Path, bool *p_WellFormed = nullptr)
{
    QList<RecentEntry> entries;
    QFile file(p_Path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (p_WellFormed)
            *p_WellFormed = false;
        return entries;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        // Elements with these names attach to the most recent bookmark whatever their namespace.
        // Any that come before the first bookmark are dropped, and a later application element
        // overwrites an earlier one.
        if (name == QLatin1String("bookmark") && xml.namespaceUri().isEmpty())
            entries.append(
                { xml.attributes().value(QLatin1String("href")).toString(), {}, {}, {}, 0 });
        else if (name == QLatin1String("mime-type") && !entries.isEmpty())
            entries.last().m_MimeType = xml.attributes().value(QLatin1String("type")).toString();
        else if (name == QLatin1String("application") && !entries.isEmpty()) {
            entries.last().m_Application = xml.attributes().value(QLatin1String("name")).toString();
            entries.last().m_Exec = xml.attributes().value(QLatin1String("exec")).toString();
            entries.last().m_Count = xml.attributes().value(QLatin1String("count")).toInt();
        }
    }
    // False when the file cannot be opened or the XML breaks off; the entries read up to the error
    // are still returned.
    if (p_WellFormed)
        *p_WellFormed = !xml.hasError();
    return entries;
}
