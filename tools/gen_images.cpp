// Picture generator: paints every picture the engine, the front end and the
// game screens load: cursors, window icon, status icons, check box, menu
// backgrounds, title art, crests, author flourish and maker logo (here), and
// the in-game families in their own headers: planets and nebula clouds
// (art_planets.h), interface widgets, icons, map marks, badges and portrait
// frames (art_interface.h), event pictures and page art (art_scenes.h).
// Deterministic: fixed seeds, own PRNG, no clock.
//
//   cmake --build build/art --target gen_images && ./build/art/tools/gen_images [output-root [family...]]
//
// The output root defaults to "data". Families: menu, planets, nebulae,
// interface, events, big; naming some limits the run to them (all by default).
// Shared noise, shape, shading and file helpers live in tools/art_*.h.

#include "art_core.h"
#include "art_emblem.h"
#include "art_interface.h"
#include "art_output.h"
#include "art_planets.h"
#include "art_scenes.h"
#include "art_space.h"

#include <SDL_ttf.h>

#include <fstream>

// Absolute font path; if the file is missing, renderTrackedText fails, genTitle returns false and
// main counts one failure.
static const char* TITLE_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

// The accent colour shared by the move cursor, the check box tick, the title glow and the logo
// halo and atmosphere.
static const CArtColor CYAN = artRgb(15, 188, 220);

// ---------------------------------------------------------------------------
// Cursors: 32x32 RGBA, all loaded with the hot spot at (0, 0), so the move and
// forbidden cursors keep the arrow's tip there and carry their sign as a badge.

static std::vector<CArtVec> arrowPolygon(float scale, float ox, float oy) {
    // The arrow is authored with its tip at (0, 0) and about 21.5 units tall. Each vertex is
    // scaled, then offset. With scale 1.25 and offset 1.2 the tip lands at (1.2, 1.2) and the tail
    // at about y 28.1, inside the 32 px canvas.
    static const CArtVec base[] = {{0, 0}, {0, 18}, {4.5f, 14}, {7.6f, 21.5f}, {10.4f, 20.3f}, {7.3f, 13}, {13, 13}};
    std::vector<CArtVec> p;
    for (const CArtVec& v : base) p.push_back({ox + v.x * scale, oy + v.y * scale});
    return p;
}

static void drawCursorShape(CArtImage& img, const CArtSdf& sd, const std::function<CArtColor(float, float)>& fill,
                            float outline) {
    CArtImage sh;
    sh.create(img.w, img.h);
    artFillShape(
        sh, [&](float x, float y) { return sd(x, y) - outline; }, CArtColor{0, 0, 0, 0.45f});
    sh = artBlur(sh, 1.6f);
    artComposite(img, sh, 1, 2);
    artFillShape(
        img, [&](float x, float y) { return sd(x, y) - outline; }, artRgb(6, 10, 20));
    artFillBeveled(img, sd, fill, 2.0f, 0.45f);
}

static void drawArrow(CArtImage& img, float scale) {
    auto poly = arrowPolygon(scale, 1.2f, 1.2f);
    // h matches the scaled arrow height, so the gradient runs from white at the tip to pale blue
    // at the tail. It is clamped beyond that.
    float h = 22 * scale;
    drawCursorShape(
        img, [&](float x, float y) { return artSdPolygon(x, y, poly); },
        [&](float, float y) { return artMix(artRgb(255, 255, 255), artRgb(196, 212, 234), artClamp01(y / h)); }, 1.4f);
}

static void genCursors(CGenOutput& out) {
    CArtImage img;
    img.create(32, 32);
    drawArrow(img, 1.25f);
    out.png(img, "images/system/mouse.png", true);

    // Move: arrow plus a cross of four arrows.
    img.create(32, 32);
    // At scale 1.0 the arrow ends near y 22.7, leaving the lower right free for the badge.
    drawArrow(img, 1.0f);
    {
        float cx = 22.5f, cy = 22.5f;
        auto sd = [&](float x, float y) {
            float d = std::min(artSdBox(x, y, cx, cy, 6.0f, 0.9f), artSdBox(x, y, cx, cy, 0.9f, 6.0f));
            // Each arrowhead's tip is 9.3 px from the badge centre and its base 5.6 px, with a
            // half-width of 3. From centre 22.5 the tips reach 31.8, just inside the 32 px canvas.
            // The bars have half-length 6 and half-thickness 0.9, so they end under the heads.
            const float tip = 9.3f, base = 5.6f, half = 3.0f;
            std::vector<CArtVec> heads[4] = {{{cx, cy - tip}, {cx + half, cy - base}, {cx - half, cy - base}},
                                             {{cx, cy + tip}, {cx - half, cy + base}, {cx + half, cy + base}},
                                             {{cx - tip, cy}, {cx - base, cy - half}, {cx - base, cy + half}},
                                             {{cx + tip, cy}, {cx + base, cy + half}, {cx + base, cy - half}}};
            for (auto& hd : heads) d = std::min(d, artSdPolygon(x, y, hd));
            return d;
        };
        drawCursorShape(
            img, sd,
            [&](float x, float y) {
                // The fill is radial: near-white at the centre, turning cyan once the distance
                // passes about 2 px, and fully cyan from 9 px out, the tips' reach.
                float r = artLength(x - cx, y - cy) / 9;
                return artMix(artRgb(235, 252, 255), CYAN, artSmoothstep(0.2f, 1.0f, r));
            },
            1.0f);
    }
    out.png(img, "images/system/mouse-move.png", true);

    // Forbidden: arrow plus a red circle with a slash.
    img.create(32, 32);
    drawArrow(img, 1.0f);
    {
        float cx = 22.6f, cy = 22.6f, r = 7.0f;
        auto sd = [&](float x, float y) {
            float ring = std::fabs(artSdCircle(x, y, cx, cy, r)) - 1.15f;
            // k = r / √2 puts both ends of the slash on the ring's circle. The diagonal runs from
            // upper left to lower right.
            float k = 0.7071f * r;
            float slash = artSdSegment(x, y, {cx - k, cy - k}, {cx + k, cy + k}) - 1.05f;
            return std::min(ring, slash);
        };
        // A pale disc behind the sign keeps it readable over any background.
        artFillShape(
            img, [&](float x, float y) { return artSdCircle(x, y, cx, cy, r); }, artRgb(255, 255, 255, 0.55f));
        drawCursorShape(
            img, sd,
            [&](float, float y) { return artMix(artRgb(255, 96, 76), artRgb(206, 22, 22), (y - cy + r) / (2 * r)); },
            0.95f);
    }
    out.png(img, "images/system/mouse-no.png", true);
}

