// Starting SDL's video on a driver that shows a window. Before a driver
// that may connect to X is handed the display, a look at the local X
// server named by DISPLAY (a connection set-up as the X client library
// sends it, with the authority file's cookie) tells what is there: only a
// server that answered it has the drivers tried, and only a server that
// may take the game in a moment is asked again, for as long as a player
// waits on a slow desktop. What was found becomes one sentence for the
// terminal.
#include "engine/displaylook.h"

#include "engine/log.h"

#include <SDL2/SDL.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
int g_found = DISPLAY_USABLE;
std::string g_displayReason;
std::string g_display;     // DISPLAY as the start found it ("" unset)
std::string g_driverNamed; // SDL_VIDEODRIVER as the start found it ("" unset or empty)
bool g_toldAbove = false;  // the drivers' first try said something on the terminal
int g_waitMs = DISPLAYLOOK_WAIT_MS;
long long g_waited = 0; // ms the last start took, by the clock, from its first look to its end
int g_tries = 0;        // the last start's tries of the drivers
int g_looks = 0;        // and its looks at the X server
int g_screen = 0;       // the screen DISPLAY names, and how many the server said it has,
int g_screens = 0;      // when it has not that one (DISPLAY_NO_SCREEN)
std::string g_tried;    // what each driver said on the last try, printable
// The waiting line is said once the start has waited this long on a server
// that gives no answer: a reset of a moment passes unannounced.
const long long DISPLAY_TELL_AFTER_MS = 1000;
long long g_tellAt = -1;    // when the waiting line is due (-1: no start waits)
bool g_toldWaiting = false; // said for this start
// The pauses between tries grow from the first to the last: a server back
// in a moment is soon found, one that takes long is not asked constantly.
const Uint32 DISPLAY_RETRY_PAUSE_MS = 50, DISPLAY_RETRY_PAUSE_MAX_MS = 400;
// A look at the display made when the whole wait is over still gives the
// server this long: an answer on its way is not taken for silence.
const long long DISPLAY_LOOK_LEAST_MS = 200;
// An X server resets when its last client leaves and drops the connections
// that arrive meanwhile. The look that was answered stays connected through
// the drivers' try, so that the server has a client and does not reset
// under it: when the try fails and the server still holds the look, it
// refused the game, and asking again changes nothing. A server that dropped
// the look as well may have reset or restarted: the drivers are tried this
// many times in all while it answers; then what was found is told.
const int DISPLAY_ANSWERED_TRIES = 3;
const char* const MIT_COOKIE = "MIT-MAGIC-COOKIE-1";
const char* const XDM_AUTHORIZATION = "XDM-AUTHORIZATION-1";

long long monotonicMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

int absolutePath(const char* path) { return path && path[0] == '/'; }

// The SDL video drivers worth trying for a window a player sees. Those that
// draw where nobody sees it are not: SDL falls back to one where no display
// answers, and the game would run unseen and without end. Nor is Wayland
// when its library has no folder to find a compositor in: it says so on the
// terminal each time it is asked.
int driverMayShow(const char* driver) {
    if (!driver) return 0;
    for (const char* none : {"offscreen", "dummy", "evdev"})
        if (strcmp(driver, none) == 0) return 0;
    if (strcmp(driver, "wayland") == 0)
        return getenv("WAYLAND_SOCKET") || absolutePath(getenv("WAYLAND_DISPLAY")) ||
               absolutePath(getenv("XDG_RUNTIME_DIR"));
    return 1;
}

// What the X server of a display on this machine made of the game's look.
enum CXAnswer {
    X_ABSENT,     // nothing listens there (or DISPLAY is unset)
    X_STALE,      // a socket file nobody listens on: what a server that crashed leaves
    X_MAY_PASS,   // busy, dropped the look unanswered or kept silent: it may take the game in a moment
    X_REFUSES,    // answered with a refusal: asking again changes nothing
    X_ANSWERED,   // answered, and not with a refusal
    X_NOT_LOOKED, // not a display of this machine's X sockets: the look does not go there
};

