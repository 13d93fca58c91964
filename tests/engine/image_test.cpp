// Image registry rules, decoding and blits, run against the recording
// backend (no window needed).
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using fixture::Px;

namespace {
const Px MAGENTA{255, 0, 255, 255};
const Px RED{200, 10, 20, 255};
const Px GREEN{0, 150, 0, 255};
const Px BLUE{0, 0, 250, 255};

class ImageTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        sys_DebugResetForTests();
        renderfake::install();
        Config.screenscale = 1.0f;
        Config.logeasydraw = 0;
    }
    void TearDown() override { renderfake::uninstall(); }
    int logCount(const char* needle) { return fixture::countInFile("logs.txt", needle); }
};

// Pixel (x, y) of a loaded slot, y counted from the top of the picture.
Px pixel(int id, int x, int yTop) {
    int y = gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, id, 0, 0) - 1 - yTop;
    return Px{(unsigned char)gGetImageVariable(GRAPHICS_IMAGE_R, id, x, y),
              (unsigned char)gGetImageVariable(GRAPHICS_IMAGE_G, id, x, y),
              (unsigned char)gGetImageVariable(GRAPHICS_IMAGE_B, id, x, y),
              (unsigned char)gGetImageVariable(GRAPHICS_IMAGE_A, id, x, y)};
}

#define EXPECT_PX(p, R, G, B, A)                                                                                       \
    do {                                                                                                               \
        Px q_ = (p);                                                                                                   \
        EXPECT_EQ((int)q_.r * 1000000000LL + q_.g * 1000000LL + q_.b * 1000 + q_.a,                                    \
                  (long long)(R)*1000000000LL + (G)*1000000LL + (B)*1000 + (A));                                       \
    } while (0)
} // namespace

TEST_F(ImageTest, NamesKeepTheirIdsAndMissingFilesFailOnce) {
    ASSERT_TRUE(fixture::saveBmp24("a.bmp", 2, 2, {RED, RED, RED, RED}));
    mkdir("sub", 0755);
    ASSERT_TRUE(fixture::saveBmp24("sub/b.bmp", 1, 1, {GREEN}));

    int a = gGetImageIdFromFilename("a.bmp");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(gGetImageIdFromFilename("a.bmp"), a);
    int b1 = gGetImageIdFromFilename("sub/b.bmp");
    int b2 = gGetImageIdFromFilename("sub//b.bmp"); // same file, another string
    EXPECT_NE(b1, b2);
    EXPECT_NE(b2, 0);
    EXPECT_EQ(EasyDrawSystem.highestimageidused, 3);

    // Missing: 0 the first time, the slot's id afterwards, never drawn, tried once.
    EXPECT_EQ(gGetImageIdFromFilename("nothere.png"), 0);
    int missing = gGetImageIdFromFilename("nothere.png");
    EXPECT_EQ(missing, 4);
    EXPECT_EQ(Draw[missing].status, IMAGESTATUS_FAILED);
    size_t quads = renderfake::state().quads.size();
    EXPECT_EQ(gBlit(missing, 0, 0), 0);
    EXPECT_EQ(gBlit("nothere.png", 0, 0, 5, 5), 0);
    EXPECT_EQ(renderfake::state().quads.size(), quads);
    EXPECT_EQ(logCount("probably missing file (nothere.png)"), 1);

    // Invalid ids: 0 silently, 1500 with a trace line.
    int lines = fixture::countLines("logs.txt");
    EXPECT_EQ(gBlit(0, 1, 2), 0);
    EXPECT_EQ(fixture::countLines("logs.txt"), lines);
    EXPECT_EQ(gBlit(1500, 1, 2), 0);
    EXPECT_EQ(logCount("easydrawBlit - invalid id #1500 (1,2)"), 1);
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_WIDTH, 0, 0, 0), 0);
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_WIDTH, 1500, 0, 0), 0);
}

