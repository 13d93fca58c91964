// A test's work run in a child process under limits of CPU time and memory:
// a loop or an allocation that a bound of the game should stop ends the
// child within seconds when the bound is gone, where it would hang the suite
// or take the machine's memory in the test's own process.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct CChildLimits {
    // CPU seconds each step (childStep) may take beyond what the steps
    // before it took; the child begins at step 0.
    int stepCpuSeconds = 20;
    // Memory the child may take beyond what it held when it started.
    size_t memoryBytes = (size_t)1 << 30;
    // Wall-clock seconds in a row that a child and the processes it started
    // spend asleep of their own accord, using no CPU (a wait without end),
    // after which the child is killed. While it or one it started runs, or
    // waits for a CPU or a disk however long a crowded machine keeps it, no
    // second counts: a child waiting on work it started is working. Under
    // ctest, never more than a quarter of the shard's time limit, so the
    // child is reported before the shard is.
    int wallSeconds = 600;
    // Names the child's lines: "[tag] hang at step 3", "[tag] fault: ...".
    const char* tag = "child";
    // Where the runner reads each child's CPU use and state, and those of
    // the processes it started (<procRoot>/<pid>/stat). The child's entry
    // unread while the child is there is the runner's own fault, reported
    // as such: the child is then waited for to its end under its other
    // limits, never taken for one that waits. An entry gone with a child that ended and was reaped elsewhere
    // is no fault of the runner's: that end, which it could not see, is.
    const char* procRoot = "/proc";
};

// A unit test's turn on its small galaxy takes a fraction of a CPU second
// and a few MiB in the sanitizer build: a loop or a list that its bound no
// longer stops reaches these within seconds.
const CChildLimits CHILD_UNIT_LIMITS = {3, (size_t)256 << 20, 60, "child"};

struct CChildResult {
    std::string site; // where the fault happened, "" when the child ended with 0
    std::string what; // what it was: "[child] hang at step 1", "signed integer overflow..."
    std::string output;
    int step = 0; // the step it happened in
    // What happened and where, "" when the child ended with 0.
    std::string fault() const {
        if (site.empty() || site.compare(0, what.size(), what) == 0) return site;
        return what + " in " + site;
    }
};

// Step `step` of the child begins: it may take the limit's CPU seconds more
// than it has used so far. A limit that cannot be set ends the child with
// "[tag] limits not set: <call>: <reason>".
void childStep(int step);
// "[tag] <what> at step N" on the child's output, with the stack where the
// build can print it.
void childSay(const char* what);

// Runs `body` in a child process under `limits`; its exit status is body's
// result. A sanitizer report, the CPU limit of a step, the memory limit or
// a line "[tag] fault: <site> <what>" the body wrote is found in its output
// and reported at its first site.
CChildResult childRun(const std::function<int()>& body, const CChildLimits& limits);

// Runs `checks` (GoogleTest expectations) in a child under `limits`: a
// failed check, a fault or a limit reached fails the calling test, with the
// child's output.
void expectInChild(const std::function<void()>& checks, const CChildLimits& limits);

// True where the build reports undefined behaviour (the sanitizer build):
// a test that shows a report skips without it.
bool buildReportsUndefinedBehaviour();
