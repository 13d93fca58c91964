// The special factions over turn sequences: the hive's cycle and overminds,
// the pirates' schedule, the parasites' sleep and wake, the annihilators.
#include "ai/influence.h"
#include "ai/specialfactions.h"
#include "court/storyline_records.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "tests/ai/ai_fixture.h"

namespace {

class AiFactions : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        for (int o : {(int)HIVEOWNERID, (int)PIRATEOWNERID, (int)ANNIHILATORSOWNERID, 7}) {
            Owner[o].status = 1;
            Owner[o].isactive = 1;
        }
        Owner[HIVEOWNERID].type = OWNERTYPE_HIVE;
        Owner[7].type = OWNERTYPE_PARASITE;
        Owner[ANNIHILATORSOWNERID].status = 0; // the invasion switches them on
        shipUpdateAIDesignTemplate();
    }
    static int squadronsOf(int o, int purpose = -1) {
        int n = 0;
        for (const CMilitary& m : Military)
            if (m.status == 1 && m.owner == o && m.type == MILTYPE_SQUADRON &&
                (purpose < 0 || m.aiunitpurpose == purpose))
                n++;
        return n;
    }
};

TEST_F(AiFactions, HiveAttacksOnlyOnTheFirstTwoTurnsOfEachCycle) {
    // An overmind on 2 with neighbours 1 (empty) and 3 (a race's).
    chain({1, 2, 3});
    own(2, HIVEOWNERID);
    PlanetOwner[2][HIVEOWNERID].importance = 10;
    race(16);
    own(3, 16);
    Gamerules.insectsspacepower = 10.0f;
    Game.difficulty = -20; // no overmind may spawn here, even in a hive era
    aiRecalculateInfluenceMaps();
    for (int turn = 10; turn < 20; turn++) {
        Game.turn = turn;
        int before = squadronsOf(HIVEOWNERID, AIUNITPURPOSE_PATHATTACK);
        aiProcessHive();
        int after = squadronsOf(HIVEOWNERID, AIUNITPURPOSE_PATHATTACK);
        bool attack = turn % 5 == 0 || turn % 5 == 1;
        if (turn % 5 == 0) before = 0; // the cycle starts by disbanding every hive squadron
        EXPECT_EQ(after - before, attack ? 1 : 0) << "turn " << turn;
    }
    for (const CMilitary& m : Military)
        if (m.status == 1 && m.owner == HIVEOWNERID) {
            EXPECT_TRUE(m.aitarget == 1 || m.aitarget == 3);
            EXPECT_GT(m.ships, 0);
        }
}

TEST_F(AiFactions, HivePowerByDistanceAndEra) {
    Gamerules.insectsspacepower = 10.0f;
    EXPECT_FLOAT_EQ(aiHivePower(40, 0), 40.0f);
    EXPECT_FLOAT_EQ(aiHivePower(40, -1), 46.0f) << "unreached from any overmind: 1.15 times";
    EXPECT_FLOAT_EQ(aiHivePower(40, 2), 28.0f);
    // Beyond four jumps from an overmind there is no attack outside a hive era.
    chain({1, 2, 3, 4, 5, 6, 7, 8});
    own(1, HIVEOWNERID);
    PlanetOwner[1][HIVEOWNERID].importance = 10;
    for (int p = 2; p <= 7; p++) own(p, HIVEOWNERID); // 8 is the only foreign neighbour
    Game.difficulty = -20;
    aiRecalculateInfluenceMaps();
    ASSERT_EQ(PlanetOwner[7][HIVEOWNERID].homeworlddistance, 6);
    Game.turn = 20;
    aiProcessHive();
    EXPECT_EQ(squadronsOf(HIVEOWNERID), 0);
    Game.era[Game.currentera].effect = ERAEFFECT_HIVE;
    Game.turn = 25;
    aiProcessHive();
    EXPECT_EQ(squadronsOf(HIVEOWNERID), 1);
}

