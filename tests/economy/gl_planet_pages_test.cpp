// The planet screen and the planet list drawn in a running game with a
// window, at two screen sizes: a planet opened from the star map and from the
// list, every tab, an alien and an unexplored planet, the key latch, and the
// list's filters and the row it keeps under either. Every picture the pages name must load (no missing-file
// line in the log). With VELKARAN_SHOTS set, each page is saved there as PNG.
#include "economy/economy_pages.h"
#include "economy/planetactions.h"
#include "engine/devswitches.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/support/drawn_record.h"
#include "tests/support/fit_checks.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class GlPlanetPagesTest : public CGlSizedTest {
protected:
    TempWorkDir dir{true};
    CGlDriver gl;

    void TearDown() override {
        EDIT_MODE = 0;
        resetGameState();
        resetScreens();
        inputReset();
    }
    int declaredText(const char* text) const {
        int n = 0;
        for (const auto& o : gl.declared) n += o.type != 0 && o.text == text;
        return n;
    }
    void shot(const char* name) {
        const char* out = getenv("VELKARAN_SHOTS");
        if (!out) return;
        mainDispatchScreen();
        glSaveShotPng(dir.file("shot.bmp"), name);
        gl.declared = GUISystem.obj;
        GUI.clearAll();
        engineNewFrame();
    }
    int findPlanet(bool (*want)(int)) {
        for (int p = 1; p < PLANET_NUM; p++)
            if (want(p)) return p;
        return 0;
    }
};

TEST_P(GlPlanetPagesTest, PlanetScreenAndList) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { gl.step(); }));
    const int cap = Game.capitalplanetid;
    ASSERT_GT(cap, 0);
    Log.status = 0;

    // From the star map: a click on the capital opens its Overview.
    L_MODE = 0;
    mapCenterOnPlanet(cap);
    const int mx = mapToScreenX((float)Planet[cap].x), my = mapToScreenY((float)Planet[cap].y);
    gl.step({eventfixture::motion(mx, my)});
    gl.step({eventfixture::motion(mx, my)});
    gl.clickAt(mx, my);
    EXPECT_EQ(L_MODE, 1);
    EXPECT_EQ(SELECTED_PLANET, cap);
    gl.step();
    EXPECT_EQ(LS_MODE, PLANETTAB_OVERVIEW);
    EXPECT_EQ(declaredText("Economy"), 1);
    EXPECT_EQ(declaredText("Administration"), 1);
    EXPECT_EQ(declaredText("D"), 0) << "no developer tab without the switch";
    EXPECT_EQ(declaredText("Squadrons"), 1);
    drawRecordStart();
    gl.step();
    drawRecordStop();
    int cards = 0;
    for (const std::string& c : fitCardNamesOffTheirPanel(drawRecorded(), &cards))
        ADD_FAILURE() << "the governor's name off his card's panel: " << c;
    EXPECT_EQ(cards, 1) << "the capital's governor";
    shot("planet-overview");

    gl.click(PLANETTAB_ECONOMY);
    EXPECT_EQ(LS_MODE, PLANETTAB_ECONOMY);
    shot("planet-economy");
    gl.click(PLANETTAB_ADMINISTRATION);
    EXPECT_EQ(LS_MODE, PLANETTAB_ADMINISTRATION);
    EXPECT_EQ(declaredText("Subsidy defence (800cr)") + declaredText("Subsidy defence (ACTIVE)"), 1);
    shot("planet-administration");

    // Another sub-mode left behind shows the Overview, not the cheats.
    LS_MODE = 5;
    gl.step();
    EXPECT_EQ(LS_MODE, PLANETTAB_OVERVIEW);
    EDIT_MODE = 1;
    LS_MODE = PLANETTAB_DEV;
    gl.step();
    EXPECT_EQ(declaredText("Genocide"), 1);
    shot("planet-dev");
    EDIT_MODE = 0;

    // An alien planet: Intelligence, and the bombardment opens the weapons tab.
    const int alien = findPlanet([](int p) {
        return Planet[p].owner > REBELOWNERID && Planet[p].owner <= OWNER_MAX && Planet[p].exploration > 0;
    });
    if (alien) {
        SELECTED_PLANET = alien;
        Planet[alien].recon = 1;
        LS_MODE = 1;
        gl.step();
        EXPECT_EQ(declaredText("Intelligence"), 1);
        EXPECT_EQ(declaredText("Strategic bombardment"), 1);
        shot("planet-alien");
        gl.click(7);
        EXPECT_EQ(LS_MODE, PLANETTAB_WEAPONS);
        gl.step();
        const int nukes = Owner[PLAYEROWNERID].strategicweapon[STRATEGICWEAPON_NUKE];
        ASSERT_NE(gl.button(30), nullptr);
        EXPECT_EQ(gl.button(30)->text, "Nuke (" + std::to_string(nukes) + " available)");
        shot("planet-weapons");
        if (Owner[Planet[alien].owner].civilized) {
            gl.click(30);
            EXPECT_EQ(Owner[PLAYEROWNERID].strategicweapon[STRATEGICWEAPON_NUKE], nukes) << "refused: civilized";
            EXPECT_EQ(Planet[alien].owner > 0, true);
        }
    }

    // An unexplored planet: the key 'e' marks it for exploration, 'x' clears it.
    const int dark = findPlanet([](int p) { return Planet[p].status > 0 && Planet[p].exploration <= 0; });
    ASSERT_GT(dark, 0);
    SELECTED_PLANET = dark;
    LS_MODE = 1;
    Planet[dark].markexplore = 0;
    gl.step();
    EXPECT_EQ(declaredText("Priority exploration [e]"), 1);
    shot("planet-unexplored");
    gl.step({eventfixture::key(SDL_KEYDOWN, SDLK_e), eventfixture::key(SDL_KEYUP, SDLK_e)});
    gl.step();
    EXPECT_EQ(Planet[dark].markexplore, 1);
    gl.step({eventfixture::key(SDL_KEYDOWN, SDLK_x), eventfixture::key(SDL_KEYUP, SDLK_x)});
    gl.step();
    EXPECT_EQ(Planet[dark].markexplore, 0);

    // The planet list: empire only, then all known; a name opens the planet
    // on the tab of the list's filter.
    L_MODE = 6;
    LS_MODE = 0;
    gl.step();
    EXPECT_EQ(declaredText("Empire only"), 1);
    EXPECT_EQ(declaredText("All known"), 1);
    EXPECT_NE(gl.button(PLANETLIST_BUTTONBASE + cap), nullptr);
    shot("planetlist-empire");
    gl.click(12);
    EXPECT_EQ(LS_MODE, 2);
    shot("planetlist-known");
    const int other = alien ? alien : cap;
    if (gl.button(PLANETLIST_BUTTONBASE + other)) {
        gl.click(PLANETLIST_BUTTONBASE + other);
        EXPECT_EQ(L_MODE, 1);
        EXPECT_EQ(SELECTED_PLANET, other);
        EXPECT_EQ(HIGHLIGHTED_PLANET, other);
        gl.step();
        EXPECT_EQ(LS_MODE, PLANETTAB_ECONOMY);
    }

    EXPECT_EQ(Log.status, 0) << "a picture, colour or text the pages name is missing: "
                             << TempWorkDir::readFile("logs.txt");
}

