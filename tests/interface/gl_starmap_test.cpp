// The star map and the top menu in a real window after a new game: the
// galaxy is drawn under the bar and the minimap, the planet under the mouse
// is found, the sky picture is reused without changing the game's random
// sequence. With VELKARAN_SHOTS set to a folder, each view is also written
// there as a BMP (zoom out, medium and close, at two screen sizes).
#include "economy/planet_picture_draw.h"
#include "economy/planettype.h"
#include "engine/drawrecord.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "interface/topmenu.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "spine/mainloop.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

class GlStarMapTest : public CGlSizedTest {
protected:
    TempWorkDir dir{true};

    void SetUp() override {
        CGlSizedTest::SetUp();
        if (IsSkipped()) return;
        sys_DebugResetForTests();
        Config = CConfig();
        inputReset();
        const int w = GetParam().first, h = GetParam().second;
        TempWorkDir::writeFile("config.ini", "[screen]\nwidth=" + std::to_string(w) + "\nheight=" + std::to_string(h) +
                                                 "\nvsync=0\n");
        char arg0[] = "velkaran";
        char* argv[] = {arg0};
        mainStartup(1, argv);
        ASSERT_EQ(easydrawHasContext(), 1);
        setRandomSeed(1);              // the same galaxy every run
        Settings.setup_galaxysize = 6; // the full 700 planets
        newGame();
        MAIN_MODE = 4;
        MAINMODE_JUSTCHANGED = 0;
        L_MODE = H_MODE = QM_MODE = CB_MODE = 0;
        MOUSE_FOCUS = 0; // no edge scrolling while the test holds the view
        starmapBackgroundInvalidate();
        // What the turn's reconnaissance update would give: the player sees
        // its own planets and their neighbours.
        for (int p = 1; p < PLANET_NUM; p++) {
            if (Planet[p].owner != PLAYEROWNERID) continue;
            Planet[p].recon = 1;
            for (int k = 0; k < CONNECT_NUM; k++)
                if (Planet[p].connect[k] > 0 && Planet[p].connect[k] < PLANET_NUM)
                    Planet[Planet[p].connect[k]].recon = 1;
        }
    }
    void TearDown() override {
        mainShutdown();
        if (getenv("VELKARAN_SHOTS")) {
            std::string log = TempWorkDir::readFile("logs.txt");
            size_t pos = 0;
            while ((pos = log.find("[error]", pos)) != std::string::npos) {
                printf("LOG %s\n", log.substr(pos, log.find('\n', pos) - pos).c_str());
                pos++;
            }
        }
    }

    // One frame drawn into the back buffer; the caller reads it, then ends it.
    void draw() { mainDispatchScreen(); }
    void endFrame() {
        GUI.clearAll();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
        engineUpdateTimer();
    }
    void frame() {
        draw();
        endFrame();
    }
    static void pixel(int x, int y, unsigned char rgb[3]) {
        easydrawFlush();
        glReadBuffer(GL_BACK);
        glReadPixels(x, Config.realscreenheight - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    }
    // The brightest pixel (sum of channels) of an n x n box.
    static int brightest(int x, int y, int n) {
        int best = 0;
        unsigned char c[3];
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) {
                pixel(x + i, y + j, c);
                if (c[0] + c[1] + c[2] > best) best = c[0] + c[1] + c[2];
            }
        return best;
    }
    void shot(const char* name) {
        const char* folder = getenv("VELKARAN_SHOTS");
        if (!folder || !*folder) return;
        std::string path = std::string(folder) + "/" + name + "_" + std::to_string(Config.screenwidth) + ".bmp";
        gTakeScreenshot(path.c_str());
    }
};

