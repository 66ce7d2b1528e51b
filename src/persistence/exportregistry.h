#pragma once
// Every export format there is, in the File menu's order. A new format is one file that defines
// its ExportFormat and one line in exportregistry.cpp's list.
#include <QList>
#include <QStringList>

class ExportFormat;
class QString;

class ExportRegistry
{
public:
    static const QList<const ExportFormat *> &formats();
    // Null when there is none of that id, or none that writes files of that suffix (any case).
    static const ExportFormat *format(const QString &p_Id);
    static const ExportFormat *formatForSuffix(const QString &p_Suffix);
    static const ExportFormat *formatForFile(const QString &p_Path);
    // The suffixes of every format, in the registry's order.
    static QStringList suffixes();
};
