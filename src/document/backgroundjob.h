#pragma once
#include <QMutex>
#include <qnamespace.h> // Qt::HANDLE

#include <atomic>

// The state a job on a worker thread shares with the item that started it. While the job runs, its
// thread gets a core only when no other thread of the machine wants one (Linux's SCHED_IDLE;
// elsewhere it keeps its normal priority), so that on a machine whose other core is busy the
// window still has a core to itself (bench_addphoto, under load). Whoever comes to wait for the
// result calls hurry() first, which gives the thread its normal share back, so that a save never
// waits behind every other program of the machine. Without the privilege to raise a priority
// (RLIMIT_NICE below 20, as for most users) Linux lets no thread leave SCHED_IDLE: hurry() then
// says so, and the waiter does the work itself instead of waiting.
class BackgroundJob
{
public:
    BackgroundJob() = default;
    BackgroundJob(const BackgroundJob &) = delete;
    BackgroundJob &operator=(const BackgroundJob &) = delete;

    // On the worker thread, around the work.
    void begin();
    void end();
    // On the thread about to wait for the result. False when the job runs at the low priority and
    // its thread could not be given the normal one back: the result may then be long in coming.
    bool hurry();

    // Set when the result is no longer wanted: a job that has not begun skips its work.
    std::atomic<bool> m_Cancelled { false };

private:
    QMutex m_Mutex;
    Qt::HANDLE m_Thread = nullptr; // while the job runs at the low priority
    bool m_Hurried = false;
};
