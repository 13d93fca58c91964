// Attack plans: the threat draw, the choice of target planet, the attack
// force, the plan's life with its announcement and the planet warnings.
#include "ai/aimilitary.h"
#include "ai/attackplan.h"
#include "model/planet.h"
#include "model/reset.h"
#include "tests/ai/ai_fixture.h"

namespace {

TEST(AiThreatDraw, WindowsOfTheRunningSum) {
    struct {
        std::vector<int> ids, weights;
        int rnd, expect;
    } cases[] = {
        {{4, 7}, {10, 5}, 1, 4},
        {{4, 7}, {10, 5}, 10, 4}, // the shared bound belongs to the first
        {{4, 7}, {10, 5}, 11, 7},
        {{4, 7}, {10, 5}, 15, 7},
        {{4, 7, 9}, {0, 5, 0}, 1, 7}, // a threat of 0 is never drawn...
        {{4, 7, 9}, {0, 5, 0}, 5, 7}, // ...not even on its own bound
        {{4}, {0}, 1, 0},             // total below 1: the draw is 1, nobody holds it
        {{4, 7}, {-3, 8}, 1, 7},      // a negative threat is never drawn...
        {{4, 7}, {-3, 8}, 5, 7},      // ...and shifts the later windows down
        {{4, 7}, {8, -3}, 8, 4},
        {{}, {}, 1, 0},
    };
    for (auto& c : cases) EXPECT_EQ(aiPickByThreatWindow(c.ids, c.weights, c.rnd), c.expect) << c.rnd;
}

class AiPlan : public AiTest {
protected:
    static constexpr int ME = 16, FOE = 17;
    void SetUp() override {
        AiTest::SetUp();
        race(ME);
        race(FOE);
        Owner[PLAYEROWNERID].status = 1;
        shipUpdateAIDesignTemplate();
        // ME holds 1-3, FOE 4-6, the player 7; 8 is empty.
        chain({1, 2, 3, 4, 5, 6});
        lane(3, 7);
        lane(2, 8);
        for (int p = 1; p <= 3; p++) own(p, ME);
        for (int p = 4; p <= 6; p++) own(p, FOE);
        own(7, PLAYEROWNERID);
        for (int p = 1; p < PLANET_NUM; p++) PlanetOwner[p][ME].borderdistance = 5;
        for (int p : {4, 7, 8}) PlanetOwner[p][ME].borderdistance = 1;
        for (int o : {0, FOE, (int)PLAYEROWNERID}) {
            Diplomacy[ME][o].validconquesttarget = 1;
            Diplomacy[ME][o].threat = 10;
        }
    }
    int plansOf(int o) const {
        int n = 0;
        for (size_t i = 1; i < AIplan.size(); i++)
            if (AIplan[i].status == 1 && AIplan[i].owner == o) n++;
        return n;
    }
};

TEST_F(AiPlan, APlanCreatesItsForceOnTheTargetAndEndsAtTheNextPass) {
    PlanetOwner[4][ME].desirescore = 50;
    Diplomacy[ME][PLAYEROWNERID].threat = 0; // the player is never drawn
    aiMakePlan(ME);
    ASSERT_EQ(AIplan.size(), 2u) << "entry 0 is reserved";
    EXPECT_EQ(AIplan[0].status, 0);
    const CAIplan& p = AIplan[1];
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(p.owner, ME);
    EXPECT_EQ(p.type, AIPLANTYPE_CONQUEST);
    EXPECT_EQ(p.eta, Game.turn);
    EXPECT_EQ(p.planet, 4) << "the planet next to one fully held gets the 9999 bonus";
    EXPECT_GE(p.power, 0);
    EXPECT_LE(p.power, 5);
    int force = 0;
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[i].status == 1 && Military[i].aiplan == 1) force = i;
    ASSERT_GT(force, 0);
    const CMilitary& m = Military[force];
    EXPECT_EQ(m.owner, ME);
    EXPECT_EQ(m.planet, 4);
    EXPECT_EQ(m.planetdst, 4);
    EXPECT_EQ(m.eta, Game.turn);
    EXPECT_EQ(m.aimissiontimer, Game.turn + 5);
    EXPECT_EQ(m.aiunitpurpose, AIUNITPURPOSE_OFFENCE);
    EXPECT_GT(m.ships, 0);

