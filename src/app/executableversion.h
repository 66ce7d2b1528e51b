#pragma once

#include <QString>
#include <QtGlobal>

// The four-part file version ("major.minor.build.revision") that a Windows executable carries in
// its version resource (see cmake/VersionRecord.cmake). Other systems keep no version in the file:
// there start-up takes the version the build compiled in.
namespace ExecutableVersion {

// The version an executable has when its file carries no readable record.
inline QString fallback()
{
    return QStringLiteral("1.0.0.0");
}

#ifdef Q_OS_WIN
// Reads the version resource of the executable at p_Path; fallback() when the file cannot be read
// or holds none.
QString read(const QString &p_Path);
#endif

// The major, minor, build and revision parts as the program shows them: decimal, no padding.
QString format(quint32 p_VersionMS, quint32 p_VersionLS);

}
