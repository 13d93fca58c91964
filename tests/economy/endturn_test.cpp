// The end-of-turn sequence: the order of its calls in a play turn and in the
// set-up turn, the endings, the autosave schedule, the treasury, squadron
// arrival and the number of explorations.
#include "economy/endturn.h"
#include "empire/edict.h"
#include "empire/victory.h"
#include "engine/notice.h"
#include "frontend/frontend.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "tests/economy/economy_fixture.h"

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The fixture records, in order, the name of each call endTurn makes. The player holds planet 1
// with a population of 1000, and race 11 holds planet 2 with 500. All other owners are inactive
// except race 12, which is active without planets.
class EndTurnTest : public EconomyTest {
protected:
    std::vector<std::string> calls;
    // Holds MAIN_MODE as it was when the fixture was built, so TearDown can put it back after a
    // test changes it.
    int mainmode = MAIN_MODE;

    void SetUp() override {
        EconomyTest::SetUp();
        // Turn 4 means the end turn makes it turn 5, a multiple of the autosave frequency of 5, so
        // a play turn autosaves.
        Game.turn = 4;
        Game.era[1].endturn = 1000; // no era change in these turns
        // The next audience is far off, so no audience falls in these turns unless a test moves
        // it.
        Game.nextaudience = 100;
        Game.prestige = 10;
        Game.money = 1000;
        for (int o = 1; o < OWNER_NUM; o++) Owner[o].isactive = 0;
        Owner[12].isactive = 1; // active without planets: switched off
        own(1, PLAYEROWNERID, 1000);
        own(2, 11, 500);
        Owner[11].isactive = 1;
        // Fleet index 0 is left empty, and fleet 1 belongs to the player.
        Fleet.assign(2, CFleet());
        Fleet[1].status = 1, Fleet[1].owner = PLAYEROWNERID;
        Settings.autosavefrequency = 5;
        // The recorder keeps the address of this test's vector, so TearDown must unset it before
        // the vector is destroyed.
        endturnSetCallRecorder(&calls);
    }
    // Puts back the globals that tests change (MAIN_MODE, Settings, B_MODE), so no later test
    // inherits them.
    void TearDown() override {
        endturnSetCallRecorder(nullptr);
        MAIN_MODE = mainmode;
        MAINMODE_JUSTCHANGED = 0;
        Settings = CSettings();
        B_MODE = 0;
        EconomyTest::TearDown();
    }
    int count(const std::string& name) const { return (int)std::count(calls.begin(), calls.end(), name); }
};

// The "Game.turn=4" entry records the turn counter at that point, still 4 and not yet advanced.
// endturnExploration runs twice, the count with no edict or project. gameSave follows
// endturnAutosave because turn 5 is due.
const std::vector<std::string> PLAY_TURN = {
    "reportsClearAll",
    "financesBudgetEndTurn",
    "endTurnScenario",
    "audienceRessolve",
    "researchEndTurn",
    "updateCommRangeAndShipyardTravelTime",
    "endturnStabilityBase",
    "productionResetOwners",
    "garrisonRecruitBase",
    "endturnPlanetInfrastructureConstruction",
    "productionPlanetPass1",
    "productionPhases",
    "researchUpdateAll",
    "productionFoodMineralsShipyards",
    "militaryFleetProduceEndTurn",
    "productionLuxuryAndHappiness",
    "endturnPlanetPass2",
    "endturnAveragesPoolsAndTrade",
    "aiDeactivateOwner",
    "updateOwnerStatsBasedOnPlanetsEndTurnOrBattle",
    "endturnColonization",
    "endturnCreateMissingGarrisons",
    "personnelAgingEndTurn",
    "endturnAutoAssignPersonnelIfNeeded",
    "endturnRebelPointsGeneration",
    "endturnClearMarks",
    "Game.turn=4",
    "aiEndTurn",
    "diplomacyEndTurn",
    "endturnSquadronArrival",
    "militaryShipMovementProductionRepairEndTurn",
    "militaryFleetReassignEndTurn",
    "endturnConstructDefenceAndInfantry",
    "endturnArmyReassignEndTurn",
    "militaryUpdateSummary",
    "financesIncomeEndTurn",
    "battleEndTurn",
    "battleAutoRessolveNonPlayerAndOnesideonly",
    "endturnFleets",
    "updateShipDesignFleet",
    "optimizeShipEndTurn",
    "fleetAutonomousEndTurn",
    "mapInvalidateCache",
    "updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle",
    "endturnExplorationStep",
    "endturnExploration",
    "endturnExploration",
    "updateRecon",
    "endturnAudienceDay",
    "audienceEventEndTurn",
    "endturnTreasury",
    "endturnGameOver",
    "endturnVictory",
    "empireVictoryEndTurn",
    "empireCheckVictoryConditions",
    "endturnScoreAndHallOfFame",
    "endturnUpdateScore",
    "devENDTURNTestOwnerMilitaryIntegrity",
    "courtRecalculateFactionsAndDepartments",
    "researchUpdateAll",
    "endturnAutosave",
    "gameSave",
    "flotillaInterfaceEndTurn",
    "reportsPrepareAfterEndTurn",
};

