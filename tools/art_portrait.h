// Painting of the officials' portrait layers: one shared head geometry (eye
// line, nose, mouth and chin fixed for every face, so any face takes any
// eyes, hair or hat), lit from the upper left with a brush texture. Layers
// tinted in the game (skin, hair, fleet badge) are painted in light neutral
// tones that the tint colours; the others carry their own colours.
#pragma once

#include "art_core.h"

namespace portraitart {

const int N = 192;         // painted size; written at half (96 x 96)
const float CX = 96.0f;    // face centre line
const float EYEY = 86.0f;  // eye line
const float EYEDX = 18.0f; // eye distance from the centre line
const float MOUTHY = 127.0f;

struct CPt {
    float x, y;
};

inline CArtImage blank() {
    CArtImage img;
    img.create(N, N);
    return img;
}

inline CArtImage finish(const CArtImage& img) { return artDownscale(img, 2); }

// Fills a shape with a colour computed per pixel, alpha from coverage times the colour's alpha.
inline void paint(CArtImage& img, const CArtSdf& sd, const std::function<CArtColor(float, float)>& col,
                  float soft = 1.2f) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float cov = artCoverage(sd(fx, fy), soft);
            if (cov <= 0) continue;
            img.blend(x, y, col(fx, fy), cov);
        }
}

inline void paintFlat(CArtImage& img, const CArtSdf& sd, const CArtColor& c, float soft = 1.2f) {
    paint(
        img, sd, [&](float, float) { return c; }, soft);
}

// Brush texture: a slow wash and short strokes at an angle.
inline float brush(float x, float y, uint32_t seed) {
    float wash = artFbm(x / 26.0f, y / 26.0f, seed, 3);
    float stroke = artFbm((x * 0.8f + y * 0.6f) / 3.5f, (-x * 0.6f + y * 0.8f) / 14.0f, seed + 17, 2);
    return (wash - 0.5f) * 0.09f + (stroke - 0.5f) * 0.06f;
}

// Lambert light from the upper left, towards the viewer.
inline float light(float nx, float ny, float nz) {
    const float lx = -0.48f, ly = -0.55f, lz = 0.68f;
    return std::max(0.0f, nx * lx + ny * ly + nz * lz);
}

// --- The head ------------------------------------------------------------

struct CFaceShape {
    float rx;    // half width at the cheekbones
    float top;   // top of the skull
    float chin;  // bottom of the chin
    float jaw;   // chin width as a fraction of rx
    float cheek; // 0 soft, 1 bony
    int age;     // 0 young, 1 middle-aged, 2 old
    int female;
};

inline float faceHalfWidth(const CFaceShape& f, float y) {
    const float mid = EYEY - 2;
    if (y < f.top || y > f.chin) return 0;
    if (y <= mid) {
        float t = (mid - y) / (mid - f.top);
        return f.rx * std::sqrt(std::max(0.0f, 1 - t * t));
    }
    float t = (y - mid) / (f.chin - mid);
    float w = artLerp(f.rx, f.rx * f.jaw, std::pow(t, 1.7f));
    if (t > 0.7f) w *= std::sqrt(std::max(0.0f, 1 - std::pow((t - 0.7f) / 0.3f, 2.0f)));
    return w;
}

inline float faceSd(const CFaceShape& f, float x, float y) {
    float hw = faceHalfWidth(f, y);
    float d = std::fabs(x - CX) - hw;
    return std::max({d, f.top - y, y - f.chin});
}

