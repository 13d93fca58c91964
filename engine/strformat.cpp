// printf into a std::string, measured first so nothing is cut.
#include "engine/strformat.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Formats once into a 256-byte stack buffer and, only when the result is longer, formats again
// straight into the end of out, which needs the copied argument list because the first pass
// consumed ap.
void appendv(std::string& out, const char* fmt, va_list ap) {
    if (!fmt) return;
    va_list again;
    va_copy(again, ap);
    char small[256];
    const int n = vsnprintf(small, sizeof small, fmt, ap);
    // A negative count is a formatting error: out stays as it was.
    if (n < 0) {
        va_end(again);
        return;
    }
    if ((size_t)n < sizeof small) {
        out.append(small, (size_t)n);
    } else {
        const size_t at = out.size();
        // The extra byte takes vsnprintf's terminator; the resize after it drops that byte, so 300
        // characters leave out 300 longer.
        out.resize(at + (size_t)n + 1);
        vsnprintf(&out[at], (size_t)n + 1, fmt, again);
        out.resize(at + (size_t)n);
    }
    va_end(again);
}

} // namespace

std::string strFormat(const char* fmt, ...) {
    std::string out;
    va_list ap;
    va_start(ap, fmt);
    appendv(out, fmt, ap);
    va_end(ap);
    return out;
}

void strAppendf(std::string& out, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    appendv(out, fmt, ap);
    va_end(ap);
}