// ---------------------------------------------------------------------------
// Window icon and crests

static void genCrests(CGenOutput& out) {
    // The 1024 px and 160 px crests use the default style.
    CArtCrestStyle big;
    out.png(artCrest(1024, big), "images/crest/empire1024.png", true);

    CArtCrestStyle small;
    out.png(artCrest(160, small), "images/crest/empire.png", true);

    // The window icon: same crest, bolder proportions, painted large and reduced
    // so the fine lines stay crisp at 64 pixels.
    CArtCrestStyle icon;
    // The icon style overrides four fields. It is painted at 256 px and reduced by 4 to 64 px.
    icon.shieldWidth = 0.80f;
    icon.rimWidth = 0.09f;
    icon.emblemSize = 0.33f;
    icon.diaper = false;
    out.png(artDownscale(artCrest(256, icon), 4), "images/system/icon.png", true);
}

// ---------------------------------------------------------------------------
// Status icons: 16x16 keyed BMPs, drawn 5 pixels above the footer text line.
// Painted at 4x and reduced; edge pixels are always the dark outline so the
// hard colour key never leaves a pink fringe.

static CArtImage statusIcon(const CArtSdf& shape, const std::function<CArtColor(float, float)>& fill,
                            const CArtColor& outline, const CArtSdf& mark, const CArtColor& markColor) {
    // The shapes are given in 16-px coordinates. Dividing by S and multiplying the distance by S
    // paints them at 64 px while the outline, bevel and halo widths stay in 16-px units. Layer
    // order: outline (body grown 1.1), bevelled body, darker halo around the mark (grown 0.55),
    // then the mark.
    const int S = 4;
    CArtImage big;
    big.create(16 * S, 16 * S);
    auto sd = [&](float x, float y) { return shape(x / S, y / S) * S; };
    auto sm = [&](float x, float y) { return mark(x / S, y / S) * S; };
    artFillShape(
        big, [&](float x, float y) { return sd(x, y) - 1.1f * S; }, outline);
    artFillBeveled(
        big, sd, [&](float x, float y) { return fill(x / S, y / S); }, 1.5f * S, 0.5f);
    artFillShape(
        big, [&](float x, float y) { return sm(x, y) - 0.55f * S; }, artScale(outline, 0.7f));
    artFillShape(big, sm, markColor);
    return artDownscale(big, S);
}

static void genStatusIcons(CGenOutput& out) {
    // Warning: yellow triangle with a dark exclamation mark.
    std::vector<CArtVec> tri = {{8, 2.6f}, {13.9f, 13.0f}, {2.1f, 13.0f}};
    out.bmp(
        statusIcon(
            [&](float x, float y) { return artSdPolygon(x, y, tri) - 0.8f; },
            [](float, float y) { return artMix(artRgb(255, 236, 110), artRgb(236, 170, 10), (y - 2) / 12); },
            artRgb(58, 36, 0),
            [](float x, float y) {
                // The exclamation stroke runs from y 6.2 to 9.3 with half-width 0.95. The dot of
                // radius 1 at y 11.7 sits below it with a gap.
                return std::min(artSdSegment(x, y, {8, 6.2f}, {8, 9.3f}) - 0.95f, artSdCircle(x, y, 8, 11.7f, 1.0f));
            },
            artRgb(30, 20, 0)),
        "images/system/warning.bmp");

    // Error: red disc with a white exclamation mark.
    out.bmp(
        statusIcon(
            [](float x, float y) { return artSdCircle(x, y, 8, 7.6f, 6.3f); },
            [](float, float y) { return artMix(artRgb(255, 92, 80), artRgb(190, 16, 16), (y - 1) / 13); },
            artRgb(60, 0, 0),
            [](float x, float y) {
                return std::min(artSdSegment(x, y, {8, 4.2f}, {8, 8.2f}) - 1.0f, artSdCircle(x, y, 8, 10.9f, 1.05f));
            },
            artRgb(255, 255, 255)),
        "images/system/error.bmp");

    // Fatal error: dark red octagon with a white cross.
    std::vector<CArtVec> oct;
    for (int i = 0; i < 8; ++i) {
        // Offsetting each angle by half a step (π/8) makes the octagon's flat edges face up, down,
        // left and right. The vertices lie 7 px from (8, 7.6). The +0.3 shrinks it slightly.
        float a = (i + 0.5f) * 3.14159265f / 4;
        oct.push_back({8 + 7.0f * std::cos(a), 7.6f + 7.0f * std::sin(a)});
    }
    out.bmp(statusIcon([&](float x, float y) { return artSdPolygon(x, y, oct) + 0.3f; },
                       [](float, float y) { return artMix(artRgb(170, 24, 30), artRgb(92, 0, 8), (y - 1) / 13); },
                       artRgb(26, 0, 0),
                       [](float x, float y) {
                           // The 1.05 subtracted after the min gives both strokes of the cross the
                           // same thickness.
                           return std::min(artSdSegment(x, y, {5.2f, 4.8f}, {10.8f, 10.4f}),
                                           artSdSegment(x, y, {10.8f, 4.8f}, {5.2f, 10.4f})) -
                                  1.05f;
                       },
                       artRgb(255, 240, 236)),
            "images/system/fatalerror.bmp");
}