// A picture added to data/ after its first use shows after the developer's
// reload of every picture, or in the next program's run; until then it is
// not looked for again on every use. The retry changes the registry's
// generation, so the screens that keep ids (the map) look them up again.
TEST_F(ImageTest, AMissingPictureIsTriedAgainByAReloadOrANewRun) {
    const struct {
        const char* name;
        const char* file;
        void (*retry)();
    } ways[] = {{"reload of every picture", "late1.bmp", [] { easydrawUnloadAll(); }},
                {"the program's run begun anew", "late2.bmp", easydrawRetryFailed}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(gGetImageIdFromFilename(w.file), 0);
        const int id = gGetImageIdFromFilename(w.file);
        ASSERT_GT(id, 0);
        ASSERT_EQ(Draw[id].status, IMAGESTATUS_FAILED);
        ASSERT_TRUE(fixture::saveBmp24(w.file, 1, 1, {GREEN}));
        EXPECT_EQ(gBlit(id, 0, 0), 0);
        EXPECT_EQ(logCount((std::string("probably missing file (") + w.file + ")").c_str()), 1);
        const unsigned int generation = easydrawRegistryGeneration();
        w.retry();
        EXPECT_NE(easydrawRegistryGeneration(), generation);
        EXPECT_EQ(gBlit(id, 0, 0), 1);
        EXPECT_EQ(Draw[id].status, IMAGESTATUS_LOADED);
        EXPECT_EQ(gGetImageIdFromFilename(w.file), id);
    }
}

TEST_F(ImageTest, BmpIsKeyedOnMagentaWhilePngKeepsItsOwnAlpha) {
    // 2x2, magenta top-left.
    ASSERT_TRUE(fixture::saveBmp24("k.bmp", 2, 2, {MAGENTA, RED, GREEN, BLUE}));
    ASSERT_TRUE(fixture::savePngRGBA("k.png", 2, 1, {MAGENTA, Px{10, 20, 30, 128}}));
    ASSERT_TRUE(fixture::savePngRGB("k3.png", 2, 1, {MAGENTA, GREEN}));

    int bmp = gGetImageIdFromFilename("k.bmp");
    ASSERT_NE(bmp, 0);
    EXPECT_PX(pixel(bmp, 0, 0), 0, 0, 0, 0);
    EXPECT_PX(pixel(bmp, 1, 0), 200, 10, 20, 255);
    EXPECT_PX(pixel(bmp, 0, 1), 0, 150, 0, 255);
    EXPECT_PX(pixel(bmp, 1, 1), 0, 0, 250, 255);

    int png = gGetImageIdFromFilename("k.png");
    EXPECT_PX(pixel(png, 0, 0), 255, 0, 255, 255);
    EXPECT_PX(pixel(png, 1, 0), 10, 20, 30, 128);

    int rgb = gGetImageIdFromFilename("k3.png");
    EXPECT_PX(pixel(rgb, 0, 0), 0, 0, 0, 0);
    EXPECT_PX(pixel(rgb, 1, 0), 0, 150, 0, 255);

    // Another key: only that colour is transparent.
    ASSERT_EQ(easydrawLoadTransparentBMP(20, "k.bmp", -1, -1, 0, 150, 0), 1);
    EXPECT_PX(pixel(20, 0, 0), 255, 0, 255, 255);
    EXPECT_PX(pixel(20, 0, 1), 0, 0, 0, 0);
}

