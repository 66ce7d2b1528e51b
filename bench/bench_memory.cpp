// Peak memory with the reference brochure open: the editor, started as main() starts it and given
// the project file, against the floor of what any program showing those pictures holds, a bare Qt
// window's peak plus the pictures' decoded pixels (4 bytes a pixel). The peaks of Inkscape and
// rsvg-convert exporting the same face (the editor's own SVG of it) are there for information.
// Every peak is the kernel's (ru_maxrss) of a process of its own that has run to its end, on the
// run's Xvfb display; the time columns mean nothing here, the counters are the figures.
// The editor's peak after 200 undoable steps on the open brochure, all undone and redone, is set
// against its peak with the brochure just open: a step must never hold a copy of a picture.
#include "benchprocess.h"
#include "benchrunner.h"
#include "referencebrochure.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "mainwindow.h"
#include "pixmapitem.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGraphicsItem>
#include <QImageReader>
#include <QStringList>
#include <QTimer>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char *const EditorChild = "--editor-child";
const char *const EditorStepsChild = "--editor-steps-child";
constexpr int Steps = 200;

std::string self;

std::string home()
{
    static const std::string folder = benchprocess::freshFolder("memory");
    return folder;
}

// Edits of every kind a user makes on the brochure, each one undoable step: moves, opacity, fonts,
// typing, picture resizes (each a new rescale of a camera photograph), sheet colours, and near the
// end the removal of a photograph and of a text, which their steps keep.
void makeSteps(BrochureScene &p_Scene)
{
    p_Scene.switchSide(Inside);
    const QList<QGraphicsItem *> items = p_Scene.m_InsideItems + p_Scene.m_OutsideItems;
    for (int step = 0; step < Steps; ++step) {
        QGraphicsItem *item = items.at(step % items.size());
        if (step == Steps - 10 || step == Steps - 5) {
            QGraphicsItem *removed
                = step == Steps - 10 ? p_Scene.imageItems().first() : p_Scene.m_InsideItems.first();
            p_Scene.deselectAll();
            removed->setSelected(true);
            p_Scene.removeSelected();
        } else if (step % 40 == 39) {
            p_Scene.setSceneColor(step % 80 == 79 ? QColor(Qt::white) : QColor(255, 250, 240));
        } else if (!p_Scene.m_InsideItems.contains(item)
                   && !p_Scene.m_OutsideItems.contains(item)) {
            // Taken off the sheet: a sheet colour instead.
            p_Scene.setSceneColor(QColor(250, 250, 255 - step % 50));
        } else if (auto *text = dynamic_cast<BrochureTextItem *>(item)) {
            switch ((step / items.size()) % 4) {
            case 0:
                text->moveBy(5, 3);
                break;
            case 1:
                text->setOpacity(0.5 + (step / items.size()) % 5 / 10.0);
                break;
            case 2: {
                QFont font = text->font();
                font.setItalic(!font.italic());
                text->setFont(font);
                break;
            }
            default:
                text->setPlainText(text->toPlainText() + QLatin1Char('!'));
            }
        } else if (auto *image = dynamic_cast<PixmapItem *>(item)) {
            switch ((step / items.size()) % 3) {
            case 0:
                image->moveBy(-4, 6);
                break;
            case 1:
                image->setOpacity(0.6 + (step / items.size()) % 4 / 10.0);
                break;
            default:
                image->scaleToWidth(int(image->boundingRect().width()) - 7);
            }
        }
    }
}

// What main() does, then the pending events (the opened document's pictures, the first paint)
// before it leaves, so that the peak is the one a user's editor reaches with the brochure open.
// With p_Steps, the steps above are made, undone and redone before the events run.
int runEditor(int argc, char **argv, bool p_Steps)
{
    Startup::prepareEnvironment();
    QApplication application(argc, argv);
    Startup::setApplicationIdentity(Startup::readOwnVersion());
    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    Startup::showWindow(window, { QStringLiteral("plexafold"), QString::fromLocal8Bit(argv[2]) });
    if (p_Steps) {
        makeSteps(*window.scene());
        if (window.scene()->undoStack()->count() != Steps)
            fprintf(stderr, "%d steps instead of %d\n", window.scene()->undoStack()->count(),
                    Steps);
        // Each undo and redo is a click of its own, after which the event loop deletes what the
        // window let go (the object list's rows are made anew): so it is here.
        const auto clicked
            = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
        while (window.scene()->undo())
            clicked();
        while (window.scene()->redo())
            clicked();
    }
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    application.exec();
    if (qEnvironmentVariableIsSet("PLEXAFOLD_BENCH_LOG_MEMORY")) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM") || line.startsWith("VmRSS"))
                    fprintf(stderr, "%s\n", line.constData());
    }
    // Closing would ask about nothing, but the settings written on quit are no part of the figure.
    return 0;
}

