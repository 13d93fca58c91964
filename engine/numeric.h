// Fractional arithmetic that must reproduce the game's integer results.
// Products are formed in long double (80-bit on x86-64) and truncated toward
// zero here, in one place: with plain float, 1000 * 0.715f rounds to 715.0
// and truncates to 715 where the game's rule gives 714. Also the one clamp
// of colour components into 0..255.
#pragma once

#include <cstdint>

// A colour component kept in 0..255.
inline int clampToByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// A wide sum stored into an int field: kept at the int's limits.
inline int clampToInt(long long v) { return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : (int)v); }

// Truncations toward zero. A value beyond the target's range (only a sum
// of extreme figures gets there) is kept at the limit, NaN gives 0:
// converting either is undefined.
inline long long truncToLong(long double v) {
    if (v != v) return 0;
    if (v >= 9223372036854775807.0L) return INT64_MAX;
    if (v <= -9223372036854775808.0L) return INT64_MIN;
    return (long long)v;
}
inline int truncToInt(long double v) {
    if (v != v) return 0;
    if (v >= 2147483647.0L) return INT32_MAX;
    if (v <= -2147483648.0L) return INT32_MIN;
    return (int)v;
}

// a * f with f as the single-precision constant the rule names, truncated.
inline int truncMul(long long a, float f) { return truncToInt((long double)a * (long double)f); }
inline int truncMul(long long a, double f) { return truncToInt((long double)a * (long double)f); }
