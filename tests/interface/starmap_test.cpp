// Star map rules without a window: transforms, zoom steps, centring, drag
// states, hover search, lane looks, order icons, squadron grouping and the
// click hand-over.
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"
#include "spine/screenreset.h"
#include "tests/model/lane_fixture.h"
#include "tests/support/model_fixture.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

class StarMapTest : public testing::Test {
protected:
    TempWorkDir dir; // warnings go to logs.txt
    int savedMax = 0, savedNum = 0;

    void SetUp() override {
        savedMax = PLANET_MAX;
        savedNum = PLANET_NUM;
        Config = CConfig();
        Settings = CSettings();
        modelfixture::reset();
        galaxy(0);
        MAPZOOM = 1.0f;
        MAPCENTERX = MAPCENTERY = 3000.0f;
        MAPINFOCUS = 1;
        MOUSEX = 512;
        MOUSEY = 384;
        Military.assign(1, CMilitary());
        Fleet.assign(FLEET_MAX + 1, CFleet());
        mapInvalidateCache();
        INTERFACE_PAGE_WIDTH = 0;
        HIGHLIGHTED_PLANET = 0;
        L_MODE = LS_MODE = H_MODE = SELECTED_PLANET = SELECTED_SQUADRON = 0;
        MAPMOUSEOVERPLANET = MAPMOUSEOVERFLOTILLA = 0;
    }
    void TearDown() override {
        galaxy(0);
        PLANET_MAX = savedMax;
        PLANET_NUM = savedNum;
        Military.assign(1, CMilitary());
        mapInvalidateCache();
        MAPZOOM = 1.0f;
        MAPCENTERX = MAPCENTERY = 3000.0f;
    }
    static void galaxy(int n) {
        for (int i = 0; i < PLANET_HARD_NUM; i++) Planet[i] = CPlanet();
        PLANET_MAX = n > 0 ? n : 500;
        PLANET_NUM = PLANET_MAX + 1;
        for (int i = 1; i <= n; i++) {
            Planet[i].status = 1;
            Planet[i].x = 1000;
            Planet[i].y = 1000;
            Planet[i].exploration = 1;
            Planet[i].recon = 1;
        }
    }
    static void lane(int a, int b, int strength = 1) { lanefixture::lane(a, b, strength); }
    static int squadron(int owner, int planet, int ships, int dst = 0, int intransit = 0, int fleet = 0) {
        CMilitary m;
        m.status = 1;
        m.type = MILTYPE_SQUADRON;
        m.owner = owner;
        m.planet = planet;
        m.planetsrc = planet;
        m.planetdst = dst;
        m.intransit = intransit;
        m.ships = ships;
        m.tonnage = ships * 100;
        m.fleet = fleet;
        Military.push_back(m);
        return (int)Military.size() - 1;
    }
};

// --- View -------------------------------------------------------------------

TEST_F(StarMapTest, TransformsTruncateInTheirFixedOrder) {
    struct Case {
        float zoom, cx;
        float mapx;
        int screen, back;
    } cases[] = {
        {1.0f, 3000.0f, 1000.0f, 512, 1000}, // the galaxy centre at the screen centre
        {0.5f, 3000.0f, 1100.0f, 662, 1100}, // 300 world units at half size
        {0.3f, 3000.0f, 900.0f, 422, 900},   // left of the centre: truncation toward zero
        {1.6f, 2999.5f, 1001.0f, 516, 1000}, // 3003 - 2999.5 truncates to 3, 4.8 to 4; back gives 2
        {1.0f, 3000.0f, 1000.5f, 513, 1000}, // a fractional anchor: 3 x 1000.5 = 3001.5 truncates to 3001
        {3.0f, 6000.0f, 0.0f, -17488, 0},    // far off screen still maps back exactly
    };
    Config.screenwidth = 1024;
    Config.screenheight = 768;
    for (const Case& c : cases) {
        MAPZOOM = c.zoom;
        MAPCENTERX = MAPCENTERY = c.cx;
        EXPECT_EQ(mapToScreenX(c.mapx), c.screen) << c.zoom << " " << c.mapx;
        EXPECT_EQ(screenToMapX(c.screen), c.back) << c.zoom << " " << c.mapx;
        // y uses the same rule about the vertical centre
        EXPECT_EQ(mapToScreenY(c.mapx) - 384, c.screen - 512);
    }
    // Minimap: the galaxy's 6000 world units fit the 210-pixel box in the top-right corner.
    EXPECT_EQ(minimapToScreenX(1000), 1024 - 105);
    EXPECT_EQ(minimapToScreenY(1000), 105);
    EXPECT_EQ(minimapToScreenX(0), 1024 - 105 - 105);
    EXPECT_EQ(minimapToScreenY(2000), 210);
}

