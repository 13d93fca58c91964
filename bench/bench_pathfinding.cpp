// Lane searches on a full-size galaxy: the 700 planets of the lane fixture's
// jittered grid, the shape the star-map generator produces.
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "tests/model/lane_fixture.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PathfindingRoute700(benchmark::State& state) {
    lanefixture::gridGalaxy();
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
    lanefixture::gridGalaxy();
    const CPlanet& a = Planet[1];
    for (auto _ : state) {
        pathfindingFloodFill(a.x, a.y);
        benchmark::DoNotOptimize(Planet[PLANET_MAX].pathfinding);
    }
    state.SetLabel("whole galaxy, 700 planets");
}
BENCHMARK(BM_PathfindingFloodFill700)->Unit(benchmark::kMicrosecond);

} // namespace
