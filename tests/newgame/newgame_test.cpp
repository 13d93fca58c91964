// The new game as a whole: the set-up rules as tables, galaxies over many
// seeds, determinism within one process, and the data-file mends.
#include "battle/battle_records.h"
#include "court/personnel_records.h"
#include "court/storyline_records.h"
#include "empire/research_records.h"
#include "engine/engine.h"
#include "engine/namegen.h"
#include "interface/report.h"
#include "military/military.h"
#include "military/ship.h"
#include "model/content.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "newgame/placement.h"
#include "newgame/startingforces.h"
#include "spine/gameinit.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(NewgameRules, StartingPlanetsPerGalaxySize) {
    const int expect[6] = {0, 39, 44, 50, 55, 60};
    for (int size = 1; size <= 5; size++) EXPECT_EQ(newgamePlayerStartingPlanets(50, size), expect[size]) << size;
    EXPECT_EQ(newgamePlayerStartingPlanets(100, 1), 79);
    EXPECT_EQ(newgamePlayerStartingPlanets(0, 1), 0);
    EXPECT_EQ(newgamePlayerStartingPlanets(7, 3), 7);
}

TEST(NewgameRules, FirstEraAndPlanetCount) {
    struct {
        int length, first;
    } eras[] = {{50, 29}, {10, 5}, {25, 14}, {1, 0}, {0, 0}, {7, 4}};
    for (auto c : eras) EXPECT_EQ(newgameFirstEraLength(c.length), c.first) << c.length;
    TempWorkDir dir;
    EXPECT_EQ(newgamePlanetCount(3), 500);
    EXPECT_EQ(newgamePlanetCount(1), 300);
    EXPECT_EQ(newgamePlanetCount(6), PLANET_HARD_NUM);
    EXPECT_NE(TempWorkDir::readFile("logs.txt").find("Number of planets exceeded 800/701. Trimmed."),
              std::string::npos);
}

TEST(NewgameRules, EraTable) {
    TempWorkDir dir;
    Gamerules.setuperalength = 50;
    setRandomSeed(9);
    newgameSetupEras();
    EXPECT_EQ(ERA_MAX, 24);
    EXPECT_EQ(Game.era[1].startturn, 1);
    EXPECT_EQ(Game.era[1].endturn, 29);
    EXPECT_EQ(Game.era[2].startturn, 30);
    EXPECT_EQ(Game.era[2].endturn, 79);
    EXPECT_EQ(Game.era[24].startturn, 1130);
    EXPECT_EQ(Game.era[24].endturn, 11128);
    EXPECT_EQ(Game.era[1].effect, ERAEFFECT_BEGINNING);
    for (int e = 2; e <= 24; e++) {
        EXPECT_GE(Game.era[e].effect, 2);
        EXPECT_LE(Game.era[e].effect, 4);
        EXPECT_NE(Game.era[e].effect, Game.era[e - 1].effect);
    }
    EXPECT_EQ(Game.currentera, 1);
}

TEST(NewgameRules, PlacementScores) {
    struct {
        int who, d, m, score;
    } cases[] = {
        {PLACEMENT_SPECIAL, 150, 0, -1}, {PLACEMENT_SPECIAL, 450, 0, 1}, {PLACEMENT_SPECIAL, 750, 0, 0},
        {PLACEMENT_MAJOR, 150, 0, -1},   {PLACEMENT_MAJOR, 300, 0, 1},   {PLACEMENT_MAJOR, 500, 0, 2},
        {PLACEMENT_MAJOR, 700, 0, 1},    {PLACEMENT_MAJOR, 850, 0, 0},   {PLACEMENT_MAJOR, 500, 500, -1},
        {PLACEMENT_MINOR, 150, 0, 1},    {PLACEMENT_MINOR, 300, 0, 3},   {PLACEMENT_MINOR, 500, 0, 2},
        {PLACEMENT_MINOR, 700, 0, 1},    {PLACEMENT_HIVE, 100, 0, -1},   {PLACEMENT_HIVE, 799, 0, 1},
        {PLACEMENT_HIVE, 800, 0, 0},
    };
    for (auto c : cases) EXPECT_EQ(newgamePlacementScore(c.who, c.d, c.m), c.score) << c.who << " at " << c.d;
    EXPECT_EQ(newgameScaledShips(25, 50), 12);
    EXPECT_EQ(newgameScaledShips(40, 100), 40);
    EXPECT_EQ(newgameScaledShips(40, -50), 0);
}

