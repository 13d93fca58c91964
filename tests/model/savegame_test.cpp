// Saved games: byte layout, round trip, header reads, the refusal of
// damaged files with the running game untouched, migrations, and saves
// that fail without destroying the previous file.
#include "court/audience_records.h"
#include "empire/research_records.h"
#include "engine/filerw.h"
#include "engine/notice.h"
#include "military/military_records.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "model/savegame.h"
#include "model/savename.h"
#include "newgame/newgame.h"
#include "tests/engine/render_fixtures.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/childrun.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes readBytes(const std::string& f) {
    std::string s = TempWorkDir::readFile(f);
    return Bytes(s.begin(), s.end());
}
void writeBytes(const std::string& f, const Bytes& b) { TempWorkDir::writeFile(f, std::string(b.begin(), b.end())); }

int32_t getInt(const Bytes& b, size_t at) {
    int32_t v;
    memcpy(&v, b.data() + at, 4);
    return v;
}
void setInt(Bytes& b, size_t at, int32_t v) { memcpy(b.data() + at, &v, 4); }

// The bytes a save writes differently each time: its date, and the log
// status of a run (at the start of a file, and of the model's bytes).
void maskDate(Bytes& b) { memset(b.data() + offsetof(CSaveFileHeader, year), 0, 6 * 4); }
void maskVolatile(Bytes& b) {
    b[offsetof(CSaveFileHeader, logstatus)] = 0;
    maskDate(b);
}

using savefixture::Layout;
using savefixture::walk;

class SaveGame : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        // Raw records only: the rebuild after a load has tests of its own.
        SAVEGAME_CLEARHOOK = nullptr;
        SAVEGAME_UPDATEHOOK = nullptr;
        SAVEGAME_DERIVEHOOK = nullptr;
    }
    void TearDown() override {
        SAVEGAME_CLEARHOOK = newgameClearOnGameLoad;
        SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
        SAVEGAME_DERIVEHOOK = newgameDeriveFigures;
        SAVEGAME_FILESIZE_LIMIT = SAVEGAME_MAX_FILESIZE;
        savefixture::reset();
    }
    // A valid file of the fixture game (planets 0..planetMax).
    Bytes fixtureFile(int planetMax = 40) {
        savefixture::fill(planetMax);
        EXPECT_EQ(gameSave("data/save/fixture.sav"), 0);
        return readBytes("data/save/fixture.sav");
    }
};

TEST_F(SaveGame, LayoutAndSizeFollowTheFormat) {
    // The header's version is the program's own.
    initGameVersion();
    EXPECT_EQ(SAVEGAME_PROGRAM_MAJOR, Game.version_major);
    EXPECT_EQ(SAVEGAME_PROGRAM_MINOR, Game.version_minor);
    EXPECT_EQ(SAVEGAME_PROGRAM_PATCH, Game.version_patch);
    savefixture::fill(299);
    for (auto* clearList :
         {+[] { Fleet.clear(); }, +[] { Military.clear(); }, +[] { MilitaryStack.clear(); }, +[] { Ship.clear(); },
          +[] { ShipDesign.clear(); }, +[] { FleetShipDesign.clear(); }, +[] { Battle.clear(); },
          +[] { BattleSide.clear(); }, +[] { BattleResult.clear(); }, +[] { ResearchField.clear(); },
          +[] { Research.clear(); }, +[] { Personnel.clear(); }, +[] { Audience.clear(); }, +[] { Storyline.clear(); }})
        clearList();
    for (int d = 0; d < 7; d++)
        for (int k = 0; k < 4; k++) Game.courtmatrix[d][k] = Game.courtmatrixold[d][k] = 0;
    reportsClearAll();
    Game.version_major = 0; // a game created by another version
    Game.prestige = -7.9f;
    Game.turn = 77;
    ASSERT_EQ(gameSave("data/save/empty.sav"), 0);
    Bytes b = readBytes("data/save/empty.sav");
    // 299 planets and empty lists: the 3.24 MB of the format.
    EXPECT_EQ(b.size(), 3397780u);
    EXPECT_EQ(memcmp(b.data(), "VKRSAV\0\0", 8), 0);
    EXPECT_EQ(getInt(b, 8), SAVEGAME_PROGRAM_MAJOR);
    EXPECT_EQ(getInt(b, 12), SAVEGAME_PROGRAM_MINOR);
    EXPECT_EQ(getInt(b, 20), 103);
    EXPECT_EQ(getInt(b, 204), 77);
    EXPECT_EQ(getInt(b, 212), -7);
    Layout L = walk(b);
    EXPECT_EQ(getInt(b, L.eramax), 24);
    EXPECT_EQ(getInt(b, L.ownermax), 30);
    EXPECT_EQ(getInt(b, L.planetmax), 299);
    EXPECT_EQ(memcmp(b.data() + L.planets + 3 * 672 + 88, "Planet 3", 9), 0);
    EXPECT_EQ(L.reports + 4, b.size());
    // Prestige outside the int range (any float a loaded file held) is clamped.
    struct {
        float prestige;
        int32_t shown;
    } prestiges[] = {{9.03e11f, INT32_MAX}, {-9.03e11f, INT32_MIN}, {NAN, 0}, {-0.9f, 0}, {2147483520.0f, 2147483520}};
    for (auto c : prestiges) {
        Game.prestige = c.prestige;
        SaveFileHeader.clear();
        EXPECT_EQ(SaveFileHeader.prestige, c.shown) << c.prestige;
    }
    // Padding is written as zeros whatever memory held.
    EXPECT_EQ(b[L.game + offsetof(CGame, audiencethisturn) + 1], 0);
    EXPECT_EQ(b[L.planets + 155], 0);
}

