// Start-up when no window can be made (the dummy video driver has no
// OpenGL): the failure is logged and start-up stops there, before sound,
// text or the game are set up; the program ends as a failure. The game
// program itself, started where no display can be reached, says so on the
// terminal in one sentence and ends at once; under a file-size limit its
// writes fail instead of ending it.
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/screenmodes.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the game program did when run as a child.
struct CGameRun {
    bool ended = false;   // by itself, within the guard
    int status = 0;       // waitpid's
    std::string terminal; // all it wrote on stderr
    int connections = 0;  // taken on the listening socket given to runGame
};

// Runs the game program in the current folder as a player's shell starts
// it: no SDL_VIDEODRIVER, no Wayland compositor to find (XDG_RUNTIME_DIR
// empty), DISPLAY as given (nullptr: unset), and files limited to
// `fileLimit` bytes when it is not 0. `xserver`, when not -1, is a listening
// socket standing for an X server that refuses every client: each connection
// is taken and closed at once.
CGameRun runGame(const char* display, rlim_t fileLimit = 0, int xserver = -1) {
    CGameRun run;
    int err[2];
    if (pipe(err) != 0) return run;
    const pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("WAYLAND_SOCKET");
        setenv("XDG_RUNTIME_DIR", "", 1);
        if (display)
            setenv("DISPLAY", display, 1);
        else
            unsetenv("DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1); // the status is the game's own
        signal(SIGXFSZ, SIG_DFL);                    // what the game does about it is its own
        if (fileLimit) {
            struct rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileLimit;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(122);
        }
        if (dup2(err[1], 2) < 0) _exit(120);
        close(err[0]);
        close(err[1]);
        execl(VELKARAN_GAME_PROGRAM, "velkaran", (char*)nullptr);
        _exit(121);
    }
    close(err[1]);
    fcntl(err[0], F_SETFL, O_NONBLOCK);
    if (xserver >= 0) fcntl(xserver, F_SETFL, O_NONBLOCK);
    // A guard of a minute, far beyond the start-up, keeps the test from
    // waiting forever for a game that runs on unseen.
    char buf[4096];
    for (int k = 0; k < 6000 && !run.ended; k++) {
        run.ended = waitpid(child, &run.status, WNOHANG) == child;
        for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) run.terminal.append(buf, (size_t)n);
        for (int c; xserver >= 0 && (c = accept(xserver, nullptr, nullptr)) >= 0; run.connections++) close(c);
        if (!run.ended) usleep(10 * 1000);
    }
    if (!run.ended) {
        kill(child, SIGKILL);
        waitpid(child, &run.status, 0);
    }
    for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) run.terminal.append(buf, (size_t)n);
    close(err[0]);
    return run;
}

// The address of X display `n`'s abstract socket, where an X server on
// Linux listens (clients try it before the file in /tmp/.X11-unix).
socklen_t xAbstractAddress(int n, sockaddr_un& address) {
    memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const int length = snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "/tmp/.X11-unix/X%d", n);
    return (socklen_t)(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// A display number no X server uses (no lock, no socket file, its abstract
// socket free), below the ones xvfb-run hands out; with `listening`, the
// abstract socket is kept bound and listening for the caller (-1 when none
// was found).
int unusedDisplay(int& listening) {
    listening = -1;
    for (int n = 60; n < 99; n++) {
        struct stat st;
        if (stat(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), &st) == 0) continue;
        if (stat(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), &st) == 0) continue;
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address;
        const socklen_t length = xAbstractAddress(n, address);
        if (fd < 0 || bind(fd, (sockaddr*)&address, length) != 0 || listen(fd, 16) != 0) {
            if (fd >= 0) close(fd);
            continue;
        }
        listening = fd;
        return n;
    }
    return -1;
}

} // namespace

TEST(Startup, FailedWindowEndsStartupAtOnce) {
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
    EXPECT_EQ(fpsTablePos, 0); // no frame, not even start-up's first
    EXPECT_EQ(MAIN_MODE, 1);
    EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [main] easydrawInit failed. Quit App requested.\n"), 1);
    // Nothing after the window: no settings read, no sound, text or game set
    // up, no saved game loaded.
    for (const char* later :
         {"skiptomode", "SDL_mixer", "[font]", "Init (sound,images,game,GUI)", "RUN", "[config] load", "Load \""})
        EXPECT_EQ(fixture::countInFile("logs.txt", later), 0) << later;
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
        MAIN_MODE = 1;
        mainLoadFromConfig();
        EXPECT_EQ(fixture::countInFile("logs.txt", "[gameLoad] data/save/nosuchgame.sav\n"), c.loaderCalls);
        EXPECT_EQ(fixture::countInFile("logs.txt", "[config] load names no file inside data/save/"), c.refused);
        EXPECT_EQ(MAIN_MODE, 1); // a failed load leaves the start mode as it was
    }
}

// The game program started with no display to reach: DISPLAY unset, DISPLAY
// naming a display no server has, and one whose server refuses every client.
// It prints one sentence naming the missing display, nothing else, and ends
// with a failure status; the refusing display is asked again for a moment
// before the game gives up on it, the missing one is not.
TEST(Startup, NoReachableDisplayIsSaidInOneSentence) {
    TempWorkDir dir(true);
    int server = -1;
    const int refusing = unusedDisplay(server);
    ASSERT_GE(server, 0) << "no free X display number for the refusing server";
    int unused = -1;
    const int missing = unusedDisplay(unused);
    ASSERT_GE(unused, 0) << "no free X display number";
    close(unused); // nothing listens there now
    const std::string missingName = ":" + std::to_string(missing), refusingName = ":" + std::to_string(refusing);
    const struct {
        const char* display; // nullptr: unset
        int xserver;         // the refusing server's socket, or -1
        std::string said;
    } cases[] = {
        {nullptr, -1,
         "Velkaran needs a display to show its window, but none is set (DISPLAY is empty): start it from a "
         "desktop session.\n"},
        {missingName.c_str(), -1,
         "Velkaran cannot reach the display \"" + missingName +
             "\" named by DISPLAY, so there is no screen to show its window on.\n"},
        {refusingName.c_str(), server,
         "Velkaran cannot reach the display \"" + refusingName +
             "\" named by DISPLAY, so there is no screen to show its window on.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display ? c.display : "DISPLAY unset");
        const CGameRun run = runGame(c.display, 0, c.xserver);
        ASSERT_TRUE(run.ended) << "the game ran on with no display";
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 1);
        EXPECT_EQ(run.terminal, c.said);
        // Each attempt connects twice (the X client, then the game's look at
        // why it failed): more than one attempt was made.
        if (c.xserver >= 0) {
            EXPECT_GT(run.connections, 2);
        }
    }
    close(server);
}

// Under a file-size limit the game's writes fail instead of ending it: its
// log of start-up passes 100 bytes, the rest of the log is lost, and the
// program goes on to its own end (no display here: the sentence and status
// 1), not killed by SIGXFSZ.
TEST(Startup, FileSizeLimitFailsWritesNotTheGame) {
    TempWorkDir dir(true);
    const CGameRun run = runGame(nullptr, 100);
    ASSERT_TRUE(run.ended);
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0);
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_NE(run.terminal.find("Velkaran needs a display"), std::string::npos) << run.terminal;
    const std::string log = TempWorkDir::readFile("logs.txt");
    EXPECT_EQ(log.size(), 100u);
    EXPECT_EQ(log.rfind("INIT\n", 0), 0u);
}
