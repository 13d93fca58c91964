// Start-up when no window can be made (the dummy video driver has no
// OpenGL): the failure is logged and start-up stops there, before sound,
// text or the game are set up; the program ends as a failure. The game
// program itself, started where no display can be reached, says so on the
// terminal in one sentence and ends at once; under a file-size limit, or
// with nobody reading its terminal, its writes fail instead of ending it.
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

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What the game program did when run as a child.
struct CGameRun {
    bool ended = false;   // by itself, within the guard
    int status = 0;       // waitpid's
    std::string terminal; // all it wrote on stderr
    int connections = 0;  // taken by the stand-in X server
};

// A stand-in for an X server on a display number of its own: it takes each
// client's connection setup request, then refuses with `status` (0 Failed,
// 2 Authenticate) and `reason`; with status -1 it drops each client at once,
// unanswered, as a server that is not ready may (before or after the client
// has sent its request: the machine decides).
struct CXServer {
    int listening = -1;
    int status = -1;
    std::string reason;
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

void xServe(const CXServer& server, int client) {
    if (server.status < 0) return;
    timeval guard = {60, 0}; // a client that sends nothing does not hold the test
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    unsigned char head[12];
    if (!readAll(client, head, sizeof head)) return;
    const bool little = head[0] == 'l';
    auto field = [&](const unsigned char* at) { return little ? at[0] | at[1] << 8 : at[0] << 8 | at[1]; };
    auto padded = [](size_t n) { return (n + 3) / 4 * 4; };
    std::vector<unsigned char> credentials(padded((size_t)field(head + 6)) + padded((size_t)field(head + 8)));
    if (!readAll(client, credentials.data(), credentials.size())) return;
    std::vector<unsigned char> answer(8 + padded(server.reason.size()));
    const size_t units = padded(server.reason.size()) / 4;
    answer[0] = (unsigned char)server.status;
    answer[1] = (unsigned char)(server.status == 0 ? server.reason.size() : 0);
    answer[little ? 2 : 3] = 11; // protocol major version
    answer[little ? 6 : 7] = (unsigned char)units;
    answer[little ? 7 : 6] = (unsigned char)(units >> 8);
    memcpy(answer.data() + 8, server.reason.data(), server.reason.size());
    if (send(client, answer.data(), answer.size(), MSG_NOSIGNAL) != (ssize_t)answer.size())
        ADD_FAILURE() << "the answer was not sent";
}

// How the game program is started: as a player's shell starts it, with no
// Wayland compositor to find (XDG_RUNTIME_DIR empty) and the rest as below.
struct CGameStart {
    const char* display = nullptr;     // DISPLAY; nullptr: unset
    const char* videodriver = nullptr; // SDL_VIDEODRIVER; nullptr: unset
    rlim_t fileLimit = 0;              // the file-size limit; 0: none
    const CXServer* server = nullptr;  // the X server on the display, served while the game runs
    bool terminalGone = false;         // nobody reads its stderr: the pipe's reader is closed at once
};

// Runs the game program in the current folder.
CGameRun runGame(const CGameStart& start) {
    CGameRun run;
    int err[2];
    if (pipe(err) != 0) return run;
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
    // A guard of a minute, far beyond the start-up, keeps the test from
    // waiting forever for a game that runs on unseen.
    char buf[4096];
    for (int k = 0; k < 6000 && !run.ended; k++) {
        run.ended = waitpid(child, &run.status, WNOHANG) == child;
        for (ssize_t n; terminal >= 0 && (n = read(terminal, buf, sizeof buf)) > 0;)
            run.terminal.append(buf, (size_t)n);
        for (int c; listening >= 0 && (c = accept(listening, nullptr, nullptr)) >= 0; run.connections++) {
            xServe(*server, c);
            close(c);
        }
        pollfd waitFor = {listening, POLLIN, 0};
        if (!run.ended) poll(&waitFor, listening >= 0 ? 1 : 0, 10);
    }
    if (!run.ended) {
        kill(child, SIGKILL);
        waitpid(child, &run.status, 0);
    }
    for (ssize_t n; terminal >= 0 && (n = read(terminal, buf, sizeof buf)) > 0;) run.terminal.append(buf, (size_t)n);
    if (terminal >= 0) close(terminal);
    return run;
}

// An X display number held for this test as X servers hold theirs, so that
// no other process (another copy of this test among them) takes it
// meanwhile: its lock file /tmp/.X<n>-lock made exclusively with this
// process's id (a server finding it after a crash sees it stale), no socket
// file, and its abstract socket (where an X server on Linux listens, and
// clients look first) bound by us. With `listen`, that socket takes
// connections; without, it refuses them as a display with no server does.
class CHeldDisplay {
public:
    explicit CHeldDisplay(bool listen) {
        for (int n = 60; n < 99 && number_ < 0; n++) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
            if (fd < 0) continue;
            char pid[16];
            const int length = snprintf(pid, sizeof pid, "%10d\n", (int)getpid());
            const bool written = write(fd, pid, (size_t)length) == length;
            close(fd);
            struct stat st;
            const bool fileFree = stat(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), &st) != 0;
            socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address;
            memset(&address, 0, sizeof address);
            address.sun_family = AF_UNIX;
            const int name = snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "/tmp/.X11-unix/X%d", n);
            const socklen_t size = (socklen_t)(offsetof(sockaddr_un, sun_path) + 1 + name);
            if (written && fileFree && socket_ >= 0 && bind(socket_, (sockaddr*)&address, size) == 0 &&
                (!listen || ::listen(socket_, 64) == 0)) {
                number_ = n;
                lock_ = lock;
            } else {
                if (socket_ >= 0) close(socket_);
                socket_ = -1;
                unlink(lock.c_str());
            }
        }
    }
    ~CHeldDisplay() {
        if (socket_ >= 0) close(socket_);
        if (!lock_.empty()) unlink(lock_.c_str());
    }
    CHeldDisplay(const CHeldDisplay&) = delete;
    CHeldDisplay& operator=(const CHeldDisplay&) = delete;
    int number() const { return number_; }
    std::string name() const { return ":" + std::to_string(number_); }
    int socket() const { return socket_; }

