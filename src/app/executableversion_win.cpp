/*
 * Gets the fixed file version through the Windows version API: size the resource, copy it, then
 * query its root block.
 */
#include "executableversion.h"

#include <QByteArray>

#include <windows.h>

namespace ExecutableVersion {

QString read(const QString &p_Path)
{
    const std::wstring path = p_Path.toStdWString();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    if (size == 0)
        return fallback();
    QByteArray block(int(size), Qt::Uninitialized);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data()))
        return fallback();
    VS_FIXEDFILEINFO *info = nullptr;
    UINT length = 0;
    // Any missing or short root block returns fallback().
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&info), &length) || !info
        || length < sizeof(VS_FIXEDFILEINFO))
        return fallback();
    return format(info->dwFileVersionMS, info->dwFileVersionLS);
}

}
