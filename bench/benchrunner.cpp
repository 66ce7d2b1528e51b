/*
 * Prepares Qt for widget benchmarks and hands the command line to Google Benchmark.
 */
#include "benchrunner.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int runBenchmarks(int p_Argc, char **p_Argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication is built first so it removes Qt's own options from p_Argc and p_Argv before
    // unknown arguments are reported.
    QApplication app(p_Argc, p_Argv);
    benchmark::Initialize(&p_Argc, p_Argv);
    if (benchmark::ReportUnrecognizedArguments(p_Argc, p_Argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