// Light neutral skin value for a point of the face (tinted in the game).
inline CArtColor skinAt(const CFaceShape& f, float x, float y, uint32_t seed) {
    float hw = std::max(4.0f, faceHalfWidth(f, y));
    float nx = artClamp01(std::fabs(x - CX) / hw) * (x < CX ? -1.0f : 1.0f);
    const float mid = EYEY - 2;
    float ny = y < mid ? -(mid - y) / (mid - f.top) : (y - mid) / (f.chin - mid) * 0.7f;
    float nz = std::sqrt(std::max(0.04f, 1 - nx * nx * 0.9f - ny * ny * 0.6f));
    float v = 0.56f + 0.46f * light(nx, ny, nz);
    v *= 0.86f + 0.14f * nz;
    // Eye sockets, the shadow under the brow ridge and beside the nose.
    for (int s = -1; s <= 1; s += 2) {
        float e = artLength((x - (CX + s * EYEDX)) / 15.0f, (y - (EYEY - 2)) / 9.0f);
        v *= 1 - 0.12f * (1 - artSmoothstep(0.4f, 1.2f, e));
    }
    if (f.cheek > 0)
        for (int s = -1; s <= 1; s += 2) { // hollow under the cheekbone
            float e = artLength((x - (CX + s * (f.rx * 0.72f))) / 7.0f, (y - 112) / 14.0f);
            v *= 1 - 0.1f * f.cheek * (1 - artSmoothstep(0.3f, 1.1f, e));
        }
    v += brush(x, y, seed);
    // Warm cheeks and lips area, cooler jaw.
    float warm = 0;
    for (int s = -1; s <= 1; s += 2)
        warm += 1 - artSmoothstep(0.0f, 1.0f, artLength((x - (CX + s * 24)) / 13.0f, (y - 108) / 10.0f));
    warm *= f.female ? 0.09f : 0.05f;
    return CArtColor{artClamp01(v * (1.0f + warm * 0.3f)), artClamp01(v * (0.965f - warm * 0.25f)),
                     artClamp01(v * (0.95f - warm * 0.3f)), 1};
}

// A soft darker (or lighter, k < 0) stroke on a tinted layer.
inline void crease(CArtImage& img, CPt a, CPt b, float width, float k, float soft = 2.0f) {
    CArtColor c = k > 0 ? CArtColor{0.38f, 0.3f, 0.28f, k} : CArtColor{1, 0.96f, 0.94f, -k};
    paintFlat(
        img,
        [&](float x, float y) {
            return artSdSegment(x, y, {a.x, a.y}, {b.x, b.y}) - width * 0.5f;
        },
        c, soft);
}

