// A background job runs at the lowest priority until someone waits for it. The policy is read on
// the worker thread itself, as the scheduler sees it. A process without the privilege to raise a
// priority cannot leave SCHED_IDLE: there the rows that need it expect the thread to stay idle and
// hurry() to say so.
#include "backgroundjob.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace {

enum class Step { Begin, Hurry, End };

// "idle" or "normal": the scheduling of the calling thread.
QString policy()
{
#ifdef Q_OS_LINUX
    return sched_getscheduler(0) == SCHED_IDLE ? QStringLiteral("idle") : QStringLiteral("normal");
#else
    return QStringLiteral("normal");
#endif
}

// Whether a thread of this process may leave SCHED_IDLE again, tried on a thread of its own.
bool canLeaveIdle()
{
#ifdef Q_OS_LINUX
    bool left = false;
    QThread *probe = QThread::create([&left] {
        sched_param parameters {};
        sched_setscheduler(0, SCHED_IDLE, &parameters);
        left = sched_setscheduler(0, SCHED_OTHER, &parameters) == 0;
    });
    probe->start();
    probe->wait();
    delete probe;
    return left;
#else
    return true;
#endif
}

}

Q_DECLARE_METATYPE(QVector<Step>)

class tst_BackgroundJob : public QObject
{
    Q_OBJECT
private slots:
    void workerPolicy_data();
    void workerPolicy();
};

void tst_BackgroundJob::workerPolicy_data()
{
    QTest::addColumn<QVector<Step>>("steps");
    QTest::addColumn<QString>("whileRunning");
    QTest::addColumn<QString>("afterwards");
    // Whether the row's expectations need a thread to leave SCHED_IDLE.
    QTest::addColumn<bool>("leavesIdle");

#ifdef Q_OS_LINUX
    const QString low = QStringLiteral("idle");
#else
    const QString low = QStringLiteral("normal");
#endif
    QTest::newRow("runs idle, then normal again")
        << QVector<Step> { Step::Begin } << low << QStringLiteral("normal") << true;
    QTest::newRow("a waiter hurries it along")
        << QVector<Step> { Step::Begin, Step::Hurry } << QStringLiteral("normal")
        << QStringLiteral("normal") << true;
    QTest::newRow("hurried before it began: never idle")
        << QVector<Step> { Step::Hurry, Step::Begin } << QStringLiteral("normal")
        << QStringLiteral("normal") << false;
}

// Begin and End run on a worker thread, Hurry on this one, in the order of the row; then the worker
// reads its policy, ends the job and reads it again.
void tst_BackgroundJob::workerPolicy()
{
    QFETCH(QVector<Step>, steps);
    QFETCH(QString, whileRunning);
    QFETCH(QString, afterwards);
    QFETCH(bool, leavesIdle);
    const bool stuck = leavesIdle && !canLeaveIdle();
    if (stuck) {
        whileRunning = QStringLiteral("idle");
        afterwards = QStringLiteral("idle");
    }

    BackgroundJob job;
    bool hurried = true;
    QSemaphore go;
    QSemaphore done;
    std::atomic<int> command { -1 };
    QString seenWhileRunning;
    QString seenAfterwards;
    QThread *worker = QThread::create([&] {
        for (;;) {
            go.acquire();
            const int step = command.load();
            if (step == int(Step::Begin)) {
                job.begin();
            } else if (step == int(Step::End)) {
                job.end();
            } else {
                seenWhileRunning = policy();
                job.end();
                seenAfterwards = policy();
                done.release();
                return;
            }
            done.release();
        }
    });
    worker->start();
    for (Step step : steps) {
        if (step == Step::Hurry) {
            hurried = job.hurry();
            continue;
        }
        command.store(int(step));
        go.release();
        done.acquire();
    }
    command.store(-1);
    go.release();
    done.acquire();
    QVERIFY(worker->wait(10000));
    delete worker;
    QCOMPARE(seenWhileRunning, whileRunning);
    QCOMPARE(seenAfterwards, afterwards);
    QCOMPARE(hurried, !stuck || !steps.contains(Step::Hurry));
}

QTEST_GUILESS_MAIN(tst_BackgroundJob)
#include "tst_backgroundjob.moc"
