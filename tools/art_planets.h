// Planet pictures of the nine planet types (large page picture and the small
// map disc) and the nebula clouds of the star-map sky. The planet painter
// takes a per-type surface function so every type gets its own terrain:
// oceans and continents, jungle, swamp, cratered rock, dunes, lava cracks,
// tundra, ice sheets and the lit grid of a planet-wide city.
#pragma once

#include "art_output.h"
#include "art_space.h"

#include <array>
#include <memory>

// What a surface function returns for one point of the sphere.
struct CArtSurface {
    CArtColor albedo;
    CArtColor emit;        // light of its own (lava, city lights): added on both sides
    float nightLights = 0; // extra lights drawn only on the night side
    float spec = 0;        // specular strength (water, ice)
    float height = 0.5f;   // for relief shading
};

using CArtSurfaceFn = std::function<CArtSurface(float lon, float lat, const float p[3])>;

struct CArtSphereStyle {
    CArtColor atmosphere = artRgb(90, 160, 255);
    float atmosphereWidth = 0.06f;
    float haze = 0.55f; // outer haze strength
    float lightX = -0.62f, lightY = -0.5f, lightZ = 0.6f;
    float ambient = 0.04f;
    float clouds = 0.0f; // cover 0..1
    CArtColor cloudColor = artRgb(250, 252, 255);
    float cloudScale = 1.0f;
    float relief = 0.0f; // bump strength from `height`
    uint32_t seed = 1;
};

