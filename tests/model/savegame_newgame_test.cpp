// A real 700-planet new game survives a save and a load, with the rebuild
// that follows a load, to the same bytes of every saved record.
#include "empire/research_records.h"
#include "engine/engine.h"
#include "military/military.h"
#include "model/savegame.h"
#include "newgame/newgame.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/childrun.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A seeded game of 200 planets.
wholegame::CSetup smallGame() {
    wholegame::CSetup setup;
    setup.seed = 5;
    setup.galaxysize = 0;
    return setup;
}

TEST(SaveGameNewGame, FullGalaxyLoadsBackToTheSameModel) {
    TempWorkDir dir(true); // data/ is the repository's: save elsewhere
    Game.difficulty = 4;
    Game.gamemode = 1;
    Settings.setup_galaxysize = 6;
    for (int i = 0; i < 5; i++) Gamerules.setup[i] = 0;
    setRandomSeed(31);
    newGame();
    ASSERT_EQ(PLANET_MAX, 700);

    ASSERT_EQ(gameSave("saves/full.sav"), 0);
    std::vector<unsigned char> saved = savefixture::modelBytes();
    const int lastmusic = Game.lastmusictype;
    // Scramble what a load must replace, so a missed section shows. The load
    // keeps the running game's music type as the last one played.
    savefixture::fill(120, 5);
    Game.musictype = lastmusic;
    ASSERT_EQ(gameLoad("saves/full.sav"), 0);
    std::vector<unsigned char> loaded = savefixture::modelBytes();
    ASSERT_EQ(saved.size(), loaded.size());
    int shown = 0;
    for (size_t i = 0; i < saved.size() && shown < 10; i++)
        if (saved[i] != loaded[i]) {
            ADD_FAILURE() << "model byte " << i << " differs";
            shown++;
            while (i + 1 < saved.size() && saved[i + 1] != loaded[i + 1]) i++;
        }
    savefixture::reset();
}

// The free slots a load brings in are those of the file's records, whatever
// the game before held: the next military and stack take the lowest. A
// damaged file that marks a record free while a list or a chain still names
// it is refused.
TEST(SaveGameNewGame, NewRecordsAfterALoadTakeTheLowestFreeSlotOfTheFile) {
    TempWorkDir dir(true);
    const wholegame::CSetup setup = smallGame();
    ASSERT_EQ(wholegame::newSeededGame(setup), 0);
    // Computer players' militaries with stacks, to free and to mark free.
    std::vector<int> alien;
    for (int i = 1; i < (int)Military.size() && alien.size() < 3; i++)
        if (Military[i].status == 1 && Military[i].owner > PLAYEROWNERID && Military[i].firststack > 0)
            alien.push_back(i);
    ASSERT_EQ(alien.size(), 3u);
    const int disbanded = alien[2], markedfree = alien[1];
    militaryDisband(disbanded);
    ASSERT_EQ(gameSave("data/save/free.sav"), SAVEGAME_OK);
    std::string file = TempWorkDir::readFile("data/save/free.sav");
    const savefixture::Layout L = savefixture::walk(std::vector<unsigned char>(file.begin(), file.end()));
    const int32_t free = 0;
    const size_t military = L.list[1] + 4 + (size_t)markedfree * sizeof(CMilitary) + offsetof(CMilitary, status);
    file.replace(military, 4, (const char*)&free, 4);
    const int stack = Military[markedfree].firststack;
    const size_t stackat = L.list[2] + 4 + (size_t)stack * sizeof(CMilitaryStack) + offsetof(CMilitaryStack, status);
    file.replace(stackat, 4, (const char*)&free, 4);
    TempWorkDir::writeFile("data/save/damaged.sav", file);

    struct Case {
        const char* file;
        int lowest; // the military slot a walk from the front finds
    };
    const Case CASES[] = {{"data/save/free.sav", disbanded}};
    // A military and a stack marked free while still linked are refused:
    // taken again, each would join its owner's list or its chain to another.
    EXPECT_EQ(gameLoad("data/save/damaged.sav"), SAVEGAME_MALFORMED);
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.file);
        // The game before the load has free slots of its own, a low one among them.
        ASSERT_EQ(wholegame::newSeededGame(setup), 0);
        militaryDisband(alien[0]);
        ASSERT_EQ(gameLoad(c.file), SAVEGAME_OK);
        for (int i = 1; i < c.lowest; i++) ASSERT_NE(Military[i].status, 0) << i;
        int lowstack = (int)MilitaryStack.size();
        for (int k = (int)MilitaryStack.size() - 1; k >= 1; k--)
            if (MilitaryStack[k].status == 0) lowstack = k;
        const int id = militaryCreateEx(0, 1, 1, MILTYPE_DEFENCE, Military[alien[0]].owner);
        EXPECT_EQ(id, c.lowest);
        internal_militaryAddForces(id, 1, 1, 0, 0);
        EXPECT_EQ(Military[id].firststack, lowstack);
    }
}

