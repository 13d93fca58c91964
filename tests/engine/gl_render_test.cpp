// The renderer with a real OpenGL context (Mesa's software renderer under
// Xvfb): fills, keyed and alpha pictures, mirroring, scale and scissor,
// culling, screenshots, window re-creation and cursors, read back from the
// framebuffer. VELKARAN_SHOT_DIR, when set, receives a PNG of the test frame.
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using fixture::Px;

namespace {
const Px MAGENTA{255, 0, 255, 255};
const Px GREEN{0, 200, 0, 255};
const Px RED{220, 0, 0, 255};
const Px WHITE{255, 255, 255, 255};

class GlRender : public ::testing::Test {
protected:
    TempWorkDir dir;
    CConfig savedConfig = Config;
    static bool windowOk;

    static void SetUpTestSuite() {
        Config.vsync = 0;
        Config.screenscale = 1.0f;
        windowOk = easydrawInit(1024, 768, 0, 0) == 1;
    }
    static void TearDownTestSuite() {
        easydrawQuit();
        SDL_Quit();
    }
    void SetUp() override {
        ASSERT_TRUE(windowOk) << SDL_GetError();
        ASSERT_EQ(easydrawHasContext(), 1);
        sys_DebugResetForTests();
        easydraw_internal_resetRegistryForTests();
        Config.screenscale = 1.0f;
        easydrawUpdateWindow();
        beginFrame();
    }
    void TearDown() override {
        for (int& m : EasyDrawSystem.mode) m = 0;
        gSetMode(GRAPHICSMODE_CLIPPING, 0);
        gSetColor(255, 255, 255, 255);
        easydraw_internal_resetRegistryForTests();
        Config = savedConfig;
        Config.vsync = 0;
    }
    static void beginFrame() {
        easydrawNewFrame();
        easydrawClearScreenAndDepthBuffer();
        easydrawSetup2DMode();
    }
    // Back-buffer pixel at window position (x, y), y counted from the top.
    static Px at(int x, int y) {
        unsigned char p[4] = {0, 0, 0, 0};
        easydrawFlush(); // quads still in the open batch are not drawn yet
        glFinish();
        glReadBuffer(GL_BACK);
        glReadPixels(x, Config.realscreenheight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return Px{p[0], p[1], p[2], p[3]};
    }
    static void keepShot(const char* name) {
        const char* d = getenv("VELKARAN_SHOT_DIR");
        if (!d || !*d) return;
        std::string bmp = std::string(d) + "/" + name + ".bmp";
        gTakeScreenshot(bmp.c_str());
    }
};
bool GlRender::windowOk = false;

::testing::AssertionResult near(Px got, Px want, int tol = 2) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << (int)got.r << "," << (int)got.g << "," << (int)got.b
                                         << ") want (" << (int)want.r << "," << (int)want.g << "," << (int)want.b
                                         << ")";
}
const Px BLACK{0, 0, 0, 255};
const Px BLUE{0, 0, 255, 255};
} // namespace

