// In-game interface pictures: page title strip, close/help buttons, scroller
// arrows, the quick-menu button, the top bar's tab and read-out icons, star-map
// marks and outlines, the planet picture's badges and the portrait frames.
// Pictures the game tints (discs, outlines, the range mask) are drawn white.
#pragma once

#include "art_icons.h"
#include "art_output.h"

namespace artui {

// Shared accent colour: the glow behind the energy and research icons, the atom's lower gradient
// colour, the title-strip gems and the planet well's edge.
static const CArtColor CYAN = artRgb(15, 188, 220);
// Every outline in this file is drawn by filling a shape grown by the outline width in this
// colour, before the lighter body goes on top.
static const CArtColor INK = artRgb(8, 10, 20); // the common dark outline

// Gold lit from above, for icon bodies.
inline CArtFill goldFill(float y0, float y1) {
    // Maps y from y0..y1 onto artGold's 0.1..0.9 range and clamps outside it, so the top and
    // bottom edges never reach the ends of the gold scale. Example: goldFill(1, 15) at y = 8 gives
    // t = 0.5 and artGold(0.5). Unlike artVGrad there is no guard on y1 - y0, so callers pass
    // distinct bounds.
    return [=](float, float y) { return artGold(0.1f + 0.8f * artClamp01((y - y0) / (y1 - y0))); };
}

// Standard flat outlined icon: soft shadow, dark outline, bevelled gradient body.
inline void body(CArtPen& pen, const CArtSdf& sd, const CArtFill& fill, float outline = 1.0f, float bevel = 1.2f,
                 float strength = 0.55f) {
    // The shadow is grown by the same outline width as the ink pass, so it follows the outlined
    // silhouette. It is blurred by 0.8 px, offset 0.5 px right and 0.8 px down, at 55% opacity.
    pen.shadow(sd, 0.8f, 0.5f, 0.8f, 0.55f, outline);
    // The shape is grown by `outline` in ink first. The bevel below uses the ungrown shape, so a
    // ring exactly `outline` pixels wide stays dark. Swapping the two calls would bury the body
    // under the ink.
    pen.fill(sd, INK, outline);
    pen.bevel(sd, fill, bevel, strength);
}

// ---------------------------------------------------------------------------
// Shapes shared by several icons (all in a 16-unit box, scaled by `k` about the origin).

struct CShape {
    // Only a uniform scale and offset are supported, so distances scale by k alone and stay
    // comparable between axes.
    float k = 1, ox = 0, oy = 0; // unit -> pixel: x * k + ox
    // Restores the identity mapping, where unit and pixel coordinates coincide.
    void clear() { k = 1, ox = oy = 0; }
    float X(float v) const { return v * k + ox; }
    float Y(float v) const { return v * k + oy; }
    CArtVec P(float x, float y) const { return {X(x), Y(y)}; }
    // Wraps a shape written in unit coordinates so it answers in pixels.
    CArtSdf map(const std::function<float(float, float)>& unit) const {
        float kk = k, ax = ox, ay = oy;
        // The pixel point is mapped back into the 16-unit box, and the unit distance is multiplied
        // by k so fills, outlines and coverage can work in pixels. Example with k = 1.8 and ox =
        // oy = 1.6: pixel (16, 16) becomes unit (8, 8), and a distance of 1 unit is reported as
        // 1.8 px.
        return [=](float x, float y) { return unit((x - ax) / kk, (y - ay) / kk) * kk; };
    }
};

inline float sdStar5(float x, float y) {
    // The function-local static builds the star polygon on the first call only, and every later
    // sample reuses it. This matters because the function is evaluated for every supersampled
    // pixel.
    static const std::vector<CArtVec> star = artStarPolygon(8, 8.6f, 5, 7.4f, 7.4f, 3.0f);
    // Subtracting 0.3 grows the polygon by 0.3 units, which also rounds its sharp points.
    return artSdPolygon(x, y, star) - 0.3f;
}

inline float sdPerson(float x, float y, float cx, float top, float s) {
    // Head circle of radius 2.4s centred 2.6s below `top`. For s = 1 it spans top+0.2 to top+5.0.
    float head = artSdCircle(x, y, cx, top + 2.6f * s, 2.4f * s);
    float torso = artSdBox(x, y, cx, top + 9.5f * s, 4.4f * s, 3.6f * s, 3.0f * s);
    // The rounded torso box spans top+5.9 to top+13.1 for s = 1. Taking the max with y - (top+12s)
    // keeps only the part above top+12s, which gives the figure a flat base.
    torso = std::max(torso, y - (top + 12.0f * s));
    return std::min(head, torso);
}

inline float sdWheat(float x, float y) {
    // Stem from the foot (y 15.2) up to y 3.0, 1 unit wide.
    float d = artSdLine(x, y, {8, 15.2f}, {8, 3.0f}, 1.0f);
    for (int i = 0; i < 4; ++i) {
        // Four grain rows at y 4.3, 6.9, 9.5 and 12.1.
        float gy = 4.3f + i * 2.6f;
        // Each grain is a thick round-capped stroke from the stem out to x 5.2 (left) or 10.8
        // (right). It rises 2.2 units, so the grains slope upwards away from the stem.
        d = std::min(d, artSdLine(x, y, {8, gy + 1.6f}, {5.2f, gy - 0.6f}, 2.1f));
        d = std::min(d, artSdLine(x, y, {8, gy + 1.6f}, {10.8f, gy - 0.6f}, 2.1f));
    }
    // A thicker stub above the last grain row forms the ear's tip.
    d = std::min(d, artSdLine(x, y, {8, 3.2f}, {8, 1.4f}, 2.0f));
    return d;
}

inline float sdBolt(float x, float y) {
    // Six-vertex zigzag outline of a lightning bolt. It is static, so it is built on the first
    // call only.
    static const std::vector<CArtVec> bolt = {{9.8f, 0.8f},  {3.4f, 9.2f},  {7.4f, 9.2f},
                                              {5.8f, 15.4f}, {12.8f, 6.4f}, {8.6f, 6.4f}};
    return artSdPolygon(x, y, bolt) - 0.2f;
}

inline float sdCrystal(float x, float y) {
    // Three separate prisms: a tall one in the middle and shorter ones to the right (b) and left
    // (c). All three stand on the same base line, y 14.6.
    static const std::vector<CArtVec> a = {{7.2f, 1.2f}, {10.4f, 4.2f}, {10.0f, 14.6f}, {4.6f, 14.6f}, {4.2f, 4.4f}};
    static const std::vector<CArtVec> b = {{12.4f, 5.6f}, {14.8f, 8.4f}, {14.2f, 14.6f}, {10.6f, 14.6f}, {10.4f, 8.2f}};
    static const std::vector<CArtVec> c = {{2.6f, 7.4f}, {4.8f, 9.6f}, {4.6f, 14.6f}, {1.4f, 14.6f}, {1.2f, 9.6f}};
    // The brace form of std::min takes the union of all three prisms in one call. The final 0.15
    // grows them slightly to round their corners.
    return std::min({artSdPolygon(x, y, a), artSdPolygon(x, y, b), artSdPolygon(x, y, c)}) - 0.15f;
}

// Tilted elliptical orbit (approximate distance).
inline float sdOrbit(float x, float y, float cx, float cy, float a, float b, float ang, float t) {
    // Rotates the point into the ellipse's own frame: u runs along the major axis a and v along
    // the minor axis b.
    float ca = std::cos(ang), sa = std::sin(ang);
    float u = (x - cx) * ca + (y - cy) * sa, v = -(x - cx) * sa + (y - cy) * ca;
    // len is 1 exactly on the ellipse, below 1 inside it and above 1 outside it.
    float len = artLength(u / a, v / b);
    // At the exact centre the gradient below would divide by zero, so b is returned instead. In
    // sdAtom's calls b (2.6) exceeds t/2 (0.55), so the centre stays outside the orbit line.
    if (len < 1e-4f) return b;
    // This is the length of the gradient of len. Dividing |len - 1| by it turns the implicit value
    // into an approximate distance in units. The approximation is closest near the curve, which is
    // where the stroke is drawn.
    float grad = artLength(u / (a * a), v / (b * b)) / len;
    return std::fabs(len - 1) / grad - t * 0.5f;
}

inline float sdAtom(float x, float y) {
    float d = artSdCircle(x, y, 8, 8, 2.0f);
    for (int i = 0; i < 3; ++i) d = std::min(d, sdOrbit(x, y, 8, 8, 7.2f, 2.6f, i * 1.0472f + 0.3f, 1.1f));
    return d;
}

inline float sdWrench(float x, float y) {
    // The handle runs from the lower left up into the head circle, which has radius 4 and is
    // centred at (11.2, 4.8).
    float handle = artSdLine(x, y, {3.2f, 13.0f}, {9.6f, 6.6f}, 2.8f);
    float head = artSdCircle(x, y, 11.2f, 4.8f, 4.0f);
    // Open jaw: a slot cut into the head towards the top right.
    float slot = artSdBox(x, y, 13.0f, 3.0f, 1.5f, 3.2f);
    // max(head, -slot) subtracts the slot from the head.
    float jaw = std::max(head, -slot);
    // A second bite of radius 1.7 at (12.4, 3.6) rounds the slot's inner end into the jaw's mouth.
    jaw = std::max(jaw, -artSdCircle(x, y, 12.4f, 3.6f, 1.7f));
    return std::min(handle, jaw);
}

inline float sdFlag(float x, float y) {
    // Vertical pole at x 3.4, 1.4 units wide, running from y 1.6 to y 15.0.
    float pole = artSdLine(x, y, {3.4f, 1.6f}, {3.4f, 15.0f}, 1.4f);
    // The fifth vertex (11.6, 6.2) lies left of the two right-hand corners. This notches the
    // cloth's fly end into a swallowtail.
    std::vector<CArtVec> cloth = {{4.0f, 2.0f}, {14.6f, 3.2f}, {11.6f, 6.2f}, {14.6f, 9.2f}, {4.0f, 9.8f}};
    return std::min(pole, artSdPolygon(x, y, cloth));
}

inline float sdHelmet(float x, float y) {
    // Circle of radius 6.4 centred at y 9.6, kept only above y 9.8. This leaves slightly less than
    // the upper half as the dome.
    float dome = std::max(artSdCircle(x, y, 8, 9.6f, 6.4f), y - 9.8f);
    // The brim is a flat rounded bar, 14.8 units wide, straddling the dome's cut line.
    float brim = artSdBox(x, y, 8, 10.4f, 7.4f, 1.2f, 1.0f);
    // A ring of radius 4.6 kept only where y > 10.8 leaves its lower arc as a chin strap hanging
    // below the brim.
    float strap = std::max(artSdRing(x, y, 8, 10.6f, 4.6f, 1.1f), 10.8f - y);
    return std::min({dome, brim, strap});
}

inline float sdDroplet(float x, float y) {
    float c = artSdCircle(x, y, 8, 10.0f, 4.8f);
    std::vector<CArtVec> tip = {{8, 1.0f}, {12.3f, 8.4f}, {3.7f, 8.4f}};
    // At the triangle's base (y 8.4) the circle is about 4.5 units to each side of x 8, reaching
    // from 3.5 to 12.5. The triangle's base corners at 3.7 and 12.3 therefore lie inside the
    // circle, and the join between tip and bulb shows no step.
    return std::min(c, artSdPolygon(x, y, tip));
}

inline float sdCoin(float x, float y, float cx, float cy, float r) { return artSdCircle(x, y, cx, cy, r); }

inline float sdGear(float x, float y, float cx, float cy, float r, int teeth) {
    float a = std::atan2(y - cy, x - cx);
    // cos(a * teeth) completes `teeth` cycles around the gear. The narrow smoothstep turns it into
    // a near-square wave from 0 to 1 with soft flanks, one tooth per cycle.
    float tooth = artSmoothstep(-0.2f, 0.2f, std::cos(a * teeth));
    // The rim radius switches between 0.78r in the gaps and r on the teeth. For r = 7.2 that is
    // 5.6 to 7.2.
    float rr = r * (0.78f + 0.22f * tooth);
    // Distance to a radius that changes with angle. This is only an approximate distance, good
    // enough for filling.
    float d = artLength(x - cx, y - cy) - rr;
    // Axle hole of radius 0.34r (2.4 for r = 7.2), subtracted from the wheel.
    return std::max(d, -artSdCircle(x, y, cx, cy, r * 0.34f));
}

inline float sdCrown(float x, float y) {
    // The seven points trace the crown's base and its three spikes: the outer spikes at x 1.2 and
    // 14.8, and the tall middle spike at x 8.0, which reaches y 2.8.
    std::vector<CArtVec> p = {{1.6f, 13.6f}, {1.2f, 4.8f},  {5.0f, 8.6f},  {8.0f, 2.8f},
                              {11.0f, 8.6f}, {14.8f, 4.8f}, {14.4f, 13.6f}};
    float d = artSdPolygon(x, y, p) - 0.2f;
    // A ball of radius 1.3 sits just above each spike's tip.
    for (CArtVec c : {CArtVec{1.2f, 4.0f}, CArtVec{8.0f, 2.0f}, CArtVec{14.8f, 4.0f}})
        d = std::min(d, artSdCircle(x, y, c.x, c.y, 1.3f));
    return d;
}

inline float sdShip(float x, float y) {
    // The hull is mirrored about x = 8. For example (9.6, 4.4) pairs with (6.4, 4.4), and the
    // wings reach out to x 1.2 and 14.8.
    std::vector<CArtVec> hull = {{8, 0.6f},      {9.6f, 4.4f},  {10.0f, 8.0f}, {14.8f, 11.8f}, {14.8f, 13.6f},
                                 {10.0f, 12.4f}, {9.4f, 15.0f}, {6.6f, 15.0f}, {6.0f, 12.4f},  {1.2f, 13.6f},
                                 {1.2f, 11.8f},  {6.0f, 8.0f},  {6.4f, 4.4f}};
    return artSdPolygon(x, y, hull) - 0.2f;
}

inline float sdFactory(float x, float y) {
    // Two sawtooth roof teeth (at x 1→4.6 and 4.6→8.2) and a chimney from x 11 to 13.8 that rises
    // to y 1.6.
    std::vector<CArtVec> p = {{1.0f, 15.0f}, {1.0f, 8.0f},  {4.6f, 5.6f},  {4.6f, 8.0f},  {8.2f, 5.6f},
                              {8.2f, 8.0f},  {11.0f, 6.0f}, {11.0f, 1.6f}, {13.8f, 1.6f}, {13.8f, 15.0f}};
    return artSdPolygon(x, y, p) - 0.2f;
}

inline float sdEye(float x, float y, float cx, float cy, float w, float h) {
    // Lens shape: intersection of two big circles.
    float R = (w * w / 4 + h * h) / (2 * h);
    // This circle's centre lies below cy, so it bounds the lens's upper edge at cy - h. The other
    // circle bounds the lower edge at cy + h.
    float up = artSdCircle(x, y, cx, cy + (R - h), R);
    float dn = artSdCircle(x, y, cx, cy - (R - h), R);
    return std::max(up, dn);
}

// ---------------------------------------------------------------------------
// Read-out icons of the top bar: 16x16 RGBA.

inline CArtImage readout(const std::function<void(CArtPen&)>& paint, int size = 16) {
    // A fresh pen each time. At 6x supersampling a 16 px icon is painted on a 96 px canvas and
    // then downscaled. The painter works in final pixels, which here coincide with the 16-unit
    // shape box.
    CArtPen pen;
    pen.begin(size, size, 6);
    paint(pen);
    return pen.done();
}

inline void genReadoutIcons(CGenOutput& out) {
    // Star body with gold running from y 1 to 15, which covers the star's full height.
    out.png(readout([](CArtPen& p) { body(p, sdStar5, goldFill(1, 15)); }), "images/prestige.png", true);
    out.png(readout([](CArtPen& p) {
                // The back figure (smaller, shifted right and up, duller blue) is painted first.
                // The front figure's outline and shadow then overlap it.
                body(
                    p, [](float x, float y) { return sdPerson(x, y, 10.6f, 1.2f, 0.9f); },
                    artVGrad(artRgb(150, 180, 214), artRgb(70, 96, 140), 1, 14));
                body(
                    p, [](float x, float y) { return sdPerson(x, y, 6.0f, 3.2f, 1.0f); },
                    artVGrad(artRgb(236, 246, 255), artRgb(120, 170, 220), 3, 15));
            }),
            "images/pop.png", true);
    struct Face {
        const char* file;
        CArtColor top, bottom;
        // This sign picks which mouth shape feat draws.
        int mouth; // 1 smile, 0 straight, -1 frown
    };
    for (const Face& f : {Face{"images/happy.png", artRgb(170, 250, 120), artRgb(40, 150, 40), 1},
                          Face{"images/neutral.png", artRgb(255, 240, 130), artRgb(210, 160, 20), 0},
                          Face{"images/unhappy.png", artRgb(255, 150, 110), artRgb(190, 40, 30), -1}}) {
        // The mouth is copied into a local so the feature lambda can capture it by value.
        int mouth = f.mouth;
        // Capturing f by reference is fine here because readout calls the painter immediately and
        // returns before the loop moves to the next face.
        out.png(readout([&](CArtPen& p) {
                    auto disc = [](float x, float y) { return artSdCircle(x, y, 8, 8, 6.6f); };
                    body(p, disc, artVGrad(f.top, f.bottom, 1.5f, 14.5f));
                    auto feat = [mouth](float x, float y) {
                        float d = std::min(artSdCircle(x, y, 5.7f, 6.4f, 1.05f), artSdCircle(x, y, 10.3f, 6.4f, 1.05f));
                        // Smile: in screen space (y down) the angles 0.5..2.64 lie below the
                        // centre at (8, 7.6), so the arc bottoms out near y 11.2. Frown:
                        // -2.54..-0.6 lies above the centre at (8, 14.2), so the arc peaks near y
                        // 10.6. Neutral: a straight line at y 10.6.
                        if (mouth > 0)
                            d = std::min(d, artSdArc(x, y, 8, 7.6f, 3.6f, 1.2f, 0.5f, 2.64f));
                        else if (mouth < 0)
                            d = std::min(d, artSdArc(x, y, 8, 14.2f, 3.6f, 1.2f, -2.54f, -0.6f));
                        else
                            d = std::min(d, artSdLine(x, y, {5.2f, 10.6f}, {10.8f, 10.6f}, 1.2f));
                        return d;
                    };
                    // Eyes and mouth are filled straight onto the face at 90% opacity, with no
                    // outline or bevel.
                    p.fill(feat, artRgb(30, 24, 10, 0.9f));
                }),
                f.file, true);
    }
    out.png(
        readout([](CArtPen& p) {
            // The back coin is painted first, up and to the right. The larger front coin at (6.6,
            // 9.6) overlaps it and gets its own shadow and outline.
            body(
                p, [](float x, float y) { return sdCoin(x, y, 10.2f, 6.6f, 5.2f); }, goldFill(1, 12));
            auto front = [](float x, float y) { return sdCoin(x, y, 6.6f, 9.6f, 5.8f); };
            body(p, front, goldFill(4, 15));
            // Thin darker ring 1.6 px inside the front coin's edge, suggesting a raised rim.
            p.stroke([](float x, float y) { return artSdCircle(x, y, 6.6f, 9.6f, 4.0f); }, artRgb(150, 96, 20, 0.8f),
                     0.7f);
            // Small four-pointed star stamped on the front coin's face.
            p.fill([](float x, float y) { return artSdPolygon(x, y, artStarPolygon(6.6f, 9.8f, 4, 2.6f, 2.6f, 0.9f)); },
                   artRgb(255, 250, 220));
        }),
        "images/credits.png", true);
    out.png(readout([](CArtPen& p) { body(p, sdWheat, artVGrad(artRgb(255, 232, 120), artRgb(190, 140, 30), 1, 15)); }),
            "images/food.png", true);
    out.png(readout([](CArtPen& p) {
                // The cyan halo is painted before the body, so it shows only around the bolt's
                // silhouette, grown by 0.8 px.
                p.glow(sdBolt, CYAN, 1.6f, 0.8f, 0.7f);
                body(p, sdBolt, artVGrad(artRgb(255, 255, 200), artRgb(255, 190, 20), 1, 15));
            }),
            "images/energy.png", true);
    out.png(readout([](CArtPen& p) {
                body(p, sdCrystal, [](float x, float y) {
                    // Facets: the left half of each prism catches the light.
                    float f = std::fmod(x + 0.3f * y, 5.0f) < 2.5f ? 1.0f : 0.78f;
                    // A pale-to-dark vertical blend over the 15 px height, then scaled by the
                    // facet factor.
                    return artScale(artMix(artRgb(200, 220, 255), artRgb(90, 110, 190), artClamp01(y / 15)), f);
                });
            }),
            "images/minerals.png", true);
    out.png(readout([](CArtPen& p) {
                // A fainter, tighter halo than the energy icon's (blur 1.2, grow 0.5, alpha 0.5).
                p.glow(sdAtom, CYAN, 1.2f, 0.5f, 0.5f);
                // A thinner outline and a softer bevel than body's defaults keep the 1.1-unit
                // orbit lines from filling in at 16 px.
                body(p, sdAtom, artVGrad(artRgb(210, 250, 255), CYAN, 1, 15), 0.9f, 0.8f, 0.4f);
                // Gold nucleus painted over the atom's own 2.0-radius disc. No outline is added,
                // so a dark ring of about 0.4 px shows around it.
                p.fill([](float x, float y) { return artSdCircle(x, y, 8, 8, 1.6f); }, artRgb(255, 220, 120));
            }),
            "images/respts.png", true);
    out.png(
        readout([](CArtPen& p) { body(p, sdWrench, artVGrad(artRgb(230, 236, 244), artRgb(110, 124, 146), 1, 15)); }),
        "images/upkeep.png", true);
    out.png(readout([](CArtPen& p) {
                // Two fills chosen by x. The pole occupies x 2.7 to 4.1, so x < 4.2 catches it and
                // everything to its right is cloth.
                body(p, sdFlag, [](float x, float y) {
                    // Pole: cream to brown over the whole 15 px height.
                    if (x < 4.2f) return artMix(artRgb(250, 230, 160), artRgb(160, 110, 40), y / 15);
                    // Cloth: the blend runs over y/10. The cloth spans y 2 to 9.8, so its colour
                    // goes from about 0.2 to 0.98 of the way to dark red.
                    return artMix(artRgb(255, 110, 90), artRgb(170, 20, 30), y / 10);
                });
            }),
            "images/morale.png", true);
    // The gradient starts at y 3, near the dome's top, so the brightest colour is not spent on
    // empty rows above it.
    out.png(readout([](CArtPen& p) { body(p, sdHelmet, artVGrad(artRgb(170, 190, 140), artRgb(70, 86, 56), 3, 14)); }),
            "images/army.png", true);
    out.png(
        readout([](CArtPen& p) { body(p, sdDroplet, artVGrad(artRgb(200, 255, 220), artRgb(40, 170, 140), 1, 15)); }),
        "images/gas.png", true);
    // Natives: a figure with a spear, keyed BMP.
    {
        // Built by hand rather than through readout and body: no shadow is cast, and the result is
        // written as a BMP instead of a PNG.
        CArtPen p;
        p.begin(16, 16, 6);
        auto sd = [](float x, float y) {
            // The figure and a thin vertical spear shaft at x 12.6 are unioned, so one outline
            // surrounds both.
            return std::min(sdPerson(x, y, 7.0f, 1.6f, 1.05f), artSdLine(x, y, {12.6f, 1.6f}, {12.6f, 15.0f}, 1.1f));
        };
        // Ink grown by 1 px, then the bevel over the ungrown shape, the same two steps as in body.
        p.fill(sd, INK, 1.0f);
        p.bevel(sd, artVGrad(artRgb(240, 200, 140), artRgb(150, 90, 40), 1, 15), 1.2f, 0.5f);
        // The spearhead is a disc of radius 1.8 kept only above y 3.2. Its pale metal colour is
        // painted over the shaft's top end.
        p.fill([](float x, float y) { return std::max(artSdCircle(x, y, 12.6f, 2.4f, 1.8f), y - 3.2f); },
               artRgb(220, 230, 240));
        // Unlike the read-outs above, this one goes through out.bmp.
        out.bmp(p.done(), "images/natives.bmp");
    }
}

// ---------------------------------------------------------------------------
// Tab icons of the top bar (32 high: they sit between the tab title line and the
// read-out line), and the quick-menu button.

inline CArtImage tabIcon(int w, const CShape& sh, const std::function<float(float, float)>& unit, const CArtFill& fill,
                         const std::function<void(CArtPen&)>& extra = nullptr) {
    // All tab icons are 32 px tall and drawn at 4x. Only the width changes.
    CArtPen pen;
    pen.begin(w, 32, 4);
    // The unit shape is mapped through sh, so the shadow, outline and bevel below all work in
    // final pixels.
    CArtSdf sd = sh.map(unit);
    // Heavier than body's look: a 1.4 px blurred shadow offset (1.0, 1.6), a 1.4 px outline and a
    // 2 px bevel.
    pen.shadow(sd, 1.4f, 1.0f, 1.6f, 0.6f, 1.4f);
    pen.fill(sd, INK, 1.4f);
    pen.bevel(sd, fill, 2.0f, 0.6f);
    // Extras run after the body, on top of it, in final pixels. They place details with sh.X, sh.Y
    // or sh.P themselves.
    if (extra) extra(pen);
    return pen.done();
}

inline void genTabIcons(CGenOutput& out) {
    // Standard tab mapping: k = 1.8 with a 1.6 px margin, so the 16-unit box fills 1.6..30.4 px of
    // the 32 px height.
    CShape s;
    s.k = 1.8f;
    s.ox = 1.6f;
    s.oy = 1.6f;
    // Empire: the crown, wider than the other tabs.
    CShape wide = s;
    wide.k = 2.0f;
    wide.ox = 4;
    wide.oy = 0.5f;
    out.png(tabIcon(40, wide, sdCrown, goldFill(4, 32),
                    [&](CArtPen& p) {
                        for (float jx : {5.0f, 8.0f, 11.0f}) {
                            // Gems sit at unit y 11.2 on the crown's band. With wide.k = 2 and ox
                            // = 4 the three centres land at x 14, 20 and 26 px, y 22.9 px.
                            float cx = wide.X(jx), cy = wide.Y(11.2f);
                            auto gem = [=](float x, float y) { return artSdCircle(x, y, cx, cy, 1.7f); };
                            // Gem radius 1.7 and outline 0.6 are in pixels, because this lambda
                            // already works in final pixels.
                            p.fill(gem, artRgb(40, 10, 10), 0.6f);
                            // The exact float comparison is reliable because jx comes straight
                            // from the same literal. The middle gem is blue and the outer two red.
                            p.bevel(gem, artFlat(jx == 8.0f ? artRgb(60, 200, 255) : artRgb(230, 40, 60)), 1.0f, 0.8f);
                        }
                    }),
            "images/interface/empire.png", true);
    // Finances: three stacks of coins.
    auto coins = [](float x, float y) {
        // Start from a huge distance so the first min takes the first stack's value.
        float d = 1e9f;
        const float cx[3] = {3.8f, 8.0f, 12.2f}, top[3] = {8.0f, 3.4f, 6.2f};
        for (int i = 0; i < 3; ++i)
            d = std::min(d, artSdBox(x, y, cx[i], (top[i] + 15) * 0.5f, 2.3f, (15 - top[i]) * 0.5f, 1.0f));
        return d;
    };
    out.png(tabIcon(36, s, coins, goldFill(6, 32),
                    [&](CArtPen& p) {
                        // Must match coins' arrays above so the rim lines fall on the stacks.
                        const float cx[3] = {3.8f, 8.0f, 12.2f}, top[3] = {8.0f, 3.4f, 6.2f};
                        for (int i = 0; i < 3; ++i)
                            for (float yy = top[i] + 1.6f; yy < 14.6f; yy += 1.6f) {
                                // Line ends are converted to pixels, so the 0.5 line width in the
                                // next call is in pixels, not units.
                                CArtVec a = s.P(cx[i] - 2.0f, yy), b = s.P(cx[i] + 2.0f, yy);
                                p.fill([=](float x, float y) { return artSdLine(x, y, a, b, 0.5f); },
                                       artRgb(120, 70, 10, 0.7f));
                            }
                    }),
            "images/interface/finances.png", true);
    // Industry: factory with lit windows.
    out.png(tabIcon(36, s, sdFactory, artVGrad(artRgb(190, 204, 226), artRgb(80, 96, 126), 2, 32),
                    [&](CArtPen& p) {
                        // Three windows at the foot of the three roof bays.
                        for (float wx : {3.0f, 6.4f, 9.8f}) {
                            CArtVec c = s.P(wx, 11.4f);
                            // Window half-sizes 1.6 by 2.0 are pixels, since c is already in
                            // pixels.
                            p.fill([=](float x, float y) { return artSdBox(x, y, c.x, c.y, 1.6f, 2.0f, 0.4f); },
                                   artRgb(255, 214, 110));
                        }
                        // Soft grey puff centred just above the chimney's top. Grow is 0, so the
                        // halo comes from the blur alone.
                        p.glow([&](float x, float y) { return artSdCircle(x, y, s.X(12.4f), s.Y(0.2f), 2.0f); },
                               artRgb(200, 210, 220), 2.0f, 0.0f, 0.5f);
                    }),
            "images/interface/industry.png", true);
    out.png(tabIcon(36, s, sdAtom, artVGrad(artRgb(220, 252, 255), CYAN, 2, 32),
                    [&](CArtPen& p) {
                        // A nucleus of radius 3.4 px is larger than sdAtom's 2-unit disc (3.6 px
                        // at k = 1.8). It therefore covers that disc entirely with its own outline
                        // and gold.
                        auto nuc = [&](float x, float y) { return artSdCircle(x, y, s.X(8), s.Y(8), 3.4f); };
                        p.fill(nuc, INK, 0.8f);
                        // goldFill(12, 20) spans the nucleus's own pixel rows around s.Y(8) = 16,
                        // so the gold's full range appears on the small disc.
                        p.bevel(nuc, goldFill(12, 20), 1.2f, 0.7f);
                    }),
            "images/interface/research.png", true);
    out.png(tabIcon(36, s, sdShip, artVGrad(artRgb(214, 226, 244), artRgb(84, 100, 136), 2, 32),
                    [&](CArtPen& p) {
                        for (float ex : {6.9f, 9.1f}) {
                            // Unit y 15.4 is just below the hull's stern at 15.0, so each engine
                            // glow trails behind the ship.
                            float cx = s.X(ex), cy = s.Y(15.4f);
                            p.glow([=](float x, float y) { return artSdCircle(x, y, cx, cy, 0.8f); }, CYAN, 1.6f, 0.4f,
                                   1.0f);
                        }
                        // Blue centre stripe along the hull from unit y 4 to 11, drawn in pixels
                        // via s.P.
                        CArtVec a = s.P(8, 4.0f), b = s.P(8, 11.0f);
                        p.fill([=](float x, float y) { return artSdLine(x, y, a, b, 1.6f); }, artRgb(40, 140, 190));
                    }),
            "images/interface/fleet.png", true);

    // The quick-menu button is not a tab: 18 px square, drawn at 6x.
    CArtPen pen;
    pen.begin(18, 18, 6);
    // Rounded box with half size 8.2 about the centre (9, 9), spanning 0.8..17.2. The 0.8 px ink
    // ring below grows it to reach the canvas edge.
    auto box = [](float x, float y) { return artSdBox(x, y, 9, 9, 8.2f, 8.2f, 2.0f); };
    pen.fill(box, INK, 0.8f);
    pen.bevel(box, artVGrad(artRgb(128, 146, 176), artRgb(66, 80, 108), 0, 18), 1.6f, 0.7f);
    // Three pale bars, 3.6 px apart. Each gets its own thin dark outline before its bevel.
    for (float yy : {5.4f, 9.0f, 12.6f}) {
        auto bar = [yy](float x, float y) { return artSdLine(x, y, {5.0f, yy}, {13.0f, yy}, 1.8f); };
        pen.fill(bar, artRgb(10, 16, 30, 0.8f), 0.6f);
        pen.bevel(bar, artFlat(artRgb(236, 246, 255)), 0.6f, 0.3f);
    }
    out.png(pen.done(), "images/interface/menubutton.png", true);
}

// ---------------------------------------------------------------------------
// Page frame pieces: title strip (begin, stretchable middle, end), close and
// help buttons, scroller arrows. Keyed BMPs.

inline CArtColor stripColor(float y) {
    // Dark blue bar, bright top edge, cyan line near the bottom.
    static const std::vector<CArtRampStop> ramp = {{0.0f, artRgb(150, 170, 200)}, {0.08f, artRgb(70, 90, 126)},
                                                   {0.2f, artRgb(40, 56, 92)},    {0.7f, artRgb(18, 28, 56)},
                                                   {0.8f, artRgb(12, 20, 42)},    {0.84f, artRgb(15, 188, 220)},
                                                   {0.9f, artRgb(10, 96, 124)},   {1.0f, artRgb(8, 12, 24)}};
    // The ramp is laid out over the 23 px strip height. Example: the cyan stop at 0.84 falls near
    // y 19.3. y is clamped, so samples outside the strip take the end colours.
    return artRamp(ramp, artClamp01(y / 23.0f));
}

inline void genPageWidgets(CGenOutput& out) {
    // Middle: uniform across so it stretches cleanly.
    CArtImage mid;
    // A plain image with no supersampling. The colour depends only on y.
    mid.create(16, 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 16; ++x) mid.at(x, y) = stripColor(y + 0.5f);
    out.bmp(mid, "images/interface/title-mid.bmp");
    for (int side = 0; side < 2; ++side) {
        CArtPen p;
        // Each end piece is 30 px wide and as tall as the middle piece.
        p.begin(30, 23, 6);
        bool left = side == 0;
        // The bar runs off the open side; the closed side is rounded with a gold cap.
        auto bar = [left](float x, float y) {
            // The box has half width 26. For the left piece it is centred at x 30 and spans 4..56:
            // its rounded left end shows and it runs off the right edge. The right piece mirrors
            // this with its centre at 0.
            float cx = left ? 30.0f : 0.0f;
            return artSdBox(x, y, cx, 11.5f, 26.0f, 11.5f, 5.0f);
        };
        // fillWith is used so the colour follows stripColor row by row in final pixels and matches
        // the middle piece.
        p.fillWith(bar, [](float, float y) { return stripColor(y); });
        auto cap = [left](float x, float y) {
            float cx = left ? 6.0f : 24.0f;
            // An outer rounded box minus an inner one leaves a gold frame, 1.8 px thick at the
            // sides and 3 px at top and bottom, close to the rounded end.
            return std::max(artSdBox(x, y, cx, 11.5f, 3.0f, 10.0f, 2.5f), -artSdBox(x, y, cx, 11.5f, 1.2f, 7.0f, 1.0f));
        };
        p.fill(cap, artRgb(30, 20, 4), 0.6f);
        p.bevel(cap, goldFill(1, 22), 1.0f, 0.7f);
        auto gem = [left](float x, float y) {
            float cx = left ? 6.0f : 24.0f;
            // Diamond inside the cap's opening, 3.2 px wide and running from y 7.4 to 15.6.
            return artSdPolygon(x, y, {{cx, 7.4f}, {cx + 1.6f, 11.5f}, {cx, 15.6f}, {cx - 1.6f, 11.5f}});
        };
        // Bevelled with no ink outline, so the gold cap frames it directly.
        p.bevel(gem, artFlat(CYAN), 0.8f, 0.8f);
        out.bmp(p.done(), left ? "images/interface/title-begin.bmp" : "images/interface/title-end.bmp");
    }

    // Shared by the close, help and scroller buttons: an ink box inset 0.6 px, then a bevelled box
    // inset 1.4 px, which leaves a 0.8 px dark rim. For size 23, c = 11.5 and the ink box spans
    // 0.6..22.4.
    auto button = [](CArtPen& p, const CArtColor& top, const CArtColor& bottom, float size) {
        float c = size * 0.5f;
        auto box = [c](float x, float y) { return artSdBox(x, y, c, c, c - 0.6f, c - 0.6f, 3.0f); };
        p.fill(box, INK, 0.0f);
        p.bevel([c](float x, float y) { return artSdBox(x, y, c, c, c - 1.4f, c - 1.4f, 2.4f); },
                artVGrad(top, bottom, 0, size), 1.8f, 0.75f);
    };
    {
        CArtPen p;
        p.begin(23, 23, 6);
        button(p, artRgb(230, 110, 96), artRgb(120, 20, 24), 23);
        auto x = [](float px, float py) {
            // Two crossing strokes, 2.4 px wide, corner to corner between 7.2 and 15.8, crossing
            // at the centre (11.5, 11.5).
            return std::min(artSdLine(px, py, {7.2f, 7.2f}, {15.8f, 15.8f}, 2.4f),
                            artSdLine(px, py, {15.8f, 7.2f}, {7.2f, 15.8f}, 2.4f));
        };
        // The dark red outline is grown by 0.8 px so the white cross stands out against the red
        // button.
        p.fill(x, artRgb(60, 0, 0, 0.8f), 0.8f);
        p.bevel(x, artFlat(artRgb(255, 246, 240)), 0.8f, 0.4f);
        out.bmp(p.done(), "images/interface/iclose.bmp");
    }
    {
        CArtPen p;
        p.begin(23, 23, 6);
        button(p, artRgb(110, 170, 230), artRgb(20, 60, 130), 23);
        auto q = [](float px, float py) {
            // The sweep runs from -3.3 rad, just past the left side, clockwise over the top to 1.2
            // rad at the lower right. In artSdArc that is a mid angle of -1.05 and a half-sweep of
            // 2.25. Its lower right end meets the stem.
            float hook = artSdArc(px, py, 11.5f, 8.6f, 3.4f, 2.3f, -3.3f, 1.2f);
            // Short diagonal stem from the hook's end down towards the centre line x 11.5.
            float stem = artSdLine(px, py, {12.9f, 11.7f}, {11.5f, 13.2f}, 2.3f);
            // The dot sits below the stem at y 17.0.
            float dot = artSdCircle(px, py, 11.5f, 17.0f, 1.45f);
            return std::min({hook, stem, dot});
        };
        p.fill(q, artRgb(0, 20, 60, 0.8f), 0.8f);
        p.bevel(q, artFlat(artRgb(245, 250, 255)), 0.8f, 0.4f);
        out.bmp(p.done(), "images/interface/ihelp.bmp");
    }
    for (int dir = 0; dir < 2; ++dir) {
        CArtPen p;
        p.begin(18, 18, 6);
        // Light so the inactive-button tint shows.
        button(p, artRgb(200, 214, 232), artRgb(110, 126, 156), 18);
        // Up arrow: tip at y 5.6, base at y 11.6. Down arrow: tip at y 12.4, base at y 6.4. Both
        // are centred on x 9 of the 18 px button.
        float t = dir == 0 ? 5.6f : 12.4f, b = dir == 0 ? 11.6f : 6.4f;
        std::vector<CArtVec> tri = {{9, t}, {13.4f, b}, {4.6f, b}};
        // The triangle is grown by 0.5 px, which also rounds its corners.
        auto sd = [tri](float x, float y) { return artSdPolygon(x, y, tri) - 0.5f; };
        // Grow is 0: the arrow is filled once in dark ink, with no outline or bevel.
        p.fill(sd, artRgb(10, 20, 40), 0.0f);
        out.bmp(p.done(),
                dir == 0 ? "images/interface/scrollerarrow-up.bmp" : "images/interface/scrollerarrow-down.bmp");
    }
}

// ---------------------------------------------------------------------------
// Star-map pictures: disc, rings and outlines (white, tinted by the map),
// order marks, troop mark, rank icons, no-recon marks, ruins, squadron outlines.

inline CArtImage whiteShape(int size, const CArtSdf& sd, float softGlow = 0) {
    CArtPen p;
    // 3x supersampling is used here because these pictures are larger (64 or 128 px).
    p.begin(size, size, 3);
    // The optional white halo goes under the shape at half opacity.
    if (softGlow > 0) p.glow(sd, artRgb(255, 255, 255), softGlow, 0, 0.5f);
    // Pure white, so the game's tint sets the final colour.
    p.fill(sd, artRgb(255, 255, 255));
    return p.done();
}

inline CArtImage keyedIcon(int size, float k, const std::function<float(float, float)>& unit, const CArtFill& fill,
                           const std::function<void(CArtPen&, const CShape&)>& extra = nullptr) {
    CShape s;
    s.k = k;
    // Centres the 16-unit box: the margin is half the space left over. Example: size 32 and k 1.7
    // give 27.2 px of icon and a 2.4 px margin on each side.
    s.ox = (size - 16 * k) * 0.5f;
    s.oy = (size - 16 * k) * 0.5f;
    CArtPen p;
    p.begin(size, size, 6);
    CArtSdf sd = s.map(unit);
    // Outline and bevel scale with the icon size. At 32 px that is a 1.6 px outline and a bevel of
    // about 2.3 px.
    p.fill(sd, INK, size / 20.0f);
    p.bevel(sd, fill, size / 14.0f, 0.6f);
    // Extras receive the CShape, so they can describe details in units through s.map.
    if (extra) extra(p, s);
    return p.done();
}

inline void genMapMarks(CGenOutput& out) {
    const float C = 64;
    // The disc has radius 62 in the 128 px picture, leaving 2 px for antialiasing.
    out.png(whiteShape(128, [=](float x, float y) { return artSdCircle(x, y, C, C, 62); }), "images/circle.png", true);
    out.png(whiteShape(
                128,
                [=](float x, float y) {
                    // Thin ring 3 px wide, from radius 48.5 to 51.5.
                    float d = artSdRing(x, y, C, C, 50, 3.0f);
                    // Four bracket ticks pointing in.
                    for (int i = 0; i < 4; ++i) {
                        // Four ticks at 45°, 135°, 225° and 315°, from radius 54 out to 62, 5 px
                        // wide.
                        float a = i * 1.5708f + 0.7854f;
                        CArtVec p0{C + std::cos(a) * 54, C + std::sin(a) * 54},
                            p1{C + std::cos(a) * 62, C + std::sin(a) * 62};
                        d = std::min(d, artSdLine(x, y, p0, p1, 5.0f));
                    }
                    return d;
                },
                3.0f),
            "images/outline_planet.png", true);
    out.png(whiteShape(
                128,
                [=](float x, float y) {
                    float d = 1e9f;
                    // Dashed ring with outward warning spikes.
                    float a = std::atan2(y - C, x - C);
                    // Adding 1e3 pushes the ring far outside wherever cos(8a) <= -0.3. This cuts
                    // eight gaps, evenly spaced around the ring.
                    float dash = std::cos(a * 8) > -0.3f ? 0.0f : 1e3f;
                    d = std::min(d, artSdRing(x, y, C, C, 46, 4.0f) + dash);
                    for (int i = 0; i < 8; ++i) {
                        float b = i * 0.7854f;
                        // (pa, pb) is the direction perpendicular to the spike's axis, used to
                        // spread its base 6 px each way.
                        float ca = std::cos(b), sa = std::sin(b), pa = -sa, pb = ca;
                        // Each spike's tip is at radius 62 and its 12 px base at radius 50. The
                        // eight spikes are 45° apart.
                        std::vector<CArtVec> tri = {{C + ca * 62, C + sa * 62},
                                                    {C + ca * 50 + pa * 6, C + sa * 50 + pb * 6},
                                                    {C + ca * 50 - pa * 6, C + sa * 50 - pb * 6}};
                        d = std::min(d, artSdPolygon(x, y, tri));
                    }
                    return d;
                },
                3.0f),
            "images/outline_warning.png", true);
    out.png(whiteShape(
                128,
                [=](float x, float y) {
                    // A torn, swirling ring: radius wobbles with the angle.
                    float a = std::atan2(y - C, x - C);
                    float r = artLength(x - C, y - C);
                    // The radius offset mixes a 5-lobe and an 11-lobe wave, and the first wave
                    // also drifts with r. The offset is at most 10 px either way.
                    float wob = 6 * std::sin(a * 5 + r * 0.08f) + 4 * std::sin(a * 11 - 1.3f);
                    // The outer band is 6.4 px wide around radius 48 + wob. Because the offset
                    // varies, this is only an approximate distance.
                    float d = std::fabs(r - 48 - wob) - 3.2f;
                    // The inner band sits near radius 36. It moves against the outer one (-0.6
                    // wob) and is thinner (3.2 px).
                    float inner = std::fabs(r - 36 + wob * 0.6f) - 1.6f;
                    // The inner band is kept only where cos(3a + 1) > 0.2, which leaves three
                    // separate arcs.
                    inner += std::cos(a * 3 + 1) > 0.2f ? 0 : 1e3f;
                    return std::min(d, inner);
                },
                4.0f),
            "images/outline_rift.png", true);
    // Squadron outlines: corner brackets around the square marker.
    out.png(whiteShape(
                64,
                [](float x, float y) {
                    // The outline of a square with half size 27, thickened into a band 4.4 px wide
                    // (|d| - 2.2).
                    float box = std::fabs(artSdBox(x, y, 32, 32, 27, 27, 4)) - 2.2f;
                    // Negative within 13 px of either centre line, a cross shape.
                    float gap = std::min(std::fabs(x - 32), std::fabs(y - 32)) - 13;
                    // Subtracting that cross from the band leaves the four corner brackets. Each
                    // runs from 13 px off centre out to the square's edge.
                    return std::max(box, -gap);
                },
                2.0f),
            "images/flotilla-outline.png", true);
    out.png(whiteShape(
                64,
                [](float x, float y) {
                    // |x| + |y| - 29 measures along the axes. Multiplying by 0.7071 turns it into
                    // the true distance to the diamond's slanted sides.
                    float dia = (std::fabs(x - 32) + std::fabs(y - 32) - 29) * 0.7071f;
                    float d = std::fabs(dia) - 2.2f;
                    // With a 7 px gap, subtracting the cross removes the diamond's four tips,
                    // which lie on the axes. Four edge strokes remain.
                    float gap = std::min(std::fabs(x - 32), std::fabs(y - 32)) - 7;
                    return std::max(d, -gap);
                },
                2.0f),
            "images/flotilla-movemarker-outline.png", true);

    // Order marks (keyed BMPs, 32x32).
    out.bmp(keyedIcon(
                32, 1.7f,
                [](float x, float y) {
                    // Dome of radius 6.4 centred at y 15.4, kept above y 15. This leaves roughly a
                    // half dome.
                    float dome = std::max(artSdCircle(x, y, 8, 15.4f, 6.4f), y - 15.0f);
                    // The flag is moved 4.5 units right and 1.2 units down so its pole rises out
                    // of the dome.
                    return std::min(dome, sdFlag(x - 4.5f, y * 1.0f - 1.2f));
                },
                [](float x, float y) {
                    // Fill coordinates are final pixels. The upper right region (y < 10.5, x > 16)
                    // is the flag's cloth and gets green, everything else a pale grey blue.
                    if (y < 10.5f && x > 16) return artMix(artRgb(160, 255, 140), artRgb(30, 160, 40), y / 12);
                    return artMix(artRgb(220, 236, 250), artRgb(110, 130, 160), y / 32);
                }),
            "images/a-colonize.bmp");
    out.bmp(keyedIcon(
                32, 1.75f,
                [](float x, float y) {
                    // Magnifier glass: a ring of radius 4.4, 2.2 units thick.
                    float lens = artSdRing(x, y, 6.6f, 6.6f, 4.4f, 2.2f);
                    float handle = artSdLine(x, y, {10.0f, 10.0f}, {14.4f, 14.4f}, 3.0f);
                    return std::min(lens, handle);
                },
                artVGrad(artRgb(200, 246, 255), artRgb(20, 130, 170), 0, 32),
                [](CArtPen& p, const CShape& s) {
                    // Translucent blue (alpha 0.45) filling the glass inside the ring, drawn in
                    // units through s.map.
                    p.fill(s.map([](float x, float y) { return artSdCircle(x, y, 6.6f, 6.6f, 3.3f); }),
                           artRgb(120, 210, 240, 0.45f));
                }),
            "images/a-explore.bmp");
    out.bmp(keyedIcon(
                32, 1.7f,
                [](float x, float y) {
                    float globe = artSdCircle(x, y, 7.4f, 8.6f, 5.6f);
                    // The arc spans -2.6..-0.4 rad, the upper part of a circle of radius 7.4
                    // around the globe. The triangle head sits at its right end.
                    float arrow = artSdArc(x, y, 7.4f, 8.6f, 7.4f, 1.6f, -2.6f, -0.4f);
                    std::vector<CArtVec> head = {{14.6f, 4.2f}, {15.4f, 8.8f}, {11.2f, 6.6f}};
                    return std::min({globe, arrow, artSdPolygon(x, y, head)});
                },
                [](float x, float y) {
                    // Coordinates are divided by 5 so the noise varies over a few pixels.
                    float n = artFbm(x / 5, y / 5, 61u, 3);
                    // The narrow 0.45..0.55 smoothstep gives sharp borders between orange and
                    // green patches.
                    CArtColor land = artMix(artRgb(255, 190, 90), artRgb(110, 170, 60), artSmoothstep(0.45f, 0.55f, n));
                    // Brightness falls from 1.1 at the top to about 0.43 at the bottom row (32).
                    return artScale(land, 1.1f - y / 48);
                }),
            "images/a-terraform.bmp");
    out.bmp(keyedIcon(
                32, 1.8f,
                [](float x, float y) {
                    // The helmet is moved one unit down to leave room above for the rifle's
                    // muzzle.
                    float helmet = sdHelmet(x, y - 1.0f);
                    // Rifle as a thin diagonal from the lower left to the upper right, unioned
                    // with the helmet under one outline.
                    float rifle = artSdLine(x, y, {1.8f, 15.0f}, {13.8f, 3.0f}, 1.3f);
                    return std::min(helmet, rifle);
                },
                artVGrad(artRgb(190, 210, 150), artRgb(60, 80, 46), 0, 32)),
            "images/infantry.bmp");

    // Rank icons: seat of government (crown over a star) and a senior officer's star.
    out.png(keyedIcon(32, 1.8f, sdCrown, goldFill(4, 28),
                      [](CArtPen& p, const CShape& s) {
                          auto st = s.map([](float x, float y) {
                              // Small white star centred at (8, 10), in the crown's band, drawn
                              // after the crown's bevel.
                              return artSdPolygon(x, y, artStarPolygon(8, 10.0f, 5, 2.6f, 2.6f, 1.1f));
                          });
                          p.fill(st, artRgb(255, 255, 240));
                      }),
            "images/adm9.png", true);
    out.png(keyedIcon(32, 1.7f, sdStar5, artVGrad(artRgb(250, 252, 255), artRgb(130, 146, 170), 2, 30)),
            "images/adm8.png", true);

    // No-recon: a dim eye struck through.
    auto noRecon = [](int size) {
        CShape s;
        // The 16-unit box is scaled to 95% of the icon, with a 2.5% margin on each side. Example:
        // size 16 gives k = 0.95 and a 0.4 px margin.
        s.k = size / 16.0f * 0.95f;
        s.ox = s.oy = size * 0.025f;
        CArtPen p;
        p.begin(size, size, 6);
        auto eye = s.map([](float x, float y) { return sdEye(x, y, 8, 8, 14.6f, 4.6f); });
        // Outline and bevel widths scale with size, matching keyedIcon's proportions.
        p.fill(eye, INK, size / 20.0f);
        p.bevel(eye, artVGrad(artRgb(200, 208, 220), artRgb(110, 118, 134), 0, (float)size), size / 16.0f, 0.5f);
        // Dark pupil of radius 2.6 units, drawn without an outline.
        p.fill(s.map([](float x, float y) { return artSdCircle(x, y, 8, 8, 2.6f); }), artRgb(40, 48, 64));
        auto slash = s.map([](float x, float y) { return artSdLine(x, y, {2.6f, 13.6f}, {13.4f, 2.4f}, 1.8f); });
        // The slash is filled twice. First it is grown in ink by size/24 as an outline, then red
        // over the ungrown shape.
        p.fill(slash, INK, size / 24.0f);
        p.fill(slash, artRgb(230, 60, 50));
        return p.done();
    };
    // The same painter at two sizes. Every width inside it scales with size.
    out.png(noRecon(16), "images/norecons.png", true);
    out.png(noRecon(32), "images/noreconb.png", true);

    out.png(keyedIcon(
                32, 1.8f,
                [](float x, float y) {
                    // Base slab across the bottom of the ruins.
                    float base = artSdBox(x, y, 8, 14.0f, 7.4f, 1.2f, 0.4f);
                    float c1 = artSdBox(x, y, 3.4f, 8.8f, 1.5f, 4.4f);
                    float c2 = std::max(artSdBox(x, y, 8.0f, 7.6f, 1.5f, 5.6f), y - 2.4f - (x - 6.5f) * 0.8f);
                    // This column is cut by a slanted line: only the part below y = 3.6 + 0.9(x -
                    // 6.5) is kept, which gives it a broken top.
                    c2 = std::max(artSdBox(x, y, 8.0f, 8.4f, 1.5f, 4.8f), -(y - 3.6f - (x - 6.5f) * 0.9f));
                    // The short right column reaches only up to y 7.6.
                    float c3 = artSdBox(x, y, 12.6f, 10.4f, 1.5f, 2.8f);
                    // The remaining lintel rests on the left and middle columns.
                    float lintel = artSdBox(x, y, 5.6f, 3.8f, 3.6f, 0.9f);
                    return std::min({base, c1, c2, c3, lintel});
                },
                artVGrad(artRgb(246, 226, 176), artRgb(150, 118, 70), 0, 32)),
            "images/ruins1.png", true);
}

// ---------------------------------------------------------------------------
// Planet picture badges.

inline void specBadge(CArtPen& p, int spec) {
    CShape s;
    s.k = 2.3f;
    // Centres the 16-unit box on the 40 px badge: 20 - 8 × 2.3 = 1.6, so unit 8 lands on pixel 20
    // and the box spans 1.6..38.4.
    s.ox = 20 - 8 * s.k;
    s.oy = 20 - 8 * s.k;
    auto draw = [&](const std::function<float(float, float)>& unit, const CArtFill& fill) {
        CArtSdf sd = s.map(unit);
        // Every part drawn through draw gets its own shadow, 1.2 px outline and 1.8 px bevel.
        // Shapes drawn later overlap earlier ones with their full outline.
        p.shadow(sd, 1.0f, 0.8f, 1.2f, 0.6f, 1.2f);
        p.fill(sd, INK, 1.2f);
        p.bevel(sd, fill, 1.8f, 0.6f);
    };
    switch (spec) {
    case 0: // Balanced: a disc divided among the industries' colours
        draw([](float x, float y) { return artSdCircle(x, y, 8, 8, 6.8f); },
             [&](float x, float y) {
                 // Fill coordinates are final pixels, so the badge centre is (20, 20). Adding
                 // about π shifts the angle into the range 0..2π.
                 float a = std::atan2(y - 20, x - 20) + 3.14159f;
                 static const CArtColor cols[5] = {artRgb(120, 210, 80), artRgb(150, 170, 230), artRgb(60, 200, 170),
                                                   artRgb(220, 170, 80), artRgb(90, 150, 240)};
                 // The angle is split into five equal slices. min(4, …) keeps the index within the
                 // five-entry array at the top end.
                 return cols[std::min(4, (int)(a / 6.2832f * 5))];
             });
        // Small pale hub covering the point where the five slices meet.
        p.fill(s.map([](float x, float y) { return artSdCircle(x, y, 8, 8, 2.2f); }), artRgb(250, 246, 230));
        break;
    // Badge gradients run over pixels 4..36, about the unit box's pixel span.
    case 1: draw(sdWheat, artVGrad(artRgb(230, 255, 140), artRgb(70, 150, 30), 4, 36)); break;
    case 2: // Mining: pickaxe over a crystal
        // The crystal is painted first. The pickaxe is drawn over it with its own shadow and
        // outline.
        draw(sdCrystal, artVGrad(artRgb(210, 220, 255), artRgb(90, 100, 180), 4, 36));
        draw(
            [](float x, float y) {
                float handle = artSdLine(x, y, {3.0f, 14.0f}, {11.4f, 4.6f}, 1.5f);
                // Pick head: an arc of radius 6.6 across the top of the handle's upper end.
                float head = artSdArc(x, y, 11.0f, 9.2f, 6.6f, 1.8f, -2.7f, -0.5f);
                return std::min(handle, head);
            },
            artVGrad(artRgb(240, 240, 246), artRgb(120, 110, 100), 4, 36));
        break;
    case 3: draw(sdDroplet, artVGrad(artRgb(200, 255, 230), artRgb(30, 150, 130), 4, 36)); break;
    case 4:
        draw([](float x, float y) { return sdGear(x, y, 8, 8, 7.2f, 8); },
             artVGrad(artRgb(230, 236, 246), artRgb(110, 124, 150), 4, 36));
        break;
    default: // Services: office tower with lit windows
        draw(
            [](float x, float y) {
                // Two towers: a tall one on the left and a shorter one on the right.
                return std::min(artSdBox(x, y, 6.4f, 8.6f, 3.6f, 6.6f, 0.3f),
                                artSdBox(x, y, 12.0f, 10.6f, 2.6f, 4.6f, 0.3f));
            },
            artVGrad(artRgb(170, 210, 255), artRgb(40, 80, 160), 4, 36));
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c) {
                // A 5 by 2 window grid at unit x 5.0 and 7.8 and unit y 3.6..13.2, all inside the
                // tall left tower (x 2.8..10.0).
                CArtVec w = s.P(5.0f + c * 2.8f, 3.6f + r * 2.4f);
                // Window half-sizes 1.2 by 1.1 are pixels.
                p.fill([=](float x, float y) { return artSdBox(x, y, w.x, w.y, 1.2f, 1.1f); }, artRgb(255, 236, 150));
            }
        break;
    }
}

