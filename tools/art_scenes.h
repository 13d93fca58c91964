// Painted scenes: the turn-report event pictures (480x200, one per event
// kind, plus the shared backdrop and the fallback) and the tall page pictures
// of data/images/big (256x512). Built from a few scene pieces: skies, lit
// planets, silhouettes with rim light, ships, light shafts, fire and holograms.
#pragma once

#include "art_icons.h"
#include "art_output.h"
#include "art_planets.h"

namespace artscene {

// Builds the game's painted pictures from procedural layers and writes them out as PNG files. Each
// scene function starts from a vertical gradient canvas at twice the output size. It then stacks
// layers in order: nebula and stars, lit planets, additive light (shafts, glows, fire, holograms),
// and signed-distance shapes drawn by silhouette(), which blend over what is already there and
// light their edges. finish() then applies vignette and tone mapping, halves the resolution and
// makes every pixel opaque. genEvents and genBigPictures render each scene and hand it to
// CGenOutput::png under its image path, so later layers in a function always cover or brighten
// earlier ones.
static const CArtColor CYAN = artRgb(15, 188, 220);

// ---------------------------------------------------------------------------
// Pieces

inline CArtImage canvas(int w, int h, const CArtColor& top, const CArtColor& bottom) {
    // Colour is mixed by t = y / h, so the top row is exactly `top` but the last row stops just
    // short of `bottom` (h = 400 gives t = 0.9975).
    CArtImage img;
    img.create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x, y) = artMix(top, bottom, y / (float)h);
    return img;
}

// Nebula features and hue variation are sized from the image width, so the same call gives
// proportionally similar clouds on the 960 and 512 wide canvases.
inline void space(CArtImage& img, uint32_t seed, const CArtColor& gasLow, const CArtColor& gasHigh,
                  const CArtColor& tint, float gas = 0.6f, int stars = 2400) {
    CArtNebulaStyle neb;
    neb.scale = img.w * 0.45f;
    neb.threshold = 0.42f;
    neb.intensity = gas;
    neb.ramp = {{0.0f, gasLow}, {1.0f, gasHigh}};
    neb.tint = tint;
    neb.hueScale = img.w * 0.6f;
    artNebula(img, seed, neb);
    CArtStarFieldStyle st;
    st.count = stars;
    st.bandWidth = 0;
    st.brightStars = 40;
    // The star field uses seed + 1 so its pattern is not tied to the nebula drawn from the same
    // seed.
    artStarField(img, seed + 1u, st);
}

// Additive light cone from (sx, sy) towards angle `ang` with half-width `spread` (radians).
inline void shaft(CArtImage& img, float sx, float sy, float ang, float spread, float len, const CArtColor& c, float k) {
    // Works in the shaft's own frame: `along` is the distance along the axis, and `across` is the
    // sideways distance divided by `along`, roughly the angle off axis. Pixels behind the source
    // (along <= 0, which would also divide by zero) or past `len` are skipped. Full strength holds
    // out to 0.4 * spread and fades to nothing at `spread` (spread 0.18 gives a solid core up to
    // 0.072). Strength also falls with the square of (1 - along / len).
    float dx = std::cos(ang), dy = std::sin(ang);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float px = x + 0.5f - sx, py = y + 0.5f - sy;
            float along = px * dx + py * dy;
            if (along <= 0 || along > len) continue;
            float across = std::fabs(-px * dy + py * dx) / along;
            float t = 1 - artSmoothstep(spread * 0.4f, spread, across);
            float fall = (1 - along / len);
            // The dust noise uses a fixed seed and image coordinates, so every shaft in a picture
            // crosses the same pattern.
            float dust = 0.7f + 0.6f * artFbm(x / 40.0f, y / 40.0f, 515u, 3);
            img.add(x, y, c, k * t * fall * fall * dust);
        }
}

// Fills a silhouette and lights its edges facing the light (top-left unless lx, ly given).
inline void silhouette(CArtImage& img, const CArtSdf& sd, const CArtColor& body, const CArtColor& rim, float rimWidth,
                       float lx = -0.6f, float ly = -0.8f) {
    // `sd` is negative inside the shape, and artCoverage turns the distance into antialiased
    // coverage, so only pixels with some coverage are touched. Within `rimWidth` of the edge, the
    // outward gradient is found by central differences one pixel apart. Its dot product with (lx,
    // ly) over the gradient length gives `facing`. Because (lx, ly) is not normalised, its length
    // also scales the rim. With image y pointing down, ly < 0 lights upward-facing edges. Rim
    // strength peaks at the edge and fades to the plain body colour at rimWidth inside.
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float d = sd(fx, fy);
            float cov = artCoverage(d);
            if (cov <= 0) continue;
            CArtColor c = body;
            if (-d < rimWidth) {
                float gx = sd(fx + 0.5f, fy) - sd(fx - 0.5f, fy), gy = sd(fx, fy + 0.5f) - sd(fx, fy - 0.5f);
                float gl = artLength(gx, gy);
                if (gl > 1e-5f) {
                    float facing = (gx * lx + gy * ly) / gl;
                    float k = (1 - artSmoothstep(0, rimWidth, -d)) * std::max(0.0f, facing);
                    c = artMix(c, rim, k);
                }
            }
            // Blending by coverage, not overwriting, keeps whatever was painted underneath visible
            // through antialiased edges.
            img.blend(x, y, c, cov);
        }
}

// Standing figure, feet at (cx, base), height h. pose: 0 standing, 1 raised fist, 2 kneeling, 3 banner
inline float sdFigure(float x, float y, float cx, float base, float h, int pose) {
    // All proportions are in u = h / 10 measured down from `top`. For h = 100, u = 10 and the head
    // is a circle of radius 7.5 centred 7.5 below the top. Parts are joined by taking the minimum
    // distance.
    float u = h / 10.0f;
    float top = base - h;
    float head = artSdCircle(x, y, cx, top + 0.75f * u, 0.75f * u);
    float torso = artSdBox(x, y, cx, top + 3.3f * u, 1.25f * u, 1.9f * u, 0.7f * u);
    float legs =
        std::min(artSdLine(x, y, {cx - 0.5f * u, top + 5.0f * u}, {cx - 0.7f * u, base - 0.3f * u}, 0.95f * u),
                 artSdLine(x, y, {cx + 0.5f * u, top + 5.0f * u}, {cx + 0.7f * u, base - 0.3f * u}, 0.95f * u));
    float arms = std::min(artSdLine(x, y, {cx - 1.1f * u, top + 2.0f * u}, {cx - 1.6f * u, top + 5.0f * u}, 0.7f * u),
                          artSdLine(x, y, {cx + 1.1f * u, top + 2.0f * u}, {cx + 1.6f * u, top + 5.0f * u}, 0.7f * u));
    // Poses 1 and 3 swap the right arm for one raised above the head, ending in a fist circle. For
    // pose 3 that fist is where the banner pole is held.
    if (pose == 1 || pose == 3) {
        arms = std::min(artSdLine(x, y, {cx - 1.1f * u, top + 2.0f * u}, {cx - 1.6f * u, top + 5.0f * u}, 0.7f * u),
                        artSdLine(x, y, {cx + 1.1f * u, top + 2.0f * u}, {cx + 1.9f * u, top - 0.6f * u}, 0.7f * u));
        arms = std::min(arms, artSdCircle(x, y, cx + 1.95f * u, top - 0.9f * u, 0.55f * u));
    }
    float d = std::min({head, torso, legs, arms});
    if (pose == 3) {
        float pole = artSdLine(x, y, {cx + 1.95f * u, top - 4.5f * u}, {cx + 1.95f * u, top + 1.0f * u}, 0.3f * u);
        std::vector<CArtVec> cloth = {{cx + 2.0f * u, top - 4.4f * u},
                                      {cx + 5.6f * u, top - 4.0f * u},
                                      {cx + 4.6f * u, top - 2.9f * u},
                                      {cx + 5.6f * u, top - 1.8f * u},
                                      {cx + 2.0f * u, top - 1.6f * u}};
        d = std::min({d, pole, artSdPolygon(x, y, cloth)});
    }
    // Pose 2 returns its own robe, lowered head and back, discarding the standing parts computed
    // above.
    if (pose == 2) {
        // Kneeling: shorter, bowed, robe to the ground.
        float robe = artSdPolygon(x, y,
                                  {{cx - 1.2f * u, top + 3.0f * u},
                                   {cx + 1.4f * u, top + 3.0f * u},
                                   {cx + 2.2f * u, base},
                                   {cx - 2.4f * u, base}});
        float hd = artSdCircle(x, y, cx + 0.4f * u, top + 2.1f * u, 0.75f * u);
        float back = artSdBox(x, y, cx, top + 3.8f * u, 1.3f * u, 1.4f * u, 0.8f * u);
        return std::min({robe, hd, back});
    }
    return d;
}

