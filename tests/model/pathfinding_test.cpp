// Distances, nearest-planet searches and lane searches on small hand-made
// lane graphs.
#include "engine/engine.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "tests/model/lane_fixture.h"
#include "tests/model/lane_reference.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// A galaxy of n planets, planet i at (10 i, 0), no lanes.
class LaneGraph : public testing::Test {
protected:
    TempWorkDir dir; // the searches write trace lines to logs.txt
    int savedMax = 0, savedNum = 0;

    void SetUp() override {
        savedMax = PLANET_MAX;
        savedNum = PLANET_NUM;
    }
    void TearDown() override {
        for (int i = 0; i < PLANET_HARD_NUM; i++) Planet[i] = CPlanet();
        PLANET_MAX = savedMax;
        PLANET_NUM = savedNum;
    }
    void galaxy(int n) {
        for (int i = 0; i < PLANET_HARD_NUM; i++) Planet[i] = CPlanet();
        PLANET_MAX = n;
        PLANET_NUM = n + 1;
        for (int i = 1; i <= n; i++) {
            Planet[i].x = 10 * i;
            Planet[i].y = 0;
            Planet[i].status = 1;
        }
    }
    static void lane(int a, int b, int strength = 1) {
        EXPECT_TRUE(lanefixture::lane(a, b, strength)) << "no free slot for " << a << "-" << b;
    }
    static std::vector<int> levels(int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; i++) v.push_back(Planet[i].pathfinding);
        return v;
    }
    static std::vector<int> marks(int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; i++) v.push_back(Planet[i].pathfindingmark);
        return v;
    }
};

} // namespace

TEST(ModelDistance, Table) {
    struct Case {
        int x1, y1, x2, y2, d;
    } cases[] = {{0, 0, 3, 4, 5}, {0, 0, 1, 1, 1}, {5, 5, 5, 5, 0}, {0, 0, 2000, 2000, 2828}, {10, 0, 0, 0, 10}};
    for (const Case& c : cases) EXPECT_EQ(getDistance(c.x1, c.y1, c.x2, c.y2), c.d);
}

