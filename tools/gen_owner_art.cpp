// Pictures of the owners named in data/owner.ini: a heraldic crest per owner
// (128 px and 32 px PNG), a race icon (32 px BMP, magenta key) and a portrait
// (96 px PNG) built from layers: backdrop, attire, head, eyes and features.
// Deterministic: every random choice comes from the owner's id.
//
// Usage: gen_owner_art [data folder]   (default: data)
#include "art_core.h"
#include "art_emblem.h"
#include "owner_art_table.h"

#include <cstring>

namespace {

// Single-precision constant used for every angle here, including polygon vertices, spiral phase
// and the placement of feathers, leaves and shards.
const float PI = 3.14159265f;

// Builds the owner's colour from its r, g and b fields, so every crest, icon and portrait tints
// from the same three numbers.
CArtColor ownerColor(const COwnerArt& o) { return artRgb(o.r, o.g, o.b); }
// k is the mix weight toward white: k = 0 leaves c as it is, and larger k moves it further toward
// white.
CArtColor lighten(const CArtColor& c, float k) { return artMix(c, artRgb(255, 255, 255), k); }
// Scales c by 1 - k. For example, darken(col, 0.55f) scales it by 0.45.
CArtColor darken(const CArtColor& c, float k) { return artScale(c, 1.0f - k); }

// ---------------------------------------------------------------------------
// Geometric emblems, one family per owner, in a unit frame centred on (cx, cy)
// with radius r. Each returns a signed distance.

using Emblem = std::function<float(float, float)>;

// Places n vertices evenly on a circle of radius r. Vertex i sits at angle rot + i*2π/n - π/2, so
// with rot = 0 the first vertex is straight up, because image y grows downward. For n = 3 and rot
// = 0 the angles are -90°, 30° and 150°, which gives the apex (cx, cy - r).
std::vector<CArtVec> regularPolygon(float cx, float cy, float r, int n, float rot) {
    std::vector<CArtVec> p;
    for (int i = 0; i < n; ++i) {
        float a = rot + i * 2 * PI / n - PI / 2;
        p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return p;
}

// The family is id % 16. Cases 0 to 14 plus default give 16 shapes; ownerEmblem only passes 0 to
// 15, so each family is reachable. Values are negative inside the shape, as the fill calls expect.
// min combines shapes, max intersects them, and max(a, -b) cuts b out of a. Each lambda captures
// by value, including precomputed vertex lists, so the returned function stays valid after this
// call.
Emblem makeEmblem(int id, float cx, float cy, float r) {
    switch (id % 16) {
    case 0: { // ring with a dot
        return [=](float x, float y) {
            // |circle| minus a half-width gives an annulus: a band 0.28r wide centred on radius
            // 0.7r.
            float ring = std::fabs(artSdCircle(x, y, cx, cy, r * 0.7f)) - r * 0.14f;
            return std::min(ring, artSdCircle(x, y, cx, cy, r * 0.22f));
        };
    }
    case 1: { // eight-pointed star
        // The star's vertices are computed once here, so each evaluation of the lambda only
        // measures a distance.
        auto star = artStarPolygon(cx, cy, 8, r, r * 0.62f, r * 0.3f);
        return [=](float x, float y) { return artSdPolygon(x, y, star); };
    }
    case 2: { // broken circle: rebellion
        return [=](float x, float y) {
            float ring = std::fabs(artSdCircle(x, y, cx, cy, r * 0.72f)) - r * 0.16f;
            // Band of half-width 0.12r around the slanted line x - cx = 0.4(y - cy). Subtracting
            // it splits the ring into two arcs.
            float cut = std::fabs((x - cx) - (y - cy) * 0.4f) - r * 0.12f;
            return std::max(ring, -cut);
        };
    }
    case 3: { // crossed blades
        // Diagonals of the square of half-side r. The shared 0.14r subtraction thickens both
        // segments into blades.
        CArtVec a1{cx - r, cy - r}, b1{cx + r, cy + r}, a2{cx + r, cy - r}, b2{cx - r, cy + r};
        return [=](float x, float y) {
            return std::min(artSdSegment(x, y, a1, b1), artSdSegment(x, y, a2, b2)) - r * 0.14f;
        };
    }
    case 4: { // coiled spiral
        return [=](float x, float y) {
            float dx = x - cx, dy = y - cy;
            float rr = artLength(dx, dy), a = std::atan2(dy, dx);
            // Radius counts three turns across r, minus the angle as a fraction of a turn. t is a
            // whole number along an Archimedean spiral whose arms are r/3 apart.
            float t = (rr / r) * 3.0f - a / (2 * PI);
            // Distance to the nearest whole t, converted back to pixels by r/3, minus a half-width
            // of 0.07r. The max with rr - r clips the coil to the disc of radius r.
            float band = std::fabs(t - std::round(t)) * r / 3.0f - r * 0.07f;
            return std::max(band, rr - r);
        };
    }
    case 5: { // hexagon with a hollow: the hive cell
        // rot = π/6 puts vertices at -60°, 0°, 60° and so on. That gives points left and right
        // with flat top and bottom edges. The inner hexagon shares the orientation, so the wall
        // has even thickness.
        auto hex = regularPolygon(cx, cy, r, 6, PI / 6);
        auto inner = regularPolygon(cx, cy, r * 0.45f, 6, PI / 6);
        return [=](float x, float y) { return std::max(artSdPolygon(x, y, hex), -artSdPolygon(x, y, inner)); };
    }
    case 6: { // triangle with an eye
        // Apex-up triangle (rot 0), centred 0.15r low so the figure balances around cy. The eye
        // circle is cut out below centre.
        auto tri = regularPolygon(cx, cy + r * 0.15f, r * 1.05f, 3, 0);
        return [=](float x, float y) {
            float t = artSdPolygon(x, y, tri);
            float eye = artSdCircle(x, y, cx, cy + r * 0.22f, r * 0.2f);
            return std::max(t, -eye);
        };
    }
    case 7: { // open book: two quads
        // The quads leave a 0.16r gap for the spine. Their inner edges drop to cy + 0.7r against
        // cy + 0.5r outside, so the pages sag toward the middle.
        std::vector<CArtVec> left = {{cx - r, cy - r * 0.5f},
                                     {cx - r * 0.08f, cy - r * 0.3f},
                                     {cx - r * 0.08f, cy + r * 0.7f},
                                     {cx - r, cy + r * 0.5f}};
        // Right page is the mirror of the left, with its vertices listed so that it keeps the left
        // page's winding.
        std::vector<CArtVec> right = {{cx + r * 0.08f, cy - r * 0.3f},
                                      {cx + r, cy - r * 0.5f},
                                      {cx + r, cy + r * 0.5f},
                                      {cx + r * 0.08f, cy + r * 0.7f}};
        return [=](float x, float y) { return std::min(artSdPolygon(x, y, left), artSdPolygon(x, y, right)); };
    }
    case 8: { // crescent
        return [=](float x, float y) {
            // Disc of radius 0.9r minus a disc shifted right and up. What remains is a crescent
            // opening to the upper right.
            return std::max(artSdCircle(x, y, cx, cy, r * 0.9f),
                            -artSdCircle(x, y, cx + r * 0.4f, cy - r * 0.2f, r * 0.75f));
        };
    }
    case 9: { // diamond lozenge with a bar
        std::vector<CArtVec> d = {{cx, cy - r}, {cx + r * 0.7f, cy}, {cx, cy + r}, {cx - r * 0.7f, cy}};
        // The lozenge is 0.7r wide and r tall. The max removes the band |y - cy| < 0.08r, leaving
        // a horizontal gap across the middle.
        return [=](float x, float y) { return std::max(artSdPolygon(x, y, d), -(std::fabs(y - cy) - r * 0.08f)); };
    }
    case 10: { // three dots in a triangle
        return [=](float x, float y) {
            // Large start value so the first std::min takes the first dot's distance.
            float d = 1e9f;
            for (int k = 0; k < 3; ++k) {
                // Angles -90°, 30° and 150° put one dot above the centre and two below, each 0.55r
                // out with radius 0.3r.
                float a = -PI / 2 + k * 2 * PI / 3;
                d = std::min(d,
                             artSdCircle(x, y, cx + std::cos(a) * r * 0.55f, cy + std::sin(a) * r * 0.55f, r * 0.3f));
            }
            return d;
        };
    }
    case 11: { // sunburst
        // Twelve-point star with a hole of radius 0.28r punched through its centre.
        auto star = artStarPolygon(cx, cy, 12, r, r, r * 0.55f);
        return
            [=](float x, float y) { return std::max(artSdPolygon(x, y, star), -artSdCircle(x, y, cx, cy, r * 0.28f)); };
    }
    case 12: { // chevrons
        return [=](float x, float y) {
            float d = 1e9f;
            for (int k = 0; k < 2; ++k) {
                // The two chevrons centre on cy - 0.35r and cy + 0.35r. Each apex rises 0.35r
                // above its centre and each arm tip falls 0.35r below.
                float oy = cy - r * 0.35f + k * r * 0.7f;
                CArtVec a{cx - r * 0.9f, oy + r * 0.35f}, m{cx, oy - r * 0.35f}, b{cx + r * 0.9f, oy + r * 0.35f};
                d = std::min(d, std::min(artSdSegment(x, y, a, m), artSdSegment(x, y, m, b)) - r * 0.13f);
            }
            return d;
        };
    }
    case 13: { // cross
        return [=](float x, float y) {
            // Tall narrow box united with a wide short box raised 0.2r above centre, giving a
            // cross with the crossbar above the middle.
            return std::min(artSdBox(x, y, cx, cy, r * 0.22f, r, r * 0.05f),
                            artSdBox(x, y, cx, cy - r * 0.2f, r * 0.75f, r * 0.2f, r * 0.05f));
        };
    }
    case 14: { // wings
        // Each wing is a quad running from the body out to a tip at (±r, cy - 0.7r).
        std::vector<CArtVec> lw = {{cx - r * 0.1f, cy},
                                   {cx - r, cy - r * 0.7f},
                                   {cx - r * 0.75f, cy + r * 0.1f},
                                   {cx - r * 0.3f, cy + r * 0.5f}};
        // Mirror of the left wing, with its vertices in reverse order so both quads share one
        // winding.
        std::vector<CArtVec> rw = {{cx + r * 0.1f, cy},
                                   {cx + r * 0.3f, cy + r * 0.5f},
                                   {cx + r * 0.75f, cy + r * 0.1f},
                                   {cx + r, cy - r * 0.7f}};
        return [=](float x, float y) {
            // A small disc just above centre joins the wings as a body.
            return std::min(std::min(artSdPolygon(x, y, lw), artSdPolygon(x, y, rw)),
                            artSdCircle(x, y, cx, cy - r * 0.1f, r * 0.2f));
        };
    }
    default: { // four-petal flower
        // Petals sit at 0°, 90°, 180° and 270°. The centres are 0.45r out and the radius is 0.42r,
        // so neighbouring petals overlap. A centre hole of radius 0.16r is cut out.
        return [=](float x, float y) {
            float d = 1e9f;
            for (int k = 0; k < 4; ++k) {
                float a = k * PI / 2;
                d = std::min(d,
                             artSdCircle(x, y, cx + std::cos(a) * r * 0.45f, cy + std::sin(a) * r * 0.45f, r * 0.42f));
            }
            return std::max(d, -artSdCircle(x, y, cx, cy, r * 0.16f));
        };
    }
    }
}

// Which emblem family each owner wears; an owner sharing a family with a
// lower id wears it inside a ring, so every owner's emblem is its own.
const int EMBLEMFAMILY[31] = {0,  1, 2,  3, 4,  5, 6,  7, 8, 9,  10, 11, 12, 13, 15, 4,
                              14, 8, 12, 6, 11, 0, 15, 5, 9, 13, 1,  3,  10, 2,  7};

// Any id outside 0 to 30 is treated as 0, so it shares id 0's family and stays unringed.
Emblem ownerEmblem(const COwnerArt& o, float cx, float cy, float r) {
    int id = o.id >= 0 && o.id < 31 ? o.id : 0;
    int fam = EMBLEMFAMILY[id];
    bool ringed = false;
    // An owner is ringed only if an earlier index holds the same family. Example: id 15 has family
    // 4, as id 4 does, so id 15 is ringed and id 4 is not. Likewise id 21 is ringed against id 0.
    for (int k = 0; k < id; k++) ringed |= EMBLEMFAMILY[k] == fam;
    if (!ringed) return makeEmblem(fam, cx, cy, r);
    // The shared emblem shrinks to 0.72r. It is joined with a ring of half-width 0.08r at radius
    // 1.12r, which encloses it without touching.
    Emblem inner = makeEmblem(fam, cx, cy, r * 0.72f);
    return [=](float x, float y) {
        return std::min(inner(x, y), std::fabs(artSdCircle(x, y, cx, cy, r * 1.12f)) - r * 0.08f);
    };
}

// ---------------------------------------------------------------------------
// Crest: shield, metal bordure, a parted field in the owner's colours, the emblem.

CArtImage paintCrest(const COwnerArt& o, int size) {
    // The crest is painted back to front: shadow, dark outline, metal shield, partitioned field,
    // emblem outline, emblem.
    CArtImage img;
    img.create(size, size);
    const float S = (float)size;
    // At size 128: W = 102.4 and 1.18W = 120.83. The cap 0.94S = 120.32 wins, so H = 120.32 and
    // top = 3.84.
    const float W = S * 0.8f, H = std::min(W * 1.18f, S * 0.94f);
    const float top = (S - H) * 0.5f, cx = S * 0.5f;
    // Outline width never drops below one pixel. At 128 it is 1.792 px, and the bordure rim is
    // 8.192 px.
    const float ol = std::max(1.0f, S * 0.014f), rim = W * 0.08f;
    auto poly = artShieldPolygon(cx, top, W, H);
    CArtSdfGrid grid;
    // The shield distance is sampled once into a size × size grid. The later fills read sdS
    // instead of re-measuring the polygon.
    grid.build(size, size, [&](float x, float y) { return artSdPolygon(x, y, poly); });
    CArtSdf sdS = grid.fn();

    const CArtColor col = ownerColor(o);
    // Civilized peoples carry gold, the wild and the lost carry steel.
    const bool gold = o.type == 1 || o.type == 11 || o.type == 12;
    // gold is captured by reference and fixed before any call. Steel is lightest at t = 0.3 and
    // darkens on both sides, reaching the dark tone once |t - 0.3| × 1.6 ≥ 1, that is at t ≥
    // 0.925. t runs 0 to 1 from the shield's top to its bottom.
    auto metal = [&](float t) {
        if (gold) return artGold(t);
        return artMix(artRgb(236, 240, 248), artRgb(110, 118, 136), artClamp01(std::fabs(t - 0.3f) * 1.6f));
    };

    // Shadow: the shield grown by ol, filled half-transparent black, blurred, and laid down first
    // so the shield covers all but its offset edge.
    CArtImage sh;
    sh.create(size, size);
    artFillShape(
        sh, [&](float x, float y) { return sdS(x, y) - ol; }, CArtColor{0, 0, 0, 0.55f});
    sh = artBlur(sh, S * 0.015f);
    // At 128 the offset rounds to (1, 2) pixels, right and down.
    artComposite(img, sh, (int)std::lround(S * 0.01f), (int)std::lround(S * 0.015f));
    // Grows the shield by ol in near black. The metal painted next uses the unexpanded shape, so a
    // dark ring of width ol stays visible.
    artFillShape(
        img, [&](float x, float y) { return sdS(x, y) - ol; }, artRgb(10, 10, 20));
    // The whole shield gets metal here. The field painted next is inset, so only a band about rim
    // wide survives as the bordure. The gradient follows height only.
    artFillBeveled(
        img, sdS, [&](float, float y) { return metal((y - top) / H); }, rim * 0.7f, 0.8f);

    // Field partition by owner: plain, per pale, per fess, per bend, quarterly, chevron.
    const int part = (o.id * 7 + 3) % 6;
    const CArtColor c1 = darken(col, 0.15f), c2 = darken(col, 0.55f);
    // Adding rim + 0.4·ol shrinks the shield, which leaves the metal band between the field and
    // the outline.
    CArtSdf sdField = [&](float x, float y) { return sdS(x, y) + rim + ol * 0.4f; };
    artFillBeveled(
        img, sdField,
        [&](float x, float y) {
            // u is the horizontal offset as a fraction of the shield width. v is zero at 45% of
            // the shield height, so partitions meet slightly above the middle.
            float u = (x - cx) / W, v = (y - top) / H - 0.45f;
            bool second = false;
            switch (part) {
            case 1: second = u > 0; break;
            case 2: second = v > 0; break;
            case 3: second = u + v * 0.8f > 0; break;
            // Quarterly: second tincture where exactly one of u and v is positive, giving the
            // upper-right and lower-left quarters.
            case 4: second = (u > 0) != (v > 0); break;
            // The boundary is an inverted V peaking at v = 0.1 on the centre line. At u = 0.3 it
            // lies at v = -0.23. Points below it take the second tincture.
            case 5: second = v > -std::fabs(u) * 1.1f + 0.1f; break;
            default: break;
            }
            CArtColor c = second ? c2 : c1;
            // Noise seeded by 900 + id, so the grain varies per owner and repeats exactly between
            // runs.
            float grain = artFbm(x / (S * 0.06f), y / (S * 0.06f), 900u + o.id, 3);
            // Brightness is 1.05 at the partition centre and falls linearly to 0.7 once the
            // normalised distance reaches 1/1.4.
            float shade = 1.05f - 0.35f * artClamp01(artLength(u, v) * 1.4f);
            return artScale(c, shade * (0.9f + 0.2f * grain));
        },
        rim * 0.5f, -0.7f);

    // Emblem in light metal with a dark outline.
    Emblem em = ownerEmblem(o, cx, top + H * 0.44f, W * 0.27f);
    CArtSdfGrid eg;
    // The emblem may be a nested std::function when ringed. It is sampled once into a grid and
    // reused by both fills below.
    eg.build(size, size, [&](float x, float y) { return em(x, y); });
    CArtSdf sdE = eg.fn();
    // Grows the emblem by 1.2·ol for its outline before the metal body is painted over it.
    artFillShape(
        img, [&](float x, float y) { return sdE(x, y) - ol * 1.2f; }, artRgb(16, 12, 8));
    artFillBeveled(
        img, sdE, [&](float, float y) { return artMix(metal((y - top) / H), lighten(col, 0.3f), 0.35f); }, W * 0.05f,
        0.9f);
    return img;
}

// ---------------------------------------------------------------------------
// Race icon: round badge in the owner's colour with the emblem in white,
// painted large and reduced so the edges stay clean at 32 px.

CArtImage paintRaceIcon(const COwnerArt& o) {
    // Painted at 128 px and reduced by 4 at the end to the 32 px icon.
    const int big = 128;
    CArtImage img;
    img.create(big, big);
    const float c = big * 0.5f;
    const CArtColor col = ownerColor(o);
    // Dark disc of radius 0.47·big under a coloured disc of 0.42·big, leaving a dark rim of about
    // 6.4 px before reduction.
    artFillShape(
        img, [&](float x, float y) { return artSdCircle(x, y, c, c, big * 0.47f); }, artRgb(12, 12, 18));
    // The fill runs from the lightened owner colour at the top to the darkened colour at the
    // bottom, since the weight is y / big.
    artFillBeveled(
        img, [&](float x, float y) { return artSdCircle(x, y, c, c, big * 0.42f); },
        [&](float, float y) { return artMix(lighten(col, 0.15f), darken(col, 0.35f), y / big); }, big * 0.06f, 0.6f);
    // The emblem radius is 0.27·big, about 34.6 px. The dark copy grown by 0.035·big, about 4.5
    // px, is laid first as its outline.
    Emblem em = ownerEmblem(o, c, c, big * 0.27f);
    artFillShape(
        img, [&](float x, float y) { return em(x, y) - big * 0.035f; }, artRgb(12, 12, 18));
    artFillShape(img, em, artRgb(250, 250, 245));
    return artDownscale(img, 4);
}

// ---------------------------------------------------------------------------
// Portraits: one painting recipe, with the head, skin, eyes and features of each race.

enum enum_headkind {
    // These values are stored in CPortraitRecipe::head and picked by the switch in paintPortrait.
    // A value with no case there draws no head.
    HEAD_HUMAN,
    HEAD_AVIAN,
    HEAD_REPTILE,
    HEAD_AMPHIBIAN,
    HEAD_CRYSTAL,
    HEAD_INSECT,
    HEAD_FUNGUS,
    HEAD_ENERGY,
    HEAD_SERPENT,
    HEAD_PLANT,
    HEAD_WORM,
    HEAD_MACHINE,
    HEAD_SHADOW,
    HEAD_FURRED,
    HEAD_GASBAG,
    HEAD_BONE,
};

// One painting recipe per race. It is matched to an owner by slug through recipeOf.
struct CPortraitRecipe {
    const char* slug;
    // An enum_headkind value choosing the head branch in paintPortrait.
    int head;
    // Base colour of the head. Energy heads use it as their additive glow colour.
    CArtColor skin;
    // Iris colour. Crystal and machine heads also use it for their glow, and insect heads for
    // their antenna tips.
    CArtColor eye;
    // 0 skips paintEyes entirely, 1 puts a single eye on the centre line, and more than 2 are laid
    // on an arc.
    int eyes;       // number of eyes
    int hood;       // 1 hooded robe, 2 eyepatch, 3 bandana
    // Depending on the head this colours hair, crest feathers, horns, ears, a fungus cap or
    // leaves. Human, bone and reptile heads test its alpha before drawing it.
    CArtColor hair; // alpha 0: none
};

// The slugs must match the owner table's slugs exactly. Order does not matter, because lookup is
// by string.
const CPortraitRecipe RECIPES[] = {
    {"independent", HEAD_HUMAN, artRgb(196, 160, 130), artRgb(90, 70, 50), 2, 1, CArtColor{}},
    {"terran", HEAD_HUMAN, artRgb(226, 188, 156), artRgb(60, 110, 170), 2, 0, artRgb(70, 50, 30)},
    {"rebels", HEAD_HUMAN, artRgb(180, 136, 104), artRgb(70, 60, 40), 2, 3, artRgb(30, 24, 20)},
    {"corsairs", HEAD_HUMAN, artRgb(170, 128, 96), artRgb(120, 160, 110), 2, 2, artRgb(20, 20, 24)},
    {"vyrm", HEAD_WORM, artRgb(170, 210, 90), artRgb(240, 60, 40), 6, 0, CArtColor{}},
    {"skarn", HEAD_INSECT, artRgb(150, 90, 30), artRgb(250, 200, 40), 4, 0, CArtColor{}},
    {"precursors", HEAD_ENERGY, artRgb(230, 210, 140), artRgb(255, 255, 230), 2, 0, CArtColor{}},
    {"archivists", HEAD_HUMAN, artRgb(210, 190, 170), artRgb(140, 180, 220), 2, 1, CArtColor{}},
    {"drifters", HEAD_HUMAN, artRgb(232, 226, 220), artRgb(150, 150, 170), 2, 0, artRgb(220, 220, 225)},
    {"guild", HEAD_HUMAN, artRgb(150, 104, 80), artRgb(60, 40, 20), 2, 0, artRgb(200, 170, 90)},
    {"voidmonks", HEAD_HUMAN, artRgb(200, 200, 215), artRgb(170, 170, 255), 2, 1, CArtColor{}},
    {"starborn", HEAD_ENERGY, artRgb(255, 246, 210), artRgb(255, 255, 255), 0, 0, CArtColor{}},
    {"exiles", HEAD_HUMAN, artRgb(236, 206, 186), artRgb(110, 60, 140), 2, 0, artRgb(120, 40, 30)},
    {"remnant", HEAD_MACHINE, artRgb(120, 140, 140), artRgb(255, 60, 40), 1, 0, CArtColor{}},
    {"lostcolony", HEAD_HUMAN, artRgb(160, 180, 140), artRgb(60, 120, 60), 2, 0, artRgb(90, 70, 40)},
    {"annihilators", HEAD_SHADOW, artRgb(60, 20, 80), artRgb(240, 120, 255), 5, 0, CArtColor{}},
    {"kethri", HEAD_AVIAN, artRgb(70, 110, 200), artRgb(250, 200, 40), 2, 0, artRgb(230, 240, 255)},
    {"morvai", HEAD_AMPHIBIAN, artRgb(60, 170, 150), artRgb(20, 20, 30), 2, 0, CArtColor{}},
    {"dravik", HEAD_REPTILE, artRgb(200, 100, 40), artRgb(255, 220, 60), 2, 0, artRgb(90, 50, 30)},
    {"sollen", HEAD_CRYSTAL, artRgb(170, 220, 240), artRgb(255, 255, 255), 3, 0, CArtColor{}},
    {"ukhar", HEAD_FURRED, artRgb(140, 90, 80), artRgb(255, 150, 200), 2, 0, artRgb(100, 60, 50)},
    {"pelagi", HEAD_AMPHIBIAN, artRgb(70, 130, 210), artRgb(230, 250, 255), 2, 0, CArtColor{}},
    {"thuun", HEAD_FUNGUS, artRgb(200, 180, 150), artRgb(120, 255, 160), 2, 0, artRgb(140, 90, 60)},
    {"ixil", HEAD_INSECT, artRgb(200, 200, 90), artRgb(60, 200, 220), 2, 0, CArtColor{}},
    {"noor", HEAD_FURRED, artRgb(210, 170, 120), artRgb(40, 30, 20), 2, 1, artRgb(180, 140, 90)},
    {"varrak", HEAD_REPTILE, artRgb(130, 130, 140), artRgb(255, 240, 160), 2, 0, CArtColor{}},
    {"quell", HEAD_ENERGY, artRgb(240, 230, 110), artRgb(255, 255, 255), 2, 0, CArtColor{}},
    {"ossari", HEAD_BONE, artRgb(232, 226, 206), artRgb(200, 40, 40), 2, 0, CArtColor{}},
    {"lumen", HEAD_PLANT, artRgb(110, 170, 80), artRgb(230, 255, 140), 2, 0, artRgb(80, 200, 90)},
    {"grell", HEAD_GASBAG, artRgb(210, 150, 210), artRgb(40, 20, 60), 3, 0, CArtColor{}},
    {"tavorin", HEAD_SERPENT, artRgb(60, 100, 150), artRgb(250, 230, 100), 2, 0, CArtColor{}},
};

// Linear search that returns the first match, or nullptr when no recipe has the slug. main reports
// that case and skips only the portrait. slug must point to a C string, as strcmp requires.
const CPortraitRecipe* recipeOf(const char* slug) {
    for (const CPortraitRecipe& r : RECIPES)
        if (strcmp(r.slug, slug) == 0) return &r;
    return nullptr;
}

// Shapes lit from the top-left, with a brush texture: the painted look.
void paintShape(CArtImage& img, const CArtSdf& sd, const CArtColor& base, uint32_t seed, float bevel = 10.0f) {
    // A near-opaque dark shape 2.5 px larger is laid first, so every painted part gets a thin
    // outline.
    artFillShape(
        img, [&](float x, float y) { return sd(x, y) - 2.5f; }, CArtColor{0.03f, 0.03f, 0.05f, 0.9f});
    artFillBeveled(
        img, sd,
        [&](float x, float y) {
            // Blotchy noise at an 18 px scale, plus streaks stretched along x (40 px) against y (6
            // px) for brush strokes.
            float n = artFbm(x / 18.0f, y / 18.0f, seed, 4);
            float streak = artFbm(x / 40.0f, y / 6.0f, seed + 7, 2);
            // Brightness factor around 0.78, raised by the two noise terms.
            return artScale(base, 0.78f + 0.3f * n + 0.08f * streak);
        },
        bevel, 0.55f);
}

void paintEyes(CArtImage& img, const CPortraitRecipe& r, float cx, float cy, float spread, float size) {
    // Recipes with no eyes, such as starborn, return before anything is drawn.
    if (r.eyes <= 0) return;
    for (int k = 0; k < r.eyes; ++k) {
        // Spreads t evenly from -1 to 1, and a single eye gets t = 0. For 3 eyes t is -1, 0, 1;
        // for 6 it is -1, -0.6, -0.2, 0.2, 0.6, 1.
        float t = r.eyes == 1 ? 0 : (k / (float)(r.eyes - 1)) * 2 - 1;
        // With more than two eyes, the ones near the centre rise by up to 0.4·size and the outer
        // ones drop by 0.4·size, which bends the row into an arc.
        float ex = cx + t * spread, ey = cy + (r.eyes > 2 ? std::fabs(t) * size * 0.8f - size * 0.4f : 0);
        // The eyepatch replaces the first eye, which is the leftmost when there are two or more. A
        // disc 1.2× the eye size and a strap running up across it are drawn, and the iris is
        // skipped.
        if (r.hood == 2 && k == 0) { // eyepatch
            artFillShape(
                img, [&](float x, float y) { return artSdCircle(x, y, ex, ey, size * 1.2f); }, artRgb(15, 15, 18));
            artFillShape(
                img,
                [&](float x, float y) {
                    return artSdSegment(x, y, {ex - size * 3, ey - size * 2}, {ex + size * 3, ey - size * 1.5f}) - 1.0f;
                },
                artRgb(15, 15, 18));
            continue;
        }
        // Sclera, then an iris shifted 0.1·size right, then a pupil shifted 0.15·size right, so
        // the gaze leans right.
        artFillShape(
            img, [&](float x, float y) { return artSdCircle(x, y, ex, ey, size); }, artRgb(245, 240, 230));
        artFillShape(
            img, [&](float x, float y) { return artSdCircle(x, y, ex + size * 0.1f, ey, size * 0.62f); }, r.eye);
        artFillShape(
            img, [&](float x, float y) { return artSdCircle(x, y, ex + size * 0.15f, ey, size * 0.3f); },
            artRgb(10, 10, 12));
        // One-pixel catchlight up and to the left. The casts truncate the position toward zero.
        img.blend((int)(ex - size * 0.25f), (int)(ey - size * 0.35f), artRgb(255, 255, 255), 0.9f);
    }
}

// Layers are painted back to front: backdrop, shoulders, collar, badge, neck, head parts, eyes,
// then vignette.
CArtImage paintPortrait(const COwnerArt& o, const CPortraitRecipe& r) {
    // Painted at 192 px and reduced to 96 for soft edges.
    const int N = 192;
    // Painted at N = 192 and halved to 96 px when returned.
    CArtImage img;
    img.create(N, N);
    const CArtColor col = ownerColor(o);
    // Layers add offsets 1 to 23 to this seed. With a spacing of 131 per id, the seed ranges of
    // different owners never overlap, and the crests' 900 + id seeds sit below every portrait
    // seed.
    const uint32_t seed = 4000u + (uint32_t)o.id * 131u;

    // Backdrop: deep space with the owner's colour as a haze behind the head.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Distance from the point (N/2, 0.42N), in units of N. The haze weight 0.7 - 1.4d
            // reaches zero at d = 0.5, that is 96 px from that point.
            float d = artLength(x - N * 0.5f, y - N * 0.42f) / N;
            float n = artFbm(x / 40.0f, y / 40.0f, seed + 1, 4);
            CArtColor c =
                artMix(artRgb(6, 10, 26), darken(col, 0.55f), artClamp01(0.7f - d * 1.4f) * (0.6f + 0.4f * n));
            // Overwrites each pixel with alpha 1 through row-major indexing y·N + x, so the
            // backdrop is fully opaque before any layer is added.
            img.px[(size_t)y * N + x] = CArtColor{c.r, c.g, c.b, 1};
        }

    const float cx = N * 0.5f;
    // Attire: shoulders and a collar in the owner's colours, an insignia on the breast.
    const CArtColor attire = r.hood == 1 ? darken(col, 0.45f) : darken(col, 0.25f);
    // Centred at 1.02N, below the bottom edge, so only the upper part of the shoulders shows.
    auto shoulders = [&](float x, float y) { return artSdBox(x, y, cx, N * 1.02f, N * 0.44f, N * 0.26f, N * 0.2f); };
    paintShape(img, shoulders, attire, seed + 2, 14.0f);
    // Energy and shadow heads have no collar. For the others a six-point V outline sits at the
    // throat.
    if (r.head != HEAD_ENERGY && r.head != HEAD_SHADOW) {
        std::vector<CArtVec> collar = {{cx - N * 0.2f, N * 0.78f},  {cx, N * 0.9f},  {cx + N * 0.2f, N * 0.78f},
                                       {cx + N * 0.16f, N * 0.86f}, {cx, N * 0.97f}, {cx - N * 0.16f, N * 0.86f}};
        paintShape(
            img, [&](float x, float y) { return artSdPolygon(x, y, collar); }, lighten(col, 0.35f), seed + 3, 4.0f);
    }
    // Owner emblem at radius 0.05N, about 9.6 px, on the right breast. It is a flat fill with no
    // outline.
    Emblem badge = ownerEmblem(o, cx + N * 0.26f, N * 0.9f, N * 0.05f);
    artFillShape(img, badge, lighten(col, 0.6f));

    // Neck.
    if (r.head != HEAD_ENERGY && r.head != HEAD_GASBAG && r.head != HEAD_SHADOW)
        paintShape(
            img, [&](float x, float y) { return artSdBox(x, y, cx, N * 0.72f, N * 0.08f, N * 0.1f, N * 0.03f); },
            darken(r.skin, 0.2f), seed + 4, 6.0f);

    // Head and its features.
    const float hy = N * 0.45f;
    // Default eye placement, about 16.3 px apart from centre with 5.8 px eyes. Each head case may
    // override these before paintEyes runs.
    float eyeY = hy, eyeSpread = N * 0.085f, eyeSize = N * 0.03f;
    switch (r.head) {
    case HEAD_HUMAN:
    case HEAD_BONE: {
        // Multiplying y - hy by 0.82 stretches the circle vertically. Its vertical semi-axis
        // becomes 0.17N / 0.82 ≈ 39.8 px against 32.6 px across.
        auto head = [&](float x, float y) {
            return artSdCircle((x - cx) * 1.0f + cx, (y - hy) * 0.82f + hy, cx, hy, N * 0.17f);
        };
        // The hood goes under the head. In warped space its centre lands where (y - hy)·0.8 = 6,
        // that is 7.5 px below hy. With a vertical semi-axis of 55.2 px it rises about 8 px above
        // the head.
        if (r.hood == 1)
            paintShape(
                img,
                [&](float x, float y) {
                    return artSdCircle((x - cx) + cx, (y - hy) * 0.8f + hy - 6, cx, hy, N * 0.23f);
                },
                darken(col, 0.55f), seed + 5);
        paintShape(img, head, r.skin, seed + 6);
        // Head grown by 4 px, kept only above y = hy - 0.06N, gives a cap over the crown. It is
        // painted after the head so it lies on top.
        if (r.hair.a > 0)
            paintShape(
                img, [&](float x, float y) { return std::max(head(x, y) - 4.0f, (y - (hy - N * 0.06f)) * 1.0f); },
                r.hair, seed + 7, 5.0f);
        if (r.hood == 3)
            paintShape(
                img,
                [&](float x, float y) {
                    // Band of half-height 0.025N (about 4.8 px) centred 0.1N above hy, limited to
                    // the head grown by 3 px.
                    return std::max(head(x, y) - 3.0f, std::fabs(y - (hy - N * 0.1f)) - N * 0.025f);
                },
                artRgb(190, 40, 40), seed + 8, 3.0f);
        // Bone heads get dark sockets of radius 0.05N at ±0.07N. The eyes later drawn at the
        // default ±0.085N lie inside them, and the reduced eye size makes them glints.
        if (r.head == HEAD_BONE) {
            artFillShape(
                img, [&](float x, float y) { return artSdCircle(x, y, cx - N * 0.07f, hy, N * 0.05f); },
                artRgb(20, 16, 14));
            artFillShape(
                img, [&](float x, float y) { return artSdCircle(x, y, cx + N * 0.07f, hy, N * 0.05f); },
                artRgb(20, 16, 14));
            eyeSize = N * 0.015f;
        }
        // Nose and mouth.
        artFillShape(
            img,
            [&](float x, float y) {
                // Nose as a short slanted stroke, widened to a 1.2 px half-width by the
                // subtraction.
                return artSdSegment(x, y, {cx, hy + 4}, {cx - 3, hy + N * 0.06f}) - 1.2f;
            },
            darken(r.skin, 0.35f));
        artFillShape(
            img,
            [&](float x, float y) {
                // Mouth as a horizontal stroke 0.11N below head centre.
                return artSdSegment(x, y, {cx - N * 0.04f, hy + N * 0.11f}, {cx + N * 0.04f, hy + N * 0.11f}) - 1.2f;
            },
            darken(r.skin, 0.5f));
        break;
    }
    case HEAD_AVIAN: {
        // The y factor 0.9 gives a slightly tall head with a vertical semi-axis of about 34 px.
        auto head = [&](float x, float y) { return artSdCircle(x, (y - hy) * 0.9f + hy, cx, hy, N * 0.16f); };
        // Five feathers fan 0.32 rad apart around straight up, where k = 2 is vertical. They reach
        // from 0.12N to 0.32N and are painted before the head so it hides their roots.
        for (int k = 0; k < 5; ++k) { // crest feathers
            float a = -PI / 2 + (k - 2) * 0.32f;
            CArtVec b{cx + std::cos(a) * N * 0.12f, hy + std::sin(a) * N * 0.12f},
                t{cx + std::cos(a) * N * 0.32f, hy + std::sin(a) * N * 0.32f};
            paintShape(
                img, [&](float x, float y) { return artSdSegment(x, y, b, t) - N * 0.025f; }, r.hair, seed + 10 + k,
                4.0f);
        }
        paintShape(img, head, r.skin, seed + 6);
        // Downward triangle from just below head centre to 0.16N below it.
        std::vector<CArtVec> beak = {
            {cx - N * 0.05f, hy + N * 0.02f}, {cx + N * 0.05f, hy + N * 0.02f}, {cx, hy + N * 0.16f}};
        paintShape(
            img, [&](float x, float y) { return artSdPolygon(x, y, beak); }, artRgb(230, 180, 50), seed + 9, 4.0f);
        eyeY = hy - N * 0.03f;
        break;
    }
    case HEAD_REPTILE: {
        // Round skull united with a box centred 0.1N lower, which forms the snout.
        auto head = [&](float x, float y) {
            return std::min(artSdCircle(x, (y - hy) * 0.95f + hy, cx, hy, N * 0.16f),
                            artSdBox(x, y, cx, hy + N * 0.1f, N * 0.1f, N * 0.07f, N * 0.05f));
        };
        // Horns are drawn only when the hair colour has alpha. s = -1 and s = +1 give the left and
        // right copies.
        if (r.hair.a > 0)
            for (int s = -1; s <= 1; s += 2)
                paintShape(
                    img,
                    [&](float x, float y) {
                        return artSdSegment(x, y, {cx + s * N * 0.1f, hy - N * 0.1f},
                                            {cx + s * N * 0.2f, hy - N * 0.26f}) -
                               N * 0.025f;
                    },
                    r.hair, seed + 11, 4.0f);
        paintShape(img, head, r.skin, seed + 6);
        // Six dots along the midline, 7 px apart, running from 0.13N above hy down to about 10 px
        // below it.
        for (int k = 0; k < 6; ++k) // scale ridges
            artFillShape(
                img, [&](float x, float y) { return artSdCircle(x, y, cx, hy - N * 0.13f + k * 7.0f, 3.0f); },
                darken(r.skin, 0.3f));
        eyeY = hy - N * 0.02f;
        eyeSpread = N * 0.09f;
        break;
    }
    case HEAD_AMPHIBIAN: {
        // The factor 1.35 flattens the head to about 36.5 px across by 27 px tall.
        auto head = [&](float x, float y) { return artSdCircle(x, (y - hy) * 1.35f + hy, cx, hy, N * 0.19f); };
        paintShape(img, head, r.skin, seed + 6);
        for (int s = -1; s <= 1; s += 2) {
            // Eye bulges of radius 0.06N at ±0.11N, 0.1N up. The overrides below put the 8.6 px
            // eyes at exactly these centres.
            paintShape(
                img, [&](float x, float y) { return artSdCircle(x, y, cx + s * N * 0.11f, hy - N * 0.1f, N * 0.06f); },
                r.skin, seed + 12, 5.0f);
            // Three short gill strokes per side, 5 px apart, each sloping down 2 px outward.
            for (int k = 0; k < 3; ++k)
                artFillShape(
                    img,
                    [&](float x, float y) {
                        return artSdSegment(x, y, {cx + s * N * 0.12f, hy + k * 5.0f},
                                            {cx + s * N * 0.17f, hy + k * 5.0f + 2}) -
                               1.0f;
                    },
                    darken(r.skin, 0.4f));
        }
        artFillShape(
            img,
            [&](float x, float y) {
                return artSdSegment(x, y, {cx - N * 0.1f, hy + N * 0.06f}, {cx + N * 0.1f, hy + N * 0.06f}) - 1.5f;
            },
            darken(r.skin, 0.55f));
        eyeY = hy - N * 0.1f;
        eyeSpread = N * 0.11f;
        eyeSize = N * 0.045f;
        break;
    }
    case HEAD_CRYSTAL: {
        // Hexagon with rot 0, so one vertex points straight up.
        auto facets = regularPolygon(cx, hy, N * 0.2f, 6, 0.0f);
        paintShape(
            img, [&](float x, float y) { return artSdPolygon(x, y, facets); }, r.skin, seed + 6, 18.0f);
        // Three shards at -90° and ±0.5 rad beside it. rot = a + π/2 makes each triangle's first
        // vertex point along a, outward from the head.
        for (int k = 0; k < 3; ++k) {
            float a = -PI / 2 + (k - 1) * 0.5f;
            auto shard =
                regularPolygon(cx + std::cos(a) * N * 0.22f, hy + std::sin(a) * N * 0.22f, N * 0.06f, 3, a + PI / 2);
            paintShape(
                img, [&](float x, float y) { return artSdPolygon(x, y, shard); }, lighten(r.skin, 0.3f), seed + 13 + k,
                6.0f);
        }
        // Additive glow in the eye colour: 0.25 at the centre, falling by a factor e every 0.08N
        // (about 15.4 px).
        for (int y = 0; y < N; ++y) // inner glow
            for (int x = 0; x < N; ++x)
                img.add(x, y, r.eye, 0.25f * std::exp(-artLength(x - cx, y - hy) / (N * 0.08f)));
        break;
    }
    case HEAD_INSECT: {
        // Antennae and their eye-coloured knobs are painted before the head, so its outline covers
        // their bases.
        for (int s = -1; s <= 1; s += 2) {
            artFillShape(
                img,
                [&](float x, float y) {
                    return artSdSegment(x, y, {cx + s * N * 0.05f, hy - N * 0.12f},
                                        {cx + s * N * 0.16f, hy - N * 0.34f}) -
                           2.0f;
                },
                darken(r.skin, 0.3f));
            artFillShape(
                img, [&](float x, float y) { return artSdCircle(x, y, cx + s * N * 0.16f, hy - N * 0.34f, 4.0f); },
                r.eye);
        }
        auto head = [&](float x, float y) {
            // The factor 1.3 narrows x and 0.85 stretches y, giving about 22 px across by 34 px
            // tall.
            return artSdCircle((x - cx) * 1.3f + cx, (y - hy) * 0.85f + hy, cx, hy, N * 0.15f);
        };
        paintShape(img, head, r.skin, seed + 6);
        // Two mandible strokes below the head, converging slightly downward.
        for (int s = -1; s <= 1; s += 2)
            paintShape(
                img,
                [&](float x, float y) {
                    return artSdSegment(x, y, {cx + s * N * 0.04f, hy + N * 0.12f},
                                        {cx + s * N * 0.01f, hy + N * 0.22f}) -
                           N * 0.02f;
                },
                darken(r.skin, 0.25f), seed + 14, 3.0f);
        eyeSpread = N * 0.06f;
        eyeSize = N * 0.035f;
        break;
    }
    case HEAD_FUNGUS: {
        // Stalk first; the cap laid after it covers the stalk's top.
        paintShape(
            img, [&](float x, float y) { return artSdBox(x, y, cx, hy + N * 0.06f, N * 0.1f, N * 0.13f, N * 0.06f); },
            r.skin, seed + 6);
        paintShape(
            img,
            [&](float x, float y) {
                // A flattened ellipse (y factor 1.6) cut at y = hy - 0.02N keeps only the dome
                // above that line.
                return std::max(artSdCircle(x, (y - hy) * 1.6f + hy, cx, hy - N * 0.02f, N * 0.27f),
                                y - (hy - N * 0.02f));
            },
            r.hair, seed + 15, 12.0f);
        for (int k = 0; k < 7; ++k) {
            // Scattered spots from small modular sums. k = 0, 1, 2 give x offsets of -5, -1, 3
            // steps of 0.04N and y offsets of 0, 6, 12 px.
            float sx = cx + ((k * 37) % 11 - 5) * N * 0.04f, sy = hy - N * 0.09f + ((k * 17) % 5) * 3.0f;
            artFillShape(
                img, [&](float x, float y) { return artSdCircle(x, y, sx, sy, 3.5f); }, lighten(r.hair, 0.5f));
        }
        // Eyes sit on the stalk below the cap, close together.
        eyeY = hy + N * 0.05f;
        eyeSpread = N * 0.05f;
        break;
    }
    case HEAD_ENERGY: {
        // Energy heads have no outline. Each pixel gets additive skin colour: a noisy core fading
        // by e every 0.1N, plus a 0.35 halo fading by e every 0.3N.
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // Scaling y by 0.9 makes the glow slightly taller than wide.
                float d = artLength(x - cx, (y - hy) * 0.9f);
                float n = artFbm(x / 20.0f, y / 20.0f, seed + 16, 4);
                float k = std::exp(-d / (N * 0.1f)) * (0.8f + 0.5f * n) + 0.35f * std::exp(-d / (N * 0.3f));
                img.add(x, y, r.skin, k);
            }
        // Starborn have zero eyes, so this size applies only to other energy recipes.
        eyeSize = N * 0.022f;
        break;
    }
    case HEAD_SERPENT: {
        // Skull raised 0.02N, flattened by the factor 1.2, and joined with a jaw box below.
        auto head = [&](float x, float y) {
            return std::min(artSdCircle(x, (y - hy) * 1.2f + hy, cx, hy - N * 0.02f, N * 0.14f),
                            artSdBox(x, y, cx, hy + N * 0.1f, N * 0.07f, N * 0.1f, N * 0.06f));
        };
        paintShape(img, head, r.skin, seed + 6);
        for (int k = 0; k < 5; ++k)
            artFillShape(
                img,
                [&](float x, float y) {
                    // Five rings 6 px apart around a point 0.3N below hy. The added max term
                    // pushes the distance up above y = hy + 0.1N, so only the lower arcs show as
                    // throat bands.
                    return std::fabs(artSdCircle(x, y, cx, hy + N * 0.3f, N * 0.1f + k * 6.0f)) - 0.8f +
                           std::max(0.0f, hy + N * 0.1f - y);
                },
                darken(r.skin, 0.35f));
        eyeSpread = N * 0.075f;
        eyeY = hy - N * 0.03f;
        break;
    }
    case HEAD_PLANT: {
        // Seven leaves 0.42 rad apart around straight up, painted before the face. Each is an
        // ellipse centred midway between 0.1N and 0.27N along its angle.
        for (int k = 0; k < 7; ++k) {
            float a = -PI / 2 + (k - 3) * 0.42f;
            CArtVec b{cx + std::cos(a) * N * 0.1f, hy + std::sin(a) * N * 0.1f};
            float lx = cx + std::cos(a) * N * 0.27f, ly = hy + std::sin(a) * N * 0.27f;
            paintShape(
                img,
                [&](float x, float y) {
                    float dx = x - (b.x + lx) * 0.5f, dy = y - (b.y + ly) * 0.5f;
                    // Rotates into the leaf's frame, where u runs along the stem direction a and v
                    // across it.
                    float u = dx * std::cos(a) + dy * std::sin(a), v = -dx * std::sin(a) + dy * std::cos(a);
                    // With v scaled by 2.6, the leaf has a length radius of 0.1N (19.2 px) and a
                    // width radius of about 7.4 px.
                    return artLength(u / 1.0f, v * 2.6f) - N * 0.1f;
                },
                r.hair, seed + 17 + k, 5.0f);
        }
        paintShape(
            img, [&](float x, float y) { return artSdCircle(x, (y - hy) * 0.85f + hy, cx, hy, N * 0.14f); }, r.skin,
            seed + 6);
        break;
    }
    case HEAD_WORM: {
        // Painted from k = 5 down to 0, so the largest segment, k = 0 (radius 0.13N near the
        // centre), lands on top. Higher k steps out along a spiral, shrinks to 0.07N at k = 5, and
        // brightens from 0.75 to 1.0.
        for (int k = 5; k >= 0; --k) {
            float a = k * 0.9f, rr = N * (0.05f + k * 0.03f);
            float sx = cx + std::cos(a) * rr * 0.6f, sy = hy + N * 0.05f + std::sin(a) * rr * 0.4f;
            paintShape(
                img, [&](float x, float y) { return artSdCircle(x, y, sx, sy, N * (0.13f - k * 0.012f)); },
                artScale(r.skin, 0.75f + 0.05f * k), seed + 18 + k, 8.0f);
        }
        // Dark triangular maw under the front segment.
        std::vector<CArtVec> maw = {
            {cx - N * 0.06f, hy + N * 0.08f}, {cx + N * 0.06f, hy + N * 0.08f}, {cx, hy + N * 0.15f}};
        artFillShape(
            img, [&](float x, float y) { return artSdPolygon(x, y, maw); }, artRgb(60, 10, 20));
        // Vyrm's six eyes use this tight spread and tiny size along paintEyes' arc.
        eyeSpread = N * 0.06f;
        eyeSize = N * 0.015f;
        eyeY = hy - N * 0.02f;
        break;
    }
    case HEAD_MACHINE: {
        // Box head with a dark visor slit across it.
        paintShape(
            img, [&](float x, float y) { return artSdBox(x, y, cx, hy, N * 0.15f, N * 0.17f, N * 0.03f); }, r.skin,
            seed + 6, 6.0f);
        artFillShape(
            img, [&](float x, float y) { return artSdBox(x, y, cx, hy - N * 0.02f, N * 0.12f, N * 0.03f, 2.0f); },
            artRgb(20, 10, 10));
        for (int k = 0; k < 4; ++k)
            artFillShape(
                img,
                [&](float x, float y) { return artSdBox(x, y, cx, hy + N * 0.07f + k * 5.0f, N * 0.07f, 1.0f, 0.0f); },
                darken(r.skin, 0.5f));
        // eyeY is set before the glow loop because the glow is centred on it.
        eyeY = hy - N * 0.02f;
        eyeSize = N * 0.025f;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                img.add(x, y, r.eye, 0.5f * std::exp(-artLength((x - cx) * 0.4f, y - eyeY) / 4.0f));
        break;
    }
    case HEAD_SHADOW: {
        // A nine-spiked star forms the silhouette in the dark skin colour.
        auto spikes = artStarPolygon(cx, hy, 9, N * 0.3f, N * 0.22f, N * 0.14f, 0.2f);
        paintShape(
            img, [&](float x, float y) { return artSdPolygon(x, y, spikes); }, r.skin, seed + 6, 8.0f);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) img.add(x, y, col, 0.25f * std::exp(-artLength(x - cx, y - hy) / (N * 0.25f)));
        eyeSpread = N * 0.1f;
        eyeSize = N * 0.02f;
        break;
    }
    case HEAD_FURRED: {
        // Ears in the hair colour, painted before the head so the head overlaps their lower part.
        for (int s = -1; s <= 1; s += 2)
            paintShape(
                img, [&](float x, float y) { return artSdCircle(x, y, cx + s * N * 0.17f, hy - N * 0.14f, N * 0.06f); },
                r.hair, seed + 19, 5.0f);
        auto head = [&](float x, float y) {
            float a = std::atan2(y - hy, x - cx);
            // A ±2.5 px ripple with 22 periods around the outline roughens the edge into tufts.
            float fur = 2.5f * std::sin(a * 22.0f);
            return artSdCircle(x, (y - hy) * 0.95f + hy, cx, hy, N * 0.2f) + fur;
        };
        paintShape(img, head, r.skin, seed + 6);
        // Lighter muzzle below centre, flattened by the factor 1.4.
        paintShape(
            img,
            [&](float x, float y) {
                return artSdCircle(x, (y - hy - N * 0.09f) * 1.4f + hy + N * 0.09f, cx, hy + N * 0.09f, N * 0.08f);
            },
            lighten(r.skin, 0.25f), seed + 20, 5.0f);
        // The hood is the head grown by 5 px, kept above y = hy - 0.08N and painted over the
        // crown.
        if (r.hood == 1)
            paintShape(
                img, [&](float x, float y) { return std::max(head(x, y) - 5.0f, y - (hy - N * 0.08f)); },
                darken(col, 0.4f), seed + 21, 5.0f);
        artFillShape(
            img, [&](float x, float y) { return artSdCircle(x, y, cx, hy + N * 0.06f, N * 0.02f); },
            artRgb(30, 20, 20));
        eyeSpread = N * 0.08f;
        eyeY = hy - N * 0.02f;
        break;
    }
    case HEAD_GASBAG: {
        // Five wavy strands 0.06N apart. The wave has a 4 px amplitude, a period of about 56.5 px
        // in y and a phase offset of k.
        for (int k = 0; k < 5; ++k) {
            float tx = cx + (k - 2) * N * 0.06f;
            artFillShape(
                img,
                [&](float x, float y) {
                    float wave = std::sin((y - hy) / 9.0f + k) * 4.0f;
                    // Strands span 0.14N either side of hy + 0.3N. The body painted next reaches
                    // about 0.26N below hy, so it hides their tops.
                    return std::max(std::fabs(x - tx - wave) - 2.5f, std::fabs(y - (hy + N * 0.3f)) - N * 0.14f);
                },
                darken(r.skin, 0.25f));
        }
        paintShape(
            img, [&](float x, float y) { return artSdCircle(x, (y - hy) * 0.85f + hy, cx, hy, N * 0.22f); }, r.skin,
            seed + 6, 16.0f);
        // Four pale spots across the upper body, alternately 6 px lower.
        for (int k = 0; k < 4; ++k)
            artFillShape(
                img,
                [&](float x, float y) {
                    return artSdCircle(x, y, cx - N * 0.1f + k * N * 0.07f, hy - N * 0.12f + (k % 2) * 6.0f, 4.0f);
                },
                lighten(r.skin, 0.4f));
        // Eyes sit slightly below the body's centre.
        eyeY = hy + N * 0.04f;
        break;
    }
    default: break;
    }
    // Eyes are painted after every head layer, so nothing drawn above covers them.
    paintEyes(img, r, cx, eyeY, eyeSpread, eyeSize);

    // Vignette and rim light, then a gentle reduction.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            CArtColor& c = img.at(x, y);
            // Distance from the image centre in units of 0.75N (144 px).
            float d = artLength(x - cx, y - N * 0.5f) / (N * 0.75f);
            // Full brightness out to 64.8 px, then a smooth fall toward 0.55 at 144 px. The
            // corners, about 135.8 px out, end up close to that.
            float k = 1.0f - 0.45f * artSmoothstep(0.45f, 1.0f, d);
            c.r *= k, c.g *= k, c.b *= k;
            // Alpha is reset to 1 after all additive and blended layers, so the portrait is saved
            // opaque.
            c.a = 1;
        }
    return artDownscale(img, 2);
}