TEST_F(SaveGame, RoundTripIsByteIdentical) {
    fixtureFile(60);
    ASSERT_EQ(gameLoad("data/save/fixture.sav"), 0); // padding now zero in memory
    // The header bytes of the model hold the date of the file loaded last.
    auto modelWithoutDate = [] {
        Bytes m = savefixture::modelBytes();
        maskVolatile(m);
        return m;
    };
    Bytes before = modelWithoutDate();
    ASSERT_EQ(gameSave("data/save/a.sav"), 0);
    ASSERT_EQ(gameLoad("data/save/a.sav"), 0);
    EXPECT_TRUE(before == modelWithoutDate());
    ASSERT_EQ(gameSave("data/save/b.sav"), 0);
    Bytes a = readBytes("data/save/a.sav"), b = readBytes("data/save/b.sav");
    maskVolatile(a);
    maskVolatile(b);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(ReportPage.numReport, 4);
    EXPECT_EQ(ReportPage.rep[3].target2, 5);
    EXPECT_EQ(ReportPage.rep[4].title, "New era");
    EXPECT_FALSE(fExists("data/save/a.sav.tmp"));
}

// A figure the loader would refuse is written at the bound of its range and
// logged, and the running game takes the same value: the file loads, and the
// game and a reload of it go on from the same figures.
TEST_F(SaveGame, FigureOutOfRangeIsSavedAtItsBoundAndTheGameKeepsIt) {
    auto range = [](int record, const char* name) {
        const CSaveRecordFields& r = saveRecordFields(record);
        for (size_t i = 0; i < r.num; i++)
            if (strcmp(r.field[i].name, name) == 0) return r.field[i];
        ADD_FAILURE() << name;
        return r.field[0];
    };
    auto zeroNearest = [](const CSaveField& f) { return f.lo > 0 ? (float)f.lo : (f.hi < 0 ? (float)f.hi : 0.0f); };
    struct Case {
        const char* what;
        int32_t* i; // the figure, an int...
        float* f;   // ...or a float
        float value;
        float bound;
    };
    const Case CASES[] = {
        {"the treasury above the amounts", &Game.money, nullptr, 2e9f, (float)range(SAVEREC_GAME, "CGame.money").hi},
        {"a population below its range", &PlanetOwner[7][2].pop, nullptr, -2e9f,
         (float)range(SAVEREC_PLANETOWNER, "CPlanetOwner.pop").lo},
        {"prestige not a number", nullptr, &Game.prestige, NAN, zeroNearest(range(SAVEREC_GAME, "CGame.prestige"))},
        // The header shows it too: as the record holds it.
        {"prestige above its range", nullptr, &Game.prestige, 2e8f, (float)range(SAVEREC_GAME, "CGame.prestige").hi},
        {"a stack's ships, in a list", nullptr, nullptr, 2e9f, (float)range(SAVEREC_STACK, "CMilitaryStack.num").hi},
    };
    auto figure = [](const Case& c) -> float {
        if (c.i) return (float)*c.i;
        if (c.f) return *c.f;
        return (float)MilitaryStack[3].num;
    };
    auto set = [](const Case& c, float v) {
        if (c.i)
            *c.i = (int32_t)v;
        else if (c.f)
            *c.f = v;
        else
            MilitaryStack[3].num = (int32_t)v;
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        savefixture::fill(40);
        ASSERT_GT(MilitaryStack.size(), 3u);
        set(c, c.value);
        const int warned = fixture::countInFile("logs.txt", "[warning] [saverange] ");
        const int kept =
            fixture::countInFile("logs.txt", "] 1 figure(s) outside the saved ranges kept at their bounds");
        ASSERT_EQ(gameSave("data/save/kept.sav"), SAVEGAME_OK);
        EXPECT_EQ(fixture::countInFile("logs.txt", "[warning] [saverange] "), warned + 1);
        EXPECT_EQ(fixture::countInFile("logs.txt", "] 1 figure(s) outside the saved ranges kept at their bounds"),
                  kept + 1);
        // The running game holds the bound, so its next save is the same file,
        // header included.
        EXPECT_EQ(figure(c), c.bound);
        ASSERT_EQ(gameSave("data/save/again.sav"), SAVEGAME_OK);
        EXPECT_EQ(fixture::countInFile("logs.txt", "[warning] [saverange] "), warned + 1);
        Bytes first = readBytes("data/save/kept.sav"), again = readBytes("data/save/again.sav");
        maskDate(first);
        maskDate(again);
        EXPECT_TRUE(first == again);
        // The file loads, to the same value.
        set(c, 1);
        ASSERT_EQ(gameLoad("data/save/kept.sav"), SAVEGAME_OK);
        EXPECT_EQ(figure(c), c.bound);
    }
}