TEST_F(AiFactions, OvermindSpawnsOnlyOnFreePlanetsAndDiesByConquest) {
    chain({1, 2, 3, 4, 5});
    own(1, 16); // a race's planet: never chosen
    own(2, HIVEOWNERID);
    PlanetOwner[2][HIVEOWNERID].importance = 10; // an overmind: never chosen again
    for (int p = 6; p < PLANET_NUM; p++) Planet[p].status = 0;
    Owner[16].status = 1;
    aiRecalculateInfluenceMaps();
    for (int k = 0; k < 2; k++) {
        aiSpawnOvermind();
    }
    EXPECT_EQ(Planet[1].owner, 16);
    int overminds = 0;
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].owner == HIVEOWNERID && PlanetOwner[p][HIVEOWNERID].importance == 10) {
            overminds++;
            EXPECT_EQ(Planet[p].spaceowner, HIVEOWNERID);
        }
    EXPECT_EQ(overminds, 3);
    EXPECT_EQ(countReports("Young overmind spawned"), 2);
    EXPECT_EQ(Planet[3].level == 10 || Planet[4].level == 10 || Planet[5].level == 10, true);
    // Nothing left: the spawn fails quietly.
    for (int p = 3; p <= 5; p++) own(p, 16);
    aiSpawnOvermind();
    EXPECT_EQ(countReports("Young overmind spawned"), 2);

    aiKillOvermind(2, 16);
    EXPECT_EQ(PlanetOwner[2][HIVEOWNERID].importance, 0);
    EXPECT_EQ(countReports("Overmind killed"), 1);
}

TEST_F(AiFactions, PiratesRaidOnTheirScheduleOnly) {
    // Player planets with a lane out; the rule turns 11, 23 (12) or 6, 13 (7).
    chain({1, 2, 3});
    own(1, PLAYEROWNERID);
    Owner[PLAYEROWNERID].status = 1;
    Owner[PLAYEROWNERID].civilized = 1;
    Gamerules.enablepirates = 1;
    Gamerules.piratesspacepower = 10.0f;
    struct {
        int effect;
        std::vector<int> raidturns;
    } cases[] = {{ERAEFFECT_NONE, {11, 23}}, {ERAEFFECT_PIRATES, {6, 13, 20}}};
    for (auto& c : cases) {
        Game.era[Game.currentera].effect = c.effect;
        std::vector<int> seen;
        for (int turn = 1; turn <= 24; turn++) {
            reportsClearAll();
            Game.turn = turn;
            aiProcessPirates();
            if (countReports("Pirates activity!")) seen.push_back(turn);
        }
        EXPECT_EQ(seen, c.raidturns) << c.effect;
    }
    // Disabled pirates never raid.
    Gamerules.enablepirates = 0;
    reportsClearAll();
    Game.turn = 11;
    aiProcessPirates();
    EXPECT_EQ(countReports("Pirates activity!"), 0);
}

TEST_F(AiFactions, PiratesPickFrontierPlanets) {
    // Player 1-2-3 with 3 next to empty 4; race 16 holds 5 (border) and 6 (interior).
    chain({1, 2, 3, 4});
    chain({5, 6, 7});
    lane(5, 8);
    for (int p : {1, 2, 3}) own(p, PLAYEROWNERID);
    own(5, 16), own(6, 16), own(7, 16);
    Owner[PLAYEROWNERID].status = 1, Owner[PLAYEROWNERID].civilized = 1;
    race(16);
    aiRecalculateInfluenceMaps();
    Gamerules.enablepirates = 1;
    Gamerules.piratesspacepower = 10.0f;
    int hits[PLANETS + 1] = {0};
    for (int seed = 1; seed <= 60; seed++) {
        newgameMilitary1();
        setRandomSeed(seed);
        Game.turn = 11;
        aiProcessPirates();
        for (const CMilitary& m : Military)
            if (m.status == 1 && m.owner == PIRATEOWNERID) {
                hits[m.planet]++;
                EXPECT_EQ(m.aiunitpurpose, AIUNITPURPOSE_PROTECT);
            }
    }
    EXPECT_EQ(hits[1] + hits[2], 0) << "interior player planets";
    EXPECT_GT(hits[3], 8);
    EXPECT_GT(hits[5], 2);
    EXPECT_EQ(hits[6], 0);
    EXPECT_EQ(hits[4], 0) << "unowned planets are not raided";
}