long long peak(benchmark::State &p_State, const std::vector<std::string> &p_Arguments,
               const std::vector<std::string> &p_Environment = {})
{
    if (benchprocess::display().empty()) {
        p_State.SkipWithError("Xvfb could not start (bench/run_all.sh installs it)");
        return -1;
    }
    const benchprocess::Finished finished = benchprocess::run(p_Arguments, home(), p_Environment);
    if (!finished.m_Ok) {
        p_State.SkipWithError(("failed: " + p_Arguments.front()).c_str());
        return -1;
    }
    return finished.m_PeakBytes;
}

std::string projectOrSkip(benchmark::State &p_State)
{
    QString error;
    const QString project = referencebrochure::projectPath(&error);
    if (project.isEmpty())
        p_State.SkipWithError(qPrintable(error));
    return project.toStdString();
}

void editorPeak(benchmark::State &p_State, const char *p_Child)
{
    const std::string project = projectOrSkip(p_State);
    if (project.empty())
        return;
    for (auto _ : p_State) {
        const long long bytes = peak(p_State, { self, p_Child, project });
        if (bytes < 0)
            return;
        p_State.counters["peak_bytes"] = double(bytes);
    }
}

void memory_plexafold(benchmark::State &p_State)
{
    editorPeak(p_State, EditorChild);
}

void memory_plexafoldSteps(benchmark::State &p_State)
{
    editorPeak(p_State, EditorStepsChild);
}

void floor(benchmark::State &p_State, const std::vector<std::string> &p_Environment)
{
    double pixels = 0;
    for (const QString &path : referencebrochure::photoPaths()) {
        const QSize size = QImageReader(path).size();
        pixels += double(size.width()) * size.height();
    }
    if (pixels <= 0) {
        p_State.SkipWithError(qPrintable(referencebrochure::missingPhotos()));
        return;
    }
    for (auto _ : p_State) {
        const long long bytes
            = peak(p_State, { BARE_WINDOW_EXECUTABLE, "--quit-when-shown" }, p_Environment);
        if (bytes < 0)
            return;
        p_State.counters["peak_bytes"] = double(bytes) + pixels * 4;
        p_State.counters["bare_window_bytes"] = double(bytes);
        p_State.counters["pixel_bytes"] = pixels * 4;
    }
}

void memory_floor(benchmark::State &p_State)
{
    floor(p_State, {});
}

// The bare window without Qt's OpenGL integration, which the editor leaves out: for information.
void memory_floorNoGl(benchmark::State &p_State)
{
    floor(p_State, { "QT_XCB_GL_INTEGRATION=none" });
}

// The face as the editor exports it to SVG, made once per run.
std::string faceSvg(benchmark::State &p_State)
{
    static std::string made;
    if (made.empty()) {
        const std::string project = projectOrSkip(p_State);
        if (project.empty())
            return made;
        const std::string svg
            = QDir(referencebrochure::dataFolder()).filePath("memory-inside.svg").toStdString();
        if (peak(p_State, { PLEXAFOLD_CLI_EXECUTABLE, "export", project, svg }) >= 0)
            made = svg;
    }
    return made;
}

void peerPeak(benchmark::State &p_State, const std::vector<std::string> &p_Arguments)
{
    for (auto _ : p_State) {
        const long long bytes = peak(p_State, p_Arguments);
        if (bytes < 0)
            return;
        p_State.counters["peak_bytes"] = double(bytes);
    }
}

void memory_inkscapeExport(benchmark::State &p_State)
{
    const std::string svg = faceSvg(p_State);
    if (!svg.empty())
        peerPeak(p_State,
                 { "inkscape", svg, "--export-type=png", "--export-dpi=300",
                   "--export-filename=" + svg + ".inkscape.png" });
}

void memory_rsvgExport(benchmark::State &p_State)
{
    const std::string svg = faceSvg(p_State);
    if (!svg.empty())
        peerPeak(p_State,
                 { "rsvg-convert", "--unlimited", "--dpi-x=300", "--dpi-y=300", "--format=png",
                   "--output=" + svg + ".rsvg.png", svg });
}

} // namespace

BENCHMARK(memory_plexafold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory_plexafoldSteps)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory_floor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory_floorNoGl)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory_inkscapeExport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory_rsvgExport)->Iterations(1)->Unit(benchmark::kMillisecond);

// Not benchmain.cpp's main(): the child that plays the editor must make its own application.
int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], EditorChild) == 0)
        return runEditor(argc, argv, false);
    if (argc == 3 && std::strcmp(argv[1], EditorStepsChild) == 0)
        return runEditor(argc, argv, true);
    self = argv[0];
    return runBenchmarks(argc, argv);
}