TEST_F(SaveGame, HeaderReadsNeverReusePreviousHeaders) {
    Bytes good = fixtureFile();
    struct Case {
        const char* name;
        int version;     // patched save version, 0 = keep
        const char* sig; // patched signature, null = keep
        size_t truncate; // keep only this many bytes, 0 = whole
        int expect;
    } cases[] = {
        {"ok103", 0, nullptr, 0, 1},        {"ok100", 100, nullptr, 0, 1}, {"v99", 99, nullptr, 0, -2},
        {"v104", 104, nullptr, 0, -3},      {"sig", 0, "VKRSAW", 0, -1},   {"short", 0, nullptr, 215, -9},
        {"headeronly", 0, nullptr, 216, 1},
    };
    for (const Case& c : cases) {
        Bytes b = good;
        if (c.version) setInt(b, 20, c.version);
        if (c.sig) memcpy(b.data(), c.sig, 6);
        if (c.truncate) b.resize(c.truncate);
        writeBytes("data/save/h.sav", b);
        ASSERT_EQ(gameLoadHeader("data/save/fixture.sav"), 1); // a valid header is now held
        EXPECT_EQ(gameLoadHeader("data/save/h.sav"), c.expect) << c.name;
    }
    writeBytes("data/save/empty.sav", Bytes());
    for (const char* f : {"data/save/empty.sav", "data/save/missing.sav", "data/save"}) {
        ASSERT_EQ(gameLoadHeader("data/save/fixture.sav"), 1);
        EXPECT_EQ(gameLoadHeader(f), -9) << f;
        EXPECT_EQ(SaveFileHeader.saveversion, 0) << f;
        EXPECT_EQ(SaveFileHeader.validate(), 1) << f; // filled for writing, as the browser expects
    }
}

