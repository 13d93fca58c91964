// Budgets, offensive stocks, reserves and the reinforcement cycles.
#include "ai/aibudget.h"
#include "model/planet.h"
#include "tests/ai/ai_fixture.h"

namespace {

class AiBudget : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        race(16);
        Gamerules.aibudgetmultiplier = 1.0f;
        Owner[16].aieconomybase = 100;
        Owner[16].aieconomyperplanet = 0;
    }
};

TEST_F(AiBudget, WorkedExampleOversizedFleet) {
    COwner& w = Owner[16];
    w.numplanet = 30;
    w.shiptonnage = 1500; // free upkeep 20 x 30 + 400 = 1000
    w.airegularoffensive = w.aiemergencyoffensive = 0;
    Game.turn = 50;
    aiBudgetEndTurn(0);
    EXPECT_EQ(w.aieconomy, 100);
    EXPECT_FLOAT_EQ(w.aibudgetupkeep, 20.0f);
    EXPECT_FLOAT_EQ(w.aibudget, 40.0f);
    EXPECT_FLOAT_EQ(w.ailastbudget, 40.0f);
    EXPECT_FLOAT_EQ(w.ailastplus_regularoffensive, 2.0f);
    EXPECT_FLOAT_EQ(w.ailastplus_emergencyoffensive, 2.0f);
    EXPECT_FLOAT_EQ(w.airegularoffensive, 2.0f);
    EXPECT_FLOAT_EQ(w.aiemergencyoffensive, 2.0f);
}

TEST_F(AiBudget, BudgetTable) {
    struct {
        int planets, tonnage, turn, setup;
        float treaty, emergency;
        float budget, regular, plusemergency, emergencyafter;
    } cases[] = {
        {0, 0, 50, 0, 0, 0, 60, 3, 3, 3},            // no planets: budget from the base
        {10, 601, 50, 0, 0, 0, 40, 2, 2, 2},         // just above free upkeep (600)
        {10, 1801, 50, 0, 0, 0, 20, 1, 1, 1},        // above three times: a third left
        {10, 0, 150, 0, 0, 12, 60, 9, 0, 12},        // turn > 99: x1.5; major cap 12 reached
        {10, 0, 300, 0, 0, 20, 60, 13.5f, 0, 12},    // turn > 299: x2.25; stock above cap cut
        {10, 0, 50, 0, 50, 0, 90, 4.5f, 4.5f, 4.5f}, // treaty +50 %
        {10, 99999, 50, 1, 0, 0, 600, 3, 3, 3},      // set-up: no upkeep, ten times the budget
    };
    for (auto c : cases) {
        COwner& w = Owner[16];
        w.numplanet = c.planets;
        w.shiptonnage = c.tonnage;
        w.treatyeffectmilitary = (int)c.treaty;
        w.airegularoffensive = 0;
        w.aiemergencyoffensive = c.emergency;
        Game.turn = c.turn;
        aiBudgetEndTurn(c.setup);
        EXPECT_FLOAT_EQ(w.aibudget, c.budget) << c.planets << " " << c.tonnage << " " << c.turn;
        EXPECT_FLOAT_EQ(w.airegularoffensive, c.regular) << c.turn;
        EXPECT_FLOAT_EQ(w.ailastplus_emergencyoffensive, c.plusemergency) << c.turn;
        EXPECT_FLOAT_EQ(w.aiemergencyoffensive, c.emergencyafter) << c.turn;
    }
    // A tiny economy still buys one reinforcement.
    Owner[16].aieconomybase = 0;
    aiBudgetEndTurn(0);
    EXPECT_FLOAT_EQ(Owner[16].aibudget, 1.0f);
    // The player and dead owners get no budget, but every economy is rated.
    Owner[PLAYEROWNERID].aieconomybase = 7;
    Owner[PLAYEROWNERID].aibudget = -5;
    Owner[20].aieconomybase = 9;
    aiBudgetEndTurn(0);
    EXPECT_EQ(Owner[PLAYEROWNERID].aieconomy, 7);
    EXPECT_FLOAT_EQ(Owner[PLAYEROWNERID].aibudget, -5);
    EXPECT_EQ(Owner[20].aieconomy, 9);
    EXPECT_FLOAT_EQ(Owner[20].aibudget, 0);
}

TEST_F(AiBudget, ReservesMobiliseBelowTwelveAndDemobiliseAtEighteen) {
    PLANET_NUM = 100; // a galaxy above 64 planets
    struct {
        int planets, before, after;
    } cases[] = {{12, 0, 0}, {11, 0, 1}, {17, 1, 1}, {18, 1, 0}, {5, 1, 1}};
    for (auto c : cases) {
        reportsClearAll();
        Owner[16].numplanet = c.planets;
        Owner[16].aiallowemergencyoffensive = c.before;
        aiReservesCheck(16);
        EXPECT_EQ(Owner[16].aiallowemergencyoffensive, c.after) << c.planets;
        EXPECT_EQ(countReports("Race16 reserves mobilized"), c.after > c.before ? 1 : 0);
        EXPECT_EQ(countReports("Race16 reserves demobilized"), c.after < c.before ? 1 : 0);
    }
    race(17, 0); // a minor race needs only 4
    Owner[17].numplanet = 4;
    aiReservesCheck(17);
    EXPECT_EQ(Owner[17].aiallowemergencyoffensive, 0);
    PLANET_NUM = 50; // a small galaxy: a fifth of its planets
    EXPECT_EQ(aiMinDesirePlanets(16), 10);
    EXPECT_EQ(aiMinDesirePlanets(17), 4);
    PLANET_NUM = 13;
    EXPECT_EQ(aiMinDesirePlanets(16), 2);
}

