// Damaged saved games of a real game, made by the table below: truncations,
// flipped bytes, extreme or out-of-range values in every field of every
// record kind, NaN and infinite floats, every count and limit. Each one is
// refused with the running game untouched, or loaded with every list as the
// file holds it (the turn reports left out only when their own section was
// damaged), played for ten turns and saved into a file that loads again; the
// test runs in the sanitizer build, so an overflow or a bad index in the turn
// code fails it. VELKARAN_DAMAGED_SAVES=all tries every field's every case
// (minutes) instead of the sample that `make test` runs.
#include "court/audience_records.h"
#include "model/globals.h"
#include "model/report_records.h"
#include "model/savefields.h"
#include "model/savegame.h"
#include "newgame/newgame.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// One damaged file: the good file with `bytes` written at `at`, or cut to
// `at` bytes when `bytes` is empty.
struct Case {
    std::string kind; // the row of the summary table
    std::string name;
    size_t at;
    Bytes bytes;
};

Bytes asBytes(const void* v, size_t n) { return Bytes((const unsigned char*)v, (const unsigned char*)v + n); }

// Where one record of each kind starts in the file: the record the damage
// goes into is one a real game uses (the player's owner, an owned planet,
// a live entry of each list).
struct Target {
    int record;
    size_t offset;
};

// What the last load put into the lists and the report store, taken by the
// update hook before the rebuild that follows the copy.
Bytes LOADED_LISTS, LOADED_REPORTS;

void captureThenRebuild() {
    LOADED_LISTS.clear();
    savefixture::forEachList([](const void* p, size_t n) {
        LOADED_LISTS.insert(LOADED_LISTS.end(), (const unsigned char*)p, (const unsigned char*)p + n);
    });
    LOADED_REPORTS.clear();
    reportSaveToBuffer(LOADED_REPORTS);
    newgameUpdateOnGameLoad();
}

// How a damaged file fared.
enum Outcome { REFUSED, LOADED_WHOLE, LOADED_WITHOUT_REPORTS, LOADED_CHANGED };
const char* const OUTCOME_NAME[] = {"refused", "loaded whole", "loaded without reports", "LOADED WITH A LIST CHANGED"};

// Loads `file` (cut to `size`), damaged before byte `to`, and checks the
// result against the file: refused with the running game untouched, or every
// list as the file holds it at the layout of its undamaged source `L`, and
// the turn reports too unless the damage reached their section.
Outcome loadDamaged(const Bytes& file, size_t size, size_t to, const savefixture::Layout& L, const char* name) {
    static Bytes before;
    savefixture::modelBytes(before);
    LOADED_LISTS.clear();
    LOADED_REPORTS.clear();
    SAVEGAME_UPDATEHOOK = captureThenRebuild;
    const int r = gameLoadFromMemory(file.data(), size, name);
    SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
    if (r != SAVEGAME_OK && r != SAVEGAME_REPORTFAILED) {
        EXPECT_TRUE(r >= SAVEGAME_MALFORMED && r <= SAVEGAME_BADSIGNATURE) << name << " gave " << r;
        EXPECT_TRUE(savefixture::modelEquals(before)) << name << ": refused, but the running game changed";
        return REFUSED;
    }
    const bool listsWhole = size >= L.reports && LOADED_LISTS.size() == L.reports - L.list[0] &&
                            memcmp(LOADED_LISTS.data(), file.data() + L.list[0], LOADED_LISTS.size()) == 0;
    if (!listsWhole) return LOADED_CHANGED;
    const bool reportsDamaged = to > L.reports;
    if (r == SAVEGAME_REPORTFAILED) return reportsDamaged ? LOADED_WITHOUT_REPORTS : LOADED_CHANGED;
    if (!reportsDamaged && (LOADED_REPORTS.size() != size - L.reports ||
                            memcmp(LOADED_REPORTS.data(), file.data() + L.reports, LOADED_REPORTS.size()) != 0))
        return LOADED_CHANGED;
    return LOADED_WHOLE;
}

