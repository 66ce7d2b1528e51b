// Opening a project of many items in the window (the open command, up to the moment the window is
// ready for the next event: the document read, the object list filled and the view repainted)
// against the command-line tool's summary of the same file, which reads the whole project into a
// scene as well. What the window adds to the reading must grow with the number of items, not with
// its square.
#include "benchwindow.h"
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "brochureview.h"
#include "clicommands.h"
#include "mainwindow.h"
#include "pixmapitem.h"
#include "projectfile.h"
#include "shapeitem.h"
#include "sidetype.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The projects measured: 2,000 texts, 4,000 shapes, 4,000 pictures. Shapes and pictures carry
// resize handles, which once made each item placed cost a walk over all the handles before it.
enum Kind { Texts, Shapes, Pictures };

int itemCount(Kind p_Kind)
{
    return p_Kind == Texts ? 2000 : 4000;
}

int itemsOpened(BrochureScene &p_Scene, Kind p_Kind)
{
    switch (p_Kind) {
    case Texts:
        return p_Scene.textItems().size();
    case Shapes:
        return p_Scene.shapeItems().size();
    case Pictures:
        return p_Scene.imageItems().size();
    }
    return 0;
}

// A project of items of one kind, half on each face, spread over the sheet, written once per run.
QString projectPath(Kind p_Kind)
{
    static QTemporaryDir folder;
    static QString paths[3];
    QString &path = paths[p_Kind];
    if (!path.isEmpty())
        return path;
    const QString file = folder.filePath(QStringLiteral("many-items-%1.brc").arg(int(p_Kind)));
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QPixmap pixmap = QPixmap::fromImage(picture);
    for (SideType side : { Inside, Outside }) {
        scene.switchSide(side);
        scene.setOrientation(Qt::Horizontal);
        for (int i = 0; i < itemCount(p_Kind) / 2; ++i) {
            QGraphicsItem *item = nullptr;
            if (p_Kind == Texts)
                item = scene.addText(QStringLiteral("Item number %1 of the brochure").arg(i));
            else if (p_Kind == Shapes)
                item = scene.addShape(ShapeItem::Rectangle);
            else
                item = scene.addImage(pixmap);
            item->setPos((i % 20) * 170, (i / 20) * 48);
        }
    }
    QString error;
    if (saveProject(scene, file, &error))
        path = file;
    return path;
}

struct Window : BenchWindow
{
    explicit Window(benchmark::State &p_State)
        : BenchWindow(p_State, prompts(p_State))
    {
    }

    static Prompts prompts(benchmark::State &p_State)
    {
        Prompts prompts;
        prompts.warning = [&p_State](auto &&...) {
            p_State.SkipWithError("the window could not open the project");
        };
        return prompts;
    }

    // An empty document again, with the rows of the last one gone.
    void clear()
    {
        window->newClicked(QPagedPaintDevice::A4, Qt::Horizontal);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

void openInWindow(benchmark::State &p_State, Kind p_Kind)
{
    const QString path = projectPath(p_Kind);
    if (path.isEmpty()) {
        p_State.SkipWithError("the project could not be written");
        return;
    }
    Window window(p_State);
    for (auto _ : p_State) {
        const int paints = window.paints.m_Paints;
        window.window->openFile(path);
        if (!window.waitForRepaint(paints)) {
            p_State.SkipWithError("the view did not repaint after the open");
            return;
        }
        p_State.PauseTiming();
        const int items = itemsOpened(*window.window->scene(), p_Kind);
        window.clear();
        p_State.ResumeTiming();
        if (items != itemCount(p_Kind)) {
            p_State.SkipWithError("the window did not open every item");
            return;
        }
    }
    p_State.counters["items"] = itemCount(p_Kind);
}

void infoInProcess(benchmark::State &p_State, Kind p_Kind)
{
    const QString path = projectPath(p_Kind);
    for (auto _ : p_State) {
        QByteArray summary;
        QBuffer out(&summary);
        out.open(QIODevice::WriteOnly);
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        if (runCli({ QStringLiteral("info"), path }, out, err) != CliSuccess) {
            p_State.SkipWithError(err.data().constData());
            return;
        }
        benchmark::DoNotOptimize(summary.constData());
    }
    p_State.counters["items"] = itemCount(p_Kind);
}

void manyitems_plexafold(benchmark::State &p_State)
{
    openInWindow(p_State, Texts);
}

void manyitems_cliInfo(benchmark::State &p_State)
{
    infoInProcess(p_State, Texts);
}

void manyitems_plexafoldShapes(benchmark::State &p_State)
{
    openInWindow(p_State, Shapes);
}

void manyitems_cliInfoShapes(benchmark::State &p_State)
{
    infoInProcess(p_State, Shapes);
}

void manyitems_plexafoldPictures(benchmark::State &p_State)
{
    openInWindow(p_State, Pictures);
}

void manyitems_cliInfoPictures(benchmark::State &p_State)
{
    infoInProcess(p_State, Pictures);
}

} // namespace

BENCHMARK(manyitems_cliInfo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(manyitems_plexafold)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(manyitems_cliInfoShapes)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(manyitems_plexafoldShapes)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(manyitems_cliInfoPictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(manyitems_plexafoldPictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);
