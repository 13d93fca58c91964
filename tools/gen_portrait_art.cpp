// Generator of the officials' portrait layers and the court and audience
// pictures: per sex the faces (three builds at three ages), ears, noses,
// mouths, eyes, hair styles (and the female styles tucked under the
// courtier's hat), beards, uniforms, hats, extras, the fleet badge, the skin
// and hair colour tables and portrait.ini; the shared dead and banished
// overlays; the five faction crests; the audience hall with its throne,
// emperor, chancellor and guards, and the chancellor's button.
//
// Usage: gen_portrait_art [root]   (writes under root/data/images, default ".")
#include "art_emblem.h"
#include "art_interface.h"
#include "art_portrait.h"
#include "art_scenes.h"
#include "art_space.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <string>

using namespace portraitart;
using artscene::sdFigure;
using artscene::sdRobed;
using artscene::shaft;
using artscene::silhouette;

namespace {

// Counts the files that `save` or `writeText` could not write. Each failure only adds one here and
// work carries on with the next file. `main` reports the total and returns 1 when it is not zero.
int g_failed = 0;
// Holds the `root/data/images` directory. Every relative path passed to `save` and `writeText` is
// appended to it, so `main` must set it before the first save.
std::string g_img;

// Writes the picture as a PNG under `g_img`. A failure prints the SDL error text, counts one
// failure and returns, so the remaining pictures are still written. `alpha` is false only for the
// colour tables and the hall background.
void save(const CArtImage& img, const std::string& rel, bool alpha = true) {
    if (!artSavePng(img, g_img + "/" + rel, alpha)) {
        fprintf(stderr, "gen_portrait_art: could not write %s: %s\n", rel.c_str(), SDL_GetError());
        g_failed++;
    }
}

// Unlike `save`, this reports nothing on stderr. A failed open and a short write both count as one
// failure, and the file is closed whenever it was opened.
void writeText(const std::string& rel, const std::string& text) {
    std::string p = g_img + "/" + rel;
    artEnsureDir(p);
    FILE* f = fopen(p.c_str(), "wb");
    if (!f || fwrite(text.data(), 1, text.size(), f) != text.size()) g_failed++;
    if (f) fclose(f);
}

// --- Faces ------------------------------------------------------------------

// Builds: broad, narrow and round; each young, middle-aged and old.
std::vector<CFaceShape> faces(int female) {
    // The outer loop runs over age, so index = age * 3 + build. `writeSex` numbers from 1, which
    // makes face1..3 young, face4..6 middle-aged and face7..9 old, each in the order broad,
    // narrow, round.
    std::vector<CFaceShape> v;
    // Only the first field of each female build is scaled. For example, the broad build becomes 41
    // * 0.94 = 38.54.
    const float k = female ? 0.94f : 1.0f;
    const CFaceShape builds[3] = {
        {41 * k, 28, female ? 145.0f : 150.0f, female ? 0.34f : 0.5f, 0.8f, 0, female},  // broad, square jaw
        {36 * k, 26, female ? 147.0f : 152.0f, female ? 0.26f : 0.36f, 1.0f, 0, female}, // narrow, long
        {40 * k, 30, female ? 143.0f : 146.0f, female ? 0.36f : 0.44f, 0.0f, 0, female}, // round, soft
    };
    for (int age = 0; age < 3; ++age)
        for (const CFaceShape& b : builds) {
            CFaceShape f = b;
            f.age = age;
            // Only the old age (2) changes the shape. Every build's jaw grows by 0.05 there, while
            // young and middle-aged share the base values.
            if (age == 2) f.jaw += 0.05f; // heavier jaw with age
            v.push_back(f);
        }
    return v;
}

// --- Hair ---------------------------------------------------------------------

// A hair style: the mass (outer shape minus the face opening) and options.
struct CHairStyle {
    // The fields follow aggregate order: the style initialisers read `{outer, hairline, sideburn,
    // curly, browlift, tucked}`. For example, the short crop gives hairline 57, sideburn 37, curly
    // 0 and browlift 0. `outer` returns a signed distance, negative inside the hair.
    std::function<float(float, float)> outer;
    float hairline, sideburn, curly;
    float browlift;
    bool tucked; // the courtier's hat hides the crown: keep only what falls below it
};

// This is a circle at (`CX`, 80) with radius 44 + `grow`. Its y offset is squeezed by 0.86, which
// makes the head taller than wide. With grow 4 it reaches 48 / 0.86 ≈ 55.8 above and below y 80.
// The result is divided by 1.05 to rescale the distance.
float skull(float x, float y, float grow) { return artSdCircle(x, (y - 80) * 0.86f + 80, CX, 80, 44 + grow) / 1.05f; }

std::vector<CHairStyle> maleHair() {
    std::vector<CHairStyle> v;
    // 1 short crop
    v.push_back({[](float x, float y) { return std::max(skull(x, y, 4), y - 98); }, 57, 37, 0, 0, false});
    // 2 side part with volume on one side
    v.push_back({[](float x, float y) {
                     // The union with a circle shifted 14 px left and centred high at y 40 adds
                     // the volume on one side only. Then everything below y 100 is cut away.
                     return std::max(std::min(skull(x, y, 4), artSdCircle(x, y, CX - 14, 40, 30)), y - 100);
                 },
                 56, 37, 0, 1, false});
    // 3 receding: only a band above the ears and round the back remains
    v.push_back({[](float x, float y) { return std::max({skull(x, y, 3), y - 100, 74 - y}); }, 70, 38, 0, -1, false});
    // 4 swept back, high forehead and volume
    v.push_back(
        {[](float x, float y) { return std::max(std::min(skull(x, y, 6), artSdCircle(x, y, CX + 4, 36, 36)), y - 96); },
         52, 37, 0, 2, false});
    // 5 close buzz cut
    v.push_back({[](float x, float y) { return std::max(skull(x, y, 1.5f), y - 94); }, 58, 37, 0, 0, false});
    // 6 curly, tall
    v.push_back({[](float x, float y) {
                     // Nine circles of radius 15 lie on an ellipse 44 wide and 48 tall around
                     // (`CX`, 72). Their angles run from 1.05π to 1.93π, where the sine is
                     // negative, so the bumps form an arc over the top of the head.
                     float bumps = 1e9f;
                     for (int i = 0; i < 9; ++i) {
                         float a = 3.14159f * (1.05f + i * 0.11f);
                         bumps = std::min(bumps, artSdCircle(x, y, CX + std::cos(a) * 44, 72 + std::sin(a) * 48, 15));
                     }
                     return std::max(std::min(skull(x, y, 8), bumps), y - 102);
                 },
                 58, 38, 0.7f, 1, false});
    // 7 to the collar, tied behind
    v.push_back({[](float x, float y) {
                     // A rounded box centred at y 112 spans y 90..134 and `CX` ± 47. Its union
                     // with the head gives hair down to the collar. `paintHair` later cuts the
                     // face opening out of it.
                     return std::min(std::max(skull(x, y, 5), y - 100), artSdBox(x, y, CX, 112, 47, 22, 14));
                 },
                 56, 39, 0, 0, false});
    // 8 fringe over the forehead
    v.push_back({[](float x, float y) { return std::max(skull(x, y, 5), y - 100); }, 66, 37, 0.15f, 0, false});
    return v;
}

std::vector<CHairStyle> femaleHair() {
    std::vector<CHairStyle> v;
    // Builds a vertical strip around `CX` that widens 0.12 px per row below y 90. It waves by 3 ×
    // `wave` with a period of about 56.5 px and is clipped to rows 80..`bottom`. For example, with
    // w 46 at y 190 the half-width is 58.
    auto longFall = [](float x, float y, float w, float bottom, float wave) {
        float hw = w + (y - 90) * 0.12f + wave * std::sin(y / 9.0f) * 3;
        return std::max({std::fabs(x - CX) - hw, 80 - y, y - bottom});
    };
    // 1 bob with a straight fringe
    v.push_back({[](float x, float y) {
                     // The rounded box spans y 82..138 and `CX` ± 48. It fills the sides down to
                     // about the jaw.
                     return std::min(std::max(skull(x, y, 6), y - 100), artSdBox(x, y, CX, 110, 48, 28, 12));
                 },
                 64, 35, 0, 1, false});
    // 2 long and straight, centre parting
    v.push_back(
        {[=](float x, float y) { return std::min(std::max(skull(x, y, 5), y - 100), longFall(x, y, 46, 192, 0)); }, 55,
         35, 0, 2, false});
    // 3 bun
    v.push_back(
        {[](float x, float y) { return std::min(std::max(skull(x, y, 3), y - 96), artSdCircle(x, y, CX, 24, 17)); }, 54,
         37, 0, 2, false});
    // 4 pixie, swept
    v.push_back({[](float x, float y) {
                     // A circle shifted 12 px left of centre gives the swept side. The result is
                     // cut below y 98, like the short styles.
                     return std::max(std::min(skull(x, y, 4), artSdCircle(x, y, CX - 12, 46, 28)), y - 98);
                 },
                 60, 36, 0, 1, false});
    // 5 long waves
    v.push_back(
        {[=](float x, float y) { return std::min(std::max(skull(x, y, 7), y - 100), longFall(x, y, 48, 188, 1)); }, 56,
         35, 0.35f, 2, false});
    // 6 high ponytail
    v.push_back({[](float x, float y) {
                     // A capsule of radius 11 runs from above the right of the head down to y 120.
                     // It is joined to a head clipped at y 96.
                     float tail = artSdSegment(x, y, {CX + 30, 40}, {CX + 52, 120}) - 11;
                     return std::min(std::max(skull(x, y, 3), y - 96), tail);
                 },
                 54, 37, 0, 2, false});
    // 7 braided crown
    v.push_back({[](float x, float y) {
                     // Nine circles of radius 8 lie on an ellipse 40 × 44 around (`CX`, 78), at
                     // angles 1.1π..1.9π. That arc is symmetric about the top of the head.
                     float braid = 1e9f;
                     for (int i = 0; i < 9; ++i) {
                         float a = 3.14159f * (1.1f + i * 0.1f);
                         braid = std::min(braid, artSdCircle(x, y, CX + std::cos(a) * 40, 78 + std::sin(a) * 44, 8));
                     }
                     return std::min(std::max(skull(x, y, 2), y - 96), braid);
                 },
                 56, 37, 0.2f, 1, false});
    // 8 big curls to the shoulders
    v.push_back({[](float x, float y) {
                     // Uses no `skull`. One circle of radius 64 at (`CX`, 96), stretched
                     // vertically to about 71 px, forms the whole mass down to the cut at y 170.
                     float mass = artSdCircle(x, (y - 96) * 0.9f + 96, CX, 96, 64);
                     return std::max(mass, y - 170);
                 },
                 58, 35, 0.75f, 1, false});
    return v;
}

// `tucked` comes from the caller, and `writeSex` passes the same seed for the plain and the hat
// variant of a style. Both variants are therefore painted from identical inputs except for the
// hat-band cut.
CArtImage paintHair(const CHairStyle& h, int female, uint32_t seed, bool tucked) {
    CArtImage img = blank();
    auto sd = [&](float x, float y) {
        // `max(a, -b)` subtracts the face opening from the hair shape, using the style's hairline
        // and sideburn.
        float d = std::max(h.outer(x, y), -faceOpening(x, y, h.hairline, h.sideburn));
        // The hat variant also intersects with the half-plane below y 66. Hair above that row is
        // dropped, while everything below is unchanged.
        if (tucked) d = std::max(d, 66 - y); // hidden under the hat band
        return d;
    };
    // Paints the main mass with the style's curl amount.
    paintHairMass(img, sd, seed, h.curly);
    // Stray hairs at the edge soften the cut-out look.
    paintHairMass(
        img, [&](float x, float y) { return std::fabs(sd(x, y)) - 1.2f; }, seed + 3, h.curly, 2.5f, 0.35f);
    // Brows belong to the hair layer. Every hair image, the tucked ones included, carries them,
    // lifted by the style's `browlift`.
    paintBrows(img, female, h.browlift, seed + 11);
    return finish(img);
}

// --- Beards -----------------------------------------------------------------

CArtImage paintBeard(int kind, uint32_t seed) {
    // Only kinds 1..5 are requested, so kind 5 reaches the default branch. `mouthHole` halves the
    // x offset, which doubles the circle's width: an ellipse 13 px across each way and 6.5 px
    // tall, 4 px below `MOUTHY`.
    CArtImage img = blank();
    auto mouthHole = [](float x, float y) { return artSdCircle((x - CX) * 0.5f + CX, y, CX, MOUTHY + 4, 6.5f); };
    // A circle of radius 43 at (`CX`, 112) is slightly widened and lengthened. It is kept only
    // below the shallow inverted V `y = 100 - 0.2 |x - CX|`, which reaches y 96 at 20 px from
    // centre.
    auto jaw = [](float x, float y) {
        return std::max(artSdCircle((x - CX) * 0.95f + CX, (y - 112) * 0.9f + 112, CX, 112, 43),
                        100 - y - std::fabs(x - CX) * 0.2f);
    };
    // `t` maps ±17 px around centre to ±1. Outside that range the distance is at least 1, so it is
    // never inside. Inside, the band lies between `116 + 2t²` and `123 + 3t²`: y 116..123 at
    // centre, drooping to 118..126 at the tips.
    auto moustache = [](float x, float y) {
        float t = (x - CX) / 17.0f;
        if (std::fabs(t) > 1) return (std::fabs(t) - 1) * 17 + 1;
        float top = 116 + 2 * t * t, bottom = 123 + 3 * t * t;
        return std::max(top - y, y - bottom);
    };
    switch (kind) {
    // The union of the jaw mass minus the mouth hole with the moustache.
    case 1: // full beard
        paintHairMass(
            img, [&](float x, float y) { return std::min(std::max(jaw(x, y), -mouthHole(x, y)), moustache(x, y)); },
            seed, 0.25f);
        break;
    case 2: // moustache
        // Curl is 0 for the moustache, and the extra 1.6 argument is passed to `paintHairMass` as
        // well.
        paintHairMass(img, moustache, seed, 0, 1.6f);
        break;
    case 3: // goatee and a thin moustache
        paintHairMass(
            img,
            [&](float x, float y) {
                // A rounded box spanning y 130..152 forms the chin tuft, minus the mouth. Adding
                // 1.5 to the moustache distance shrinks it by 1.5 px on each edge, leaving the
                // thin version.
                return std::min(std::max(artSdBox(x, y, CX, 141, 10, 11, 7), -mouthHole(x, y)), moustache(x, y) + 1.5f);
            },
            seed, 0, 1.6f);
        break;
    case 4: // stubble
        // `-mouthHole + 2` keeps only points more than 2 px outside the mouth ellipse, so stubble
        // stays clear of the lips. It is painted per pixel rather than as a hair mass.
        paint(
            img, [&](float x, float y) { return std::max(jaw(x, y), -mouthHole(x, y) + 2); },
            [&](float x, float y) {
                // The per-pixel hash chooses between alpha 0.4 and 0.1 for a speckled look.
                // Because it uses the same seed, the same image results on every run.
                float n = artHashUnit((int)x, (int)y, seed);
                // The smoothstep is 0 at or above y 104 and 1 from y 118 down. Alpha is multiplied
                // by it.
                float fade = artSmoothstep(104, 118, y); // thinner towards the cheekbones
                return CArtColor{0.42f, 0.41f, 0.4f, (n > 0.55f ? 0.4f : 0.1f) * fade};
            },
            3.0f);
        break;
    default: // side whiskers joined by a moustache
        paintHairMass(
            img,
            [&](float x, float y) {
                // The jaw is kept only where `|x - CX| > 18`, removing a 36 px wide chin strip.
                // The result is cut below y 142 and joined by the moustache.
                float sides = std::max(jaw(x, y), 18 - std::fabs(x - CX));
                return std::min(std::max(sides, y - 142), moustache(x, y));
            },
            seed, 0.3f);
        break;
    }
    return finish(img);
}

// --- Clothing -----------------------------------------------------------------

const CArtColor GOLD = artRgb(222, 178, 70), SILVER = artRgb(196, 204, 214), STEEL = artRgb(150, 160, 174);

// The box is centred at 152 + h/2 with half-height h/2 + 2. With the default h 12 it spans y
// 150..166, and with h 14 it is centred at 159 with half-height 9. The half-width is 20 female, 25
// male.
void collar(CArtImage& img, int female, const CArtColor& c, uint32_t seed, float h = 12) {
    const float w = female ? 20.0f : 25.0f;
    paintCloth(
        img, [&](float x, float y) { return artSdBox(x, y, CX, 152 + h * 0.5f, w, h * 0.5f + 2, 4); }, c, seed, 4);
}

// The buttons are spaced 12 px down a column from y 172. For example, n 3 gives 172, 184 and 196.
void buttons(CArtImage& img, const CArtColor& c, float x0, int n) {
    for (int i = 0; i < n; ++i) {
        float by = 172 + i * 12.0f;
        paintMetalShape(
            img, [&](float x, float y) { return artSdCircle(x, y, x0, by, 2.6f); }, c, x0, by, 3);
    }
}

// A mirrored pair sits at `CX` ± 62 (male) or ± 54 (female), y 166. The board is 15 × 5 scaled by
// `size`. The five fringe strands spread from 5.5 × i at the top to 6.0 × i at the bottom, so they
// fan outward.
void epaulettes(CArtImage& img, int female, const CArtColor& c, float size) {
    const float sx = female ? 54.0f : 62.0f;
    for (int s = -1; s <= 1; s += 2) {
        float ex = CX + s * sx, ey = 166;
        paintMetalShape(
            img, [&](float x, float y) { return artSdBox(x, y, ex, ey, 15 * size, 5 * size, 4 * size); }, c, ex - 4,
            ey - 3, 16 * size);
        for (int i = -2; i <= 2; ++i) // fringe
            paintMetalShape(
                img,
                [&](float x, float y) {
                    return artSdSegment(x, y, {ex + i * 5.5f * size, ey + 4}, {ex + i * 6.0f * size, ey + 11 * size}) -
                           1.3f;
                },
                c, ex, ey + 8, 12);
    }
}

// The ribbon bars are laid out three per row, 9 px apart, with rows 6 px apart from y 176. For
// example, n 6 fills two rows. Colours cycle through the six entries.
void ribbons(CArtImage& img, int n, float x0) {
    const CArtColor cols[6] = {artRgb(190, 40, 40), artRgb(40, 90, 180),   artRgb(230, 190, 60),
                               artRgb(40, 140, 80), artRgb(240, 240, 240), artRgb(120, 40, 140)};
    // Each bar's centre stripe takes the colour two steps on, darkened to 0.9. For example, bar 0
    // is red with a yellow stripe.
    for (int i = 0; i < n; ++i) {
        float rx = x0 + (i % 3) * 9.0f, ry = 176 + (i / 3) * 6.0f;
        artFillShape(
            img, [&](float x, float y) { return artSdBox(x, y, rx, ry, 4.2f, 2.4f); }, cols[i % 6]);
        artFillShape(
            img, [&](float x, float y) { return artSdBox(x, y, rx, ry, 1.2f, 2.4f); },
            artScale(cols[(i + 2) % 6], 0.9f));
    }
}

// kind: 0..8 the offices' uniforms, 10.. the generic ones.
CArtImage paintUniform(int kind, int female, uint32_t seed) {
    // Kinds 0..8 are the named offices. Any other value reaches the default branch, which reads
    // kind - 10 as an index. `body` is the shared shoulder shape that each outfit paints first.
    CArtImage img = blank();
    auto body = [&](float x, float y) { return shouldersSd(x, y, female); };
    // This is a downward triangle from the collar line at y 148, 32 px wide, with its apex `depth`
    // below. It is intersected with the body to expose a shirt.
    auto vNeck = [&](float x, float y, float depth) {
        return artSdPolygon(x, y, {{CX - 16, 148}, {CX + 16, 148}, {CX, 148 + depth}});
    };
    switch (kind) {
    case 0:   // admiral: navy, gold
    case 1:   // commodore: navy, silver
    case 2: { // vice admiral: navy, gold, lighter trim
        // Only the commodore gets the lighter navy and silver. The admiral and vice admiral share
        // dark navy and gold and differ in epaulette size (1.0 vs 0.8) and ribbon count (6 vs 4 vs
        // 2).
        const CArtColor navy = kind == 1 ? artRgb(32, 52, 96) : artRgb(24, 34, 74);
        const CArtColor trim = kind == 1 ? SILVER : GOLD;
        paintCloth(img, body, navy, seed);
        collar(img, female, artScale(navy, 0.8f), seed + 1, 14);
        // `|box| - 1` gives a 2 px outline. Its box (centre 159, half-height 9, half-width 20/25)
        // equals the collar painted just before with h 14, so the trim traces the collar's edge.
        paintFlat(
            img,
            [&](float x, float y) { return std::fabs(artSdBox(x, y, CX, 159, female ? 20.0f : 25.0f, 9, 4)) - 1.0f; },
            trim);
        for (int s = -1; s <= 1; s += 2) // collar stars
            paintMetalShape(
                img,
                [&](float x, float y) {
                    return artSdPolygon(x, y, artStarPolygon(CX + s * 15, 159, 5, 4.5f, 4.5f, 1.9f));
                },
                trim, CX + s * 15, 158, 5);
        epaulettes(img, female, trim, kind == 2 ? 0.8f : 1.0f);
        buttons(img, trim, CX - 8, 3);
        buttons(img, trim, CX + 8, 3);
        ribbons(img, kind == 0 ? 6 : kind == 2 ? 4 : 2, CX - 52);
        break;
    }
    case 3: { // colonel: field olive, red tabs, belt
        // The colonel uses the default collar height (12) and red tabs at `CX` ± 14.
        const CArtColor olive = artRgb(78, 86, 52);
        paintCloth(img, body, olive, seed);
        collar(img, female, artScale(olive, 0.85f), seed + 1);
        for (int s = -1; s <= 1; s += 2)
            artFillShape(
                img, [&](float x, float y) { return artSdBox(x, y, CX + s * 14, 158, 7, 4, 1); }, artRgb(170, 30, 30));
        // The strap is a diagonal band 10 px wide running from the left shoulder down to the lower
        // right.
        paintCloth(
            img,
            [&](float x, float y) {
                return artSdSegment(x, y, {CX - 60, 160}, {CX + 40, 200}) - 5;
            },
            artRgb(70, 45, 25), seed + 4, 3);
        buttons(img, artRgb(190, 150, 70), CX, 3);
        ribbons(img, 3, CX - 50);
        break;
    }
    case 4: { // political officer: black, red piping, silver badge
        const CArtColor black = artRgb(28, 28, 34);
        paintCloth(img, body, black, seed);
        collar(img, female, artRgb(36, 36, 44), seed + 1, 14);
        // This is the same collar outline as on the naval uniforms, in red.
        paintFlat(
            img,
            [&](float x, float y) { return std::fabs(artSdBox(x, y, CX, 159, female ? 20.0f : 25.0f, 9, 4)) - 1.0f; },
            artRgb(190, 30, 36));
        // Adding `max(0, 168 - y)` pushes every point above y 168 outside. The result is a 2.4 px
        // red line down the centre only from y 168 downward.
        paintFlat(
            img, [&](float x, float y) { return std::fabs(x - CX) - 1.2f + std::max(0.0f, 168 - y); },
            artRgb(190, 30, 36));
        paintMetalShape(
            img, [&](float x, float y) { return artSdPolygon(x, y, artStarPolygon(CX - 40, 180, 6, 7, 5, 3)); }, SILVER,
            CX - 40, 178, 8);
        break;
    }
    case 5: { // courtier: burgundy doublet, gold embroidery, lace jabot
        const CArtColor wine = artRgb(112, 26, 48);
        paintCloth(img, body, wine, seed);
        // Mirrored gold stripes run from beside the neck at y 150 out to `CX` ± 46 at y 192.
        for (int s = -1; s <= 1; s += 2)
            paintFlat(
                img,
                [&](float x, float y) {
                    return artSdSegment(x, y, {CX + s * 20, 150}, {CX + s * 46, 192}) - 2.0f;
                },
                GOLD);
        paintCloth(
            img,
            [&](float x, float y) {
                return artSdPolygon(x, y, {{CX - 18, 146}, {CX + 18, 146}, {CX + 10, 184}, {CX, 190}, {CX - 10, 184}});
            },
            artRgb(236, 232, 222), seed + 2, 4);
        // Four folds across the jabot step 8 px down each time and move 1.5 px inward at each end.
        for (int i = 0; i < 4; ++i)
            creaseCurve(img, {CX - 13 + i * 1.5f, 156.0f + i * 8}, {CX, 160.0f + i * 8},
                        {CX + 13 - i * 1.5f, 156.0f + i * 8}, 1.2f, 0.25f);
        // The dots would sit at `CX` -60, -36, -12, +12, +36 and +60. The two within 24 px of
        // centre would fall on the jabot and are skipped, leaving four. Their y alternates between
        // 178 and 184.
        for (int i = 0; i < 6; ++i) { // embroidery dots
            float ex = CX - 60 + i * 24.0f, ey = 178 + (i % 2) * 6.0f;
            if (std::fabs(ex - CX) < 24) continue;
            paintMetalShape(
                img, [&](float x, float y) { return artSdCircle(x, y, ex, ey, 2.5f); }, GOLD, ex, ey, 3);
        }
        break;
    }
    case 6: { // scientist: white coat over a blue shirt
        paintCloth(img, body, artRgb(222, 226, 232), seed, 10);
        // The shirt is the V-neck triangle (apex at y 194) intersected with the body, painted over
        // the white coat.
        paintCloth(
            img, [&](float x, float y) { return std::max(vNeck(x, y, 46), body(x, y)); }, artRgb(60, 96, 150), seed + 1,
            3);
        for (int s = -1; s <= 1; s += 2)
            paintCloth(
                img,
                [&](float x, float y) {
                    return artSdPolygon(
                        x, y, {{CX + s * 16, 148}, {CX + s * 30, 150}, {CX + s * 12, 192}, {CX + s * 4, 192}});
                },
                artRgb(206, 210, 218), seed + 5, 3);
        artFillShape(
            img, [&](float x, float y) { return artSdBox(x, y, CX + 46, 182, 1.8f, 9, 1); },
            artRgb(40, 80, 160)); // pen
        break;
    }
    case 7: { // palace guard: crimson with steel gorget and pauldrons
        // Each pauldron is a circle of radius 24 at `CX` ± 60, stretched horizontally to about 30
        // px half-width by the 0.8 factor.
        paintCloth(img, body, artRgb(150, 22, 28), seed);
        for (int s = -1; s <= 1; s += 2)
            paintMetalShape(
                img,
                [&](float x, float y) {
                    return artSdCircle((x - (CX + s * 60)) * 0.8f + CX + s * 60, y, CX + s * 60, 176, 24);
                },
                STEEL, CX + s * 60 - 6, 168, 26);
        // The gorget is a circle of radius 42 at (`CX`, 140) kept only below y 150, so just its
        // lower part shows over the chest.
        paintMetalShape(
            img, [&](float x, float y) { return std::max(artSdCircle(x, y, CX, 140, 42), 150 - y); }, STEEL, CX - 10,
            150, 40);
        paintFlat(
            img,
            [&](float x, float y) {
                // A 2.8 px ring at radius 36 is drawn only below y 152, following the gorget's
                // curve.
                return std::fabs(artSdCircle(x, y, CX, 140, 36)) - 1.4f + std::max(0.0f, 152 - y);
            },
            GOLD);
        break;
    }
    case 8: { // chancellor: purple robe, white fur collar, gold chain of office
        paintCloth(img, body, artRgb(72, 32, 96), seed);
        // `|circle| - 9` is an annulus between radius 31 and 49 around (`CX`, 130). It is kept
        // only below y 140, so it forms a fur collar round the neck.
        paintCloth(
            img, [&](float x, float y) { return std::max(std::fabs(artSdCircle(x, y, CX, 130, 40)) - 9, 140 - y); },
            artRgb(238, 236, 230), seed + 3, 5);
        // The spots sit on the radius-40 circle at angles 0.35..2.75 rad. Any spot above y 144 is
        // skipped. For example, i 0 lands at y ≈ 143.7 and is dropped, leaving eight spots.
        for (int i = 0; i < 9; ++i) { // fur spots
            float a = 0.35f + i * 0.3f, fx = CX + std::cos(a) * 40, fy = 130 + std::sin(a) * 40;
            if (fy < 144) continue;
            artFillShape(
                img, [&](float x, float y) { return artSdBox(x, y, fx, fy, 1.2f, 2.5f, 1); }, artRgb(20, 20, 20));
        }
        // Eleven links run along an ellipse 34 × 26 around (`CX`, 150) at angles 0.15π..0.85π, its
        // lower arc. Each link is a ring between radius 2.1 and 4.3.
        for (int i = 0; i <= 10; ++i) {
            float a = 3.14159f * (0.15f + i * 0.07f), lx = CX + std::cos(a) * 34, ly = 150 + std::sin(a) * 26;
            paintMetalShape(
                img, [&](float x, float y) { return std::fabs(artSdCircle(x, y, lx, ly, 3.2f)) - 1.1f; }, GOLD, lx, ly,
                4);
        }
        paintMetalShape(
            img, [&](float x, float y) { return artSdCircle(x, y, CX, 182, 7); }, GOLD, CX - 2, 180, 8);
        paintFlat(
            img, [&](float x, float y) { return artSdCircle(x, y, CX, 182, 3); }, artRgb(40, 110, 200));
        break;
    }
    default: { // generic dress of governors, ambassadors and the other civil offices
        // `writeSex` passes kinds 10..13, so g is 0..3. An even g gives an open jacket, an odd g a
        // tunic. The tie is red only for g 0 and gold for g 2.
        const int g = kind - 10;
        const CArtColor suits[4] = {artRgb(54, 58, 66), artRgb(26, 92, 96), artRgb(92, 64, 42), artRgb(30, 44, 84)};
        paintCloth(img, body, suits[g % 4], seed);
        if (g % 2 == 0) { // open jacket: shirt and tie
            paintCloth(
                img, [&](float x, float y) { return std::max(vNeck(x, y, 40), body(x, y)); }, artRgb(232, 232, 236),
                seed + 1, 2);
            const CArtColor tie = g == 0 ? artRgb(150, 30, 40) : artRgb(200, 160, 60);
            paintCloth(
                img,
                [&](float x, float y) {
                    return artSdPolygon(x, y, {{CX - 4, 152}, {CX + 4, 152}, {CX + 6, 186}, {CX, 192}, {CX - 6, 186}});
                },
                tie, seed + 2, 2);
            for (int s = -1; s <= 1; s += 2)
                paintCloth(
                    img,
                    [&](float x, float y) {
                        return artSdPolygon(
                            x, y, {{CX + s * 16, 148}, {CX + s * 28, 152}, {CX + s * 8, 192}, {CX + s * 4, 192}});
                    },
                    artScale(suits[g % 4], 0.8f), seed + 5, 3);
        } else { // high-collared tunic with piping
            collar(img, female, artScale(suits[g % 4], 0.85f), seed + 1, 14);
            // The silver piping runs 10 px right of centre and only below y 165. Two silver
            // buttons follow at y 172 and 184.
            paintFlat(
                img, [&](float x, float y) { return std::fabs(x - (CX + 10)) - 1.0f + std::max(0.0f, 165 - y); },
                SILVER);
            buttons(img, SILVER, CX + 16, 2);
        }
        break;
    }
    }
    return finish(img);
}

// The fleet badge: light grey so the fleet's colour shows through.
CArtImage paintFleetSymbol() {
    CArtImage img = blank();
    // The badge is placed at the lower right of the chest.
    const float bx = CX + 42, by = 180;
    paint(
        img, [&](float x, float y) { return artSdPolygon(x, y, artShieldPolygon(bx, by - 11, 18, 22)); },
        [&](float x, float y) {
            // Only the grey level varies, following `light()` around the badge centre. All three
            // channels are equal, so the badge carries no hue of its own.
            float v = 0.75f + 0.25f * light((x - bx) / 12, (y - by) / 12, 0.7f);
            return CArtColor{v, v, v, 1};
        });
    // A 2.8 px chevron runs from (bx-5, by-2) down to (bx, by+3) and back up.
    paintFlat(
        img,
        [&](float x, float y) {
            return std::min(artSdSegment(x, y, {bx - 5, by - 2}, {bx, by + 3}),
                            artSdSegment(x, y, {bx, by + 3}, {bx + 5, by - 2})) -
                   1.4f;
        },
        CArtColor{0.3f, 0.3f, 0.32f, 1});
    return finish(img);
}

// --- Hats ---------------------------------------------------------------------

CArtImage paintHat(int kind, uint32_t seed) {
    CArtImage img = blank();
    switch (kind) {
    case 0:   // admiral's peaked cap
    case 1: { // commodore's
        // The admiral's cap has a navy top with gold, the commodore's a white top with silver. The
        // two share every shape.
        const CArtColor trim = kind == 0 ? GOLD : SILVER;
        const CArtColor top = kind == 0 ? artRgb(24, 32, 70) : artRgb(236, 238, 242);
        paintCloth(
            img,
            [&](float x, float y) {
                // The y offset is stretched 2.4 times, so the radius-50 circle becomes a flat
                // crown about 21 px tall and 56 px half-wide around y 42. The result is divided by
                // 2.2 to rescale the distance.
                return artSdCircle((x - CX) * 0.9f + CX, (y - 42) * 2.4f + 42, CX, 42, 50) / 2.2f;
            },
            top, seed, 8);
        paintCloth(
            img, [&](float x, float y) { return artSdBox(x, y, CX, 56, 44, 8, 3); }, artRgb(20, 22, 30), seed + 1, 3);
        // A 2.4 px gold line at y 51 is limited to `|x - CX| ≤ 43` by the added `max` term, so it
        // ends at the band's sides.
        paintFlat(
            img, [&](float x, float y) { return std::fabs(y - 51) - 1.2f + std::max(0.0f, std::fabs(x - CX) - 43); },
            trim);
        // The visor is a trapezoid from y 62 to y 71, narrowing from 44 to 36 px half-width.
        paintMetalShape(
            img,
            [&](float x, float y) {
                return artSdPolygon(x, y, {{CX - 44, 62}, {CX + 44, 62}, {CX + 36, 71}, {CX - 36, 71}});
            },
            artRgb(30, 30, 36), CX - 20, 60, 40);
        paintFlat(
            img, [&](float x, float y) { return std::fabs(y - 64) - 1.0f + std::max(0.0f, std::fabs(x - CX) - 38); },
            trim);
        // Sets up the cap badge at (`CX`, 48) with size 9 and paints it from its own distance and
        // colour functions.
        CArtEmblem e;
        e.setup(CX, 48, 9);
        paint(
            img, [&](float x, float y) { return e.sd(x, y); }, [&](float x, float y) { return e.colorAt(x, y); }, 1.0f);
        break;
    }
    case 2: { // courtier's velvet toque with a plume
        paintCloth(
            img,
            [&](float x, float y) {
                // A radius-46 circle is compressed vertically by 1.7 and widened slightly, with
                // its centre shifted right of `CX`, giving a flat velvet crown.
                return artSdCircle((x - CX) * 0.85f + CX, (y - 44) * 1.7f + 44, CX + 4, 44, 46) / 1.5f;
            },
            artRgb(108, 22, 44), seed, 10);
        paintMetalShape(
            img, [&](float x, float y) { return artSdBox(x, y, CX, 60, 46, 5, 3); }, GOLD, CX - 20, 56, 40);
        // Each of the twelve strokes steps `t` from 0 to 1, moving both ends up and to the right.
        // Its colour fades from white towards beige along the plume.
        for (int i = 0; i < 12; ++i) { // plume
            float t = i / 11.0f;
            CArtVec a{CX + 30 + t * 20, 50 - t * 34}, b{CX + 54 + t * 8, 40 - t * 30};
            paintFlat(
                img, [&](float x, float y) { return artSdSegment(x, y, a, b) - 2.2f; },
                artMix(artRgb(250, 250, 246), artRgb(210, 200, 190), t));
        }
        paintFlat(
            img, [&](float x, float y) { return artSdCircle(x, y, CX + 30, 56, 4); }, artRgb(40, 150, 90));
        break;
    }
    case 3: { // chancellor's tall ceremonial hat
        paintCloth(
            img,
            [&](float x, float y) {
                // A trapezoid from y 8 to y 62, 60 px wide at top and 80 at the base, grown by 2
                // px to round its corners.
                return artSdPolygon(x, y, {{CX - 40, 62}, {CX - 30, 8}, {CX + 30, 8}, {CX + 40, 62}}) - 2;
            },
            artRgb(70, 30, 96), seed, 10);
        // The gold bands sit at y 14 and y 56. The test `by < 30` gives the upper, narrower band
        // half-width 31 and the lower one 41, matching the trapezoid's slope.
        for (float by : {14.0f, 56.0f})
            paintMetalShape(
                img, [&](float x, float y) { return artSdBox(x, y, CX, by, by < 30 ? 31.0f : 41.0f, 4, 2); }, GOLD,
                CX - 20, by - 2, 40);
        paintMetalShape(
            img, [&](float x, float y) { return artSdPolygon(x, y, artStarPolygon(CX, 35, 4, 10, 10, 4)); }, GOLD, CX,
            33, 10);
        paintFlat(
            img, [&](float x, float y) { return artSdCircle(x, y, CX, 35, 3.5f); }, artRgb(200, 30, 40));
        break;
    }
    default: { // palace guard's helmet with a crest
        // Fourteen circles of radius 9 on an ellipse 42 × 56 around (`CX`, 66) span angles
        // 1.15π..1.80π over the top. Each circle's red is mixed by a hash of its index and seed.
        for (int i = 0; i < 14; ++i) {
            float a = 3.14159f * (1.15f + i * 0.05f);
            CArtVec p{CX + std::cos(a) * 42, 66 + std::sin(a) * 56};
            paintFlat(
                img, [&](float x, float y) { return artSdCircle(x, y, p.x, p.y, 9); },
                artMix(artRgb(200, 20, 30), artRgb(120, 10, 20), artHashUnit(i, 0, seed)));
        }
        // A radius-45 dome is kept only above y 64. The gold rim box at y 64 covers its lower
        // edge.
        paintMetalShape(
            img, [&](float x, float y) { return std::max(artSdCircle(x, y, CX, 66, 45), y - 64); }, STEEL, CX - 16, 36,
            46);
        paintMetalShape(
            img, [&](float x, float y) { return artSdBox(x, y, CX, 64, 47, 4, 2); }, GOLD, CX - 20, 62, 40);
        // The nasal bar runs from y 66 to y 90 down the face.
        paintMetalShape(
            img, [&](float x, float y) { return artSdBox(x, y, CX, 78, 3, 12, 1); }, STEEL, CX, 76, 6); // nasal
        break;
    }
    }
    return finish(img);
}

// --- Extras -------------------------------------------------------------------

CArtImage paintExtra(int kind, uint32_t seed) {
    // `writeSex` requests kinds 0..3 for men and 0, 4, 3, 5 for women. Kind 5 reaches the circlet
    // default. `wire` is shared by the spectacle rims, arms and bridge.
    CArtImage img = blank();
    const CArtColor wire = artRgb(200, 170, 90);
    switch (kind) {
    case 0: // spectacles
        for (int s = -1; s <= 1; s += 2) {
            // Each lens is a faint tint (alpha 0.18) of radius 11, one px below each eye centre.
            paintFlat(
                img, [&](float x, float y) { return artSdCircle(x, y, CX + s * EYEDX, EYEY + 1, 11); },
                artRgb(200, 220, 240, 0.18f));
            paintFlat(
                img,
                [&](float x, float y) { return std::fabs(artSdCircle(x, y, CX + s * EYEDX, EYEY + 1, 11)) - 1.0f; },
                wire);
            paintFlat(
                img,
                [&](float x, float y) {
                    return artSdSegment(x, y, {CX + s * 29, EYEY}, {CX + s * 40, EYEY - 2}) - 0.9f;
                },
                wire);
        }
        // The ring of radius 7 is centred 6 px below eye level. The `max` term keeps only its part
        // above `EYEY` + 1, so the bridge is an arch over the nose.
        paintFlat(
            img,
            [&](float x, float y) {
                return std::fabs(artSdCircle(x, y, CX, EYEY + 6, 7)) - 0.9f + std::max(0.0f, y - (EYEY + 1));
            },
            wire);
        break;
    case 1: // monocle on a chain
        paintFlat(
            img, [&](float x, float y) { return artSdCircle(x, y, CX + EYEDX, EYEY + 1, 11); },
            artRgb(200, 220, 240, 0.2f));
        paintFlat(
            img, [&](float x, float y) { return std::fabs(artSdCircle(x, y, CX + EYEDX, EYEY + 1, 11)) - 1.3f; }, GOLD);
        // Fourteen gold beads fall from beside the monocle, each 1.5 px right of and 5 px below
        // the last. The chain ends 65 px below its start.
        for (int i = 0; i < 14; ++i)
            paintFlat(
                img, [&](float x, float y) { return artSdCircle(x, y, CX + 28 + i * 1.5f, EYEY + 8 + i * 5.0f, 1.1f); },
                GOLD);
        break;
    case 2: // duelling scar
        paintFlat(
            img,
            [&](float x, float y) {
                // A single cut, 3.2 px wide, runs across the left cheek. The four short stitches
                // below it each step 4.5 px right and 6 px down.
                return artSdSegment(x, y, {CX - 30, 96}, {CX - 14, 122}) - 1.6f;
            },
            artRgb(150, 60, 60, 0.65f), 1.5f);
        for (int i = 0; i < 4; ++i)
            paintFlat(
                img,
                [&](float x, float y) {
                    return artSdSegment(x, y, {CX - 29.0f + i * 4.5f, 101.0f + i * 6},
                                        {CX - 22.0f + i * 4.5f, 99.0f + i * 6}) -
                           0.6f;
                },
                artRgb(150, 70, 70, 0.5f));
        break;
    case 3: { // cybernetic eyepiece
        // Everything in this case sits on the left eye (`CX` - `EYEDX`). The metal housing comes
        // first, then the red lens, its faint glow and the cable.
        paintMetalShape(
            img, [&](float x, float y) { return artSdBox(x, y, CX - EYEDX, EYEY, 13, 9, 4); }, artRgb(110, 118, 130),
            CX - EYEDX - 4, EYEY - 4, 14);
        paintFlat(
            img, [&](float x, float y) { return artSdCircle(x, y, CX - EYEDX, EYEY, 5); }, artRgb(255, 60, 40));
        paintFlat(
            img, [&](float x, float y) { return artSdCircle(x, y, CX - EYEDX, EYEY, 9); }, artRgb(255, 80, 40, 0.25f),
            4);
        paintFlat(
            img,
            [&](float x, float y) {
                return artSdSegment(x, y, {CX - 31, EYEY}, {CX - 40, EYEY + 6}) - 1.5f;
            },
            artRgb(90, 96, 104));
        break;
    }
    case 4: // earrings
        for (int s = -1; s <= 1; s += 2)
            paintMetalShape(
                img, [&](float x, float y) { return artSdCircle(x, y, CX + s * 39, 110, 3.4f); }, GOLD, CX + s * 39,
                109, 4);
        break;
    default: { // circlet with a jewel
        paintMetalShape(
            img,
            [&](float x, float y) {
                // An ellipse of radius 58 around (`CX`, 92) is squeezed vertically by 1.6, so its
                // top lies near y 56. It is kept only at or above y 60, leaving a thin arc over
                // the forehead.
                return std::fabs(artSdCircle(x, (y - 92) * 1.6f + 92, CX, 92, 58) / 1.4f) - 1.5f +
                       std::max(0.0f, y - 60);
            },
            GOLD, CX, 50, 40);
        paintFlat(
            img, [&](float x, float y) { return artSdCircle(x, y, CX, 56, 3.5f); }, artRgb(60, 170, 220));
        (void)seed;
        break;
    }
    }
    return finish(img);
}

// --- Shared overlays and the colour tables ---------------------------------

CArtImage paintDead() {
    // Every pixel is first covered with a dark veil at alpha 0.55, so the whole portrait under it
    // is dimmed.
    CArtImage img = blank();
    for (auto& p : img.px) p = CArtColor{0.08f, 0.08f, 0.1f, 0.55f};
    // A black mourning band across the upper right corner.
    paintFlat(
        img, [&](float x, float y) { return std::fabs((x - y) - 110) / 1.414f - 12; },
        CArtColor{0.02f, 0.02f, 0.02f, 0.95f});
    // `|(x - y) - 110| / 1.414` is the distance to the diagonal `x - y = 110`, which sits towards
    // the top right. This pass takes a 2 px line on each edge of the 24 px band drawn before it.
    paintFlat(
        img, [&](float x, float y) { return std::fabs(std::fabs((x - y) - 110) / 1.414f - 12) - 1.0f; },
        artRgb(120, 120, 126));
    return finish(img);
}

CArtImage paintBanished() {
    // The red wash fades inward from the borders.
    CArtImage img = blank();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // e is the distance to the nearest border divided by 40. For example, 10 px in gives e
            // 0.25 and alpha 0.375, and from 40 px in the alpha is 0.
            float e = std::min({x, y, N - 1 - x, N - 1 - y}) / 40.0f;
            img.at(x, y) = CArtColor{0.7f, 0.05f, 0.05f, 0.5f * (1 - artClamp01(e))};
        }
    // Two 14 px strokes cross at (`CX`, 96). Each spans ±60 px in both directions, so together
    // they form an X.
    for (int s = -1; s <= 1; s += 2)
        paintFlat(
            img,
            [&](float x, float y) {
                return artSdSegment(x, y, {CX - 60, 96 - s * 60.0f}, {CX + 60, 96 + s * 60.0f}) - 7;
            },
            artRgb(200, 24, 24, 0.75f), 1.5f);
    return finish(img);
}

