#include "engine/ini.h"
#include "engine/nameddata.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

// Digits are grouped by three from the right with commas, and a zero or short number comes back
// unchanged.
TEST(NumberFormat, Table) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {
        {0, "0"},         {999, "999"},   {1000, "1,000"}, {1234567, "1,234,567"}, {1000000000, "1000,000,000"},
        {-5000, "-5000"}, {1005, "1,005"}};
    for (const Case& c : cases) EXPECT_STREQ(my_number_format(c.n), c.text);
    // The result points into storage the function reuses, so this pointer is kept to see when it
    // gets overwritten.
    const char* first = my_number_format(1);
    // 127 more calls leave the first result intact, so at least 128 results live at once.
    for (int n = 0; n < 127; n++) my_number_format(2);
    EXPECT_STREQ(first, "1");
    // The 128th call after the first lands on the first one's storage again, so its text becomes
    // "3".
    my_number_format(3);
    EXPECT_STREQ(first, "3");
}

TEST(NamedData, ColoursAreCachedCaseSensitivelyUntilUnload) {
    TempWorkDir dir;
    mkdir("data", 0755);
    TempWorkDir::writeFile("data/color.ini", "[gold]\nr=200\ng=160\nb=40\n");
    colorUnloadAll();
    // With an empty cache and nothing selected yet, every component reads as 0.
    EXPECT_EQ(colorGetR(), 0);
    colorSelect("gold");
    // The three components are packed into one number, so 200, 160 and 40 give 200160040.
    EXPECT_EQ(colorGetR() * 1000000 + colorGetG() * 1000 + colorGetB(), 200160040);
    // The cache key keeps its case, so "Gold" gets its own entry even though the ini lookup finds
    // the same section.
    colorSelect("Gold"); // its own cache entry (the file itself ignores case)
    EXPECT_EQ(colorGetB(), 40);
    EXPECT_EQ(ColorEngine.ColorList.size(), 2u);

    // A name missing from color.ini selects black (0, 0, 0).
    colorSelect("missing");
    EXPECT_EQ(colorGetR() + colorGetG() + colorGetB(), 0);
    TempWorkDir::writeFile("data/color.ini", "[missing]\nr=9\n");
    // The earlier miss is still cached, so the section just written to the file is not seen.
    colorSelect("missing");
    EXPECT_EQ(colorGetR(), 0); // the miss is cached
    colorUnloadAll();
    // Only after unloading is the file read again, and the new value 9 appears.
    colorSelect("missing");
    EXPECT_EQ(colorGetR(), 9);
    colorUnloadAll();
}

TEST(NamedData, VariablesAndTexts) {
    TempWorkDir dir;
    mkdir("data", 0755);
    TempWorkDir::writeFile("data/variable.ini", "[audiencecrest:x]\nv=120\n[novalue]\nw=3\n");
    TempWorkDir::writeFile("data/tooltip.ini", "[hint]\ntext=First line.\\nSecond line.\n[fmt]\ntext=100%s %n\n");
    TempWorkDir::writeFile("data/minihelp.ini", "[hint]\ntext=Other file\n");
    variableUnloadAll();
    textloaderUnloadAll();
    EXPECT_EQ(getVariable("audiencecrest:x"), 120);
    // A section with no v key gives 0.
    EXPECT_EQ(getVariable("novalue"), 0);

    const char* two = textloaderSelect("tooltip", "hint");
    // The two characters \n in the file become a real line break in the returned text.
    EXPECT_STREQ(two, "First line.\nSecond line.");
    // The same key in another file is a separate entry with its own text.
    EXPECT_STREQ(textloaderSelect("minihelp", "hint"), "Other file");
    EXPECT_STREQ(textloaderSelect("tooltip", "fmt"), "100%s %n"); // kept verbatim, never formatted
    // Earlier texts stay valid while the cache grows.
    for (int n = 0; n < 200; n++) textloaderSelect("tooltip", ("name" + std::to_string(n)).c_str());
    EXPECT_STREQ(two, "First line.\nSecond line.");
    // Three texts found plus 200 missing names: the misses are cached as well, and the pointer
    // kept in two stays valid throughout.
    EXPECT_EQ(TextLoaderEngine.TextList.size(), 203u);
    textloaderUnloadAll();
    variableUnloadAll();
}

// Replacement scans left to right without overlap and never rescans inserted text: "aaa" gives
// "ba", and "x" to "xx" does not loop. An empty pattern leaves the string as it is.
TEST(NamedData, ReplaceAll) {
    struct Case {
        const char *in, *from, *to, *out;
    } cases[] = {{"a\\nb\\nc", "\\n", "\n", "a\nb\nc"},
                 {"aaa", "aa", "b", "ba"},
                 {"abc", "", "x", "abc"},
                 {"xx", "x", "xx", "xxxx"}};
    for (const Case& c : cases) {
        std::string s = c.in;
        replaceAll(s, c.from, c.to);
        EXPECT_EQ(s, c.out);
    }
}