// Robed figure (officials, scientists, courtiers).
inline float sdRobed(float x, float y, float cx, float base, float h) {
    // Subtracting 0.3u from the robe polygon's distance grows it outward by that amount and rounds
    // its corners.
    float u = h / 10.0f, top = base - h;
    float head = artSdCircle(x, y, cx, top + 0.8f * u, 0.8f * u);
    std::vector<CArtVec> robe = {{cx - 1.0f * u, top + 1.8f * u}, {cx + 1.0f * u, top + 1.8f * u},
                                 {cx + 1.6f * u, top + 3.0f * u}, {cx + 2.2f * u, base},
                                 {cx - 2.2f * u, base},           {cx - 1.6f * u, top + 3.0f * u}};
    return std::min(head, artSdPolygon(x, y, robe) - 0.3f * u);
}

// A ship seen from above, nose along `ang`, length `len`.
inline float sdShipAt(float x, float y, float cx, float cy, float len, float ang) {
    // Maps the pixel into the coordinates of the artui ship icon, which is centred on (8, 8) at
    // len / 15 pixels per icon unit. The icon's distance is multiplied back by k so the result is
    // in pixels again.
    float ca = std::cos(ang), sa = std::sin(ang);
    float dx = x - cx, dy = y - cy;
    // Rotate into the icon frame where the nose points up (-y).
    float u = dx * -sa + dy * ca, v = -(dx * ca + dy * sa);
    float k = len / 15.0f;
    return artui::sdShip(8 + u / k, 8 - v / k) * k;
}

// The rim width scales with the ship (8 % of its length, at least 1 px). The engine glow sits half
// a length from the centre, opposite the direction `ang`. `bright` darkens hull and rim together,
// so the same ship can be drawn dimmer.
inline void shipAt(CArtImage& img, float cx, float cy, float len, float ang, const CArtColor& engine,
                   float bright = 1.0f) {
    auto sd = [=](float x, float y) { return sdShipAt(x, y, cx, cy, len, ang); };
    silhouette(img, sd, artScale(artRgb(40, 46, 60), bright), artScale(artRgb(190, 206, 230), bright),
               std::max(1.0f, len * 0.08f));
    float ex = cx - std::cos(ang) * len * 0.5f, ey = cy - std::sin(ang) * len * 0.5f;
    artGlow(img, ex, ey, std::max(1.0f, len * 0.07f), engine, 1.4f);
}

// Flames rising from y0 up to y1 (additive), strongest at y0; `patchy` > 0 leaves gaps between fires.
inline void fire(CArtImage& img, float x0, float x1, float y0, float y1, uint32_t seed, float k, float patchy = 0) {
    static const std::vector<CArtRampStop> ramp = {{0.0f, artRgb(40, 4, 0)},
                                                   {0.35f, artRgb(200, 40, 4)},
                                                   {0.7f, artRgb(255, 140, 30)},
                                                   {1.0f, artRgb(255, 240, 170)}};
    // Rows run from y1 (top) to four pixels below y0, and both ranges are clipped to the image. t
    // is 0 at y0 and 1 at y1, so y0 must differ from y1. A flame pixel survives where 1.6 * noise
    // beats 1.1 * t / height. At mid height with height 1 this needs noise above about 0.34.
    for (int y = std::max(0, (int)y1); y < std::min(img.h, (int)y0 + 4); ++y)
        for (int x = std::max(0, (int)x0); x < std::min(img.w, (int)x1); ++x) {
            float t = (y0 - y) / (y0 - y1);
            float n = artFbm(x / 22.0f, y / 16.0f + t * 2.0f, seed, 5);
            float height = 1.0f;
            // With patchy > 0, a slow horizontal noise lowers `height` toward 0.25 in places, so
            // flames there die out lower down. The 0.05 floor keeps the division finite.
            if (patchy > 0)
                height = 0.25f + 0.75f * artSmoothstep(0.3f, 0.8f, artFbm(x / 60.0f, 0.5f, seed + 3u, 3)) * patchy;
            float f = artClamp01(n * 1.6f - t * 1.1f / std::max(0.05f, height));
            img.add(x, y, artRamp(ramp, f), f * k);
        }
}

// Splits x into columns 14 * scale wide. Each column's height (14 to 60 times scale) and whether
// it gets a spire come from hashing the column index. A building is only 84 % of its column wide,
// which leaves gaps between them. The final min with base - y makes everything below `base` solid
// ground too.
inline float sdSkyline(float x, float y, float base, float scale, uint32_t seed) {
    int col = (int)std::floor(x / (14 * scale));
    float h = (14 + 46 * artHashUnit(col, 0, seed)) * scale;
    float w = 14 * scale;
    float cx = (col + 0.5f) * w;
    float b = artSdBox(x, y, cx, base - h * 0.5f, w * 0.42f, h * 0.5f);
    // A few spires.
    if (artHashUnit(col, 1, seed) > 0.7f)
        b = std::min(b, artSdBox(x, y, cx, base - h - 6 * scale, 1.2f * scale, 8 * scale));
    // Example: scale 1.6 gives 22.4 px columns and buildings from 22.4 to 96 px tall.
    return std::min(b, base - y);
}

// Dim lit windows inside a skyline.
inline void windows(CArtImage& img, const CArtSdf& sky, float scale, const CArtColor& c, uint32_t seed) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            // Only pixels at least 1.5 px inside the skyline get windows, so none sit on a
            // building's edge or rim light.
            if (sky(x + 0.5f, y + 0.5f) > -1.5f) continue;
            // Windows lie on a grid of 3 * scale by 4 * scale cells. Only the top-left 55 % by 50
            // % of a cell can light, and only if the cell's hash is at least 0.68. A second hash
            // sets its brightness between 0.6 and 1.0.
            int wx = (int)(x / (3 * scale)), wy = (int)(y / (4 * scale));
            float fx = x / (3 * scale) - wx, fy = y / (4 * scale) - wy;
            if (fx > 0.55f || fy > 0.5f) continue;
            if (artHashUnit(wx, wy, seed) < 0.68f) continue;
            img.add(x, y, c, 0.6f + 0.4f * artHashUnit(wx, wy, seed + 1u));
        }
}

