// Space scenery for the picture generator: star fields, nebula gas and dust,
// lit planets and glows. All painters work on opaque canvases by adding light.
#pragma once

#include "art_core.h"

// Star colours by temperature: hot blue-white to cool orange-red.
inline CArtColor artStarColor(CArtRandom& rnd) {
    static const std::vector<CArtRampStop> temp = {{0.00f, artRgb(255, 170, 120)}, {0.12f, artRgb(255, 210, 160)},
                                                   {0.30f, artRgb(255, 244, 225)}, {0.55f, artRgb(240, 245, 255)},
                                                   {0.80f, artRgb(200, 220, 255)}, {1.00f, artRgb(160, 195, 255)}};
    return artRamp(temp, rnd.unit());
}

// One star: gaussian core with an optional halo and four-point diffraction spikes.
inline void artDrawStar(CArtImage& img, float cx, float cy, float radius, float bright, const CArtColor& c,
                        float spikes) {
    int reach = (int)std::ceil(radius * 4 + spikes + 2);
    for (int y = (int)cy - reach; y <= (int)cy + reach; ++y)
        for (int x = (int)cx - reach; x <= (int)cx + reach; ++x) {
            if (!img.inside(x, y)) continue;
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float r2 = dx * dx + dy * dy;
            float core = std::exp(-r2 / (2 * radius * radius));
            float halo = 0.12f * std::exp(-std::sqrt(r2) / (radius * 2.2f));
            float k = bright * (core + halo);
            if (spikes > 0) {
                float sx = std::exp(-dy * dy / 0.35f) * std::max(0.0f, 1 - std::fabs(dx) / spikes);
                float sy = std::exp(-dx * dx / 0.35f) * std::max(0.0f, 1 - std::fabs(dy) / spikes);
                k += bright * 0.55f * (sx * sx + sy * sy);
            }
            // The core burns white; colour shows in the falloff.
            CArtColor col = artMix(c, artRgb(255, 255, 255), artClamp01(core * 0.6f));
            img.add(x, y, col, k);
        }
}

struct CArtStarFieldStyle {
    int count = 4000;        // stars per million pixels
    float bandAngle = 0.35f; // direction of the denser galactic band (radians)
    float bandOffset = 0.0f; // its offset from the picture centre, in picture heights
    float bandWidth = 0.25f; // in picture heights; 0 = no band
    float brightness = 1.0f;
    int brightStars = 12; // stars with spikes per million pixels
};

inline void artStarField(CArtImage& img, uint64_t seed, const CArtStarFieldStyle& st) {
    CArtRandom rnd(seed);
    float mp = img.w * (float)img.h / 1e6f;
    int total = (int)(st.count * mp);
    float ca = std::cos(st.bandAngle), sa = std::sin(st.bandAngle);
    for (int i = 0; i < total; ++i) {
        float x = rnd.unit() * img.w, y = rnd.unit() * img.h;
        if (st.bandWidth > 0) {
            // Thin out stars away from the band so the band reads as a structure.
            float nx = (x - img.w * 0.5f) / img.h, ny = (y - img.h * 0.5f) / img.h - st.bandOffset;
            float dist = std::fabs(-sa * nx + ca * ny);
            float keep = 0.35f + 0.65f * std::exp(-dist * dist / (st.bandWidth * st.bandWidth));
            keep *= 0.6f + 0.8f * artFbm(x / 300.0f, y / 300.0f, (uint32_t)seed + 7u, 3);
            if (rnd.unit() > keep) continue;
        }
        float m = rnd.unit();
        float mag = m * m * m * m; // many faint, few bright
        float radius = 0.45f + 0.9f * mag;
        float bright = st.brightness * (0.10f + 1.1f * mag);
        artDrawStar(img, x, y, radius, bright, artStarColor(rnd), 0);
    }
    int bright = std::max(1, (int)(st.brightStars * mp));
    for (int i = 0; i < bright; ++i) {
        float x = rnd.unit() * img.w, y = rnd.unit() * img.h;
        float r = rnd.range(0.9f, 1.6f);
        artDrawStar(img, x, y, r, st.brightness * rnd.range(0.9f, 1.5f), artStarColor(rnd), rnd.range(6, 18) * r);
    }
}

struct CArtNebulaStyle {
    float scale = 500;       // feature size in pixels
    float warp = 1.6f;       // swirl strength
    float threshold = 0.42f; // density below this is empty space
    float intensity = 0.9f;
    std::vector<CArtRampStop> ramp; // colour by density 0..1
    float hueScale = 900;           // second noise blending towards `tint`
    CArtColor tint;
    float filaments = 0.35f;                    // strength of bright ridged filaments
    float cx = 0.5f, cy = 0.5f, falloff = 0.0f; // optional radial mask (0 = none)
};