// A file whose technology trains the officials but whose record of that
// training was lost: the first load trains them. The figures derived from
// the officials (the court's departments, and the modifiers derived from
// those) follow the trained officials at once, as every later load derives
// them: the game saved, loaded and saved again gives the same bytes.
TEST(SaveGameNewGame, ATrainingAppliedByTheLoadReloadsToTheSameBytes) {
    TempWorkDir dir(true);
    ASSERT_EQ(wholegame::newSeededGame(smallGame()), 0);
    // The courtiers' training caps every official's competence at 12.
    int training = -1;
    for (const CResearchEffect& e : ResearchEffect)
        if (e.effecttype[0] == TECHEFFECT_PERSONNEL && e.effectvalue[0] == 6) training = e.research;
    ASSERT_GT(training, 0);
    Research[(size_t)training].active = 1;
    Game.personneltraining[6] = 0;
    for (int r = 1; r <= 3; r++) {
        const int id = Game.courtmatrix[3][r];
        ASSERT_GT(id, 0);
        Personnel[(size_t)id].competence = 1000;
    }
    // A file's bytes after its header (the date of the save).
    auto saved = [](const char* name) {
        EXPECT_EQ(gameSave(name), SAVEGAME_OK);
        return TempWorkDir::readFile(name).substr(sizeof(CSaveFileHeader));
    };
    saved("data/save/start.sav");
    ASSERT_EQ(gameLoad("data/save/start.sav"), SAVEGAME_OK);
    const std::string first = saved("data/save/first.sav");
    ASSERT_EQ(gameLoad("data/save/first.sav"), SAVEGAME_OK);
    const std::string second = saved("data/save/second.sav");
    EXPECT_EQ(Game.department[3].competence, 12.0f);
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) at++;
    EXPECT_EQ(at, first.size()) << "the Game record's byte " << at << " differs (its departments start at "
                                << offsetof(CGame, department) << ")";
    EXPECT_EQ(first.size(), second.size());
}

// A file holding a design past the catalogue (one more than it has), named
// by a record: the load rebuilds the catalogue to its own designs, after
// which the record would name none and the game's next save would be
// refused. Such a file is refused, or its game saves to a file that loads
// again; naming only the catalogue's designs, it loads.
TEST(SaveGameNewGame, ADesignPastTheCatalogueIsNeverNamedAfterTheLoad) {
    TempWorkDir dir(true);
    ASSERT_EQ(wholegame::newSeededGame(smallGame()), 0);
    ASSERT_GT(Ship.size(), 1u);
    ASSERT_GT(MilitaryStack.size(), 1u);
    ASSERT_GT(Fleet.size(), 1u);
    ASSERT_GT(FleetShipDesign.size(), 1u);
    ASSERT_EQ(gameSave("data/save/base.sav"), SAVEGAME_OK);
    struct Case {
        const char* what;
        void (*name)(int design);
        bool loads;
    };
    const Case CASES[] = {
        {"nothing", [](int) {}, true},
        {"a ship", [](int d) { Ship.back().design = d; }, false},
        {"a stack", [](int d) { MilitaryStack.back().design = d; }, false},
        {"an owner", [](int d) { Owner[2].shipdesign3 = d; }, false},
        {"an owner's defences", [](int d) { Owner[PLAYEROWNERID].defencedesign = d; }, false},
        {"a fleet", [](int d) { Fleet.back().selected_shipdesign = d; }, false},
        {"a fleet's design", [](int d) { FleetShipDesign.back().design = d; }, false},
        {"a battle's result",
         [](int d) {
             BattleResult.push_back(CBattleResult());
             BattleResult.back().design = d;
         },
         false},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(gameLoad("data/save/base.sav"), SAVEGAME_OK);
        ASSERT_EQ((int)ShipDesign.size(), SHIPDESIGN_CATALOGUE_NUM);
        ShipDesign.push_back(ShipDesign.back());
        c.name(SHIPDESIGN_CATALOGUE_NUM);
        ASSERT_EQ(gameSave("data/save/design.sav"), SAVEGAME_OK);
        const int loaded = gameLoad("data/save/design.sav");
        EXPECT_EQ(loaded == SAVEGAME_OK, c.loads);
        if (loaded != SAVEGAME_OK) continue;
        EXPECT_EQ((int)ShipDesign.size(), SHIPDESIGN_CATALOGUE_NUM);
        ASSERT_EQ(gameSave("data/save/next.sav"), SAVEGAME_OK);
        EXPECT_EQ(gameLoad("data/save/next.sav"), SAVEGAME_OK);
    }
}

