// New games from damaged or extreme data: each finishes within a time limit
// and leaves a model that keeps its invariants; data that cannot make a game
// is refused once, on screen and in the log, and never retried every frame.
#include "economy/endturn.h"
#include "engine/configkeys.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/noticebox.h"
#include "military/military.h"
#include "military/ship.h"
#include "model/balancekeys.h"
#include "model/content.h"
#include "model/globals.h"
#include "model/newgamekeys.h"
#include "model/planet.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "spine/gameinit.h"
#include "spine/mainloop.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/childrun.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// A row in a child under limits of CPU time and memory: a row that does not
// finish, or takes memory without end, fails alone within seconds, with its
// name; "" when it finished with nothing broken.
std::string withinLimits(const std::function<std::string()>& body) {
    return childRun(
               [&] {
                   const std::string broken = body();
                   if (broken.empty()) return 0;
                   printf("broken: %s\n", broken.c_str());
                   return 1;
               },
               CHILD_UNIT_LIMITS)
        .fault();
}

void dataWith(const std::map<std::string, std::string>& files) {
    std::set<std::string> own;
    for (const auto& f : files) own.insert(f.first);
    TempWorkDir::linkRepositoryData(own);
    for (const auto& f : files) TempWorkDir::writeFile("data/" + f.first, f.second);
}

int startNewGame(int galaxysize) {
    Settings = CSettings();
    initGameVersion();
    resetNewGameChoices();
    Game.difficulty = 4;
    Game.gamemode = 1;
    Settings.setup_galaxysize = galaxysize;
    setRandomSeed(5);
    return newGame();
}

// What every new game must leave, whatever its data: the failures as text.
std::string modelInvariants() {
    std::ostringstream f;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) f << what << "; ";
    };
    check(PLANET_NUM >= 2 && PLANET_NUM <= PLANET_HARD_NUM && PLANET_MAX == PLANET_NUM - 1, "planet count");
    check(Game.setupmode == 0, "still in set-up");
    check(Game.turn >= 1 && Game.turn <= 10000, "turn " + std::to_string(Game.turn));
    check(ERA_MAX >= 1 && ERA_MAX <= ERA_HARD_MAX, "era count");
    check(Game.currentera >= 1 && Game.currentera <= ERA_MAX, "current era");
    for (int e = 1; e <= ERA_MAX; e++) {
        check(Game.era[e].startturn == Game.era[e - 1].endturn + 1, "era start " + std::to_string(e));
        check(Game.era[e].endturn >= Game.era[e].startturn, "era length " + std::to_string(e));
    }
    check(Gamerules.setuperalength >= 1 && Gamerules.audiencefrequency >= 1, "era length or audience frequency");
    check(Owner[PLAYEROWNERID].type != 0 && Planet[1].owner == PLAYEROWNERID, "the player and the capital");
    for (int p = 0; p < PLANET_NUM; p++) check(Planet[p].owner >= 0 && Planet[p].owner <= OWNER_MAX, "owner id");
    for (const CMilitary& m : Military)
        if (m.status == 1) {
            check(m.owner >= 0 && m.owner <= OWNER_MAX, "military owner");
            check(m.planet >= 0 && m.planet < PLANET_NUM, "military planet");
        }
    check(Ship.size() < 200000, "ship records " + std::to_string(Ship.size()));
    // The treasury may go into debt: the set-up turn pays the upkeep of a huge
    // starting fleet. Overflow there is the sanitizer's to catch.
    return f.str();
}

// A game mode with one key set to an extreme value, the rest as defaults. A
// small galaxy keeps it fast: none of these faults depends on its size.
TEST(NewGameLimits, ExtremeGameModeValuesFinishAndKeepInvariants) {
    const struct {
        const char* key;
        const char* value;
    } rows[] = {
        {"setupfreeexploration", "2147483647"},
        {"playerstartingships", "5000000"},
        {"eralength", "2147483647"},
        {"eralength", "-2147483648"},
        {"eralength", "0"},
        {"startturn", "2147483647"},
        {"startturn", "-2147483648"},
        {"audiencefrequency", "0"},
        {"playerplanets", "2147483647"},
        {"playerplanets", "-1"},
        {"majorraces", "-2147483648"},
        {"minorraces", "2147483647"},
        {"playermoney", "2147483647"},
        {"playerprestige", "-2147483648"},
        {"researchlevel", "2147483647"},
        {"researchpoints", "2147483647"},
        {"rebelsetupreadiness", "2147483647"},
        {"annihilatorsstartturn", "1e300"},
        {"rebelsentiment", "nan"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.key) + "=" + r.value);
        TempWorkDir dir;
        dataWith({{"gamemode.ini", std::string("[1]\nname=Extreme\n") + r.key + "=" + r.value + "\n"}});
        EXPECT_EQ(withinLimits([] {
                      if (startNewGame(-1) != NEWGAME_OK) return std::string("refused"); // 100 planets: fast
                      return modelInvariants();
                  }),
                  "");
        // Any value clamped says so once, with the file, key and value used.
        if (std::string(r.value) != "0" && std::string(r.key) != "rebelsentiment") {
            EXPECT_EQ(
                fixture::countInFile("logs.txt", std::string("[warning] [ini] data/gamemode.ini [1] ") + r.key + "="),
                1);
        }
    }
}

