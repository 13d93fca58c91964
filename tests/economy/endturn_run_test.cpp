// A seeded 700-planet game played turn after turn: the model keeps its
// invariants after every turn, and the same seed plays the same game to the
// same saved bytes (after 60 and 300 turns, the bytes recorded for it). The
// number of turns is VELKARAN_ENDTURN_RUN_TURNS (default 60, to keep the test
// run short; make soak plays 300).
#include "court/personnel_records.h"
#include "economy/endturn.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/savegame.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int gameTurns() {
    const char* s = getenv("VELKARAN_ENDTURN_RUN_TURNS");
    const int n = s ? atoi(s) : 0;
    return n > 0 ? n : 60;
}

void newGame700(int seed) {
    wholegame::CSetup setup;
    setup.seed = seed;
    setup.difficulty = 4;
    ASSERT_EQ(wholegame::newSeededGame(setup), 0);
}

// Every broken invariant of the model after a turn, as text (empty: none).
std::string brokenInvariants() {
    std::string out;
    auto fail = [&](const std::string& s) {
        if (out.size() < 2000) out += s + "\n";
    };
    if (Game.money < -100000000 || Game.money > 1000000000) fail("money " + std::to_string(Game.money));
    if (!(Game.prestige > -1e6f && Game.prestige < 1e7f)) fail("prestige");
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        const std::string at = "planet " + std::to_string(p) + ": ";
        if (pl.owner < 0 || pl.owner > OWNER_MAX)
            fail(at + "owner " + std::to_string(pl.owner));
        else if (pl.owner != 0 && Owner[pl.owner].status == 0)
            fail(at + "owned by a freed owner");
        if (pl.spaceowner < 0 || pl.spaceowner > OWNER_MAX) fail(at + "space owner");
        if (pl.governorid < 0 || pl.governorid >= (int)Personnel.size()) fail(at + "governor id");
        if (pl.localmoney < 0) fail(at + "local money " + std::to_string(pl.localmoney));
        if (pl.loyalty > 100 || pl.rebelsupport < 0) fail(at + "loyalty");
        if (pl.nativepop < 0 || pl.nativepop > 30) fail(at + "natives");
        if (!(pl.developmentlevel >= 0.1f && pl.developmentlevel <= 9.0f)) fail(at + "development");
        int slots = 0;
        for (int k = BUILD_FARM; k <= BUILD_OFFICE; k++) {
            if (pl.build[k].quantity < 0) fail(at + "negative buildings");
            slots += pl.build[k].quantity;
        }
        if (pl.land >= 2 && slots > pl.land && pl.owner != 0) fail(at + "overbuilt " + std::to_string(slots));
        for (int o = 0; o <= OWNER_MAX; o++) {
            const CPlanetOwner& r = PlanetOwner[p][o];
            if (r.pop < 0 || r.pop > 1000000) fail(at + "population " + std::to_string(r.pop));
            if (r.claim < 0 || r.claim > 6.0f) fail(at + "claim");
            for (int u = 0; u < 3; u++)
                if (r.unit[u] < 0) fail(at + "negative units");
        }
    }
    for (size_t i = 1; i < Military.size(); i++) {
        const CMilitary& m = Military[i];
        if (m.status <= 0) continue;
        if (m.owner <= 0 || m.owner > OWNER_MAX || Owner[m.owner].status == 0)
            fail("military " + std::to_string(i) + " of a freed owner");
        if (m.planet < 0 || m.planet >= PLANET_NUM) fail("military " + std::to_string(i) + " planet");
        if (m.ships < 0) fail("military " + std::to_string(i) + " ships");
    }
    for (int o = 1; o < OWNER_NUM; o++)
        if (Owner[o].pop < 0 || Owner[o].numplanet < 0) fail("owner " + std::to_string(o) + " counts");
    return out;
}

std::vector<unsigned char> savedBytes(const char* name) {
    EXPECT_EQ(gameSave(name), SAVEGAME_OK);
    std::ifstream f(name, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The header's log status and the date and time of the save are not the game's.
    const size_t logstatus = offsetof(CSaveFileHeader, logstatus);
    const size_t date = offsetof(CSaveFileHeader, year), dateend = offsetof(CSaveFileHeader, gamemode);
    if (b.size() > dateend) {
        b[logstatus] = 0;
        for (size_t i = date; i < dateend; i++) b[i] = 0;
    }
    return b;
}

unsigned long long fnv1a(const std::vector<unsigned char>& b) {
    unsigned long long h = 1469598103934665603ull;
    for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    return h;
}

TEST(EndTurnRun, LongGameKeepsTheModelSoundAndRepeatsFromTheSeed) {
    TempWorkDir dir(true);
    const int TURNS = gameTurns();
    newGame700(31);
    ASSERT_EQ(PLANET_MAX, 700);
    const int start = Game.turn;
    for (int t = 1; t <= TURNS; t++) {
        endTurn();
        ASSERT_EQ(Game.turn, start + t);
        const std::string broken = brokenInvariants();
        ASSERT_TRUE(broken.empty()) << "after turn " << Game.turn << ":\n" << broken;
    }
    EXPECT_GT(Owner[PLAYEROWNERID].pop, 0);
    EXPECT_GT(Game.currentera, 1);
    const std::vector<unsigned char> first = savedBytes("data/save/first.sav");
    // The bytes this seed's game saves, as recorded: work that changes how
    // the turn computes (free slots, the order of a load's derivations)
    // without changing its rules leaves them as they are.
    const struct {
        int turns;
        unsigned long long fnv;
    } RECORDED[] = {{60, 0x06d1eb085bf11e43ull}, {300, 0xb02807e9ab7011cbull}};
    for (const auto& r : RECORDED) {
        if (r.turns != TURNS) continue;
        EXPECT_EQ(fnv1a(first), r.fnv) << "the seed's game changed its saved bytes";
    }

    newGame700(31);
    for (int t = 1; t <= TURNS; t++) endTurn();
    const std::vector<unsigned char> second = savedBytes("data/save/second.sav");
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "the same seed played a different game";

    // A reloaded game is the game that was saved: its modifiers, derived again
    // on load, are those the turn left behind.
    ASSERT_EQ(gameLoad("data/save/first.sav"), SAVEGAME_OK);
    const std::vector<unsigned char> reloaded = savedBytes("data/save/reloaded.sav");
    ASSERT_EQ(reloaded.size(), first.size());
    size_t at = 0;
    while (at < first.size() && first[at] == reloaded[at]) at++;
    EXPECT_EQ(at, first.size()) << "the reloaded game saves other bytes from byte " << at;
}

} // namespace