// Lit sphere from a surface function; works on opaque and transparent canvases.
inline void artSphere(CArtImage& img, float cx, float cy, float r, const CArtSphereStyle& st,
                      const CArtSurfaceFn& surf) {
    // The light direction is rebuilt so that it is unit length. z is clamped to ±0.99, then the
    // x/y part is rescaled to length sqrt(1−z²). With the defaults, lz 0.6 gives inPlane 0.8, and
    // (−0.62, −0.5), of length about 0.797, becomes about (−0.623, −0.502).
    float ll = artLength(st.lightX, st.lightY);
    float lz = std::clamp(st.lightZ, -0.99f, 0.99f), inPlane = std::sqrt(1 - lz * lz);
    float lx = st.lightX / ll * inPlane, ly = st.lightY / ll * inPlane;
    // Half vector with the viewer for highlights.
    float hx = lx, hy = ly, hz = lz + 1;
    float hl = artLength(artLength(hx, hy), hz);
    hx /= hl;
    hy /= hl;
    hz /= hl;
    // The work box reaches three atmosphere widths past the disc so the outer haze fits, and it is
    // clipped to the image. The default width 0.06 gives 1.18·r.
    float outer = r * (1 + st.atmosphereWidth * 3.0f);
    int x0 = std::max(0, (int)(cx - outer)), x1 = std::min(img.w, (int)(cx + outer) + 1);
    int y0 = std::max(0, (int)(cy - outer)), y1 = std::min(img.h, (int)(cy + outer) + 1);
    // Finite-difference step for relief: 1.5 pixels expressed in units of the radius.
    float eps = 1.5f / r;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Pixel centre in units of the radius, with the sphere centre at the origin and y
            // growing downward.
            float px = (x + 0.5f - cx) / r, py = (y + 0.5f - cy) / r;
            float rr = artLength(px, py);
            // Shading runs 1.5 pixels past the rim so the antialiased edge gets a colour; pz
            // clamps to 0 out there.
            if (rr < 1.0f + 1.5f / r) {
                float pz = std::sqrt(std::max(0.0f, 1 - rr * rr));
                float p[3] = {px, py, pz};
                // On the visible hemisphere lon runs −π/2..π/2 from atan2(px, pz). lat comes from
                // py, so positive lat is lower in the picture. The surface functions feed both
                // into their noise.
                float lon = std::atan2(px, pz), lat = std::asin(std::clamp(py, -1.0f, 1.0f));
                CArtSurface s = surf(lon, lat, p);
                float nx = px, ny = py, nz = pz;
                if (st.relief > 0) {
                    // Bump from the height field by finite differences along longitude and latitude.
                    float q1[3] = {px + eps, py, pz}, q2[3] = {px, py + eps, pz};
                    // With relief on, the surface function runs three times per pixel: once at the
                    // point and once at each of the two offset points.
                    float h1 = surf(std::atan2(px + eps, pz), lat, q1).height;
                    float h2 = surf(lon, std::asin(std::clamp(py + eps, -1.0f, 1.0f)), q2).height;
                    // The normal is tilted against the height slope, scaled by relief. For
                    // example, at r 100 (eps 0.015), a rise of 0.01 across the step with relief
                    // 0.35 shifts nx by about −0.23 before renormalising.
                    nx -= (h1 - s.height) / eps * st.relief;
                    ny -= (h2 - s.height) / eps * st.relief;
                    float nl = artLength(artLength(nx, ny), nz);
                    nx /= nl;
                    ny /= nl;
                    nz /= nl;
                }
                CArtColor c = s.albedo;
                if (st.clouds > 0) {
                    float k = st.cloudScale;
                    // Cloud noise is stretched more in latitude (×7) than longitude (×3), so cloud
                    // bands run wider east–west. Adding 17 to the seed keeps the clouds from
                    // repeating the surface pattern.
                    float cl = artWarpedFbm(lon * 3.0f * k + 40, lat * 7.0f * k + 40, st.seed + 17u, 5, 1.4f);
                    // Cover starts at 1−clouds and is capped at 0.92, so the ground always shows
                    // faintly. For example, clouds 0.46 gives edges 0.54 and 0.774.
                    float cov = artSmoothstep(1 - st.clouds, 1.05f - st.clouds * 0.6f, cl) * 0.92f;
                    c = artMix(c, st.cloudColor, cov);
                    // Clouds dull water glints and hide up to 70% of night lights.
                    s.spec *= 1 - cov;
                    s.nightLights *= 1 - cov * 0.7f;
                }
                // diffRaw uses the smooth sphere normal, so the day/night line ignores bumps; diff
                // uses the bumped normal for shading.
                float diffRaw = px * lx + py * ly + pz * lz;
                float diff = nx * lx + ny * ly + nz * lz;
                float terminator = artSmoothstep(-0.15f, 0.3f, diffRaw);
                // Wrapped diffuse: a point facing the light gets 1, and a point side-on to it
                // still gets 0.35, all times the terminator. The ambient level is added on top.
                float lit = terminator * std::max(0.0f, diff * 0.65f + 0.35f);
                CArtColor out = artScale(c, st.ambient + lit);
                // A tight highlight (power 60) on the bumped normal, weighted by spec and zero
                // where the terminator factor is zero. It is slightly bluer than white.
                float sp = std::pow(std::max(0.0f, nx * hx + ny * hy + nz * hz), 60.0f) * s.spec * terminator;
                out.r += sp * 0.9f;
                out.g += sp * 0.92f;
                out.b += sp;
                // Emitted light is added after lighting, so lava and city glow keep their strength
                // on the dark side.
                out.r += s.emit.r;
                out.g += s.emit.g;
                out.b += s.emit.b;
                if (s.nightLights > 0) {
                    float night = artSmoothstep(0.08f, -0.22f, diffRaw);
                    // Night lights are tinted warm by the channel factors 1, 0.72 and 0.38.
                    out.r += s.nightLights * night * 1.0f;
                    out.g += s.nightLights * night * 0.72f;
                    out.b += s.nightLights * night * 0.38f;
                }
                // The limb glow grows as pz falls toward the rim. Width 0.06 gives exp(−pz/0.24):
                // about 0.37 at pz 0.24 and about 0.016 at the centre. A width of 0 falls back to
                // a 0.001 scale, leaving the glow only at the very edge.
                float limb = std::exp(-pz / std::max(1e-3f, st.atmosphereWidth * 4.0f));
                float day = artSmoothstep(-0.25f, 0.3f, diffRaw);
                out.r += st.atmosphere.r * limb * day * 1.2f;
                out.g += st.atmosphere.g * limb * day * 1.2f;
                out.b += st.atmosphere.b * limb * day * 1.2f;
                // (rr−1)·r is the signed distance from the rim in pixels, negative inside the
                // disc.
                float cov = artCoverage((rr - 1) * r);
                CArtColor& d = img.at(x, y);
                CArtColor o{out.r, out.g, out.b, 1};
                // On an empty (transparent) pixel the colour is written with the coverage as
                // alpha. Otherwise it is mixed over the existing colour, and alpha is composited
                // as a + (1−a)·cov.
                if (d.a <= 0) {
                    d = artWithAlpha(o, cov);
                } else {
                    float a = d.a;
                    d = artMix(d, o, cov);
                    d.a = a + (1 - a) * cov;
                }
                // Fully covered pixels are finished. Edge pixels and pixels outside fall through
                // to the haze pass.
                if (cov >= 1) continue;
            }
            // Haze starts just inside the rim and decays by exp(−1.6·t), where t counts atmosphere
            // widths past the rim. With width 0.06, rr 1.06 gives t 1 and about 0.20. A width of 0
            // skips this pass entirely.
            if (rr > 0.98f && st.atmosphereWidth > 0) {
                float t = (rr - 1) / st.atmosphereWidth;
                float haze = std::exp(-std::max(0.0f, t) * 1.6f) * artSmoothstep(-0.1f, 0.02f, rr - 1);
                // dir is the in-plane cosine toward the light, which turns the haze into a
                // crescent on the lit side.
                float dir = (px * lx + py * ly) / std::max(1e-4f, rr);
                float day = artSmoothstep(-0.5f, 0.6f, dir);
                float k = haze * day * st.haze;
                CArtColor& d = img.at(x, y);
                // Opaque pixels receive the haze through add; partly transparent ones receive it
                // through addGlow.
                if (d.a >= 0.999f)
                    img.add(x, y, st.atmosphere, k);
                else
                    img.addGlow(x, y, st.atmosphere, k);
            }
        }
}

