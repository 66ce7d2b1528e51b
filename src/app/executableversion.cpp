#include "executableversion.h"

namespace ExecutableVersion {

QString format(quint32 p_VersionMS, quint32 p_VersionLS)
{
    return QString::number(p_VersionMS >> 16, 10) + QLatin1Char('.')
        + QString::number(p_VersionMS & 0xFFFF, 10) + QLatin1Char('.')
        + QString::number(p_VersionLS >> 16, 10) + QLatin1Char('.')
        + QString::number(p_VersionLS & 0xFFFF, 10);
}

}