// Hologram: glowing rings and dots around a centre (additive, cyan).
inline void hologram(CArtImage& img, float cx, float cy, float r, const CArtColor& c, uint32_t seed) {
    // Work is limited to a square of half-size 1.3r around the centre, clipped to the image.
    for (int y = std::max(0, (int)(cy - r * 1.3f)); y < std::min(img.h, (int)(cy + r * 1.3f)); ++y)
        for (int x = std::max(0, (int)(cx - r * 1.3f)); x < std::min(img.w, (int)(cx + r * 1.3f)); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float d = 1e9f;
            // Three tilted orbits 60 degrees (1.0472 rad) apart. Their nearest distance drives an
            // exponential glow about 0.03r wide.
            for (int i = 0; i < 3; ++i)
                d = std::min(d, artui::sdOrbit(px, py, cx, cy, r, r * 0.36f, i * 1.0472f + 0.3f, r * 0.02f));
            float glow = std::exp(-std::max(0.0f, d) / (r * 0.03f));
            float core = std::exp(-artLength(px - cx, py - cy) / (r * 0.12f));
            float scan = 0.8f + 0.2f * std::sin(py * 1.3f);
            // Inside 0.55r, a thin outline and horizontal latitude bands (where the sine of the
            // scaled offset is near zero) suggest a wireframe globe. The sine on py adds scan-line
            // banding to all of it.
            float sphere = std::fabs(artLength(px - cx, py - cy) - r * 0.55f) < r * 0.01f ? 0.3f : 0.0f;
            float grid = 0;
            if (artLength(px - cx, py - cy) < r * 0.55f) {
                float lat = std::fabs(std::sin((py - cy) / (r * 0.55f) * 6.0f));
                grid = (lat < 0.08f ? 0.18f : 0.0f);
            }
            img.add(x, y, c, (glow * 0.9f + core * 1.2f + sphere + grid) * scan);
        }
    CArtRandom rnd(seed);
    // Forty sparks at random angles and radii 0.1r to 1.1r, squashed to 0.6 vertically to match
    // the tilted orbits.
    for (int i = 0; i < 40; ++i) {
        float a = rnd.range(0, 6.283f), rr = rnd.range(0.1f, 1.1f) * r;
        artDrawStar(img, cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.6f, rnd.range(0.6f, 1.4f), 0.8f, c, 0);
    }
}

// Vignette and tone mapping run on the full-size image before it is reduced by `ss`, so the
// downscale averages already tone-mapped values. The input image is changed in place, and the
// returned image is fully opaque.
inline CArtImage finish(CArtImage& img, int ss, float exposure, float vignette) {
    artVignette(img, vignette);
    artToneMap(img, exposure);
    CArtImage out = artDownscale(img, ss);
    for (auto& c : out.px) c.a = 1;
    return out;
}

// artPlanetTypeStyle fills in the surface function and crater set for `type`. Only the light
// direction is then overridden. `cr` stays in scope until artSphere has finished.
inline void planet(CArtImage& img, int type, float cx, float cy, float r, float lx, float ly, float lz) {
    CArtSurfaceFn surf;
    std::shared_ptr<CArtCraters> cr;
    CArtSphereStyle st = artPlanetTypeStyle(type, surf, cr);
    st.lightX = lx;
    st.lightY = ly;
    st.lightZ = lz;
    artSphere(img, cx, cy, r, st, surf);
}

// ---------------------------------------------------------------------------
// Event pictures: 480x200 painted at twice the size.

const int EW = 960, EH = 400, ESS = 2;

// Shared backdrop: only gas and stars on a fixed seed, with no foreground.
inline CArtImage eventBackground() {
    CArtImage img = canvas(EW, EH, artRgb(2, 4, 12), artRgb(6, 10, 26));
    space(img, 12001u, artRgb(10, 24, 70), artRgb(50, 110, 190), artRgb(70, 30, 110), 0.5f, 2200);
    return finish(img, ESS, 1.2f, 0.5f);
}

// Fleet over a planet: the neutral picture (also the fallback).
inline CArtImage eventFleet(uint32_t seed) {
    CArtImage img = canvas(EW, EH, artRgb(2, 3, 10), artRgb(4, 8, 22));
    space(img, seed, artRgb(10, 20, 60), artRgb(40, 100, 180), artRgb(90, 40, 120), 0.55f);
    // The planet's centre is 160 px below the canvas, so only its upper arc shows, topping out at
    // y = 180.
    planet(img, 1, 220, 560, 380, 0.5f, -0.8f, 0.35f);
    CArtRandom rnd(seed + 5u);
    // Nine ships climb up and to the right along a jittered diagonal. The fifth (i == 4) is 26 px
    // longer as the flagship.
    for (int i = 0; i < 9; ++i) {
        float x = 420 + i * 52 + rnd.range(-14, 14), y = 210 - i * 14 + rnd.range(-20, 20);
        shipAt(img, x, y, 34 + rnd.range(-6, 10) + (i == 4 ? 26 : 0), -0.35f, CYAN, 0.9f);
    }
    return finish(img, ESS, 1.3f, 0.45f);
}

// Officials in council: robed silhouettes around a lit table under a dome.
inline CArtImage eventPersonnel() {
    CArtImage img = canvas(EW, EH, artRgb(14, 12, 18), artRgb(30, 22, 16));
    // Arched windows with a starry night behind.
    for (int i = 0; i < 5; ++i) {
        // Each window is a box spanning y 60 to 280 capped by a circle of radius 40 at y 60,
        // making an arch. The x loop covers the 40 px half-width plus 4 px for antialiasing.
        float cx = 120 + i * 180;
        auto win = [=](float x, float y) {
            return std::min(artSdBox(x, y, cx, 170, 40, 110), artSdCircle(x, y, cx, 60, 40));
        };
        for (int y = 0; y < EH; ++y)
            for (int x = (int)cx - 44; x < cx + 44; ++x) {
                float cov = artCoverage(win(x + 0.5f, y + 0.5f));
                if (cov > 0) img.blend(x, y, artMix(artRgb(20, 40, 90), artRgb(60, 110, 170), 1 - y / 280.0f), cov);
            }
        // Each window casts a shaft pointing nearly straight down, tilted by 0.08 rad per step
        // from the middle window, so the five fan slightly.
        shaft(img, cx, 40, 1.35f + (i - 2) * 0.08f, 0.18f, 420, artRgb(120, 170, 255), 0.35f);
    }
    // Columns between the windows.
    auto cols = [](float x, float y) {
        float d = 1e9f;
        // Columns stand at x = 30 + 180i, halfway between the window centres, and are rim-lit from
        // the right.
        for (int i = 0; i < 6; ++i) d = std::min(d, artSdBox(x, y, 30 + i * 180, 200, 22, 200));
        return d;
    };
    silhouette(img, cols, artRgb(26, 22, 24), artRgb(120, 110, 100), 6, 0.9f, -0.1f);
    // Table with a warm lamp.
    artGlow(img, 480, 300, 140, artRgb(255, 190, 100), 0.45f);
    auto table = [](float x, float y) { return artSdBox(x, y, 480, 330, 250, 14, 6); };
    silhouette(img, table, artRgb(34, 22, 14), artRgb(255, 200, 120), 5, 0, -1);
    auto people = [](float x, float y) {
        float d = 1e9f;
        const float xs[7] = {260, 340, 420, 540, 620, 700, 480};
        // The loop draws only the first six entries of xs. The standing figure at 480 is added
        // separately, taller and with its feet 8 px higher.
        for (int i = 0; i < 6; ++i) d = std::min(d, sdRobed(x, y, xs[i], 330, 120 + (i % 2) * 10));
        d = std::min(d, sdRobed(x, y, 480, 322, 160)); // the chancellor, standing
        return d;
    };
    silhouette(img, people, artRgb(12, 10, 14), artRgb(255, 190, 110), 5, 0, -1);
    // The foreground floor band is drawn last, so it covers the lower ends of the table and
    // figures.
    auto front = [](float x, float y) { return artSdBox(x, y, 480, 380, 480, 40); };
    silhouette(img, front, artRgb(20, 14, 10), artRgb(120, 90, 60), 3);
    return finish(img, ESS, 1.4f, 0.5f);
}

