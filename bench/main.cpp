// Shared entry point of the benchmark program.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
