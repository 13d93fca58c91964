// Start-up when no window can be made (the dummy video driver has no
// OpenGL): the failure is logged, one frame passes and the program ends as
// a failure. Started where no display can be reached, the game program says
// so on the terminal and ends at once instead of running unseen.
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/screenmodes.h"
#include "model/screenstate.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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
    EXPECT_EQ(SDL_main(1, argv), 1);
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
        EXPECT_EQ(SDL_main(1, argv), 1); // no window under the dummy driver
        EXPECT_EQ(fixture::countInFile("logs.txt", "[gameLoad] data/save/nosuchgame.sav\n"), c.loaderCalls);
        EXPECT_EQ(fixture::countInFile("logs.txt", "[config] load names no file inside data/save/"), c.refused);
        EXPECT_EQ(MAIN_MODE, 1); // a failed load leaves the start mode as it was
        Config = CConfig();
        REQUEST_QUITAPP = 0;
    }
}

// The game program started with no display to reach: DISPLAY unset, and
// DISPLAY naming a server that is not there; SDL_VIDEODRIVER unset, as a
// player's shell has it. It prints a sentence naming the missing display and
// ends with a failure status, where it used to run unseen without end.
TEST(Startup, NoReachableDisplayIsSaidOnTheTerminal) {
    TempWorkDir dir(true);
    const struct {
        const char* display; // nullptr: unset
        const char* said;
    } cases[] = {
        {nullptr, "Velkaran needs a display to show its window, but none is set (DISPLAY is empty): start it from a "
                  "desktop session.\n"},
        {":4711", "Velkaran cannot reach the display \":4711\" named by DISPLAY, so there is no screen to show its "
                  "window on.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display ? c.display : "DISPLAY unset");
        unlink("terminal.txt");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("WAYLAND_DISPLAY");
            if (c.display)
                setenv("DISPLAY", c.display, 1);
            else
                unsetenv("DISPLAY");
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1); // the status is the game's own
            const int out = open("terminal.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || dup2(out, 2) < 0) _exit(120);
            execl(VELKARAN_GAME_PROGRAM, "velkaran", (char*)nullptr);
            _exit(121);
        }
        // The old program never ended: a guard of a minute, far beyond the
        // start-up, keeps the test from waiting for it forever.
        int status = 0, ended = 0;
        for (int k = 0; k < 600 && !ended; k++) {
            ended = waitpid(child, &status, WNOHANG) == child;
            if (!ended) usleep(100 * 1000);
        }
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        ASSERT_TRUE(ended) << "the game ran on with no display";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string terminal = TempWorkDir::readFile("terminal.txt");
        EXPECT_NE(terminal.find(c.said), std::string::npos) << terminal;
    }
}
