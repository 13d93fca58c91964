// Whole games checked against the loader's own ranges after every turn:
// a seeded game on the hardest difficulty, every accepted file of the
// loader's fuzz corpus played on, a game whose loaded figures all sit at
// the top of their ranges, and a game played a few hundred turns whose
// amounts (the Game record, every owner, the player's planets) sit at the
// top or the bottom of theirs, which must also reload to the same figures. Every saved number of the running game must
// pass the same check that refuses a damaged file after every turn: the turn
// code keeps them there by itself (nothing walks the records in the player's
// turn; only the save keeps a stray figure at its bound), and the game's save
// must load. The sanitizer build turns any overflow on
// the way into a failure. VELKARAN_SAVERANGE_TURNS sets the seeded game's
// length (default 40; make soak plays 400), VELKARAN_SAVERANGE_CORPUS_TURNS
// the turns of each corpus game (default 2).
#include "battle/battle_records.h"
#include "economy/endturn.h"
#include "fuzz/fuzz_gameload_input.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/limits.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "model/savegame.h"
#include "newgame/newgame.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

// Sets field `f` of record `rec` to `v`.
void setField(unsigned char* rec, const CSaveField& f, int32_t v) {
    for (uint32_t k = 0; k < f.count; k++) {
        unsigned char* p = rec + f.offset + k * 4;
        if (f.kind == SAVEFIELD_INT) {
            memcpy(p, &v, 4);
        } else {
            const float x = (float)v;
            memcpy(p, &x, 4);
        }
    }
}

// Sets field `f` of `count` records of type `record` from `at` to its top.
void setToTop(Bytes& b, size_t at, size_t count, int record, const CSaveField& f) {
    const size_t size = saveRecordFields(record).size;
    for (size_t i = 0; i < count; i++) setField(b.data() + at + i * size, f, f.hi);
}

