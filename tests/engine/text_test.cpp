// Text engine without a window: font slots, cursor arithmetic, measuring,
// glyph cache rules and the quads each shadow style emits, recorded through
// the renderer's backend seam.
#include "engine/easydraw.h"
#include "engine/log.h"
#include "engine/text.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/text_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

// The sanitizer's allocation hooks, where the build has them.
extern "C" {
__attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                                    void (*)(const volatile void*));
}

namespace {

// A working folder with data/fonts holding DejaVu faces and fonts.ini.
class TextTest : public ::testing::Test {
protected:
    TempWorkDir dir;

    void SetUp() override {
        sys_DebugResetForTests();
        ASSERT_TRUE(textfixture::makeFontFolder());
        ttResetForTests();
        renderfake::install();
        tInit();
        tSetShadowMode(0);
    }
    void TearDown() override {
        ttQuit();
        renderfake::uninstall();
    }

    static const std::vector<renderfake::Quad>& quads() { return renderfake::state().quads; }
    static const CGlyph& glyph(char c) {
        return FontEngine.Font[FontEngine.currentfont].fontcache.Glyph[(unsigned char)c];
    }
    static int advance(char c) { return glyph(c).advance; }
    static const CGlyph& outline(char c) {
        return FontEngine.Font[FontEngine.currentfont].fontcache.Outline.at((unsigned char)c);
    }
    // Where the whole bitmap of c (or of its outline) lands, from the quad of its inked part.
    static renderfake::Rect bitmapRect(const renderfake::Quad& q, char c, bool ofOutline = false) {
        renderfake::Rect r = renderfake::rectOf(q);
        const CGlyph& g = ofOutline ? outline(c) : glyph(c);
        r.x -= g.qx;
        r.y -= g.qy;
        r.w = g.w;
        r.h = g.h;
        return r;
    }
    static int logCount(const char* needle) { return fixture::countInFile("logs.txt", needle); }
};

TEST_F(TextTest, DefaultFontFromIniInSlotOne) {
    EXPECT_EQ(1, FontEngine.currentfont);
    EXPECT_STREQ("DejaVuSans", FontEngine.Font[1].name);
    EXPECT_EQ(16, tGetFontSize());
    EXPECT_NE(nullptr, FontEngine.Font[1].ttf_font);
    // DejaVu at 16: ascent + |descent| exceeds the height, so lines move up one pixel.
    EXPECT_EQ(-1, FontEngine.Font[1].adjusty);
    EXPECT_GT(tStrlen("Velkaran"), 40);
}

TEST_F(TextTest, FontSlotsAreMadeOncePerFaceAndHeight) {
    tSetPosition(0, 0);
    tSetFontSize(12);
    EXPECT_EQ(0, FontEngine.currentfont);
    EXPECT_EQ(12, tGetFontSize());
    tSetFont("DejaVuSans", 16);
    EXPECT_EQ(1, FontEngine.currentfont);
    tSetFontSize(12);
    EXPECT_EQ(0, FontEngine.currentfont); // reused, no new slot
    EXPECT_EQ(0, FontEngine.Font[2].status);
    tNewline();
    EXPECT_EQ(12, tGetY());
    tSetFont("DejaVuSerif-Bold", 12);
    EXPECT_EQ(2, FontEngine.currentfont);
    tSetFontSize(20); // keeps the face
    EXPECT_STREQ("DejaVuSerif-Bold", FontEngine.Font[FontEngine.currentfont].name);
}

TEST_F(TextTest, AllSlotsTakenKeepsTheCurrentFont) {
    for (int h = 1; h <= 255; h++) tSetFontSize(h == 16 ? 300 : h);
    tSetFontSize(12);
    int before = FontEngine.currentfont;
    tSetFontSize(77 + 1000);
    EXPECT_EQ(before, FontEngine.currentfont);
    EXPECT_EQ(12, tGetFontSize());
}

TEST_F(TextTest, MissingOrEscapingFaceFallsBackToDefault) {
    int reference = tStrlen("Sample");
    for (const char* face : {"NoSuchFace", "../../../etc/passwd", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        SCOPED_TRACE(face);
        tSetFont(face, 16);
        EXPECT_STREQ(face, FontEngine.Font[FontEngine.currentfont].name);
        EXPECT_NE(nullptr, FontEngine.Font[FontEngine.currentfont].ttf_font);
        EXPECT_EQ(reference, tStrlen("Sample"));
        tSetFont("DejaVuSans", 16);
    }
    EXPECT_EQ(3, logCount("using 'DejaVuSans' instead"));
}

TEST_F(TextTest, NoUsableFaceDrawsNothingAndDoesNotCrash) {
    // Not the configured face, not the game's own, not the system's.
    TempWorkDir::writeFile("data/fonts/fonts.ini", "[default]\nfont=Gone\nsize=14\n");
    unlink("data/fonts/DejaVuSans.ttf");
    ttSetSystemFaceForTests("/nonexistent/DejaVuSans.ttf");
    ttQuit();
    ttResetForTests();
    tInit();
    ttSetSystemFaceForTests(nullptr);
    EXPECT_EQ(nullptr, FontEngine.Font[1].ttf_font);
    tSetPosition(5, 5);
    tPrint("abc");
    EXPECT_EQ(0u, quads().size());
    EXPECT_EQ(5, tGetX());
    EXPECT_EQ(0, tStrlen("abc"));
}

// Cursor effects of printing: start (100, 50), font height 16.
struct CursorCase {
    const char* text;
    const char* lastLine; // its width is added to startx
    int lines;            // newlines passed
    int glyphs;           // quads drawn
};

TEST_F(TextTest, PrintingMovesTheCursorExactly) {
    const CursorCase cases[] = {
        {"", "", 0, 0},         {"\n", "", 1, 0},        {"a\nb", "b", 1, 2},
        {"ab\ncd", "cd", 1, 4}, {"x\n\nyz\n", "", 3, 3}, {"plain", "plain", 0, 5},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.text);
        renderfake::state().quads.clear();
        tSetPosition(100, 50);
        tPrintRaw(c.text);
        EXPECT_EQ(100 + tStrlen(c.lastLine), tGetX());
        EXPECT_EQ(50 + 16 * c.lines, tGetY());
        EXPECT_EQ((size_t)c.glyphs, quads().size());
    }
    // Each line is drawn at its own row, shifted by the font's correction.
    renderfake::state().quads.clear();
    tSetPosition(100, 50);
    tPrint("a\nb");
    ASSERT_EQ(2u, quads().size());
    int adj = FontEngine.Font[1].adjusty;
    EXPECT_EQ(renderfake::Rect({100, 50 + adj, glyph('a').w, glyph('a').h, 255, 255, 255, 255}),
              bitmapRect(quads()[0], 'a'));
    EXPECT_EQ(100, bitmapRect(quads()[1], 'b').x);
    EXPECT_EQ(50 + 16 + adj, bitmapRect(quads()[1], 'b').y);
}

TEST_F(TextTest, CursorOperations) {
    tSetPosition(100, 50);
    tSetPositionCurrentOnly(300, 10);
    EXPECT_EQ(300, tGetX());
    tNewline();
    EXPECT_EQ(100, tGetX());
    EXPECT_EQ(26, tGetY());
    EXPECT_EQ(50, FontEngine.starty);

    ttCreateWindow(3, 40, 60, 200, 200);
    ttSelectWindow(3);
    EXPECT_EQ(40, tGetX());
    EXPECT_EQ(60, tGetY());
    ttSelectWindow(10); // invalid: nothing changes
    ttCreateWindow(-1, 1, 1, 2, 2);
    EXPECT_EQ(3, FontEngine.currentWindow);
    ttSelectWindow(0);
    EXPECT_EQ(0, tGetX());
}

TEST_F(TextTest, MeasuringIsTheSumOfAdvances) {
    EXPECT_EQ(advance('a') + advance('b'), tStrlen("ab"));
    EXPECT_EQ(tStrlen("abcd"), tStrlen("ab\ncd"));
    EXPECT_EQ(tStrlen("it's"), tStrlen(std::string("it\x92s")));
    EXPECT_EQ(tStrlen("\"x\""), tStrlen("\x93x\x94"));
    EXPECT_EQ(0, tStrlen("ab\xC8"
                         "cd"));
    EXPECT_EQ(0, tStrlen(nullptr));
    EXPECT_EQ(1, logCount("getStringLen invalid character! (200)"));
}

TEST_F(TextTest, TypographicQuotesPrintStraightAndAreNoticedOnce) {
    tSetPosition(0, 0);
    tPrint("it\x92s \x91q\x92");
    std::vector<renderfake::Rect> fancy = renderfake::rects();
    renderfake::state().quads.clear();
    tSetPosition(0, 0);
    tPrint("it's 'q'");
    EXPECT_EQ(renderfake::rects(), fancy);
    tPrint("\x93");
    EXPECT_EQ(1, logCount("[CFontCache::printChar] Used extended ASCII simulator"));
    EXPECT_EQ(1, logCount("[CFontCache::getStringLen] Used extended ASCII simulator"));
}

TEST_F(TextTest, OutOfRangeAndControlBytesDrawNothing) {
    tSetPosition(0, 0);
    tPrintRaw("a\xC8"
              "b\xFF");
    EXPECT_EQ(2u, quads().size());
    EXPECT_EQ(0, tGetX()); // the line measures 0
    EXPECT_EQ(2, logCount("printChar invalid character!"));

    renderfake::state().quads.clear();
    tSetPosition(0, 0);
    tPrintRaw("a\tb");
    EXPECT_EQ(2u, quads().size());
    EXPECT_EQ(advance('a'), bitmapRect(quads()[1], 'b').x);
    EXPECT_EQ(1, logCount("Invalid char (9), calledby:1"));
}

// What one line costs in quads and colours per shadow style: the drop
// shadow is the text once more, one pixel right and down, in the shadow
// colour; the outline style draws the whole line as one label quad, white
// (its colours are in the label), over the glyphs' ink, its outline and one
// transparent pixel.
TEST_F(TextTest, ShadowStyles) {
    struct Case {
        int mode, passes;
        int dx[2], dy[2];
    } cases[] = {
        {0, 1, {0}, {0}},
        {2, 2, {1, 0}, {1, 0}},
        {3, 0, {0}, {0}},
    };
    tSetColor(200, 10, 20);
    tSetShadowColor(1, 2, 3);
    int adj = FontEngine.Font[1].adjusty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        renderfake::state().quads.clear();
        tSetShadowMode(c.mode);
        tSetPosition(10, 20);
        tPrint("ab");
        EXPECT_EQ(10 + tStrlen("ab"), tGetX());
        ASSERT_EQ((size_t)(2 * c.passes), quads().size());
        for (int p = 0; p < c.passes; p++) {
            renderfake::Rect r = bitmapRect(quads()[2 * p], 'a');
            bool last = p == c.passes - 1;
            EXPECT_EQ(10 + c.dx[p], r.x);
            EXPECT_EQ(20 + adj + c.dy[p], r.y);
            EXPECT_EQ(glyph('a').w, r.w);
            EXPECT_EQ(glyph('a').h, r.h);
            EXPECT_EQ(last ? 200 : 1, r.r);
            EXPECT_EQ(last ? 20 : 3, r.b);
        }
    }
    renderfake::state().quads.clear();
    tSetShadowMode(1);
    tSetPosition(10, 20);
    tPrint("ab");
    EXPECT_EQ(10 + tStrlen("ab"), tGetX());
    ASSERT_EQ(1u, quads().size());
    // The glyphs' ink, one pixel of outline and one transparent pixel around
    // it, within the glyphs' bitmaps and the outline's ring.
    const CGlyph &a = glyph('a'), &b = glyph('b');
    const int left = std::max(-1, std::min(a.qx, advance('a') + b.qx) - 2);
    const int right = std::min(advance('a') + b.w + 1, std::max(a.qx + a.qw, advance('a') + b.qx + b.qw) + 2);
    const int top = std::max(-1, std::min(a.qy, b.qy) - 2);
    const int bottom = std::min(std::max(a.h, b.h) + 1, std::max(a.qy + a.qh, b.qy + b.qh) + 2);
    EXPECT_EQ((renderfake::Rect{10 + left, 20 + adj + top, right - left, bottom - top, 255, 255, 255, 255}),
              renderfake::rectOf(quads()[0]));
}