TEST_F(ImageTest, PaletteAndGreyscalePngsAreConvertedWithinTheirBuffers) {
    // Odd widths leave row padding in the decoded picture: reading it as
    // 3 or 4 bytes per pixel would run past the buffer.
    std::vector<Px> pal = {Px{255, 0, 255, 255}, Px{10, 200, 30, 255}, Px{40, 50, 60, 0}};
    ASSERT_TRUE(fixture::savePng8("pal.png", 3, 2, 3, {0, 1, 2, 1, 1, 0}, pal));
    ASSERT_TRUE(fixture::savePng8("palt.png", 3, 1, 3, {0, 1, 2}, pal, true));
    ASSERT_TRUE(fixture::savePng8("grey.png", 5, 3, 0, {0, 64, 128, 255, 7, 1, 2, 3, 4, 5, 9, 9, 9, 9, 9}));

    int p = gGetImageIdFromFilename("pal.png");
    ASSERT_NE(p, 0);
    EXPECT_EQ(Draw[p].status, IMAGESTATUS_LOADED);
    EXPECT_PX(pixel(p, 0, 0), 0, 0, 0, 0); // opaque palette picture: keyed like RGB
    EXPECT_PX(pixel(p, 1, 0), 10, 200, 30, 255);
    EXPECT_PX(pixel(p, 2, 1), 0, 0, 0, 0);
    EXPECT_PX(pixel(p, 0, 1), 10, 200, 30, 255);

    int t = gGetImageIdFromFilename("palt.png");
    ASSERT_NE(t, 0);
    EXPECT_EQ(pixel(t, 2, 0).a, 0);   // its own transparency
    EXPECT_EQ(pixel(t, 0, 0).a, 255); // magenta stays: the picture has alpha
    EXPECT_EQ(pixel(t, 1, 0).g, 200);

    int g = gGetImageIdFromFilename("grey.png");
    ASSERT_NE(g, 0);
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_WIDTH, g, 0, 0), 5);
    EXPECT_PX(pixel(g, 2, 0), 128, 128, 128, 255);
    EXPECT_PX(pixel(g, 3, 0), 255, 255, 255, 255);
    EXPECT_PX(pixel(g, 4, 2), 9, 9, 9, 255);
}

TEST_F(ImageTest, PixelQueriesCountRowsFromTheBottom) {
    // 3 wide, 2 high; top row red, bottom row green with a blue right end.
    ASSERT_TRUE(fixture::saveBmp24("q.bmp", 3, 2, {RED, RED, Px{99, 1, 1, 255}, GREEN, GREEN, BLUE}));
    int id = gGetImageIdFromFilename("q.bmp");
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, id, 2, 0), 0); // bottom-right: blue
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_B, id, 2, 0), 250);
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, id, 2, 1), 99); // top-right
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, id, 0, 0), 2);

    struct Bad {
        int x, y;
    } bad[] = {{3, 0}, {0, 2}, {-1, 0}, {0, -1}};
    for (const Bad& c : bad) EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_R, id, c.x, c.y), 0);
    EXPECT_EQ(logCount("gGetImageVariable invalid x,y (3,0)"), 1);
    EXPECT_EQ(gGetImageVariable(1999, id, 0, 0), 0);
    EXPECT_EQ(logCount("gGetImageVariable: invalid command (1999)"), 1);

    // Unload all: one trace line, no error per slot; the next query reloads.
    int before = fixture::countLines("logs.txt");
    EXPECT_EQ(easydrawUnloadAll(), 1);
    EXPECT_EQ(fixture::countLines("logs.txt"), before + 1);
    EXPECT_EQ(Draw[id].status, IMAGESTATUS_DEFINED);
    EXPECT_EQ(Draw[id].image, nullptr);
    EXPECT_EQ(Draw[id].spot.texture, 0u);
    ASSERT_EQ(renderfake::state().deleted.size(), 1u); // the atlas page, no picture left in it
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_WIDTH, id, 0, 0), 3);
    EXPECT_EQ(Draw[id].status, IMAGESTATUS_LOADED);
    EXPECT_EQ(easydrawUnload(0), 0);
    EXPECT_EQ(easydrawUnload(1500), 0);
}

TEST_F(ImageTest, SizeRejectionIsRememberedUntilUnload) {
    ASSERT_TRUE(fixture::saveBmp24("s.bmp", 2, 2, {RED, RED, RED, RED}));
    EasyDrawSystem.preloadmode = 1;
    EXPECT_EQ(easydrawLoadBMP(30, "s.bmp", 4, 4), 0);
    EXPECT_EQ(Draw[30].status, IMAGESTATUS_DEFINED);
    for (int frame = 0; frame < 5; frame++) {
        EXPECT_EQ(gBlit(30, 0, 0), 0);
        EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_WIDTH, 30, 0, 0), 0);
    }
    EXPECT_EQ(logCount("Invalid width or height provided"), 1);
    EXPECT_EQ(renderfake::state().created, 0);

    // A graphics reload gives a replaced file its chance again.
    ASSERT_TRUE(fixture::saveBmp24("s.bmp", 4, 4, std::vector<Px>(16, GREEN)));
    easydrawUnloadAll();
    EXPECT_EQ(gBlit(30, 0, 0), 1);
    EXPECT_EQ(Draw[30].status, IMAGESTATUS_LOADED);
}

