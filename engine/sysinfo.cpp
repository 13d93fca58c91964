// Processor clock and operating-system version for the two start-up log lines.
#include "engine/sysinfo.h"

#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

float engineGetCPUSpeed() {
    FILE* f = fopen("/proc/cpuinfo", "r");
    if (!f) return 0.0f;
    char line[512];
    float mhz = 0.0f;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "cpu MHz", 7) == 0) {
            const char* colon = strchr(line, ':');
            if (colon) mhz = (float)atof(colon + 1);
            break;
        }
    }
    fclose(f);
    return mhz / 1000.0f;
}

// The system the game runs on, e.g. "Linux 6.1.0 (x86_64)".
const char* engineGetWindowsVersion() {
    static char text[160];
    struct utsname u;
    if (uname(&u) != 0) {
        snprintf(text, sizeof text, "unknown");
        return text;
    }
    snprintf(text, sizeof text, "%.40s %.60s (%.30s)", u.sysname, u.release, u.machine);
    return text;
}
