// A seeded game of 30 owners on 700 planets played with the player's turns
// ended without orders: the computer players' pass runs clean turn after
// turn, and two games from one seed save the same bytes. The number of turns
// is VELKARAN_AI_GAME_TURNS (default 60, to keep the test run short); the
// planets per owner are printed at turns 100, 300 and 500 when reached.
#include "ai/ai.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/savegame.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int gameTurns() {
    const char* s = getenv("VELKARAN_AI_GAME_TURNS");
    int n = s ? atoi(s) : 0;
    return n > 0 ? n : 60;
}

void printPlanetsPerOwner() {
    int units = 0;
    for (const CMilitary& m : Military)
        if (m.status > 0) units++;
    printf("%s | units %d\n", wholegame::planetsPerOwnerLine().c_str(), units);
}

// The saved game with the header's date and log fields blanked.
std::vector<unsigned char> savedBytes(const char* name) {
    EXPECT_EQ(gameSave(name), 0);
    std::string s = TempWorkDir::readFile(name);
    EXPECT_GT(s.size(), 1000000u) << name;
    std::vector<unsigned char> v(s.begin(), s.end());
    for (size_t i = 40; i < 44 && i < v.size(); i++) v[i] = 0;
    for (size_t i = 172; i < 196 && i < v.size(); i++) v[i] = 0;
    return v;
}

struct PlayedGame {
    std::vector<unsigned char> saved;
    int handsChanged = 0;
};

PlayedGame play(int seed, int turns, bool print) {
    wholegame::CSetup setup;
    setup.seed = seed;
    EXPECT_EQ(wholegame::newSeededGame(setup), 0);
    std::vector<int> startowner(PLANET_NUM);
    for (int p = 1; p < PLANET_NUM; p++) startowner[p] = Planet[p].owner;
    PlayedGame g;
    for (int t = 0; t < turns; t++) {
        EXPECT_EQ(wholegame::playTurn(), 0) << "turn " << Game.turn;
        if (print && (Game.turn == 100 || Game.turn == 300 || Game.turn == 500)) printPlanetsPerOwner();
    }
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].owner != startowner[p]) g.handsChanged++;
    g.saved = savedBytes("save/aigame.sav");
    return g;
}

TEST(AiGame, SeededGameRunsCleanAndReplaysExactly) {
    TempWorkDir dir(true);
    const int turns = gameTurns();
    PlayedGame first = play(11, turns, true);
    ASSERT_EQ(PLANET_NUM, 701);
    EXPECT_GE(aiPassCount(), turns);
    // Every owner's unit list still matches the records.
    for (int o = 1; o < OWNER_NUM; o++) {
        int listed = 0;
        for (int k = Owner[o].firstownermilitary; militaryIsValidId(k) && listed <= (int)Military.size();
             k = Military[k].nextownermilitary)
            listed++;
        int records = 0;
        for (const CMilitary& m : Military)
            if (m.owner == o) records++;
        EXPECT_EQ(listed, records) << "owner " << o;
    }
    printf("after %d turns: %d planets changed hands\n", turns, first.handsChanged);
    // The game logs no error but the new game's trimmed planet count.
    std::string log = TempWorkDir::readFile("logs.txt");
    for (size_t pos = 0; (pos = log.find("[error]", pos)) != std::string::npos; pos++) {
        std::string line = log.substr(pos, log.find('\n', pos) - pos);
        EXPECT_NE(line.find("Number of planets exceeded"), std::string::npos) << line;
    }
    PlayedGame second = play(11, turns, false);
    ASSERT_EQ(first.saved.size(), second.saved.size());
    EXPECT_TRUE(first.saved == second.saved) << "two games from one seed differ";
}

} // namespace