// Unlike a play turn, the set-up turn makes none of these calls: audience, research end-turn, AI,
// battle, ship optimisation, exploration, recon, victory-condition check or save.
const std::vector<std::string> SETUP_TURN = {
    "reportsClearAll",
    "financesBudgetEndTurn",
    "endTurnScenario",
    "updateCommRangeAndShipyardTravelTime",
    "endturnStabilityBase",
    "productionResetOwners",
    "garrisonRecruitBase",
    "endturnPlanetInfrastructureConstruction",
    "productionPlanetPass1",
    "productionPhases",
    "researchUpdateAll",
    "productionFoodMineralsShipyards",
    "militaryFleetProduceEndTurn",
    "productionLuxuryAndHappiness",
    "endturnPlanetPass2",
    "endturnAveragesPoolsAndTrade",
    "aiDeactivateOwner",
    "updateOwnerStatsBasedOnPlanetsEndTurnOrBattle",
    "endturnColonization",
    "endturnCreateMissingGarrisons",
    "personnelAgingEndTurn",
    "endturnAutoAssignPersonnelIfNeeded",
    "endturnRebelPointsGeneration",
    "endturnClearMarks",
    "Game.turn=4",
    "diplomacyEndTurn",
    "endturnSquadronArrival",
    "militaryShipMovementProductionRepairEndTurn",
    "militaryFleetReassignEndTurn",
    "endturnConstructDefenceAndInfantry",
    "endturnArmyReassignEndTurn",
    "militaryUpdateSummary",
    "financesIncomeEndTurn",
    "endturnFleets",
    "updateShipDesignFleet",
    "fleetAutonomousEndTurn",
    "mapInvalidateCache",
    "updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle",
    "endturnTreasury",
    "endturnGameOver",
    "endturnVictory",
    "empireVictoryEndTurn",
    "endturnScoreAndHallOfFame",
    "endturnUpdateScore",
    "devENDTURNTestOwnerMilitaryIntegrity",
    "courtRecalculateFactionsAndDepartments",
    "researchUpdateAll",
    "endturnAutosave",
    "flotillaInterfaceEndTurn",
    "reportsPrepareAfterEndTurn",
};

TEST_F(EndTurnTest, GoldenOrderOfAPlayTurn) {
    Game.requestclearaudience = 1;
    endTurn();
    EXPECT_EQ(calls, PLAY_TURN);
    EXPECT_EQ(Game.turn, 5);
    // Playing the turn clears the request that was set before it.
    EXPECT_EQ(Game.requestclearaudience, 0);
}

TEST_F(EndTurnTest, GoldenOrderOfTheSetUpTurn) {
    Game.setupmode = 1;
    Game.nextaudience = 0; // an audience would be due: the set-up turn holds none
    endTurn();
    EXPECT_EQ(calls, SETUP_TURN);
    EXPECT_EQ(Game.turn, 5);
    EXPECT_EQ(Game.audiencethisturn, 0);
    struct stat st;
    EXPECT_NE(stat(ENDTURN_AUTOSAVE, &st), 0); // turn 5, but no autosave in the set-up turn
}