// ---------------------------------------------------------------------------
// Check box: 24x24, background well and a tick drawn over it at the same place.

static void genCheckbox(CGenOutput& out) {
    // The background and the tick are both drawn on 24x24 canvases in the same coordinates, so the
    // tick lines up when drawn over the well. The well (half-size 6.6 around (11, 12)) spans x 4.4
    // to 17.6.
    const float cx = 11.0f, cy = 12.0f;
    CArtImage bg;
    bg.create(24, 24);
    // Raised grey-blue frame like the interface panels, with a sunken dark well.
    artFillShape(
        bg, [&](float x, float y) { return artSdBox(x, y, cx, cy, 9.6f, 9.6f, 2.4f); }, artRgb(8, 10, 18));
    artFillBeveled(
        bg, [&](float x, float y) { return artSdBox(x, y, cx, cy, 8.8f, 8.8f, 2.0f); },
        [](float, float y) { return artMix(artRgb(128, 146, 174), artRgb(78, 92, 118), y / 24); }, 1.6f, 0.7f);
    artFillBeveled(
        bg, [&](float x, float y) { return artSdBox(x, y, cx, cy, 6.6f, 6.6f, 1.2f); },
        [](float, float y) { return artMix(artRgb(12, 18, 32), artRgb(30, 42, 62), y / 24); }, 1.8f, -0.8f);
    out.png(bg, "images/interface/checkbox-bg.png", true);

    CArtImage tick;
    tick.create(24, 24);
    // The tick's corner b is shared by both segments. The 1.55 half-width is applied once to their
    // union.
    CArtVec a{6.6f, 12.4f}, b{10.0f, 16.2f}, c{18.6f, 4.6f};
    auto sd = [&](float x, float y) { return std::min(artSdSegment(x, y, a, b), artSdSegment(x, y, b, c)) - 1.55f; };
    CArtImage glow;
    glow.create(24, 24);
    // The glow is the tick grown by 1 px and blurred by 2, composited at the origin before the
    // dark outline (grown 1.1) and the bevelled fill. It shows only outside the outline.
    artFillShape(
        glow, [&](float x, float y) { return sd(x, y) - 1.0f; }, artWithAlpha(CYAN, 0.8f));
    glow = artBlur(glow, 2.0f);
    artComposite(tick, glow, 0, 0);
    artFillShape(
        tick, [&](float x, float y) { return sd(x, y) - 1.1f; }, artRgb(4, 16, 28));
    artFillBeveled(
        tick, sd, [&](float, float y) { return artMix(artRgb(236, 255, 255), CYAN, artClamp01((y - 4) / 13)); }, 1.2f,
        0.4f);
    out.png(tick, "images/interface/checkbox-tick.png", true);
}

// ---------------------------------------------------------------------------
// Title art: the game's name, the one picture with lettering in it.

struct CGlyphMask {
    // a holds w x h coverage values in 0..1, row by row.
    int w = 0, h = 0;
    std::vector<float> a;
    void clear() {
        w = h = 0;
        a.clear();
    }
};

// Renders `text` letter by letter with extra tracking into a coverage mask.
static bool renderTrackedText(const char* text, int pt, float tracking, CGlyphMask& mask, int& baseline) {
    // The font is opened on each call and closed before the function returns; a failure to open it
    // is reported and returns false.
    TTF_Font* font = TTF_OpenFont(TITLE_FONT, pt);
    if (!font) {
        fprintf(stderr, "[gen_images] font %s: %s\n", TITLE_FONT, TTF_GetError());
        return false;
    }
    int ascent = TTF_FontAscent(font), height = TTF_FontHeight(font);
    int pen = 0;
    std::vector<std::pair<int, SDL_Surface*>> glyphs;
    // Each byte is rendered as a separate glyph, so only single-byte characters are placed
    // correctly. The pen adds tracking * pt after every letter but the last. At 190 pt with 0.11
    // that is (int)20.9 = 20 px per gap.
    for (const char* p = text; *p; ++p) {
        int minx, maxx, miny, maxy, adv;
        TTF_GlyphMetrics(font, (Uint16)(unsigned char)*p, &minx, &maxx, &miny, &maxy, &adv);
        char one[2] = {*p, 0};
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, one, white);
        // If a glyph fails to render it is left out, but the pen still advances, leaving a blank
        // where it would be.
        if (s) {
            // RGBA32 fixes the byte order to R, G, B, A, so the alpha read below is byte 3 of each
            // 4-byte pixel.
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            glyphs.push_back({pen, c});
        }
        pen += adv + (p[1] ? (int)(tracking * pt) : 0);
    }
    // The mask is the total pen width plus a 4 px margin, and the font's height tall. Glyph rows
    // past that height and columns past the width are skipped.
    mask.w = pen + 4;
    mask.h = height;
    mask.a.assign((size_t)mask.w * mask.h, 0.0f);
    for (auto& g : glyphs) {
        SDL_Surface* s = g.second;
        if (!s) continue;
        for (int y = 0; y < s->h && y < mask.h; ++y)
            for (int x = 0; x < s->w; ++x) {
                int tx = g.first + x;
                if (tx < 0 || tx >= mask.w) continue;
                float v = ((uint8_t*)s->pixels)[(size_t)y * s->pitch + x * 4 + 3] / 255.0f;
                float& d = mask.a[(size_t)y * mask.w + tx];
                // Taking the max instead of adding keeps overlapping glyph edges from going above
                // full coverage.
                d = std::max(d, v);
            }
        SDL_FreeSurface(s);
    }
    // The reported baseline is the font ascent, measured from the mask top.
    baseline = ascent;
    TTF_CloseFont(font);
    return true;
}

