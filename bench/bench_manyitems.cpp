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
#include "projectfile.h"
#include "sidetype.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int s_Items = 2000;

// A project of s_Items texts, half on each face, spread over the sheet, written once per run.
QString projectPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("many-items.brc"));
        BrochureScene scene;
        scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
        scene.selectPaperSize(0);
        for (SideType side : { Inside, Outside }) {
            scene.switchSide(side);
            scene.setOrientation(Qt::Horizontal);
            for (int i = 0; i < s_Items / 2; ++i) {
                BrochureTextItem *text
                    = scene.addText(QStringLiteral("Item number %1 of the brochure").arg(i));
                text->setPos((i % 20) * 170, (i / 20) * 48);
            }
        }
        QString error;
        return saveProject(scene, file, &error) ? file : QString();
    }();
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

void manyitems_plexafold(benchmark::State &p_State)
{
    const QString path = projectPath();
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
        const int items = window.window->scene()->textItems().size();
        window.clear();
        p_State.ResumeTiming();
        if (items != s_Items) {
            p_State.SkipWithError("the window did not open every item");
            return;
        }
    }
    p_State.counters["items"] = s_Items;
}

void manyitems_cliInfo(benchmark::State &p_State)
{
    const QString path = projectPath();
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
    p_State.counters["items"] = s_Items;
}

} // namespace

BENCHMARK(manyitems_cliInfo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(manyitems_plexafold)->Unit(benchmark::kMillisecond)->MinTime(2.0);
