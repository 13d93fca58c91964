// Top menu rules without a window: End Turn routing, letter keys while
// typing, the side strip, the read-outs' tooltips, the era read-out and the screenshot name and keys; and, drawn with a
// recording renderer, what the bar leaves behind: screenshot trace lines and the map's no-focus zones.
#include "interface/topmenu.h"

#include "economy/endturn.h"
#include "economy/era.h"

#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/mapnofocus.h"
#include "interface/page.h"
#include "interface/report.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/planet.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/model_fixture.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Each row sets battle, audience, block, lmode, autobattle and autopress and expects both the
// action and the button label. The label takes only the first three inputs, so it reads "Battle"
// whether the press opens the list or fights.
TEST(TopMenuTest, EndTurnRouting) {
    struct Case {
        int battle, audience, block, lmode, autobattle, autopress;
        int action;
        const char* label;
    } cases[] = {
        {0, 0, 1, 0, 1, 0, ENDTURNACTION_END, "End Turn"},
        {1, 0, 1, 0, 1, 0, ENDTURNACTION_BATTLELIST, "Battle"},  // first press opens the list
        {1, 0, 1, 20, 1, 0, ENDTURNACTION_AUTOBATTLE, "Battle"}, // second press fights them all
        {1, 0, 1, 20, 0, 0, ENDTURNACTION_BATTLELIST, "Battle"}, // unless the setting is off
        {1, 0, 1, 20, 0, 1, ENDTURNACTION_AUTOBATTLE, "Battle"}, // auto-press fights them too
        {1, 1, 1, 0, 1, 0, ENDTURNACTION_BATTLELIST, "Battle"},  // battles come before audiences
        {0, 1, 1, 0, 1, 0, ENDTURNACTION_AUDIENCE, "Audience"},
        {0, 1, 0, 0, 1, 0, ENDTURNACTION_END, "End Turn"}, // a non-blocking audience
    };
    for (const Case& c : cases) {
        EXPECT_EQ(topmenuEndTurnAction(c.battle, c.audience, c.block, c.lmode, c.autobattle, c.autopress), c.action)
            << c.battle << c.audience << c.block << c.lmode;
        EXPECT_STREQ(topmenuEndTurnLabel(c.battle, c.audience, c.block), c.label);
    }
}

