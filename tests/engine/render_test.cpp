// Renderer arithmetic and state (logical size, clip box, colours, modes,
// queries, bind cache, fills, video-mode filter), the progress bars and the
// cursors, without a window: quads go to the recording backend.
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using renderfake::Rect;

namespace {
// Each test gets a temp working folder, a reset debug state and the recording backend with a fresh
// registry. Config is copied when the fixture is built and written back in TearDown, because tests
// set its screen fields and the next test must not inherit them.
class RenderTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    CConfig savedConfig = Config;
    void SetUp() override {
        sys_DebugResetForTests();
        renderfake::install();
    }
    void TearDown() override {
        renderfake::uninstall();
        Config = savedConfig;
    }
    // Counts occurrences of needle in logs.txt, to check that a warning was written and how often.
    int logCount(const char* needle) { return fixture::countInFile("logs.txt", needle); }
};
} // namespace

// The expected sizes match the real size times 0.715f, truncated, rather than real size / 1.4.
// 1024 x 0.715f is 732.16 and gives 732, where 1024 / 1.4 is 731.43. 1600 x 0.715f falls just
// short of 1144 and gives 1143.
TEST_F(RenderTest, LogicalSizeAndClipBoxFollowTheScale) {
    struct Case {
        int rw, rh;
        float scale;
        int w, h;
    } cases[] = {{1024, 768, 1.4f, 732, 549},
                 {1920, 1080, 1.4f, 1372, 772},
                 {1600, 900, 1.4f, 1143, 643},
                 {1920, 1080, 1.0f, 1920, 1080}};
    for (const Case& c : cases) {
        int w, h;
        easydraw_internal_logicalSize(c.rw, c.rh, c.scale, w, h);
        EXPECT_EQ(w, c.w) << c.rw;
        EXPECT_EQ(h, c.h) << c.rh;
    }
    Config.realscreenwidth = 1920;
    Config.realscreenheight = 1080;
    Config.screenscale = 1.4f;
    easydrawUpdateWindow();
    EXPECT_EQ(Config.screenwidth, 1372);
    EXPECT_EQ(Config.screenheight, 772);

    int box[4];
    // The box is scaled and moved to a bottom-left origin, with each term truncated on its own. x
    // = 100 x 1.4f gives 139, the width 279 and the height 139. y = 1080 - 69 - 139 = 872, where
    // 69 comes from 50 x 1.4f.
    easydraw_internal_clipBox(100, 50, 200, 100, box);
    EXPECT_EQ(box[0], 139);
    EXPECT_EQ(box[1], 872);
    EXPECT_EQ(box[2], 279);
    EXPECT_EQ(box[3], 139);
    Config.screenscale = 1.0f;
    // At scale 1 the box only flips: y = 1080 - 50 - 100.
    easydraw_internal_clipBox(100, 50, 200, 100, box);
    EXPECT_EQ(box[0], 100);
    EXPECT_EQ(box[1], 1080 - 50 - 100);
}

TEST_F(RenderTest, QuitTracesAPendingSdlErrorAsItIs) {
    // No SDL call failed here, so quit must log whatever error is pending word for word and then
    // clear it.
    SDL_SetError("left over by an earlier call");
    easydrawQuit();
    EXPECT_EQ(TempWorkDir::readFile("logs.txt"), "left over by an earlier call");
    EXPECT_STREQ(SDL_GetError(), "");
}

