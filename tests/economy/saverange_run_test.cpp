// Whole games checked against the loader's own ranges after every turn:
// a seeded game on the hardest difficulty, every accepted file of the
// loader's fuzz corpus played on, a game whose loaded figures all sit at
// the top of their ranges, and a played game whose amounts (the Game record,
// every owner, the player's planets) sit at the top or the bottom of theirs,
// which must also reload to the same figures. Every saved number of the
// running game must pass the same check that refuses a damaged file after
// every turn: the turn code keeps them there by itself (nothing walks the
// records in the player's turn; only the save keeps a stray figure at its
// bound), and the game's save must load. The sanitizer build turns any
// overflow on the way into a failure. Last, files that mix what a file can
// hold across every record (the tops, the bottoms and zeros, the values next
// to them, codes and ids in and just outside their tables, queued audiences
// with their effects, records that disagree with each other or with what the
// load derives) play on in child processes under limits of time and memory,
// every save they make loaded and saved again to the same bytes, header
// included.
//
// VELKARAN_SAVERANGE_TURNS sets the seeded game's length (default 40; make
// soak plays 400), VELKARAN_SAVERANGE_CORPUS_TURNS the turns of each corpus
// game (default 2), VELKARAN_PLAYED_TURNS and VELKARAN_PLAYED_GALAXY the
// played game the bound and mixed files start from (default 100 turns on 700
// planets; make soak plays 300), VELKARAN_SAVERANGE_MIX_FILES, _TURNS and
// _SEED the mixed files (default 3 files of 2 turns from seed 1), _KINDS the
// kinds of disagreeing records they draw and _LENGTH the length of their
// long chains and lists (default 2000; make soak draws 40000).
#include "battle/battle_records.h"
#include "court/audience.h"
#include "court/audience_records.h"
#include "court/personnel_records.h"
#include "economy/endturn.h"
#include "fuzz/fuzz_gameload_input.h"
#include "military/military_records.h"
#include "military/ship.h"
#include "model/globals.h"
#include "model/limits.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "model/savegame.h"
#include "newgame/newgame.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/childrun.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

int envTurns(const char* name, int fallback) {
    const char* s = getenv(name);
    const int n = s ? atoi(s) : 0;
    return n > 0 ? n : fallback;
}

// The saved values of the running game (entries of checked fields).
long long savedValues() {
    long long n = 0;
    saveFieldsForEachRecord(
        [](int record, int, unsigned char*, void* context) {
            const CSaveRecordFields& r = saveRecordFields(record);
            for (size_t i = 0; i < r.num; i++)
                if (r.field[i].checked) *(long long*)context += r.field[i].count;
        },
        &n);
    return n;
}

// Empty when every saved number is inside the loader's range.
std::string outOfRange() {
    int record = 0, index = 0, entry = 0;
    const CSaveField* f = saveFieldsCheckGame(&record, &index, &entry);
    if (!f) return "";
    return std::string(f->name) + " of record " + std::to_string(index) + " entry " + std::to_string(entry);
}

std::string logLines(const char* tag);

// The game as a file and back: the save must load.
void saveAndLoad(const char* name) {
    ASSERT_EQ(gameSave(name), SAVEGAME_OK);
    ASSERT_EQ(gameLoad(name), SAVEGAME_OK) << logLines("[gameLoad]");
    EXPECT_EQ(outOfRange(), "");
}

// Ends one turn as the player would; a game that has ended goes on turning
// (the other owners play on), so every turn asked for is played.
void playOneTurn() {
    if (wholegame::playTurn() != 0) endTurn();
}

// The same, one press of each kind: a turn counter already at the top of
// its range stays there, which the End Turn button would take for a stuck
// game.
void endOneTurn() {
    wholegame::resolveBattles();
    if (Game.unressolvedaudience) wholegame::holdAudiences();
    endTurn();
}

// The lines of logs.txt that start with `tag`.
std::string logLines(const char* tag) {
    const std::string log = TempWorkDir::readFile("logs.txt");
    std::string out;
    for (size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1))
        out += log.substr(at, log.find('\n', at) - at) + "\n";
    return out.size() > 2000 ? out.substr(out.size() - 2000) : out; // the latest
}

class SaveRangeRun : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void TearDown() override {
        SAVEGAME_CLEARHOOK = newgameClearOnGameLoad;
        SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
        Settings = CSettings();
    }
};

TEST_F(SaveRangeRun, SeededHardGameStaysInsideTheSavedRangesEveryTurn) {
    const int TURNS = envTurns("VELKARAN_SAVERANGE_TURNS", 40);
    wholegame::CSetup setup;
    setup.seed = 37;
    setup.difficulty = 9;
    ASSERT_EQ(wholegame::newSeededGame(setup), 0);
    const auto start = std::chrono::steady_clock::now();
    long long checked = 0;
    int played = 0;
    for (int t = 0; t < TURNS; t++) {
        playOneTurn();
        played++;
        checked += savedValues();
        ASSERT_EQ(outOfRange(), "") << "turn " << Game.turn;
    }
    saveAndLoad("data/save/hard.sav");
    EXPECT_EQ(logLines("[saverange]"), "");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    printf("[saverange] seeded game: %d turns to turn %d, %lld saved values checked, %.1f s\n", played, Game.turn,
           checked, seconds);
}

TEST_F(SaveRangeRun, CorpusGamesPlayOnInsideTheSavedRanges) {
    const int TURNS = envTurns("VELKARAN_SAVERANGE_CORPUS_TURNS", 2);
    const Bytes base = fuzzgameload::makeBase(dir.path());
    ASSERT_FALSE(base.empty());
    int files = 0, loaded = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(VELKARAN_SOURCE_DIR) + "/tests/model/gameload_corpus")) {
        if (!e.is_regular_file()) continue;
        files++;
        const std::string in = TempWorkDir::readFile(e.path().string());
        const Bytes file = fuzzgameload::decode((const uint8_t*)in.data(), in.size(), base);
        const int r = gameLoadFromMemory(file.data(), file.size(), "corpus");
        if (r != SAVEGAME_OK && r != SAVEGAME_REPORTFAILED) continue;
        loaded++;
        SCOPED_TRACE(e.path().filename().string());
        for (int t = 0; t < TURNS; t++) {
            playOneTurn();
            ASSERT_EQ(outOfRange(), "") << "turn " << Game.turn;
        }
        saveAndLoad("data/save/corpus.sav");
    }
    printf("[saverange] corpus: %d files, %d loaded and played %d turns each\n", files, loaded, TURNS);
    EXPECT_GT(loaded, 0);
}

// ---------------------------------------------------------------------------
// Files with amounts set. A field set in some records of its kind is a unit
// that the loader takes or refuses as a whole.

// Field `f` of the records of kind `record` that the spans name: `count`
// records from byte `at` of the file for each (at, count).
struct CUnit {
    int record;
    const CSaveField* f;
    std::vector<std::pair<size_t, size_t>> spans;
};

// Entry `k` of field `f` of the record at `rec` set to `v`.
void setEntry(unsigned char* rec, const CSaveField& f, uint32_t k, int32_t v) {
    unsigned char* p = rec + f.offset + k * f.entryBytes();
    if (f.kind == SAVEFIELD_INT) {
        memcpy(p, &v, 4);
    } else if (f.kind == SAVEFIELD_FLOAT) {
        const float x = (float)v;
        memcpy(p, &x, 4);
    } else {
        *p = (unsigned char)v;
    }
}

// The record blocks of a file: the Game record, the rules, the owners, the
// diplomacy table, the planets, the planet-owner rows and the fourteen lists.
struct CBlock {
    int record;
    size_t at, count;
};
std::vector<CBlock> recordBlocks(const Bytes& b) {
    const savefixture::Layout L = savefixture::walk(b);
    int32_t owners, planets;
    memcpy(&owners, b.data() + L.ownermax, 4);
    memcpy(&planets, b.data() + L.planetmax, 4);
    std::vector<CBlock> blocks = {{SAVEREC_GAME, L.game, 1},
                                  {SAVEREC_RULES, L.rules, 1},
                                  {SAVEREC_OWNER, L.owners, (size_t)owners + 1},
                                  {SAVEREC_DIPLOMACY, L.diplomacy, 31 * 31},
                                  {SAVEREC_PLANET, L.planets, (size_t)planets + 1},
                                  {SAVEREC_PLANETOWNER, L.planetowners, ((size_t)planets + 1) * ((size_t)owners + 1)}};
    for (int i = 0; i < 14; i++) {
        int32_t n;
        memcpy(&n, b.data() + L.list[i], 4);
        blocks.push_back({savefixture::LIST_RECORD[i], L.list[i] + 4, (size_t)n});
    }
    return blocks;
}