// Horizontal gold rule with tapered ends and diamonds, on a transparent canvas.
static void drawGoldRule(CArtImage& img, float x0, float x1, float y, float thick) {
    float mid = (x0 + x1) * 0.5f, half = (x1 - x0) * 0.5f;
    auto line = [&](float x, float yy) {
        // The thickness falls off quadratically from the middle: thick + 0.4 at mid, 0.4 at the
        // ends. With thick 7 that is 7.4 at the centre. The second term of the max cuts the line
        // off at x0 and x1.
        float t = std::fabs(x - mid) / half;
        float th = thick * (1 - t * t) + 0.4f;
        return std::max(std::fabs(yy - y) - th * 0.5f, std::fabs(x - mid) - half);
    };
    auto diamond = [&](float x, float yy, float cx, float r) {
        // Multiplying y by 1.6 makes the diamonds flatter than they are wide. The 0.7 scales the
        // result down so it stays an underestimate of the true distance.
        return (std::fabs(x - cx) + std::fabs(yy - y) * 1.6f - r) * 0.7f;
    };
    // The centre diamond has radius 4.5 × thick, about 31.5 for the title's 7. The two side
    // diamonds are 0.45 as large, placed 2.4 radii out on each side.
    float rd = thick * 4.5f;
    auto sd = [&](float x, float yy) {
        float d = line(x, yy);
        d = std::min(d, diamond(x, yy, mid, rd));
        d = std::min(d, diamond(x, yy, mid - rd * 2.4f, rd * 0.45f));
        d = std::min(d, diamond(x, yy, mid + rd * 2.4f, rd * 0.45f));
        return d;
    };
    // The dark outline is the shape grown by 1.2. The gold bevel is then painted over it, with
    // artGold's parameter at 0.5 on the rule's centre line and changing with the height above or
    // below it.
    artFillShape(
        img, [&](float x, float yy) { return sd(x, yy) - 1.2f; }, artRgb(30, 18, 2, 0.85f));
    artFillBeveled(
        img, sd, [&](float, float yy) { return artGold(0.5f + (yy - y) / (rd * 1.2f)); }, 2.0f, 0.7f);
}

static bool genTitle(CGenOutput& out) {
    const int W = 1800, H = 380;
    CGlyphMask mask;
    int baseline = 0;
    // On failure no title is written; main counts it as one failure and still writes the other
    // menu pictures.
    if (!renderTrackedText("VELKARAN", 190, 0.11f, mask, baseline)) return false;

    // Tight vertical bounds of the lettering.
    int top = mask.h, bottom = 0;
    // Only coverage above 0.02 counts, so faint antialiasing does not widen the bounds. The
    // lettering is centred horizontally by mask width and vertically so that the middle of the ink
    // lands at y 165.
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x)
            if (mask.a[(size_t)y * mask.w + x] > 0.02f) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    int ox = (W - mask.w) / 2, oy = 165 - (top + bottom) / 2;
    float textTop = (float)(oy + top), textBottom = (float)(oy + bottom);

    std::vector<float> m((size_t)W * H, 0.0f);
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            int tx = ox + x, ty = oy + y;
            // The coverage is copied into a canvas-sized mask, dropping anything that falls
            // outside the 1800x380 canvas.
            if (tx >= 0 && ty >= 0 && tx < W && ty < H) m[(size_t)ty * W + tx] = mask.a[(size_t)y * mask.w + x];
        }
    auto blurred = [&](float radius) {
        std::vector<float> b = m;
        artBlurChannel(b, W, H, radius);
        return b;
    };
    // Four blurred copies of the coverage: a wide and a near glow, a slightly wider dark outline,
    // and a smooth height field used for the lighting below.
    std::vector<float> glowWide = blurred(26), glowNear = blurred(8), outline = blurred(2.5f), height = blurred(3.5f);

    CArtImage img;
    img.create(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            size_t i = (size_t)y * W + x;
            // Layers under the lettering, in order: the wide dark-cyan glow, the near cyan glow,
            // then a dark outline that fades in as the blurred coverage rises from 0.04 to 0.32.
            img.blend(x, y, artWithAlpha(artRgb(10, 120, 170), 1), artClamp01(glowWide[i] * 0.9f));
            img.blend(x, y, artWithAlpha(CYAN, 1), artClamp01(glowNear[i] * 0.7f));
            img.blend(x, y, artRgb(2, 12, 24), artSmoothstep(0.04f, 0.32f, outline[i]));
        }
    // Chrome-like fill: white at the top, the title cyan below a bright horizon line.
    std::vector<CArtRampStop> ramp = {{0.00f, artRgb(255, 255, 255)},
                                      {0.40f, artRgb(200, 244, 252)},
                                      {0.47f, artRgb(246, 255, 255)},
                                      {0.52f, artRgb(70, 206, 232)},
                                      {0.80f, CYAN},
                                      {1.00f, artRgb(6, 110, 150)}};
    // The 1-pixel border is skipped so the neighbour reads at i ± 1 and i ± W stay inside the
    // buffer.
    for (int y = 1; y < H - 1; ++y)
        for (int x = 1; x < W - 1; ++x) {
            size_t i = (size_t)y * W + x;
            if (m[i] <= 0) continue;
            // t is 0 at the ink top and 1 at the ink bottom. The max(1, ...) prevents division by
            // zero when the ink is a single row tall.
            float t = (y - textTop) / std::max(1.0f, textBottom - textTop);
            CArtColor c = artRamp(ramp, t);
            float gx = height[i + 1] - height[i - 1], gy = height[i + W] - height[i - W];
            // l is four times the height gradient projected on (0.62, 0.78). Where it is positive
            // the colour moves toward white, by at most 0.8. Where it is negative it darkens, to
            // no less than 0.45 of its value.
            float l = -(gx * -0.62f + gy * -0.78f) * 4.0f;
            if (l > 0)
                c = artMix(c, artRgb(255, 255, 255), std::min(0.8f, l));
            else
                c = artScale(c, std::max(0.45f, 1 + l * 0.8f));
            img.blend(x, y, c, m[i]);
        }
    // The gold rule spans 96% of the mask width, centred on the canvas, 40 px below the ink
    // bottom.
    float ruleHalf = mask.w * 0.5f * 0.96f;
    drawGoldRule(img, W * 0.5f - ruleHalf, W * 0.5f + ruleHalf, textBottom + 40, 7.0f);
    out.png(img, "images/background/title.png", true);
    return true;
}

