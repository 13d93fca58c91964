// The child runner's limits and reports: a step that does not end, steps
// that each keep to their limit, memory taken without end, a wait without
// end and a wait on work the child started, an end the runner cannot learn,
// CPU use it cannot read, the child's own fault line, a failed check, an
// overflow and a clean end.
#include "tests/support/childrun.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const size_t MEMORY = (size_t)64 << 20;

// Spins until the process has used `seconds` more CPU time.
void burnCpu(double seconds) {
    static volatile unsigned spin;
    auto used = [] {
        struct timespec t;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return (double)t.tv_sec + t.tv_nsec / 1e9;
    };
    for (const double end = used() + seconds; used() < end;) spin = spin + 1;
}

// Starts a worker that does `work` and ends with this process: its pid, or
// -1 saying why.
pid_t startWorker(const std::function<void()>& work) {
    const pid_t parent = getpid();
    const pid_t worker = fork();
    if (worker == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() == parent) work();
        _exit(0);
    }
    if (worker < 0) perror("fork");
    return worker;
}

// Makes this process wait for the CPU as on a crowded machine: it shares
// one CPU with a process that spins for `seconds` of its own CPU time, and
// runs only when that one does not (a few milliseconds a second), so it
// goes seconds without a clock tick of CPU use while it works. Returns the
// spinner (it ends with this process), or -1 saying why.
pid_t crowdOneself(double seconds) {
    cpu_set_t allowed, one;
    int cpu = 0;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return perror("sched_getaffinity"), -1;
    while (cpu < CPU_SETSIZE - 1 && !CPU_ISSET(cpu, &allowed)) cpu++;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) return perror("sched_setaffinity"), -1;
    const pid_t spinner = startWorker([=] { burnCpu(seconds); });
    if (spinner < 0) return -1;
    const struct sched_param none = {};
    if (sched_setscheduler(0, SCHED_IDLE, &none) == 0) return spinner;
    perror("sched_setscheduler(SCHED_IDLE)");
    kill(spinner, SIGKILL);
    waitpid(spinner, nullptr, 0);
    return -1;
}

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
        // Each step's allowance counts from what the child used before it:
        // six steps of a second pass a limit of three a step, and the one
        // that does not end is caught in its own step.
        {"six steps of a second", 3, 600,
         [] {
             for (int step = 1; step <= 6; step++) {
                 childStep(step);
                 burnCpu(1);
             }
             return 0;
         },
         "", 6},
        {"the fourth of six steps does not end", 3, 600,
         [] {
             for (int step = 1; step <= 6; step++) {
                 childStep(step);
                 burnCpu(step == 4 ? 1e9 : 1);
             }
             return 0;
         },
         "[child] hang at step 4", 4},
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
        // A child waiting on work it started works: its worker burns the CPU
        // past the wall limit. One waiting on a worker that waits on nothing
        // waits all the same.
        {"waits on a child of its own that works", 20, 1,
         [] {
             const pid_t worker = startWorker([] { burnCpu(3); });
             return worker > 0 && waitpid(worker, nullptr, 0) == worker ? 0 : 3;
         },
         "", 0},
        {"waits on a child of its own that waits", 20, 1,
         [] {
             const pid_t worker = startWorker([] { pause(); });
             return worker > 0 && waitpid(worker, nullptr, 0) == worker ? 0 : 3;
         },
         "[child] hang: killed", 0},
        // Only a child that uses no CPU is killed by the clock: one that
        // works, however slowly a busy machine runs it, is not.
        {"works past the wall limit", 20, 1,
         [] {
             burnCpu(3);
             return 0;
         },
         "", 0},
        // Denied the CPU for three seconds by one it started that is always
        // run first, it works all the same: it waits for the CPU, not of its
        // own accord, and then for that one, however long a crowded machine
        // makes its three seconds.
        {"works while denied the CPU past the wall limit", 20, 1,
         [] {
             const pid_t spinner = crowdOneself(3);
             if (spinner < 0) return 3;
             burnCpu(0.05);
             waitpid(spinner, nullptr, 0);
             return 0;
         },
         "", 0},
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