// A unit for every field the loader checks of every block.
std::vector<CUnit> everyUnit(const Bytes& b) {
    std::vector<CUnit> units;
    for (const CBlock& k : recordBlocks(b)) {
        const CSaveRecordFields& r = saveRecordFields(k.record);
        for (size_t i = 0; i < r.num; i++)
            if (r.field[i].checked) units.push_back({k.record, &r.field[i], {{k.at, k.count}}});
    }
    return units;
}

// Whether the loader takes `file`. The trial load only checks: the hooks
// that rebuild the rest of the game from it stay off, so the model holds the
// file's records as they are.
bool trialLoad(const Bytes& file) {
    fuzzgameload::disableLoadHooks();
    const bool ok = gameLoadFromMemory(file.data(), file.size(), "trial") == SAVEGAME_OK;
    SAVEGAME_CLEARHOOK = newgameClearOnGameLoad;
    SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
    return ok;
}

// Sets `units` on `file`, which holds `base`'s bytes wherever a unit lies:
// entry `k` of the `n`th record of unit `u` (counted along its spans) takes
// the value `value(u, n, k, &v)` gives, or stays where it returns false. A
// set of units the loader refuses is halved until each refused unit stands
// alone; a refused unit keeps `base`'s bytes. Returns the units set.
template <class Value>
int setWhatLoads(Bytes& file, const Bytes& base, const std::vector<CUnit>& units, Value value) {
    auto put = [&](size_t u) {
        const CUnit& unit = units[u];
        const size_t size = saveRecordFields(unit.record).size;
        size_t n = 0;
        for (const auto& [at, count] : unit.spans)
            for (size_t i = 0; i < count; i++, n++)
                for (uint32_t k = 0; k < unit.f->count; k++) {
                    int32_t v;
                    if (value(u, n, k, &v)) setEntry(file.data() + at + i * size, *unit.f, k, v);
                }
    };
    auto restore = [&](size_t u) {
        const CUnit& unit = units[u];
        const size_t size = saveRecordFields(unit.record).size, bytes = unit.f->count * unit.f->entryBytes();
        for (const auto& [at, count] : unit.spans)
            for (size_t i = 0; i < count; i++) {
                const size_t p = at + i * size + unit.f->offset;
                memcpy(file.data() + p, base.data() + p, bytes);
            }
    };
    int set = 0;
    std::vector<std::pair<size_t, size_t>> todo = {{0, units.size()}};
    while (!todo.empty()) {
        const auto [from, to] = todo.back();
        todo.pop_back();
        for (size_t u = from; u < to; u++) put(u);
        if (trialLoad(file)) {
            set += (int)(to - from);
            continue;
        }
        for (size_t u = from; u < to; u++) restore(u);
        if (to - from > 1) {
            todo.push_back({from, (from + to) / 2});
            todo.push_back({(from + to) / 2, to});
        }
    }
    return set;
}

// A real game's save with every number the loader accepts at the top of
// its range: a field stays as it was only where the loader checks it as an
// id of its table (an owner, a planet, a list entry).
Bytes everyFigureAtTheTop(const Bytes& base, int* raised) {
    const std::vector<CUnit> units = everyUnit(base);
    Bytes top = base;
    *raised = setWhatLoads(top, base, units, [&](size_t u, size_t, uint32_t, int32_t* v) {
        *v = units[u].f->hi;
        return true;
    });
    return top;
}

TEST_F(SaveRangeRun, GameWithEveryFigureAtTheTopPlaysTenTurnsAndSaves) {
    const Bytes base = fuzzgameload::makeBase(dir.path());
    ASSERT_FALSE(base.empty());
    int raised = 0;
    const Bytes top = everyFigureAtTheTop(base, &raised);
    ASSERT_EQ(gameLoadFromMemory(top.data(), top.size(), "top"), SAVEGAME_OK);
    EXPECT_EQ(Game.money, SAVE_AMOUNT_MAX);
    EXPECT_EQ(Game.turn, SAVE_TURN_MAX);
    for (int t = 0; t < 10; t++) {
        endOneTurn();
        ASSERT_EQ(outOfRange(), "") << "turn " << t + 1;
    }
    saveAndLoad("data/save/top.sav");
    printf("[saverange] every figure at the top: %d fields raised, 10 turns played\n", raised);
}

// `base` with every amount (int and float fields) of the Game record, every
// owner and the player's planets (their planet records and planet-owner
// rows) at the top (`top`) or the bottom of its saved range. A field stays
// as it was where the loader refuses the file for it (an id of a table).
Bytes everyAmountAtABound(const Bytes& base, bool top, int* raised, const char* keep = nullptr) {
    const savefixture::Layout L = savefixture::walk(base);
    int32_t owners, planets;
    memcpy(&owners, base.data() + L.ownermax, 4);
    memcpy(&planets, base.data() + L.planetmax, 4);
    const size_t planetSize = saveRecordFields(SAVEREC_PLANET).size;
    const size_t poSize = saveRecordFields(SAVEREC_PLANETOWNER).size;
    // The records touched, by kind.
    std::vector<std::pair<size_t, size_t>> spans[SAVEREC_NUM];
    spans[SAVEREC_GAME] = {{L.game, 1}};
    spans[SAVEREC_OWNER] = {{L.owners, (size_t)owners + 1}};
    for (int p = 1; p <= planets; p++) {
        int32_t owner;
        memcpy(&owner, base.data() + L.planets + (size_t)p * planetSize + offsetof(CPlanet, owner), 4);
        if (owner != PLAYEROWNERID) continue;
        spans[SAVEREC_PLANET].push_back({L.planets + (size_t)p * planetSize, 1});
        spans[SAVEREC_PLANETOWNER].push_back({L.planetowners + (size_t)p * (owners + 1) * poSize, (size_t)owners + 1});
    }
    // A field is set in every record of its kind.
    std::vector<CUnit> units;
    for (int kind : {SAVEREC_GAME, SAVEREC_OWNER, SAVEREC_PLANET, SAVEREC_PLANETOWNER}) {
        const CSaveRecordFields& r = saveRecordFields(kind);
        for (size_t i = 0; i < r.num; i++)
            if (r.field[i].checked && (r.field[i].kind == SAVEFIELD_INT || r.field[i].kind == SAVEFIELD_FLOAT) &&
                !(keep && strcmp(r.field[i].name, keep) == 0))
                units.push_back({kind, &r.field[i], spans[kind]});
    }
    Bytes out = base;
    *raised = setWhatLoads(out, base, units, [&](size_t u, size_t, uint32_t, int32_t* v) {
        *v = top ? units[u].f->hi : units[u].f->lo;
        return true;
    });
    return out;
}

// The running game as a file (empty when it cannot be saved).
Bytes savedAs(const std::string& path) {
    if (gameSave(path.c_str()) != SAVEGAME_OK) return {};
    const std::string s = TempWorkDir::readFile(path);
    return Bytes(s.begin(), s.end());
}

// The played game the extreme files start from: seed 31 on the hardest
// difficulty with every slider at its top, VELKARAN_PLAYED_TURNS turns
// (default 100; make soak plays 300) on a galaxy of VELKARAN_PLAYED_GALAXY
// (default 6, the 700 planets), with planets taken, fleets at war and
// battles fought; also as it stood halfway. Made once a process.
struct CPlayedGame {
    Bytes half, last;
    int battles = 0, squadrons = 0, planets = 0; // fought, in fleets, the player's
};
const CPlayedGame& hardPlayedGame(const std::string& dir) {
    static CPlayedGame played;
    if (!played.last.empty()) return played;
    wholegame::CSetup setup;
    setup.seed = 31;
    setup.difficulty = 9;
    setup.sliders = 2;
    setup.galaxysize = envTurns("VELKARAN_PLAYED_GALAXY", 6);
    const int turns = envTurns("VELKARAN_PLAYED_TURNS", 100);
    if (wholegame::newSeededGame(setup) != 0) return played;
    for (int t = 0; t < turns; t++) {
        playOneTurn();
        if (t == turns / 2) played.half = savedAs(dir + "/half.sav");
    }
    for (const CBattle& b : Battle) played.battles += b.status != 0;
    for (const CMilitary& m : Military) played.squadrons += m.status > 0 && m.fleet > 0;
    played.planets = wholegame::planetsPerOwner()[PLAYEROWNERID];
    printf("[saverange] played game: %s, %zu militaries, %d battles\n", wholegame::planetsPerOwnerLine().c_str(),
           Military.size(), played.battles);
    played.last = savedAs(dir + "/played.sav");
    return played;
}

