// Generator of the content-kind pictures: building icons (data/images/building),
// product icons (data/images/product), resource icons and the resource colour
// table (data/images/res). Flat outlined icons drawn from signed-distance
// shapes, supersampled and written as 32-bit PNG. Deterministic: no clock and
// no random state.
//
// Usage: gen_model_art [repository root]   (default: the current directory)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Rgba {
    float r, g, b, a;
};

// Converts 0..255 channel values to the 0..1 range used by every drawing routine; for example,
// rgb(255, 0, 0) gives r=1, g=0, b=0, and alpha defaults to fully opaque.
Rgba rgb(int r, int g, int b, float a = 1.0f) { return Rgba{r / 255.0f, g / 255.0f, b / 255.0f, a}; }
// Linear interpolation of all four channels: t=0 gives a, t=1 gives b and t=0.5 the midpoint.
// Callers clamp t so the result stays between the two colours.
Rgba mix(Rgba a, Rgba b, float t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The game's palette.
const Rgba OUTLINE = rgb(8, 14, 30);
const Rgba CYAN = rgb(15, 188, 220);
const Rgba CYANLIGHT = rgb(150, 232, 248);
const Rgba GOLD = rgb(226, 178, 64);
const Rgba GOLDLIGHT = rgb(252, 222, 140);
const Rgba STEEL = rgb(116, 138, 172);
const Rgba STEELLIGHT = rgb(188, 204, 226);
const Rgba NAVY = rgb(30, 52, 104);
const Rgba DEEP = rgb(18, 30, 64);
const Rgba SILVER = rgb(226, 234, 244);
const Rgba SILVERDARK = rgb(150, 164, 186);
const Rgba GREEN = rgb(96, 196, 104);
const Rgba GREENDARK = rgb(44, 124, 70);
const Rgba ROCK = rgb(112, 104, 112);
const Rgba ROCKDARK = rgb(70, 64, 76);

// Signed distance (negative inside), in icon units (0..1, y down).
using Sdf = std::function<float(float, float)>;
// Colour of a fill at a point.
using Paint = std::function<Rgba(float, float)>;

Paint flat(Rgba c) {
    return [c](float, float) { return c; };
}
// Vertical gradient from top colour at y0 to bottom colour at y1.
Paint vgrad(Rgba top, Rgba bottom, float y0, float y1) {
    // The clamp holds the top colour above y0 and the bottom colour below y1. With y0=0.70 and
    // y1=0.88, a point at y=0.79 gets the colour halfway between them.
    return [=](float, float y) { return mix(top, bottom, clamp01((y - y0) / (y1 - y0))); };
}
// Horizontal counterpart of vgrad: it interpolates along x between x0 and x1 and is clamped
// outside that span.
Paint hgrad(Rgba left, Rgba right, float x0, float x1) {
    return [=](float x, float) { return mix(left, right, clamp01((x - x0) / (x1 - x0))); };
}

Sdf circle(float cx, float cy, float r) {
    // Exact distance: positive outside, zero on the rim and down to -r at the centre.
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
Sdf ellipse(float cx, float cy, float rx, float ry) {
    // Scaled circle distance: exact enough for icon outlines.
    return [=](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        // The normalised radius minus one is scaled by the smaller semi-axis. The value is right
        // on the rim but only approximate away from it. For a 0.06 by 0.10 ellipse, a point 0.12
        // from the centre along x gives (2-1)*0.06 = 0.06.
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
    };
}
Sdf box(float x0, float y0, float x1, float y1, float radius = 0) {
    // The half-extents are shrunk by radius, and the lambda subtracts radius back. This rounds the
    // corners while the flat edges stay at x0..x1 and y0..y1.
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    return [=](float x, float y) {
        float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        // Outside, the result is the length of the positive overhang on the two axes. Inside, it
        // is the larger (least negative) axis gap. Subtracting radius then pushes the boundary out
        // into round corners.
        return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}
float segDist(float x, float y, float ax, float ay, float bx, float by) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // t is the point's projection onto the segment as a fraction of its length, clamped so the
    // nearest point lies between the ends. The 1e-9 keeps a zero-length segment from dividing by
    // zero, so it behaves as a single point.
    float t = clamp01((px * dx + py * dy) / (dx * dx + dy * dy + 1e-9f));
    return std::hypot(px - dx * t, py - dy * t);
}
// A stroke with round ends of radius r, made by subtracting r from the distance to a segment. The
// icons use it for derrick legs, braces, highlights, stalks and gear teeth.
Sdf capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) { return segDist(x, y, ax, ay, bx, by) - r; };
}
// Vertices are packed as flat x,y pairs, and the outline closes from the last vertex back to the
// first.
Sdf polygon(std::vector<float> pts) { // x0,y0,x1,y1,...
    return [pts](float x, float y) {
        size_t n = pts.size() / 2;
        float d = 1e9f;
        bool inside = false;
        // j trails i by one, so each pass visits the edge from vertex j to vertex i. The first
        // pass handles the closing edge from the last vertex to the first.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
            d = std::min(d, segDist(x, y, xi, yi, xj, yj));
            // Even-odd ray cast: each edge that straddles y and crosses to the right of x flips
            // inside. The straddle test also guarantees yj differs from yi before the division.
            if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) inside = !inside;
        }
        // The magnitude is the distance to the nearest edge, and the sign comes from the crossing
        // parity.
        return inside ? -d : d;
    };
}
// Union, intersection and difference are built from min and max of distances. They are exact at
// the boundary, which is all the coverage test in Icon::fill depends on, but may understate
// distance away from it.
Sdf unite(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
// Negating b turns its inside into outside, so the result keeps only the parts of a that lie
// outside b.
Sdf subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// A canvas drawn at SS times the final size and box-filtered down.
class Icon {
public:
    // Supersampling factor: each output pixel averages SS by SS samples, so a 24-pixel icon is
    // drawn on a 96 by 96 grid.
    static const int SS = 4;
    int size;
    int n;
    // Row-major n by n samples in straight (non-premultiplied) alpha, all starting fully
    // transparent.
    std::vector<Rgba> px;

    explicit Icon(int s) : size(s), n(s * SS), px((size_t)n * n, Rgba{0, 0, 0, 0}) {}

    void fill(const Sdf& shape, const Paint& paint) {
        // One sample's width in icon units; the canvas always spans 0..1 whatever its pixel size.
        float unit = 1.0f / n;
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) {
                float x = (i + 0.5f) * unit, y = (j + 0.5f) * unit;
                // Coverage comes from the distance measured in sample widths. A sample centre
                // exactly on the edge gets 0.5, one half a sample inside gets 1, and one half a
                // sample outside gets 0.
                float cov = clamp01(0.5f - shape(x, y) / unit);
                if (cov <= 0) continue;
                Rgba c = paint(x, y);
                float sa = c.a * cov;
                Rgba& d = px[(size_t)j * n + i];
                // Source-over compositing in straight alpha: the colour is the alpha-weighted
                // blend divided by the new alpha. For example, 0.5-alpha white over opaque black
                // gives alpha 1 and grey 0.5.
                float oa = sa + d.a * (1 - sa);
                // Both source and destination are fully transparent here, and continuing would
                // divide by zero.
                if (oa <= 0) continue;
                float k = d.a * (1 - sa);
                d.r = (c.r * sa + d.r * k) / oa;
                d.g = (c.g * sa + d.g * k) / oa;
                d.b = (c.b * sa + d.b * k) / oa;
                d.a = oa;
            }
    }
    // The shape with a dark outline of width w (icon units) around it.
    void outlined(const Sdf& shape, const Paint& paint, float w = 0.045f) {
        // The shape is grown by w and filled with OUTLINE first, then the shape itself is drawn
        // over it, so only a band of width w stays dark. Reversing the two calls would bury the
        // shape under the outline.
        fill([=](float x, float y) { return shape(x, y) - w; }, flat(OUTLINE));
        fill(shape, paint);
    }

    // Returns 1 on success and 0 on failure, so main can AND the results together.
    int save(const std::string& path) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return 0;
        unsigned char* out = (unsigned char*)s->pixels;
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int j = 0; j < SS; j++)
                    for (int i = 0; i < SS; i++) {
                        const Rgba& c = px[(size_t)(y * SS + j) * n + (x * SS + i)];
                        // Colours are summed premultiplied, so transparent samples add nothing.
                        // Dividing by the summed alpha afterwards restores straight colour, which
                        // avoids dark fringes at edges.
                        r += c.r * c.a;
                        g += c.g * c.a;
                        b += c.b * c.a;
                        a += c.a;
                    }
                // Rows are addressed through pitch because the surface may pad them. RGBA32 stores
                // the bytes in R, G, B, A order.
                unsigned char* p = out + y * s->pitch + x * 4;
                p[0] = (unsigned char)std::lround(a > 0 ? clamp01(r / a) * 255 : 0);
                p[1] = (unsigned char)std::lround(a > 0 ? clamp01(g / a) * 255 : 0);
                p[2] = (unsigned char)std::lround(a > 0 ? clamp01(b / a) * 255 : 0);
                // Alpha is the mean over all SS*SS samples; for example, 8 opaque samples of 16
                // give 0.5, stored as 128.
                p[3] = (unsigned char)std::lround(clamp01(a / (SS * SS)) * 255);
            }
        // IMG_SavePNG returns 0 on success, so ok becomes 1 only when the file was written.
        int ok = IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
        if (!ok) fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
        return ok;
    }
};