// ---------------------------------------------------------------------------
// Author flourish (390x64, drawn tinted gold with a dark outline by the game)
// and the maker's mark (drawn at its own size in the logo screen's corner).

static void genAuthor(CGenOutput& out) {
    CArtImage img;
    img.create(390, 64);
    const float y0 = 32, sx = 300;
    auto star = artStarPolygon(sx, y0, 8, 27, 14, 4.5f);
    auto sd = [&](float x, float y) {
        // Hairline swelling into the star, tapering away on both sides.
        float bump = std::exp(-std::pow((x - sx) / 110.0f, 2.0f));
        // The Gaussian bump, 110 px wide around the star, swells the hairline from 0.7 px far away
        // to 4.3 px at x 300. The line is clipped to x 8 through 382.
        float th = 0.7f + 3.6f * bump;
        float d = std::max(std::fabs(y - y0) - th * 0.5f, std::max(8 - x, x - 382));
        d = std::min(d, artSdPolygon(x, y, star));
        d = std::min(d, std::fabs(artSdCircle(x, y, sx, y0, 17)) - 1.4f);
        // A pair of scroll curls, one under the line to the left, one over it to the right.
        d = std::min(d, std::max(std::fabs(artSdCircle(x, y, sx - 44, y0 + 7, 8)) - 1.3f, x - (sx - 44)));
        d = std::min(d, std::max(std::fabs(artSdCircle(x, y, sx + 44, y0 - 7, 8)) - 1.3f, (sx + 44) - x));
        // Three diamonds sit on the line, 100 and 190 px left of the star and 72 px right of it.
        // The farthest one (dx -190) is smaller, radius 4.0 against 5.5.
        for (float dx : {-100.0f, -190.0f, 72.0f})
            d = std::min(d, (std::fabs(x - sx - dx) + std::fabs(y - y0) * 1.8f - (dx < -150 ? 4.0f : 5.5f)) * 0.6f);
        return d;
    };
    artFillShape(
        img, [&](float x, float y) { return sd(x, y) - 0.8f; }, artRgb(150, 150, 150, 0.6f));
    // The fill is white so the game's tint sets its colour. Its alpha rises from 0.3 at x 0 to
    // full by x 160, so the left end fades out.
    artFillBeveled(
        img, sd,
        [](float x, float) { return artWithAlpha(artRgb(255, 255, 255), 0.3f + 0.7f * artSmoothstep(0, 160, x)); },
        2.0f, 0.3f);
    out.png(img, "images/background/author.png", true);
}

