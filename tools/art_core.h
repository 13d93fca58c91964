// Shared helpers of the picture generator: float RGBA canvas, own PRNG,
// value/gradient noise, signed-distance shapes with anti-aliased coverage,
// bevel lighting, blur, and writing PNG/BMP files the game's loader accepts.
// Everything is deterministic: no clock, no global random state.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Colours

struct CArtColor {
    float r = 0, g = 0, b = 0, a = 0;
};

inline CArtColor artRgb(int r, int g, int b, float a = 1.0f) {
    return CArtColor{r / 255.0f, g / 255.0f, b / 255.0f, a};
}

inline float artClamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

inline float artSmoothstep(float e0, float e1, float x) {
    float t = artClamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

inline float artLerp(float a, float b, float t) { return a + (b - a) * t; }

inline CArtColor artMix(const CArtColor& a, const CArtColor& b, float t) {
    return CArtColor{artLerp(a.r, b.r, t), artLerp(a.g, b.g, t), artLerp(a.b, b.b, t), artLerp(a.a, b.a, t)};
}

inline CArtColor artScale(const CArtColor& c, float k) { return CArtColor{c.r * k, c.g * k, c.b * k, c.a}; }

inline CArtColor artWithAlpha(CArtColor c, float a) {
    c.a = a;
    return c;
}

// Piecewise-linear colour ramp, stops sorted by position.
struct CArtRampStop {
    float t;
    CArtColor c;
};

inline CArtColor artRamp(const std::vector<CArtRampStop>& stops, float t) {
    if (stops.empty()) return CArtColor{};
    if (t <= stops.front().t) return stops.front().c;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].t) {
            float u = (t - stops[i - 1].t) / std::max(1e-6f, stops[i].t - stops[i - 1].t);
            return artMix(stops[i - 1].c, stops[i].c, u);
        }
    return stops.back().c;
}

// ---------------------------------------------------------------------------
// Canvas: straight (not premultiplied) float RGBA, origin top-left.

class CArtImage {
public:
    int w = 0, h = 0;
    std::vector<CArtColor> px;

    void clear() {
        w = h = 0;
        px.clear();
    }
    void create(int aw, int ah, CArtColor fill = CArtColor{}) {
        w = aw;
        h = ah;
        px.assign((size_t)aw * ah, fill);
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    CArtColor& at(int x, int y) { return px[(size_t)y * w + x]; }
    const CArtColor& at(int x, int y) const { return px[(size_t)y * w + x]; }

    // Porter-Duff "over" with the colour's alpha scaled by coverage.
    void blend(int x, int y, const CArtColor& c, float cov = 1.0f) {
        if (!inside(x, y)) return;
        float sa = artClamp01(c.a * cov);
        if (sa <= 0) return;
        CArtColor& d = at(x, y);
        float oa = sa + d.a * (1 - sa);
        if (oa <= 1e-6f) return;
        float k = d.a * (1 - sa);
        d.r = (c.r * sa + d.r * k) / oa;
        d.g = (c.g * sa + d.g * k) / oa;
        d.b = (c.b * sa + d.b * k) / oa;
        d.a = oa;
    }
    // Emissive light on an opaque picture (glows, stars, nebula gas).
    void add(int x, int y, const CArtColor& c, float k) {
        if (!inside(x, y)) return;
        CArtColor& d = at(x, y);
        d.r += c.r * k;
        d.g += c.g * k;
        d.b += c.b * k;
    }
    // Emissive light that also raises alpha: glows on transparent pictures.
    void addGlow(int x, int y, const CArtColor& c, float k) {
        if (!inside(x, y) || k <= 0) return;
        blend(x, y, c, artClamp01(k));
    }
};

// Draws `src` over `dst` with its top-left corner at (ox, oy).
inline void artComposite(CArtImage& dst, const CArtImage& src, int ox, int oy, float opacity = 1.0f) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            const CArtColor& s = src.at(x, y);
            if (s.a > 0) dst.blend(ox + x, oy + y, s, opacity);
        }
}

