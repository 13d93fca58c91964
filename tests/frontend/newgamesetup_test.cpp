// The new-game setup pages: the genetic-point table, the Sociologist's
// withdrawal, the slider values, the config values kept to 1..9, and the
// bonuses added after the galaxy is built (Quick Start and the Financier).
#include "economy/endturn.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"

#include "engine/nameddata.h"
#include "engine/numeric.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "frontend/newgamesetup_page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "spine/screenreset.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <vector>

// The end of turn's score update (its header does not declare it yet).

namespace {

class NewGameSetupTest : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void SetUp() override {
        // mainmenuInitPerks runs before the perk table is zeroed, so whatever it leaves in
        // Game.setup.perk is cleared and every test starts with no perk chosen.
        sys_DebugResetForTests();
        mainmenuInitPerks();
        for (int& p : Game.setup.perk) p = 0;
        resetScreens();
    }
    // Game.setup.perk and the screens are globals shared by every test, so they are put back here
    // for the tests that follow.
    void TearDown() override {
        for (int& p : Game.setup.perk) p = 0;
        resetScreens();
    }
    // Clears every perk, then marks the listed indices with 1; an empty list leaves none chosen,
    // and a listed index given twice is simply set again.
    static void choose(std::vector<int> perks) {
        for (int& p : Game.setup.perk) p = 0;
        for (int p : perks) Game.setup.perk[p] = 1;
    }
};

// The expected points fit a base of 20 minus the difficulty, less the cost of each chosen perk: 20
// - 1 = 19 with nothing chosen, and 20 - 9 = 11 at research level 3, where the Sociologist is
// withdrawn. At level 2 it is kept and costs 5, leaving 6. The bonus is five prestige per point
// (19 gives 95), and a negative total gives 0.
TEST_F(NewGameSetupTest, GeneticPoints) {
    struct {
        const char* name;
        int difficulty, researchlevel;
        std::vector<int> perks;
        int pts, bonus;
    } cases[] = {
        {"difficulty 9 spent exactly",
         9,
         0,
         {SETUPPERK_FREESOCIOLOGYTECHNOLOGIES, SETUPPERK_LOYALTY, SETUPPERK_EDUCATION},
         0,
         0},
        {"one point too many",
         9,
         0,
         {SETUPPERK_FREESOCIOLOGYTECHNOLOGIES, SETUPPERK_LOYALTY, SETUPPERK_EDUCATION, SETUPPERK_IMMUNITY},
         -1,
         0},
        {"difficulty 1, nothing chosen", 1, 0, {}, 19, 95},
        {"sociologist withdrawn at research level 3", 9, 3, {SETUPPERK_FREESOCIOLOGYTECHNOLOGIES}, 11, 55},
        {"kept at research level 2", 9, 2, {SETUPPERK_FREESOCIOLOGYTECHNOLOGIES}, 6, 30},
        {"perks without a page entry cost nothing", 4, 0, {SETUPPERK_REPAIR, SETUPPERK_COMBATPRIMITIVE}, 16, 80},
    };
    for (const auto& c : cases) {
        // Names the failing case in gtest's output.
        SCOPED_TRACE(c.name);
        choose(c.perks);
        const int pts = mainmenuPerkPoints(c.difficulty, c.researchlevel);
        EXPECT_EQ(pts, c.pts);
        EXPECT_EQ(mainmenuBonusPrestige(pts), c.bonus);
    }
    // After the table, a separate check: the withdrawal at research level 3 must clear the perk's
    // flag itself, not only skip its cost.
    choose({SETUPPERK_FREESOCIOLOGYTECHNOLOGIES});
    mainmenuPerkPoints(9, 3);
    EXPECT_EQ(Game.setup.perk[SETUPPERK_FREESOCIOLOGYTECHNOLOGIES], 0); // cleared, not only hidden
    EXPECT_EQ(MainMenuSetupCustomize.lastdefinedid, 11);
}

