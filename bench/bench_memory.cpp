// Peak memory with the reference brochure open: the editor, started as main() starts it and given
// the project file, against the floor of what any program showing those pictures holds, a bare Qt
// window's peak plus the pictures' decoded pixels (4 bytes a pixel). The peaks of Inkscape and
// rsvg-convert exporting the same face (the editor's own SVG of it) are there for information.
// Every peak is the kernel's (ru_maxrss) of a process of its own that has run to its end, on the
// run's Xvfb display; the time columns mean nothing here, the counters are the figures.
#include "benchprocess.h"
#include "benchrunner.h"
#include "referencebrochure.h"

#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStringList>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char *const EditorChild = "--editor-child";

std::string self;

std::string home()
{
    static const std::string folder = benchprocess::freshFolder("memory");
    return folder;
}

// What main() does, then the pending events (the opened document's pictures, the first paint)
// before it leaves, so that the peak is the one a user's editor reaches with the brochure open.
int runEditor(int argc, char **argv)
{
    Startup::prepareEnvironment();
    QApplication application(argc, argv);
    Startup::setApplicationIdentity(Startup::readOwnVersion());
    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    Startup::showWindow(window, { QStringLiteral("plexafold"), QString::fromLocal8Bit(argv[2]) });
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

void memory_plexafold(benchmark::State &p_State)
{
    const std::string project = projectOrSkip(p_State);
    if (project.empty())
        return;
    for (auto _ : p_State) {
        const long long bytes = peak(p_State, { self, EditorChild, project });
        if (bytes < 0)
            return;
        p_State.counters["peak_bytes"] = double(bytes);
    }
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
BENCHMARK(memory_floor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory_floorNoGl)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory_inkscapeExport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory_rsvgExport)->Iterations(1)->Unit(benchmark::kMillisecond);

// Not benchmain.cpp's main(): the child that plays the editor must make its own application.
int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], EditorChild) == 0)
        return runEditor(argc, argv);
    self = argv[0];
    return runBenchmarks(argc, argv);
}
