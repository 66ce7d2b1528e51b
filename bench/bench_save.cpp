// Saving the reference brochure against its floor: zlib level 9 compressing the project's XML text
// alone, which is what a save did before the pictures' stretches got a cheaper treatment. The
// document is opened from a project file, so its pictures carry their PNG bytes, as a user's do.
#include "referencebrochure.h"

#include "brochurescene.h"
#include "projectfile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

BrochureScene *openedBrochure(benchmark::State &p_State)
{
    static std::unique_ptr<BrochureScene> scene;
    static QString error;
    if (!scene && error.isEmpty()) {
        const QString path = referencebrochure::projectPath(&error);
        if (!path.isEmpty()) {
            scene = std::make_unique<BrochureScene>();
            if (!loadProject(*scene, path, &error))
                scene.reset();
        }
    }
    if (!scene)
        p_State.SkipWithError(qPrintable(error));
    return scene.get();
}

void save_zlib9TextFloor(benchmark::State &p_State)
{
    BrochureScene *scene = openedBrochure(p_State);
    if (!scene)
        return;
    const QByteArray utf8 = scene->saveToXML().toUtf8();
    qint64 bytes = 0;
    for (auto _ : p_State) {
        const QByteArray compressed = qCompress(utf8, 9);
        bytes = compressed.size();
        benchmark::DoNotOptimize(compressed.constData());
    }
    p_State.counters["bytes"] = static_cast<double>(bytes);
    p_State.counters["text_bytes"] = static_cast<double>(utf8.size());
}

void save_plexafold(benchmark::State &p_State)
{
    BrochureScene *scene = openedBrochure(p_State);
    if (!scene)
        return;
    const QString path
        = QDir(referencebrochure::dataFolder()).filePath(QStringLiteral("saved.brc"));
    QString error;
    for (auto _ : p_State) {
        if (!saveProject(*scene, path, &error)) {
            p_State.SkipWithError(qPrintable(error));
            return;
        }
    }
    p_State.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

BENCHMARK(save_zlib9TextFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(save_plexafold)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
