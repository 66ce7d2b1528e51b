#pragma once

#include <QString>

// The four-part file version ("major.minor.build.revision") that an executable carries in its
// version record. Windows keeps it in the file's version resource; elsewhere the build compiles the
// same record into the executable (see cmake/VersionRecord.cmake).
namespace ExecutableVersion {

// The version an executable has when its file carries no readable record.
inline QString fallback()
{
    return QStringLiteral("1.0.0.0");
}

// Reads the record from the executable at p_Path; fallback() when the file cannot be read or holds
// no record.
QString read(const QString &p_Path);

// The major, minor, build and revision parts as the program shows them: decimal, no padding.
QString format(quint32 p_VersionMS, quint32 p_VersionLS);

}