TEST_P(GlStarMapTest, GalaxyUnderTheTopMenuAtThreeZooms) {
    const int W = Config.screenwidth, H = Config.screenheight;
    struct View {
        const char* name;
        float zoom;
    } views[] = {{"zoomout", 0.17f}, {"medium", 0.6f}, {"close", 1.6f}};
    for (const View& v : views) {
        MAPZOOM = v.zoom;
        mapCenterOnPlanet(Game.capitalplanetid);
        MAPZOOM = v.zoom;
        HIGHLIGHTED_PLANET = 0;
        // The mouse over the capital: its card and labels show from the second frame.
        MOUSEX = mapToScreenX((float)Planet[Game.capitalplanetid].x);
        MOUSEY = mapToScreenY((float)Planet[Game.capitalplanetid].y);
        frame();
        frame();
        draw();
        EXPECT_EQ(MAPMOUSEOVERPLANET, Game.capitalplanetid) << v.name;
        unsigned char c[3];
        // The capital's disc and picture are drawn at the centre.
        EXPECT_GT(brightest(W / 2 - 3, H / 2 - 3, 7), 150) << v.name;
        // The top bar covers the map.
        colorSelect("GUI-bg");
        pixel(600, 58, c);
        EXPECT_NEAR(c[0], colorGetR(), 2) << v.name;
        EXPECT_NEAR(c[2], colorGetB(), 2) << v.name;
        shot(v.name);
        endFrame();
    }
}

// The map scrolls by frames (the test binary's frame timer gives 16 ms each):
// a held key and the screen edge move it as far in the same frames on a busy
// machine as on an idle one, and the Options' scroll speed (in percent)
// scales that distance.
TEST_P(GlStarMapTest, ScrollSpeedScalesHowFarTheMapScrollsInTheSameFrames) {
    const int W = Config.screenwidth, H = Config.screenheight;
    const struct {
        const char* name;
        int key, mousex;
        float perframe; // world units a frame at speed 100 and zoom 1
    } ways[] = {{"right arrow", SDLK_RIGHT, W / 2, 16.0f}, {"left screen edge", 0, 2, -0.6f * 16.0f}};
    const int FRAMES = 10;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        float moved[2] = {0, 0};
        const int speeds[2] = {100, 200};
        for (int i = 0; i < 2; i++) {
            Config.scrollspeed = speeds[i];
            MAPZOOM = 1.0f;
            MAPCENTERX = MAPCENTERY = 3000.0f;
            MOUSEX = way.mousex;
            MOUSEY = H / 2;
            MOUSE_FOCUS = way.key ? 0 : 1;
            if (way.key) EngineKeyboard.setKey(way.key);
            for (int f = 0; f < FRAMES; f++) frame();
            if (way.key) EngineKeyboard.unsetKey(way.key);
            MOUSE_FOCUS = 0;
            moved[i] = MAPCENTERX - 3000.0f;
        }
        EXPECT_NEAR(moved[0], FRAMES * way.perframe, 0.01f);
        EXPECT_NEAR(moved[1], 2 * moved[0], 0.01f);
    }
    Config.scrollspeed = 100;
}

TEST_P(GlStarMapTest, SkyIsReusedAndTheGeneratorMovesAsIfRedrawn) {
    MAPZOOM = 0.6f;
    MAPCENTERX = MAPCENTERY = 3000.0f;
    frame(); // the sky is drawn and kept
    setRandomSeed(77);
    draw(); // reused
    unsigned char reused[3];
    pixel(40, Config.screenheight - 40, reused);
    const int after = random(0, 32767);
    endFrame();
    starmapBackgroundInvalidate();
    setRandomSeed(77);
    draw(); // drawn anew
    unsigned char fresh[3];
    pixel(40, Config.screenheight - 40, fresh);
    EXPECT_EQ(random(0, 32767), after);
    endFrame();
    EXPECT_EQ(reused[0], fresh[0]);
    EXPECT_EQ(reused[1], fresh[1]);
    EXPECT_EQ(reused[2], fresh[2]);
}