static void genMakerLogo(CGenOutput& out) {
    const int S = 256;
    CArtImage img;
    img.create(S, S);
    float cx = 128, cy = 124, r = 66;
    // Halo behind the orb.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // The halo appears only beyond 0.9 of the orb radius (the bool factor zeroes the
            // inside). There its alpha starts at 0.35 and decays as exp(-3.2 · (d - 0.9)).
            float d = artLength(x + 0.5f - cx, y + 0.5f - cy) / r;
            img.blend(x, y, artWithAlpha(CYAN, 1), 0.35f * std::exp(-std::max(0.0f, d - 0.9f) * 3.2f) * (d > 0.9f));
        }
    // Orbit ring as a tilted ellipse; the back half goes under the orb.
    const float ang = -0.38f, k = 0.27f, R = 108;
    float ca = std::cos(ang), sa = std::sin(ang);
    auto ring = [&](float x, float y, bool front) {
        // The ring is an ellipse, rotated by -0.38 rad, with semi-axes R = 108 and k·R ≈ 29.
        // Dividing the implicit value's offset from R by its gradient length gives an approximate
        // distance. The front flag keeps only one side of the minor axis (v > 0 for the front), so
        // the two halves can be drawn on either side of the orb.
        float u = (x - cx) * ca + (y - cy) * sa, v = -(x - cx) * sa + (y - cy) * ca;
        float len = artLength(u, v / k);
        if (len < 1e-3f) return 1e9f;
        float grad = artLength(u, v / (k * k)) / len;
        float d = std::fabs(len - R) / grad - 2.8f;
        if ((v > 0) != front) return 1e9f;
        return d;
    };
    auto ringColor = [&](float x, float) {
        return artMix(artRgb(255, 240, 190), artRgb(220, 168, 60), artClamp01((x - 20) / 216));
    };
    // Thin silver frame around the whole mark.
    artFillShape(
        img, [&](float x, float y) { return std::fabs(artSdCircle(x, y, cx, cy, 122)) - 1.2f; },
        artRgb(180, 200, 220, 0.55f));
    // Drawing order sets the depth: frame, back half of the ring, dark disc 2.2 px larger than the
    // orb as its outline, the orb, the front half, then the moon.
    artFillShape(
        img, [&](float x, float y) { return ring(x, y, false) - 1.3f; }, artRgb(10, 12, 24));
    artFillBeveled(
        img, [&](float x, float y) { return ring(x, y, false); }, ringColor, 1.2f, 0.4f);

    CArtPlanetStyle orb;
    orb.surface = {{0.0f, artRgb(40, 70, 110)},
                   {0.45f, artRgb(120, 160, 200)},
                   {0.6f, artRgb(190, 215, 235)},
                   {1.0f, artRgb(240, 248, 255)}};
    orb.noiseScale = 2.2f;
    orb.atmosphere = CYAN;
    orb.atmosphereWidth = 0.05f;
    orb.ambient = 0.12f;
    artFillShape(
        img, [&](float x, float y) { return artSdCircle(x, y, cx, cy, r + 2.2f); }, artRgb(6, 10, 20));
    artPlanet(img, cx, cy, r, 4242u, orb);

    // Front half of the ring, with a gap where it passes in front of the orb edge.
    artFillShape(
        img, [&](float x, float y) { return ring(x, y, true) - 1.3f; }, artRgb(10, 12, 24));
    artFillBeveled(
        img, [&](float x, float y) { return ring(x, y, true); }, ringColor, 1.2f, 0.4f);
    // A small moon riding the ring.
    float mx = cx + R * ca * 0.93f, my = cy + R * sa * 0.93f + 10;
    artFillShape(
        img, [&](float x, float y) { return artSdCircle(x, y, mx, my, 9.5f); }, artRgb(8, 10, 20));
    artFillBeveled(
        img, [&](float x, float y) { return artSdCircle(x, y, mx, my, 8.0f); },
        [](float, float) { return artRgb(230, 250, 255); }, 4.0f, 0.8f);
    out.png(img, "images/background/logo-Orbemund.png", true);
}

// ---------------------------------------------------------------------------
// Backgrounds: 1920x1080 opaque, stretched over the screen by the game.

static CArtImage spaceBase(CArtColor top, CArtColor bottom) {
    // Opaque vertical gradient at the fixed 1920x1080 size. Every background starts from it before
    // adding nebulae, stars and planets.
    CArtImage img;
    img.create(1920, 1080);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) img.at(x, y) = artMix(top, bottom, y / (float)img.h);
    return img;
}

static void genMenuBackground(CGenOutput& out) {
    // The layers build from back to front. The vignette and tone map come last so they act on
    // everything, and the fixed seeds make each run identical.
    CArtImage img = spaceBase(artRgb(1, 2, 8), artRgb(3, 7, 20));
    CArtNebulaStyle blue;
    blue.scale = 560;
    blue.threshold = 0.40f;
    blue.intensity = 0.55f;
    blue.ramp = {{0.0f, artRgb(8, 24, 80)}, {0.5f, artRgb(18, 100, 170)}, {1.0f, artRgb(110, 225, 255)}};
    blue.tint = artRgb(80, 36, 140);
    artNebula(img, 1101u, blue);
    CArtNebulaStyle violet;
    violet.scale = 820;
    violet.threshold = 0.52f;
    violet.intensity = 0.35f;
    violet.warp = 2.2f;
    violet.ramp = {{0.0f, artRgb(40, 10, 70)}, {1.0f, artRgb(170, 90, 210)}};
    violet.tint = artRgb(40, 90, 200);
    violet.filaments = 0.2f;
    artNebula(img, 2207u, violet);
    artDust(img, 3301u, 380, 0.75f);
    CArtStarFieldStyle stars;
    stars.count = 3600;
    stars.bandAngle = -0.42f;
    artStarField(img, 4401u, stars);

    CArtPlanetStyle ocean;
    // The surface colours are keyed by height, and seaLevel 0.505 falls between the 0.5 and 0.51
    // stops.
    ocean.surface = {{0.0f, artRgb(6, 22, 64)},      {0.42f, artRgb(14, 52, 118)},   {0.5f, artRgb(30, 96, 150)},
                     {0.51f, artRgb(180, 170, 124)}, {0.54f, artRgb(56, 104, 48)},   {0.64f, artRgb(84, 116, 58)},
                     {0.74f, artRgb(128, 108, 78)},  {0.85f, artRgb(170, 160, 150)}, {1.0f, artRgb(240, 240, 245)}};
    ocean.atmosphere = artRgb(80, 170, 255);
    ocean.atmosphereWidth = 0.05f;
    ocean.cityLights = 0.6f;
    ocean.seaLevel = 0.505f;
    ocean.clouds = 0.45f;
    ocean.iceCaps = 0.75f;
    ocean.lightX = 0.75f;
    ocean.lightY = -0.6f;
    ocean.lightZ = 0.3f;
    // The planet's centre (1730, 1230) lies below the frame. With radius 580 only its top-left arc
    // shows, from about y 650 and x 1150.
    artPlanet(img, 1730, 1230, 580, 5501u, ocean);
    CArtPlanetStyle moon;
    moon.surface = {{0.0f, artRgb(60, 60, 66)}, {0.5f, artRgb(130, 128, 126)}, {1.0f, artRgb(210, 206, 200)}};
    moon.noiseScale = 5;
    moon.atmosphereWidth = 0.0f;
    moon.atmosphere = artRgb(0, 0, 0);
    moon.lightX = 0.75f;
    moon.lightY = -0.6f;
    moon.lightZ = 0.3f;
    artPlanet(img, 1330, 640, 34, 5502u, moon);

    artVignette(img, 0.55f, 0.25f, 0.1f);
    artToneMap(img, 1.25f);
    out.background(img, "images/background/menu.png");
}