// Craters scattered over the sphere: returns a height offset and a darkening.
struct CArtCraters {
    std::vector<std::array<float, 4>> c; // direction xyz, angular radius
    void clear() { c.clear(); }
    // z is drawn uniformly from −0.3..1 and the angle uniformly around the circle, which spreads
    // craters evenly by area over that band, mostly facing the viewer. The u³ term skews radii
    // small: u 0.5 gives rmin + 0.125·(rmax−rmin). The fixed seed and the clear make a rebuild
    // reproduce the same set.
    void build(uint64_t seed, int n, float rmin, float rmax) {
        CArtRandom rnd(seed);
        c.clear();
        for (int i = 0; i < n; ++i) {
            float z = rnd.range(-0.3f, 1.0f), a = rnd.range(0, 6.2831853f);
            float s = std::sqrt(std::max(0.0f, 1 - z * z));
            float u = rnd.unit();
            c.push_back({s * std::cos(a), s * std::sin(a), z, rmin + (rmax - rmin) * u * u * u});
        }
    }
    // Height 0 (bowl floor) .. 1 (rim crest), 0.5 elsewhere blend.
    float height(const float p[3]) const {
        // Craters are summed, so overlapping ones stack. A bowl goes from −0.9 at the centre to 0
        // at d = 1. A Gaussian rim peaks at 0.45 at d = 1. Craters smaller than 1/9 rad are scaled
        // by 9·radius. For example, radius 0.05 gives weight 0.45, so its centre is about −0.405.
        float hsum = 0;
        for (const auto& k : c) {
            float dot = p[0] * k[0] + p[1] * k[1] + p[2] * k[2];
            // The dot test rejects craters more than 60° away before the cost of acos. Anything
            // past 1.6 radii adds nothing anyway.
            if (dot < 0.5f) continue;
            float ang = std::acos(std::min(1.0f, dot));
            float d = ang / k[3];
            if (d > 1.6f) continue;
            float bowl = d < 1.0f ? (d * d - 1.0f) * 0.9f : 0.0f;
            float rim = std::exp(-(d - 1.0f) * (d - 1.0f) * 18.0f) * 0.45f;
            hsum += (bowl + rim) * std::min(1.0f, k[3] * 9.0f);
        }
        return hsum;
    }
};

