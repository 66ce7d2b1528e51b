#pragma once
// A limit on this process's address space for the length of a scope, so that a test sees an
// allocation fail as it does on a machine with no memory to spare. Only the soft limit is lowered,
// and it is raised back afterwards, which needs no privilege. Sanitizers reserve terabytes of
// address space up front, so under them (and off Linux) no limit is set: available() says so.
#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PLEXAFOLD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)                            \
    || __has_feature(memory_sanitizer)
#define PLEXAFOLD_SANITIZED 1
#endif
#endif

class AddressSpaceLimit
{
public:
    static bool available()
    {
#if defined(Q_OS_LINUX) && !defined(PLEXAFOLD_SANITIZED)
        return mappedBytes() > 0;
#else
        return false;
#endif
    }

    // Leaves room for p_Spare bytes beyond what the process maps now.
    explicit AddressSpaceLimit(qint64 p_Spare)
    {
#if defined(Q_OS_LINUX) && !defined(PLEXAFOLD_SANITIZED)
        if (!available() || getrlimit(RLIMIT_AS, &m_Before) != 0)
            return;
        rlimit limit = m_Before;
        limit.rlim_cur = rlim_t(mappedBytes() + p_Spare);
        if (m_Before.rlim_max != RLIM_INFINITY && limit.rlim_cur > m_Before.rlim_max)
            return;
        m_Active = setrlimit(RLIMIT_AS, &limit) == 0;
#else
        Q_UNUSED(p_Spare)
#endif
    }
    ~AddressSpaceLimit()
    {
#if defined(Q_OS_LINUX) && !defined(PLEXAFOLD_SANITIZED)
        if (m_Active)
            setrlimit(RLIMIT_AS, &m_Before);
#endif
    }
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

    bool isActive() const
    {
        return m_Active;
    }

private:
    // VmSize of /proc/self/status, in bytes; 0 when it cannot be read.
    static qint64 mappedBytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return 0;
    }

    bool m_Active = false;
#ifdef Q_OS_LINUX
    rlimit m_Before {};
#endif
};