// The table is one column per colour and two identical rows. Each colour is forced opaque, and
// `save` writes it without alpha. The width is the colour count.
CArtImage colorTable(const std::vector<CArtColor>& cols) {
    CArtImage img;
    img.create((int)cols.size(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < img.w; ++x) img.at(x, y) = artWithAlpha(cols[(size_t)x], 1);
    return img;
}

// Sixteen skin tones. Women keep only the first 14, dropping the last two entries.
std::vector<CArtColor> skins(int female) {
    std::vector<CArtColor> v = {
        artRgb(255, 226, 208), artRgb(250, 212, 186), artRgb(242, 198, 164), artRgb(236, 190, 150),
        artRgb(226, 180, 132), artRgb(214, 164, 118), artRgb(200, 146, 100), artRgb(182, 126, 86),
        artRgb(160, 108, 72),  artRgb(140, 92, 62),   artRgb(120, 78, 54),   artRgb(100, 66, 46),
        artRgb(246, 206, 176), artRgb(228, 196, 150), artRgb(210, 170, 126), artRgb(86, 58, 42)};
    if (female) v.resize(14);
    return v;
}

// Men get 14 hair colours. Women get their own list of 12 rather than a cut of the men's.
std::vector<CArtColor> hairs(int female) {
    std::vector<CArtColor> v = {
        artRgb(30, 24, 22),    artRgb(52, 36, 26),    artRgb(80, 54, 34),    artRgb(110, 74, 44), artRgb(150, 104, 60),
        artRgb(210, 170, 100), artRgb(236, 214, 150), artRgb(150, 60, 30),   artRgb(190, 90, 40), artRgb(42, 40, 44),
        artRgb(128, 124, 122), artRgb(176, 174, 172), artRgb(230, 228, 226), artRgb(96, 90, 86)};
    if (female)
        v = {artRgb(30, 24, 22),   artRgb(52, 36, 26),    artRgb(80, 54, 34),    artRgb(110, 74, 44),
             artRgb(150, 104, 60), artRgb(214, 176, 104), artRgb(240, 220, 160), artRgb(150, 58, 30),
             artRgb(196, 94, 44),  artRgb(42, 40, 44),    artRgb(170, 168, 166), artRgb(226, 224, 222)};
    return v;
}

// Each eye recipe is handed to `paintEyes`. `open` is widened by 0.4 for women.
struct CEyeRecipe {
    float open, tilt;
    CArtColor iris;
    int crease;
};

// Each part's seed is the sex base plus a hundreds offset plus its index. Men start at 10000 and
// women at 50000, and the parts take 100 ears, 200 noses, through to 900 extras. For example, the
// third female nose uses seed 50202, so every layer differs from every other.
void writeSex(int female) {
    const std::string dir = female ? "portrait/f" : "portrait/m";
    const uint32_t base = female ? 50000u : 10000u;
    std::vector<CFaceShape> fs = faces(female);
    for (size_t i = 0; i < fs.size(); ++i)
        save(paintFace(fs[i], base + (uint32_t)i), dir + "/face" + std::to_string(i + 1) + ".png");
    const float ears[3][2] = {{1.0f, 1.0f}, {0.9f, 0.8f}, {1.1f, 1.2f}};
    for (int i = 0; i < 3; ++i)
        save(paintEars(ears[i][0], ears[i][1], base + 100 + i), dir + "/ears" + std::to_string(i + 1) + ".png");
    // Noses: straight, broad, long, small, aquiline.
    const float noses[5][4] = {
        {8, 8, 5, 0}, {11, 7, 6.5f, 0}, {8.5f, 11, 5.5f, 0}, {7, 6, 4.5f, 0}, {8.5f, 10, 5, 2.5f}};
    // Women's noses scale the first value by 0.88 and the third by 0.9. The other two values are
    // shared.
    for (int i = 0; i < 5; ++i)
        save(paintNose(noses[i][0] * (female ? 0.88f : 1.0f), noses[i][1], noses[i][2] * (female ? 0.9f : 1.0f),
                       noses[i][3], base + 200 + i),
             dir + "/nose" + std::to_string(i + 1) + ".png");
    const float mouths[5][4] = {{13, 3.2f, 4.5f, 0.2f},
                                {15, 4, 5.5f, 0},
                                {12, 2.5f, 3.8f, -0.3f},
                                {14, 4.5f, 6.5f, 0.5f},
                                {16, 3, 4.5f, -0.1f}};
    // Women's mouths scale the first value by 0.88, the second by 1.25 and the third by 1.2.
    for (int i = 0; i < 5; ++i)
        save(paintMouth(mouths[i][0] * (female ? 0.88f : 1.0f), mouths[i][1] * (female ? 1.25f : 1.0f),
                        mouths[i][2] * (female ? 1.2f : 1.0f), mouths[i][3], female, base + 300 + i),
             dir + "/mouth" + std::to_string(i + 1) + ".png");
    const CEyeRecipe eyes[6] = {
        {4.6f, 0.3f, artRgb(92, 58, 30), 1},     {4.0f, 0.0f, artRgb(70, 118, 170), 1},
        {3.2f, 1.4f, artRgb(48, 30, 20), 0},     {4.4f, 0.2f, artRgb(86, 124, 78), 1},
        {3.8f, -0.4f, artRgb(118, 126, 134), 1}, {3.0f, 1.0f, artRgb(120, 82, 36), 0},
    };
    for (int i = 0; i < 6; ++i)
        save(paintEyes(eyes[i].open + (female ? 0.4f : 0), eyes[i].tilt, eyes[i].iris, female, eyes[i].crease,
                       base + 400 + i),
             dir + "/eyes" + std::to_string(i + 1) + ".png");
    std::vector<CHairStyle> hs = female ? femaleHair() : maleHair();
    for (size_t i = 0; i < hs.size(); ++i) {
        // Women also get a `hairN hat.png` for each style, painted with the same seed but cut at
        // the hat band.
        save(paintHair(hs[i], female, base + 500 + (uint32_t)i, false), dir + "/hair" + std::to_string(i + 1) + ".png");
        if (female)
            save(paintHair(hs[i], female, base + 500 + (uint32_t)i, true),
                 dir + "/hair" + std::to_string(i + 1) + " hat.png");
    }
    // Beards exist for men only, kinds 1..5, with seeds base + 601..605.
    if (!female)
        for (int i = 1; i <= 5; ++i) save(paintBeard(i, base + 600 + i), dir + "/beard" + std::to_string(i) + ".png");
    const char* fixed[9] = {"uniformadmiral",   "uniformcommodore",        "uniformviceadmiral",
                            "uniformcolonel",   "uniformpoliticalofficer", "uniformcourtier",
                            "uniformscientist", "uniformpalaceguard",      "uniformchancellor"};
    // The nine named office uniforms use kinds 0..8. They are followed by the generic
    // `uniform1..4` from kinds 10..13.
    for (int i = 0; i < 9; ++i) save(paintUniform(i, female, base + 700 + i), dir + "/" + fixed[i] + ".png");
    for (int i = 0; i < 4; ++i)
        save(paintUniform(10 + i, female, base + 720 + i), dir + "/uniform" + std::to_string(i + 1) + ".png");
    save(paintFleetSymbol(), dir + "/uniformfleetsymbol.png");
    const char* hats[5] = {"hatadmiral", "hatcommodore", "hatcourtier", "hatchancellor", "hatpalaceguard"};
    for (int i = 0; i < 5; ++i) save(paintHat(i, base + 800 + i), dir + "/" + hats[i] + ".png");
    // Row `[female]` picks each sex's four extras.
    const int extras[2][4] = {{0, 1, 2, 3}, {0, 4, 3, 5}};
    for (int i = 0; i < 4; ++i)
        save(paintExtra(extras[female][i], base + 900 + i), dir + "/extras" + std::to_string(i + 1) + ".png");
    save(colorTable(skins(female)), dir + "/colorskin.png", false);
    save(colorTable(hairs(female)), dir + "/colorhair.png", false);
    // The face, hair and hairhat counts come from the vectors. The other counts are literals that
    // must match the loops above: ears 3, nose 5, mouth 5, eyes 6, beard 5, uniform 4 (the generic
    // ones only) and extras 4.
    std::string ini = std::string("; Layer counts of the ") + (female ? "female" : "male") +
                      " portraits (written by gen_portrait_art).\n[" + (female ? "f" : "m") +
                      "]\nface=" + std::to_string(fs.size()) + "\nears=3\nnose=5\nmouth=5\neyes=6\n" +
                      (female ? "hairhat=" + std::to_string(hs.size()) + "\n" : std::string("beard=5\n")) +
                      "hair=" + std::to_string(hs.size()) + "\nuniform=4\nextras=4\n";
    writeText(dir + "/portrait.ini", ini);
}

// --- Faction crests -----------------------------------------------------------

CArtImage factionCrest(int f) {
    // The crest is painted at 128 × 128 and passed to `artDownscale` with factor 4 at the end.
    // `field[0]` is unused because `main` asks for crests 1..5.
    const int S = 128;
    CArtImage img;
    img.create(S, S);
    const CArtColor field[6] = {
        {}, artRgb(170, 32, 36), artRgb(28, 120, 80), artRgb(40, 60, 150), artRgb(110, 110, 120), artRgb(30, 150, 150)};
    std::vector<CArtVec> shield = artShieldPolygon(64, 8, 100, 114);
    // The layers shrink in turn: a dark outline grown 5 px, a gold rim grown 2 px, then the
    // coloured field shrunk 6 px. That leaves a gold border about 8 px wide.
    artFillShape(
        img, [&](float x, float y) { return artSdPolygon(x, y, shield) - 5; }, artRgb(20, 16, 10));
    paint(
        img, [&](float x, float y) { return artSdPolygon(x, y, shield) - 2; },
        [&](float, float y) { return artGold(y / 128.0f); });
    paint(
        img, [&](float x, float y) { return artSdPolygon(x, y, shield) + 6; },
        [&](float x, float y) {
            return artScale(field[f], 0.75f + 0.45f * light((x - 64) / 60, (y - 60) / 60, 0.7f));
        });
    const CArtColor em = artRgb(250, 236, 190);
    CArtSdf sd;
    switch (f) {
    case 1: // crossed swords
        sd = [](float x, float y) {
            return std::min(artSdSegment(x, y, {38, 30}, {90, 92}), artSdSegment(x, y, {90, 30}, {38, 92})) - 5;
        };
        break;
    case 2: // a coin with a bar
        sd = [](float x, float y) {
            // A circle of radius 26 minus a 10 × 30 slot through its centre.
            return std::max(artSdCircle(x, y, 64, 60, 26), -std::max(std::fabs(x - 64) - 5, std::fabs(y - 60) - 15));
        };
        break;
    case 3: // a crown
        sd = [](float x, float y) {
            return artSdPolygon(x, y, {{36, 82}, {36, 42}, {50, 60}, {64, 34}, {78, 60}, {92, 42}, {92, 82}});
        };
        break;
    case 4: // a scroll
        sd = [](float x, float y) {
            // The box spans x 38..90 and y 40..80, and the two circles sit on its top-left and
            // bottom-right corners as the scroll's rolled ends.
            return std::min(artSdBox(x, y, 64, 60, 26, 20, 3),
                            std::min(artSdCircle(x, y, 38, 40, 8), artSdCircle(x, y, 90, 80, 8)));
        };
        break;
    default: // a double helix
        sd = [](float x, float y) {
            // The two strands are sines of opposite sign with amplitude 18 and a period of about
            // 63 px, so they cross on the centre line.
            float a = std::fabs(x - (64 + 18 * std::sin((y - 28) / 10.0f))) - 4;
            float b = std::fabs(x - (64 - 18 * std::sin((y - 28) / 10.0f))) - 4;
            // Adding 100 keeps the `fmod` argument positive. The rungs are 3 px thick, 10 px apart
            // and confined to `|x - 64| ≤ 14`. The whole helix is clipped to y 26..98.
            float rungs = std::max(std::fabs(std::fmod(y + 100, 10.0f) - 5) - 1.5f, std::fabs(x - 64) - 14);
            return std::max(std::min({a, b, rungs}), std::fabs(y - 62) - 36);
        };
        break;
    }
    // A dark shadow grown 2 px at alpha 0.8 is drawn before the emblem, outlining it against the
    // field.
    artFillShape(
        img, [&](float x, float y) { return sd(x, y) - 2; }, artRgb(20, 14, 8, 0.8f));
    paint(img, sd,
          [&](float x, float y) { return artScale(em, 0.8f + 0.25f * light((x - 64) / 40, (y - 60) / 40, 0.7f)); });
    return artDownscale(img, 4);
}

// --- The audience hall ----------------------------------------------------------

const int HALLW = 901, HALLCX = 51 + 425; // the part the page shows starts at x 51, 850 wide

// Builds the fully opaque back wall and floor of the hall at 901 × 630.
CArtImage hallBackground() {
    const int W = HALLW, H = 630;
    CArtImage img;
    img.create(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float t = y / (float)H;
            // The ramp jumps between t 0.32 and 0.34, which is y ≈ 202..214: a sharp wall-to-floor
            // line. The tile pass below starts at y 214 to meet it.
            CArtColor c = artRamp({{0, artRgb(10, 12, 30)},
                                   {0.32f, artRgb(26, 24, 48)},
                                   {0.34f, artRgb(40, 34, 46)},
                                   {1, artRgb(8, 8, 16)}},
                                  t);
            float n = artFbm(x / 60.0f, y / 60.0f, 77, 3);
            img.at(x, y) = artWithAlpha(artScale(c, 0.85f + 0.3f * n), 1);
        }
    // Floor tiles in perspective below the dais.
    for (int y = 214; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // depth goes from about 0.03 at y 214 to 1 at y 630.
            float depth = (y - 200) / 430.0f;
            // Tile columns widen from 40 px to 200 px towards the viewer, and log-spaced rows
            // bunch up near the horizon.
            float u = (x - HALLCX) / (40 + depth * 160), v = std::log(1 + depth * 6) * 4;
            // The parity of the two tile indices makes the checkerboard.
            bool dark = ((int)std::floor(u) + (int)std::floor(v)) & 1;
            CArtColor& c = img.at(x, y);
            c = artScale(c, dark ? 0.8f : 1.15f);
            // Tiles are darkened towards the viewer by up to 0.3 at the bottom.
            c = artMix(c, artRgb(30, 28, 40), 0.3f * depth);
        }
    // Red carpet from the throne towards the viewer.
    for (int y = 180; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The carpet's half-width is 40 px at y 180 and grows 0.35 px per row. For example, it
            // reaches 197.5 at y 630.
            float hw = 40 + (y - 180) * 0.35f;
            // Coverage is the overlap of the half-width past `|dx|`, clamped to 0..1, which
            // smooths each edge over one pixel.
            float cov = artClamp01(hw - std::fabs(x - HALLCX));
            if (cov <= 0) continue;
            // The gold trim runs about 6 px inside each carpet edge, 5 px wide.
            float edge = std::fabs(std::fabs(x - HALLCX) - hw + 6) < 2.5f ? 1.0f : 0.0f;
            CArtColor c = artMix(artRgb(110, 16, 24), GOLD, edge * 0.7f);
            img.blend(x, y, artScale(c, 0.7f + 0.3f * artFbm(x / 8.0f, y / 30.0f, 5, 2)), cov);
        }
    // Columns with lit edges and banners between them.
    for (int i = 0; i < 8; ++i) {
        // The columns would stand at x 90, 193, …, 811. The two within 120 px of the throne (399
        // and 502) are skipped, leaving six.
        float cx = 90 + i * 103.0f;
        if (std::fabs(cx - HALLCX) < 120) continue;
        float w = 22;
        silhouette(
            img, [&](float x, float y) { return artSdBox(x, y, cx, 115, w, 120, 2); }, artRgb(46, 44, 66),
            artRgb(150, 140, 180), 8);
        artFillShape(
            img, [&](float x, float y) { return artSdBox(x, y, cx, 6, w + 8, 8, 2); }, artRgb(70, 64, 90));
        artFillShape(
            img, [&](float x, float y) { return artSdBox(x, y, cx, 230, w + 8, 6, 2); }, artRgb(70, 64, 90));
        if (i % 2 == 0) {
            // Only even columns carry a banner, 52 px to their right. The banner at x 348 falls
            // within 150 px of the throne and is skipped, so banners hang only at x 142 and x 760.
            float bx = cx + 52;
            if (std::fabs(bx - HALLCX) < 150) continue;
            artFillShape(
                img,
                [&](float x, float y) {
                    return artSdPolygon(x, y,
                                        {{bx - 16, 30}, {bx + 16, 30}, {bx + 16, 140}, {bx, 126}, {bx - 16, 140}});
                },
                artRgb(120, 20, 30));
            CArtEmblem e;
            e.setup(bx, 70, 12);
            artFillShape(
                img, [&](float x, float y) { return e.sd(x, y); }, GOLD);
        }
    }
    // Light from high windows onto the throne.
    shaft(img, HALLCX - 160, -20, 1.2f, 0.16f, 320, artRgb(255, 230, 170), 0.16f);
    shaft(img, HALLCX + 160, -20, 1.94f, 0.16f, 320, artRgb(255, 230, 170), 0.16f);
    // The vignette and shafts can leave partial alpha, so alpha is reset to 1 afterwards. The
    // picture is saved without alpha.
    artVignette(img, 0.5f);
    for (auto& c : img.px) c.a = 1;
    return img;
}

// Gives every hall overlay the background's width, so the layers share its x coordinates and
// `HALLCX`.
CArtImage hallLayer() {
    CArtImage img;
    img.create(HALLW, 200);
    return img;
}

CArtImage hallThrone() {
    CArtImage img = hallLayer();
    // The three dais steps each rise 10 px and narrow by 32 px of half-width: 150, 118 and 86.
    for (int s = 0; s < 3; ++s) // dais steps
        silhouette(
            img, [&](float x, float y) { return artSdBox(x, y, HALLCX, 190 - s * 10.0f, 150 - s * 32.0f, 6, 1); },
            artRgb(70, 60, 80), artRgb(200, 180, 150), 3);
    silhouette(
        img,
        [&](float x, float y) {
            float back = artSdPolygon(
                x, y, {{HALLCX - 34, 160}, {HALLCX - 30, 40}, {HALLCX, 18}, {HALLCX + 30, 40}, {HALLCX + 34, 160}});
            float seat = artSdBox(x, y, HALLCX, 150, 46, 14, 3);
            return std::min(back, seat);
        },
        artRgb(150, 110, 40), artRgb(255, 230, 150), 6);
    // The red inset follows the throne back's outline, set inside it.
    artFillShape(
        img,
        [&](float x, float y) {
            return artSdPolygon(
                x, y, {{HALLCX - 22, 140}, {HALLCX - 20, 50}, {HALLCX, 34}, {HALLCX + 20, 50}, {HALLCX + 22, 140}});
        },
        artRgb(120, 20, 34));
    CArtEmblem e;
    e.setup(HALLCX, 64, 13);
    paint(
        img, [&](float x, float y) { return e.sd(x, y); }, [&](float x, float y) { return e.colorAt(x, y); }, 1.0f);
    return img;
}

CArtImage hallEmperor() {
    CArtImage img = hallLayer();
    silhouette(
        img, [&](float x, float y) { return sdRobed(x, y, HALLCX, 164, 100); }, artRgb(230, 226, 240),
        artRgb(255, 240, 200), 5);
    // The same robe is painted again in gold, kept only from y 96 down. The first, pale robe shows
    // only above that row.
    silhouette(
        img, [&](float x, float y) { return std::max(sdRobed(x, y, HALLCX, 164, 100), 96 - y); }, artRgb(200, 170, 60),
        artRgb(255, 240, 180), 4);
    paintFlat(
        img,
        [&](float x, float y) {
            return artSdPolygon(x, y,
                                {{HALLCX - 9, 68},
                                 {HALLCX - 9, 58},
                                 {HALLCX - 4, 63},
                                 {HALLCX, 55},
                                 {HALLCX + 4, 63},
                                 {HALLCX + 9, 58},
                                 {HALLCX + 9, 68}});
        },
        GOLD);
    return img;
}

CArtImage hallFigure(float cx, const CArtColor& robe, bool staff, bool spear, float scale) {
    CArtImage img = hallLayer();
    // `base` is the floor row, and `h` is the figure height, 108 × `scale`. For example, the
    // chancellor at 0.95 is 102.6 px tall.
    const float base = 182, h = 108 * scale;
    // A figure with neither staff nor spear gets no pole. The pole stands 22 × `scale` px to the
    // figure's right.
    if (staff || spear) {
        float px = cx + 22 * scale;
        silhouette(
            img,
            [&](float x, float y) {
                // The spear shaft reaches 20 px above the head height, the staff only 4 px.
                return artSdSegment(x, y, {px, base - h - (spear ? 20 : 4)}, {px, base}) - 2;
            },
            artRgb(120, 100, 60), artRgb(240, 220, 160), 2);
        if (spear)
            silhouette(
                img,
                [&](float x, float y) {
                    return artSdPolygon(x, y, {{px - 5, base - h - 18}, {px, base - h - 36}, {px + 5, base - h - 18}});
                },
                STEEL, artRgb(255, 255, 255), 2);
        else
            silhouette(
                img, [&](float x, float y) { return artSdCircle(x, y, px, base - h - 6, 6); }, GOLD,
                artRgb(255, 250, 220), 2);
    }
    // Spear bearers use the plain figure shape, the others the robe.
    silhouette(
        img, [&](float x, float y) { return spear ? sdFigure(x, y, cx, base, h, 0) : sdRobed(x, y, cx, base, h); },
        robe, artRgb(220, 200, 240), 5);
    return img;
}

CArtImage hallGuards() {
    // Two guards stand 250 px either side of the throne. They are painted on separate layers and
    // composited into one image.
    CArtImage a = hallFigure(HALLCX - 250, artRgb(130, 24, 30), false, true, 1.0f);
    CArtImage b = hallFigure(HALLCX + 250, artRgb(130, 24, 30), false, true, 1.0f);
    artComposite(a, b, 0, 0);
    return a;
}

CArtImage chancellorButton() {
    CArtImage img;
    img.create(104, 104);
    // The panel's shading comes from `light()` across its 50 px half-size. It is followed by a 4
    // px gold ring inset 4 px, the robed figure, and a gold hat trapezoid.
    paint(
        img, [](float x, float y) { return artSdBox(x, y, 52, 52, 50, 50, 10); },
        [](float x, float y) {
            return artScale(artRgb(60, 40, 90), 0.7f + 0.5f * light((x - 52) / 50, (y - 52) / 50, 0.7f));
        });
    paintFlat(
        img, [](float x, float y) { return std::fabs(artSdBox(x, y, 52, 52, 46, 46, 8)) - 2; }, GOLD);
    silhouette(
        img, [](float x, float y) { return sdRobed(x, y, 52, 96, 78); }, artRgb(200, 190, 220), artRgb(255, 240, 200),
        4);
    paintFlat(
        img,
        [](float x, float y) {
            return artSdPolygon(x, y, {{42, 20}, {46, 8}, {58, 8}, {62, 20}});
        },
        GOLD);
    // The button is painted at 104 px and reduced by `artDownscale` with factor 2.
    return artDownscale(img, 2);
}

} // namespace

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : ".";
    g_img = root + "/data/images";
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    // Both sexes are written before the shared overlays, crests and hall layers. `g_img` must
    // already be set here.
    writeSex(0);
    writeSex(1);
    save(paintDead(), "portrait/dead.png");
    save(paintBanished(), "portrait/fire.png");
    for (int f = 1; f <= 5; ++f) save(factionCrest(f), "faction" + std::to_string(f) + ".png");
    save(hallBackground(), "big/audience_bg.png", false);
    save(hallThrone(), "big/audience_throne.png");
    save(hallEmperor(), "big/audience_emperor.png");
    save(hallFigure(HALLCX - 130, artRgb(72, 32, 96), true, false, 0.95f), "big/audience_chancellor.png");
    save(hallGuards(), "big/audience_guard.png");
    save(chancellorButton(), "big/audiencebutton_chancellor.png");
    IMG_Quit();
    SDL_Quit();
    // The exit status is 1 whenever any `save` or `writeText` failed, so a caller can detect a
    // partial output.
    if (g_failed) fprintf(stderr, "gen_portrait_art: %d files could not be written\n", g_failed);
    return g_failed ? 1 : 0;
}
