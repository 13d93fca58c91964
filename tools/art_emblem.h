// Heraldry for the picture generator: shield outline, metallic gold, the
// empire's star-in-ring emblem and the layered crest painter. Crests keep
// pale-gold highlights so they still read when the game tints them.
#pragma once

#include "art_core.h"

// Cached signed distances at pixel centres; lets the painters take gradients cheaply.
struct CArtSdfGrid {
    int w = 0, h = 0;
    std::vector<float> d;
    void clear() {
        w = h = 0;
        d.clear();
    }
    void build(int aw, int ah, const CArtSdf& sd) {
        w = aw;
        h = ah;
        d.resize((size_t)w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) d[(size_t)y * w + x] = sd(x + 0.5f, y + 0.5f);
    }
    float at(int x, int y) const { return d[(size_t)std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1)]; }
    // Bilinear lookup so the grid can stand in for the exact function.
    float sample(float fx, float fy) const {
        fx -= 0.5f;
        fy -= 0.5f;
        int x0 = (int)std::floor(fx), y0 = (int)std::floor(fy);
        float tx = fx - x0, ty = fy - y0;
        return artLerp(artLerp(at(x0, y0), at(x0 + 1, y0), tx), artLerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
    }
    CArtSdf fn() const {
        return [this](float x, float y) { return sample(x, y); };
    }
};