// A data folder of links to the game's data, with some files of our own.
void dataWith(const std::map<std::string, std::string>& files) {
    std::set<std::string> own;
    for (const auto& f : files) own.insert(f.first);
    TempWorkDir::linkRepositoryData(own);
    for (const auto& f : files) TempWorkDir::writeFile("data/" + f.first, f.second);
}

// Set-up choices of a new game, then newGame. Every choice the set-up screen
// leaves in the model is set here, whatever earlier tests left behind.
void runNewGame(int seed, int galaxysize = 3, int gamemode = 1, int difficulty = 4) {
    resetProgramRun(); // the content kinds (luxury resources among them) and no perk or slider chosen
    Game.difficulty = difficulty;
    Game.gamemode = gamemode;
    Settings.setup_galaxysize = galaxysize;
    setRandomSeed(seed);
    newGame();
}

int defencesAt(int p) {
    int n = 0;
    for (const CMilitary& m : Military)
        if (m.status == 1 && m.type == MILTYPE_DEFENCE && m.planet == p) n++;
    return n;
}

void expectPlayableGalaxy() {
    EXPECT_EQ(Planet[1].x, 1000);
    EXPECT_EQ(Planet[1].y, 1000);
    EXPECT_EQ(Planet[0].owner, 0);
    EXPECT_EQ(Planet[1].owner, PLAYEROWNERID);
    EXPECT_EQ(Game.setupmode, 0);
    EXPECT_EQ(Game.turn, 1);
    pathfindingFloodFill(1000, 1000);
    std::set<std::string> names;
    int playerPlanets = 0;
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        EXPECT_LE(getDistance(1000, 1000, pl.x, pl.y), 900) << p;
        EXPECT_GT(pl.pathfinding, 0) << "unreachable " << p;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int n = pl.connect[s];
            if (!n) continue;
            int back = 0;
            for (int t = 0; t < CONNECT_NUM; t++) back += Planet[n].connect[t] == p;
            EXPECT_EQ(back, 1) << p << "-" << n;
        }
        EXPECT_STRNE(pl.name, "ERROR") << p;
        EXPECT_TRUE(names.insert(pl.name).second) << "name twice: " << pl.name;
        EXPECT_GE(pl.type, 1);
        EXPECT_LE(pl.type, 9);
        if (pl.owner > 0) {
            EXPECT_EQ(pl.status, 2) << p;
            EXPECT_EQ(defencesAt(p), 1) << "defences at " << p;
        } else {
            EXPECT_EQ(defencesAt(p), 0) << p;
        }
        if (pl.owner == PLAYEROWNERID) playerPlanets++;
    }
    EXPECT_LE(playerPlanets, Settings.setup_playerstartingplanets);
    EXPECT_GE(playerPlanets, 2);
    for (int o = 1; o <= OWNER_MAX; o++) {
        int h = Owner[o].homeworld;
        if (h == 0) continue;
        EXPECT_EQ(Planet[h].owner, o) << "owner " << o;
        EXPECT_EQ(PlanetOwner[h][o].importance, 10) << "owner " << o;
    }
    // The player's starting squadrons: capital fleets 9 and 1, two of fleet 2
    // at the first colony, at most 21 border squadrons per fleet 3..6.
    int perfleet[FLEET_MAX + 1] = {0};
    for (const CMilitary& m : Military) {
        if (m.status != 1 || m.type != MILTYPE_SQUADRON || m.owner != PLAYEROWNERID) continue;
        ASSERT_GE(m.fleet, 1);
        ASSERT_LE(m.fleet, FLEET_MAX);
        perfleet[m.fleet]++;
        if (m.fleet == 1 || m.fleet == 9) {
            EXPECT_EQ(m.planet, 1);
        }
        if (m.fleet >= 3 && m.fleet <= 6) {
            EXPECT_EQ(PlanetOwner[m.planet][PLAYEROWNERID].borderdistance, 1);
            EXPECT_EQ(PlanetCache[m.planet].dir, m.fleet - 2);
        }
        EXPECT_GT(m.ships, 0);
    }
    EXPECT_EQ(perfleet[9], 1);
    EXPECT_EQ(perfleet[1], 3);
    EXPECT_EQ(perfleet[2], 2);
    for (int f = 3; f <= 6; f++) EXPECT_LE(perfleet[f], 21);
    // The player's planets hang together through the player's own lanes.
    for (int p = 1; p < PLANET_NUM; p++) Planet[p].pathfinding = 0;
    std::vector<int> stack = {1};
    Planet[1].pathfinding = 1;
    int reached = 0;
    while (!stack.empty()) {
        int p = stack.back();
        stack.pop_back();
        reached++;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int n = Planet[p].connect[s];
            if (n && Planet[p].connectstrength[s] > 0 && Planet[n].owner == PLAYEROWNERID && !Planet[n].pathfinding) {
                Planet[n].pathfinding = 1;
                stack.push_back(n);
            }
        }
    }
    EXPECT_EQ(reached, playerPlanets);
}

