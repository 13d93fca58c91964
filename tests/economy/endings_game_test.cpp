// The two endings of a game reached through the real turn engine: a small
// seeded game is tilted (the player gets the winning condition within reach,
// or loses what holds the empire up) and then played by pressing End Turn until
// the engine itself declares victory or game over; the hall of fame records
// the game that ended.
#include "battle/battle.h"
#include "battle/invasion.h"
#include "empire/victory.h"
#include "model/halloffame_records.h"

#include "model/globals.h"
#include "model/planet.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <gtest/gtest.h>

namespace {

const int TURN_LIMIT = 80; // turns the engine gets to reach the ending

// A 200-planet game (199 and the dummy) of game mode `mode`.
void smallGame(int seed, int mode = 1) {
    wholegame::CSetup setup;
    setup.seed = seed;
    setup.gamemode = mode;
    setup.galaxysize = 0;
    ASSERT_EQ(wholegame::newSeededGame(setup), 0);
    ASSERT_EQ(PLANET_NUM, 200);
    ASSERT_EQ(Planet[Game.capitalplanetid].owner, PLAYEROWNERID);
}

// Plays until the game ends or the limit; the ending (5 or 6), 0 when none.
int playToTheEnd(wholegame::AudienceChooser chooser) {
    for (int t = 0; t < TURN_LIMIT; t++) {
        const int r = wholegame::playTurn(chooser);
        EXPECT_NE(r, -2) << "End Turn stuck at turn " << Game.turn;
        if (r != 0) break;
    }
    return wholegame::ended();
}

// The hall of fame's newest record is this game, and it is the only new one.
void expectRecorded(size_t recordsBefore, int mode) {
    ASSERT_EQ(HighScore.size(), recordsBefore + 1);
    ASSERT_EQ(HighScoreHeader.latest, (int)recordsBefore);
    const CHighScore& h = HighScore[recordsBefore];
    EXPECT_EQ(h.status, 1);
    EXPECT_EQ(h.turn, Game.turn);
    EXPECT_EQ(h.score, Game.score);
    EXPECT_EQ(h.gamemode, mode);
    EXPECT_STREQ(h.gamemodename, mode == 1 ? "Imperial Standard" : "The Long Rebellion");
    EXPECT_EQ(h.difficulty, Game.difficulty);
}

TEST(GameEndings, CrushingTheRebellionWinsItsModeAndEntersTheHallOfFame) {
    TempWorkDir dir(true);
    smallGame(5, 3); // The Long Rebellion: won by crushing the rebels once
    ASSERT_EQ(Gamerules.victoryconditiontype, 10);
    ASSERT_TRUE(Owner[REBELOWNERID].status && Owner[REBELOWNERID].isactive);
    // The tilt: a rebellion past its first phase that holds no planet any
    // more. That this crushes it and wins the game is the engine's to see.
    Game.rebellioninprogress = 1;
    Game.rebellionturn = Gamerules.rebelliontimeline[0] + 1;
    for (int p = 1; p <= PLANET_MAX; p++)
        if (Planet[p].owner == REBELOWNERID) battleTakeoverPlanet(p, PLAYEROWNERID);
    const size_t before = HighScore.size();
    ASSERT_EQ(playToTheEnd(nullptr), 6) << "no victory by turn " << Game.turn;
    EXPECT_FALSE(Game.gameover);
    EXPECT_TRUE(Game.victorypoint[VICTORYPOINT_CRUSHREBELS].done);
    EXPECT_EQ(Game.rebellioninprogress, 0);
    expectRecorded(before, 3);
    // The game stays ended: End Turn plays no further turn.
    const int turn = Game.turn;
    EXPECT_EQ(wholegame::playTurn(), -1);
    EXPECT_EQ(Game.turn, turn);
}

struct LossCase {
    const char* name;
    void (*tilt)();
};

// The capital falls to a neighbour (the conquest's own takeover); that
// this ends the reign is the end of turn's to see.
void takeTheCapital() {
    int enemy = 0;
    for (int o = 1; o < OWNER_NUM && !enemy; o++)
        if (o != PLAYEROWNERID && Owner[o].status && Owner[o].major) enemy = o;
    ASSERT_NE(enemy, 0);
    battleTakeoverPlanet(Game.capitalplanetid, enemy);
}

// Deep debt and a spent reputation: the treasury costs prestige every turn.
void ruinTheTreasury() {
    Game.prestige = 2;
    Game.money = -100000000;
}

class GameLoss : public ::testing::TestWithParam<LossCase> {};

TEST_P(GameLoss, TheEngineEndsTheGameAndTheHallOfFameRecordsIt) {
    TempWorkDir dir(true);
    smallGame(9);
    GetParam().tilt();
    const size_t before = HighScore.size();
    const int ending = playToTheEnd(nullptr);
    ASSERT_EQ(ending, 5) << "no game over by turn " << Game.turn;
    EXPECT_TRUE(Game.gameover);
    expectRecorded(before, 1);
}

const LossCase LOSSES[] = {
    {"CapitalTaken", takeTheCapital},
    {"PrestigeExhausted", ruinTheTreasury},
};
INSTANTIATE_TEST_SUITE_P(Endings, GameLoss, ::testing::ValuesIn(LOSSES),
                         [](const ::testing::TestParamInfo<LossCase>& i) { return std::string(i.param.name); });

} // namespace