// The nine planet types, in type-id order.
inline CArtSphereStyle artPlanetTypeStyle(int type, CArtSurfaceFn& surf, std::shared_ptr<CArtCraters>& craters) {
    // Each type gets its own repeatable seed, 9100 + 37·type. Types outside 1..8 fall to the
    // mega-city default.
    CArtSphereStyle st;
    st.seed = 9100u + type * 37u;
    uint32_t seed = st.seed;
    // A fresh crater set is made on every call, but only the barren type fills it. The barren
    // lambda keeps its own shared_ptr copy, so the set lives as long as surf does.
    craters = std::make_shared<CArtCraters>();
    switch (type) {
    case 1: { // Terran: oceans, green-brown continents, clouds, polar ice, cities
        st.atmosphere = artRgb(80, 165, 255);
        st.clouds = 0.46f;
        surf = [seed](float lon, float lat, const float*) {
            static const std::vector<CArtRampStop> land = {{0.0f, artRgb(52, 98, 42)},
                                                           {0.35f, artRgb(86, 122, 56)},
                                                           {0.6f, artRgb(140, 122, 80)},
                                                           {0.85f, artRgb(170, 160, 150)},
                                                           {1.0f, artRgb(235, 236, 240)}};
            float n = artWarpedFbm(lon * 2.6f + 10, lat * 2.6f + 10, seed, 6, 0.8f);
            CArtSurface s;
            const float sea = 0.52f;
            // Ocean: height is pinned at sea level so relief leaves the water flat, and spec gives
            // it glints.
            if (n < sea) {
                float depth = artSmoothstep(sea, 0.3f, n);
                s.albedo = artMix(artRgb(30, 100, 150), artRgb(6, 24, 70), depth);
                s.spec = 0.7f;
                s.height = sea;
            } else {
                // The land ramp is indexed by (n − 0.52)/0.48·1.5, so n 0.84 already reaches the
                // snowy top stop at 1.0.
                s.albedo = artRamp(land, (n - sea) / (1 - sea) * 1.5f);
                s.height = n;
                float city = artSmoothstep(0.62f, 0.8f, artFbm(lon * 22, lat * 22, seed + 9u, 4));
                // City lights appear only on land, faded in over the first 0.03 above sea level.
                s.nightLights = city * 0.75f * artSmoothstep(sea, sea + 0.03f, n);
            }
            // |lat|/1.5708 runs from 0 at the equator to 1 at the pole, wobbled by n. With n 0.5,
            // ice fades in between about 70° and 76° latitude.
            float ice = artSmoothstep(0.78f, 0.84f, std::fabs(lat) / 1.5708f + 0.1f * (n - 0.5f));
            s.albedo = artMix(s.albedo, artRgb(236, 244, 252), ice);
            return s;
        };
        st.relief = 0.35f;
        break;
    }
    case 2: { // Jungle: deep greens, winding rivers, heavy humid clouds
        st.atmosphere = artRgb(90, 200, 180);
        st.clouds = 0.36f;
        st.cloudScale = 1.3f;
        surf = [seed](float lon, float lat, const float*) {
            static const std::vector<CArtRampStop> ramp = {{0.0f, artRgb(10, 48, 22)},
                                                           {0.4f, artRgb(26, 92, 30)},
                                                           {0.65f, artRgb(64, 130, 40)},
                                                           {0.85f, artRgb(110, 150, 60)},
                                                           {1.0f, artRgb(150, 160, 90)}};
            float n = artWarpedFbm(lon * 3.5f + 4, lat * 3.5f + 4, seed, 6, 1.2f);
            CArtSurface s;
            s.albedo = artRamp(ramp, n);
            s.height = n;
            // Rivers come from the top few percent of the ridged noise (0.93..0.975). They also
            // get a little specular shine.
            float river = artRidged(lon * 2.2f + 9, lat * 2.2f + 9, seed + 5u, 3);
            float rv = artSmoothstep(0.93f, 0.975f, river);
            s.albedo = artMix(s.albedo, artRgb(28, 70, 96), rv);
            s.spec = rv * 0.5f;
            s.nightLights = 0.25f * artSmoothstep(0.72f, 0.85f, artFbm(lon * 20, lat * 20, seed + 9u, 3));
            return s;
        };
        st.relief = 0.3f;
        break;
    }
    case 3: { // Swamp: murky olive and brown, stagnant pools, yellowish haze
        st.atmosphere = artRgb(170, 180, 90);
        st.atmosphereWidth = 0.08f;
        st.clouds = 0.3f;
        st.cloudColor = artRgb(214, 220, 176);
        surf = [seed](float lon, float lat, const float*) {
            static const std::vector<CArtRampStop> ramp = {{0.0f, artRgb(40, 46, 22)},
                                                           {0.45f, artRgb(78, 82, 36)},
                                                           {0.7f, artRgb(104, 96, 52)},
                                                           {1.0f, artRgb(132, 130, 80)}};
            float n = artWarpedFbm(lon * 4.0f + 2, lat * 4.0f + 2, seed, 6, 1.6f);
            // Pools use their own finer noise. They lower the height by up to 0.1 so relief shades
            // them as hollows.
            float pools = artFbm(lon * 9 + 3, lat * 9 + 3, seed + 31u, 4);
            CArtSurface s;
            s.albedo = artRamp(ramp, n);
            float water = artSmoothstep(0.56f, 0.6f, pools);
            s.albedo = artMix(s.albedo, artRgb(24, 40, 30), water * 0.9f);
            s.spec = water * 0.45f;
            s.height = n - water * 0.1f;
            return s;
        };
        st.relief = 0.25f;
        break;
    }
    case 4: { // Barren: grey-brown cratered rock, no air
        st.atmosphereWidth = 0.0f;
        st.ambient = 0.03f;
        // 140 craters with angular radii 0.02..0.13 rad. With atmosphereWidth 0 there is no haze
        // ring and the limb glow is confined to the very edge.
        craters->build(seed + 3u, 140, 0.02f, 0.13f);
        auto cr = craters;
        surf = [seed, cr](float lon, float lat, const float* p) {
            static const std::vector<CArtRampStop> ramp = {
                {0.0f, artRgb(64, 60, 58)}, {0.5f, artRgb(118, 110, 102)}, {1.0f, artRgb(176, 168, 156)}};
            float n = artWarpedFbm(lon * 3.0f + 6, lat * 3.0f + 6, seed, 6, 0.6f);
            float hc = cr->height(p);
            CArtSurface s;
            // Rims brighten and bowls darken the rock. A bowl centre at −0.405 scales the albedo
            // to about 0.92.
            s.albedo = artScale(artRamp(ramp, n), 0.97f + 0.12f * hc);
            s.height = n * 0.4f + hc * 0.35f;
            return s;
        };
        st.relief = 0.22f;
        break;
    }
    case 5: { // Desert: tan and ochre dunes, dry thin air
        st.atmosphere = artRgb(230, 170, 110);
        st.atmosphereWidth = 0.045f;
        surf = [seed](float lon, float lat, const float*) {
            static const std::vector<CArtRampStop> ramp = {{0.0f, artRgb(122, 70, 34)},
                                                           {0.35f, artRgb(184, 120, 62)},
                                                           {0.65f, artRgb(222, 172, 104)},
                                                           {1.0f, artRgb(246, 218, 160)}};
            float n = artWarpedFbm(lon * 2.4f + 1, lat * 2.4f + 1, seed, 6, 1.0f);
            // Dune ridges: stretched ridged noise following the winds.
            float dune = artRidged(lon * 3.0f + 7 + n, lat * 12.0f + 7, seed + 11u, 3);
            CArtSurface s;
            s.albedo = artRamp(ramp, artClamp01(n * 0.8f + dune * 0.25f));
            float cap = artSmoothstep(0.86f, 0.92f, std::fabs(lat) / 1.5708f);
            s.albedo = artMix(s.albedo, artRgb(236, 228, 214), cap * 0.8f);
            s.height = n + dune * 0.15f;
            return s;
        };
        st.relief = 0.35f;
        break;
    }
    case 6: { // Lava: black basalt, glowing rivers and cracks, smoky red haze
        st.atmosphere = artRgb(220, 80, 30);
        st.atmosphereWidth = 0.05f;
        st.ambient = 0.02f;
        surf = [seed](float lon, float lat, const float*) {
            static const std::vector<CArtRampStop> ramp = {
                {0.0f, artRgb(22, 16, 14)}, {0.5f, artRgb(52, 40, 36)}, {1.0f, artRgb(96, 80, 70)}};
            float n = artWarpedFbm(lon * 3.0f + 3, lat * 3.0f + 3, seed, 6, 1.0f);
            float crack = artRidged(lon * 4.5f + 3, lat * 4.5f + 3, seed + 23u, 4);
            float region = artSmoothstep(0.35f, 0.65f, artFbm(lon * 1.6f + 7, lat * 1.6f + 7, seed + 29u, 3));
            // Cracks glow where the ridged noise tops out, scaled by a regional factor between
            // 0.35 and 1.25, so some areas stay quieter.
            float glow = artSmoothstep(0.8f, 0.96f, crack) * (0.35f + 0.9f * region);
            float pool = artSmoothstep(0.68f, 0.74f, n) * region;
            CArtSurface s;
            s.albedo = artRamp(ramp, n);
            // Glow is capped at 1.4. The hot colour shifts from red toward yellow above 0.6, so g
            // 1.4 mixes 80% of the way to yellow and emits at 1.33 strength.
            float g = std::min(1.4f, glow + pool * 1.2f);
            CArtColor hot = artMix(artRgb(255, 70, 10), artRgb(255, 210, 90), artClamp01(g - 0.6f));
            s.emit = artScale(hot, g * 0.95f);
            s.emit.a = 0;
            // Cracks sit lower, so relief shades them as grooves.
            s.height = n - glow * 0.2f;
            return s;
        };
        st.relief = 0.3f;
        break;
    }
    case 7: { // Tundra: grey-green steppe, snow fields, big ice caps
        st.atmosphere = artRgb(150, 190, 240);
        st.clouds = 0.28f;
        surf = [seed](float lon, float lat, const float*) {
            // The steep step between 0.42 and 0.46 separates bluish water from green steppe. It
            // matches the 0.44 threshold that gives water its spec.
            static const std::vector<CArtRampStop> ramp = {
                {0.0f, artRgb(40, 58, 70)},   {0.42f, artRgb(60, 84, 96)},    {0.46f, artRgb(86, 104, 70)},
                {0.7f, artRgb(116, 126, 84)}, {0.85f, artRgb(150, 146, 132)}, {1.0f, artRgb(210, 214, 220)}};
            float n = artWarpedFbm(lon * 3.2f + 8, lat * 3.2f + 8, seed, 6, 0.9f);
            CArtSurface s;
            s.albedo = artRamp(ramp, n);
            s.spec = n < 0.44f ? 0.4f : 0.0f;
            float snow =
                artSmoothstep(0.64f, 0.8f, artFbm(lon * 6 + 2, lat * 6 + 2, seed + 41u, 5) + std::fabs(lat) * 0.25f);
            s.albedo = artMix(s.albedo, artRgb(228, 236, 244), snow * 0.7f);
            // Ice caps start nearer the equator than on the terran type: 0.7 instead of 0.78.
            float ice = artSmoothstep(0.7f, 0.77f, std::fabs(lat) / 1.5708f + 0.1f * (n - 0.5f));
            s.albedo = artMix(s.albedo, artRgb(240, 246, 252), ice);
            s.height = n;
            return s;
        };
        st.relief = 0.3f;
        break;
    }
    case 8: { // Ice: white and pale cyan sheets with blue fractures
        st.atmosphere = artRgb(170, 220, 255);
        st.atmosphereWidth = 0.04f;
        surf = [seed](float lon, float lat, const float*) {
            static const std::vector<CArtRampStop> ramp = {
                {0.0f, artRgb(120, 160, 196)}, {0.45f, artRgb(190, 216, 236)}, {1.0f, artRgb(248, 252, 255)}};
            float n = artWarpedFbm(lon * 2.8f + 5, lat * 2.8f + 5, seed, 6, 0.7f);
            float crack = artRidged(lon * 5.0f + 1, lat * 5.0f + 1, seed + 13u, 4);
            CArtSurface s;
            s.albedo = artRamp(ramp, n);
            // Fractures take the top of the ridged noise and sit 0.1 lower for relief.
            float fr = artSmoothstep(0.86f, 0.97f, crack);
            s.albedo = artMix(s.albedo, artRgb(60, 120, 180), fr * 0.75f);
            s.spec = 0.35f;
            s.height = n - fr * 0.1f;
            return s;
        };
        st.relief = 0.25f;
        break;
    }
    default: { // Mega City: metal grey crust, block grid, lights everywhere
        st.atmosphere = artRgb(140, 170, 220);
        st.atmosphereWidth = 0.05f;
        st.clouds = 0.12f;
        st.cloudColor = artRgb(200, 200, 196);
        surf = [seed](float lon, float lat, const float*) {
            float n = artFbm(lon * 3 + 2, lat * 3 + 2, seed, 5);
            // There are two grids: 9 cells per radian for districts and main streets, and 34 for
            // blocks and minor streets. street is the distance to the nearest cell edge in cell
            // units, from 0 to 0.5.
            float gx = lon * 9.0f, gy = lat * 9.0f;
            float fx = gx - std::floor(gx), fy = gy - std::floor(gy);
            float street = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
            float gx2 = lon * 34.0f, gy2 = lat * 34.0f;
            float fx2 = gx2 - std::floor(gx2), fy2 = gy2 - std::floor(gy2);
            float street2 = std::min(std::min(fx2, 1 - fx2), std::min(fy2, 1 - fy2));
            float block = artHashUnit((int)std::floor(gx2), (int)std::floor(gy2), seed + 3u);
            CArtSurface s;
            CArtColor base = artMix(artRgb(76, 74, 80), artRgb(150, 144, 136), n);
            float district = artHashUnit((int)std::floor(gx), (int)std::floor(gy), seed + 7u);
            // Districts that hash high are tinted blue and those that hash low are tinted green;
            // the rest stay grey.
            if (district > 0.8f)
                base = artMix(base, artRgb(60, 110, 150), 0.6f);
            else if (district < 0.12f)
                base = artMix(base, artRgb(70, 100, 60), 0.55f);
            s.albedo = artScale(base, 0.65f + 0.6f * block);
            float main = 1 - artSmoothstep(0.025f, 0.06f, street);
            float minor = 1 - artSmoothstep(0.04f, 0.1f, street2);
            s.albedo = artMix(s.albedo, artRgb(40, 42, 48), std::max(main, minor * 0.6f));
            // The comparison converts to 0 or 1, so minor streets are lit only beside blocks whose
            // hash is above 0.35.
            float lights = std::max(main, minor * 0.55f * (block > 0.35f));
            s.emit = artScale(artRgb(255, 190, 100), lights * 0.38f);
            // A small block-based base level lights even the spaces between streets at night.
            s.nightLights = lights * 1.1f + 0.12f * block;
            s.spec = 0.15f;
            s.height = 0.5f + 0.1f * block - 0.1f * main;
            return s;
        };
        st.relief = 0.2f;
        break;
    }
    }
    return st;
}