// The view belongs to the screens: their reset (a fresh program's screens,
// where every window test starts) brings back the first view, so a map
// zoomed or dragged by one test does not move what the next one draws.
TEST_F(StarMapTest, ScreensResetBringsBackTheFirstView) {
    MAPZOOM = 0.36f;
    MAPCENTERX = 120.0f;
    MAPCENTERY = 4500.0f;
    INTERFACE_MAPDRAGMODE = INTERFACE_MINIMAPDRAGMODE = 1;
    resetScreens();
    EXPECT_FLOAT_EQ(MAPZOOM, 1.0f);
    EXPECT_FLOAT_EQ(MAPCENTERX, 3000.0f);
    EXPECT_FLOAT_EQ(MAPCENTERY, 3000.0f);
    EXPECT_EQ(INTERFACE_MAPDRAGMODE, 0);
    EXPECT_EQ(INTERFACE_MINIMAPDRAGMODE, 0);
}

TEST_F(StarMapTest, ZoomStepIsAFixedFractionAndStaysInRange) {
    struct Case {
        int speed;
        float start;
        int dir;
        float expect;
    } cases[] = {
        {100, 1.0f, 1, 1.6f},  {100, 1.0f, -1, 0.4f},    {100, 2.5f, 1, 3.0f}, // clamped at the top
        {100, 0.2f, -1, 0.1f},                                                 // and at the bottom
        {0, 1.0f, 1, 1.0f},    {0, 1.0f, -1, 1.0f},                            // speed 0 does nothing
        {200, 1.0f, -1, 0.1f}, {100000, 1.0f, -1, 0.1f},                       // no zero or negative zoom
        {-50, 1.0f, 1, 1.0f},                                                  // a negative speed is 0
        {100, 1.0f, 2, 1.6f},  {100, 1.0f, -2, 0.4f},                          // +-2: one step by the sign
        {100, 1.0f, 0, 1.0f},
    };
    for (const Case& c : cases) {
        Config.zoomspeed = c.speed;
        MAPZOOM = c.start;
        mapZoomChangeByOneStep(c.dir);
        EXPECT_NEAR(MAPZOOM, c.expect, 1e-5) << c.speed << " " << c.start << " " << c.dir;
        EXPECT_GE(MAPZOOM, MAPZOOM_MIN);
    }
    EXPECT_FLOAT_EQ(mapZoomClamp(NAN), 1.0f);
    EXPECT_FLOAT_EQ(mapZoomClamp(-3.0f), MAPZOOM_MIN);
    EXPECT_FLOAT_EQ(mapZoomClamp(INFINITY), MAPZOOM_MAX);
}

