// Saving a brochure with camera-size pictures: the whole save (XML text, UTF-8, qCompress level 9)
// against compressing the same text alone. Pictures keep the PNG bytes they entered the document
// with, so the two should cost about the same; encoding the pictures, shown for scale, is what a
// save would add if it encoded them again.
#include "brochurescene.h"
#include "pixmapitem.h"
#include "projectfile.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int PictureCount = 4;
constexpr int PictureWidth = 4000; // 12 megapixels, as a phone camera takes them
constexpr int PictureHeight = 3000;

// Smooth light with sensor noise: compresses in PNG about as badly as a photograph does.
QImage photograph(quint32 p_Seed)
{
    QRandomGenerator random(p_Seed);
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < PictureHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < PictureWidth; ++x) {
            const int noise = static_cast<int>(random.bounded(9u)) - 4;
            line[x]
                = qRgb(qBound(0, x * 200 / PictureWidth + 30 + noise, 255),
                       qBound(0, y * 180 / PictureHeight + 40 + noise, 255),
                       qBound(0, (x + y) * 100 / (PictureWidth + PictureHeight) + 90 + noise, 255));
        }
    }
    return image;
}

BrochureScene &brochure()
{
    static std::unique_ptr<BrochureScene> scene;
    if (!scene) {
        scene = std::make_unique<BrochureScene>();
        scene->addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
        scene->selectPaperSize(0);
        for (int i = 0; i < PictureCount; ++i) {
            PixmapItem *item = scene->addImage(QPixmap::fromImage(photograph(i + 1)));
            item->scaleToWidth(1100);
            item->setPos(100 + i * 1150, 300);
        }
        scene->addText(QStringLiteral("Summer at the lake"));
        // The pictures' PNG bytes are made once, when first needed; a document opened from a
        // file has them from the start.
        scene->saveToXML();
    }
    return *scene;
}

void saveProject(benchmark::State &p_State)
{
    BrochureScene &scene = brochure();
    for (auto _ : p_State)
        benchmark::DoNotOptimize(projectBytes(scene.saveToXML()));
}

void compressXml(benchmark::State &p_State)
{
    const QString xml = brochure().saveToXML();
    p_State.counters["xml_MiB"] = xml.size() / (1024.0 * 1024.0);
    for (auto _ : p_State)
        benchmark::DoNotOptimize(projectBytes(xml));
}

void encodePictures(benchmark::State &p_State)
{
    BrochureScene &scene = brochure();
    for (auto _ : p_State) {
        for (int i = 0; i < scene.insideCount(); ++i) {
            auto *item = dynamic_cast<PixmapItem *>(scene.insideItem(i));
            if (!item)
                continue;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            item->originalPixmap().save(&buffer, "PNG");
            benchmark::DoNotOptimize(png);
        }
    }
}

BENCHMARK(saveProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(compressXml)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(encodePictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
