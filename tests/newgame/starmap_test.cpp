// Star map: the invariants of generated galaxies over many seeds, and the
// lane primitives on a tiny hand-made map.
#include "engine/engine.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/reset.h"
#include "newgame/starmap.h"
#include "tests/model/lane_reference.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

namespace {

void setPlanetCount(int num) {
    PLANET_NUM = num;
    PLANET_MAX = num - 1;
}

// Every lane slot's neighbour holds a slot back with the same strength; no
// neighbour twice; every star reachable from the capital over usable lanes.
void expectSoundMap() {
    for (int p = 1; p < PLANET_NUM; p++) {
        std::set<int> seen;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int n = Planet[p].connect[s];
            if (n == 0) continue;
            ASSERT_GT(n, 0);
            ASSERT_LT(n, PLANET_NUM);
            EXPECT_TRUE(seen.insert(n).second) << "planet " << p << " lists " << n << " twice";
            int back = -1;
            for (int t = 0; t < CONNECT_NUM; t++)
                if (Planet[n].connect[t] == p) back = t;
            ASSERT_GE(back, 0) << "lane " << p << "-" << n << " only on one side";
            EXPECT_EQ(Planet[p].connectstrength[s], Planet[n].connectstrength[back]);
        }
    }
    pathfindingFloodFill(Planet[1].x, Planet[1].y);
    for (int p = 1; p < PLANET_NUM; p++) EXPECT_GT(Planet[p].pathfinding, 0) << "planet " << p << " unreachable";
}

TEST(Starmap, GeneratedGalaxiesKeepTheirInvariants) {
    TempWorkDir dir; // no data/tmp: the triangulation's mirror must create it
    resetGameState();
    for (int num : {300, 500, 701}) {
        for (int seed = 1; seed <= 10; seed++) {
            SCOPED_TRACE(testing::Message() << "planets " << num << " seed " << seed);
            setPlanetCount(num);
            setRandomSeed(seed * 7919);
            genStarmap();
            EXPECT_EQ(Planet[1].x, 1000);
            EXPECT_EQ(Planet[1].y, 1000);
            int inner = 0, outer = 0;
            for (int p = 1; p < PLANET_NUM; p++) {
                int d = getDistance(1000, 1000, Planet[p].x, Planet[p].y);
                EXPECT_LE(d, 900) << "planet " << p;
                EXPECT_EQ(Planet[p].status, 1);
                if (d < 300) inner++;
                if (d > 700) outer++;
            }
            // Ring 700..900 is 1.78x the disc within 300 but accepts a quarter as often.
            if (num == 701) {
                EXPECT_LT(outer * 300 * 300, inner * (900 * 900 - 700 * 700));
            }
            expectSoundMap();
        }
    }
    EXPECT_TRUE(std::filesystem::exists("data/tmp/DT.in.txt"));
}

// The star places of a placement that checks each try's spacing against
// every record in use, drawing as the generator draws.
std::vector<std::pair<int, int>> starPlacesOfTheWholeTableScan() {
    for (int p = 1; p < PLANET_HARD_NUM; p++) Planet[p].clear();
    std::vector<std::pair<int, int>> places;
    for (int p = 1; p < PLANET_NUM; p++) {
        Planet[p].status = 1;
        for (int tries = 0; tries < 1000; tries++) {
            int x = random(10, 1990), y = random(10, 1990);
            if (p == 1) x = y = 1000;
            Planet[p].x = x;
            Planet[p].y = y;
            int d = getDistance(1000, 1000, x, y);
            bool ok = d <= 900;
            if (d > 700 && random(1, 100) > 50) ok = false;
            if (d > 300 && random(1, 2) == 1) ok = false;
            for (int q = 0; q < PLANET_NUM && ok; q++)
                if (q != p && Planet[q].status != 0 && getDistance(x, y, Planet[q].x, Planet[q].y) < 30 + d / 100)
                    ok = false;
            if (ok) break;
        }
        places.emplace_back(Planet[p].x, Planet[p].y);
    }
    return places;
}

// Sizes and seeds, with planet 0 unused, in use inside the map where stars
// fall, and in use far outside it.
TEST(Starmap, StarsTakeThePlacesOfTheWholeTableSpacingScan) {
    TempWorkDir dir;
    resetGameState();
    struct CZero {
        int status, x, y;
    };
    for (const CZero zero : {CZero{0, 0, 0}, CZero{1, 400, 1000}, CZero{1, 1200, 1210}, CZero{1, -90, 40000}})
        for (int num : {200, 500, 701}) {
            SCOPED_TRACE(testing::Message() << "planets " << num << " planet 0 at " << zero.x << "," << zero.y);
            setPlanetCount(num);
            Planet[0].status = zero.status;
            Planet[0].x = zero.x;
            Planet[0].y = zero.y;
            setRandomSeed((unsigned)num * 13);
            const std::vector<std::pair<int, int>> expected = starPlacesOfTheWholeTableScan();
            setRandomSeed((unsigned)num * 13);
            genStarmap();
            for (int p = 1; p < PLANET_NUM; p++) {
                ASSERT_EQ(Planet[p].x, expected[(size_t)p - 1].first) << "planet " << p;
                ASSERT_EQ(Planet[p].y, expected[(size_t)p - 1].second) << "planet " << p;
            }
        }
    Planet[0].clear();
}