static void genGameOverBackground(CGenOutput& out) {
    CArtImage img = spaceBase(artRgb(2, 1, 2), artRgb(6, 2, 3));
    CArtNebulaStyle ember;
    ember.scale = 600;
    ember.threshold = 0.36f;
    ember.intensity = 1.4f;
    ember.ramp = {{0.0f, artRgb(50, 6, 4)}, {0.5f, artRgb(150, 36, 10)}, {1.0f, artRgb(255, 140, 60)}};
    ember.tint = artRgb(90, 10, 40);
    ember.cx = 0.7f;
    ember.cy = 0.6f;
    ember.falloff = 0.75f;
    artNebula(img, 6601u, ember);
    artDust(img, 6602u, 300, 0.6f, 0.5f);
    CArtStarFieldStyle stars;
    stars.count = 1800;
    stars.brightness = 0.7f;
    stars.brightStars = 5;
    artStarField(img, 6603u, stars);

    CArtPlanetStyle dead;
    dead.surface = {{0.0f, artRgb(20, 12, 10)},
                    {0.4f, artRgb(60, 40, 32)},
                    {0.55f, artRgb(90, 60, 44)},
                    {0.7f, artRgb(70, 30, 20)},
                    {1.0f, artRgb(160, 70, 30)}};
    dead.noiseScale = 4;
    dead.atmosphere = artRgb(200, 60, 20);
    dead.atmosphereWidth = 0.035f;
    dead.lava = 1.1f; // the burning crust of a fallen capital
    dead.lightX = 0.9f;
    dead.lightY = -0.35f;
    dead.lightZ = -0.1f;
    dead.ambient = 0.02f;
    artPlanet(img, 1450, 820, 400, 6604u, dead);
    artVignette(img, 0.7f, 0.45f, 0.2f);
    // Keep the top-left, where the results are printed, darkest.
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            // k is 0.5 at the top-left corner, halving the brightness there. It returns to 1 once
            // x passes 55% of the width or y passes 70% of the height, because either factor then
            // reaches zero.
            float k =
                1 - 0.5f * (1 - artSmoothstep(0.0f, 0.55f, x / 1920.0f)) * (1 - artSmoothstep(0.0f, 0.7f, y / 1080.0f));
            img.at(x, y) = artScale(img.at(x, y), k);
        }
    artToneMap(img, 1.2f);
    out.background(img, "images/background/gameover.png");
}

static void genVictoryBackground(CGenOutput& out) {
    CArtImage img = spaceBase(artRgb(2, 3, 10), artRgb(8, 8, 16));
    CArtNebulaStyle gold;
    gold.scale = 620;
    gold.threshold = 0.42f;
    gold.intensity = 0.85f;
    gold.ramp = {{0.0f, artRgb(60, 36, 8)}, {0.5f, artRgb(200, 130, 40)}, {1.0f, artRgb(255, 226, 160)}};
    gold.tint = artRgb(20, 140, 190);
    gold.cx = 0.62f;
    gold.cy = 0.55f;
    gold.falloff = 0.8f;
    artNebula(img, 7701u, gold);
    CArtNebulaStyle cyan;
    cyan.scale = 900;
    cyan.threshold = 0.5f;
    cyan.intensity = 0.35f;
    cyan.ramp = {{0.0f, artRgb(4, 40, 70)}, {1.0f, artRgb(60, 200, 240)}};
    cyan.tint = artRgb(120, 60, 160);
    artNebula(img, 7702u, cyan);
    artDust(img, 7703u, 420, 0.6f);
    CArtStarFieldStyle stars;
    stars.count = 3200;
    stars.bandAngle = 0.3f;
    artStarField(img, 7704u, stars);

    // Sunrise over a planet's limb: the sun sits just behind the horizon.
    float pcx = 960, pr = 2000, pcy = 860 + pr;
    // The glows are painted before the planet, so its disc hides their lower part and the sun
    // appears to rise from behind the limb.
    artGlow(img, 1240, 868, 90, artRgb(255, 220, 150), 2.4f);
    artGlow(img, 1240, 868, 380, artRgb(255, 170, 70), 0.5f);
    for (int y = 820; y < 920; ++y) // horizontal lens streak
        for (int x = 0; x < img.w; ++x) {
            // The streak is a Gaussian with a 5 px vertical and a 700 px horizontal scale around
            // (1240, 868). Rows 820 to 919 are enough to hold it.
            float dy = (y - 868) / 5.0f, dx = (x - 1240) / 700.0f;
            img.add(x, y, artRgb(255, 214, 150), 0.6f * std::exp(-dy * dy - dx * dx));
        }
    CArtPlanetStyle world;
    world.surface = {{0.0f, artRgb(10, 40, 90)},    {0.5f, artRgb(20, 80, 140)},   {0.56f, artRgb(70, 110, 60)},
                     {0.75f, artRgb(140, 130, 90)}, {0.9f, artRgb(240, 240, 245)}, {1.0f, artRgb(255, 255, 255)}};
    world.noiseScale = 7;
    world.atmosphere = artRgb(120, 200, 255);
    world.atmosphereWidth = 0.012f;
    world.lightX = 0.14f;
    world.lightY = -1.0f;
    world.lightZ = -0.93f;
    world.cityLights = 0.9f;
    world.seaLevel = 0.53f;
    world.clouds = 0.4f;
    world.ambient = 0.02f;
    artPlanet(img, pcx, pcy, pr, 7705u, world);
    // The sun's light spilling along the rim.
    for (int y = 780; y < 960; ++y)
        for (int x = 0; x < img.w; ++x) {
            // d is the signed distance from the limb. exp(-|d| / 7) keeps the light within a few
            // pixels of the rim, and the along term fades it out about 520 px either side of the
            // sun.
            float d = artLength(x - pcx, y - pcy) - pr;
            float along = std::exp(-std::pow((x - 1240) / 520.0f, 2.0f));
            img.add(x, y, artRgb(255, 200, 120), along * std::exp(-std::fabs(d) / 7.0f) * 0.9f);
        }
    artVignette(img, 0.45f, 0.35f, 0.0f);
    artToneMap(img, 1.2f);
    out.background(img, "images/background/victory.png");
}

