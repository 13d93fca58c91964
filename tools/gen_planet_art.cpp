// Generator of the planet screen's own pictures: the population icons (our
// people and the uncivilised aliens), the radiation marks, the development
// level plate and the recently-appointed mark (the court's faction badges
// come from the portrait generator). Flat outlined icons in the house style;
// deterministic.
//
// Usage: gen_planet_art [root]   (writes under root/data/images, default ".")
#include "art_emblem.h"
#include "art_interface.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace artui;

namespace {

// Trefoil of the radiation mark: three blades around a hub.
float sdTrefoil(float x, float y) {
    const float cx = 8, cy = 8;
    const float r = artLength(x - cx, y - cy);
    float a = std::atan2(y - cy, x - cx) + 1.5707963f;
    const float sector = 2.0943951f;
    a = std::fmod(a + 10 * sector, sector) - sector * 0.5f;
    const float blade = std::max(std::max(r - 7.0f, 2.6f - r), std::fabs(a) * r - 2.2f);
    return std::min(blade, artSdCircle(x, y, cx, cy, 1.6f));
}

CArtImage radiation(bool heavy) {
    CArtPen p;
    p.begin(18, 18, 6);
    auto disc = [](float x, float y) { return artSdCircle(x, y, 9, 9, 8.2f); };
    p.fill(disc, INK, 0.8f);
    p.bevel(disc,
            heavy ? artVGrad(artRgb(255, 120, 90), artRgb(170, 20, 20), 1, 17)
                  : artVGrad(artRgb(255, 236, 120), artRgb(200, 150, 20), 1, 17),
            1.2f, 0.5f);
    auto tre = [](float x, float y) { return sdTrefoil((x - 1) * 16 / 16.0f, (y - 1)); };
    p.fill(tre, INK);
    return p.done();
}

CArtImage person(const CArtColor& top, const CArtColor& bottom, bool horns) {
    CArtPen p;
    p.begin(16, 16, 6);
    auto sd = [horns](float x, float y) {
        float d = sdPerson(x, y, 8.0f, 1.4f, 1.1f);
        if (horns) {
            d = std::min(d, artSdLine(x, y, {6.2f, 3.0f}, {3.6f, 0.6f}, 1.2f));
            d = std::min(d, artSdLine(x, y, {9.8f, 3.0f}, {12.4f, 0.6f}, 1.2f));
        }
        return d;
    };
    p.fill(sd, INK, 1.0f);
    p.bevel(sd, artVGrad(top, bottom, 1, 15), 1.2f, 0.5f);
    return p.done();
}

// The plate behind the development level: a light bevelled panel (black
// text on it) with a gold rim.
CArtImage developmentPlate(int w, int h) {
    CArtPen p;
    p.begin(w, h, 3);
    auto outer = [=](float x, float y) {
        return artSdBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 0.5f, h * 0.5f - 0.5f, 5);
    };
    p.shadow(outer, 1.0f, 0.6f, 0.8f, 0.5f);
    p.fill(outer, INK, 0);
    p.bevel([=](float x, float y) { return artSdBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 1.5f, h * 0.5f - 1.5f, 4); },
            goldFill(0, (float)h), 1.6f, 0.7f);
    p.bevel([=](float x, float y) { return artSdBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 4.0f, h * 0.5f - 4.0f, 3); },
            [=](float x, float y) {
                float n = artFbm(x / 7, y / 7, 523u, 3);
                return artScale(artMix(artRgb(214, 222, 234), artRgb(150, 164, 188), y / h), 0.95f + 0.1f * n);
            },
            1.5f, -0.5f);
    // The value sits on a darker well so that light figures read on it.
    p.bevel([=](float x, float y) { return artSdBox(x, y, w * 0.5f, h - 15.0f, w * 0.5f - 10.0f, 10.5f, 3); },
            artVGrad(artRgb(30, 44, 74), artRgb(10, 16, 32), (float)h - 26, (float)h - 4), 1.4f, -0.6f);
    return p.done();
}

} // namespace

int main(int argc, char** argv) {
    CGenOutput out;
    out.root = std::string(argc > 1 ? argv[1] : ".") + "/data";
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        fprintf(stderr, "gen_planet_art: SDL start failed\n");
        return 1;
    }
    out.bmp(person(artRgb(190, 230, 255), artRgb(40, 110, 190), false), "images/people.bmp");
    out.bmp(person(artRgb(230, 140, 120), artRgb(120, 30, 30), true), "images/viciousaliens.bmp");
    out.png(radiation(false), "images/icon/radiation1.png", true);
    out.png(radiation(true), "images/icon/radiation2.png", true);
    out.png(developmentPlate(92, 56), "images/interface/planet-defence.png", true);
    out.png(readout(
                [](CArtPen& pen) {
                    body(
                        pen, [](float x, float y) { return artSdCircle(x, y, 7, 7, 6.2f); },
                        artVGrad(artRgb(255, 230, 140), artRgb(200, 120, 20), 1, 13));
                    pen.fill(
                        [](float x, float y) {
                            return std::min(artSdLine(x, y, {7, 3.4f}, {7, 7.4f}, 1.4f),
                                            artSdLine(x, y, {7, 7.4f}, {9.6f, 9.0f}, 1.4f));
                        },
                        INK);
                },
                14),
            "images/youngofficial.png", true);
    IMG_Quit();
    SDL_Quit();
    if (out.failures) {
        fprintf(stderr, "gen_planet_art: %d pictures could not be written\n", out.failures);
        return 1;
    }
    printf("gen_planet_art: %zu pictures written\n", out.written.size());
    return 0;
}