// Emissive gas added to an opaque canvas.
inline void artNebula(CArtImage& img, uint32_t seed, const CArtNebulaStyle& st) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float fx = x / st.scale, fy = y / st.scale;
            float d = artWarpedFbm(fx, fy, seed, 6, st.warp);
            float dens = artSmoothstep(st.threshold, 1.0f, d);
            if (st.falloff > 0) {
                float rx = (x / (float)img.w - st.cx) * img.w / img.h, ry = y / (float)img.h - st.cy;
                dens *= std::exp(-(rx * rx + ry * ry) / (st.falloff * st.falloff));
            }
            if (dens <= 0.001f) continue;
            float fil = st.filaments > 0 ? artRidged(fx * 2.2f, fy * 2.2f, seed + 55u, 4) : 0;
            float glow = dens * (1.0f + st.filaments * (fil * fil * fil) * 2.0f);
            CArtColor c = artRamp(st.ramp, artClamp01(dens * 1.3f));
            float hue = artFbm(x / st.hueScale, y / st.hueScale, seed + 99u, 3);
            c = artMix(c, st.tint, artSmoothstep(0.45f, 0.75f, hue) * 0.8f);
            img.add(x, y, c, glow * st.intensity);
        }
}

// Dark dust lanes: multiply the picture down where dust is thick.
inline void artDust(CArtImage& img, uint32_t seed, float scale, float strength, float threshold = 0.5f) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float d = artWarpedFbm(x / scale, y / scale, seed, 5, 2.0f);
            float k = artSmoothstep(threshold, 0.85f, d) * strength;
            CArtColor& c = img.at(x, y);
            c.r *= 1 - k;
            c.g *= 1 - k * 0.95f;
            c.b *= 1 - k * 0.85f;
        }
}

// Soft radial glow (galaxy cores, suns behind planets).
inline void artGlow(CArtImage& img, float cx, float cy, float radius, const CArtColor& c, float k) {
    int r = (int)(radius * 3);
    for (int y = std::max(0, (int)cy - r); y < std::min(img.h, (int)cy + r); ++y)
        for (int x = std::max(0, (int)cx - r); x < std::min(img.w, (int)cx + r); ++x) {
            float d = artLength(x + 0.5f - cx, y + 0.5f - cy) / radius;
            img.add(x, y, c, k * std::exp(-d * d * 1.5f) + k * 0.15f * std::exp(-d));
        }
}

// Vertical darkening towards top and bottom, and a vignette, so text stays readable.
inline void artVignette(CArtImage& img, float strength, float topDark = 0, float bottomDark = 0) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float nx = (x + 0.5f) / img.w - 0.5f, ny = (y + 0.5f) / img.h - 0.5f;
            float v = 1.0f - strength * artSmoothstep(0.2f, 0.75f, artLength(nx * 1.2f, ny * 1.6f));
            float fy = (y + 0.5f) / img.h;
            v *= 1.0f - topDark * (1 - artSmoothstep(0.0f, 0.35f, fy));
            v *= 1.0f - bottomDark * artSmoothstep(0.65f, 1.0f, fy);
            CArtColor& c = img.at(x, y);
            c.r *= v;
            c.g *= v;
            c.b *= v;
        }
}

// Gentle tone curve so added light never clips into flat white patches.
inline void artToneMap(CArtImage& img, float exposure = 1.0f) {
    for (auto& c : img.px) {
        c.r = 1 - std::exp(-c.r * exposure);
        c.g = 1 - std::exp(-c.g * exposure);
        c.b = 1 - std::exp(-c.b * exposure);
    }
}

struct CArtPlanetStyle {
    std::vector<CArtRampStop> surface; // colour by surface noise
    float noiseScale = 3.0f;           // features across the radius
    float bands = 0.0f;                // > 0: gas-giant latitude bands
    CArtColor atmosphere = artRgb(90, 160, 255);
    float atmosphereWidth = 0.06f;         // in radii
    float lightX = -0.6f, lightY = -0.45f; // direction towards the sun (screen space)
    float lightZ = 0.53f;                  // towards the viewer; negative = sun behind the planet
    float ambient = 0.03f;
    float cityLights = 0.0f; // night-side lights
    float seaLevel = 0.0f;   // surface noise below this has no cities
    float clouds = 0.0f;     // cloud cover 0..1
    float iceCaps = 0.0f;    // polar ice from this latitude (0 = none, 0.7 = large caps)
    float lava = 0.0f;       // glowing cracks, visible on both sides
    CArtColor lavaColor = artRgb(255, 110, 30);
};

