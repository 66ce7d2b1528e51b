// The window's longest pause while the reference brochure's inside face is exported as an A0 PNG
// (9933 x 14043 pixels at 300 dots per inch): exportInSteps paints the page in bands with the event
// loop turning between them and codes it on a worker. A timer that should fire every millisecond
// measures the pause as the longest gap between its firings, the way the window would see it, and
// the GUI thread's processor time in the longest step (longest_cpu_ms), which a busy machine does
// not stretch.
// Against exportImage of the same page in one pass, the whole of which is a pause of the window.
#include "referencebrochure.h"

#include "brochurescene.h"
#include "exporter.h"
#include "projectfile.h"
#include "sidetype.h"

#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <time.h>

namespace {

// The reference brochure opened once, its inside face shown on A0 paper.
BrochureScene *a0Scene(benchmark::State &p_State)
{
    static std::unique_ptr<BrochureScene> scene;
    static QString error;
    if (!scene && error.isEmpty()) {
        const QString project = referencebrochure::projectPath(&error);
        auto opened = std::make_unique<BrochureScene>();
        if (!project.isEmpty() && loadProject(*opened, project, &error)) {
            // The catalogue's A0, in scene units.
            opened->addPaper(QStringLiteral("A0"), QSizeF(9933, 14043));
            opened->selectPaperSize(opened->getPaperCount() - 1);
            opened->switchSide(Inside);
            scene = std::move(opened);
        }
    }
    if (!scene)
        p_State.SkipWithError(qPrintable(error));
    return scene.get();
}

QString target(const char *p_Name)
{
    const QString folder = QDir(referencebrochure::dataFolder()).filePath(QStringLiteral("export"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(QString::fromLatin1(p_Name));
}

// The GUI thread's own processor time: on a busy machine a gap between two firings is longer
// than the work done in it, and this tells the two apart.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void longexport_guiPause(benchmark::State &p_State)
{
    BrochureScene *scene = a0Scene(p_State);
    if (!scene)
        return;
    const QString path = target("a0-steps.png");
    double longest = 0;
    double longestCpu = 0;
    for (auto _ : p_State) {
        QElapsedTimer clock;
        qint64 last = 0;
        double lastCpu = threadCpuMs();
        const auto beatNow = [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, (now - last) / 1e6);
            last = now;
            const double cpu = threadCpuMs();
            longestCpu = std::max(longestCpu, cpu - lastCpu);
            lastCpu = cpu;
        };
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, beatNow);
        beat.start();
        clock.start();
        QString error;
        // The first step runs before the event loop has turned at all: it counts as well.
        const ExportOutcome outcome = exportInSteps(
            ExportKind::Image, *scene, path,
            [&](ExportStage, int) {
                beatNow();
                return true;
            },
            &error);
        if (outcome != ExportOutcome::Written) {
            p_State.SkipWithError(qPrintable(error));
            return;
        }
    }
    p_State.counters["longest_ms"] = longest;
    p_State.counters["longest_cpu_ms"] = longestCpu;
}

void longexport_onePass(benchmark::State &p_State)
{
    BrochureScene *scene = a0Scene(p_State);
    if (!scene)
        return;
    const QString path = target("a0-onepass.png");
    for (auto _ : p_State) {
        QString error;
        if (!exportImage(*scene, path, &error)) {
            p_State.SkipWithError(qPrintable(error));
            return;
        }
    }
}

} // namespace

// Few iterations: each writes a page of 140 megapixels.
BENCHMARK(longexport_guiPause)->UseRealTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(longexport_onePass)->UseRealTime()->Iterations(2)->Unit(benchmark::kMillisecond);
