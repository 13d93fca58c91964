// Planetary production: efficiency, electricity coverage and its flags, food
// coverage, luxury and happiness, with small hand-made planets.
#include "economy/production.h"
#include "empire/victory.h"
#include "model/content.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "tests/economy/economy_fixture.h"

namespace {

class ProductionTest : public EconomyTest {};

TEST_F(ProductionTest, WorkersBonusByWorkersPerBuilding) {
    const struct {
        int workers, buildings;
        long double bonus;
    } cases[] = {
        {500, 0, 50},   // no buildings counts 999 workers each
        {100, 10, 0},   // ten per building
        {0, 10, -20},   // nobody works
        {1000, 10, 50}, // capped
        {150, 10, 10},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ((double)productionWorkersBonus(c.workers, c.buildings), (double)c.bonus)
            << c.workers << "/" << c.buildings;
}

TEST_F(ProductionTest, EfficiencyCountsTheGovernorHalfWhileNew) {
    own(1, PLAYEROWNERID, 100);
    Planet[1].build[BUILD_FARM].quantity = 10; // workers bonus 0
    Planet[1].developmentlevel = 2.0f;
    // No governor counts competence 6: E = 2 * 100 / 100 * 0.1.
    EXPECT_NEAR((double)productionPlanetEfficiency(1), 0.2, 1e-9);
    // Competence 10 appointed at turn 7: turn 10 still counts 5, turn 11 counts 10.
    governor(1, 10, 5, 7);
    EXPECT_NEAR((double)productionPlanetEfficiency(1), 2.0 * 95 / 100 * 0.1, 1e-9);
    Game.turn = 11;
    EXPECT_NEAR((double)productionPlanetEfficiency(1), 2.0 * 120 / 100 * 0.1, 1e-9);
    // A dead governor is no governor.
    Personnel[Planet[1].governorid].status = 0;
    EXPECT_NEAR((double)productionPlanetEfficiency(1), 0.2, 1e-9);
}

TEST_F(ProductionTest, CoverageSetsTheGradedFlags) {
    EXPECT_EQ(productionElectricityCoverage(5, 0), 100); // no need
    EXPECT_EQ(productionElectricityCoverage(-5, 10), 0);
    EXPECT_EQ(productionElectricityCoverage(9, 10), 90);
    const struct {
        int coverage;
        const char* flags;
    } cases[] = {
        // flags 1..10, left to right
        {0, "1111111110"},  {10, "1111111110"}, {11, "1111111100"},  {50, "1111100000"},
        {90, "1000000000"}, {91, "0000000000"}, {100, "0000000001"}, {150, "0000000001"},
    };
    for (const auto& c : cases) {
        int8_t flags[21];
        for (int8_t& f : flags) f = 7;
        productionSetElectricityEffects(c.coverage, flags);
        std::string got;
        for (int i = 1; i <= 10; i++) got += flags[i] ? '1' : '0';
        EXPECT_EQ(got, c.flags) << "coverage " << c.coverage;
        EXPECT_EQ(flags[0] + flags[11] + flags[20], 0);
    }
}

TEST_F(ProductionTest, FoodCoverageHappiness) {
    const struct {
        int coverage, happiness;
    } cases[] = {{99, 0}, {98, -1}, {100, 0}, {103, 0}, {104, 1}, {140, 10}, {50, -25}, {0, -50}};
    for (const auto& c : cases) EXPECT_EQ(productionHappinessFromFood(c.coverage), c.happiness) << c.coverage;
}

TEST_F(ProductionTest, LuxuryFromResourcesCountsOncePerKindAndPerPlanet) {
    Resource[20].type = 4;
    Resource[30].type = 5;
    Resource[5].type = 2; // not a luxury
    for (int p = 1; p <= 3; p++) own(p, PLAYEROWNERID, 100), Planet[p].resource = 20;
    own(4, PLAYEROWNERID, 100), Planet[4].resource = 30;
    own(5, PLAYEROWNERID, 100), Planet[5].resource = 5;
    productionResetOwners();
    productionPlanetPass1();
    EXPECT_EQ(productionLuxuryFromResources(PLAYEROWNERID), 30 + 15);
    Owner[PLAYEROWNERID].luxuryfromtechnology = 15;
    Owner[PLAYEROWNERID].basehappiness = 80;
    Game.happinessfromfood = -3;
    productionLuxuryAndHappiness();
    // (45 + 15) / 30 * 5 = 10.
    EXPECT_EQ(Game.happinessfromluxury, 10);
    EXPECT_EQ(Owner[PLAYEROWNERID].happiness, 87);
    Resource[20].type = Resource[30].type = Resource[5].type = 0;
}

TEST_F(ProductionTest, OnlyThePlayerProducesAndBadIdsAreSkipped) {
    Gamerules.farmoutputmultiplier = Gamerules.mineoutputmultiplier = 1.0f;
    Gamerules.factoryoutputmultiplier = Gamerules.officeoutputmultiplier = Gamerules.refineryoutputmultiplier = 1.0f;
    Game.planetelectricityneed = 1.0f;
    Game.gasconversionrate = 1.0f;
    for (int p : {1, 2}) {
        own(p, p == 1 ? PLAYEROWNERID : 11, 100);
        CPlanet& pl = Planet[p];
        pl.qualityfood = 5; // odd quality farms like 4
        pl.qualitymineral = pl.qualitygas = 2;
        for (int k = BUILD_FARM; k <= BUILD_OFFICE; k++) pl.build[k].quantity = 2; // workers bonus 0
        pl.manufacturetype = PRODUCT_MANUFACTURING;
        pl.servicetype = PRODUCT_SERVICES;
    }
    own(3, PLAYEROWNERID, 100);
    Planet[3].resource = 999; // out of range: skipped, the turn goes on
    Planet[3].build[BUILD_FARM].quantity = 4;
    Planet[4].owner = 77;        // no such owner
    Planet[5].servicetype = 200; // no such product: its output is dropped
    own(5, PLAYEROWNERID, 100);
    Planet[5].build[BUILD_OFFICE].quantity = 10;
    const float minerals = Game.minerals;
    productionResetOwners();
    productionPlanetPass1();
    productionPhases();
    productionFoodMineralsShipyards();
    const COwner& pw = Owner[PLAYEROWNERID];
    // E = 1.0 * 100 / 100 * 0.1 = 0.1 on planet 1. Gas 2*2*0.1 = 0.4 gives 0 power:
    // coverage 0 of a need of 3 planets, so all four multipliers lose 0.5.
    EXPECT_EQ(Game.electricitycoverage, 0);
    EXPECT_NEAR(pw.producttotal[PRODUCT_GAS], 0.4, 1e-6);
    EXPECT_NEAR(pw.producttotal[PRODUCT_FOOD], 2 * 2 * 0.1 * 0.5, 1e-6);
    EXPECT_NEAR(pw.producttotal[PRODUCT_MINERAL], 2 * 2 * 0.1 * 0.3, 1e-6);
    EXPECT_NEAR(pw.producttotal[PRODUCT_MANUFACTURING], 2 * 0.1 * 0.4, 1e-6);
    EXPECT_NEAR(pw.producttotal[PRODUCT_SERVICES], 2 * 0.1 * 0.5, 1e-6);
    EXPECT_NEAR(Planet[5].industry[4], 10 * 0.1 * 0.5, 1e-6); // counted on the planet, no product
    EXPECT_NEAR(Game.minerals - minerals, 0.12, 1e-4);
    EXPECT_NEAR(Game.shipyardcapacity, 3 * 0.08, 1e-6);
    EXPECT_EQ(Game.stability, -2); // coverage 10 % or less
    for (int k = 0; k < 6; k++) EXPECT_EQ(Owner[11].producttotal[k], 0.0f);
    EXPECT_EQ(Owner[11].foodcoverage, 100);
    EXPECT_EQ(pw.numplanet, 3);
}

// Cities and farms at the top of the saved range and pillaged ones at its
// bottom on a dozen planets: the owner's counts saturate at the saved range.
TEST_F(ProductionTest, CityAndFacilityCountsSaturateAtTheSavedRange) {
    modelfixture::galaxy(12);
    for (int p = 1; p <= 12; p++) {
        own(p, PLAYEROWNERID, 100);
        for (int k : {BUILD_FARM, BUILD_CITY}) {
            Planet[p].build[k].quantity = SAVE_AMOUNT_MAX;
            Planet[p].build[k].pillaged = -SAVE_AMOUNT_MAX;
        }
    }
    productionResetOwners();
    EXPECT_EQ(Owner[PLAYEROWNERID].numplanet, 12);
    EXPECT_EQ(Owner[PLAYEROWNERID].numcity, SAVE_AMOUNT_MAX);
    EXPECT_EQ(productionFacilityCount(BUILD_FARM), SAVE_AMOUNT_MAX);
}

TEST_F(ProductionTest, PowerFromUraniumGasAndPerks) {
    Game.empireperk[EMPIREPERK_GEOTHERMALENERGY] = Game.empireperk[EMPIREPERK_SOLARENERGY] = 1;
    const struct {
        int type;
        float dev;
    } planets[] = {
        {PLANETTYPE_LAVA, 3.0f}, {PLANETTYPE_DESERT, 2.0f}, {PLANETTYPE_TERRAN, 3.0f},
        {PLANETTYPE_ICE, 5.0f},  {PLANETTYPE_TERRAN, 2.9f},
    };
    int p = 1;
    for (const auto& c : planets) {
        own(p, PLAYEROWNERID, 10);
        Planet[p].type = (int8_t)c.type;
        Planet[p].developmentlevel = c.dev;
        p++;
    }
    productionResetOwners();
    productionPlanetPass1();
    EXPECT_FLOAT_EQ(Game.electricitygeothermal, 5.0f);
    EXPECT_FLOAT_EQ(Game.electricitysolar, 3.0f); // desert 2, lava and Terran at 3.0 0.5 each
}

// Uranium beside gas power beyond the int range (a loaded file's conversion
// rate and refineries at the top of their saved ranges): the plants cover
// the need, nothing wraps.
TEST_F(ProductionTest, PowerBeyondTheIntRangeCoversTheNeed) {
    Gamerules.refineryoutputmultiplier = 1.0f;
    Game.gasconversionrate = (float)SAVE_AMOUNT_MAX;
    Game.planetelectricityneed = 1.0f;
    for (int p : {1, 2}) {
        own(p, PLAYEROWNERID, 100);
        Planet[p].resource = RESOURCE_URANIUM;
        Planet[p].qualitygas = SAVE_AMOUNT_MAX;
        Planet[p].build[BUILD_REFINERY].quantity = SAVE_AMOUNT_MAX;
    }
    productionResetOwners();
    productionPlanetPass1();
    productionPhases();
    EXPECT_EQ(Owner[PLAYEROWNERID].resource[RESOURCE_URANIUM], 2);
    EXPECT_FLOAT_EQ(Owner[PLAYEROWNERID].producttotal[PRODUCT_GAS], (float)SAVE_AMOUNT_MAX);
    EXPECT_EQ(Game.electricitycoverage, SAVE_AMOUNT_MAX);
}

} // namespace
