// Start-up, whole process: from spawning a program to the mapping of its main window on an Xvfb
// display, for the editor, a bare Qt Widgets window (the floor) and two peers. Each program runs
// with a throw-away home of its own, made once per program and first used by an untimed launch, so
// that every timed launch finds the same state: the first-run work (profile folders, caches) is
// never in a timed run, and never in one run but not another.
//
// What the peers show before their main window, on this profile:
// - Scribus maps a splash screen first, then its main window ("Scribus <version>") and, over it,
// the
//   "New Document" dialog; the main window is waited for.
// - Inkscape 1.2 shows its start screen ("Welcome to Inkscape") on every launch with an empty
//   document unless its preferences say otherwise; the main window is waited for, and the start
//   screen is turned off in the profile (a launch with a document would skip it too).
#include "benchprocess.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using benchprocess::MappedWindow;

struct Program
{
    std::vector<std::string> m_Arguments;
    // Tells the main window from splash screens and start dialogs.
    bool (*m_IsMain)(const MappedWindow &);
    void (*m_Prepare)(const std::string &p_Home);
    std::vector<std::string> m_Environment = {};
};

bool contains(const std::string &p_Text, const char *p_Part)
{
    return p_Text.find(p_Part) != std::string::npos;
}

void nothingToPrepare(const std::string &) { }

void mkdirs(const std::string &p_Path)
{
    for (size_t slash = 1; slash != std::string::npos; slash = p_Path.find('/', slash + 1))
        mkdir(p_Path.substr(0, slash).c_str(), 0700);
    mkdir(p_Path.c_str(), 0700);
}

void inkscapeWithoutStartScreen(const std::string &p_Home)
{
    mkdirs(p_Home + "/.config/inkscape");
    std::ofstream(p_Home + "/.config/inkscape/preferences.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<inkscape version=\"1\" xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/"
           "sodipodi-0.dtd\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\">\n"
           "  <group id=\"options\">\n"
           "    <group id=\"boot\" enabled=\"0\" />\n"
           "  </group>\n"
           "</inkscape>\n";
}

const std::map<std::string, Program> &programs()
{
    static const std::map<std::string, Program> table {
        { "plexafold",
          { { PLEXAFOLD_EXECUTABLE },
            // The title names the document first ("Untitled - Plexafold").
            [](const MappedWindow &p_Window) {
                return p_Window.m_Title == "Plexafold"
                    || (p_Window.m_Title.size() > 12
                        && p_Window.m_Title.compare(p_Window.m_Title.size() - 12, 12,
                                                    " - Plexafold")
                            == 0);
            },
            nothingToPrepare } },
        { "bareWindow",
          { { BARE_WINDOW_EXECUTABLE },
            [](const MappedWindow &p_Window) { return p_Window.m_Title == "Bare window"; },
            nothingToPrepare } },
        // The floor without Qt's OpenGL integration, which the editor does not load: how much of
        // its start-up the editor gains that way, for information.
        { "bareWindowNoGl",
          { { BARE_WINDOW_EXECUTABLE },
            [](const MappedWindow &p_Window) { return p_Window.m_Title == "Bare window"; },
            nothingToPrepare,
            { "QT_XCB_GL_INTEGRATION=none" } } },
        { "scribus",
          { { "scribus" },
            [](const MappedWindow &p_Window) {
                return p_Window.m_Title.compare(0, 8, "Scribus ") == 0 && p_Window.m_Width > 600;
            },
            nothingToPrepare } },
        { "inkscape",
          { { "inkscape" },
            [](const MappedWindow &p_Window) {
                return contains(p_Window.m_Title, "Inkscape")
                    && !contains(p_Window.m_Title, "Welcome") && p_Window.m_Width > 600;
            },
            inkscapeWithoutStartScreen } },
    };
    return table;
}

std::string homeOf(const std::string &p_Name)
{
    static std::map<std::string, std::string> homes;
    std::string &home = homes[p_Name];
    if (home.empty()) {
        home = benchprocess::freshFolder(p_Name);
        programs().at(p_Name).m_Prepare(home);
    }
    return home;
}

// Launches until the main window is mapped; the time from spawn to the map, or a negative value.
double launch(const std::string &p_Name)
{
    const Program &program = programs().at(p_Name);
    const std::string home = homeOf(p_Name);
    const double begin = benchprocess::now();
    benchprocess::Child child
        = benchprocess::spawn(program.m_Arguments, home, program.m_Environment);
    const bool mapped = benchprocess::waitForMap(program.m_IsMain, 120);
    const double elapsed = benchprocess::now() - begin;
    benchprocess::stop(child);
    return mapped ? elapsed : -1;
}

void startup(benchmark::State &p_State, const std::string &p_Name)
{
    if (benchprocess::display().empty()) {
        p_State.SkipWithError("Xvfb could not start (bench/run_all.sh installs it)");
        return;
    }
    static std::map<std::string, bool> warmed;
    if (!warmed[p_Name]) {
        warmed[p_Name] = true;
        if (launch(p_Name) < 0) {
            p_State.SkipWithError(("no main window of " + p_Name + " was mapped").c_str());
            return;
        }
    }
    for (auto _ : p_State) {
        const double seconds = launch(p_Name);
        if (seconds < 0) {
            p_State.SkipWithError(("no main window of " + p_Name + " was mapped").c_str());
            return;
        }
        p_State.SetIterationTime(seconds);
    }
}

} // namespace

BENCHMARK_CAPTURE(startup, plexafold, std::string("plexafold"))
    ->Name("startup_plexafold")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, bareWindow, std::string("bareWindow"))
    ->Name("startup_bareWindow")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, bareWindowNoGl, std::string("bareWindowNoGl"))
    ->Name("startup_bareWindowNoGl")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, scribus, std::string("scribus"))
    ->Name("startup_scribus")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, inkscape, std::string("inkscape"))
    ->Name("startup_inkscape")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