// A real game's save with every number the loader accepts at the top of
// its range: a field stays as it was only where the loader checks it as an
// id of its table (an owner, a planet, a list entry).
Bytes everyFigureAtTheTop(const Bytes& base, int* raised) {
    const savefixture::Layout L = savefixture::walk(base);
    int32_t owners, planets;
    memcpy(&owners, base.data() + L.ownermax, 4);
    memcpy(&planets, base.data() + L.planetmax, 4);
    struct Block {
        int record;
        size_t at, count;
    };
    std::vector<Block> blocks = {{SAVEREC_GAME, L.game, 1},
                                 {SAVEREC_RULES, L.rules, 1},
                                 {SAVEREC_OWNER, L.owners, (size_t)owners + 1},
                                 {SAVEREC_DIPLOMACY, L.diplomacy, 31 * 31},
                                 {SAVEREC_PLANET, L.planets, (size_t)planets + 1},
                                 {SAVEREC_PLANETOWNER, L.planetowners, ((size_t)planets + 1) * ((size_t)owners + 1)}};
    for (int i = 0; i < 14; i++) {
        int32_t n;
        memcpy(&n, base.data() + L.list[i], 4);
        blocks.push_back({savefixture::LIST_RECORD[i], L.list[i] + 4, (size_t)n});
    }
    SAVEGAME_CLEARHOOK = nullptr; // the trial loads only check
    SAVEGAME_UPDATEHOOK = nullptr;
    auto accepted = [](const Bytes& b) { return gameLoadFromMemory(b.data(), b.size(), "top") == SAVEGAME_OK; };
    Bytes top = base;
    *raised = 0;
    for (const Block& k : blocks) {
        const CSaveRecordFields& r = saveRecordFields(k.record);
        // The whole record kind at once; field by field where that is refused.
        Bytes all = top;
        int n = 0;
        for (size_t i = 0; i < r.num; i++)
            if (r.field[i].checked) setToTop(all, k.at, k.count, k.record, r.field[i]), n++;
        if (accepted(all)) {
            top.swap(all);
            *raised += n;
            continue;
        }
        for (size_t i = 0; i < r.num; i++) {
            if (!r.field[i].checked) continue;
            Bytes one = top;
            setToTop(one, k.at, k.count, k.record, r.field[i]);
            if (accepted(one)) {
                top.swap(one);
                (*raised)++;
            }
        }
    }
    SAVEGAME_CLEARHOOK = newgameClearOnGameLoad;
    SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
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

// A played game: the given setup, played TURNS turns, as a file.
Bytes playedGame(const wholegame::CSetup& setup, int turns, const std::string& dir) {
    Bytes out;
    if (wholegame::newSeededGame(setup) != 0) return out;
    for (int t = 0; t < turns; t++) playOneTurn();
    printf("[saverange] played game: %s, %zu militaries, %zu battles\n", wholegame::planetsPerOwnerLine().c_str(),
           Military.size(), Battle.size());
    const std::string path = dir + "/played.sav";
    if (gameSave(path.c_str()) != SAVEGAME_OK) return out;
    const std::string s = TempWorkDir::readFile(path);
    out.assign(s.begin(), s.end());
    return out;
}

// `base` with every amount (int and float fields) of the Game record, every
// owner and the player's planets (their planet records and planet-owner
// rows) at the top (`top`) or the bottom of its saved range. A field stays
// as it was where the loader refuses the file for it (an id of a table);
// the refused fields are found by halving the set.
Bytes everyAmountAtABound(const Bytes& base, bool top, int* raised, const char* keep = nullptr) {
    const savefixture::Layout L = savefixture::walk(base);
    int32_t owners, planets;
    memcpy(&owners, base.data() + L.ownermax, 4);
    memcpy(&planets, base.data() + L.planetmax, 4);
    const size_t planetSize = saveRecordFields(SAVEREC_PLANET).size;
    const size_t poSize = saveRecordFields(SAVEREC_PLANETOWNER).size;
    // (record kind, offset of a record) of every record touched.
    std::vector<std::pair<int, size_t>> recs = {{SAVEREC_GAME, L.game}};
    for (int o = 0; o <= owners; o++)
        recs.push_back({SAVEREC_OWNER, L.owners + (size_t)o * saveRecordFields(SAVEREC_OWNER).size});
    const size_t ownerOffset = offsetof(CPlanet, owner);
    for (int p = 1; p <= planets; p++) {
        int32_t owner;
        memcpy(&owner, base.data() + L.planets + (size_t)p * planetSize + ownerOffset, 4);
        if (owner != PLAYEROWNERID) continue;
        recs.push_back({SAVEREC_PLANET, L.planets + (size_t)p * planetSize});
        for (int o = 0; o <= owners; o++)
            recs.push_back({SAVEREC_PLANETOWNER, L.planetowners + ((size_t)p * (owners + 1) + o) * poSize});
    }
    // Every (record kind, field) pair: a field is set in every record of its kind.
    std::vector<std::pair<int, const CSaveField*>> fields;
    for (int kind : {SAVEREC_GAME, SAVEREC_OWNER, SAVEREC_PLANET, SAVEREC_PLANETOWNER}) {
        const CSaveRecordFields& r = saveRecordFields(kind);
        for (size_t i = 0; i < r.num; i++)
            if (r.field[i].checked && (r.field[i].kind == SAVEFIELD_INT || r.field[i].kind == SAVEFIELD_FLOAT) &&
                !(keep && strcmp(r.field[i].name, keep) == 0))
                fields.push_back({kind, &r.field[i]});
    }
    auto apply = [&](Bytes& b, size_t from, size_t to) {
        for (size_t i = from; i < to; i++)
            for (const auto& rec : recs)
                if (rec.first == fields[i].first)
                    setField(b.data() + rec.second, *fields[i].second,
                             top ? fields[i].second->hi : fields[i].second->lo);
    };
    SAVEGAME_CLEARHOOK = nullptr; // the trial loads only check
    SAVEGAME_UPDATEHOOK = nullptr;
    auto accepted = [](const Bytes& b) { return gameLoadFromMemory(b.data(), b.size(), "bound") == SAVEGAME_OK; };
    Bytes out = base;
    *raised = 0;
    // Halves a refused range of fields until each refused field stands alone.
    std::vector<std::pair<size_t, size_t>> todo = {{0, fields.size()}};
    while (!todo.empty()) {
        const auto [from, to] = todo.back();
        todo.pop_back();
        Bytes trial = out;
        apply(trial, from, to);
        if (accepted(trial)) {
            out.swap(trial);
            *raised += (int)(to - from);
        } else if (to - from > 1) {
            todo.push_back({from, (from + to) / 2});
            todo.push_back({(from + to) / 2, to});
        }
    }
    SAVEGAME_CLEARHOOK = newgameClearOnGameLoad;
    SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
    return out;
}

// The played game the extreme files start from: seed 31 on the hardest
// difficulty with every slider at its top, VELKARAN_PLAYED_TURNS turns
// (default 300) with planets taken and fleets at war. Made once a process.
const Bytes& hardPlayedGame(const std::string& dir) {
    static Bytes played;
    if (played.empty()) {
        wholegame::CSetup setup;
        setup.seed = 31;
        setup.difficulty = 9;
        setup.sliders = 2;
        played = playedGame(setup, envTurns("VELKARAN_PLAYED_TURNS", 300), dir);
    }
    return played;
}

// The running game saved to `name`, as bytes.
Bytes saved(const char* name) {
    if (gameSave(name) != SAVEGAME_OK) return {};
    const std::string s = TempWorkDir::readFile(name);
    return Bytes(s.begin(), s.end());
}

// Where two saves differ, by record field; empty when they are the same
// but for the header (its date) and the music last played, which a load
// takes from the running program.
std::string firstDifference(Bytes a, Bytes b) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    const savefixture::Layout L = savefixture::walk(a);
    for (Bytes* f : {&a, &b}) {
        std::fill(f->begin(), f->begin() + (long)L.game, 0);
        std::fill_n(f->begin() + (long)(L.game + offsetof(CGame, lastmusictype)), sizeof(CGame::lastmusictype), 0);
    }
    size_t at = 0;
    while (at < a.size() && a[at] == b[at]) at++;
    if (at == a.size()) return "";
    // Named where the record is one of the fixed blocks.
    const struct {
        int record;
        size_t from;
    } blocks[] = {{SAVEREC_GAME, L.game},
                  {SAVEREC_OWNER, L.owners},
                  {SAVEREC_DIPLOMACY, L.diplomacy},
                  {SAVEREC_PLANET, L.planets},
                  {SAVEREC_PLANETOWNER, L.planetowners}};
    for (int k = 4; k >= 0; k--) {
        if (at < blocks[k].from) continue;
        const CSaveRecordFields& r = saveRecordFields(blocks[k].record);
        const size_t index = (at - blocks[k].from) / r.size, in = (at - blocks[k].from) % r.size;
        for (size_t i = 0; i < r.num; i++)
            if (in >= r.field[i].offset &&
                in < r.field[i].offset + r.field[i].count * (r.field[i].kind <= SAVEFIELD_FLOAT ? 4 : 1))
                return std::string(r.field[i].name) + " of record " + std::to_string(index);
        break;
    }
    return "byte " + std::to_string(at);
}

