// Opening the template gallery until the thumbnails of all its templates are drawn, against
// reading the same templates into scenes, which the gallery cannot do without.
#include "brochurescene.h"
#include "projectfile.h"
#include "templategallery.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

namespace {

void gallery_plexafold(benchmark::State &p_State)
{
    for (auto _ : p_State) {
        TemplateGallery gallery;
        gallery.show();
        while (!gallery.thumbnailsDone())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        benchmark::DoNotOptimize(gallery.builtInList()->count());
    }
}

void gallery_readTemplatesFloor(benchmark::State &p_State)
{
    const QVector<TemplateGallery::Entry> entries = TemplateGallery::builtInTemplates();
    for (auto _ : p_State) {
        for (const TemplateGallery::Entry &entry : entries) {
            BrochureScene scene;
            QString error;
            if (!loadProject(scene, entry.m_Path, &error)) {
                p_State.SkipWithError(qPrintable(error));
                return;
            }
            benchmark::DoNotOptimize(scene.m_InsideItems.size());
        }
    }
}

BENCHMARK(gallery_readTemplatesFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(gallery_plexafold)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
