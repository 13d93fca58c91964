// The child runner: a fork with a CPU limit per step and a memory limit, its
// output kept in a scratch file and read for the first fault's site. Only
// soft limits move: raising a hard limit takes a privilege a test never has,
// and a limit the child could not set would let it run without one.
#include "tests/support/childrun.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

// The sanitizer's own calls, where the build has them.
extern "C" {
__attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                                    void (*)(const volatile void*));
__attribute__((weak)) size_t __sanitizer_get_current_allocated_bytes();
__attribute__((weak)) void __sanitizer_print_stack_trace();
}

namespace {

// The child's own state: set once after the fork, read by its signal and
// allocation hooks.
volatile sig_atomic_t CHILD_STEP = 0;
size_t CHILD_MEMORY_LIMIT = SIZE_MAX;
int CHILD_STEP_CPU_SECONDS = 20;
const char* CHILD_TAG = "child";

void onCpuLimit(int) {
    childSay("hang");
    _exit(4);
}

void onMalloc(const volatile void*, size_t size) {
    static unsigned calls;
    if (size < (1u << 16) && (++calls & 1023) != 0) return;
    if (__sanitizer_get_current_allocated_bytes() <= CHILD_MEMORY_LIMIT) return;
    CHILD_MEMORY_LIMIT = SIZE_MAX; // the report's own allocations pass
    childSay("out of memory");
    _exit(5);
}

// Memory beyond what the child holds: counted by the sanitizer's allocator
// where there is one (its shadow maps make an address-space limit useless),
// else an address-space limit.
// A limit the child could not set ends it at once, saying which call failed:
// the body never runs unlimited.
void childSetupFailed(const char* call) {
    char what[160];
    snprintf(what, sizeof what, "limits not set: %s: %s", call, strerror(errno));
    childSay(what);
    _exit(6);
}

// Sets the soft limit of `resource` to `soft`, never above the hard one.
void setSoftLimit(int resource, rlim_t soft, const char* call) {
    struct rlimit r;
    if (getrlimit(resource, &r) != 0) childSetupFailed(call);
    r.rlim_cur = r.rlim_max == RLIM_INFINITY ? soft : std::min(soft, r.rlim_max);
    if (setrlimit(resource, &r) != 0) childSetupFailed(call);
}

void limitMemory(size_t bytes) {
    if (__sanitizer_install_malloc_and_free_hooks && __sanitizer_get_current_allocated_bytes) {
        CHILD_MEMORY_LIMIT = __sanitizer_get_current_allocated_bytes() + bytes;
        // Takes both or none; it returns 0 when it took none.
        if (!__sanitizer_install_malloc_and_free_hooks(onMalloc, [](const volatile void*) {}))
            childSetupFailed("__sanitizer_install_malloc_and_free_hooks");
        return;
    }
    FILE* f = fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    const bool read = f && fscanf(f, "%lu", &pages) == 1;
    if (f) fclose(f);
    if (!read) childSetupFailed("/proc/self/statm");
    setSoftLimit(RLIMIT_AS, pages * (rlim_t)sysconf(_SC_PAGESIZE) + bytes, "setrlimit(RLIMIT_AS)");
}

// Whole CPU seconds the process has used, rounded up: a step's allowance is
// counted from there, so it is never less than the limit's seconds.
rlim_t cpuSecondsUsed() {
    struct rusage u;
    if (getrusage(RUSAGE_SELF, &u) != 0) childSetupFailed("getrusage");
    const long long micro =
        ((long long)u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000 + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
    return (rlim_t)((micro + 999999) / 1000000);
}

double monotonicSeconds() {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + t.tv_nsec / 1e9;
}

// What <procRoot>/<pid>/stat says of a process: the CPU clock ticks it and
// the children it reaped have used, its state ('R' running or waiting for a
// CPU, 'D' waiting for a disk, 'S' asleep, 'Z' ended and not yet reaped...)
// and its parent.
struct CProcessUse {
    long long ticks = -1;
    char state = '?';
    pid_t parent = 0;
};

// False with *why set when the entry cannot be read.
bool readProcessUse(const char* procRoot, pid_t pid, CProcessUse* use, std::string* why) {
    char path[320], buf[1024];
    snprintf(path, sizeof path, "%s/%d/stat", procRoot, (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) {
        *why = std::string(path) + ": " + strerror(errno);
        return false;
    }
    const size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    // The name in parentheses may hold spaces: the fields follow its last ')'.
    const char* p = strrchr(buf, ')');
    int parent;
    unsigned long long user, system;
    long long children, childrenSystem;
    if (!p || sscanf(p + 1, " %c %d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %lld %lld", &use->state, &parent,
                     &user, &system, &children, &childrenSystem) != 6) {
        *why = std::string(path) + ": no CPU times in what it holds";
        return false;
    }
    use->parent = (pid_t)parent;
    use->ticks = (long long)(user + system) + children + childrenSystem;
    return true;
}

// A child that runs, waits for a CPU the machine gives others, or waits for
// a disk is at the machine's pace, however crowded: only one asleep of its
// own accord waits.
bool askedForTheMachine(char state) { return state == 'R' || state == 'D'; }

// What the processes `child` started, and theirs, do while they are not
// reaped: the ticks they used, and 'R' when one of them asked for the
// machine. Found by the parent in every <procRoot>/<pid>/stat, since not
// every kernel lists a process's children; a root it cannot read shows none.
CProcessUse readDescendantsUse(const char* procRoot, pid_t child) {
    std::vector<std::pair<pid_t, CProcessUse>> all;
    if (DIR* dir = opendir(procRoot)) {
        std::string gone; // a process that ended while it was read is no one's
        for (const dirent* e; (e = readdir(dir)) != nullptr;) {
            char* end;
            const long pid = strtol(e->d_name, &end, 10);
            CProcessUse use;
            if (*end == 0 && pid > 0 && readProcessUse(procRoot, (pid_t)pid, &use, &gone))
                all.push_back({(pid_t)pid, use});
        }
        closedir(dir);
    }
    CProcessUse found;
    found.ticks = 0;
    // A generation a pass, each process taken once.
    std::vector<pid_t> family = {child};
    for (bool grew = true; grew;) {
        grew = false;
        for (auto& [pid, use] : all) {
            if (use.ticks < 0 || std::find(family.begin(), family.end(), use.parent) == family.end()) continue;
            family.push_back(pid);
            found.ticks += use.ticks;
            if (askedForTheMachine(use.state)) found.state = 'R';
            use.ticks = -1;
            grew = true;
        }
    }
    return found;
}

// The wall-clock seconds a child may wait: its own limit, but never past a
// quarter of the time ctest gives the whole shard (VELKARAN_SHARD_TIMEOUT,
// set with each shard's TIMEOUT), so a child that waits is reported, with
// its step, well before ctest ends the shard without a word.
int childWallSeconds(const CChildLimits& limits) {
    const char* shard = getenv("VELKARAN_SHARD_TIMEOUT");
    const int timeout = shard ? atoi(shard) : 0;
    return timeout > 0 ? std::min(limits.wallSeconds, std::max(1, timeout / 4)) : limits.wallSeconds;
}

// "path:line" of the game's source in `text` (a frame or a report line),
// or "" when it names none.
std::string sourceLine(const std::string& text) {
    const std::string source = std::string(VELKARAN_SOURCE_DIR) + "/";
    const size_t p = text.find(source);
    if (p == std::string::npos || text.compare(p + source.size(), 6, "tests/") == 0) return "";
    const std::string rest = text.substr(p + source.size());
    const size_t colon = rest.find(':');
    return rest.substr(0, rest.find_first_not_of("0123456789", colon + 1));
}

// The first site of the fault in a child's output, or "" when none: the
// place of the first "runtime error" line, else the first frame in the
// game's code under a sanitizer's report or the stack the child printed,
// else the child's own fault line; *what says what it was.
std::string faultSite(const std::string& out, const std::string& tag, std::string* what) {
    auto line = [&](size_t at) { return out.substr(at, out.find('\n', at) - at); };
    size_t at = out.find("runtime error: ");
    if (at != std::string::npos) {
        *what = line(at + 15);
        const std::string where = sourceLine(line(out.rfind('\n', at) + 1));
        return where.empty() ? line(out.rfind('\n', at) + 1).substr(0, 80) : where;
    }
    for (const std::string& report : {std::string("ERROR: AddressSanitizer"), std::string("ERROR: LeakSanitizer"),
                                      tag + " hang", tag + " out of memory", tag + " limits not set"}) {
        at = out.find(report);
        if (at == std::string::npos) continue;
        *what = line(at);
        for (size_t f = out.find(" in ", at); f != std::string::npos; f = out.find(" in ", f + 1))
            if (const std::string where = sourceLine(line(f)); !where.empty()) return where;
        return *what;
    }
    at = out.find(tag + " fault: ");
    if (at == std::string::npos) return "";
    *what = line(at + tag.size() + 8);
    return what->substr(0, what->find(' '));
}

std::string readAll(FILE* f) {
    std::string out;
    char buf[65536];
    fseek(f, 0, SEEK_SET);
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    return out;
}

} // namespace

void childSay(const char* what) {
    char line[128];
    const int n = snprintf(line, sizeof line, "[%s] %s at step %d\n", CHILD_TAG, what, (int)CHILD_STEP);
    if (write(2, line, (size_t)n) < 0) return;
    if (__sanitizer_print_stack_trace) __sanitizer_print_stack_trace();
}

void childStep(int step) {
    CHILD_STEP = step;
    char line[96];
    const int n = snprintf(line, sizeof line, "[%s] step at step %d\n", CHILD_TAG, step);
    if (write(2, line, (size_t)n) < 0) childSetupFailed("write");
    setSoftLimit(RLIMIT_CPU, cpuSecondsUsed() + (rlim_t)CHILD_STEP_CPU_SECONDS, "setrlimit(RLIMIT_CPU)");
}

CChildResult childRun(const std::function<int()>& body, const CChildLimits& limits) {
    CChildResult r;
    FILE* output = tmpfile(); // gone with its last descriptor
    if (!output) {
        r.site = r.what = "no scratch file for the child's output";
        return r;
    }
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Without its output the child's report would be lost: it ends.
        if (dup2(fileno(output), 1) < 0 || dup2(fileno(output), 2) < 0) _exit(6);
        CHILD_TAG = limits.tag;
        CHILD_STEP_CPU_SECONDS = limits.stepCpuSeconds;
        if (signal(SIGXCPU, onCpuLimit) == SIG_ERR) childSetupFailed("signal(SIGXCPU)");
        limitMemory(limits.memoryBytes);
        childStep(0);
        int status = 5;
        try {
            status = body();
        } catch (const std::bad_alloc&) {
            childSay("out of memory");
        }
        fflush(stdout);
        fflush(stderr);
        _exit(status);
    }
    if (pid < 0) {
        fclose(output);
        r.site = r.what = "fork failed";
        return r;
    }
    // The last resort, a child that waits without end, is killed: only the
    // seconds in a row it spends asleep of its own accord count, with no CPU
    // used between two looks. A child that works, however slowly a crowded
    // machine runs it, is running or waiting for the CPU whenever it is not
    // using it, and has its CPU limit instead. So is one that waits on work
    // it started: the processes it started are looked at when the child
    // first looks idle and again once its wall seconds are past, and any CPU
    // they used in between, or one of them asking for the machine then, is
    // the child's work. Those it reaped show in its own ticks.
    // The child's entry is read before each wait, so it is read at least once
    // whenever the child ends: until the child is reaped the entry is there,
    // even once it has ended. An entry that cannot be read is then either
    // the runner's own fault (the wait still finds the child) or the child's
    // end, reaped where the runner could not see it (the wait finds none).
    // A wait that fails says nothing of how the child ended: it is a fault.
    // CPU use the runner cannot read says nothing of the child either: the
    // runner says so and waits for the child's end (its CPU and memory
    // limits still hold), rather than kill a child that may be working.
    int status = 0;
    const int wall = childWallSeconds(limits);
    double waitingSince = monotonicSeconds();
    long long ticks = -1, familyTicks = -1;
    std::string unread;
    for (;;) {
        CProcessUse use;
        const bool read = readProcessUse(limits.procRoot, pid, &use, &unread);
        const pid_t done = waitpid(pid, &status, read ? WNOHANG : 0);
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) {
            // The child is gone (ECHILD), and so its entry: the end is what is reported.
            r.what = std::string("waitpid failed: ") + strerror(errno);
            unread.clear();
            break;
        }
        if (done == pid) break;
        const double now = monotonicSeconds();
        if (use.ticks != ticks || askedForTheMachine(use.state)) {
            ticks = use.ticks;
            familyTicks = -1;
            waitingSince = now;
        } else if (familyTicks < 0 || now - waitingSince > wall) {
            const CProcessUse family = readDescendantsUse(limits.procRoot, pid);
            if (askedForTheMachine(family.state) || family.ticks != familyTicks) {
                familyTicks = family.ticks;
                waitingSince = now;
            } else {
                kill(pid, SIGKILL);
                while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
                r.what = "[" + std::string(limits.tag) + "] hang: killed after " + std::to_string(wall) +
                         " s asleep without using the CPU";
                break;
            }
        }
        usleep(10000);
    }
    r.output = readAll(output);
    fclose(output);
    const std::string tag = "[" + std::string(limits.tag) + "]";
    const std::string& out = r.output;
    for (size_t at = out.find(tag + " "); at != std::string::npos; at = out.find(tag + " ", at + 1))
        if (const size_t t = out.find(" at step ", at); t != std::string::npos && t < out.find('\n', at))
            r.step = atoi(out.c_str() + t + 9);
    if (r.what.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        // The child's own end was clean.
    } else if (r.site = faultSite(out, tag, &r.what); r.site.empty()) {
        if (r.what.empty())
            r.what = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                         : "exit status " + std::to_string(WEXITSTATUS(status));
        r.site = r.what + ": " + out.substr(out.size() > 300 ? out.size() - 300 : 0);
    }
    if (unread.empty()) return r;
    // The runner's own fault comes first; what the child did follows it.
    const std::string child = r.site.empty() ? "the child ended cleanly" : "the child: " + r.fault();
    r.what = tag + " runner fault: cannot read the child's CPU use (" + unread +
             "), so a child that waits could not be told from one that works; it ran to its end";
    r.site = r.what + "; " + child;
    return r;
}

void expectInChild(const std::function<void()>& checks, const CChildLimits& limits) {
    const CChildResult r = childRun(
        [&] {
            // The child's failures are its own: it writes them out for the
            // test that runs it, and its exit status says whether it failed.
            ::testing::TestPartResultArray results;
            {
                const ::testing::ScopedFakeTestPartResultReporter reporter(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
                checks();
            }
            int failed = 0;
            for (int i = 0; i < results.size(); i++) {
                const ::testing::TestPartResult& f = results.GetTestPartResult(i);
                if (!f.failed()) continue;
                failed++;
                fprintf(stderr, "%s:%d: Failure\n%s\n", f.file_name() ? f.file_name() : "?", f.line_number(),
                        f.message());
            }
            return failed ? 1 : 0;
        },
        limits);
    if (r.site.empty()) return;
    const std::string& out = r.output;
    ADD_FAILURE() << r.fault() << "\nthe child's output:\n" << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
}

bool buildReportsUndefinedBehaviour() {
    // The runtime's handler of an overflow that stops the program: linked
    // in only where the build checks for undefined behaviour.
    return dlsym(RTLD_DEFAULT, "__ubsan_handle_add_overflow_abort") != nullptr;
}
