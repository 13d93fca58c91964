// The computer players on a 700-planet galaxy of 30 owners: one pass of all
// 29 of them at turns 1, 100 and 300 of a seeded game, and the whole end of
// turn with them (End Turn pressed as the player would). Each iteration
// starts from the same saved game.
#include "ai/ai.h"
#include "bench/bench_quiet.h"
#include "engine/engine.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/savegame.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Plays the seeded game to `turn` once and keeps it in a save of its own.
std::string gameAtTurn(int turn) {
    std::string name = "save/aibench" + std::to_string(turn) + ".sav";
    CQuietStdout quiet;
    wholegame::CSetup setup;
    setup.seed = 21;
    wholegame::newSeededGame(setup);
    wholegame::playTo(turn);
    if (gameSave(name.c_str()) != 0) return "";
    return name;
}

int liveUnits() {
    int n = 0;
    for (const CMilitary& m : Military)
        if (m.status > 0) n++;
    return n;
}

void restore(benchmark::State& state, const std::string& name) {
    state.PauseTiming();
    if (gameLoad(name.c_str()) != 0) state.SkipWithError("gameLoad failed");
    setRandomSeed(5);
    state.ResumeTiming();
}

void BM_AiEndTurn(benchmark::State& state) {
    TempWorkDir where(true);
    const int turn = (int)state.range(0);
    const std::string name = gameAtTurn(turn);
    if (name.empty()) state.SkipWithError("gameSave failed");
    int units = 0;
    for (auto _ : state) {
        restore(state, name);
        units = liveUnits();
        Game.turn -= 1;
        aiEndTurn(0);
        Game.turn += 1;
    }
    state.counters["turn"] = turn;
    state.counters["units"] = units;
}
BENCHMARK(BM_AiEndTurn)->Arg(1)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_EndTurnWithComputerPlayers(benchmark::State& state) {
    TempWorkDir where(true);
    const int turn = (int)state.range(0);
    const std::string name = gameAtTurn(turn);
    if (name.empty()) state.SkipWithError("gameSave failed");
    for (auto _ : state) {
        restore(state, name);
        wholegame::playTurn();
    }
    state.counters["turn"] = turn;
}
BENCHMARK(BM_EndTurnWithComputerPlayers)->Arg(1)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