// The imperial hall: throne on steps in light shafts, banners, bowing crowd.
inline CArtImage eventNews() {
    CArtImage img = canvas(EW, EH, artRgb(18, 14, 10), artRgb(40, 28, 14));
    // Back wall glow and a rose window.
    artGlow(img, 480, 110, 160, artRgb(255, 210, 130), 0.5f);
    // The rose window is confined to the 200 by 180 box around (480, 110) and fades with radius up
    // to 88 px. Spokes are dimmed where |sin 6a| is small, giving twelve. A thin ring at radius 60
    // is dimmed as well.
    for (int y = 20; y < 200; ++y)
        for (int x = 380; x < 580; ++x) {
            float r = artLength(x - 480.0f, y - 110.0f);
            float a = std::atan2(y - 110.0f, x - 480.0f);
            float spokes = std::fabs(std::sin(a * 6)) < 0.15f ? 0.4f : 1.0f;
            float ring = std::fabs(r - 60) < 3 ? 0.3f : 1.0f;
            if (r < 88) img.add(x, y, artRgb(255, 220, 150), 0.5f * spokes * ring * (1 - r / 100));
        }
    // Five shafts from just above the throne, fanned 0.22 rad apart around straight down (1.5708).
    for (int i = -2; i <= 2; ++i)
        shaft(img, 480 + i * 30, 60, 1.5708f + i * 0.22f, 0.09f, 460, artRgb(255, 220, 150), 0.6f);
    // Banners.
    for (int i = 0; i < 4; ++i) {
        // Two banners stand on each side (x 110, 230 and 730, 850). Their bottom edge is notched
        // up to y 205 in the middle, and each carries an eight-pointed star emblem.
        float cx = i < 2 ? 110 + i * 120 : 730 + (i - 2) * 120;
        auto banner = [=](float x, float y) {
            return artSdPolygon(x, y, {{cx - 26, 20}, {cx + 26, 20}, {cx + 26, 230}, {cx, 205}, {cx - 26, 230}});
        };
        silhouette(img, banner, artRgb(90, 14, 24), artRgb(240, 120, 110), 5);
        auto emblem = [=](float x, float y) { return artSdPolygon(x, y, artStarPolygon(cx, 100, 8, 18, 10, 4)); };
        artFillShape(img, emblem, artRgb(230, 180, 70));
    }
    // Steps and throne.
    auto steps = [](float x, float y) {
        float d = 1e9f;
        // Four stacked boxes, each 16 px higher and 40 px narrower in half-width than the one
        // below, make the stair.
        for (int i = 0; i < 4; ++i) d = std::min(d, artSdBox(x, y, 480, 330 - i * 16, 200 - i * 40, 8));
        return d;
    };
    silhouette(img, steps, artRgb(50, 36, 24), artRgb(255, 220, 150), 4, 0, -1);
    auto throne = [](float x, float y) {
        float back = artSdPolygon(x, y, {{450, 270}, {452, 160}, {480, 130}, {508, 160}, {510, 270}});
        float seat = artSdBox(x, y, 480, 268, 44, 10, 3);
        return std::min(back, seat);
    };
    silhouette(img, throne, artRgb(70, 50, 20), artRgb(255, 230, 150), 6, 0, -1);
    auto emperor = [](float x, float y) { return sdRobed(x, y, 480, 270, 90); };
    silhouette(img, emperor, artRgb(20, 14, 10), artRgb(255, 230, 170), 4, 0, -1);
    // Bowing crowd in the foreground.
    auto crowd = [](float x, float y) {
        float d = 1e9f;
        for (int i = 0; i < 14; ++i) {
            float cx = 40 + i * 68 + (i % 3) * 7;
            // Figures whose x falls between 380 and 580 are skipped, leaving an aisle clear in
            // front of the throne.
            if (cx > 380 && cx < 580) continue;
            // The feet at y 402 sit just below the canvas bottom, so the kneeling crowd is cut off
            // by the frame.
            d = std::min(d, sdFigure(x, y, cx, 402, 86 + (i % 4) * 8, 2));
        }
        return d;
    };
    silhouette(img, crowd, artRgb(10, 8, 8), artRgb(200, 150, 90), 4, 0, -1);
    return finish(img, ESS, 1.35f, 0.45f);
}

// Laboratory: a hologram of a world over the console, scientists around it.
inline CArtImage eventResearch() {
    CArtImage img = canvas(EW, EH, artRgb(2, 8, 14), artRgb(4, 16, 24));
    // Wall panels.
    for (int i = 0; i < 12; ++i) {
        float cx = 40 + i * 80;
        auto panel = [=](float x, float y) { return artSdBox(x, y, cx, 140, 34, 100, 4); };
        artFillShape(img, panel, artRgb(10, 26, 36));
        // Each panel carries six small lights. Their on or off colour comes from hashing the panel
        // and row with a fixed seed, so the pattern is the same every run.
        for (int r = 0; r < 6; ++r) {
            float cy = 70 + r * 28;
            auto led = [=](float x, float y) { return artSdBox(x, y, cx - 10 + (r % 3) * 8, cy, 6, 2); };
            artFillShape(img, led, artHashUnit(i, r, 3u) > 0.5f ? artRgb(20, 120, 140) : artRgb(14, 50, 60));
        }
    }
    artGlow(img, 480, 200, 180, CYAN, 0.35f);
    hologram(img, 480, 170, 130, artRgb(60, 220, 255), 77u);
    // Light cone from the projector.
    shaft(img, 480, 330, -1.5708f, 0.35f, 260, artRgb(40, 180, 220), 0.5f);
    auto console = [](float x, float y) {
        return std::min(artSdBox(x, y, 480, 345, 110, 14, 6),
                        artSdPolygon(x, y, {{400, 352}, {560, 352}, {530, 400}, {430, 400}}));
    };
    silhouette(img, console, artRgb(14, 26, 34), artRgb(100, 230, 255), 5, 0, -1);
    auto people = [](float x, float y) {
        float d = std::min(sdRobed(x, y, 250, 402, 170), sdRobed(x, y, 330, 402, 150));
        d = std::min(d, sdRobed(x, y, 690, 402, 165));
        return std::min(d, sdFigure(x, y, 770, 402, 150, 0));
    };
    // Rim light comes mostly from the right (lx = 1), toward the hologram side.
    silhouette(img, people, artRgb(4, 8, 12), artRgb(80, 220, 255), 5, 1, -0.3f);
    return finish(img, ESS, 1.3f, 0.5f);
}

