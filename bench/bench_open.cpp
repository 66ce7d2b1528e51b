// Opening the reference brochure against its sequential floor: inflating the file, Base64-decoding
// the pictures' text and decoding their PNGs one after the other, with no XML reading and no scene.
#include "referencebrochure.h"

#include "brochurescene.h"
#include "projectfile.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

// Reads the reference project's raw bytes. On either failure it marks the benchmark skipped and
// returns an empty array, which the caller takes as the signal to stop; the message is the
// resolver's error when no path came back, otherwise the file's own error text.
QByteArray projectFileBytes(benchmark::State &p_State)
{
    QString error;
    const QString path = referencebrochure::projectPath(&error);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        p_State.SkipWithError(qPrintable(path.isEmpty() ? error : file.errorString()));
        return QByteArray();
    }
    return file.readAll();
}

void open_sequentialDecodeFloor(benchmark::State &p_State)
{
    const QByteArray bytes = projectFileBytes(p_State);
    if (bytes.isEmpty())
        return;
    static const QByteArray Start("<![CDATA[");
    static const QByteArray End("]]>");
    for (auto _ : p_State) {
        // The whole file is treated as one qCompress stream. Inflating sits inside the timed loop,
        // so every iteration pays for it, as an open does.
        const QByteArray text = qUncompress(bytes);
        int from = 0;
        int pictures = 0;
        // Each CDATA section is taken to hold one picture's Base64 text. The search resumes after
        // that section, so the pictures are decoded strictly one after another.
        while ((from = text.indexOf(Start, from)) >= 0) {
            from += Start.size();
            const int to = text.indexOf(End, from);
            const QByteArray png = QByteArray::fromBase64(
                QByteArray::fromRawData(text.constData() + from, to - from));
            const QImage picture = QImage::fromData(png, "PNG");
            benchmark::DoNotOptimize(picture.constBits());
            pictures += !picture.isNull();
            from = to;
        }
        // The floor only counts if exactly three pictures decoded; otherwise the figure would
        // compare a different amount of work.
        if (pictures != 3)
            p_State.SkipWithError("the reference project does not hold three pictures");
    }
}

void open_plexafold(benchmark::State &p_State)
{
    QString error;
    const QString path = referencebrochure::projectPath(&error);
    if (path.isEmpty()) {
        p_State.SkipWithError(qPrintable(error));
        return;
    }
    for (auto _ : p_State) {
        // A fresh scene each iteration, so every load starts empty; its destruction at the end of
        // the iteration is timed too.
        BrochureScene scene;
        if (!loadProject(scene, path, &error)) {
            p_State.SkipWithError(qPrintable(error));
            return;
        }
        benchmark::DoNotOptimize(scene.imageItems().size());
    }
}

// The parts of an open, to see where its time goes; not in the table.
void openPart_readProjectFile(benchmark::State &p_State)
{
    const QString path = referencebrochure::projectPath();
    QString xml;
    QString error;
    for (auto _ : p_State)
        benchmark::DoNotOptimize(readProjectFile(path, &xml, &error));
}

void openPart_checkProjectText(benchmark::State &p_State)
{
    QString xml;
    // The text is read once, outside the loop, so only the check is timed.
    readProjectFile(referencebrochure::projectPath(), &xml, nullptr);
    for (auto _ : p_State)
        benchmark::DoNotOptimize(checkProjectText(xml, nullptr));
}

void openPart_loadFromXml(benchmark::State &p_State)
{
    QString xml;
    readProjectFile(referencebrochure::projectPath(), &xml, nullptr);
    for (auto _ : p_State) {
        BrochureScene scene;
        // Only the build of the scene from text is timed, with no file reading and no check.
        scene.loadFromXML(xml);
    }
}

BENCHMARK(openPart_readProjectFile)->Unit(benchmark::kMillisecond);
BENCHMARK(openPart_checkProjectText)->Unit(benchmark::kMillisecond);
BENCHMARK(openPart_loadFromXml)->Unit(benchmark::kMillisecond);
BENCHMARK(open_sequentialDecodeFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(open_plexafold)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
