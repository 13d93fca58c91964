// The in-game frame fits the window at both supported sizes, read from what
// the frame drew and declared: the top menu's tabs stand side by side with
// even gaps, the card about the planet under the mouse stays inside the
// window with its squadron flags, the turn and the era lines keep apart from
// turn 100 on, the turn stands whole under End Turn and clear of the
// window's foot, and a window made smaller than the game supports is held at
// the smallest size with End Turn inside it. With VELKARAN_SHOTS set, each
// view is saved there.
#include "engine/drawrecord.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/support/fit_checks.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class GlFrameFitTest : public CGlSizedTest, public CGlDriver {
protected:
    TempWorkDir dir{true};

    void TearDown() override {
        resetGameState();
        resetScreens();
        inputReset();
    }
    void start(int w, int h) {
        ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
        Log.status = 0;
    }
    void stop() {
        REQUEST_QUITAPP = 1;
        step();
        mainShutdown();
        Config = CConfig();
    }
    std::vector<CDrawnRect> recordFrame() {
        drawRecordStart();
        step();
        drawRecordStop();
        return drawRecorded();
    }
    void shotPng(const char* name) {
        if (!getenv("VELKARAN_SHOTS")) return;
        mainDispatchScreen();
        glSaveShotPng(dir.file("shot.bmp"), name);
        GUI.clearAll();
        engineNewFrame();
    }
};

TEST_P(GlFrameFitTest, TopMenuCardAndTurnFitTheWindow) {
    const int W = GetParam().first, H = GetParam().second;
    start(W, H);

    // The top menu's five tabs (Empire, Finances, Industry, Research, Fleet)
    // in a row, read from the buttons' backgrounds (map-mode buttons reuse
    // two of their ids): none over its neighbour, the same gap between each
    // two, all within the top bar.
    std::vector<CDrawnRect> drawn = recordFrame();
    std::vector<CFitRect> tabs;
    for (const CDrawnRect& d : drawn)
        if (d.kind == DRAWN_FILL && d.y == 2 && d.w == 156 && d.h == 40) tabs.push_back(fitRect(d));
    ASSERT_EQ(tabs.size(), 5u);
    for (size_t i = 0; i + 1 < tabs.size(); i++) {
        EXPECT_FALSE(fitIntersects(tabs[i], tabs[i + 1])) << fitDescribe(tabs[i]) << " " << fitDescribe(tabs[i + 1]);
        EXPECT_EQ(tabs[i + 1].x - (tabs[i].x + tabs[i].w), tabs[1].x - (tabs[0].x + tabs[0].w))
            << "gap before " << fitDescribe(tabs[i + 1]);
    }
    EXPECT_LE(tabs[4].x + tabs[4].w, 809);

    // The card of the capital under the mouse: its lines and the flags of
    // the squadrons there keep off the window's edge.
    MAPZOOM = 0.6f;
    mapCenterOnPlanet(Game.capitalplanetid);
    MAPZOOM = 0.6f;
    HIGHLIGHTED_PLANET = 0;
    Settings.showmaptonnage = 1; // the widest squadron figures
    step({eventfixture::motion(mapToScreenX((float)Planet[Game.capitalplanetid].x),
                               mapToScreenY((float)Planet[Game.capitalplanetid].y))});
    step();
    drawn = recordFrame();
    ASSERT_EQ(MAPMOUSEOVERPLANET, Game.capitalplanetid);
    shotPng("frame-card");
    // The card is the box at the right edge from y 240 and what is drawn
    // after it up to the next box.
    size_t card = drawn.size();
    for (size_t i = 0; i < drawn.size() && card == drawn.size(); i++)
        if (drawn[i].kind == DRAWN_FILL && drawn[i].y == 240 && drawn[i].x + drawn[i].w == W) card = i;
    ASSERT_LT(card, drawn.size());
    int items = 0, flags = 0;
    for (size_t i = card + 1; i < drawn.size() && drawn[i].kind != DRAWN_FILL; i++) {
        const CDrawnRect& d = drawn[i];
        if (d.kind == DRAWN_TEXT && fitIsBlank(d)) continue;
        items++;
        flags += d.what.find("flotilla-flag") != std::string::npos;
        EXPECT_LE(d.x + d.w, W - 4) << "at the window's edge: " << fitDescribe(d);
    }
    EXPECT_GE(items, 3);
    EXPECT_GT(flags, 0) << "the capital's squadrons are shown";
    Settings.showmaptonnage = 0;

    // Bottom right from turn 100 on: the turn, the era line and End Turn
    // apart and inside the window.
    step({eventfixture::motion(W / 2, 2)});
    for (int turn : {99, 568, 12345}) {
        SCOPED_TRACE(turn);
        Game.turn = turn;
        drawn = recordFrame();
        const std::vector<CDrawnRect> label = fitTexts(drawn, "Turn " + std::to_string(turn));
        ASSERT_EQ(label.size(), 1u);
        for (const std::string& c : fitTextCollisions(drawn, fitFindFill(drawn, {0, 0, 809, 60})))
            ADD_FAILURE() << "labels collide: " << c;
        EXPECT_TRUE(fitInside(fitRect(label[0]), {0, 0, W, H})) << fitDescribe(label[0]);
        const CGUISystem::OButton* end = button(20);
        ASSERT_NE(end, nullptr);
        EXPECT_FALSE(fitIntersects(fitRect(label[0]), fitRect(*end)));
        // Under End Turn and clear of the window's foot, on the panel they share.
        EXPECT_LE(label[0].y + label[0].h, H - 2) << "at the window's edge: " << fitDescribe(label[0]);
        EXPECT_GE(label[0].y, end->y + end->h) << "under End Turn " << fitDescribe(fitRect(*end));
        size_t panel = drawn.size();
        for (size_t i = 0; i < drawn.size(); i++)
            if (drawn[i].kind == DRAWN_FILL && drawn[i].x + drawn[i].w == W && drawn[i].y + drawn[i].h == H &&
                drawn[i].w == 150)
                panel = i;
        ASSERT_LT(panel, drawn.size());
        EXPECT_TRUE(fitInside(fitRect(label[0]), fitRect(drawn[panel]))) << fitDescribe(drawn[panel]);
        EXPECT_TRUE(fitInside(fitRect(*end), fitRect(drawn[panel]))) << fitDescribe(drawn[panel]);
    }
    shotPng("frame-turn");
    EXPECT_EQ(Log.status, 0);
    stop();
}

// A window manager that lets the window shrink below the supported size: the
// game sets it back to the smallest size and draws for that size.
TEST_P(GlFrameFitTest, SmallerWindowIsHeldAtTheSmallestSupported) {
    const int W = GetParam().first, H = GetParam().second;
    start(W, H);
    for (const auto& size : {std::make_pair(800, 600), std::make_pair(1024, 700), std::make_pair(640, 900)}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_RESIZED;
        e.window.data1 = size.first;
        e.window.data2 = size.second;
        step({e});
        step();
        const int minw = Config.minscreenwidth, minh = Config.minscreenheight;
        EXPECT_GE(Config.screenwidth, minw);
        EXPECT_GE(Config.screenheight, minh);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(sdlWindow, &ww, &wh);
        EXPECT_GE(ww, minw);
        EXPECT_GE(wh, minh);
        const CGUISystem::OButton* end = button(20);
        ASSERT_NE(end, nullptr);
        EXPECT_TRUE(fitInside(fitRect(*end), {0, 0, ww, wh})) << fitDescribe(fitRect(*end));
    }
    stop();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlFrameFitTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