// The real game every case damages: 300 planets played 40 turns and on to
// an audience day, so that every list is in use. Made once per run.
const Bytes& realSave() {
    static Bytes saved;
    if (!saved.empty()) return saved;
    wholegame::CSetup setup;
    setup.seed = 4;
    setup.galaxysize = 1;
    if (wholegame::newSeededGame(setup) != 0 || wholegame::playTo(40) != 0) return saved;
    // On to a turn that leaves audiences waiting: the audience list is empty between audience days.
    while (Audience.size() < 2 && Game.turn < 80)
        if (wholegame::playTurn() != 0) return saved;
    if (gameSave("data/save/real.sav") != 0) return saved;
    const std::string s = TempWorkDir::readFile("data/save/real.sav");
    saved.assign(s.begin(), s.end());
    return saved;
}

class DamagedSaves : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void TearDown() override {
        SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
        savefixture::reset();
    }

    static bool everything() {
        const char* s = getenv("VELKARAN_DAMAGED_SAVES");
        return s && strcmp(s, "all") == 0;
    }
};

std::vector<Target> targets(const Bytes& b, const savefixture::Layout& L, bool all) {
    std::vector<Target> t;
    t.push_back({SAVEREC_GAME, L.game});
    t.push_back({SAVEREC_RULES, L.rules});
    const size_t player = L.owners + (size_t)PLAYEROWNERID * sizeof(COwner);
    t.push_back({SAVEREC_OWNER, player});
    t.push_back({SAVEREC_OWNER, L.owners + 7 * sizeof(COwner)});
    t.push_back({SAVEREC_DIPLOMACY, L.diplomacy + (PLAYEROWNERID * 31 + 7) * sizeof(CDiplomacy)});
    t.push_back({SAVEREC_PLANET, L.planets + 1 * sizeof(CPlanet)}); // the capital
    t.push_back({SAVEREC_PLANETOWNER, L.planetowners + (1 * 31 + PLAYEROWNERID) * sizeof(CPlanetOwner)});
    for (int i = 0; i < 14; i++) {
        int32_t n;
        memcpy(&n, b.data() + L.list[i], 4);
        const size_t size = saveRecordFields(savefixture::LIST_RECORD[i]).size;
        // Entry 1 (entry 0 is the dummy of most lists) and the last one.
        for (int e : {1, n - 1})
            if (e >= 0 && e < n && (all || e == 1))
                t.push_back({savefixture::LIST_RECORD[i], L.list[i] + 4 + (size_t)e * size});
    }
    return t;
}

// Values that test each field kind: the limits of the type, one past the
// field's range, its own bounds, and the usual small damage.
std::vector<int32_t> intValues(const CSaveField& f, bool all) {
    std::vector<int32_t> v = {INT_MAX, INT_MIN};
    if (!all) {
        if (f.checked) v.push_back(f.hi);
        return v;
    }
    v.push_back(-1);
    v.push_back(0x01000000);
    if (f.checked) {
        v.push_back(f.hi);
        v.push_back(f.lo);
        if (f.hi < INT_MAX) v.push_back(f.hi + 1);
        if (f.lo > INT_MIN) v.push_back(f.lo - 1);
    }
    return v;
}