TEST_F(StarMapTest, ZoomDirectionOfKeysAndWheel) {
    struct Case {
        int key, wheel, text, invert, dir;
    } cases[] = {
        {'-', 0, 0, 0, -1},  {SDLK_KP_MINUS, 0, 0, 0, -1}, {SDLK_PAGEDOWN, 0, 0, 0, -1},
        {'=', 0, 0, 0, 1},   {SDLK_KP_PLUS, 0, 0, 0, 1},   {SDLK_PAGEUP, 0, 0, 0, 1},
        {'-', 0, 1, 0, 0},   // typing: keys ignored
        {0, -3, 1, 0, -1},   // the wheel is not blocked by typing, only its sign counts
        {0, 2, 0, 1, -1},    // inverted wheel
        {'-', -1, 0, 0, -2}, // key and wheel together: the step logs and applies one
        {'=', -1, 0, 0, 0},  // opposite directions cancel
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapZoomDirFromInput(c.key, c.wheel, c.text, c.invert), c.dir) << c.key << " " << c.wheel;
}

TEST_F(StarMapTest, CentreOnPlanetBesideTheOpenPage) {
    galaxy(3);
    Planet[2].x = 700;
    Planet[2].y = 400;
    struct Case {
        float zoom;
        int pagewidth;
        float expectzoom, expectx;
    } cases[] = {
        {2.0f, 0, 2.0f, 2100.0f},   // a larger zoom stays
        {0.5f, 0, 1.2f, 2100.0f},   // a smaller one becomes 1.2
        {1.2f, 780, 1.2f, 1775.0f}, // an 810-wide page: 390 / 1.2 = 325 to the left
    };
    for (const Case& c : cases) {
        MAPZOOM = c.zoom;
        INTERFACE_PAGE_WIDTH = c.pagewidth;
        mapCenterOnPlanet(2);
        EXPECT_FLOAT_EQ(MAPZOOM, c.expectzoom);
        EXPECT_NEAR(MAPCENTERX, c.expectx, 1e-3);
        EXPECT_FLOAT_EQ(MAPCENTERY, 1200.0f);
        EXPECT_EQ(HIGHLIGHTED_PLANET, 2);
    }
    MAPCENTERX = 5.0f;
    mapCenterOnPlanet(PLANET_MAX + 1);
    mapCenterOnPlanet(-1);
    EXPECT_FLOAT_EQ(MAPCENTERX, 5.0f);
    EXPECT_EQ(HIGHLIGHTED_PLANET, 2);
}

TEST_F(StarMapTest, DragStateMachine) {
    // Each step: map focus, held button, minimap mode -> drag mode after it.
    struct Step {
        int focus, button, minimap, expect;
    };
    const std::vector<std::vector<Step>> runs = {
        // a left press on the map drags, and goes on over a panel until release
        {{1, 1, 0, 1}, {0, 1, 0, 1}, {0, 0, 0, 0}},
        // a right press works the same
        {{1, 3, 0, 1}, {1, 0, 0, 0}},
        // a left press that started on a page holds the minimap mode: never a drag
        {{0, 1, 1, 0}, {1, 1, 1, 0}, {1, 0, 0, 0}},
        // a right press that started on a page drags as soon as the map has focus
        {{0, 3, 0, 0}, {1, 3, 0, 1}},
    };
    for (const auto& run : runs) {
        int drag = 0;
        for (const Step& s : run) {
            mapDragStep(s.focus, s.button, s.minimap, drag);
            EXPECT_EQ(drag, s.expect);
        }
    }
    // Minimap: any left press outside a map drag sets the mode; only the inner
    // 200 x 200 area moves the view, the border strip does not.
    int mm = 0;
    EXPECT_EQ(minimapDragStep(1, 0, 1024 - 100, 100, 1024, mm), 1);
    EXPECT_EQ(mm, 1);
    EXPECT_EQ(minimapDragStep(1, 0, 1024 - 207, 100, 1024, mm), 0);
    EXPECT_EQ(mm, 1);
    EXPECT_EQ(minimapDragStep(0, 0, 1024 - 100, 100, 1024, mm), 0);
    EXPECT_EQ(mm, 0);
    EXPECT_EQ(minimapDragStep(1, 1, 1024 - 100, 100, 1024, mm), 0); // a map drag keeps it off
    EXPECT_EQ(mm, 0);
}

// --- Hover and lanes ------------------------------------------------------------