TEST_F(AiFactions, ParasitesSleepFiftyTurnsAndBreedFifteen) {
    const int P = 7;
    chain({1, 2, 3, 4});
    own(1, P);
    PlanetOwner[1][P].importance = 10;
    int nestdefence = militaryCreateEx(0, 1, 1, MILTYPE_DEFENCE, P);
    Gamerules.parasitesspacepower = 5.0f;
    Owner[P].cycleturn = 0;
    std::vector<int> awake;
    for (int turn = 1; turn <= 75; turn++) {
        Game.turn = turn;
        aiRecalculateInfluenceMaps();
        aiProcessParasites();
        if (Owner[P].cyclephase) awake.push_back(turn);
        if (!Owner[P].cyclephase) {
            for (const CMilitary& m : Military)
                if (m.status > 0 && m.owner == P) {
                    EXPECT_EQ(m.type, MILTYPE_DEFENCE) << turn;
                }
        }
    }
    ASSERT_FALSE(awake.empty());
    EXPECT_EQ(awake.front(), 5);
    // Awake 5..19, asleep 20..69, awake again from 70.
    std::vector<int> expect;
    for (int t = 5; t <= 19; t++) expect.push_back(t);
    for (int t = 70; t <= 75; t++) expect.push_back(t);
    EXPECT_EQ(awake, expect);
    EXPECT_EQ(Military[nestdefence].status, 1) << "the nest keeps its defence";
    EXPECT_EQ(countReports("Parasites waken up"), 2);
    EXPECT_EQ(countReports("Parasites hibernated"), 1);

    // A file's count of turns below zero is none: the awakening still ends
    // after its fifteen turns instead of breeding on the border for ever.
    Owner[P].cycleturn = -SAVE_AMOUNT_MAX;
    int awaketurns = 0;
    for (int turn = 100; turn < 130; turn++) {
        Game.turn = turn;
        aiProcessParasites();
        awaketurns += Owner[P].cyclephase != 0;
    }
    EXPECT_EQ(awaketurns, 14);
}

TEST_F(AiFactions, ParasitesBreedOnTheirBorder) {
    const int P = 7;
    chain({1, 2, 3, 4});
    own(1, P);
    PlanetOwner[1][P].importance = 10;
    Gamerules.parasitesspacepower = 5.0f;
    aiRecalculateInfluenceMaps();
    Game.turn = 5;
    aiProcessParasites();
    ASSERT_EQ(Owner[P].cyclephase, 1);
    // Border planets of the parasites: the nest 1 (held: halved) and 2.
    int on1 = 0, on2 = 0, elsewhere = 0;
    for (const CMilitary& m : Military)
        if (m.status == 1 && m.owner == P && m.type == MILTYPE_SQUADRON) {
            if (m.planet == 1)
                on1++;
            else if (m.planet == 2)
                on2++;
            else
                elsewhere++;
        }
    EXPECT_EQ(on1, 1);
    EXPECT_EQ(on2, 1);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(AiFactions, AnnihilatorsKeepTheirLimitAndEndTheInvasion) {
    chain({1, 2, 3, 4});
    Planet[4].rift = 9;
    Planet[3].rift = 12;
    Game.capitalplanetid = 1;
    Gamerules.annihilatorsstartturn = 20;
    Gamerules.annihilatorsspawnlimit = 7;
    Gamerules.annihilatorsspawnpower = 5; // truncates to 0 at difficulty 1.0: empty squadrons
    Storyline.assign(3, CStoryline());
    Storyline[1].status = 1;
    Game.prestige = 10;
    int started = 0;
    for (int turn = 1; turn <= 60; turn++) {
        Game.turn = turn;
        aiProcessTransdimensional();
        if (turn == 18) {
            EXPECT_EQ(Game.riftinvasioninprogress, 0);
        }
        if (turn == 19) {
            EXPECT_EQ(Game.riftinvasioninprogress, 1);
            EXPECT_EQ(Owner[ANNIHILATORSOWNERID].status, 1);
            started = countReports("Transdimensional invasion started!");
        }
        EXPECT_LE(Owner[ANNIHILATORSOWNERID].aispecialvar1, 7);
        int live = 0;
        for (const CMilitary& m : Military)
            if (m.status == 1 && m.owner == ANNIHILATORSOWNERID) {
                live++;
                EXPECT_EQ(m.aiunitpurpose, AIUNITPURPOSE_PATHATTACK);
                EXPECT_EQ(m.aitarget, 1);
                EXPECT_EQ(m.ships, 0);
            }
        EXPECT_LE(live, 7);
        if (turn == 40) {
            // Everything sent: the invasion lasts while a unit of theirs is left.
            EXPECT_EQ(Owner[ANNIHILATORSOWNERID].aispecialvar1, 7);
            EXPECT_EQ(Game.riftinvasioninprogress, 1);
            for (int i = 1; i < (int)Military.size(); i++)
                if (Military[i].owner == ANNIHILATORSOWNERID) militaryDisband(i);
        }
    }
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Game.riftinvasioninprogress, 0);
    EXPECT_EQ(countReports("Transdimensional invasion stopped!"), 1);
    EXPECT_FLOAT_EQ(Game.prestige, 510);
    EXPECT_EQ(Game.victorypoint[21].done, 1);
    EXPECT_EQ(Storyline[1].status, 0);
    Storyline.clear();
}