std::vector<Case> makeCases(const Bytes& good, bool all) {
    const savefixture::Layout L = savefixture::walk(good);
    std::vector<Case> cases;
    uint32_t s = 20261214;
    auto rnd = [&s] {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    };
    // Truncations: at every section boundary and at random points.
    std::vector<size_t> cuts = {
        0,        1,           215,         216,       L.rules,        L.eramax,  L.ownermax,
        L.owners, L.diplomacy, L.planetmax, L.planets, L.planetowners, L.reports, good.size() - 1};
    for (size_t l : L.list) cuts.push_back(l + 2);
    for (int i = 0; i < (all ? 200 : 20); i++) cuts.push_back(rnd() % good.size());
    for (size_t c : cuts) cases.push_back({"truncated", "cut at " + std::to_string(c), c, Bytes()});
    // Flipped bytes: runs of one to eight bytes anywhere past the header.
    for (int i = 0; i < (all ? 2000 : 25); i++) {
        const size_t at = 216 + rnd() % (good.size() - 224);
        Bytes b(good.begin() + (long)at, good.begin() + (long)at + 1 + (long)(rnd() % 8));
        for (unsigned char& c : b) c ^= (unsigned char)(1 + rnd() % 255);
        cases.push_back({"flipped bytes", "flip at " + std::to_string(at), at, b});
    }
    // Every field of every record kind.
    int sample = 0;
    const int every = all ? 1 : 80;
    for (const Target& t : targets(good, L, all)) {
        const CSaveRecordFields& r = saveRecordFields(t.record);
        for (size_t fi = 0; fi < r.num; fi++) {
            const CSaveField& f = r.field[fi];
            const size_t step = f.entryBytes();
            for (uint32_t entry : {0u, all ? f.count - 1 : 0u}) {
                if (entry == f.count - 1 && f.count == 1 && entry != 0) continue;
                const size_t at = t.offset + f.offset + entry * step;
                const std::string where = std::string(r.name) + "." + f.name + "[" + std::to_string(entry) + "]";
                // The sample keeps every value outside the field's range (refused at
                // once) and one in `every` of those that load and play.
                auto add = [&](const char* kind, const void* v, size_t n, const std::string& what, bool outside) {
                    if (all || outside || sample++ % every == 0)
                        cases.push_back({kind, where + " = " + what, at, asBytes(v, n)});
                };
                if (f.kind == SAVEFIELD_INT) {
                    for (int32_t v : intValues(f, all))
                        add("extreme integers", &v, 4, std::to_string(v), f.checked && (v < f.lo || v > f.hi));
                } else if (f.kind == SAVEFIELD_FLOAT) {
                    for (float v : {NAN, INFINITY, -INFINITY, 1e30f, -3e9f, (float)f.hi, (float)f.lo})
                        add("NaN, infinite and huge floats", &v, 4, std::to_string(v),
                            f.checked && !(v >= (float)f.lo && v <= (float)f.hi));
                } else {
                    for (unsigned char v : {0x7f, 0x80, 0xff}) {
                        const int value = f.kind == SAVEFIELD_BYTE ? (int)(signed char)v : (int)v;
                        add("byte fields", &v, 1, std::to_string(value), f.checked && (value < f.lo || value > f.hi));
                    }
                }
                if (entry == 0 && f.count == 1) break;
            }
        }
    }
    // Every count and limit.
    auto limit = [&](size_t at, int32_t v, const std::string& name) {
        cases.push_back({"counts and limits", name + " = " + std::to_string(v), at, asBytes(&v, 4)});
    };
    for (int32_t v : {-1, 0, 1, 31, 33, INT_MAX, INT_MIN}) limit(L.eramax, v, "ERA_MAX");
    for (int32_t v : {-1, 0, 29, 31, INT_MAX}) limit(L.ownermax, v, "OWNER_MAX");
    int32_t planetMax;
    memcpy(&planetMax, good.data() + L.planetmax, 4);
    for (int32_t v : {-1, 0, planetMax - 1, planetMax + 1, 701, INT_MAX}) limit(L.planetmax, v, "PLANET_MAX");
    for (int i = 0; i < 14; i++) {
        int32_t n;
        memcpy(&n, good.data() + L.list[i], 4);
        for (int32_t v : {-1, 0, n - 1, n + 1, INT_MAX, INT_MIN})
            limit(L.list[i], v, "list " + std::to_string(i) + " count");
    }
    for (int32_t v : {-1, 0, 1, 513, INT_MAX}) limit(L.reports, v, "report count");
    return cases;
}