// The key table: each damaged file is refused and the running game keeps
// every byte. The running game is a different game than the file's. Damage
// confined to the report section costs only the reports (the file's game is
// loaded without them), once the section's count and first report show
// that it starts where the lists say: damage there is refused.
TEST_F(SaveGame, DamagedFilesAreRefusedWithTheGameUntouched) {
    Bytes good = fixtureFile(40);
    Layout L = walk(good);
    // The records the link rows damage, taken from the file's links while the
    // model still holds them: a military whose chain holds two stacks, and an
    // owner whose list holds two militaries, each beside another of its kind.
    const int chained = 1, otherChained = 2;
    const int firstStack = Military[chained].firststack, secondStack = MilitaryStack[firstStack].nextstack;
    const int otherStack = Military[otherChained].firststack;
    const int listed = 1, otherListed = 2;
    const int firstListed = Owner[listed].firstownermilitary, lastListed = Owner[listed].lastownermilitary;
    const int otherFirstListed = Owner[otherListed].firstownermilitary;
    ASSERT_NE(secondStack, 0);
    ASSERT_EQ(Military[firstListed].nextownermilitary, lastListed);
    ASSERT_NE(otherFirstListed, firstListed);
    int ownerless = 0; // a live military of owner 0
    for (int i = 1; i < (int)Military.size() && !ownerless; i++)
        if (Military[i].owner == 0 && Military[i].status != 0) ownerless = i;
    ASSERT_NE(ownerless, 0);
    savefixture::fill(25, 999); // the running game
    Bytes running = savefixture::modelBytes();
    writeBytes("data/save/good.sav", good);
    ASSERT_EQ(gameLoad("data/save/good.sav"), 0);
    ASSERT_GT(ReportPage.numReport, 0);
    reportsClearAll();
    const Bytes goodWithoutReports = savefixture::modelBytes();
    savefixture::fill(25, 999);
    ASSERT_TRUE(running == savefixture::modelBytes());

    struct Case {
        std::string name;
        Bytes file;
        int expect;
    };
    std::vector<Case> cases;
    auto patched = [&](const std::string& name, size_t at, int32_t v, int expect = SAVEGAME_MALFORMED) {
        Bytes b = good;
        setInt(b, at, v);
        cases.push_back({name, b, expect});
    };
    cases.push_back({"0 bytes", Bytes(), SAVEGAME_MALFORMED});
    // Where the second report starts: the section is known to start right from there on.
    const size_t rec1 = L.reports + 4, len1 = (size_t)getInt(good, rec1 + 24);
    const size_t len2 = (size_t)getInt(good, rec1 + 28 + len1 + 1);
    const size_t rec2 = rec1 + 24 + 4 + len1 + 1 + 4 + len2 + 1;
    std::vector<size_t> cuts = {1,
                                215,
                                216,
                                L.rules,
                                L.eramax,
                                L.ownermax,
                                L.owners,
                                L.owners + 2000,
                                L.diplomacy,
                                L.planetmax,
                                L.planets,
                                L.planets + 100,
                                L.planetowners,
                                L.reports,
                                L.reports + 2,
                                rec2 - 1,
                                rec2,
                                good.size() - 1};
    for (size_t l : L.list) {
        cuts.push_back(l);
        cuts.push_back(l + 4 + 7);
    }
    for (size_t cut : cuts)
        cases.push_back({"cut at " + std::to_string(cut), Bytes(good.begin(), good.begin() + cut),
                         cut >= rec2 ? SAVEGAME_REPORTFAILED : SAVEGAME_MALFORMED});
    {
        Bytes b = good;
        b.push_back(0);
        cases.push_back({"trailing byte", b, SAVEGAME_REPORTFAILED});
        b = good;
        memcpy(b.data(), "VKRSAW", 6);
        cases.push_back({"bad signature", b, SAVEGAME_BADSIGNATURE});
    }
    patched("version 99", 20, 99, SAVEGAME_TOOOLD);
    patched("version 104", 20, 104, SAVEGAME_TOONEW);
    patched("ERA_MAX -1", L.eramax, -1);
    for (int v : {31, 29, -1}) patched("OWNER_MAX " + std::to_string(v), L.ownermax, v);
    for (int v : {701, -1, 41}) patched("PLANET_MAX " + std::to_string(v), L.planetmax, v);
    for (int i = 0; i < 14; i++) {
        patched("list " + std::to_string(i) + " count -1", L.list[i], -1);
        patched("list " + std::to_string(i) + " count huge", L.list[i], 0x7fffffff);
        patched("list " + std::to_string(i) + " count +1", L.list[i], getInt(good, L.list[i]) + 1);
    }
    patched("report count -1", L.reports, -1);
    patched("report count 600", L.reports, 600);
    patched("report count 0", L.reports, 0);
    patched("report count 1", L.reports, 1); // one report leaves nothing to tell a damaged one by
    patched("report count 3", L.reports, 3, SAVEGAME_REPORTFAILED);
    patched("first report title length -5", rec1 + 24, -5);
    patched("second report title length -5", rec2 + 24, -5, SAVEGAME_REPORTFAILED);
    // Ids that later code indexes with.
    const size_t planet7 = L.planets + 7 * 672, owner4 = L.owners + 4 * 4884;
    patched("connect above PLANET_MAX", planet7 + 16 + 4, 41);
    patched("connect negative", planet7 + 16, -3);
    patched("connectnum 9", planet7 + 12, 9);
    patched("planet owner 31", planet7 + 120, 31);
    patched("governor past Personnel", planet7 + 244, getInt(good, L.list[11]));
    patched("resource 256", planet7 + 196, 256);
    patched("owner homeworld", owner4 + 1148, 41);
    patched("owner ship design", owner4 + 2368, getInt(good, L.list[4]));
    patched("current era above ERA_MAX", L.game + 2256, 25);
    patched("difficulty 10", L.game + 2272, 10);
    patched("court seat", L.game + 7572 + 4 * 5, 9999);
    patched("capital planet", L.game + 7216, -1);
    patched("military fleet", L.list[1] + 4 + 2 * 556 + 64, 10);
    patched("military stack", L.list[1] + 4 + 2 * 556 + 32, -2);
    {
        // Ship records of a squadron that is not the player's.
        const size_t military2 = L.list[1] + 4 + 2 * 556;
        for (const auto& [owner, type] : {std::pair<int, int>{3, MILTYPE_SQUADRON}, {PLAYEROWNERID, MILTYPE_DEFENCE}}) {
            Bytes b = good;
            b[military2 + 44] = 1;
            setInt(b, military2 + 48, 1);
            setInt(b, military2 + 52, owner);
            setInt(b, military2 + 56, type);
            cases.push_back({"ship records for owner " + std::to_string(owner) + " type " + std::to_string(type), b,
                             SAVEGAME_MALFORMED});
        }
    }
    // Links that cross or loop, each id inside its table: every walk of a
    // chain would go through the whole list, once a ship.
    auto military = [&](int i, size_t field) { return L.list[1] + 4 + (size_t)i * sizeof(CMilitary) + field; };
    auto stack = [&](int i, size_t field) { return L.list[2] + 4 + (size_t)i * sizeof(CMilitaryStack) + field; };
    auto owner = [&](int i, size_t field) { return L.owners + (size_t)i * sizeof(COwner) + field; };
    patched("two militaries share a stack", military(otherChained, offsetof(CMilitary, firststack)), firstStack);
    patched("a stack chain loops", stack(secondStack, offsetof(CMilitaryStack, nextstack)), firstStack);
    patched("an owner's military list loops", military(lastListed, offsetof(CMilitary, nextownermilitary)),
            firstListed);
    patched("two owners share a military", owner(otherListed, offsetof(COwner, firstownermilitary)), firstListed);
    patched("a chain holds another's stack", stack(secondStack, offsetof(CMilitaryStack, squadron)), otherChained);
    patched("a chain holds a free stack", stack(secondStack, offsetof(CMilitaryStack, status)), 0);
    patched("a list holds another's military", military(lastListed, offsetof(CMilitary, owner)), otherListed);
    patched("a list holds a free military", military(lastListed, offsetof(CMilitary, status)), 0);
    // The list of a live military of owner 0 alone is whole but for its
    // owner: the game links no record of owner 0.
    patched("owner 0 has a list", owner(0, offsetof(COwner, firstownermilitary)), ownerless);
    patched("a last stack not its chain's", military(chained, offsetof(CMilitary, laststack)), otherStack);
    patched("a last military not its list's", owner(listed, offsetof(COwner, lastownermilitary)), otherFirstListed);
    patched("stack design", L.list[2] + 4 + 5 * 80 + 28, 1000);
    patched("ship squadron", L.list[3] + 4 + 2 * 28 + 12, 40);
    patched("fleet-design fleet", L.list[5] + 4 + 4, 10);
    patched("battle side battle", L.list[7] + 4, 3);
    patched("research field", L.list[10] + 4 + 40, 6);
    {
        // Queues the game never keeps: a known technology queued, one of no
        // field or not a technology, and two technologies of a field at one
        // place (records 1 and 7, field 1; record 6 of field 0).
        auto research = [&](int i, size_t field) { return L.list[10] + 4 + (size_t)i * sizeof(CResearch) + field; };
        ASSERT_EQ(getInt(good, research(7, offsetof(CResearch, field))), 1);
        ASSERT_EQ(getInt(good, research(6, offsetof(CResearch, field))), 0);
        const struct {
            const char* name;
            int id;
            int32_t active, available, queue;
        } queued[] = {{"a known technology queued", 7, 1, 1, 40},
                      {"a technology of no field queued", 6, 0, 1, 40},
                      {"no technology queued", 7, 0, 0, 40},
                      {"two technologies at one place of a queue", 7, 0, 1, -1}};
        for (const auto& q : queued) {
            Bytes b = good;
            for (int id : {1, q.id}) {
                setInt(b, research(id, offsetof(CResearch, active)), 0);
                setInt(b, research(id, offsetof(CResearch, available)), 1);
            }
            setInt(b, research(q.id, offsetof(CResearch, active)), q.active);
            setInt(b, research(q.id, offsetof(CResearch, available)), q.available);
            setInt(b, research(q.id, offsetof(CResearch, queue)), q.queue > 0 ? q.queue : 40);
            if (q.queue < 0) setInt(b, research(1, offsetof(CResearch, queue)), 40);
            cases.push_back({q.name, b, SAVEGAME_MALFORMED});
        }
    }
    patched("audience official", L.list[12] + 4 + 172, 50);
    // Report 2 names official 3; make it one past the list.
    ASSERT_EQ(getInt(good, rec2 + 16), 3);
    patched("report official", rec2 + 16, getInt(good, L.list[11]), SAVEGAME_REPORTFAILED);
    patched("report folder", rec2, 256, SAVEGAME_REPORTFAILED);
    // The annihilators' squadrons stay until destroyed: a limit past the
    // balance file's would let them fill the file.
    patched("annihilators' limit past its range", L.rules + offsetof(CGamerules, annihilatorsspawnlimit),
            GAMERULES_ANNIHILATORSSPAWNLIMIT_MAX + 1);
    patched("annihilators' limit below 0", L.rules + offsetof(CGamerules, annihilatorsspawnlimit), -1);
    {
        Bytes b = good;
        b[L.game + 7197] = (unsigned char)56;
        cases.push_back({"edict 56", b, SAVEGAME_MALFORMED});
        // A new-game slider holds one of its five steps: a pirate slider of 45
        // would make the next game's pirates 12 times as strong.
        const struct {
            int slider, value;
        } sliders[] = {{GAMERULESSETUP_PIRATES, 45},
                       {GAMERULESSETUP_REBELLIONSIZE, -3},
                       {GAMERULESSETUP_ERALENGTH, 3},
                       {GAMERULESSETUP_AUDIENCEFREQUENCY, -128},
                       {31, 127}};
        for (const auto& sl : sliders) {
            b = good;
            b[L.rules + offsetof(CGamerules, setup) + (size_t)sl.slider] = (unsigned char)(signed char)sl.value;
            cases.push_back(
                {"slider " + std::to_string(sl.slider) + " at " + std::to_string(sl.value), b, SAVEGAME_MALFORMED});
        }
        b = good;
        memset(b.data() + L.planets + 3 * 672 + 88, 'A', 32);
        cases.push_back({"unterminated planet name", b, SAVEGAME_MALFORMED});
        b = good;
        memset(b.data() + L.list[11] + 4 + 252 + 21, 'B', 21);
        cases.push_back({"unterminated official name", b, SAVEGAME_MALFORMED});
        for (const char* bad : {"../../etc/passwd", "/etc/passwd", "data/images/\x01.png"}) {
            b = good;
            memcpy(b.data() + owner4 + 12, bad, strlen(bad) + 1);
            cases.push_back({std::string("crest ") + bad, b, SAVEGAME_MALFORMED});
        }
        b = good;
        memcpy(b.data() + L.list[4] + 4 + 1056, "../x.png", 9);
        cases.push_back({"ship picture path", b, SAVEGAME_MALFORMED});
        // A section cut short whose first report is not one the game writes
        // (a folder its kind never goes to) may start anywhere: refused.
        b = good;
        setInt(b, rec1, getInt(good, rec1) + 1);
        b.pop_back();
        cases.push_back({"first report in another folder, last byte cut", b, SAVEGAME_MALFORMED});
    }

    // A case a step of a child: a walk of looping links whose bound is gone
    // fails this test, naming the case's step, instead of holding the shard.
    expectInChild(
        [&] {
            for (size_t i = 0; i < cases.size(); i++) {
                const Case& c = cases[i];
                childStep((int)i);
                writeBytes("data/save/bad.sav", c.file);
                EXPECT_EQ(gameLoad("data/save/bad.sav"), c.expect) << c.name;
                if (c.expect == SAVEGAME_REPORTFAILED) {
                    EXPECT_TRUE(goodWithoutReports == savefixture::modelBytes()) << c.name;
                    savefixture::fill(25, 999);
                    ASSERT_TRUE(running == savefixture::modelBytes());
                    continue;
                }
                EXPECT_TRUE(running == savefixture::modelBytes()) << c.name;
            }
        },
        CHILD_UNIT_LIMITS);
    EXPECT_EQ(gameLoad("data/save/nothing-here.sav"), SAVEGAME_MALFORMED);
    EXPECT_EQ(gameLoad("data/save"), SAVEGAME_MALFORMED);
    EXPECT_TRUE(running == savefixture::modelBytes());
    // The untouched file itself still loads.
    writeBytes("data/save/bad.sav", good);
    EXPECT_EQ(gameLoad("data/save/bad.sav"), 0);
}