TEST_F(NewGameSetupTest, SliderValuesAndClampedLevels) {
    // A row of n buttons maps button k to k - n/2, so the middle button is 0: with 3 buttons, k =
    // 0 gives -1.
    const int three[] = {-1, 0, 1};
    const int five[] = {-2, -1, 0, 1, 2};
    for (int k = 0; k < 3; k++) EXPECT_EQ(mainmenuAdvButtonValue(3, k), three[k]);
    for (int k = 0; k < 5; k++) EXPECT_EQ(mainmenuAdvButtonValue(5, k), five[k]);
    // Levels are kept to 1..9: -7 and 0 give 1, while 10 and 1000 give 9.
    const int levels[][2] = {{-7, 1}, {0, 1}, {1, 1}, {4, 4}, {9, 9}, {10, 9}, {1000, 9}};
    for (const auto& l : levels) EXPECT_EQ(newgameSetupClampLevel(l[0]), l[1]) << l[0];

    // config.ini out of range reaches the game clamped on the page's first frame.
    TempWorkDir::writeFile("config.ini", "[gameplay]\ngamemode=0\ndifficulty=42\n");
    // The recording renderer lets the page draw a frame without a window; the screen size is set
    // because the page lays itself out from it.
    renderfake::install();
    Config.screenwidth = 1024;
    Config.screenheight = 768;
    runNewGameSelect();
    // The buttons of the frame are cleared before the renderer is removed, and the game values are
    // checked only after that. gamemode=0 arrives as 1 and difficulty=42 as 9.
    GUI.clearAll();
    renderfake::uninstall();
    EXPECT_EQ(Game.gamemode, 1);
    EXPECT_EQ(Game.difficulty, 9);
}