struct CXLook {
    CXAnswer answer = X_ABSENT;
    std::string seen;         // for the log: what the server did, or its refusal's reason
    std::string sent;         // the credentials the look sent
    std::string librarySends; // the kind the X client library sends ("" none)
    int screen = 0;           // the screen DISPLAY names
    int screens = -1;         // the screens the server said it has (-1: it did not say)
    bool heldOn = false;      // the server still held the look after the drivers failed there
    bool libraryTold = false; // the X client library said something on that try (a refusal's reason)
};

void endBySignal(int sig);

// Whether Ctrl-C ends the program at this moment: SIGINT neither ignored
// (as a shell starts a job in the background), blocked, nor left to SDL's
// handler, which only queues a quit nobody reads while the start waits.
bool ctrlCEnds() {
    struct sigaction now;
    sigset_t blocked;
    if (sigaction(SIGINT, nullptr, &now) != 0 || pthread_sigmask(SIG_BLOCK, nullptr, &blocked) != 0) return false;
    if (sigismember(&blocked, SIGINT) == 1 || (now.sa_flags & SA_SIGINFO)) return false;
    return now.sa_handler == SIG_DFL || now.sa_handler == endBySignal;
}

// Says once on the terminal and in logs.txt that the start waits on the X
// server of the display; the line is the game's own, names as printable text.
// It promises that Ctrl-C ends the wait only where it does.
void tellWaiting() {
    if (g_toldWaiting) return;
    g_toldWaiting = true;
    const int seconds = (g_waitMs + 500) / 1000;
    const std::string line = "Waiting up to " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds") +
                             " for the X server of the display \"" + logPrintable(g_display) +
                             "\" named by DISPLAY to take the game (it may be busy or restarting)" +
                             (ctrlCEnds() ? "; Ctrl-C ends the wait." : ".");
    fprintf(stderr, "%s\n", line.c_str());
    fflush(stderr);
    Log.w("easydrawInit() %s\n", line.c_str());
}

// Reads up to `size` bytes of a server's answer until `deadline`: fewer when
// it closes the connection, or stays silent (`silent` set). A server silent
// a while past the moment the waiting line is due has it said.
int readUpTo(int fd, unsigned char* bytes, size_t size, long long deadline, bool& silent) {
    size_t got = 0;
    silent = false;
    const long long quiet = monotonicMs() + DISPLAY_TELL_AFTER_MS;
    const long long tellAt = g_tellAt > quiet ? g_tellAt : quiet;
    while (got < size) {
        const bool tellFirst = !g_toldWaiting && g_tellAt >= 0 && tellAt < deadline;
        const long long until = tellFirst ? tellAt : deadline;
        const long long left = until - monotonicMs();
        pollfd p = {fd, POLLIN, 0};
        const int ready = poll(&p, 1, left > 0 ? (int)left : 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0 && tellFirst) {
            tellWaiting();
            continue;
        }
        if (ready == 0) silent = true;
        if (ready <= 0) break;
        const ssize_t n = read(fd, bytes + got, size - got);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        got += (size_t)n;
    }
    return (int)got;
}

std::string authorityFile() {
    if (const char* file = getenv("XAUTHORITY")) return file;
    if (const char* home = getenv("HOME")) return std::string(home) + "/.Xauthority";
    return "";
}