TEST_F(RenderTest, ColoursModesAndQueries) {
    // Numeric components clamp to 0..255, so 300 gives 255 and -5 gives 0; an omitted alpha is
    // 255.
    gSetColor(300, -5, 128);
    EXPECT_EQ(gGetVariable(GRAPHICS_CURRENTCOLOR_R, 0), 255);
    EXPECT_EQ(gGetVariable(GRAPHICS_CURRENTCOLOR_G, 0), 0);
    EXPECT_EQ(gGetVariable(GRAPHICS_CURRENTCOLOR_B, 0), 128);
    EXPECT_EQ(gGetVariable(GRAPHICS_CURRENTCOLOR_A, 0), 255);
    gSetColor(1, 2, 3, 999);
    EXPECT_EQ(gGetVariable(GRAPHICS_CURRENTCOLOR_A, 0), 255);

    mkdir("data", 0755);
    TempWorkDir::writeFile("data/color.ini", "[odd]\nr=300\ng=-1\nb=7\n");
    colorUnloadAll();
    gSetColor("odd"); // each component reduced to its low byte
    // From the ini file, 300 keeps its low byte (300 - 256 = 44) and -1 becomes 255, unlike the
    // clamp of gSetColor.
    EXPECT_EQ(EasyDrawSystem.r, 44);
    EXPECT_EQ(EasyDrawSystem.g, 255);
    EXPECT_EQ(EasyDrawSystem.b, 7);
    gSetSecondaryColor("odd");
    EXPECT_EQ(EasyDrawSystem.r2, 44);
    // The numeric secondary setter clamps as gSetColor does: 400 gives 255 and alpha 6 is kept.
    gSetSecondaryColor(-4, 400, 5, 6);
    EXPECT_EQ(EasyDrawSystem.g2, 255);
    EXPECT_EQ(EasyDrawSystem.a2, 6);
    colorUnloadAll();

    // Mode numbers 0 and 100 are both rejected, and each call logs once.
    gSetMode(0, 1);
    gSetMode(100, 1);
    EXPECT_EQ(logCount("Invalid mode"), 2);
    gSetMode(GRAPHICSMODE_CLIPPING, 2);
    EXPECT_EQ(EasyDrawSystem.mode[GRAPHICSMODE_CLIPPING], 2);
    gSetMode(GRAPHICSMODE_CLIPPING, 0);

    // Tracker 0 reads the frame's total binds, tracker 10 is out of range and reads -1, and an
    // unknown variable reads 0 and logs.
    EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0), 0);
    EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 10), -1);
    EXPECT_EQ(gGetVariable(999, 0), 0);
    EXPECT_EQ(logCount("gGetVariable: invalid command (999)"), 1);
}

TEST_F(RenderTest, StateCacheSkipsRedundantCallsAndCountsPerTracker) {
    CEasyDrawSystem& s = EasyDrawSystem;
    // Only the first enable and the first disable reach the backend; repeats of the cached state
    // are dropped.
    s.enableTexture2D();
    s.enableTexture2D();
    s.disableTexture2D();
    s.disableTexture2D();
    EXPECT_EQ(renderfake::state().texturingSwitches, 2);

    // Names 7, 8 and 9 each reach the backend once, because repeats of the bound name are cached.
    // The total counts those three binds, and tracker 2 counts only its one real bind.
    s.bindTexture2D(7);
    s.bindTexture2D(7);
    s.bindTexture2DTrack(8, 2);
    s.bindTexture2DTrack(8, 2);
    s.bindTexture2DTrack(9, 12); // bound and counted in the total, tracker refused
    EXPECT_EQ(renderfake::state().binds.size(), 3u);
    EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0), 3);
    EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 2), 1);
    EXPECT_EQ(logCount("invalid tracker id 12"), 1);

    s.preloadmode = 0;
    // A new frame zeroes the counters, forgets the bound name and sets preloadmode and linewidth
    // back to 1, so name 9 binds again.
    easydrawNewFrame();
    EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0), 0);
    EXPECT_EQ(gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 2), 0);
    EXPECT_EQ(s.bind_texture2d, 0);
    EXPECT_EQ(s.preloadmode, 1);
    EXPECT_EQ(s.linewidth, 1);
    s.bindTexture2D(9); // after the reset the same name binds again
    EXPECT_EQ(renderfake::state().binds.size(), 4u);

    // The round trip through direct OpenGL mode leaves the bind cache empty, so the next bind
    // reaches the backend.
    easydrawBeginDirectOpenGLMode();
    easydrawEndDirectOpenGLMode();
    EXPECT_EQ(s.bind_texture2d, 0);
}