// A new era: sunrise over a planet's limb.
inline CArtImage eventNewEra() {
    CArtImage img = canvas(EW, EH, artRgb(2, 3, 10), artRgb(8, 8, 20));
    space(img, 12301u, artRgb(30, 20, 50), artRgb(140, 100, 160), artRgb(30, 90, 160), 0.45f);
    // The planet is so large that its top limb at y = 330 reads as a nearly flat horizon across
    // the picture.
    float pr = 1400, pcx = 480, pcy = 330 + pr;
    // The sun glow is drawn before the planet, so the planet body covers its lower half and it
    // appears to rise behind the limb.
    artGlow(img, 600, 334, 50, artRgb(255, 230, 170), 3.0f);
    artGlow(img, 600, 334, 220, artRgb(255, 170, 80), 0.6f);
    for (int y = 300; y < 370; ++y)
        for (int x = 0; x < EW; ++x) {
            // Dividing dy by 3 and dx by 380 makes a flare band only a few pixels tall but
            // spanning most of the width.
            float dy = (y - 334) / 3.0f, dx = (x - 600) / 380.0f;
            img.add(x, y, artRgb(255, 220, 160), 0.7f * std::exp(-dy * dy - dx * dx));
        }
    // lz = -0.9 puts the light behind the planet, so its face stays dark against the horizon.
    planet(img, 1, pcx, pcy, pr, 0.1f, -1.0f, -0.9f);
    for (int y = 280; y < 400; ++y)
        for (int x = 0; x < EW; ++x) {
            // d is the distance from the planet's edge. exp(-|d| / 5) makes a thin bright line on
            // the limb, and the Gaussian in x keeps it centred under the sun at x = 600.
            float d = artLength(x - pcx, y - pcy) - pr;
            float along = std::exp(-std::pow((x - 600) / 300.0f, 2.0f));
            img.add(x, y, artRgb(255, 190, 110), along * std::exp(-std::fabs(d) / 5.0f) * 0.9f);
        }
    // Rays from the sun.
    for (int i = 0; i < 7; ++i)
        shaft(img, 600, 334, -1.5708f + (i - 3) * 0.4f, 0.05f, 380, artRgb(255, 210, 150), 0.35f);
    return finish(img, ESS, 1.2f, 0.4f);
}

// Parasites: a sickly green swarm streaming from an infested world.
inline CArtImage eventParasites() {
    CArtImage img = canvas(EW, EH, artRgb(2, 6, 4), artRgb(6, 14, 8));
    space(img, 12401u, artRgb(10, 40, 16), artRgb(90, 200, 80), artRgb(90, 30, 100), 0.55f);
    planet(img, 3, 760, 230, 170, -0.8f, -0.3f, 0.4f);
    // Infestation veins over the world.
    for (int y = 40; y < 400; ++y)
        for (int x = 580; x < EW; ++x) {
            float r = artLength(x - 760.0f, y - 230.0f);
            if (r > 170) continue;
            float v = artRidged(x / 50.0f, y / 50.0f, 91u, 4);
            // Only ridged-noise crests above 0.82 become veins. Their strength rises from 0.4 at
            // the centre to 1.0 at the rim.
            float k = artSmoothstep(0.82f, 0.95f, v) * (0.4f + 0.6f * (r / 170));
            img.add(x, y, artRgb(140, 255, 90), k * 1.5f);
        }
    // The swarm: spawn with glowing tails streaming away from the world.
    CArtRandom rnd(12402u);
    for (int i = 0; i < 70; ++i) {
        // t places each spawn along the stream. t = 0 sits at x 600 beside the world, and t near 1
        // is about 540 px further left. Scatter grows with t and size shrinks (factor 1.3 down to
        // 0.8), so the swarm spreads and thins as it travels.
        float t = rnd.unit();
        float x = 600 - t * 540 + rnd.range(-40, 40) * (0.4f + t);
        float y = 230 - std::sin(t * 2.6f) * 90 + rnd.range(-34, 34) * (0.4f + t);
        float s = rnd.range(4, 10) * (1.3f - t * 0.5f);
        // The tail end lies 4.5 sizes to the right, back toward the world. Its vertical slope
        // follows the cosine of the arc that sets y.
        float tx = x + s * 4.5f, ty = y + std::cos(t * 2.6f) * s * 1.6f;
        auto spawn = [=](float px, float py) {
            float body = artSdCircle(px, py, x, y, s);
            float tail = artSdSegment(px, py, {x, y}, {tx, ty});
            // `along` is the pixel's clamped position along the tail from body (0) to tip (1).
            // Subtracting a radius that shrinks with it tapers the tail from 0.7s to a point. The
            // divisor is never zero because the tail is always 4.5s long.
            float along =
                artClamp01(((px - x) * (tx - x) + (py - y) * (ty - y)) / ((tx - x) * (tx - x) + (ty - y) * (ty - y)));
            tail -= s * 0.7f * (1 - along);
            // Perlin noise added to the distance roughens the outline into an organic, lumpy
            // shape.
            return std::min(body, tail) + 0.8f * artPerlin(px / 4, py / 4, 7u);
        };
        artGlow(img, x, y, s * 1.2f, artRgb(120, 255, 90), 0.35f);
        silhouette(img, spawn, artRgb(44, 24, 52), artRgb(170, 255, 120), s * 0.45f, 0.9f, 0.2f);
        artGlow(img, x - s * 0.3f, y, s * 0.25f, artRgb(200, 255, 150), 0.9f);
    }
    return finish(img, ESS, 1.3f, 0.5f);
}

// The hive: honeycomb structures over an amber-lit world, insect craft rising.
inline CArtImage eventHive() {
    CArtImage img = canvas(EW, EH, artRgb(10, 5, 2), artRgb(24, 12, 4));
    space(img, 12501u, artRgb(50, 20, 4), artRgb(220, 140, 40), artRgb(120, 40, 20), 0.5f);
    planet(img, 6, 200, 520, 340, 0.6f, -0.7f, 0.4f);
    // Honeycomb spires rising from the horizon.
    auto hex = [](float x, float y) {
        float d = 1e9f;
        for (int i = 0; i < 9; ++i) {
            // Nine spikes 64 px apart rise from the canvas bottom. Their hashed heights are 120 to
            // 240 px, plus a 30 px point. Perlin noise on the distance roughens their sides by a
            // few pixels.
            float cx = 380 + i * 64, h = 120 + 120 * artHashUnit(i, 0, 5u);
            d = std::min(
                d, artSdPolygon(
                       x, y,
                       {{cx - 24, 400}, {cx - 12, 400 - h}, {cx, 400 - h - 30}, {cx + 12, 400 - h}, {cx + 24, 400}}));
        }
        return d + 4.0f * artPerlin(x / 14.0f, y / 14.0f, 12503u);
    };
    silhouette(img, hex, artRgb(30, 16, 6), artRgb(255, 170, 60), 6, -0.6f, -0.8f);
    // The loop starts at y 120 and x 350, just outside the tallest possible spike top (y 130) and
    // the leftmost spike edge (x 356).
    for (int y = 120; y < 400; ++y)
        for (int x = 350; x < EW; ++x) {
            // Cells appear only more than 3 px inside a spire. This calls `hex` again for every
            // pixel in the box.
            if (hex(x + 0.5f, y + 0.5f) > -3) continue;
            // Glowing brood cells on a hexagonal lattice inside the spires.
            float q = (x - 350) / 16.0f, r = y / 14.0f;
            float rr = std::floor(r), off = ((int)rr % 2) * 0.5f;
            float cq = std::floor(q + off) + 0.5f - off, cr = rr + 0.5f;
            float d = artLength((q - cq) * 16.0f, (r - cr) * 14.0f);
            float lit = artHashUnit((int)std::floor(q + off), (int)rr, 8u);
            if (lit > 0.45f) img.add(x, y, artRgb(255, 150, 40), 0.9f * lit * std::exp(-d * d / 18.0f));
        }
    CArtRandom rnd(12502u);
    for (int i = 0; i < 30; ++i) {
        float x = rnd.range(380, 940), y = rnd.range(30, 200);
        float s = rnd.range(8, 16);
        auto bug = [=](float px, float py) {
            float body = artSdCircle(px, py, x, y, s * 0.35f);
            body = std::min(body, artSdCircle(px, py, x, y + s * 0.5f, s * 0.25f));
            float wings = std::min(artSdLine(px, py, {x, y}, {x - s, y - s * 0.5f}, s * 0.22f),
                                   artSdLine(px, py, {x, y}, {x + s, y - s * 0.5f}, s * 0.22f));
            return std::min(body, wings);
        };
        silhouette(img, bug, artRgb(20, 10, 4), artRgb(255, 180, 80), 2);
    }
    return finish(img, ESS, 1.3f, 0.45f);
}