// The capital's Overview with its installations and a dozen squadrons: the
// markers' grid wraps into rows that leave each marker's figure clear of the
// marker below it, and the grid stays inside the page.
TEST_P(GlPlanetPagesTest, OverviewSquadronGridKeepsItsFiguresApart) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { gl.step(); }));
    const int cap = Game.capitalplanetid;
    ASSERT_GT(cap, 0);
    for (int k = 0; k < 8; k++)
        militaryAddForces(militaryCreate(1 + k % 3, cap, PLAYEROWNERID), 1, 10 + k, SHIPORDER_ACTIVE);
    SELECTED_PLANET = cap;
    L_MODE = 1;
    LS_MODE = PLANETTAB_OVERVIEW;
    gl.step();
    CDrawnRecord drawn;
    gl.step();

    std::vector<SDrawnRect> markers = drawn.areasStarting("Squadron ");
    for (const SDrawnRect& r : drawn.areasStarting("Installation ")) markers.push_back(r);
    ASSERT_GE(markers.size(), 9u) << "installations and squadrons at the capital";
    const CGUISystem::OButton* close = gl.button(100); // the page's close button ends its frame
    // The page's words: from its title on (the star map's labels lie under it).
    std::vector<SDrawnRect> words;
    for (const SDrawnRect& t : drawn.text())
        if (!words.empty() || drawnStartsWith(t, "Planet - ")) words.push_back(t);
    ASSERT_FALSE(words.empty());
    for (const SDrawnRect& m : markers) {
        EXPECT_TRUE(drawnInside(m, 0, 0, close ? close->x + close->w : w, h - 1)) << drawnDescribe(m);
        // Each figure written on a marker keeps its one-pixel outline and two
        // clear pixels off every other marker, so that it reads as its own.
        for (const SDrawnRect& t : words) {
            const SDrawnRect outlined{t.x - 3, t.y - 3, t.w + 6, t.h + 6, t.text};
            if (!drawnOverlap(outlined, m)) continue;
            int touched = 0;
            for (const SDrawnRect& other : markers) touched += drawnOverlap(outlined, other);
            EXPECT_EQ(touched, 1) << "\"" << t.text << "\" at " << t.x << "," << t.y << " runs into another marker";
        }
    }
    shot("planet-overview-squadrons");
}

