// Generator of the help pages' pictures: the tonnage icon of the hull details
// page (a flat, outlined weight, legible at 16-32 px; PNG with alpha) and the
// office bars of the official boxes the hub's advisor is drawn in (a plain
// steel bar and a red one for aliens and rebels; magenta-keyed BMP).
// Deterministic: drawn from fixed shapes.
//
// Usage: gen_help_art [root]   (writes under root/data/images, default ".")
#include "art_core.h"

#include <cstdio>
#include <string>

namespace {

const int SS = 4; // supersampling factor

CArtImage tonnageIcon(int n) {
    const int N = n * SS;
    CArtImage img;
    img.create(N, N);
    const float s = (float)N;
    // Body: a trapezoid weight; handle: a ring above it.
    const std::vector<CArtVec> body = {
        {0.22f * s, 0.40f * s}, {0.78f * s, 0.40f * s}, {0.92f * s, 0.92f * s}, {0.08f * s, 0.92f * s}};
    CArtSdf bodySd = [&](float x, float y) { return artSdPolygon(x, y, body); };
    CArtSdf ringSd = [&](float x, float y) {
        return std::fabs(artSdCircle(x, y, 0.5f * s, 0.30f * s, 0.15f * s)) - 0.045f * s;
    };
    const CArtColor outline = artRgb(12, 16, 24);
    const float stroke = 0.06f * s;
    artStrokeShape(img, ringSd, outline, stroke);
    artFillShape(img, ringSd, artRgb(150, 162, 180), SS);
    artStrokeShape(img, bodySd, outline, stroke);
    artFillBeveled(
        img, bodySd, [&](float, float y) { return artMix(artRgb(196, 206, 222), artRgb(96, 110, 134), y / s); },
        0.08f * s, 0.5f);
    // The empire's gold band across the body.
    CArtSdf band = [&](float x, float y) {
        return std::max(artSdPolygon(x, y, body), std::fabs(y - 0.66f * s) - 0.05f * s);
    };
    artFillShape(img, band, artRgb(230, 180, 20), SS);
    return artDownscale(img, SS);
}

// A thin bevelled plate the office title is printed on, its right end squared
// against the portrait frame and its left end cut at an angle.
CArtImage officeBar(CArtColor top, CArtColor bottom) {
    const int W = 98 * SS, H = 12 * SS;
    CArtImage img;
    img.create(W, H);
    const float w = (float)W, h = (float)H;
    const std::vector<CArtVec> plate = {{0.10f * w, 0.5f}, {w - 0.5f, 0.5f}, {w - 0.5f, h - 0.5f}, {0.5f, h - 0.5f}};
    CArtSdf sd = [&](float x, float y) { return artSdPolygon(x, y, plate); };
    artFillBeveled(
        img, sd, [&](float, float y) { return artMix(top, bottom, y / h); }, 1.5f * SS, 0.45f);
    artStrokeShape(img, sd, artRgb(10, 12, 18), 1.0f * SS, -0.5f * SS);
    return artDownscale(img, SS);
}

} // namespace

int main(int argc, char** argv) {
    std::string root = argc > 1 ? argv[1] : ".";
    std::string img = root + "/data/images";
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        fprintf(stderr, "gen_help_art: SDL start failed\n");
        return 1;
    }
    int ok = artSavePng(tonnageIcon(32), img + "/tonnage.png", true) ? 1 : 0;
    ok &= artSaveKeyedBmp(officeBar(artRgb(206, 212, 222), artRgb(132, 142, 160)), img + "/portrait/bar-blank.bmp");
    ok &= artSaveKeyedBmp(officeBar(artRgb(214, 86, 70), artRgb(128, 30, 26)), img + "/portrait/bar-red.bmp");
    IMG_Quit();
    SDL_Quit();
    if (!ok) {
        fprintf(stderr, "gen_help_art: writing a picture failed\n");
        return 1;
    }
    return 0;
}
