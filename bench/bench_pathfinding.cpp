// Lane searches on a full-size galaxy: 700 planets on a jittered grid, each
// joined to its right and lower neighbours and some diagonals (about 3 lanes
// per planet, a few cut), the shape the star-map generator produces.
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "tests/model/lane_fixture.h"

#include <benchmark/benchmark.h>

namespace {

void benchBuildGalaxy() {
    const int cols = 28, rows = 25; // 700 planets
    PLANET_MAX = cols * rows;
    PLANET_NUM = PLANET_MAX + 1;
    unsigned seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int i = 0; i < PLANET_HARD_NUM; i++) Planet[i] = CPlanet();
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols; c++) {
            int id = r * cols + c + 1;
            Planet[id].status = 1;
            Planet[id].x = 40 + c * 70 + (int)(next() % 30);
            Planet[id].y = 40 + r * 78 + (int)(next() % 30);
        }
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols; c++) {
            int id = r * cols + c + 1;
            int strength = (next() % 20 == 0) ? 0 : 1;
            if (c + 1 < cols) lanefixture::lane(id, id + 1, strength);
            if (r + 1 < rows) lanefixture::lane(id, id + cols, 1);
            if (c + 1 < cols && r + 1 < rows && next() % 3 == 0) lanefixture::lane(id, id + cols + 1, 1);
        }
}

void BM_PathfindingRoute700(benchmark::State& state) {
    benchBuildGalaxy();
    const CPlanet& a = Planet[1];
    const CPlanet& b = Planet[PLANET_MAX];
    for (auto _ : state) {
        pathfindingCalculateRoute(a.x, a.y, b.x, b.y);
        benchmark::DoNotOptimize(Planet[PLANET_MAX].pathfindingmark);
    }
    state.SetLabel("corner to corner, 700 planets");
}
BENCHMARK(BM_PathfindingRoute700)->Unit(benchmark::kMicrosecond);

void BM_PathfindingFloodFill700(benchmark::State& state) {
    benchBuildGalaxy();
    const CPlanet& a = Planet[1];
    for (auto _ : state) {
        pathfindingFloodFill(a.x, a.y);
        benchmark::DoNotOptimize(Planet[PLANET_MAX].pathfinding);
    }
    state.SetLabel("whole galaxy, 700 planets");
}
BENCHMARK(BM_PathfindingFloodFill700)->Unit(benchmark::kMicrosecond);

} // namespace
