// Shared entry point of the benchmark program: every benchmark's line, then
// the whole-game table.
#include "bench/bench_wholegame.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchWholeGamePrintTable();
    return 0;
}