TEST_F(TextTest, ColourSetters) {
    tSetColor(300, -5, 128);
    tSetAlpha(256 + 40);
    EXPECT_EQ(255, tGetParam(TEXT_CURRENTCOLOR_R, 0));
    EXPECT_EQ(0, tGetParam(TEXT_CURRENTCOLOR_G, 0));
    EXPECT_EQ(128, tGetParam(TEXT_CURRENTCOLOR_B, 0));
    EXPECT_EQ(40, tGetParam(TEXT_CURRENTCOLOR_A, 0));
    EXPECT_EQ(40, FontEngine.fShadowColor.a);
    EXPECT_EQ(0, tGetParam(5, 0));
    EXPECT_EQ(1, logCount("ttGetParam: invalid param requested (5)"));

    ttSetShadowModeAndColor(1, 256 + 7, -1, 9);
    EXPECT_EQ(1, FontEngine.shadowmode);
    EXPECT_EQ(7, FontEngine.fShadowColor.r);
    EXPECT_EQ(255, FontEngine.fShadowColor.g);

    tSetSmartColor(200, 100, 50, 1.5f);
    EXPECT_EQ(255, FontEngine.fColor.r);
    EXPECT_EQ(150, FontEngine.fColor.g);
    EXPECT_EQ(75, FontEngine.fColor.b);
    EXPECT_EQ(85, FontEngine.fShadowColor.r);
    EXPECT_EQ(50, FontEngine.fShadowColor.g);
    EXPECT_EQ(25, FontEngine.fShadowColor.b);
}

