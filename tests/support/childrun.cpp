// The child runner: a fork with a CPU limit per step and a memory limit, its
// output kept in a scratch file and read for the first fault's site.
#include "tests/support/childrun.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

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
void limitMemory(size_t bytes) {
    if (__sanitizer_install_malloc_and_free_hooks && __sanitizer_get_current_allocated_bytes) {
        CHILD_MEMORY_LIMIT = __sanitizer_get_current_allocated_bytes() + bytes;
        __sanitizer_install_malloc_and_free_hooks(onMalloc, [](const volatile void*) {}); // takes both or none
        return;
    }
    struct rlimit r;
    getrlimit(RLIMIT_AS, &r);
    FILE* f = fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (f && fscanf(f, "%lu", &pages) == 1) r.rlim_cur = pages * (rlim_t)sysconf(_SC_PAGESIZE) + bytes;
    if (f) fclose(f);
    setrlimit(RLIMIT_AS, &r);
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
                                      tag + " hang", tag + " out of memory"}) {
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
    if (write(2, line, (size_t)n) < 0) return;
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    const rlim_t now = (rlim_t)(u.ru_utime.tv_sec + u.ru_stime.tv_sec);
    struct rlimit r = {now + (rlim_t)CHILD_STEP_CPU_SECONDS, now + (rlim_t)CHILD_STEP_CPU_SECONDS + 5};
    setrlimit(RLIMIT_CPU, &r);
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
        dup2(fileno(output), 1);
        dup2(fileno(output), 2);
        CHILD_TAG = limits.tag;
        CHILD_STEP_CPU_SECONDS = limits.stepCpuSeconds;
        signal(SIGXCPU, onCpuLimit);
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
    // The last resort, a child that waits without using the CPU, is killed.
    int status = 0;
    for (long waited = 0; waitpid(pid, &status, WNOHANG) == 0; waited += 10) {
        if (waited > limits.wallSeconds * 1000L) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            r.what = "[" + std::string(limits.tag) + "] hang: killed";
            break;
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
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return r;
    r.site = faultSite(out, tag, &r.what);
    if (!r.site.empty()) return r;
    if (r.what.empty())
        r.what = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                     : "exit status " + std::to_string(WEXITSTATUS(status));
    r.site = r.what + ": " + out.substr(out.size() > 300 ? out.size() - 300 : 0);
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
