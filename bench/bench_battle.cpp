// Benchmarks: the shipyard hand-out for the player's nine fleets with a
// reserve of every design of the catalogue, and one turn's battles of a
// 700-planet galaxy where the 30 owners fight each other (all fought
// automatically). Each run starts from the same snapshot.
#include "bench/bench_quiet.h"
#include "engine/engine.h"
#include "military/fleet.h"
#include "military/military.h"
#include "model/planet.h"
#include "newgame/newgame.h"
#include "tests/battle/war_driver.h"
#include "tests/support/testenv.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

struct SMilitarySnapshot {
    std::vector<CMilitary> military = Military;
    std::vector<CMilitaryStack> stacks = MilitaryStack;
    std::vector<CShip> ships = Ship;
    std::vector<CFleet> fleets = Fleet;
    void restore() const {
        Military = military;
        MilitaryStack = stacks;
        militaryForgetFreeSlots();
        Ship = ships;
        Fleet = fleets;
    }
};

void BM_ShipyardHandOutNineFleets(benchmark::State& state) {
    TempWorkDir dir(true);
    Game = CGame();
    for (int o = 0; o < OWNER_HARD_NUM; o++) Owner[o] = COwner();
    OWNER_MAX = 30;
    OWNER_NUM = 31;
    Game.turn = 1;
    Game.currentera = 1;
    newgameMilitary1();
    const int squadrons = (int)state.range(0);
    // Squadrons created after the reserve holds every design get their empty
    // stacks at creation, as in a running game.
    for (int f = 1; f <= FLEET_MAX; f++) {
        for (int d = 1; d < (int)ShipDesign.size(); d++)
            militaryAddForces(Fleet[(size_t)f].reservemilitaryid, d, 10, SHIPORDER_ACTIVE);
        for (int s = 0; s < squadrons; s++) militaryCreate(f, 1, PLAYEROWNERID);
    }
    const SMilitarySnapshot snap;
    for (auto _ : state) {
        state.PauseTiming();
        snap.restore();
        state.ResumeTiming();
        militaryFleetReassignEndTurn();
    }
    state.counters["designs"] = (double)ShipDesign.size();
    state.counters["ships"] = (double)Ship.size();
}
BENCHMARK(BM_ShipyardHandOutNineFleets)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_BattlesOneTurn700PlanetsAtWar(benchmark::State& state) {
    TempWorkDir dir(true);
    {
        CQuietStdout quiet;
        Settings = CSettings();
        Game.difficulty = 4;
        Game.gamemode = 1;
        Settings.setup_galaxysize = 6;
        setRandomSeed(11);
        newGame();
    }
    // Every owner sends forces against its neighbours for a few turns.
    for (int t = 0; t < 10; t++) {
        warRandomOrders(60, 400);
        warMilitaryTurn();
    }
    warRandomOrders(60, 1000);
    Game.turn++;
    warSquadronsMove();
    const SMilitarySnapshot snap;
    std::unique_ptr<CPlanet[]> planets(new CPlanet[PLANET_HARD_NUM]);
    memcpy((void*)planets.get(), (const void*)Planet, sizeof(CPlanet) * PLANET_HARD_NUM);
    static CPlanetOwner planetowners[PLANET_HARD_NUM][OWNER_HARD_NUM];
    memcpy((void*)planetowners, (const void*)PlanetOwner, sizeof(planetowners));
    size_t battles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        snap.restore();
        memcpy((void*)Planet, (const void*)planets.get(), sizeof(CPlanet) * PLANET_HARD_NUM);
        memcpy((void*)PlanetOwner, (const void*)planetowners, sizeof(planetowners));
        setRandomSeed(5);
        state.ResumeTiming();
        battleEndTurn();
        battleAutoRessolveNonPlayerAndOnesideonly();
        for (int b = 0; b < (int)Battle.size(); b++) battleFightToTheEnd(b);
        battles = Battle.size();
    }
    state.counters["battles"] = (double)battles;
    state.counters["militaries"] = (double)Military.size();
}
BENCHMARK(BM_BattlesOneTurn700PlanetsAtWar)->Unit(benchmark::kMillisecond);

} // namespace
