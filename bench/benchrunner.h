#pragma once

// Runs the benchmarks named on the command line in a QApplication, on the offscreen platform unless
// one is chosen (graphics view lives in Qt Widgets). The main() of every benchmark program.
int runBenchmarks(int p_Argc, char **p_Argv);