TEST_F(RenderTest, FillsOutlinesGradientsAndLines) {
    gSetColor(10, 20, 30, 40);
    gFillRect(5, 6, 7, 8);
    gFillRect(1, 2, 3, 4, 300, 2, 3, 4); // bytes handed on as they are: low 8 bits
    EXPECT_EQ(renderfake::rects()[0], (Rect{5, 6, 7, 8, 10, 20, 30, 40}));
    EXPECT_EQ(renderfake::rects()[1], (Rect{1, 2, 3, 4, 44, 2, 3, 4}));
    EXPECT_EQ(renderfake::state().quads[0].textured, 0);
    // The current colour is not changed by a fill with its own colour.
    EXPECT_EQ(EasyDrawSystem.r, 10);

    gSetSecondaryColor(200, 201, 202, 203);
    gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 1);
    gFillRect(0, 0, 10, 10);
    gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 0);
    const renderfake::Quad& g = renderfake::state().quads.back();
    EXPECT_EQ(g.c[0].r, 200); // bottom corners: secondary colour
    EXPECT_EQ(g.c[1].a, 203);
    EXPECT_EQ(g.c[2].r, 10); // top corners: the fill colour
    EXPECT_EQ(g.c[3].g, 20);

    renderfake::state().quads.clear();
    // gRect draws four edges one pixel thick, so a 1x1 box yields four identical quads.
    gRect(10, 10, 1, 1);
    std::vector<Rect> r = renderfake::rects();
    ASSERT_EQ(r.size(), 4u);
    for (const Rect& e : r) EXPECT_EQ(e, (Rect{10, 10, 1, 1, 10, 20, 30, 40}));
    renderfake::state().quads.clear();
    // For a 5x3 box the bottom edge is at y + h - 1 = 2 and the right at x + w - 1 = 4. The side
    // edges span the full height, so the corners are covered twice.
    gRect(0, 0, 5, 3, 1, 1, 1, 1);
    r = renderfake::rects();
    EXPECT_EQ(r[0], (Rect{0, 0, 5, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r[1], (Rect{0, 2, 5, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r[2], (Rect{0, 0, 1, 3, 1, 1, 1, 1}));
    EXPECT_EQ(r[3], (Rect{4, 0, 1, 3, 1, 1, 1, 1}));

    // In multicolour mode a line's second end takes the secondary colour; otherwise both ends take
    // the current colour. Each gLine adds two vertices, so the second line is l[2] and l[3].
    gSetMode(GRAPHICSMODE_MULTICOLORLINE, 1);
    gLine(1, 2, 3, 4);
    gSetMode(GRAPHICSMODE_MULTICOLORLINE, 0);
    gLine(1, 2, 3, 4);
    const std::vector<CDrawVertex>& l = renderfake::state().lines;
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].r, 10);
    EXPECT_EQ(l[1].r, 200);
    EXPECT_EQ(l[3].r, 10);
    EXPECT_FLOAT_EQ(l[1].x, 3);
    EXPECT_FLOAT_EQ(l[1].y, 4);
}

TEST(RenderVideoModes, DuplicateSizesCountOnce) {
    // The list holds modes of four ints each: width, height, refresh rate and one more. The second
    // argument says how many modes are read.
    const int modes[] = {1920, 1080, 60,  24,  1920, 1080, 50,   32,   1280, 720,
                         60,   24,   800, 600, 60,   24,   1280, 1024, 60,   16};
    int w = -1, h = -1, rr = -1;
    EXPECT_EQ(easydraw_internal_filterVideoModes(modes, 3, -1, 1024, 768, 0, w, h, rr), 1); // 1280x720 below 768
    EXPECT_EQ(easydraw_internal_filterVideoModes(modes, 5, -1, 1024, 700, 0, w, h, rr), 2);
    // A 0-based index picks from the filtered list and writes the size and rate. Past the end it
    // returns -2 and writes 0 to all three.
    EXPECT_EQ(easydraw_internal_filterVideoModes(modes, 5, 1, 1024, 700, 0, w, h, rr), 1);
    EXPECT_EQ(w * 10000 + h, 12800720);
    EXPECT_EQ(rr, 60);
    EXPECT_EQ(easydraw_internal_filterVideoModes(modes, 5, 2, 1024, 700, 0, w, h, rr), -2);
    EXPECT_EQ(w + h + rr, 0);
    EXPECT_EQ(easydraw_internal_filterVideoModes(modes, 5, -1, 0, 0, 55, w, h, rr), 3); // 50 Hz run member skipped
    // A mode of another size between two equal ones starts a new run.
    const int split[] = {1920, 1080, 60, 24, 1280, 720, 60, 24, 1920, 1080, 50, 24};
    // Only neighbours form a run, so the two separated 1920x1080 entries count twice.
    EXPECT_EQ(easydraw_internal_filterVideoModes(split, 3, -1, 0, 0, 0, w, h, rr), 3);
}

// ---------------------------------------------------------------- progress bars

TEST_F(RenderTest, ProgressBarFillWidthsAndClamping) {
    progressbarSetBorderColor(1, 1, 1);
    progressbarSetBackgroundColor(100, 100, 100);
    progressbarSetForegroundColor(200, 100, 40);
    progressbarSetMode(PROGRESSBAR_FANCY, 0);
    progressbarSetMode(PROGRESSBAR_TWOVALUES, 0);
    struct Case {
        float per;
        int fill; // fill width, 0: no fill drawn
    } cases[] = {{50, 49}, {0.5f, 0}, {150, 98}, {100, 98}, {0, 0}, {-20, 0}, {99.9f, 97}};
    // The border covers the box and the background sits 1 pixel inside it. The fill is the inner
    // 98 pixels times the clamped percentage, truncated: 50 gives 49, 99.9 gives 97.9 and so 97,
    // 150 gives 98. A value at or below 0 draws no fill, and 0.5 becomes 1 %, which is 0.98 and
    // still no fill.
    for (const Case& c : cases) {
        renderfake::state().quads.clear();
        progressbarRender(c.per, 10, 20, 100, 12);
        std::vector<Rect> r = renderfake::rects();
        ASSERT_GE(r.size(), 2u);
        EXPECT_EQ(r[0], (Rect{10, 20, 100, 12, 1, 1, 1, 255}));
        EXPECT_EQ(r[1], (Rect{11, 21, 98, 10, 100, 100, 100, 255}));
        if (c.fill == 0) {
            EXPECT_EQ(r.size(), 2u) << c.per;
        } else {
            ASSERT_EQ(r.size(), 3u) << c.per;
            EXPECT_EQ(r[2], (Rect{11, 21, c.fill, 10, 200, 100, 40, 255})) << c.per;
        }
    }
    // 0.5 % still shows 1 %: a 300-pixel bar gets 2 of its 298 inner pixels.
    renderfake::state().quads.clear();
    // 298 x 1 % is 2.98, so the fill is 2 wide.
    progressbarRender(0.5f, 0, 0, 300, 10);
    EXPECT_EQ(renderfake::rects()[2].w, 2);
}

TEST_F(RenderTest, ProgressBarHighlightAndShadeLines) {
    progressbarSetBorderColor(0, 0, 0);
    progressbarSetBackgroundColor(40, 220, 0);
    progressbarSetForegroundColor(200, 100, 3);
    progressbarSetMode(PROGRESSBAR_FANCY, 1);
    progressbarSetMode(PROGRESSBAR_TWOVALUES, 1);
    progressbarSetMode(7, 1); // ignored
    // Fancy mode adds a highlight row and a shade row on the background, then the fill, then the
    // same two rows on the fill. 3 x 1.25 = 3.75 gives 3, and 3 x 0.5 gives 1.
    progressbarRender(50, 0, 0, 100, 10);
    std::vector<Rect> r = renderfake::rects();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[2], (Rect{1, 1, 98, 1, 50, 255, 0, 255})); // background x 1.25, clamped
    EXPECT_EQ(r[3], (Rect{1, 8, 98, 1, 20, 110, 0, 255})); // background x 0.5
    EXPECT_EQ(r[4], (Rect{1, 1, 49, 8, 200, 100, 3, 255}));
    EXPECT_EQ(r[5], (Rect{1, 1, 49, 1, 250, 125, 3, 255}));
    EXPECT_EQ(r[6], (Rect{1, 8, 49, 1, 100, 50, 1, 255}));

    // Turning two-values mode off removes two of the seven quads.
    progressbarSetMode(PROGRESSBAR_TWOVALUES, 0);
    renderfake::state().quads.clear();
    progressbarRender(50, 0, 0, 100, 10);
    EXPECT_EQ(renderfake::rects().size(), 5u);
}