// The battles of a turn as the game makes them: one a planet, one side an
// owner in each, one casualty line an owner and a design in each. A file
// past that is refused; the same owner or design in two battles is not.
TEST_F(SaveGame, BattlesPastTheGamesBoundsAreRefused) {
    Bytes good = fixtureFile(40);
    Layout L = walk(good);
    // The fixture's battles are on planets 0..2; side i is battle i % 3's,
    // of owner i; line i is battle i % 3's, of owner i and design i.
    ASSERT_EQ(getInt(good, L.list[6]), 3);
    ASSERT_EQ(getInt(good, L.list[7]), 6);
    ASSERT_EQ(getInt(good, L.list[8]), 8);
    auto battle = [&](int i, size_t field) { return L.list[6] + 4 + (size_t)i * sizeof(CBattle) + field; };
    auto side = [&](int i, size_t field) { return L.list[7] + 4 + (size_t)i * sizeof(CBattleSide) + field; };
    auto line = [&](int i, size_t field) { return L.list[8] + 4 + (size_t)i * sizeof(CBattleResult) + field; };
    const struct {
        const char* name;
        size_t at;
        int32_t value;
        int expect;
    } rows[] = {
        {"two battles on planet 0", battle(1, offsetof(CBattle, planet)), 0, SAVEGAME_MALFORMED},
        {"two battles on planet 2", battle(0, offsetof(CBattle, planet)), 2, SAVEGAME_MALFORMED},
        {"a battle on a planet of its own", battle(1, offsetof(CBattle, planet)), 40, SAVEGAME_OK},
        {"two sides of owner 0 in battle 0", side(3, offsetof(CBattleSide, owner)), 0, SAVEGAME_MALFORMED},
        {"owner 3's sides in battles 0 and 1", side(4, offsetof(CBattleSide, owner)), 3, SAVEGAME_OK},
        {"two sides of owner 1 in battle 1", side(4, offsetof(CBattleSide, owner)), 1, SAVEGAME_MALFORMED},
        {"line 3 made owner 0's: another design than line 0's", line(3, offsetof(CBattleResult, owner)), 0,
         SAVEGAME_OK},
        {"line 1 made owner 0's: another battle than line 0's", line(1, offsetof(CBattleResult, owner)), 0,
         SAVEGAME_OK},
    };
    // Line 3 (battle 0, owner 3, design 3) made owner 0's design 0 too.
    Bytes twolines = good;
    setInt(twolines, line(3, offsetof(CBattleResult, owner)), 0);
    setInt(twolines, line(3, offsetof(CBattleResult, design)), 0);
    ASSERT_EQ(getInt(good, line(0, offsetof(CBattleResult, design))), 0);
    savefixture::fill(25, 999); // the running game
    const Bytes running = savefixture::modelBytes();
    auto load = [&](const Bytes& b, int expect, const char* name) {
        writeBytes("data/save/battles.sav", b);
        EXPECT_EQ(gameLoad("data/save/battles.sav"), expect) << name;
        if (expect != SAVEGAME_OK) {
            EXPECT_TRUE(running == savefixture::modelBytes()) << name;
        }
        savefixture::fill(25, 999);
    };
    for (const auto& r : rows) {
        Bytes b = good;
        setInt(b, r.at, r.value);
        load(b, r.expect, r.name);
    }
    load(twolines, SAVEGAME_MALFORMED, "two lines of owner 0's design 0 in battle 0");
    load(good, SAVEGAME_OK, "the fixture");
}