TEST_F(EndTurnTest, NewGamePass) {
    newgameEndTurn();
    const std::vector<std::string> expect = {
        "updateCache",
        "updateRecon",
        "updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle",
        "endturnUpdateAITechEraProgress",
        "militaryFleetReassignEndTurn",
        "endturnAutoAssignPersonnelIfNeeded",
        "updateOwnerStatsBasedOnPlanetsEndTurnOrBattle",
        "aiEndTurn",
        "militaryUpdateSummary",
    };
    EXPECT_EQ(calls, expect);
}

// B_MODE 1 marks the battle screen as open.
TEST_F(EndTurnTest, BattleScreenOpenChangesNothing) {
    B_MODE = 1;
    const CGame before = Game;
    endTurn();
    EXPECT_TRUE(calls.empty());
    // endTurn leaves Game byte-for-byte as it was and records no call.
    EXPECT_EQ(0, memcmp((const void*)&before, (const void*)&Game, sizeof(CGame)));
}

// Each row shows how capital ownership, prestige and the two switches (continue after victory,
// developer switch) decide the number of game-over reports, the main mode (5 on a game over), the
// hall-of-fame entry and whether the score is recomputed. "both" raises two reports.
TEST_F(EndTurnTest, Endings) {
    const struct {
        const char* what;
        float prestige;
        int capitalowner, continueafter, cheat;
        int gameovers, mainmode, halloffame, scored;
    } cases[] = {
        {"prestige", 0.0f, PLAYEROWNERID, 0, 0, 1, 5, 1, 1},
        {"capital", 50.0f, 11, 0, 0, 1, 5, 1, 1},
        {"both", -1.0f, 11, 0, 0, 2, 5, 1, 1},
        {"continue", 50.0f, PLAYEROWNERID, 0, 0, 0, 0, 0, 1},
        {"played on after victory", 0.0f, PLAYEROWNERID, 1, 0, 1, 5, 0, 0},
        {"developer switch", 0.0f, 11, 0, 1, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        // The rows share one test, so each row rebuilds the fixture by hand and tears it down at
        // the end.
        SetUp();
        calls.clear();
        // A positive treasury and no palace budget keep prestige exactly at the row's value
        // through the turn.
        Game.money = 10;                // no prestige loss
        Game.budget[BUDGET_PALACE] = 0; // no prestige from the palace
        Game.prestige = c.prestige;
        Game.continueaftervictory = c.continueafter;
        Settings.cheatdisablegameover = c.cheat;
        Game.scoremultiplier = 1.0f;
        // The score update overwrites -7, so the check below shows whether it ran.
        Game.score = -7;
        // Planet 1 is the fixture's capital, so giving it to race 11 means the capital is lost.
        Planet[1].owner = c.capitalowner;
        // Starting from 0 makes a switch to mode 5 visible.
        MAIN_MODE = 0;
        endTurn();
        EXPECT_EQ(reports("GAME OVER"), c.gameovers) << c.what;
        EXPECT_EQ(MAIN_MODE, c.mainmode) << c.what;
        EXPECT_EQ(count("highscoreAdd"), c.halloffame) << c.what;
        EXPECT_EQ(Game.score != -7, c.scored == 1) << c.what;
        EXPECT_EQ(Game.gameover, c.gameovers ? 1 : 0) << c.what;
        TearDown();
    }
}

TEST_F(EndTurnTest, ScoreIsHalvedAfterAGameOver) {
    Game.prestige = 101.7f;
    Game.prestigebonus = 5.0f;
    Game.scoremultiplier = 1.5f;
    endturnUpdateScore();
    EXPECT_EQ(Game.score, 159); // trunc(106 * 1.5)
    Game.gameover = 1;
    endturnUpdateScore();
    // After a game over the score is halved: 159 becomes 79, rounded down.
    EXPECT_EQ(Game.score, 79);
}

// An autosave is written when the new turn is a multiple of the frequency. Turn 4 becomes 5
// (saved), 5 becomes 6 (not saved), 9 becomes 10 (saved), 2 becomes 3 (saved with a frequency of
// 3), and -1 becomes 0 (saved with a frequency of 1). A frequency of 0 never saves.
TEST_F(EndTurnTest, AutosaveSchedule) {
    struct stat st;
    const struct {
        int turn, frequency;
        bool saved;
    } cases[] = {
        {4, 5, true}, {5, 5, false}, {9, 5, true}, {4, 0, false}, {2, 3, true}, {-1, 1, true},
    };
    for (const auto& c : cases) {
        unlink(ENDTURN_AUTOSAVE);
        Game.turn = c.turn;
        Settings.autosavefrequency = c.frequency;
        endTurn();
        EXPECT_EQ(stat(ENDTURN_AUTOSAVE, &st) == 0, c.saved) << "turn " << c.turn + 1 << " every " << c.frequency;
    }
    // The last autosave written, from the -1 case, loads back.
    EXPECT_EQ(gameLoad(ENDTURN_AUTOSAVE), SAVEGAME_OK);
}

TEST_F(EndTurnTest, FailedAutosaveIsReportedAndKeepsNothingHalfWritten) {
    mkdir("data/save", 0755);
    // Turn 5 is due, but the path is already taken by a directory.
    mkdir(ENDTURN_AUTOSAVE, 0755); // the target is a folder: the save cannot replace it
    noticeClearAll();
    endTurn();
    EXPECT_EQ(reports("Autosave failed"), 1);
    // The box names the save and the reason, and that the autosave tries
    // again; there was no earlier autosave, so it speaks of none.
    ASSERT_EQ(noticeCount(), 1);
    EXPECT_STREQ(noticeTitle(), "Autosave failed");
    EXPECT_STREQ(noticeText(), "The autosave \"autosave.sav\" could not be written: a folder has that name. "
                               "Autosaving will try again in 5 turns.");
    noticeClearAll();
    struct stat st;
    // The directory is left in place, not replaced.
    ASSERT_EQ(stat(ENDTURN_AUTOSAVE, &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    rmdir(ENDTURN_AUTOSAVE);
}

// An autosave of turn 5, then the one of turn 10 fails (the file may not grow
// past half its size): the box says the earlier one is kept, and it is.
TEST_F(EndTurnTest, FailedAutosaveAfterAnEarlierOneSaysItIsKept) {
    // The first end turn, from turn 4 to 5, writes an autosave without a notice, and its bytes are
    // kept for comparison later.
    mkdir("data/save", 0755);
    unlink(ENDTURN_AUTOSAVE);
    noticeClearAll();
    endTurn();
    ASSERT_EQ(noticeCount(), 0);
    const std::string earlier = TempWorkDir::readFile(ENDTURN_AUTOSAVE);
    ASSERT_GT(earlier.size(), 1000u);

    // Turn 9 becomes 10, which is due again with a frequency of 5.
    Game.turn = 9;
    struct rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit small = before;
    // A file-size limit of half the earlier save means the new save cannot be written in full.
    small.rlim_cur = earlier.size() / 2;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead.
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    endTurn();
    // The limit and the handler are put back at once, so the checks and later tests can write
    // freely.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(Game.turn, 10);
    ASSERT_EQ(noticeCount(), 1);
    EXPECT_STREQ(noticeTitle(), "Autosave failed");
    EXPECT_STREQ(noticeText(), "The autosave \"autosave.sav\" could not be written: the file would be larger than "
                               "the system allows. The previous autosave is kept, and autosaving will try again in "
                               "5 turns.");
    noticeClearAll();
    // The earlier autosave is unchanged, so the failed save did not write over it.
    EXPECT_TRUE(TempWorkDir::readFile(ENDTURN_AUTOSAVE) == earlier) << "the earlier autosave is as it was";
    unlink(ENDTURN_AUTOSAVE);
}

TEST_F(EndTurnTest, NegativeTreasuryCostsPrestige) {
    Game.money = -5;
    Game.prestige = 10;
    endturnTreasury();
    EXPECT_FLOAT_EQ(Game.prestige, 9.0f);
    EXPECT_EQ(reports("Prestige loss"), 1);
    EXPECT_EQ(reports("WARNIG!"), 0);
    Game.prestige = 3.5f;
    endturnTreasury();
    EXPECT_EQ(reports("WARNIG!"), 1);
    Game.money = 0;
    endturnTreasury();
    EXPECT_EQ(reports("Prestige loss"), 2);
}

TEST_F(EndTurnTest, SquadronsArrive) {
    // Each squadron starts with its source planet equal to its current planet.
    auto squadron = [](int planet, int dst, int eta, int owner) {
        CMilitary m;
        m.status = 1, m.type = MILTYPE_SQUADRON, m.owner = owner, m.planet = planet, m.planetsrc = planet;
        m.planetdst = dst, m.eta = eta;
        Military.push_back(m);
        return (int)Military.size() - 1;
    };
    // At turn 10: an ETA of 12 is still in transit, with planet 0. An ETA of 10 or 9 arrives at
    // the destination, with route and ETA cleared. A passed ETA with no destination stays where it
    // is.
    Game.turn = 10;
    const int later = squadron(1, 3, 12, PLAYEROWNERID);
    const int due = squadron(1, 4, 10, PLAYEROWNERID);
    const int ai = squadron(2, 5, 9, 11);
    const int idle = squadron(6, 0, 3, PLAYEROWNERID); // eta passed without a destination
    endturnSquadronArrival();
    EXPECT_EQ(Military[later].planet, 0);
    EXPECT_EQ(Military[later].intransit, 1);
    EXPECT_EQ(Military[due].planet, 4);
    EXPECT_EQ(Military[due].planetdst + Military[due].planetsrc + Military[due].intransit + Military[due].eta, 0);
    EXPECT_EQ(Military[ai].planet, 5);
    EXPECT_EQ(Military[idle].planet, 6);
    // Two squadrons arrive, but only the player's arrival is reported.
    EXPECT_EQ(reports("Squadron arrived"), 1);
}

// Exploration runs 2 times as a base. The edict or the project alone makes 3, and both make 4 at
// turn 7 but 3 at turn 8, so one of the extra runs depends on the turn.
TEST_F(EndTurnTest, ExplorationTwoToFourTimes) {
    const struct {
        int edict, project, turn, times;
    } cases[] = {
        {0, 0, 7, 2}, {1, 0, 7, 3}, {1, 1, 7, 4}, {1, 1, 8, 3}, {0, 1, 7, 3},
    };
    for (const auto& c : cases) {
        calls.clear();
        Game.edict[0] = c.edict ? EDICT_EXPLORATION : 0;
        Game.project[PROJECT_DEEPSPACEEXPEDITIONS] = (int8_t)c.project;
        Game.turn = c.turn;
        endturnExplorationStep();
        EXPECT_EQ(count("endturnExploration"), c.times) << c.edict << c.project << c.turn;
    }
    // Rifts of the player's planets are sealed once the perk is held.
    Game.empireperk[EMPIREPERK_CANSEALRIFTS] = 1;
    // Sealing sets the rift to 1 only on the player's planets. Planet 2 belongs to race 11 and
    // keeps its rift of 9.
    Planet[1].rift = 9;
    Planet[2].rift = 9; // not the player's
    endturnExplorationStep();
    EXPECT_EQ(Planet[1].rift, 1);
    EXPECT_EQ(Planet[2].rift, 9);
}

// When the turn reaches the audience day, the next day is set one frequency later (20 + 7 = 27),
// the day's flags are set and one report is raised.
TEST_F(EndTurnTest, AudienceDay) {
    Game.turn = 20;
    Game.nextaudience = 20;
    Gamerules.audiencefrequency = 7;
    endturnAudienceDay();
    EXPECT_EQ(Game.nextaudience, 27);
    EXPECT_EQ(Game.audiencethisturn, 1);
    EXPECT_EQ(Game.unressolvedaudience, 1);
    EXPECT_EQ(Game.requestclearaudience, 1);
    EXPECT_EQ(reports("Audience day!"), 1);
    Game.turn = 21;
    // On turn 21 no audience is due, so the flag for this turn is cleared and no second report is
    // raised.
    endturnAudienceDay();
    EXPECT_EQ(Game.audiencethisturn, 0);
    EXPECT_EQ(reports("Audience day!"), 1);
    // A frequency at the top of the saved range: the next day stays where
    // the game saves it.
    Game.nextaudience = Game.turn = SAVE_TURN_MAX;
    Gamerules.audiencefrequency = SAVE_AMOUNT_MAX;
    endturnAudienceDay();
    // The next day becomes SAVE_AMOUNT_MAX, not SAVE_TURN_MAX plus the frequency.
    EXPECT_EQ(Game.nextaudience, SAVE_AMOUNT_MAX);
}

} // namespace
