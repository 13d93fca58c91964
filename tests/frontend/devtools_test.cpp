// The developer panel and its tools on a small new game: every button's action
// through the panel itself (a click on the drawn button), the switches and
// the INI keys they write, the remembered tab, and the reloads of the
// developer variables and the owners' visuals.
#include "court/storyline_records.h"
#include "engine/devswitches.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/devtools.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/owner.h"
#include "model/planet.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "spine/screenreset.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/model_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each test starts from a fresh fake frame in its own working directory, with a config.ini holding
// only an empty [gameplay] section; tests then pick a tab through LS_MODE and drive the panel with
// frame() and click().
class DevPanelTest : public ::testing::Test {
protected:
    // The working directory lives as long as the fixture; writeFile, linkRepositoryData and every
    // relative path below, config.ini and data/ included, act on it.
    TempWorkDir dir;
    void SetUp() override {
        sys_DebugResetForTests();
        Log.status = 0;
        TempWorkDir::linkRepositoryData({"fonts"});
        // The fonts must exist before startFakeFrame, which sets up the text that the panel's
        // labels need; the assert stops the test early if they could not be made.
        ASSERT_TRUE(textfixture::makeFontFolder());
        // With only the section header present, configInt returns -1 for any key the panel has not
        // written, which the tests read as untouched.
        TempWorkDir::writeFile("config.ini", "[gameplay]\n");
        uifixture::startFakeFrame();
        resetScreens();
        devPanelTab(1); // the panel has been opened before: the tests choose the tab
        Config.screenwidth = 1024;
        Config.screenheight = 768;
        L_MODE = 97;
        LS_MODE = H_MODE = 0;
        // Parking the pointer at -100 keeps it off every button, so a frame without click()
        // neither hovers over nor presses anything.
        MOUSEX = MOUSEY = MOUSECLICKEDSTARTX = MOUSECLICKEDSTARTY = -100;
    }
    // Puts back every global the tests change (settings, main mode, page modes, log status) so
    // that no state carries into the next test.
    void TearDown() override {
        uifixture::endFakeFrame();
        resetScreens();
        modelfixture::reset();
        Settings = CSettings();
        MAIN_MODE = 1;
        MAINMODE_JUSTCHANGED = 0;
        L_MODE = LS_MODE = 0;
        Log.status = 0;
    }
    // A fixed seed and galaxy size give the same small galaxy on every run, so the unit and planet
    // checks below stay repeatable.
    static void smallGame() {
        Game.difficulty = 4;
        Game.gamemode = 1;
        Settings.setup_galaxysize = 1; // 300 planets
        for (int i = 0; i < 5; i++) Gamerules.setup[i] = 0;
        setRandomSeed(7);
        newGame();
    }
    // MOUSECLICKED is cleared after the frame so that a click acts on one frame only and is not
    // repeated by the next call.
    void frame() {
        GUI.clearAll();
        runDev();
        MOUSECLICKED = 0;
    }
    // Searches only the buttons declared in the last frame, skipping type 0 entries; the first
    // exact label match wins, and nullptr means the label was not drawn on this tab.
    const CGUISystem::OButton* find(const std::string& text) {
        for (const auto& o : GUISystem.obj)
            if (o.type != 0 && o.text == text) return &o;
        return nullptr;
    }
    // The first frame declares the buttons so their rectangles are known, and the second presses
    // at the centre; a button at x=100 with w=50 gets MOUSEX=125.
    void click(const std::string& text) {
        frame();
        const CGUISystem::OButton* b = find(text);
        ASSERT_NE(b, nullptr) << "no button \"" << text << "\" on tab " << LS_MODE;
        MOUSEX = MOUSECLICKEDSTARTX = b->x + b->w / 2;
        MOUSEY = MOUSECLICKEDSTARTY = b->y + b->h / 2;
        MOUSECLICKED = 1;
        frame();
        MOUSEX = MOUSEY = MOUSECLICKEDSTARTX = MOUSECLICKEDSTARTY = -100;
    }
    // The default "-1" lets a test tell a missing key apart from a switch written as 0.
    static int configInt(const char* section, const char* key) { return iniGetInt("config.ini", section, key, "-1"); }
};