TEST_F(ImageTest, WholeFactorEnlargement) {
    ASSERT_TRUE(fixture::saveBmp24("e.bmp", 2, 1, {RED, MAGENTA}));
    EasyDrawSystem.preloadmode = 1;
    ASSERT_EQ(easydrawLoadBMPResize(40, "e.bmp", 4, 2), 1);
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_WIDTH, 40, 0, 0), 4);
    EXPECT_PX(pixel(40, 1, 1), 200, 10, 20, 255);
    EXPECT_PX(pixel(40, 2, 0), 0, 0, 0, 0);
    EXPECT_PX(pixel(40, 3, 1), 0, 0, 0, 0);

    EXPECT_EQ(easydrawLoadBMPResize(41, "e.bmp", 6, 1), 0); // x3 is not a whole power of two
    EXPECT_EQ(logCount("Invalid resize parameters"), 1);
}

TEST_F(ImageTest, RegistrationWaitsForTheFirstFrameUnlessPreloading) {
    const int W = ATLAS_MAX_PICTURE + 1; // a texture of its own
    ASSERT_TRUE(fixture::saveBmp24("w.bmp", W, 1, std::vector<Px>(W, RED)));
    EasyDrawSystem.preloadmode = 0;
    EXPECT_EQ(easydrawLoadBMP(50, "w.bmp"), 1);
    EXPECT_EQ(Draw[50].status, IMAGESTATUS_DEFINED);
    EXPECT_EQ(Draw[50].w, -1);
    EXPECT_EQ(easydrawLoadIMG(0, "w.bmp"), 0);
    EXPECT_EQ(easydrawLoadIMG(1500, "w.bmp"), 0);
    EXPECT_EQ(gBlit(50, 3, 4), 1);
    EXPECT_EQ(Draw[50].w, W);
    // Registering a loaded slot again frees its texture first.
    EXPECT_EQ(easydrawLoadBMP(50, "w.bmp"), 1);
    EXPECT_EQ(renderfake::state().deleted.size(), 1u);
}

TEST_F(ImageTest, BlitQuadsTextureCoordinatesAndTheBindCache) {
    ASSERT_TRUE(fixture::saveBmp24("t.bmp", 256, 16, std::vector<Px>(256 * 16, RED))); // too wide for the atlas
    ASSERT_TRUE(fixture::saveBmp24("u.bmp", 8, 8, std::vector<Px>(64, GREEN)));
    int t = gGetImageIdFromFilename("t.bmp");
    gSetColor(128, 128, 128, 200);
    ASSERT_EQ(gBlit(t, 10, 20), 1);
    const renderfake::Quad& q = renderfake::state().quads.back();
    EXPECT_EQ(q.textured, 1);
    EXPECT_EQ(q.texturing, 1);
    EXPECT_EQ(q.boundTexture, Draw[t].texture);
    renderfake::Rect r = renderfake::rectOf(q);
    EXPECT_EQ(r, (renderfake::Rect{10, 20, 256, 16, 128, 128, 128, 200}));
    // Bottom-left corner first, texture row 0 at the bottom.
    EXPECT_FLOAT_EQ(q.c[0].u, 0);
    EXPECT_FLOAT_EQ(q.c[0].v, 0);
    EXPECT_FLOAT_EQ(q.c[2].u, 1);
    EXPECT_FLOAT_EQ(q.c[2].v, 1);

    gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 1);
    gBlit(t, 0, 0, 32, 8);
    EXPECT_FLOAT_EQ(renderfake::state().quads.back().c[0].u, 1);
    EXPECT_FLOAT_EQ(renderfake::state().quads.back().c[1].u, 0);
    EXPECT_EQ(gBlitPart(t, 0, 0, 16, 16, 64, 0, 128, 16), 1); // logs, draws unmirrored
    EXPECT_EQ(logCount("BlitPart FLIP not implemented"), 1);
    gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 0);
    const renderfake::Quad& part = renderfake::state().quads.back();
    EXPECT_FLOAT_EQ(part.c[0].u, 0.25f); // the second 64-pixel tile
    EXPECT_FLOAT_EQ(part.c[1].u, 0.5f);
    EXPECT_FLOAT_EQ(part.c[0].v, 0.0f);
    EXPECT_FLOAT_EQ(part.c[3].v, 1.0f);

    // Consecutive blits of one image bind once; an upload of another image
    // binds behind the cache, so the next blit must bind again.
    EasyDrawSystem.newFrame();
    renderfake::state().binds.clear();
    gBlit(t, 0, 0);
    gBlit(t, 5, 0);
    EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0), 1);
    int u = gGetImageIdFromFilename("u.bmp");
    ASSERT_NE(u, 0);
    gBlit(t, 0, 0);
    EXPECT_EQ(renderfake::state().quads.back().boundTexture, Draw[t].texture);
    EXPECT_EQ(renderfake::state().binds.size(), 2u);
}