// A child whose end the runner cannot learn is a fault, never a clean end,
// and never the runner's: whether the child was reaped before the runner
// first looked at it or after, its entry under /proc went with it. Under
// ctest, a child that waits is killed well within the shard's limit,
// whatever its own.
TEST(ChildRun, AnEndNotSeenIsAFaultAndAWaitEndsBeforeTheShard) {
    const struct {
        const char* name;
        const char* procRoot;
        std::function<int()> body;
    } ends[] = {
        {"at once", "/proc", [] { return 3; }},
        {"after some work", "/proc",
         [] {
             burnCpu(0.3);
             return 3;
         }},
        // Its entry is missing whenever the runner looks, as when the child
        // was reaped before the runner's first look.
        {"before the runner looked", "/nonexistent/proc", [] { return 3; }},
    };
    for (const auto& c : ends) {
        SCOPED_TRACE(c.name);
        CChildLimits limits;
        limits.wallSeconds = 20;
        limits.procRoot = c.procRoot;
        // The children are reaped as they end: the runner's wait finds none.
        void (*before)(int) = signal(SIGCHLD, SIG_IGN);
        const CChildResult failed = childRun(c.body, limits);
        signal(SIGCHLD, before);
        EXPECT_EQ(failed.what, "waitpid failed: No child processes") << failed.site;
        EXPECT_FALSE(failed.site.empty());
    }

    const char* shard = getenv("VELKARAN_SHARD_TIMEOUT");
    const std::string saved = shard ? shard : "";
    setenv("VELKARAN_SHARD_TIMEOUT", "4", 1);
    CChildLimits limits;
    limits.wallSeconds = 20;
    const CChildResult waited = childRun(
        [] {
            childStep(2);
            pause();
            return 0;
        },
        limits);
    if (shard)
        setenv("VELKARAN_SHARD_TIMEOUT", saved.c_str(), 1);
    else
        unsetenv("VELKARAN_SHARD_TIMEOUT");
    EXPECT_EQ(waited.what, "[child] hang: killed after 1 s asleep without using the CPU") << waited.site;
    EXPECT_EQ(waited.step, 2);
}

// CPU use the runner cannot read is the runner's fault, said as such: the
// child, which waits past the wall limit here, is not killed as a hang but
// runs to its end, and what it did follows the runner's words. A child that
// ends at once is no exception: the runner looks before it waits.
TEST(ChildRun, CpuUseTheRunnerCannotReadIsTheRunnersFault) {
    const struct {
        const char* name;
        std::function<int()> body;
        const char* child;
    } cases[] = {
        {"a clean child",
         [] {
             sleep(3);
             fprintf(stderr, "done\n");
             return 0;
         },
         "the child ended cleanly"},
        {"a child with a fault of its own",
         [] {
             sleep(3);
             fprintf(stderr, "done\n[child] fault: economy/x.cpp:12 a figure out of its range\n");
             return 3;
         },
         "the child: economy/x.cpp:12 a figure out of its range in economy/x.cpp:12"},
        {"a child that ends at once",
         [] {
             fprintf(stderr, "done\n");
             return 0;
         },
         "the child ended cleanly"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CChildLimits limits;
        limits.wallSeconds = 1;
        limits.procRoot = "/nonexistent/proc";
        const CChildResult r = childRun(c.body, limits);
        EXPECT_EQ(r.what.substr(0, 73), "[child] runner fault: cannot read the child's CPU use (/nonexistent/proc/");
        EXPECT_NE(r.what.find("/stat: No such file or directory), so a child that waits could not be told from "
                              "one that works; it ran to its end"),
                  std::string::npos)
            << r.what;
        EXPECT_EQ(r.site, r.what + "; " + c.child);
        EXPECT_NE(r.output.find("done"), std::string::npos) << r.output;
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
