// Start-up when no window can be made (the dummy video driver has no
// OpenGL): the failure is logged and start-up stops there, before sound,
// text or the game are set up; the program ends as a failure. The game
// program itself, started as a player's shell starts it where no display
// can be used, tells what it found there on the terminal in one sentence,
// printable, and ends at once where nothing can come (a server that answered
// and refused it included), after a wait a player bears where a server may
// come back or does not answer; where the X client library ends it, the
// library's words reach the terminal and logs.txt; under a file-size
// limit, or with nobody reading its terminal, its writes fail instead of
// ending it; Ctrl-C or SIGTERM end a start that waits on an X server, and
// the start promises so only where Ctrl-C works. The look at the X display
// reads the authority file as the X client library does.
#include "engine/displaylook.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/screenmodes.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/helddisplay.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// What the game program did when run as a child.
struct CGameRun {
    bool ended = false;   // by itself, within the guard
    int status = 0;       // waitpid's
    std::string terminal; // all it wrote on stderr
    double seconds = 0;   // from its start to its end
};

// How a stand-in X server treats a client once it has its connection setup
// request.
enum CXTreat {
    X_DROP,         // closes the connection unanswered, as a server that is not ready may
    X_SILENT,       // keeps it open and says nothing, as a busy or stopped server
    X_FAIL,         // refuses: Failed, with the reason
    X_AUTHENTICATE, // refuses: Authenticate, with the reason
    X_SUCCESS_CUT,  // Success, cut short: the client library cannot go on, a look has its answer
    X_SUCCESS_GONE, // Success whole, then the connection closed: the client library's next request finds it broken
    X_LATE, // holds it X_LATE_SECONDS unanswered, then goes on as X_SUCCESS_CUT: stopped a moment, then going on
};
const int X_LATE_SECONDS = 8; // well past a shortened wait of the start

// A stand-in for an X server on a display number of its own. A client that
// names XDM-AUTHORIZATION-1 credentials (the X client library, given an
// authority file with such an entry) is treated by `toLibrary`, any other
// (the game's look, or the library without that entry) by `toLook`. For
// `dropSeconds` from the game's first connection it drops every client, as
// a server still starting, each after holding it `holdSeconds` unanswered,
// as a busy one. Its first client waits `stallFirstSeconds` unanswered,
// then is dropped, as by a busy server that then resets.
struct CXServer {
    int listening = -1;
    CXTreat toLibrary = X_DROP, toLook = X_DROP;
    std::string reason;
    double dropSeconds = 0;
    double stallFirstSeconds = 0;
    double holdSeconds = 0;
};

bool readAll(int fd, unsigned char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t n = read(fd, bytes, size);
        if (n <= 0) return false;
        bytes += n;
        size -= (size_t)n;
    }
    return true;
}

double secondsSince(const timespec& start) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - start.tv_sec) + (double)(now.tv_nsec - start.tv_nsec) / 1e9;
}

// Serves one client; returns 1 when the connection is to be kept open.
int xServe(const CXServer& server, int client, bool starting) {
    if (starting) return 0;
    timeval guard = {10, 0}; // a client that sends nothing does not hold the test
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    unsigned char head[12];
    if (!readAll(client, head, sizeof head)) return 0;
    const bool little = head[0] == 'l';
    auto field = [&](const unsigned char* at) { return little ? at[0] | at[1] << 8 : at[0] << 8 | at[1]; };
    auto padded = [](size_t n) { return (n + 3) / 4 * 4; };
    const size_t nameLength = (size_t)field(head + 6);
    std::vector<unsigned char> credentials(padded(nameLength) + padded((size_t)field(head + 8)));
    if (!readAll(client, credentials.data(), credentials.size())) return 0;
    const bool library = std::string((const char*)credentials.data(), nameLength) == "XDM-AUTHORIZATION-1";
    CXTreat treat = library ? server.toLibrary : server.toLook;
    if (treat == X_DROP) return 0;
    if (treat == X_SILENT) return 1;
    if (treat == X_LATE) {
        // The client waits on its answer meanwhile: nothing else comes.
        const timespec late = {X_LATE_SECONDS, 0};
        nanosleep(&late, nullptr);
        treat = X_SUCCESS_CUT;
    }
    const bool refusal = treat == X_FAIL || treat == X_AUTHENTICATE;
    std::string body = refusal ? server.reason : "";
    auto put = [&](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; i++) body[at + (size_t)(little ? i : bytes - 1 - i)] = (char)(value >> 8 * i);
    };
    if (treat == X_SUCCESS_GONE) {
        // One screen of 640x480 at depth 24, one TrueColor visual (id 0x21),
        // client ids from 0x200000: the least a client library takes.
        body.assign(112, '\0');
        put(4, 0x200000, 4);
        put(8, 0x1fffff, 4);
        put(18, 65535, 2);
        body[20] = body[21] = 1;  // a screen, a pixmap format
        body[24] = body[25] = 32; // bitmaps' scanline unit and pad
        body[26] = 8;             // keycodes
        body[27] = (char)255;
        body[32] = 24; // the format: depth 24 at 32 bits a pixel
        body[33] = body[34] = 32;
        put(40, 0x100, 4); // the screen: its root window, colormap, white and black
        put(44, 0x20, 4);
        put(48, 0xffffff, 4);
        put(60, 640, 2);
        put(62, 480, 2);
        put(64, 170, 2);
        put(66, 130, 2);
        put(68, 1, 2);
        put(70, 1, 2);
        put(72, 0x21, 4);
        body[78] = 24;
        body[79] = 1;
        body[80] = 24; // its depth, with one visual
        put(82, 1, 2);
        put(88, 0x21, 4);
        body[92] = 4; // TrueColor, 8 bits a colour, 256 entries
        body[93] = 8;
        put(94, 256, 2);
        put(96, 0xff0000, 4);
        put(100, 0xff00, 4);
        put(104, 0xff, 4);
    }
    std::vector<unsigned char> answer(8 + padded(body.size()));
    const size_t units = treat == X_SUCCESS_CUT ? 2 : padded(body.size()) / 4; // cut: claims more than it sends
    answer[0] = (unsigned char)(treat == X_FAIL ? 0 : treat == X_AUTHENTICATE ? 2 : 1);
    answer[1] = (unsigned char)(treat == X_FAIL ? body.size() : 0);
    answer[little ? 2 : 3] = 11; // protocol major version
    answer[little ? 6 : 7] = (unsigned char)units;
    answer[little ? 7 : 6] = (unsigned char)(units >> 8);
    memcpy(answer.data() + 8, body.data(), body.size());
    if (send(client, answer.data(), answer.size(), MSG_NOSIGNAL) != (ssize_t)answer.size())
        ADD_FAILURE() << "the answer was not sent";
    return 0;
}