// Rebellion: a crowd with fists and banners before a burning city.
inline CArtImage eventRebellion() {
    CArtImage img = canvas(EW, EH, artRgb(20, 6, 6), artRgb(150, 50, 14));
    // Smoke rolling over a fire-lit sky.
    for (int y = 0; y < EH; ++y)
        for (int x = 0; x < EW; ++x) {
            // Scales each pixel of the gradient by 0.55 + 0.7 times the noise, darkening and
            // brightening it into smoke.
            float n = artFbm(x / 110.0f, y / 60.0f, 12601u, 5);
            CArtColor& c = img.at(x, y);
            c = artScale(c, 0.55f + 0.7f * n);
        }
    artGlow(img, 520, 300, 220, artRgb(255, 110, 30), 0.35f);
    // The first fire spans the full width behind the far skyline. It is patchier and reaches
    // almost to the top of the picture.
    fire(img, 0, EW, 300, 40, 12602u, 1.2f, 1.0f);
    auto far = [](float x, float y) { return sdSkyline(x, y, 300, 1.6f, 5u); };
    silhouette(img, far, artRgb(30, 10, 8), artRgb(255, 140, 50), 2);
    windows(img, far, 1.6f, artRgb(255, 170, 60), 41u);
    // Shifting x by 300 gives the near skyline different column hashes from the far one. Its fire
    // is drawn before its silhouette, so the buildings stand in front of the flames.
    auto near = [](float x, float y) { return sdSkyline(x + 300, y, 340, 2.3f, 9u); };
    fire(img, 0, EW, 340, 170, 12603u, 0.9f, 0.6f);
    silhouette(img, near, artRgb(16, 5, 4), artRgb(255, 150, 60), 3);
    windows(img, near, 2.3f, artRgb(255, 120, 40), 43u);
    auto crowd = [](float x, float y) {
        float d = 1e9f;
        // The generator is rebuilt with a fixed seed on every call, so each pixel evaluation sees
        // the same 26 figures. Creating it outside the lambda would give every pixel a different
        // crowd.
        CArtRandom rnd(12604u);
        for (int i = 0; i < 26; ++i) {
            float cx = i * 38 + rnd.range(-10, 10);
            float h = rnd.range(110, 150);
            // A first draw below 0.45 gives a raised fist. Otherwise a second draw below 0.3 gives
            // a banner, and the rest stand. Figures therefore consume one or two draws, which
            // shifts later figures' values.
            int pose = rnd.unit() < 0.45f ? 1 : (rnd.unit() < 0.3f ? 3 : 0);
            d = std::min(d, sdFigure(x, y, cx, 420, h, pose));
        }
        return d;
    };
    silhouette(img, crowd, artRgb(6, 2, 2), artRgb(255, 130, 50), 4, 0.2f, -1);
    return finish(img, ESS, 1.3f, 0.4f);
}

// Transdimensional rift: a violet tear in space, angular ships emerging.
inline CArtImage eventAnnihilators() {
    CArtImage img = canvas(EW, EH, artRgb(3, 2, 8), artRgb(6, 4, 14));
    space(img, 12701u, artRgb(20, 10, 50), artRgb(120, 60, 200), artRgb(20, 60, 140), 0.4f);
    float cx = 560, cy = 190;
    for (int y = 0; y < EH; ++y)
        for (int x = 0; x < EW; ++x) {
            // Dividing dy by 0.45 stretches distances vertically, so the rift's rings are wide
            // flat ellipses. The ring sits near radius 150 plus up to 80 px of swirl noise and is
            // weighted by the swirl itself.
            float dx = (x - cx) / 1.0f, dy = (y - cy) / 0.45f;
            float r = artLength(dx, dy);
            float a = std::atan2(dy, dx);
            float swirl = artFbm(a * 2 + r / 60.0f, r / 80.0f, 12702u, 5);
            float ring = std::exp(-std::pow((r - 150 - swirl * 80) / 40.0f, 2.0f));
            float core = std::exp(-r / 60.0f);
            CArtColor c = artMix(artRgb(150, 60, 255), artRgb(240, 220, 255), core);
            img.add(x, y, c, ring * 0.9f * swirl + core * 1.6f);
        }
    // Jagged crack of light through the centre.
    for (int y = 0; y < EH; ++y) {
        // Each row's crack position is offset by two Perlin octaves, a broad swing of up to 30 px
        // and a fine jitter of up to 12. The line fades with distance from the rift's centre row.
        float off = 30 * artPerlin(y / 40.0f, 3, 12703u) + 12 * artPerlin(y / 9.0f, 5, 12704u);
        for (int x = (int)(cx - 60); x < cx + 60; ++x) {
            float d = std::fabs(x - cx - off);
            float fade = std::exp(-std::pow((y - cy) / 120.0f, 2.0f));
            img.add(x, y, artRgb(230, 210, 255), std::exp(-d / 3.0f) * fade * 1.5f);
        }
    }
    // Angular hunter ships.
    CArtRandom rnd(12705u);
    for (int i = 0; i < 7; ++i) {
        // Ships march left from the rift in 62 px steps and shrink 8 % per step. Each is an
        // arrowhead whose point is at x - s, facing away from the rift, with a notch at the back.
        float x = cx - 60 - i * 62 + rnd.range(-10, 10), y = cy + rnd.range(-110, 110);
        float s = rnd.range(22, 40) * (1 - i * 0.08f);
        auto ship = [=](float px, float py) {
            return artSdPolygon(px, py,
                                {{x - s, y},
                                 {x + s * 0.2f, y - s * 0.45f},
                                 {x + s * 0.6f, y - s * 0.15f},
                                 {x + s * 0.1f, y},
                                 {x + s * 0.6f, y + s * 0.15f},
                                 {x + s * 0.2f, y + s * 0.45f}});
        };
        // Rim light from the right (lx = 1) so hull edges catch the rift's glow.
        silhouette(img, ship, artRgb(10, 6, 18), artRgb(200, 140, 255), 3, 1, 0);
        artGlow(img, x + s * 0.45f, y, s * 0.1f, artRgb(200, 120, 255), 1.2f);
    }
    return finish(img, ESS, 1.25f, 0.45f);
}

