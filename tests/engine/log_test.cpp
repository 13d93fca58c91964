#include "engine/log.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <signal.h>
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
    // Not reopened by name for each line: the lines follow the open file.
    ASSERT_EQ(rename("logs.txt", "moved.txt"), 0);
    Debug("four\n");
    EXPECT_EQ(TempWorkDir::readFile("moved.txt"), "one\ntwo\n[error] three\nfour\n");
    // A test's new folder gets its lines, appended as before.
    TempWorkDir other;
    Debug("five\n");
    EXPECT_EQ(logText(), "five\n");
    sys_DebugResetForTests();
}