// Large planet picture: 230x230, space backdrop with the lit planet.
inline CArtImage artPlanetPicture(int type) {
    // The picture is drawn at twice its size (460×460) and downscaled, which antialiases noise
    // detail. The backdrop gradient brightens from top-left to bottom-right.
    const int S = 2, N = 230;
    CArtImage img;
    img.create(N * S, N * S, artRgb(2, 3, 9));
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            img.at(x, y) = artMix(artRgb(1, 2, 7), artRgb(5, 9, 24), artClamp01((x + y) / (2.0f * img.w)));
    CArtNebulaStyle neb;
    neb.scale = 260;
    neb.threshold = 0.45f;
    neb.intensity = 0.35f;
    neb.ramp = {{0.0f, artRgb(10, 20, 60)}, {1.0f, artRgb(60, 120, 200)}};
    neb.tint = artRgb(90, 40, 130);
    // Nebula and stars take per-type seeds, so each planet picture gets a different sky.
    artNebula(img, 9000u + type, neb);
    CArtStarFieldStyle stars;
    stars.count = 2600;
    stars.bandWidth = 0;
    stars.brightStars = 30;
    artStarField(img, 9050u + type, stars);
    CArtSurfaceFn surf;
    std::shared_ptr<CArtCraters> craters;
    CArtSphereStyle st = artPlanetTypeStyle(type, surf, craters);
    // The radius is 0.41 of the canvas, about 94 pixels after downscaling.
    artSphere(img, N * S * 0.5f, N * S * 0.5f, N * S * 0.41f, st, surf);
    artToneMap(img, 1.35f);
    CArtImage out = artDownscale(img, S);
    // Alpha is forced to 1 after downscaling, since the picture is written without alpha.
    for (auto& c : out.px) c.a = 1;
    return out;
}