// Pixel size of every icon. Shapes are given in 0..1 units, so changing this rescales all of them.
const int ICON = 24;

// ---- buildings -------------------------------------------------------------

Icon buildingFarm() {
    // Later fills overdraw earlier ones, so the call order here and in every icon below is the
    // back-to-front layering.
    Icon ic(ICON);
    ic.outlined(box(0.08f, 0.70f, 0.92f, 0.88f, 0.03f), vgrad(STEELLIGHT, STEEL, 0.70f, 0.88f));
    // Clipping the circle to y <= 0.72 keeps only its upper half, which sits on the base's top
    // edge.
    Sdf dome = intersect(circle(0.5f, 0.72f, 0.38f), box(0, 0, 1, 0.72f));
    ic.outlined(dome, vgrad(CYANLIGHT, rgb(40, 120, 150), 0.34f, 0.72f));
    // Crops under the glass.
    for (int k = 0; k < 3; k++) {
        // Crops are centred at x 0.32, 0.50 and 0.68 under the dome.
        float cx = 0.32f + k * 0.18f;
        ic.fill(ellipse(cx, 0.60f, 0.06f, 0.10f), vgrad(GREEN, GREENDARK, 0.5f, 0.7f));
    }
    // A short, 70%-opaque white stroke placed on the upper left of the dome as a glass highlight.
    ic.fill(capsule(0.30f, 0.44f, 0.38f, 0.38f, 0.02f), flat(rgb(255, 255, 255, 0.7f)));
    return ic;
}

