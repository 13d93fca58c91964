// Planet qualities: the per-type rules as a table, the special worlds on a
// tiny map, and the megacity and capital rules over many rolls.
#include "engine/engine.h"
#include "model/globals.h"
#include "model/planet.h"
#include "newgame/planetgen.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each row starts a fresh planet at life 5 and food 1, applies the type rules, and checks all six
// results. Terran's expected life 9 and food 9 show that the rule overwrites both starting values.
TEST(PlanetTypeRules, Table) {
    struct Case {
        int type, mineral, gas;
        int land, life, food, outMineral, outGas, spec;
    } cases[] = {
        {PLANETTYPE_TERRAN, 2, 0, 100, 9, 9, 2, 0, PLANETSPEC_FARM},
        {PLANETTYPE_JUNGLE, 5, 0, 70, 6, 4, 5, 0, PLANETSPEC_MINE}, // mineral > food
        {PLANETTYPE_JUNGLE, 4, 0, 70, 6, 4, 4, 0, PLANETSPEC_FARM},
        {PLANETTYPE_SWAMP, 4, 5, 65, 5, 3, 4, 5, PLANETSPEC_REFINERY},  // mine, then gas >= mineral
        {PLANETTYPE_BARREN, 1, 2, 20, 1, 0, 0, 2, PLANETSPEC_FACTORY},  // 1 - 2 clamps to 0
        {PLANETTYPE_BARREN, 1, 4, 20, 1, 0, 0, 4, PLANETSPEC_REFINERY}, // gas 4: mine, then refinery
        {PLANETTYPE_BARREN, 5, 0, 20, 1, 0, 3, 0, PLANETSPEC_NONE},
        {PLANETTYPE_DESERT, 4, 0, 30, 3, 0, 4, 0, PLANETSPEC_MINE}, // none, mineral > 3
        {PLANETTYPE_DESERT, 3, 3, 30, 3, 0, 3, 3, PLANETSPEC_NONE},
        {PLANETTYPE_LAVA, 1, 3, 25, 2, 0, 3, 3, PLANETSPEC_REFINERY}, // mineral + 2 = gas
        {PLANETTYPE_LAVA, 2, 3, 25, 2, 0, 4, 3, PLANETSPEC_MINE},
        {PLANETTYPE_TUNDRA, 0, 0, 60, 3, 2, 0, 0, PLANETSPEC_NONE},
        {PLANETTYPE_ICE, 0, 2, 30, 1, 0, 0, 2, PLANETSPEC_REFINERY},
        {PLANETTYPE_ICE, 1, 1, 30, 1, 0, 1, 1, PLANETSPEC_NONE},
        {PLANETTYPE_MEGACITY, 5, 5, 200, 9, 0, 0, 0, PLANETSPEC_OFFICE},
    };
    for (const Case& c : cases) {
        CPlanet p;
        p.type = (int8_t)c.type;
        // These starting values differ from most expected outputs, so a rule that left life or
        // food untouched would fail its row.
        p.qualitylife = 5, p.qualityfood = 1;
        p.qualitymineral = c.mineral, p.qualitygas = c.gas;
        planetApplyTypeRules(p);
        // The trace comes after the call but before the checks, so every failing expectation in
        // this pass names its type, mineral and gas.
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mineral " << c.mineral << " gas " << c.gas);
        EXPECT_EQ(p.land, c.land);
        EXPECT_EQ(p.qualitylife, c.life);
        EXPECT_EQ(p.qualityfood, c.food);
        EXPECT_EQ(p.qualitymineral, c.outMineral);
        EXPECT_EQ(p.qualitygas, c.outGas);
        EXPECT_EQ(p.specialization, c.spec);
    }
}

// The fixture is a 12-planet galaxy with capital 1; its planets are moved before each test runs.
class PlanetGen : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        modelfixture::galaxy(12);
        Game.capitalplanetid = 1;
        // Planets 2..12 on a line at 150, 200, 250 ... from the capital.
        for (int p = 2; p < PLANET_NUM; p++) Planet[p].x = 1000 + 100 + 50 * p;
    }
};