// Bilinear sample with clamped edges.
inline CArtColor artSample(const CArtImage& img, float fx, float fy) {
    fx -= 0.5f;
    fy -= 0.5f;
    int x0 = (int)std::floor(fx), y0 = (int)std::floor(fy);
    float tx = fx - x0, ty = fy - y0;
    auto get = [&](int x, int y) {
        x = std::clamp(x, 0, img.w - 1);
        y = std::clamp(y, 0, img.h - 1);
        return img.at(x, y);
    };
    return artMix(artMix(get(x0, y0), get(x0 + 1, y0), tx), artMix(get(x0, y0 + 1), get(x0 + 1, y0 + 1), tx), ty);
}

// Area-averaged downscale by an integer factor (supersampled drawing).
inline CArtImage artDownscale(const CArtImage& src, int f) {
    CArtImage out;
    out.create(src.w / f, src.h / f);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    const CArtColor& c = src.at(x * f + i, y * f + j);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            CArtColor& o = out.at(x, y);
            o.a = a / (f * f);
            if (a > 0) {
                o.r = r / a;
                o.g = g / a;
                o.b = b / a;
            }
        }
    return out;
}

// ---------------------------------------------------------------------------
// Random numbers: splitmix64, seeded per asset so one picture never shifts another.

class CArtRandom {
public:
    uint64_t state = 0;
    explicit CArtRandom(uint64_t seed = 1) { state = seed; }
    void clear() { state = 0; }
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float unit() { return (float)((next() >> 40) * (1.0 / 16777216.0)); }
    float range(float a, float b) { return a + (b - a) * unit(); }
    int below(int n) { return n <= 0 ? 0 : (int)(next() % (uint64_t)n); }
};

// ---------------------------------------------------------------------------
// Noise

inline uint32_t artHash(int x, int y, uint32_t seed) {
    uint32_t h = (uint32_t)x * 0x8DA6B343u ^ (uint32_t)y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

inline float artHashUnit(int x, int y, uint32_t seed) { return (artHash(x, y, seed) & 0xFFFFFF) / 16777215.0f; }

inline float artFade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Gradient (Perlin-style) noise, roughly -1..1.
inline float artPerlin(float x, float y, uint32_t seed) {
    int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
    float fx = x - x0, fy = y - y0;
    // Sixteen evenly spread gradient directions: cheaper than trigonometry per corner.
    static const float GX[16] = {1.0f,  0.9239f,  0.7071f,  0.3827f,  0.0f, -0.3827f, -0.7071f, -0.9239f,
                                 -1.0f, -0.9239f, -0.7071f, -0.3827f, 0.0f, 0.3827f,  0.7071f,  0.9239f};
    auto grad = [&](int ix, int iy, float dx, float dy) {
        uint32_t k = artHash(ix, iy, seed) >> 28;
        return GX[k] * dx + GX[(k + 12) & 15] * dy;
    };
    float u = artFade(fx), v = artFade(fy);
    float n00 = grad(x0, y0, fx, fy), n10 = grad(x0 + 1, y0, fx - 1, fy);
    float n01 = grad(x0, y0 + 1, fx, fy - 1), n11 = grad(x0 + 1, y0 + 1, fx - 1, fy - 1);
    return artLerp(artLerp(n00, n10, u), artLerp(n01, n11, u), v) * 1.41421356f;
}

// Value noise 0..1, softer and blobbier than gradient noise.
inline float artValueNoise(float x, float y, uint32_t seed) {
    int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
    float u = artFade(x - x0), v = artFade(y - y0);
    return artLerp(artLerp(artHashUnit(x0, y0, seed), artHashUnit(x0 + 1, y0, seed), u),
                   artLerp(artHashUnit(x0, y0 + 1, seed), artHashUnit(x0 + 1, y0 + 1, seed), u), v);
}

// Fractal sum of gradient noise mapped to about 0..1.
inline float artFbm(float x, float y, uint32_t seed, int octaves, float lacunarity = 2.0f, float gain = 0.5f) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * artPerlin(x, y, seed + i * 1013u);
        norm += amp;
        x *= lacunarity;
        y *= lacunarity;
        amp *= gain;
    }
    return artClamp01(0.5f + 0.5f * sum / norm * 1.4f);
}

