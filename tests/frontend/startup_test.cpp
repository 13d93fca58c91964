// Start-up when no window can be made (the dummy video driver has no
// OpenGL): the failure is logged, one frame passes and the program ends
// normally.
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/screenmodes.h"
#include "model/screenstate.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <string>

TEST(Startup, FailedWindowEndsCleanlyAfterOneFrame) {
    TempWorkDir dir;
    sys_DebugResetForTests();
    TempWorkDir::writeFile("config.ini", "[config]\nskiptomode=42\nload=../../etc/passwd\n");
    Config = CConfig();
    MAIN_MODE = 1;
    REQUEST_QUITAPP = 0;
    fpsTablePos = 0;
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    EXPECT_EQ(SDL_main(1, argv), 0);
    EXPECT_EQ(REQUEST_QUITAPP, 1);
    EXPECT_EQ(fpsTablePos, 2); // the start-up frame end and one loop frame
    EXPECT_EQ(MAIN_MODE, 1);   // skiptomode outside 1..6 is ignored
    EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [main] easydrawInit failed. Quit App requested.\n"), 1);
    EXPECT_EQ(fixture::countInFile("logs.txt", "skiptomode 42 is not a screen"), 1);
    EXPECT_EQ(fixture::countInFile("logs.txt", "[config] load names no file inside data/save/"), 1);
    EXPECT_EQ(fixture::countInFile("logs.txt", "QUIT"), 1);
    Config = CConfig();
    REQUEST_QUITAPP = 0;
}

TEST(Startup, ConfigLoadHandsAPlainNameToTheLoader) {
    struct {
        const char* value;
        int loaderCalls; // "[gameLoad] data/save/<name>" lines
        int refused;     // "[config] load names no file inside data/save/" lines
    } cases[] = {{"nosuchgame.sav", 1, 0}, {"../outside.sav", 0, 1}, {"", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TempWorkDir dir;
        sys_DebugResetForTests();
        TempWorkDir::writeFile("config.ini", std::string("[config]\nload=") + c.value + "\n");
        Config = CConfig();
        MAIN_MODE = 1;
        REQUEST_QUITAPP = 0;
        char arg0[] = "velkaran";
        char* argv[] = {arg0};
        EXPECT_EQ(SDL_main(1, argv), 0);
        EXPECT_EQ(fixture::countInFile("logs.txt", "[gameLoad] data/save/nosuchgame.sav\n"), c.loaderCalls);
        EXPECT_EQ(fixture::countInFile("logs.txt", "[config] load names no file inside data/save/"), c.refused);
        EXPECT_EQ(MAIN_MODE, 1); // a failed load leaves the start mode as it was
        Config = CConfig();
        REQUEST_QUITAPP = 0;
    }
}
