// The planet screen's rules and actions on hand-made planets: the tab a
// sub-mode opens, the exploration key latch, colours, specialisation,
// subsidies, rejoin and colonisation, bombs, the list filter, and the turn's
// figures the tabs show (loyalty parts, growth modifiers, bonuses, costs).
#include "economy/governor.h"
#include "economy/planetactions.h"
#include "economy/planetgovernor.h"
#include "economy/population.h"
#include "economy/production.h"
#include "empire/edict.h"
#include "model/planet.h"
#include "tests/economy/economy_fixture.h"
#include "tests/support/childrun.h"

#include <cstring>

namespace {

class PlanetActionsTest : public EconomyTest {};

// The case list pins down the mapping: sub-modes 1, 2, 3 and 8 pick their tabs. With the developer
// switch off, every other mode (0, 5, 9, negative) falls back to the overview. With the switch on,
// any non-zero mode outside that list (5 and 9 here) opens the developer tab, while mode 0 still
// opens the overview.
TEST(PlanetRules, TabOfMode) {
    const struct {
        int lsmode, editmode, tab;
        const char* why;
    } cases[] = {
        {0, 0, PLANETTAB_OVERVIEW, "just opened"},
        {1, 0, PLANETTAB_OVERVIEW, "overview"},
        {2, 0, PLANETTAB_ECONOMY, "the planet list's 'All known' filter opens the economy"},
        {3, 0, PLANETTAB_ADMINISTRATION, "administration (the fleet headquarters button)"},
        {8, 0, PLANETTAB_WEAPONS, "weapons"},
        {5, 0, PLANETTAB_OVERVIEW, "another page's sub-mode never opens the cheats"},
        {9, 0, PLANETTAB_OVERVIEW, "developer tab needs the switch"},
        {9, 1, PLANETTAB_DEV, "developer tab with the switch"},
        {5, 1, PLANETTAB_DEV, "unknown mode with the switch"},
        {0, 1, PLANETTAB_OVERVIEW, "just opened with the switch"},
        {-3, 0, PLANETTAB_OVERVIEW, "negative"},
    };
    for (const auto& c : cases) EXPECT_EQ(planetTabOfMode(c.lsmode, c.editmode), c.tab) << c.why;
    EXPECT_EQ(planetHelpOfTab(PLANETTAB_ECONOMY), 1002);
}

// The exploration mark is a latch. A click toggles it, the 'e' key sets it to 1 whatever it was,
// any other key clears it to 0, and no input keeps it as it was.
TEST(PlanetRules, ExplorationKeyLatch) {
    const struct {
        int mark, clicked, key, after;
    } cases[] = {
        {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 'e', 1}, {0, 0, 'x', 0},
        {1, 0, 0, 1}, {1, 1, 0, 0}, {1, 0, 'x', 0}, {1, 0, 'e', 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planetExploreMark(c.mark, c.clicked, c.key), c.after) << c.mark << " " << c.clicked << " " << c.key;
}

TEST(PlanetRules, DevelopmentColour) {
    const struct {
        float level;
        const char* colour;
    } cases[] = {{0.8f, "red"}, {1.1f, "yellow"}, {1.3f, "green"}, {1.2f, "empire"}};
    for (const auto& c : cases) EXPECT_STREQ(planetDevelopmentColor(c.level, 1.2f), c.colour) << c.level;
}

// With 5 as the second argument, rows 5 through 25 show and 4 and 26 do not. The visible window is
// therefore 21 rows starting at that value.
TEST(PlanetRules, ListRowsVisible) {
    EXPECT_FALSE(planetListRowVisible(4, 5));
    EXPECT_TRUE(planetListRowVisible(5, 5));
    EXPECT_TRUE(planetListRowVisible(25, 5));
    EXPECT_FALSE(planetListRowVisible(26, 5));
}

// Planet 1 is treated as the capital and only accepts services. Planet 2 has no gas, so refineries
// are illegal there. Index 6 lies past the known specialisations.
TEST_F(PlanetActionsTest, SpecialisationLegality) {
    Planet[1].qualityfood = Planet[1].qualitymineral = Planet[1].qualitygas = 3;
    Planet[2].qualityfood = Planet[2].qualitymineral = 3;
    Planet[2].qualitygas = 0;
    const struct {
        int pid, spec, legal;
        const char* why;
    } cases[] = {
        {1, PLANETSPEC_NONE, 0, "the capital: only services"},
        {1, PLANETSPEC_FARM, 0, "the capital: only services"},
        {1, PLANETSPEC_OFFICE, 1, "the capital: services"},
        {2, PLANETSPEC_NONE, 1, "balanced always"},
        {2, PLANETSPEC_REFINERY, 0, "no gas"},
        {2, PLANETSPEC_MINE, 1, "minerals"},
        {2, 6, 0, "unknown specialisation"},
    };
    for (const auto& c : cases) EXPECT_EQ(planetSpecLegal(c.pid, c.spec), c.legal) << c.why;
}

// Buying the subsidy multiplies the planet's caps by the rules' multipliers: defence 10 x 2 = 20
// and infantry 7 x 3 = 21. At 799 money the purchase fails and changes nothing; at 800 it succeeds
// and spends all of it.
TEST_F(PlanetActionsTest, DefenceSubsidyAtTheEdgeOfItsPrice) {
    own(2, PLAYEROWNERID, 100);
    Planet[2].maxdefence = 10;
    Planet[2].maxinfantry = 7;
    Gamerules.defencesubsidymaxdefencemultiplier = 2.0f;
    Gamerules.defencesubsidymaxinfantrymultiplier = 3.0f;
    // The assert checks that the table's first entry is the defence subsidy, so a reordered table
    // fails here rather than in the later expectations.
    const CPlanetSubsidy& defence = PLANET_SUBSIDIES[0];
    ASSERT_EQ(defence.entry, SUBSIDY_DEFENCE);
    Game.money = 799;
    EXPECT_EQ(planetBuySubsidy(2, defence), 0);
    EXPECT_EQ(Planet[2].subsidy[SUBSIDY_DEFENCE], 0);
    EXPECT_EQ(Game.money, 799);
    Game.money = 800;
    EXPECT_EQ(planetBuySubsidy(2, defence), 1);
    EXPECT_EQ(Planet[2].subsidy[SUBSIDY_DEFENCE], 1);
    EXPECT_EQ(Game.money, 0);
    EXPECT_EQ(Planet[2].maxdefence, 20);
    EXPECT_EQ(Planet[2].maxinfantry, 21);
    Game.money = 5000;
    // A refused purchase leaves the money untouched. This holds both for a second purchase of the
    // same subsidy and for another owner's planet.
    EXPECT_EQ(planetBuySubsidy(2, defence), 0) << "bought once only";
    own(3, 5, 100);
    EXPECT_EQ(planetBuySubsidy(3, PLANET_SUBSIDIES[1]), 0) << "only on our planets";
    EXPECT_EQ(Game.money, 5000);
}

// Offers on a planet next to ours follow these rules. Our population left behind offers a rejoin,
// unless another owner holds the orbit, which turns it into colonisation. A planet with no lane to
// ours offers a claim, a marked one shows it is being colonised, and our own planet offers
// nothing.
TEST_F(PlanetActionsTest, OffersOnAnUnownedPlanet) {
    own(1, PLAYEROWNERID, 100);
    lane(1, 2);
    PlanetOwner[2][PLAYEROWNERID].pop = 5; // our people left behind
    EXPECT_EQ(planetOffer(2), PLANETOFFER_REJOIN);
    Planet[2].spaceowner = 5;
    EXPECT_EQ(planetOffer(2), PLANETOFFER_COLONIZE) << "an alien orbit: colonise instead";
    EXPECT_EQ(planetOffer(4), PLANETOFFER_CLAIM) << "not next to our planets";
    Planet[4].markcolonize = 1;
    EXPECT_EQ(planetOffer(4), PLANETOFFER_COLONIZING);
    EXPECT_EQ(planetOffer(1), PLANETOFFER_NONE);
}

// Rejoining is refused under heavy radiation. Once allowed, it costs 1000 - 700 = 300 and clears
// the colonisation mark and progress it supersedes.
TEST_F(PlanetActionsTest, RejoinAndColonisationCosts) {
    own(1, PLAYEROWNERID, 100);
    lane(1, 2);
    lane(1, 3);
    PlanetOwner[2][PLAYEROWNERID].pop = 5;
    Planet[2].markcolonize = 1;
    Planet[2].colonizationprogress = 26;
    Planet[2].heavyradiation = 3;
    Game.money = 1000;
    EXPECT_EQ(planetRejoin(2), 0) << "heavy radiation";
    Planet[2].heavyradiation = 0;
    EXPECT_EQ(planetRejoin(2), 1);
    EXPECT_EQ(Game.money, 700);
    EXPECT_EQ(Planet[2].owner, PLAYEROWNERID);
    EXPECT_EQ(Planet[2].markcolonize, 0) << "the colonisation it replaced is over";
    EXPECT_EQ(Planet[2].colonizationprogress, 0);

    Gamerules.colonizationcost = 500;
    Gamerules.colonizationcivicbonus = 25;
    EXPECT_EQ(planetColonizationCost(), 500);
    Game.edict[0] = EDICT_COLONIZATION;
    // The colonisation edict takes the civic bonus of 25 percent off the price: 500 x 75 / 100 =
    // 375. Exactly that much money is needed, and colonisation starts at progress 1 with a claim
    // of 2.
    EXPECT_EQ(planetColonizationCost(), 375);
    Game.money = 374;
    EXPECT_EQ(planetStartColonization(3), 0);
    Game.money = 375;
    EXPECT_EQ(planetStartColonization(3), 1);
    EXPECT_EQ(Game.money, 0);
    EXPECT_EQ(Planet[3].markcolonize, 1);
    EXPECT_EQ(Planet[3].colonizationprogress, 1);
    EXPECT_FLOAT_EQ(PlanetOwner[3][PLAYEROWNERID].claim, 2.0f);
}

// A nuke halves each stock with integer division: farms 3 to 1, population 7 to 3, units 5 to 2.
// It also clears the owner, leaves heavy radiation of at least 10 and radiation of at least 100,
// sets development to 0.1, and uses one weapon from the stock.
TEST_F(PlanetActionsTest, BombsHalveAndUseTheStock) {
    own(3, 7, 7);
    Owner[7].civilized = 0;
    Planet[3].spaceowner = PLAYEROWNERID;
    Planet[3].build[BUILD_FARM].quantity = 3;
    PlanetOwner[3][7].unit[0] = 5;
    Owner[PLAYEROWNERID].strategicweapon[STRATEGICWEAPON_NUKE] = 0;
    EXPECT_EQ(planetDropWeapon(3, STRATEGICWEAPON_NUKE), 0) << "no nukes in stock";
    Owner[PLAYEROWNERID].strategicweapon[STRATEGICWEAPON_NUKE] = 1;
    EXPECT_EQ(planetDropWeapon(3, STRATEGICWEAPON_NUKE), 1);
    EXPECT_EQ(Owner[PLAYEROWNERID].strategicweapon[STRATEGICWEAPON_NUKE], 0);
    EXPECT_EQ(Planet[3].build[BUILD_FARM].quantity, 1);
    EXPECT_EQ(PlanetOwner[3][7].pop, 3);
    EXPECT_EQ(PlanetOwner[3][7].unit[0], 2);
    EXPECT_EQ(Planet[3].owner, 0);
    EXPECT_GE(Planet[3].heavyradiation, 10);
    EXPECT_GE(Planet[3].radiation, 100);
    EXPECT_FLOAT_EQ(Planet[3].developmentlevel, 0.1f);

    own(4, 8, 8);
    Owner[8].civilized = 1;
    Planet[4].spaceowner = PLAYEROWNERID;
    Owner[PLAYEROWNERID].strategicweapon[STRATEGICWEAPON_CHEMICAL] = 2;
    // A civilized owner is refused first, even with our fleet in orbit. Once the owner is
    // uncivilized, a foreign orbit is refused next with its own reason.
    EXPECT_EQ(planetWeaponRefusal(4), PLANETWEAPON_CIVILIZED);
    EXPECT_EQ(planetDropWeapon(4, STRATEGICWEAPON_CHEMICAL), 0);
    Owner[8].civilized = 0;
    Planet[4].spaceowner = 8;
    EXPECT_EQ(planetWeaponRefusal(4), PLANETWEAPON_NOORBIT);
    Planet[4].spaceowner = PLAYEROWNERID;
    // A chemical bomb only halves the population (8 to 4), keeps the owner and takes one of the
    // two weapons in stock.
    EXPECT_EQ(planetDropWeapon(4, STRATEGICWEAPON_CHEMICAL), 1);
    EXPECT_EQ(PlanetOwner[4][8].pop, 4);
    EXPECT_EQ(Planet[4].owner, 8) << "a chemical bomb leaves the owner";
    EXPECT_EQ(Owner[PLAYEROWNERID].strategicweapon[STRATEGICWEAPON_CHEMICAL], 1);
}

// Modes 0 and 1 show the player's and the rebels' planets but not the explored alien or unowned
// ones. Mode 2 shows explored planets 3 and 4 but hides the unexplored planet 5 and the player's
// planet 1. Mode 7 shows planet 4.
TEST_F(PlanetActionsTest, ListFilter) {
    own(1, PLAYEROWNERID, 100);
    own(2, REBELOWNERID, 50);
    own(3, 6, 50);
    Planet[3].exploration = 1;
    Planet[4].exploration = 1; // explored, nobody's
    const struct {
        int pid, lsmode, shown;
    } cases[] = {
        {1, 0, 1}, {2, 0, 1}, {3, 0, 0}, {4, 0, 0}, {1, 1, 1}, {2, 1, 1},
        {3, 2, 1}, {4, 2, 1}, {5, 2, 0}, {4, 7, 1}, {1, 2, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(planetListShows(c.pid, c.lsmode), c.shown) << c.pid << " / " << c.lsmode;
}

TEST_F(PlanetActionsTest, FiguresTheTabsShow) {
    own(1, PLAYEROWNERID, 100);
    // No governor: -3 loyalty and competence count as -9 and -24.
    const CPlanetLoyaltyParts none = planetLoyaltyParts(1);
    EXPECT_EQ(none.governor, -9);
    EXPECT_EQ(none.security, -24);
    // A governor of competence 9 appointed two turns ago counts half, 9 / 2 = 4. Security then
    // becomes 4 x 8 = 32, the same factor as the -3 x 8 = -24 without a governor.
    governor(1, 9, 5, Game.turn - 2);
    const CPlanetLoyaltyParts fresh = planetLoyaltyParts(1);
    EXPECT_EQ(fresh.competence, 4);
    EXPECT_EQ(fresh.security, 32);
    // The estimate is clamped at 0 when the inputs would make it negative.
    EXPECT_EQ(planetRebelSupportEstimate(60, 150), 0) << "never negative";

    const CPlanetBonus b = productionPlanetBonus(1);
    EXPECT_EQ(b.competence, 4);
    EXPECT_EQ(b.halved, 1);
    EXPECT_EQ(b.governor, -10);
    EXPECT_EQ(b.life, 0);
    // With no industry buildings the workers bonus sits at its cap of 50.
    EXPECT_DOUBLE_EQ((double)b.workers, 50.0) << "no industries";

    // Overcrowding at exactly land x 20.
    PlanetOwner[1][PLAYEROWNERID].pop = Planet[1].land * 20;
    EXPECT_EQ(populationGrowthModifiers(1).overcrowding, -1050);

    EXPECT_EQ(governorIndustryCostPercent(0, 50), 100);
    EXPECT_EQ(governorIndustryCostPercent(10, 50), 140);
    // A damaged land of 1 would divide by zero: run in a child, the fault
    // fails this test instead of ending the shard.
    expectInChild([] { EXPECT_EQ(governorIndustryCostPercent(3, 1), 100); }, CHILD_UNIT_LIMITS);

    // The effect array has 21 entries because productionSetElectricityEffects writes flags by
    // index. At coverage 20 the multipliers drop below 1 except the third, which stays 1.0. At
    // full coverage the others rise to 1.01.
    int8_t fx[21];
    long double m[5];
    productionSetElectricityEffects(20, fx);
    productionElectricityMultipliers(fx, m);
    const double low[5] = {0.5, 0.3, 1.0, 0.4, 0.5};
    for (int i = 0; i < 5; i++) EXPECT_NEAR((double)m[i], low[i], 1e-9) << i;
    productionSetElectricityEffects(100, fx);
    productionElectricityMultipliers(fx, m);
    const double full[5] = {1.01, 1.01, 1.0, 1.01, 1.01};
    for (int i = 0; i < 5; i++) EXPECT_NEAR((double)m[i], full[i], 1e-9) << i;
}

} // namespace