TEST_F(RenderTest, NineSegmentBar) {
    progressbarSetBackgroundColor(100, 50, 10);
    progressbarSetForegroundColor(250, 200, 0);
    // Nine segments, each an outer 3x8 quad and an inner 1x6 quad at 0.8 of the colour, are drawn
    // in the background colour. Then v segments are redrawn in the foreground, giving 18 + 2v
    // quads. Segments step 2 pixels, so the ninth ends at 10 + 16 + 3 = 29.
    for (int v : {0, 4, 9}) {
        renderfake::state().quads.clear();
        progressbarRenderGraphicalTmp(v, 10, 5, 0, 8);
        std::vector<Rect> r = renderfake::rects();
        ASSERT_EQ(r.size(), (size_t)(18 + 2 * v));
        EXPECT_EQ(r[0], (Rect{10, 5, 3, 8, 100, 50, 10, 255}));
        EXPECT_EQ(r[1], (Rect{11, 6, 1, 6, 80, 40, 8, 255}));
        EXPECT_EQ(r[16].x + r[16].w - 10, 19); // the whole bar is 19 pixels wide
        if (v) {
            EXPECT_EQ(r[18], (Rect{10, 5, 3, 8, 250, 200, 0, 255}));
            EXPECT_EQ(r[19], (Rect{11, 6, 1, 6, 200, 160, 0, 255}));
            // The last quad is the inner part of segment v - 1.
            EXPECT_EQ(r.back().x, 11 + 2 * (v - 1));
        }
    }
}

