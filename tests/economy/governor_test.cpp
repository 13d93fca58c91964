// Governors' construction: local income, prices, the governor's choice and
// the purchase loop on hand-made planets.
#include "economy/governor.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "tests/economy/economy_fixture.h"
#include "tests/support/childrun.h"

namespace {

class GovernorTest : public EconomyTest {};

TEST_F(GovernorTest, LocalIncome) {
    const struct {
        int pop, tax, infra, subsidy;
        float popmul;
        int income;
    } cases[] = {
        {2500, 10, 0, 0, 1.0f, 30}, // M = 3
        {2500, 8, 0, 0, 1.0f, 39},  // lowest tax +30 %
        {2500, 10, 0, 1, 1.0f, 60}, // economy subsidy doubles
        {999, 10, 10, 0, 1.0f, 11}, // M = 1, +10 % infrastructure
        {2500, 10, 0, 0, 0.0f, 30}, // a multiplier of 0 counts as 1
        {2500, 10, 0, 0, 0.5f, 60}, // M = 6
    };
    for (const auto& c : cases) {
        own(1, PLAYEROWNERID, c.pop);
        Game.poptax = c.tax;
        Game.budgetinfrastructuremodifier = c.infra;
        Planet[1].subsidy[SUBSIDY_ECONOMY] = (int8_t)c.subsidy;
        Owner[PLAYEROWNERID].racepopmultiplier = c.popmul;
        EXPECT_EQ(governorLocalIncome(1), c.income) << c.pop << " tax " << c.tax;
    }
}

TEST_F(GovernorTest, PriceByFill) {
    EXPECT_EQ(governorBuildingPrice(0, 50), 20);
    EXPECT_EQ(governorBuildingPrice(25, 50), 30);
    EXPECT_EQ(governorBuildingPrice(50, 50), 40);
    EXPECT_EQ(governorBuildingPrice(1, 200), 20);
}

TEST_F(GovernorTest, ChoiceWeights) {
    own(1, PLAYEROWNERID, 100);
    Planet[1].qualityfood = Planet[1].qualitymineral = Planet[1].qualitygas = 6;
    Planet[1].build[BUILD_CITY].quantity = 1;
    const struct {
        int type, spec, mineral;
        int expect[8];
    } cases[] = {
        {PLANETTYPE_TERRAN, PLANETSPEC_NONE, 6, {0, 9, 9, 9, 7, 7, 5, 0}},
        {PLANETTYPE_DESERT, PLANETSPEC_NONE, 6, {0, 0, 9, 9, 7, 7, 5, 0}},
        {PLANETTYPE_BARREN, PLANETSPEC_FARM, 0, {0, 12, 0, 9, 7, 7, 5, 0}},
        {PLANETTYPE_TUNDRA, PLANETSPEC_FACTORY, 6, {0, 4, 9, 9, 28, 7, 5, 0}},
        {PLANETTYPE_TERRAN, PLANETSPEC_OFFICE, 6, {0, 9, 9, 9, 7, 11, 5, 0}},
    };
    for (const auto& c : cases) {
        Planet[1].type = (int8_t)c.type;
        Planet[1].specialization = (int8_t)c.spec;
        Planet[1].qualitymineral = c.mineral;
        int w[8];
        governorChoiceWeights(1, w);
        for (int i = 0; i < 8; i++) EXPECT_EQ(w[i], c.expect[i]) << "type " << c.type << " index " << i;
    }
    // Cities: +5 for at most one city, +5 more while the people fit the cities.
    Planet[1].build[BUILD_CITY].quantity = 2;
    Owner[PLAYEROWNERID].citycapacity = 500; // 2 cities hold 100
    int w[8];
    governorChoiceWeights(1, w);
    EXPECT_EQ(w[6], 5);
    Game.industryinvestmentpriority[1] = -3; // the player's mine priority
    governorChoiceWeights(1, w);
    EXPECT_EQ(w[2], 6);
}

TEST_F(GovernorTest, SpendingEndsWithMoneyLeftAndNeverOverbuilds) {
    // A full planet, a nearly empty one, land 0 and 1 (no price), and a computer race that never builds.
    const int lands[] = {20, 60, 0, 1, 40};
    for (int p = 1; p <= 5; p++) {
        own(p, p == 5 ? PIRATEOWNERID : PLAYEROWNERID, 5000);
        Planet[p].land = lands[p - 1];
        Planet[p].qualityfood = Planet[p].qualitymineral = Planet[p].qualitygas = 5;
        Planet[p].localmoney = 2000;
    }
    Owner[PIRATEOWNERID].type = OWNERTYPE_PIRATES;
    Planet[1].build[BUILD_FARM].quantity = 10;
    Planet[1].build[BUILD_MINE].quantity = 10;
    Planet[2].build[BUILD_OFFICE].quantity = 1;
    for (int turn = 0; turn < 3; turn++) {
        endturnPlanetInfrastructureConstruction();
        for (int p = 1; p <= 5; p++) {
            int slots = 0;
            for (int k = BUILD_FARM; k <= BUILD_OFFICE; k++) slots += Planet[p].build[k].quantity;
            EXPECT_GE(Planet[p].localmoney, 0) << "planet " << p;
            if (Planet[p].land >= 2 && p != 5) {
                EXPECT_LE(slots, Planet[p].land) << "planet " << p;
                EXPECT_LT(Planet[p].localmoney, 40) << "planet " << p; // spent down to below a price
            }
        }
    }
    EXPECT_EQ(Planet[1].build[BUILD_FARM].quantity + Planet[1].build[BUILD_MINE].quantity +
                  Planet[1].build[BUILD_REFINERY].quantity + Planet[1].build[BUILD_FACTORY].quantity +
                  Planet[1].build[BUILD_OFFICE].quantity,
              20); // full: replaced, not added
    EXPECT_GT(Planet[2].build[BUILD_CITY].quantity, 0);
    EXPECT_EQ(Planet[3].localmoney, 2000 + 3 * 60); // income kept, nothing to buy on land 0
    EXPECT_EQ(Planet[5].localmoney, 2000);          // pirates have no local budget
}

// Damaged saves mixing figures at the ends of their ranges: the governor's
// purchases end, whatever the planet holds, with its figures inside the
// saved range. Each turn runs in a child: where a bound is missing, the
// limits end it within seconds.
TEST_F(GovernorTest, PurchasesEndOnPlanetsAtTheEndsOfTheSavedRanges) {
    const int M = SAVE_AMOUNT_MAX;
    const struct {
        int setupmode, land, farms, others, money;
        float popmul;
        const char* why;
    } cases[] = {
        // Farms at the top take no more, yet count as built: once they are
        // pulled down, the slot count still says the planet is full and
        // nothing above zero is left to pull down.
        {1, M, M, -M, M, 1.0f, "set-up builds with nothing left to pull down"},
        {0, 2, -M, -M, M, 1.0f, "a price far below zero adds to the budget on every purchase"},
        {0, 50, 0, 0, 1000, 1e-30f, "a thousand workers are billions of this race's people"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Game.setupmode = c.setupmode;
        own(1, PLAYEROWNERID, M);
        Owner[PLAYEROWNERID].racepopmultiplier = c.popmul;
        CPlanet& pl = Planet[1];
        pl.land = c.land;
        pl.localmoney = c.money;
        pl.qualityfood = pl.qualitymineral = pl.qualitygas = 6;
        pl.build[BUILD_FARM].quantity = c.farms;
        for (int k = BUILD_MINE; k <= BUILD_OFFICE; k++) pl.build[k].quantity = c.others;
        expectInChild(
            [&] {
                endturnPlanetInfrastructureConstruction();
                EXPECT_LE(pl.localmoney, M);
                EXPECT_GE(pl.localmoney, -M);
                for (int k = BUILD_FARM; k <= BUILD_CITY; k++) EXPECT_LE(pl.build[k].quantity, M) << k;
            },
            CHILD_UNIT_LIMITS);
    }
}

TEST_F(GovernorTest, HiveGrowsOneInsectCityPerTurnAndRepairsFirst) {
    own(1, HIVEOWNERID, 9);
    Owner[HIVEOWNERID].type = OWNERTYPE_HIVE;
    Planet[1].build[BUILD_INSECTOIDTUNNEL].quantity = 3;
    Planet[1].build[BUILD_INSECTOIDTUNNEL].pillaged = 1;
    endturnPlanetInfrastructureConstruction();
    EXPECT_EQ(Planet[1].build[BUILD_INSECTOIDTUNNEL].pillaged, 0);
    EXPECT_EQ(Planet[1].build[BUILD_INSECTOIDTUNNEL].quantity, 3);
    endturnPlanetInfrastructureConstruction();
    EXPECT_EQ(Planet[1].build[BUILD_INSECTOIDTUNNEL].quantity, 4); // 9 > 3 / 3
    EXPECT_EQ(Planet[1].build[BUILD_FARM].quantity, 0);
}

} // namespace