static bool writeBackgroundSet(CGenOutput& out) {
    // The ini file goes beside the pictures it names. The directory is created first, and the file
    // is truncated so reruns replace it.
    std::string p = out.path("images/background/backgroundset.ini");
    artEnsureDir(p);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << "[background]\n"
         "menu=menu.png\n"
         "title=title.png\n"
         "gameover=gameover.png\n"
         "victory=victory.png\n"
         "\n"
         "[credits]\n"
         "artists=Procedural art by the Velkaran team\n"
         "artists2=Title lettering set in DejaVu Serif\n"
         "artists3=\n";
    f.close();
    // The stream state is checked after close, so a failed flush also counts. The failure goes
    // into out.failures, which makes main exit with 1.
    if (!f) {
        fprintf(stderr, "[gen_images] could not write %s\n", p.c_str());
        ++out.failures;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Every written picture must come back through the image loader in a layout
// the game's registry converts correctly: 24-bit BMP in blue-green-red order,
// PNG as 3- or 4-byte RGB(A) with red in the lowest byte.

static int verifyOutputs(const CGenOutput& out) {
    int bad = 0;
    // Every written path is reloaded, even after a failure, so one run reports all the bad files.
    // The type is chosen by the path's last three characters, case-sensitive.
    for (const std::string& p : out.written) {
        SDL_Surface* s = IMG_Load(p.c_str());
        if (!s) {
            fprintf(stderr, "[gen_images] reload failed %s: %s\n", p.c_str(), IMG_GetError());
            ++bad;
            continue;
        }
        int bpp = s->format->BytesPerPixel;
        bool isBmp = p.size() > 3 && p.compare(p.size() - 3, 3, "bmp") == 0;
        // A BMP must load as 3 bytes per pixel with the red mask 0xFF0000. A PNG must load as 3 or
        // 4 bytes with red in the lowest byte (mask 0xFF).
        bool ok =
            isBmp ? (bpp == 3 && s->format->Rmask == 0xFF0000) : ((bpp == 3 || bpp == 4) && s->format->Rmask == 0xFF);
        printf("%-52s %4dx%-4d %d bytes/pixel %s\n", p.c_str(), s->w, s->h, bpp, ok ? "ok" : "WRONG FORMAT");
        if (!ok) ++bad;
        SDL_FreeSurface(s);
    }
    return bad;
}

int main(int argc, char** argv) {
    CGenOutput out;
    // The default root is "data" itself, and the relative picture paths are written under it.
    out.root = argc > 1 ? argv[1] : "data";
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        fprintf(stderr, "[gen_images] SDL start-up failed: %s\n", SDL_GetError());
        return 1;
    }
    // Optional family names after the output root limit the run to those families.
    std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    auto want = [&](const char* family) {
        return only.empty() || std::find(only.begin(), only.end(), family) != only.end();
    };
    if (want("menu")) {
        genCursors(out);
        genStatusIcons(out);
        genCheckbox(out);
        genCrests(out);
        genAuthor(out);
        genMakerLogo(out);
        // Only the title reports failure through a return value; the other menu steps record their
        // own write failures in out.
        if (!genTitle(out)) ++out.failures;
        genMenuBackground(out);
        genGameOverBackground(out);
        genVictoryBackground(out);
        writeBackgroundSet(out);
    }
    if (want("planets")) genPlanets(out);
    if (want("nebulae")) genNebulae(out);
    if (want("interface")) artui::genInterface(out);
    if (want("events")) artscene::genEvents(out);
    if (want("big")) artscene::genBigPictures(out);

    // Verification runs before IMG_Quit, because it reloads each file through IMG_Load.
    int bad = verifyOutputs(out);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    // The tool fails if any write failed or any reloaded picture had the wrong layout.
    if (out.failures || bad) {
        fprintf(stderr, "[gen_images] %d write failures, %d unreadable pictures\n", out.failures, bad);
        return 1;
    }
    printf("[gen_images] %zu pictures written under %s\n", out.written.size(), out.root.c_str());
    return 0;
}