// Map disc: 64x64 with alpha, the same planet without backdrop.
inline CArtImage artPlanetMapIcon(int type) {
    // Drawn at 4× on a transparent 256×256 canvas. The radius 0.44·256 becomes about 28 pixels
    // after downscaling, leaving room for the haze.
    const int S = 4, N = 64;
    CArtImage img;
    img.create(N * S, N * S);
    CArtSurfaceFn surf;
    std::shared_ptr<CArtCraters> craters;
    CArtSphereStyle st = artPlanetTypeStyle(type, surf, craters);
    st.lightZ = 0.75f; // fuller disc: small pictures read better mostly lit
    st.ambient = 0.12f;
    st.haze = 0.8f;
    artSphere(img, N * S * 0.5f, N * S * 0.5f, N * S * 0.44f, st, surf);
    // Exponential tone curve on the colour channels only, so the alpha from coverage and haze
    // stays untouched.
    for (auto& c : img.px) {
        c.r = 1 - std::exp(-c.r * 1.35f);
        c.g = 1 - std::exp(-c.g * 1.35f);
        c.b = 1 - std::exp(-c.b * 1.35f);
    }
    return artDownscale(img, S);
}

// Types 1..9 each produce an opaque page picture and an alpha map disc. Type 9 gets the mega-city
// default. A failed write is counted in out and the loop carries on.
inline void genPlanets(CGenOutput& out) {
    for (int t = 1; t <= 9; ++t) {
        char name[64];
        snprintf(name, sizeof name, "images/planet/planet%d.png", t);
        out.png(artPlanetPicture(t), name, false);
        snprintf(name, sizeof name, "images/planet/planet%dmap.png", t);
        out.png(artPlanetMapIcon(t), name, true);
    }
}