TEST_F(TextTest, GlyphsAreMadeOnceAndRebuiltAfterUnload) {
    tSetPosition(0, 0);
    tStrlen("aab");
    tPrint("aab");
    tPrint("ba");
    // Two glyphs uploaded once each into one atlas page.
    EXPECT_EQ(1, renderfake::state().created);
    EXPECT_EQ(2, renderfake::state().updates);
    // Both share the page: in the next frame one bind for all five characters.
    EasyDrawSystem.newFrame();
    tPrint("aab");
    tPrint("ba");
    EXPECT_EQ(1, EasyDrawSystem.cnt_bindtexturetracker[2]);

    tUnloadAll();
    EXPECT_EQ(1u, renderfake::state().deleted.size());
    EXPECT_TRUE(FontEngine.Font[1].fontcache.pages.empty());
    EXPECT_EQ(GLYPH_NONE, FontEngine.Font[1].fontcache.Glyph['a'].status);
    tPrint("a");
    EXPECT_EQ(2, renderfake::state().created);
    EXPECT_EQ(1, logCount("[font] Unload cache, all glyphs."));
}

// An outlined line is composed once into a label of the shared atlas and
// then costs one quad: printing it again uploads nothing, lines of one frame
// share the atlas page (one bind), no outline glyph is made; a line in
// another colour or alpha is a label of its own; after an unload the labels
// are composed again.
TEST_F(TextTest, OutlinedLinesAreComposedOnceAndCostOneQuadEach) {
    tSetShadowMode(1);
    const char* text = "Kor-Vessa IV: 87.5%, jagged";
    tSetPosition(0, 0);
    tPrintRaw(text);
    EXPECT_EQ(1u, quads().size());
    EXPECT_EQ(1, ttLabelsCached());
    // The atlas page alone: the label is its own picture, so its glyphs
    // take no place in a page of the font.
    EXPECT_EQ(1, renderfake::state().created);
    EXPECT_TRUE(FontEngine.Font[FontEngine.currentfont].fontcache.pages.empty());
    tPrintRaw("IV jagged");
    const int created = renderfake::state().created, updates = renderfake::state().updates;
    for (int frame = 0; frame < 3; frame++) {
        renderfake::state().quads.clear();
        EasyDrawSystem.newFrame();
        tSetPosition(0, 40);
        tPrintRaw(text);
        tPrintRaw("IV jagged");
        EXPECT_EQ(2u, quads().size());
        EXPECT_EQ(1, EasyDrawSystem.cnt_bindtexturetracker[2]);
        EXPECT_EQ(quads()[0].boundTexture, quads()[1].boundTexture);
    }
    EXPECT_EQ(created, renderfake::state().created);
    EXPECT_EQ(updates, renderfake::state().updates);
    EXPECT_TRUE(FontEngine.Font[FontEngine.currentfont].fontcache.Outline.empty());
    EXPECT_EQ(2, ttLabelsCached());

    const int before = renderfake::state().updates;
    tSetAlpha(200);
    tPrintRaw(text);
    tSetColor(1, 2, 3);
    tPrintRaw(text);
    EXPECT_EQ(before + 2, renderfake::state().updates);
    EXPECT_EQ(4, ttLabelsCached());

    tUnloadAll();
    EXPECT_EQ(0, ttLabelsCached());
    const int reloaded = renderfake::state().updates;
    tPrintRaw("K");
    EXPECT_EQ(reloaded + 1, renderfake::state().updates); // K's label
}

