// Benchmark helper: standard output switched off for a scope. The star-map
// triangulation reports its progress there, and a new game inside a
// benchmark would bury the figures under it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

class CQuietStdout {
public:
    CQuietStdout() {
        fflush(stdout);
        saved = dup(1);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            close(devnull);
        }
    }
    ~CQuietStdout() {
        fflush(stdout);
        if (saved >= 0) {
            dup2(saved, 1);
            close(saved);
        }
    }
    CQuietStdout(const CQuietStdout&) = delete;
    CQuietStdout& operator=(const CQuietStdout&) = delete;

private:
    int saved = -1;
};
