// Influence maps and the pre-game seeding on small hand-made maps.
#include "ai/aisetup.h"
#include "ai/influence.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "tests/model/lane_reference.h"
#include "tests/support/model_fixture.h"
#include "tests/support/wholegame.h"

#include <gtest/gtest.h>

namespace {

class InfluenceMap : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        modelfixture::galaxy(7, 100, 100, 100);
    }
    static void lane(int a, int b) { modelfixture::lane(a, b); }
    static void squadron(int owner, int planet, int ships, int type = MILTYPE_SQUADRON) {
        CMilitary m;
        m.status = 1, m.owner = owner, m.planet = planet, m.ships = ships, m.type = type;
        Military.push_back(m);
    }
};

// A civilized owner holds planet 1 with two lanes to its own planets and one
// to a rival's; six hostile ships orbit it.
TEST_F(InfluenceMap, WorkedExample) {
    const int me = 16, rival = 17;
    Owner[me].status = Owner[rival].status = 1;
    Owner[me].civilized = Owner[rival].civilized = 1;
    lane(1, 2), lane(1, 3), lane(1, 4);
    Planet[1].owner = Planet[2].owner = Planet[3].owner = me;
    Planet[4].owner = rival;
    PlanetOwner[1][me].historicaldesire = 20;
    PlanetOwner[1][me].claim = 2.0f;
    PlanetOwner[1][rival].claim = 1.0f;
    squadron(rival, 1, 6);
    squadron(rival, 1, 50, MILTYPE_DEFENCE); // foreign defences add no danger
    CMilitary transit;
    transit.status = 1, transit.owner = rival, transit.planet = 1, transit.ships = 90, transit.type = 2,
    transit.intransit = 1;
    Military.push_back(transit); // nor does a unit in warp

    aiRecalculateInfluenceMaps();
    const CPlanetOwner& po = PlanetOwner[1][me];
    EXPECT_EQ(po.desirescore, 32);
    EXPECT_EQ(po.dangerscore, 8);
    EXPECT_EQ(po.defencescore, 54);
    EXPECT_EQ(po.sourceofdanger, 6);
    EXPECT_EQ(PlanetOwner[1][rival].sourceofsafety, 56);
    EXPECT_EQ(po.borderdistance, 1);
    EXPECT_EQ(PlanetOwner[2][me].borderdistance, 2);
}

TEST(InfluenceScores, DefenceMultiplierNeedsDangerAboveTwoAndDesireAboveFive) {
    struct Case {
        int desire, sourceofdanger, cntE, cntN, expectDanger, expectDefence;
    } cases[] = {
        // desire comes from historicaldesire alone (no lanes counted below unless given)
        {5, 0, 0, 0, 0, 1},  // nothing near
        {5, 6, 0, 0, 3, 4},  // danger 3, desire 5: unmultiplied
        {9, 6, 0, 0, 3, 4},  // desire 9: x1
        {10, 6, 0, 0, 3, 8}, // desire 10: x2
        {30, 4, 0, 0, 2, 3}, // danger 2: unmultiplied
        {12, 0, 0, 1, 1, 2}, // an empty neighbour: danger 1, desire 11
    };
    for (const Case& c : cases) {
        CAiScoreInput in;
        in.historicaldesire = c.desire;
        in.sourceofdanger = c.sourceofdanger;
        in.cntE = c.cntE, in.cntN = c.cntN;
        in.holds = 1;
        CAiScores r = aiComputeScores(in);
        EXPECT_EQ(r.danger, c.expectDanger) << "desire " << c.desire;
        EXPECT_EQ(r.defence, c.expectDefence) << "desire " << c.desire;
    }
    CAiScoreInput notheld;
    notheld.historicaldesire = 40, notheld.sourceofdanger = 20;
    CAiScores r = aiComputeScores(notheld);
    EXPECT_EQ(r.danger, 0);
    EXPECT_EQ(r.defence, 0);
    EXPECT_EQ(r.desire, 40);
}