TEST(NewGame, GalaxiesOverManySeedsArePlayable) {
    TempWorkDir dir;
    dataWith({});
    for (int seed : {1, 2, 3, 77, 4242}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        runNewGame(seed);
        EXPECT_EQ(PLANET_NUM, 500);
        EXPECT_EQ(Settings.setup_playerstartingplanets, 50);
        expectPlayableGalaxy();
    }
    for (int seed : {5, 6}) {
        SCOPED_TRACE(testing::Message() << "size 6 seed " << seed);
        runNewGame(seed, 6);
        EXPECT_EQ(PLANET_NUM, PLANET_HARD_NUM);
        expectPlayableGalaxy();
    }
    ASSERT_GE(ReportPage.numReport, 1);
    bool hail = false;
    for (int i = 1; i <= ReportPage.numReport; i++)
        hail |= ReportPage.rep[i].title == "Hail the new Emperor!" && ReportPage.rep[i].image == 4;
    EXPECT_TRUE(hail);
}

// FNV-1a over the raw bytes of the model's tables and lists.
struct CModelHash {
    unsigned long long h = 1469598103934665603ull;
    void add(const void* data, size_t n) {
        const unsigned char* b = (const unsigned char*)data;
        for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void addList(const std::vector<T>& v) {
        size_t n = v.size();
        add(&n, sizeof(n));
        if (n) add(v.data(), sizeof(T) * n);
    }
};

unsigned long long modelHash() {
    CModelHash m;
    m.add(&Game, sizeof(Game));
    m.add(&Gamerules, sizeof(Gamerules));
    m.add(Owner, sizeof(Owner));
    m.add(Diplomacy, sizeof(Diplomacy));
    m.add(Planet, sizeof(Planet));
    m.add(PlanetOwner, sizeof(PlanetOwner));
    m.add(&PLANET_NUM, sizeof(PLANET_NUM));
    m.addList(Military);
    m.addList(MilitaryStack);
    m.addList(Fleet);
    m.addList(Ship);
    m.addList(FleetShipDesign);
    m.addList(ResearchField);
    m.addList(Storyline);
    m.addList(Personnel);
    return m.h;
}

TEST(NewGame, SameSeedSameGameEvenAfterOtherGames) {
    TempWorkDir dir;
    dataWith({});
    runNewGame(31337);
    const unsigned long long first = modelHash();
    const std::vector<CPlanet> planets(Planet, Planet + PLANET_HARD_NUM);
    // Other games in between: another mode, size and difficulty.
    runNewGame(5, 6, 2, 9);
    runNewGame(8, 1, 5, 1);
    runNewGame(31337);
    EXPECT_EQ(0, memcmp(planets.data(), Planet, sizeof(CPlanet) * PLANET_HARD_NUM));
    EXPECT_EQ(first, modelHash());
}

// Run by the test below in a fresh process of this binary.
TEST(NewGame, HashForFreshProcess) {
    if (!getenv("VELKARAN_NEWGAME_HASH_CHILD")) GTEST_SKIP() << "only as the child of FreshProcessGivesTheSameBytes";
    runNewGame(2718);
    printf("\nMODELHASH=%llx\n", modelHash());
}

// Runs one test of this binary in a fresh process with `env` (NAME=value
// words) set; returns what it printed.
std::string runFreshProcess(const std::string& env, const char* test) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // The child runs unsharded: under ctest this process carries the shard
    // variables, and the child's one test may belong to another shard.
    const std::string cmd =
        "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX " + env + " '" + self + "' --gtest_filter=" + test;
    std::string out;
    FILE* child = popen(cmd.c_str(), "r");
    if (!child) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), child)) > 0) out.append(buf, n);
    pclose(child);
    return out;
}

