// The window the configuration asks for against the one that exists: the
// drawing always covers the real window, impossible sizes fall back to the
// minimum (then safe mode) and the player is told. A display that drops
// every client for seconds, as an X server restarting on a busy machine,
// still gets the window once it is back.
#include "engine/displaylook.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "spine/mainloop.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/gl_driver.h"
#include "tests/support/helddisplay.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <string>
#include <strings.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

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

// A local X display in front of the real one, restarting: for its first
// `dropSeconds` it drops every client, as a server that resets on a busy
// machine, then passes each client's bytes to and from the X server of
// display `realNumber`, and back.
class CRestartingDisplay {
public:
    CRestartingDisplay(int listening, int realNumber, double dropSeconds)
        : listening_(listening), realNumber_(realNumber), dropSeconds_(dropSeconds), thread_([this] { serve(); }) {}
    ~CRestartingDisplay() {
        stop_ = true;
        thread_.join();
        for (int fd : ends_) close(fd);
    }
    CRestartingDisplay(const CRestartingDisplay&) = delete;
    CRestartingDisplay& operator=(const CRestartingDisplay&) = delete;
    int dropped() const { return dropped_; }

private:
    static double now() {
        timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
    }
    int connectReal() const {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(realNumber_);
        for (int abstract = 1; abstract >= 0; abstract--) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address;
            memset(&address, 0, sizeof address);
            address.sun_family = AF_UNIX;
            memcpy(address.sun_path + abstract, path.data(), path.size());
            const socklen_t size = (socklen_t)(offsetof(sockaddr_un, sun_path) + abstract + path.size());
            if (fd >= 0 && connect(fd, (sockaddr*)&address, size) == 0) return fd;
            if (fd >= 0) close(fd);
        }
        return -1;
    }
    // ends_ holds pairs: a client, then its connection to the real server.
    void serve() {
        const double start = now();
        while (!stop_) {
            std::vector<pollfd> wait = {{listening_, POLLIN, 0}};
            for (int fd : ends_) wait.push_back({fd, POLLIN, 0});
            if (poll(wait.data(), wait.size(), 20) <= 0) continue;
            if (wait[0].revents & POLLIN) {
                const int client = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
                const int real = client >= 0 && now() - start >= dropSeconds_ ? connectReal() : -1;
                if (real >= 0) {
                    ends_.push_back(client);
                    ends_.push_back(real);
                } else if (client >= 0) {
                    close(client);
                    dropped_++;
                }
            }
            for (size_t i = 1; i < wait.size(); i++) {
                if (!(wait[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const size_t end = i - 1, other = end ^ 1;
                char bytes[65536];
                const ssize_t n = read(ends_[end], bytes, sizeof bytes);
                bool open = n > 0;
                for (ssize_t sent = 0; open && sent < n;) {
                    const ssize_t k = send(ends_[other], bytes + sent, (size_t)(n - sent), MSG_NOSIGNAL);
                    open = k > 0;
                    sent += k > 0 ? k : 0;
                }
                if (!open) { // the pair ends with either side; the poll's list is stale now
                    const size_t first = end & ~(size_t)1;
                    close(ends_[first]);
                    close(ends_[first + 1]);
                    ends_.erase(ends_.begin() + (long)first, ends_.begin() + (long)first + 2);
                    break;
                }
            }
        }
    }

    int listening_, realNumber_;
    double dropSeconds_;
    std::vector<int> ends_;
    std::atomic<bool> stop_{false};
    std::atomic<int> dropped_{0};
    std::thread thread_;
};

// The start waits on a display that drops every client for 7 s, far beyond
// a busy machine's reset, says so once, and opens its window there once the
// server is back: with the drivers of SDL's choice, and with X11 named in
// SDL_VIDEODRIVER. The signals are the game's run's: a write to the
// dropping server fails, it does not end the game.
TEST(GlWindow, AWindowIsMadeOnADisplayThatDropsEveryClientForSeconds) {
    const char* real = getenv("DISPLAY");
    if (!real || real[0] != ':' || real[1] < '0' || real[1] > '9')
        GTEST_SKIP() << "needs the X server of a local display in DISPLAY (xvfb-run); DISPLAY is "
                     << (real ? real : "unset");
    const char* asked = getenv("SDL_VIDEODRIVER");
    if (asked && asked[0] && strcasecmp(asked, "x11") != 0)
        GTEST_SKIP() << "SDL_VIDEODRIVER names " << asked << ", which is not X11";
    const std::string drivenBy = asked ? asked : "";
    const char* driver = asked ? drivenBy.c_str() : nullptr;
    const std::string realDisplay = real;
    const char* authority = getenv("XAUTHORITY");
    const bool hadAuthority = authority != nullptr;
    const std::string realAuthority = hadAuthority ? authority : "";
    CHeldDisplay held(HELD_LISTENING);
    ASSERT_GE(held.number(), 0) << "no free X display number";
    struct sigaction pipeAction, fileSizeAction; // this test process's own, put back at the end
    sigaction(SIGPIPE, nullptr, &pipeAction);
    sigaction(SIGXFSZ, nullptr, &fileSizeAction);
    mainRunSignals();
    TempWorkDir dir;
    sys_DebugResetForTests();
    Config = CConfig();
    easydrawQuit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The real server's cookie, for any display: the client library sends it
    // to the stand-in, which passes it on.
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    std::string cookie;
    const std::string home = getenv("HOME") ? getenv("HOME") : "";
    displaylook_internal_xAuthority(hadAuthority ? realAuthority.c_str() : (home + "/.Xauthority").c_str(), host,
                                    atoi(real + 1), cookie);
    TempWorkDir::writeFile("xauthority", cookie.empty() ? "" : xAuthEntry(FAMILY_WILD, "", "", MIT, cookie));
    setenv("XAUTHORITY", dir.file("xauthority").c_str(), 1);
    setenv("DISPLAY", held.name().c_str(), 1);
    const char* drivers[] = {nullptr, "x11"}; // SDL's choice, or X11 named by the player
    for (const char* named : drivers) {
        SCOPED_TRACE(named ? named : "SDL_VIDEODRIVER unset");
        sys_DebugResetForTests();
        unlink("logs.txt");
        if (named)
            setenv("SDL_VIDEODRIVER", named, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        int made = 0, dropped = 0;
        {
            CRestartingDisplay server(held.socket(), atoi(real + 1), 7);
            made = easydrawInit(1024, 768, 0, 0);
            EXPECT_EQ(easydrawHasContext(), made);
            easydrawQuit();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            dropped = server.dropped();
        }
        EXPECT_EQ(made, 1) << TempWorkDir::readFile("logs.txt");
        EXPECT_GE(dropped, 2); // the server was down when the start began, and the start tried again
        EXPECT_EQ(fixture::countInFile("logs.txt", "easydrawInit() Waiting up to " +
                                                       std::to_string(DISPLAYLOOK_WAIT_MS / 1000) +
                                                       " seconds for the X server of the display \"" + held.name() +
                                                       "\" named by DISPLAY"),
                  1)
            << TempWorkDir::readFile("logs.txt");
    }
    if (driver)
        setenv("SDL_VIDEODRIVER", driver, 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    setenv("DISPLAY", realDisplay.c_str(), 1);
    if (hadAuthority)
        setenv("XAUTHORITY", realAuthority.c_str(), 1);
    else
        unsetenv("XAUTHORITY");
    sigaction(SIGPIPE, &pipeAction, nullptr);
    sigaction(SIGXFSZ, &fileSizeAction, nullptr);
    Config = CConfig();
}

} // namespace