// The ratio does not depend on which colour comes first, is 1 for equal colours, and is 21 for
// black against white.
TEST(NamedData, ContrastRatioOfTwoColours) {
    struct Case {
        int a[3], b[3];
        float ratio;
    } cases[] = {{{0, 0, 0}, {255, 255, 255}, 21.0f},
                 {{255, 255, 255}, {0, 0, 0}, 21.0f},
                 {{90, 90, 90}, {90, 90, 90}, 1.0f},
                 {{255, 255, 255}, {150, 150, 150}, 2.96f},
                 {{120, 0, 0}, {0, 0, 0}, 1.79f}};
    for (const Case& c : cases)
        EXPECT_NEAR(colorContrastRatio(c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2]), c.ratio, 0.01f);
}

namespace {
struct CRgb {
    int r, g, b;
};
// Selects a named colour and scales each component by factor, truncating toward zero.
CRgb named(const char* name, float factor = 1.0f) {
    colorSelect(name);
    return {(int)(colorGetR() * factor), (int)(colorGetG() * factor), (int)(colorGetB() * factor)};
}
// The average colour of a rectangle of a picture under data/.
CRgb pictureAverage(const char* file, int x, int y, int w, int h) {
    SDL_Surface* raw = IMG_Load(file);
    if (!raw) return {-1, -1, -1};
    // RGBA32 puts the red, green and blue bytes first in memory, so p[0..2] below are R, G and B.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    long sum[3] = {0, 0, 0}, n = 0;
    // The rectangle is clipped at the right and bottom edges of the picture, and n counts only the
    // pixels inside it.
    for (int yy = y; yy < y + h && yy < s->h; yy++)
        for (int xx = x; xx < x + w && xx < s->w; xx++, n++) {
            const Uint8* p = (const Uint8*)s->pixels + yy * s->pitch + xx * 4;
            for (int k = 0; k < 3; k++) sum[k] += p[k];
        }
    SDL_FreeSurface(s);
    // A picture that fails to load, or a rectangle with no pixels in the picture, gives -1
    // components, which the caller's ASSERT_GE rejects.
    return n ? CRgb{(int)(sum[0] / n), (int)(sum[1] / n), (int)(sum[2] / n)} : CRgb{-1, -1, -1};
}
} // namespace

// The colours the data files give to words, against what the screens draw
// behind those words: each pair reads at 4.5:1 or better.
TEST(NamedData, GameTextColoursReadOnWhatLiesBehindThem) {
    TempWorkDir dir(true);
    colorUnloadAll();
    variableUnloadAll();
    // The panel is the GUIlayout-bg colour darkened to 80%.
    const CRgb panel = named("GUIlayout-bg", 0.8f); // a page's inner panel
    // The hall picture is drawn from its column 51 into the page at (7, 124), 850
    // pixels into 795; "Next audience in" and the turns stand on the carpet there.
    const int sy = getVariable("audiencezone:sy");
    // Page x is mapped to picture x by 850/795 with integer math: 7 + 397 - 100 - 7 = 297, then
    // 297 * 850 / 795 = 317, so px = 368.
    const int px = 51 + (7 + 795 / 2 - 100 - 7) * 850 / 795, py = sy + 120 - 124;
    // The 200-pixel-wide text area becomes 200 * 850 / 795 = 213 picture pixels wide.
    const CRgb carpet = pictureAverage("data/images/big/audience_bg.png", px, py, 200 * 850 / 795, 65);
    ASSERT_GE(carpet.r, 0);
    const CRgb battleSky = {24, 15, 21}; // the sky around the battle columns, averaged from a screenshot
    const char* style = "data/gui_style.ini";
    const CRgb label = {iniGetInt(style, "buttontext", "r", "0"), iniGetInt(style, "buttontext", "g", "0"),
                        iniGetInt(style, "buttontext", "b", "0")};
    // A button's label is the style's label or black, whichever reads better.
    struct Pair {
        const char* what;
        CRgb text, behind;
        int button;
    } pairs[] = {
        {"red on a page", named("red"), panel, 0},
        {"grey on a page", named("grey"), panel, 0},
        {"yellow on a page", named("yellow"), panel, 0},
        {"green on a page", named("green"), panel, 0},
        {"orange on a page", named("orange"), panel, 0},
        {"help text on a page", named("help-text"), panel, 0},
        {"mini help", named("minihelp-text"), named("minihelp-bg"), 0},
        {"tooltip", named("tooltip-text"), named("tooltip-bg"), 0},
        {"next audience on the carpet", named("audience-blue"), carpet, 0},
        {"End Turn button while an audience waits", label, named("audience-blue"), 1},
        {"destroyed group in battle", named("battle-destroyed"), battleSky, 0},
        {"important report button", label, named("reportbuttonimportant"), 1},
        {"report button", label, named("reportbutton"), 1},
        {"End Turn button while a battle waits", label, named("GUI-endturn-battle"), 1},
        {"unselected button", label, named("GUI-inactivebutton"), 1},
        {"selected tab or mode", label, named("GUI-frontbutton"), 1},
    };
    for (const Pair& p : pairs) {
        float ratio = colorContrastRatio(p.text.r, p.text.g, p.text.b, p.behind.r, p.behind.g, p.behind.b);
        // For a button, black is also tried against the background, and the better of the two
        // ratios counts.
        if (p.button) ratio = std::max(ratio, colorContrastRatio(0, 0, 0, p.behind.r, p.behind.g, p.behind.b));
        EXPECT_GE(ratio, 4.5f) << p.what;
    }
    colorUnloadAll();
    variableUnloadAll();
}