// How the game program is started: as a player's shell starts it, with no
// Wayland compositor to find (XDG_RUNTIME_DIR empty), the authority file
// "xauthority" of the current folder (or none) and the rest as below.
struct CGameStart {
    const char* display = nullptr;     // DISPLAY; nullptr: unset
    const char* videodriver = nullptr; // SDL_VIDEODRIVER; nullptr: unset
    rlim_t fileLimit = 0;              // the file-size limit; 0: none
    const CXServer* server = nullptr;  // the X server on the display, served while the game runs
    bool terminalGone = false;         // nobody reads its stderr: the pipe's reader is closed at once
    int signalWhenHeld = 0;            // sent to the game once the server holds a client unanswered
    int signalWhenWaiting = 0;         // sent to the game once it said on the terminal that it waits
    bool interruptIgnored = false;     // SIGINT ignored, as a shell starts a job in the background
    // The start's wait for a server that may come back, in ms: 0 runs the
    // game program as a player does; any other runs the game's entry in a
    // copy of this test program with the wait shortened to it.
    int waitMs = 0;
    const char* arg = nullptr; // one argument on the game's command line; nullptr: none
};

// Runs the game program in the current folder.
CGameRun runGame(const CGameStart& start) {
    CGameRun run;
    int err[2];
    if (pipe(err) != 0) return run;
    timespec started;
    clock_gettime(CLOCK_MONOTONIC, &started);
    const pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        if (start.videodriver)
            setenv("SDL_VIDEODRIVER", start.videodriver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("WAYLAND_SOCKET");
        setenv("XDG_RUNTIME_DIR", "", 1);
        setenv("XAUTHORITY", "xauthority", 1);
        if (start.display)
            setenv("DISPLAY", start.display, 1);
        else
            unsetenv("DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1); // the status is the game's own
        // The signals as a shell gives them: what the game does about them is its own.
        for (const int sig : {SIGXFSZ, SIGPIPE, SIGTERM, SIGINT})
            signal(sig, sig == SIGINT && start.interruptIgnored ? SIG_IGN : SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (start.fileLimit) {
            struct rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = start.fileLimit;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(122);
        }
        if (dup2(err[1], 2) < 0) _exit(120);
        close(err[0]);
        close(err[1]);
        if (start.waitMs) {
            SDL_Quit(); // what the tests before this one started
            sys_DebugResetForTests();
            Config = CConfig();
            displaylook_internal_setWaitMs(start.waitMs);
            char arg0[] = "velkaran";
            char* argv[] = {arg0, nullptr};
            _exit(mainEntry(1, argv));
        }
        execl(VELKARAN_GAME_PROGRAM, "velkaran", start.arg, (char*)nullptr);
        _exit(121);
    }
    close(err[1]);
    int terminal = err[0];
    if (start.terminalGone) {
        close(terminal);
        terminal = -1;
    } else {
        fcntl(terminal, F_SETFL, O_NONBLOCK);
    }
    const CXServer* server = start.server;
    const int listening = server ? server->listening : -1;
    if (listening >= 0) fcntl(listening, F_SETFL, O_NONBLOCK);
    struct CKept {
        int fd;
        double dropAt; // seconds since the start; < 0: held for ever
    };
    std::vector<CKept> kept; // clients the server holds unanswered
    bool served = false, signalled = false;
    double firstAt = -1; // when the game first connected, in seconds since the start
    // A guard far beyond the start-up's wait catches a game that runs on
    // unseen (or hangs): the test then fails instead of waiting for ever.
    char buf[4096];
    while (!run.ended && secondsSince(started) < 60) {
        run.ended = waitpid(child, &run.status, WNOHANG) == child;
        for (ssize_t n; terminal >= 0 && (n = read(terminal, buf, sizeof buf)) > 0;)
            run.terminal.append(buf, (size_t)n);
        for (int c; listening >= 0 && (c = accept(listening, nullptr, nullptr)) >= 0;) {
            // The server's phases run from the game's first connection, not
            // from the fork: a crowded machine takes seconds to start a game.
            const double now = secondsSince(started);
            if (firstAt < 0) firstAt = now;
            const bool dropping = now - firstAt < server->dropSeconds;
            if (!served && server->stallFirstSeconds > 0)
                kept.push_back({c, now + server->stallFirstSeconds});
            else if (dropping && server->holdSeconds > 0)
                kept.push_back({c, now + server->holdSeconds});
            else if (xServe(*server, c, dropping))
                kept.push_back({c, -1});
            else
                close(c);
            served = true;
        }
        for (size_t i = 0; i < kept.size();) {
            if (kept[i].dropAt >= 0 && secondsSince(started) >= kept[i].dropAt) {
                close(kept[i].fd);
                kept.erase(kept.begin() + (long)i);
            } else {
                i++;
            }
        }
        if (start.signalWhenHeld && !signalled && !kept.empty() && !run.ended) {
            kill(child, start.signalWhenHeld);
            signalled = true;
        }
        if (start.signalWhenWaiting && !signalled && run.terminal.find("Waiting up to") != std::string::npos &&
            !run.ended) {
            kill(child, start.signalWhenWaiting);
            signalled = true;
        }
        pollfd waitFor = {listening, POLLIN, 0};
        if (!run.ended) poll(&waitFor, listening >= 0 ? 1 : 0, 10);
    }
    run.seconds = secondsSince(started);
    if (!run.ended) {
        kill(child, SIGKILL);
        waitpid(child, &run.status, 0);
    }
    for (const CKept& k : kept) close(k.fd);
    for (ssize_t n; terminal >= 0 && (n = read(terminal, buf, sizeof buf)) > 0;) run.terminal.append(buf, (size_t)n);
    if (terminal >= 0) close(terminal);
    return run;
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
    char* argv[] = {arg0, nullptr};
    // The entry sets these for the game's run; this test process keeps its own.
    struct sigaction pipeAction, fileSizeAction;
    sigaction(SIGPIPE, nullptr, &pipeAction);
    sigaction(SIGXFSZ, nullptr, &fileSizeAction);
    EXPECT_EQ(mainEntry(1, argv), 1);
    sigaction(SIGPIPE, &pipeAction, nullptr);
    sigaction(SIGXFSZ, &fileSizeAction, nullptr);
    EXPECT_EQ(fpsTablePos, 0); // no frame, not even start-up's first
    EXPECT_EQ(MAIN_MODE, 1);
    EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [main] easydrawInit failed. Quit App requested.\n"), 1);
    EXPECT_EQ(REQUEST_QUITAPP, 0); // the program ends by returning, before any frame could read a request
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

// The tries of the drivers the game's last line of logs.txt about the start
// counts, -1 when there is no such line: a quick row made one (three for a
// server that answers, then drops the look), whatever the machine's load;
// none where the server never answered the look.
int triesLogged(const std::string& log) {
    const std::string mark = "(tries: ";
    const size_t at = log.rfind(mark);
    return at == std::string::npos ? -1 : atoi(log.c_str() + at + mark.size());
}

// The looks at the X server the game's last line of logs.txt about the
// start counts, -1 when there is no such line.
int looksLogged(const std::string& log) {
    const std::string mark = "looks: ";
    const size_t at = log.rfind(mark);
    return at == std::string::npos ? -1 : atoi(log.c_str() + at + mark.size());
}

const std::string COOKIE = "Cookie-Secret-16", COOKIE_HEX = "436f6f6b";

// Neither the terminal nor logs.txt holds the authority file's cookie, and
// the log holds no byte that moves a terminal's cursor.
void expectNoCookieNorControls(const CGameRun& run, const std::string& log) {
    EXPECT_EQ(log.find_first_of(std::string("\x1b\r\0", 3)), std::string::npos);
    EXPECT_EQ(run.terminal.find_first_of(std::string("\x1b\r\0", 3)), std::string::npos);
    for (const std::string* text : {&log, &run.terminal}) {
        EXPECT_EQ(text->find(COOKIE), std::string::npos);
        EXPECT_EQ(text->find(COOKIE_HEX), std::string::npos);
    }
}

// The line the start says, once, when it waits on a server, for a wait of
// `waitMs` (0: the game's); it promises that Ctrl-C ends the wait where
// SIGINT is not ignored.
std::string waitingLine(int waitMs, const std::string& display, bool ctrlC = true) {
    return "Waiting up to " + std::to_string((waitMs ? waitMs : DISPLAYLOOK_WAIT_MS) / 1000) +
           " seconds for the X server of the display \"" + display +
           "\" named by DISPLAY to take the game (it may be busy or restarting)" +
           (ctrlC ? "; Ctrl-C ends the wait.\n" : ".\n");
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

// The game program started with no display it can use. It prints one
// sentence telling what it found at the display DISPLAY names, after at most
// the X client library's line with a refusing server's reason, once, whole
// and printable, and ends with a failure status. Where it did not look (a
// TCP display, a driver other than X11 the player named) it says only that
// the window could not be opened there, and why: the line above, or SDL's
// reason. What cannot take the game (nothing there, a refusal) ends the
// start at once, X11 named or not; a server that answers the look and then
// drops it gets its few tries. None of these says it waits. The log counts the tries and keeps the server's reason as
// one line of printable text, and no cookie of the authority file, on either.
TEST(Startup, ADisplayThatCannotBeUsedIsToldInOneSentence) {
    TempWorkDir dir(true);
    const std::string noneSet = "Velkaran needs a display to show its window, but none is set (DISPLAY is empty): "
                                "start it from a desktop session.\n";
    const std::string named = "the display \"%\" named by DISPLAY", noScreen = ", so there is no screen to show "
                                                                               "its window on.\n";
    const std::string server = "The X server of " + named;
    const std::string cannotReach = "Velkaran cannot reach " + named + noScreen;
    const std::string stale =
        "Velkaran cannot reach " + named + ": its X server is gone and left only its socket file" + noScreen;
    const std::string refused = server + " refused Velkaran (logs.txt gives its reason)" + noScreen;
    const std::string answered = server + " answered, but Velkaran could not open its window there (SDL: ";
    const std::string lineAbove = "; the line above says why.\n";
    const std::string notOpenedOn = "Velkaran could not open its window on " + named;
    auto notOpenedWith = [](const std::string& driver) {
        return "Velkaran could not open its window with the video driver \"" + driver + "\" named by SDL_VIDEODRIVER";
    };
    const std::string noAuth = "Authorization required, but no authorization protocol specified\n";
    // A newline, an escape sequence, a carriage return and a 0 byte.
    const std::string hostile("Bad\nnews\x1b[31m red\r!\0?", 22);
    // An Authenticate answer gives its reason in up to 65535 4-byte units.
    std::string long3000;
    for (int i = 0; i < 2999; i++) long3000 += (char)('a' + i % 26);
    long3000 += '\n';
    const struct {
        const char* name;
        const char* videodriver; // nullptr: unset
        int held;                // -1: DISPLAY unset, else a CDisplayHeld
        CXTreat toLibrary, toLook;
        bool xdm;           // the authority file has an XDM-AUTHORIZATION-1 entry beside the cookie
        double dropSeconds; // the server drops every client that long first
        double stallFirst;  // the server holds its first client unanswered that long, then drops it
        std::string reason, sentence;
        std::string logged;          // a line logs.txt holds
        int tries;                   // the tries the game counts
        double atLeast;              // seconds the start takes at least
        const char* above = nullptr; // the terminal's text above the sentence when the library is refused; nullptr: the
                                     // reason and a newline
    } cases[] = {
        {"DISPLAY unset", nullptr, -1, X_DROP, X_DROP, false, 0, 0, "", noneSet, "", 1, 0},
        {"DISPLAY unset, SDL_VIDEODRIVER empty", "", -1, X_DROP, X_DROP, false, 0, 0, "", noneSet, "", 1, 0},
        {"no server", nullptr, HELD_NOTHING, X_DROP, X_DROP, false, 0, 0, "", cannotReach, "", 1, 0},
        {"no server, SDL_VIDEODRIVER empty", "", HELD_NOTHING, X_DROP, X_DROP, false, 0, 0, "", cannotReach, "", 1, 0},
        {"a crashed server's socket file", nullptr, HELD_STALE_FILE, X_DROP, X_DROP, false, 0, 0, "", stale,
         "[error] easydrawInit() the display \"%\" has no X server: nobody listens on its socket file", 1, 0},
        {"refuses", nullptr, HELD_LISTENING, X_FAIL, X_FAIL, false, 0, 0, noAuth, refused,
         "[error] easydrawInit() the X server of \"%\" refuses the game: " + noAuth.substr(0, noAuth.size() - 1) + "\n",
         1, 0},
        {"refuses, SDL_VIDEODRIVER empty", "", HELD_LISTENING, X_FAIL, X_FAIL, false, 0, 0, noAuth, refused, "", 1, 0},
        {"refuses X11 named by SDL_VIDEODRIVER", "x11", HELD_LISTENING, X_FAIL, X_FAIL, false, 0, 0, noAuth, refused,
         "[error] easydrawInit() the video driver \"x11\" named by SDL_VIDEODRIVER did not start (tries: 1, looks: "
         "1): ",
         1, 0},
        {"nothing listens, X11 named by SDL_VIDEODRIVER", "x11", HELD_NOTHING, X_DROP, X_DROP, false, 0, 0, "",
         cannotReach, "", 1, 0},
        {"asks to authenticate", nullptr, HELD_LISTENING, X_AUTHENTICATE, X_AUTHENTICATE, false, 0, 0,
         "Credentials needed here\n", refused, "", 1, 0}, // whole 4-byte units: no padding shown
        {"asks to authenticate, with a reason of 3000 bytes", nullptr, HELD_LISTENING, X_AUTHENTICATE, X_AUTHENTICATE,
         false, 0, 0, long3000, refused, "", 1, 0},
        {"refuses with a newline, escapes, a carriage return and a 0 byte", nullptr, HELD_LISTENING, X_FAIL, X_FAIL,
         false, 0, 0, hostile, refused,
         "[error] easydrawInit() the X server of \"%\" refuses the game: Bad\\x0anews\\x1b[31m red\\x0d!\\x00?\n", 1, 0,
         "Bad\nnews\\x1b[31m red\\x0d!\\x00?\\x00\n"}, // as the library prints it, and its line's end
        {"answers Success, yet the library cannot go on", nullptr, HELD_LISTENING, X_SUCCESS_CUT, X_SUCCESS_CUT, false,
         0, 0, "", answered,
         "[error] easydrawInit() the X server of \"%\" answered the game's look with Success, yet no video driver "
         "started (tries: 3): ",
         3, 0},
        {"refuses the library's XDM entry, takes the look's cookie", nullptr, HELD_LISTENING, X_FAIL, X_SUCCESS_CUT,
         true, 0, 0, "No protocol for that here\n", answered,
         "[error] easydrawInit() the X server of \"%\" answered the game's look with Success (the look sent "
         "MIT-MAGIC-COOKIE-1; the X client library sends the authority file's XDM-AUTHORIZATION-1 entry, which the "
         "look cannot make), yet no video driver started (tries: 3): ",
         3, 0},
        {"a TCP display that refuses", nullptr, HELD_TCP, X_FAIL, X_FAIL, false, 0, 0, noAuth, notOpenedOn + lineAbove,
         "[error] easydrawInit() the display \"%\" is not on this machine's X sockets: the game did not look at it.\n",
         1, 0},
        {"a TCP display where nothing listens", nullptr, HELD_TCP_NOTHING, X_DROP, X_DROP, false, 0, 0, "",
         notOpenedOn + " (SDL: ", "", 1, 0},
        {"a named driver that says why, on a working display", "wayland", HELD_LISTENING, X_SUCCESS_CUT, X_SUCCESS_CUT,
         false, 0, 0, "", notOpenedWith("wayland") + lineAbove, "", 1, 0},
        {"a named driver SDL does not have", "nosuchdriver", HELD_LISTENING, X_SUCCESS_CUT, X_SUCCESS_CUT, false, 0, 0,
         "", notOpenedWith("nosuchdriver") + " (SDL: ",
         "[error] easydrawInit() the video driver \"nosuchdriver\" named by SDL_VIDEODRIVER did not start (tries: 1, "
         "looks: "
         "0): ",
         1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string authority = xAuthEntry(FAMILY_WILD, "", "", MIT, COOKIE);
        if (c.xdm) authority = xAuthEntry(FAMILY_WILD, "", "", XDM, COOKIE) + authority;
        TempWorkDir::writeFile("xauthority", authority);
        CHeldDisplay held(c.held < 0 ? HELD_NOTHING : (CDisplayHeld)c.held);
        ASSERT_GE(held.number(), 0) << "no free X display number";
        const std::string display = held.name();
        auto shown = [&](std::string text) {
            const size_t at = text.find('%');
            return at == std::string::npos ? text : text.replace(at, 1, display);
        };
        CXServer server{held.socket(), c.toLibrary, c.toLook, c.reason, c.dropSeconds, c.stallFirst, 0};
        CGameStart start;
        start.display = c.held < 0 ? nullptr : display.c_str();
        start.videodriver = c.videodriver;
        start.server = c.held == HELD_LISTENING || c.held == HELD_TCP ? &server : nullptr;
        const CGameRun run = runGame(start);
        ASSERT_TRUE(run.ended) << "the game ran on with no display";
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 1);
        // The sentence ends what the player sees, after the X client
        // library's line with the server's reason, once, when it refused the
        // library (or the line the driver said, where the sentence points to
        // it); nothing else.
        const std::string sentence = shown(c.sentence);
        const size_t at = run.terminal.find(sentence);
        ASSERT_NE(at, std::string::npos) << run.terminal;
        const std::string after = run.terminal.substr(at + sentence.size());
        const bool why = sentence.size() >= 6 && sentence.compare(sentence.size() - 6, 6, "(SDL: ") == 0;
        EXPECT_TRUE(why ? after.find('\n') == after.size() - 1 && after.rfind(").\n") == after.size() - 3
                        : after.empty())
            << after;
        const bool refusesLibrary = c.toLibrary == X_FAIL || c.toLibrary == X_AUTHENTICATE;
        const std::string above = run.terminal.substr(0, at);
        if (refusesLibrary || sentence.find(lineAbove) == std::string::npos)
            EXPECT_EQ(above, !refusesLibrary ? "" : c.above ? c.above : c.reason + "\n");
        else
            EXPECT_TRUE(!above.empty() && above.back() == '\n') << above;
        EXPECT_LE(std::count(run.terminal.begin(), run.terminal.end(), '\n'), 4);
        // Whether the start waited is what the game counts: its tries. A
        // wait takes its time at least.
        const std::string log = TempWorkDir::readFile("logs.txt");
        EXPECT_EQ(triesLogged(log), c.tries) << log;
        EXPECT_EQ(countOf(log, "Waiting up to"), 0u) << log;
        EXPECT_GE(run.seconds, c.atLeast);
        EXPECT_TRUE(c.logged.empty() || log.find(shown(c.logged)) != std::string::npos) << log;
        EXPECT_EQ(log.find("\nnews"), std::string::npos);
        expectNoCookieNorControls(run, log);
    }
}

// The X client library ends the program (exit) when its connection breaks
// while a driver starts: the player reads its words on the terminal, whole
// and printable, and logs.txt has them, then the game's line that a library
// ended it; the program's status is the library's.
TEST(Startup, TheXLibrarysLastWordsReachTheTerminalAndTheLog) {
    TempWorkDir dir(true);
    for (const char* videodriver : {(const char*)nullptr, "x11"}) {
        SCOPED_TRACE(videodriver ? videodriver : "any driver");
        TempWorkDir::writeFile("xauthority", xAuthEntry(FAMILY_WILD, "", "", MIT, COOKIE));
        CHeldDisplay held(HELD_LISTENING);
        ASSERT_GE(held.number(), 0) << "no free X display number";
        const std::string display = held.name();
        CXServer server{held.socket(), X_SUCCESS_GONE, X_SUCCESS_GONE, "", 0, 0, 0};
        CGameStart start;
        start.display = display.c_str();
        start.videodriver = videodriver;
        start.server = &server;
        const CGameRun run = runGame(start);
        ASSERT_TRUE(run.ended) << run.terminal;
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
        EXPECT_EQ(WEXITSTATUS(run.status), 1);
        // What the library said, naming the display, as lines of their own
        // (its "\r\n" ends a line); the game got no further.
        const std::string first = run.terminal.substr(0, run.terminal.find('\n'));
        EXPECT_NE(first.find(display), std::string::npos) << run.terminal;
        EXPECT_TRUE(!run.terminal.empty() && run.terminal.back() == '\n') << run.terminal;
        EXPECT_EQ(run.terminal.find("\\x0d"), std::string::npos) << run.terminal;
        EXPECT_EQ(run.terminal.find("Velkaran"), std::string::npos) << run.terminal;
        const std::string log = TempWorkDir::readFile("logs.txt");
        const std::string told = "[warning] easydrawInit() told on try 1: " + first;
        const std::string ended =
            "\n[error] easydrawInit() a library ended the program during a try of the video drivers (tries: 1).\n";
        EXPECT_EQ(countOf(log, told), 1u) << log;
        EXPECT_EQ(log.size() - std::min(log.size(), ended.size()), log.rfind(ended)) << log;
        expectNoCookieNorControls(run, log);
    }
}

// A local X server that may take the game in a moment (one dropping its
// clients or silent as it restarts, or busy, holding each a while) is
// waited on by the clock as long as a player bears with a slow desktop, far
// longer than a reset of a busy machine's server, and so is X11 named by
// SDL_VIDEODRIVER. Only the game's look waits on it: no driver is tried
// before the server answered the look. A server that answers the look and
// then holds the driver's connect past the wait is waited on by the X client
// library, never cut, and the start goes on when it does. The start says
// once, on the terminal and in logs.txt, that it waits; when the server
// answers at last the drivers are tried there; when the wait ends first,
// the sentence states the wait it made. A run whose server never comes back
// has its wait shortened, in a copy of this program.
TEST(Startup, AStartWaitsOnADisplayThatMayComeBack) {
    TempWorkDir dir(true);
    const std::string named = "the display \"%\" named by DISPLAY";
    const std::string server = "The X server of " + named;
    // '#': the seconds of the wait logs.txt gives
    const std::string silent = server + " did not take Velkaran within # seconds, so there is no screen to show its "
                                        "window on.\n";
    const std::string answered = server + " answered, but Velkaran could not open its window there (SDL: ";
    const std::string full = "Maximum number of clients reached";
    const int SHORT = 3000, GAMES = 0; // the wait: shortened, or the game's
    const int ANY = -1;                // the waiting line: said or not, as the machine's pace has it
    const struct {
        const char* name;
        const char* videodriver; // nullptr: unset
        CXTreat toLibrary, toLook;
        bool xdm;           // the authority file has an XDM-AUTHORIZATION-1 entry beside the cookie
        double dropSeconds; // the server drops every client that long first
        double holdSeconds; // holding each that long, unanswered
        double stallFirst;  // the server holds its first client unanswered that long, then drops it
        std::string reason, sentence;
        int waitMs;
        int tries;      // the tries of the drivers the game counts
        int leastLooks; // the looks at the server it counts, at least
        int waitLines;  // the times the waiting line is said (ANY: at most once)
        double atLeast; // seconds the start takes at least
    } cases[] = {
        {"drops every client", nullptr, X_DROP, X_DROP, false, 0, 0, 0, "", silent, SHORT, 0, 2, 1, 3},
        {"drops every client, X11 named", "x11", X_DROP, X_DROP, false, 0, 0, 0, "", silent, SHORT, 0, 2, 1, 3},
        {"silent to the look, refuses the library", nullptr, X_FAIL, X_SILENT, true, 0, 0, 0, full, silent, SHORT, 0, 1,
         1, 3},
        {"drops the look, refuses the library", nullptr, X_FAIL, X_DROP, true, 0, 0, 0, full, silent, SHORT, 0, 2, 1,
         3},
        // The look has its answer; the X client library's connect is held
        // past the wait, and the start goes on once the server does.
        {"answers the look, holds the library's connect past the wait", nullptr, X_LATE, X_SUCCESS_CUT, true, 0, 0, 0,
         "", answered, SHORT, 1, 1, 0, X_LATE_SECONDS},
        {"starting: drops clients for half a second, then answers", nullptr, X_SUCCESS_CUT, X_SUCCESS_CUT, false, 0.5,
         0, 0, "", answered, GAMES, 3, 2, ANY, 0.5},
        {"restarting: drops every client for 7 s, then answers", nullptr, X_SUCCESS_CUT, X_SUCCESS_CUT, false, 7, 0, 0,
         "", answered, GAMES, 3, 4, 1, 7},
        {"restarting: drops every client for 7 s, then answers, X11 named", "x11", X_SUCCESS_CUT, X_SUCCESS_CUT, false,
         7, 0, 0, "", answered, GAMES, 3, 4, 1, 7},
        {"busy: holds each client 1.5 s and drops it for 6 s, then answers", nullptr, X_SUCCESS_CUT, X_SUCCESS_CUT,
         false, 6, 1.5, 0, "", answered, GAMES, 3, 4, 1, 6},
        {"busy: holds its first client 2.5 s, drops it, then answers", nullptr, X_SUCCESS_CUT, X_SUCCESS_CUT, false, 0,
         0, 2.5, "", answered, GAMES, 3, 2, 1, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string authority = xAuthEntry(FAMILY_WILD, "", "", MIT, COOKIE);
        if (c.xdm) authority = xAuthEntry(FAMILY_WILD, "", "", XDM, COOKIE) + authority;
        TempWorkDir::writeFile("xauthority", authority);
        CHeldDisplay held(HELD_LISTENING);
        ASSERT_GE(held.number(), 0) << "no free X display number";
        const std::string display = held.name();
        CXServer server{held.socket(), c.toLibrary, c.toLook, c.reason, c.dropSeconds, c.stallFirst, c.holdSeconds};
        CGameStart start;
        start.display = display.c_str();
        start.videodriver = c.videodriver;
        start.server = &server;
        start.waitMs = c.waitMs;
        const CGameRun run = runGame(start);
        ASSERT_TRUE(run.ended) << "the game ran on with no display";
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 1);
        const std::string log = TempWorkDir::readFile("logs.txt");
        EXPECT_EQ(triesLogged(log), c.tries) << log;
        EXPECT_GE(looksLogged(log), c.leastLooks) << log;
        EXPECT_GE(run.seconds, c.atLeast);
        // The wait the sentence states is the one the log measured, all of it.
        const std::string waitedMark = "did not take the game in ";
        const size_t waitedAt = log.find(waitedMark);
        const long long waitedMs =
            waitedAt == std::string::npos ? -1 : atoll(log.c_str() + waitedAt + waitedMark.size());
        if (c.sentence == silent) {
            EXPECT_GE(waitedMs, c.waitMs) << log;
        }
        std::string sentence = c.sentence;
        sentence.replace(sentence.find('%'), 1, display);
        if (sentence.find('#') != std::string::npos)
            sentence.replace(sentence.find('#'), 1, std::to_string((waitedMs + 500) / 1000));
        const size_t at = run.terminal.find(sentence);
        ASSERT_NE(at, std::string::npos) << run.terminal;
        // Above it: the waiting line once, and the library's refusal where a
        // driver was handed the display.
        const std::string line = waitingLine(c.waitMs, display);
        const std::string above = run.terminal.substr(0, at);
        const size_t lines = countOf(above, line);
        if (c.waitLines == ANY)
            EXPECT_LE(lines, 1u) << above;
        else
            EXPECT_EQ(lines, (size_t)c.waitLines) << above;
        const bool refusesLibrary = c.toLibrary == X_FAIL && c.tries > 0;
        EXPECT_EQ(above, (lines ? line : "") + (refusesLibrary ? c.reason + "\n" : "")) << above;
        EXPECT_EQ(countOf(log, "easydrawInit() " + line), lines) << log;
        expectNoCookieNorControls(run, log);
    }
}

// The player's own DISPLAY and SDL_VIDEODRIVER reach the sentence and
// logs.txt as printable text: their escapes clear no terminal.
TEST(Startup, ThePlayersOwnNamesAreShownPrintable) {
    TempWorkDir dir(true);
    CHeldDisplay held(HELD_NOTHING);
    ASSERT_GE(held.number(), 0) << "no free X display number";
    const std::string display = held.name() + "\x1b[2J\r", displayShown = held.name() + "\\x1b[2J\\x0d";
    const struct {
        const char* name;
        std::string display, videodriver; // "": unset
        std::string sentence;
    } cases[] = {
        {"DISPLAY", display, "",
         "Velkaran cannot reach the display \"" + displayShown +
             "\" named by DISPLAY, so there is no screen to show its window on.\n"},
        {"SDL_VIDEODRIVER", held.name(), "no\x1b[2Jsuch\rdriver",
         "Velkaran could not open its window with the video driver \"no\\x1b[2Jsuch\\x0ddriver\" named by "
         "SDL_VIDEODRIVER (SDL: no\\x1b[2Jsuch\\x0ddriver not available).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir::writeFile("xauthority", "");
        CGameStart start;
        start.display = c.display.c_str();
        start.videodriver = c.videodriver.empty() ? nullptr : c.videodriver.c_str();
        start.arg = "on\x1b[2J\rward"; // the command line's words reach logs.txt too
        const CGameRun run = runGame(start);
        ASSERT_TRUE(run.ended) << "the game ran on with no display";
        EXPECT_EQ(run.terminal, c.sentence);
        const std::string log = TempWorkDir::readFile("logs.txt");
        EXPECT_EQ(countOf(log, "[main] " + c.sentence), 1u) << log;
        EXPECT_EQ(countOf(log, "arg1=on\\x1b[2J\\x0dward"), 1u) << log;
        expectNoCookieNorControls(run, log);
    }
}

// An X server that takes the connection and never answers holds the look
// for ever: Ctrl-C and SIGTERM still end the game, by that signal, with a
// line in logs.txt and on the terminal at most the line that it waits.
TEST(Startup, CtrlCAndSigtermEndAStartThatWaitsOnTheServer) {
    TempWorkDir dir(true);
    for (const int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(sig));
        TempWorkDir::writeFile("xauthority", xAuthEntry(FAMILY_WILD, "", "", MIT, COOKIE));
        CHeldDisplay held(HELD_LISTENING);
        ASSERT_GE(held.number(), 0) << "no free X display number";
        const std::string display = held.name();
        CXServer server{held.socket(), X_SILENT, X_SILENT, "", 0, 0, 0};
        CGameStart start;
        start.display = display.c_str();
        start.server = &server;
        start.signalWhenHeld = sig;
        const CGameRun run = runGame(start);
        ASSERT_TRUE(run.ended) << "the signal did not end the game";
        ASSERT_TRUE(WIFSIGNALED(run.status)) << "ended with status " << WEXITSTATUS(run.status);
        EXPECT_EQ(WTERMSIG(run.status), sig);
        const std::string log = TempWorkDir::readFile("logs.txt");
        const std::string line = std::string("easydrawInit() ended by ") + (sig == SIGINT ? "SIGINT" : "SIGTERM") +
                                 " while the window was being opened.\n";
        EXPECT_EQ(fixture::countInFile("logs.txt", line), 1) << log;
        EXPECT_TRUE(run.terminal.empty() || run.terminal == waitingLine(0, display)) << run.terminal;
    }
}

// A real X server (Xvfb) on a display number it chose itself, taking the
// clients that send the cookie COOKIE: what the X client library meets on a
// player's desktop. Stopped (SIGSTOP), it still takes connections, and
// answers none.
class CRealXServer {
public:
    explicit CRealXServer(const std::string& authorityFile) {
        TempWorkDir::writeFile(authorityFile, xAuthEntry(FAMILY_WILD, "", "", MIT, COOKIE));
        int told[2];
        if (pipe(told) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            dup2(told[1], 3); // not closed on exec: Xvfb writes its display number there
            // No reset when a case's last client leaves: the next case meets the same server.
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-auth", authorityFile.c_str(), "-nolisten", "tcp", "-noreset",
                   "-screen", "0", "640x480x24", (char*)nullptr);
            _exit(127);
        }
        close(told[1]);
        // Xvfb says its number once its sockets listen, or ends (none here).
        std::string said;
        char bytes[32];
        for (ssize_t n;
             pid_ > 0 && said.find('\n') == std::string::npos && (n = read(told[0], bytes, sizeof bytes)) > 0;)
            said.append(bytes, (size_t)n);
        close(told[0]);
        if (said.find('\n') != std::string::npos) number_ = atoi(said.c_str());
    }
    ~CRealXServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGCONT);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    CRealXServer(const CRealXServer&) = delete;
    CRealXServer& operator=(const CRealXServer&) = delete;
    int number() const { return number_; }
    void stop() const { kill(pid_, SIGSTOP); }
    void resume() const { kill(pid_, SIGCONT); }

private:
    pid_t pid_ = -1;
    int number_ = -1;
};

// On a real X server, the game program ends at once, without a word of
// waiting, where the server answered and then refused it: the X client
// library sends an authority entry the server does not take (an XDM one
// before the cookie the server wants), or DISPLAY names a screen the server
// lacks; the sentence says what was found. A server stopped from before the
// start answers nothing, and no driver is handed its display: after a
// second the start says it waits, promising Ctrl-C only where SIGINT is not
// ignored, and ends when the wait is over, or at Ctrl-C.
TEST(Startup, ARealXServerIsWaitedOnOnlyWhileItMayAnswer) {
    TempWorkDir dir(true);
    CRealXServer xvfb(dir.file("serverauthority"));
    if (xvfb.number() < 0) GTEST_SKIP() << "needs Xvfb, which did not start here";
    const std::string display = ":" + std::to_string(xvfb.number());
    const std::string server = "The X server of the display \"%\" named by DISPLAY";
    const std::string noScreen = ", so there is no screen to show its window on.\n";
    const std::string refused = server + " answered, but refused Velkaran (logs.txt gives its reason)" + noScreen;
    const std::string lacksScreen =
        server + " answered, but has no screen 7 (it has 1; logs.txt gives SDL's reason)" + noScreen;
    // '#': the seconds of the wait logs.txt gives
    const std::string silent = server + " did not take Velkaran within # seconds" + noScreen;
    const std::string cookie = xAuthEntry(FAMILY_WILD, "", "", MIT, COOKIE);
    const std::string xdmFirst = xAuthEntry(FAMILY_WILD, "", "", XDM, COOKIE) + cookie;
    const int SHORT = 3000, GAMES = 0; // the wait: shortened, or the game's
    const struct {
        const char* name;
        const char* screen; // after the display's number in DISPLAY
        std::string authority;
        bool stopped;          // the server is stopped from before the start
        bool interruptIgnored; // SIGINT ignored, as for a job started in the background
        bool ctrlC;            // Ctrl-C once the start says it waits
        std::string sentence;  // "": the game ends by SIGINT, before any
        int waitMs;
        int tries;        // the tries of the drivers the game counts
        int waitLines;    // the waiting lines on the terminal
        bool libraryLine; // the X client library's line with the server's reason is above the sentence
    } cases[] = {
        {"an XDM entry before the cookie", "", xdmFirst, false, false, false, refused, GAMES, 1, 0, true},
        {"a screen the server lacks", ".7", cookie, false, false, false, lacksScreen, GAMES, 1, 0, false},
        {"stopped", "", cookie, true, false, false, silent, SHORT, 0, 1, false},
        {"stopped, X11 named", "", cookie, true, false, false, silent, SHORT, 0, 1, false},
        {"stopped, SIGINT ignored", "", cookie, true, true, false, silent, SHORT, 0, 1, false},
        {"stopped, Ctrl-C while the start waits", "", cookie, true, false, true, "", GAMES, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir::writeFile("xauthority", c.authority);
        unlink("logs.txt");
        const std::string named = display + c.screen;
        CGameStart start;
        start.display = named.c_str();
        start.videodriver = strstr(c.name, "X11 named") ? "x11" : nullptr;
        start.waitMs = c.waitMs;
        start.interruptIgnored = c.interruptIgnored;
        start.signalWhenWaiting = c.ctrlC ? SIGINT : 0;
        if (c.stopped) xvfb.stop();
        const CGameRun run = runGame(start);
        if (c.stopped) xvfb.resume();
        ASSERT_TRUE(run.ended) << "the game ran on: " << run.terminal;
        const std::string log = TempWorkDir::readFile("logs.txt");
        // Ended by Ctrl-C, the game logs no count.
        EXPECT_EQ(triesLogged(log), c.ctrlC ? -1 : c.tries) << log;
        EXPECT_GE(looksLogged(log), c.ctrlC ? -1 : 1) << log;
        const std::string line = waitingLine(c.waitMs, named, !c.interruptIgnored);
        EXPECT_EQ(countOf(run.terminal, line), (size_t)c.waitLines) << run.terminal;
        EXPECT_EQ(countOf(log, "easydrawInit() " + line), (size_t)c.waitLines) << log;
        EXPECT_EQ(countOf(run.terminal, "Waiting up to"), (size_t)c.waitLines) << run.terminal;
        if (c.ctrlC) {
            ASSERT_TRUE(WIFSIGNALED(run.status)) << "ended with status " << WEXITSTATUS(run.status);
            EXPECT_EQ(WTERMSIG(run.status), SIGINT);
            EXPECT_EQ(countOf(log, "easydrawInit() ended by SIGINT while the window was being opened.\n"), 1u) << log;
            EXPECT_EQ(run.terminal, line);
            continue;
        }
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
        EXPECT_EQ(WEXITSTATUS(run.status), 1);
        std::string sentence = c.sentence;
        sentence.replace(sentence.find('%'), 1, named);
        const std::string waitedMark = "did not take the game in ";
        const size_t waitedAt = log.find(waitedMark);
        const long long waitedMs =
            waitedAt == std::string::npos ? -1 : atoll(log.c_str() + waitedAt + waitedMark.size());
        if (sentence.find('#') != std::string::npos) {
            EXPECT_GE(waitedMs, c.waitMs) << log;
            sentence.replace(sentence.find('#'), 1, std::to_string((waitedMs + 500) / 1000));
        }
        const size_t at = run.terminal.find(sentence);
        ASSERT_NE(at, std::string::npos) << run.terminal;
        EXPECT_EQ(at + sentence.size(), run.terminal.size()) << run.terminal;
        // Above the sentence: the waiting line, or the library's one line.
        const std::string above = run.terminal.substr(0, at);
        if (c.libraryLine)
            EXPECT_TRUE(above.find_first_not_of('\n') != std::string::npos && above.back() == '\n') << above;
        else
            EXPECT_EQ(above, c.waitLines ? line : "") << above;
        expectNoCookieNorControls(run, log);
    }
}

// A display lock left by a process that is gone (a run of this test that
// was killed) is taken back, with the socket file it left, as X servers do:
// killed runs never use up the display numbers.
TEST(Startup, ADeadProcessDisplayLockIsTakenBack) {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    int n = -1;
    {
        CHeldDisplay first(HELD_NOTHING);
        n = first.number();
    }
    ASSERT_GE(n, 0) << "no free X display number";
    ASSERT_TRUE(makeLock(n, dead));
    const bool staleFile = makeStaleSocketFile(socketFileName(n));
    CHeldDisplay held(HELD_NOTHING);
    EXPECT_EQ(held.number(), n);
    struct stat st;
    if (held.number() != n) {
        unlink(lockName(n).c_str());
        if (staleFile) unlink(socketFileName(n).c_str());
    } else {
        EXPECT_NE(stat(socketFileName(n).c_str(), &st), 0);
    }
}

// The authority entry the X client library sends, and the cookie the game's
// look can send, for display 7 of host "here": each file a few entries.
TEST(Startup, TheLookReadsTheAuthorityFileAsTheXLibraryDoes) {
    TempWorkDir dir;
    const std::string local = xAuthEntry(FAMILY_LOCAL, "here", "7", MIT, "local7");
    const std::string xdm = xAuthEntry(FAMILY_LOCAL, "here", "7", XDM, "xdm-key-7");
    const struct {
        const char* name;
        std::string file; // its bytes; "-" for no file
        const char* sends;
        const char* cookie;
    } cases[] = {
        {"no file", "-", "", ""},
        {"an empty file", "", "", ""},
        {"this host's entry", local, "MIT-MAGIC-COOKIE-1", "local7"},
        {"another display's entry only", xAuthEntry(FAMILY_LOCAL, "here", "17", MIT, "local17"), "", ""},
        {"another host's entry only", xAuthEntry(FAMILY_LOCAL, "there", "7", MIT, "there7"), "", ""},
        {"a network entry for this display",
         xAuthEntry(FAMILY_INTERNET, std::string("\x7f\0\0\x01", 4), "7", MIT, "net7"), "", ""},
        {"any host (FamilyWild)", xAuthEntry(FAMILY_WILD, "", "7", MIT, "wild7"), "MIT-MAGIC-COOKIE-1", "wild7"},
        {"any display", xAuthEntry(FAMILY_LOCAL, "here", "", MIT, "any"), "MIT-MAGIC-COOKIE-1", "any"},
        {"the first that fits",
         xAuthEntry(FAMILY_LOCAL, "there", "7", MIT, "there7") + xAuthEntry(FAMILY_WILD, "", "7", MIT, "wild7") + local,
         "MIT-MAGIC-COOKIE-1", "wild7"},
        {"an unknown kind before a cookie", xAuthEntry(FAMILY_LOCAL, "here", "7", "SUN-DES-1", "des7") + local,
         "MIT-MAGIC-COOKIE-1", "local7"},
        {"XDM after the cookie", local + xdm, "XDM-AUTHORIZATION-1", "local7"},
        {"XDM before the cookie", xdm + local, "XDM-AUTHORIZATION-1", "local7"},
        {"XDM alone", xdm, "XDM-AUTHORIZATION-1", ""},
        {"cut short in the XDM entry after the cookie", local + xdm.substr(0, xdm.size() - 3), "MIT-MAGIC-COOKIE-1",
         "local7"},
        {"cut short in the first entry", local.substr(0, 9), "", ""},
        {"cut short in a length", local + "\x01", "MIT-MAGIC-COOKIE-1", "local7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unlink("authority");
        if (c.file != "-") TempWorkDir::writeFile("authority", c.file);
        std::string cookie = "left over";
        EXPECT_EQ(displaylook_internal_xAuthority("authority", "here", 7, cookie), c.sends);
        EXPECT_EQ(cookie, c.cookie);
    }
}

// Under a file-size limit the game's writes fail instead of ending it: its
// log of start-up passes 100 bytes, the rest of the log is lost, and the
// program goes on to its own end (no display here: the sentence and status
// 1), not killed by SIGXFSZ.
TEST(Startup, FileSizeLimitFailsWritesNotTheGame) {
    TempWorkDir dir(true);
    CGameStart start;
    start.fileLimit = 100;
    const CGameRun run = runGame(start);
    ASSERT_TRUE(run.ended);
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0);
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_NE(run.terminal.find("Velkaran needs a display"), std::string::npos) << run.terminal;
    const std::string log = TempWorkDir::readFile("logs.txt");
    EXPECT_EQ(log.size(), 100u);
    EXPECT_EQ(log.rfind("INIT\n", 0), 0u);
}

// With nobody left to read its terminal, the game's sentence is a write that
// fails, not the end of the game by SIGPIPE: it ends with its own status. An
// X server that drops the game before reading its request raises the same
// signal, at a moment no test can choose.
TEST(Startup, ClosedTerminalFailsTheWriteNotTheGame) {
    TempWorkDir dir(true);
    CGameStart start;
    start.terminalGone = true;
    const CGameRun run = runGame(start);
    ASSERT_TRUE(run.ended);
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0);
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
}
