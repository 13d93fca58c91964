// Every tab of the Empire screen fits its frame at both supported window
// sizes, read from what the frame drew: the title inside its strip, no
// label or picture half over a button, no two labels over each other nor a
// label half over a picture, the page's text inside the page, the court's
// portraits clear of the hint box at the page's foot and every official's
// name on his card's panel. With VELKARAN_SHOTS set, each tab is saved there.
#include "court/court_page.h"
#include "court/courtdepartments.h"
#include "empire/intelligence_page.h"
#include "empire/throneroom_page.h"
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
#include "model/globals.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/support/fit_checks.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class GlEmpireFitTest : public CGlSizedTest, public CGlDriver {
protected:
    TempWorkDir dir{true};

    void TearDown() override {
        resetGameState();
        resetScreens();
        inputReset();
    }
    // One frame recorded, after two that settle the page (help id, hover).
    std::vector<CDrawnRect> recordFrame() {
        step();
        step();
        drawRecordStart();
        step();
        drawRecordStop();
        return drawRecorded();
    }
    void shotPng(const std::string& name) {
        if (!getenv("VELKARAN_SHOTS")) return;
        mainDispatchScreen();
        glSaveShotPng(dir.file("shot.bmp"), name.c_str());
        GUI.clearAll();
        engineNewFrame();
    }
};

TEST_P(GlEmpireFitTest, EveryTabFitsItsFrame) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    Game.score = 1234567; // the widest score the page is likely to show
    MOUSEX = MOUSEY = 0;  // no hover highlight over a page
    Log.status = 0;

    // The page frame: 810 wide under the top bar; its title strip is 23
    // pixels high at (5, 64) and ends before the help and close buttons.
    const CFitRect page = {0, 60, 810, 700}, strip = {5, 64, 810 - 37 - 24, 23};
    int major = 0;
    for (int oid = 2; oid <= OWNER_MAX && !major; oid++)
        if (Owner[oid].status && Owner[oid].major && Owner[oid].civilized && Owner[oid].hasdiplomaticrelations)
            major = oid;
    ASSERT_GT(major, 0);
    // Each tab, the intelligence page of a race with its sub-pages and the
    // court's dialog for a courtier.
    const struct {
        int lmode, lsmode, owner, courtier;
        const char* name;
    } tabs[] = {{8, 0, 0, 0, "audience"},
                {18, 0, 0, 0, "court"},
                {18, 0, 0, 1, "court-dialog"},
                {18, 1, 0, 0, "court-departments"},
                {13, 0, 0, 0, "edicts"},
                {12, 0, 0, 0, "intelligence"},
                {12, 0, major, 0, "race"},
                {12, 8, major, 0, "race-military"},
                {12, 9, major, 0, "race-history"},
                {12, 0, PLAYEROWNERID, 0, "race-player"},
                {12, 0, PIRATEOWNERID, 0, "race-pirates"},
                {14, 0, 0, 0, "summary"},
                {15, 0, 0, 0, "victory"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.name);
        L_MODE = t.lmode;
        LS_MODE = t.lsmode;
        SELECTED_OWNER = t.owner;
        SELECTED_COURTIER = t.courtier ? Game.courtmatrix[3][2] : 0;
        const std::vector<CDrawnRect> drawn = recordFrame();
        shotPng(std::string("empire-") + t.name);
        // The page's own drawing starts with its title, at the frame's text start.
        size_t from = drawn.size();
        for (size_t i = 0; i < drawn.size() && from == drawn.size(); i++)
            if (drawn[i].kind == DRAWN_TEXT && drawn[i].what == "Empire" && drawn[i].x == 15 && drawn[i].y == 68)
                from = i;
        ASSERT_LT(from, drawn.size());
        EXPECT_TRUE(fitInside(fitRect(drawn[from]), strip)) << "title " << fitDescribe(drawn[from]);
        // The court's dialog covers the courtiers with its panel: what it
        // hides does not count.
        if (t.courtier) {
            from = fitFindFill(drawn, {16, 220, 779, 515});
            ASSERT_LT(from, drawn.size());
        }

        for (const std::string& c : fitTextCollisions(drawn, from)) ADD_FAILURE() << "labels collide: " << c;
        for (const std::string& c : fitTextsOutside(drawn, page, from)) ADD_FAILURE() << "off the page: " << c;
        for (const std::string& c : fitHalfOverButtons(drawn, declared, from))
            ADD_FAILURE() << "half over a button: " << c;
        // Icons printed in a line stay within it. (The title starts on its
        // strip's picture, and an official's box letters its office bar over
        // the frame's edge by design.)
        for (const std::string& c : fitTextsHalfOverPictures(drawn, from))
            if (c.find("interface/title-") == std::string::npos && c.find("portrait/") == std::string::npos)
                ADD_FAILURE() << "a label half over a picture: " << c;

        // Every official's card carries his name on its panel, under the portrait.
        int cards = 0;
        for (const std::string& c : fitCardNamesOffTheirPanel(drawn, &cards))
            ADD_FAILURE() << "a card's name off its panel: " << c;
        if (t.lmode == 18 && t.lsmode == 0) {
            EXPECT_GE(cards, 18);
        }

        if (t.lmode == 18 && t.lsmode == 0 && !t.courtier) {
            // The hint box grows up from the page's foot; the last row of
            // courtiers stays above it.
            const CDrawnRect* hint = nullptr;
            for (const CDrawnRect& d : drawn)
                if (d.kind == DRAWN_FILL && d.x == 10 && d.y + d.h == 749) hint = &d;
            ASSERT_NE(hint, nullptr);
            const std::vector<CDrawnRect> frames = fitImages(drawn, "portrait/portraitframe.png");
            EXPECT_EQ(frames.size(), 18u);
            for (const CDrawnRect& f : frames) EXPECT_LE(f.y + f.h, hint->y) << fitDescribe(f);
        }
    }
    EXPECT_EQ(Log.status, 0);

    REQUEST_QUITAPP = 1;
    step();
    mainShutdown();
    Config = CConfig();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlEmpireFitTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