// ---------------------------------------------------------------------------
// Nebula clouds of the star-map sky. The map tints them (strong red, varied
// green and blue) at low alpha, so they are near-white gas whose shape lives in
// the alpha channel, fading to nothing well before the picture's edge.

inline CArtImage artNebulaCloud(int n) {
    const int N = 512;
    CArtImage img;
    img.create(N, N);
    // The random generator and the noise seed both derive from the cloud index, so each cloud
    // differs yet rebuilds identically.
    CArtRandom rnd(7700u + n * 13u);
    uint32_t seed = 7800u + n * 101u;
    float scale = rnd.range(0.9f, 1.6f) * 1.5f / N;
    float warp = rnd.range(1.2f, 2.6f);
    float stretch = rnd.range(0.65f, 1.0f), ang = rnd.range(0, 3.14159f);
    float ca = std::cos(ang), sa = std::sin(ang);
    float lobeX = rnd.range(-0.12f, 0.12f), lobeY = rnd.range(-0.12f, 0.12f);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float u = (x + 0.5f) / N - 0.5f, v = (y + 0.5f) / N - 0.5f;
            // The main blob is rotated by ang, and rv is divided by stretch (0.65..1), so the blob
            // falls off faster across the axis and reads as elongated along it.
            float ru = u * ca + v * sa, rv = (-u * sa + v * ca) / stretch;
            float r1 = artLength(ru, rv) * 2.0f;
            // A second, smaller lobe sits up to 0.12 off-centre. max keeps the brighter of the two
            // shapes.
            float r2 = artLength(u - lobeX, v - lobeY) * 2.4f;
            float mask = std::max(std::exp(-r1 * r1 * 3.2f), 0.8f * std::exp(-r2 * r2 * 4.0f));
            // The edge fade runs from 0.39 to 0.49 of the picture width out from the centre, so
            // density has faded to nothing before the picture edge and at the corners.
            mask *= 1 - artSmoothstep(0.78f, 0.98f, artLength(u, v) * 2.0f);
            // The noise frequency varies per cloud through scale: x·range(0.9, 1.6)·1.5/300.
            float d = artWarpedFbm(x * scale * N / 300.0f, y * scale * N / 300.0f, seed, 6, warp * 0.7f);
            float dens = artSmoothstep(0.22f, 0.8f, d) * mask;
            float fil = artRidged(x / 150.0f, y / 150.0f, seed + 5u, 3);
            // Ridged filaments modulate the density, starting from 0.85 of it and adding up to
            // 0.3·fil².
            dens *= 0.85f + 0.3f * fil * fil;
            float a = artClamp01(dens * 1.1f);
            // Slight warm-cool variation keeps the tint from looking flat.
            float hue = artFbm(x / 140.0f, y / 140.0f, seed + 9u, 3);
            CArtColor c = artMix(artRgb(255, 250, 240), artRgb(220, 232, 255), hue);
            // Brightness rises from 0.66 to 0.86 with density. The map supplies the real tint, so
            // the colour stays near white.
            c = artScale(c, 0.66f + 0.2f * artClamp01(dens * 1.5f));
            img.at(x, y) = artWithAlpha(c, a);
        }
    return img;
}

inline void genNebulae(CGenOutput& out) {
    // Six clouds are written with alpha, since their shape lives in the alpha channel.
    for (int n = 1; n <= 6; ++n) {
        char name[64];
        snprintf(name, sizeof name, "images/nebula/nebula%d.png", n);
        out.png(artNebulaCloud(n), name, true);
    }
}