TEST(NewGame, FreshProcessGivesTheSameBytes) {
    TempWorkDir dir;
    dataWith({});
    runNewGame(99);
    runNewGame(2718);
    const unsigned long long here = modelHash();
    const std::string out = runFreshProcess("VELKARAN_NEWGAME_HASH_CHILD=1", "NewGame.HashForFreshProcess");
    size_t at = out.find("MODELHASH=");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(strtoull(out.c_str() + at + 10, nullptr, 16), here);
}

// The game that comes after a played one, and the turn played after loading
// it: a 300-planet galaxy of seed 7.
const wholegame::CSetup SEVEN = {7, 1};
const int SEVEN_TURN_SEED = 11;

// A saved game past its header (which holds the date and time of the save).
std::vector<unsigned char> savedGame(const std::string& path) {
    const std::string s = TempWorkDir::readFile(path);
    if (s.size() < sizeof(CSaveFileHeader)) return {};
    return std::vector<unsigned char>(s.begin() + sizeof(CSaveFileHeader), s.end());
}

// Where two saves part, for the failure message.
std::string firstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
    if (i == a.size() && i == b.size()) return "none";
    return "byte " + std::to_string(i + sizeof(CSaveFileHeader)) + " of " + std::to_string(a.size()) + " / " +
           std::to_string(b.size());
}

// Run by the test below in a fresh process: the new game of seed 7 saved to
// <folder>/fresh.sav, then loaded, one turn played and saved to turned.sav.
TEST(NewGame, SavesForFreshProcess) {
    const char* folder = getenv("VELKARAN_NEWGAME_SAVE_CHILD");
    if (!folder) GTEST_SKIP() << "only as the child of AfterAPlayedGameSavesAsAFreshProcess";
    TempWorkDir dir{true};
    const std::string fresh = std::string(folder) + "/fresh.sav";
    ASSERT_EQ(wholegame::newSeededGame(SEVEN), NEWGAME_OK);
    ASSERT_EQ(gameSave(fresh.c_str()), SAVEGAME_OK);
    ASSERT_EQ(gameLoad(fresh.c_str()), SAVEGAME_OK);
    setRandomSeed(SEVEN_TURN_SEED);
    ASSERT_EQ(wholegame::playTurn(), 0);
    ASSERT_EQ(gameSave((std::string(folder) + "/turned.sav").c_str()), SAVEGAME_OK);
}

// Nothing of a played game reaches the next one: a new game made after it
// saves what a fresh process's new game of the same seed saves, and a game
// loaded after it plays its next turn as it does in a fresh process.
TEST(NewGame, AfterAPlayedGameSavesAsAFreshProcess) {
    TempWorkDir dir{true};
    runFreshProcess("VELKARAN_NEWGAME_SAVE_CHILD='" + dir.path() + "'", "NewGame.SavesForFreshProcess");
    const std::vector<unsigned char> fresh = savedGame(dir.file("fresh.sav"));
    const std::vector<unsigned char> turned = savedGame(dir.file("turned.sav"));
    ASSERT_FALSE(fresh.empty());
    ASSERT_FALSE(turned.empty());

    ASSERT_EQ(wholegame::newSeededGame({2, 1}), NEWGAME_OK);
    ASSERT_EQ(wholegame::playTo(41), 0);
    // What the played game holds that a new one must not: its battles.
    ASSERT_GT(Battle.size(), 1u);
    ASSERT_EQ(gameSave(dir.file("played.sav").c_str()), SAVEGAME_OK);

    ASSERT_EQ(wholegame::newSeededGame(SEVEN), NEWGAME_OK);
    ASSERT_EQ(gameSave(dir.file("again.sav").c_str()), SAVEGAME_OK);
    const std::vector<unsigned char> again = savedGame(dir.file("again.sav"));
    EXPECT_TRUE(again == fresh) << "first difference: " << firstDifference(again, fresh) << "; battles "
                                << Battle.size() << ", sides " << BattleSide.size() << ", results "
                                << BattleResult.size();

    // The loader: back in the played game for one more turn, then the fresh
    // game's file.
    ASSERT_EQ(gameLoad(dir.file("played.sav").c_str()), SAVEGAME_OK);
    ASSERT_EQ(wholegame::playTurn(), 0);
    ASSERT_EQ(gameLoad(dir.file("fresh.sav").c_str()), SAVEGAME_OK);
    setRandomSeed(SEVEN_TURN_SEED);
    ASSERT_EQ(wholegame::playTurn(), 0);
    ASSERT_EQ(gameSave(dir.file("loaded.sav").c_str()), SAVEGAME_OK);
    const std::vector<unsigned char> loaded = savedGame(dir.file("loaded.sav"));
    EXPECT_TRUE(loaded == turned) << "first difference: " << firstDifference(loaded, turned);
}

