// Text drawn into a real OpenGL context and read back: glyphs land where the
// cursor says, in the text colour and alpha, with the outline and drop shadow
// on the right sides. Set VELKARAN_TEXT_SHOT to a folder to keep a screenshot
// of the sample frame for a look.
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/text.h"
#include "tests/engine/text_fixtures.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int W = 800, H = 300;

struct Rgb {
    int r, g, b;
};

class GlTextTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    std::vector<unsigned char> pixels;

    void SetUp() override {
        sys_DebugResetForTests();
        ASSERT_TRUE(textfixture::makeFontFolder());
        Config.screenscale = 1.0f;
        Config.vsync = 0;
        // A small window of its own: the drawing follows the real window.
        Config.minscreenwidth = W;
        Config.minscreenheight = H;
        easydrawSetBackend(nullptr);
        ASSERT_EQ(1, easydrawInit(W, H, 0, 0));
        ttResetForTests();
        tInit();
        easydrawNewFrame();
        easydrawSetup2DMode();
        easydrawClearScreenAndDepthBuffer();
    }
    void TearDown() override {
        ttQuit();
        easydrawQuit();
        Config.minscreenwidth = CConfig().minscreenwidth;
        Config.minscreenheight = CConfig().minscreenheight;
    }

    // Background, then one line of text at (x, y) in the current style.
    void drawLine(Rgb bg, const char* text, int x, int y) {
        gFillRect(0, 0, W, H, bg.r, bg.g, bg.b, 255);
        tSetPosition(x, y);
        tPrintRaw(text);
        readBack();
    }
    void readBack() {
        easydrawFlush();
        glFinish();
        pixels.assign((size_t)W * H * 4, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // Pixel at logical (x, y), origin top-left.
    Rgb at(int x, int y) const {
        const unsigned char* p = &pixels[((size_t)(H - 1 - y) * W + x) * 4];
        return Rgb{p[0], p[1], p[2]};
    }
    static bool same(Rgb a, Rgb b, int tol = 0) {
        return abs(a.r - b.r) <= tol && abs(a.g - b.g) <= tol && abs(a.b - b.b) <= tol;
    }
    // Bounding box of the pixels matching c: {minx, miny, maxx, maxy}, minx -1 when none.
    std::vector<int> boxOf(Rgb c, int tol = 0) const {
        std::vector<int> b = {-1, -1, -1, -1};
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                if (!same(at(x, y), c, tol)) continue;
                if (b[0] < 0 || x < b[0]) b[0] = x;
                if (b[1] < 0 || y < b[1]) b[1] = y;
                if (x > b[2]) b[2] = x;
                if (y > b[3]) b[3] = y;
            }
        return b;
    }
    int count(Rgb c, int tol = 0) const {
        int n = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) n += same(at(x, y), c, tol);
        return n;
    }
};

TEST_F(GlTextTest, GlyphsAppearInTheTextColourInsideTheirBox) {
    struct Case {
        Rgb colour;
        int alpha;
        Rgb expect; // the colour of a stroke's core over the background (0, 0, 80)
    } cases[] = {
        {{255, 40, 40}, 255, {255, 40, 40}},
        {{20, 230, 90}, 255, {20, 230, 90}},
        {{255, 255, 255}, 128, {128, 128, 167}},
    };
    tSetFontSize(32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour.r);
        tSetColor(c.colour.r, c.colour.g, c.colour.b);
        tSetAlpha(c.alpha);
        drawLine({0, 0, 80}, "HIH", 40, 30);
        int width = tStrlen("HIH");
        std::vector<int> box = boxOf(c.expect, 1);
        ASSERT_GE(box[0], 0) << "no pixel in the text colour";
        EXPECT_GT(count(c.expect, 1), 150);
        // Everything that is not background lies within the line's box.
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                if (!same(at(x, y), {0, 0, 80})) {
                    ASSERT_TRUE(x >= 40 && x < 40 + width && y >= 30 - 1 && y < 30 + 32 + 2) << x << "," << y;
                }
            }
        // The strokes of H stand upright: the left stem's edge is one column for its whole height.
        EXPECT_GT(box[3] - box[1], 18);
        for (int y = box[1]; y <= box[3]; y++) EXPECT_TRUE(same(at(box[0], y), c.expect, 1)) << "row " << y;
    }
}