TEST_F(RenderTest, ProgressBarNamedColours) {
    mkdir("data", 0755);
    TempWorkDir::writeFile("data/color.ini", "[bar]\nr=258\ng=3\nb=4\n");
    colorUnloadAll();
    progressbarSetForegroundColor("bar");
    progressbarSetBackgroundColor("bar");
    progressbarSetBorderColor("bar");
    EXPECT_EQ(ProgressBar.colorfg.r, 2);
    EXPECT_EQ(ProgressBar.colorbg.g, 3);
    EXPECT_EQ(ProgressBar.colorborder.b, 4);
    // Index 4 names no colour slot, so nothing changes.
    ProgressBar.setColor(4, 9, 9, 9); // ignored
    EXPECT_EQ(ProgressBar.colorfg.r, 2);
    colorUnloadAll();
}

// Quads share one batch until something changes OpenGL state: then the batch
// is closed before that change reaches the backend ('f' right after the
// quad), so no call ever lands between glBegin and glEnd.
TEST_F(RenderTest, BatchIsClosedBeforeEveryStateChange) {
    // Wider than the atlas takes: each picture has a texture of its own.
    const int W = ATLAS_MAX_PICTURE + 2;
    ASSERT_TRUE(fixture::saveBmp24("a.bmp", W, 2, std::vector<fixture::Px>(2 * W, fixture::Px{255, 0, 0, 255})));
    ASSERT_TRUE(fixture::saveBmp24("b.bmp", W, 2, std::vector<fixture::Px>(2 * W, fixture::Px{0, 255, 0, 255})));
    ASSERT_TRUE(fixture::saveBmp24("c.bmp", W, 2, std::vector<fixture::Px>(2 * W, fixture::Px{0, 0, 255, 255})));
    EasyDrawSystem.preloadmode = 0;
    const int a = gGetImageIdFromFilename("a.bmp"), b = gGetImageIdFromFilename("b.bmp");
    gBlit(a, 0, 0);
    gBlit(b, 0, 0);
    struct Case {
        const char* name;
        bool textured; // the open batch: a blit of a, else a fill
        void (*change)();
    } cases[] = {
        {"bind another texture", true, [] { gBlit(gGetImageIdFromFilename("b.bmp"), 0, 0); }},
        {"texturing off", true, [] { gFillRect(0, 0, 1, 1); }},
        {"texturing on", false, [] { gBlit(gGetImageIdFromFilename("a.bmp"), 0, 0); }},
        {"texture upload", true, [] { gBlit("c.bmp", 0, 0); }},
        {"texture delete", true, [] { easydrawUnload(gGetImageIdFromFilename("b.bmp")); }},
        {"line", false, [] { gLine(0, 0, 5, 5); }},
        {"line width", false, [] { gSetLineWidth(2); }},
        {"scissor box", false, [] { gClipping(0, 0, 5, 5); }},
        {"scissor on", false, [] { gSetMode(GRAPHICSMODE_CLIPPING, 1); }},
        {"screenshot", false, [] { gTakeScreenshot("shot.bmp"); }},
        {"frame set-up", true, [] { easydrawSetup2DMode(); }},
        {"new frame", true, [] { easydrawNewFrame(); }},
        {"swap", false, [] { easydrawSwapBuffers(); }},
        {"clear", false, [] { easydrawClearScreenAndDepthBuffer(); }},
        {"window update", false, [] { easydrawUpdateWindow(); }},
        {"direct OpenGL", true, [] { easydrawBeginDirectOpenGLMode(); }},
        {"explicit flush", false, [] { easydrawFlush(); }},
    };
    // Each case opens a batch with one quad, either untextured or blitted from a. It then clears
    // the record and applies the change, and the first call that reaches the backend must be the
    // flush.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        easydraw_internal_resetRegistryForTests(); // c.bmp uploads afresh every time
        EasyDrawSystem.preloadmode = 1;
        gGetImageIdFromFilename("a.bmp");
        gGetImageIdFromFilename("b.bmp");
        if (c.textured)
            gBlit(gGetImageIdFromFilename("a.bmp"), 0, 0);
        else
            gFillRect(0, 0, 1, 1);
        ASSERT_EQ(easydrawBatchOpen(), 1);
        renderfake::state().calls.clear();
        c.change();
        ASSERT_FALSE(renderfake::state().calls.empty());
        EXPECT_EQ(renderfake::state().calls[0], 'f') << renderfake::state().calls;
        // The batch is closed and clipping switched off, because some cases turn scissoring on, so
        // every case starts from the same state.
        easydrawFlush();
        gSetMode(GRAPHICSMODE_CLIPPING, 0);
    }
}

