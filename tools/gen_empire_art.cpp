// Generator of the research, edict and victory pictures: the effect icons of
// the technology table (one per picture category), the technology bar and
// queue badge of the Research screen (light on dark, so the game can tint
// them), the bullet and level icons, the achievement and condition marks of
// the Victory page and the treaty marks of the Intelligence page. Flat
// outlined icons in the house style; deterministic.
//
// Usage: gen_empire_art [root]   (writes under root/data/images, default ".")
#include "art_emblem.h"
#include "art_interface.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <string>

using namespace artui;

namespace {

// Gold gradient ends shared by the crown effect icon, the achievement mark and the 24 px victory
// crown, so every gold picture in this generator uses the same two colours.
const CArtColor GOLD_TOP = artRgb(255, 236, 150), GOLD_BOTTOM = artRgb(186, 128, 30);

// Every picture here except the bar and the badge is painted through this helper, so the size, 16
// px unless stated, is the only thing that changes between icons.
CArtImage icon(const std::function<void(CArtPen&)>& paint, int size = 16) { return readout(paint, size); }

// The two page quadrilaterals leave a 0.8-unit gap between x 7.6 and x 8.4 for the spine.
// Subtracting 0.3 grows each page by 0.3, so the gap narrows to about 0.2.
float sdBook(float x, float y) {
    float left = artSdPolygon(x, y, {{1.2f, 3.4f}, {7.6f, 4.6f}, {7.6f, 14.4f}, {1.2f, 13.0f}});
    float right = artSdPolygon(x, y, {{8.4f, 4.6f}, {14.8f, 3.4f}, {14.8f, 13.0f}, {8.4f, 14.4f}});
    return std::min(left, right) - 0.3f;
}

float sdHouse(float x, float y) {
    return artSdPolygon(x, y,
                        {{1.6f, 7.6f},
                         {8.0f, 1.4f},
                         {14.4f, 7.6f},
                         {12.6f, 7.6f},
                         {12.6f, 14.8f},
                         {3.4f, 14.8f},
                         {3.4f, 7.6f}}) -
           0.2f;
}

// max(face, -features) subtracts the eyes and the mouth arc from the disc. The features come out
// as holes rather than painted marks.
float sdSmile(float x, float y) {
    float face = artSdCircle(x, y, 8, 8, 6.6f);
    float eyes = std::min(artSdCircle(x, y, 5.6f, 6.4f, 1.1f), artSdCircle(x, y, 10.4f, 6.4f, 1.1f));
    float mouth = artSdArc(x, y, 8, 8.2f, 3.6f, 1.2f, 0.5f, 2.64f);
    return std::max(face, -std::min(eyes, mouth));
}

// Both strokes share the corner point (6.8, 11.6) and the same 2.4 thickness, so their union joins
// without a seam.
float sdCheck(float x, float y) {
    return std::min(artSdLine(x, y, {3.6f, 8.4f}, {6.8f, 11.6f}, 2.4f),
                    artSdLine(x, y, {6.8f, 11.6f}, {12.6f, 4.2f}, 2.4f));
}

// The two diagonals of the square from 5 to 11 cross at the box centre (8, 8).
float sdCross(float x, float y) {
    return std::min(artSdLine(x, y, {5.0f, 5.0f}, {11.0f, 11.0f}, 2.2f),
                    artSdLine(x, y, {11.0f, 5.0f}, {5.0f, 11.0f}, 2.2f));
}

// The 13-vertex hull is mirror-symmetric about x = 8, with the nose at the top (y 0.4) and the
// wings reaching 0.6 and 15.4. The -0.2 slightly thickens it.
float sdBigShip(float x, float y) {
    std::vector<CArtVec> hull = {{8, 0.4f},      {10.6f, 3.2f},  {11.4f, 7.0f}, {15.4f, 9.4f}, {15.4f, 12.6f},
                                 {11.2f, 12.0f}, {10.4f, 15.4f}, {5.6f, 15.4f}, {4.8f, 12.0f}, {0.6f, 12.6f},
                                 {0.6f, 9.4f},   {4.6f, 7.0f},   {5.4f, 3.2f}};
    return artSdPolygon(x, y, hull) - 0.2f;
}

// The coordinates are stretched about (8, 8) by 1.35 across and 1.15 down, so the shape shrinks
// more in width than in height. Dividing by the larger factor keeps the result no larger than the
// true distance. For example, x = 14 samples the source at 16.1, outside its 16-unit box.
float sdSmallShip(float x, float y) {
    // The small hull: a narrow escort in the middle of the box.
    return sdShip((x - 8) * 1.35f + 8, (y - 8) * 1.15f + 8) / 1.35f;
}

// The head is the cranium circle joined with a rounded jaw box. The two eye sockets and the narrow
// box below them are then cut out as holes with max(head, -holes).
float sdSkull(float x, float y) {
    float head = std::min(artSdCircle(x, y, 8, 7.0f, 5.6f), artSdBox(x, y, 8, 12.0f, 3.4f, 2.6f, 1.0f));
    float holes = std::min({artSdCircle(x, y, 5.8f, 7.4f, 1.6f), artSdCircle(x, y, 10.2f, 7.4f, 1.6f),
                            artSdBox(x, y, 8, 10.4f, 0.6f, 1.0f)});
    return std::max(head, -holes);
}

// Each row pairs a technology effect type number with its painter, and the number becomes the file
// name suffix. For example, row 13 is written as research-effect13.png.
void effectIcons(CGenOutput& out) {
    struct Row {
        int type;
        std::function<void(CArtPen&)> paint;
    };
    // Only the types listed here get an icon file.
    const std::vector<Row> rows = {
        // 0: the empire itself (perks, spying, range): a crown.
        {0, [](CArtPen& p) { body(p, sdCrown, artVGrad(GOLD_TOP, GOLD_BOTTOM, 2, 14)); }},
        // 1: ships and their weapons: a warship.
        {1, [](CArtPen& p) { body(p, sdShip, artVGrad(artRgb(220, 232, 246), artRgb(96, 112, 140), 1, 15)); }},
        // 4: ship components: a gear.
        {4,
         [](CArtPen& p) {
             body(
                 p, [](float x, float y) { return sdGear(x, y, 8, 8, 6.8f, 8); },
                 artVGrad(artRgb(200, 214, 230), artRgb(90, 104, 126), 1, 15));
         }},
        // 5: ground forces: a helmet.
        {5, [](CArtPen& p) { body(p, sdHelmet, artVGrad(artRgb(170, 190, 140), artRgb(70, 86, 56), 3, 14)); }},
        // 6: army morale: a banner.
        {6,
         [](CArtPen& p) {
             // The fill is split at x 4.2. The pole part runs its gradient over the full height (y
             // / 15). The cloth part uses y / 10, so it reaches its dark red end by y 10.
             body(p, sdFlag, [](float x, float y) {
                 if (x < 4.2f) return artMix(artRgb(250, 230, 160), artRgb(160, 110, 40), y / 15);
                 return artMix(artRgb(255, 110, 90), artRgb(170, 20, 30), y / 10);
             });
         }},
        // 9: officials: a figure.
        {9,
         [](CArtPen& p) {
             body(
                 p, [](float x, float y) { return sdPerson(x, y, 8, 1.4f, 1.05f); },
                 artVGrad(artRgb(190, 226, 255), artRgb(40, 110, 170), 1, 15));
         }},
        // 10: industry and cities: a factory.
        {10, [](CArtPen& p) { body(p, sdFactory, artVGrad(artRgb(236, 200, 150), artRgb(140, 90, 50), 1, 15)); }},
        // 11: shipyards: a wrench.
        {11, [](CArtPen& p) { body(p, sdWrench, artVGrad(artRgb(230, 236, 244), artRgb(110, 124, 146), 1, 15)); }},
        // 12: happiness and luxury: a smiling face.
        {12, [](CArtPen& p) { body(p, sdSmile, artVGrad(artRgb(255, 240, 120), artRgb(220, 150, 20), 1, 15)); }},
        // 13: electricity: a bolt.
        {13,
         [](CArtPen& p) {
             // The glow is painted first so the bolt body lands on top of it. The atom below uses
             // the same order.
             p.glow(sdBolt, CYAN, 1.6f, 0.8f, 0.7f);
             body(p, sdBolt, artVGrad(artRgb(255, 255, 200), artRgb(255, 190, 20), 1, 15));
         }},
        // 14: planetary development: a house.
        {14, [](CArtPen& p) { body(p, sdHouse, artVGrad(artRgb(170, 236, 170), artRgb(40, 130, 70), 1, 15)); }},
        // 20: science: an atom.
        {20,
         [](CArtPen& p) {
             p.glow(sdAtom, CYAN, 1.2f, 0.5f, 0.5f);
             body(p, sdAtom, artVGrad(artRgb(210, 250, 255), CYAN, 1, 15), 0.9f, 0.8f, 0.4f);
         }},
        // 30 and 31: a hull unlocked, escort or capital ship.
        {30, [](CArtPen& p) { body(p, sdSmallShip, artVGrad(artRgb(170, 236, 255), artRgb(20, 120, 170), 1, 15)); }},
        {31, [](CArtPen& p) { body(p, sdBigShip, artVGrad(artRgb(255, 226, 170), artRgb(180, 100, 30), 1, 15)); }},
    };
    // Every row goes through icon() with its default size, so all effect icons come out 16 px
    // square.
    for (const Row& r : rows)
        out.png(icon(r.paint), "images/interface/research-effect" + std::to_string(r.type) + ".png", true);
}

// The technology bar: a dark plate with a bright rim and a lighter level
// box on the left; drawn tinted by the technology's state.
CArtImage researchBar(int w, int h) {
    // The picture is drawn in neutral greys only, so the game's tint decides the final colour.
    CArtPen p;
    p.begin(w, h, 3);
    const float hw = w * 0.5f, hh = h * 0.5f;
    // Rounded plate inset 1.5 px from every edge with corner radius 5. For 470x42 its half extents
    // are 233.5 by 19.5. The shadow and the near-white rim are both painted from this shape,
    // before the dark inner plate covers its middle.
    auto plate = [=](float x, float y) { return artSdBox(x, y, hw, hh, hw - 1.5f, hh - 1.5f, 5.0f); };
    p.shadow(plate, 1.2f, 0.8f, 1.2f, 0.5f);
    p.fill(plate, artRgb(250, 250, 250, 0.95f));
    // The inner plate is inset 3 px. Its grey falls from 0.34 at the top to 0.22 at the bottom
    // (about 87 to 56 out of 255), with fBm noise of at most ±0.03 added for texture.
    p.fillWith([=](float x, float y) { return artSdBox(x, y, hw, hh, hw - 3.0f, hh - 3.0f, 4.0f); },
               [=](float x, float y) {
                   float t = y / h;
                   float n = 0.03f * artFbm(x * 0.05f, y * 0.2f, 77, 3);
                   float v = 0.34f - 0.12f * t + n;
                   return artRgb((int)(v * 255), (int)(v * 255), (int)(v * 255), 0.96f);
               });
    // Level box and a thin highlight under the rim.
    p.fill([=](float x, float y) { return artSdBox(x, y, 14.5f, hh, 11.0f, hh - 4.0f, 3.0f); },
           artRgb(150, 150, 150, 0.95f));
    // The highlight is a strip 1.2 px high centred at y 4.2. It spans x from 8 to w - 8, just
    // under the rim's top edge.
    p.fill([=](float x, float y) { return artSdBox(x, y, hw, 4.2f, hw - 8.0f, 0.6f); }, artRgb(255, 255, 255, 0.45f));
    return p.done();
}

CArtImage queueBadge(int s) {
    CArtPen p;
    // The shadow, the dark hexagon fill, the light bevel and a smaller grey hexagon are layered in
    // that order. For s = 32 the outer hexagon has radius 14.5 (plus the 0.8 growth) and the inner
    // one radius 10, leaving a bevelled ring between them.
    p.begin(s, s, 4);
    const float c = s * 0.5f;
    auto hex = [=](float x, float y) {
        return artSdPolygon(x, y, artRegularPolygon(c, c, c - 1.5f, 6, 0.5236f)) - 0.8f;
    };
    p.shadow(hex, 1.0f, 0.6f, 1.0f, 0.6f);
    p.fill(hex, artRgb(20, 24, 34), 1.0f);
    p.bevel(hex, artVGrad(artRgb(255, 255, 255), artRgb(150, 150, 150), 0, (float)s), 2.0f, 0.5f);
    p.fill([=](float x, float y) { return artSdPolygon(x, y, artRegularPolygon(c, c, c - 6.0f, 6, 0.5236f)); },
           artRgb(60, 66, 80, 0.9f));
    return p.done();
}

} // namespace

