// Icon painting for the picture generator: a supersampling pen that takes
// shapes in final-pixel coordinates, the standard flat outlined icon look
// (dark outline, bevelled gradient fill, soft drop shadow), and small shape
// helpers (rings, arcs, rounded polygons) the icon families share.
#pragma once

#include "art_core.h"

using CArtFill = std::function<CArtColor(float, float)>;

inline CArtFill artFlat(const CArtColor& c) {
    return [c](float, float) { return c; };
}

// Vertical gradient between y0 and y1 (final pixels).
inline CArtFill artVGrad(const CArtColor& top, const CArtColor& bottom, float y0, float y1) {
    return [=](float, float y) { return artMix(top, bottom, artClamp01((y - y0) / std::max(1e-3f, y1 - y0))); };
}

// Draws at `ss` times the final size; every shape and fill is given in final pixels.
class CArtPen {
public:
    CArtImage img;
    int ss = 4;
    int w = 0, h = 0;

    void clear() {
        img.clear();
        ss = 4;
        w = h = 0;
    }
    void begin(int aw, int ah, int super = 4, CArtColor bg = CArtColor{}) {
        w = aw;
        h = ah;
        ss = super;
        img.create(aw * super, ah * super, bg);
    }
    CArtSdf up(const CArtSdf& f) const {
        float s = (float)ss;
        return [f, s](float x, float y) { return f(x / s, y / s) * s; };
    }
    CArtFill upFill(const CArtFill& f) const {
        float s = (float)ss;
        return [f, s](float x, float y) { return f(x / s, y / s); };
    }
    void fill(const CArtSdf& f, const CArtColor& c, float grow = 0) {
        CArtSdf g = up([f, grow](float x, float y) { return f(x, y) - grow; });
        artFillShape(img, g, c);
    }
    void fillWith(const CArtSdf& f, const CArtFill& col) {
        CArtSdf g = up(f);
        CArtFill cf = upFill(col);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                float cov = artCoverage(g(x + 0.5f, y + 0.5f));
                if (cov > 0) img.blend(x, y, cf(x + 0.5f, y + 0.5f), cov);
            }
    }
    void stroke(const CArtSdf& f, const CArtColor& c, float width) {
        fill([f, width](float x, float y) { return std::fabs(f(x, y)) - width * 0.5f; }, c);
    }
    // Bevel and strength as artFillBeveled; bevel width in final pixels.
    void bevel(const CArtSdf& f, const CArtFill& col, float bevelWidth, float strength) {
        artFillBeveled(img, up(f), upFill(col), bevelWidth * ss, strength);
    }
    void shadow(const CArtSdf& f, float blur, float dx, float dy, float alpha, float grow = 0) {
        CArtImage sh;
        sh.create(img.w, img.h);
        artFillShape(sh, up([f, grow](float x, float y) { return f(x, y) - grow; }), CArtColor{0, 0, 0.02f, alpha});
        sh = artBlur(sh, blur * ss);
        artComposite(img, sh, (int)std::lround(dx * ss), (int)std::lround(dy * ss));
    }
    // Soft coloured halo behind a shape (raises alpha on transparent canvases).
    void glow(const CArtSdf& f, const CArtColor& c, float blur, float grow, float alpha) {
        CArtImage g;
        g.create(img.w, img.h);
        artFillShape(g, up([f, grow](float x, float y) { return f(x, y) - grow; }), artWithAlpha(c, alpha));
        g = artBlur(g, blur * ss);
        artComposite(img, g, 0, 0);
    }
    // The house icon look: outline, bevelled gradient body.
    void icon(const CArtSdf& f, const CArtColor& top, const CArtColor& bottom, const CArtColor& outline,
              float outlineWidth, float bevelWidth = 1.2f, float strength = 0.55f) {
        fill(f, outline, outlineWidth);
        bevel(f, artVGrad(top, bottom, 0, (float)h), bevelWidth, strength);
    }
    CArtImage done() const { return artDownscale(img, ss); }
};

// Ring of radius r and thickness t.
inline float artSdRing(float x, float y, float cx, float cy, float r, float t) {
    return std::fabs(artSdCircle(x, y, cx, cy, r)) - t * 0.5f;
}

// Regular polygon with `n` corners, first corner straight up.
inline std::vector<CArtVec> artRegularPolygon(float cx, float cy, float r, int n, float rotation = 0) {
    std::vector<CArtVec> p;
    for (int i = 0; i < n; ++i) {
        float a = rotation + i * 6.2831853f / n - 1.5707963f;
        p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return p;
}

// Arc of a ring between angles a0..a1 (radians, screen space, 0 = right, clockwise).
inline float artSdArc(float x, float y, float cx, float cy, float r, float t, float a0, float a1) {
    float a = std::atan2(y - cy, x - cx);
    float mid = (a0 + a1) * 0.5f, half = (a1 - a0) * 0.5f;
    float d = a - mid;
    while (d > 3.14159265f) d -= 6.2831853f;
    while (d < -3.14159265f) d += 6.2831853f;
    if (std::fabs(d) <= half) return artSdRing(x, y, cx, cy, r, t);
    // Outside the sweep: distance to the nearer round end cap.
    float e0x = cx + std::cos(a0) * r, e0y = cy + std::sin(a0) * r;
    float e1x = cx + std::cos(a1) * r, e1y = cy + std::sin(a1) * r;
    return std::min(artLength(x - e0x, y - e0y), artLength(x - e1x, y - e1y)) - t * 0.5f;
}

// Segment with round caps of width t.
inline float artSdLine(float x, float y, CArtVec a, CArtVec b, float t) { return artSdSegment(x, y, a, b) - t * 0.5f; }

inline float artUnion(float a, float b) { return std::min(a, b); }
inline float artCut(float a, float b) { return std::max(a, -b); }
inline float artIntersect(float a, float b) { return std::max(a, b); }