TEST_F(GlTextTest, ShadowStylesPutTheShadowOnTheirSides) {
    const Rgb grey = {128, 128, 128}, white = {255, 255, 255}, black = {0, 0, 0};
    struct Case {
        int mode;
        bool shadowLeftAbove; // dark pixels left of and above the text
        bool shadowRightBelow;
    } cases[] = {{0, false, false}, {1, true, true}, {2, false, true}};
    tSetFontSize(24);
    tSetColor(255, 255, 255);
    tSetShadowColor(0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        tSetShadowMode(c.mode);
        drawLine(grey, "IHI", 100, 100);
        std::vector<int> text = boxOf(white), shadow = boxOf(black);
        ASSERT_GE(text[0], 0);
        EXPECT_EQ(c.shadowLeftAbove || c.shadowRightBelow, shadow[0] >= 0);
        if (shadow[0] < 0) continue;
        EXPECT_EQ(c.shadowLeftAbove, shadow[0] < text[0]);
        EXPECT_EQ(c.shadowLeftAbove, shadow[1] < text[1]);
        EXPECT_EQ(c.shadowRightBelow, shadow[2] > text[2]);
        EXPECT_EQ(c.shadowRightBelow, shadow[3] > text[3]);
    }
}

// Text from the atlas puts the same pixels on screen as each glyph drawn
// whole from a texture of its own, unscaled (nearest texel) and scaled
// (filtered); and the outlined line, drawn from its label, looks as the text
// drawn in the shadow colour at its eight one-pixel neighbours did, also
// below full alpha (the main menu's title is drawn at 200), where one pass
// of a merged outline would fade to the text's alpha.
TEST_F(GlTextTest, AtlasDrawsWhatOneTexturePerGlyphDrew) {
    const char* text = "Kor-Vessa IV: 87.5% jagged {|} WAVE";
    for (float scale : {1.0f, 1.4f}) {
        SCOPED_TRACE(scale);
        Config.screenscale = scale;
        easydrawUpdateWindow();
        tUnloadAll(); // glyph pages follow the scale's filtering
        easydrawSetup2DMode();
        const int cases[5][3] = {
            {13, 0, 255}, {13, 1, 255}, {22, 0, 255}, {22, 1, 255}, {22, 1, 200}}; // size, style, alpha
        for (const auto& c : cases) {
            const int size = c[0], shadow = c[1];
            SCOPED_TRACE(size);
            SCOPED_TRACE(shadow);
            SCOPED_TRACE(c[2]);
            tSetFontSize(size);
            tSetColor(250, 220, 60);
            ttSetShadowModeAndColor(shadow, 20, 0, 90);
            tSetAlpha(c[2]);
            drawLine({40, 90, 140}, text, 12, 40);
            std::vector<unsigned char> atlas = pixels;

            // The same line, glyph by glyph, each bitmap whole from its own texture.
            gFillRect(0, 0, W, H, 40, 90, 140, 255);
            CFont& f = FontEngine.Font[FontEngine.currentfont];
            std::vector<unsigned int> own(256, 0);
            auto pass = [&](int x, int y, SDL_Color c) {
                for (const unsigned char* p = (const unsigned char*)text; *p; p++) {
                    CGlyph& g = f.fontcache.Glyph[*p];
                    if (g.image && g.w > 0 && g.h > 0) {
                        if (!own[*p]) own[*p] = easydrawCreateTexture(g.w, g.h, g.image);
                        int gx = g.iscentred ? x - g.w / 2 : x;
                        EasyDrawSystem.enableTexture2D();
                        EasyDrawSystem.bindTexture2D((int)own[*p]);
                        CDrawVertex v[4] = {{(float)gx, (float)(y + g.h), 0, 0, c.r, c.g, c.b, c.a},
                                            {(float)(gx + g.w), (float)(y + g.h), 1, 0, c.r, c.g, c.b, c.a},
                                            {(float)(gx + g.w), (float)y, 1, 1, c.r, c.g, c.b, c.a},
                                            {(float)gx, (float)y, 0, 1, c.r, c.g, c.b, c.a}};
                        easydrawEmitQuad(v, 1);
                    }
                    x += g.advance;
                }
            };
            const int y = 40 + f.adjusty;
            for (int dy = -1; dy <= 1 && shadow == 1; dy++)
                for (int dx = -1; dx <= 1; dx++)
                    if (dx || dy) pass(12 + dx, y + dy, FontEngine.fShadowColor);
            pass(12, y, FontEngine.fColor);
            readBack();
            for (unsigned int t : own) easydrawDeleteTexture(t);

            long differ = 0, worst = 0, total = 0, inked = 0;
            for (size_t i = 0; i < pixels.size(); i++) {
                if (i % 4 == 3) continue;
                int d = abs((int)pixels[i] - (int)atlas[i]);
                differ += d != 0;
                total += d;
                worst = d > worst ? d : worst;
            }
            for (int yy = 0; yy < H; yy++)
                for (int xx = 0; xx < W; xx++) inked += !same(at(xx, yy), {40, 90, 140});
            EXPECT_GT(inked, 1000);
            if (shadow == 0) {
                // Filtering may round one level apart where texture coordinates
                // differ in their last bit; unscaled, nothing may differ.
                EXPECT_LE(worst, scale == 1.0f ? 0 : 1) << differ << " values differ";
            } else if (scale == 1.0f) {
                // Nine blends round nine times, the label once.
                EXPECT_LE(worst, 3) << differ << " values differ";
            } else {
                // Filtered, the label's soft edge differs from nine filtered
                // passes merged on screen by a few levels on average (by eye:
                // not at all, see the sample frame); a few pixels more where
                // a descender meets the bottom of its glyph's bitmap: the
                // passes stopped there, the label fades over half a pixel.
                EXPECT_LE(worst, 96) << differ << " values differ";
                EXPECT_LE((double)total / (3 * inked), 3.0) << differ << " values differ";
            }
        }
    }
    tSetAlpha(255);
    Config.screenscale = 1.0f;
    easydrawUpdateWindow();
    tUnloadAll();
}