// A lit sphere: terminator shading, surface noise, atmosphere rim; opaque over `img`.
inline void artPlanet(CArtImage& img, float cx, float cy, float r, uint32_t seed, const CArtPlanetStyle& st) {
    float ll = artLength(st.lightX, st.lightY);
    float lz = std::clamp(st.lightZ, -0.99f, 0.99f), inPlane = std::sqrt(1 - lz * lz);
    float lx = st.lightX / ll * inPlane, ly = st.lightY / ll * inPlane;
    float outer = r * (1 + st.atmosphereWidth * 2.5f);
    int x0 = std::max(0, (int)(cx - outer)), x1 = std::min(img.w, (int)(cx + outer) + 1);
    int y0 = std::max(0, (int)(cy - outer)), y1 = std::min(img.h, (int)(cy + outer) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float px = (x + 0.5f - cx) / r, py = (y + 0.5f - cy) / r;
            float rr = artLength(px, py);
            if (rr < 1.0f + 1.5f / r) {
                float pz = std::sqrt(std::max(0.0f, 1 - rr * rr));
                // Sphere-mapped surface: longitude/latitude lookups keep features curved.
                float lon = std::atan2(px, pz), lat = std::asin(std::clamp(py, -1.0f, 1.0f));
                float n;
                if (st.bands > 0) {
                    float turb = artFbm(lon * 2.0f, lat * 6.0f, seed, 5);
                    n = 0.5f + 0.5f * std::sin(lat * st.bands + turb * 5.0f);
                    n = 0.55f * n + 0.45f * artFbm(lon * 1.5f, lat * 14.0f, seed + 3u, 4);
                } else {
                    n = artWarpedFbm(lon * st.noiseScale + 10, lat * st.noiseScale + 10, seed, 6, 0.8f);
                }
                CArtColor c = artRamp(st.surface, n);
                if (st.iceCaps > 0) {
                    float ice =
                        artSmoothstep(st.iceCaps, st.iceCaps + 0.08f, std::fabs(lat) / 1.5708f + 0.1f * (n - 0.5f));
                    c = artMix(c, artRgb(236, 244, 252), ice);
                }
                if (st.clouds > 0) {
                    float cl = artWarpedFbm(lon * 3.0f + 40, lat * 7.0f + 40, seed + 17u, 5, 1.4f);
                    c = artMix(c, artRgb(250, 252, 255),
                               artSmoothstep(1 - st.clouds, 1.05f - st.clouds * 0.6f, cl) * 0.92f);
                }
                float diff = px * lx + py * ly + pz * lz;
                float lit = artSmoothstep(-0.12f, 0.35f, diff) * std::max(0.0f, diff * 0.6f + 0.4f);
                float shade = st.ambient + lit;
                CArtColor out = artScale(c, shade);
                if (st.cityLights > 0 && diff < 0.05f && n > st.seaLevel) {
                    float city = artSmoothstep(0.6f, 0.8f, artFbm(lon * 22, lat * 22, seed + 9u, 5)) *
                                 artSmoothstep(0.05f, -0.2f, diff) * artSmoothstep(st.seaLevel, st.seaLevel + 0.04f, n);
                    out.r += city * st.cityLights * 1.0f;
                    out.g += city * st.cityLights * 0.7f;
                    out.b += city * st.cityLights * 0.35f;
                }
                if (st.lava > 0) {
                    float crack = artRidged(lon * 5 + 3, lat * 5 + 3, seed + 23u, 4);
                    float region = artSmoothstep(0.3f, 0.7f, artFbm(lon * 1.6f + 7, lat * 1.6f + 7, seed + 29u, 3));
                    float glow =
                        artSmoothstep(0.8f, 0.95f, crack) * st.lava * (0.4f + 0.6f * (1 - lit)) * (0.25f + region);
                    out.r += st.lavaColor.r * glow;
                    out.g += st.lavaColor.g * glow;
                    out.b += st.lavaColor.b * glow;
                }
                // Atmosphere thickens towards the limb on the day side.
                float limb = std::exp(-pz / std::max(1e-3f, st.atmosphereWidth * 4.0f));
                float day = artSmoothstep(-0.25f, 0.3f, diff);
                out.r += st.atmosphere.r * limb * day * 1.2f;
                out.g += st.atmosphere.g * limb * day * 1.2f;
                out.b += st.atmosphere.b * limb * day * 1.2f;
                float cov = artCoverage((rr - 1) * r);
                CArtColor& d = img.at(x, y);
                d = artMix(d, CArtColor{out.r, out.g, out.b, 1}, cov);
                if (cov >= 1) continue;
            }
            // Outer haze beyond the rim, lit side only.
            if (rr > 0.98f) {
                float t = (rr - 1) / st.atmosphereWidth;
                float haze = std::exp(-std::max(0.0f, t) * 1.6f) * artSmoothstep(-0.1f, 0.02f, rr - 1);
                float dir = (px * lx + py * ly) / std::max(1e-4f, rr);
                float day = artSmoothstep(-0.5f, 0.6f, dir);
                img.add(x, y, st.atmosphere, haze * day * 0.55f);
            }
        }
}