inline void artBezier(std::vector<CArtVec>& out, CArtVec a, CArtVec c, CArtVec b, int steps) {
    for (int i = 1; i <= steps; ++i) {
        float t = i / (float)steps, u = 1 - t;
        out.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
}

// Heater shield: gently arched top, straight flanks, curved sides meeting in a point.
inline std::vector<CArtVec> artShieldPolygon(float cx, float top, float w, float h) {
    float hw = w * 0.5f;
    std::vector<CArtVec> p;
    p.push_back({cx - hw, top + h * 0.035f});
    artBezier(p, {cx - hw, top + h * 0.035f}, {cx, top - h * 0.035f}, {cx + hw, top + h * 0.035f}, 24);
    p.push_back({cx + hw, top + h * 0.42f});
    artBezier(p, {cx + hw, top + h * 0.42f}, {cx + hw, top + h * 0.80f}, {cx, top + h}, 32);
    artBezier(p, {cx, top + h}, {cx - hw, top + h * 0.80f}, {cx - hw, top + h * 0.42f}, 32);
    return p;
}

// Star polygon with `points` tips; every other tip may be shorter.
inline std::vector<CArtVec> artStarPolygon(float cx, float cy, int points, float rLong, float rShort, float rInner,
                                           float rotation = 0) {
    std::vector<CArtVec> p;
    const float pi = 3.14159265f;
    for (int i = 0; i < points * 2; ++i) {
        float ang = rotation + i * pi / points - pi / 2;
        float r = (i % 2) ? rInner : ((i / 2) % 2 ? rShort : rLong);
        p.push_back({cx + std::cos(ang) * r, cy + std::sin(ang) * r});
    }
    return p;
}

// Polished gold by a 0..1 parameter (usually height), with a bright band near the top.
inline CArtColor artGold(float t) {
    static const std::vector<CArtRampStop> ramp = {{0.00f, artRgb(255, 246, 205)}, {0.18f, artRgb(250, 218, 120)},
                                                   {0.42f, artRgb(226, 172, 58)},  {0.55f, artRgb(182, 128, 36)},
                                                   {0.68f, artRgb(236, 190, 88)},  {0.85f, artRgb(250, 226, 150)},
                                                   {1.00f, artRgb(204, 150, 52)}};
    return artRamp(ramp, artClamp01(t));
}

// Shared lighting direction (towards the light, screen space) for facets.
inline float artFacetLight(float nx, float ny) {
    const float lx = -0.62f, ly = -0.78f;
    return nx * lx + ny * ly;
}

struct CArtEmblem {
    float cx = 0, cy = 0, r = 0;
    std::vector<CArtVec> star;
    void clear() {
        cx = cy = r = 0;
        star.clear();
    }
    void setup(float acx, float acy, float ar) {
        cx = acx;
        cy = acy;
        r = ar;
        star = artStarPolygon(cx, cy, 8, r * 1.0f, r * 0.56f, r * 0.19f);
    }
    float ringSd(float x, float y) const { return std::fabs(artSdCircle(x, y, cx, cy, r * 0.74f)) - r * 0.065f; }
    float starSd(float x, float y) const {
        float s = artSdPolygon(x, y, star);
        // A small hollow in the heart of the star with a jewel in it.
        s = std::max(s, -artSdCircle(x, y, cx, cy, r * 0.13f));
        return std::min(s, artSdCircle(x, y, cx, cy, r * 0.075f));
    }
    float sd(float x, float y) const { return std::min(ringSd(x, y), starSd(x, y)); }

    // Faceted metal: each star tip has a lit and a shaded half along its ridge.
    CArtColor colorAt(float x, float y) const {
        float dx = x - cx, dy = y - cy;
        float dist = artLength(dx, dy);
        float t = 0.5f + 0.5f * (dy / (r * 1.1f));
        CArtColor base = artGold(t * 0.8f + 0.1f);
        if (starSd(x, y) < ringSd(x, y) && dist > r * 0.09f) {
            const float step = 3.14159265f / 4;
            float ang = std::atan2(dy, dx) + 3.14159265f / 2;
            float k = std::round(ang / step);
            float diff = ang - k * step;
            float ridge = k * step - 3.14159265f / 2;
            float side = diff > 0 ? 1.0f : -1.0f;
            float nx = std::cos(ridge + side * 1.5708f), ny = std::sin(ridge + side * 1.5708f);
            float l = artFacetLight(nx, ny);
            float lum = 0.86f + 0.32f * l;
            base = artScale(artGold(0.3f + 0.25f * (1 - l)), lum);
            if (l > 0.3f) base = artMix(base, artRgb(255, 248, 220), (l - 0.3f) * 0.5f);
        }
        return base;
    }
};

struct CArtCrestStyle {
    float shieldWidth = 0.79f; // of the picture size
    float rimWidth = 0.075f;   // of the shield width
    float emblemSize = 0.30f;  // emblem radius, of the shield width
    bool diaper = true;        // faint lozenge pattern in the field
    bool shadow = true;
};

// The empire's crest on a transparent square canvas.
inline CArtImage artCrest(int size, const CArtCrestStyle& st) {
    CArtImage img;
    img.create(size, size);
    float S = (float)size;
    float W = S * st.shieldWidth, H = std::min(W * 1.18f, S * 0.93f);
    float top = (S - H) * 0.5f - S * 0.01f;
    float cx = S * 0.5f - S * 0.005f;
    float ol = std::max(1.0f, S * 0.012f);
    float rim = W * st.rimWidth;
    auto poly = artShieldPolygon(cx, top, W, H);

    CArtSdfGrid shield;
    shield.build(size, size, [&](float x, float y) { return artSdPolygon(x, y, poly); });
    CArtSdf sdS = shield.fn();

    CArtEmblem em;
    em.setup(cx, top + H * 0.44f, W * st.emblemSize);
    CArtSdfGrid emblem;
    emblem.build(size, size, [&](float x, float y) { return em.sd(x, y); });
    CArtSdf sdE = emblem.fn();

    if (st.shadow) {
        CArtImage sh;
        sh.create(size, size);
        artFillShape(
            sh, [&](float x, float y) { return sdS(x, y) - ol; }, CArtColor{0, 0, 0, 0.6f});
        sh = artBlur(sh, S * 0.012f);
        artComposite(img, sh, (int)std::lround(S * 0.008f), (int)std::lround(S * 0.014f));
    }
    // Dark outline, then the gold bordure.
    artFillShape(
        img, [&](float x, float y) { return sdS(x, y) - ol; }, artRgb(10, 10, 22));
    artFillBeveled(
        img, sdS, [&](float, float y) { return artGold((y - top) / H); }, rim * 0.7f, 0.85f);
    artStrokeShape(
        img, [&](float x, float y) { return sdS(x, y) + rim; }, artRgb(40, 26, 6), ol * 0.9f);

    // Deep-blue field, sunk into the bordure.
    float inset = rim + ol * 0.45f;
    float cell = W * 0.11f;
    CArtSdf sdField = [&](float x, float y) { return sdS(x, y) + inset; };
    artFillBeveled(
        img, sdField,
        [&](float x, float y) {
            float rx = (x - cx) / W, ry = (y - (top + H * 0.38f)) / H;
            float rr = artLength(rx * 1.1f, ry);
            CArtColor c = artMix(artRgb(22, 46, 136), artRgb(5, 11, 42), artSmoothstep(0.0f, 0.6f, rr));
            if (st.diaper) {
                float u = (x - cx) / cell + (y - top) / cell, v = (x - cx) / cell - (y - top) / cell;
                float du = std::fabs(u - std::round(u)), dv = std::fabs(v - std::round(v));
                float line = 1 - artSmoothstep(0.0f, 1.2f / cell, std::min(du, dv) * 1.0f);
                c = artMix(c, artRgb(60, 110, 200), line * 0.22f);
                // Small dots at the lattice crossings.
                float dd = artLength(du, dv);
                c = artMix(c, artRgb(80, 140, 220), (1 - artSmoothstep(0.05f, 0.09f, dd)) * 0.25f);
            }
            float grain = artFbm(x / (S * 0.05f), y / (S * 0.05f), 77u, 3);
            return artScale(c, 0.9f + 0.2f * grain);
        },
        rim * 0.45f, -0.75f);

    // Emblem: soft shadow on the field, dark outline, faceted gold.
    CArtImage esh;
    esh.create(size, size);
    artFillShape(
        esh, [&](float x, float y) { return sdE(x, y) - ol; }, CArtColor{0, 0, 0.02f, 0.7f});
    esh = artBlur(esh, S * 0.01f);
    artComposite(img, esh, (int)std::lround(S * 0.006f), (int)std::lround(S * 0.01f));
    artFillShape(
        img, [&](float x, float y) { return sdE(x, y) - ol; }, artRgb(24, 16, 4));
    artFillBeveled(
        img, sdE, [&](float x, float y) { return em.colorAt(x, y); }, std::max(1.0f, W * 0.012f), 0.8f);

    // Gloss across the upper left of the shield.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = sdS(x + 0.5f, y + 0.5f);
            if (d > 0) continue;
            float gx = (x - (cx - W * 0.25f)) / W, gy = (y - (top + H * 0.12f)) / H;
            float g = std::exp(-(gx * gx * 6 + gy * gy * 10)) * 0.12f;
            img.blend(x, y, CArtColor{1, 1, 1, 1}, g * artCoverage(d + 1));
        }
    return img;
}