// The kept sky holds the lanes too: a lane that changes shows at once, as a
// fresh drawing shows it, and an unchanged view reuses the same picture.
TEST_P(GlStarMapTest, KeptSkyFollowsTheLanes) {
    const int cap = Game.capitalplanetid;
    int n = 0;
    for (int k = 0; k < CONNECT_NUM && !n; k++)
        if (Planet[cap].connect[k] > 0 && Planet[cap].connectstrength[k] > 0) n = Planet[cap].connect[k];
    ASSERT_GT(n, 0);
    MAPZOOM = 1.6f;
    MAPCENTERX = (float)(3 * (Planet[cap].x + Planet[n].x) / 2);
    MAPCENTERY = (float)(3 * (Planet[cap].y + Planet[n].y) / 2);
    MOUSEX = 5;
    MOUSEY = Config.screenheight / 2;
    // The lane's brightest pixel near its middle, in this frame.
    auto lane = [&]() {
        draw();
        const int mx = mapToScreenX((Planet[cap].x + Planet[n].x) / 2.0f);
        const int my = mapToScreenY((Planet[cap].y + Planet[n].y) / 2.0f);
        const int b = brightest(mx - 3, my - 3, 7);
        endFrame();
        return b;
    };
    frame(); // the sky and lanes are drawn and kept
    const int kept = lane();
    starmapBackgroundInvalidate();
    EXPECT_EQ(lane(), kept);
    // The lane loses its strength: it is no longer drawn.
    for (int k = 0; k < CONNECT_NUM; k++) {
        if (Planet[cap].connect[k] == n) Planet[cap].connectstrength[k] = 0;
        if (Planet[n].connect[k] == cap) Planet[n].connectstrength[k] = 0;
    }
    const int gone = lane();
    EXPECT_LT(gone, kept);
    starmapBackgroundInvalidate();
    EXPECT_EQ(lane(), gone);
}