TEST_F(SaveRangeRun, PlayedGameWithEveryAmountAtABoundPlaysOn) {
    const Bytes& base = hardPlayedGame(dir.path());
    ASSERT_FALSE(base.empty());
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
    const Bytes& base = hardPlayedGame(dir.path());
    ASSERT_FALSE(base.empty());
    for (bool top : {true, false}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        int raised = 0;
        const Bytes file = everyAmountAtABound(base, top, &raised);
        ASSERT_EQ(gameLoadFromMemory(file.data(), file.size(), "bound"), SAVEGAME_OK);
        const Bytes first = saved("data/save/first.sav");
        ASSERT_EQ(gameLoad("data/save/first.sav"), SAVEGAME_OK);
        EXPECT_EQ(firstDifference(first, saved("data/save/second.sav")), "");
    }
    // A tax the save keeps at its bound: the happiness derived from it
    // follows in the running game, as in the reload.
    ASSERT_EQ(gameLoadFromMemory(base.data(), base.size(), "played"), SAVEGAME_OK);
    Game.poptax = 2 * SAVE_PERCENT_MAX;
    const Bytes kept = saved("data/save/kept.sav");
    EXPECT_EQ(Game.poptax, SAVE_PERCENT_MAX);
    EXPECT_EQ(Game.happinessfromtax, (10 - SAVE_PERCENT_MAX) * 10);
    EXPECT_EQ(firstDifference(kept, saved("data/save/again.sav")), "") << "the running game against its file";
    ASSERT_EQ(gameLoad("data/save/kept.sav"), SAVEGAME_OK);
    EXPECT_EQ(firstDifference(kept, saved("data/save/reloaded.sav")), "") << "the reload against the file";
}

} // namespace