Icon buildingMine() {
    Icon ic(ICON);
    // Uneven ground, with the shaft and derrick drawn over it afterwards.
    ic.outlined(polygon({0.04f, 0.90f, 0.22f, 0.62f, 0.40f, 0.70f, 0.62f, 0.56f, 0.96f, 0.90f}),
                vgrad(ROCK, ROCKDARK, 0.56f, 0.9f));
    // Derrick over the shaft.
    Sdf legs = unite(capsule(0.34f, 0.74f, 0.50f, 0.12f, 0.035f), capsule(0.66f, 0.74f, 0.50f, 0.12f, 0.035f));
    // Both legs meet at (0.50, 0.12), where the cyan light is placed. Legs and braces are united
    // so one outline surrounds the whole frame rather than outlining each bar over the others.
    Sdf braces = unite(capsule(0.40f, 0.50f, 0.60f, 0.50f, 0.03f), capsule(0.44f, 0.32f, 0.56f, 0.32f, 0.03f));
    ic.outlined(unite(legs, braces), flat(GOLD), 0.04f);
    // The dark shaft is drawn after the frame so it covers the lower ends of the legs.
    ic.outlined(box(0.44f, 0.62f, 0.56f, 0.84f), flat(DEEP), 0.035f);
    ic.fill(circle(0.5f, 0.12f, 0.045f), flat(CYAN));
    return ic;
}

