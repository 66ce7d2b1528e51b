#include "executableversion.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace ExecutableVersion {

namespace {

    // The fields of the fixed file version record, in the order the record stores them.
    enum Field {
        Signature,
        StrucVersion,
        FileVersionMS,
        FileVersionLS,
        ProductVersionMS,
        ProductVersionLS,
        FileFlagsMask,
        FileFlags,
        FileOS,
        FileType,
        FieldCount = 13
    };

    quint32 field(const uchar *p_Record, int p_Field)
    {
        quint32 value;
        std::memcpy(&value, p_Record + p_Field * sizeof(quint32), sizeof value);
        return value;
    }

    // The reader's own code holds the signature as a constant too, so a hit counts only when the
    // fields that never vary in our records agree as well.
    bool isRecord(const uchar *p_Record)
    {
        return field(p_Record, StrucVersion) == 0x00010000u
            && field(p_Record, FileFlagsMask) == 0x3Fu && field(p_Record, FileOS) == 0x00040004u
            && field(p_Record, FileType) == 0x1u;
    }

}

QString read(const QString &p_Path)
{
    QFile file(p_Path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback();
    const qint64 size = file.size();
    constexpr qint64 recordSize = FieldCount * sizeof(quint32);
    if (size < recordSize)
        return fallback();
    // Mapping keeps start-up cheap: the record sits in the read-only data near the front of the
    // file, so only those pages are touched before the search stops.
    const uchar *begin = file.map(0, size);
    if (!begin)
        return fallback();
    const uchar *end = begin + size;

    const quint32 signature = 0xFEEF04BDu;
    std::array<uchar, sizeof signature> pattern;
    std::memcpy(pattern.data(), &signature, sizeof signature);
    const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());

    for (const uchar *at = begin; at + recordSize <= end; ++at) {
        at = std::search(at, end, searcher);
        if (at + recordSize > end)
            break;
        if (isRecord(at))
            return format(field(at, FileVersionMS), field(at, FileVersionLS));
    }
    return fallback();
}

}