TEST_F(DevPanelTest, RemembersItsTabInConfig) {
    // Rewriting the file drops any [dev] section, so no devtab is remembered when the panel first
    // draws.
    TempWorkDir::writeFile("config.ini", "[gameplay]\n");
    resetScreens();
    frame();
    EXPECT_EQ(LS_MODE, 1); // no devtab yet: Settings, written at once
    EXPECT_EQ(configInt("dev", "devtab"), 1);
    click("Reload & vars");
    EXPECT_EQ(LS_MODE, 3);
    EXPECT_EQ(configInt("dev", "devtab"), 3);

    // A new run opens on the remembered tab.
    resetScreens();
    // LS_MODE 0 leaves the panel to choose, and it takes devtab=3 from the config written by the
    // click above.
    LS_MODE = 0;
    frame();
    EXPECT_EQ(LS_MODE, 3);
    for (const char* tab : {"Settings", "Audience", "Events", "AIplanViewer", "Reload & vars"})
        EXPECT_NE(find(tab), nullptr) << tab;
}

TEST_F(DevPanelTest, SwitchesWriteTheirGameplayKeys) {
    int n = 0;
    // The table's order must match want[] row by row, since the loop pairs them by index.
    const CDevSwitch* sw = devSwitchTable(n);
    ASSERT_EQ(n, 10);
    struct {
        const char* key; // nullptr: the switch writes nothing
        int CSettings::*field;
    } want[] = {
        {"devexploreall", &CSettings::devexploreall},
        {"devinfiniterecon", &CSettings::devinfiniterecon},
        {"devshowenemyintransit", &CSettings::devshowenemyintransit},
        {"showallbattles", &CSettings::showallbattles},
        {"devignorebattle", &CSettings::devignorebattle},
        {"endturntriggersautobattle", &CSettings::endturntriggersautobattle},
        {"devshowdevreports", &CSettings::devshowdevreports},
        {nullptr, &CSettings::devshowtooltipboundbox},
        {nullptr, &CSettings::autopressendturn},
        {"CreateWithDefaultSeed", &CSettings::CreateWithDefaultSeed},
    };
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(sw[i].label);
        // Member pointers are compared, so the check holds only if each switch drives exactly the
        // field listed.
        EXPECT_TRUE(sw[i].field == want[i].field);
        // Setting 1 and then 0 catches a switch that ignores the value it is given, and leaves
        // each switch off at the end.
        for (int v : {1, 0}) {
            ASSERT_EQ(devSetSwitch(i, v), 1);
            EXPECT_EQ(Settings.*want[i].field, v);
            if (want[i].key) {
                EXPECT_EQ(configInt("gameplay", want[i].key), v);
            }
        }
    }
    for (const char* untouched : {"devshowtooltipboundbox", "autopressendturn"})
        EXPECT_EQ(configInt("gameplay", untouched), -1);
    // Index n is one past the table, and devSetSwitch refuses it by returning 0.
    EXPECT_EQ(devSetSwitch(n, 1), 0);

    // Through the panel: a check box follows its box, a toggle inverts.
    LS_MODE = 1;
    Settings.devinfiniterecon = 0;
    frame();
    // The check box id is 20 plus the switch index; index 1 is devinfiniterecon in the table
    // above.
    const CGUISystem::OButton* box = GUISystem.find(20 + 1);
    ASSERT_NE(box, nullptr);
    MOUSEX = MOUSECLICKEDSTARTX = box->x + 5;
    MOUSEY = MOUSECLICKEDSTARTY = box->y + 5;
    MOUSECLICKED = 1;
    frame();
    EXPECT_EQ(Settings.devinfiniterecon, 1);
    EXPECT_EQ(configInt("gameplay", "devinfiniterecon"), 1);
    Settings.devshowdevreports = 0;
    // The toggle's label carries its current value, so after the first press the same button reads
    // "(1)".
    click("[dev]Show dev reports (0)");
    EXPECT_EQ(Settings.devshowdevreports, 1);
    click("[dev]Show dev reports (1)");
    EXPECT_EQ(Settings.devshowdevreports, 0);
    EXPECT_EQ(configInt("gameplay", "devshowdevreports"), 0);
}