// Ridged fractal: bright thin filaments where the noise crosses zero.
inline float artRidged(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        float n = 1.0f - std::fabs(artPerlin(x, y, seed + i * 7919u));
        sum += amp * n * n;
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

// Domain-warped fbm: swirling gas clouds.
inline float artWarpedFbm(float x, float y, uint32_t seed, int octaves, float warp) {
    float wx = artFbm(x + 5.2f, y + 1.3f, seed + 101u, 4) - 0.5f;
    float wy = artFbm(x + 1.7f, y + 9.2f, seed + 202u, 4) - 0.5f;
    return artFbm(x + warp * wx, y + warp * wy, seed, octaves);
}

// ---------------------------------------------------------------------------
// Signed distances (negative inside) and coverage

struct CArtVec {
    float x = 0, y = 0;
};

inline float artLength(float x, float y) { return std::sqrt(x * x + y * y); }

inline float artSdCircle(float px, float py, float cx, float cy, float r) { return artLength(px - cx, py - cy) - r; }

inline float artSdSegment(float px, float py, CArtVec a, CArtVec b) {
    float bax = b.x - a.x, bay = b.y - a.y, pax = px - a.x, pay = py - a.y;
    float den = bax * bax + bay * bay;
    float t = den > 0 ? artClamp01((pax * bax + pay * bay) / den) : 0;
    return artLength(pax - bax * t, pay - bay * t);
}

inline float artSdBox(float px, float py, float cx, float cy, float hw, float hh, float radius = 0) {
    float dx = std::fabs(px - cx) - hw + radius, dy = std::fabs(py - cy) - hh + radius;
    return artLength(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - radius;
}

// Exact distance to a closed polygon, sign by even-odd rule.
inline float artSdPolygon(float px, float py, const std::vector<CArtVec>& poly) {
    float d = 1e30f;
    bool in = false;
    size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const CArtVec &a = poly[i], &b = poly[j];
        d = std::min(d, artSdSegment(px, py, a, b));
        if (((a.y > py) != (b.y > py)) && (px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)) in = !in;
    }
    return in ? -d : d;
}

// Pixel coverage of a shape from its signed distance in pixels.
inline float artCoverage(float d, float soft = 1.0f) { return artClamp01(0.5f - d / soft); }

using CArtSdf = std::function<float(float, float)>;

// Fills a shape with one colour; the distance is sampled at pixel centres.
inline void artFillShape(CArtImage& img, const CArtSdf& sd, const CArtColor& c, float soft = 1.0f) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float cov = artCoverage(sd(x + 0.5f, y + 0.5f), soft);
            if (cov > 0) img.blend(x, y, c, cov);
        }
}

// Outline band of width `width` centred `offset` pixels outside the edge.
inline void artStrokeShape(CArtImage& img, const CArtSdf& sd, const CArtColor& c, float width, float offset = 0) {
    artFillShape(
        img, [&](float x, float y) { return std::fabs(sd(x, y) - offset) - width * 0.5f; }, c);
}

// Fill with a per-pixel colour and a raised bevel lit from the top-left.
// `bevel` is the bevel width in pixels, `strength` how far it lightens/darkens.
inline void artFillBeveled(CArtImage& img, const CArtSdf& sd, const std::function<CArtColor(float, float)>& colorAt,
                           float bevel, float strength) {
    const float lx = -0.62f, ly = -0.78f;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float d = sd(fx, fy);
            float cov = artCoverage(d);
            if (cov <= 0) continue;
            CArtColor c = colorAt(fx, fy);
            float depth = -d;
            if (depth < bevel) {
                float gx = sd(fx + 0.5f, fy) - sd(fx - 0.5f, fy);
                float gy = sd(fx, fy + 0.5f) - sd(fx, fy - 0.5f);
                float gl = artLength(gx, gy);
                if (gl > 1e-5f) {
                    // The bevel slope faces outwards; light hits slopes facing the light.
                    float facing = (gx * lx + gy * ly) / gl;
                    float k = 1.0f - artSmoothstep(0.0f, bevel, depth);
                    float l = facing * strength * (0.35f + 0.65f * k);
                    if (l > 0)
                        c = artMix(c, CArtColor{1, 1, 1, c.a}, std::min(0.9f, l));
                    else
                        c = artScale(c, 1.0f + l);
                }
            }
            img.blend(x, y, c, cov);
        }
}

// ---------------------------------------------------------------------------
// Blur (three box passes, close to a gaussian) of the whole canvas, premultiplied.