// Quadratic curve as a chain of creases.
inline void creaseCurve(CArtImage& img, CPt a, CPt c, CPt b, float width, float k, int steps = 6) {
    CPt prev = a;
    for (int i = 1; i <= steps; ++i) {
        float t = i / (float)steps, u = 1 - t;
        CPt p{u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
        crease(img, prev, p, width, k);
        prev = p;
    }
}

// Face layer: skull, face and neck with the marks of age.
inline CArtImage paintFace(const CFaceShape& f, uint32_t seed) {
    CArtImage img = blank();
    const float neckw = f.female ? 17.0f : 22.0f;
    auto neck = [&](float x, float y) { return artSdBox(x, y, CX, 160, neckw, 44, 4); };
    paint(img, neck, [&](float x, float y) {
        float v = 0.62f + 0.12f * (1 - std::fabs(x - CX) / neckw) + brush(x, y, seed + 3);
        v *= 1 - 0.28f * (1 - artSmoothstep(f.chin - 6, f.chin + 14, y)); // shadow under the jaw
        return CArtColor{v, v * 0.95f, v * 0.93f, 1};
    });
    paint(
        img, [&](float x, float y) { return faceSd(f, x, y); },
        [&](float x, float y) { return skinAt(f, x, y, seed); });
    // Jaw line and chin.
    creaseCurve(img, {CX - f.rx * f.jaw, f.chin - 3}, {CX, f.chin + 2}, {CX + f.rx * f.jaw, f.chin - 3}, 3, 0.12f);
    crease(img, {CX - 4, f.chin - 8}, {CX + 4, f.chin - 8}, 3, -0.18f); // light on the chin
    if (f.age >= 1) {
        creaseCurve(img, {CX - 11, 110}, {CX - 17, 120}, {CX - 15, 131}, 1.6f, 0.32f); // nose to mouth
        creaseCurve(img, {CX + 11, 110}, {CX + 17, 120}, {CX + 15, 131}, 1.6f, 0.32f);
        crease(img, {CX - 24, 95}, {CX - 13, 96}, 1.4f, 0.2f); // lower lids
        crease(img, {CX + 13, 96}, {CX + 24, 95}, 1.4f, 0.2f);
    }
    if (f.age >= 2) {
        for (int i = 0; i < 3; ++i) // forehead
            creaseCurve(img, {CX - 20 + i * 2.0f, 52.0f + i * 5}, {CX, 49.0f + i * 5},
                        {CX + 20 - i * 2.0f, 52.0f + i * 5}, 1.3f, 0.22f);
        for (int s = -1; s <= 1; s += 2) {
            for (int i = -1; i <= 1; ++i) // crow's feet
                crease(img, {CX + s * 29.0f, 86.0f + i * 2.5f}, {CX + s * 35.0f, 84.0f + i * 5.0f}, 1.0f, 0.25f);
            creaseCurve(img, {CX + s * 22.0f, 98}, {CX + s * 18.0f, 102}, {CX + s * 12.0f, 100}, 1.4f, 0.28f); // bags
            creaseCurve(img, {CX + s * 20.0f, 132}, {CX + s * 24.0f, 140}, {CX + s * 20.0f, f.chin - 6}, 1.6f, 0.22f);
            crease(img, {CX + s * 8.0f, f.chin + 10}, {CX + s * 5.0f, f.chin + 24}, 1.4f, 0.22f); // neck cords
        }
    }
    return finish(img);
}

// --- Ears, nose, mouth (tinted with the skin) -----------------------------

inline CArtImage paintEars(float size, float lobe, uint32_t seed) {
    CArtImage img = blank();
    for (int s = -1; s <= 1; s += 2) {
        float ex = CX + s * 39.0f, ey = 93.0f;
        auto ear = [&](float x, float y) {
            return std::min(artSdCircle((x - ex) * 1.5f + ex, y, ex, ey - 3, 9.0f * size) / 1.2f,
                            artSdCircle((x - ex) * 1.3f + ex, y, ex, ey + 8 * size, 5.0f * lobe));
        };
        paint(img, ear, [&](float x, float y) {
            float edge = artSmoothstep(34, 41, std::fabs(x - CX)); // the root melts into the cheek
            float v = 0.66f + 0.2f * (s < 0 ? 1.0f : 0.6f) + brush(x, y, seed);
            float inner = 1 - artSmoothstep(1.5f, 5.5f, artLength((x - ex - s * 1.5f) * 1.4f, y - ey));
            v *= 1 - 0.28f * inner;
            return CArtColor{v, v * 0.93f, v * 0.9f, edge};
        });
    }
    return finish(img);
}

// w: half width of the nostrils, len: bridge length, tip: tip size, hook: bump on the bridge.
inline CArtImage paintNose(float w, float len, float tip, float hook, uint32_t seed) {
    CArtImage img = blank();
    const float tipy = 104 + len;
    // Shadow side of the bridge (light from the left) and the lit ridge.
    crease(img, {CX + 3.5f, EYEY + 2}, {CX + 4.5f + hook, tipy - 5}, 4.5f, 0.22f, 4.0f);
    crease(img, {CX - 1.0f, EYEY + 4}, {CX - 1.5f - hook * 0.5f, tipy - 6}, 2.5f, -0.22f, 3.0f);
    // Tip, wings and nostrils.
    paint(
        img, [&](float x, float y) { return artSdCircle(x, y, CX, tipy, tip); },
        [&](float x, float y) {
            float v = 0.9f + 0.1f * artClamp01((CX - x) / tip) + brush(x, y, seed);
            return CArtColor{v, v * 0.93f, v * 0.9f, 0.55f};
        },
        3.0f);
    crease(img, {CX - 2, tipy - tip * 0.6f}, {CX - 3, tipy - tip * 0.1f}, 2.0f, -0.35f, 2.0f);
    for (int s = -1; s <= 1; s += 2) {
        creaseCurve(img, {CX + s * (w - 1), tipy - 6}, {CX + s * (w + 2.5f), tipy}, {CX + s * (w - 2), tipy + 4}, 1.8f,
                    0.42f);
        paintFlat(
            img,
            [&](float x, float y) {
                return artSdCircle((x - (CX + s * w * 0.55f)) * 0.75f + CX + s * w * 0.55f, y, CX + s * w * 0.55f,
                                   tipy + 3, 2.0f);
            },
            CArtColor{0.25f, 0.16f, 0.15f, 0.85f}, 1.5f);
    }
    crease(img, {CX - w + 2, tipy + 7}, {CX + w - 2, tipy + 7}, 3.0f, 0.18f, 3.0f); // under the nose
    return finish(img);
}

// w: half width, up/low: lip heights, curve: corners up (+) or down (-).
inline CArtImage paintMouth(float w, float up, float low, float curve, int female, uint32_t seed) {
    CArtImage img = blank();
    const float my = MOUTHY;
    auto lipLine = [&](float x) {
        float t = (x - CX) / w;
        return my - curve * t * t * 3;
    };
    auto upper = [&](float x, float y) {
        float t = std::fabs(x - CX) / w;
        if (t > 1) return t * 10 - 10 + 1.0f;
        float top = my - up * (1 - t * t) - (t < 0.3f ? 0.0f : 0.8f) + (t < 0.18f ? 1.2f : 0.0f); // cupid's bow
        return std::max(top - y, y - lipLine(x));
    };
    auto lower = [&](float x, float y) {
        float t = std::fabs(x - CX) / (w * 0.92f);
        if (t > 1) return t * 10 - 10 + 1.0f;
        float bottom = lipLine(x) + low * std::sqrt(1 - t * t);
        return std::max(lipLine(x) - y, y - bottom);
    };
    const CArtColor lip = female ? CArtColor{0.9f, 0.52f, 0.56f, 1} : CArtColor{0.84f, 0.62f, 0.6f, 1};
    paint(img, upper, [&](float x, float y) {
        float v = 0.82f + brush(x, y, seed);
        return CArtColor{lip.r * v, lip.g * v, lip.b * v, 0.9f};
    });
    paint(img, lower, [&](float x, float y) {
        float v = 0.95f + 0.12f * (1 - artClamp01((y - lipLine(x)) / low)) + brush(x, y, seed + 5);
        return CArtColor{lip.r * v, lip.g * v, lip.b * v, 0.9f};
    });
    for (float x = CX - w; x < CX + w; x += 2) crease(img, {x, lipLine(x)}, {x + 2, lipLine(x + 2)}, 1.8f, 0.75f, 1.4f);
    crease(img, {CX - w * 0.4f, my + low * 0.45f}, {CX + w * 0.1f, my + low * 0.4f}, 1.6f, -0.3f, 2.0f); // lip shine
    crease(img, {CX - w * 0.6f, my + low + 3}, {CX + w * 0.6f, my + low + 3}, 3.0f, 0.14f, 3.0f);        // shadow below
    return finish(img);
}

// --- Eyes (own colours) -----------------------------------------------------

// open: eye height, tilt: outer corners up, iris colour, lashes for the female set.
inline CArtImage paintEyes(float open, float tilt, CArtColor iris, int female, int crease_, uint32_t seed) {
    CArtImage img = blank();
    const float ew = 9.5f;
    for (int s = -1; s <= 1; s += 2) {
        const float ex = CX + s * EYEDX, ey = EYEY;
        auto centre = [&](float x) { return ey - tilt * (x - ex) * s / ew; };
        auto eye = [&](float x, float y) {
            float t = (x - ex) / ew;
            if (std::fabs(t) > 1) return (std::fabs(t) - 1) * ew + 1;
            float k = std::sqrt(1 - t * t);
            float c = centre(x);
            return std::max(c - open * k - y, y - (c + open * 0.75f * k));
        };
        paint(
            img, eye,
            [&](float x, float y) {
                float v = 0.86f - 0.25f * artSmoothstep(ey + 1, ey - open, y) + brush(x, y, seed) * 0.5f;
                CArtColor c{v * 0.98f, v * 0.95f, v * 0.9f, 1};
                float d = artLength(x - ex, y - ey);
                float ir = open * 1.15f + 1.2f;
                if (d < ir) {
                    float ring = artSmoothstep(ir - 1.8f, ir, d);
                    CArtColor ic =
                        artScale(iris, 0.75f + 0.45f * artSmoothstep(ir, 0, d) +
                                           0.2f * (artHashUnit((int)(std::atan2(y - ey, x - ex) * 9), 0, seed) - 0.5f));
                    ic = artMix(ic, artScale(iris, 0.35f), ring);
                    ic = artMix(ic, artRgb(12, 10, 10), 1 - artSmoothstep(ir * 0.34f, ir * 0.42f, d)); // pupil
                    ic = artScale(ic, 1 - 0.35f * artSmoothstep(ey, ey - open, y));                    // lid shadow
                    c = artMix(ic, c, artSmoothstep(ir - 0.6f, ir + 0.3f, d));
                }
                return c;
            },
            1.0f);
        // Catch light.
        paintFlat(
            img, [&](float x, float y) { return artSdCircle(x, y, ex - 1.6f, ey - open * 0.35f, 1.1f); },
            artRgb(255, 255, 255, 0.9f));
        // Upper lid line, lashes, crease.
        float prevx = ex - ew, prevy = centre(prevx);
        for (int i = 1; i <= 10; ++i) {
            float x = ex - ew + i * ew * 0.2f;
            float t = (x - ex) / ew;
            float y = centre(x) - open * std::sqrt(std::max(0.0f, 1 - t * t));
            float wdt = female ? 2.4f : 1.7f;
            paintFlat(
                img,
                [&](float px, float py) {
                    return artSdSegment(px, py, {prevx, prevy}, {x, y}) - wdt * 0.5f;
                },
                artRgb(30, 20, 18, 0.92f), 1.2f);
            prevx = x;
            prevy = y;
        }
        if (female) // lash flick at the outer corner
            paintFlat(
                img,
                [&](float x, float y) {
                    return artSdSegment(x, y, {ex + s * ew * 0.8f, centre(ex + s * ew * 0.8f) - open * 0.5f},
                                        {ex + s * (ew + 3.5f), centre(ex + s * ew) - open - 2.5f}) -
                           0.9f;
                },
                artRgb(30, 20, 18, 0.9f));
        if (crease_) {
            CPt a{ex - ew * 0.8f, ey - open - 1.5f}, c{ex, ey - open - 5.0f}, b{ex + ew * 0.9f, ey - open - 2.0f};
            paintFlat(
                img,
                [&](float x, float y) {
                    float best = 1e9f;
                    for (int i = 0; i < 8; ++i) {
                        float t0 = i / 8.0f, t1 = (i + 1) / 8.0f;
                        auto q = [&](float t) {
                            float u = 1 - t;
                            return CArtVec{u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                                           u * u * a.y + 2 * u * t * c.y + t * t * b.y};
                        };
                        best = std::min(best, artSdSegment(x, y, q(t0), q(t1)));
                    }
                    return best - 0.7f;
                },
                artRgb(60, 40, 35, 0.35f), 1.5f);
        }
        // Lower lid: a faint line.
        paintFlat(
            img,
            [&](float x, float y) {
                float t = (x - ex) / ew;
                if (std::fabs(t) > 0.9f) return 9.0f;
                float ly = centre(x) + open * 0.75f * std::sqrt(1 - t * t) + 0.6f;
                return std::fabs(y - ly) - 0.5f;
            },
            artRgb(90, 60, 55, 0.35f), 1.2f);
    }
    return finish(img);
}

// --- Hair (tinted with the hair colour) ----------------------------------

// Strand shading of a hair mass: rounded light from the upper left, strands
// along `angle(x, y)`.
inline CArtColor hairAt(float x, float y, float angle, uint32_t seed, float curly) {
    float ca = std::cos(angle), sa = std::sin(angle);
    float u = x * ca + y * sa, v = -x * sa + y * ca;
    float strands = artFbm(v / 2.2f, u / 22.0f, seed, 3);
    if (curly > 0) strands = artLerp(strands, artRidged(x / 7.0f, y / 7.0f, seed + 9, 2), curly);
    float nx = (x - CX) / 60.0f, ny = (y - 70) / 70.0f;
    float nz = std::sqrt(std::max(0.05f, 1 - nx * nx - ny * ny));
    float val = 0.5f + 0.38f * light(nx, ny, nz) + 0.3f * (strands - 0.5f);
    // A soft sheen band across the crown.
    val += 0.12f * (1 - artSmoothstep(0, 10, std::fabs(y - (52 + (x - CX) * 0.25f))));
    val = artClamp01(val);
    return CArtColor{val, val * 0.98f, val * 0.96f, 1};
}

inline void paintHairMass(CArtImage& img, const CArtSdf& sd, uint32_t seed, float curly = 0, float soft = 2.2f,
                          float alpha = 1.0f) {
    paint(
        img, sd,
        [&](float x, float y) {
            float ang = std::atan2(y - 30, x - CX); // strands fall from the crown
            CArtColor c = hairAt(x, y, ang, seed, curly);
            c.a = alpha;
            return c;
        },
        soft);
}

inline void paintBrows(CArtImage& img, int female, float lift, uint32_t seed) {
    for (int s = -1; s <= 1; s += 2) {
        CPt a{CX + s * 8.0f, 74.0f}, c{CX + s * 19.0f, 67.0f - lift}, b{CX + s * 29.0f, 73.0f - lift * 0.3f};
        const float w0 = female ? 3.2f : 5.0f, w1 = female ? 1.4f : 3.0f;
        paint(
            img,
            [&](float x, float y) {
                float best = 1e9f;
                for (int i = 0; i < 10; ++i) {
                    float t = (i + 0.5f) / 10.0f, u = 1 - t;
                    float px = u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                          py = u * u * a.y + 2 * u * t * c.y + t * t * b.y;
                    best = std::min(best, artLength(x - px, y - py) - artLerp(w0, w1, t) * 0.5f);
                }
                return best;
            },
            [&](float x, float y) {
                float v = 0.62f + 0.2f * artFbm(x / 1.5f, y / 6.0f, seed, 2);
                return CArtColor{v, v * 0.97f, v * 0.95f, 0.95f};
            },
            1.6f);
    }
}

// The face left open by a hair style: below `line(x)` and inside the cheeks.
inline float faceOpening(float x, float y, float hairline, float sideburn) {
    float line = hairline + 0.018f * (x - CX) * (x - CX);
    float side = std::fabs(x - CX) - sideburn;
    return std::max({line - y, side, y - 200});
}

// --- Clothing (own colours) -------------------------------------------------

inline float shouldersSd(float x, float y, int female) {
    float hw = female ? 76.0f : 88.0f;
    return artSdBox(x, y, CX, 214, hw, 58, female ? 44.0f : 38.0f);
}

// Cloth lit from the upper left with a weave texture and a dark outline.
inline void paintCloth(CArtImage& img, const CArtSdf& sd, const CArtColor& base, uint32_t seed, float bevel = 8.0f) {
    artFillShape(
        img, [&](float x, float y) { return sd(x, y) - 1.5f; }, CArtColor{0.03f, 0.03f, 0.05f, 0.85f});
    artFillBeveled(
        img, sd,
        [&](float x, float y) {
            float n = artFbm(x / 16.0f, y / 16.0f, seed, 3);
            float fold = artFbm(x / 30.0f, y / 5.0f, seed + 7, 2);
            return artScale(base, 0.8f + 0.3f * n + 0.1f * fold);
        },
        bevel, 0.5f);
}

// Metal (gold, silver, steel) lit from the upper left.
inline CArtColor metal(const CArtColor& base, float x, float y, float cx, float cy, float r) {
    float nx = (x - cx) / r, ny = (y - cy) / r;
    float l = light(nx, ny, std::sqrt(std::max(0.05f, 1 - nx * nx - ny * ny)));
    CArtColor c = artScale(base, 0.55f + 0.6f * l);
    if (l > 0.75f) c = artMix(c, artRgb(255, 250, 235), (l - 0.75f) * 2.0f);
    return c;
}

inline void paintMetalShape(CArtImage& img, const CArtSdf& sd, const CArtColor& base, float cx, float cy, float r) {
    artFillShape(
        img, [&](float x, float y) { return sd(x, y) - 1.0f; }, CArtColor{0.05f, 0.04f, 0.02f, 0.8f});
    paint(
        img, sd, [&](float x, float y) { return metal(base, x, y, cx, cy, r); }, 1.0f);
}

} // namespace portraitart