// Where two saves differ, by record field; empty when they are the same
// but for the date and time in the header and the music last played, which
// a load takes from the running program.
std::string firstDifference(Bytes a, Bytes b) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    const savefixture::Layout L = savefixture::walk(a);
    for (Bytes* f : {&a, &b}) {
        std::fill(f->begin() + offsetof(CSaveFileHeader, year), f->begin() + offsetof(CSaveFileHeader, gamemode), 0);
        std::fill_n(f->begin() + (long)(L.game + offsetof(CGame, lastmusictype)), sizeof(CGame::lastmusictype), 0);
    }
    size_t at = 0;
    while (at < a.size() && a[at] == b[at]) at++;
    if (at == a.size()) return "";
    static const struct {
        size_t at;
        const char* name;
    } HEADER[] = {{offsetof(CSaveFileHeader, gamemode), "header gamemode"},
                  {offsetof(CSaveFileHeader, difficulty), "header difficulty"},
                  {offsetof(CSaveFileHeader, turn), "header turn"},
                  {offsetof(CSaveFileHeader, numplanet), "header numplanet"},
                  {offsetof(CSaveFileHeader, prestige), "header prestige"}};
    for (const auto& h : HEADER)
        if (at >= h.at && at < h.at + 4) return h.name;
    // Named by the record it lies in.
    for (const CBlock& k : recordBlocks(a)) {
        const CSaveRecordFields& r = saveRecordFields(k.record);
        if (at < k.at || at >= k.at + k.count * r.size) continue;
        const size_t index = (at - k.at) / r.size, in = (at - k.at) % r.size;
        for (size_t i = 0; i < r.num; i++)
            if (in >= r.field[i].offset && in < r.field[i].offset + r.field[i].count * r.field[i].entryBytes())
                return std::string(r.field[i].name) + " of record " + std::to_string(index);
    }
    return "byte " + std::to_string(at);
}

TEST_F(SaveRangeRun, PlayedGameWithEveryAmountAtABoundPlaysOn) {
    const CPlayedGame& played = hardPlayedGame(dir.path());
    const Bytes& base = played.last;
    ASSERT_FALSE(base.empty());
    // Battles, fleets and the player's planets all have records at their bounds.
    EXPECT_GT(played.battles, 0);
    EXPECT_GT(played.squadrons, 0);
    EXPECT_GT(played.planets, 0);
    struct Case {
        const char* name;
        bool top;
        const char* keep;
    };
    for (const Case& c : {Case{"top", true, nullptr}, Case{"bottom", false, nullptr},
                          Case{"top, at the turn it was played", true, "CGame.turn"}}) {
        SCOPED_TRACE(c.name);
        int raised = 0;
        const Bytes file = everyAmountAtABound(base, c.top, &raised, c.keep);
        ASSERT_EQ(gameLoadFromMemory(file.data(), file.size(), "bound"), SAVEGAME_OK);
        printf("[saverange] played game at turn %d, %s: %d fields set\n", Game.turn, c.name, raised);
        for (int t = 0; t < 20; t++) {
            endOneTurn();
            ASSERT_EQ(outOfRange(), "") << "turn " << t + 1;
        }
        saveAndLoad("data/save/bound.sav");
    }
}

// A file the loader takes, loaded and saved, then loaded and saved again,
// gives the same bytes: the load derives the figures the game goes on from
// in one pass, in the end of turn's order, and a save that keeps a figure
// at its bound derives the rest from it, as the reload does.
TEST_F(SaveRangeRun, AFileReloadsToTheFiguresItWasSavedWith) {
    const Bytes& base = hardPlayedGame(dir.path()).last;
    ASSERT_FALSE(base.empty());
    for (bool top : {true, false}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        int raised = 0;
        const Bytes file = everyAmountAtABound(base, top, &raised);
        ASSERT_EQ(gameLoadFromMemory(file.data(), file.size(), "bound"), SAVEGAME_OK);
        const Bytes first = savedAs("data/save/first.sav");
        ASSERT_EQ(gameLoad("data/save/first.sav"), SAVEGAME_OK);
        EXPECT_EQ(firstDifference(first, savedAs("data/save/second.sav")), "");
    }
    // A tax the save keeps at its bound: the happiness derived from it
    // follows in the running game, as in the reload.
    ASSERT_EQ(gameLoadFromMemory(base.data(), base.size(), "played"), SAVEGAME_OK);
    Game.poptax = 2 * SAVE_PERCENT_MAX;
    const Bytes kept = savedAs("data/save/kept.sav");
    EXPECT_EQ(Game.poptax, SAVE_PERCENT_MAX);
    EXPECT_EQ(Game.happinessfromtax, (10 - SAVE_PERCENT_MAX) * 10);
    EXPECT_EQ(firstDifference(kept, savedAs("data/save/again.sav")), "") << "the running game against its file";
    ASSERT_EQ(gameLoad("data/save/kept.sav"), SAVEGAME_OK);
    EXPECT_EQ(firstDifference(kept, savedAs("data/save/reloaded.sav")), "") << "the reload against the file";
}

// ---------------------------------------------------------------------------
// Files that mix what a file can hold: each number of every record, drawn
// per field and per record, at the top, the bottom or zero of its range,
// next to zero or next to either end, a small code, an id of its table or
// just outside it, a value the game wrote in that field or one next to it,
// or kept. Flags and small byte arrays, which the loader takes whatever
// they hold, are drawn as well. Queued audiences are added whose effects
// run with parameters drawn the same way. Each file plays some turns in a
// child process under a limit of CPU time per turn and of memory; a
// sanitizer report, a turn that does not end, memory exhausted, a save the
// game does not load again or one that saves to other bytes once loaded
// (its header too, but for the date and time) is a fault, reported at its
// first site.

