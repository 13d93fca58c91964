// Log and trace writer: logs.txt is opened once for the run (emptied by its
// first message) and every message is handed to the system as it is
// written, so the file is complete even if the program dies.
#include "engine/log.h"

#include <cstdio>
#include <cstring>
#include <vector>

CLog Log;

namespace {
const int LOG_BUFFER_SIZE = 256000;

bool g_truncated = false;
bool g_failed = false;
FILE* g_file = nullptr;

void closeFile() {
    if (g_file) fclose(g_file);
    g_file = nullptr;
}

// One heap buffer for the whole run: the message size limit is large and
// does not belong on the stack.
char* logBuffer() {
    static std::vector<char> buffer(LOG_BUFFER_SIZE);
    return buffer.data();
}

void writeFormatted(const char* format, va_list args) {
    char* buf = logBuffer();
    vsnprintf(buf, LOG_BUFFER_SIZE, format, args);
    sys_Debug(buf);
}
} // namespace

void sys_Debug(const char* string) {
    if (!string) return;
    if (!g_truncated) {
        g_truncated = true;
        FILE* f = fopen("logs.txt", "wb");
        if (f) fclose(f);
    }
    if (g_failed) return;
    // Appending, as each message did when it opened the file on its own: a
    // child process writing the same file never has its lines overwritten.
    if (!g_file) g_file = fopen("logs.txt", "ab");
    if (!g_file) {
        g_failed = true;
        return;
    }
    fwrite(string, 1, strlen(string), g_file);
    fflush(g_file);
}

void sys_DebugResetForTests() {
    Log.status = 0; // the worst severity belongs to the run that saw it
    closeFile();
    g_truncated = false;
    g_failed = false;
}

void sys_DebugReopenForTests() { closeFile(); }

void Debug(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    writeFormatted(format, args);
    va_end(args);
}

void CLog::i(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    writeFormatted(format, args);
    va_end(args);
}

void CLog::w(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    sys_Debug("[warning] ");
    writeFormatted(format, args);
    va_end(args);
    if (status < 1) status = 1;
}

void CLog::e(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    sys_Debug("[error] ");
    writeFormatted(format, args);
    va_end(args);
    if (status < 2) status = 2;
}

void CLog::fe(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    sys_Debug("[fatal error] ");
    writeFormatted(format, args);
    va_end(args);
    status = 3;
}