// The sliders scale pirates, rebellion size and rebellion frequency by a
// quarter a step. Their bytes are kept from the game before: one beyond the
// steps the set-up screen offers scales no further than the last step.
TEST(NewGame, SlidersScaleNoFurtherThanTheirSteps) {
    TempWorkDir dir;
    dataWith({});
    auto play = [](int8_t slider) {
        resetProgramRun();
        memset(Game.setup.perk, 0, sizeof(Game.setup.perk));
        memset(Gamerules.setup, 0, sizeof(Gamerules.setup));
        Gamerules.setup[GAMERULESSETUP_PIRATES] = slider;
        Gamerules.setup[GAMERULESSETUP_REBELLIONSIZE] = slider;
        Gamerules.setup[GAMERULESSETUP_REBELLIONFREQUENCY] = slider;
        Game.difficulty = 4;
        Game.gamemode = 1;
        Settings.setup_galaxysize = 1;
        setRandomSeed(7);
        newGame();
        return std::vector<float>{Gamerules.piratesspacepower, Gamerules.rebellionmilitarypower,
                                  Gamerules.rebelsentiment};
    };
    const std::vector<float> base = play(0);
    for (float f : base) ASSERT_GT(f, 0.0f);
    const struct {
        int8_t slider;
        float factor;
    } cases[] = {{1, 1.25f}, {-2, 0.5f}, {2, 1.5f}, {45, 1.5f}, {127, 1.5f}, {-3, 0.5f}, {-128, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << (int)c.slider);
        const std::vector<float> got = play(c.slider);
        for (size_t i = 0; i < base.size(); i++) EXPECT_FLOAT_EQ(got[i], base[i] * c.factor) << "figure " << i;
    }
    memset(Gamerules.setup, 0, sizeof(Gamerules.setup));
}

TEST(NewGame, ConfigAndModeRules) {
    TempWorkDir dir;
    dataWith({{"gamemode.ini", "[1]\nplayerplanets=50\neralength=50\naudiencefrequency=12\nstartturn=20\n"
                               "playerstartingships=50\n"}});
    // No config.ini: difficulty 4 and game mode 1.
    Game.difficulty = 0;
    Game.gamemode = 0;
    Settings.setup_galaxysize = 3;
    Gamerules.setup[GAMERULESSETUP_ERALENGTH] = -2;
    Gamerules.setup[GAMERULESSETUP_AUDIENCEFREQUENCY] = 3;
    setRandomSeed(12);
    newGame();
    EXPECT_EQ(Game.difficulty, 4);
    EXPECT_EQ(Game.gamemode, 1);
    EXPECT_EQ(Gamerules.setuperalength, 25);
    EXPECT_EQ(Gamerules.audiencefrequency, 3);
    EXPECT_EQ(Game.era[1].endturn, 14);
    // First playable turn 20, in the era holding it, no audience before turn 21.
    EXPECT_EQ(Game.turn, 20);
    EXPECT_LE(Game.era[Game.currentera].startturn, 20);
    EXPECT_GE(Game.era[Game.currentera].endturn, 20);
    EXPECT_GE(Game.nextaudience, 21);
    // Half the ships: fleet 9's squadron gets 20 of design 2 and 10 of design 3.
    int fleet9 = 0;
    for (const CMilitary& m : Military)
        if (m.status == 1 && m.owner == PLAYEROWNERID && m.fleet == 9) {
            fleet9++;
            int d2 = 0, d3 = 0;
            for (const CMilitaryStack& st : MilitaryStack)
                if (st.status > 0 && st.squadron == (int)(&m - Military.data())) {
                    if (st.design == 2) d2 += st.num;
                    if (st.design == 3) d3 += st.num;
                }
            EXPECT_EQ(d2, 20);
            EXPECT_EQ(d3, 10);
        }
    EXPECT_EQ(fleet9, 1);

    // A hand-edited config.ini out of range is clamped.
    TempWorkDir::writeFile("config.ini", "[gameplay]\ndifficulty=42\ngamemode=-7\nCreateWithDefaultSeed=555\n");
    Game.difficulty = 0;
    Game.gamemode = 0;
    newGame();
    EXPECT_EQ(Game.difficulty, 9);
    EXPECT_EQ(Game.gamemode, 1);
    EXPECT_EQ(Game.seed, 555);
    EXPECT_FLOAT_EQ(Game.relativedifficulty, Settings.relativedifficulty[9]);

    // A game loaded after reading the menu's help opens on the star map, not in help.
    H_MODE = 900;
    HS_MODE = 2;
    L_MODE = 5;
    newgameUpdateOnGameLoad();
    EXPECT_EQ(L_MODE, 0);
    EXPECT_EQ(H_MODE, 0);
    EXPECT_EQ(HS_MODE, 0);
}

