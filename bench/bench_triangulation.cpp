// Benchmark: the Delaunay triangulation of a full galaxy's 700 star positions.
#include "engine/engine.h"
#include "newgame/algorithms/delaunay.h"

#include <benchmark/benchmark.h>

namespace {

// Integer positions in the galaxy disc with the generator's minimum spacing.
std::vector<Cp_dbl2> benchStars(int count) {
    // A fixed seed gives the same 700 stars in every run.
    setRandomSeed(12345);
    std::vector<Cp_dbl2> stars;
    // The first star sits at the disc's centre with id 0; each later id is its index in the
    // vector.
    stars.push_back(Cp_dbl2(0, 1000, 1000));
    while ((int)stars.size() < count) {
        int x = random(10, 1990), y = random(10, 1990);
        int dx = x - 1000, dy = y - 1000;
        // Rejects points outside radius 900; for example, (1950,1000) has dx 950 and is drawn
        // again.
        if (dx * dx + dy * dy > 900 * 900) continue;
        bool crowded = false;
        // Checks the candidate against every star placed so far; one closer than 30 units rejects
        // it.
        for (const Cp_dbl2& s : stars)
            if ((s.x - x) * (s.x - x) + (s.y - y) * (s.y - y) < 30 * 30) crowded = true;
        if (!crowded) stars.push_back(Cp_dbl2((int)stars.size(), x, y));
    }
    return stars;
}

void BM_Triangulation700(benchmark::State& state) {
    std::vector<Cp_dbl2> stars = benchStars(700);
    std::vector<Cp_dtri> tris;
    for (auto _ : state) {
        algorithmDTTriangulate(stars, tris, false);
        benchmark::DoNotOptimize(tris.data());
    }
    // Reports the triangle count from the last iteration.
    state.counters["triangles"] = (double)tris.size();
}
BENCHMARK(BM_Triangulation700)->Unit(benchmark::kMicrosecond);

} // namespace