TEST_F(InfluenceMap, DistancesAndDeadOwners) {
    // Chain 1-2-3-4-5; owner 20 holds 1 and 2 with homeworld 1; 6 and 7 are cut off.
    for (int p = 1; p < 5; p++) lane(p, p + 1);
    Owner[20].status = 1;
    Planet[1].owner = Planet[2].owner = 20;
    PlanetOwner[1][20].importance = 10;
    PlanetOwner[6][21].borderdistance = 7; // owner 21 is not live: keeps old values
    PlanetOwner[6][21].homeworlddistance = 3;
    aiRecalculateInfluenceMaps();
    int border[] = {0, 2, 1, 1, 2, 3, 0, 0};
    int home[] = {0, 0, 1, 2, 3, 4, -1, -1};
    for (int p = 1; p < PLANET_NUM; p++) {
        EXPECT_EQ(PlanetOwner[p][20].borderdistance, border[p]) << p;
        EXPECT_EQ(PlanetOwner[p][20].homeworlddistance, home[p]) << p;
    }
    EXPECT_EQ(PlanetOwner[6][21].borderdistance, 7);
    EXPECT_EQ(PlanetOwner[6][21].homeworlddistance, 3);
    // A live owner without planets has no border.
    Owner[22].status = 1;
    aiRecalculateInfluenceMaps();
    for (int p = 1; p < PLANET_NUM; p++) EXPECT_EQ(PlanetOwner[p][22].borderdistance, 0);
}

TEST_F(InfluenceMap, PregameSeedsDesireAndClaims) {
    for (int p = 1; p < 5; p++) lane(p, p + 1);
    Owner[21].status = 1;
    Owner[21].civilized = 1;
    Planet[1].owner = Planet[2].owner = 21;
    PlanetOwner[1][21].importance = 10;
    PlanetOwner[2][21].importance = 9;
    aiSetupPregame();
    // Own planets: importance + 10 (+100 above 9), then 30 - hop value within the fill.
    int desire[] = {0, 10 + 110 + 29, 9 + 10 + 28, 27, 26, 25, 0, 0};
    float claim[] = {0, 5, 3, 1, 0, 0, 0, 0};
    for (int p = 1; p < PLANET_NUM; p++) {
        EXPECT_EQ(PlanetOwner[p][21].historicaldesire, desire[p]) << p;
        EXPECT_FLOAT_EQ(PlanetOwner[p][21].claim, claim[p]) << p;
    }
    EXPECT_EQ(PlanetOwner[2][21].borderdistance, 1); // the maps ran
}

// Seeded games of the benchmarks' and the soak run's seeds, from the new
// game and some turns on: the model's searches match the whole-table scan on
// their galaxies, and every owner's border and homeworld distances are the
// levels that scan gives from the planets the maps start from.
TEST(InfluenceMapSeeded, DistancesAreTheLevelsOfAWholeTableScan) {
    TempWorkDir dir(true);
    for (int seed : {31, 7}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        wholegame::CSetup setup;
        setup.seed = seed;
        setup.difficulty = 4;
        ASSERT_EQ(wholegame::newSeededGame(setup), 0);
        ASSERT_NO_FATAL_FAILURE(lanereference::expectSearchesMatch((unsigned)seed, 30));
        for (int turns : {0, 6}) {
            SCOPED_TRACE(testing::Message() << "turn " << Game.turn);
            if (turns) {
                ASSERT_EQ(wholegame::playTo(Game.turn + turns), 0);
            }
            aiRecalculateInfluenceMaps();
            std::vector<int> home;
            for (int o = 1; o <= OWNER_MAX; o++) {
                if (Owner[o].status == 0) continue;
                std::vector<int> border((size_t)PLANET_NUM, 0);
                home.assign((size_t)PLANET_NUM, 0);
                for (int n = 1; n < PLANET_NUM; n++) {
                    const bool mine = Planet[n].owner == o;
                    for (int s = 0; s < CONNECT_NUM; s++) {
                        int m = planetLaneTarget(Planet[n], s);
                        if (m != 0 && (Planet[m].owner == o) != mine) border[(size_t)n] = 1;
                    }
                    home[(size_t)n] = Planet[n].status != 0 && Planet[n].owner == o && PlanetOwner[n][o].importance > 9;
                }
                lanereference::fill(border);
                lanereference::fill(home);
                for (int n = 1; n < PLANET_NUM; n++) {
                    ASSERT_EQ(PlanetOwner[n][o].borderdistance, border[(size_t)n]) << "owner " << o << " planet " << n;
                    ASSERT_EQ(PlanetOwner[n][o].homeworlddistance, home[(size_t)n] - 1)
                        << "owner " << o << " planet " << n;
                }
            }
            // The last fill's levels stay in the planet table.
            EXPECT_EQ(lanereference::tableLevels(), home);
        }
    }
}

} // namespace
