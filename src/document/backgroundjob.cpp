#include "backgroundjob.h"

#include <QMutexLocker>
#include <QThread>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

namespace {

// Qt's own QThread::setPriority cannot leave SCHED_IDLE again once set, so the calls are made here.
void setIdle(Qt::HANDLE p_Thread, bool p_Idle)
{
#ifdef Q_OS_LINUX
    sched_param parameters {};
    parameters.sched_priority = 0;
    pthread_setschedparam(reinterpret_cast<pthread_t>(p_Thread), p_Idle ? SCHED_IDLE : SCHED_OTHER,
                          &parameters);
#else
    Q_UNUSED(p_Thread)
    Q_UNUSED(p_Idle)
#endif
}

}

void BackgroundJob::begin()
{
    QMutexLocker lock(&m_Mutex);
    if (m_Hurried)
        return;
    m_Thread = QThread::currentThreadId();
    setIdle(m_Thread, true);
}

void BackgroundJob::end()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_Thread)
        return;
    setIdle(m_Thread, false);
    m_Thread = nullptr;
}

void BackgroundJob::hurry()
{
    QMutexLocker lock(&m_Mutex);
    m_Hurried = true;
    if (!m_Thread)
        return;
    setIdle(m_Thread, false);
    m_Thread = nullptr;
}