// Pirate raid: ragged ships strafing a burning colony world.
inline CArtImage eventPirates() {
    CArtImage img = canvas(EW, EH, artRgb(3, 3, 8), artRgb(8, 6, 14));
    space(img, 12801u, artRgb(30, 12, 20), artRgb(160, 70, 60), artRgb(40, 60, 140), 0.45f);
    planet(img, 5, 300, 520, 360, 0.7f, -0.6f, 0.3f);
    // Burning settlements on the lit surface.
    CArtRandom rnd(12802u);
    for (int i = 0; i < 14; ++i) {
        // Settlements are placed on the planet's upper-right arc at 75 to 98 % of radius 340. Any
        // that land below the canvas (y > 400) are skipped after their random values have been
        // drawn.
        float a = rnd.range(-1.3f, -0.1f);
        float x = 300 + std::cos(a) * 340 * rnd.range(0.75f, 0.98f),
              y = 520 + std::sin(a) * 340 * rnd.range(0.8f, 0.98f);
        if (y > 400) continue;
        artGlow(img, x, y, rnd.range(4, 10), artRgb(255, 130, 40), 1.5f);
        artGlow(img, x, y - 6, 18, artRgb(255, 80, 20), 0.25f);
    }
    // Laser streaks and ships.
    for (int i = 0; i < 6; ++i) {
        float x = 560 + i * 60 + rnd.range(-20, 20), y = 80 + i * 36 + rnd.range(-20, 20);
        float tx = 380 + rnd.range(-60, 80), ty = 260 + rnd.range(-40, 60);
        // Each laser streak is eighty overlapping faint glows stepped from the ship to its target.
        for (int s = 0; s < 80; ++s) {
            float t = s / 80.0f;
            artGlow(img, artLerp(x, tx, t), artLerp(y, ty, t), 1.6f, artRgb(255, 60, 50), 0.12f);
        }
        auto ship = [=](float px, float py) {
            float d = sdShipAt(px, py, x, y, 36, 3.0f);
            // Perlin noise added to the ship distance gives the hulls a torn outline.
            return d + 1.2f * artPerlin(px / 3, py / 3, 3u); // ragged hulls
        };
        silhouette(img, ship, artRgb(34, 26, 24), artRgb(230, 150, 110), 3);
        artGlow(img, x + 18, y + 3, 2.5f, artRgb(255, 120, 60), 1.4f);
    }
    // An explosion.
    artGlow(img, 420, 250, 26, artRgb(255, 220, 140), 1.8f);
    artGlow(img, 420, 250, 70, artRgb(255, 110, 30), 0.6f);
    return finish(img, ESS, 1.3f, 0.45f);
}

// Each event picture is written to its own path. The fleet scene with a fixed seed is written as
// ERROR.png.
inline void genEvents(CGenOutput& out) {
    out.png(eventBackground(), "images/events/event-background.png", false);
    out.png(eventPersonnel(), "images/events/event-personnel.png", false);
    out.png(eventNews(), "images/events/event-news.png", false);
    out.png(eventResearch(), "images/events/event-research.png", false);
    out.png(eventNewEra(), "images/events/event-newera.png", false);
    out.png(eventParasites(), "images/events/event-parasites.png", false);
    out.png(eventHive(), "images/events/event-hive.png", false);
    out.png(eventRebellion(), "images/events/event-rebellion.png", false);
    out.png(eventAnnihilators(), "images/events/event-annihilators.png", false);
    out.png(eventPirates(), "images/events/event-pirates.png", false);
    out.png(eventFleet(12901u), "images/events/ERROR.png", false);
}

// ---------------------------------------------------------------------------
// Tall page pictures: 256x512, painted at twice the size.

const int BW = 512, BH = 1024, BSS = 2;

inline CArtImage bigResearch() {
    CArtImage img = canvas(BW, BH, artRgb(2, 8, 16), artRgb(4, 18, 28));
    space(img, 13001u, artRgb(6, 30, 50), artRgb(40, 140, 190), artRgb(40, 40, 120), 0.35f, 1500);
    artGlow(img, 256, 400, 220, CYAN, 0.3f);
    hologram(img, 256, 400, 210, artRgb(60, 220, 255), 13002u);
    shaft(img, 256, 780, -1.5708f, 0.45f, 520, artRgb(40, 180, 220), 0.5f);
    auto console = [](float x, float y) {
        return std::min(artSdBox(x, y, 256, 800, 160, 20, 8),
                        artSdPolygon(x, y, {{150, 810}, {362, 810}, {320, 1024}, {192, 1024}}));
    };
    silhouette(img, console, artRgb(10, 24, 32), artRgb(100, 230, 255), 6, 0, -1);
    // The scientists' feet at y 1030 are below the 1024 px canvas, so both are cut off by the
    // bottom edge.
    auto sci = [](float x, float y) { return std::min(sdRobed(x, y, 70, 1030, 330), sdRobed(x, y, 450, 1030, 300)); };
    silhouette(img, sci, artRgb(3, 8, 12), artRgb(80, 220, 255), 6, 0.8f, -0.6f);
    return finish(img, BSS, 1.3f, 0.45f);
}

inline CArtImage bigIntelligence() {
    CArtImage img = canvas(BW, BH, artRgb(2, 8, 6), artRgb(2, 12, 8));
    // A tactical display: galaxy spiral with a radar sweep and contacts.
    float cx = 256, cy = 420;
    for (int y = 0; y < BH; ++y)
        for (int x = 0; x < BW; ++x) {
            // The display is a disc of radius 240 around (256, 420). Pixels outside it stay as the
            // canvas gradient.
            float dx = x - cx, dy = y - cy;
            float r = artLength(dx, dy);
            if (r > 240) continue;
            float a = std::atan2(dy, dx);
            // sin(2a - r / 34) gives two spiral arms that wind as the radius grows. Cubing it
            // sharpens the arms, and exp(-r / 140) fades them outward.
            float arm = 0.5f + 0.5f * std::sin(2 * a - r / 34.0f);
            float dens =
                std::pow(arm, 3.0f) * std::exp(-r / 140.0f) * (0.6f + 0.8f * artFbm(x / 30.0f, y / 30.0f, 13101u, 4));
            // Adding 4π before fmod keeps the wrapped angle non-negative. The angle runs from 0 at
            // the sweep line (a = 0.6 - π) through one full turn, and the brightness decays
            // exponentially behind the line, leaving a fading trail.
            float sweepA = std::fmod(a + 3.14159f - 0.6f + 6.2832f * 2, 6.2832f);
            float sweep = std::exp(-sweepA * 2.2f) * 0.8f;
            // A pixel lands on a range ring when fmod(r, 60) is within 1 of a multiple of 60. A
            // crosshair adds a bit where |dx| or |dy| is under 0.8 px.
            float rings = (std::fabs(std::fmod(r, 60.0f) - 30) > 29 ? 0.35f : 0.0f) +
                          (std::fabs(dx) < 0.8f || std::fabs(dy) < 0.8f ? 0.25f : 0);
            float edge = std::fabs(r - 238) < 2.5f ? 0.9f : 0.0f;
            img.add(x, y, artRgb(60, 255, 140), dens * 1.4f + sweep * 0.35f + rings * 0.5f + edge);
        }
    CArtRandom rnd(13102u);
    for (int i = 0; i < 14; ++i) {
        float a = rnd.range(0, 6.283f), r = rnd.range(40, 220);
        float x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        // Each contact is red when its draw is below 0.4, otherwise green.
        bool hostile = rnd.unit() < 0.4f;
        artGlow(img, x, y, 3.5f, hostile ? artRgb(255, 70, 50) : artRgb(120, 255, 170), 1.2f);
    }
    // Hooded agent at the console.
    auto agent = [](float x, float y) {
        float hood = artSdCircle(x, y, 256, 790, 62);
        std::vector<CArtVec> cloak = {{200, 800}, {312, 800}, {400, 1024}, {112, 1024}};
        // Subtracting 10 grows the cloak polygon outward by 10 px so it merges with the hood.
        return std::min(hood, artSdPolygon(x, y, cloak) - 10);
    };
    silhouette(img, agent, artRgb(2, 6, 4), artRgb(90, 255, 150), 6, 0, -1);
    return finish(img, BSS, 1.3f, 0.5f);
}

inline CArtImage bigProduction() {
    CArtImage img = canvas(BW, BH, artRgb(2, 3, 10), artRgb(6, 8, 20));
    space(img, 13201u, artRgb(10, 20, 60), artRgb(60, 100, 170), artRgb(100, 60, 40), 0.45f, 2000);
    // The planet's top edge is at y 800, so only a curved horizon shows at the bottom.
    planet(img, 9, 256, 1320, 520, -0.3f, -0.9f, 0.3f);
    // Dry-dock frame: two girders with cross braces.
    auto dock = [](float x, float y) {
        float d = std::min(artSdBox(x, y, 120, 480, 10, 400), artSdBox(x, y, 392, 480, 10, 400));
        for (int i = 0; i < 9; ++i) {
            float yy = 110 + i * 90;
            d = std::min(d, artSdLine(x, y, {120, yy}, {392, yy + 40}, 5));
            d = std::min(d, artSdBox(x, y, 256, yy, 136, 4));
        }
        return d;
    };
    // The ship under construction, nose up.
    // A long, narrow hull: the ship icon stretched along its length.
    auto ship = [](float x, float y) {
        // The icon is mapped at k = 560 / 15 px per unit vertically but only 0.42k horizontally,
        // giving a 560 px long, narrow hull. The distance is scaled by the smaller factor.
        const float k = 560 / 15.0f, kx = k * 0.42f;
        return artui::sdShip(8 + (x - 256) / kx, 8 + (y - 480) / k) * kx;
    };
    silhouette(img, ship, artRgb(50, 56, 70), artRgb(210, 224, 244), 10);
    // Unfinished hull ribs showing at the stern.
    for (int y = 600; y < 760; y += 14) {
        auto rib = [=](float px, float py) { return artSdBox(px, py, 256, y, 60, 2.5f); };
        artFillShape(img, rib, artRgb(20, 24, 30));
    }
    // The dock is drawn after the ship and ribs, so girders and braces overlay the hull.
    silhouette(img, dock, artRgb(30, 34, 44), artRgb(230, 190, 110), 4);
    // Welding sparks and work lights.
    CArtRandom rnd(13202u);
    for (int i = 0; i < 18; ++i) {
        float x = rnd.range(150, 360), y = rnd.range(200, 760);
        // Sparks more than 8 px outside the hull are skipped, so fewer than eighteen may appear.
        if (ship(x, y) > 8) continue;
        artGlow(img, x, y, 2.5f, artRgb(255, 240, 200), 1.6f);
        artGlow(img, x, y, 10, CYAN, 0.3f);
    }
    // Work lights alternate between the left and right girders going down the frame.
    for (int i = 0; i < 6; ++i) artGlow(img, i % 2 ? 392 : 120, 150 + i * 130, 5, artRgb(255, 200, 120), 1.2f);
    return finish(img, BSS, 1.3f, 0.4f);
}

inline CArtImage bigFleet() {
    CArtImage img = canvas(BW, BH, artRgb(2, 3, 10), artRgb(4, 8, 22));
    space(img, 13301u, artRgb(10, 20, 60), artRgb(50, 110, 190), artRgb(90, 40, 130), 0.5f, 2200);
    planet(img, 1, 256, 1500, 700, 0.4f, -0.9f, 0.3f);
    CArtRandom rnd(13302u);
    // A wedge of ships climbing out of orbit, the flagship at its head.
    for (int row = 0; row < 6; ++row)
        for (int k = -row; k <= row; k += 2) {
            float x = 256 + k * 56 + rnd.range(-8, 8), y = 220 + row * 110 + rnd.range(-10, 10);
            // The single ship in row 0 is 150 px long. Later rows shrink by 7 px each (73 down to
            // 45), and brightness drops 6 % per row.
            float len = (row == 0 ? 150 : 80 - row * 7) + rnd.range(-6, 6);
            // An angle of -1.5708 rad points each ship up the page, which puts its engine glow
            // below it.
            shipAt(img, x, y, len, -1.5708f, CYAN, 1.0f - row * 0.06f);
        }
    return finish(img, BSS, 1.3f, 0.45f);
}

inline CArtImage bigFinances() {
    CArtImage img = canvas(BW, BH, artRgb(14, 10, 6), artRgb(30, 20, 8));
    artGlow(img, 256, 300, 220, artRgb(255, 200, 110), 0.45f);
    for (int i = -1; i <= 1; ++i)
        shaft(img, 256 + i * 60, 0, 1.5708f + i * 0.18f, 0.12f, 1000, artRgb(255, 220, 150), 0.25f);
    auto cols = [](float x, float y) {
        return std::min(artSdBox(x, y, 40, 512, 32, 512), artSdBox(x, y, 472, 512, 32, 512));
    };
    silhouette(img, cols, artRgb(40, 30, 20), artRgb(230, 190, 120), 8, 0.9f, -0.2f);
    // Stacks of coins on a vault floor.
    CArtRandom rnd(13402u);
    for (int s = 0; s < 9; ++s) {
        // Five stacks stand on the back row at base 900. The last four stand on the front row at
        // base 990, shifted 36 px right to sit between them.
        float cx = 110 + (s % 5) * 74 + (s / 5) * 36, base = s < 5 ? 900 : 990;
        int n = 6 + rnd.below(14);
        // Coins are drawn bottom-up 16 px apart, so each higher coin covers the top of the dark
        // outline below it.
        for (int c = 0; c < n; ++c) {
            float cy = base - c * 16;
            auto coin = [=](float x, float y) { return artSdBox(x, y, cx, cy, 32, 7, 6); };
            // A dark copy grown by 1.5 px is drawn first as an outline, then the coin itself is
            // drawn beveled on top of it.
            artFillShape(
                img, [&](float x, float y) { return coin(x, y) - 1.5f; }, artRgb(40, 24, 4));
            // The gold shade runs with y inside the coin. (y - cy + 7) / 20 goes from 0 at the
            // coin's top to 0.7 at its bottom, so the argument spans 0.2 to 0.9.
            artFillBeveled(
                img, coin, [&](float, float y) { return artGold(0.2f + (y - cy + 7) / 20); }, 3, 0.7f);
        }
    }
    for (int i = 0; i < 30; ++i)
        artDrawStar(img, rnd.range(60, 450), rnd.range(500, 1000), 1.2f, 1.2f, artRgb(255, 240, 200), 12);
    return finish(img, BSS, 1.3f, 0.4f);
}

// Each tall page picture is written to its own path under images/big.
inline void genBigPictures(CGenOutput& out) {
    out.png(bigResearch(), "images/big/screen_research.png", false);
    out.png(bigIntelligence(), "images/big/screen_intelligence.png", false);
    out.png(bigProduction(), "images/big/screen_production.png", false);
    out.png(bigFleet(), "images/big/screen_fleet.png", false);
    out.png(bigFinances(), "images/big/screen_finances.png", false);
}

} // namespace artscene