// Each case starts a page from the given MM_MODE and LS_MODE, presses one button by id, and checks
// where both modes end up.
TEST_F(NewGameSetupTest, PagesLeadBackAndOn) {
    renderfake::install();
    tInit();
    Config.screenwidth = 1024;
    Config.screenheight = 768;
    struct {
        const char* name;
        int mmmode, lsmode, button, mmafter, lsafter;
    } cases[] = {
        {"selection: Back to the menu", 2, 0, 998, 1, 0},   {"selection: Create Empire", 2, 5, 997, 20, 0},
        {"perks: Back to the selection", 20, 0, 998, 2, 0}, {"perks: Advanced customization", 20, 0, 997, 20, 2},
        {"advanced: Back to the perks", 21, 2, 997, 21, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MM_MODE = c.mmmode;
        LS_MODE = c.lsmode;
        // The first frame builds the buttons and puts the mouse on the one wanted. The second
        // frame runs the same page with the click, so that is where the mode changes.
        for (int press = 0; press < 2; press++) {
            GUI.clearAll();
            // Mode 2 is the selection page, and every other mode used here runs the customize
            // page.
            if (MM_MODE == 2)
                runNewGameSelect();
            else
                runNewGameCustomize(0);
            const CGUISystem::OButton* b = GUISystem.find(c.button);
            ASSERT_NE(b, nullptr);
            // Two pixels inside the button's top-left corner. The click's start is set there too,
            // so press and release fall on the same button.
            MOUSEX = MOUSECLICKEDSTARTX = b->x + 2;
            MOUSEY = MOUSECLICKEDSTARTY = b->y + 2;
            MOUSECLICKED = press == 0 ? 1 : 0; // the second frame takes the click
        }
        MOUSECLICKED = 0;
        EXPECT_EQ(MM_MODE, c.mmafter);
        EXPECT_EQ(LS_MODE, c.lsafter);
    }
    // A slider row stores the value of the pressed button.
    MM_MODE = 21;
    LS_MODE = 2;
    Gamerules.setup[GAMERULESSETUP_PIRATES] = 0;
    GUI.clearAll();
    // Both calls lay the row out from the same text position, so the button found after the first
    // call is where the second call takes the click.
    tSetPosition(0, 0);
    mainmenuAdvCustomization(GAMERULESSETUP_PIRATES, "Pirates", "", 3, "Weaker", "Normal", "Stronger", nullptr,
                             nullptr);
    // Button 1001 is the row's first, "Weaker". With 3 buttons, mainmenuAdvButtonValue gives -1
    // for it, and that is what the row must store.
    const CGUISystem::OButton* weaker = GUISystem.find(1001);
    ASSERT_NE(weaker, nullptr);
    MOUSEX = MOUSECLICKEDSTARTX = weaker->x + 2;
    MOUSEY = MOUSECLICKEDSTARTY = weaker->y + 2;
    MOUSECLICKED = 1;
    GUI.clearAll();
    tSetPosition(0, 0);
    mainmenuAdvCustomization(GAMERULESSETUP_PIRATES, "Pirates", "", 3, "Weaker", "Normal", "Stronger", nullptr,
                             nullptr);
    MOUSECLICKED = 0;
    EXPECT_EQ(Gamerules.setup[GAMERULESSETUP_PIRATES], -1);
    // The pirates setting, the text system, the renderer, the modes and the input are put back for
    // the tests that follow.
    Gamerules.setup[GAMERULESSETUP_PIRATES] = 0;
    GUI.clearAll();
    ttQuit();
    renderfake::uninstall();
    MM_MODE = LS_MODE = 0;
    inputReset();
}

TEST_F(NewGameSetupTest, StartingBonusesAfterTheGalaxyIsBuilt) {
    // Both values are fixed before any start, so each run below builds its galaxy under the same
    // rules.
    Game.gamemode = 1;
    Game.difficulty = 4;
    // The same seed gives the same galaxy: what differs is what the page adds.
    auto start = [](int quickstart, std::vector<int> perks, float& prestige, int& money) {
        choose(perks);
        // The seed is reset on every start, so any difference in prestige or money comes from the
        // perks or from Quick Start alone.
        setRandomSeed(11);
        if (quickstart)
            runNewGameCustomize(1);
        else
            mainmenuStartNewGame(0, 0);
        prestige = Game.prestige;
        money = Game.money;
    };
    float p0, p1, p2;
    int m0, m1, m2;
    start(0, {}, p0, m0);
    // Mode 4 is the mode the game is in once a new game has started.
    EXPECT_EQ(MAIN_MODE, 4);
    start(0, {SETUPPERK_STARTMONEY}, p1, m1);
    // The Financier (SETUPPERK_STARTMONEY) adds exactly 10000 money and changes no prestige.
    EXPECT_EQ(m1 - m0, 10000);
    EXPECT_FLOAT_EQ(p1, p0);
    start(1, {SETUPPERK_STARTMONEY, SETUPPERK_LOYALTY}, p2, m2); // quick start clears the perks
    EXPECT_EQ(Game.setup.perk[SETUPPERK_STARTMONEY], 0);
    EXPECT_EQ(Game.setup.perk[SETUPPERK_LOYALTY], 0);
    EXPECT_EQ(m2, m0);
    // Quick Start clears the chosen perks, so difficulty 4 leaves 20 - 4 = 16 points. That gives
    // the same 80 prestige as the table's difficulty 4 case, and no Financier money.
    EXPECT_FLOAT_EQ(p2 - p0, 80.0f);
    // The score is the integer part of prestige plus bonus, multiplied by scoremultiplier and
    // truncated again.
    EXPECT_EQ(Game.score, truncMul(truncToInt((long double)Game.prestige + Game.prestigebonus), Game.scoremultiplier));
    MAIN_MODE = 1;
    MM_MODE = 0;
}

TEST_F(NewGameSetupTest, ScoreIsTruncatedInExtendedPrecision) {
    struct Case {
        float prestige, bonus, multiplier;
        int gameover, score;
    } cases[] = {
        {1000.0f, 0.0f, 0.715f, 0, 714}, // a float product would give 715
        {999.5f, 0.75f, 1.0f, 0, 1000},  // the sum's integer part first
        {1000.0f, 0.0f, 0.715f, 1, 357}, // a lost game halves it
    };
    for (const Case& c : cases) {
        Game.prestige = c.prestige;
        Game.prestigebonus = c.bonus;
        Game.scoremultiplier = c.multiplier;
        Game.gameover = c.gameover;
        endturnUpdateScore();
        EXPECT_EQ(Game.score, c.score) << c.prestige << " " << c.multiplier << " " << c.gameover;
    }
    // A gameover left at 1 would halve the score in later tests.
    Game.gameover = 0;
}

} // namespace
