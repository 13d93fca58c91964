/*
 * Reserves an X display number for a test the way X servers do. The constructor tries numbers 60
 * to 98 in turn: it first reclaims a lock whose process is gone, then makes the lock file
 * exclusively with this process's id. It then binds the display's abstract socket and, depending
 * on `held`, listens on it, leaves a stale socket file, or binds the loopback TCP port. A failed
 * attempt undoes what it made and moves to the next number; if none succeeds, number() stays -1.
 * The destructor closes the sockets and removes the lock and any stale file.
 */
#include "tests/support/helddisplay.h"

#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Takes lock n back, as an X server does, when the process named in it is
// gone: the lock and the socket file the process left are removed.
void takeBackStaleLock(int n) {
    // Zero-filled, with at most 15 bytes read, so strtol always sees a terminated string.
    char text[16] = "";
    const int fd = open(lockName(n).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    const long pid = got > 0 ? strtol(text, nullptr, 10) : 0;
    // Signal 0 only probes whether the process exists. Only ESRCH counts as gone, so a live
    // process of another user (EPERM) keeps its lock. An empty or unparsable lock gives pid 0 and
    // is also kept.
    if (pid <= 0 || kill((pid_t)pid, 0) == 0 || errno != ESRCH) return;
    unlink(lockName(n).c_str());
    unlink(socketFileName(n).c_str());
}

// Binds the TCP port of display n on the loopback address; listens when asked.
int bindDisplayPort(int n, bool listening) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address;
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    // Display n listens on port 6000 + n, so display 60 uses port 6060.
    address.sin_port = htons((uint16_t)(6000 + n));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && bind(fd, (sockaddr*)&address, sizeof address) == 0 && (!listening || ::listen(fd, 64) == 0))
        return fd;
    if (fd >= 0) close(fd);
    return -1;
}

} // namespace

std::string xAuthEntry(int family, const std::string& address, const std::string& display, const std::string& kind,
                       const std::string& data) {
    // The family and each field's length are written as two big-endian bytes; FAMILY_LOCAL (256),
    // for example, becomes the bytes 1, 0.
    std::string entry = {(char)(family >> 8), (char)(family & 255)};
    for (const std::string* s : {&address, &display, &kind, &data})
        entry += std::string{(char)(s->size() >> 8), (char)(s->size() & 255)} + *s;
    return entry;
}

std::string lockName(int n) { return "/tmp/.X" + std::to_string(n) + "-lock"; }
std::string socketFileName(int n) { return "/tmp/.X11-unix/X" + std::to_string(n); }

bool makeLock(int n, pid_t pid) {
    // O_EXCL fails when the lock already exists, so two runs never hold the same number.
    const int fd = open(lockName(n).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
    if (fd < 0) return false;
    char text[16];
    // The pid is padded to ten characters plus a newline, 11 bytes in all.
    const int length = snprintf(text, sizeof text, "%10d\n", (int)pid);
    const bool written = write(fd, text, (size_t)length) == length;
    close(fd);
    return written;
}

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

CHeldDisplay::CHeldDisplay(CDisplayHeld held) {
    for (int n = 60; n < 99 && number_ < 0; n++) {
        takeBackStaleLock(n);
        if (!makeLock(n, getpid())) continue;
        struct stat st;
        // An existing socket file means the number may be in use, so this attempt is rejected.
        const bool fileFree = stat(socketFileName(n).c_str(), &st) != 0;
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address;
        memset(&address, 0, sizeof address);
        address.sun_family = AF_UNIX;
        // The zero byte left at sun_path[0] puts the name in Linux's abstract namespace; the
        // length counts only that byte and the name.
        const int name = snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "%s", socketFileName(n).c_str());
        const socklen_t size = (socklen_t)(offsetof(sockaddr_un, sun_path) + 1 + name);
        tcp_ = held == HELD_TCP || held == HELD_TCP_NOTHING ? bindDisplayPort(n, held == HELD_TCP) : -1;
        if (fileFree && socket_ >= 0 && bind(socket_, (sockaddr*)&address, size) == 0 &&
            (held != HELD_LISTENING || ::listen(socket_, 64) == 0) &&
            (held != HELD_STALE_FILE || makeStaleSocketFile(socketFileName(n))) &&
            (tcp_ >= 0 || (held != HELD_TCP && held != HELD_TCP_NOTHING))) {
            number_ = n;
            staleFile_ = held == HELD_STALE_FILE;
        } else {
            // Undoes this attempt so the next number starts clean.
            if (socket_ >= 0) close(socket_);
            if (tcp_ >= 0) close(tcp_);
            socket_ = tcp_ = -1;
            unlink(lockName(n).c_str());
        }
    }
}

CHeldDisplay::~CHeldDisplay() {
    if (socket_ >= 0) close(socket_);
    if (tcp_ >= 0) close(tcp_);
    // staleFile_ is set only together with number_, so the path here is always valid.
    if (staleFile_) unlink(socketFileName(number_).c_str());
    if (number_ >= 0) unlink(lockName(number_).c_str());
}