// One audience day's queue loads, however full; a longer one is no game's,
// and each of its effects would walk every official. A queue kept past its
// day (its decisions not to be resolved at the next end of turn) gets the
// next day added to it, so it must leave room for one.
TEST_F(SaveGame, AnAudienceQueueLongerThanADayMakesIsRefused) {
    const int KEPT_MAX = AUDIENCE_QUEUE_MAX - AUDIENCE_DAY_MOST;
    const struct {
        int n, dayToClear;
    } cases[] = {{AUDIENCE_QUEUE_MAX, 1}, {AUDIENCE_QUEUE_MAX + 1, 1}, {100000, 1},
                 {KEPT_MAX, 0},           {KEPT_MAX + 1, 0},           {AUDIENCE_QUEUE_MAX, 0}};
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.n) + " audiences, " + (c.dayToClear ? "the last day's" : "kept");
        savefixture::fill(20);
        Game.requestclearaudience = (int8_t)c.dayToClear;
        Audience.resize((size_t)c.n);
        for (size_t i = 1; i < Audience.size(); i++) Audience[i].status = 1;
        ASSERT_EQ(gameSave("data/save/audiences.sav"), SAVEGAME_OK) << name;
        savefixture::fill(25, 999);
        const Bytes running = savefixture::modelBytes();
        const int expect = c.n <= (c.dayToClear ? AUDIENCE_QUEUE_MAX : KEPT_MAX) ? SAVEGAME_OK : SAVEGAME_MALFORMED;
        EXPECT_EQ(gameLoad("data/save/audiences.sav"), expect) << name;
        if (expect == SAVEGAME_OK) {
            EXPECT_EQ(Audience.size(), (size_t)c.n) << name;
        } else {
            EXPECT_TRUE(running == savefixture::modelBytes()) << name;
        }
    }
}