// An era ends under multipliers a file may hold: the prestige it awards
// stops at the top of its saved range, so the game saved, loaded and saved
// again gives the same bytes, header included (its date aside).
TEST(SaveGameNewGame, AnEraPastThePrestigeRangeReloadsToTheSameBytes) {
    TempWorkDir dir(true);
    ASSERT_EQ(wholegame::newSeededGame(smallGame()), 0);
    Gamerules.prestigepereramultiplier = Gamerules.prestigeperplaneteramultiplier =
        Gamerules.prestigeperpopulationeramultiplier = 1000;
    const int era = Game.currentera;
    Game.era[era].endturn = Game.turn; // the era ends with this turn
    ASSERT_GE(wholegame::playTurn(), 0);
    ASSERT_EQ(Game.currentera, era + 1);
    auto saved = [](const char* name) {
        EXPECT_EQ(gameSave(name), SAVEGAME_OK);
        std::string b = TempWorkDir::readFile(name);
        std::fill(b.begin() + offsetof(CSaveFileHeader, year), b.begin() + offsetof(CSaveFileHeader, gamemode), 0);
        return b;
    };
    const std::string first = saved("data/save/era.sav");
    ASSERT_EQ(gameLoad("data/save/era.sav"), SAVEGAME_OK);
    const std::string second = saved("data/save/again.sav");
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) at++;
    EXPECT_EQ(at, first.size()) << "byte " << at << " differs (the header's prestige is at "
                                << offsetof(CSaveFileHeader, prestige) << ")";
    EXPECT_EQ(first.size(), second.size());
}

} // namespace

// The player has nine fleets and the game never makes another, while a turn
// walks every military and ship once a fleet: a file with more fleets is
// refused, up to 50,000 of them beside 100,000 free militaries (whose turn
// would take minutes); the game's own nine load.
TEST(SaveGameNewGame, FleetsPastTheNineAreRefused) {
    TempWorkDir dir(true);
    ASSERT_EQ(wholegame::newSeededGame(smallGame()), 0);
    ASSERT_EQ(Fleet.size(), (size_t)FLEET_MAX + 1);
    ASSERT_EQ(gameSave("data/save/nine.sav"), SAVEGAME_OK);
    EXPECT_EQ(gameLoad("data/save/nine.sav"), SAVEGAME_OK);
    const struct { int fleets, freemilitaries; } cases[] = {{FLEET_MAX + 2, 0}, {50000, 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fleets);
        ASSERT_EQ(gameLoad("data/save/nine.sav"), SAVEGAME_OK);
        CFleet fleet = Fleet[(size_t)FLEET_MAX];
        fleet.reservemilitaryid = 0;
        Fleet.resize((size_t)c.fleets, fleet);
        CMilitary free;
        free.status = 0;
        Military.resize(Military.size() + (size_t)c.freemilitaries, free);
        ASSERT_EQ(gameSave("data/save/more.sav"), SAVEGAME_OK);
        // Only the load is limited.
        expectInChild(
            [&] {
                EXPECT_EQ(gameLoad("data/save/more.sav"), SAVEGAME_MALFORMED);
                EXPECT_EQ(Fleet.size(), (size_t)c.fleets) << "the game before the load is kept";
            },
            {10, (size_t)1 << 30, 600, "child"});
    }
}