TEST_F(GlRender, FillsKeyedBmpAndAlphaPngReadBackCorrectly) {
    // 8x8 BMP: magenta frame of 2 pixels around a green 4x4 centre, one red corner pixel inside.
    std::vector<Px> keyed(64, MAGENTA);
    for (int y = 2; y < 6; y++)
        for (int x = 2; x < 6; x++) keyed[y * 8 + x] = GREEN;
    keyed[2 * 8 + 2] = RED;
    ASSERT_TRUE(fixture::saveBmp24("keyed.bmp", 8, 8, keyed));
    // 2x1 PNG: white at half alpha, and magenta fully opaque (no key on alpha pictures).
    ASSERT_TRUE(fixture::savePngRGBA("alpha.png", 2, 1, {Px{255, 255, 255, 128}, MAGENTA}));

    gFillRect(10, 10, 100, 50, 255, 0, 0, 255);
    gFillRect(200, 10, 80, 80, 0, 0, 255, 255);        // blue under the keyed picture
    EXPECT_EQ(gBlit("keyed.bmp", 200, 10, 80, 80), 1); // 10x enlargement
    EXPECT_EQ(gBlit("alpha.png", 300, 10, 40, 20), 1); // over black
    gSetColor(255, 255, 255, 255);
    gSetSecondaryColor(0, 0, 0);
    gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 1);
    gFillRect(400, 10, 20, 100, 255, 255, 255, 255);
    gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 0);
    gRect(450, 10, 30, 30, 0, 255, 0, 255);
    keepShot("gl_render_frame");

    EXPECT_TRUE(near(at(10, 10), Px{255, 0, 0, 255}));
    EXPECT_TRUE(near(at(109, 59), Px{255, 0, 0, 255}));
    EXPECT_TRUE(near(at(110, 60), BLACK));
    EXPECT_TRUE(near(at(9, 9), BLACK));
    // Keyed: the magenta frame shows the blue below, the centre is green, the red pixel is upright.
    EXPECT_TRUE(near(at(205, 15), BLUE));
    EXPECT_TRUE(near(at(275, 85), BLUE));
    EXPECT_TRUE(near(at(245, 45), GREEN));
    EXPECT_TRUE(near(at(225, 35), RED));   // picture pixel (2, 2): top-left of the centre
    EXPECT_TRUE(near(at(255, 55), GREEN)); // picture pixel (5, 4)
    // Alpha: half white over black; magenta opaque.
    EXPECT_TRUE(near(at(310, 20), Px{128, 128, 128, 255}, 3));
    EXPECT_TRUE(near(at(330, 20), MAGENTA));
    // Gradient: white at the top, black at the bottom.
    EXPECT_GT(at(410, 11).r, 240);
    EXPECT_LT(at(410, 108).r, 15);
    // Outline: edges drawn, inside empty.
    EXPECT_TRUE(near(at(450, 25), Px{0, 255, 0, 255}));
    EXPECT_TRUE(near(at(479, 25), Px{0, 255, 0, 255}));
    EXPECT_TRUE(near(at(465, 25), BLACK));

    // The screenshot holds the same frame, top row first.
    ASSERT_EQ(gTakeScreenshot("shot.bmp"), 1);
    SDL_Surface* shot = SDL_LoadBMP("shot.bmp");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->format->BitsPerPixel, 24); // a plain picture, no alpha channel
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    auto shotPx = [&](int x, int y) {
        const unsigned char* p = (const unsigned char*)rgba->pixels + y * rgba->pitch + x * 4;
        return Px{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(shotPx(245, 45).a, 255);
    EXPECT_TRUE(near(shotPx(245, 45), GREEN));
    EXPECT_TRUE(near(shotPx(225, 35), RED));
    EXPECT_TRUE(near(shotPx(205, 15), BLUE));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

TEST_F(GlRender, MirroringPartsAndColourModulation) {
    // 4x1: red, green, white, white.
    ASSERT_TRUE(fixture::saveBmp24("strip.bmp", 4, 1, {RED, GREEN, WHITE, WHITE}));
    int id = gGetImageIdFromFilename("strip.bmp");
    gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 1);
    gBlit(id, 0, 0, 40, 10);
    gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 0);
    gBlit(id, 0, 20, 40, 10);
    gBlitPart(id, 0, 40, 20, 10, 1, 0, 2, 1); // the green pixel only
    gSetColor(128, 128, 128, 255);
    gBlit(id, 0, 60, 40, 10); // modulated: half brightness
    gSetColor(255, 255, 255, 255);

    EXPECT_TRUE(near(at(35, 5), RED));
    EXPECT_TRUE(near(at(25, 5), GREEN));
    EXPECT_TRUE(near(at(5, 25), RED));
    EXPECT_TRUE(near(at(15, 25), GREEN));
    EXPECT_TRUE(near(at(2, 45), GREEN));
    EXPECT_TRUE(near(at(18, 45), GREEN));
    EXPECT_TRUE(near(at(25, 65), Px{128, 128, 128, 255}, 3));
}

TEST_F(GlRender, NegativeSizesAreCulledUnlessBothAreNegative) {
    gFillRect(100, 100, -20, 20, 255, 255, 255, 255);
    gFillRect(200, 100, 20, -20, 255, 255, 255, 255);
    gFillRect(320, 120, -20, -20, 255, 255, 255, 255);
    EXPECT_TRUE(near(at(90, 110), BLACK));
    EXPECT_TRUE(near(at(210, 90), BLACK));
    EXPECT_TRUE(near(at(310, 110), WHITE));
}