TEST(Starmap, SameSeedSameMap) {
    TempWorkDir dir;
    resetGameState();
    setPlanetCount(500);
    setRandomSeed(42);
    genStarmap();
    std::vector<CPlanet> first(Planet, Planet + PLANET_NUM);
    setRandomSeed(42);
    genStarmap();
    EXPECT_EQ(0, memcmp(first.data(), Planet, sizeof(CPlanet) * PLANET_NUM));
}

TEST(Starmap, UnwritableMirrorChangesNothing) {
    TempWorkDir dir;
    resetGameState();
    setPlanetCount(500);
    setRandomSeed(7);
    genStarmap();
    std::vector<CPlanet> first(Planet, Planet + PLANET_NUM);
    // data/tmp is a file now: neither mirror can be written.
    std::filesystem::remove_all("data/tmp");
    TempWorkDir::writeFile("data/tmp", "not a folder");
    setRandomSeed(7);
    genStarmap();
    EXPECT_EQ(0, memcmp(first.data(), Planet, sizeof(CPlanet) * PLANET_NUM));
}

class StarmapLanes : public testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        setPlanetCount(12);
        for (int p = 1; p < PLANET_NUM; p++) {
            Planet[p].status = 1;
            Planet[p].x = 100 * p;
            Planet[p].y = 100;
        }
    }
    int lanes(int a, int b) {
        int n = 0;
        for (int s = 0; s < CONNECT_NUM; s++) n += Planet[a].connect[s] == b;
        return n;
    }
};

TEST_F(StarmapLanes, HardLinkIsMadeOnceAndOnlyWithinTheMap) {
    genStarmapConnectPlanet(1, 2);
    genStarmapConnectPlanet(1, 2);
    genStarmapConnectPlanet(2, 1);
    EXPECT_EQ(lanes(1, 2), 1);
    EXPECT_EQ(lanes(2, 1), 1);
    EXPECT_EQ(genStarmapUsableLanes(1), 1);
    // Ids beyond the map, 0 and self-links never reach a slot.
    for (int bad : {0, -3, 12, 701, 5000}) genStarmapConnectPlanet(1, bad);
    genStarmapConnectPlanet(3, 3);
    EXPECT_EQ(genStarmapUsableLanes(1), 1);
    EXPECT_EQ(genStarmapUsableLanes(3), 0);
}

TEST_F(StarmapLanes, FullPlanetTakesNoNinthLane) {
    for (int n = 2; n <= 9; n++) genStarmapConnectPlanet(1, n);
    EXPECT_EQ(genStarmapUsableLanes(1), 8);
    genStarmapConnectPlanet(1, 10);
    EXPECT_EQ(lanes(1, 10), 0);
    EXPECT_EQ(lanes(10, 1), 0);
}

// The lane searches on generated galaxies of every size give the levels and
// routes of a scan of the whole table.
TEST(Starmap, SearchesOnGeneratedGalaxiesMatchTheWholeTableScan) {
    TempWorkDir dir;
    resetGameState();
    for (int num : {300, 500, 701}) {
        SCOPED_TRACE(testing::Message() << "planets " << num);
        setPlanetCount(num);
        setRandomSeed(num * 31);
        genStarmap();
        ASSERT_NO_FATAL_FAILURE(lanereference::expectSearchesMatch((unsigned)num, 30));
    }
}

TEST_F(StarmapLanes, SoftCutAndRestoreKeepTheSlots) {
    genStarmapConnectPlanet(4, 5);
    genStarmapConnectPlanet(4, 6);
    CPlanet before4 = Planet[4], before6 = Planet[6];
    genStarmapUnconnectPlanetSoft(6, 4);
    EXPECT_EQ(lanes(4, 6), 1); // remembered
    EXPECT_EQ(genStarmapUsableLanes(4), 1);
    EXPECT_EQ(genStarmapUsableLanes(6), 0);
    genStarmapUnconnectPlanetSoft(4, 0); // an empty slot's 0 changes nothing
    genStarmapConnectPlanetSoft(4, 6);
    EXPECT_EQ(0, memcmp(&before4, &Planet[4], sizeof(CPlanet)));
    EXPECT_EQ(0, memcmp(&before6, &Planet[6], sizeof(CPlanet)));
}

TEST_F(StarmapLanes, OrphanRepairReconnectsCutStars) {
    for (int p = 1; p + 1 < PLANET_NUM; p++) genStarmapConnectPlanet(p, p + 1);
    for (int p = 1; p + 1 < PLANET_NUM; p++) genStarmapUnconnectPlanetSoft(p, p + 1);
    genStarmapConnectOrphaned();
    pathfindingFloodFill(Planet[1].x, Planet[1].y);
    for (int p = 1; p < PLANET_NUM; p++) EXPECT_EQ(Planet[p].pathfinding, p);
}

} // namespace
