// The child runner's limits and reports: a step that does not end, memory
// taken without end, a wait without end, the child's own fault line, a
// failed check, an overflow and a clean end.
#include "tests/support/childrun.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const size_t MEMORY = (size_t)64 << 20;

TEST(ChildRun, AChildThatHangsOrTakesAllMemoryIsAFault) {
    static volatile unsigned spin;
    const struct {
        const char* name;
        int cpuSeconds, wallSeconds;
        std::function<int()> body;
        const char* what;
        int step;
    } cases[] = {
        {"hang", 1, 600,
         [] {
             childStep(1);
             for (;;) spin = spin + 1;
             return 0;
         },
         "[child] hang at step 1", 1},
        {"memory", 20, 600,
         [] {
             childStep(2);
             std::vector<char> all(MEMORY + (MEMORY >> 1), 1);
             return (int)all[12345];
         },
         "[child] out of memory at step 2", 2},
        {"wait", 20, 1,
         [] {
             pause();
             return 0;
         },
         "[child] hang: killed", 0},
        {"fault line", 20, 600,
         [] {
             fprintf(stderr, "[child] fault: economy/x.cpp:12 a figure out of its range\n");
             return 3;
         },
         "economy/x.cpp:12 a figure out of its range", 0},
        {"clean", 20, 600, [] { return 0; }, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CChildLimits limits;
        limits.stepCpuSeconds = c.cpuSeconds;
        limits.wallSeconds = c.wallSeconds;
        limits.memoryBytes = MEMORY;
        const CChildResult r = childRun(c.body, limits);
        EXPECT_EQ(r.what.substr(0, strlen(c.what)), c.what) << r.site;
        EXPECT_EQ(r.site.empty(), *c.what == 0) << r.site;
        EXPECT_EQ(r.step, c.step) << r.output;
    }
}

// A check that fails in the child fails the test that ran it, with the
// child's words; one that holds passes.
TEST(ChildRun, AFailedCheckInTheChildFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(expectInChild([] { EXPECT_EQ(2 + 2, 5) << "the child's check"; }, CChildLimits()),
                            "the child's check");
    expectInChild([] { EXPECT_EQ(2 + 2, 4); }, CChildLimits());
}

TEST(ChildRun, AnOverflowIsReportedWithItsStep) {
    if (!buildReportsUndefinedBehaviour())
        GTEST_SKIP() << "undefined behaviour is reported in the sanitizer build only";
    static volatile int sink;
    const CChildResult r = childRun(
        [] {
            childStep(3);
            sink = INT_MAX;
            return sink + 1;
        },
        CChildLimits());
    EXPECT_EQ(r.what.substr(0, 23), "signed integer overflow") << r.site;
    EXPECT_FALSE(r.site.empty());
    EXPECT_EQ(r.step, 3);
}

} // namespace
