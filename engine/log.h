// The game's one diagnostic sink: logs.txt in the working directory, with a
// logger that remembers the worst severity seen (shown as an icon, kept in saves).
// The file is opened once and written line by line; a logs.txt deleted or
// replaced while the game runs is started again, and a line the system
// refuses (disk full, file size limit) is lost alone.
#pragma once

#include <cstdarg>
#include <string>

class CLog {
public:
    int status = 0; // 0 none, 1 warning, 2 error, 3 fatal error; never decreases

    void i(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void w(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void e(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void fe(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

extern CLog Log;

void Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void sys_Debug(const char* string);
// For a signal handler: appends `string` to logs.txt, when it is open, with
// one write (nothing else is safe there).
void sys_DebugFromSignal(const char* string);

// Text from outside the game (an X server's reason, a library's message) as
// one line of printable ASCII: every other byte becomes \xHH, so it can
// neither start a line without the log's mark nor drive a terminal that
// shows the log.
std::string logPrintable(const std::string& text);

// Test hook: forget that logs.txt was emptied this run, so the next message
// empties it again, and the worst severity seen (a fresh "run" inside one
// test process).
void sys_DebugResetForTests();
