#pragma once
// The window's exports wait for their workers here: the event loop keeps turning, so the window
// repaints and its progress prompt can be stopped, while a worker codes or finishes the file.
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QTimer>

#include <functional>

// How often a waiting export asks for its progress, often enough for a bar to move smoothly.
constexpr int PollMilliseconds = 50;

// Runs the event loop until p_Work, started on a worker, is done, asking p_Poll every
// PollMilliseconds (never from within itself: a progress dialog may run the event loop).
template <typename Result>
Result waitTurningEvents(QFuture<Result> p_Work, const std::function<void()> &p_Poll)
{
    QEventLoop loop;
    QFutureWatcher<Result> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    poll.setInterval(PollMilliseconds);
    bool polling = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (polling)
            return;
        polling = true;
        p_Poll();
        polling = false;
    });
    watcher.setFuture(p_Work);
    poll.start();
    if (!p_Work.isFinished())
        loop.exec();
    poll.stop();
    return p_Work.result();
}
