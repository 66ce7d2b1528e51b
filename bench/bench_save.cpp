// Saving the reference brochure against its floor: zlib level 9 compressing the project's XML text
// alone, which is what a save did before the pictures' stretches got a cheaper treatment. The
// document is opened from a project file, so its pictures carry their PNG bytes, as a user's do.
#include "referencebrochure.h"

#include "brochurescene.h"
#include "projectdeflate.h"
#include "projectfile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Opens the reference brochure once and shares it across every benchmark in the run. A failure
// stays in the static error, so later calls neither retry nor lose the message: each one skips
// with the same text.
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
    // The text is made once, outside the loop, so only the level 9 compression is timed.
    const QByteArray utf8 = scene->saveToXML().toUtf8();
    qint64 bytes = 0;
    for (auto _ : p_State) {
        const QByteArray compressed = qCompress(utf8, 9);
        bytes = compressed.size();
        benchmark::DoNotOptimize(compressed.constData());
    }
    // The counters give the last compressed size beside the size of the text it came from.
    p_State.counters["bytes"] = static_cast<double>(bytes);
    p_State.counters["text_bytes"] = static_cast<double>(utf8.size());
}

void save_plexafold(benchmark::State &p_State)
{
    BrochureScene *scene = openedBrochure(p_State);
    if (!scene)
        return;
    // The same file is overwritten by every iteration.
    const QString path
        = QDir(referencebrochure::dataFolder()).filePath(QStringLiteral("saved.brc"));
    QString error;
    for (auto _ : p_State) {
        // The whole save is timed: XML text, conversion, compression and the write.
        if (!saveProject(*scene, path, &error)) {
            p_State.SkipWithError(qPrintable(error));
            return;
        }
    }
    // The size of the file the last iteration wrote, to set against the floor's compressed bytes.
    p_State.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

// The parts of a save, to see where its time goes; not in the table.
void savePart_xmlText(benchmark::State &p_State)
{
    BrochureScene *scene = openedBrochure(p_State);
    if (!scene)
        return;
    for (auto _ : p_State)
        benchmark::DoNotOptimize(scene->saveToXmlUtf8().constData());
}

void savePart_utf16ToUtf8(benchmark::State &p_State)
{
    BrochureScene *scene = openedBrochure(p_State);
    if (!scene)
        return;
    // The UTF-16 text is made once, so only its conversion is timed.
    const QString xml = scene->saveToXML();
    for (auto _ : p_State)
        benchmark::DoNotOptimize(xml.toUtf8().constData());
}

void savePart_deflate(benchmark::State &p_State)
{
    BrochureScene *scene = openedBrochure(p_State);
    if (!scene)
        return;
    const QByteArray utf8 = scene->saveToXML().toUtf8();
    // The same UTF-8 input as the floor, so this figure and the qCompress one compare directly.
    for (auto _ : p_State)
        benchmark::DoNotOptimize(deflateProjectText(utf8).constData());
}

void savePart_writeFile(benchmark::State &p_State)
{
    BrochureScene *scene = openedBrochure(p_State);
    if (!scene)
        return;
    // The bytes are made once; only the write and commit are timed.
    const QByteArray bytes = deflateProjectText(scene->saveToXmlUtf8());
    const QString path = QDir(referencebrochure::dataFolder()).filePath(QStringLiteral("part.brc"));
    for (auto _ : p_State) {
        // QSaveFile writes beside the target and commit puts the result in its place, so each
        // iteration includes that replacement.
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
}

// Registration order is run order: the parts run first, then the floor, then the whole save.
BENCHMARK(savePart_writeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(savePart_xmlText)->Unit(benchmark::kMillisecond);
BENCHMARK(savePart_utf16ToUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(savePart_deflate)->Unit(benchmark::kMillisecond);
BENCHMARK(save_zlib9TextFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(save_plexafold)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