// The list of a late game: an empire shrunk to fewer planets than the page
// has rows, a third of them held by rebels. The first planet stands in the
// first row, where it stands in a full list, and the rows follow 30 pixels
// apart with no empty band above them.
TEST_P(GlPlanetPagesTest, PlanetListStartsWithItsFirstRow) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { gl.step(); }));
    std::vector<int> own;
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].owner == PLAYEROWNERID) own.push_back(p);
    ASSERT_GT(own.size(), (size_t)PLANETLIST_ROWS) << "a full list to compare with";
    L_MODE = LMODE_PLANETLIST;
    LS_MODE = 0;
    gl.step();
    gl.step();
    const CGUISystem::OButton* first = gl.button(PLANETLIST_BUTTONBASE + own[0]);
    ASSERT_NE(first, nullptr);
    const int firstRowY = first->y;

    // Rebellions and lost wars: 17 planets left, the last 6 of them rebels'.
    const int left = 17;
    for (size_t k = 0; k < own.size(); k++) {
        if (k >= (size_t)left)
            Planet[own[k]].owner = 0;
        else if (k >= (size_t)left - 6)
            Planet[own[k]].owner = REBELOWNERID;
    }
    for (int frame = 0; frame < 3; frame++) gl.step();
    int y = firstRowY;
    for (int k = 0; k < left; k++, y += 30) {
        const CGUISystem::OButton* b = gl.button(PLANETLIST_BUTTONBASE + own[(size_t)k]);
        ASSERT_NE(b, nullptr) << "row " << k;
        EXPECT_EQ(b->y, y) << "row " << k << " (" << Planet[own[(size_t)k]].name << ")";
    }
    shot("planetlist-late-game");
}

// The list keeps its row when its filter changes (a row index, counted in the
// list now shown), and a shorter list shows its last full page: "Empire
// only" at its end, then "All known", then "Empire only" again from the end
// of the longer list.
TEST_P(GlPlanetPagesTest, PlanetListKeepsItsRowUnderTheOtherFilter) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { gl.step(); }));
    std::vector<int> shown[3];
    for (int mode : {1, 2})
        for (int p = 1; p < PLANET_NUM; p++)
            if (planetListShows(p, mode)) shown[mode].push_back(p);
    const int empire = (int)shown[1].size(), known = (int)shown[2].size();
    ASSERT_GT(empire, PLANETLIST_ROWS);
    ASSERT_GT(known, empire);
    // The index of the planet in the top row, in the list of `mode`.
    auto topRow = [&](int mode) {
        int pid = 0, y = 1 << 30;
        for (const auto& o : gl.declared)
            if (o.type != 0 && o.oid > PLANETLIST_BUTTONBASE && o.y < y) {
                y = o.y;
                pid = o.oid - PLANETLIST_BUTTONBASE;
            }
        for (size_t k = 0; k < shown[mode].size(); k++)
            if (shown[mode][k] == pid) return (int)k;
        return -1;
    };
    auto end = [&] {
        gl.step({eventfixture::motion(200, 400)});
        gl.step({eventfixture::key(SDL_KEYDOWN, SDLK_END), eventfixture::key(SDL_KEYUP, SDLK_END)});
        gl.step();
        gl.step();
    };
    L_MODE = LMODE_PLANETLIST;
    LS_MODE = 1;
    gl.step();
    gl.step();
    EXPECT_EQ(topRow(1), 0);
    end();
    EXPECT_EQ(topRow(1), empire - PLANETLIST_ROWS);
    gl.click(12); // All known
    gl.step();
    EXPECT_EQ(topRow(2), empire - PLANETLIST_ROWS);
    shot("planetlist-known-kept-row");
    end();
    EXPECT_EQ(topRow(2), known - PLANETLIST_ROWS);
    gl.click(11); // Empire only
    gl.step();
    EXPECT_EQ(topRow(1), empire - PLANETLIST_ROWS);
}

INSTANTIATE_TEST_SUITE_P(Screens, GlPlanetPagesTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
