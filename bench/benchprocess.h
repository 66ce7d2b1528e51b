#pragma once
// Whole programs timed and measured from outside: one Xvfb server for a benchmark run, programs
// spawned into it with a throw-away home of their own, and an X client that sees their windows
// being mapped.
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace benchprocess {

// A window as it is mapped on the root: its title, class and size.
struct MappedWindow
{
    unsigned m_Id = 0;
    std::string m_Title;
    std::string m_Class;
    int m_Width = 0;
    int m_Height = 0;
};

// The display of the run's Xvfb, started on first use and stopped when the program ends. Empty
// when it cannot start.
std::string display();

// A fresh folder under the benchmarks' temporary folder, for a program's HOME and XDG folders.
std::string freshFolder(const std::string &p_Name);

struct Child
{
    pid_t m_Pid = -1;
};

// Starts p_Arguments[0] (looked up on PATH) in its own process group, on the run's display, with
// HOME and the XDG folders under p_Home; p_Extra are more NAME=value entries.
Child spawn(const std::vector<std::string> &p_Arguments, const std::string &p_Home,
            const std::vector<std::string> &p_Extra = {});

// Waits until a window p_IsMain accepts is mapped on the root, giving up after p_TimeoutSeconds.
// Every mapped window is printed to stderr when PLEXAFOLD_BENCH_LOG_WINDOWS is set, which is how
// the peers' splash screens and start dialogs were told from their main windows.
bool waitForMap(const std::function<bool(const MappedWindow &)> &p_IsMain, double p_TimeoutSeconds);

// Stops the child's whole process group and reaps it.
void stop(Child &p_Child);

struct Finished
{
    bool m_Ok = false; // ran and exited with status 0
    double m_Seconds = 0; // from spawn to exit
    long long m_PeakBytes = 0; // peak resident memory, the kernel's ru_maxrss
};

// Runs a program to its end.
Finished run(const std::vector<std::string> &p_Arguments, const std::string &p_Home,
             const std::vector<std::string> &p_Extra = {});

double now();

} // namespace benchprocess