// The label holds what the outline style draws: the fill's colour where a
// glyph is solid, the shadow colour around it, and
// at alpha 200 an outline as nearly opaque as eight passes of the text at
// that alpha leave it (1 - (1 - 0.78)^n where n shifts cover a texel), not
// the 78% of one pass; nothing outside the glyphs' bitmaps and one ring.
TEST_F(TextTest, LabelPixelsAreTheOutlineUnderTheFill) {
    renderfake::state().keepPixels = true;
    tSetFontSize(24);
    tSetShadowMode(1);
    tSetColor(250, 220, 60);
    tSetShadowColor(20, 0, 90);
    for (int alpha : {255, 200}) {
        SCOPED_TRACE(alpha);
        renderfake::state().quads.clear();
        tSetAlpha(alpha);
        tSetPosition(0, 0);
        tPrintRaw("IH");
        ASSERT_EQ(1u, quads().size());
        const renderfake::Quad& q = quads()[0];
        const renderfake::Texture& t = renderfake::state().textures.at(q.boundTexture);
        const int x0 = (int)(q.c[0].u * t.w + 0.5f), y0 = (int)(q.c[0].v * t.h + 0.5f);
        const int w = (int)((q.c[1].u - q.c[0].u) * t.w + 0.5f), h = (int)((q.c[2].v - q.c[1].v) * t.h + 0.5f);
        int fill = 0, outline = 0, maxOutlineAlpha = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                const unsigned char* p = &t.rgba[((size_t)(y0 + y) * t.w + x0 + x) * 4];
                if (p[3] == 0) continue;
                if (p[0] == 250 && p[1] == 220 && p[2] == 60 && p[3] == alpha) fill++;
                if (p[0] == 20 && p[1] == 0 && p[2] == 90) {
                    outline++;
                    if (p[3] > maxOutlineAlpha) maxOutlineAlpha = p[3];
                }
            }
        if (alpha == 255) {
            EXPECT_GT(fill, 50); // at 200 the outline shows through the fill
        }
        EXPECT_GT(outline, 50);
        EXPECT_GE(maxOutlineAlpha, alpha == 255 ? 255 : 250);
        // One transparent texel around the ink: the outer ring is empty, the next one inked.
        int outer = 0, inner = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                const int a = t.rgba[((size_t)(y0 + y) * t.w + x0 + x) * 4 + 3];
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                    outer += a;
                else if (x == 1 || y == 1 || x == w - 2 || y == h - 2)
                    inner += a;
            }
        EXPECT_EQ(0, outer);
        EXPECT_GT(inner, 0);
    }
}