int main(int argc, char** argv) {
    CGenOutput out;
    out.root = std::string(argc > 1 ? argv[1] : ".") + "/data";
    // PNG support must be up before any out.png call; if start-up fails, nothing is written and
    // the tool exits with 1.
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        fprintf(stderr, "gen_empire_art: SDL start failed\n");
        return 1;
    }
    effectIcons(out);
    out.png(researchBar(470, 42), "images/interface/research-bar.png", true);
    out.png(queueBadge(32), "images/interface/research-queue.png", true);
    // A 12 px bullet: the glow disc of radius 3.0 sits under a body of radius 3.2, both centred at
    // (6, 6).
    out.png(icon(
                [](CArtPen& p) {
                    p.glow([](float x, float y) { return artSdCircle(x, y, 6, 6, 3.0f); }, CYAN, 1.0f, 0.6f, 0.6f);
                    body(
                        p, [](float x, float y) { return artSdCircle(x, y, 6, 6, 3.2f); },
                        artVGrad(artRgb(200, 250, 255), CYAN, 2, 10));
                },
                12),
            "images/interface/dot.png", true);
    out.png(icon([](CArtPen& p) { body(p, sdBook, artVGrad(artRgb(190, 226, 255), artRgb(40, 100, 170), 3, 15)); }),
            "images/education.png", true);
    out.png(icon([](CArtPen& p) {
                body(
                    p, [](float x, float y) { return artSdCircle(x, y, 8, 8, 6.8f); },
                    artVGrad(GOLD_TOP, GOLD_BOTTOM, 1, 15));
                p.fill(sdCheck, artRgb(40, 120, 30));
            }),
            "images/interface/achievementyes.png", true);
    // The 'no' mark is a flat grey disc with a lighter inner ring of radius 4.4, and no gold or
    // check. It reads as an unearned version of the disc above.
    out.png(icon([](CArtPen& p) {
                p.fill([](float x, float y) { return artSdCircle(x, y, 8, 8, 6.8f); }, INK, 1.0f);
                p.fill([](float x, float y) { return artSdCircle(x, y, 8, 8, 6.8f); }, artRgb(70, 76, 88));
                p.stroke([](float x, float y) { return artSdCircle(x, y, 8, 8, 4.4f); }, artRgb(120, 126, 138), 1.2f);
            }),
            "images/interface/achievementno.png", true);
    // Treaty marks of the Intelligence page: in force, not in force.
    out.png(icon([](CArtPen& p) {
                body(
                    p, [](float x, float y) { return artSdCircle(x, y, 8, 8, 6.8f); },
                    artVGrad(artRgb(150, 236, 140), artRgb(30, 130, 50), 1, 15));
                p.fill(sdCheck, artRgb(250, 255, 240));
            }),
            "images/interface/diplomacyyes.png", true);
    out.png(icon([](CArtPen& p) {
                body(
                    p, [](float x, float y) { return artSdCircle(x, y, 8, 8, 6.8f); },
                    artVGrad(artRgb(120, 128, 142), artRgb(56, 62, 76), 1, 15));
                p.fill(sdCross, artRgb(220, 90, 80));
            }),
            "images/interface/diplomacyno.png", true);
    out.png(icon(
                [](CArtPen& p) {
                    // The shapes are authored in a 16-unit box. Sampling at x * 16/24 stretches
                    // them over 24 px, and multiplying the distance by 24/16 turns it back into
                    // pixels, so edges stay one pixel soft. For example, pixel 24 samples shape
                    // coordinate 16.
                    auto crown = [](float x, float y) { return sdCrown(x * 16 / 24, y * 16 / 24) * 24 / 16; };
                    p.glow(crown, artRgb(255, 220, 120), 1.4f, 0.6f, 0.6f);
                    body(p, crown, artVGrad(GOLD_TOP, GOLD_BOTTOM, 3, 21));
                },
                24),
            "images/interface/victoryconditions.png", true);
    out.png(icon(
                [](CArtPen& p) {
                    // Same 16-to-24 rescaling as the crown, applied to the skull.
                    body(
                        p, [](float x, float y) { return sdSkull(x * 16 / 24, y * 16 / 24) * 24 / 16; },
                        artVGrad(artRgb(240, 230, 220), artRgb(150, 130, 120), 2, 22));
                },
                24),
            "images/interface/failureconditions.png", true);
    // SDL is shut down before reporting, and the write failures counted by out.png decide the exit
    // code.
    IMG_Quit();
    SDL_Quit();
    // A nonzero exit lets a build step notice that any picture was not written.
    if (out.failures) {
        fprintf(stderr, "gen_empire_art: %d pictures could not be written\n", out.failures);
        return 1;
    }
    printf("gen_empire_art: %d pictures\n", (int)out.written.size());
    return 0;
}