Icon buildingRefinery() {
    Icon ic(ICON);
    // The stack is drawn first so the two tanks overlap its lower part.
    ic.outlined(box(0.62f, 0.16f, 0.76f, 0.86f, 0.02f), hgrad(STEELLIGHT, STEEL, 0.62f, 0.76f));
    ic.outlined(box(0.10f, 0.44f, 0.40f, 0.88f, 0.08f), hgrad(STEELLIGHT, NAVY, 0.10f, 0.40f));
    ic.outlined(box(0.36f, 0.54f, 0.64f, 0.88f, 0.08f), hgrad(STEELLIGHT, NAVY, 0.36f, 0.64f));
    ic.fill(box(0.10f, 0.60f, 0.40f, 0.64f), flat(GOLD));
    ic.fill(box(0.36f, 0.68f, 0.64f, 0.72f), flat(GOLD));
    // Gas flare on top of the stack.
    Sdf flame = unite(circle(0.69f, 0.11f, 0.06f), polygon({0.63f, 0.11f, 0.69f, 0.0f, 0.75f, 0.11f}));
    // The flame is a circle plus a triangle pointing up to y=0, centred on the stack's x of 0.69.
    ic.fill(flame, vgrad(CYANLIGHT, CYAN, 0.0f, 0.16f));
    return ic;
}

Icon buildingFactory() {
    Icon ic(ICON);
    ic.outlined(box(0.70f, 0.10f, 0.84f, 0.60f, 0.02f), hgrad(STEELLIGHT, STEEL, 0.70f, 0.84f));
    // Sawtooth roof: the vertices rise to y=0.30 and drop back to 0.44 three times before the flat
    // right section.
    ic.outlined(polygon({0.06f, 0.88f, 0.06f, 0.44f, 0.26f, 0.30f, 0.26f, 0.44f, 0.46f, 0.30f,
                         0.46f, 0.44f, 0.66f, 0.30f, 0.66f, 0.44f, 0.94f, 0.44f, 0.94f, 0.88f}),
                vgrad(STEEL, NAVY, 0.3f, 0.88f));
    for (int k = 0; k < 3; k++) {
        // Windows start at x 0.14, 0.40 and 0.66, each 0.14 wide.
        float x0 = 0.14f + k * 0.26f;
        ic.fill(box(x0, 0.56f, x0 + 0.14f, 0.70f, 0.01f), flat(GOLDLIGHT));
    }
    ic.fill(box(0.72f, 0.74f, 0.86f, 0.88f), flat(DEEP));
    return ic;
}

Icon buildingOffice() {
    Icon ic(ICON);
    ic.outlined(box(0.28f, 0.14f, 0.72f, 0.92f, 0.02f), hgrad(STEELLIGHT, NAVY, 0.28f, 0.72f));
    ic.outlined(polygon({0.28f, 0.14f, 0.50f, 0.03f, 0.72f, 0.14f}), flat(GOLD), 0.035f);
    for (int row = 0; row < 5; row++)
        for (int col = 0; col < 3; col++) {
            // A 5 by 3 grid spaced 0.11 across and 0.13 down. Odd rows use the darker cyan, giving
            // alternating stripes.
            float x0 = 0.34f + col * 0.11f, y0 = 0.22f + row * 0.13f;
            ic.fill(box(x0, y0, x0 + 0.07f, y0 + 0.08f), flat(row % 2 ? CYAN : CYANLIGHT));
        }
    return ic;
}

Icon buildingCity() {
    Icon ic(ICON);
    // Each tower runs from its own top y0 down to a shared base at 0.92. The tallest is listed
    // last so it is drawn in front of the other two.
    struct Tower {
        float x0, y0, x1;
    } towers[] = {{0.06f, 0.40f, 0.30f}, {0.62f, 0.30f, 0.90f}, {0.30f, 0.12f, 0.62f}};
    for (const Tower& t : towers) {
        ic.outlined(box(t.x0, t.y0, t.x1, 0.92f, 0.02f), hgrad(STEELLIGHT, NAVY, t.x0, t.x1));
        // Windows start 0.07 below the top and 0.05 in from the left. They step 0.12 down and 0.09
        // across while below y 0.84 and left of the right edge minus 0.06.
        for (float y = t.y0 + 0.07f; y < 0.84f; y += 0.12f)
            for (float x = t.x0 + 0.05f; x < t.x1 - 0.06f; x += 0.09f)
                ic.fill(box(x, y, x + 0.045f, y + 0.055f), flat(CYANLIGHT));
    }
    // A thin antenna rising from the top of the centre tower at y 0.12.
    ic.fill(capsule(0.46f, 0.12f, 0.46f, 0.02f, 0.015f), flat(GOLD));
    return ic;
}