class AiReinforce : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        race(16);
        shipUpdateAIDesignTemplate();
        for (int p = 1; p <= 6; p++) own(p, 16);
        for (int p = 1; p <= 6; p++) PlanetOwner[p][16].borderdistance = 1;
    }
};

TEST_F(AiReinforce, SixPointsBuyAtMostTwoReinforcementsAndSetupIgnoresPoints) {
    Game.difficulty = 9; // cap 230 tons
    Owner[16].aibudget = 100;
    int a = unit(16, 1, AIUNITPURPOSE_PROTECT);
    int b = unit(16, 2, AIUNITPURPOSE_PROTECT);
    Military[a].aireinforcepts = 6; // stays 6 after the +3
    Military[b].aireinforcepts = 0; // 3 after the +3
    aiReinforceEndTurn(0);
    EXPECT_EQ(Military[a].aireinforcepts, 0);
    EXPECT_EQ(Military[b].aireinforcepts, 0);
    // Each reinforcement costs one budget point.
    EXPECT_FLOAT_EQ(Owner[16].aibudget, 97);
    EXPECT_GT(Military[a].ships, 0);

    // In the set-up pass the points are neither needed nor spent: the budget
    // or the tonnage cap stops it.
    Game.difficulty = 1; // cap 70 tons
    Owner[16].aibudget = 1000;
    int c = unit(16, 3, AIUNITPURPOSE_PROTECT);
    aiReinforceEndTurn(1);
    EXPECT_EQ(Military[c].aireinforcepts, 3);
    EXPECT_GT(Military[c].tonnage, 0);
    EXPECT_LT(Owner[16].aibudget, 1000 - 2);
}

TEST_F(AiReinforce, GatesOfTheCycles) {
    Game.difficulty = 9;
    Owner[16].aibudget = 1000;
    own(7, 17);                // foreign planet
    Planet[6].spaceowner = 17; // orbit lost
    struct {
        int planet, purpose, type;
        const char* why;
        bool reinforced;
    } cases[] = {
        {1, AIUNITPURPOSE_PROTECT, MILTYPE_SQUADRON, "protect on own border", true},
        {2, AIUNITPURPOSE_MOBILEPROTECT, MILTYPE_SQUADRON, "mobile protect", true},
        {3, AIUNITPURPOSE_OFFENCE, MILTYPE_SQUADRON, "offence units are not reinforced here", false},
        {4, AIUNITPURPOSE_PROTECT, MILTYPE_DEFENCE, "a planetary defence", false},
        {6, AIUNITPURPOSE_PROTECT, MILTYPE_SQUADRON, "orbit held by another", false},
        {7, AIUNITPURPOSE_PROTECT, MILTYPE_SQUADRON, "foreign planet", false},
        {0, AIUNITPURPOSE_PROTECT, MILTYPE_SQUADRON, "in transit passes the holder test", true},
    };
    std::vector<int> ids;
    for (auto c : cases) {
        int id = militaryCreateEx(0, c.planet, 1, c.type, 16);
        Military[id].aiunitpurpose = (char)c.purpose;
        ids.push_back(id);
    }
    // The player's squadrons are never reinforced by the computer.
    int mine = militaryCreateEx(1, 1, 1, MILTYPE_SQUADRON, PLAYEROWNERID);
    Military[mine].aiunitpurpose = AIUNITPURPOSE_PROTECT;
    Owner[PLAYEROWNERID].hasreinforcements = 1;
    aiReinforceEndTurn(0);
    for (size_t k = 0; k < ids.size(); k++) EXPECT_EQ(Military[ids[k]].ships > 0, cases[k].reinforced) << cases[k].why;
    EXPECT_EQ(Military[mine].ships, 0);

    // Without reinforcements for the owner nothing is bought.
    Owner[16].hasreinforcements = 0;
    int later = unit(16, 5, AIUNITPURPOSE_PROTECT);
    aiReinforceEndTurn(0);
    EXPECT_EQ(Military[later].ships, 0);
}

TEST_F(AiReinforce, BorderPlanetsComeFirstWhenTheBudgetIsShort) {
    Game.difficulty = 9;
    PlanetOwner[1][16].borderdistance = 3;                 // interior
    PlanetOwner[2][16].borderdistance = 1;                 // border
    int interior = unit(16, 1, AIUNITPURPOSE_PROTECT, 12); // 10 to 25 tons: not in cycle 1
    int border = unit(16, 2, AIUNITPURPOSE_PROTECT, 12);
    ASSERT_GE(Military[interior].tonnage, 10);
    ASSERT_LT(Military[interior].tonnage, 25);
    Owner[16].aibudget = 1;
    aiReinforceEndTurn(0);
    EXPECT_EQ(Military[interior].ships, 12);
    EXPECT_GT(Military[border].ships, 12);
}

} // namespace