    aiPlanExecute(); // same pass: still live, never announced
    EXPECT_EQ(AIplan[1].status, 1);
    EXPECT_EQ(AIplan[1].known, 0);
    Game.turn++;
    aiPlanExecute();
    EXPECT_EQ(AIplan[1].status, 0);
    EXPECT_EQ(countReports("Attack imminent!"), 0);
    // The freed entry is reused.
    aiMakePlan(ME);
    EXPECT_EQ(AIplan.size(), 2u);
    EXPECT_EQ(AIplan[1].status, 1);
}

TEST_F(AiPlan, PlanetFilters) {
    struct {
        const char* why;
        void (*change)();
        bool planned;
    } cases[] = {
        {"border planet of a valid target", [] {}, true},
        {"too far from the border", [] { PlanetOwner[8][ME].borderdistance = 2; }, false},
        {"heavy radiation", [] { Planet[8].heavyradiation = 3; }, false},
        {"not a valid conquest target", [] { Diplomacy[ME][0].validconquesttarget = 0; }, false},
        {"own planet", [] { own(8, ME); }, false},
        {"a plan of its own already aims there",
         [] {
             int k = aiPlanAllocate();
             AIplan[k].status = 1, AIplan[k].owner = ME, AIplan[k].planet = 8, AIplan[k].type = AIPLANTYPE_CONQUEST,
             AIplan[k].eta = Game.turn + 3;
         },
         false},
        {"a send-forces plan does not block",
         [] {
             int k = aiPlanAllocate();
             AIplan[k].status = 1, AIplan[k].owner = ME, AIplan[k].planet = 8, AIplan[k].type = AIPLANTYPE_SENDFORCES;
         },
         true},
        {"another race's plan does not block",
         [] {
             int k = aiPlanAllocate();
             AIplan[k].status = 1, AIplan[k].owner = FOE, AIplan[k].planet = 8, AIplan[k].type = AIPLANTYPE_CONQUEST;
         },
         true},
    };
    for (auto& c : cases) {
        SetUp();
        // Only planet 8 (unowned) can be chosen: the others are no valid targets.
        Diplomacy[ME][FOE].validconquesttarget = 0;
        Diplomacy[ME][PLAYEROWNERID].validconquesttarget = 0;
        Diplomacy[ME][0].threat = 10;
        c.change();
        int before = 0;
        for (size_t i = 1; i < AIplan.size(); i++)
            if (AIplan[i].status == 1 && AIplan[i].owner == ME && AIplan[i].planet == 8 &&
                AIplan[i].type == AIPLANTYPE_CONQUEST)
                before++;
        aiMakePlan(ME);
        int after = 0;
        for (size_t i = 1; i < AIplan.size(); i++)
            if (AIplan[i].status == 1 && AIplan[i].owner == ME && AIplan[i].planet == 8 &&
                AIplan[i].type == AIPLANTYPE_CONQUEST)
                after++;
        EXPECT_EQ(after - before, c.planned ? 1 : 0) << c.why;
        TearDown();
    }
    SetUp();
}

TEST_F(AiPlan, TwoOffensivesInOnePassPickTwoPlanets) {
    // Two unowned border planets, 8 and 9, are the only targets.
    lane(1, 9);
    PlanetOwner[9][ME].borderdistance = 1;
    Diplomacy[ME][FOE].validconquesttarget = 0;
    Diplomacy[ME][PLAYEROWNERID].validconquesttarget = 0;
    for (int p : {8, 9}) PlanetOwner[p][ME].desirescore = 40;
    for (int seed = 1; seed <= 10; seed++) {
        AIplan.clear();
        setRandomSeed(seed);
        aiMakePlan(ME);
        aiMakePlan(ME);
        ASSERT_EQ(plansOf(ME), 2) << seed;
        EXPECT_NE(AIplan[1].planet, AIplan[2].planet) << seed;
    }
}