inline void genPlanetBadges(CGenOutput& out) {
    {
        CArtPen p;
        // 65 by 45 plate behind the specialisation badge, drawn at 4x.
        p.begin(65, 45, 4);
        auto box = [](float x, float y) { return artSdBox(x, y, 32.5f, 22.5f, 31.5f, 21.5f, 6); };
        p.fill(box, INK, 0.5f);
        p.bevel(box, artVGrad(artRgb(112, 128, 158), artRgb(60, 72, 100), 0, 45), 2.0f, 0.7f);
        // The well is set 1.5 px right of the plate's centre (34 against 32.5).
        auto well = [](float x, float y) { return artSdBox(x, y, 34, 22.5f, 22, 19.5f, 5); };
        p.bevel(
            well,
            [](float x, float y) {
                float r = artLength((x - 34) / 22, (y - 22) / 20);
                return artMix(artRgb(20, 40, 70), artRgb(6, 10, 24), artClamp01(r));
            },
            2.0f, -0.8f);
        // Thin half-transparent cyan line along the well's edge.
        p.stroke(well, artWithAlpha(CYAN, 0.5f), 0.8f);
        out.png(p.done(), "images/interface/planet-specbackground.png", true);
    }
    // Six badges, spec 0..5. specBadge's default case draws spec 5.
    for (int spec = 0; spec <= 5; ++spec) {
        CArtPen p;
        p.begin(40, 40, 4);
        specBadge(p, spec);
        char name[64];
        // The 64-byte buffer holds the fixed path plus one digit.
        snprintf(name, sizeof name, "images/interface/planet-spec%d.png", spec);
        out.png(p.done(), name, true);
    }
    {
        CArtPen p;
        p.begin(32, 32, 6);
        // Gold rim of radius 15.2, nearly filling the 32 px picture.
        auto rim = [](float x, float y) { return artSdCircle(x, y, 16, 16, 15.2f); };
        p.fill(rim, INK, 0.6f);
        p.bevel(rim, goldFill(1, 31), 2.0f, 0.8f);
        p.bevel([](float x, float y) { return artSdCircle(x, y, 16, 16, 12.4f); },
                [](float x, float y) {
                    // Radial shade centred up and to the left of middle at (13, 13), so the upper
                    // left of the inset disc is lighter.
                    return artMix(artRgb(24, 34, 60), artRgb(6, 8, 18), artLength(x - 13, y - 13) / 14);
                },
                2.0f, -0.8f);
        out.png(p.done(), "images/interface/bgres.png", true);
    }
    {
        // Range badge: dark disc; the mask above it (tinted with the range colour) is a signal ring.
        CArtPen p;
        p.begin(32, 32, 6);
        auto disc = [](float x, float y) { return artSdCircle(x, y, 16, 16, 15.0f); };
        p.fill(disc, INK, 0.6f);
        p.bevel(disc, artVGrad(artRgb(80, 94, 124), artRgb(30, 38, 60), 0, 32), 2.2f, 0.7f);
        // Recessed inner disc of radius 11.0 with a negative bevel, 4 px inside the disc's edge.
        p.bevel([](float x, float y) { return artSdCircle(x, y, 16, 16, 11.0f); },
                artVGrad(artRgb(8, 12, 24), artRgb(24, 32, 52), 4, 28), 1.6f, -0.7f);
        out.bmp(p.done(), "images/interface/commrange.bmp");
        CArtPen m;
        m.begin(32, 32, 6);
        auto ring = [](float x, float y) {
            // Angle of the sample point around the picture centre, used to place the gaps below.
            float a = std::atan2(y - 16, x - 16);
            // |sin 2a| is small near 0°, 90°, 180° and 270°. Adding 1e3 there cuts four gaps into
            // the ring.
            float gaps = std::fabs(std::sin(a * 2)) < 0.22f ? 1e3f : 0.0f;
            return artSdRing(x, y, 16, 16, 12.9f, 2.4f) + gaps;
        };
        // White on an otherwise empty canvas, so the tint applies only to the ring.
        m.fill(ring, artRgb(255, 255, 255));
        out.bmp(m.done(), "images/interface/commrangemask.bmp");
    }
    {
        // Size plate: a dark plate for the number on top; the life bar shows
        // through the open frame below it.
        CArtPen p;
        p.begin(32, 32, 6);
        // Plate over the upper part of the picture, y 1..18.
        auto plate = [](float x, float y) { return artSdBox(x, y, 16, 9.5f, 14.5f, 8.5f, 4.0f); };
        p.fill(plate, INK, 0.6f);
        p.bevel(plate, artVGrad(artRgb(70, 84, 112), artRgb(20, 26, 44), 1, 18), 1.8f, 0.7f);
        p.bevel([](float x, float y) { return artSdBox(x, y, 16, 9.5f, 11.5f, 6.0f, 2.5f); },
                artVGrad(artRgb(6, 10, 22), artRgb(18, 24, 40), 3, 16), 1.2f, -0.6f);
        // Outline of a rounded box spanning y 18..27, 1.6 px thick.
        auto frame = [](float x, float y) { return std::fabs(artSdBox(x, y, 16, 22.5f, 11.5f, 4.5f, 1.5f)) - 0.8f; };
        // Keeps only the part of the frame below y 18.6. Most of its top edge is removed, which
        // opens the frame towards the plate.
        auto frameCut = [&](float x, float y) { return std::max(frame(x, y), 18.6f - y); };
        p.fill(frameCut, artRgb(150, 170, 200));
        out.bmp(p.done(), "images/interface/planetsize.bmp");
    }
    out.png(keyedIcon(
                32, 1.85f,
                [](float x, float y) {
                    // Border shield.
                    std::vector<CArtVec> sh = {{1.6f, 1.8f}, {14.4f, 1.8f}, {14.4f, 7.2f}, {8, 15.2f}, {1.6f, 7.2f}};
                    // Shield: flat top, straight sides down to y 7.2, then a point at (8, 15.2).
                    // It is grown by 0.4 to round its corners.
                    return artSdPolygon(x, y, sh) - 0.4f;
                },
                artVGrad(artRgb(255, 190, 110), artRgb(190, 70, 20), 0, 32),
                [](CArtPen& p, const CShape& s) {
                    auto mark = s.map([](float x, float y) {
                        // Exclamation mark: a bar from y 4.2 to 8.6 and a dot at y 11.6, centred
                        // on the shield.
                        return std::min(artSdLine(x, y, {8, 4.2f}, {8, 8.6f}, 2.0f), artSdCircle(x, y, 8, 11.6f, 1.2f));
                    });
                    p.fill(mark, artRgb(40, 10, 0));
                }),
            "images/interface/frontierplanet.png", true);
}