TEST_F(DamagedSaves, AreRefusedOrLoadWholeAndPlayTenTurns) {
    const Bytes& good = realSave();
    ASSERT_FALSE(good.empty());
    const savefixture::Layout L = savefixture::walk(good);

    std::map<std::string, std::pair<int, int>> table; // kind -> refused, loaded and played
    const bool all = everything();
    const std::vector<Case> cases = makeCases(good, all);
    Bytes file = good;
    int replayed = 0;
    for (const Case& c : cases) {
        // The damage goes into the one copy of the file and is taken out after.
        const size_t size = c.bytes.empty() ? c.at : file.size();
        if (!c.bytes.empty()) memcpy(file.data() + c.at, c.bytes.data(), c.bytes.size());
        // A cut damages the file up to its old end; bytes written over, up to their last.
        const Outcome o =
            loadDamaged(file, size, c.bytes.empty() ? good.size() : c.at + c.bytes.size(), L, c.name.c_str());
        if (!c.bytes.empty()) memcpy(file.data() + c.at, good.data() + c.at, c.bytes.size());
        ASSERT_NE(o, LOADED_CHANGED) << c.name;
        if (o == REFUSED) {
            table[c.kind].first++;
            continue;
        }
        for (int t = 0; t < 10; t++)
            if (wholegame::playTurn() != 0) break; // a game that ends is played as far as it goes
        // What the game writes after playing the damaged file, it loads again.
        ASSERT_EQ(gameSave("data/save/replayed.sav"), SAVEGAME_OK) << c.name;
        ASSERT_EQ(gameLoad("data/save/replayed.sav"), SAVEGAME_OK) << c.name;
        replayed++;
        table[c.kind].second++;
    }
    EXPECT_GT(replayed, 0);
    // The table of the run: kind of damage, refused, loaded and played.
    printf("%-32s %8s %14s\n", "damage", "refused", "loaded+played");
    for (const auto& row : table) printf("%-32s %8d %14d\n", row.first.c_str(), row.second.first, row.second.second);
}

// Every list count of a real save one more, one less and 0, and the turn
// reports damaged in their middle: each file is refused, or loads with every
// list as saved; only the damaged reports may be left out.
TEST_F(DamagedSaves, ListCountsOffByOneAreRefusedNeverLoadedChanged) {
    const Bytes& good = realSave();
    ASSERT_FALSE(good.empty());
    const savefixture::Layout L = savefixture::walk(good);
    static const char* const LIST_NAME[14] = {
        "Fleet",      "Military",     "MilitaryStack", "Ship",     "ShipDesign", "FleetShipDesign", "Battle",
        "BattleSide", "BattleResult", "ResearchField", "Research", "Personnel",  "Audience",        "Storyline"};
    auto getInt = [](const Bytes& b, size_t at) {
        int32_t v;
        memcpy(&v, b.data() + at, 4);
        return v;
    };
    Bytes file = good;
    auto tryCount = [&](size_t at, int32_t v, const std::string& name) {
        const int32_t was = getInt(file, at);
        memcpy(file.data() + at, &v, 4);
        const Outcome o = loadDamaged(file, file.size(), at + 4, L, name.c_str());
        memcpy(file.data() + at, &was, 4);
        EXPECT_NE(o, LOADED_CHANGED) << name;
        return o;
    };
    printf("%-16s %6s  %-24s %-24s %-24s\n", "list", "count", "count+1", "count-1", "count 0");
    for (int i = 0; i < 14; i++) {
        const int32_t n = getInt(good, L.list[i]);
        ASSERT_GE(n, 2) << LIST_NAME[i] << ": the real game must use every list";
        Outcome o[3];
        int k = 0;
        for (int32_t v : {n + 1, n - 1, 0})
            o[k++] = tryCount(L.list[i], v, std::string(LIST_NAME[i]) + " count " + std::to_string(v));
        printf("%-16s %6d  %-24s %-24s %-24s\n", LIST_NAME[i], n, OUTCOME_NAME[o[0]], OUTCOME_NAME[o[1]],
               OUTCOME_NAME[o[2]]);
    }
    // A title length out of range in the middle report: the game loads without its reports.
    const int32_t reports = getInt(good, L.reports);
    ASSERT_GE(reports, 3);
    size_t at = L.reports + 4;
    for (int i = 1; i < reports / 2 + 1; i++) {
        at += 24;
        at += 4 + (size_t)getInt(good, at) + 1;
        at += 4 + (size_t)getInt(good, at) + 1;
    }
    const Outcome middle = tryCount(at + 24, 5000, "report " + std::to_string(reports / 2 + 1) + " title length");
    EXPECT_EQ(middle, LOADED_WITHOUT_REPORTS);
    printf("%-16s %6d  report %d of %d damaged: %s\n", "reports", reports, reports / 2 + 1, reports,
           OUTCOME_NAME[middle]);
}

} // namespace