TEST_F(LaneGraph, FloodFillLevelsStopAtCutLanes) {
    // 1-2-3-4 chain with a cut lane 3-4, and 2-5 branch; 6 isolated.
    galaxy(6);
    lane(1, 2);
    lane(2, 3);
    lane(3, 4, 0);
    lane(2, 5);
    Planet[6].pathfinding = 42; // stale levels are cleared
    pathfindingFloodFill(10, 0);
    EXPECT_EQ(levels(6), (std::vector<int>{1, 2, 3, 0, 3, 0}));

    // No planet at the position: every level 0.
    pathfindingFloodFill(999, 999);
    EXPECT_EQ(levels(6), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(LaneGraph, FloodFillStartsFromEveryPlanetAtThePosition) {
    galaxy(4);
    Planet[3].x = 10; // planets 1 and 3 share a position
    lane(1, 2);
    lane(3, 4);
    pathfindingFloodFill(10, 0);
    EXPECT_EQ(levels(4), (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(LaneGraph, FloodFillReachesNinetyNineHops) {
    galaxy(101);
    for (int i = 1; i < 101; i++) lane(i, i + 1);
    pathfindingFloodFill(10, 0);
    EXPECT_EQ(Planet[100].pathfinding, 100); // 99 hops
    EXPECT_EQ(Planet[101].pathfinding, 0);   // 100 hops: outside the fill
}

// Each fill run together with others keeps to its own starts and stops at
// 99 hops as a fill on its own does.
TEST_F(LaneGraph, FillsRunTogetherReachNinetyNineHopsEach) {
    galaxy(102);
    for (int i = 1; i < 102; i++) lane(i, i + 1);
    const std::vector<std::vector<int>> starts = {{1}, {102}, {}, {50}, {1, 102}};
    std::vector<std::vector<int>> levels, expected;
    for (const std::vector<int>& from : starts) {
        std::vector<int> l((size_t)PLANET_NUM, 0);
        for (int p : from) l[(size_t)p] = 1;
        levels.push_back(l);
        lanereference::fill(l);
        expected.push_back(l);
    }
    std::vector<int*> arrays;
    for (std::vector<int>& l : levels) arrays.push_back(l.data());
    pathfindingFillLevelsTogether(pathfindingLaneGraph(), arrays.data(), (int)arrays.size());
    EXPECT_EQ(levels, expected);
    EXPECT_EQ(levels[0][100], 100);
    EXPECT_EQ(levels[0][101], 0);
    EXPECT_EQ(levels[1][3], 100);
    EXPECT_EQ(levels[1][2], 0);
}

TEST_F(LaneGraph, FloodFillNoClearContinuesFromLevelOne) {
    galaxy(5);
    lane(1, 2);
    lane(2, 3);
    lane(3, 4);
    lane(4, 5);
    for (int i = 1; i <= 5; i++) Planet[i].pathfinding = 0;
    Planet[1].pathfinding = 1;
    Planet[5].pathfinding = 1;
    pathfindingFloodFillNoClear();
    EXPECT_EQ(levels(5), (std::vector<int>{1, 2, 3, 2, 1}));

    // A level the caller left behind joins the fill at its own level, as a
    // scan of the whole table level by level takes it.
    for (int i = 1; i <= 5; i++) Planet[i].pathfinding = 0;
    Planet[1].pathfinding = 1;
    Planet[3].pathfinding = 4;
    pathfindingFloodFillNoClear();
    EXPECT_EQ(levels(5), (std::vector<int>{1, 2, 4, 5, 6}));

    // Without a planet at level 1 nothing happens.
    for (int i = 1; i <= 5; i++) Planet[i].pathfinding = 0;
    Planet[3].pathfinding = 2;
    pathfindingFloodFillNoClear();
    EXPECT_EQ(levels(5), (std::vector<int>{0, 0, 2, 0, 0}));
}

TEST_F(LaneGraph, RouteMarksShortestPathThroughLowerSlotsFromTarget) {
    // Two routes of equal length from 1 to 4: via 2 and via 3. The target's
    // lane to 3 sits in a lower slot than its lane to 2, so 3 is taken.
    galaxy(5);
    lane(1, 2);
    lane(1, 3);
    lane(4, 3);
    lane(4, 2);
    lane(1, 5); // a dead end that is not on the route
    pathfindingCalculateRoute(10, 0, 40, 0);
    EXPECT_EQ(marks(5), (std::vector<int>{1, 0, 1, 1, 0}));
    EXPECT_EQ(levels(5), (std::vector<int>{1, 2, 2, 3, 2}));
}

TEST_F(LaneGraph, RouteStopsRightAfterThePlanetThatReachesTheTarget) {
    // Level 2 holds planets 2 and 3 (expanded in id order). Planet 2 reaches
    // the target 6 and its other neighbour 4; planet 3 is never expanded, so
    // its neighbour 5 keeps level 0 while a full fill would give it 3.
    galaxy(7);
    lane(1, 2);
    lane(1, 3);
    lane(2, 6);
    lane(2, 4);
    lane(3, 5);
    lane(5, 7);
    pathfindingCalculateRoute(10, 0, 60, 0);
    EXPECT_EQ(levels(7), (std::vector<int>{1, 2, 2, 3, 0, 3, 0}));
    EXPECT_EQ(marks(7), (std::vector<int>{1, 1, 0, 0, 0, 1, 0}));
}

TEST_F(LaneGraph, RouteToItselfOrUnreachableMarksNothing) {
    galaxy(4);
    lane(1, 2);
    lane(2, 3, 0); // cut
    lane(3, 4);
    Planet[4].pathfindingmark = 1; // a previous route's mark is cleared

    pathfindingCalculateRoute(10, 0, 10, 0);
    EXPECT_EQ(levels(4), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(marks(4), (std::vector<int>{0, 0, 0, 0}));

    pathfindingCalculateRoute(10, 0, 40, 0);
    EXPECT_EQ(levels(4), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(marks(4), (std::vector<int>{0, 0, 0, 0}));

    pathfindingCalculateRoute(10, 0, 777, 0); // no target
    EXPECT_EQ(marks(4), (std::vector<int>{0, 0, 0, 0}));
}

// Random galaxies against the whole-table scan: clusters no lane joins, lanes
// one way, cut (strength 0 or below) or naming ids outside the table,
// planets sharing a position, chains longer than 99 hops, and lanes changed
// between searches.
TEST_F(LaneGraph, SearchesGiveTheLevelsOfAWholeTableScan) {
    std::mt19937 rng(2026);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int sizes[] = {1, 2, 3, 5, 8, 13, 21, 40, 75, 130, 220, 400, 700};
    for (int g = 0; g < 39; g++) {
        const int n = sizes[g % 13], clusters = pick(1, 4);
        SCOPED_TRACE(testing::Message() << "galaxy " << g << ", " << n << " planets, " << clusters << " clusters");
        galaxy(n);
        for (int p = 1; p <= n; p++)
            if (pick(0, 7) == 0) {
                Planet[p].x = Planet[pick(1, n)].x;
                Planet[p].y = Planet[pick(1, n)].y;
            }
        auto layLanes = [&](int tries) {
            for (int k = 0; k < tries; k++) {
                const int a = pick(1, n), b = pick(1, n);
                if (a % clusters != b % clusters) continue;
                const int strength = pick(0, 5) == 0 ? pick(-1, 0) : pick(1, 3);
                if (pick(0, 4) == 0)
                    lanefixture::laneOneWay(a, b, strength);
                else
                    lanefixture::lane(a, b, strength);
            }
        };
        if (g % 4 == 3) { // a chain, longer than the fill reaches in the bigger galaxies
            for (int p = 1; p < n; p++) lanefixture::lane(p, p + 1, 1);
            layLanes(n / 20);
        } else {
            layLanes(n * pick(1, 4));
        }
        for (int k = pick(0, 3); k > 0; k--) {
            static const int BAD[] = {-3, 0, PLANET_HARD_NUM + 4};
            int bad = BAD[pick(0, 2)];
            if (bad == 0) bad = n + 1; // a planet beyond the galaxy
            lanefixture::laneOneWay(pick(1, n), bad, 1);
        }
        ASSERT_NO_FATAL_FAILURE(lanereference::expectSearchesMatch(g));

        // Lanes cut and laid after the searches: the next ones follow them.
        for (int k = pick(1, 4); k > 0; k--) {
            CPlanet& p = Planet[pick(1, n)];
            p.connectstrength[pick(0, CONNECT_NUM - 1)] = 0;
        }
        layLanes(3);
        ASSERT_NO_FATAL_FAILURE(lanereference::expectSearchesMatch(100 + g, 5, 10));
    }
}

// The benchmarks' 700-planet grid.
TEST_F(LaneGraph, SearchesOnTheBenchmarkGridMatchTheWholeTableScan) {
    lanefixture::gridGalaxy();
    lanereference::expectSearchesMatch(12345, 50);
}

TEST_F(LaneGraph, NearestAndRandomEmptyPlanet) {
    galaxy(4);
    Planet[1].owner = 1;
    Planet[4].status = 0; // not a star of this galaxy
    EXPECT_EQ(findNearestPlanet(11, 5), 1);
    EXPECT_EQ(findNearestEmptyPlanet(11, 5), 2);
    EXPECT_EQ(findNearestPlanet(15, 0), 1); // tie keeps the lower id
    EXPECT_EQ(findNearestPlanet(1000, 0), 3);

    setRandomSeed(7);
    for (int i = 0; i < 20; i++) {
        int p = findRandomEmptyPlanet();
        EXPECT_TRUE(p == 2 || p == 3) << p;
    }
    Planet[2].owner = Planet[3].owner = 4;
    EXPECT_EQ(findRandomEmptyPlanet(), 0);
    EXPECT_EQ(findNearestEmptyPlanet(11, 5), 0);
}