// Every glyph of a font packed into its atlas: each quad reads exactly the
// pixels of its own bitmap, the bitmap is framed by a ring of its own edge
// and then by transparency, no two glyphs' frames overlap, and a font too
// large for one page opens further pages.
TEST_F(TextTest, AtlasKeepsEveryGlyphApartAndReadsItsOwnPixels) {
    renderfake::state().keepPixels = true;
    std::string all;
    for (int c = 33; c < 127; c++) all += (char)c;
    const int P = GLYPH_ATLAS_PAD;
    struct Case {
        int size;
        bool severalPages;
    } cases[] = {{16, false}, {150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        tSetFontSize(c.size);
        const CFontCache& cache = FontEngine.Font[FontEngine.currentfont].fontcache;
        renderfake::state().quads.clear();
        tSetPosition(0, 0);
        tPrintRaw(all.c_str());
        ASSERT_EQ(all.size(), quads().size());
        EXPECT_EQ(c.severalPages, cache.pages.size() > 1) << cache.pages.size();
        for (size_t i = 0; i < all.size(); i++) {
            SCOPED_TRACE(all[i]);
            const CGlyph& g = glyph(all[i]);
            ASSERT_EQ(GLYPH_TEXTURE, g.status);
            ASSERT_TRUE(g.page >= 0 && g.page < (int)cache.pages.size());
            const CGlyphPage& pg = cache.pages[g.page];
            EXPECT_EQ(pg.texture, g.texture);
            EXPECT_EQ(pg.texture, quads()[i].boundTexture);
            ASSERT_TRUE(g.ax >= P && g.ay >= P && g.ax + g.w + P <= pg.size && g.ay + g.h + P <= pg.size);
            for (size_t j = 0; j < i; j++) {
                const CGlyph& o = glyph(all[j]);
                if (o.page != g.page) continue;
                bool apart = g.ax + g.w + P <= o.ax - P || o.ax + o.w + P <= g.ax - P || g.ay + g.h + P <= o.ay - P ||
                             o.ay + o.h + P <= g.ay - P;
                EXPECT_TRUE(apart) << "overlaps " << all[j];
            }
            // The page around and under the glyph: bitmap, its edge repeated, then nothing.
            const renderfake::Texture& t = renderfake::state().textures[pg.texture];
            auto page = [&](int x, int y) { return &t.rgba[((size_t)y * t.w + x) * 4]; };
            auto own = [&](int x, int y) {
                x = x < 0 ? 0 : (x >= g.w ? g.w - 1 : x);
                y = y < 0 ? 0 : (y >= g.h ? g.h - 1 : y);
                return &g.image[((size_t)y * g.w + x) * 4];
            };
            int bad = 0;
            for (int y = -2; y < g.h + 2; y++)
                for (int x = -2; x < g.w + 2; x++) {
                    const unsigned char* p = page(g.ax + x, g.ay + y);
                    bool outer = x < -1 || y < -1 || x > g.w || y > g.h;
                    bad += outer ? p[3] != 0 : memcmp(p, own(x, y), 4) != 0;
                }
            EXPECT_EQ(0, bad);
            // The quad: its texels, one per pixel, are the bitmap's at that spot,
            // and no ink of the bitmap lies outside it.
            renderfake::Rect r = renderfake::rectOf(quads()[i]), b = bitmapRect(quads()[i], all[i]);
            const CDrawVertex* v = quads()[i].c;
            EXPECT_FLOAT_EQ(v[0].u * pg.size, (float)(g.ax + r.x - b.x));
            EXPECT_FLOAT_EQ(v[0].v * pg.size, (float)(g.ay + (b.y + b.h) - (r.y + r.h)));
            EXPECT_FLOAT_EQ((v[1].u - v[0].u) * pg.size, (float)r.w);
            EXPECT_FLOAT_EQ((v[2].v - v[1].v) * pg.size, (float)r.h);
            int inkOutside = 0;
            for (int y = 0; y < g.h; y++)
                for (int x = 0; x < g.w; x++) {
                    int sx = b.x + x, sy = b.y + g.h - 1 - y; // screen pixel of bitmap texel (x, y)
                    bool inside = sx >= r.x && sx < r.x + r.w && sy >= r.y && sy < r.y + r.h;
                    inkOutside += !inside && g.image[((size_t)y * g.w + x) * 4 + 3] != 0;
                }
            EXPECT_EQ(0, inkOutside);
        }
    }
    // Spaces are measured but take no place and draw nothing.
    EXPECT_GT(tStrlen(" "), 0);
    tPrint(" ");
    EXPECT_EQ(GLYPH_TEXTURE, glyph(' ').status);
    EXPECT_EQ(0u, glyph(' ').texture);
}

// Measuring needs the advances alone: nothing is rendered or placed until a
// character is drawn, and then it is drawn as wide as it was measured, with
// a window or before one exists.
TEST_F(TextTest, MeasuringRendersNothingAndDrawsAsMeasured) {
    for (bool context : {true, false}) {
        SCOPED_TRACE(context);
        tUnloadAll(); // every glyph unmade
        renderfake::install();
        if (!context) easydrawSetBackend(nullptr); // the OpenGL backend without a window makes no textures
        const int width = tStrlen("Qz");
        EXPECT_GT(width, 0);
        const CGlyph& q = glyph('Q');
        EXPECT_EQ(GLYPH_METRICS, q.status);
        EXPECT_EQ(nullptr, q.image);
        EXPECT_EQ(0, renderfake::state().created);
        EXPECT_EQ(0, renderfake::state().updates);
        renderfake::install();
        tSetPosition(0, 0);
        tPrint("Qz");
        EXPECT_EQ(2u, quads().size());
        EXPECT_EQ(GLYPH_TEXTURE, q.status);
        EXPECT_EQ(width, tGetX());
        EXPECT_EQ(width, tStrlen("Qz"));
    }
}

TEST_F(TextTest, LetterJIsCentredOnThePen) {
    tSetPosition(50, 0);
    tPrint("j");
    const CGlyph& j = FontEngine.Font[1].fontcache.Glyph['j'];
    ASSERT_EQ(1u, quads().size());
    EXPECT_EQ(50 - j.w / 2, bitmapRect(quads()[0], 'j').x);
    EXPECT_EQ(50 + j.advance, tGetX());
}

// Glyph bitmaps keep vertical strokes vertical: SDL_ttf pads its rows, so
// reading them as width x 4 bytes long shifts every row a little further.
TEST_F(TextTest, GlyphRowsFollowThePitch) {
    for (int size : {9, 13, 16, 23, 31}) {
        tSetFontSize(size);
        for (unsigned char c : {'l', '|', 'I'}) {
            SCOPED_TRACE(std::to_string(size) + " " + (char)c);
            tPrint(std::string(1, (char)c));
            const CGlyph& g = FontEngine.Font[FontEngine.currentfont].fontcache.Glyph[c];
            ASSERT_NE(nullptr, g.image);
            int firstLeft = -1, inked = 0;
            for (int y = 0; y < g.h; y++) {
                int left = -1;
                for (int x = 0; x < g.w && left < 0; x++)
                    if (g.image[(y * g.w + x) * 4 + 3] > 127) left = x;
                if (left < 0) continue;
                inked++;
                if (firstLeft < 0) firstLeft = left;
                EXPECT_EQ(firstLeft, left) << "row " << y;
            }
            EXPECT_GT(inked, size / 2);
            // White, with the ink in alpha.
            EXPECT_EQ(255, g.image[0]);
        }
    }
}

TEST_F(TextTest, SolidRenderingForFontsMadeAfterTheSwitch) {
    tSetAntiAliasingMode(0);
    tSetFontSize(18);
    EXPECT_EQ(0, FontEngine.Font[FontEngine.currentfont].antialiasingmode);
    EXPECT_EQ(1, FontEngine.Font[1].antialiasingmode);
    tPrintRaw("O");
    const CGlyph& g = FontEngine.Font[FontEngine.currentfont].fontcache.Glyph['O'];
    ASSERT_NE(nullptr, g.image);
    int ink = 0;
    for (int i = 0; i < g.w * g.h; i++) {
        unsigned char a = g.image[i * 4 + 3];
        ASSERT_TRUE(a == 0 || a == 255) << (int)a;
        ink += a == 255;
        if (a == 255) {
            ASSERT_EQ(255, g.image[i * 4]); // white ink
        }
    }
    EXPECT_GT(ink, 20);
}

TEST_F(TextTest, FormattingIsBoundedAndDataTextIsNotAFormat) {
    tSetShadowMode(3); // measure only
    tSetPosition(0, 0);
    tPrint("%d-%s", 5, "x");
    EXPECT_EQ(tStrlen("5-x"), tGetX());

    tSetPosition(0, 0);
    tPrintRaw("100%s%n");
    EXPECT_EQ(tStrlen("100%s%n"), tGetX());

    std::string huge(70000, 'a');
    tSetPosition(0, 0);
    tPrint("%s", huge.c_str());
    EXPECT_EQ((TEXT_PRINTBUFFERSIZE - 1) * advance('a'), tGetX());
    tSetPosition(0, 0);
    tPrint((const char*)nullptr);
    tPrint((std::string const*)nullptr);
    EXPECT_EQ(0, tGetX());
}

TEST_F(TextTest, InlineImagesAdvanceTheCursor) {
    std::vector<fixture::Px> px(32 * 8, fixture::Px{10, 20, 30, 255});
    ASSERT_TRUE(fixture::saveBmp24("icon.bmp", 32, 8, px));
    EasyDrawSystem.preloadmode = 1;
    tSetPosition(10, 5);
    tDrawImage("icon.bmp", 0);
    EXPECT_EQ(42, tGetX());
    tDrawImage(gGetImageIdFromFilename("icon.bmp"), 20);
    EXPECT_EQ(62, tGetX());
    EXPECT_EQ(5, tGetY());
    std::vector<renderfake::Rect> r = renderfake::rects();
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ(32, r[0].w);
    EXPECT_EQ(42, r[1].x);
    EXPECT_EQ(20, r[1].w);
    EXPECT_EQ(20, r[1].h);
    tDrawImage("missing.bmp", 0);
    EXPECT_EQ(62, tGetX());
}

// A frame of labels, once every glyph exists, allocates nothing: text is
// drawn every frame and must not churn the heap.
int g_quadCount = 0;
int g_flushes = 0;
bool g_countAllocations = false;
int g_allocations = 0;
void countMalloc(const volatile void*, size_t) {
    if (g_countAllocations) g_allocations++;
}
void ignoreFree(const volatile void*) {}

TEST_F(TextTest, WarmFrameDoesNotAllocate) {
    if (!__sanitizer_install_malloc_and_free_hooks) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    static const CEasyDrawBackend counting = {[](int, int, const unsigned char*, int) -> unsigned int { return 7; },
                                              [](unsigned int) {},
                                              [](unsigned int) {},
                                              [](int) {},
                                              [](const CDrawVertex*, int) { g_quadCount++; },
                                              [](const CDrawVertex*) {},
                                              [](unsigned int, int, int, int, int, const unsigned char*) {},
                                              [] { g_flushes++; },
                                              [](const CDrawVertex*, int) {}};
    static bool installed = __sanitizer_install_malloc_and_free_hooks(countMalloc, ignoreFree) != 0;
    ASSERT_TRUE(installed);
    easydrawSetBackend(&counting);
    auto frame = [] {
        tSetShadowMode(1);
        for (int i = 0; i < 300; i++) {
            tSetPosition((i % 6) * 320, (i / 6) * 21);
            tPrint("Label %03d: Planet Kor-Vessa IV", i);
        }
    };
    frame(); // warm: glyphs made
    easydrawFlush();
    g_quadCount = 0;
    g_flushes = 0;
    g_allocations = 0;
    g_countAllocations = true;
    frame();
    easydrawFlush();
    g_countAllocations = false;
    EXPECT_EQ(0, g_allocations);
    // One quad per label, all from one atlas page: a single batch.
    EXPECT_EQ(300, g_quadCount);
    EXPECT_EQ(1, g_flushes);
    // The hook does see allocations.
    g_countAllocations = true;
    std::string probe(100, 'x');
    g_countAllocations = false;
    EXPECT_GT(g_allocations, 0);
}

} // namespace