// The files' own draws (splitmix64): the game's generator draws for the game.
uint64_t mixHash(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A run of draws from one seed: draw(n) is one of 0..n-1.
struct CMixDraw {
    uint64_t h;
    uint64_t operator()(uint64_t n) { return (h = mixHash(h)) % std::max<uint64_t>(n, 1); }
};

// The saved field `name` of record kind `record`.
const CSaveField* fieldNamed(int record, const char* name) {
    const CSaveRecordFields& r = saveRecordFields(record);
    for (size_t i = 0; i < r.num; i++)
        if (strcmp(r.field[i].name, name) == 0) return &r.field[i];
    return nullptr;
}

// The fields the loader checks as ids of a table, with the record kind of
// the table they name (its records are the valid set, 0 meaning none).
const struct {
    const char* name;
    int table;
} MIX_IDS[] = {
    {"CGame.primaryenemy", SAVEREC_OWNER},
    {"CGame.primaryfriend", SAVEREC_OWNER},
    {"CGame.capitalplanetid", SAVEREC_PLANET},
    {"CGame.secondcapitalplanetid", SAVEREC_PLANET},
    {"CGame.explorationcenterplanetid", SAVEREC_PLANET},
    {"CGame.courtmatrix", SAVEREC_PERSONNEL},
    {"CGame.courtmatrixold", SAVEREC_PERSONNEL},
    {"CGame.audiencesummonadmiral", SAVEREC_PERSONNEL},
    {"COwner.homeworld", SAVEREC_PLANET},
    {"COwner.firstownermilitary", SAVEREC_MILITARY},
    {"COwner.lastownermilitary", SAVEREC_MILITARY},
    {"COwner.defencedesign", SAVEREC_SHIPDESIGN},
    {"COwner.shipdesign1", SAVEREC_SHIPDESIGN},
    {"COwner.shipdesign2", SAVEREC_SHIPDESIGN},
    {"COwner.shipdesign3", SAVEREC_SHIPDESIGN},
    {"COwner.shipdesign4", SAVEREC_SHIPDESIGN},
    {"COwner.shipdesign5", SAVEREC_SHIPDESIGN},
    {"CPlanet.connect", SAVEREC_PLANET},
    {"CPlanet.owner", SAVEREC_OWNER},
    {"CPlanet.spaceowner", SAVEREC_OWNER},
    {"CPlanet.invasionowner", SAVEREC_OWNER},
    {"CPlanet.governorid", SAVEREC_PERSONNEL},
    {"CPlanet.officerid", SAVEREC_PERSONNEL},
    {"CFleet.owner", SAVEREC_OWNER},
    {"CFleet.hq", SAVEREC_PLANET},
    {"CFleet.reservemilitaryid", SAVEREC_MILITARY},
    {"CFleet.selected_shipdesign", SAVEREC_SHIPDESIGN},
    {"CFleet.admiralid", SAVEREC_PERSONNEL},
    {"CFleet.viceadmiralid", SAVEREC_PERSONNEL},
    {"CFleet.politicalofficerid", SAVEREC_PERSONNEL},
    {"CMilitary.firststack", SAVEREC_STACK},
    {"CMilitary.laststack", SAVEREC_STACK},
    {"CMilitary.nextownermilitary", SAVEREC_MILITARY},
    {"CMilitary.owner", SAVEREC_OWNER},
    {"CMilitary.fleet", SAVEREC_FLEET},
    {"CMilitary.officerid", SAVEREC_PERSONNEL},
    {"CMilitary.planet", SAVEREC_PLANET},
    {"CMilitary.planetsrc", SAVEREC_PLANET},
    {"CMilitary.planetdst", SAVEREC_PLANET},
    {"CMilitaryStack.nextstack", SAVEREC_STACK},
    {"CMilitaryStack.owner", SAVEREC_OWNER},
    {"CMilitaryStack.fleet", SAVEREC_FLEET},
    {"CMilitaryStack.squadron", SAVEREC_MILITARY},
    {"CMilitaryStack.design", SAVEREC_SHIPDESIGN},
    {"CShip.design", SAVEREC_SHIPDESIGN},
    {"CShip.fleet", SAVEREC_FLEET},
    {"CShip.squadron", SAVEREC_MILITARY},
    {"CFleetShipDesign.design", SAVEREC_SHIPDESIGN},
    {"CFleetShipDesign.fleet", SAVEREC_FLEET},
    {"CBattle.planet", SAVEREC_PLANET},
    {"CBattle.invasionowner", SAVEREC_OWNER},
    {"CBattleSide.battle", SAVEREC_BATTLE},
    {"CBattleSide.owner", SAVEREC_OWNER},
    {"CBattleResult.battle", SAVEREC_BATTLE},
    {"CBattleResult.owner", SAVEREC_OWNER},
    {"CBattleResult.design", SAVEREC_SHIPDESIGN},
    {"CResearch.field", SAVEREC_RESEARCHFIELD},
    {"CPersonnel.planet", SAVEREC_PLANET},
    {"CPersonnel.fleet", SAVEREC_FLEET},
    {"CPersonnel.squadron", SAVEREC_MILITARY},
    {"CPersonnel.embassy", SAVEREC_OWNER},
    {"CAudience.officialid", SAVEREC_PERSONNEL},
    {"CAudience.owner", SAVEREC_OWNER},
};

// The number of records of each kind in `b` (the valid ids of its table).
std::vector<size_t> recordCounts(const Bytes& b) {
    std::vector<size_t> n(SAVEREC_NUM, 0);
    for (const CBlock& k : recordBlocks(b)) n[(size_t)k.record] = k.count;
    return n;
}

// What one field of a mixed file can hold: its saved range, or for an id
// the entries of its table (`ids` of them), or for a byte the loader takes
// as it is every value of the byte.
struct CMixRange {
    int32_t lo, hi;
    bool id;
};
// The record kind of the table field `f` names ids of, or -1 when it holds none.
int mixIdTable(const CSaveField& f) {
    for (const auto& i : MIX_IDS)
        if (strcmp(i.name, f.name) == 0) return i.table;
    return -1;
}

CMixRange mixRange(const CSaveField& f, const std::vector<size_t>& counts) {
    const int table = mixIdTable(f);
    if (table >= 0) return {0, std::max(0, (int32_t)counts[(size_t)table] - 1), true};
    if (f.checked) return {f.lo, f.hi, false};
    if (f.kind == SAVEFIELD_BYTE) return {INT8_MIN, INT8_MAX, false};
    if (f.kind == SAVEFIELD_UBYTE) return {0, UINT8_MAX, false};
    return {f.lo, f.hi, false};
}

// The ways a number is drawn.
enum {
    MIX_KEPT,
    MIX_TOP,
    MIX_BOTTOM,
    MIX_ZERO,
    MIX_MINUSONE,
    MIX_ONE,
    MIX_BELOWTOP,
    MIX_ABOVEBOTTOM,
    MIX_CODE,
    MIX_OUTSIDE,
    MIX_WRITTEN,
    MIX_WAYS
};

// Value `way` of range `r` from draw `h`; `written` is a value the game
// wrote in the field. Drawn values stay inside the range but for the ids
// just outside their table, which the loader must refuse.
int32_t mixValue(int way, const CMixRange& r, uint64_t h, int32_t written) {
    long long v = 0;
    switch (way) {
    case MIX_TOP: v = r.hi; break;
    case MIX_BOTTOM: v = r.lo; break;
    case MIX_ZERO: v = 0; break;
    case MIX_MINUSONE: v = -1; break;
    case MIX_ONE: v = 1; break;
    case MIX_BELOWTOP: v = (long long)r.hi - 1; break;
    case MIX_ABOVEBOTTOM: v = (long long)r.lo + 1; break;
    // Codes and enum values of a few dozen, and ids of a table, one by one.
    case MIX_CODE: v = r.id ? (long long)(h % ((uint64_t)r.hi + 1)) : (long long)(h % 74) - 1; break;
    case MIX_OUTSIDE: return r.id ? (h & 1 ? -1 : r.hi + 1) : (int32_t)(h % 3) - 1;
    default: v = (long long)written + (long long)(h % 3) - 1; break;
    }
    return (int32_t)std::max<long long>(r.lo, std::min<long long>(r.hi, v));
}

// A unit for every field of every block that a file can vary: the numbers
// the loader checks, the ids, and the flags and small byte arrays.
std::vector<CUnit> mixUnits(const Bytes& b) {
    std::vector<CUnit> units;
    for (const CBlock& k : recordBlocks(b)) {
        const CSaveRecordFields& r = saveRecordFields(k.record);
        for (size_t i = 0; i < r.num; i++) {
            const CSaveField& f = r.field[i];
            const bool flag = (f.kind == SAVEFIELD_BYTE || f.kind == SAVEFIELD_UBYTE) && f.count <= 8;
            if (f.checked || flag || mixIdTable(f) >= 0) units.push_back({k.record, &f, {{k.at, k.count}}});
        }
    }
    return units;
}

// Entry `k` of field `f` of the record at `rec`.
int32_t getEntry(const unsigned char* rec, const CSaveField& f, uint32_t k) {
    const unsigned char* p = rec + f.offset + k * f.entryBytes();
    if (f.kind == SAVEFIELD_INT) {
        int32_t v;
        memcpy(&v, p, 4);
        return v;
    }
    if (f.kind == SAVEFIELD_FLOAT) {
        float x;
        memcpy(&x, p, 4);
        return x != x ? 0 : (int32_t)std::max(-2e9f, std::min(2e9f, x));
    }
    return f.kind == SAVEFIELD_BYTE ? (int32_t)(int8_t)*p : (int32_t)*p;
}

// The value of unit `u`'s field in the `n`th record of `b` along its spans.
int32_t unitEntry(const Bytes& b, const CUnit& u, size_t n, uint32_t k) {
    const size_t size = saveRecordFields(u.record).size;
    for (const auto& [at, count] : u.spans) {
        if (n < count) return getEntry(b.data() + at + n * size, *u.f, k);
        n -= count;
    }
    return 0;
}

// Queued audiences for a file, drawn by `seed`: their saved effects run at
// the next end of turn (the file asks for the audience day's resolution).
// Most come of a kind that defines no effects of its own, so the effects
// and parameters the file holds run as they are; the codes go round every
// effect and just outside, with every parameter drawn as the numbers are.
std::vector<CAudience> mixAudiences(uint64_t seed, const std::vector<size_t>& counts) {
    const CMixRange range = mixRange(*fieldNamed(SAVEREC_AUDIENCE, "CAudience.effectparam"), counts),
                    owners = {0, std::max(0, (int32_t)counts[SAVEREC_OWNER] - 1), true};
    CMixDraw draw{mixHash(seed ^ 0xa0d1e4ce5ULL)};
    // A parameter: a number across the saved range, or an owner, a small
    // code or an index next to its table (most parameters name one).
    auto parameter = [&] {
        if (draw(4) == 0) return mixValue(draw(2) ? MIX_CODE : MIX_OUTSIDE, owners, draw(1 << 30), 0);
        return mixValue(1 + (int)draw(MIX_WAYS - 2), range, draw(1 << 30), 0);
    };
    static const int32_t QUIET[][2] = {
        {0, 0},  {AUDIENCETYPE_EVENT, 102},          {AUDIENCETYPE_ERADECISION, 3}, {AUDIENCETYPE_ASSASSINATION, 2},
        {-1, 0}, {AUDIENCETYPE_ASSASSINATION + 1, 0}};
    static const int32_t SUBTYPES[] = {0, 1, 2, 3, 4, 10, 100, 101, 102, 103, 200, 201, 202, 250, 251, 252, 253, 300};
    static const int32_t CONDITIONS[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 999, 1000, 1001, 1002, 1003, 1004, 1005};
    const int EFFECTS = AUDIENCEEFFECT_TEST + 3; // -1 to one past the last
    std::vector<CAudience> out;
    const int first = (int)(seed % 73) * 6;
    for (int j = 0; j < 8; j++) {
        CAudience a;
        a.status = 1;
        a.done = (int8_t)draw(2);
        if (draw(4) != 0) {
            const auto& q = QUIET[draw(sizeof QUIET / sizeof QUIET[0])];
            a.type = q[0];
            a.subtype = q[1];
        } else {
            a.type = (int32_t)draw(AUDIENCETYPE_ASSASSINATION + 2);
            a.subtype = SUBTYPES[draw(sizeof SUBTYPES / sizeof SUBTYPES[0])];
        }
        a.number = (int32_t)draw(8) - 2;
        a.selectedoption = (int32_t)draw(AUDIENCE_OPTION_MAX + 2) - 1;
        a.officialid = (int32_t)draw(counts[SAVEREC_PERSONNEL]);
        a.owner = (int32_t)draw(counts[SAVEREC_OWNER]);
        for (int s = 0; s < 3; s++) {
            a.effect[s] = (first + j * 6 + s) % EFFECTS - 1;
            a.effectoption[s] = (first + j * 6 + 3 + s) % EFFECTS - 1;
            for (int i = 0; i < 5; i++) {
                a.effectparam[s][i] = parameter();
                a.effectoptionparam[s][i] = parameter();
            }
            CAudienceEffectEx& ex = a.effectoptionex[s];
            for (int c = 0; c < 5; c++) {
                ex.cond[c] = draw(2) ? 0 : CONDITIONS[draw(sizeof CONDITIONS / sizeof CONDITIONS[0])];
                ex.condparam[c] = parameter();
            }
            ex.action = AUDIENCEEFFECTACTION_REMOVE - 1 + (int32_t)draw(6);
            ex.actionparam[0] = parameter();
            ex.actionparam[1] = parameter();
        }
        int32_t* aux[] = {&a.aux1, &a.aux2, &a.aux3, &a.aux4, &a.aux5};
        for (int32_t* x : aux) *x = parameter();
        out.push_back(a);
    }
    return out;
}

// `file` with `add` queued at the end of its audience list (after the
// dummy record 0, made when the list is empty) and the audience day's
// resolution asked for; the file as it was when the loader refuses that.
Bytes withAudiences(const Bytes& file, const std::vector<CAudience>& add, bool unresolved) {
    const savefixture::Layout L = savefixture::walk(file);
    size_t list = 0;
    for (int i = 0; i < 14; i++)
        if (savefixture::LIST_RECORD[i] == SAVEREC_AUDIENCE) list = L.list[i];
    int32_t n;
    memcpy(&n, file.data() + list, 4);
    std::vector<CAudience> records = add;
    if (n == 0) records.insert(records.begin(), CAudience());
    Bytes out(file.begin(), file.begin() + (long)(list + 4 + (size_t)n * sizeof(CAudience)));
    for (const CAudience& a : records) {
        const unsigned char* p = (const unsigned char*)&a;
        out.insert(out.end(), p, p + sizeof a);
    }
    out.insert(out.end(), file.begin() + (long)(list + 4 + (size_t)n * sizeof(CAudience)), file.end());
    n += (int32_t)records.size();
    memcpy(out.data() + list, &n, 4);
    out[L.game + offsetof(CGame, requestclearaudience)] = 1;
    out[L.game + offsetof(CGame, unressolvedaudience)] = unresolved ? 1 : 0;
    return trialLoad(out) ? out : file;
}

// ---------------------------------------------------------------------------
// Records that disagree with each other or with what the load derives from
// them, drawn over a mixed file by kind. A kind edits the file's records in
// the model (loaded as the file holds them) and the model is written again;
// edits the loader refuses together are tried one by one, and one it refuses
// alone is left out, so the file holds what the loader takes.

enum {
    MIXKIND_OTHEROWNER, // ids inside their tables naming another owner's record
    MIXKIND_DESIGNS,    // designs of the catalogue where they disagree, and a list the load rebuilds
    MIXKIND_OWNERZERO,  // owner 0's defences, linked as its list or in none, and a rebellion due
    MIXKIND_ERA,        // an era due, prestige near a bound and the multipliers the era applies
    MIXKIND_LONG,       // a long stack chain, fleet or owner's list, at lengths the loader takes
    MIXKIND_NUM
};
const char* const MIXKIND_NAME[MIXKIND_NUM] = {"otherowner", "designs", "ownerzero", "era", "long"};

// The kinds VELKARAN_SAVERANGE_MIX_KINDS names (comma-separated, or "all"),
// by default all of them; bit k for kind k.
unsigned mixKinds() {
    const char* s = getenv("VELKARAN_SAVERANGE_MIX_KINDS");
    const std::string named = "," + std::string(s ? s : "all") + ",";
    unsigned kinds = 0;
    for (int k = 0; k < MIXKIND_NUM; k++)
        if (named == ",all," || named.find("," + std::string(MIXKIND_NAME[k]) + ",") != std::string::npos)
            kinds |= 1u << k;
    return kinds;
}

// The records of a long chain, fleet or list and the ships that walk them
// (VELKARAN_SAVERANGE_MIX_LENGTH; make soak draws more).
int mixLength() { return envTurns("VELKARAN_SAVERANGE_MIX_LENGTH", 2000); }

// The model as the game's writer writes it, nothing derived again.
Bytes rawSaved() {
    void (*derive)() = SAVEGAME_DERIVEHOOK;
    SAVEGAME_DERIVEHOOK = nullptr;
    Bytes out = savedAs("data/save/edited.sav");
    SAVEGAME_DERIVEHOOK = derive;
    return out;
}

using CMixEdit = std::function<void(CMixDraw&)>;

// `file` with `edits` made on its records, after `common` (made before each
// try, so it must leave a model it has already made as it is): all together
// where the loader takes them so, else one by one. Returns the edits kept.
int mixEdits(Bytes& file, uint64_t seed, const std::vector<CMixEdit>& edits, const CMixEdit& common = nullptr) {
    auto attempt = [&](size_t from, size_t to) {
        if (!trialLoad(file)) return false;
        CMixDraw d{mixHash(seed)};
        if (common) common(d);
        for (size_t i = from; i < to; i++) {
            CMixDraw e{mixHash(seed + i + 1)}; // an edit draws the same, together or alone
            edits[i](e);
        }
        const Bytes edited = rawSaved();
        if (edited.empty() || !trialLoad(edited)) return false;
        file = edited;
        return true;
    };
    if (attempt(0, edits.size())) return (int)edits.size();
    int kept = 0;
    for (size_t i = 0; i < edits.size(); i++) kept += attempt(i, i + 1);
    return kept;
}

// A drawn index of 1..n-1 that `fits`, or 0 when a few dozen draws find none.
int drawWhere(CMixDraw& d, size_t n, const std::function<bool(int)>& fits) {
    for (int t = 0; t < 64 && n > 1; t++) {
        const int i = 1 + (int)d(n - 1);
        if (fits(i)) return i;
    }
    return 0;
}

// `edit` one to three times.
CMixEdit mixTimes(const CMixEdit& edit) {
    return [edit](CMixDraw& d) {
        for (int n = 1 + (int)d(3); n > 0; n--) edit(d);
    };
}

bool liveMilitary(int i) { return Military[i].status != 0; }
bool otherOwnersMilitary(int i) { return Military[i].status != 0 && Military[i].owner != PLAYEROWNERID; }
bool liveShip(int i) { return Ship[i].status > 0; }
bool chainStack(int i) {
    const CMilitaryStack& k = MilitaryStack[i];
    return k.status > 0 && k.squadron > 0 && k.squadron < (int)Military.size();
}

// Military `i` at the tail of its owner's list.
void linkToOwner(int i) {
    COwner& w = Owner[Military[i].owner];
    Military[i].nextownermilitary = 0;
    if (w.firstownermilitary > 0)
        Military[w.lastownermilitary].nextownermilitary = i;
    else
        w.firstownermilitary = i;
    w.lastownermilitary = i;
}

// Every owner's list made again from the live militaries it owns, in id
// order; owner 0's too when `ownerZero`, else they are in no list.
void relinkOwnerLists(bool ownerZero) {
    for (int o = 0; o <= OWNER_MAX; o++) Owner[o].firstownermilitary = Owner[o].lastownermilitary = 0;
    for (int i = 1; i < (int)Military.size(); i++) {
        Military[i].nextownermilitary = 0;
        if (liveMilitary(i) && (Military[i].owner != 0 || ownerZero)) linkToOwner(i);
    }
}

// Ships, stacks, militaries, fleets, planets and officials naming a record
// of another owner, or of another fleet, than their own.
int mixOtherOwner(Bytes& file, uint64_t seed) {
    const auto otherFleet = [](CMixDraw& d, int fleet) {
        return drawWhere(d, Fleet.size(), [fleet](int f) { return f != fleet; });
    };
    const auto official = [](CMixDraw& d) { return drawWhere(d, Personnel.size(), [](int) { return true; }); };
    const std::vector<CMixEdit> edits = {
        mixTimes([](CMixDraw& d) { // a player's ship in a computer's military
            const int s = drawWhere(d, Ship.size(), liveShip), m = drawWhere(d, Military.size(), otherOwnersMilitary);
            if (s && m) Ship[s].squadron = m;
        }),
        mixTimes([&](CMixDraw& d) {
            if (const int s = drawWhere(d, Ship.size(), liveShip)) Ship[s].fleet = otherFleet(d, Ship[s].fleet);
        }),
        mixTimes([](CMixDraw& d) {
            const int k = drawWhere(d, MilitaryStack.size(), chainStack);
            if (k) MilitaryStack[k].owner = drawWhere(d, OWNER_NUM, [k](int o) { return o != MilitaryStack[k].owner; });
        }),
        mixTimes([&](CMixDraw& d) {
            if (const int k = drawWhere(d, MilitaryStack.size(), chainStack))
                MilitaryStack[k].fleet = otherFleet(d, MilitaryStack[k].fleet);
        }),
        mixTimes([&](CMixDraw& d) { // a computer's military in the player's fleet, or a squadron in another
            if (const int m = drawWhere(d, Military.size(), liveMilitary))
                Military[m].fleet = otherFleet(d, Military[m].fleet);
        }),
        mixTimes([&](CMixDraw& d) {
            if (const int m = drawWhere(d, Military.size(), liveMilitary)) Military[m].officerid = official(d);
        }),
        mixTimes([](CMixDraw& d) { // standing at another owner's planet
            if (const int m = drawWhere(d, Military.size(), liveMilitary))
                Military[m].planet =
                    drawWhere(d, PLANET_NUM, [m](int p) { return Planet[p].owner != Military[m].owner; });
        }),
        [](CMixDraw& d) { // a fleet whose reserve is a computer's military
            const int f = drawWhere(d, Fleet.size(), [](int) { return true; });
            if (f) Fleet[f].reservemilitaryid = drawWhere(d, Military.size(), otherOwnersMilitary);
        },
        [](CMixDraw& d) {
            if (const int f = drawWhere(d, Fleet.size(), [](int) { return true; }))
                Fleet[f].owner = drawWhere(d, OWNER_NUM, [](int o) { return o != PLAYEROWNERID; });
        },
        mixTimes([&](CMixDraw& d) {
            if (const int f = drawWhere(d, Fleet.size(), [](int) { return true; })) Fleet[f].admiralid = official(d);
        }),
        mixTimes([&](CMixDraw& d) { // governing one planet and another
            const int p = drawWhere(d, PLANET_NUM, [](int q) { return Planet[q].governorid > 0; });
            const int q = drawWhere(d, PLANET_NUM, [](int q) { return Planet[q].owner == PLAYEROWNERID; });
            if (p && q) Planet[q].governorid = Planet[p].governorid;
        }),
        [](CMixDraw& d) {
            if (const int o = drawWhere(d, OWNER_NUM, [](int o) { return Owner[o].status != 0; }))
                Owner[o].homeworld = drawWhere(d, PLANET_NUM, [o](int p) { return Planet[p].owner != o; });
        },
        mixTimes([&](CMixDraw& d) {
            if (const int p = official(d)) {
                Personnel[p].squadron = drawWhere(d, Military.size(), otherOwnersMilitary);
                Personnel[p].fleet = otherFleet(d, Personnel[p].fleet);
            }
        }),
    };
    return mixEdits(file, seed, edits);
}

// Designs of the catalogue named where they disagree with the records around
// them, by ships, stacks, owners, fleets, a fleet's design row and a battle
// result: none (0) for a live ship or stack, the catalogue's first or last,
// a defence's design where a ship's belongs and a ship's where a defence's
// does, any other (another faction's). The file's own list also grows past
// the catalogue, with two of its rows swapped: the load rebuilds the
// catalogue, so no record may name a row past it and none of the list is
// kept. (The loader refuses a design past the catalogue wherever it is
// named, so the kind draws none.)
int mixDesigns(Bytes& file, uint64_t seed) {
    if (!trialLoad(file)) return 0;
    const int catalogue = std::min((int)ShipDesign.size(), SHIPDESIGN_CATALOGUE_NUM);
    if (catalogue < 2) return 0;
    std::vector<int> stationary, ships;
    for (int i = 1; i < catalogue; i++) (ShipDesign[(size_t)i].isstationary ? stationary : ships).push_back(i);
    const auto one = [catalogue](CMixDraw& e, const std::vector<int>& of) {
        return of.empty() ? 1 + (int)e(catalogue - 1) : of[e(of.size())];
    };
    const auto inside = [=](CMixDraw& e) {
        const int32_t drawn[] = {0, 1, catalogue - 1, one(e, stationary), one(e, ships), 1 + (int32_t)e(catalogue - 1)};
        return drawn[e(6)];
    };
    const std::vector<CMixEdit> edits = {
        mixTimes([=](CMixDraw& e) {
            if (const int s = drawWhere(e, Ship.size(), liveShip)) Ship[s].design = inside(e);
        }),
        mixTimes([=](CMixDraw& e) {
            if (const int k = drawWhere(e, MilitaryStack.size(), chainStack)) MilitaryStack[k].design = inside(e);
        }),
        [=](CMixDraw& e) {
            COwner& w = Owner[e(2) ? PLAYEROWNERID : 1 + e(OWNER_MAX)];
            int32_t* fields[] = {&w.defencedesign, &w.shipdesign1, &w.shipdesign2,
                                 &w.shipdesign3,   &w.shipdesign4, &w.shipdesign5};
            const int f = (int)e(6);
            // A ship's design as the defence, a defence's as a ship, or any.
            *fields[f] = e(2) ? one(e, f == 0 ? ships : stationary) : inside(e);
        },
        [=](CMixDraw& e) {
            if (const int f = drawWhere(e, Fleet.size(), [](int) { return true; }))
                Fleet[f].selected_shipdesign = inside(e);
        },
        [=](CMixDraw& e) {
            const int r = drawWhere(e, FleetShipDesign.size(), [](int) { return true; });
            if (r) FleetShipDesign[r].design = inside(e);
        },
        [=](CMixDraw& e) {
            const int r = drawWhere(e, BattleResult.size(), [](int) { return true; });
            if (r) BattleResult[r].design = inside(e);
        },
        [=](CMixDraw& e) {
            for (int n = 1 + (int)e(8); n > 0; n--) ShipDesign.push_back(ShipDesign[1 + e(catalogue - 1)]);
            std::swap(ShipDesign[1 + e(catalogue - 1)], ShipDesign[1 + e(catalogue - 1)]);
        },
    };
    return mixEdits(file, seed, edits);
}

// Live defences of owner 0 (most of those on the player's planets, a few
// elsewhere), linked as owner 0's list or left in none, and a rebellion
// that starts at the next end of turn and takes the player's planets over.
int mixOwnerZero(Bytes& file, uint64_t seed) {
    const std::vector<CMixEdit> edits = {
        [](CMixDraw& d) {
            const auto players = [](int p) { return Planet[p].owner == PLAYEROWNERID; };
            for (int i = 1; i < (int)Military.size(); i++) {
                CMilitary& m = Military[i];
                if (m.status != 1 || m.type != MILTYPE_DEFENCE) continue;
                const bool player = m.planet > 0 && m.planet < PLANET_NUM && players(m.planet);
                if (player ? d(4) == 0 : d(8) != 0) continue;
                if (!player) m.planet = drawWhere(d, PLANET_NUM, players); // where the rebels come
                m.owner = 0;
                int steps = 0;
                for (int k = m.firststack; k > 0 && steps++ < (int)MilitaryStack.size(); k = MilitaryStack[k].nextstack)
                    MilitaryStack[k].owner = 0;
            }
            relinkOwnerLists(d(4) != 0);
        },
        [](CMixDraw&) {
            Game.setupmode = 0;
            Gamerules.enablerebellion = 1;
            Owner[REBELOWNERID].status = 1;
            Owner[REBELOWNERID].isactive = 1;
            Game.rebellioninprogress = 0;
            Game.rebellionreadiness = (float)fieldNamed(SAVEREC_GAME, "CGame.rebellionreadiness")->hi;
            // Every planet of the player's a candidate the rebels take first.
            for (int p = 1; p < PLANET_NUM; p++)
                if (Planet[p].owner == PLAYEROWNERID) {
                    PlanetOwner[p][PLAYEROWNERID].importance = 0;
                    Planet[p].loyalty = 0;
                }
            Gamerules.rebelliontimeline[0] = std::max(Gamerules.rebelliontimeline[0], 3);
        },
    };
    return mixEdits(file, seed, edits);
}

// An era that ends at the next end of turn, the prestige it adds to near a
// bound, and the multipliers the era's prestige and the computer races'
// technology take at their tops, at one or at zero.
int mixEra(Bytes& file, uint64_t seed) {
    const auto drawn = [](CMixDraw& d, const char* name, int record) {
        const CSaveField* f = fieldNamed(record, name);
        const float values[] = {(float)f->hi, (float)f->hi - 1, (float)f->hi / 2, 1, 0};
        return values[d(5)];
    };
    const std::vector<CMixEdit> edits = {
        [](CMixDraw& d) {
            if (ERA_MAX < 1) return;
            Game.currentera = std::min<int>(d(2) ? ERA_MAX - 1 : (int)d((uint64_t)ERA_MAX), 33);
            Game.era[Game.currentera].endturn = Game.turn - 1 - (int)d(3);
        },
        [](CMixDraw& d) {
            const float top = (float)fieldNamed(SAVEREC_GAME, "CGame.prestige")->hi;
            const float values[] = {top, top - 8, top - 1000, top / 2, -top, -top + 8};
            Game.prestige = values[d(6)];
        },
        [=](CMixDraw& d) {
            for (float* f : {&Gamerules.prestigepereramultiplier, &Gamerules.prestigeperplaneteramultiplier,
                             &Gamerules.prestigeperpopulationeramultiplier}) {
                const char* name = f == &Gamerules.prestigepereramultiplier ? "CGamerules.prestigepereramultiplier"
                                   : f == &Gamerules.prestigeperplaneteramultiplier
                                       ? "CGamerules.prestigeperplaneteramultiplier"
                                       : "CGamerules.prestigeperpopulationeramultiplier";
                *f = d(3) ? (float)fieldNamed(SAVEREC_RULES, name)->hi : drawn(d, name, SAVEREC_RULES);
            }
        },
        [=](CMixDraw& d) {
            Game.relativedifficulty = drawn(d, "CGame.relativedifficulty", SAVEREC_GAME);
            for (int o = 1; o < OWNER_NUM; o++)
                Owner[o].aieratechprogresslevel = drawn(d, "COwner.aieratechprogresslevel", SAVEREC_OWNER);
        },
    };
    return mixEdits(file, seed, edits);
}

// One of: a player's squadron whose chain holds mixLength() stacks in front
// of the stack its mixLength() ships (present or on their way) are of; a
// fleet of a quarter as many squadrons whose reserve holds twice as many
// idle ships; a computer's list of a quarter as many more defences (a
// military record is seven stacks' bytes, and every save is read again).
int mixLongWhich(uint64_t seed) { return (int)(mixHash(seed) % 3); }
int mixLong(Bytes& file, uint64_t seed) {
    const int n = mixLength();
    const auto design = [](int m) {
        const int s = Military[m].laststack, d = s > 0 ? MilitaryStack[s].design : 0;
        return d > 0 && d < (int)ShipDesign.size() ? d : SHIPDESIGN_BASICFRIGATE;
    };
    const int militaries = std::max(1, n / 4);
    const auto addShips = [](int ships, int design, int fleet, int squadron, int order) {
        internal_shipAddShip(ships, design, PLAYEROWNERID, fleet, squadron, order);
    };
    const CMixEdit chain = [=](CMixDraw& d) {
        const int m = drawWhere(d, Military.size(), [](int i) {
            const CMilitary& q = Military[i];
            return q.status == 1 && q.owner == PLAYEROWNERID && q.type == MILTYPE_SQUADRON && q.fleet > 0;
        });
        const int designs = (int)ShipDesign.size();
        if (!m || designs < 3) return;
        const int ships = design(m), first = (int)MilitaryStack.size();
        for (int i = 0; i < n; i++) {
            CMilitaryStack k;
            k.status = 1;
            k.owner = PLAYEROWNERID;
            k.fleet = Military[m].fleet;
            k.squadron = m;
            k.design = 1 + i % (designs - 1) == ships ? 1 + (i + 1) % (designs - 1) : 1 + i % (designs - 1);
            k.nextstack = i + 1 < n ? first + i + 1 : Military[m].firststack;
            MilitaryStack.push_back(k);
        }
        if (Military[m].firststack == 0) { // the ships' own stack ends the chain
            CMilitaryStack k = MilitaryStack.back();
            k.design = ships;
            k.nextstack = 0;
            MilitaryStack.back().nextstack = (int)MilitaryStack.size();
            MilitaryStack.push_back(k);
            Military[m].laststack = (int)MilitaryStack.size() - 1;
        }
        Military[m].firststack = first;
        addShips(n, ships, Military[m].fleet, m, d(2) ? SHIPORDER_MOVETOSQUADRON : SHIPORDER_ACTIVE);
    };
    const CMixEdit fleet = [=](CMixDraw& d) {
        const int f = drawWhere(d, Fleet.size(), [](int i) {
            const int r = Fleet[i].reservemilitaryid;
            return r > 0 && r < (int)Military.size() && Military[r].status == -1;
        });
        if (!f) return;
        const int reserve = Fleet[f].reservemilitaryid;
        for (int i = 0; i < militaries; i++) {
            CMilitary q;
            q.setName("Squadron");
            q.status = 1;
            q.type = MILTYPE_SQUADRON;
            q.owner = PLAYEROWNERID;
            q.fleet = f;
            q.hasphysicalships = 1;
            q.planet = q.planetsrc = Fleet[f].hq;
            Military.push_back(q);
            linkToOwner((int)Military.size() - 1);
        }
        Fleet[f].numsquadron += militaries;
        addShips(2 * n, design(reserve), f, reserve, SHIPORDER_ACTIVE);
    };
    const CMixEdit list = [=](CMixDraw& d) {
        const int o = drawWhere(d, OWNER_NUM, [](int i) { return i != PLAYEROWNERID && Owner[i].status != 0; });
        if (!o) return;
        const int p = drawWhere(d, PLANET_NUM, [o](int i) { return Planet[i].owner == o; });
        for (int i = 0; i < militaries; i++) {
            CMilitary q;
            q.status = 1;
            q.type = MILTYPE_DEFENCE;
            q.owner = o;
            q.hasphysicalships = 0;
            q.planet = p;
            Military.push_back(q);
            linkToOwner((int)Military.size() - 1);
        }
    };
    const CMixEdit kinds[] = {chain, fleet, list};
    return mixEdits(file, seed, {kinds[mixLongWhich(seed)]});
}

// Kind `k` drawn over `file`: a line naming it and the edits kept.
std::string mixKind(int k, Bytes& file, uint64_t seed) {
    int (*const kinds[MIXKIND_NUM])(Bytes&, uint64_t) = {mixOtherOwner, mixDesigns, mixOwnerZero, mixEra, mixLong};
    static const char* const LONG[] = {"a chain, ", "a fleet, ", "a list, "};
    const uint64_t s = mixHash(seed * 0x9e37 + (uint64_t)k);
    // The file as the edits' writer writes it without an edit: what the
    // kept edits changed is told apart from what a load and save alone do.
    const Bytes unedited = trialLoad(file) ? rawSaved() : Bytes();
    const int kept = kinds[k](file, s);
    const bool changed = kept > 0 && !firstDifference(unedited, file).empty();
    // The designs kind once kept nothing (every design it named was one the
    // loader refuses) and said only "0 edits".
    if (k == MIXKIND_DESIGNS) {
        EXPECT_TRUE(changed) << "the designs kind left mixed file " << seed << " as it was";
    }
    return std::string(MIXKIND_NAME[k]) + " (" + (k == MIXKIND_LONG ? LONG[mixLongWhich(s)] : "") +
           std::to_string(kept) + " edits, " + (changed ? "the file changed" : "the file as it was") + ")";
}

// `base` mixed by `seed`: each field of each block takes one way for all
// its records or a draw per record and entry among them. Where the loader
// refuses a field at the values drawn, it stays as it was. Then the queued
// audiences are added, and records that disagree of the `kinds` drawn for
// the seed (*drawn names them, with the edits each kept).
Bytes mixedFile(const Bytes& base, uint64_t seed, unsigned kinds, int* set, int* queued, std::string* drawn) {
    const std::vector<CUnit> units = mixUnits(base);
    const std::vector<size_t> counts = recordCounts(base);
    std::vector<CMixRange> ranges;
    for (const CUnit& u : units) ranges.push_back(mixRange(*u.f, counts));
    Bytes out = base;
    *set = setWhatLoads(out, base, units, [&](size_t u, size_t n, uint32_t k, int32_t* v) {
        const uint64_t h = mixHash(seed * 0x100000001b3ULL + u);
        // One way for the whole field, or (one time in three) one per entry;
        // a value just outside an id's table once in a while, alone.
        const uint64_t e = mixHash(h ^ (n * 4096 + k));
        const bool perEntry = h % (MIX_WAYS + 5) >= MIX_WAYS;
        int way = (int)((perEntry ? e : h) % MIX_WAYS);
        if (way == MIX_OUTSIDE && (perEntry || mixHash(h) % 4 != 0)) way = MIX_CODE;
        if (way == MIX_KEPT) return false;
        const size_t records = units[u].spans[0].second;
        const int32_t written = way == MIX_WRITTEN && records ? unitEntry(base, units[u], (size_t)(e % records), k) : 0;
        *v = mixValue(way, ranges[u], mixHash(e), written);
        return true;
    });
    *queued = 0;
    const int pick = (int)(mixHash(seed ^ 0xa0d1e4ceULL) % 4);
    if (pick != 0) {
        const std::vector<CAudience> audiences = mixAudiences(seed, counts);
        const Bytes with = withAudiences(out, audiences, pick == 3);
        *queued = with.size() != out.size() ? (int)audiences.size() : 0;
        out = with;
    }
    // Every kind in one seed of two next to each other, and in others now and then.
    drawn->clear();
    for (int k = 0; k < MIXKIND_NUM; k++)
        if ((kinds >> k & 1) && ((seed + (uint64_t)k) % 2 == 0 || mixHash(seed ^ (0x5eedULL << k)) % 3 == 0))
            *drawn += (drawn->empty() ? "" : ", ") + mixKind(k, out, seed);
    return out;
}

// A mixed file's child: a turn (or the load, or the save) may take 20 CPU
// seconds (a turn of the largest game takes under one in the sanitizer
// build) and 1 GiB more memory; its turns are the child's steps.
const CChildLimits MIX_LIMITS = {20, (size_t)1 << 30, 600, "mix"};
void (*const mixStep)(int turn) = childStep;

// Runs `body` in a child under the mixed files' limits: "" when it ended
// with 0, else the fault's site, with *what (what happened) and *step (the
// turn it happened in).
std::string mixRun(const std::function<int()>& body, std::string* what, int* step) {
    const CChildResult r = childRun(body, MIX_LIMITS);
    *what = r.what;
    *step = r.step;
    return r.site;
}

// The field named in the loader's latest refusal ("Game.primaryfriend out of
// range"), or its whole line.
std::string refusedField() {
    // Only the log's end: a damaged game may have logged much before.
    std::string line;
    if (FILE* f = fopen("logs.txt", "rb")) {
        char tail[8192];
        fseek(f, 0, SEEK_END);
        fseek(f, std::max(0L, ftell(f) - (long)sizeof tail), SEEK_SET);
        line.assign(tail, fread(tail, 1, sizeof tail, f));
        fclose(f);
    }
    line = line.substr(std::min(line.size(), line.rfind("[gameLoad]")));
    const size_t end = line.rfind(" out of range");
    if (end == std::string::npos) return line.empty() ? "unlogged" : line.substr(0, line.find('\n'));
    const size_t from = line.find_last_of(" -", end - 1);
    return line.substr(from + 1, end - from - 1);
}

// The running game saved, loaded and saved again: "" when it loads and gives
// the same bytes, else a fault line naming the field refused or the first
// one that differs. The game goes on from the reload, as after a player's
// save and load.
std::string roundTrip(int turn) {
    char at[48];
    snprintf(at, sizeof at, " at turn %d\n", turn);
    const Bytes first = savedAs("data/save/mixed.sav");
    if (first.empty()) return std::string("[mix] fault: save failed") + at;
    if (gameLoad("data/save/mixed.sav") != SAVEGAME_OK)
        return "[mix] fault: " + refusedField() + " refused in the game's own save" + at;
    const std::string differs = firstDifference(first, savedAs("data/save/again.sav"));
    if (differs.empty()) return "";
    return "[mix] fault: " + differs.substr(0, differs.find(" of record")) + " differs after a reload (" + differs +
           ")" + at;
}

// Loads `file` and plays `turns` turns in a child; every save the game
// writes of it (after the load and after each turn) loads again and saves to
// the same bytes.
std::string mixPlay(const Bytes& file, int turns, std::string* what, int* turn) {
    return mixRun(
        [&] {
            mixStep(0);
            if (gameLoadFromMemory(file.data(), file.size(), "mixed") != SAVEGAME_OK) {
                fprintf(stderr, "[mix] fault: the file was refused at turn 0\n");
                return 3;
            }
            for (int t = 0; t <= turns; t++) {
                if (t > 0) {
                    mixStep(t);
                    endOneTurn();
                }
                if (const std::string fault = roundTrip(t); !fault.empty()) {
                    fputs(fault.c_str(), stderr);
                    return 3;
                }
            }
            return 0;
        },
        what, turn);
}

struct CMixFault {
    std::string what, where;
    int files = 0;
};

// Files of VELKARAN_SAVERANGE_MIX_FILES (default 3) mixed from the played
// game (at its last turn and halfway) and a new game's third turn, seeds
// from VELKARAN_SAVERANGE_MIX_SEED (default 1) on, each played
// VELKARAN_SAVERANGE_MIX_TURNS turns (default 2). A seed names its file
// (with the played game's length): a fault reported for it comes back with
// VELKARAN_SAVERANGE_MIX_FILES=1 and that seed. Faults are listed once per
// site, with the first file and turn that met them.
TEST_F(SaveRangeRun, FilesMixingTheBoundsPlayOn) {
    const int FILES = envTurns("VELKARAN_SAVERANGE_MIX_FILES", 3);
    const int TURNS = envTurns("VELKARAN_SAVERANGE_MIX_TURNS", 2);
    const uint64_t SEED = (uint64_t)envTurns("VELKARAN_SAVERANGE_MIX_SEED", 1);
    const unsigned KINDS = mixKinds();
    const CPlayedGame& played = hardPlayedGame(dir.path());
    ASSERT_FALSE(played.last.empty());
    const Bytes young = fuzzgameload::makeBase(dir.path());
    ASSERT_FALSE(young.empty());
    const struct {
        const Bytes* file;
        const char* name;
    } bases[] = {{&played.last, "the played game"}, {&played.half, "the played game halfway"}, {&young, "a new game"}};
    std::map<std::string, CMixFault> faults;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < FILES; i++) {
        const uint64_t seed = SEED + (uint64_t)i;
        const auto& base = bases[seed % 3]; // one seed names one file
        int set = 0, queued = 0;
        std::string drawn;
        const Bytes file = mixedFile(*base.file, seed, KINDS, &set, &queued, &drawn);
        std::string what;
        int turn = 0;
        const std::string site = mixPlay(file, TURNS, &what, &turn);
        printf("[saverange] mixed file %llu from %s: %d fields set, %d audiences queued, %s, %s\n",
               (unsigned long long)seed, base.name, set, queued, drawn.empty() ? "no kinds" : drawn.c_str(),
               site.empty() ? "played clean" : (site + " at turn " + std::to_string(turn)).c_str());
        if (site.empty()) continue;
        CMixFault& f = faults[site];
        if (f.files++ == 0) {
            f.what = what;
            f.where = "seed " + std::to_string(seed) + " from " + base.name + ", turn " + std::to_string(turn);
        }
    }
    std::string list;
    for (const auto& [site, f] : faults)
        list += site + ": " + f.what + " (first: " + f.where + "; " + std::to_string(f.files) + " files)\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string kinds;
    for (int k = 0; k < MIXKIND_NUM; k++)
        if (KINDS >> k & 1) kinds += std::string(kinds.empty() ? "" : ",") + MIXKIND_NAME[k];
    printf("[saverange] mixed files: %d from seed %llu, %d turns each, kinds %s (long ones %d), %zu fault sites, "
           "%.1f s\n%s",
           FILES, (unsigned long long)SEED, TURNS, kinds.empty() ? "none" : kinds.c_str(), mixLength(), faults.size(),
           seconds, list.c_str());
    EXPECT_EQ(list, "");
}

} // namespace