TEST_F(ImageTest, ReserveIdRange) {
    ASSERT_TRUE(fixture::saveBmp24("r.bmp", 1, 1, {RED}));
    EXPECT_EQ(gReserveIdRange(0, 5), 0);
    EXPECT_EQ(gReserveIdRange(5, 1500), 0);
    EXPECT_EQ(gReserveIdRange(9, 5), 0);
    EXPECT_EQ(EasyDrawSystem.highestimageidused, 0);
    EXPECT_EQ(gReserveIdRange(1, 3), 1);
    EXPECT_EQ(EasyDrawSystem.highestimageidused, 3);
    EXPECT_EQ(gGetImageIdFromFilename("r.bmp"), 4); // reserved slots are taken
    EXPECT_EQ(gReserveIdRange(3, 6), 0);            // 3 and 4 are taken, 5 and 6 reserved
    EXPECT_EQ(Draw[6].status, IMAGESTATUS_DEFINED);
    EXPECT_EQ(EasyDrawSystem.highestimageidused, 6);
}

TEST_F(ImageTest, WithoutAWindowEveryCallIsHarmless) {
    // The OpenGL backend with no context: the frame after a failed start-up.
    renderfake::uninstall();
    ASSERT_EQ(easydrawHasContext(), 0);
    ASSERT_TRUE(fixture::saveBmp24("n.bmp", 2, 2, {RED, RED, RED, RED}));
    easydrawSetup2DMode();
    gSetMode(GRAPHICSMODE_CLIPPING, 1);
    gClipping(0, 0, 10, 10);
    gSetMode(GRAPHICSMODE_CLIPPING, 0);
    gFillRect(0, 0, 10, 10);
    gRect(0, 0, 10, 10);
    gSetLineWidth(2);
    gLine(0, 0, 5, 5);
    EXPECT_EQ(gBlit("n.bmp", 0, 0), 1); // pixels load; nothing reaches OpenGL
    EXPECT_EQ(gBlitPart(gGetImageIdFromFilename("n.bmp"), 0, 0, 1, 1, 0, 0, 1, 1), 1);
    EXPECT_EQ(gTakeScreenshot("shot.bmp"), 0);
    easydrawBeginDirectOpenGLMode();
    easydrawEndDirectOpenGLMode();
    easydrawNewFrame();
    easydrawSwapBuffers();
    easydrawClearScreenAndDepthBuffer();
    easydrawUpdateWindow();
    EXPECT_EQ(easydrawChangeResolution(800, 600), 0);
    EXPECT_EQ(easydraw_internal_glQueryExtension("GL_EXT_bgra"), 0);
    easydrawUnloadAll();
    EXPECT_EQ(gGetImageVariable(GRAPHICS_IMAGE_WIDTH, 1, 0, 0), 2);

    // The dummy video driver has no OpenGL: start-up fails and leaves no context.
    EXPECT_EQ(easydrawInit(1024, 768, 0, 0), 0);
    EXPECT_EQ(easydrawHasContext(), 0);
    easydrawSetup2DMode();
    EXPECT_EQ(gBlit("n.bmp", 0, 0), 1);
    easydrawQuit();
    SDL_Quit();
}