// With the typing flag set, a letter and the Return and Home keys all come back as 0. With it
// clear, the letter passes through unchanged.
TEST(TopMenuTest, LetterKeysAndSideStrip) {
    EXPECT_EQ(topmenuLetterKey('z', 0), 'z');
    EXPECT_EQ(topmenuLetterKey('z', 1), 0);
    EXPECT_EQ(topmenuLetterKey(SDLK_RETURN, 1), 0);
    EXPECT_EQ(topmenuLetterKey(SDLK_HOME, 1), 0);
    // Rows give width, page value and whether the strip shows. At 1037 it appears once the page
    // value drops from 700 to 699, at 1038 it shows even with 780, and at 1024 a page value of 0
    // shows it.
    struct Case {
        int w, page, shown;
    } cases[] = {{1024, 780, 0}, {1037, 700, 0}, {1037, 699, 1}, {1038, 780, 1}, {1024, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(topmenuSideStripShown(c.w, c.page), c.shown) << c.w << " " << c.page;
}

// Turn 15 in an era from turn 10 to 30 expects 16 turns left and 25 percent, matching (30 - 15) +
// 1 and (15 - 10) / (30 - 10).
TEST(TopMenuTest, EraReadOnlyInRange) {
    modelfixture::reset();
    Game.turn = 15;
    Game.currentera = 2;
    Game.era[2].startturn = 10;
    Game.era[2].endturn = 30;
    int left = 0;
    float percent = 0;
    ASSERT_EQ(topmenuEraTurnsLeft(left, percent), 1);
    EXPECT_EQ(left, 16);
    EXPECT_FLOAT_EQ(percent, 25.0f);
    Game.era[2].endturn = 10; // an era that ends where it starts shows an empty bar
    ASSERT_EQ(topmenuEraTurnsLeft(left, percent), 1);
    EXPECT_FLOAT_EQ(percent, 0.0f);
    for (int bad : {-1, 34, 100000}) {
        Game.currentera = bad; // from a damaged save
        EXPECT_EQ(topmenuEraTurnsLeft(left, percent), 0) << bad;
    }
    // Resetting again keeps the edited turn, era index and era bounds from leaking into later
    // tests through the global Game.
    modelfixture::reset();
}

// Tooltips are checked by substring, so the text around the tested lines can change freely.
TEST(TopMenuTest, ReadOutTooltips) {
    modelfixture::reset();
    Game.difficulty = 2;
    Game.maintenancepoints = 1000;
    Game.totalshiptonnage = 2500;
    Game.shipupkeep = 200;
    Owner[PLAYEROWNERID].numplanet = 30;
    const std::string upkeep = topmenuUpkeepTooltip();
    EXPECT_NE(upkeep.find(" * Base 460 points\n"), std::string::npos);
    EXPECT_NE(upkeep.find(" * Planets 30 x5 points\n"), std::string::npos);
    EXPECT_NE(upkeep.find(" * Mid   500 x0.2 (100 credits)\n"), std::string::npos);
    EXPECT_NE(upkeep.find("\n Upkeep 200 credits"), std::string::npos);
    EXPECT_EQ(upkeep.find("inconsistent"), std::string::npos);
    // A stored upkeep of 7 disagrees with the breakdown, so the tooltip must end in the developer
    // error line instead of the plain total.
    Game.shipupkeep = 7;
    EXPECT_NE(topmenuUpkeepTooltip().find("\n DEV: [error] inconsistent Upkeep 7 credits"), std::string::npos);

    Game.corruption = 6.0f;
    EXPECT_NE(topmenuCreditsTooltip().find("Income lost due to corruption -16%"), std::string::npos);
    Owner[PLAYEROWNERID].foodcoverage = 80;
    EXPECT_NE(topmenuFoodTooltip().find("Current happiness modifier -10"), std::string::npos);
    Game.prestige = 95.0f;
    Game.prestigebonus = 10.0f;
    Game.freearmy2 = 3;
    Game.totalarmy2 = 5;
    // The expected army lines add up: 180 + 60 + 10 recruits make the total of 250, and 5
    // battalions with 3 free leave 2 on mission.
    const std::string army = topmenuArmyTooltip();
    EXPECT_NE(army.find(" +180 recruits from difficulty level\n +60 recruits from planets"), std::string::npos);
    EXPECT_NE(army.find(" +10 recruits from prestige"), std::string::npos);
    EXPECT_NE(army.find("Total recruits 250\n"), std::string::npos);
    EXPECT_NE(army.find("On mission 2 battalions"), std::string::npos);
    // 260 planets at +0.5 each would give +130, so the expected "+100 ... max +100" shows the
    // planet bonus capped.
    Owner[PLAYEROWNERID].numplanet = 260;
    Owner[PLAYEROWNERID].pop = 9000;
    EXPECT_NE(topmenuResearchTooltip().find("Planets +100  (+0.5 per planet) max +100\nPopulation +2 "),
              std::string::npos);
    // Readiness 42.7 must print as 42%, so the fraction is dropped.
    Game.rebellionreadiness = 42.7f;
    EXPECT_NE(topmenuRebelsTooltip().find("rebellion.\n\nRebel readiness 42%\n"), std::string::npos);
    modelfixture::reset();
    // The player's owner is also replaced with a default COwner, so the planet count, population
    // and food coverage set here do not reach later tests.
    Owner[PLAYEROWNERID] = COwner();
}

// The prestige read-out promises what the next era change pays: at least 200
// planets count, with the rules' own multipliers (1.0, 0.25 and 0.0001).
TEST(TopMenuTest, PrestigeEstimateIsTheEraAward) {
    // Each row pairs the two tooltip lines with the prestige the era change adds. 50 planets give
    // 50 and a population of 1000000 gives 100, for 150. 260 planets give 65 (260 x 0.25) and no
    // population gives 0.
    const struct {
        int planets, pop;
        const char *fromplanets, *frompop;
        double award;
    } cases[] = {
        {50, 1000000, " from planets +50.00 (per era)\n", " from Terran population +100.00 (per era)\n", 150},
        {260, 0, " from planets +65.00 (per era)\n", " from Terran population +0.00 (per era)\n", 65},
    };
    // ERA_MAX is global and the loop sets it to 2, so the saved value is put back after the loop.
    const int eramax = ERA_MAX;
    for (const auto& c : cases) {
        modelfixture::reset();
        ERA_MAX = 2;
        Game.setupmode = 0;
        // Era 1 ended at turn 9 and the turn is 10, so the end of turn below moves into era 2,
        // which the ASSERT confirms before the award is compared.
        Game.era[1].endturn = 9, Game.turn = 10;
        for (int k = 1; k <= 2; k++) Game.eventlast[k] = Game.turn; // no officials' event
        Owner[PLAYEROWNERID].numplanet = c.planets;
        Owner[PLAYEROWNERID].pop = c.pop;
        Game.prestige = 100;
        const std::string tip = topmenuPrestigeTooltip();
        EXPECT_NE(tip.find(c.fromplanets), std::string::npos) << tip;
        EXPECT_NE(tip.find(c.frompop), std::string::npos) << tip;
        // This runs the real end of turn, so the prestige gained over 100 must match the tooltip's
        // estimate within 1e-3.
        endTurnScenario();
        ASSERT_EQ(Game.currentera, 2);
        EXPECT_NEAR(Game.prestige - 100, c.award, 1e-3) << c.planets;
    }
    ERA_MAX = eramax;
    modelfixture::reset();
}

TEST(TopMenuTest, ScreenshotNameAndKeys) {
    EXPECT_EQ(interfaceScreenshotFileName(), "data/velkaran_v" + GAMEVERSION + ".bmp");
    EXPECT_TRUE(interfaceScreenshotKey(SDLK_PRINTSCREEN));
    EXPECT_TRUE(interfaceScreenshotKey(SDLK_F6));
    EXPECT_FALSE(interfaceScreenshotKey('p'));
}

// The fixture draws into a temporary directory with a font folder and a fake 1024x768 frame.
// TearDown restores PLANET_NUM, the hovered planet, the zones and Planet[1] for later tests.
class TopMenuDrawTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    int savedPlanetNum = PLANET_NUM;
    void SetUp() override {
        sys_DebugResetForTests();
        ASSERT_TRUE(textfixture::makeFontFolder());
        uifixture::startFakeFrame();
        reportsClearAll();
        Config.screenwidth = 1024;
        Config.screenheight = 768;
        mapNoFocusReset();
    }
    void TearDown() override {
        PLANET_NUM = savedPlanetNum;
        MAPMOUSEOVERPLANET = 0;
        mapNoFocusReset();
        Planet[1] = CPlanet();
        uifixture::endFakeFrame();
    }
    // Tests compare counts taken before and after a draw, so lines already in logs.txt do not
    // matter.
    static int logCount(const char* line) { return fixture::countInFile("logs.txt", line); }
};

// One frame drawn with SIMPLEKEY set must add exactly one log line. SIMPLEKEY is cleared right
// after, so the next key starts from no key pressed.
TEST_F(TopMenuDrawTest, EachScreenshotKeyTakesOneShot) {
    for (int key : {SDLK_PRINTSCREEN, SDLK_F6}) {
        SCOPED_TRACE(key);
        const int before = logCount("Screenshot taken");
        SIMPLEKEY = key;
        drawInterface2();
        SIMPLEKEY = 0;
        EXPECT_EQ(logCount("Screenshot taken"), before + 1);
    }
}

TEST_F(TopMenuDrawTest, HoveredPlanetCardLeavesTheMapItsFocus) {
    PLANET_NUM = 3;
    Planet[1] = CPlanet();
    Planet[1].status = 1;
    Planet[1].exploration = 1;
    snprintf(Planet[1].name, sizeof(Planet[1].name), "%s", "Aurelia");
    MAPMOUSEOVERPLANET = 1;
    MAPINFOCUS = 1;
    GUI.clearAll();
    drawTopMenu();
    // The card stands at the right edge from y 240; the mouse resting on it
    // must not take the focus from the map (the card would vanish next frame).
    const int W = Config.screenwidth;
    // The point (W - 5, 250) lies on the card. No active zone may contain it, and both zone edges
    // count as inside.
    for (const auto& z : InterfaceMapNoFocusZone.zone) {
        if (z.status == 1) {
            EXPECT_FALSE(W - 5 >= z.sx && W - 5 <= z.ex && 250 >= z.sy && 250 <= z.ey)
                << z.sx << "," << z.sy << "-" << z.ex << "," << z.ey;
        }
    }
    // The panels that do own a zone still register one: the top bar, for instance.
    int bar = 0;
    for (const auto& z : InterfaceMapNoFocusZone.zone)
        if (z.status == 1 && z.sx == 0 && z.sy == 0 && z.ex == 809 && z.ey == 60) bar = 1;
    EXPECT_EQ(bar, 1);
}

} // namespace
