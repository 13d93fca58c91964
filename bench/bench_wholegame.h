// The whole-game table (bench_wholegame.cpp), printed after the benchmarks.
#pragma once

// Prints the table when the whole-game benchmark ran; nothing otherwise.
void benchWholeGamePrintTable();
