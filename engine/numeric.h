// Fractional arithmetic that must reproduce the game's integer results.
// Products are formed in long double (80-bit on x86-64) and truncated toward
// zero here, in one place: with plain float, 1000 * 0.715f rounds to 715.0
// and truncates to 715 where the game's rule gives 714. Also the one clamp
// of colour components into 0..255.
#pragma once

#include <cstdint>
#include <type_traits>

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
// The same for a float or double figure, compared in its own type (the
// limits compare the same there): the turn's inner loops convert those
// without the 80-bit unit.
template <typename F>
inline long long truncToLong(F v) {
    static_assert(std::is_floating_point<F>::value, "a fractional figure");
    if (v >= (F)9223372036854775807.0L) return INT64_MAX;
    if (v > (F)-9223372036854775808.0L) return (long long)v;
    return v != v ? 0 : INT64_MIN;
}
template <typename F>
inline int truncToInt(F v) {
    static_assert(std::is_floating_point<F>::value, "a fractional figure");
    if (v >= (F)2147483647.0L) return INT32_MAX;
    if (v > (F)-2147483648.0L) return (int)v;
    return v != v ? 0 : INT32_MIN;
}
// Products and sums of whole figures kept at the 64-bit limits.
inline long long mulToLong(long long a, long long b) {
    long long r;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return r;
}
inline long long addToLong(long long a, long long b) {
    long long r;
    if (__builtin_add_overflow(a, b, &r)) return a < 0 ? INT64_MIN : INT64_MAX;
    return r;
}

// a * f with f as the single-precision constant the rule names, truncated.
inline int truncMul(long long a, float f) { return truncToInt((long double)a * (long double)f); }
inline int truncMul(long long a, double f) { return truncToInt((long double)a * (long double)f); }
