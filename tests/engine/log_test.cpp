#include "engine/log.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {
std::string logText() { return TempWorkDir::readFile("logs.txt"); }
} // namespace

TEST(Log, StatusOnlyRises) {
    struct Step {
        char level;
        int expected;
    } steps[] = {{'i', 0}, {'w', 1}, {'i', 1}, {'e', 2}, {'w', 2}, {'f', 3}, {'e', 3}, {'w', 3}};
    TempWorkDir dir;
    sys_DebugResetForTests();
    CLog log;
    for (const Step& s : steps) {
        switch (s.level) {
        case 'i': log.i("x\n"); break;
        case 'w': log.w("x\n"); break;
        case 'e': log.e("x\n"); break;
        case 'f': log.fe("x\n"); break;
        }
        EXPECT_EQ(log.status, s.expected) << "after " << s.level;
    }
}

TEST(Log, PrefixesEmptyFormatsAndRunOnLines) {
    TempWorkDir dir;
    sys_DebugResetForTests();
    CLog log;
    Debug("INIT\n");
    log.i("a=%d ", 1);
    log.i("b=%s\n", "two");
    log.w("careful\n");
    log.e("broken %d\n", 7);
    log.fe("lost\n");
    // An empty message still writes the prefix and raises the status.
    CLog quiet;
    quiet.e("%s", "");
    EXPECT_EQ(quiet.status, 2);
    // A null format does nothing at all.
    CLog none;
    none.fe(nullptr);
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(logText(), "INIT\na=1 b=two\n[warning] careful\n[error] broken 7\n[fatal error] lost\n[error] ");
}

TEST(Log, NewRunTruncatesAndUnwritableFileIsHarmless) {
    TempWorkDir dir;
    sys_DebugResetForTests();
    Debug("first run\n");
    sys_DebugResetForTests();
    Debug("second run\n");
    EXPECT_EQ(logText(), "second run\n");

    // A directory named logs.txt cannot be opened: logging stops, nothing breaks.
    TempWorkDir other;
    mkdir("logs.txt", 0755);
    sys_DebugResetForTests();
    CLog log;
    Debug("lost\n");
    log.e("still counted\n");
    EXPECT_EQ(log.status, 2);
    sys_DebugResetForTests();
}

TEST(Log, HugeMessageIsTruncatedNotOverflowed) {
    TempWorkDir dir;
    sys_DebugResetForTests();
    std::string big(300000, 'x');
    Debug("%s", big.c_str());
    EXPECT_EQ(logText().size(), 255999u);
}

// Text from outside the game keeps its printable ASCII and shows every other
// byte as \xHH: no line break, no terminal control (C0, DEL or C1), no
// byte of a broken character.
TEST(Log, TextFromOutsideIsOneLineOfPrintableText) {
    const struct {
        std::string text, line;
    } cases[] = {
        {"Plain text, 100% kept.", "Plain text, 100% kept."},
        {std::string("a\nb\r\tc\0d", 8), "a\\x0ab\\x0d\\x09c\\x00d"},
        {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
        {"\x9b"
         "2J\xff",
         "\\x9b2J\\xff"},
    };
    for (const auto& c : cases) EXPECT_EQ(logPrintable(c.text), c.line) << c.line;
}

// The file is opened once for the run, and every line is on disk as soon as
// it is written: a process killed right after a line has that line in the log.
TEST(Log, OneOpenFileWithEveryLineOnDiskAtOnce) {
    TempWorkDir dir;
    sys_DebugResetForTests();
    Debug("one\n");
    EXPECT_EQ(logText(), "one\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CLog log;
        Debug("two\n");
        log.e("three\n");
        kill(getpid(), SIGKILL); // no exit handlers, no stream flushed at exit
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(logText(), "one\ntwo\n[error] three\n");
    // Another working folder (a test's own) has no logs.txt of this run: the
    // next line starts one there.
    TempWorkDir other;
    Debug("four\n");
    EXPECT_EQ(logText(), "four\n");
    sys_DebugResetForTests();
}

// logs.txt deleted, moved away or replaced by another file while the game
// runs: the next line starts logs.txt again (appending to a file put there),
// and every line after it is there too.
TEST(Log, DeletedOrReplacedLogIsStartedAgain) {
    const struct {
        const char* what;
        void (*change)();
        const char* logAfter;
        const char* moved; // moved.txt afterwards
    } cases[] = {
        {"deleted", [] { unlink("logs.txt"); }, "later\n[error] more\n", ""},
        {"moved", [] { rename("logs.txt", "moved.txt"); }, "later\n[error] more\n", "earlier\n"},
        {"replaced",
         [] {
             TempWorkDir::writeFile("other.txt", "another file\n");
             rename("other.txt", "logs.txt");
         },
         "another file\nlater\n[error] more\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkDir dir;
        sys_DebugResetForTests();
        CLog log;
        Debug("earlier\n");
        c.change();
        Debug("later\n");
        log.e("more\n");
        EXPECT_EQ(logText(), c.logAfter);
        EXPECT_EQ(TempWorkDir::readFile("moved.txt"), c.moved);
    }
    sys_DebugResetForTests();
}

// A line the system refuses is lost alone: the program goes on, and the next
// lines are written as soon as the system takes them again. A file-size limit
// (the write fails with EFBIG once SIGXFSZ is ignored, as the game does) and a
// full disk (/dev/full refuses every write with ENOSPC, until logs.txt is a
// file again).
TEST(Log, RefusedLineIsLostAloneAndLaterLinesAreWritten) {
    TempWorkDir dir;
    for (int disk = 0; disk <= 1; disk++) {
        SCOPED_TRACE(disk ? "disk full" : "file size limit");
        unlink("logs.txt");
        if (disk) {
            ASSERT_EQ(symlink("/dev/full", "logs.txt"), 0);
        }
        // In a child: the limit and the signal stay out of the test process.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);
            sys_DebugResetForTests();
            struct rlimit before;
            getrlimit(RLIMIT_FSIZE, &before);
            struct rlimit limit = before;
            if (!disk) {
                Debug("kept\n");
                limit.rlim_cur = 5; // what logs.txt holds now
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            Debug("lost\n");
            Log.e("lost too\n");
            if (disk) {
                unlink("logs.txt");
                TempWorkDir::writeFile("logs.txt", "kept\n");
            }
            setrlimit(RLIMIT_FSIZE, &before);
            Debug("later\n");
            _exit(Log.status == 2 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(logText(), "kept\nlater\n");
    }
}
