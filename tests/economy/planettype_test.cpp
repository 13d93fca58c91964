// Planet type and specialisation names, the frontier rule and the
// communication range loyalty bonus.
#include "economy/planettype.h"
#include "model/planet.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanetTypeTest, NamesAndHints) {
    struct Type {
        int id;
        const char* name;
    } types[] = {{1, "Terran"}, {5, "Desert"}, {9, "Mega City"}, {0, " ??? "}, {10, " ??? "}, {-3, " ??? "}};
    for (const Type& t : types) EXPECT_STREQ(planetGetPlanetTypeName(t.id), t.name) << t.id;
    struct Spec {
        int id;
        const char* name;
        const char* hint;
    } specs[] = {
        {0, "Balanced", "-"},
        {3, "Gas Refining", "Gas Refineries extract gas which is converted to electricity."},
        {5, "Services", "Offices provide services which generate income."},
        {6, " ??? ", " ??? "},
        {-1, " ??? ", " ??? "},
    };
    for (const Spec& s : specs) {
        EXPECT_STREQ(planetGetSpecString(s.id), s.name) << s.id;
        EXPECT_STREQ(planetGetSpecHintString(s.id), s.hint) << s.id;
    }
    EXPECT_EQ(planetCommRangeLoyaltyBonus(1), 10);
    EXPECT_EQ(planetCommRangeLoyaltyBonus(2), 3);
    EXPECT_EQ(planetCommRangeLoyaltyBonus(5), 0);
}

TEST(PlanetTypeTest, FrontierWorlds) {
    // reset shrinks the table to four live planets, so the global sizes are saved here and
    // restored at the end for later tests.
    const int savedMax = PLANET_MAX, savedNum = PLANET_NUM;
    auto reset = [] {
        for (int i = 0; i < 5; i++) Planet[i] = CPlanet();
        PLANET_MAX = 4;
        PLANET_NUM = 5;
        for (int i = 1; i <= 4; i++) Planet[i].status = 1;
        // 1 - 2, 1 - 3 (cut), 1 - 4
        Planet[1].connect[0] = 2;
        Planet[1].connectstrength[0] = 1;
        Planet[1].connect[1] = 3;
        Planet[1].connectstrength[1] = 0;
        Planet[1].connect[2] = 4;
        Planet[1].connectstrength[2] = 1;
    };
    struct Case {
        const char* name;
        int o1, o2, o3, o4;
        int frontier;
    } cases[] = {
        {"player next to an unowned planet", PLAYEROWNERID, PLAYEROWNERID, 0, 0, 1},
        {"only imperial and rebel neighbours", PLAYEROWNERID, PLAYEROWNERID, 7, REBELOWNERID, 0},
        {"rebel world next to an unowned one", REBELOWNERID, 0, PLAYEROWNERID, PLAYEROWNERID, 1},
        {"alien world is never one", 7, 0, 0, 0, 0},
        {"unowned world is never one", 0, 7, 7, 7, 0},
        {"player next to an alien", PLAYEROWNERID, 7, PLAYEROWNERID, PLAYEROWNERID, 1},
    };
    // Each case rebuilds the lanes. Only the player or the rebels can hold a frontier world, and
    // it needs a neighbour that is unowned or alien across a live lane. An alien on planet 3
    // behind the cut lane never counts.
    for (const Case& c : cases) {
        reset();
        Planet[1].owner = c.o1;
        Planet[2].owner = c.o2;
        Planet[3].owner = c.o3; // behind the cut lane: never counts
        Planet[4].owner = c.o4;
        EXPECT_EQ(planetIsFrontier(1), c.frontier) << c.name;
    }
    reset();
    Planet[1].owner = PLAYEROWNERID;
    Planet[2].owner = Planet[4].owner = PLAYEROWNERID;
    // A lane pointing past the table leaves the result at 0, so that neighbour is skipped instead
    // of being read.
    Planet[1].connect[3] = 900; // a lane to a planet beyond the table (damaged data)
    Planet[1].connectstrength[3] = 1;
    EXPECT_EQ(planetIsFrontier(1), 0);
    // Ids 0 and 5 (equal to PLANET_NUM) are outside the live range and are never frontier worlds.
    EXPECT_EQ(planetIsFrontier(0), 0);
    EXPECT_EQ(planetIsFrontier(5), 0);
    for (int i = 0; i < 5; i++) Planet[i] = CPlanet();
    PLANET_MAX = savedMax;
    PLANET_NUM = savedNum;
}

} // namespace