// ---- products --------------------------------------------------------------

Icon productFood() {
    Icon ic(ICON);
    // The stalk is drawn first so the grains cover it.
    ic.outlined(capsule(0.50f, 0.92f, 0.50f, 0.22f, 0.03f), flat(GREENDARK), 0.035f);
    for (int k = 0; k < 4; k++) {
        // Four pairs of grains with tops at y 0.24, 0.38, 0.52 and 0.66, plus one grain at the
        // tip. Each grain's gradient follows its own position.
        float y = 0.24f + k * 0.14f;
        ic.outlined(ellipse(0.38f, y + 0.04f, 0.08f, 0.055f), vgrad(GOLDLIGHT, GOLD, y, y + 0.1f), 0.035f);
        ic.outlined(ellipse(0.62f, y + 0.04f, 0.08f, 0.055f), vgrad(GOLDLIGHT, GOLD, y, y + 0.1f), 0.035f);
    }
    ic.outlined(ellipse(0.50f, 0.14f, 0.06f, 0.09f), vgrad(GOLDLIGHT, GOLD, 0.05f, 0.23f), 0.035f);
    return ic;
}

Icon productMinerals() {
    Icon ic(ICON);
    ic.outlined(
        polygon({0.08f, 0.70f, 0.20f, 0.36f, 0.46f, 0.22f, 0.78f, 0.30f, 0.94f, 0.58f, 0.80f, 0.86f, 0.30f, 0.90f}),
        vgrad(ROCK, ROCKDARK, 0.22f, 0.9f));
    // Three cyan crystals set into the rock, drawn without outlines so they read as part of it.
    ic.fill(polygon({0.40f, 0.42f, 0.52f, 0.30f, 0.64f, 0.44f, 0.52f, 0.66f}), vgrad(CYANLIGHT, CYAN, 0.3f, 0.66f));
    ic.fill(polygon({0.62f, 0.62f, 0.72f, 0.52f, 0.80f, 0.64f, 0.70f, 0.76f}), vgrad(CYANLIGHT, CYAN, 0.52f, 0.76f));
    ic.fill(polygon({0.22f, 0.62f, 0.30f, 0.54f, 0.36f, 0.66f, 0.28f, 0.74f}), vgrad(CYANLIGHT, CYAN, 0.54f, 0.74f));
    return ic;
}

Icon productGas() {
    Icon ic(ICON);
    // A corner radius of 0.14 on a 0.48-wide box rounds the cylinder's ends.
    ic.outlined(box(0.26f, 0.22f, 0.74f, 0.92f, 0.14f), hgrad(STEELLIGHT, NAVY, 0.26f, 0.74f));
    ic.outlined(box(0.42f, 0.08f, 0.58f, 0.24f, 0.02f), flat(GOLD), 0.035f);
    // A cyan band across the full width of the cylinder.
    ic.fill(box(0.26f, 0.48f, 0.74f, 0.62f), vgrad(CYANLIGHT, CYAN, 0.48f, 0.62f));
    ic.fill(capsule(0.34f, 0.34f, 0.34f, 0.80f, 0.025f), flat(rgb(255, 255, 255, 0.6f)));
    return ic;
}

Icon productManufacturing() {
    Icon ic(ICON);
    // Solid disc of radius 0.30; the teeth and the centre hole are added below.
    Sdf gear = circle(0.5f, 0.5f, 0.30f);
    for (int k = 0; k < 8; k++) {
        // a = k*pi/4 spaces eight teeth 45 degrees apart. Each tooth is a capsule from radius 0.28
        // to 0.40 along that direction.
        float a = k * 3.14159265f / 4, c = std::cos(a), s = std::sin(a);
        gear = unite(gear, capsule(0.5f + c * 0.28f, 0.5f + s * 0.28f, 0.5f + c * 0.40f, 0.5f + s * 0.40f, 0.065f));
    }
    // The hole is cut after the teeth so the union does not refill it.
    gear = subtract(gear, circle(0.5f, 0.5f, 0.12f));
    ic.outlined(gear, vgrad(STEELLIGHT, STEEL, 0.1f, 0.9f));
    // A gold ring from radius 0.10 to 0.17 around the hole.
    ic.outlined(subtract(circle(0.5f, 0.5f, 0.17f), circle(0.5f, 0.5f, 0.10f)), flat(GOLD), 0.03f);
    return ic;
}

