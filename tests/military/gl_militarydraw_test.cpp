// Map markers with a real OpenGL context: the generated marker pictures load,
// their magenta key is transparent and their grey body takes the owner's tint.
// VELKARAN_SHOT_DIR, when set, receives a picture of the test frame.
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/text.h"
#include "military/military_draw.h"
#include "tests/engine/text_fixtures.h"
#include "tests/military/military_fixture.h"

#include <SDL2/SDL_opengl.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Px {
    int r, g, b;
};

Px pixelAt(int x, int y) {
    unsigned char p[4] = {0, 0, 0, 0};
    easydrawFlush(); // quads may still wait in the renderer's batch
    glFinish();
    glReadBuffer(GL_BACK);
    glReadPixels(x, Config.realscreenheight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Px{p[0], p[1], p[2]};
}

} // namespace

TEST(GlMilitaryDraw, MarkersAreKeyedAndTinted) {
    TempWorkDir dir;
    ASSERT_TRUE(textfixture::makeFontFolder());
    std::error_code ec;
    std::filesystem::create_directory_symlink(std::string(VELKARAN_SOURCE_DIR) + "/data/images", "data/images", ec);
    ASSERT_FALSE(ec);
    militaryResetModel();
    CConfig saved = Config;
    Config.vsync = 0;
    Config.screenscale = 1.0f;
    ASSERT_EQ(easydrawInit(1024, 768, 0, 0), 1) << SDL_GetError();
    ttResetForTests();
    tInit();
    easydrawNewFrame();
    easydrawClearScreenAndDepthBuffer();
    easydrawSetup2DMode();

    Owner[7].r = 200;
    Owner[7].g = 100;
    Owner[7].b = 50;
    Owner[PLAYEROWNERID].r = 60;
    Owner[PLAYEROWNERID].g = 90;
    Owner[PLAYEROWNERID].b = 220;
    CMilitary alien;
    alien.status = 1;
    alien.type = MILTYPE_SQUADRON;
    alien.owner = 7;
    alien.ships = 12;
    CMilitary player = alien;
    player.owner = PLAYEROWNERID;
    player.fleet = 2;
    CMilitary defence = alien;
    defence.type = MILTYPE_DEFENCE;
    const int s = 64;
    militaryDraw(100, 100, s, &alien, 0);
    militaryDraw(200, 100, s, &player, 0);
    militaryDraw(300, 100, s, &defence, 0);
    militaryDrawMoveMarker(400, 100, s, 7, 3, 1, 1);

    // Inner field of the squadron plate, below the count: the body's grey
    // times the owner's colour x 1.3, so red over green over blue.
    Px field = pixelAt(100 + s * 3 / 10, 100 + s * 62 / 100);
    EXPECT_GT(field.r, field.g + 30);
    EXPECT_GT(field.g, field.b + 15);
    // The player's plate is tinted with the player's own blue.
    Px own = pixelAt(200 + s * 3 / 10, 100 + s * 62 / 100);
    EXPECT_GT(own.b, own.r + 60);
    // Keyed corners stay the cleared background.
    for (Px p : {pixelAt(101, 100 + s - 2), pixelAt(300 + 1, 100 + 1), pixelAt(400 + s / 2, 100 + s * 76 / 100)}) {
        EXPECT_LT(p.r + p.g + p.b, 30);
    }
    const char* shots = getenv("VELKARAN_SHOT_DIR");
    if (shots && *shots) gTakeScreenshot((std::string(shots) + "/military-markers.bmp").c_str());

    ttQuit();
    easydrawQuit();
    SDL_Quit();
    Config = saved;
}
