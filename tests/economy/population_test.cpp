// Population, loyalty, colonisation and rebellion points on hand-made planets.
#include "economy/finances.h"
#include "economy/planetgovernor.h"
#include "economy/population.h"
#include "empire/edict.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "tests/economy/economy_fixture.h"

namespace {

class PopulationTest : public EconomyTest {};

TEST_F(PopulationTest, GrowthModifiers) {
    // Planet of the player, land 50 (limit 1000), life quality 4, food 100, one city.
    const struct {
        int pop, radiation, heavy, subsidy, food;
        double growth;
        const char* why;
    } cases[] = {
        {100, 0, 0, 0, 100, 11.0, "plain: (0 + 100) * 11 / 100"},
        {100, 0, 0, 1, 100, 16.5, "population subsidy +50"},
        {100, 3, 0, 0, 100, 5.5, "radiation -50"},
        {600, 0, 0, 0, 100, 4.4, "half full -50, over city capacity -10"},
        {1000, 0, 0, 0, 100, 0.0, "full: -1000 gives 0, never negative from it alone"},
        {100, 0, 0, 0, 40, -10.0, "food 40: min(g, 0) - 0.1 * population"},
        {100, 0, 2, 1, 100, -25.0, "heavy radiation overrides all"},
    };
    for (const auto& c : cases) {
        own(1, PLAYEROWNERID, c.pop);
        Planet[1].build[BUILD_CITY].quantity = 1;
        Owner[PLAYEROWNERID].citycapacity = 5000; // capacity 500
        Planet[1].radiation = c.radiation;
        Planet[1].heavyradiation = c.heavy;
        Planet[1].subsidy[SUBSIDY_POPULATION] = (int8_t)c.subsidy;
        Owner[PLAYEROWNERID].foodcoverage = c.food;
        const double g = (double)populationGrowth(1, false);
        EXPECT_NEAR(g, c.growth, 1e-9) << c.why;
    }
}

TEST_F(PopulationTest, HarshPlanetsLosePeopleWithoutElectricity) {
    own(1, PLAYEROWNERID, 100);
    Planet[1].type = PLANETTYPE_ICE;
    Planet[1].land = 5; // full: no growth
    Game.electricityeffect[ELECTRICITYEFFECT_30] = 1;
    EXPECT_NEAR((double)populationGrowth(1, true), -20.0, 1e-9);
    EXPECT_EQ(reports("Population dying (electricity)"), 1);
}

TEST_F(PopulationTest, LoyaltyAndRebelSupportFromTheGovernor) {
    Owner[PLAYEROWNERID].happiness = 60;
    own(1, PLAYEROWNERID, 100);
    Planet[1].commrange = 2; // +3
    // Without a governor: loyalty 20 - 9 + 20 + 3 = 34, suppression -24 → (124/100 * 66) = 81.
    endturnPlanetGovernorChangeOrUpdate(1);
    EXPECT_EQ(Planet[1].loyalty, 34);
    EXPECT_EQ(Planet[1].rebelsupport, 81);
    // A governor of competence 10 and loyalty 8 appointed on turn 7: through turn 10
    // he counts competence 5 (q = 40); from turn 11 competence 10 (q = 80).
    governor(1, 10, 8, 7);
    endturnPlanetGovernorChangeOrUpdate(1);
    EXPECT_EQ(Planet[1].loyalty, 67);
    EXPECT_EQ(Planet[1].rebelsupport, 19); // 0.6 * 33
    Game.turn = 11;
    endturnPlanetGovernorChangeOrUpdate(1);
    EXPECT_EQ(Planet[1].rebelsupport, 6); // 0.2 * 33
    // Projects and edicts add up; loyalty never passes 100.
    Game.project[PROJECT_PROPAGANDABROADCASTTOWERS] = 1;
    Game.edict[0] = EDICT_JUSTICE4;
    Game.edict[1] = EDICT_SCHOOLS1;
    endturnPlanetGovernorChangeOrUpdate(1);
    EXPECT_EQ(Planet[1].loyalty, 79);
    Owner[PLAYEROWNERID].happiness = 200;
    endturnPlanetGovernorChangeOrUpdate(1);
    EXPECT_EQ(Planet[1].loyalty, 100);
    EXPECT_EQ(Planet[1].rebelsupport, 0);
    // A rebel planet: b + 50 and 100 - loyalty / 2; other owners' planets are left alone.
    own(2, REBELOWNERID, 50);
    Planet[2].commrange = 1;
    endturnPlanetGovernorChangeOrUpdate(2);
    EXPECT_EQ(Planet[2].loyalty, 60);
    EXPECT_EQ(Planet[2].rebelsupport, 70);
    own(3, 11, 50);
    Planet[3].loyalty = 5;
    endturnPlanetGovernorChangeOrUpdate(3);
    EXPECT_EQ(Planet[3].loyalty, 5);
}

// Governors at the ends of their saved ranges on every planet: loyalties of
// hundreds of millions below zero, rebel support far past the int range.
// The estimate saturates at the saved range and the averages take every planet.
TEST_F(PopulationTest, GovernorsAtTheEndsOfTheirRangesKeepLoyaltyFiguresAndAverages) {
    modelfixture::galaxy(24); // enough to pass the int range at the saved top
    for (int p = 1; p <= 24; p++) {
        own(p, PLAYEROWNERID, 100);
        Planet[p].commrange = 0;
        governor(p, -SAVE_AMOUNT_MAX, -SAVE_AMOUNT_MAX, 0);
    }
    EXPECT_EQ(planetRebelSupportEstimate(3 * -SAVE_AMOUNT_MAX, 8 * -SAVE_AMOUNT_MAX), SAVE_AMOUNT_MAX);
    EXPECT_EQ(planetRebelSupportEstimate(-SAVE_AMOUNT_MAX, INT32_MIN), SAVE_AMOUNT_MAX);
    endturnPlanetPass2();
    endturnLoyaltyAverages();
    for (int p = 1; p <= 24; p++) {
        EXPECT_EQ(Planet[p].loyalty, planetLoyaltyParts(p).total()) << p;
        EXPECT_LT(Planet[p].loyalty, 2 * -SAVE_AMOUNT_MAX) << p; // three times the governor's loyalty
        EXPECT_EQ(Planet[p].rebelsupport, SAVE_AMOUNT_MAX) << p;
    }
    EXPECT_FLOAT_EQ(Game.avgplanetloyalty, (float)Planet[1].loyalty);
    EXPECT_FLOAT_EQ(Game.avgplanetrebelsupport, (float)SAVE_AMOUNT_MAX);
}

TEST_F(PopulationTest, PlanetPassClaimsNativesDesertionAndAverages) {
    Owner[PLAYEROWNERID].maxdevelopmentlevel = 3.0f;
    Game.budgetclaimgenerationspeed = 0.1f;
    own(1, PLAYEROWNERID, 100);
    PlanetOwner[1][PLAYEROWNERID].claim = 4.95f;
    PlanetOwner[1][11].claim = 0.01f;
    own(2, PLAYEROWNERID, 0); // nobody left: deserted
    own(3, 11, 100);
    Owner[11].civilized = 1;
    PlanetOwner[3][11].claim = 5.0f;
    PlanetOwner[3][PLAYEROWNERID].claim = 1.0f;
    Planet[4].nativepop = 30; // natives never pass 30
    Planet[1].developmentlevel = 1.0f;
    endturnPlanetPass2();
    EXPECT_FLOAT_EQ(PlanetOwner[1][PLAYEROWNERID].claim, 5.0f); // capped
    EXPECT_FLOAT_EQ(PlanetOwner[1][11].claim, 0.0f);            // decays, not below 0
    EXPECT_FLOAT_EQ(PlanetOwner[3][11].claim, 5.0f);
    EXPECT_FLOAT_EQ(PlanetOwner[3][PLAYEROWNERID].claim, 0.98f);
    EXPECT_EQ(Planet[2].owner, 0);
    EXPECT_EQ(reports("Planet deserted"), 1);
    EXPECT_EQ(Planet[4].nativepop, 30);
    // Development: max 3 is more than twice 1, so the step doubles to 0.5.
    EXPECT_FLOAT_EQ(Planet[1].developmentlevel, 1.5f);
    EXPECT_FLOAT_EQ(Planet[1].lastturndevelopmentlevel, 1.0f);
    endturnLoyaltyAverages();
    EXPECT_FLOAT_EQ(Game.avgplanetloyalty, (float)Planet[1].loyalty); // one planet of the player left
    // Tax of the player's planet after its growth (no city: -20, so 8.8): poptax 10, band 1.
    EXPECT_EQ(PlanetOwner[1][PLAYEROWNERID].pop, 108);
    EXPECT_NEAR(financesTurnTax(), 10.8, 1e-5);
}

// A planet at the top of the saved ranges grows past it: the population
// stays at the range's top, and the growth shown is the growth.
TEST_F(PopulationTest, GrowthPastTheSavedRangeStaysAtItsTop) {
    Owner[PLAYEROWNERID].maxdevelopmentlevel = 3.0f;
    own(1, PLAYEROWNERID, SAVE_AMOUNT_MAX);
    Planet[1].land = SAVE_AMOUNT_MAX;
    Planet[1].build[BUILD_CITY].quantity = SAVE_AMOUNT_MAX;
    Owner[PLAYEROWNERID].citycapacity = SAVE_AMOUNT_MAX;
    Owner[PLAYEROWNERID].foodcoverage = SAVE_AMOUNT_MAX;
    Planet[1].subsidy[SUBSIDY_POPULATION] = 1;
    const double g = (double)populationGrowth(1, false);
    ASSERT_GT(g, 0.0);
    endturnPlanetPass2();
    EXPECT_EQ(PlanetOwner[1][PLAYEROWNERID].pop, SAVE_AMOUNT_MAX);
    EXPECT_FLOAT_EQ(Planet[1].growthlastturn, (float)g);
}

TEST_F(PopulationTest, OtherPopulationsShrink) {
    own(1, 11, 100);
    Owner[11].civilized = 1;
    Owner[12].civilized = 1;
    // Civilized under civilized: x0.95 - 1 while above 250. In extended precision
    // 300 x 0.95 (the double nearest 0.95 lies below it) truncates to 284.
    PlanetOwner[1][12].pop = 300;
    PlanetOwner[1][13].pop = 20;  // uncivilized: x0.9 - 1
    PlanetOwner[1][14].pop = 240; // civilized, at most a quarter of the limit: stays
    Owner[14].civilized = 1;
    endturnPlanetPass2();
    EXPECT_EQ(PlanetOwner[1][12].pop, 283);
    EXPECT_EQ(PlanetOwner[1][13].pop, 17);
    EXPECT_EQ(PlanetOwner[1][14].pop, 240);
}

TEST_F(PopulationTest, ColonisationTakesFourTurnsOfAdjacency) {
    own(1, PLAYEROWNERID, 100);
    lane(1, 2);
    Planet[2].markcolonize = 1;
    Planet[3].markcolonize = 1; // no lane to the Empire
    Planet[3].colonizationprogress = 50;
    for (int t = 0; t < 3; t++) endturnColonization();
    EXPECT_EQ(Planet[2].owner, 0);
    EXPECT_EQ(Planet[2].colonizationprogress, 75);
    EXPECT_EQ(Planet[3].colonizationprogress, 50);
    EXPECT_EQ(reports("Colonization impossible"), 3);
    endturnColonization();
    EXPECT_EQ(Planet[2].owner, PLAYEROWNERID);
    EXPECT_EQ(Planet[2].spaceowner, PLAYEROWNERID);
    EXPECT_EQ(PlanetOwner[2][PLAYEROWNERID].pop, 20);
    EXPECT_EQ(Planet[2].build[BUILD_CITY].quantity, 1);
    EXPECT_EQ(reports("Planet Colonized"), 1);
    // Still marked (the mark is cleared later in the turn): its people are not reset.
    PlanetOwner[2][PLAYEROWNERID].pop = 300;
    endturnColonization();
    EXPECT_EQ(PlanetOwner[2][PLAYEROWNERID].pop, 300);
    EXPECT_EQ(Planet[2].build[BUILD_CITY].quantity, 1);
    // Lost again: colonising it anew takes four turns again.
    Planet[2].owner = 0;
    endturnColonization();
    EXPECT_EQ(Planet[2].owner, 0);
    EXPECT_EQ(Planet[2].colonizationprogress, 25);
}

TEST_F(PopulationTest, RebelPointsFromTheirSourcesAndFrozenInARebellion) {
    Gamerules.rebelsentiment = 2.0f; // s = 2 * 0.5 * 100 / 100 = 1
    Game.avgplanetrebelsupport = 20.7f;
    Game.avgcourtloyalty = 7.9f;
    Game.avgmilitaryloyalty = 10.0f;
    Game.stability = -5;
    endturnRebelPointsGeneration();
    EXPECT_NEAR(Game.lastturnrebellionreadiness_fromplanets, 1.0, 1e-6);
    EXPECT_NEAR(Game.lastturnrebellionreadiness_fromcourt, 1.0, 1e-6);
    EXPECT_NEAR(Game.lastturnrebellionpower_fromcourt, 0.5, 1e-6);
    EXPECT_NEAR(Game.lastturnrebellionreadiness_frommilitary, 0.2, 1e-6);
    EXPECT_NEAR(Game.lastturnrebellionpower_frommilitary, 0.4, 1e-6);
    EXPECT_NEAR(Game.lastturnrebellionreadinessandpower_fromstability, 1.0, 1e-6);
    EXPECT_NEAR(Game.rebellionreadiness, 3.2, 1e-5);
    EXPECT_NEAR(Game.rebellionpower, 2.9, 1e-5);
    EXPECT_NEAR(Game.lastturnrebellionreadiness_total, 3.2, 1e-5);
    Game.rebellioninprogress = 1;
    endturnRebelPointsGeneration();
    EXPECT_NEAR(Game.rebellionreadiness, 3.2, 1e-5);
    EXPECT_EQ(Game.lastturnrebellionreadiness_total, 0.0f);
    EXPECT_EQ(Game.lastturnrebellionpower_fromcourt, 0.0f);
}

TEST_F(PopulationTest, StabilityBase) {
    Game.stabilitypenaltyfromcourtfactionunbalance = 2;
    Game.empireeffect[EMPIREEFFECT_EMPERORWASPOISONED] = 10; // still this turn
    Game.empireeffect[EMPIREEFFECT_PALACEWASBOMBED] = 9;     // over
    endturnStabilityBase();
    EXPECT_EQ(Game.stability, -5);
}

} // namespace