TEST_F(SaveGame, OlderVersionsAreMigrated) {
    savefixture::fill(20);
    Game.scoremultiplier = 0.0f;
    for (int o = 0; o <= 30; o++) {
        Owner[o].major = (o % 3 == 0);
        Owner[o].minor = (o % 3 == 1);
        Owner[o].airegularoffensive = 1.5f;
        Owner[o].aiemergencyoffensive = 2.5f;
    }
    ASSERT_EQ(gameSave("data/save/m.sav"), 0);
    Bytes good = readBytes("data/save/m.sav");
    struct Case {
        int version;
        float scoremultiplier;
        bool offensives;
    } cases[] = {{100, 1.0f, true}, {101, 0.0f, true}, {102, 0.0f, true}, {103, 0.0f, false}};
    for (const Case& c : cases) {
        Bytes b = good;
        setInt(b, 20, c.version);
        writeBytes("data/save/v.sav", b);
        ASSERT_EQ(gameLoad("data/save/v.sav"), 0) << c.version;
        EXPECT_EQ(Game.scoremultiplier, c.scoremultiplier) << c.version;
        for (int o = 0; o <= 30; o++) {
            bool migrated = c.offensives && o >= 2 && (Owner[o].major || Owner[o].minor);
            EXPECT_EQ(Owner[o].airegularoffensive, migrated ? 3.0f : 1.5f) << c.version << " owner " << o;
            EXPECT_EQ(Owner[o].aiemergencyoffensive, migrated ? 12.0f : 2.5f) << c.version << " owner " << o;
        }
    }
}

// Nothing of the game left behind survives a load, not even the planets past
// the file's last one.
TEST_F(SaveGame, LoadClearsUnstoredEntriesAndClampsEras) {
    Bytes b = fixtureFile(499);
    Layout L = walk(b);
    setInt(b, L.eramax, 40);
    writeBytes("data/save/e.sav", b);
    savefixture::fill(700, 4242);
    ASSERT_NE(Planet[600].status, 0);
    Game.musictype = 6;
    ASSERT_EQ(gameLoad("data/save/e.sav"), 0);
    EXPECT_EQ(PLANET_NUM, 500);
    EXPECT_EQ(ERA_MAX, 32);
    EXPECT_EQ(Planet[600].status, 0);
    EXPECT_EQ(Planet[600].owner, 0);
    EXPECT_STREQ(Planet[600].name, "NoName");
    EXPECT_EQ(Game.lastmusictype, 6);
    EXPECT_EQ(SaveFileHeader.saveversion, 103);
    // A re-save states this program's version, not the loaded game's.
    Game.version_major = 0;
    Game.version_minor = 9;
    ASSERT_EQ(gameSave("data/save/e2.sav"), 0);
    Bytes again = readBytes("data/save/e2.sav");
    EXPECT_EQ(getInt(again, 8), SAVEGAME_PROGRAM_MAJOR);
    EXPECT_EQ(getInt(again, 12), SAVEGAME_PROGRAM_MINOR);
    EXPECT_EQ(getInt(again, 16), SAVEGAME_PROGRAM_PATCH);
}

