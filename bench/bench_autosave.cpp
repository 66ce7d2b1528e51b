// The window's pause when it keeps a copy of the reference brochure: only the snapshot of the
// project text is taken on the GUI thread, compressing and writing run on a worker. Against the
// pause of a save, which does all of it on the GUI thread.
#include "referencebrochure.h"

#include "autosaver.h"
#include "brochurescene.h"
#include "projectfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsItem>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

void autosave_guiPause(benchmark::State &p_State)
{
    QString error;
    const QString path = referencebrochure::projectPath(&error);
    BrochureScene scene;
    if (path.isEmpty() || !loadProject(scene, path, &error)) {
        p_State.SkipWithError(qPrintable(error));
        return;
    }
    scene.setModyfied(true);
    Autosaver autosaver(&scene,
                        QDir(referencebrochure::dataFolder()).filePath(QStringLiteral("recovery")));
    bool ok = true;
    QObject::connect(&autosaver, &Autosaver::copyWritten,
                     [&ok, &error](bool p_Ok, const QString &p_Error) {
                         ok = p_Ok;
                         error = p_Error;
                     });
    double longest = 0;
    // A copy is kept only of a document that changed since the last one: each turn moves an item
    // a unit back or forth, outside the figure.
    QGraphicsItem *moved = scene.m_InsideItems.value(0);
    if (!moved) {
        p_State.SkipWithError("the reference brochure has nothing inside to change");
        return;
    }
    qreal step = 1;
    for (auto _ : p_State) {
        p_State.PauseTiming();
        moved->setX(moved->x() + step);
        step = -step;
        p_State.ResumeTiming();
        bool done = false;
        QEventLoop loop;
        const QMetaObject::Connection quit
            = QObject::connect(&autosaver, &Autosaver::copyWritten, &loop, [&done, &loop] {
                  done = true;
                  loop.quit();
              });
        QElapsedTimer pause;
        pause.start();
        autosaver.saveNow();
        longest = std::max(longest, pause.nsecsElapsed() / 1e6);
        // The worker's part is not a pause of the window; it is waited for outside the figure.
        p_State.PauseTiming();
        if (!done)
            loop.exec();
        QObject::disconnect(quit);
        p_State.ResumeTiming();
        if (!ok) {
            p_State.SkipWithError(qPrintable(error));
            return;
        }
    }
    p_State.counters["longest_ms"] = longest;
}

// A fixed count: the untimed writes take far longer than the timed pauses.
BENCHMARK(autosave_guiPause)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace
