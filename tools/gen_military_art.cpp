// Generator of the military pictures: the map markers of squadrons, defences
// and move orders (light grey, so the game can tint them, magenta-keyed BMP)
// and the top-down ship pictures named by the design catalogue (PNG with
// alpha): escort, capital ship, planetary installation, bio ship and the
// fighter wing of the battle screen; and the
// fleet screens' icons (ship states, production, repair, the tonnage warning,
// the in-battle mark) and the small portrait frame of the squadron panel.
// Deterministic: every picture is drawn from fixed shapes and its own seed.
//
// Usage: gen_military_art [root]   (writes under root/data/images, default ".")
#include "art_core.h"
#include "art_icons.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int SS = 4; // supersampling factor

// --- Shape helpers (coordinates in canvas pixels) --------------------------

float sdUnion(float a, float b) { return std::min(a, b); }
float sdSubtract(float a, float b) { return std::max(a, -b); }

float sdEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    // Scaled-circle approximation: good enough for soft organic shapes.
    float dx = (px - cx) / rx, dy = (py - cy) / ry;
    float k = std::min(rx, ry);
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * k;
}

// Polygon given in unit coordinates (0..1) on a canvas of size n, mirrored
// around the vertical centre line when only the right half is listed.
std::vector<CArtVec> mirrored(const std::vector<CArtVec>& righthalf, int n) {
    std::vector<CArtVec> poly;
    for (const CArtVec& v : righthalf) poly.push_back(CArtVec{v.x * n, v.y * n});
    for (int i = (int)righthalf.size() - 1; i >= 0; --i)
        poly.push_back(CArtVec{(1.0f - righthalf[i].x) * n, righthalf[i].y * n});
    return poly;
}

std::vector<CArtVec> scaled(const std::vector<CArtVec>& unit, int n) {
    std::vector<CArtVec> poly;
    for (const CArtVec& v : unit) poly.push_back(CArtVec{v.x * n, v.y * n});
    return poly;
}

// Brushed, panelled metal: grey-blue with fine noise and faint panel seams.
std::function<CArtColor(float, float)> metal(CArtColor base, uint32_t seed, float panel) {
    return [base, seed, panel](float x, float y) {
        float n = artFbm(x * 0.035f, y * 0.035f, seed, 4);
        float streak = artValueNoise(x * 0.01f, y * 0.25f, seed + 7) * 0.08f;
        float seam = 0;
        if (panel > 0) {
            float fx = std::fmod(x, panel), fy = std::fmod(y, panel * 1.6f);
            if (fx < 2.0f || fy < 2.0f) seam = 0.18f;
        }
        float k = 0.82f + n * 0.25f + streak - seam;
        return artScale(base, k);
    };
}

void glowDisc(CArtImage& img, float cx, float cy, float r, CArtColor c, float strength) {
    for (int y = (int)(cy - r); y <= (int)(cy + r); ++y)
        for (int x = (int)(cx - r); x <= (int)(cx + r); ++x) {
            float d = artLength(x + 0.5f - cx, y + 0.5f - cy) / r;
            if (d < 1) img.addGlow(x, y, c, strength * (1 - d) * (1 - d));
        }
}

// A weapon hardpoint seen from above: gold-rimmed dark turret with barrels
// pointing forward (up).
void hardpoint(CArtImage& img, float cx, float cy, float r, int barrels) {
    const CArtColor gold = artRgb(222, 178, 74);
    const CArtColor dark = artRgb(28, 36, 52);
    const CArtColor barrel = artRgb(120, 132, 150);
    float bw = r * 0.22f;
    for (int i = 0; i < barrels; ++i) {
        float ox = barrels == 1 ? 0 : (i - (barrels - 1) * 0.5f) * r * 0.55f;
        artFillShape(
            img, [=](float x, float y) { return artSdBox(x, y, cx + ox, cy - r * 1.1f, bw, r * 0.95f, bw * 0.5f); },
            barrel, SS * 0.8f);
    }
    artFillShape(
        img, [=](float x, float y) { return artSdCircle(x, y, cx, cy, r); }, gold, SS * 0.8f);
    artFillShape(
        img, [=](float x, float y) { return artSdCircle(x, y, cx, cy, r * 0.72f); }, dark, SS * 0.8f);
    artFillShape(
        img, [=](float x, float y) { return artSdCircle(x - r * 0.2f, y + r * 0.2f, cx, cy, r * 0.25f); },
        artRgb(70, 90, 120), SS * 0.8f);
}

void engineGlow(CArtImage& img, float cx, float cy, float r) {
    const CArtColor cyan = artRgb(15, 188, 220);
    // Nozzle, then the exhaust plume trailing backwards (down).
    artFillShape(
        img, [=](float x, float y) { return artSdCircle(x, y, cx, cy, r); }, artRgb(40, 48, 64), SS);
    for (int i = 0; i < 6; ++i)
        glowDisc(img, cx, cy + r * (0.4f + i * 0.55f), r * (1.5f - i * 0.18f), cyan, 0.55f - i * 0.07f);
    artFillShape(
        img, [=](float x, float y) { return artSdCircle(x, y, cx, cy + r * 0.1f, r * 0.55f); }, artRgb(200, 250, 255),
        SS);
}

CArtImage finish(const CArtImage& big) { return artDownscale(big, SS); }

// --- Ships -------------------------------------------------------------------

// Escort ship (corvettes, frigates, destroyers): a slender arrow with swept
// wings, two engines and two gun hardpoints; it fills about half the frame.
CArtImage shipEscort(int n) {
    int N = n * SS;
    CArtImage img;
    img.create(N, N);
    auto hull = mirrored({{0.5f, 0.20f},
                          {0.545f, 0.34f},
                          {0.56f, 0.55f},
                          {0.70f, 0.66f},
                          {0.71f, 0.72f},
                          {0.58f, 0.71f},
                          {0.565f, 0.79f}},
                         N);
    engineGlow(img, N * 0.525f, N * 0.79f, N * 0.022f);
    engineGlow(img, N * 0.475f, N * 0.79f, N * 0.022f);
    artFillBeveled(
        img, [&](float x, float y) { return artSdPolygon(x, y, hull); }, metal(artRgb(128, 146, 172), 11, N * 0.06f),
        N * 0.03f, 0.6f);
    // Gold trim along the wings' leading edges.
    auto trimR = scaled({{0.56f, 0.55f}, {0.70f, 0.66f}, {0.69f, 0.675f}, {0.555f, 0.57f}}, N);
    auto trimL = scaled({{0.44f, 0.55f}, {0.30f, 0.66f}, {0.31f, 0.675f}, {0.445f, 0.57f}}, N);
    artFillShape(
        img, [&](float x, float y) { return artSdPolygon(x, y, trimR); }, artRgb(222, 178, 74), SS);
    artFillShape(
        img, [&](float x, float y) { return artSdPolygon(x, y, trimL); }, artRgb(222, 178, 74), SS);
    // Cockpit canopy.
    artFillShape(
        img, [&](float x, float y) { return sdEllipse(x, y, N * 0.5f, N * 0.36f, N * 0.018f, N * 0.045f); },
        artRgb(15, 188, 220), SS);
    glowDisc(img, N * 0.5f, N * 0.35f, N * 0.03f, artRgb(190, 245, 255), 0.5f);
    hardpoint(img, N * 0.62f, N * 0.645f, N * 0.022f, 1);
    hardpoint(img, N * 0.38f, N * 0.645f, N * 0.022f, 1);
    return finish(img);
}

// Capital ship (cruisers, battleships): a long armoured hull filling the
// frame, side sponsons, a bridge tower, four engines and a row of turrets.
CArtImage shipCapital(int n) {
    int N = n * SS;
    CArtImage img;
    img.create(N, N);
    auto hull = mirrored({{0.5f, 0.05f},
                          {0.56f, 0.14f},
                          {0.60f, 0.30f},
                          {0.62f, 0.46f},
                          {0.74f, 0.52f},
                          {0.76f, 0.70f},
                          {0.66f, 0.74f},
                          {0.64f, 0.88f},
                          {0.58f, 0.91f}},
                         N);
    for (int i = 0; i < 4; ++i) engineGlow(img, N * (0.425f + i * 0.05f), N * 0.905f, N * 0.02f);
    artFillBeveled(
        img, [&](float x, float y) { return artSdPolygon(x, y, hull); }, metal(artRgb(112, 130, 158), 23, N * 0.05f),
        N * 0.035f, 0.65f);
    // Raised spine armour and the bridge tower.
    auto spine = mirrored({{0.5f, 0.16f}, {0.53f, 0.22f}, {0.535f, 0.80f}, {0.52f, 0.84f}}, N);
    artFillBeveled(
        img, [&](float x, float y) { return artSdPolygon(x, y, spine); }, metal(artRgb(150, 166, 190), 29, 0),
        N * 0.012f, 0.8f);
    artFillBeveled(
        img, [&](float x, float y) { return artSdBox(x, y, N * 0.5f, N * 0.62f, N * 0.05f, N * 0.06f, N * 0.015f); },
        metal(artRgb(160, 176, 198), 31, 0), N * 0.015f, 0.9f);
    for (int i = 0; i < 3; ++i)
        artFillShape(
            img,
            [&, i](float x, float y) {
                return artSdBox(x, y, N * 0.5f, N * (0.585f + i * 0.02f), N * 0.035f, N * 0.004f, 0);
            },
            artRgb(15, 188, 220), SS);
    glowDisc(img, N * 0.5f, N * 0.605f, N * 0.05f, artRgb(15, 188, 220), 0.25f);
    // Gold bands across the bow and the sponsons.
    artFillShape(
        img, [&](float x, float y) { return artSdBox(x, y, N * 0.5f, N * 0.30f, N * 0.10f, N * 0.006f, 0); },
        artRgb(222, 178, 74), SS);
    artFillShape(
        img, [&](float x, float y) { return artSdBox(x, y, N * 0.5f, N * 0.515f, N * 0.235f, N * 0.006f, 0); },
        artRgb(222, 178, 74), SS);
    // Turrets along the spine and on the sponsons.
    const float ty[] = {0.22f, 0.33f, 0.44f};
    for (float y : ty) hardpoint(img, N * 0.5f, N * y, N * 0.03f, 2);
    hardpoint(img, N * 0.68f, N * 0.60f, N * 0.028f, 2);
    hardpoint(img, N * 0.32f, N * 0.60f, N * 0.028f, 2);
    hardpoint(img, N * 0.5f, N * 0.74f, N * 0.028f, 2);
    // Point-defence blisters.
    const float pd[][2] = {{0.58f, 0.38f}, {0.42f, 0.38f}, {0.72f, 0.68f},
                           {0.28f, 0.68f}, {0.60f, 0.84f}, {0.40f, 0.84f}};
    for (const auto& p : pd) hardpoint(img, N * p[0], N * p[1], N * 0.014f, 1);
    return finish(img);
}

// Fighters: a wing of three small delta-winged craft in an arrowhead, so the
// class reads as many small ships rather than one.
CArtImage fighterWing(int n) {
    int N = n * SS;
    CArtImage img;
    img.create(N, N);
    const float pos[3][2] = {{0.5f, 0.22f}, {0.27f, 0.55f}, {0.73f, 0.55f}};
    for (int k = 0; k < 3; ++k) {
        float ox = pos[k][0] - 0.5f, oy = pos[k][1] - 0.22f;
        std::vector<CArtVec> half = {{0.5f, 0.08f},  {0.535f, 0.20f}, {0.64f, 0.34f},
                                     {0.63f, 0.38f}, {0.545f, 0.35f}, {0.53f, 0.40f}};
        for (CArtVec& v : half) {
            v.x += ox;
            v.y += oy;
        }
        // Mirror around this craft's own centre line.
        std::vector<CArtVec> poly;
        for (const CArtVec& v : half) poly.push_back(CArtVec{v.x * N, v.y * N});
        for (int i = (int)half.size() - 1; i >= 0; --i)
            poly.push_back(CArtVec{(2 * pos[k][0] - half[(size_t)i].x) * N, half[(size_t)i].y * N});
        engineGlow(img, N * pos[k][0], N * (0.41f + oy), N * 0.028f);
        artFillBeveled(
            img, [&](float x, float y) { return artSdPolygon(x, y, poly); },
            metal(artRgb(150, 166, 192), 41 + (uint32_t)k, 0), N * 0.02f, 0.7f);
        float cxk = N * pos[k][0], cyk = N * (0.22f + oy);
        artFillShape(
            img, [&](float x, float y) { return sdEllipse(x, y, cxk, cyk, N * 0.014f, N * 0.035f); },
            artRgb(15, 188, 220), SS);
        // Gold wing tips.
        for (int side = -1; side <= 1; side += 2) {
            float tx = N * (pos[k][0] + side * 0.125f), ty = N * (0.355f + oy);
            artFillShape(
                img, [&](float x, float y) { return sdEllipse(x, y, tx, ty, N * 0.014f, N * 0.02f); },
                artRgb(222, 178, 74), SS);
        }
    }
    return finish(img);
}

// Planetary installation: an armoured octagonal platform with radial
// struts, a gold ring and a twin-barrelled turret in the middle.
CArtImage gunInstallation(int n) {
    int N = n * SS;
    CArtImage img;
    img.create(N, N);
    std::vector<CArtVec> oct;
    for (int i = 0; i < 8; ++i) {
        float a = (float)M_PI / 8 + i * (float)M_PI / 4;
        oct.push_back(CArtVec{N * (0.5f + 0.36f * std::cos(a)), N * (0.56f + 0.30f * std::sin(a))});
    }
    artFillBeveled(
        img, [&](float x, float y) { return artSdPolygon(x, y, oct); }, metal(artRgb(104, 120, 146), 41, N * 0.07f),
        N * 0.04f, 0.6f);
    for (int i = 0; i < 4; ++i) {
        float a = i * (float)M_PI / 2 + (float)M_PI / 4;
        CArtVec p0{N * 0.5f, N * 0.56f}, p1{N * (0.5f + 0.30f * std::cos(a)), N * (0.56f + 0.25f * std::sin(a))};
        artFillShape(
            img, [&](float x, float y) { return artSdSegment(x, y, p0, p1) - N * 0.014f; }, artRgb(70, 84, 108), SS);
        glowDisc(img, p1.x, p1.y, N * 0.03f, artRgb(15, 188, 220), 0.6f);
    }
    artStrokeShape(
        img, [&](float x, float y) { return artSdCircle(x, y, N * 0.5f, N * 0.56f, N * 0.17f); }, artRgb(222, 178, 74),
        N * 0.018f);
    artFillBeveled(
        img, [&](float x, float y) { return artSdCircle(x, y, N * 0.5f, N * 0.56f, N * 0.13f); },
        metal(artRgb(150, 164, 186), 43, 0), N * 0.03f, 0.8f);
    for (int i = 0; i < 2; ++i) {
        float ox = (i - 0.5f) * N * 0.07f;
        artFillBeveled(
            img,
            [&](float x, float y) {
                return artSdBox(x, y, N * 0.5f + ox, N * 0.32f, N * 0.018f, N * 0.16f, N * 0.01f);
            },
            metal(artRgb(170, 182, 200), 47, 0), N * 0.01f, 0.8f);
        glowDisc(img, N * 0.5f + ox, N * 0.16f, N * 0.025f, artRgb(15, 188, 220), 0.7f);
    }
    artFillShape(
        img, [&](float x, float y) { return artSdCircle(x, y, N * 0.5f, N * 0.56f, N * 0.04f); }, artRgb(15, 188, 220),
        SS);
    return finish(img);
}

// Bio ship: a living hull of overlapping carapace plates with mandibles at
// the front, trailing tendrils and glowing cyan-violet spots.
CArtImage bioShip(int n) {
    int N = n * SS;
    CArtImage img;
    img.create(N, N);
    const CArtColor shell = artRgb(52, 96, 104);
    // Tendrils first, under the body.
    for (int i = 0; i < 5; ++i) {
        float x0 = N * (0.42f + i * 0.04f);
        std::vector<CArtVec> pts;
        for (int k = 0; k <= 12; ++k) {
            float t = k / 12.0f;
            pts.push_back(CArtVec{x0 + std::sin(t * 5.0f + i) * N * 0.025f, N * (0.70f + t * 0.24f)});
        }
        for (int k = 0; k < 12; ++k) {
            CArtVec a = pts[k], b = pts[k + 1];
            float w = N * 0.012f * (1.0f - k / 13.0f);
            artFillShape(
                img, [&](float x, float y) { return artSdSegment(x, y, a, b) - w; }, artRgb(40, 70, 86), SS);
        }
    }
    // Mandibles.
    for (int s = -1; s <= 1; s += 2) {
        std::vector<CArtVec> pts;
        for (int k = 0; k <= 10; ++k) {
            float t = k / 10.0f;
            pts.push_back(CArtVec{N * (0.5f + s * (0.07f + 0.06f * std::sin(t * 2.6f))), N * (0.30f - t * 0.16f)});
        }
        for (int k = 0; k < 10; ++k) {
            CArtVec a = pts[k], b = pts[k + 1];
            float w = N * 0.02f * (1.0f - k / 12.0f);
            artFillShape(
                img, [&](float x, float y) { return artSdSegment(x, y, a, b) - w; }, artRgb(88, 120, 120), SS);
        }
    }
    // Body: overlapping carapace segments, widest in the middle.
    auto body = [&](float x, float y) {
        float d = sdEllipse(x, y, N * 0.5f, N * 0.48f, N * 0.16f, N * 0.26f);
        d = sdUnion(d, sdEllipse(x, y, N * 0.5f, N * 0.30f, N * 0.09f, N * 0.09f));
        return d;
    };
    artFillBeveled(
        img, body,
        [&](float x, float y) {
            float n = artFbm(x * 0.02f, y * 0.02f, 53, 5);
            float ridge = std::fabs(std::sin(y * 0.055f)) * 0.25f;
            return artScale(shell, 0.75f + n * 0.45f - ridge * 0.5f);
        },
        N * 0.06f, 0.7f);
    for (int i = 0; i < 5; ++i) {
        float y0 = N * (0.32f + i * 0.085f);
        float hw = N * (0.09f + 0.06f * std::sin((i + 1) * 0.6f));
        artStrokeShape(
            img, [&](float x, float y) { return sdSubtract(sdEllipse(x, y, N * 0.5f, y0, hw, N * 0.035f), y0 - y); },
            artRgb(30, 60, 70), N * 0.006f);
    }
    // Bioluminescent spots.
    CArtRandom rnd(59);
    for (int i = 0; i < 14; ++i) {
        float a = rnd.range(0, 6.283f), r = rnd.range(0.2f, 0.85f);
        float x = N * 0.5f + std::cos(a) * r * N * 0.13f, y = N * 0.48f + std::sin(a) * r * N * 0.22f;
        CArtColor c = i % 3 == 0 ? artRgb(170, 110, 230) : artRgb(15, 188, 220);
        glowDisc(img, x, y, N * rnd.range(0.012f, 0.022f), c, 0.9f);
    }
    glowDisc(img, N * 0.5f, N * 0.27f, N * 0.035f, artRgb(200, 255, 230), 0.7f);
    return finish(img);
}

// --- Map markers ---------------------------------------------------------------
// Light grey with soft bevel shading: the game multiplies them by owner or
// fleet colours, so any hue here would shift every tint.

const CArtColor MARKER_GREY = artRgb(226, 230, 236);

std::function<CArtColor(float, float)> markerFill() {
    return [](float, float y) { return artScale(MARKER_GREY, 0.92f + 0.08f * (1.0f - y / 256.0f)); };
}

// Squadron badge: a rounded plate with a notch at the bottom like a
// squadron pennant, darker inner field so the number reads.
CArtImage flotillaBase(int n) {
    int N = n * SS;
    CArtImage img;
    img.create(N, N);
    auto plate = scaled({{0.08f, 0.08f}, {0.92f, 0.08f}, {0.92f, 0.78f}, {0.5f, 0.95f}, {0.08f, 0.78f}}, N);
    artFillBeveled(
        img, [&](float x, float y) { return artSdPolygon(x, y, plate) - N * 0.02f; }, markerFill(), N * 0.08f, 0.55f);
    auto inner = scaled({{0.2f, 0.18f}, {0.8f, 0.18f}, {0.8f, 0.72f}, {0.5f, 0.84f}, {0.2f, 0.72f}}, N);
    artFillShape(
        img, [&](float x, float y) { return artSdPolygon(x, y, inner) - N * 0.02f; }, artRgb(150, 156, 166), SS);
    return finish(img);
}

// Fleet flag: a pennant in the top-right corner and a band across the foot
// of the badge; everything else keyed out.
CArtImage flotillaFlag(int n) {
    int N = n * SS;
    CArtImage img;
    img.create(N, N);
    auto pennant = scaled({{0.66f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.34f}, {0.86f, 0.24f}}, N);
    artFillBeveled(
        img, [&](float x, float y) { return artSdPolygon(x, y, pennant); }, markerFill(), N * 0.04f, 0.5f);
    auto band = scaled({{0.14f, 0.70f}, {0.86f, 0.70f}, {0.86f, 0.78f}, {0.5f, 0.92f}, {0.14f, 0.78f}}, N);
    artFillBeveled(
        img, [&](float x, float y) { return artSdPolygon(x, y, band) - N * 0.01f; }, markerFill(), N * 0.03f, 0.5f);
    return finish(img);
}

// Move target: an open reticle ring with four inward ticks and a downward
// chevron; the arrival time is printed inside the ring.
CArtImage flotillaMoveMarker(int n) {
    int N = n * SS;
    CArtImage img;
    img.create(N, N);
    artStrokeShape(
        img, [&](float x, float y) { return artSdCircle(x, y, N * 0.5f, N * 0.5f, N * 0.36f); }, MARKER_GREY,
        N * 0.09f);
    for (int i = 0; i < 4; ++i) {
        float a = i * (float)M_PI / 2;
        CArtVec p0{N * (0.5f + 0.30f * std::cos(a)), N * (0.5f + 0.30f * std::sin(a))};
        CArtVec p1{N * (0.5f + 0.46f * std::cos(a)), N * (0.5f + 0.46f * std::sin(a))};
        artFillShape(
            img, [&](float x, float y) { return artSdSegment(x, y, p0, p1) - N * 0.04f; }, MARKER_GREY, SS);
    }
    return finish(img);
}

// Planetary defence: a star fort (octagon with bastions) with a plate at the
// foot for the count; the owner's crest is drawn over the top.
CArtImage defenceBase(int n) {
    int N = n * SS;
    CArtImage img;
    img.create(N, N);
    std::vector<CArtVec> fort;
    for (int i = 0; i < 16; ++i) {
        float a = i * (float)M_PI / 8 - (float)M_PI / 2;
        float r = (i % 2 == 0) ? 0.46f : 0.36f;
        fort.push_back(CArtVec{N * (0.5f + r * std::cos(a)), N * (0.5f + r * std::sin(a))});
    }
    artFillBeveled(
        img, [&](float x, float y) { return artSdPolygon(x, y, fort); }, markerFill(), N * 0.08f, 0.55f);
    artFillShape(
        img, [&](float x, float y) { return artSdCircle(x, y, N * 0.5f, N * 0.5f, N * 0.22f); }, artRgb(160, 166, 176),
        SS);
    artFillBeveled(
        img, [&](float x, float y) { return artSdBox(x, y, N * 0.5f, N * 0.82f, N * 0.36f, N * 0.12f, N * 0.04f); },
        markerFill(), N * 0.05f, 0.5f);
    return finish(img);
}

// --- Fleet screen icons (32 px, outlined, bevelled) ------------------------------

const CArtColor ICON_OUTLINE = artRgb(10, 14, 22);

CArtImage iconActive() {
    CArtPen pen;
    pen.begin(32, 32);
    auto arrow = [](float x, float y) { return artSdPolygon(x, y, {{16, 3}, {28, 26}, {16, 20}, {4, 26}}); };
    pen.shadow(arrow, 1.2f, 1, 1.5f, 0.5f);
    pen.icon(arrow, artRgb(140, 240, 140), artRgb(30, 140, 50), ICON_OUTLINE, 1.6f);
    return pen.done();
}

CArtImage iconMoveTo() {
    CArtPen pen;
    pen.begin(32, 32);
    auto arrow = [](float x, float y) {
        return artSdPolygon(x, y, {{3, 12}, {17, 12}, {17, 5}, {29, 16}, {17, 27}, {17, 20}, {3, 20}});
    };
    pen.shadow(arrow, 1.2f, 1, 1.5f, 0.5f);
    pen.icon(arrow, artRgb(120, 230, 250), artRgb(15, 150, 190), ICON_OUTLINE, 1.6f);
    return pen.done();
}

CArtImage iconInactive() {
    CArtPen pen;
    pen.begin(32, 32);
    auto bars = [](float x, float y) {
        return artUnion(artSdBox(x, y, 11, 16, 4, 11, 1.5f), artSdBox(x, y, 21, 16, 4, 11, 1.5f));
    };
    pen.shadow(bars, 1.2f, 1, 1.5f, 0.5f);
    pen.icon(bars, artRgb(200, 206, 216), artRgb(100, 108, 124), ICON_OUTLINE, 1.6f);
    return pen.done();
}

CArtImage iconProduction() {
    CArtPen pen;
    pen.begin(32, 32);
    std::vector<CArtVec> gear;
    for (int i = 0; i < 32; ++i) {
        float a = i * 6.2831853f / 32;
        float r = (i / 2) % 2 == 0 ? 13.5f : 10.0f;
        gear.push_back({16 + std::cos(a) * r, 16 + std::sin(a) * r});
    }
    auto sd = [gear](float x, float y) { return artCut(artSdPolygon(x, y, gear), artSdCircle(x, y, 16, 16, 4.5f)); };
    pen.shadow(sd, 1.2f, 1, 1.5f, 0.5f);
    pen.icon(sd, artRgb(250, 214, 90), artRgb(176, 120, 20), ICON_OUTLINE, 1.4f);
    return pen.done();
}

CArtImage iconRepair() {
    CArtPen pen;
    pen.begin(32, 32);
    auto sd = [](float x, float y) {
        float handle = artSdLine(x, y, {9, 24}, {19, 13}, 5.0f);
        float head = artCut(artSdCircle(x, y, 22, 10, 7.0f), artSdCircle(x, y, 25, 7, 4.0f));
        return artUnion(handle, head);
    };
    pen.shadow(sd, 1.2f, 1, 1.5f, 0.5f);
    pen.icon(sd, artRgb(200, 214, 236), artRgb(86, 104, 140), ICON_OUTLINE, 1.6f);
    return pen.done();
}

// Light grey so the game tints it yellow or red by the severity.
CArtImage iconWarning() {
    CArtPen pen;
    pen.begin(32, 32);
    auto tri = [](float x, float y) { return artSdPolygon(x, y, {{16, 2.5f}, {30, 28.5f}, {2, 28.5f}}) + 0.0f; };
    pen.shadow(tri, 1.2f, 1, 1.5f, 0.5f);
    pen.icon(tri, artRgb(255, 255, 255), artRgb(200, 200, 200), ICON_OUTLINE, 1.6f);
    pen.fill([](float x, float y) { return artSdLine(x, y, {16, 10}, {16, 19}, 3.2f); }, ICON_OUTLINE);
    pen.fill([](float x, float y) { return artSdCircle(x, y, 16, 24, 1.9f); }, ICON_OUTLINE);
    return pen.done();
}

// Two crossed blades in red: a squadron fighting this turn.
CArtImage inBattleMark() {
    CArtPen pen;
    pen.begin(32, 32);
    auto blades = [](float x, float y) {
        return artUnion(artSdLine(x, y, {6, 6}, {26, 26}, 3.5f), artSdLine(x, y, {26, 6}, {6, 26}, 3.5f));
    };
    auto guards = [](float x, float y) {
        return artUnion(artSdLine(x, y, {18, 26}, {26, 18}, 3.0f), artSdLine(x, y, {6, 18}, {14, 26}, 3.0f));
    };
    pen.icon(blades, artRgb(255, 120, 100), artRgb(170, 20, 20), ICON_OUTLINE, 1.4f);
    pen.icon(guards, artRgb(250, 214, 90), artRgb(176, 120, 20), ICON_OUTLINE, 1.2f);
    return pen.done();
}

// The squadron panel's commodore frame: a bevelled grey-blue rim, open inside.
CArtImage portraitMicroFrame(int n) {
    CArtPen pen;
    pen.begin(n, n);
    float h = n * 0.5f;
    auto rim = [h](float x, float y) {
        return artCut(artSdBox(x, y, h, h, h - 0.5f, h - 0.5f, 4.0f), artSdBox(x, y, h, h, h - 6.0f, h - 6.0f, 2.0f));
    };
    pen.icon(rim, artRgb(150, 166, 190), artRgb(60, 72, 96), ICON_OUTLINE, 1.0f, 2.0f, 0.6f);
    pen.stroke([h](float x, float y) { return artSdBox(x, y, h, h, h - 6.0f, h - 6.0f, 2.0f); }, artRgb(15, 188, 220),
               1.0f);
    return pen.done();
}

} // namespace

int main(int argc, char** argv) {
    std::string root = argc > 1 ? argv[1] : ".";
    std::string img = root + "/data/images";
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        fprintf(stderr, "gen_military_art: SDL start failed\n");
        return 1;
    }
    int ok = 1;
    ok &= artSaveKeyedBmp(flotillaBase(64), img + "/flotilla-base.bmp");
    ok &= artSaveKeyedBmp(flotillaFlag(64), img + "/flotilla-flag.bmp");
    ok &= artSaveKeyedBmp(flotillaMoveMarker(64), img + "/flotilla-movemarker.bmp");
    ok &= artSaveKeyedBmp(defenceBase(64), img + "/defence-base.bmp");
    ok &= artSavePng(shipEscort(128), img + "/unit/ship1.png", true);
    ok &= artSavePng(shipCapital(128), img + "/unit/ship5.png", true);
    ok &= artSavePng(gunInstallation(128), img + "/unit/gun1.png", true);
    ok &= artSavePng(bioShip(128), img + "/unit/bioship1.png", true);
    ok &= artSavePng(fighterWing(128), img + "/unit/fighters.png", true);
    ok &= artSavePng(iconActive(), img + "/icon/active.png", true);
    ok &= artSavePng(iconMoveTo(), img + "/icon/moveto.png", true);
    ok &= artSavePng(iconInactive(), img + "/icon/inactive.png", true);
    ok &= artSavePng(iconProduction(), img + "/icon/production.png", true);
    ok &= artSavePng(iconRepair(), img + "/icon/repair.png", true);
    ok &= artSavePng(iconWarning(), img + "/warning.png", true);
    ok &= artSaveKeyedBmp(inBattleMark(), img + "/inbattle.bmp");
    ok &= artSavePng(portraitMicroFrame(108), img + "/portrait/portraitmicroframe.png", true);
    IMG_Quit();
    SDL_Quit();
    if (!ok) {
        fprintf(stderr, "gen_military_art: writing a picture failed\n");
        return 1;
    }
    return 0;
}
