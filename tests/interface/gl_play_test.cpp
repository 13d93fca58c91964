// A game played through the window as a player plays it: Quick Start, then
// every turn each screen opened from its key with each of its tabs (Empire,
// Finances, Industry, Research, Fleet, the planet list and the capital's
// planet screen), closed again, and End Turn pressed until the turn ends;
// waiting battles are resolved as the battle list's "Auto ALL battles" does
// and audiences answered with their defaults. Two turns by default;
// VELKARAN_PLAY_TURNS plays more, and with VELKARAN_SHOTS set every screen of
// every tenth turn is saved there. No picture, colour or text a screen names
// may be missing, and nothing may log an error.
#include "economy/planetactions.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/report.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class GlPlayTest : public ::testing::Test, public CGlDriver {
protected:
    TempWorkDir dir{true};

    void SetUp() override { glFreshProgram(); }
    void TearDown() override {
        resetGameState();
        resetScreens();
        inputReset();
    }
    void press(SDL_Keycode k) {
        step({eventfixture::key(SDL_KEYDOWN, k), eventfixture::key(SDL_KEYUP, k)});
        step();
    }
    void maybeShot(int turn, const std::string& name) {
        if (turn % 10 == 0 || turn == firstTurn) shot(("play-t" + std::to_string(turn) + "-" + name).c_str());
    }
    // Opens a screen by its key, shows each tab by its digit key, closes it.
    void screen(SDL_Keycode key, int lmode, int tabs, const char* name) {
        press(key);
        ASSERT_EQ(L_MODE, lmode) << name;
        for (int t = 1; t <= tabs; t++) {
            press(SDLK_0 + t);
            step();
            maybeShot(Game.turn, std::string(name) + std::to_string(t));
        }
        closePage(name);
    }
    void closePage(const char* name) {
        if (button(100))
            click(100);
        else
            clickAt(791, 75); // the cross of a full-width page (the research page keeps its buttons to itself)
        EXPECT_EQ(L_MODE, 0) << name << " did not close";
        if (QM_MODE) press(SDLK_ESCAPE); // the quick menu opened instead
    }
    int firstTurn = 0;
};

TEST_F(GlPlayTest, TurnsThroughEveryScreen) {
    const char* env = getenv("VELKARAN_PLAY_TURNS");
    const int turns = env ? atoi(env) : 2;
    ASSERT_NO_FATAL_FAILURE(glStartAtMainMenu(1024, 768));
    step();
    step();
    click(202); // New Game
    click(999); // Quick Start
    ASSERT_EQ(MAIN_MODE, 4);
    step();
    L_MODE = 0; // past the new Emperor's report
    step();
    Log.status = 0;
    firstTurn = Game.turn;
    int battles = 0, audiences = 0;
    for (int played = 0; played < turns && MAIN_MODE == 4; played++) {
        SCOPED_TRACE("turn " + std::to_string(Game.turn));
        screen(SDLK_F1, LMODE_THRONEROOM, 6, "empire");
        screen(SDLK_F2, LMODE_FINANCES, 3, "finances");
        screen(SDLK_F3, LMODE_INDUSTRY, 2, "industry");
        // Research by a click on its tab.
        clickAt(478 + 78, 22);
        ASSERT_EQ(L_MODE, LMODE_RESEARCH);
        closePage("research");
        maybeShot(Game.turn, "map");
        screen(SDLK_F5, LMODE_FLEET, 4, "fleet");
        L_MODE = LMODE_PLANETLIST;
        step();
        maybeShot(Game.turn, "planetlist");
        closePage("planetlist");
        SELECTED_PLANET = Game.capitalplanetid;
        L_MODE = LMODE_PLANET;
        LS_MODE = 0;
        step();
        // The planet screen's tabs have no keys: choose them as their buttons do.
        for (int tab : {PLANETTAB_OVERVIEW, PLANETTAB_ECONOMY, PLANETTAB_ADMINISTRATION}) {
            LS_MODE = tab;
            step();
            maybeShot(Game.turn, "planet" + std::to_string(tab));
        }
        closePage("planet");

        const int turn = Game.turn;
        for (int press_ = 0; press_ < 8 && Game.turn == turn && MAIN_MODE == 4; press_++) {
            press(SDLK_RETURN);
            step();
            if (Game.turn != turn) break;
            if (L_MODE == LMODE_BATTLELIST || B_MODE) {
                maybeShot(turn, "battles");
                battles += wholegame::resolveBattles();
                B_MODE = 0;
                L_MODE = 0;
            } else if (Game.unressolvedaudience) {
                maybeShot(turn, "audience");
                audiences += wholegame::holdAudiences();
                L_MODE = 0;
            }
        }
        ASSERT_TRUE(Game.turn == turn + 1 || MAIN_MODE != 4) << "End Turn stuck";
        step();
        if (L_MODE == LMODE_REPORT) maybeShot(turn + 1, "report");
        L_MODE = 0;
        step();
        if (Log.status != 0) {
            const std::string log = TempWorkDir::readFile("logs.txt");
            std::string errors;
            for (size_t at = log.find("[error]"); at != std::string::npos; at = log.find("[error]", at + 1))
                errors += log.substr(at, log.find('\n', at) - at) + "\n";
            ADD_FAILURE() << "logged:\n" << errors;
            Log.status = 0;
        }
    }
    printf("played to turn %d (main mode %d), %d battles, %d audiences; player holds %d planets\n", Game.turn,
           MAIN_MODE, battles, audiences, Owner[PLAYEROWNERID].numplanet);

    REQUEST_QUITAPP = 1;
    step();
    mainShutdown();
    Config = CConfig();
}

} // namespace
