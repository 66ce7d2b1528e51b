// The window's longest pause while the reference brochure's inside face is exported as an A0 PNG
// (9933 x 14043 pixels at 300 dots per inch): exportInSteps paints the page in bands with the event
// loop turning between them and codes it on a worker. A timer that should fire every millisecond
// measures the pause as the longest gap between its firings, the way the window would see it.
// Against exportImage of the same page in one pass, the whole of which is a pause of the window.
#include "referencebrochure.h"

#include "brochurescene.h"
#include "exporter.h"
#include "paper.h"
#include "papercatalogue.h"
#include "projectfile.h"
#include "sidetype.h"

#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// The reference brochure opened once, its inside face shown on A0 paper.
BrochureScene *a0Scene(benchmark::State &p_State)
{
    static std::unique_ptr<BrochureScene> scene;
    static QString error;
    if (!scene && error.isEmpty()) {
        const QString project = referencebrochure::projectPath(&error);
        auto opened = std::make_unique<BrochureScene>();
        addCataloguePapers(*opened, readPaperCatalogue());
        if (!project.isEmpty() && loadProject(*opened, project, &error)) {
            for (int i = 0; i < opened->getPaperCount(); ++i) {
                if (opened->getPaper(i)->m_Name == QLatin1String("A0"))
                    opened->selectPaperSize(i);
            }
            opened->switchSide(Inside);
            if (exportSize(*opened) != QSize(14043, 9933))
                error = QStringLiteral("the catalogue has no A0 paper");
            else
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

void longexport_guiPause(benchmark::State &p_State)
{
    BrochureScene *scene = a0Scene(p_State);
    if (!scene)
        return;
    const QString path = target("a0-steps.png");
    double longest = 0;
    for (auto _ : p_State) {
        QElapsedTimer clock;
        qint64 last = 0;
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, (now - last) / 1e6);
            last = now;
        });
        beat.start();
        clock.start();
        QString error;
        // The first step runs before the event loop has turned at all: it counts as well.
        const ExportOutcome outcome = exportInSteps(
            ExportKind::Image, *scene, path,
            [&](ExportStage, int) {
                const qint64 now = clock.nsecsElapsed();
                longest = std::max(longest, (now - last) / 1e6);
                last = now;
                return true;
            },
            &error);
        if (outcome != ExportOutcome::Written) {
            p_State.SkipWithError(qPrintable(error));
            return;
        }
    }
    p_State.counters["longest_ms"] = longest;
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