// ---------------------------------------------------------------------------
// Portrait frames: 122 wide, the 96x96 portrait sits 13 pixels in.

inline CArtImage portraitFrame(int w, int h, bool statsArea) {
    CArtPen p;
    // 3x supersampling, because the frames are 122 px wide and up to 170 tall.
    p.begin(w, h, 3);
    auto outer = [=](float x, float y) {
        // The outer box fills the whole picture less 0.5 px, with 5 px corners.
        return artSdBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 0.5f, h * 0.5f - 0.5f, 5);
    };
    // Ink with no grow. The bevelled body below is inset 1 px further, and that 1 px ring is the
    // outline.
    p.fill(outer, INK, 0);
    p.bevel([=](float x, float y) { return artSdBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 1.5f, h * 0.5f - 1.5f, 4); },
            [](float x, float y) {
                // Coarse noise (scale 9 px) modulates brightness around 0.92 + 0.16n, giving the
                // metal a mottled look.
                float n = artFbm(x / 9, y / 9, 311u, 3);
                // Dividing y by 170 spreads the gradient over the tall frame's height. The shorter
                // frame uses only its upper part.
                return artScale(artMix(artRgb(120, 138, 168), artRgb(70, 84, 112), y / 170), 0.92f + 0.16f * n);
            },
            3.0f, 0.7f);
    // Gold inner rim and dark well behind the portrait.
    auto rim = [](float x, float y) { return artSdBox(x, y, 61, 61, 51, 51, 3); };
    // The rim box spans 10..112 px around (61, 61), the horizontal centre of the 122 px frame.
    p.fill(rim, INK, 0.6f);
    p.bevel(rim, goldFill(8, 114), 2.0f, 0.8f);
    p.bevel(
        [](float x, float y) { return artSdBox(x, y, 61, 61, 48.5f, 48.5f, 1.5f); },
        [](float x, float y) { return artMix(artRgb(30, 44, 74), artRgb(8, 12, 26), artLength(x - 61, y - 50) / 60); },
        2.0f, -0.7f);
    if (statsArea) {
        // Light panel for the official's name and statistics (printed in
        // black), from just under the portrait's rim (114) nearly to the
        // frame's foot (167): a name line and three lines of figures.
        auto panel = [=](float x, float y) { return artSdBox(x, y, w * 0.5f, 140.5f, w * 0.5f - 7, 26.5f, 3); };
        // The gradient's bounds match the panel's top and bottom, so it runs its full range
        // exactly across the panel.
        p.bevel(panel, artVGrad(artRgb(222, 226, 232), artRgb(176, 184, 198), 114, 167), 1.5f, -0.5f);
    }
    return p.done();
}

inline void genPortraitFrames(CGenOutput& out) {
    // The mini frame is square, with no stats panel below.
    out.png(portraitFrame(122, 122, false), "images/portrait/portraitminiframe.png", true);
    // The full frame is 48 px taller to hold the stats panel.
    out.png(portraitFrame(122, 170, true), "images/portrait/portraitframe.png", true);
}

inline void genInterface(CGenOutput& out) {
    // Each generator builds its own pens and writes its own files through out.
    genReadoutIcons(out);
    genTabIcons(out);
    genPageWidgets(out);
    genMapMarks(out);
    genPlanetBadges(out);
    genPortraitFrames(out);
}

} // namespace artui