TEST(NewGame, OwnerFileMends) {
    TempWorkDir dir;
    dataWith({{"owner.ini", "[1]\nname=Terran Empire\ntype=1\n"
                            "[4]\ntype=7\nracepopmultiplier=0.5\nrace=-3\n"
                            "[16]\ntype=11\nracepopmultiplier=0\nhomeplanet=Kethra\nhomeplanettype=77\n"
                            "[21]\ntype=12\nracepopmultiplier=2.5\n"}});
    runNewGame(4);
    EXPECT_FLOAT_EQ(Owner[4].racepopmultiplier, 0.5f);
    EXPECT_EQ(Owner[4].race, 4); // a negative race is refused
    EXPECT_FLOAT_EQ(Owner[16].racepopmultiplier, 1.0f);
    EXPECT_FLOAT_EQ(Owner[21].racepopmultiplier, 2.5f);
    EXPECT_EQ(Owner[0].name[0], 0);
    EXPECT_EQ(Owner[PLAYEROWNERID].major, 1);
    EXPECT_FLOAT_EQ(Owner[PLAYEROWNERID].maxdevelopmentlevel, 3.0f);
    EXPECT_EQ(Owner[16].major, 1);
    EXPECT_EQ(Owner[21].minor, 1);
    EXPECT_STREQ(Owner[16].racename, "Alien");
    EXPECT_EQ(OwnerCache[16].setuphomeplanettype, 0); // out of range: the world is rolled
    if (Owner[16].homeworld) {
        EXPECT_STREQ(Planet[Owner[16].homeworld].name, "Kethra");
        EXPECT_GE(Planet[Owner[16].homeworld].type, 1);
        EXPECT_LE(Planet[Owner[16].homeworld].type, 9);
    }
    std::string log = TempWorkDir::readFile("logs.txt");
    EXPECT_NE(log.find("newGame() invalid race id (-3)! owner:4"), std::string::npos);
    expectPlayableGalaxy();
}

TEST(NewGame, TinyGalaxySkipsRacesWithoutRoom) {
    TempWorkDir dir;
    dataWith({});
    runNewGame(17, -1); // 99 planets: the player's reservation covers nearly all
    EXPECT_EQ(PLANET_NUM, 100);
    EXPECT_EQ(Planet[0].owner, 0);
    EXPECT_EQ(Planet[0].level, 0);
    EXPECT_STREQ(Planet[0].name, "in warp");
    int skipped = 0;
    for (int o = 16; o <= 30; o++)
        if (Owner[o].status && Owner[o].homeworld == 0) skipped++;
    EXPECT_GT(skipped, 0);
    std::string log = TempWorkDir::readFile("logs.txt");
    EXPECT_NE(log.find("newGame: set invalid planet (0) owner"), std::string::npos);
    expectPlayableGalaxy();
}

} // namespace