TEST_F(StarMapTest, HoverRadiusTiesAndTheDrawnWindow) {
    EXPECT_TRUE(starmapHoverBetter(99, -1, 0.5f));
    EXPECT_FALSE(starmapHoverBetter(100, -1, 0.5f));
    EXPECT_TRUE(starmapHoverBetter(29, -1, 1.0f));
    EXPECT_FALSE(starmapHoverBetter(30, -1, 1.0f));
    EXPECT_FALSE(starmapHoverBetter(40, 40, 0.5f)); // an equal distance does not replace

    Config.screenwidth = 1024;
    Config.screenheight = 768;
    galaxy(3);
    MAPZOOM = 0.5f;
    // 198 world units right of the centre: 99 pixels at zoom 0.5; 201 units: 100 pixels.
    Planet[1].x = 1000 + 67;
    Planet[2].x = 1000 + 66;
    Planet[3].status = 0;
    EXPECT_EQ(starmapFindHoverPlanet(), 2);
    Planet[2].x = 1000 + 67;
    EXPECT_EQ(starmapFindHoverPlanet(), 0);
    // two planets at the same distance: the lower id
    Planet[1].x = Planet[2].x = 1000 + 20;
    EXPECT_EQ(starmapFindHoverPlanet(), 1);
    MAPINFOCUS = 0;
    EXPECT_EQ(starmapFindHoverPlanet(), 0);
    MAPINFOCUS = 1;

    // The nearest planet lies beyond the drawn window (60 x zoom pixels past
    // the edge): nothing is hovered, not even a farther planet inside it.
    MAPZOOM = 0.9f;
    MOUSEX = 0;
    MOUSEY = 384;
    Planet[1].x = 836; // 70 pixels right of the mouse, inside the window
    Planet[2].x = 788; // 60 pixels left of the screen edge: past the 54-pixel margin
    Planet[3].status = 0;
    EXPECT_EQ(starmapFindHoverPlanet(), 0);
    Planet[2].status = 0;
    EXPECT_EQ(starmapFindHoverPlanet(), 1);
}

TEST_F(StarMapTest, LaneLooks) {
    galaxy(4);
    Owner[4].r = 200;
    Owner[4].g = 100;
    Owner[4].b = 50;
    lane(1, 2);
    lane(2, 3, 0);
    lane(3, 4);
    Planet[1].owner = Planet[1].spaceowner = 4;
    struct Case {
        int p, k, mode, minimap;
        int explored4;
        CLaneLook expect;
    };
    auto look = [](int r1, int g1, int b1, int r2, int g2, int b2, int a, int dashed, int draw) {
        CLaneLook l;
        l.r1 = r1, l.g1 = g1, l.b1 = b1, l.r2 = r2, l.g2 = g2, l.b2 = b2, l.a = a, l.dashed = dashed, l.draw = draw;
        return l;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 1, look(160, 80, 40, 80, 80, 80, 255, 0, 1)}, // owner colour at the start, x 0.8
        {1, 0, 1, 1, 1, look(100, 50, 25, 50, 50, 50, 255, 0, 1)}, // minimap: halved
        {2, 0, 1, 0, 1, look(0, 0, 0, 0, 0, 0, 0, 0, 0)},          // drawn from the lower id only
        {2, 1, 1, 0, 1, look(48, 48, 48, 48, 48, 48, 50, 0, 0)},   // cut: grey, alpha 50, hidden
        {2, 1, 101, 0, 1, look(48, 48, 48, 48, 48, 48, 50, 0, 1)}, // ... shown in the tester modes
        {3, 1, 1, 0, 0, look(80, 80, 80, 80, 80, 80, 255, 1, 1)},  // one end unexplored: dashed
    };
    for (const Case& c : cases) {
        Planet[4].exploration = (int8_t)c.explored4;
        CLaneLook l = starmapLaneLook(c.p, c.k, c.mode, c.minimap);
        EXPECT_EQ(l.draw, c.expect.draw) << c.p << "/" << c.k;
        if (!c.expect.draw && c.mode < 100 && c.expect.a == 0) continue;
        EXPECT_EQ(l.r1, c.expect.r1) << c.p << "/" << c.k;
        EXPECT_EQ(l.g1, c.expect.g1);
        EXPECT_EQ(l.b1, c.expect.b1);
        EXPECT_EQ(l.r2, c.expect.r2);
        EXPECT_EQ(l.a, c.expect.a);
        EXPECT_EQ(l.dashed, c.expect.dashed);
    }
    // Both ends unexplored: invisible in the player's modes, dashed in the tester modes.
    Planet[3].exploration = 0;
    Planet[4].exploration = 0;
    EXPECT_EQ(starmapLaneLook(3, 1, 5, 0).a, 0);
    CLaneLook t = starmapLaneLook(3, 1, 101, 0);
    EXPECT_EQ(t.a, 255);
    EXPECT_EQ(t.dashed, 1);
    // A space owner outside the owner table colours nothing (corrupt data).
    Planet[1].spaceowner = 77;
    EXPECT_EQ(starmapLaneLook(1, 0, 1, 0).r1, 80);
}