private:
    int number_ = -1;
    int socket_ = -1;
    std::string lock_;
};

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

// The game program started with no display to reach: DISPLAY unset (with
// SDL_VIDEODRIVER unset or empty), DISPLAY naming a display no server has,
// and one whose server refuses. It prints one sentence naming the missing
// display, after at most the refusing server's one reason (the X client
// library prints it), and ends with a failure status. A server that drops
// the game unanswered may be starting: it is asked the fixed number of times
// (each time by the X client, then by the game's look at what the server
// answers). One that answers with a refusal is asked once.
TEST(Startup, NoReachableDisplayIsSaidInOneSentence) {
    TempWorkDir dir(true);
    const std::string noneSet = "Velkaran needs a display to show its window, but none is set (DISPLAY is empty): "
                                "start it from a desktop session.\n";
    auto unreachable = [](const std::string& display) {
        return "Velkaran cannot reach the display \"" + display +
               "\" named by DISPLAY, so there is no screen to show its window on.\n";
    };
    const std::string noAuth = "Authorization required, but no authorization protocol specified\n";
    const struct {
        const char* name;
        const char* videodriver; // nullptr: unset
        int server;              // -2: DISPLAY unset, -3: a display with no server, else the server's answer
        std::string reason;      // the refusal's
        int connections;         // the server takes
    } cases[] = {
        {"DISPLAY unset", nullptr, -2, "", 0},
        {"DISPLAY unset, SDL_VIDEODRIVER empty", "", -2, "", 0},
        {"no server", nullptr, -3, "", 0},
        {"no server, SDL_VIDEODRIVER empty", "", -3, "", 0},
        {"drops every client", nullptr, -1, "", 2 * EASYDRAW_DISPLAY_ATTEMPTS},
        {"fails the game", nullptr, 0, noAuth, 2},
        {"fails the game, SDL_VIDEODRIVER empty", "", 0, noAuth, 2},
        {"asks to authenticate", nullptr, 2, "Credentials needed here\n", 2}, // whole 4-byte units: no padding shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHeldDisplay held(c.server >= -1);
        ASSERT_GE(held.number(), 0) << "no free X display number";
        const std::string display = held.name();
        CXServer server{held.socket(), c.server, c.reason};
        CGameStart start;
        start.display = c.server == -2 ? nullptr : display.c_str();
        start.videodriver = c.videodriver;
        start.server = c.server >= -1 ? &server : nullptr;
        const CGameRun run = runGame(start);
        ASSERT_TRUE(run.ended) << "the game ran on with no display";
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 1);
        // The X client library ends the server's reason with a line of its own.
        EXPECT_EQ(run.terminal, c.server == -2 ? noneSet
                                : c.server < 0 ? unreachable(display)
                                               : c.reason + "\n" + unreachable(display));
        EXPECT_EQ(run.connections, c.connections);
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