inline void artBoxBlur1D(std::vector<float>& ch, int w, int h, int r, bool horizontal) {
    if (r <= 0) return;
    std::vector<float> line(std::max(w, h)), out(std::max(w, h));
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < n; ++i) line[i] = horizontal ? ch[(size_t)l * w + i] : ch[(size_t)i * w + l];
        float acc = 0;
        for (int i = -r; i <= r; ++i) acc += line[std::clamp(i, 0, n - 1)];
        for (int i = 0; i < n; ++i) {
            out[i] = acc / (2 * r + 1);
            acc += line[std::clamp(i + r + 1, 0, n - 1)] - line[std::clamp(i - r, 0, n - 1)];
        }
        for (int i = 0; i < n; ++i) (horizontal ? ch[(size_t)l * w + i] : ch[(size_t)i * w + l]) = out[i];
    }
}

inline void artBlurChannel(std::vector<float>& ch, int w, int h, float radius) {
    int r = std::max(1, (int)std::lround(radius / 1.7f));
    for (int pass = 0; pass < 3; ++pass) {
        artBoxBlur1D(ch, w, h, r, true);
        artBoxBlur1D(ch, w, h, r, false);
    }
}

inline CArtImage artBlur(const CArtImage& src, float radius) {
    size_t n = src.px.size();
    std::vector<float> r(n), g(n), b(n), a(n);
    for (size_t i = 0; i < n; ++i) {
        const CArtColor& c = src.px[i];
        r[i] = c.r * c.a;
        g[i] = c.g * c.a;
        b[i] = c.b * c.a;
        a[i] = c.a;
    }
    for (auto* ch : {&r, &g, &b, &a}) artBlurChannel(*ch, src.w, src.h, radius);
    CArtImage out;
    out.create(src.w, src.h);
    for (size_t i = 0; i < n; ++i) {
        CArtColor& o = out.px[i];
        o.a = a[i];
        if (a[i] > 1e-6f) {
            o.r = r[i] / a[i];
            o.g = g[i] / a[i];
            o.b = b[i] / a[i];
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Output. PNG: RGBA or RGB bytes in that order (the game expects red in the
// lowest byte). BMP: 24-bit with magenta as the transparent colour.

inline uint8_t artByte(float v) { return (uint8_t)std::lround(artClamp01(v) * 255.0f); }

inline bool artEnsureDir(const std::string& path) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    return !ec;
}

inline bool artSavePng(const CArtImage& img, const std::string& path, bool withAlpha) {
    if (!artEnsureDir(path)) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, withAlpha ? 32 : 24,
                                                    withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    for (int y = 0; y < img.h; ++y) {
        uint8_t* row = (uint8_t*)s->pixels + (size_t)y * s->pitch;
        for (int x = 0; x < img.w; ++x) {
            const CArtColor& c = img.at(x, y);
            uint8_t* p = row + x * (withAlpha ? 4 : 3);
            if (withAlpha) {
                p[0] = artByte(c.r);
                p[1] = artByte(c.g);
                p[2] = artByte(c.b);
                p[3] = artByte(c.a);
            } else {
                // Opaque pictures: flatten onto black.
                p[0] = artByte(c.r * c.a);
                p[1] = artByte(c.g * c.a);
                p[2] = artByte(c.b * c.a);
            }
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Pixels with alpha below one half become the magenta key; the rest are opaque.
// A drawn pixel that happens to be magenta is nudged so it never turns transparent.
inline bool artSaveKeyedBmp(const CArtImage& img, const std::string& path) {
    if (!artEnsureDir(path)) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 24, SDL_PIXELFORMAT_BGR24);
    if (!s) return false;
    for (int y = 0; y < img.h; ++y) {
        uint8_t* row = (uint8_t*)s->pixels + (size_t)y * s->pitch;
        for (int x = 0; x < img.w; ++x) {
            const CArtColor& c = img.at(x, y);
            uint8_t r = 255, g = 0, b = 255;
            if (c.a >= 0.5f) {
                r = artByte(c.r);
                g = artByte(c.g);
                b = artByte(c.b);
                if (r == 255 && g == 0 && b == 255) g = 1;
            }
            uint8_t* p = row + x * 3;
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    }
    bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}