TEST_F(SaveGame, FailedSavesKeepThePreviousFile) {
    Bytes previous = fixtureFile(40);
    savefixture::fill(300, 77); // a bigger game that will not fit

    // A full disk: the file size limit makes writes fail part-way.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int r = gameSave("data/save/fixture.sav");
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(r, SAVEGAME_WRITEFAILED);
    EXPECT_TRUE(readBytes("data/save/fixture.sav") == previous);
    EXPECT_FALSE(fExists("data/save/fixture.sav.tmp"));

    // A folder that cannot be made: "blocked" is a file.
    TempWorkDir::writeFile("blocked", "x");
    EXPECT_EQ(gameSave("blocked/save/x.sav"), SAVEGAME_WRITEFAILED);
    // The target is a folder: the rename fails, nothing is replaced.
    ASSERT_EQ(mkdir("data/save/folder.sav", 0755), 0);
    EXPECT_EQ(gameSave("data/save/folder.sav"), SAVEGAME_WRITEFAILED);
    EXPECT_FALSE(fExists("data/save/folder.sav.tmp"));
    // A missing folder is created.
    EXPECT_EQ(gameSave("fresh/save/x.sav"), 0);
}

// One size limit for the writer and the loader, here put at the fixture's
// file: the file at the limit loads; the save its turn makes, larger by the
// officials the turn appointed, is refused as it is written and the player
// told, the earlier file kept; with room for them it is written and loads.
// A byte past the limit is read neither from a file nor from memory.
TEST_F(SaveGame, TheWriterWritesNoSaveTheLoaderWouldRefuse) {
    const Bytes good = fixtureFile(40);
    SAVEGAME_FILESIZE_LIMIT = good.size();
    ASSERT_EQ(gameLoad("data/save/fixture.sav"), 0);
    const size_t officials = Personnel.size();
    for (int i = 0; i < 2; i++) Personnel.push_back(Personnel.back());
    noticeClearAll();
    EXPECT_EQ(gameSave("data/save/fixture.sav", SAVEGAME_AUTOSAVE), SAVEGAME_WRITEFAILED);
    EXPECT_TRUE(readBytes("data/save/fixture.sav") == good);
    EXPECT_FALSE(fExists("data/save/fixture.sav.tmp"));
    ASSERT_EQ(noticeCount(), 1);
    EXPECT_STREQ(noticeTitle(), "Autosave failed");
    EXPECT_NE(strstr(noticeText(), "has grown larger than a saved game may be"), nullptr) << noticeText();
    noticeClearAll();

    SAVEGAME_FILESIZE_LIMIT = good.size() + 2 * sizeof(CPersonnel);
    ASSERT_EQ(gameSave("data/save/fixture.sav", SAVEGAME_AUTOSAVE), 0);
    ASSERT_EQ(gameLoad("data/save/fixture.sav"), 0);
    EXPECT_EQ(Personnel.size(), officials + 2);

    SAVEGAME_FILESIZE_LIMIT = good.size() - 1;
    writeBytes("data/save/edge.sav", good);
    EXPECT_EQ(gameLoad("data/save/edge.sav"), SAVEGAME_MALFORMED);
    ASSERT_EQ(noticeCount(), 1);
    EXPECT_STREQ(noticeText(), "\"edge.sav\" is damaged or is not a saved game of Velkaran.");
    EXPECT_EQ(gameLoadFromMemory(good.data(), good.size(), "edge"), SAVEGAME_MALFORMED);
    EXPECT_EQ(Personnel.size(), officials + 2);
    noticeClearAll();
}

TEST(SaveName, OnlyPlainNamesInsideTheSaveFolder) {
    struct Case {
        const char* name;
        const char* ext;
        const char* path; // null: refused
    } cases[] = {
        {"empire", ".sav", "data/save/empire.sav"},
        {"autosave.sav", "", "data/save/autosave.sav"},
        {"My game 2", ".sav", "data/save/My game 2.sav"},
        {"", ".sav", nullptr},
        {nullptr, ".sav", nullptr},
        {"../config", ".sav", nullptr},
        {"a/b", ".sav", nullptr},
        {"a\\b", ".sav", nullptr},
        {"..", "", nullptr},
        {".", "", nullptr},
        {".hidden", ".sav", nullptr},
        {"x..y", ".sav", nullptr},
        {"tab\there", ".sav", nullptr},
        {"line\n", ".sav", nullptr},
    };
    for (const Case& c : cases) {
        char out[300];
        int ok = savenameMakePath(c.name, c.ext, out, sizeof out);
        EXPECT_EQ(ok, c.path ? 1 : 0) << (c.name ? c.name : "(null)");
        EXPECT_STREQ(out, c.path ? c.path : "") << (c.name ? c.name : "(null)");
    }
    std::string longName(SAVENAME_MAX + 1, 'a');
    EXPECT_EQ(savenameIsValid(longName.c_str()), 0);
    longName.pop_back();
    EXPECT_EQ(savenameIsValid(longName.c_str()), 1);
    char tiny[12];
    EXPECT_EQ(savenameMakePath("empire", ".sav", tiny, sizeof tiny), 0);
    EXPECT_STREQ(tiny, "");
}

} // namespace