TEST_F(GlRender, ScaledDrawingAndScissorClip) {
    Config.screenscale = 1.4f;
    easydrawUpdateWindow();
    beginFrame();
    EXPECT_EQ(Config.screenwidth, 732);
    gFillRect(100, 100, 10, 10, 255, 255, 255, 255); // window pixels 140..154
    EXPECT_TRUE(near(at(141, 141), WHITE));
    EXPECT_TRUE(near(at(153, 153), WHITE));
    EXPECT_TRUE(near(at(137, 137), BLACK));
    EXPECT_TRUE(near(at(157, 157), BLACK));

    gClipping(200, 200, 50, 50); // window box 279..347 on both axes
    gSetMode(GRAPHICSMODE_CLIPPING, 1);
    gFillRect(0, 0, 732, 549, 0, 0, 255, 255);
    gSetMode(GRAPHICSMODE_CLIPPING, 0);
    EXPECT_TRUE(near(at(300, 300), BLUE));
    EXPECT_TRUE(near(at(285, 345), BLUE));
    EXPECT_TRUE(near(at(275, 300), BLACK));
    EXPECT_TRUE(near(at(300, 355), BLACK));
    EXPECT_TRUE(near(at(141, 141), WHITE));
}

// Small pictures share the atlas: blits of two of them cost one bind; a
// picture too large for it binds a texture of its own, and the next small
// one binds the atlas again. Each draws its own pixels.
TEST_F(GlRender, BindCacheCountsOneBindForRepeatedBlits) {
    const int W = ATLAS_MAX_PICTURE + 1;
    ASSERT_TRUE(fixture::saveBmp24("a.bmp", 2, 2, {RED, RED, RED, RED}));
    ASSERT_TRUE(fixture::saveBmp24("b.bmp", 2, 2, {GREEN, GREEN, GREEN, GREEN}));
    ASSERT_TRUE(fixture::saveBmp24("w.bmp", W, 1, std::vector<Px>(W, BLUE)));
    int a = gGetImageIdFromFilename("a.bmp");
    int b = gGetImageIdFromFilename("b.bmp");
    int w = gGetImageIdFromFilename("w.bmp");
    beginFrame();
    for (int i = 0; i < 10; i++) gBlit(a, i * 4, 0);
    gBlit(b, 0, 10);
    gBlit(a, 0, 20);
    EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0), 1);
    gBlit(w, 0, 30, W, 2);
    gBlit(a, 0, 40);
    EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0), 3);
    easydrawFlush();
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ((unsigned)bound, Draw[a].texture);
    EXPECT_EQ(Draw[a].texture, Draw[b].texture);
    EXPECT_NE(Draw[a].texture, Draw[w].texture);
    EXPECT_TRUE(near(at(1, 21), RED));
    EXPECT_TRUE(near(at(1, 11), GREEN));
    EXPECT_TRUE(near(at(60, 31), BLUE));
    EXPECT_TRUE(near(at(1, 41), RED));
}

TEST_F(GlRender, ChangeResolutionRebuildsTexturesInTheNewContext) {
    ASSERT_TRUE(fixture::saveBmp24("c.bmp", 2, 2, {GREEN, GREEN, GREEN, GREEN}));
    int id = gGetImageIdFromFilename("c.bmp");
    ASSERT_EQ(Draw[id].status, IMAGESTATUS_LOADED);
    ASSERT_EQ(easydrawChangeResolution(1280, 800), 1);
    EXPECT_EQ(easydrawHasContext(), 1);
    EXPECT_EQ(Config.realscreenwidth, 1280);
    EXPECT_EQ(Config.screenwidth, 1280);
    EXPECT_EQ(Draw[id].status, IMAGESTATUS_DEFINED);
    beginFrame();
    EXPECT_EQ(gBlit(id, 10, 10, 20, 20), 1);
    EXPECT_TRUE(near(at(15, 15), GREEN));

    // A window of size 0 is never asked for: the minimum size stands in.
    ASSERT_EQ(easydrawChangeResolution(0, 0), 1);
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(Config.realscreenwidth, 1024);
    beginFrame();
    EXPECT_EQ(gBlit(id, 10, 10, 20, 20), 1);
    EXPECT_TRUE(near(at(15, 15), GREEN));

    // A size the window system refuses: the game keeps the window it had.
    SDL_Window* kept = sdlWindow;
    EXPECT_EQ(easydrawChangeResolution(70000, 70000), 0);
    EXPECT_EQ(sdlWindow, kept);
    EXPECT_EQ(easydrawHasContext(), 1);
    EXPECT_EQ(Config.realscreenwidth, 1024);
    EXPECT_EQ(Config.realscreenheight, 768);
    EXPECT_EQ(Draw[id].status, IMAGESTATUS_LOADED);
    beginFrame();
    gFillRect(0, 0, 5, 5, 0, 0, 255, 255);
    EXPECT_TRUE(near(at(2, 2), BLUE));
}