// A sample frame: several sizes, faces, colours and the outline.
TEST_F(GlTextTest, SampleFrameScreenshot) {
    struct Line {
        const char* face;
        int size;
        Rgb colour;
        int shadow;
        const char* text;
    } lines[] = {
        {"DejaVuSans", 12, {200, 200, 200}, 0, "Treasury 1,250 cr - Turn 12 - it\x92s \x93quoted\x94 (12px)"},
        {"DejaVuSans", 16, {15, 188, 220}, 0, "The quick brown fox jumps over the lazy dog 0123456789 (16px)"},
        {"DejaVuSans-Bold", 20, {255, 200, 40}, 1, "Imperial Senate: outline shadow (bold 20px)"},
        {"DejaVuSerif-Bold", 28, {255, 255, 255}, 1, "Velkaran - jagged jump"},
        {"DejaVuSans", 16, {255, 90, 90}, 2, "Drop shadow on the panel {}[]|@#$%&*"},
        {"DejaVuSans", 40, {120, 255, 140}, 1, "Hj 40px"},
    };
    // Unscaled, then with the enlarged interface (filtered glyph pages).
    for (float scale : {1.0f, 1.4f}) {
        Config.screenscale = scale;
        easydrawUpdateWindow();
        tUnloadAll();
        easydrawSetup2DMode();
        gFillRect(0, 0, W, H, 8, 14, 30, 255);
        gFillRect(0, 150, W, 150, 60, 90, 140, 255);
        int y = 6;
        tSetShadowColor(0, 0, 0);
        for (const Line& l : lines) {
            tSetFont(l.face, l.size);
            tSetColor(l.colour.r, l.colour.g, l.colour.b);
            tSetShadowMode(l.shadow);
            tSetPosition(10, y);
            tPrint("%s", l.text);
            y += l.size + 12;
        }
        EXPECT_EQ(1, gTakeScreenshot("sample.bmp"));
        SDL_Surface* s = SDL_LoadBMP("sample.bmp");
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(W, s->w);
        SDL_FreeSurface(s);
        if (const char* out = getenv("VELKARAN_TEXT_SHOT"))
            gTakeScreenshot(
                (std::string(out) + (scale == 1.0f ? "/text_sample.bmp" : "/text_sample_scaled.bmp")).c_str());
    }
    Config.screenscale = 1.0f;
    easydrawUpdateWindow();
}

} // namespace