TEST_F(StarMapTest, OrderIconsShareThePlaceUntilTheThird) {
    struct Case {
        int c, e, t, n, o0, o1, o2;
    } cases[] = {
        {1, 0, 0, 1, 0, 0, 0}, {1, 1, 0, 2, 0, 0, 0}, {0, 1, 1, 2, 0, 0, 0},
        {1, 1, 1, 3, 0, 0, 9}, {0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int off[3] = {0, 0, 0};
        ASSERT_EQ(starmapOrderIconOffsets(c.c, c.e, c.t, off), c.n);
        EXPECT_EQ(off[0], c.o0);
        EXPECT_EQ(off[1], c.o1);
        EXPECT_EQ(off[2], c.o2);
    }
}

// --- Squadrons ----------------------------------------------------------------

TEST_F(StarMapTest, SquadronListsStayUntilInvalidated) {
    galaxy(2);
    int a = squadron(PLAYEROWNERID, 1, 3);
    mapBuildMilitaryList(1);
    ASSERT_EQ(PlanetCache[1].mapMilitaryIndex, std::vector<int>{a});
    int b = squadron(PLAYEROWNERID, 2, 4, 1); // ordered to planet 1
    mapBuildMilitaryList(1);
    EXPECT_EQ(PlanetCache[1].mapMilitaryIndex.size(), 1u); // stale until someone says so
    mapInvalidateCache();
    mapBuildMilitaryList(1);
    EXPECT_EQ(PlanetCache[1].mapMilitaryIndex, (std::vector<int>{a, b}));
}

TEST_F(StarMapTest, SquadronGroupingAndStacks) {
    galaxy(3);
    struct Case {
        const char* name;
        std::function<void()> setup;
        int countP, countE, sumP, fleet, front;
    };
    const Case cases[] = {
        {"one player squadron", [] { squadron(PLAYEROWNERID, 1, 3, 0, 0, 2); }, 1, 0, 3, 2, 0},
        {"two of one fleet",
         [] {
             squadron(PLAYEROWNERID, 1, 3, 0, 0, 2);
             squadron(PLAYEROWNERID, 1, 4, 0, 0, 2);
         },
         2, 0, 7, 2, 0},
        {"two fleets: no flag",
         [] {
             squadron(PLAYEROWNERID, 1, 3, 0, 0, 2);
             squadron(PLAYEROWNERID, 1, 4, 0, 0, 5);
         },
         2, 0, 7, 0, 0},
        {"no fleet does not break it",
         [] {
             squadron(PLAYEROWNERID, 1, 3, 0, 0, 0);
             squadron(PLAYEROWNERID, 1, 4, 0, 0, 6);
         },
         2, 0, 7, 6, 0},
        {"leaving squadron is no longer in the stack", [] { squadron(PLAYEROWNERID, 1, 3, 2); }, 0, 0, 0, 0, 0},
        {"foreign in transit is hidden", [] { squadron(7, 1, 3, 0, 1); }, 0, 0, 0, 0, 0},
        {"largest foreign stack in front",
         [] {
             squadron(7, 1, 3);
             squadron(8, 1, 5);
             squadron(7, 1, 1);
         },
         0, 3, 0, 0, 8},
        {"equal sums: the first to reach it",
         [] {
             squadron(9, 1, 4);
             squadron(8, 1, 2);
             squadron(8, 1, 2);
         },
         0, 3, 0, 0, 9},
        {"corrupt owner ids are counted, never stacked",
         [] {
             squadron(60, 1, 9);
             squadron(-4, 1, 9);
             squadron(7, 1, 1);
         },
         0, 3, 0, 0, 7},
    };
    for (const Case& c : cases) {
        Military.assign(1, CMilitary());
        mapInvalidateCache();
        c.setup();
        CMapSquadronGroups g;
        mapCountSquadrons(1, g);
        EXPECT_EQ(g.countP, c.countP) << c.name;
        EXPECT_EQ(g.countE, c.countE) << c.name;
        EXPECT_EQ(g.sumP, c.sumP) << c.name;
        EXPECT_EQ(g.playerfleet, c.fleet) << c.name;
        EXPECT_EQ(g.frontowner, c.front) << c.name;
        EXPECT_GE(g.lowest, 0) << c.name;
        EXPECT_LT(g.highest, MAPUNIT_NUM) << c.name;
    }
    Settings.devshowenemyintransit = 1;
    Military.assign(1, CMilitary());
    mapInvalidateCache();
    squadron(7, 1, 3, 0, 1);
    CMapSquadronGroups g;
    mapCountSquadrons(1, g);
    EXPECT_EQ(g.countE, 1);
    Settings.showmaptonnage = 1;
    squadron(PLAYEROWNERID, 1, 2);
    mapInvalidateCache();
    mapCountSquadrons(1, g);
    EXPECT_EQ(g.sumP, 200);
}

TEST_F(StarMapTest, SquadronGroupsAndMarkerModes) {
    galaxy(3);
    const int home = squadron(PLAYEROWNERID, 1, 3);
    const int leaving = squadron(PLAYEROWNERID, 1, 3, 2);
    const int moving = squadron(PLAYEROWNERID, 1, 3, 2, 1);
    const int foreign = squadron(7, 1, 3);
    const int foreignBound = squadron(7, 3, 3, 1);
    struct Case {
        int p, idx, group, mode;
    } cases[] = {
        {1, home, MAPGROUP_PLAYER, 2},        // stands at its source: "leaving" look (mode 2)
        {1, leaving, MAPGROUP_MOVEMARKER, 2}, // ordered away, not yet travelling: red x at the source
        {2, leaving, MAPGROUP_MOVEMARKER, 1}, // and the arrival time at the destination
        {1, moving, MAPGROUP_MOVEMARKER, 1},  // in transit
        {1, foreign, MAPGROUP_FOREIGN, 2},
        {1, foreignBound, MAPGROUP_FOREIGN, 1}, // takes the mouse though never drawn alone
        {3, home, MAPGROUP_NONE, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapSquadronGroup(c.p, c.idx), c.group) << c.p << "/" << c.idx;
        if (c.group) {
            EXPECT_EQ(mapSquadronMarkerMode(c.p, c.idx), c.mode) << c.p << "/" << c.idx;
        }
    }
    Planet[1].recon = 0; // foreign squadrons need reconnaissance, the player's do not
    EXPECT_EQ(mapSquadronGroup(1, foreign), MAPGROUP_NONE);
    EXPECT_EQ(mapSquadronGroup(1, home), MAPGROUP_PLAYER);
}

// --- Clicks ------------------------------------------------------------------------

TEST_F(StarMapTest, ClickSelectsPlanetOrSquadron) {
    galaxy(3);
    Planet[2].owner = PLAYEROWNERID;
    Planet[3].exploration = 0;
    const int sq = squadron(7, 1, 3);
    struct Case {
        const char* name;
        int focus, clicked, planet, flotilla, recon, dragpx, prevl, prevls;
        int lmode, lsmode, selplanet, selsquadron, sound;
    } cases[] = {
        {"planet", 1, 1, 1, 0, 1, 0, 0, 2, 1, 0, 1, 0, SOUND_PLANET},
        {"own planet", 1, 1, 2, 0, 1, 0, 0, 2, 1, 0, 2, 0, SOUND_PLANETMY},
        {"unexplored", 1, 1, 3, 0, 1, 0, 0, 2, 1, 0, 3, 0, SOUND_PLANETUNEXPLORED},
        {"planet page keeps its tab", 1, 1, 1, 0, 1, 0, 1, 2, 1, 2, 1, 0, SOUND_PLANET},
        {"30 pixels is still a click", 1, 1, 1, 0, 1, 30, 0, 2, 1, 0, 1, 0, SOUND_PLANET},
        {"31 pixels was a drag", 1, 1, 1, 0, 1, 31, 0, 2, 0, 2, 0, 0, 0},
        {"no focus", 0, 1, 1, 0, 1, 0, 0, 2, 0, 2, 0, 0, 0},
        {"right release", 1, 3, 1, 0, 1, 0, 0, 2, 0, 2, 0, 0, 0},
        {"squadron with recon", 1, 1, 1, sq, 1, 0, 1, 2, 3, 2, 1, sq, SOUND_FLOTILLA},
        {"squadron without recon opens the planet", 1, 1, 1, sq, 0, 0, 0, 2, 1, 0, 1, 0, SOUND_PLANET},
        {"nothing under the mouse", 1, 1, 0, 0, 1, 0, 0, 2, 0, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MAPINFOCUS = c.focus;
        MOUSECLICKED = c.clicked;
        MAPMOUSEOVERPLANET = c.planet;
        MAPMOUSEOVERFLOTILLA = c.flotilla;
        for (int p = 1; p <= 3; p++) Planet[p].recon = (int8_t)c.recon;
        MOUSECLICKEDSTARTX = 100;
        MOUSECLICKEDSTARTY = 100;
        MOUSEX = 100 + c.dragpx;
        MOUSEY = 100;
        L_MODE = c.prevl;
        LS_MODE = c.prevls;
        H_MODE = 900;
        SELECTED_PLANET = SELECTED_SQUADRON = 0;
        EXPECT_EQ(processMapClick(), c.sound) << c.name;
        EXPECT_EQ(L_MODE, c.lmode == 0 ? c.prevl : c.lmode) << c.name;
        EXPECT_EQ(LS_MODE, c.lsmode) << c.name;
        EXPECT_EQ(SELECTED_PLANET, c.selplanet) << c.name;
        EXPECT_EQ(SELECTED_SQUADRON, c.selsquadron) << c.name;
        EXPECT_EQ(H_MODE, c.sound ? 0 : 900) << c.name;
    }
    // processMap hands this frame's hover on to the next frame
    MAPMOUSEOVERPLANET = 2;
    MAPMOUSEOVERFLOTILLA = 0;
    MOUSECLICKED = 0;
    processMap();
    EXPECT_EQ(MAPPREVMOUSEOVERPLANET, 2);
    EXPECT_EQ(MAPPREVMOUSEOVERFLOTILLA, 0);
}

TEST_F(StarMapTest, NebulaLeavesTheGeneratorAtItsDrawnSeed) {
    setRandomSeed(4242);
    const int drawn = random(0, 32767);
    setRandomSeed(drawn);
    const int expectNext = random(0, 32767);
    for (int run = 0; run < 2; run++) {
        setRandomSeed(4242);
        drawStarmapBackground();
        EXPECT_EQ(random(0, 32767), expectNext);
    }
}

} // namespace