// Figures at the ends of their saved ranges: a hive planet's importance far
// below zero outscores every free planet, and two rifts spawning at the top
// of the power range sum past an int.
TEST_F(AiFactions, OvermindAndAnnihilatorsTakeFiguresAtTheEndsOfTheirRanges) {
    chain({1, 2, 3, 4});
    for (int p = 5; p < PLANET_NUM; p++) Planet[p].status = 0;
    own(3, HIVEOWNERID);
    PlanetOwner[3][HIVEOWNERID].importance = -SAVE_AMOUNT_MAX;
    PlanetOwner[2][HIVEOWNERID].borderdistance = SAVE_AMOUNT_MAX;
    aiSpawnOvermind();
    EXPECT_EQ(PlanetOwner[3][HIVEOWNERID].importance, 10);

    Planet[1].rift = Planet[2].rift = 9;
    Gamerules.annihilatorsstartturn = Game.turn + 1;
    Gamerules.annihilatorsspawnlimit = 7;
    Gamerules.annihilatorsspawnpower = SAVE_AMOUNT_MAX;
    Game.relativedifficulty = 1000;
    aiProcessTransdimensional();
    EXPECT_EQ(Owner[ANNIHILATORSOWNERID].aispecialvar1, 2);
    EXPECT_EQ(squadronsOf(ANNIHILATORSOWNERID), 2);

    // A count of squadrons sent below zero is none: the invasion sends its
    // limit and no more, however long it lasts.
    Owner[ANNIHILATORSOWNERID].aispecialvar1 = -SAVE_AMOUNT_MAX;
    for (int t = 0; t < 30; t++) {
        Game.turn++;
        aiProcessTransdimensional();
    }
    EXPECT_EQ(Owner[ANNIHILATORSOWNERID].aispecialvar1, 7);
    EXPECT_EQ(squadronsOf(ANNIHILATORSOWNERID), 2 + 7);

    // Its reward, on prestige already at the top of its range, keeps it there.
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[i].owner == ANNIHILATORSOWNERID) militaryDisband(i);
    Game.prestige = SAVE_AMOUNT_MAX;
    aiProcessTransdimensional();
    ASSERT_EQ(Game.riftinvasioninprogress, 0);
    EXPECT_EQ((double)Game.prestige, (double)SAVE_AMOUNT_MAX);
}

TEST(AiFactionRules, SquadronsPerRiftByWave) {
    const int expect[12] = {1, 1, 2, 3, 3, 3, 3, 3, 4, 4, 8, 8};
    for (int w = 0; w < 12; w++) EXPECT_EQ(aiTransdimensionalRepeat(w), expect[w]) << w;
}

} // namespace