Icon productServices() {
    Icon ic(ICON);
    // A coin: outlined gold disc, an inner ring and a cyan diamond.
    ic.outlined(circle(0.5f, 0.5f, 0.40f), vgrad(GOLDLIGHT, GOLD, 0.1f, 0.9f));
    // Thin ring between radius 0.27 and 0.31, made by subtracting one disc from another.
    ic.fill(subtract(circle(0.5f, 0.5f, 0.31f), circle(0.5f, 0.5f, 0.27f)), flat(rgb(150, 104, 30)));
    ic.fill(polygon({0.5f, 0.30f, 0.66f, 0.5f, 0.5f, 0.70f, 0.34f, 0.5f}), vgrad(CYANLIGHT, CYAN, 0.3f, 0.7f));
    return ic;
}

// ---- resources (light bodies: the game may tint them with the resource colour) ----

void crystal(Icon& ic, float cx, float base, float w, float h) {
    // The body is a pentagon: vertical sides up to 72% of h, then a point at full height h above
    // base. With w=0.34, h=0.82 and base 0.92, the sides run at x 0.33 and 0.67 and the tip
    // reaches y 0.10.
    float hw = w / 2;
    Sdf body =
        polygon({cx - hw, base, cx - hw, base - h * 0.72f, cx, base - h, cx + hw, base - h * 0.72f, cx + hw, base});
    ic.outlined(body, hgrad(SILVER, SILVERDARK, cx - hw, cx + hw), 0.04f);
    // A semi-transparent white facet slightly off-centre inside the body, starting 0.02 above the
    // base and ending 0.03 below the tip.
    ic.fill(polygon({cx - hw * 0.15f, base - 0.02f, cx - hw * 0.15f, base - h * 0.74f, cx, base - h + 0.03f,
                     cx + hw * 0.2f, base - h * 0.74f, cx + hw * 0.2f, base - 0.02f}),
            flat(rgb(255, 255, 255, 0.55f)));
}

Icon resourceTier(int tier) {
    Icon ic(ICON);
    // Tier 1 draws one crystal and tier 2 draws two. Any other value draws three, so anything
    // above 3 looks like tier 3.
    if (tier == 1) {
        crystal(ic, 0.5f, 0.92f, 0.34f, 0.82f);
    } else if (tier == 2) {
        crystal(ic, 0.34f, 0.92f, 0.28f, 0.62f);
        crystal(ic, 0.62f, 0.92f, 0.32f, 0.82f);
    } else {
        // The tallest crystal is drawn last so it overlaps its two neighbours.
        crystal(ic, 0.24f, 0.92f, 0.24f, 0.54f);
        crystal(ic, 0.78f, 0.92f, 0.24f, 0.60f);
        crystal(ic, 0.50f, 0.92f, 0.30f, 0.86f);
    }
    return ic;
}

Icon resourceLuxury(int kind) {
    Icon ic(ICON);
    // kind 1 draws the drop; any other value draws the gem.
    if (kind == 1) {
        // A drop of essence.
        Sdf drop = unite(circle(0.5f, 0.62f, 0.28f), polygon({0.25f, 0.52f, 0.5f, 0.06f, 0.75f, 0.52f}));
        ic.outlined(drop, hgrad(SILVER, SILVERDARK, 0.22f, 0.78f));
        ic.fill(ellipse(0.40f, 0.62f, 0.06f, 0.11f), flat(rgb(255, 255, 255, 0.7f)));
    } else {
        // A cut gem with a gold setting.
        ic.outlined(polygon({0.12f, 0.38f, 0.28f, 0.16f, 0.72f, 0.16f, 0.88f, 0.38f, 0.5f, 0.90f}),
                    hgrad(SILVER, SILVERDARK, 0.12f, 0.88f));
        ic.fill(polygon({0.28f, 0.38f, 0.40f, 0.20f, 0.60f, 0.20f, 0.72f, 0.38f, 0.5f, 0.76f}),
                flat(rgb(255, 255, 255, 0.5f)));
        // The gold band across the widest part of the gem is drawn last, on top of the facet.
        ic.fill(box(0.12f, 0.36f, 0.88f, 0.40f), flat(GOLD));
    }
    return ic;
}