// What does not touch OpenGL keeps the batch open: colours, the drawing
// modes that only shape quads, fills after fills and blits of one picture.
TEST_F(RenderTest, OneBatchSpansQuadsOfOneTexturingState) {
    ASSERT_TRUE(fixture::saveBmp24("a.bmp", 2, 2, std::vector<fixture::Px>(4, fixture::Px{255, 0, 0, 255})));
    const int a = gGetImageIdFromFilename("a.bmp");
    gBlit(a, 0, 0);
    // The first blit may upload and bind, so the batch is flushed and the record cleared before
    // counting starts.
    easydrawFlush();
    renderfake::state().calls.clear();
    renderfake::state().quads.clear();
    for (int i = 0; i < 50; i++) {
        gSetColor(i, 0, 0, 255);
        gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, i % 2);
        gBlit(a, i, 0);
    }
    gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 0);
    // Changing colour and flip between blits of one picture adds no backend call except the quad
    // itself.
    EXPECT_EQ(renderfake::state().calls, std::string(50, 'q'));
    EXPECT_EQ(renderfake::state().quads[49].c[0].r, 49); // each quad keeps its own colour
    for (int i = 0; i < 20; i++) gFillRect(i, 0, 1, 1, 0, i, 0, 255);
    // The first fill needs texturing off, so the blit batch is flushed and texturing switched
    // once; the twenty fills then share one batch.
    EXPECT_EQ(renderfake::state().calls, std::string(50, 'q') + "fe" + std::string(20, 'q'));
    // A quad whose texturing differs from the batch's starts a new batch even
    // when the texturing switch went around the cache.
    CDrawVertex v[4] = {};
    // 50 + 2 + 20 = 72 calls were recorded before this quad. Its texturing differs from the open
    // batch, so the batch is closed first, and no 'e' follows because this call skips the cache.
    easydrawEmitQuad(v, 1);
    EXPECT_EQ(renderfake::state().calls.substr(72), "fq");
    easydrawFlush();
    // A flush with no batch open records nothing, so the two flushes add a single 'f'.
    easydrawFlush();
    EXPECT_EQ(renderfake::state().calls.substr(72), "fqf");
    EXPECT_EQ(easydrawBatchOpen(), 0);
}
