// The field tables of the saved records: they describe every byte of each
// record (so a field added to a record cannot go unchecked), and games at
// their extremes stay inside them and save files that load.
#include "model/savefields.h"

#include "court/audience.h"
#include "court/audience_records.h"
#include "court/audienceeffects.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/savegame.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A figure stored into an amount field stays inside the saved range,
// whatever its type; NaN becomes 0. The rows at the range's ends and one
// step of each precision inside and outside them hold a limit that is one
// off.
TEST(SaveFields, AmountsKeepToTheSavedRange) {
    const long double nan = NAN;
    const float MAXF = (float)SAVE_AMOUNT_MAX; // exact: a float's step there is 8
    const double MAXD = SAVE_AMOUNT_MAX;
    const long double MAXL = SAVE_AMOUNT_MAX;
    const struct {
        long double v;
        int32_t whole;
        float fraction;
    } cases[] = {
        {2.9L, 2, 2.9f},
        {-2.9L, -2, -2.9f},
        {MAXL, SAVE_AMOUNT_MAX, MAXF},
        {-MAXL, -SAVE_AMOUNT_MAX, -MAXF},
        {std::nextafter(MAXF, 0.0f), SAVE_AMOUNT_MAX - 8, MAXF - 8},
        {std::nextafter(MAXF, 1e38f), SAVE_AMOUNT_MAX, MAXF},
        {std::nextafter(-MAXF, 0.0f), 8 - SAVE_AMOUNT_MAX, 8 - MAXF},
        {std::nextafter(-MAXF, -1e38f), -SAVE_AMOUNT_MAX, -MAXF},
        {std::nextafter(MAXD, 0.0), SAVE_AMOUNT_MAX - 1, MAXF},
        {std::nextafter(MAXD, 1e300), SAVE_AMOUNT_MAX, MAXF},
        {std::nextafter(-MAXD, 0.0), 1 - SAVE_AMOUNT_MAX, -MAXF},
        {std::nextafter(-MAXD, -1e300), -SAVE_AMOUNT_MAX, -MAXF},
        {std::nextafter(MAXL, 0.0L), SAVE_AMOUNT_MAX - 1, MAXF},
        {std::nextafter(MAXL, 1e300L), SAVE_AMOUNT_MAX, MAXF},
        {std::nextafter(-MAXL, 0.0L), 1 - SAVE_AMOUNT_MAX, -MAXF},
        {std::nextafter(-MAXL, -1e300L), -SAVE_AMOUNT_MAX, -MAXF},
        {MAXL - 1, SAVE_AMOUNT_MAX - 1, MAXF},
        {MAXL - 1.5L, SAVE_AMOUNT_MAX - 2, MAXF},
        {1.5L - MAXL, 2 - SAVE_AMOUNT_MAX, -MAXF},
        {1e8L + 0.5L, SAVE_AMOUNT_MAX, (float)SAVE_AMOUNT_MAX},
        {-1e8L - 0.5L, -SAVE_AMOUNT_MAX, (float)-SAVE_AMOUNT_MAX},
        {1e30L, SAVE_AMOUNT_MAX, (float)SAVE_AMOUNT_MAX},
        {-1e30L, -SAVE_AMOUNT_MAX, (float)-SAVE_AMOUNT_MAX},
        {nan, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((double)c.v);
        EXPECT_EQ(truncToAmount(c.v), c.whole);
        EXPECT_EQ(clampAmountFloat(c.v), c.fraction);
    }
    const long long M = SAVE_AMOUNT_MAX;
    const long long wholes[][2] = {{M, M},       {M - 1, M - 1},    {M + 1, M},     {-M, -M},       {1 - M, 1 - M},
                                   {-M - 1, -M}, {3000000000LL, M}, {INT64_MAX, M}, {INT64_MIN, -M}};
    for (const auto& w : wholes) EXPECT_EQ(clampAmount(w[0]), w[1]) << w[0];
    int32_t top = SAVE_AMOUNT_MAX - 1;
    addAmount(top, 2);
    EXPECT_EQ(top, SAVE_AMOUNT_MAX);
}

TEST(SaveFields, TablesCoverEveryByteOfEachRecord) {
    for (int r = 0; r < SAVEREC_NUM; r++) {
        const CSaveRecordFields& rec = saveRecordFields(r);
        std::vector<int> owner(rec.size, -1);
        for (size_t i = 0; i < rec.num; i++) {
            const CSaveField& f = rec.field[i];
            EXPECT_EQ(f.offset % f.entryBytes(), 0u) << f.name;
            EXPECT_LE(f.lo, f.hi) << f.name;
            for (size_t b = f.offset; b < f.offset + f.count * f.entryBytes(); b++) {
                ASSERT_LT(b, rec.size) << f.name;
                EXPECT_EQ(owner[b], -1) << f.name << " overlaps " << rec.field[owner[b]].name;
                owner[b] = (int)i;
            }
        }
        // What no field covers is padding: short runs before an aligned field.
        size_t run = 0;
        for (size_t b = 0; b <= rec.size; b++) {
            if (b < rec.size && owner[b] < 0) {
                run++;
                continue;
            }
            EXPECT_LT(run, 4u) << rec.name << ": " << run << " bytes before offset " << b << " belong to no field";
            run = 0;
        }
    }
}

// Real games at their extremes: a long one (the desire of the computer
// players piles up for ever, the turn counter climbs), a hard one (the
// hardest difficulty, the computer players' budget at the balance file's
// top) and a rich one (treasury, prestige, fleet quotas at the top). Each
// plays a turn from such figures; the turn keeps every figure inside the
// loader's ranges by itself (its save keeps nothing at a bound), and its
// save loads.
class SaveFieldsExtremes : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void TearDown() override { Settings = CSettings(); }
};

