// Test helper for window tests that drive the real game loop: one frame with
// injected events, the buttons the frame declared, clicks on them, and
// screenshots of the frame when VELKARAN_SHOTS names a folder.
#pragma once

#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/gameinit.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The game settings the window tests play with.
const char* const GL_TEST_GAMEPLAY = "[gameplay]\ndifficulty=4\ngamemode=1\n";

// Start-up seeds the game's generator from the clock: a window test seeds it
// again, so that every run plays the same galaxy.
inline void glSeedTheGame() { setRandomSeed(1); }

// The log, the screens, the settings and the input as a fresh program has
// them: the set-up of a window test before it starts its program.
inline void glFreshProgram() {
    sys_DebugResetForTests();
    resetScreens();
    Config = CConfig();
    inputReset();
}

// The screen the window tests run on (the desktop of SDL's display 0), read
// once for each DISPLAY; 0 x 0 when no display answers.
inline std::pair<int, int> glScreenSize() {
    static std::string readFor = "\x01";
    static std::pair<int, int> size;
    const char* display = getenv("DISPLAY");
    if (readFor == (display ? display : "")) return size;
    readFor = display ? display : "";
    size = {0, 0};
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return size;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0) size = {dm.w, dm.h};
    if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}

// Skips the calling test when a w x h window does not fit the screen: the
// game then opens a smaller one and says so (GlWindow tests that), and what
// the test would show at w x h cannot be seen here. Where no display answers
// the test runs, and fails as the game does.
inline void glSkipUnlessTheScreenHolds(int w, int h) {
    const auto [sw, sh] = glScreenSize();
    if (sw <= 0 || sh <= 0 || (w <= sw && h <= sh)) return;
    GTEST_SKIP() << "needs a " << w << "x" << h << " window, and the screen is " << sw << "x" << sh
                 << ": run the window tests on a screen at least that large (make test gives them 1920x1080)";
}

// A window test at each of the sizes it is instantiated with: a size the
// screen cannot hold skips, saying so. A fixture's own SetUp calls this one
// first and returns when the test was skipped.
class CGlSizedTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        // A fixture derived for plain tests (TEST_F) has no size of its own.
        if (::testing::UnitTest::GetInstance()->current_test_info()->value_param() == nullptr) return;
        glSkipUnlessTheScreenHolds(GetParam().first, GetParam().second);
    }
};

// Starts the program in a w x h window that opens at the main menu, with
// `extra` appended to its config.ini; a fresh log (no error seen yet), no
// game, the program's run (settings, no new-game choice) and the screens as
// a fresh program has them, whatever ran before. Call it through
// ASSERT_NO_FATAL_FAILURE.
inline void glStartAtMainMenu(int w, int h, const std::string& extra = GL_TEST_GAMEPLAY) {
    sys_DebugResetForTests();
    resetGameState();
    resetProgramRun(); // the settings and new-game choices an earlier test changed
    resetScreens();
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=" + std::to_string(w) + "\nheight=" + std::to_string(h) +
                                             "\n[config]\nskiptomode=3\n" + extra);
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    mainStartup(1, argv);
    ASSERT_EQ(easydrawHasContext(), 1);
    // A window made smaller than asked comes with a notice that takes every
    // click: say so here rather than as a click that did nothing.
    ASSERT_EQ(noticeCount(), 0) << noticeText();
    glSeedTheGame();
}

// Starts the program as glStartAtMainMenu does, then enters the game with
// the smallest galaxy, which the in-game frame builds on its first frame;
// `step` runs one frame of the test's loop. Call it through
// ASSERT_NO_FATAL_FAILURE.
inline void glStartSmallGame(int w, int h, const std::function<void()>& step) {
    ASSERT_NO_FATAL_FAILURE(glStartAtMainMenu(w, h));
    step();
    Settings.setup_galaxysize = 1;
    Owner[PLAYEROWNERID].type = 0;
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 1;
    step();
    ASSERT_GT(Owner[PLAYEROWNERID].numplanet, 0);
}

class CGlDriver {
public:
    std::vector<CGUISystem::OButton> declared;

    // One pass of the loop with the given events drained after the frame;
    // returns 1 when the loop would end.
    int step(const std::vector<SDL_Event>& events = {}) {
        mainDispatchScreen();
        declared = GUISystem.obj;
        GUI.clearAll();
        engineNewFrame();
        int quit = REQUEST_QUITAPP ? 1 : 0;
        if (mainDrainEventList(events, 0)) quit = 1;
        return quit;
    }
    const CGUISystem::OButton* button(int id) const {
        for (const auto& o : declared)
            if (o.oid == id && o.type != 0) return &o;
        return nullptr;
    }
    // A click at (x, y), the frame it acts in, and the frame after it.
    void clickAt(int x, int y) {
        step(eventfixture::clickAt(x, y));
        step({eventfixture::motion(2, Config.screenheight / 2)});
        step();
    }
    // Clicks a button declared by the last frame.
    void click(int id) {
        const CGUISystem::OButton* b = button(id);
        ASSERT_NE(b, nullptr) << "button " << id << " not declared";
        clickAt(b->x + b->w / 2, b->y + b->h / 2);
    }
    // Saves the screen as <VELKARAN_SHOTS>/<name>-<w>x<h>.bmp.
    void shot(const char* name) {
        const char* out = getenv("VELKARAN_SHOTS");
        if (!out) return;
        // The frame just drawn is in the back buffer until the next swap: draw one more.
        mainDispatchScreen();
        const std::string file = std::string(out) + "/" + name + "-" + std::to_string(Config.screenwidth) + "x" +
                                 std::to_string(Config.screenheight) + ".bmp";
        EXPECT_EQ(gTakeScreenshot(file.c_str()), 1);
        declared = GUISystem.obj;
        GUI.clearAll();
        engineNewFrame();
    }
};

// Saves the frame on screen as <VELKARAN_SHOTS>/<name>-<w>x<h>.png, through
// the BMP file `scratchBmp`; nothing when VELKARAN_SHOTS is not set.
inline void glSaveShotPng(const std::string& scratchBmp, const char* name) {
    const char* out = getenv("VELKARAN_SHOTS");
    if (!out) return;
    ASSERT_EQ(gTakeScreenshot(scratchBmp.c_str()), 1);
    SDL_Surface* s = SDL_LoadBMP(scratchBmp.c_str());
    ASSERT_NE(s, nullptr);
    const std::string png = std::string(out) + "/" + name + "-" + std::to_string(Config.screenwidth) + "x" +
                            std::to_string(Config.screenheight) + ".png";
    EXPECT_EQ(IMG_SavePNG(s, png.c_str()), 0);
    SDL_FreeSurface(s);
}
