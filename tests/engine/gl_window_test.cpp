// The window the configuration asks for against the one that exists: the
// drawing always covers the real window, impossible sizes fall back to the
// minimum (then safe mode) and the player is told.
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "spine/mainloop.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(GlWindow, DrawingFollowsTheRealWindowForAnyConfiguredSize) {
    struct {
        const char* name;
        std::string screen; // the [screen] section of config.ini
        int fallback;       // 1 when the configured window cannot be made
    } cases[] = {
        {"1 x 1", "width=1\nheight=1\n", 0},
        {"80 and a NUL byte", std::string("width=80\0\nheight=80\n", 21), 0},
        {"negative", "width=-2147483648\nheight=-1\n", 0},
        {"20000 x 20000", "width=20000\nheight=20000\n", 1},
        {"beyond int", "width=99999999999\nheight=768\n", 1},
        {"a normal window", "width=1280\nheight=1024\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        sys_DebugResetForTests();
        noticeClearAll(); // each case counts only the notices it posts
        Config = CConfig();
        Config.vsync = 0;
        easydrawSetBackend(nullptr);
        TempWorkDir::writeFile("config.ini", "[screen]\n" + c.screen);
        int fullscreen = 0, w = 0, h = 0;
        mainReadScreenConfig(fullscreen, w, h);
        EXPECT_GE(w, Config.minscreenwidth);
        EXPECT_GE(h, Config.minscreenheight);
        ASSERT_EQ(mainOpenWindow(fullscreen, w, h), 1);

        int dw = 0, dh = 0, ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(sdlWindow, &dw, &dh);
        SDL_GetWindowSize(sdlWindow, &ww, &wh);
        EXPECT_EQ(Config.realscreenwidth, dw);
        EXPECT_EQ(Config.realscreenheight, dh);
        EXPECT_EQ(Config.screenwidth, dw); // the interface scale is 1
        EXPECT_EQ(Config.screenheight, dh);
        EXPECT_GE(dw, Config.minscreenwidth);
        EXPECT_GE(dh, Config.minscreenheight);
        GLint vp[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, vp);
        EXPECT_EQ(vp[2], dw);
        EXPECT_EQ(vp[3], dh);
        // The frame clears and draws the whole window: a fill of the logical
        // screen reaches its far corner.
        easydrawSetup2DMode();
        gFillRect(0, 0, Config.screenwidth, Config.screenheight, 0, 200, 0, 255);
        easydrawFlush();
        glFinish();
        unsigned char px[4] = {0, 0, 0, 0};
        glReadBuffer(GL_BACK);
        glReadPixels(dw - 1, dh - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        EXPECT_EQ(px[1], 200);
        if (c.fallback) {
            EXPECT_EQ(dw, Config.minscreenwidth);
            EXPECT_EQ(dh, Config.minscreenheight);
            ASSERT_EQ(noticeCount(), 1);
            EXPECT_STREQ(noticeTitle(), "Window");
            EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [main] The window could not be made at "), 1);
        } else {
            EXPECT_EQ(noticeCount(), 0);
        }
        easydrawQuit();
    }
}

// A window only a little larger than the screen is not made either: the game
// opens the smallest window and tells the player which, on whatever screen
// the suite runs (a window test at a size the screen cannot hold skips, as
// its picture cannot be seen; this is the game's side of it).
TEST(GlWindow, AWindowWiderThanTheScreenFallsBackToTheSmallestAndSaysSo) {
    TempWorkDir dir;
    sys_DebugResetForTests();
    noticeClearAll();
    Config = CConfig();
    Config.vsync = 0;
    easydrawSetBackend(nullptr);
    const auto [sw, sh] = glScreenSize();
    ASSERT_GT(sw, 0) << "no display answers";
    const int minw = Config.minscreenwidth, minh = Config.minscreenheight;
    if (sw < minw || sh < minh)
        GTEST_SKIP() << "the screen is " << sw << "x" << sh << ", smaller than the game's smallest window, " << minw
                     << "x" << minh;
    ASSERT_EQ(mainOpenWindow(0, sw + 1, sh), 1);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(sdlWindow, &ww, &wh);
    EXPECT_EQ(ww, minw);
    EXPECT_EQ(wh, minh);
    EXPECT_EQ(Config.screenwidth, minw);
    ASSERT_EQ(noticeCount(), 1);
    EXPECT_STREQ(noticeTitle(), "Window");
    const std::string said = "The window could not be made at " + std::to_string(sw + 1) + "x" + std::to_string(sh) +
                             "; the game runs at " + std::to_string(minw) + "x" + std::to_string(minh) + ".";
    EXPECT_NE(std::string(noticeText()).find(said), std::string::npos) << noticeText();
    EXPECT_EQ(fixture::countInFile("logs.txt", "window does not fit the " + std::to_string(sw) + "x" +
                                                   std::to_string(sh) + " desktop"),
              1);
    easydrawQuit();
}

// The game names SDL's video driver for its own start only: SDL_VIDEODRIVER
// unset stays unset and an empty one stays empty, whichever driver the window
// was made on (or none, without a display), and a driver named afterwards
// (a restart, the next test) is the one SDL takes.
TEST(GlWindow, TheDriverIsNamedForTheGamesStartOnly) {
    const char* asked = getenv("SDL_VIDEODRIVER");
    const std::string before = asked ? asked : "";
    const bool wasSet = asked != nullptr;
    const char* cases[] = {nullptr, ""};
    for (const char* c : cases) {
        SCOPED_TRACE(c ? "empty" : "unset");
        TempWorkDir dir;
        sys_DebugResetForTests();
        Config = CConfig();
        easydrawQuit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (c)
            setenv("SDL_VIDEODRIVER", c, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        easydrawInit(1024, 768, 0, 0);
        const char* after = getenv("SDL_VIDEODRIVER");
        EXPECT_STREQ(after ? after : "(unset)", c ? c : "(unset)");
        const char* hint = SDL_GetHint("SDL_VIDEODRIVER");
        EXPECT_TRUE(hint == nullptr || hint[0] == 0) << hint;

        easydrawQuit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (wasSet)
        setenv("SDL_VIDEODRIVER", before.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    Config = CConfig();
}

} // namespace