struct Extreme {
    const char* name;
    int difficulty;
    void (*set)();
};

void setEveryDesire(float v) {
    for (int a = 0; a < OWNER_HARD_NUM; a++)
        for (int b = 0; b < OWNER_HARD_NUM; b++) Diplomacy[a][b].desiretension = v;
}

// What a save logged it kept at a bound (its lines in logs.txt).
std::string clampLog() {
    const std::string log = TempWorkDir::readFile("logs.txt");
    std::string out;
    for (size_t at = log.find("[saverange]"); at != std::string::npos && out.size() < 2000;
         at = log.find("[saverange]", at + 1))
        out += log.substr(at, log.find('\n', at) - at) + "\n";
    return out;
}

const Extreme EXTREMES[] = {
    // About 2,900 a turn for 34,000 turns: the next turns would pass the range.
    {"long: desire of 34,000 turns", 5, [] { setEveryDesire(SAVE_AMOUNT_MAX - 100.0f); }},
    {"long: the turn counter at the last turn a file holds", 5, [] { Game.turn = SAVE_TURN_MAX - 1; }},
    {"hard: hardest difficulty, the computer players' budget at its top", 9,
     [] {
         Gamerules.aibudgetmultiplier = 100;
         Gamerules.aisetupbudgetmultiplier = 100;
         setEveryDesire(SAVE_AMOUNT_MAX / 2.0f);
     }},
    {"rich: treasury and prestige at the top, audiences that add more", 5,
     [] {
         Game.money = SAVE_AMOUNT_MAX - 1;
         Game.prestige = SAVE_AMOUNT_MAX - 1.0f;
         Game.projectpts = SAVE_AMOUNT_MAX - 1.0f;
         CAudience gift;
         const int amount[5] = {SAVE_AMOUNT_MAX, 0, 0, 0, 0};
         audienceExecuteEffect(gift, AUDIENCEEFFECT_MONEY, amount, nullptr);
         audienceExecuteEffect(gift, AUDIENCEEFFECT_PRESTIGE, amount, nullptr);
         audienceExecuteEffect(gift, AUDIENCEEFFECT_PROJECTPOINTS, amount, nullptr);
     }},
    // The largest quota and squadron count a file may hold.
    {"rich: a fleet quota of 100,000,000 ships in 100 squadrons", 5,
     [] {
         for (CFleetShipDesign& row : FleetShipDesign) row.reqpersquadron = SAVE_AMOUNT_MAX;
         for (CFleet& f : Fleet) f.numsquadron = 100;
     }},
    {"rich: every squadron and stack at the top of the ship count", 5,
     [] {
         for (CMilitary& m : Military) m.ships = m.tonnage = SAVE_AMOUNT_MAX;
         for (CMilitaryStack& st : MilitaryStack) st.num = SAVE_AMOUNT_MAX;
     }},
};

TEST_F(SaveFieldsExtremes, RealGamesAtTheirExtremesPlayAndLoad) {
    for (const Extreme& x : EXTREMES) {
        SCOPED_TRACE(x.name);
        // One real game per difficulty, played a few turns, then reloaded.
        const std::string base = "data/save/base" + std::to_string(x.difficulty) + ".sav";
        if (gameLoadHeader(base.c_str()) == 1) {
            ASSERT_EQ(gameLoad(base.c_str()), SAVEGAME_OK);
        } else {
            wholegame::CSetup setup;
            setup.seed = 4;
            setup.galaxysize = 0;
            setup.difficulty = x.difficulty;
            ASSERT_EQ(wholegame::newSeededGame(setup), 0);
            ASSERT_EQ(wholegame::playTo(Game.turn + 3), 0);
            ASSERT_EQ(gameSave(base.c_str()), SAVEGAME_OK);
        }
        x.set();
        const int turn = Game.turn;
        EXPECT_EQ(wholegame::playTurn(), 0);
        EXPECT_EQ(Game.turn, turn + 1);
        int record = 0, index = 0, entry = 0;
        const CSaveField* bad = saveFieldsCheckGame(&record, &index, &entry);
        EXPECT_EQ(bad, nullptr) << bad->name << " of record " << index << " entry " << entry;
        ASSERT_EQ(gameSave("data/save/extreme.sav"), SAVEGAME_OK);
        EXPECT_EQ(clampLog(), "");
        EXPECT_EQ(gameLoad("data/save/extreme.sav"), SAVEGAME_OK);
    }
}

} // namespace