// The minimap keeps its panel and lanes as a picture too: a reused frame
// sends fewer runs than the one that makes the picture, shows the same
// pixels as a fresh drawing, and a lane that changes shows at once.
TEST_P(GlStarMapTest, KeptMinimapFollowsTheLanes) {
    MOUSEX = 5;
    MOUSEY = Config.screenheight / 2;
    const int s = 210 * Config.realscreenwidth / Config.screenwidth;
    const int W = Config.screenwidth;
    // A frame of the top menu's minimap panel alone: its pixels, and the draw
    // calls of the minimap.
    auto panel = [&](int* calls) {
        interfaceFillNamed("GUI-bg", W - 210, 0, 210, 210);
        gFillRect(W - 205, 5, 200, 200, 0, 0, 0, 255);
        easydrawFlush();
        const int d0 = gGetVariable(GRAPHICS_COUNTDRAWCALLS, 0);
        drawMiniMap();
        easydrawFlush();
        if (calls) *calls = gGetVariable(GRAPHICS_COUNTDRAWCALLS, 0) - d0;
        std::string px((size_t)s * s * 3, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(Config.realscreenwidth - s, Config.realscreenheight - s, s, s, GL_RGB, GL_UNSIGNED_BYTE, &px[0]);
        endFrame();
        return px;
    };
    frame();
    int made = 0, reused = 0;
    starmapBackgroundInvalidate();
    const std::string fresh = panel(&made);
    const std::string kept = panel(&reused);
    EXPECT_LT(reused, made);
    EXPECT_TRUE(kept == fresh);
    // A lane of the capital loses its strength: the next frame no longer shows it.
    const int cap = Game.capitalplanetid;
    for (int k = 0; k < CONNECT_NUM; k++) {
        const int n = Planet[cap].connect[k];
        if (n <= 0 || Planet[cap].connectstrength[k] <= 0) continue;
        Planet[cap].connectstrength[k] = 0;
        for (int j = 0; j < CONNECT_NUM; j++)
            if (Planet[n].connect[j] == cap) Planet[n].connectstrength[j] = 0;
        break;
    }
    const std::string changed = panel(nullptr);
    EXPECT_FALSE(changed == kept);
    starmapBackgroundInvalidate();
    EXPECT_TRUE(panel(nullptr) == changed);
}

// A new window has its own texture names: the kept pictures are made anew
// there, not drawn from a name that now belongs to another texture.
TEST_P(GlStarMapTest, KeptPicturesAreMadeAnewInANewWindow) {
    auto start = [&]() {
        MAIN_MODE = 4;
        MAINMODE_JUSTCHANGED = 0;
        MOUSEX = 5;
        MOUSEY = Config.screenheight / 2;
        frame();
        frame();
    };
    auto screen = [&]() {
        draw();
        easydrawFlush();
        std::string px((size_t)Config.realscreenwidth * Config.realscreenheight * 3, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, Config.realscreenwidth, Config.realscreenheight, GL_RGB, GL_UNSIGNED_BYTE, &px[0]);
        endFrame();
        return px;
    };
    start(); // the sky and the minimap are kept
    mainShutdown();
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    mainStartup(1, argv);
    ASSERT_EQ(easydrawHasContext(), 1);
    // Pictures of the new window take the low names, as its glyph pages do.
    std::vector<unsigned int> others;
    for (int i = 0; i < 64; i++) others.push_back(easydrawCreateTexture(4, 4, nullptr));
    start();
    const std::string kept = screen();
    starmapBackgroundInvalidate();
    EXPECT_TRUE(screen() == kept);
    for (unsigned int t : others) easydrawDeleteTexture(t);
}

// The map keeps the ids of the pictures it draws every frame. When the
// registry is emptied (as other window tests of the run do) the old ids name
// free slots or other pictures: the map looks its pictures up again.
TEST_P(GlStarMapTest, MapFindsItsPicturesAgainAfterTheRegistryWasEmptied) {
    auto discs = [&]() {
        frame();
        drawRecordStart();
        draw();
        drawRecordStop();
        endFrame();
        int n = 0;
        for (const CDrawnRect& r : drawRecorded()) n += r.kind == DRAWN_IMAGE && r.what == "data/images/circle.png";
        return n;
    };
    const int before = discs();
    ASSERT_GT(before, 0);
    easydraw_internal_resetRegistryForTests();
    ASSERT_GT(gGetImageIdFromFilename("data/images/ruins1.png"), 0); // takes the lowest free id
    EXPECT_EQ(discs(), before);
}

TEST_P(GlStarMapTest, PlanetPictureWithItsBadges) {
    const int p = Game.capitalplanetid;
    Planet[p].resource = 1;
    Planet[p].specialization = PLANETSPEC_FACTORY;
    Planet[p].commrange = 1;
    draw();
    const int sx = 300, sy = 120;
    gFillRect(sx - 30, sy - 10, 300, 260, 20, 26, 36, 255);
    planetDrawPlanet(0, p, sx, sy);
    unsigned char c[3];
    pixel(sx + 115, sy + 115, c); // the sphere's middle
    EXPECT_GT(c[0] + c[1] + c[2], 60);
    EXPECT_NE(GUISystem.find(1), nullptr); // the "Center" button outside report mode
    shot("planet");
    endFrame();
}

TEST_P(GlStarMapTest, ReadOutTooltipFollowsTheMouse) {
    // The credits read-out sits under the Finances tab, left end of the line.
    MOUSEX = 166 + 10;
    MOUSEY = 44 + 5;
    draw();
    EXPECT_EQ(Tooltip.s.rfind("Credits - imperial currency", 0), 0u) << Tooltip.s;
    shot("tooltip");
    endFrame();
    MOUSEX = 5 + 10; // the prestige read-out
    frame();
    EXPECT_EQ(Tooltip.s.rfind("Prestige ", 0), 0u) << Tooltip.s;
}

TEST_P(GlStarMapTest, DamagedIdsNeverIndexTheTables) {
    const int cap = Game.capitalplanetid;
    mapCenterOnPlanet(cap);
    MAPZOOM = 1.0f;
    // Squadrons of owners beyond the stack table, at a planet in view.
    for (int owner : {60, -3, 49}) {
        CMilitary m;
        m.status = 1;
        m.type = MILTYPE_SQUADRON;
        m.owner = owner;
        m.planet = m.planetsrc = cap;
        m.ships = 5;
        Military.push_back(m);
    }
    Planet[cap].recon = 1;
    mapInvalidateCache();
    Planet[cap].spaceowner = 77;
    Planet[cap].resource = 100000;
    MAP_MODE = 4; // resources drawn
    Game.currentera = 999;
    frame();
    // An owner beyond the table stops the map like a negative one, the zoom kept.
    Planet[cap].owner = OWNER_MAX + 5;
    frame();
    EXPECT_FLOAT_EQ(MAPZOOM, 1.0f);
    EXPECT_NE(TempWorkDir::readFile("logs.txt").find("map:Owner " + std::to_string(OWNER_MAX + 5)), std::string::npos);
    MAP_MODE = 1;
}

// The map's discs, pictures, crests and names come from one atlas texture,
// so a crowded map costs a handful of binds instead of several per planet,
// and they are still drawn planet after planet: a planet's name lies over
// the discs of the planets drawn before it (lower ids) and under those
// drawn after it, as when each picture had a texture of its own.
TEST_P(GlStarMapTest, MapDrawsFromOneTextureInTheGamesOrder) {
    for (int p = 1; p < PLANET_NUM; p++) {
        Planet[p].exploration = 1;
        Planet[p].recon = 1;
        if (!Planet[p].owner) Planet[p].owner = Planet[p].spaceowner = 1 + p % (OWNER_NUM - 1);
    }
    // Two pairs of planets beside the capital, each with one planet's disc
    // just below the other's centre, under its name: the higher id's name
    // over the lower id's disc, and the lower id's name under the higher's.
    std::vector<int> ids;
    for (int p = 1; p < PLANET_NUM && ids.size() < 4; p++)
        if (p != Game.capitalplanetid) ids.push_back(p);
    const CPlanet& cap = Planet[Game.capitalplanetid];
    Planet[ids[1]].x = cap.x + 40;
    Planet[ids[1]].y = cap.y;
    Planet[ids[0]].x = cap.x + 40;
    Planet[ids[0]].y = cap.y + 5;
    Planet[ids[2]].x = cap.x - 40;
    Planet[ids[2]].y = cap.y;
    Planet[ids[3]].x = cap.x - 40;
    Planet[ids[3]].y = cap.y + 5;
    // Zoomed out to where names first show: they reach the neighbours' discs.
    MAPZOOM = 0.36f;
    mapCenterOnPlanet(Game.capitalplanetid);
    MAPZOOM = 0.36f;
    HIGHLIGHTED_PLANET = SELECTED_PLANET = 0;
    MOUSEX = MOUSEY = 0;
    frame();
    frame();
    const int binds = gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0);
    drawRecordStart();
    draw();
    drawRecordStop();
    const int frameBinds = gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0) - binds;
    endFrame();

    // Each recorded disc and name, by the planet it belongs to.
    const int s = (int)(MAPZOOM * 30);
    std::map<std::pair<int, int>, int> discAt; // disc's top-left corner -> planet
    std::map<std::string, int> named;
    for (int p = 1; p < PLANET_NUM; p++) {
        const int ox = mapToScreenX((float)Planet[p].x), oy = mapToScreenY((float)Planet[p].y);
        discAt[{ox - s / 2 - 1, oy - s / 2 - 1}] = p;
        named[std::string(Planet[p].name, strnlen(Planet[p].name, sizeof(Planet[p].name)))] = p;
    }
    struct CItem {
        int planet;
        size_t order;
        CDrawnRect r;
    };
    std::vector<CItem> discs, names;
    const std::vector<CDrawnRect>& drawn = drawRecorded();
    for (size_t i = 0; i < drawn.size(); i++) {
        const CDrawnRect& r = drawn[i];
        if (r.kind == DRAWN_IMAGE && r.what == "data/images/circle.png" && r.w == s + 2) {
            auto it = discAt.find({r.x, r.y});
            if (it != discAt.end()) discs.push_back({it->second, i, r});
        } else if (r.kind == DRAWN_TEXT) {
            auto it = named.find(r.what);
            if (it != named.end()) names.push_back({it->second, i, r});
        }
    }
    ASSERT_GT(discs.size(), 100u);
    ASSERT_GT(names.size(), 100u);
    int over = 0, under = 0;
    for (const CItem& n : names)
        for (const CItem& d : discs) {
            if (n.planet == d.planet || n.r.x >= d.r.x + d.r.w || d.r.x >= n.r.x + n.r.w || n.r.y >= d.r.y + d.r.h ||
                d.r.y >= n.r.y + n.r.h)
                continue;
            EXPECT_EQ(n.planet > d.planet, n.order > d.order) << "name of " << n.planet << ", disc of " << d.planet;
            (n.planet > d.planet ? over : under)++;
        }
    EXPECT_GT(over, 0); // both kinds of overlap were seen
    EXPECT_GT(under, 0);
    // The bar, the minimap and the panels around the map add a few dozen
    // binds; the planets none (several hundred when each picture had a
    // texture of its own).
    EXPECT_LT(frameBinds, 60) << frameBinds;
}

INSTANTIATE_TEST_SUITE_P(Screens, GlStarMapTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