// Every numeric key of the three files at one extreme value: a new game of a
// small galaxy (and the start-up reads of config.ini) under the sanitizers.
TEST(NewGameLimits, EveryNumericKeyAtIntegerExtremes) {
    const char* values[] = {"0", "-1", "2147483647", "-2147483648"};
    const struct {
        const CIniKeyTable* table;
        const char* file; // under the working folder
        const char* section;
    } files[] = {{&GAMEMODE_KEYS, "data/gamemode.ini", "1"},
                 {&CONFIG_KEYS, "config.ini", nullptr},
                 {&BALANCE_KEYS, "data/balance.ini", nullptr}};
    for (const auto& file : files)
        for (const char* v : values) {
            SCOPED_TRACE(std::string(file.file) + " at " + v);
            TempWorkDir dir;
            std::map<std::string, std::string> sections;
            for (size_t i = 0; i < file.table->count; i++) {
                const CIniKey& k = file.table->keys[i];
                sections[k.section ? k.section : file.section] += std::string(k.name) + "=" + v + "\n";
            }
            std::string text = "[1]\nname=Extreme\n";
            if (file.section == nullptr) text.clear();
            for (const auto& s : sections) text += (s.first == "1" ? "" : "[" + s.first + "]\n") + s.second;
            const std::string name = file.file;
            if (name.rfind("data/", 0) == 0)
                dataWith({{name.substr(5), text}});
            else {
                dataWith({});
                TempWorkDir::writeFile(name, text);
            }
            std::string failed = withinLimits([] {
                int fullscreen = 0, w = 0, h = 0;
                mainReadScreenConfig(fullscreen, w, h);
                mainReadAudioConfig();
                mainReadControlsConfig();
                initGame();
                if (startNewGame(-1) != NEWGAME_OK) return std::string("refused");
                std::string broken = modelInvariants();
                // And the turn after it.
                endTurn();
                return broken;
            });
            EXPECT_EQ(failed, "");
        }
}

class NewGameRefused : public ::testing::Test {
protected:
    TempWorkDir dir;
    void TearDown() override {
        uifixture::endFakeFrame();
        MAIN_MODE = 1;
        MAINMODE_JUSTCHANGED = 0;
    }
};

TEST_F(NewGameRefused, UnusableOwnerFileStopsOnceAndReturnsToTheMenu) {
    const char* owners[] = {"", "\x01\x02garbage\xff\n[[[\n=\n", "[1]\nname=Terran Empire\ntype=0\n"};
    for (const char* o : owners) {
        TempWorkDir fresh;
        dataWith({{"owner.ini", o}});
        EXPECT_EQ(startNewGame(3), NEWGAME_NOPLAYEROWNER);
        EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [newgame] data/owner.ini has no usable player owner"), 1);
        ASSERT_EQ(noticeCount(), 1);
        EXPECT_STREQ(noticeTitle(), "The new game could not be created");
    }
    // The in-game frame entered without a game tries once and goes back to the menu.
    sys_DebugResetForTests();
    dataWith({{"owner.ini", ""}});
    uifixture::startFakeFrame();
    Owner[PLAYEROWNERID].type = 0;
    MAIN_MODE = 4;
    for (int frame = 0; frame < 5; frame++) {
        GUI.clearAll();
        noticeBoxFrameBegin(); // as the frame does, without a window
        mainDispatchOnMode();
        runNoticeBox();
    }
    EXPECT_EQ(MAIN_MODE, 3);
    EXPECT_EQ(fixture::countInFile("logs.txt", "starting a new game"), 1);
    EXPECT_EQ(fixture::countInFile("logs.txt", "no usable player owner"), 1);
    // The box with its OK button was drawn over the menu.
    EXPECT_NE(GUISystem.find(NOTICEBOX_OK), nullptr);
}

TEST_F(NewGameRefused, MissingGameModeLeavesTheRunningGameAlone) {
    dataWith({{"gamemode.ini", "[1]\nname=Only one\n"}});
    ASSERT_EQ(startNewGame(-1), NEWGAME_OK);
    const int capital = Planet[1].owner, planets = PLANET_NUM;
    Game.gamemode = 7;
    EXPECT_EQ(newGame(), NEWGAME_NOGAMEMODE);
    EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [newgame] Game mode 7 is missing from data/gamemode.ini"), 1);
    EXPECT_EQ(Planet[1].owner, capital);
    EXPECT_EQ(PLANET_NUM, planets);
    EXPECT_EQ(Game.gamemode, 7); // the choice stays for the player to change
}

} // namespace
