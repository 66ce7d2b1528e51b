// Adding a camera photograph as the window does it (its add-image command, up to the moment the
// window is ready for the next event: the new item and its row added and the view repainted)
// against decoding the same JPEG, which the add cannot avoid. Both again with another process
// keeping one core busy, as a user's other programs do: the picture's PNG encoding, which starts
// on a worker with the add, must then not take the window's core.
#include "benchwindow.h"
#include "brochurescene.h"
#include "brochureview.h"
#include "mainwindow.h"
#include "pixmapitem.h"
#include "referencebrochure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QImageReader>

#include <benchmark/benchmark.h>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The reference brochure's largest photograph, 6028 x 3391 (20 megapixels).
QString photoPath()
{
    return referencebrochure::photoPaths().first();
}

// The main window; its file dialog answers with the photograph.
struct Window : BenchWindow
{
    explicit Window(benchmark::State &p_State)
        : BenchWindow(p_State, prompts(p_State))
    {
    }

    static Prompts prompts(benchmark::State &p_State)
    {
        Prompts prompts;
        prompts.openFileName = [](auto &&...) { return photoPath(); };
        prompts.warning = [&p_State](auto &&...) {
            p_State.SkipWithError("the window could not read the photograph");
        };
        return prompts;
    }

    void removeAddedPictures()
    {
        BrochureScene *scene = window->scene();
        scene->deselectAll();
        for (PixmapItem *item : scene->imageItems())
            item->setSelected(true);
        scene->removeSelected();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// Another program keeping one core busy: a child process that spins until the benchmark ends.
class BusyCore
{
public:
    BusyCore()
        : m_Child(fork())
    {
        if (m_Child == 0) {
            volatile unsigned long turns = 0;
            for (;;)
                turns = turns + 1;
        }
    }
    ~BusyCore()
    {
        if (m_Child > 0) {
            kill(m_Child, SIGKILL);
            waitpid(m_Child, nullptr, 0);
        }
    }
    BusyCore(const BusyCore &) = delete;
    BusyCore &operator=(const BusyCore &) = delete;

private:
    pid_t m_Child;
};

void addphoto_decodeFloor(benchmark::State &p_State)
{
    for (auto _ : p_State) {
        QImageReader reader(photoPath());
        const QImage photo = reader.read();
        if (photo.isNull()) {
            p_State.SkipWithError(qPrintable(referencebrochure::missingPhotos()));
            return;
        }
        benchmark::DoNotOptimize(photo.constBits());
    }
}

void addphoto_plexafold(benchmark::State &p_State)
{
    if (!referencebrochure::missingPhotos().isEmpty()) {
        p_State.SkipWithError(qPrintable(referencebrochure::missingPhotos()));
        return;
    }
    Window window(p_State);
    for (auto _ : p_State) {
        const int paints = window.paints.m_Paints;
        window.window->browseForImage();
        if (!window.waitForRepaint(paints)) {
            p_State.SkipWithError("the view did not repaint after the add");
            return;
        }
        p_State.PauseTiming();
        if (window.window->scene()->imageItems().size() != 1) {
            p_State.SkipWithError("the window did not add the photograph");
            return;
        }
        window.removeAddedPictures();
        p_State.ResumeTiming();
    }
}

void addphoto_decodeFloorBusyCore(benchmark::State &p_State)
{
    const BusyCore busy;
    addphoto_decodeFloor(p_State);
}

void addphoto_plexafoldBusyCore(benchmark::State &p_State)
{
    const BusyCore busy;
    addphoto_plexafold(p_State);
}

// The add without the repaint that follows it, and the repaint alone; not in the table.
void addphotoPart_command(benchmark::State &p_State)
{
    Window window(p_State);
    for (auto _ : p_State) {
        window.window->browseForImage();
        p_State.PauseTiming();
        window.waitForRepaint(window.paints.m_Paints);
        window.removeAddedPictures();
        p_State.ResumeTiming();
    }
}

void addphotoPart_repaint(benchmark::State &p_State)
{
    Window window(p_State);
    for (auto _ : p_State) {
        p_State.PauseTiming();
        const int paints = window.paints.m_Paints;
        window.window->browseForImage();
        p_State.ResumeTiming();
        if (!window.waitForRepaint(paints)) {
            p_State.SkipWithError("the view did not repaint after the add");
            return;
        }
        p_State.PauseTiming();
        window.removeAddedPictures();
        p_State.ResumeTiming();
    }
}

// What the project file needs of the photograph, and what a save made right after the add waits
// for: its original encoded as PNG with Qt's default settings. Not in the table.
void addphotoPart_pngEncoding(benchmark::State &p_State)
{
    const QImage photo = QImageReader(photoPath()).read();
    for (auto _ : p_State) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.constData());
    }
}

BENCHMARK(addphotoPart_command)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(addphotoPart_repaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(addphotoPart_pngEncoding)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(addphoto_decodeFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(addphoto_plexafold)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(addphoto_decodeFloorBusyCore)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(addphoto_plexafoldBusyCore)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
