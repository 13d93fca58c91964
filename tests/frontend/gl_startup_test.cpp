// The real start-up with a window: logo, intro and main menu driven frame by
// frame with an injected clock and injected events, then Exit and shutdown.
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/screenmodes.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/engine/event_fixtures.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

unsigned int g_now = 0;
unsigned int fakeTicks() { return g_now; }
// The frame clock's step in the GL tests (tests/gl_environment.cpp).
const int GL_FRAME_MS = 16;

class GlStartupTest : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    std::vector<int> declared;

    void SetUp() override {
        sys_DebugResetForTests();
        engineSetTickSource(fakeTicks);
        MAIN_MODE = 1;
        MAINMODE_JUSTCHANGED = 0;
        REQUEST_QUITAPP = 0;
        MM_MODE = 0;
        Config = CConfig();
        inputReset();
    }
    void TearDown() override { engineSetTickSource(nullptr); }

    // One pass of the loop with the given events drained after the frame;
    // returns 1 when the loop would end.
    int step(const std::vector<SDL_Event>& events = {}) {
        mainDispatchScreen();
        declared.clear();
        for (const auto& o : GUISystem.obj) declared.push_back(o.oid);
        GUI.clearAll();
        engineNewFrame();
        int quit = REQUEST_QUITAPP ? 1 : 0;
        if (mainDrainEventList(events, 0)) quit = 1;
        return quit;
    }
    bool wasDeclared(int id) const {
        for (int d : declared)
            if (d == id) return true;
        return false;
    }
};

TEST_F(GlStartupTest, LogoThenMenuThenExit) {
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=1024\nheight=768\n");
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    mainStartup(1, argv);
    ASSERT_EQ(easydrawHasContext(), 1);
    EXPECT_EQ(Config.screenwidth, 1024);
    EXPECT_EQ(REQUEST_QUITAPP, 0);

    // The logo's first frame starts its clock (and its music).
    g_now = 100;
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(MAINMODE_JUSTCHANGED, 0);
    g_now = 4100;
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(MAIN_MODE, 1);
    g_now = 4101;
    step();
    EXPECT_EQ(MAIN_MODE, 2);
    step();
    EXPECT_EQ(MAIN_MODE, 3);
    step();
    for (int id : {202, 203, 209, 208, 211, 212, 230, 300}) EXPECT_TRUE(wasDeclared(id)) << id;
    EXPECT_FALSE(wasDeclared(210));

    const int exitX = 1024 / 2, exitY = 270 + 7 * 45 + 20; // data/variable.ini puts the column at 270
    EXPECT_EQ(step(eventfixture::clickAt(exitX, exitY)), 0);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(REQUEST_QUITAPP, 1);
    Config.vsync = 0; // a swap that never waits: the loop paces itself
    EXPECT_EQ(mainFramePacingMs(), 16);
    mainShutdown();
    EXPECT_EQ(mainFramePacingMs(), 0); // no window left to pace
    EXPECT_EQ(fixture::countInFile("logs.txt", "[main]"), 0);
    EXPECT_EQ(fixture::countInFile("logs.txt", "QUIT"), 1);
}

TEST_F(GlStartupTest, SafeModeAndSpaceOnTheFirstFrame) {
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=1280\nheight=1024\n[config]\nskiptomode=1\n");
    char arg0[] = "velkaran", arg1[] = "safemode";
    char* argv[] = {arg0, arg1};
    mainStartup(2, argv);
    ASSERT_EQ(easydrawHasContext(), 1);
    EXPECT_EQ(Config.realscreenwidth, 1024);
    EXPECT_EQ(Config.realscreenheight, 768);
    EXPECT_EQ(fixture::countInFile("logs.txt", "SAFE MODE is ON"), 1);
    EXPECT_EQ(fixture::countInFile("logs.txt", "arg1=safemode"), 1);

    g_now = 50000;
    mainDrainEventList({}, 0);
    SIMPLEKEY = SDLK_SPACE; // as if drained before the first frame
    step();
    EXPECT_EQ(MAIN_MODE, 2);
    step();
    EXPECT_EQ(MAIN_MODE, 3);
    step();
    EXPECT_TRUE(wasDeclared(202));
    REQUEST_QUITAPP = 1;
    EXPECT_EQ(step(), 1);
    mainShutdown();
    Config = CConfig();
}

TEST_F(GlStartupTest, EscapeHeldOrPressedTwiceOnAPageClosesItAndTheGameGoesOn) {
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=1024\nheight=768\n[config]\nskiptomode=3\n");
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    mainStartup(1, argv);
    ASSERT_EQ(easydrawHasContext(), 1);
    // The menu reads the engine's frame clock, which in these tests moves
    // on a fixed step each frame.
    engineSetTickSource(nullptr);
    const int settleFrames = MAINMENU_ESCAPE_SETTLE_MS / GL_FRAME_MS + 1;
    // Through SDL's own queue and the loop's own frames: what a frame
    // pushes, the next one sees. The events arrive stamped with that clock
    // (SDL_PushEvent would stamp them with SDL's own).
    auto push = [](Uint32 type, int repeat) {
        SDL_Event e = eventfixture::key(type, SDLK_ESCAPE);
        e.key.repeat = (Uint8)repeat;
        e.key.timestamp = engineClockTicks();
        ASSERT_EQ(SDL_PeepEvents(&e, 1, SDL_ADDEVENT, 0, 0), 1);
    };
    auto frames = [](int n) {
        int quit = 0;
        for (int i = 0; i < n; i++) quit |= mainRunFrame();
        return quit;
    };
    EXPECT_EQ(frames(2), 0);

    MM_MODE = 10; // the hall of fame
    EXPECT_EQ(frames(1), 0);
    push(SDL_KEYDOWN, 0);
    EXPECT_EQ(frames(2), 0);
    EXPECT_EQ(MM_MODE, 1);
    int quit = 0;
    // Held, repeated by SDL.
    for (int i = 0; i < 4 * settleFrames; i++) {
        push(SDL_KEYDOWN, 1);
        quit |= frames(1);
    }
    EXPECT_EQ(quit, 0);
    push(SDL_KEYUP, 0);
    EXPECT_EQ(frames(2), 0);

    MM_MODE = 10;
    EXPECT_EQ(frames(1), 0);
    push(SDL_KEYDOWN, 0);
    push(SDL_KEYUP, 0);
    EXPECT_EQ(frames(12), 0);
    EXPECT_EQ(MM_MODE, 1);
    push(SDL_KEYDOWN, 0);
    push(SDL_KEYUP, 0);
    EXPECT_EQ(frames(2), 0);
    EXPECT_EQ(REQUEST_QUITAPP, 0);
    mainDispatchScreen(); // the last frame was swapped away: the menu once more for its picture
    glSaveShotPng("shot.bmp", "menu-after-escape");
    GUI.clearAll();
    engineNewFrame();

    // A press over buttons that have settled is the menu's own: it quits.
    EXPECT_EQ(frames(settleFrames), 0);
    push(SDL_KEYDOWN, 0);
    EXPECT_EQ(frames(2), 1);
    mainShutdown();
    Config = CConfig();
}

} // namespace
