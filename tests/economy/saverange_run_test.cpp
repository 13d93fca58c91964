// Whole games checked against the loader's own ranges after every turn:
// a seeded game on the hardest difficulty, every accepted file of the
// loader's fuzz corpus played on, and a game whose loaded figures all sit
// at the top of their ranges. Every saved number of the running game must
// pass the same check that refuses a damaged file after every turn: the turn
// code keeps them there by itself (nothing walks the records in the player's
// turn; only the save keeps a stray figure at its bound), and the game's save
// must load. The sanitizer build turns any overflow on
// the way into a failure. VELKARAN_SAVERANGE_TURNS sets the seeded game's
// length (default 40; make soak plays 400), VELKARAN_SAVERANGE_CORPUS_TURNS
// the turns of each corpus game (default 2).
#include "economy/endturn.h"
#include "fuzz/fuzz_gameload_input.h"
#include "model/globals.h"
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

// Sets field `f` of `count` records of type `record` from `at` to its top.
void setToTop(Bytes& b, size_t at, size_t count, int record, const CSaveField& f) {
    const size_t size = saveRecordFields(record).size;
    for (size_t i = 0; i < count; i++)
        for (uint32_t k = 0; k < f.count; k++) {
            unsigned char* p = b.data() + at + i * size + f.offset + k * 4;
            if (f.kind == SAVEFIELD_INT) {
                const int32_t v = f.hi;
                memcpy(p, &v, 4);
            } else {
                const float v = (float)f.hi;
                memcpy(p, &v, 4);
            }
        }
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

} // namespace
