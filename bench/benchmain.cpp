// The main() of the benchmark programs that need nothing before their benchmarks run; the linker
// takes it from the support library only for a program without a main() of its own.
#include "benchrunner.h"

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