// The resource colour table: pixel i of the bottom row is resource i.
int writeColorTable(const std::string& path) {
    // Width 64 covers ids 0..63. Each column's colour is repeated down all h rows, so every row
    // holds the same table.
    const int w = 64, h = 4;
    Rgba col[w];
    // Every id starts grey, and the assignments below override only the listed ones.
    for (int i = 0; i < w; i++) col[i] = rgb(140, 150, 170); // undefined ids
    col[1] = rgb(90, 220, 255);                              // Hydrogen
    col[2] = rgb(120, 255, 90);                              // Uranium
    col[4] = rgb(255, 150, 60);                              // Braxium
    col[5] = rgb(170, 200, 240);                             // Tritanium
    col[6] = rgb(225, 120, 70);                              // Copperium
    col[7] = rgb(190, 120, 255);                             // Lithocite
    col[8] = rgb(240, 230, 80);                              // Sulphanit
    col[9] = rgb(255, 80, 90);                               // Kreonit
    col[20] = rgb(200, 150, 90);                             // Halix Roots
    col[21] = rgb(220, 190, 120);                            // Urd Nuts
    col[22] = rgb(130, 220, 220);                            // Mazram's Shard
    col[23] = rgb(240, 200, 230);                            // Silkoid
    col[24] = rgb(255, 130, 200);                            // Dex Essence
    col[25] = rgb(210, 170, 130);                            // Ghar's fur
    col[30] = rgb(120, 255, 170);                            // Life drug
    col[31] = rgb(255, 190, 60);                             // Mono Amber
    col[32] = rgb(200, 240, 255);                            // Nanocrystals
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            unsigned char* p = (unsigned char*)s->pixels + y * s->pitch + x * 4;
            p[0] = (unsigned char)std::lround(col[x].r * 255);
            p[1] = (unsigned char)std::lround(col[x].g * 255);
            p[2] = (unsigned char)std::lround(col[x].b * 255);
            // Every entry is written fully opaque.
            p[3] = 255;
        }
    int ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Creates one directory level only, so main makes each parent before its children. The result is
// not checked, and an existing folder is left as it is.
void makeDir(const std::string& path) { mkdir(path.c_str(), 0755); }

} // namespace

int main(int argc, char** argv) {
    // Default root is the current directory.
    std::string root = argc > 1 ? argv[1] : ".";
    std::string img = root + "/data/images";
    makeDir(root + "/data");
    makeDir(img);
    makeDir(img + "/building");
    makeDir(img + "/product");
    makeDir(img + "/res");

    // Using &= instead of && keeps every later picture being attempted after one fails; a single
    // message then reports that something failed.
    int ok = 1;
    ok &= buildingFarm().save(img + "/building/farm.png");
    ok &= buildingMine().save(img + "/building/mine.png");
    ok &= buildingRefinery().save(img + "/building/refinery.png");
    ok &= buildingFactory().save(img + "/building/factory.png");
    ok &= buildingOffice().save(img + "/building/office.png");
    ok &= buildingCity().save(img + "/building/city.png");

    // Products are stored by number, product1 to product5, rather than by name.
    ok &= productFood().save(img + "/product/product1.png");
    ok &= productMinerals().save(img + "/product/product2.png");
    ok &= productGas().save(img + "/product/product3.png");
    ok &= productManufacturing().save(img + "/product/product4.png");
    ok &= productServices().save(img + "/product/product5.png");

    ok &= resourceTier(1).save(img + "/res/resT1.png");
    ok &= resourceTier(2).save(img + "/res/resT2.png");
    ok &= resourceTier(3).save(img + "/res/resT3.png");
    ok &= resourceLuxury(1).save(img + "/res/resL1.png");
    ok &= resourceLuxury(2).save(img + "/res/resL2.png");
    ok &= writeColorTable(img + "/res/colorresource.png");

    if (!ok) {
        fprintf(stderr, "gen_model_art: some pictures could not be written\n");
        return 1;
    }
    printf("gen_model_art: pictures written under %s\n", img.c_str());
    return 0;
}