TEST_F(DevPanelTest, ButtonsActOnTheGameThroughTheGamesOwnFunctions) {
    smallGame();
    // Galaxy size 1 gives fewer than 400 planets, which keeps the all-planets loops short.
    ASSERT_LT(PLANET_MAX, 400); // galaxy size 1
    struct {
        int tab;
        const char* button;
        std::function<void()> before;
        std::function<void()> check;
    } cases[] = {
        {1, "ExploreALL - now", [] { Planet[5].exploration = 0; },
         [] {
             // Planet 0 is not checked; the loop starts at 1.
             for (int p = 1; p < PLANET_NUM; p++) ASSERT_EQ(Planet[p].exploration, 1) << p;
         }},
        {1, "EndTurn(x10)", [] { Game.turn = 4; }, [] { EXPECT_EQ(Game.turn, 14); }},
        {1, "Kill (prestige=0)", [] { Game.prestige = Game.prestigebonus = 50; },
         [] { EXPECT_EQ(Game.prestige + Game.prestigebonus, 0.0f); }},
        {1, "GameOver", [] { MAIN_MODE = 4; },
         [] {
             EXPECT_EQ(MAIN_MODE, 5);
             EXPECT_EQ(MAINMODE_JUSTCHANGED, 1);
         }},
        {1, "VICTORY", [] { MAIN_MODE = 4; },
         [] {
             EXPECT_EQ(MAIN_MODE, 6);
             EXPECT_EQ(MAINMODE_JUSTCHANGED, 1);
         }},
        {1, "+100 turns (counter only)", [] { Game.turn = 3; }, [] { EXPECT_EQ(Game.turn, 103); }},
        {1, "+10,000 minerals", [] { Game.minerals = 5; }, [] { EXPECT_EQ(Game.minerals, 10005.0f); }},
        {1, "+2,000 project points", [] { Game.projectpts = 1; }, [] { EXPECT_EQ(Game.projectpts, 2001.0f); }},
        {1, "Add strategic weapons", [] { Owner[PLAYEROWNERID].strategicweapon[2] = 1; },
         [] {
             EXPECT_EQ(Owner[PLAYEROWNERID].strategicweapon[2], 11);
             EXPECT_EQ(Owner[PLAYEROWNERID].strategicweapon[4], 10);
         }},
        {1, "Influence +50 with all races",
         [] {
             for (int o = 0; o <= OWNER_MAX; o++) Owner[o].diplomaticinfluence = 1;
         },
         [] {
             // Owner 0 keeps its value, while owners 1..OWNER_MAX each gain 50: 1 becomes 51.
             EXPECT_EQ(Owner[0].diplomaticinfluence, 1.0f); // nobody
             for (int o = 1; o <= OWNER_MAX; o++) EXPECT_EQ(Owner[o].diplomaticinfluence, 51.0f) << o;
         }},
        {2, "test - Pathfinding(capital)", [] { Planet[1].pathfinding = 0; },
         [] { EXPECT_EQ(Planet[1].pathfinding, 1); }},
        {1, "NewGame", [] { Game.turn = 50; }, [] { EXPECT_LT(Game.turn, 50); }},
        {2, "Activate Rifts (invasion)", [] { Game.riftinvasionturn = 9; },
         [] {
             EXPECT_EQ(Game.riftinvasioninprogress, 1);
             EXPECT_EQ(Game.riftinvasionturn, 0);
         }},
        {2, "Rebellion begin (readiness 100%)", [] {},
         [] {
             EXPECT_EQ(Game.rebellionreadiness, 100.0f);
             EXPECT_EQ(Game.rebellionpower, 100.0f);
             // The cases share one game and run in order, so this relies on "Activate Rifts"
             // having run just before.
             EXPECT_EQ(Game.riftinvasioninprogress, 1); // the invasion is left as it was
         }},
        {2, "Deactivate Rifts (stop invasion)", [] { Game.riftinvasionturn = 6; },
         [] {
             EXPECT_EQ(Game.riftinvasioninprogress, 0);
             EXPECT_EQ(Game.riftinvasionturn, 6);
         }},
        {5, "Audience each turn (frequency=1)", [] { Game.turn = 20; },
         [] {
             EXPECT_EQ(Game.nextaudience, 21);
             EXPECT_EQ(Gamerules.audiencefrequency, 1);
         }},
        {5, "Progress all storylines",
         [] {
             for (auto& s : Storyline) s.progress = 1;
         },
         [] {
             ASSERT_GT(Storyline.size(), 1u);
             EXPECT_EQ(Storyline[0].progress, 1.0f);
             // Storyline 0 is left alone; every other storyline gains 10000, so 1 becomes 10001.
             for (size_t i = 1; i < Storyline.size(); i++) EXPECT_EQ(Storyline[i].progress, 10001.0f);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The tab is set before the hook and the click, so the button is declared on the tab that
        // frame draws.
        LS_MODE = c.tab;
        c.before();
        click(c.button);
        c.check();
    }
    // The next audience button names how far away the audience is.
    Game.turn = 30;
    Game.nextaudience = 34;
    LS_MODE = 5;
    // The label shows 34 - 30 = 4 turns, and pressing it moves the audience to turn + 1 = 31.
    click("Audience next turn (4)");
    EXPECT_EQ(Game.nextaudience, 31);
}

TEST_F(DevPanelTest, SpawnsAndTheIntegrityTestTouchOnlyTheirOwnUnits) {
    smallGame();
    const size_t before = Military.size();
    // The byte copy lets the pirate loop skip the slots that the spawn left exactly as they were.
    std::vector<CMilitary> old(Military.begin(), Military.end());

    LS_MODE = 2;
    click("Spawn pirates");
    int pirates = 0;
    for (size_t i = 1; i < Military.size(); i++) {
        const CMilitary& m = Military[i];
        // Slot 0 is skipped; every slot that changed or was added must be one of the new pirates,
        // and there must be exactly 20 of them.
        if (i < before && memcmp(&m, &old[i], sizeof m) == 0) continue;
        EXPECT_EQ(m.owner, PIRATEOWNERID) << i;
        EXPECT_EQ(m.aiunitpurpose, 1) << i;
        EXPECT_GE(m.planet, 2);
        EXPECT_LE(m.planet, PLANET_MAX);
        pirates++;
    }
    EXPECT_EQ(pirates, 20);

    old.assign(Military.begin(), Military.end());
    click("Test Military Integrity (random create & delete military)");
    // Every slot in use before the integrity test must keep its status, whatever units the test
    // created and deleted.
    for (size_t i = 1; i < old.size(); i++)
        if (old[i].status != 0) {
            EXPECT_EQ(Military[i].status, old[i].status) << "unit " << i << " was not the test's";
        }
    devTestOwnerMilitaryIntegrity(PLAYEROWNERID);
    EXPECT_LT(Log.status, 2); // the player's list still holds only the player's units
}

TEST_F(DevPanelTest, ReloadsReadTheirFilesAgain) {
    // Replace the links to the repository's files by files of the test's own.
    std::filesystem::remove("data/dev_variable.ini");
    std::filesystem::remove("data/owner.ini");
    TempWorkDir::writeFile("data/dev_variable.ini", "[variables_float]\nvar1=2.5\nvar8=-1\n[color]\ncolg=0.5\n"
                                                    "[switch]\nswitch3=7\n");
    // Nonzero starting values show that a key missing from the file is read as 0 rather than left
    // as it was.
    DEV_VAR2 = 9;
    DEV_SWITCH1 = 9;
    devReloadDevVariables();
    EXPECT_FLOAT_EQ(DEV_VAR1, 2.5f);
    EXPECT_FLOAT_EQ(DEV_VAR2, 0.0f); // a missing key reads 0
    EXPECT_FLOAT_EQ(DEV_VAR8, -1.0f);
    EXPECT_FLOAT_EQ(DEV_COLG, 0.5f);
    EXPECT_EQ(DEV_SWITCH1, 0);
    EXPECT_EQ(DEV_SWITCH3, 7);

    // Sections are owner ids; [30] gives only r, so g is expected to read 0.
    TempWorkDir::writeFile("data/owner.ini", "[2]\ncrest=data/images/crest/crest2.png\nr=10\ng=20\nb=30\n"
                                             "crestfixedcolors=1\n[30]\nr=5\n");
    // numplanet is set first to show that the reload changes the visuals and leaves the game data
    // alone.
    Owner[2].numplanet = 17;
    devReloadOwner();
    EXPECT_EQ(Owner[2].r, 10);
    EXPECT_EQ(Owner[2].b, 30);
    EXPECT_EQ(Owner[2].crestfixedcolors, 1);
    EXPECT_EQ(Owner[2].numplanet, 17); // visuals only
    EXPECT_EQ(Owner[30].r, 5);
    EXPECT_EQ(Owner[30].g, 0);

    // The Reload tab reads the file in every frame it is shown.
    LS_MODE = 3;
    // The first frame reads the old file; after the rewrite, the second frame must pick up var1=4.
    frame();
    TempWorkDir::writeFile("data/dev_variable.ini", "[variables_float]\nvar1=4\n");
    frame();
    EXPECT_FLOAT_EQ(DEV_VAR1, 4.0f);
    mainReadDevVariables();
    // These globals are zeroed by hand so that later tests do not inherit values from this file.
    DEV_VAR1 = DEV_VAR8 = DEV_COLG = 0;
    DEV_SWITCH3 = 0;
}

TEST_F(DevPanelTest, EveryTabDrawsOnAnEmptyAndASmallGame) {
    // Pass 0 draws every tab with no game created, and pass 1 draws them again on the small game.
    for (int game = 0; game < 2; game++) {
        if (game) smallGame();
        for (int tab = 1; tab <= 5; tab++) {
            LS_MODE = tab;
            frame();
            // The tab must stay as set, so no tab fails to draw or falls back to another.
            EXPECT_EQ(LS_MODE, tab);
        }
    }
    LS_MODE = 1;
    frame();
    EXPECT_NE(find("EndTurn(x10)"), nullptr);
    // No draw on either pass may have raised Log.status.
    EXPECT_EQ(Log.status, 0);
}

} // namespace
