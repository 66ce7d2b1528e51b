#include "backgroundjob.h"

#include <QMutexLocker>
#include <QThread>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

namespace {

// Qt's own QThread::setPriority cannot leave SCHED_IDLE again once set, so the calls are made here.
// True when the thread now has the policy asked for.
bool setIdle(Qt::HANDLE p_Thread, bool p_Idle)
{
#ifdef Q_OS_LINUX
    sched_param parameters {};
    parameters.sched_priority = 0;
    return pthread_setschedparam(reinterpret_cast<pthread_t>(p_Thread),
                                 p_Idle ? SCHED_IDLE : SCHED_OTHER, &parameters)
        == 0;
#else
    Q_UNUSED(p_Thread)
    return !p_Idle;
#endif
}

}

void BackgroundJob::begin()
{
    QMutexLocker lock(&m_Mutex);
    if (m_Hurried)
        return;
    const Qt::HANDLE thread = QThread::currentThreadId();
    if (setIdle(thread, true))
        m_Thread = thread;
}

// A thread that cannot leave SCHED_IDLE stays there; it only ever runs such jobs.
void BackgroundJob::end()
{
    QMutexLocker lock(&m_Mutex);
    if (m_Thread)
        setIdle(m_Thread, false);
    m_Thread = nullptr;
}

bool BackgroundJob::hurry()
{
    QMutexLocker lock(&m_Mutex);
    m_Hurried = true;
    if (!m_Thread)
        return true;
    if (!setIdle(m_Thread, false))
        return false;
    m_Thread = nullptr;
    return true;
}
