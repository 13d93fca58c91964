// Planetary garrisons: growth rates, withering, the stormtrooper pool and
// the defences created for owned planets.
#include "economy/garrison.h"
#include "empire/edict.h"
#include "military/fleet.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "tests/economy/economy_fixture.h"
#include "tests/support/testenv.h"

namespace {

class GarrisonTest : public EconomyTest {
protected:
    int defence(int p, int owner, int ships) {
        const int id = militaryCreateEx(0, p, 1, MILTYPE_DEFENCE, owner);
        if (ships > 0) militaryAddForces(id, Owner[owner].defencedesign, ships, 0);
        return id;
    }
};

TEST_F(GarrisonTest, DefenceAndInfantryRates) {
    own(1, PLAYEROWNERID, 100);
    own(2, 11, 100);
    Game.budgetdefencereinforcespeed = 1;
    const struct {
        int planet, max, ships, subsidy, rate;
    } cases[] = {
        {1, 30, 10, 0, 2},                      // doubled below half the maximum
        {1, 30, 10, 1, 4},                      // and again with the defence subsidy
        {1, 30, 20, 0, 1},   {1, 30, 29, 1, 1}, // never past the maximum
        {1, 30, 35, 0, -5},                     // above it: negative, nothing is removed
        {2, 200, 150, 0, 6},                    // computer planets with a big maximum: three times
        {2, 200, 50, 0, 12}, {2, 100, 10, 0, 4},
    };
    for (const auto& c : cases) {
        Planet[c.planet].maxdefence = c.max;
        Planet[c.planet].subsidy[SUBSIDY_DEFENCE] = (int8_t)c.subsidy;
        EXPECT_EQ(garrisonDefenceRate(c.planet, c.ships), c.rate) << c.max << "/" << c.ships;
    }
    Planet[1].maxinfantry = 50;
    Planet[1].subsidy[SUBSIDY_DEFENCE] = 0;
    EXPECT_EQ(garrisonInfantryRate(1, 10), 6);
    Planet[2].maxinfantry = 300;
    EXPECT_EQ(garrisonInfantryRate(2, 200), 18);
}

TEST_F(GarrisonTest, InstallationsAndInfantryGrowOnlyWhereTheOwnerHoldsTheOrbit) {
    newgameMilitary1();
    Owner[PLAYEROWNERID].defencedesign = SHIPDESIGN_BASICDEFENCE;
    Game.budgetdefencereinforcespeed = 1;
    own(1, PLAYEROWNERID, 100);
    own(2, PLAYEROWNERID, 100);
    Planet[2].spaceowner = 11; // an enemy holds the orbit
    for (int p : {1, 2}) Planet[p].maxdefence = 30, Planet[p].maxinfantry = 50;
    const int d1 = defence(1, PLAYEROWNERID, 10);
    const int d2 = defence(2, PLAYEROWNERID, 10);
    PlanetOwner[1][PLAYEROWNERID].unit[1] = 48;
    endturnConstructDefenceAndInfantry();
    EXPECT_EQ(Military[d1].ships, 12);
    EXPECT_EQ(Military[d2].ships, 10);
    EXPECT_EQ(PlanetOwner[1][PLAYEROWNERID].unit[1], 50); // capped
    EXPECT_EQ(PlanetOwner[2][PLAYEROWNERID].unit[1], 0);
    // An owner without a defence design gets nothing (and a warning).
    own(3, 11, 100);
    Planet[3].maxdefence = 30;
    Owner[11].defencedesign = 0;
    const int d3 = defence(3, 11, 0);
    endturnConstructDefenceAndInfantry();
    EXPECT_EQ(Military[d3].ships, 0);
}

TEST_F(GarrisonTest, UnitsWitherOnPlanetsTheirOwnerLost) {
    const int seq[] = {30, 20, 14, 10, 7, 0, 0};
    for (int i = 0; i + 1 < (int)std::size(seq); i++) EXPECT_EQ(garrisonWither(seq[i]), seq[i + 1]);
    own(1, 11, 100);
    PlanetOwner[1][12].unit[0] = 30; // lost the planet and the orbit
    PlanetOwner[1][12].unit[1] = 9;
    PlanetOwner[1][11].unit[2] = 40; // computer owners keep no stormtroopers at home
    PlanetOwner[1][11].unit[1] = 40;
    endturnArmyReassignEndTurn();
    EXPECT_EQ(PlanetOwner[1][12].unit[0], 20);
    EXPECT_EQ(PlanetOwner[1][12].unit[1], 0);
    EXPECT_EQ(PlanetOwner[1][11].unit[2], 0);
    EXPECT_EQ(PlanetOwner[1][11].unit[1], 40);
}

TEST_F(GarrisonTest, StormtroopersGoWhereThePlayerDeploys) {
    Owner[PLAYEROWNERID].maxarmy2 = 1000;
    for (int p : {2, 3}) {
        own(p, 11, 100);
        Planet[p].spaceowner = PLAYEROWNERID;
        Planet[p].markdeployarmy = 1;
    }
    Planet[3].markdeployarmy = 0;
    Planet[3].invasionowner = PLAYEROWNERID;
    endturnArmyReassignEndTurn();
    EXPECT_EQ(PlanetOwner[2][PLAYEROWNERID].unit[2], 200); // a fifth of the free pool
    EXPECT_EQ(PlanetOwner[3][PLAYEROWNERID].unit[2], 160); // a fifth of what is left; the share would be 500
    EXPECT_EQ(Game.freearmy2, 640);
    EXPECT_EQ(Game.totalarmy2, 1000);
}

TEST_F(GarrisonTest, StormtroopersOnUnmarkedPlanetsReturn) {
    Owner[PLAYEROWNERID].maxarmy2 = 100;
    own(1, PLAYEROWNERID, 100);
    PlanetOwner[1][PLAYEROWNERID].unit[2] = 30;
    endturnArmyReassignEndTurn();
    EXPECT_EQ(PlanetOwner[1][PLAYEROWNERID].unit[2], 20);
    EXPECT_EQ(Game.freearmy2, 70); // counted before the withering: back next turn
    Game.edict[0] = EDICT_MILITARYTRANSPORT;
    endturnArmyReassignEndTurn();
    EXPECT_EQ(PlanetOwner[1][PLAYEROWNERID].unit[2], 10); // twice: 20 -> 14 -> 10
}

// Stormtroopers at the top of the saved range on thirty deployment planets
// come back above their share, planet after planet (troops below zero
// elsewhere left the pool full): the pool stays inside the saved range.
TEST_F(GarrisonTest, TroopsReturningFromManyPlanetsKeepThePoolInItsRange) {
    modelfixture::galaxy(70);
    Owner[PLAYEROWNERID].maxarmy2 = SAVE_AMOUNT_MAX;
    for (int p = 1; p <= 70; p++) {
        own(p, 11, 100);
        Planet[p].spaceowner = PLAYEROWNERID;
        Planet[p].markdeployarmy = p <= 30;
        PlanetOwner[p][PLAYEROWNERID].unit[2] = p <= 30 ? SAVE_AMOUNT_MAX : -SAVE_AMOUNT_MAX;
    }
    endturnArmyReassignEndTurn();
    EXPECT_EQ(Game.freearmy2, SAVE_AMOUNT_MAX);
}

TEST_F(GarrisonTest, PlanetsWithoutALiveDefenceGetOne) {
    newgameMilitary1();
    own(1, PLAYEROWNERID, 100);
    own(2, 11, 100);
    own(3, 11, 100);
    defence(1, PLAYEROWNERID, 0);
    const int freed = defence(2, 11, 0);
    Military[freed].status = 0; // freed, still typed and owned: guards nothing
    endturnCreateMissingGarrisons();
    int perplanet[PLANET_HARD_NUM] = {0};
    for (const CMilitary& m : Military)
        if (m.status == 1 && m.type == MILTYPE_DEFENCE && m.planet > 0) perplanet[m.planet]++;
    for (int p = 1; p < PLANET_NUM; p++) EXPECT_EQ(perplanet[p], p <= 3 ? 1 : 0) << "planet " << p;
}

TEST_F(GarrisonTest, RecruitsAndMaxima) {
    Game.prestige = 100;
    Game.difficulty = 4;
    Game.recruits2bonus = 50;
    garrisonRecruitBase();
    EXPECT_EQ(Owner[PLAYEROWNERID].maxrecruits2, 255); // 1.5 * (10 + 200 - 40)
    own(1, PLAYEROWNERID, 100);
    PlanetOwner[1][PLAYEROWNERID].importance = 10;
    Owner[PLAYEROWNERID].maxhomeworlddefence = 100;
    Owner[PLAYEROWNERID].maxhomeworldinfantry = 150;
    Planet[1].subsidy[SUBSIDY_DEFENCE] = 1;
    Gamerules.defencesubsidymaxdefencemultiplier = 1.5f;
    Gamerules.defencesubsidymaxinfantrymultiplier = 2.0f;
    garrisonPlanetMaxima(1);
    EXPECT_EQ(Owner[PLAYEROWNERID].maxrecruits2, 257);
    EXPECT_EQ(Planet[1].maxdefence, 150);
    EXPECT_EQ(Planet[1].maxinfantry, 300);
    Owner[PLAYEROWNERID].maxarmy2 = 300;
    garrisonArmyPools();
    EXPECT_EQ(Owner[PLAYEROWNERID].maxarmy2, 300); // never shrinks
}

// Prestige and a recruiting bonus at the ends of the saved ranges: the
// recruits stay inside the range, and each planet's two more saturate there.
TEST_F(GarrisonTest, RecruitsFromFiguresAtTheEndsOfTheSavedRanges) {
    const struct {
        float prestige;
        int bonus;
        int recruits;
    } cases[] = {
        {(float)SAVE_AMOUNT_MAX, SAVE_AMOUNT_MAX, SAVE_AMOUNT_MAX},
        {(float)-SAVE_AMOUNT_MAX, SAVE_AMOUNT_MAX, -SAVE_AMOUNT_MAX + 2},
        {(float)SAVE_AMOUNT_MAX, -SAVE_AMOUNT_MAX, -SAVE_AMOUNT_MAX + 2},
    };
    own(1, PLAYEROWNERID, 100);
    for (const auto& c : cases) {
        Game.prestige = c.prestige;
        Game.recruits2bonus = c.bonus;
        garrisonRecruitBase();
        garrisonPlanetMaxima(1);
        EXPECT_EQ(Owner[PLAYEROWNERID].maxrecruits2, c.recruits) << c.prestige << " " << c.bonus;
    }
}

} // namespace
