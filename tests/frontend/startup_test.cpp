// Start-up when no window can be made (the dummy video driver has no
// OpenGL): the failure is logged and start-up stops there, before sound,
// text or the game are set up; the program ends as a failure. The game
// program itself, started where no display can be used, tells what it found
// there on the terminal in one sentence and ends soon; under a file-size
// limit, or with nobody reading its terminal, its writes fail instead of
// ending it; Ctrl-C or SIGTERM end a start that waits on an X server. The
// look at the X display reads the authority file as the X client library
// does.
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
};

// A stand-in for an X server on a display number of its own. A client that
// names XDM-AUTHORIZATION-1 credentials (the X client library, given an
// authority file with such an entry) is treated by `toLibrary`, any other
// (the game's look, or the library without that entry) by `toLook`. For
// its first `dropSeconds` it drops every client, as a server still starting.
// Its first client waits `stallFirstSeconds` unanswered, then is dropped,
// as by a busy server that then resets.
struct CXServer {
    int listening = -1;
    CXTreat toLibrary = X_DROP, toLook = X_DROP;
    std::string reason;
    double dropSeconds = 0;
    double stallFirstSeconds = 0;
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
    const CXTreat treat = library ? server.toLibrary : server.toLook;
    if (treat == X_DROP) return 0;
    if (treat == X_SILENT) return 1;
    const bool refusal = treat != X_SUCCESS_CUT;
    const std::string reason = refusal ? server.reason : "";
    std::vector<unsigned char> answer(8 + padded(reason.size()));
    const size_t units = refusal ? padded(reason.size()) / 4 : 2; // Success claims more than it sends
    answer[0] = (unsigned char)(treat == X_FAIL ? 0 : treat == X_AUTHENTICATE ? 2 : 1);
    answer[1] = (unsigned char)(treat == X_FAIL ? reason.size() : 0);
    answer[little ? 2 : 3] = 11; // protocol major version
    answer[little ? 6 : 7] = (unsigned char)units;
    answer[little ? 7 : 6] = (unsigned char)(units >> 8);
    memcpy(answer.data() + 8, reason.data(), reason.size());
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
        signal(SIGXFSZ, SIG_DFL);                    // what the game does about these is its own
        signal(SIGPIPE, SIG_DFL);
        if (start.fileLimit) {
            struct rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = start.fileLimit;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(122);
        }
        if (dup2(err[1], 2) < 0) _exit(120);
        close(err[0]);
        close(err[1]);
        execl(VELKARAN_GAME_PROGRAM, "velkaran", (char*)nullptr);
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
    // A guard far beyond the start-up's wait catches a game that runs on
    // unseen (or hangs): the test then fails instead of waiting for ever.
    char buf[4096];
    while (!run.ended && secondsSince(started) < 60) {
        run.ended = waitpid(child, &run.status, WNOHANG) == child;
        for (ssize_t n; terminal >= 0 && (n = read(terminal, buf, sizeof buf)) > 0;)
            run.terminal.append(buf, (size_t)n);
        for (int c; listening >= 0 && (c = accept(listening, nullptr, nullptr)) >= 0;) {
            const double now = secondsSince(started);
            if (!served && server->stallFirstSeconds > 0)
                kept.push_back({c, now + server->stallFirstSeconds});
            else if (xServe(*server, c, now < server->dropSeconds))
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

std::string lockName(int n) { return "/tmp/.X" + std::to_string(n) + "-lock"; }
std::string socketFileName(int n) { return "/tmp/.X11-unix/X" + std::to_string(n); }

// Makes lock file /tmp/.X<n>-lock holding `pid` as X servers write it.
bool makeLock(int n, pid_t pid) {
    const int fd = open(lockName(n).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
    if (fd < 0) return false;
    char text[16];
    const int length = snprintf(text, sizeof text, "%10d\n", (int)pid);
    const bool written = write(fd, text, (size_t)length) == length;
    close(fd);
    return written;
}

// Takes lock n back, as an X server does, when the process named in it is
// gone: the lock and the socket file the process left are removed.
void takeBackStaleLock(int n) {
    char text[16] = "";
    const int fd = open(lockName(n).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    const long pid = got > 0 ? strtol(text, nullptr, 10) : 0;
    if (pid <= 0 || kill((pid_t)pid, 0) == 0 || errno != ESRCH) return;
    unlink(lockName(n).c_str());
    unlink(socketFileName(n).c_str());
}

// Makes a socket file at `path` that nobody listens on: what an X server
// that crashed leaves.
bool makeStaleSocketFile(const std::string& path) {
    if (mkdir("/tmp/.X11-unix", 01777) == 0)
        chmod("/tmp/.X11-unix", 01777); // as an X server makes it, whatever the umask
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address;
    memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    const bool made = fd >= 0 && bind(fd, (sockaddr*)&address, sizeof address) == 0;
    if (fd >= 0) close(fd);
    return made;
}

// What a held display has where its server would listen.
enum CDisplayHeld {
    HELD_NOTHING,     // sockets that refuse: no server
    HELD_LISTENING,   // an abstract socket that takes connections
    HELD_STALE_FILE,  // no server, and the socket file a crashed one left
    HELD_TCP,         // the display's TCP port on this machine takes connections (DISPLAY localhost:<n>)
    HELD_TCP_NOTHING, // the display's TCP port on this machine refuses
};

// Binds the TCP port of display n on the loopback address; listens when asked.
int bindDisplayPort(int n, bool listening) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address;
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons((uint16_t)(6000 + n));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && bind(fd, (sockaddr*)&address, sizeof address) == 0 && (!listening || ::listen(fd, 64) == 0))
        return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// An X display number held for this test as X servers hold theirs, so that
// no other process (another copy of this test among them) takes it
// meanwhile: its lock file /tmp/.X<n>-lock made exclusively with this
// process's id, and its abstract socket (where an X server on Linux
// listens, and clients look first) bound by us; a TCP display its port on
// the loopback address as well. A lock whose process is gone (a run that
// was killed) is taken back first, as X servers do.
class CHeldDisplay {
public:
    explicit CHeldDisplay(CDisplayHeld held) {
        for (int n = 60; n < 99 && number_ < 0; n++) {
            takeBackStaleLock(n);
            if (!makeLock(n, getpid())) continue;
            struct stat st;
            const bool fileFree = stat(socketFileName(n).c_str(), &st) != 0;
            socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address;
            memset(&address, 0, sizeof address);
            address.sun_family = AF_UNIX;
            const int name =
                snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "%s", socketFileName(n).c_str());
            const socklen_t size = (socklen_t)(offsetof(sockaddr_un, sun_path) + 1 + name);
            tcp_ = held == HELD_TCP || held == HELD_TCP_NOTHING ? bindDisplayPort(n, held == HELD_TCP) : -1;
            if (fileFree && socket_ >= 0 && bind(socket_, (sockaddr*)&address, size) == 0 &&
                (held != HELD_LISTENING || ::listen(socket_, 64) == 0) &&
                (held != HELD_STALE_FILE || makeStaleSocketFile(socketFileName(n))) &&
                (tcp_ >= 0 || (held != HELD_TCP && held != HELD_TCP_NOTHING))) {
                number_ = n;
                staleFile_ = held == HELD_STALE_FILE;
            } else {
                if (socket_ >= 0) close(socket_);
                if (tcp_ >= 0) close(tcp_);
                socket_ = tcp_ = -1;
                unlink(lockName(n).c_str());
            }
        }
    }
    ~CHeldDisplay() {
        if (socket_ >= 0) close(socket_);
        if (tcp_ >= 0) close(tcp_);
        if (staleFile_) unlink(socketFileName(number_).c_str());
        if (number_ >= 0) unlink(lockName(number_).c_str());
    }
    CHeldDisplay(const CHeldDisplay&) = delete;
    CHeldDisplay& operator=(const CHeldDisplay&) = delete;
    int number() const { return number_; }
    std::string name() const { return (tcp_ >= 0 ? "localhost:" : ":") + std::to_string(number_); }
    // Where the display's server listens: its TCP port, else its abstract socket.
    int socket() const { return tcp_ >= 0 ? tcp_ : socket_; }

private:
    int number_ = -1;
    int socket_ = -1;
    int tcp_ = -1;
    bool staleFile_ = false;
};

// One entry of an X authority file: family, address, display number, kind, data.
std::string xAuthEntry(int family, const std::string& address, const std::string& display, const std::string& kind,
                       const std::string& data) {
    std::string entry = {(char)(family >> 8), (char)(family & 255)};
    for (const std::string* s : {&address, &display, &kind, &data})
        entry += std::string{(char)(s->size() >> 8), (char)(s->size() & 255)} + *s;
    return entry;
}

const int FAMILY_INTERNET = 0, FAMILY_LOCAL = 256, FAMILY_WILD = 65535;
const std::string MIT = "MIT-MAGIC-COOKIE-1", XDM = "XDM-AUTHORIZATION-1";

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

// The tries the game's last line of logs.txt about the start counts, -1
// when there is no such line: a quick row made one (three for a server that
// answers), whatever the machine's load.
int triesLogged(const std::string& log) {
    const std::string mark = "no video driver that shows a window could start (tries: ";
    const size_t at = log.rfind(mark);
    if (at == std::string::npos) {
        const std::string named = "named by SDL_VIDEODRIVER did not start (tries: ";
        const size_t n = log.rfind(named);
        return n == std::string::npos ? -1 : atoi(log.c_str() + n + named.size());
    }
    return atoi(log.c_str() + at + mark.size());
}

// The game program started with no display it can use. It prints one
// sentence telling what it found at the display DISPLAY names, after at most
// the X client library's line with a refusing server's reason, once, and
// ends with a failure status. Where it did not look (a TCP display, a driver
// the player named) it says only that the window could not be opened there,
// and why: the line above, or SDL's reason. Only a server that may take it
// in a moment (dropping clients or silent, as one busy or restarting) has it
// try again, for one wait in all, of which time spent inside SDL's own
// connect is no part; the log counts the tries and keeps the server's reason
// as one line of printable text, and no cookie of the authority file, on
// either.
TEST(Startup, ADisplayThatCannotBeUsedIsToldInOneSentence) {
    TempWorkDir dir(true);
    const std::string cookie = "Cookie-Secret-16", cookieHex = "436f6f6b";
    const std::string noneSet = "Velkaran needs a display to show its window, but none is set (DISPLAY is empty): "
                                "start it from a desktop session.\n";
    const std::string named = "the display \"%\" named by DISPLAY", noScreen = ", so there is no screen to show "
                                                                               "its window on.\n";
    const std::string server = "The X server of " + named;
    const std::string cannotReach = "Velkaran cannot reach " + named + noScreen;
    const std::string stale =
        "Velkaran cannot reach " + named + ": its X server is gone and left only its socket file" + noScreen;
    const std::string refused = server + " refused Velkaran (logs.txt gives its reason)" + noScreen;
    const std::string silent = server + " did not take Velkaran within 2 seconds" + noScreen;
    const std::string answered = server + " answered, but Velkaran could not open its window there (SDL: ";
    const std::string lineAbove = "; the line above says why.\n";
    const std::string notOpenedOn = "Velkaran could not open its window on " + named;
    auto notOpenedWith = [](const std::string& driver) {
        return "Velkaran could not open its window with the video driver \"" + driver + "\" named by SDL_VIDEODRIVER";
    };
    const std::string noAuth = "Authorization required, but no authorization protocol specified\n";
    const std::string hostile = "Bad\nnews\x1b[31m red"; // a newline and an escape sequence
    const int ANY = 0;                                   // tries: as many as the wait allowed
    const struct {
        const char* name;
        const char* videodriver; // nullptr: unset
        int held;                // -1: DISPLAY unset, else a CDisplayHeld
        CXTreat toLibrary, toLook;
        bool xdm;           // the authority file has an XDM-AUTHORIZATION-1 entry beside the cookie
        double dropSeconds; // the server drops every client that long first
        double stallFirst;  // the server holds its first client unanswered that long, then drops it
        std::string reason, sentence;
        std::string logged; // a line logs.txt holds
        int tries;          // the tries the game counts (ANY: one or more)
        double atLeast;     // seconds the start takes at least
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
        {"asks to authenticate", nullptr, HELD_LISTENING, X_AUTHENTICATE, X_AUTHENTICATE, false, 0, 0,
         "Credentials needed here\n", refused, "", 1, 0}, // whole 4-byte units: no padding shown
        {"refuses with a newline and escapes", nullptr, HELD_LISTENING, X_FAIL, X_FAIL, false, 0, 0, hostile, refused,
         "[error] easydrawInit() the X server of \"%\" refuses the game: Bad\\x0anews\\x1b[31m red\n", 1, 0},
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
        {"drops every client", nullptr, HELD_LISTENING, X_DROP, X_DROP, false, 0, 0, "", silent, "", ANY, 1.8},
        {"refuses the library, silent to the look", nullptr, HELD_LISTENING, X_FAIL, X_SILENT, true, 0, 0,
         "Maximum number of clients reached", silent, "", ANY, 1.8},
        {"refuses the library, drops the look", nullptr, HELD_LISTENING, X_FAIL, X_DROP, true, 0, 0,
         "Maximum number of clients reached", silent, "", ANY, 1.8},
        {"starting: drops clients for half a second, then answers", nullptr, HELD_LISTENING, X_SUCCESS_CUT,
         X_SUCCESS_CUT, false, 0.5, 0, "", answered, "", ANY, 0.5},
        // SDL's connect waits longer than the whole wait: the server still
        // gets every try it is owed.
        {"busy: holds SDL's connect 2.5 s, drops it, then answers", nullptr, HELD_LISTENING, X_SUCCESS_CUT,
         X_SUCCESS_CUT, false, 0, 2.5, "", answered, "", 3, 2.5},
        {"a TCP display that refuses", nullptr, HELD_TCP, X_FAIL, X_FAIL, false, 0, 0, noAuth, notOpenedOn + lineAbove,
         "[error] easydrawInit() the display \"%\" is not on this machine's X sockets: the game did not look at it.\n",
         1, 0},
        {"a TCP display where nothing listens", nullptr, HELD_TCP_NOTHING, X_DROP, X_DROP, false, 0, 0, "",
         notOpenedOn + " (SDL: ", "", 1, 0},
        {"a named driver that says why, on a working display", "wayland", HELD_LISTENING, X_SUCCESS_CUT, X_SUCCESS_CUT,
         false, 0, 0, "", notOpenedWith("wayland") + lineAbove, "", 1, 0},
        {"a named driver SDL does not have", "nosuchdriver", HELD_LISTENING, X_SUCCESS_CUT, X_SUCCESS_CUT, false, 0, 0,
         "", notOpenedWith("nosuchdriver") + " (SDL: ",
         "[error] easydrawInit() the video driver \"nosuchdriver\" named by SDL_VIDEODRIVER did not start (tries: 1): ",
         1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string authority = xAuthEntry(FAMILY_WILD, "", "", MIT, cookie);
        if (c.xdm) authority = xAuthEntry(FAMILY_WILD, "", "", XDM, cookie) + authority;
        TempWorkDir::writeFile("xauthority", authority);
        CHeldDisplay held(c.held < 0 ? HELD_NOTHING : (CDisplayHeld)c.held);
        ASSERT_GE(held.number(), 0) << "no free X display number";
        const std::string display = held.name();
        auto shown = [&](std::string text) {
            const size_t at = text.find('%');
            return at == std::string::npos ? text : text.replace(at, 1, display);
        };
        CXServer server{held.socket(), c.toLibrary, c.toLook, c.reason, c.dropSeconds, c.stallFirst};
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
            EXPECT_EQ(above, refusesLibrary ? c.reason + "\n" : "");
        else
            EXPECT_TRUE(!above.empty() && above.back() == '\n') << above;
        EXPECT_LE(std::count(run.terminal.begin(), run.terminal.end(), '\n'), 4);
        // Whether the start waited is what the game counts: its tries. A
        // wait takes its time at least.
        const std::string log = TempWorkDir::readFile("logs.txt");
        const int tries = triesLogged(log);
        if (c.tries == ANY)
            EXPECT_GE(tries, 1) << log;
        else
            EXPECT_EQ(tries, c.tries) << log;
        EXPECT_GE(run.seconds, c.atLeast);
        EXPECT_TRUE(c.logged.empty() || log.find(shown(c.logged)) != std::string::npos) << log;
        EXPECT_EQ(log.find_first_of(std::string("\x1b\r\0", 3)), std::string::npos);
        EXPECT_EQ(log.find("\nnews"), std::string::npos);
        for (const std::string* text : {&log, &run.terminal}) {
            EXPECT_EQ(text->find(cookie), std::string::npos);
            EXPECT_EQ(text->find(cookieHex), std::string::npos);
        }
    }
}

// An X server that takes the connection and never answers holds SDL's
// connect for ever: Ctrl-C and SIGTERM still end the game, by that signal,
// with a line in logs.txt and nothing on the terminal.
TEST(Startup, CtrlCAndSigtermEndAStartThatWaitsOnTheServer) {
    TempWorkDir dir(true);
    for (const int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(sig));
        TempWorkDir::writeFile("xauthority", xAuthEntry(FAMILY_WILD, "", "", MIT, "Cookie-Secret-16"));
        CHeldDisplay held(HELD_LISTENING);
        ASSERT_GE(held.number(), 0) << "no free X display number";
        const std::string display = held.name();
        CXServer server{held.socket(), X_SILENT, X_SILENT, "", 0, 0};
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
        EXPECT_EQ(run.terminal, "");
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