// Neutral pictures for owners without their own: the defaults of the owner file.
COwnerArt DEFAULTART = {0, "alien-default", 120, 140, 130, 0};

} // namespace

int main(int argc, char** argv) {
    // The output root is the first argument, or "data". Images go under its images subfolders.
    const std::string data = argc > 1 ? argv[1] : "data";
    // SDL_Init(0) starts no subsystems. IMG_Init returns the loaders it started, so the PNG bit is
    // tested to confirm PNG support.
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        fprintf(stderr, "gen_owner_art: SDL or SDL_image failed to start\n");
        return 1;
    }
    // Counts each image that could not be saved, plus each owner with no portrait recipe.
    int failed = 0;
    for (const COwnerArt& o : OWNERART) {
        const std::string slug = o.slug;
        // The 128 px crest is reused: saved as is, then reduced by 4 to the 32 px version.
        CArtImage crest = paintCrest(o, 128);
        // !bool adds 1 for each save that reports failure.
        failed += !artSavePng(crest, data + "/images/crest/" + slug + ".png", true);
        failed += !artSavePng(artDownscale(crest, 4), data + "/images/crest/" + slug + "32.png", true);
        failed += !artSaveKeyedBmp(paintRaceIcon(o), data + "/images/race/" + slug + ".bmp");
        // The recipe is looked up after the crest and icon are written, so an owner without a
        // recipe loses only its portrait.
        const CPortraitRecipe* r = recipeOf(o.slug);
        if (!r) {
            fprintf(stderr, "gen_owner_art: no portrait recipe for %s\n", o.slug);
            failed++;
            continue;
        }
        failed += !artSavePng(paintPortrait(o, *r), data + "/images/portrait/alien/" + slug + ".png", false);
    }
    // The owner file's defaults: a plain alien icon and portrait.
    CPortraitRecipe def = {"alien-default", HEAD_HUMAN, artRgb(150, 190, 160), artRgb(40, 40, 40), 2, 1, CArtColor{}};
    // The default race icon is written as civaliens.bmp, outside the race folder.
    failed += !artSaveKeyedBmp(paintRaceIcon(DEFAULTART), data + "/images/civaliens.bmp");
    failed += !artSavePng(paintPortrait(DEFAULTART, def), data + "/images/portrait/alien/alien-default.png", false);
    // SDL_image is shut down before SDL, the reverse of their start order.
    IMG_Quit();
    SDL_Quit();
    if (failed) fprintf(stderr, "gen_owner_art: %d pictures could not be written\n", failed);
    // Exit status is 1 if any picture failed, after the count has been printed.
    return failed ? 1 : 0;
}
