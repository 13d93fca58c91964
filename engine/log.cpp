// Log and trace writer: logs.txt is opened once for the run (emptied by its
// first message) and every message is handed to the system as it is
// written, so the file is complete even if the program dies.
#include "engine/log.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

CLog Log;

namespace {
const int LOG_BUFFER_SIZE = 256000;
const char* LOG_FILE = "logs.txt";

bool g_truncated = false;
int g_fd = -1;
// The open file's identity: while logs.txt names the same one, it is kept.
dev_t g_dev = 0;
ino_t g_ino = 0;

void closeFile() {
    if (g_fd >= 0) close(g_fd);
    g_fd = -1;
}

// Opens logs.txt for appending, emptied first on the run's first message.
// Appending: a process forked from the game, or a second copy of it in the
// same folder, writes the same file, and each line lands after the last one
// instead of over it.
void openFile() {
    closeFile();
    int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
    if (!g_truncated) flags |= O_TRUNC;
    g_truncated = true;
    g_fd = open(LOG_FILE, flags, 0644);
    struct stat st;
    if (g_fd >= 0 && fstat(g_fd, &st) != 0) closeFile();
    if (g_fd < 0) return;
    g_dev = st.st_dev;
    g_ino = st.st_ino;
}

// logs.txt deleted, moved away or replaced while the game runs: the lines
// would go to a file nobody can find, so the log starts again under its
// name. One stat per message: a turn writes a few dozen of them.
bool fileStillNamed() {
    struct stat st;
    return stat(LOG_FILE, &st) == 0 && st.st_dev == g_dev && st.st_ino == g_ino;
}

// A write the system refuses (disk full, file size limit) loses the rest of
// this message only: the next message tries again.
void writeAll(const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t n = write(g_fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        size -= (size_t)n;
    }
}

// One heap buffer for the whole run: the message size limit is large and
// does not belong on the stack.
char* logBuffer() {
    static std::vector<char> buffer(LOG_BUFFER_SIZE);
    return buffer.data();
}

// The severity's mark and the message go out in one write: another process
// appending to the same file, or the file started again, never lands
// between them.
void writeFormatted(const char* mark, const char* format, va_list args) {
    char* buf = logBuffer();
    const size_t markLength = mark[0] ? strlen(mark) : 0;
    if (markLength) memcpy(buf, mark, markLength);
    vsnprintf(buf + markLength, LOG_BUFFER_SIZE - markLength, format, args);
    sys_Debug(buf);
}
} // namespace

void sys_Debug(const char* string) {
    if (!string) return;
    if (g_fd < 0 || !fileStillNamed()) openFile();
    // Without a file (logs.txt cannot be made here) the message is lost; the
    // next one tries to open it again.
    if (g_fd < 0) return;
    writeAll(string, strlen(string));
}

void sys_DebugFromSignal(const char* string) {
    if (g_fd < 0 || !string) return;
    const ssize_t written = write(g_fd, string, strlen(string));
    (void)written; // nowhere to tell a failure
}

std::string logPrintable(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        const unsigned char byte = (unsigned char)c;
        if (byte >= 0x20 && byte < 0x7f) {
            line += c;
            continue;
        }
        char escaped[5];
        snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        line += escaped;
    }
    return line;
}

void sys_DebugResetForTests() {
    Log.status = 0; // the worst severity belongs to the run that saw it
    closeFile();
    g_truncated = false;
}

void Debug(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    writeFormatted("", format, args);
    va_end(args);
}

void CLog::i(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    writeFormatted("", format, args);
    va_end(args);
}

void CLog::w(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    writeFormatted("[warning] ", format, args);
    va_end(args);
    if (status < 1) status = 1;
}

void CLog::e(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    writeFormatted("[error] ", format, args);
    va_end(args);
    if (status < 2) status = 2;
}

void CLog::fe(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    writeFormatted("[fatal error] ", format, args);
    va_end(args);
    status = 3;
}