TEST_F(GlRender, ExtensionQueryMatchesWholeWords) {
    const char* all = (const char*)glGetString(GL_EXTENSIONS);
    ASSERT_NE(all, nullptr);
    std::string first(all, strcspn(all, " "));
    EXPECT_EQ(easydraw_internal_glQueryExtension(first.c_str()), 1);
    EXPECT_EQ(easydraw_internal_glQueryExtension(first.substr(0, first.size() - 1).c_str()), 0);
    EXPECT_EQ(easydraw_internal_glQueryExtension("GL_no_such_thing"), 0);
    EXPECT_EQ(easydraw_internal_glQueryExtension(""), 0);
}

TEST_F(GlRender, CursorsLoadSelectAndSkipRepeatedSelection) {
    ASSERT_TRUE(fixture::savePngRGBA("mouse.png", 8, 8, std::vector<Px>(64, WHITE)));
    cursorLoad(1, "mouse.png", 0, 0);
    cursorLoad(2, "mouse.png", 1, 1);
    cursorLoad(3, "missing.png", 0, 0);
    EXPECT_EQ(Cursor[1].status, 1);
    EXPECT_EQ(Cursor[3].status, 1);
    EXPECT_EQ(Cursor[3].cursor, nullptr);
    ASSERT_NE(Cursor[1].cursor, nullptr);

    CURSOR_ACTIVE = 0;
    cursorSelect(1);
    EXPECT_EQ(CURSOR_ACTIVE, 1);
    EXPECT_EQ(SDL_GetCursor(), Cursor[1].cursor);
    // The shape was changed behind the table's back: selecting the active id
    // again does not call the window system.
    SDL_SetCursor(Cursor[2].cursor);
    cursorSelect(1);
    EXPECT_EQ(SDL_GetCursor(), Cursor[2].cursor);
    cursorSelect(3); // nothing loaded: the shape stays
    EXPECT_EQ(CURSOR_ACTIVE, 3);
    EXPECT_EQ(SDL_GetCursor(), Cursor[2].cursor);

    cursorSelect(33);
    cursorLoad(-1, "mouse.png", 0, 0);
    EXPECT_EQ(fixture::countInFile("logs.txt", "Cursor ID out of range 33"), 1);
    EXPECT_EQ(fixture::countInFile("logs.txt", "Cursor ID out of range -1"), 1);
    EXPECT_EQ(CURSOR_ACTIVE, 3);

    for (CCursor& c : Cursor) c.clear();
    CURSOR_ACTIVE = 0;
}

TEST_F(GlRender, ProgressBarsOnScreen) {
    progressbarSetBorderColor(255, 255, 255);
    progressbarSetBackgroundColor(0, 0, 100);
    progressbarSetForegroundColor(0, 200, 0);
    progressbarSetMode(PROGRESSBAR_FANCY, 0);
    progressbarSetMode(PROGRESSBAR_TWOVALUES, 0);
    progressbarRender(50, 100, 100, 100, 10);
    progressbarRenderGraphicalTmp(4, 100, 200, 0, 10);
    progressbarSetMode(PROGRESSBAR_FANCY, 1);
    EXPECT_TRUE(near(at(100, 100), WHITE));
    EXPECT_TRUE(near(at(101, 105), Px{0, 200, 0, 255}));
    EXPECT_TRUE(near(at(149, 105), Px{0, 200, 0, 255}));
    EXPECT_TRUE(near(at(150, 105), Px{0, 0, 100, 255}));
    EXPECT_TRUE(near(at(100, 205), Px{0, 200, 0, 255}));
    EXPECT_TRUE(near(at(108, 205), Px{0, 200, 0, 255})); // fourth segment's right column
    EXPECT_TRUE(near(at(109, 205), Px{0, 0, 80, 255}));  // fifth: background, darker middle line
    EXPECT_TRUE(near(at(110, 205), Px{0, 0, 100, 255}));
    EXPECT_TRUE(near(at(118, 205), Px{0, 0, 100, 255}));
    EXPECT_TRUE(near(at(119, 205), BLACK)); // 19 pixels wide
}

TEST_F(GlRender, DisplayModesOfTheRunningDisplay) {
    int n = easydrawCountCompatibleVideoModes(1024, 768, 0);
    ASSERT_GE(n, 1);
    int w = 0, h = 0, rr = 0;
    EXPECT_EQ(easydrawGetCompatibleVideoMode(0, 1024, 768, 0, w, h, rr), 1);
    EXPECT_GE(w, 1024);
    EXPECT_GE(h, 768);
    EXPECT_EQ(easydrawGetCompatibleVideoMode(n, 1024, 768, 0, w, h, rr), -2);
    EXPECT_EQ(w + h + rr, 0);
}