TEST_F(AiPlan, DrawnTargetOwnerRestrictsThePlanets) {
    // Only the player carries threat: in mode 2 planet 7 is the only target,
    // in mode 1 (a quarter of the draws) any enemy planet qualifies.
    Diplomacy[ME][0].threat = 0;
    Diplomacy[ME][FOE].threat = 0;
    PlanetOwner[4][ME].desirescore = 1000;
    int onplayer = 0, tries = 40;
    for (int seed = 1; seed <= tries; seed++) {
        AIplan.clear();
        setRandomSeed(seed);
        aiMakePlan(ME);
        ASSERT_EQ(plansOf(ME), 1);
        if (AIplan[1].planet == 7) onplayer++;
    }
    EXPECT_GT(onplayer, tries / 2);
    EXPECT_LT(onplayer, tries);
    // The player as target scales the power by the difficulty: at most 5 x 1.5.
    for (size_t i = 1; i < AIplan.size(); i++) EXPECT_LE(AIplan[i].power, 7);
}

TEST_F(AiPlan, NoRaceNoTargetNoPlan) {
    Owner[ME].isactive = 0;
    aiMakePlan(ME);
    EXPECT_EQ(plansOf(ME), 0);
    Owner[ME].isactive = 1;
    for (int o : {0, FOE, (int)PLAYEROWNERID}) Diplomacy[ME][o].validconquesttarget = 0;
    int units = liveUnitsOf(ME);
    aiMakePlan(ME);
    EXPECT_EQ(plansOf(ME), 0);
    EXPECT_EQ(liveUnitsOf(ME), units);
}

TEST_F(AiPlan, AnnouncedPlanWarnsThePlanetThenExpires) {
    int k = aiPlanAllocate();
    CAIplan& p = AIplan[k];
    p.status = 1, p.owner = ME, p.type = AIPLANTYPE_CONQUEST, p.planet = 7, p.power = 3, p.eta = Game.turn + 2;
    aiPlanExecute();
    EXPECT_EQ(Planet[7].warning, 0);
    EXPECT_EQ(countReports("Attack imminent!"), 0);
    Game.turn++;
    aiPlanExecute();
    EXPECT_EQ(AIplan[k].known, 1);
    EXPECT_EQ(Planet[7].warning, 1);
    EXPECT_EQ(countReports("Attack imminent!"), 1);
    Game.turn++;
    aiPlanExecute();
    EXPECT_EQ(Planet[7].warning, 2);
    EXPECT_EQ(AIplan[k].status, 1);
    Game.turn++;
    aiPlanExecute();
    EXPECT_EQ(AIplan[k].status, 0);
    EXPECT_EQ(Planet[7].warning, 0);
    EXPECT_EQ(countReports("Attack imminent!"), 1);

    // A planet of another race is announced only when everything is interesting.
    reportsClearAll();
    int q = aiPlanAllocate();
    AIplan[q].status = 1, AIplan[q].owner = ME, AIplan[q].planet = 4, AIplan[q].eta = Game.turn + 1;
    aiPlanExecute();
    EXPECT_EQ(countReports("Attack imminent!"), 0);
    EXPECT_EQ(Planet[4].warning, 1);
    AIplan[q].known = 0;
    Settings.intelligenceeverythingisinteresting = 1;
    aiPlanExecute();
    Settings.intelligenceeverythingisinteresting = 0;
    EXPECT_EQ(countReports("Attack imminent!"), 1);
}

TEST_F(AiPlan, PlansDoNotOutliveTheirGame) {
    int k = aiPlanAllocate();
    AIplan[k].status = 1, AIplan[k].owner = ME, AIplan[k].planet = 7, AIplan[k].eta = 400;
    resetGameState(); // what the new game and the loader start with
    EXPECT_TRUE(AIplan.empty());
}

} // namespace