// Asks the X server listening on the connected socket `fd` to take a client
// of local display `number`, as the X client library does (its byte order
// and, where it can, its credentials), and tells what it answered by
// `deadline`.
CXLook xSetupAnswer(int fd, int number, long long deadline) {
    CXLook look;
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    std::string cookie;
    look.librarySends = displaylook_internal_xAuthority(authorityFile().c_str(), host, number, cookie);
    const std::string kind = MIT_COOKIE;
    look.sent = cookie.empty() ? "no credentials" : kind;
    auto pad = [](std::string s) { return s.append((4 - s.size() % 4) % 4, '\0'); };
    // The byte order mark, then protocol 11.0 and the two credential
    // lengths in that (this machine's) order; the server answers in it too.
    const uint16_t one = 1;
    unsigned char head[12] = {(unsigned char)(*(const unsigned char*)&one == 1 ? 'l' : 'B'), 0};
    const uint16_t fields[5] = {11, 0, (uint16_t)(cookie.empty() ? 0 : kind.size()), (uint16_t)cookie.size(), 0};
    memcpy(head + 2, fields, sizeof fields);
    std::string request((const char*)head, sizeof head);
    if (!cookie.empty()) request += pad(kind) + pad(cookie);
    look.answer = X_MAY_PASS;
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != (ssize_t)request.size()) {
        look.seen = "it closed the connection before taking the request";
        return look;
    }
    // Failed (0) and Authenticate (2) refuse; Success (1) takes the client.
    unsigned char answer[8 + 1024];
    bool silent = false;
    if (readUpTo(fd, answer, 8, deadline, silent) < 8) {
        look.seen = silent ? "it did not answer" : "it closed the connection unanswered";
        return look;
    }
    if (answer[0] != 0 && answer[0] != 2) {
        look.answer = X_ANSWERED;
        look.seen = answer[0] == 1 ? "Success" : "an answer no X server gives";
        // Success goes on with the server's description, in 4-byte units;
        // its count of screens is byte 28 of the whole answer.
        uint16_t units = 0;
        memcpy(&units, answer + 6, sizeof units);
        const size_t fixed = 24;
        const size_t want = (size_t)units * 4 < fixed ? (size_t)units * 4 : fixed;
        if (answer[0] == 1 && readUpTo(fd, answer + 8, want, deadline, silent) > 20) look.screens = answer[28];
        return look;
    }
    // The reason follows in 4-byte units; a Failed answer also gives its
    // exact length.
    uint16_t units = 0;
    memcpy(&units, answer + 6, sizeof units);
    size_t length = (size_t)units * 4 < sizeof answer - 8 ? (size_t)units * 4 : sizeof answer - 8;
    length = (size_t)readUpTo(fd, answer + 8, length, deadline, silent);
    if (answer[0] == 0 && answer[1] < length) length = answer[1];
    look.answer = X_REFUSES;
    look.seen.assign((const char*)answer + 8, length);
    while (!look.seen.empty() && (look.seen.back() == '\0' || look.seen.back() == '\n')) look.seen.pop_back();
    return look;
}

// What the X server of `display` (DISPLAY's value) answers a client, when
// the display is one of this machine, by `deadline`. The socket tried first
// is the abstract one Linux servers open, then the file. Any other display
// (TCP, as SSH forwarding gives, or another host) is not looked at: the
// look would wait on the network, and the X client library has already
// said on the terminal what it found there. A connection the server took
// (X_ANSWERED) is left open in `kept`.
CXLook xDisplayLook(const char* display, long long deadline, int& kept) {
    CXLook look;
    if (!display) return look;
    if (strncmp(display, "unix:", 5) == 0) display += 4;
    if (display[0] != ':' || display[1] < '0' || display[1] > '9') {
        look.answer = X_NOT_LOOKED;
        return look;
    }
    const int number = atoi(display + 1);
    const char* after = display + 1 + strspn(display + 1, "0123456789");
    const int screen = after[0] == '.' ? atoi(after + 1) : 0;
    char path[64];
    snprintf(path, sizeof path, "/tmp/.X11-unix/X%d", number);
    const size_t length = strlen(path);
    for (int abstract = 1; abstract >= 0; abstract--) {
        sockaddr_un address;
        memset(&address, 0, sizeof address);
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path + abstract, path, length); // abstract: a leading 0 byte
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return look;
        const int connected =
            connect(fd, (sockaddr*)&address, (socklen_t)(offsetof(sockaddr_un, sun_path) + abstract + length));
        const int err = errno;
        if (connected == 0) {
            look = xSetupAnswer(fd, number, deadline);
            look.screen = screen;
        }
        if (connected == 0 && look.answer == X_ANSWERED)
            kept = fd;
        else
            close(fd);
        if (connected == 0) return look;
        if (err == EAGAIN) {
            look.answer = X_MAY_PASS;
            look.seen = "its queue of new connections is full";
            return look;
        }
        // An abstract socket nobody opened refuses as well: only the file's
        // refusal tells of a socket left behind.
        if (!abstract && err == ECONNREFUSED) {
            look.answer = X_STALE;
            look.seen = std::string("nobody listens on its socket file ") + path;
            return look;
        }
    }
    return look;
}