// Special worlds go to eligible ids in ascending order. Planet 2 is named first, then 3 and 4 are
// skipped, and the rest fill 5 to 11.
TEST_F(PlanetGen, SpecialWorldsTakeTheLowestEligibleIds) {
    Planet[3].level = 10;               // a homeworld (distance 250)
    Planet[4].type = PLANETTYPE_TUNDRA; // already typed (distance 300)
    // A fixed seed makes the random draws, such as planet 8's resource in 20..25, repeat from run
    // to run.
    setRandomSeed(3);
    newgameSpecialWorlds();
    // Planet 2 is at 200 (eligible), 12 at 700 (eligible); 3 and 4 are skipped.
    const char* expect[PLANET_NUM] = {"",          "Planet 1", "Altair", "Planet 3", "Planet 4", "Trantor",  "Ragnarok",
                                      "Regis III", "Soror",    "Hoth",   "Narnia",   "Hydros",   "Planet 12"};
    for (int p = 1; p < PLANET_NUM; p++) EXPECT_STREQ(Planet[p].name, expect[p]) << p;
    EXPECT_EQ(Planet[2].resource, 30);
    EXPECT_EQ(Planet[6].type, PLANETTYPE_LAVA);
    EXPECT_EQ(Planet[7].radiation, 999);
    EXPECT_EQ(Planet[7].rift, 9);
    EXPECT_GE(Planet[8].resource, 20);
    EXPECT_LE(Planet[8].resource, 25);
    // The eight special worlds are ids 2 and 5 to 11, so planet 12 is left untyped.
    EXPECT_EQ(Planet[12].type, 0); // only eight
}

TEST_F(PlanetGen, MegacitiesOnlyForCivilizedComputerRacesAndTheCapitalIsAnOffice) {
    Owner[16].civilized = 1;
    Owner[5].civilized = 0;
    int mega[4] = {0, 0, 0, 0};
    // The four slots are: no owner, the player, owner 5 (not civilized), and owner 16 (civilized).
    const int owners[4] = {0, PLAYEROWNERID, 5, 16};
    for (int seed = 1; seed <= 300; seed++) {
        setRandomSeed(seed);
        for (int k = 0; k < 4; k++) {
            // The type and resource are reset before every roll, so each call starts from an
            // untyped planet rather than the last result.
            Planet[2].type = 0;
            Planet[2].resource = 0;
            Planet[2].owner = owners[k];
            newgamePlanetQualities(2);
            // Every roll gives one of the types 1 to 9, and the rules never leave mineral or gas
            // below zero.
            EXPECT_GE(Planet[2].type, 1);
            EXPECT_LE(Planet[2].type, 9);
            EXPECT_GE(Planet[2].qualitymineral, 0);
            EXPECT_GE(Planet[2].qualitygas, 0);
            if (Planet[2].type == PLANETTYPE_MEGACITY) mega[k]++;
        }
    }
    EXPECT_EQ(mega[0], 0);
    EXPECT_EQ(mega[1], 0);
    EXPECT_EQ(mega[2], 0);
    // Across 300 seeds, only the civilized computer owner got a megacity.
    EXPECT_GT(mega[3], 0);

    // The capital, planet 1, is set up as Terran. In the table Terran gives a farm, so an office
    // here can only come from the capital rule.
    Planet[1].owner = PLAYEROWNERID;
    Planet[1].type = PLANETTYPE_TERRAN;
    newgameSpecialWorldsAndQualities();
    EXPECT_EQ(Planet[1].specialization, PLANETSPEC_OFFICE);
    // The same full pass also names the unused planet 0.
    EXPECT_STREQ(Planet[0].name, "in warp");
}

TEST_F(PlanetGen, CustomHomeworldKeepsItsTypeEvenAsMegacity) {
    OwnerCache[PLAYEROWNERID].setuphomeplanetname = "Terra Nova";
    OwnerCache[PLAYEROWNERID].setuphomeplanettype = PLANETTYPE_MEGACITY;
    Planet[1].owner = PLAYEROWNERID;
    // The custom homeworld is applied before the quality roll, which must then keep its name and
    // type.
    PlanetOwner[1][PLAYEROWNERID].importance = 10;
    newgameApplyCustomHomeworld(PLAYEROWNERID);
    setRandomSeed(1);
    newgamePlanetQualities(1);
    EXPECT_STREQ(Planet[1].name, "Terra Nova");
    EXPECT_EQ(Planet[1].type, PLANETTYPE_MEGACITY);
    // Land 200 matches the megacity row of the type table, so the megacity rules were applied to
    // the custom type.
    EXPECT_EQ(Planet[1].land, 200);
}

} // namespace
