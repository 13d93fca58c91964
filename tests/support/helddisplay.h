// X display numbers a test holds for a stand-in X server of its own, as X
// servers hold theirs: a lock file and the display's sockets, taken back
// when the process that held them is gone.
#pragma once

#include <sys/types.h>

#include <string>

std::string lockName(int n);       // /tmp/.X<n>-lock
std::string socketFileName(int n); // /tmp/.X11-unix/X<n>

// One entry of an X authority file: family, address, display number, kind, data.
std::string xAuthEntry(int family, const std::string& address, const std::string& display, const std::string& kind,
                       const std::string& data);
const int FAMILY_INTERNET = 0, FAMILY_LOCAL = 256, FAMILY_WILD = 65535;
const char* const MIT = "MIT-MAGIC-COOKIE-1";
const char* const XDM = "XDM-AUTHORIZATION-1";

// Makes lock file /tmp/.X<n>-lock holding `pid` as X servers write it.
bool makeLock(int n, pid_t pid);
// Makes a socket file at `path` that nobody listens on: what an X server
// that crashed leaves.
bool makeStaleSocketFile(const std::string& path);

// What a held display has where its server would listen.
enum CDisplayHeld {
    HELD_NOTHING,     // sockets that refuse: no server
    HELD_LISTENING,   // an abstract socket that takes connections
    HELD_STALE_FILE,  // no server, and the socket file a crashed one left
    HELD_TCP,         // the display's TCP port on this machine takes connections (DISPLAY localhost:<n>)
    HELD_TCP_NOTHING, // the display's TCP port on this machine refuses
};

// An X display number held for this test as X servers hold theirs, so that
// no other process (another copy of this test among them) takes it
// meanwhile: its lock file /tmp/.X<n>-lock made exclusively with this
// process's id, and its abstract socket (where an X server on Linux
// listens, and clients look first) bound by us; a TCP display its port on
// the loopback address as well. A lock whose process is gone (a run that
// was killed) is taken back first, as X servers do.
class CHeldDisplay {
public:
    explicit CHeldDisplay(CDisplayHeld held);
    ~CHeldDisplay();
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