// Whether the server closed the connection `fd` the look kept open: one
// that resets or restarts does; one that refused only the X client library
// holds it as any client.
bool connectionDropped(int fd) {
    char byte;
    const ssize_t n = recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// Starts SDL's video on `driver` alone, whatever SDL_VIDEODRIVER holds (an
// empty one is as good as none). 0 with the reason in `why` when it does
// not start, or starts on a driver that shows no window. Every SDL 2 takes
// its driver from the environment variable, so it names the driver for this
// start only and is then put back as it was: unset stays unset, and a driver
// named later (a restart, a test) is the one SDL takes. (A hint set over the
// environment could not be taken back before SDL 2.24.)
int startVideoDriver(const char* driver, std::string& why) {
    const char* before = getenv("SDL_VIDEODRIVER");
    const bool wasSet = before != nullptr;
    const std::string was = wasSet ? before : "";
    setenv("SDL_VIDEODRIVER", driver, 1);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (wasSet)
        setenv("SDL_VIDEODRIVER", was.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    if (!started) {
        why = SDL_GetError();
        return 0;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    if (driverMayShow(current)) return 1;
    why = std::string("started as ") + (current ? current : "?") + ", which shows no window";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

// `said` line by line as printable text: what a server sent (its reason for
// a refusal, which the X client library prints) moves no cursor and clears
// no terminal. A line may end in "\r\n", as the X client library's last
// words do.
std::string terminalPrintable(const std::string& said) {
    std::string shown;
    for (size_t from = 0; from < said.size();) {
        size_t end = said.find('\n', from);
        const bool line = end != std::string::npos;
        if (!line) end = said.size();
        const size_t crlf = line && end > from && said[end - 1] == '\r';
        shown += logPrintable(said.substr(from, end - from - crlf)) + (line ? "\n" : "");
        from = end + 1;
    }
    return shown;
}

class CToldOnTries;
CToldOnTries* g_trying = nullptr; // the try whose words are being caught, if one runs
void handOnAtExit();

// What each try of the drivers says on stderr goes to a file of its own
// while the try runs, and is handed on after it: the first try's words reach
// the terminal whole, as printable lines (the X client library's line with a
// refusing server's reason, once); every try's go to logs.txt when they
// differ from the try before. A library that ends the process during a try
// (the X client library does when its connection breaks) has them handed on
// all the same, by an exit hook: the player reads why the game ended.
class CToldOnTries {
public:
    void begin(int tries) {
        static const bool hooked = atexit(handOnAtExit) == 0;
        (void)hooked;
        tries_ = tries;
        if (!(file_ = tmpfile())) return;
        fflush(stderr);
        saved_ = fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (saved_ >= 0 && dup2(fileno(file_), 2) >= 0) g_trying = this;
    }
    // Puts stderr back, hands on what the try said and gives it; `ending`:
    // the process ends within the try.
    std::string end(bool ending) {
        std::string said;
        if (saved_ >= 0) {
            fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
            char bytes[4096];
            rewind(file_);
            for (size_t n; (n = fread(bytes, 1, sizeof bytes, file_)) > 0;) said.append(bytes, n);
        }
        if (file_) fclose(file_);
        file_ = nullptr;
        g_trying = nullptr;
        std::string line = said;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (!said.empty() && (tries_ == 1 || (ending && line != before_))) {
            std::string shown = terminalPrintable(said);
            if (shown.back() != '\n') shown += '\n'; // the sentence starts a line of its own
            fwrite(shown.data(), 1, shown.size(), stderr);
            fflush(stderr);
            g_toldAbove = true;
        }
        if (!line.empty() && line != before_)
            Log.w("easydrawInit() told on try %d: %s\n", tries_, logPrintable(line).c_str());
        before_ = line;
        if (ending)
            Log.e("easydrawInit() a library ended the program during a try of the video drivers (tries: %d).\n",
                  tries_);
        return said;
    }

private:
    FILE* file_ = nullptr;
    int saved_ = -1;
    int tries_ = 0;
    std::string before_;
};

void handOnAtExit() {
    if (g_trying) g_trying->end(true);
}

// Tells logs.txt what the local X server was found doing when no driver
// started, and keeps it for the sentence the player reads.
void tellLook(const CXLook& look, int tries, long long waited) {
    const std::string shown = logPrintable(g_display);
    // Said when the look could not send what the X client library sends.
    const std::string note = look.librarySends == XDM_AUTHORIZATION
                                 ? std::string(" (the look sent ") + look.sent + "; the X client library sends the " +
                                       "authority file's " + XDM_AUTHORIZATION + " entry, which the look cannot make)"
                                 : "";
    switch (look.answer) {
    case X_ABSENT: g_found = DISPLAY_NONE; break;
    case X_NOT_LOOKED:
        g_found = DISPLAY_NOT_LOOKED;
        Log.e("easydrawInit() the display \"%s\" is not on this machine's X sockets: the game did not look at it.\n",
              shown.c_str());
        break;
    case X_STALE:
        g_found = DISPLAY_STALE;
        Log.e("easydrawInit() the display \"%s\" has no X server: %s, left by one that is gone.\n", shown.c_str(),
              look.seen.c_str());
        break;
    case X_MAY_PASS:
        g_found = DISPLAY_SILENT;
        Log.e("easydrawInit() the X server of \"%s\" did not take the game in %lld ms (tries: %d): %s.\n",
              shown.c_str(), waited, tries, look.seen.c_str());
        break;
    case X_REFUSES:
        g_found = DISPLAY_REFUSES;
        Log.e("easydrawInit() the X server of \"%s\" refuses the game%s: %s\n", shown.c_str(), note.c_str(),
              logPrintable(look.seen).c_str());
        break;
    case X_ANSWERED:
        if (look.screens >= 0 && look.screen >= look.screens) {
            g_found = DISPLAY_NO_SCREEN;
            g_screen = look.screen;
            g_screens = look.screens;
            Log.e("easydrawInit() the X server of \"%s\" answered the game's look: it has %d screen(s), and DISPLAY "
                  "names screen %d (tries: %d): %s\n",
                  shown.c_str(), look.screens, look.screen, tries, g_displayReason.c_str());
            break;
        }
        if (look.heldOn && look.libraryTold) {
            g_found = DISPLAY_ANSWERED_REFUSES;
            Log.e("easydrawInit() the X server of \"%s\" answered the game's look with %s%s and held it, yet refused "
                  "the X client library: asking again changes nothing (tries: %d): %s\n",
                  shown.c_str(), look.seen.c_str(), note.c_str(), tries, g_displayReason.c_str());
            break;
        }
        g_found = DISPLAY_ANSWERED;
        Log.e("easydrawInit() the X server of \"%s\" answered the game's look with %s%s, yet no video driver "
              "started (tries: %d): %s\n",
              shown.c_str(), look.seen.c_str(), note.c_str(), tries, g_displayReason.c_str());
        break;
    }
}

// Whether the drivers SDL_VIDEODRIVER names (one, or a list by commas)
// include X11: then the X server is what the start waits on.
bool namesX11(const std::string& named) {
    for (size_t from = 0; from <= named.size();) {
        size_t end = named.find(',', from);
        if (end == std::string::npos) end = named.size();
        if (end - from == 3 && strncasecmp(named.c_str() + from, "x11", 3) == 0) return true;
        from = end + 1;
    }
    return false;
}

// One try of the drivers: 1 when one started; else what each said in
// `tried`, and the reason the sentence gives (X11's) in `reason`.
typedef int (*CTryDrivers)(std::string& tried, std::string& reason);

// The driver SDL_VIDEODRIVER names, as SDL takes it.
int tryNamedDriver(std::string& tried, std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return 1;
    reason = SDL_GetError();
    tried = g_driverNamed + ": " + reason;
    return 0;
}

// The drivers that may show a window, in SDL's order.
int tryAnyDriver(std::string& tried, std::string& reason) {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
        const char* driver = SDL_GetVideoDriver(i);
        if (!driverMayShow(driver)) continue;
        std::string why;
        if (startVideoDriver(driver, why)) return 1;
        if (strcmp(driver, "x11") == 0) reason = why;
        tried += (tried.empty() ? "" : "; ") + std::string(driver) + ": " + why;
    }
    return 0;
}

// Tries the drivers. With `lookAtX`, the local X server named by DISPLAY is
// looked at first, and the drivers are handed the display only once it has
// answered the look (or when nothing is there to wait on): a server that
// may take the game in a moment (busy, restarting, stopped, its queue full)
// is looked at again, with growing pauses, until the wait has passed by the
// clock. A server that answered the look and then holds the drivers'
// connect is waited on by the X client library, as by any X program. A
// server that answered and then refused the game ends the start at once;
// one that dropped the look meanwhile, as in a reset, gets
// DISPLAY_ANSWERED_TRIES in all.
int startTrying(CTryDrivers tryDrivers, bool lookAtX) {
    const char* display = g_display.empty() ? nullptr : g_display.c_str();
    const long long start = monotonicMs();
    const long long deadline = start + g_waitMs;
    g_tellAt = start + DISPLAY_TELL_AFTER_MS;
    std::string tried, reason;
    CXLook look;
    int tries = 0, looks = 0, answered = 0, started = 0;
    Uint32 pause = DISPLAY_RETRY_PAUSE_MS;
    CToldOnTries told;
    for (;;) {
        int kept = -1;
        if (lookAtX) {
            const long long now = monotonicMs();
            look = xDisplayLook(display,
                                deadline > now + DISPLAY_LOOK_LEAST_MS ? deadline : now + DISPLAY_LOOK_LEAST_MS, kept);
            looks++;
            if (look.answer == X_MAY_PASS) {
                const long long after = monotonicMs();
                if (after >= deadline) break;
                if (after >= g_tellAt) tellWaiting();
                // The last pause ends with the wait, for a last look: the wait is made whole.
                SDL_Delay(after + pause > deadline ? (Uint32)(deadline - after) : pause);
                pause = pause * 2 < DISPLAY_RETRY_PAUSE_MAX_MS ? pause * 2 : DISPLAY_RETRY_PAUSE_MAX_MS;
                continue;
            }
        }
        tried.clear();
        reason.clear();
        told.begin(++tries);
        started = tryDrivers(tried, reason);
        const bool said = !told.end(false).empty();
        const bool dropped = kept >= 0 && connectionDropped(kept);
        if (kept >= 0) close(kept); // SDL's own connection holds the server now, or none does
        if (started || !lookAtX) break;
        // Nothing there, or a refusal of the look itself: no try changes it.
        if (look.answer != X_ANSWERED) break;
        if (kept >= 0 && !dropped) {
            look.heldOn = true;
            look.libraryTold = said;
            break;
        }
        if (++answered >= DISPLAY_ANSWERED_TRIES || monotonicMs() >= deadline) break;
        SDL_Delay(DISPLAY_RETRY_PAUSE_MS);
    }
    g_tellAt = -1;
    g_waited = monotonicMs() - start;
    g_tries = tries;
    g_looks = looks;
    g_tried = logPrintable(tried);
    if (started) return 1;
    SDL_ClearError(); // each driver's reason is told by the lines below
    g_displayReason = logPrintable(reason.empty() ? tried : reason);
    if (lookAtX) tellLook(look, tries, g_waited);
    return 0;
}

// Starts the driver SDL_VIDEODRIVER names: the player chose it, so no other
// is tried. Only X11 waits on a server that may come back; any other ends
// at the first failure, and no display is looked at.
int startNamedDriver() {
    const bool x11 = namesX11(g_driverNamed);
    if (startTrying(tryNamedDriver, x11)) return 1;
    if (!x11) g_found = DISPLAY_DRIVER_FAILED;
    if (g_tries == 0)
        Log.e("easydrawInit() the video driver \"%s\" named by SDL_VIDEODRIVER was not handed the display, whose X "
              "server did not answer (tries: 0, looks: %d).\n",
              logPrintable(g_driverNamed).c_str(), g_looks);
    else
        Log.e("easydrawInit() the video driver \"%s\" named by SDL_VIDEODRIVER did not start (tries: %d, looks: %d): "
              "%s\n",
              logPrintable(g_driverNamed).c_str(), g_tries, g_looks, g_displayReason.c_str());
    return 0;
}

// Tries the drivers that may show a window in SDL's order.
int startAnyDriver() {
    if (startTrying(tryAnyDriver, true)) return 1;
    if (g_tries == 0)
        Log.e("easydrawInit() no display: no video driver was handed the display, whose X server did not answer "
              "(tries: 0, looks: %d).\n",
              g_looks);
    else
        Log.e("easydrawInit() no display: no video driver that shows a window could start (tries: %d, looks: %d; "
              "tried: %s).\n",
              g_tries, g_looks, g_tried.empty() ? "none" : g_tried.c_str());
    return 0;
}

// The program ends by the signal, as it would without SDL, after one line
// in logs.txt: only calls safe inside a signal handler.
void endBySignal(int sig) {
    sys_DebugFromSignal(sig == SIGINT ? "easydrawInit() ended by SIGINT while the window was being opened.\n"
                                      : "easydrawInit() ended by SIGTERM while the window was being opened.\n");
    raise(sig); // the action is the default one again (SA_RESETHAND)
}

const int END_SIGNALS[2] = {SIGINT, SIGTERM};
} // namespace

CDisplayEndOnSignals::CDisplayEndOnSignals() {
    // SDL installs its handlers with its events: started here, they are in
    // place to be saved, and stay when a driver's failed start quits the
    // subsystems it started itself.
    eventsStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    struct sigaction end;
    memset(&end, 0, sizeof end);
    end.sa_handler = endBySignal;
    sigemptyset(&end.sa_mask);
    end.sa_flags = SA_RESETHAND;
    for (int i = 0; i < 2; i++) {
        kept_[i] = sigaction(END_SIGNALS[i], nullptr, &saved_[i]) != 0 || saved_[i].sa_handler == SIG_IGN;
        // A signal the player's shell ignores (a job started in the
        // background) stays ignored.
        if (!kept_[i]) kept_[i] = sigaction(END_SIGNALS[i], &end, nullptr) != 0;
    }
}

CDisplayEndOnSignals::~CDisplayEndOnSignals() {
    for (int i = 0; i < 2; i++)
        if (!kept_[i]) sigaction(END_SIGNALS[i], &saved_[i], nullptr);
    if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

int displaylookStartVideo() {
    g_found = DISPLAY_USABLE;
    if (SDL_WasInit(SDL_INIT_VIDEO)) return 1;
    g_screen = g_screens = 0;
    g_displayReason.clear();
    g_toldAbove = false;
    g_toldWaiting = false;
    g_waited = 0;
    g_tries = 0;
    g_looks = 0;
    g_tried.clear();
    const char* display = getenv("DISPLAY");
    g_display = display ? display : "";
    const char* named = getenv("SDL_VIDEODRIVER");
    g_driverNamed = named ? named : "";
    return g_driverNamed.empty() ? startAnyDriver() : startNamedDriver();
}

int displaylookFound() { return g_found; }

const char* displaylookReason() { return g_displayReason.c_str(); }

std::string displaylookSentence(const char* game) {
    const std::string name = logPrintable(game ? game : "");
    const std::string display = logPrintable(g_display), driver = logPrintable(g_driverNamed);
    if (g_found == DISPLAY_USABLE) return name + " could not open its window; logs.txt says why.";
    // Where the game did not look, what was said there is all there is.
    const std::string why = g_toldAbove ? "; the line above says why." : " (SDL: " + g_displayReason + ").";
    if (g_found == DISPLAY_DRIVER_FAILED)
        return name + " could not open its window with the video driver \"" + driver + "\" named by SDL_VIDEODRIVER" +
               why;
    if (g_display.empty())
        return name + " needs a display to show its window, but none is set (DISPLAY is empty): start it from a "
                      "desktop session.";
    const std::string named = "the display \"" + display + "\" named by DISPLAY";
    const std::string server = "The X server of " + named;
    const std::string noScreen = ", so there is no screen to show its window on.";
    switch (g_found) {
    case DISPLAY_NOT_LOOKED: return name + " could not open its window on " + named + why;
    case DISPLAY_STALE:
        return name + " cannot reach " + named + ": its X server is gone and left only its socket file" + noScreen;
    case DISPLAY_REFUSES: return server + " refused " + name + " (logs.txt gives its reason)" + noScreen;
    case DISPLAY_ANSWERED_REFUSES:
        return server + " answered, but refused " + name + " (logs.txt gives its reason)" + noScreen;
    case DISPLAY_NO_SCREEN:
        return server + " answered, but has no screen " + std::to_string(g_screen) + " (it has " +
               std::to_string(g_screens) + "; logs.txt gives SDL's reason)" + noScreen;
    case DISPLAY_SILENT: {
        const long long seconds = (g_waited + 500) / 1000;
        return server + " did not take " + name + " within " + std::to_string(seconds) +
               (seconds == 1 ? " second" : " seconds") + noScreen;
    }
    case DISPLAY_ANSWERED:
        return server + " answered, but " + name + " could not open its window there (SDL: " + g_displayReason + ").";
    default: return name + " cannot reach " + named + noScreen;
    }
}

void displaylook_internal_setWaitMs(int ms) { g_waitMs = ms > 0 ? ms : DISPLAYLOOK_WAIT_MS; }

std::string displaylook_internal_xAuthority(const char* path, const char* host, int number, std::string& cookie) {
    cookie.clear();
    FILE* f = path && path[0] ? fopen(path, "rb") : nullptr;
    if (!f) return "";
    const std::string display = std::to_string(number);
    // The kinds the library sends, the one it prefers first.
    const char* const kinds[] = {XDM_AUTHORIZATION, MIT_COOKIE};
    int best = 2; // none yet
    while (best > 0 || cookie.empty()) {
        unsigned char family[2];
        std::string field[4]; // address, display number, kind, data
        bool whole = fread(family, 1, 2, f) == 2;
        for (std::string& s : field) {
            unsigned char length[2];
            whole = whole && fread(length, 1, 2, f) == 2;
            if (!whole) break;
            s.resize((size_t)(length[0] << 8 | length[1]));
            whole = s.empty() || fread(&s[0], 1, s.size(), f) == s.size();
        }
        if (!whole) break;
        const int kind = family[0] << 8 | family[1];
        const bool thisHost = kind == 65535 || (kind == 256 && field[0] == host); // any host; local
        if (!thisHost || !(field[1].empty() || field[1] == display)) continue;
        for (int k = 0; k < best; k++)
            if (field[2] == kinds[k]) best = k;
        if (field[2] == MIT_COOKIE && cookie.empty()) cookie = field[3];
    }
    fclose(f);
    return best < 2 ? kinds[best] : "";
}
